#pragma once
// What the printing, the print tray and its preview use of the program's settings. The foundation knows
// no settings class: the program binds these to its settings objects (settings/programm/DruckEinstellungenBinden.h).
// The references point into those objects, which must outlive every user; a value is read when it is
// used, so a change of the settings shows in the next job, and what the tray changes lands in the
// settings at once.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/druck/FormGeometrie.h"

// The page and the header of the "Persönlicher Fahrplan".
struct TDruckKopfEinstellungen {
    const std::string& Schriftart;  // print font; empty gives "Arial"
    const double& ObererRand;       // top margin of the page in centimetres
    // Header kind: 1 an additional line (Zusatz), 2 sender and address for a window envelope, 3 an
    // additional line asked before every job (VarZusatz); any other value only the title.
    const std::int32_t& Kopfart;
    std::string& Zusatz;
    std::string& VarZusatz;
    std::string& Absender;
    std::string& Anschrift1;
    std::string& Anschrift2;
    std::string& Anschrift3;
    std::string& Anschrift4;
    std::function<std::string()> Revision;       // the program's revision as printed ("???" unknown)
    std::function<std::string()> Fahrplanstand;  // the date of the timetable data; empty when unknown
};

// Where a window of the printing stands: read when it opens, written when it closes.
struct TFensterPlatz {
    std::function<TFormRechteck()> Rechteck;  // the last bounds in the normal state
    std::function<int()> Zustand;             // 0 normal, 2 maximised
    std::function<void(const TFormRechteck& rechteck, int zustand)> Speichern;
};

// The print tray's own options, the places of its windows and the page header of its jobs.
struct TDruckablageEinstellungen {
    TDruckKopfEinstellungen Kopf;
    const bool& FlacheSpeedButtons;
    bool& Symbolleiste;
    bool& StayOnTop;
    bool& AutoShow;
    const std::int32_t& AutoShowDelay;  // milliseconds the automatically shown tray stays
    const bool& FensterInTaskLeiste;    // the tray as a window of its own in the task bar
    TFensterPlatz Druckablage;
    TFensterPlatz Vorschau;
};
