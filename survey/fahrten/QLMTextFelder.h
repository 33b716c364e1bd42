#pragma once
// One field of a semicolon line as the survey's exports write it.
#include <string>

// One field in the semicolon form: quoted only when it needs it; an empty text stays empty.
std::string QLMFeld(const std::string& text);
