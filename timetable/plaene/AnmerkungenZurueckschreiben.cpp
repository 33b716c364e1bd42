/*
 * Compares the remarks table with a plan's own remarks. When they differ, it rebuilds the table
 * from copies in which the plan's block replaces the remarks that belonged to it. GehoertZumPlan
 * is the shared rule for which table remarks belong to the plan.
 */
#include "timetable/plaene/AnmerkungenZurueckschreiben.h"

#include <memory>

#include "timetable/fussnoten/FahrplanAnmerkungen.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// The rule of AnmerkungenUbernehmen: the remark belongs to the plan.
bool GehoertZumPlan(const TFahrplanAnmerkung& a, const TLinienPlan& plan) {
    // Types 4, 5 and 6 take only remarks of their own type, never those for all types (VTAG 0).
    const bool zusatztyp = plan.VTag == 4 || plan.VTag == 5 || plan.VTag == 6;
    return a.Linie == plan.Linie && (a.VTAG == plan.VTag || (a.VTAG == 0 && !zusatztyp));
}

void KopieAnhaengen(TFahrplanAnmerkungen& ziel, const TFahrplanAnmerkung& quelle, std::int32_t vtag) {
    std::unique_ptr<TQDSRec> kopie = quelle.NeuesExemplar(quelle.Tag, &ziel);
    kopie->Assign(quelle);
    static_cast<TFahrplanAnmerkung*>(kopie.get())->VTAG = vtag;
    ziel.Add(std::move(kopie));
}

}  // namespace

bool AnmerkungenGeaendert(const TFahrplanAnmerkungen& tabelle, const TLinienPlan& plan) {
    const TFahrplanAnmerkungen& eigene = *plan.Anmerkungen;
    int k = 0;
    for (int i = 0; i < tabelle.Count(); ++i) {
        const TFahrplanAnmerkung* a = tabelle.GetAnmerkung(i);
        if (!a || !GehoertZumPlan(*a, plan)) continue;
        // Order counts: the table's k-th belonging remark must equal the plan's k-th, and a
        // surplus on either side counts as a change.
        if (k >= eigene.Count() || !AnmerkungenGleich(*a, *eigene.GetAnmerkung(k))) return true;
        ++k;
    }
    return k != eigene.Count();
}

bool AnmerkungenZurueckschreiben(TFahrplanAnmerkungen& tabelle, const TLinienPlan& plan) {
    if (!AnmerkungenGeaendert(tabelle, plan)) return false;
    TFahrplanAnmerkungen neu;
    bool eingefuegt = false;
    // Runs once, putting the plan's block at the first belonging remark, or at the end when none
    // belongs.
    const auto eigeneEinfuegen = [&] {
        if (eingefuegt) return;
        eingefuegt = true;
        for (int k = 0; k < plan.Anmerkungen->Count(); ++k)
            KopieAnhaengen(neu, *plan.Anmerkungen->GetAnmerkung(k), plan.VTag);
    };
    for (int i = 0; i < tabelle.Count(); ++i) {
        const TFahrplanAnmerkung* a = tabelle.GetAnmerkung(i);
        if (!a) continue;
        if (!GehoertZumPlan(*a, plan)) {
            KopieAnhaengen(neu, *a, a->VTAG);
            continue;
        }
        eigeneEinfuegen();
        // A remark for every type stays as it was for the other types.
        if (a->VTAG == 0)
            for (int vtag = 1; vtag <= 6; ++vtag)
                if (vtag != plan.VTag) KopieAnhaengen(neu, *a, vtag);
    }
    eigeneEinfuegen();
    // The table is refilled from copies of the new list, and each copy keeps its VTAG.
    tabelle.Clear();
    for (int i = 0; i < neu.Count(); ++i)
        KopieAnhaengen(tabelle, *neu.GetAnmerkung(i), neu.GetAnmerkung(i)->VTAG);
    return true;
}
