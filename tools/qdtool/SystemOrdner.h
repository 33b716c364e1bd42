#pragma once
// The folders of a timetable system as the loader finds them: the system folder and its sub-folders at
// the defaults of the extended settings ("LISTEN\", "DATA\", "PLAENE\", ...).
#include <string>

struct TSystemOrdner {
    std::string Ordner;    // the timetable-system folder, with "\" at the end
    std::string Listen;    // list folder: HALT_?.LST, LINIEN.LST, FUSSNOTE.LST, SONDERTG.LST, ...
    std::string Daten;     // data folder: KALENDER.TXT, HStKoor.dat, ...
    std::string Plaene;    // timetable folder: ALLE-LFP.GFP and ALLE-LFP.IND
    std::string Tabellen;  // table folder: HALTSTEL.TAB, LINIEN.TAB
    std::string Strassen;  // street folder: *.STR, STTEILE.TXT
};

// EInOutError naming the folder (a system text path as given) when it does not exist.
void OrdnerMussExistieren(const std::string& ordner);

// The folders below the given folder (a system text path). EInOutError naming the folder when it does
// not exist.
TSystemOrdner SystemOrdner(const std::string& ordner);
