#pragma once
// The line hint file TEXLINFO.TXT of the data folder: free texts for printed timetables ("\KHINWEIS",
// "\FHINWEIS") and stickers and pictures with their place on a stop timetable ("\AHINWEIS", "\BHINWEIS").
// A header "\" + kind + "{items}" is followed by the entry's text lines; empty lines and lines beginning
// with "%" are skipped everywhere. Items (between commas): line names, "#" + stop number, "!" + stopping
// point letter right after a stop item, "~" + output kind letter (upper case: only these kinds; lower case:
// all but these), "(left,top,width,height)" in centimetres.
//
// The file is read on demand, one hint at a time. Headers that cannot be understood (no closed item list,
// "~" or "!" without a letter, "#" without a stop number, an unclosed rectangle) are reported once per
// state of the file, with the file and the line numbers, in one message box; the good entries are used.
// An applying entry without any text line is passed over (it would otherwise end the callers' loop or
// take the next header as its text).
#include <cstdint>
#include <string>
#include <vector>

class TRechteck;

// The file: ProgrammVerzeichnis + datPfad (DATPath of the extended settings) + "TEXLINFO.TXT".
std::string LinienHinweisDatei(const std::string& datPfad);

// The text of the n-th (from 1) entry of the kind that applies to the line, the stop (0: none), the
// stopping point letter (0: none) and the output kind letter (0: none), its lines joined by one blank;
// empty when there is none or the file cannot be opened. With a rectangle, the applying headers up to the
// wanted one that carry a rectangle set it (centimetres).
std::string LinienHinweisLesen(const std::string& datPfad, const std::string& art, const std::string& linie,
                               std::int32_t haltestelle, char haltepunkt, char ausgabeArt, int n,
                               TRechteck* rechteck);

// "~" directly followed by an ASCII upper-case / lower-case letter.
bool EnthaeltTildeGross(const std::string& text);
bool EnthaeltTildeKlein(const std::string& text);

// The problems of the headers of a hint file's text, one "Zeile <n>: <reason>" each, in file order.
std::vector<std::string> LinienHinweisKopfzeilenPruefen(const std::string& inhalt);

// Forgets which file states were reported already (tests; a new run starts empty).
void LinienHinweisMeldungenZuruecksetzen();
