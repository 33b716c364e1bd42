#pragma once
// The journey text record: every value of one journey, its legs, intermediate stops, intermediate
// destinations and fares as KEY=value lines of an options file (keys upper case, lines ending CR LF),
// also as ready-made texts (names, clock times, dates, prices). The result window puts it on the
// clipboard for other programs.
//
// Distances and fares are taken from the journey as they are: the journey display model fills them the
// first time a journey is shown; before that they have their cleared values (-1, empty).
#include <string>

class TFahrt;
class TOptionsFile;
struct TPlanerUmgebung;

// Writes the record of the journey into the options file (usually one held in memory), in this order:
// start and destination place, via stop, journey values, distances, fares, then the legs. The
// environment gives the stop list (else the journey's), the footnotes, and the settings for the clock
// format and the day-type names; missing tables give empty names.
void FahrtDatensatzSchreiben(const TFahrt& fahrt, TOptionsFile& datei, const TPlanerUmgebung& umgebung);

// The record as text: the KEY=value lines, each ending CR LF.
std::string FahrtDatensatzText(const TFahrt& fahrt, const TPlanerUmgebung& umgebung);

// Puts the record on the clipboard; when no text results an error box says that nothing was copied.
void FahrtDatensatzKopieren(const TFahrt& fahrt, const TPlanerUmgebung& umgebung);
