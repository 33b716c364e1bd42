#pragma once
// A small network for the node files and search method A, built in a temporary folder with the store's
// own writer (temporary plans of the store), the stop table and the stop list.
//
//   stops: 1 Adorf (A), 2 Bach (B), 3 Cstadt (C), 4 Dorf (D), 5 Eck (E, no line), 6 Furt (F)
//
//              1H             1H              2H
//     A(1) ---------> B(2) ---------> C(3) ---------> D(4)
//      |    7 min          13 min      ^     5 min     | ^
//      |                               |               | |
//      +----------- 4H 30 min ---------+               | |
//      |                                               | |
//      +-- 5H 30 min --> F(6) ------ 6H 120 min -------|-+
//      ^                                               |
//      +----------------- 3H 30 min -------------------+
//
//   1H  A 8:00 B 8:10 C 8:30 | A 9:00 B 9:07 C 9:20 | A 10:00 B 10:01 C 10:02 (trip 2 is the faster
//       one, trip 3 is switched off)
//   2H  C 10:00 D 10:05
//   3H  D 11:00 A 11:30
//   4H  A 9:10 C 9:40
//   5H  A 8:10 F 8:40
//   6H  F 9:00 D 11:00
//   7H  A 8:00 D 8:01 on day type 4 only (left out of the matrix)
//   8H  A 8:00 D 8:02 with the validity "XXX" (left out of the matrix)
#include <memory>
#include <string>

#include "foundation/listen/LinienList.h"
#include "planner/grund/PlanerUmgebung.h"
#include "tests/common/TempOrdner.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/plaene/Gesamtfahrplan.h"

class KnotenNetz {
public:
    // mitAusgelassenen: also the plans 7H and 8H that the matrix leaves out.
    explicit KnotenNetz(bool mitAusgelassenen = false) {
        gesamt.Erzeugen(ordner.Text());
        // Trip 3 is switched off.
        Plan("1H", {{1, {800, 900, 1000}}, {2, {810, 907, 1001}}, {3, {830, 920, 1002}}})
            .SetFahrtAktiv(3, false);
        Plan("2H", {{3, {1000}}, {4, {1005}}});
        Plan("3H", {{4, {1100}}, {1, {1130}}});
        Plan("4H", {{1, {910}}, {3, {940}}});
        Plan("5H", {{1, {810}}, {6, {840}}});
        Plan("6H", {{6, {900}}, {4, {1100}}});
        if (mitAusgelassenen) {
            Plan("7H", {{1, {800}}, {4, {801}}}, 4);
            Plan("8H", {{1, {800}}, {4, {802}}}, 1, "XXX");
        }
        for (int hst : {1, 2, 3, 4, 6}) LinienSetzen(hst);
        tabelle.IndexAufbauen();
        umgebung.Gesamtfahrplan = &gesamt;
        umgebung.HStTabelle = &tabelle;
        umgebung.Haltestellen = haltestellen.get();
    }

    // A plan of the line (name with direction letter) as a temporary plan with an index entry.
    TLinienPlan& Plan(const std::string& linie, const std::vector<TTestZeile>& zeilen, int vtag = 1,
                      const std::string& geltung = {}) {
        auto plan = std::make_unique<TLinienPlan>(haltestellen.get());
        PlanFuellen(*plan, zeilen, vtag);
        plan->Linie = linie;
        plan->VMittel = vmStadtBus;
        plan->Geltungszeit = geltung;
        TLinienPlan& ref = *plan;
        gesamt.TemporaerenPlanHinzufuegen(std::move(plan), true);
        return ref;
    }

    // The stop's lines (stop list and stop table) from the plans that serve it.
    void LinienSetzen(int hst) {
        THaltestelle* h = haltestellen->GetHaltestelle(hst);
        h->Linien = std::make_unique<TLinienList>();
        auto eintrag = std::make_unique<THStTabEintrag>();
        eintrag->HStNummer = hst;
        for (int p = 0; p < gesamt.TemporarePlane.Count(); ++p) {
            const TLinienPlan* plan = gesamt.TemporarePlane.Items(p);
            bool dient = false;
            for (int r = 1; r <= plan->GetHStAnz(); ++r)
                dient = dient || plan->HStNummer[static_cast<std::size_t>(r)] == hst;
            const std::string linie = plan->Linie.substr(0, plan->Linie.size() - 1);
            if (!dient || eintrag->Linien.IndexOf(linie) >= 0) continue;
            h->Linien->Add(linie);
            auto bedient = std::make_unique<THStTabBedLinie>();
            bedient->HStNummer = hst;
            bedient->Linie = linie;
            bedient->Verkehrsmittel = vmStadtBus;
            bedient->Stunden = VolleStundenMasken();
            eintrag->Linien.Add(std::move(bedient));
        }
        tabelle.Add(std::move(eintrag));
    }

    TempOrdner ordner;
    std::unique_ptr<THaltestellen> haltestellen =
        TestHaltestellen({"Adorf", "Bach", "Cstadt", "Dorf", "Eck", "Furt"});
    TGesamtfahrplan gesamt{haltestellen.get()};
    THaltestellenTabelle tabelle;
    TPlanerUmgebung umgebung;
};
