#pragma once
// Texts that carry numbers: line numbers with a prefix, typed numbers with stray characters, and
// right-aligned number columns.
#include <string>

// Blanks in front until the text has the length; for a length above 254 the text comes back unchanged.
std::string LinksAuffuellen(const std::string& text, int laenge);

// The integer of the text's digits: a leading "-" is kept when the text is longer than one character,
// every other non-digit is dropped. fehler is 0, or 1 when no digit is left (the result is then 0).
// Digits beyond the 32-bit range raise EConvertError.
int ZiffernZuZahl(const std::string& text, int& fehler);

// praefix: the run of non-digits at the start; rest: everything from the first digit on (later non-digits
// included). A text without digits is all prefix.
void PraefixUndNummerTrennen(const std::string& text, std::string& praefix, std::string& rest);
