#pragma once
// The texts of the splash window and About box, from the version data, the calendar and the store index.
#include <string>

#include "settings/ablage/Hersteller.h"

class TQuoradaKalender;
class TVersionsdaten;

struct TStartUpTexte {
    std::string Ausgabe;  // "Ausgabe " + AusgabeInhaltlich
    std::string Version;  // "Version 5.4s  (DL)"
    std::string Periode;  // "1.1.2026 - 31.12.2027  (label)", the label alone, or label + " (Kalenderfehler!)"
    std::string Stand;    // date of the store index or "???", then " (Rev. " + Revision + ")"
};

// kalender may be nullptr (the period then shows its label alone); lfpPfad is the plans sub-folder.
TStartUpTexte StartUpTexteErmitteln(const TVersionsdaten& version, TQuoradaKalender* kalender,
                                    const std::string& lfpPfad);
