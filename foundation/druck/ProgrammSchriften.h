#pragma once
// The program's own fonts in the program folder's "SYSTEM\", installed for the run at the start: the two
// symbol fonts of the special-character table and the marks font that stands in for "Wingdings".
#include <string>

class TTmpFont;

// Installs "SYSTEM\OPNVSY.TTF" (with "SYSTEM\OPNVSY.FOT"), "SYSTEM\OPNVSY2.TTF" (with "SYSTEM\OPNVSY2.FOT")
// and "SYSTEM\QDZEICH.TTF" from the program folder (a text path ending in "\"); neuErstellen is the force
// flag of TTmpFont.Install. A missing file installs nothing and is no error: the symbol texts then use their
// substitutes. A file that is present but cannot be used (damaged, no TrueType font, or not the face the
// program expects) is not installed and leaves nothing registered. Returns one message that names every
// such file, or an empty text when there is none.
std::string ProgrammSchriftenInstallieren(const std::string& programmordner, TTmpFont& symbole,
                                          TTmpFont& symbole2, TTmpFont& zeichen, bool neuErstellen);
