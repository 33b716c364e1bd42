/*
 * Builds the two footpath plans of a place and swaps them into the whole-timetable store.
 * TemporarenFusswegAnlegen first frees every cached plan of the line. Then, for each direction, it
 * frees the old temporary plans of that name, has FusswegPlanErstellen build the new one and hands
 * it over with or without an index entry.
 */
#include "timetable/plaene/AbgeleitetePlaene.h"

#include <algorithm>

#include "foundation/zeit/Uhrzeit.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Ort.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

std::unique_ptr<TLinienPlan> FusswegPlanErstellen(TGesamtfahrplan& gesamtfahrplan, std::int32_t zielHSt,
                                                  const std::string& linie, bool richtungH,
                                                  const TOrtsHaltestellen& haltestellen,
                                                  const std::string& geltungszeit) {
    const int n = haltestellen.Count();
    auto plan = std::make_unique<TLinienPlan>(gesamtfahrplan.Haltestellen);
    plan->Linie = linie;
    plan->ExtLinie = LinieOhneRichtung(linie);
    plan->VMittel = vmFussweg;
    plan->Farbe1 = 164;
    plan->Farbe2 = 15;
    plan->Form = 10;
    plan->VTag = 1;
    plan->Geltungszeit = geltungszeit;
    // Rows are counted from 1: n nearby stops plus the pseudo stop.
    plan->SetHStAnz(n + 1);
    plan->SetFahrtenAnzahl(1);

    auto zeileSetzen = [&](int zeile, std::int32_t nummer, int minuten) {
        // Stop numbers are narrowed to 16 bits; the pseudo stops 32001 and 32002 still fit.
        plan->HStNummer[static_cast<std::size_t>(zeile)] = static_cast<std::int16_t>(nummer);
        plan->ZugeordneteHStNummer[static_cast<std::size_t>(zeile)] = static_cast<std::int16_t>(nummer);
        plan->SetZeit(1, zeile, MinutenZuHHMM(minuten));
    };
    if (richtungH) {
        int weitester = 0;
        // All walks end together at the pseudo stop: with walks of 3 and 7 minutes the stops leave
        // at 0004 and 0000, and the pseudo stop is reached at 0007.
        for (int i = 0; i < n; ++i) weitester = std::max(weitester, haltestellen.Items(i)->Fussweg);
        for (int i = 0; i < n; ++i) {
            const TOrtsHaltestelle& hst = *haltestellen.Items(i);
            zeileSetzen(i + 1, hst.Nummer, weitester - hst.Fussweg);
            plan->SetNurEinsteigen(i + 1, true);
        }
        zeileSetzen(n + 1, zielHSt, weitester);
    } else {
        zeileSetzen(1, zielHSt, 0);
        for (int i = 0; i < n; ++i) {
            // Direction R lists the stops in reverse order, each reached after its own walking
            // minutes from 0000.
            const TOrtsHaltestelle& hst = *haltestellen.Items(n - 1 - i);
            zeileSetzen(i + 2, hst.Nummer, hst.Fussweg);
            plan->SetNurAussteigen(i + 2, true);
        }
    }
    // Texts of a plan are Windows-1252 in memory; the plan file holds the route in the DOS code page.
    plan->Verlauf = "@Temporärer Fußweg";
    plan->SetZeitenModell(0);
    return plan;
}

void TemporarenFusswegAnlegen(TGesamtfahrplan& gesamtfahrplan, std::int32_t zielHSt, const std::string& name,
                              const TOrtsHaltestellen& haltestellen, const std::string& geltungszeit) {
    const std::string ohneRichtung = LinieOhneRichtung(name);
    gesamtfahrplan.CachePlaeneEntfernen(
        [&](const TLinienPlan& plan) { return LinieOhneRichtung(plan.Linie) == ohneRichtung; });
    for (const bool richtungH : {true, false}) {
        const std::string linie = ohneRichtung + (richtungH ? "H" : "R");
        gesamtfahrplan.TemporaerePlaeneEntfernen(linie);
        auto plan =
            FusswegPlanErstellen(gesamtfahrplan, zielHSt, linie, richtungH, haltestellen, geltungszeit);
        // An index entry is added only when the key (linie, 1) is not yet in the index.
        const bool indexEintrag = gesamtfahrplan.Index.IndexOf(linie, 1) < 0;
        gesamtfahrplan.TemporaerenPlanHinzufuegen(std::move(plan), indexEintrag);
    }
}
