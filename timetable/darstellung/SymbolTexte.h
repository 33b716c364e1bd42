#pragma once
// Symbol texts: lines, transport modes, numbers, footnote letters and the rapid-transit prefixes of stop
// names as mark-up texts of the symbol fonts ("#" + three digits), optionally coloured with "#FCL" +
// rrggbb ... "#fcl". When the symbol fonts or the symbol table are missing, readable plain substitutes
// take their place, so that every output stays legible. An HTML variant serves web exports.
//
// Symbol numbers used: 1-20 the numbers, 40-49 the digits, 50-75 the letters A-Z, 76 hyphen, 77 the
// filler "_", 80-88 the transport modes, 140-148 the frame halves and the vertical bar. The inverse of
// symbol n is n + 240.
#include <string>

class TTmpFont;
class TSpecialCharacters;

// What the symbol routines read. Not owned: the creation routine of the global objects sets the two
// symbol fonts and the symbol table. The fonts are ready when both fonts are installed and the table holds
// at least one symbol; while a reference is nullptr that part counts as missing.
struct TSymbolUmgebung {
    const TTmpFont* SymbolSchrift1 = nullptr;  // SYSTEM\OPNVSY.TTF
    const TTmpFont* SymbolSchrift2 = nullptr;  // SYSTEM\OPNVSY2.TTF
    const TSpecialCharacters* Sonderzeichen = nullptr;
};
extern TSymbolUmgebung SymbolUmgebung;

// Both symbol fonts installed and the table loaded.
bool SymbolSchriftenBereit();

// The code of the symbol when the fonts are ready, else its plain substitute.
std::string SonderzeichenText(int nummer);
// The plain substitute of a symbol, whether the fonts are ready or not: the fixed texts of the symbols,
// "(n)" for the numbers 1 to 20, else the symbol's code.
std::string SonderzeichenErsatz(int nummer);
// The symbol of a transport mode; empty for a mode without one (0, 14, unknown).
std::string VerkehrsmittelSymbolText(int verkehrsmittel, bool invers, bool farbig, int farbSystem,
                                     int ausgabeArt);
// The symbol of a line: its special symbol, its framed external number in symbols, or the plain external
// number when it has characters without a symbol.
std::string LinienSymbolText(const std::string& linie, bool invers, bool farbig, int farbSystem,
                             int ausgabeArt);
// A non-negative number; "(n)" without the fonts.
std::string NummerSymbolText(int nummer);
// A framed letter for footnote marks; "[c]" without the second font or the table.
std::string BuchstabeSymbolText(char zeichen);
// Rapid-transit prefixes ("U-", "S-", "A-" at the start of a word) replaced by their symbols and a blank,
// then a blank after every comma that lacks one.
std::string BahnSymboleEinfuegen(const std::string& text, bool invers, bool farbig, int farbSystem,
                                 int ausgabeArt);
std::string BahnSymboleEinfuegenStandard(const std::string& text, bool invers, bool farbig);
// The HTML variant: commas first; with symbols the prefixes become img elements of the symbol pictures.
std::string BahnSymboleHtml(const std::string& text, bool mitSymbolen);
