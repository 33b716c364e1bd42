/*
 * Maps each of the 26 semicolon columns of the school list to a field of TBPVSchule, including
 * readers and writers for clock times, minutes and per-stop array slots. It also gives the school
 * record its reset, copy and compare, and gives the school table its lookups and sorting.
 * SchulFelder ties every stored field into one tuple, so Assign and Equals handle all fields in a
 * single statement. The table constructor sets a header whose column names follow Felder's names
 * in the same order. Sortieren takes a code, for example one from SortierungVonSpalte, where the
 * sign chooses reversal, and remembers it in Sortierung.
 */
#include "school_statistics/listen/BPVSchulen.h"

#include <cstdlib>
#include <tuple>

#include "foundation/text/TextHelfer.h"
#include "school_statistics/listen/BPVListenFelder.h"

namespace {

using SchulFeld = TQDSFeld<TBPVSchule>;

// The member pointer is a template argument, so the lambdas need no capture and each time column
// gets its own reader and writer pair.
template <std::int32_t TBPVSchule::*F>
constexpr SchulFeld SchulUhrzeitFeld(const char* name) {
    return {name, F, [](TBPVSchule& r, const char*, const std::string& w) { r.*F = BPVUhrzeitLesen(w); },
            [](const TBPVSchule& r) { return BPVUhrzeitText(r.*F); }};
}

// K is the array slot, so HstNameFeld<0> serves column "Hst1 Name" and stop k uses index k-1. The
// helpers take no member pointer because the field is an array element.
template <int K>
constexpr SchulFeld HstNameFeld(const char* name) {
    return {name, [](TBPVSchule& r, const char*, const std::string& w) { r.HstName[K] = w; },
            [](const TBPVSchule& r) { return r.HstName[K]; }};
}

template <int K>
constexpr SchulFeld HstASSFeld(const char* name) {
    // The current ASS number is passed to TextZuGanzzahl as the value to keep when the text is no
    // integer.
    return {name, [](TBPVSchule& r, const char*, const std::string& w) { r.HstASS[K] = TextZuGanzzahl(w, r.HstASS[K]); },
            [](const TBPVSchule& r) { return std::to_string(r.HstASS[K]); }};
}

template <int K>
constexpr SchulFeld HstGehminFeld(const char* name) {
    return {name, [](TBPVSchule& r, const char*, const std::string& w) { r.HstGehmin[K] = BPVMinutenLesen(w); },
            [](const TBPVSchule& r) { return BPVMinutenText(r.HstGehmin[K]); }};
}

// Assigning one tuple of references to another copies field by field, and == compares them in this
// order. A field missing here is ignored by both Assign and Equals.
template <class S>
auto SchulFelder(S& s) {
    return std::tie(s.Aktiv, s.Schulname, s.Schulort, s.Pufferzeit, s.HstName, s.HstASS, s.HstGehmin,
                    s.Schulanfang1, s.Schulende1, s.Schulende2, s.Schulende3);
}

int NachName(const TBPVSchule* a, const TBPVSchule* b) {
    return BPVTextVergleich(a->Schulname, b->Schulname);
}

int NachOrt(const TBPVSchule* a, const TBPVSchule* b) {
    const int c = BPVTextVergleich(a->Schulort, b->Schulort);
    // Schools in the same Schulort fall back to Schulname order.
    return c != 0 ? c : NachName(a, b);
}

int NachAktiv(const TBPVSchule* a, const TBPVSchule* b) {
    // false maps to 0 and true to 1, so inactive schools come first; ties are ordered by
    // Schulname.
    const int c = GanzzahlVergleich(a->Aktiv ? 1 : 0, b->Aktiv ? 1 : 0);
    return c != 0 ? c : NachName(a, b);
}

}  // namespace

// Reading Aktiv passes the old state as 1 or 0 for a text that is no integer, and any nonzero
// integer gives true; for example "2" reads as active. Writing gives "1" or "0".
const std::array<TQDSFeld<TBPVSchule>, 26> TBPVSchule::Felder = {{
    {"Aktiv", &TBPVSchule::Aktiv,
     [](TBPVSchule& r, const char*, const std::string& w) { r.Aktiv = TextZuGanzzahl(w, r.Aktiv ? 1 : 0) != 0; },
     [](const TBPVSchule& r) { return std::string(r.Aktiv ? "1" : "0"); }},
    {"Schulname", &TBPVSchule::Schulname},
    {"Schulort", &TBPVSchule::Schulort},
    {"Pufferzeit", &TBPVSchule::Pufferzeit,
     [](TBPVSchule& r, const char*, const std::string& w) { r.Pufferzeit = BPVMinutenLesen(w); },
     [](const TBPVSchule& r) { return BPVMinutenText(r.Pufferzeit); }},
    HstNameFeld<0>("Hst1 Name"), HstASSFeld<0>("Hst1 ASS"), HstGehminFeld<0>("Hst1 Gehmin"),
    HstNameFeld<1>("Hst2 Name"), HstASSFeld<1>("Hst2 ASS"), HstGehminFeld<1>("Hst2 Gehmin"),
    HstNameFeld<2>("Hst3 Name"), HstASSFeld<2>("Hst3 ASS"), HstGehminFeld<2>("Hst3 Gehmin"),
    HstNameFeld<3>("Hst4 Name"), HstASSFeld<3>("Hst4 ASS"), HstGehminFeld<3>("Hst4 Gehmin"),
    HstNameFeld<4>("Hst5 Name"), HstASSFeld<4>("Hst5 ASS"), HstGehminFeld<4>("Hst5 Gehmin"),
    HstNameFeld<5>("Hst6 Name"), HstASSFeld<5>("Hst6 ASS"), HstGehminFeld<5>("Hst6 Gehmin"),
    SchulUhrzeitFeld<&TBPVSchule::Schulanfang1>("Schulanfang1"),
    SchulUhrzeitFeld<&TBPVSchule::Schulende1>("Schulende1"),
    SchulUhrzeitFeld<&TBPVSchule::Schulende2>("Schulende2"),
    SchulUhrzeitFeld<&TBPVSchule::Schulende3>("Schulende3"),
}};

TBPVSchule::TBPVSchule(std::int32_t tag, TQDSTabelle* tabelle) : TQDSSpaltenRec(tag, tabelle) {
    Clear();
}

void TBPVSchule::Clear() {
    Aktiv = true;
    Schulname.clear();
    Schulort.clear();
    Pufferzeit = 0;
    HstName.fill({});
    HstASS.fill(0);
    HstGehmin.fill(0);
    // -1 stands for no time.
    Schulanfang1 = Schulende1 = Schulende2 = Schulende3 = -1;
}

void TBPVSchule::Assign(const TQDSRec& quelle) {
    const auto* q = dynamic_cast<const TBPVSchule*>(&quelle);
    // A self-copy or a record of another class returns before any field is touched.
    if (!q || q == this) return;
    SchulFelder(*this) = SchulFelder(*q);
}

bool TBPVSchule::Equals(const TQDSRec& anderer) const {
    const auto* a = dynamic_cast<const TBPVSchule*>(&anderer);
    if (!a) VergleichsFehler(anderer);
    // Every field, all six stop slots included, must match.
    return SchulFelder(*this) == SchulFelder(*a);
}

bool TBPVSchule::NameOderHaltestellenVerschieden(const TBPVSchule& andere) const {
    // Schulort, Aktiv, Pufferzeit and the times are not compared. The arrays compare as wholes, so
    // a difference at any single stop counts.
    return Schulname != andere.Schulname || HstName != andere.HstName || HstASS != andere.HstASS ||
           HstGehmin != andere.HstGehmin;
}

TBPVSchulen::TBPVSchulen(std::int32_t tag) : TQDSTabelle(tag, &QDSRecErzeugen<TBPVSchule>) {
    // The header must keep the same names and order as Felder.
    Header.SetSemicolonText(
        "Aktiv;Schulname;Schulort;Pufferzeit;Hst1 Name;Hst1 ASS;Hst1 Gehmin;Hst2 Name;Hst2 ASS;Hst2 Gehmin;"
        "Hst3 Name;Hst3 ASS;Hst3 Gehmin;Hst4 Name;Hst4 ASS;Hst4 Gehmin;Hst5 Name;Hst5 ASS;Hst5 Gehmin;"
        "Hst6 Name;Hst6 ASS;Hst6 Gehmin;Schulanfang1;Schulende1;Schulende2;Schulende3");
}

int TBPVSchulen::IndexVonName(const std::string& name) const {
    // Linear scan that skips null items and compares names exactly; with duplicate names the first
    // one wins.
    for (int i = 0; i < Count(); ++i)
        if (Items(i) && Items(i)->Schulname == name) return i;
    return -1;
}

TBPVSchule* TBPVSchulen::SchuleVonName(const std::string& name) const {
    const int i = IndexVonName(name);
    return i >= 0 ? Items(i) : nullptr;
}

// Grid column 1 gives code 3 (active flag), column 2 gives code 1 (name) and column 3 gives code 2
// (place).
int TBPVSchulen::SortierungVonSpalte(int spalte) {
    switch (spalte) {
        case 1: return 3;
        case 2: return 1;
        case 3: return 2;
        default: return 0;
    }
}

void TBPVSchulen::Sortieren(int code) {
    // Example: code -2 sorts by Schulort and then Schulname, and the reversal turns that into
    // descending order. Sortierung stores even an unknown code.
    switch (std::abs(code)) {
        case 1: Sort(&NachName); break;
        case 2: Sort(&NachOrt); break;
        case 3: Sort(&NachAktiv); break;
        default: break;
    }
    if (code < 0) Reverse();
    Sortierung = code;
}
