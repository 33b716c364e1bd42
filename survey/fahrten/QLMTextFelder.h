#pragma once
// The text forms the survey's exports share: one field of a semicolon line and the lines of a file.
#include <string>

class TMyStringList;

// One field in the semicolon form: quoted only when it needs it; an empty text stays empty.
std::string QLMFeld(const std::string& text);

// The lines, each ended by CR LF.
std::string QLMZeilentext(const TMyStringList& zeilen);
