// Derived plans of the whole-timetable store: dynamic tariff plans built from the stops' tariff points
// (runs, blocks, supplements, connecting points) and the temporary footpath plans of a place.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "timetable/Gesamtfahrplan.h"
#include "timetable/LinienPlan.h"

#include "foundation/Fehler.h"
#include "tests/common/TempOrdner.h"
#include "timetable/AbgeleitetePlaene.h"
#include "timetable/Haltestellen.h"
#include "timetable/Ort.h"
#include "timetable/TarifInfoBesondereLinien.h"
#include "timetable/TarifInfoTarifzonenErganzungen.h"
#include "timetable/TarifPunkt.h"

namespace {

// Stops: 1 A, 2 B, 3 C, 4 D, 5 E, 6 X, 7 the fare-stage stop (flag Z, only with zahlgrenze).
constexpr std::int32_t A = 1, B = 2, C = 3, D = 4, E = 5, X = 6, ZG = 7;

struct Zeile {
    std::int32_t hst;
    std::vector<int> zeiten;  // one per trip, -1 empty
};

class AbgeleitetePlaene : public ::testing::Test {
protected:
    void Aufbauen(bool zahlgrenze) {
        tmp.Schreiben("HALT_1", std::string("1;;A\r\n2;;B\r\n3;;C\r\n4;;D\r\n5;;E\r\n6;;X\r\n7;") +
                                    (zahlgrenze ? "Z" : "") + ";Grenze\r\n");
        haltestellen.LoadFromFile(tmp.Text() + "HALT_?");
        gfp = std::make_unique<TGesamtfahrplan>(&haltestellen);
        std::filesystem::create_directories(tmp.Pfad() / "PLAENE");
        gfp->Erzeugen(tmp.Text() + "PLAENE\\");
    }
    void SetUp() override { Aufbauen(true); }

    // Gives the stop a tariff point with these zones (and ring 1).
    void Tarif(std::int32_t nr, std::vector<std::int32_t> zonen) {
        auto tp = std::make_unique<TTarifPunkt>();
        tp->Nummer = nr;
        tp->AnzeigeNummer = nr;
        tp->Tarifbereiche.Anhaengen(1);
        for (auto z : zonen) tp->Tarifzonen.Anhaengen(z);
        tp->Tarifringe.Anhaengen(1);
        haltestellen.GetHaltestelle(nr)->Tarifpunkt = std::move(tp);
    }

    void Speichern(const std::string& linie, int vtag, const std::vector<Zeile>& zeilen, int fahrten,
                   std::vector<int> inaktiv = {}) {
        TLinienPlan plan(&haltestellen);
        plan.Linie = linie;
        plan.VTag = vtag;
        plan.ExtLinie = "E" + linie;
        plan.Geltungszeit = "J26";
        plan.VMittel = 11;
        plan.Farbe1 = 3;
        plan.Verlauf = "@A\\@D\\";
        plan.SetHStAnz(static_cast<int>(zeilen.size()));
        plan.SetFahrtenAnzahl(fahrten);
        for (std::size_t z = 0; z < zeilen.size(); ++z) {
            const int h = static_cast<int>(z) + 1;
            plan.HStNummer[z + 1] = static_cast<std::int16_t>(zeilen[z].hst);
            plan.ZugeordneteHStNummer[z + 1] = static_cast<std::int16_t>(zeilen[z].hst);
            for (int f = 1; f <= fahrten; ++f)
                plan.SetZeit(f, h, zeilen[z].zeiten[static_cast<std::size_t>(f - 1)]);
        }
        for (int f : inaktiv) plan.SetFahrtAktiv(f, false);
        ASSERT_TRUE(gfp->SchreibKlammer([&] { return gfp->LinienPlanSchreiben(plan); }));
    }

    // The rows of a block: stop number and running number, in row order, for rows with a running number.
    static std::vector<std::pair<int, int>> Block(const TLinienPlan& plan, int block) {
        std::vector<std::pair<int, int>> rows;
        const int spalte = plan.SpalteFurDatenart(block, 1);
        for (int h = 1; h <= plan.GetHStAnz(); ++h)
            if (plan.GetZeit(spalte, h) != -1)
                rows.emplace_back(plan.HStNummer[static_cast<std::size_t>(h)], plan.GetZeit(spalte, h));
        return rows;
    }
    static int Zelle(const TLinienPlan& plan, int block, int datenart, int zeile) {
        return plan.GetZeit(plan.SpalteFurDatenart(block, datenart), zeile);
    }

    TempOrdner tmp;
    THaltestellen haltestellen;
    std::unique_ptr<TGesamtfahrplan> gfp;
};

using P = std::pair<int, int>;

}  // namespace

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
    gfp->DynTarifPlanAnleger = &DynTarifPlanAnleger;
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

// ---- footpath plans ----

namespace {

void OrtsHaltestelle(TOrtsHaltestellen& liste, std::int32_t nr, int fussweg) {
    auto h = std::make_unique<TOrtsHaltestelle>();
    h->Nummer = nr;
    h->Fussweg = fussweg;
    liste.Add(std::move(h));
}

}  // namespace

TEST_F(AbgeleitetePlaene, FusswegZellenInBeidenRichtungen) {
    TOrtsHaltestellen nah;
    OrtsHaltestelle(nah, A, 5);
    OrtsHaltestelle(nah, B, 12);

    const auto hin = FusswegPlanErstellen(*gfp, 32001, "F998H", true, nah, "J26");
    EXPECT_EQ(hin->Linie, "F998H");
    EXPECT_EQ(hin->ExtLinie, "F998");
    EXPECT_EQ(hin->VMittel, 14);
    EXPECT_EQ(hin->Farbe1, 164);
    EXPECT_EQ(hin->Farbe2, 15);
    EXPECT_EQ(hin->Form, 10);
    EXPECT_EQ(hin->VTag, 1);
    EXPECT_EQ(hin->Geltungszeit, "J26");
    EXPECT_EQ(hin->Verlauf, "@Temporärer Fußweg");
    EXPECT_EQ(hin->GetZeitenModell(), 0);
    ASSERT_EQ(hin->GetHStAnz(), 3);
    ASSERT_EQ(hin->GetFahrtenAnzahl(), 1);
    const std::vector<std::pair<int, int>> hinZeilen = {{A, 7}, {B, 0}, {32001, 12}};
    for (int h = 1; h <= 3; ++h) {
        EXPECT_EQ(hin->HStNummer[static_cast<std::size_t>(h)],
                  hinZeilen[static_cast<std::size_t>(h - 1)].first);
        EXPECT_EQ(hin->ZugeordneteHStNummer[static_cast<std::size_t>(h)],
                  hin->HStNummer[static_cast<std::size_t>(h)]);
        EXPECT_EQ(hin->GetZeit(1, h), hinZeilen[static_cast<std::size_t>(h - 1)].second) << h;
        EXPECT_EQ(hin->IstNurEinsteigen(h), h <= 2) << h;
    }

    const auto zurueck = FusswegPlanErstellen(*gfp, 32002, "F998R", false, nah, "J26");
    const std::vector<std::pair<int, int>> zurueckZeilen = {{32002, 0}, {B, 12}, {A, 5}};
    for (int h = 1; h <= 3; ++h) {
        EXPECT_EQ(zurueck->HStNummer[static_cast<std::size_t>(h)],
                  zurueckZeilen[static_cast<std::size_t>(h - 1)].first);
        EXPECT_EQ(zurueck->GetZeit(1, h), zurueckZeilen[static_cast<std::size_t>(h - 1)].second) << h;
        EXPECT_EQ(zurueck->IstNurAussteigen(h), h >= 2) << h;
    }

    // A walk of an hour or more stands as a time: 75 minutes are 0115.
    TOrtsHaltestellen weit;
    OrtsHaltestelle(weit, A, 75);
    EXPECT_EQ(FusswegPlanErstellen(*gfp, 32001, "F999H", true, weit, "")->GetZeit(1, 2), 115);
}

TEST_F(AbgeleitetePlaene, FusswegErsetztTemporaereUndGecachtePlaene) {
    Speichern("77H", 1, {{A, {700}}, {B, {705}}}, 1);
    Speichern("77R", 2, {{B, {700}}, {A, {705}}}, 1);
    gfp->OpenStream(GfpModusLesen);
    const std::shared_ptr<TLinienPlan> gehalten = gfp->LinienPlanHolen("77H", 1);
    ASSERT_NE(gehalten, nullptr);
    gfp->LinienPlanSperren(gehalten.get());
    ASSERT_NE(gfp->LinienPlanHolen("77R", 2), nullptr);

    TOrtsHaltestellen nah;
    OrtsHaltestelle(nah, C, 4);
    TemporarenFusswegAnlegen(*gfp, 32001, "77H", nah, "J26");
    TemporarenFusswegAnlegen(*gfp, 32001, "77R", nah, "J26");  // replaces both again

    // Every cached plan of line 77 is gone, also the locked one; the caller's plan stays intact.
    EXPECT_EQ(gfp->Cache.IndexOf("77H", 1), -1);
    EXPECT_EQ(gfp->Cache.IndexOf("77R", 2), -1);
    EXPECT_EQ(gehalten->Linie, "77H");
    EXPECT_EQ(gehalten->HStNummer[1], A);
    EXPECT_EQ(gehalten->GetZeit(1, 2), 705);

    ASSERT_EQ(gfp->TemporarePlane.Count(), 2);
    // (77H, 1) is stored: the index keeps its one entry; (77R, 1) gets one temporary entry.
    int eintraege77H = 0;
    int eintraege77R = 0;
    for (int i = 0; i < gfp->Index.Count(); ++i) {
        const auto& e = gfp->Index.GetEintrag(i);
        if (e.VTag != 1) continue;
        eintraege77H += e.Linie == "77H";
        eintraege77R += e.Linie == "77R";
    }
    EXPECT_EQ(eintraege77H, 1);
    EXPECT_EQ(eintraege77R, 1);

    // The temporary footpath comes before the stored plan of the same key.
    const auto fuss = gfp->LinienPlanHolen("77H", 1);
    ASSERT_NE(fuss, nullptr);
    EXPECT_NE(fuss, gehalten);
    EXPECT_EQ(fuss->VMittel, 14);
    EXPECT_EQ(fuss->HStNummer[1], C);
    const auto fussR = gfp->LinienPlanHolen("77R", 1);
    ASSERT_NE(fussR, nullptr);
    EXPECT_EQ(fussR->HStNummer[1], 32001);

    gfp->TemporareLinienPlaneEntfernen();
    EXPECT_FALSE(gfp->LinienPlanVorhanden("77R", 1));
    EXPECT_TRUE(gfp->LinienPlanVorhanden("77H", 1));
}
