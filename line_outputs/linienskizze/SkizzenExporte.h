#pragma once
// What the line-sketch window hands on: the stops of the routes as a semicolon list (LinSkizzHSt.csv)
// and the routes as a map script for the Leaflet map library (markers with popups and polylines in WGS84).
#include <string>
#include <vector>

class TLinienskizze;
class TPolygone;
class THaltestellen;

inline constexpr const char* SkizzenHaltestellenKopf = "NAME40;NAME30;NAMEZIEL;GKX;GKY;NR";
inline constexpr const char* SkizzenHaltestellenDatei = "LinSkizzHSt.csv";

// The header and one line per stop of the routes (long name, name, destination name, easting, northing,
// number, each followed by ";"), each line once, sorted as texts. A rail station at its track-side point
// is listed with its own coordinates and number. A field holding ";" or a double quote is quoted.
std::vector<std::string> SkizzenHaltestellenListe(const TPolygone& routen, const THaltestellen& hst);

// The map script of the routes, written at the time jetzt (days since 30.12.1899): a comment line, an
// empty line, one marker and popup per stop (each once), an empty line and the polylines "var latlngs".
// Popup names are HTML-escaped and then escaped as JavaScript strings. A point whose coordinates are
// missing (0 or less) or do not convert to numbers writes no marker and, like a gap, ends the current polyline; lines are joined by CR LF.
std::string LeafletScript(const TPolygone& routen, const THaltestellen& hst, double jetzt);
