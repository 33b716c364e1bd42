// Dynamic tariff plans of the whole-timetable store, built from the stops' tariff points (runs, blocks,
// supplements, connecting points) by the fare logic's builder registered with the store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fares/DynTarifPlan.h"
#include "foundation/system/Fehler.h"
#include "tests/timetable/AbgeleitetePlaeneTestHilfe.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/tarif/TarifInfoBesondereLinien.h"
#include "timetable/tarif/TarifInfoTarifzonenErganzungen.h"

// ---- dynamic tariff plans ----

TEST_F(AbgeleitetePlaene, EnthalteneLaeufeFallenWegEinBlock) {
    for (auto nr : {A, B, C, D}) Tarif(nr, {100});
    Speichern("5H", 1, {{A, {700}}, {B, {705}}, {C, {710}}, {D, {715}}}, 1);
    Speichern("5H", 2, {{C, {800}}, {D, {805}}, {E, {810}}}, 1);

    const auto plan = DynTarifPlanErstellen(*gfp, "5H", nullptr);
    EXPECT_EQ(plan->Linie, "5H");
    EXPECT_EQ(plan->VTag, 8);
    EXPECT_EQ(plan->Geltungszeit, "J26");
    EXPECT_EQ(plan->ExtLinie, "E5H");
    EXPECT_EQ(plan->Farbe1, 3);
    EXPECT_EQ(plan->Verlauf, "@A\\@D\\\\(dyn.)");
    ASSERT_EQ(plan->GetFahrtenAnzahl(), 16);
    EXPECT_EQ(Block(*plan, 1), (std::vector<P>{{A, 1}, {B, 2}, {C, 3}, {D, 4}}));
    EXPECT_EQ(plan->ZugeordneteHStNummer[1], A);
    // The block's columns at row 1 (stop A): fare stage -1, areas, zones, rings, districts.
    EXPECT_EQ(Zelle(*plan, 1, 2, 1), -1);
    EXPECT_EQ(Zelle(*plan, 1, 3, 1), 1);
    EXPECT_EQ(Zelle(*plan, 1, 4, 1), -1);
    EXPECT_EQ(Zelle(*plan, 1, 7, 1), 100);
    EXPECT_EQ(Zelle(*plan, 1, 8, 1), -1);
    EXPECT_EQ(Zelle(*plan, 1, 11, 1), 1);
    EXPECT_EQ(Zelle(*plan, 1, 15, 1), -1);
}

TEST_F(AbgeleitetePlaene, UnterbrocheneFahrtGibtZweiLaeufe) {
    for (auto nr : {A, B, C, D}) Tarif(nr, {100});
    Speichern("5H", 1, {{A, {700}}, {B, {705}}, {X, {707}}, {C, {710}}, {D, {715}}}, 1);

    const auto plan = DynTarifPlanErstellen(*gfp, "5H", nullptr);
    ASSERT_EQ(plan->GetFahrtenAnzahl(), 32);
    // The first point of the second run gets a new row at the top, its next point the row below.
    EXPECT_EQ(Block(*plan, 1), (std::vector<P>{{A, 1}, {B, 2}}));
    EXPECT_EQ(Block(*plan, 2), (std::vector<P>{{C, 1}, {D, 2}}));
    ASSERT_EQ(plan->GetHStAnz(), 4);
    EXPECT_EQ(plan->HStNummer[1], C);
    EXPECT_EQ(plan->HStNummer[2], D);
    EXPECT_EQ(Zelle(*plan, 1, 1, 1), -1);
}

TEST_F(AbgeleitetePlaene, LaengsterLaufZuerstUndVorhandeneZeilenWiederverwendet) {
    for (auto nr : {A, B, C, D}) Tarif(nr, {100});
    // Type 1: an active trip B-C and an inactive one B-C-D (not counted); type 3: D-C-B-A.
    Speichern("5H", 1, {{B, {700, 900}}, {C, {705, 905}}, {D, {-1, 910}}}, 2, {2});
    Speichern("5H", 3, {{D, {800}}, {C, {805}}, {B, {810}}, {A, {815}}}, 1);

    const auto plan = DynTarifPlanErstellen(*gfp, "5H", nullptr);
    // Runs: B-C (type 1), D-C-B-A (type 3); B-C is no part of D-C-B-A (order), so two blocks, longest first.
    ASSERT_EQ(plan->GetFahrtenAnzahl(), 32);
    EXPECT_EQ(Block(*plan, 1), (std::vector<P>{{D, 1}, {C, 2}, {B, 3}, {A, 4}}));
    // Block 2 finds free rows of B and C already there: no new rows.
    EXPECT_EQ(plan->GetHStAnz(), 4);
    EXPECT_EQ(Block(*plan, 2), (std::vector<P>{{C, 2}, {B, 1}}));
}

TEST_F(AbgeleitetePlaene, VerschiedeneZonenBekommenEinenGrenzpunkt) {
    Tarif(A, {100});
    Tarif(B, {200});
    Speichern("5H", 1, {{A, {700}}, {B, {705}}}, 1);

    const auto plan = DynTarifPlanErstellen(*gfp, "5H", nullptr);
    EXPECT_EQ(Block(*plan, 1), (std::vector<P>{{A, 1}, {ZG, 2}, {B, 3}}));
    EXPECT_EQ(plan->ZugeordneteHStNummer[2], ZG);
    // Zones aligned: the connecting point holds both, B keeps 200 in the second column.
    EXPECT_EQ(Zelle(*plan, 1, 7, 2), 100);
    EXPECT_EQ(Zelle(*plan, 1, 8, 2), 200);
    EXPECT_EQ(Zelle(*plan, 1, 7, 3), -1);
    EXPECT_EQ(Zelle(*plan, 1, 8, 3), 200);
}

TEST_F(AbgeleitetePlaene, ErgaenzungenZwischenZweiZonen) {
    Tarif(A, {100});
    Tarif(B, {200});
    Speichern("5H", 1, {{A, {700}}, {B, {705}}}, 1);
    TTarifzonenErganzungen erganzungen;
    auto e = std::make_unique<TTarifzonenErganzung>();
    e->Linie = "5";
    e->HStA = 200;  // the zones of the two points, in either order
    e->HStB = 100;
    auto tp = std::make_unique<TTarifPunkt>();
    tp->Tarifzonen.Anhaengen(150);
    e->Tarifpunkte.Add(std::move(tp));
    erganzungen.Add(std::move(e));

    const auto plan = DynTarifPlanErstellen(*gfp, "5H", &erganzungen);
    // A, connecting point, supplement point 150, connecting point, B.
    EXPECT_EQ(Block(*plan, 1), (std::vector<P>{{A, 1}, {ZG, 2}, {ZG, 3}, {ZG, 4}, {B, 5}}));
    // The supplement point's zone stays in the column of 150 in the connecting point before it.
    EXPECT_EQ(Zelle(*plan, 1, 7, 3), -1);
    EXPECT_EQ(Zelle(*plan, 1, 8, 3), 150);
    EXPECT_EQ(plan->ZugeordneteHStNummer[3], ZG);
}

TEST_F(AbgeleitetePlaene, ErgaenzungenOhneZahlgrenzeGebenBereichsfehlerOhnePlan) {
    Aufbauen(false);
    ASSERT_LT(ErsteZahlgrenzeHSt, 1);
    Tarif(A, {100});
    Tarif(B, {100});
    Speichern("5H", 1, {{A, {700}}, {B, {705}}}, 1);
    TTarifzonenErganzungen erganzungen;
    auto e = std::make_unique<TTarifzonenErganzung>();
    e->Linie = "5";
    erganzungen.Add(std::move(e));
    try {
        DynTarifPlanAnlegen(*gfp, "5H", 8, &erganzungen);
        ADD_FAILURE() << "no error";
    } catch (const ERangeError& fehler) {
        EXPECT_EQ(fehler.Message,
                  "Es ist keine Haltestelle als Tarif-/Zahlgrenze definiert (Wert Z in Feld "
                  "FLAGS in Haltestellenliste fehlt).");
    }
    EXPECT_EQ(gfp->TemporarePlane.Count(), 0);
    EXPECT_FALSE(gfp->LinienPlanVorhanden("5H", 8));
    // Supplements of another line need no fare-stage stop.
    erganzungen.Items(0)->Linie = "6";
    EXPECT_NO_THROW(DynTarifPlanAnlegen(*gfp, "5H", 8, &erganzungen));
}

TEST_F(AbgeleitetePlaene, OhneTarifdatenEinPlanOhneFahrten) {
    Tarif(A, {100});
    Speichern("5H", 1, {{A, {700}}, {B, {705}}}, 1);
    DynTarifPlanAnlegen(*gfp, "5H", 1, nullptr);  // only VTag 8 builds
    EXPECT_EQ(gfp->TemporarePlane.Count(), 0);
    DynTarifPlanAnlegen(*gfp, "5H", 8, nullptr);
    ASSERT_EQ(gfp->TemporarePlane.Count(), 1);
    EXPECT_EQ(gfp->TemporarePlane.Items(0)->GetFahrtenAnzahl(), 0);
    EXPECT_TRUE(gfp->LinienPlanVorhanden("5H", 8));
}

TEST_F(AbgeleitetePlaene, StoreBautDenPlanEinmalAufAnfrage) {
    for (auto nr : {A, B}) Tarif(nr, {100});
    Speichern("5H", 1, {{A, {700}}, {B, {705}}}, 1);
    Speichern("6H", 1, {{A, {700}}, {B, {705}}}, 1);
    DynTarifPlanAnlegerAnmelden(*gfp);
    TBesondereLinien gruppen;
    gruppen.DynTarifLinien.Add("5");

    gfp->OpenStream(GfpModusLesen);
    const auto plan = gfp->LinienPlanHolenOderAnlegen("5H", 8, nullptr, &gruppen);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->VTag, 8);
    EXPECT_EQ(plan->GetFahrtenAnzahl(), 16);
    EXPECT_NE(gfp->LinienPlanHolenOderAnlegen("5H", 8, nullptr, &gruppen), nullptr);
    EXPECT_EQ(gfp->TemporarePlane.Count(), 1);                                        // built once
    EXPECT_EQ(gfp->LinienPlanHolenOderAnlegen("6H", 8, nullptr, &gruppen), nullptr);  // no T line
    EXPECT_EQ(gfp->LinienPlanHolenOderAnlegen("5H", 2, nullptr, &gruppen), nullptr);
}
