/*
 * Defines the edge-occupancy record's columns, its reset and copy, and its occupancy in percent.
 * Felder maps each column name to a member. VMITTEL is converted between mode number and code, and
 * AUSLAST is computed from BESETZ and KAPAZ only when a record is written. The table's header
 * lists the same twenty-one names in the same order as Felder.
 */
#include "school_statistics/besetzung/BPVNetzkantenBesetzungen.h"

#include <cmath>
#include <limits>

#include "school_statistics/listen/BPVListenFelder.h"
#include "timetable/grund/VerkehrsmittelCodes.h"

using TKante = TBPVNetzkantenBesetzung;

const std::array<TQDSFeld<TKante>, 21> TBPVNetzkantenBesetzung::Felder = {{
    {"VMITTEL", &TKante::VMittel,
     [](TKante& r, const char*, const std::string& w) {
         // The text goes through VerkehrsmittelNummer and the result is narrowed to one byte, the
         // width of VMittel.
         r.VMittel = static_cast<std::uint8_t>(VerkehrsmittelNummer(w));
     },
     [](const TKante& r) { return VerkehrsmittelKuerzel(r.VMittel); }},
    {"LINIE", &TKante::Linie},
    {"EXTLINIE", &TKante::ExtLinie},
    {"RICHTUNG", &TKante::Richtung},
    {"VON", &TKante::Von},
    {"VON_ASS", &TKante::VonASS},
    {"AB", &TKante::Ab},
    {"AN", &TKante::An},
    {"NACH_ASS", &TKante::NachASS},
    {"NACH", &TKante::Nach},
    {"BESETZ", &TKante::Besetz},
    {"KAPAZ", &TKante::Kapaz},
    // Written only: the rounded occupancy, empty without a capacity.
    {"AUSLAST", [](TKante&, const char*, const std::string&) {},
     [](const TKante& r) {
         const int p = AuslastungGerundet(r);
         return p < 0 ? std::string() : std::to_string(p);
     }},
    {"VON_GKX", &TKante::VonGKX},
    {"VON_GKY", &TKante::VonGKY},
    {"NACH_GKX", &TKante::NachGKX},
    {"NACH_GKY", &TKante::NachGKY},
    {"QDLIN", &TKante::QDLin},
    {"QDVTAG", &TKante::QDVTag},
    {"QDFNR", &TKante::QDFNr},
    {"QDHPOS", &TKante::QDHPos},
}};

TBPVNetzkantenBesetzung::TBPVNetzkantenBesetzung(std::int32_t tag, TQDSTabelle* tabelle)
    : TQDSSpaltenRec(tag, tabelle) {
    // Clear sets the record's field values, so a new record starts with them and not only with the
    // member initialisers.
    Clear();
}

void TBPVNetzkantenBesetzung::Clear() {
    VMittel = 0;
    Linie.clear();
    ExtLinie.clear();
    Richtung = 1;
    Von.clear();
    VonASS.clear();
    Ab = An = -1;
    NachASS.clear();
    Nach.clear();
    Besetz = Kapaz = 0;
    VonGKX = VonGKY = NachGKX = NachGKY = -1;
    QDLin.clear();
    QDVTag = QDFNr = QDHPos = 0;
}

void TBPVNetzkantenBesetzung::Assign(const TQDSRec& quelle) {
    const auto* q = dynamic_cast<const TKante*>(&quelle);
    if (!q) ZuweisungsFehler(quelle);
    if (q == this) return;
    QDSFelderKopieren<TKante>(*this, *q, Felder);
}

double TBPVNetzkantenBesetzung::Auslastung() const {
    // Testing for 0 or less keeps out a division by zero and a negative capacity.
    if (Kapaz <= 0) return std::numeric_limits<double>::quiet_NaN();
    // Example: BESETZ 45 and KAPAZ 60 give 45 * 100 / 60 = 75.0.
    return static_cast<double>(Besetz) * 100.0 / static_cast<double>(Kapaz);
}

int AuslastungGerundet(const TBPVNetzkantenBesetzung& kante) {
    // Example: BESETZ 1 and KAPAZ 8 give 12.5, which rounds to 12. KAPAZ 0 gives NaN here and -1
    // as the result.
    const double a = kante.Auslastung();
    if (std::isnan(a)) return -1;
    return static_cast<int>(std::nearbyint(a));  // the default rounding: a half to the even neighbour
}

TBPVNetzkantenBesetzungen::TBPVNetzkantenBesetzungen(std::int32_t tag)
    : TQDSTabelle(tag, &QDSRecErzeugen<TBPVNetzkantenBesetzung>) {
    Header.SetSemicolonText(
        "VMITTEL;LINIE;EXTLINIE;RICHTUNG;VON;VON_ASS;AB;AN;NACH_ASS;NACH;BESETZ;KAPAZ;AUSLAST;VON_GKX;VON_GKY;"
        "NACH_GKX;NACH_GKY;QDLIN;QDVTAG;QDFNR;QDHPOS");
}
