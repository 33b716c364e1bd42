/*
 * Defines the row of the group list and how its three columns map to fields when the table is read
 * and written. It also defines the sorts that the list editor offers through a column header.
 */
#include "school_statistics/listen/BPVGruppenMitglieder.h"

#include <cstdlib>

#include "foundation/text/TextHelfer.h"
#include "school_statistics/listen/BPVListenFelder.h"
#include "timetable/grund/HaltestellenName.h"

namespace {

using GR = TBPVGruppenMitglied;

// These are the compare keys of the sorts; the texts ignore case only for a-z.
int ZeileGruppe(const GR* a, const GR* b) { return BPVTextVergleich(a->Gruppe, b->Gruppe); }
int ZeileMitglied(const GR* a, const GR* b) { return BPVTextVergleich(a->Mitglied, b->Mitglied); }
int ZeileKategorie(const GR* a, const GR* b) { return GanzzahlVergleich(a->MitgliedKat, b->MitgliedKat); }


}  // namespace

// Maps each column name to its field. MITGLIED has its own reader, so a name is passed through
// HaltestellenNameBereinigen when a file is read.
const std::array<TQDSFeld<TBPVGruppenMitglied>, 3> TBPVGruppenMitglied::Felder = {{
    {"GRUPPE", &TBPVGruppenMitglied::Gruppe},
    {"MITGLIED", &TBPVGruppenMitglied::Mitglied,
     [](TBPVGruppenMitglied& r, const char*, const std::string& w) { r.Mitglied = HaltestellenNameBereinigen(w, 1); }},
    {"MITGLIED_KAT", &TBPVGruppenMitglied::MitgliedKat},
}};

TBPVGruppenMitglied::TBPVGruppenMitglied(std::int32_t tag, TQDSTabelle* tabelle)
    : TQDSSpaltenRec(tag, tabelle) {
    Clear();
}

void TBPVGruppenMitglied::Clear() {
    Gruppe.clear();
    Mitglied.clear();
    MitgliedKat = 0;
}

void TBPVGruppenMitglied::Assign(const TQDSRec& quelle) {
    const auto* q = dynamic_cast<const TBPVGruppenMitglied*>(&quelle);
    if (!q || q == this) return;
    Gruppe = q->Gruppe;
    Mitglied = q->Mitglied;
    MitgliedKat = q->MitgliedKat;
}

bool TBPVGruppenMitglied::Equals(const TQDSRec& anderer) const {
    const auto* a = dynamic_cast<const TBPVGruppenMitglied*>(&anderer);
    if (!a) VergleichsFehler(anderer);
    return Gruppe == a->Gruppe && Mitglied == a->Mitglied && MitgliedKat == a->MitgliedKat;
}

TBPVGruppenMitglieder::TBPVGruppenMitglieder(std::int32_t tag)
    : TQDSTabelle(tag, &QDSRecErzeugen<TBPVGruppenMitglied>) {
    Header.SetSemicolonText("GRUPPE;MITGLIED;MITGLIED_KAT");
}

int TBPVGruppenMitglieder::SortierungVonSpalte(int spalte) {
    return spalte >= 1 && spalte <= 3 ? spalte : 0;
}

void TBPVGruppenMitglieder::Sortieren(int code) {
    // Each code sorts by all three columns in turn, so rows equal in the chosen column still get a
    // full order. Code 1 puts each group's stops before its schools, since 1 sorts below 7.
    switch (std::abs(code)) {
        case 1: Sort(&BPVNacheinander<GR, ZeileGruppe, ZeileKategorie, ZeileMitglied>); break;
        case 2: Sort(&BPVNacheinander<GR, ZeileMitglied, ZeileKategorie, ZeileGruppe>); break;
        case 3: Sort(&BPVNacheinander<GR, ZeileKategorie, ZeileMitglied, ZeileGruppe>); break;
        default: break;
    }
    // Reversing after the sort flips every key, so -1 gives groups from Z to A and, within each
    // group, schools before stops.
    if (code < 0) Reverse();
    Sortierung = code;
}
