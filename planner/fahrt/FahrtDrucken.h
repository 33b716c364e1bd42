#pragma once
// The printout of a journey, a personal timetable on the page frame: the heading with route, day and
// timetable period; one block of rows per leg with boarding stop, intermediate stops, alighting stop,
// times, line and direction and the transfer times; the travel time and distance; the legend of
// footnotes and symbols; the fare lines. TFahrt::Drucken prints through it.
#include <string>
#include <vector>

class TFahrt;
class TPrintData;

// One text the printout drew, in drawing order: the page, the baseline, the left edge and the text.
struct TDruckText {
    int Seite = 0;
    int X = 0;
    int Y = 0;
    std::string Text;
};

// Prints the journey into the frame at its position; with a protocol every drawn text is recorded too.
void FahrtDrucken(const TFahrt& fahrt, TPrintData& druck, bool istLetztes, std::vector<TDruckText>* protokoll);

// A name with the rapid-transit symbols in the basic setting's colour scheme (coloured when farbig).
std::string SymbolName(const std::string& text, bool farbig);
// The start (or destination) of a journey as printed: for a stop place the stop the first (last) leg
// boards (alights) at, without its marker, else the place's name; with the rapid-transit symbols.
std::string FahrtOrtsText(const TFahrt& fahrt, bool start, bool farbig);
// The day line of a printout: the night forms when nacht, the day type's name for a day-type journey, the
// date with the night before's abbreviation when nachtbeginn, else the date and the day's abbreviation;
// then ", " and the timetable-period label.
std::string FahrtTagText(const TFahrt& fahrt, bool nacht, bool nachtbeginn);
