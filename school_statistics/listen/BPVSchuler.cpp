/*
 * Holds the pupil record and pupil table: a seven-column Felder table, reset, copy and compare
 * over one tuple of fields, and sorting by chains of compare functions. The tuple also holds
 * Index, which has no column, so Assign copies it and Equals compares it even though a file never
 * carries it. Sortieren picks one BPVNacheinander chain per code and reverses it for a negative
 * code.
 */
#include "school_statistics/listen/BPVSchuler.h"

#include <cstdlib>
#include <tuple>

#include "foundation/text/TextHelfer.h"
#include "school_statistics/listen/BPVListenFelder.h"

namespace {

using SchulerFeld = TQDSFeld<TBPVSchulerRec>;

// As with the school times, the member pointer as template argument gives each time column its own
// capture-free reader and writer.
template <std::int32_t TBPVSchulerRec::*F>
constexpr SchulerFeld SchulerUhrzeitFeld(const char* name) {
    return {name, F, [](TBPVSchulerRec& r, const char*, const std::string& w) { r.*F = BPVUhrzeitLesen(w); },
            [](const TBPVSchulerRec& r) { return BPVUhrzeitText(r.*F); }};
}

template <class S>
auto SchulerFelder(S& s) {
    // Index is part of the tuple, so two pupils with equal columns but different Index are not
    // equal.
    return std::tie(s.Schuelername, s.Wohnort, s.StartHst, s.StartASSNr, s.Schule, s.Anfang, s.Ende, s.Index);
}

using SR = TBPVSchulerRec;

// The compare keys in order: texts by BPVTextVergleich, the ASS number numerically.
int SchulerName(const SR* a, const SR* b) { return BPVTextVergleich(a->Schuelername, b->Schuelername); }
int SchulerOrt(const SR* a, const SR* b) { return BPVTextVergleich(a->Wohnort, b->Wohnort); }
int SchulerHst(const SR* a, const SR* b) { return BPVTextVergleich(a->StartHst, b->StartHst); }
// Numeric compare, so ASS number 9 sorts before 10.
int SchulerASS(const SR* a, const SR* b) { return GanzzahlVergleich(a->StartASSNr, b->StartASSNr); }
int SchulerSchule(const SR* a, const SR* b) { return BPVTextVergleich(a->Schule, b->Schule); }


}  // namespace

// Start-ASSNr uses the plain member-pointer entry without its own reader and writer.
const std::array<TQDSFeld<TBPVSchulerRec>, 7> TBPVSchulerRec::Felder = {{
    {"Schülername", &TBPVSchulerRec::Schuelername},
    {"Wohnort", &TBPVSchulerRec::Wohnort},
    {"Start-Hst", &TBPVSchulerRec::StartHst},
    {"Start-ASSNr", &TBPVSchulerRec::StartASSNr},
    {"Schule", &TBPVSchulerRec::Schule},
    SchulerUhrzeitFeld<&TBPVSchulerRec::Anfang>("Anfang"),
    SchulerUhrzeitFeld<&TBPVSchulerRec::Ende>("Ende"),
}};

TBPVSchulerRec::TBPVSchulerRec(std::int32_t tag, TQDSTabelle* tabelle) : TQDSSpaltenRec(tag, tabelle) {
    Clear();
}

void TBPVSchulerRec::Clear() {
    Schuelername.clear();
    Wohnort.clear();
    StartHst.clear();
    StartASSNr = 0;
    Schule.clear();
    Anfang = Ende = -1;
    // Index is not read from any column, so a fresh or loaded pupil keeps -1.
    Index = -1;
}

void TBPVSchulerRec::Assign(const TQDSRec& quelle) {
    const auto* q = dynamic_cast<const TBPVSchulerRec*>(&quelle);
    if (!q || q == this) return;
    SchulerFelder(*this) = SchulerFelder(*q);
}

bool TBPVSchulerRec::Equals(const TQDSRec& anderer) const {
    const auto* a = dynamic_cast<const TBPVSchulerRec*>(&anderer);
    if (!a) VergleichsFehler(anderer);
    return SchulerFelder(*this) == SchulerFelder(*a);
}

TBPVSchulerTab::TBPVSchulerTab(std::int32_t tag) : TQDSTabelle(tag, &QDSRecErzeugen<TBPVSchulerRec>) {
    Header.SetSemicolonText("Schülername;Wohnort;Start-Hst;Start-ASSNr;Schule;Anfang;Ende");
}

int TBPVSchulerTab::SortierungVonSpalte(int spalte) {
    // Columns 1 to 5 map to the same code; the time columns 6 and 7, column 0 and any other column
    // give 0, which leaves the order unchanged.
    return spalte >= 1 && spalte <= 5 ? spalte : 0;
}

void TBPVSchulerTab::Sortieren(int code) {
    switch (std::abs(code)) {
        // The first key decides, and each further key is used only when all keys before it tie.
        case 1: Sort(&BPVNacheinander<SR, SchulerName, SchulerOrt, SchulerHst, SchulerASS, SchulerSchule>); break;
        case 2: Sort(&BPVNacheinander<SR, SchulerOrt, SchulerName, SchulerHst, SchulerASS, SchulerSchule>); break;
        case 3: Sort(&BPVNacheinander<SR, SchulerHst, SchulerASS, SchulerName, SchulerOrt, SchulerSchule>); break;
        case 4: Sort(&BPVNacheinander<SR, SchulerASS, SchulerHst, SchulerName, SchulerOrt, SchulerSchule>); break;
        case 5: Sort(&BPVNacheinander<SR, SchulerSchule, SchulerName, SchulerOrt, SchulerHst, SchulerASS>); break;
        default: break;
    }
    // The reversal applies to the whole sorted list, so ties appear in reversed order as well.
    if (code < 0) Reverse();
    Sortierung = code;
}
