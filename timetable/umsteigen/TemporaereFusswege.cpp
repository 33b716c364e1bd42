/*
 * Adds and removes a footpath line in the line lists of the stops near a place. Each addition is
 * written as a group that ends with the end mark, and removal relies on exactly that layout to
 * delete only what was added.
 */
#include "timetable/umsteigen/TemporaereFusswege.h"

#include <memory>

#include "foundation/listen/LinienList.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Ort.h"

void TemporareLinieEintragen(THaltestellen& haltestellen, const std::string& linie,
                             const TOrtsHaltestellen* ortsHaltestellen) {
    if (linie.empty() || !ortsHaltestellen) return;
    for (int i = 0; i < ortsHaltestellen->Count(); ++i) {
        const TOrtsHaltestelle& ortsHSt = *ortsHaltestellen->Items(i);
        THaltestelle* hst = haltestellen.FindHaltestelle(ortsHSt.Nummer);
        if (!hst) continue;
        // A stop without a list gets one here; TemporareLinieEntfernen frees it again when
        // removing the groups leaves it empty.
        if (!hst->Linien) hst->Linien = std::make_unique<TLinienList>();
        TLinienList& liste = *hst->Linien;
        liste.Add(linie);
        for (const std::string& name : ortsHSt.Linien) liste.Include(name);
        liste.Add(TemporaereLinieEndmarke);
    }
}

void TemporareLinieEntfernen(THaltestellen& haltestellen, const std::string& linie) {
    if (linie.empty()) return;
    for (int i = 0; i < haltestellen.Count(); ++i) {
        THaltestelle* hst = haltestellen.Items(i);
        if (!hst || !hst->Linien) continue;
        TLinienList& liste = *hst->Linien;
        // A stop near the place twice got the group twice; every group goes.
        for (int anfang = liste.IndexOf(linie); anfang >= 0; anfang = liste.IndexOf(linie)) {
            bool endmarke = false;
            // If a group has no "#", deletion stops at the end of the list.
            while (anfang < liste.Count() && !endmarke) {
                endmarke = liste.Items(anfang) == TemporaereLinieEndmarke;
                liste.Delete(anfang);
            }
        }
        if (liste.Count() == 0) hst->Linien.reset();
    }
}
