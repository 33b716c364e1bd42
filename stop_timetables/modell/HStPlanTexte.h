#pragma once
// Small texts of stop timetables that the build, the drawing and the book-form timetable share: the
// vehicle word, the printed trip-type letter, the day types that receive late trips, the "weiter am
// Folgetag" hint and the sign of a footnote.
#include <cstdint>
#include <string>

class TIntegerList;

// "Zug" for the modes 1 to 5, "Schiff" for 8 and 9, "Bus" for every other mode.
std::string FahrzeugWort(std::uint8_t verkehrsmittel);

// The printed form of a trip-type letter. Codes count from 'A'; the printed letters leave out I and O and
// go on in lower case: 'A'..'H' as they are, 'I'..'M' as 'J'..'N', 'N'..'X' as 'P'..'Z', 'Y'..'n' as
// 'a'..'v'; any other code '?'. So 46 letters are available.
char AnzeigeBuchstabe(char code);
// The number of distinct trip-type letters (codes 'A' to 'n').
constexpr int AnzahlKennbuchstaben = 46;

// Empties the list and fills it with the day types of the following day that receive the late trips of
// the given type in the 0-o'clock format. Kind 1 (with weekday holidays): 1 -> 1, 2, 3; 2 -> 3;
// 3 -> 1, 2, 3. Any other kind (standard week): 1 -> 1, 2; 2 -> 3; 3 -> 1. Other types: empty.
void FolgetagVerkehrstage(int verkehrstag, int uebertragungsart, TIntegerList& liste);

// The hint under a table in the 0-o'clock format that the timetable goes on the next morning. The hours
// are the first hours of the Mo-Fr, Sa and So tables, -1 when that table has no early departure.
std::string WeiterAmFolgetagText(int uebertragungsart, int verkehrstag, int ersteStundeMoFr, int ersteStundeSa,
                                 int ersteStundeSo);

// The mark-up of a footnote's sign: the special character of twelve letters (A 27, B 23, F 22, K 25,
// N 113, S 21, T 26, U 114, V 29, W 115, X 28, Z 24), else the footnote number as a number symbol.
std::string FussnotenSymbolText(std::int32_t fussnote, char buchstabe);
