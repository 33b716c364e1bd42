#pragma once
// Small text helpers shared by the whole program. Texts are Windows-1252 bytes.
#include <string>
#include <string_view>

// a - b as the compare step of sorts: negative, 0 or positive. A difference beyond the 32-bit range is
// held at the range's end, so the sign is always right.
int GanzzahlVergleich(int a, int b);

// The run of digits at the end of the text as an integer; -1 when the text does not end in a digit or
// the digits do not fit into 32 bits.
int ZahlAmEnde(const std::string& text);

// Replaces every occurrence of suche (case-sensitive) from left to right; the scan goes on behind each
// inserted replacement. An empty search text changes nothing.
std::string TextErsetzen(const std::string& text, const std::string& suche, const std::string& ersatz);

// As TextErsetzen, comparing both sides upper-cased (ASCII letters only: umlauts still differ by case).
std::string TextErsetzenOhneGrossKlein(const std::string& text, const std::string& suche,
                                       const std::string& ersatz);

// Appends "\" unless the path is empty or already ends in "\" or ":".
std::string BackslashAnhaengen(const std::string& pfad);

// The part before the first "%" (a comment mark); the whole text when there is none.
std::string TextVorProzent(const std::string& text);

// The absolute value padded with leading "0" to the width, then "-" in front of a negative number
// (ZahlMitNullen(-7, 3) gives "-007").
std::string ZahlMitNullen(int zahl, int breite);

// The number with a leading "0" for 0 to 9 ("07").
std::string ZweiStellig(int zahl);

// True when the text has the shape of a nationwide stop identifier (DHID, colon-separated, such as
// "de:02000:10950:1:3"): it holds a ":", is longer than 4 characters, neither begins nor ends with ":",
// has 2 to 5 colons, and its first and last colon are not adjacent.
bool IstDHID(const std::string& text);

// The text without its leading and trailing characters 0..32 (blanks and control characters).
std::string_view GetrimmtSicht(std::string_view text);
std::string Getrimmt(std::string_view text);
