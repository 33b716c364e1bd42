#pragma once
// The parts of a timetable-system folder that every generated system writes the same way, whatever its
// network: the folders, the stop lists with their coordinates, the line list with its operators and the
// version data. The sample generator and the GTFS import write through them.
#include <string>

struct TBeispielNetz;

// The folders of the system to be written (system text paths ending with "\").
struct TBeispielZiel {
    std::string Ordner;  // the timetable-system folder
    std::string Listen, Daten, Plaene, Tabellen, Strassen;
};

// The folder (an operating-system path) and its sub-folders at the defaults of the extended settings,
// created when missing. EQdException when the folder is invalid or cannot be created.
TBeispielZiel BeispielOrdnerAnlegen(const std::string& ordner);

// HALT_1.LST, HALT_2.LST, ... (4000 stops a file); stop-list files left over from a larger network are
// removed, as the loader reads on until the first missing number. A stop's HStID is its own when set,
// else 10000 + its number; destination-display entries ('^') have none.
void HaltestellenSchreiben(const TBeispielZiel& ziel, const TBeispielNetz& netz);
// DATA\HStKoor.dat: the stops with coordinates.
void KoordinatenSchreiben(const TBeispielZiel& ziel, const TBeispielNetz& netz);
// LINIEN.LST, LINVU.LST and VUNTERN.LST.
void LinienSchreiben(const TBeispielZiel& ziel, const TBeispielNetz& netz);

// The values of Version.txt.
struct TBeispielVersion {
    std::string Revision, Geltungszeit, GeltungszeitLang, AusgabeZeitlich, AusgabeInhaltlich, Schlussel,
        Hinweis;
    std::string Heimatort, Kreiskuerzel;  // written only when given
    int DefTarifPeriode = -1;             // the default fare period; -1: none
};
// Version.txt, written afresh.
void VersionSchreiben(const TBeispielZiel& ziel, const TBeispielVersion& version);
