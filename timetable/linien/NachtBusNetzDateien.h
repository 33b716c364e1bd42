#pragma once
// Night-bus network pictures that stop timetables print (HSTPNBUSNETZ.TXT in the data folder, optional):
// per line and direction a black-and-white, an RGB and a CMYK picture file.
#include <string>

#include "timetable/grund/QDSRecordTypen.h"

class THStPlanNachtBusNetzDateien : public TQDSHStPlanNachtBusNetzDateien {
public:
    // The picture file for the line key (with direction letter): the row of the line and the direction,
    // else the row of the line with an empty direction. Without colour NETZBMPSW; with colour NETZBMPRGB
    // for output kind 1, or for another output kind than 2 and a colour system other than 1; else
    // NETZBMPCMYK. Empty when no row fits.
    std::string NetzplanDatei(const std::string& linie, bool farbig, int ausgabeArt, int farbSystem) const;
};
