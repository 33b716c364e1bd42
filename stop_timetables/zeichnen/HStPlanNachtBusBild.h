#pragma once
// The night-bus network picture of a stop timetable: the file named by the night-bus table
// (HSTPNBUSNETZ.TXT) lies in the data folder. The name comes from a data file, so it is only ever taken
// below that folder: an absolute name or one that climbs out with ".." is refused.
#include <QtGui/QImage>
#include <string>

// Empty when the name stays below the data folder; else why it is refused.
std::string NachtBusBildNameFehler(const std::string& name);

// The picture datenOrdner + name (datenOrdner ends with "\"), converted to 8 bits per pixel; a null
// picture when the file does not exist. A refused name raises EQdException with the reason; a file that
// cannot be read or decoded raises EInOutError naming it.
QImage NachtBusBildLaden(const std::string& datenOrdner, const std::string& name);
