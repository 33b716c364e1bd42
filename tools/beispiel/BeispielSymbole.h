#pragma once
// The program's own fonts for a generated timetable system: the three fonts that the build makes from the
// glyph sources of tools/schrift go into "SYSTEM\", the special-character table "SYSTEM\Qd.sch" that maps
// every symbol number onto them is written through the table's own writer, and the pictures of the HTML
// pages go into "symbols\".
#include <string>

class TSpecialCharacters;

// The file names in the font folder of the build.
inline constexpr const char* SymbolTabellenDatei = "Sonderzeichen.txt";

// The table of the font build ("NUMMER;SCHRIFT;ZEICHEN;NAME;ERSATZ;FARBE", Windows-1252, one symbol a
// line) as special characters. The substitute text of a symbol is the table's own where it has one, else
// the plain substitute of the symbol texts (SonderzeichenErsatz) unless that is only the symbol's code.
// EInOutError naming the file when it cannot be read or a line is not of that form.
void SymbolTabelleLesen(const std::string& tabellenDatei, TSpecialCharacters& tabelle);

// Copies OPNVSY.TTF, OPNVSY2.TTF and QDZEICH.TTF from the font folder (a file-system path) into the
// system's "SYSTEM\", writes "SYSTEM\Qd.sch" from the folder's table and copies the folder's "symbols"
// pictures into the system's "symbols\". systemOrdner is a text path ending in "\". EInOutError naming the
// file that is missing or cannot be written.
void SymbolSchriftenSchreiben(const std::string& systemOrdner, const std::string& schriftOrdner);
