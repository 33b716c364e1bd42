#pragma once
// What the tables of the sample's VDV 452 export share (BeispielVDV.h): the file of one table in the
// aligned layout, the trips and line variants read from the line timetables, and the numbering rules by
// which the tables refer to each other. BeispielVDV.cpp writes the trip, route and running-time tables
// and hands the trips to the writers of the others:
//   BeispielVDVStamm.cpp     the company calendar, place groups, operators, vehicle types and vehicles,
//                            trip kinds and staff
//   BeispielVDVZiele.cpp     the announcements and destinations of the route points, the destination
//                            texts and displays, special destinations
//   BeispielVDVStrecken.cpp  the lengths of the sections, the location marks on them, the deadheads
//                            between the ends of a line with their lengths and running times
//   BeispielVDVBetrieb.cpp   the blocks, the trips' own dwell times, the connections between trains and
//                            buses at the places where they meet
#include <cstdint>
#include <string>
#include <vector>

struct TBeispielLinie;
struct TBeispielNetz;

// A column: its name and format; a text column ("char") is written in quotes.
struct TVDVSpalte {
    const char* Name;
    int Breite;
    bool Text;
};

// One table file in the aligned layout: every value padded with blanks to the width of its format, texts
// inside and outside their quotes; the head names the source and the year before `jahr` as its date.
class TVDVTabellenDatei {
public:
    TVDVTabellenDatei(std::string name, std::vector<TVDVSpalte> spalten);

    // One record; EQdException when the number of values differs from the columns.
    void Zeile(const std::vector<std::string>& werte);
    // Writes the file (the table's name in lower case + ".x10") into the folder (a text path ending in
    // "\").
    void Schreiben(const std::string& ordner, int jahr) const;

private:
    std::string FName;
    std::vector<TVDVSpalte> FSpalten;
    std::vector<std::string> FZeilen;
};

std::string VDVZahl(std::int64_t zahl);

// A stop a trip serves: the stop number, arrival and departure in minutes of the operating day.
struct TVDVHalt {
    int Haltestelle = 0;
    int An = 0;
    int Ab = 0;
};

// A trip of REC_FRT.
struct TVDVFahrt {
    std::int64_t Id = 0;           // FRT_FID
    int Linie = 0;                 // position of its line in the network (LI_NR - 1)
    char Richtung = 'H';           // LI_RI_NR 1 ('H') or 2 ('R')
    int VTag = 1;                  // TAGESART_NR
    int Nummer = 0;                // LI_KU_NR, the trip's position in its line timetable
    std::string Variante;          // STR_LI_VAR
    int Gruppe = 0;                // FGR_NR
    int Umlauf = 0;                // UM_UID
    std::vector<TVDVHalt> Halte;   // in route order
    std::vector<int> Haltezeiten;  // seconds at Halte[1] .. Halte[size - 2], as its group gives them
};

// A line variant of REC_LID with its points of LID_VERLAUF.
struct TVDVVariante {
    int Linie = 0;
    std::string Name;
    std::vector<int> Haltestellen;
};

// The export as the trip tables leave it to the other tables.
struct TVDVExport {
    const TBeispielNetz& Netz;
    std::string Ordner;  // VDV452\ of the timetable system (a text path ending in "\")
    int Jahr = 0;
    std::vector<TVDVFahrt> Fahrten;
    std::vector<TVDVVariante> Varianten;
};

// The place type of the stops (REC_ORT, REC_HP) and of the location marks (REC_OM) in MENGE_ONR_TYP.
constexpr int VDVHaltepunktTyp = 1;
constexpr int VDVOrtsmarkeTyp = 2;

// ZNR_NR of a route's points: the destination is the last stop, numbered as that stop.
inline int VDVZielNummer(const TVDVVariante& variante) {
    return variante.Haltestellen.back();
}
// ANR_NR of a route point: the announcement of its stop, numbered as the stop.
inline int VDVAnsageNummer(int haltestelle) {
    return haltestelle;
}
// UNTERNEHMEN of a line: the position of its first operator among the network's operators, from 1.
int VDVUnternehmen(const TBeispielNetz& netz, const TBeispielLinie& linie);
// FZG_TYP_NR of the vehicles of a line (MENGE_FZG_TYP): by its transport mode.
int VDVFahrzeugTyp(const TBeispielLinie& linie);
// The name a stop is shown and announced by: its long name, else its name.
std::string VDVHaltestellenName(const TBeispielNetz& netz, int haltestelle);

void VDVStammdatenSchreiben(const TVDVExport& daten);
void VDVZieleSchreiben(const TVDVExport& daten);
void VDVStreckenSchreiben(const TVDVExport& daten);
void VDVBetriebSchreiben(const TVDVExport& daten);
