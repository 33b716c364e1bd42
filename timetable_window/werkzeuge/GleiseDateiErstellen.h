#pragma once
// The empty platform file: for the lines and stops of a small configuration (GlKfg.txt, "TYP;WERT" with
// TYP "H" for a stop's short name and "L" for a line with its direction letter) every arrival and departure
// of the whole timetable at those stops, written as a platform file with empty platform cells (GleiseX.csv)
// for the platforms to be filled in by hand.
#include <string>
#include <vector>

#include "timetable_window/werkzeuge/SystemWerkzeuge.h"

class TCSVDocument;
class TGesamtfahrplan;
class TGleisAngaben;
class THaltestellen;

struct TGleiseKonfiguration {
    std::vector<std::string> Haltestellen;  // short names, each once
    std::vector<std::string> Linien;        // with direction letter, each once
};

// Reads the configuration from the rows of the file (pads them to the same width). Returns the message of
// the first fault ("Die Konfigurationsdatei enthält keine geeigneten Daten." ... with the examples), or
// an empty text when stops and lines were found.
std::string GleiseKonfigurationLesen(TCSVDocument& dokument, TGleiseKonfiguration& konfiguration);

// The message of a configuration without usable rows (also after a read error).
std::string GleiseKonfigurationOhneDaten();

// Adds the entries of every trip that is not deactivated in the plans of the configured lines (traffic-day
// types 1 to 3) at the configured stops, then sorts them (GleisAngabenVergleich).
void GleisAngabenSammeln(TGesamtfahrplan& gesamtfahrplan, const THaltestellen& haltestellen,
                         const TGleiseKonfiguration& konfiguration, TGleisAngaben& angaben,
                         const TPlanAnzeige& anzeige);
