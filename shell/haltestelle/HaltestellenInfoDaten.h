#pragma once
// What the stop information window shows about one entry of the place chooser: for a stop the lines that
// serve it with their traffic-day types and the texts of the information band (numbers, coordinates,
// tariff values); the positions of the line entries in the window.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/listen/MyList.h"

class THaltestelle;
class THaltestellenTabelle;
class TTarifPunkt;

// One line serving the stop: the line and the short names of the traffic-day types 1 to 3 on which it runs
// (each cut to 5 characters and followed by a blank).
class TBedInfo {
public:
    std::string Linie;
    std::string VTageText;
};

class TBedInfos : public TMyList<TBedInfo> {};

// Empties the list and adds one entry per line serving the stop, in table order; a traffic-day type counts
// when the line serves the stop in some hour of it. Without an entry of the stop (or without a table) the
// list stays empty.
void BedInfosFuellen(TBedInfos& infos, std::int32_t nr, const THaltestellenTabelle* tabelle,
                     const std::array<std::string, 3>& vTageAbk);

// Band line 1: "Nr.: " + number, ", DHID: " or ", VU: " + the identifier, ", MID: " + master id.
std::string HStInfoNummernZeile(const THaltestelle& h);
// Band line 2: "H " + northing + ", R " + easting + ", " + latitude + "° N, " + longitude + "° O" (5
// decimals); empty unless both coordinates are positive. x is the easting, y the northing.
std::string HStInfoKoordinatenZeile(std::int32_t x, std::int32_t y);
// Band line 3: "Tb: ", "   Tz: ", "   Rg: ", "   Kr: " each followed by the codes and a blank ("-- " for
// none); empty without tariff data.
std::string HStInfoTarifZeile(const TTarifPunkt* tarif);

// Top-left corner of line entry i (from 0) of a stop with anzahl lines and text height h: 13 lines per
// column, columns 150 pixels apart (120 from 40 lines on). False for entries after the 52nd, which follow the
// previous one.
bool BedInfoPosition(int i, int anzahl, int h, int& x, int& y);
