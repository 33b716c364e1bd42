#pragma once
// Storage form of user keys and mail addresses kept in the registry and in options files: the text
// reversed, each character code raised by a fixed amount (modulo 256). This only keeps the texts from
// being read at a glance; it is no protection.
#include <string>

// The amount by which TextVerschleiern raises every character code and TextEntschleiern lowers it.
// Printable ASCII stays clear of the NUL byte with this amount (32..126 become 55..149).
constexpr int TextVerschleierungsVersatz = 23;

std::string TextVerschleiern(const std::string& text);
std::string TextEntschleiern(const std::string& text);
