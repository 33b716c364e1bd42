// Building the survey trip list from the line timetables of a small store.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "survey/ausfahrplan/QLMFahrtenlisteErstellen.h"
#include "survey/ausfahrplan/QLMProtokoll.h"
#include "survey/fahrten/QLMFahrtenliste.h"
#include "tests/survey/ausfahrplan/QLMAusfahrplanTestHilfe.h"
#include "tests/survey/fahrten/QLMTestHilfe.h"

namespace {

class QLMFahrtenlisteErstellenTest : public ::testing::Test {
protected:
    // h is declared before g, and members are built in declaration order, so h already holds the
    // stops when g is given h.get().
    QLMFahrtenlisteErstellenTest() : h(QLMTestHaltestellen()), g(h.get()) {}

    void SetUp() override {
        lauf.Linie("5", "VGA VGB");
        // Only WochentagAusDemNamenDerTagesart reads these names: "Heute (Di)" is expected to give
        // Tuesday, and "Morgen" no weekday.
        lauf.erweitert.VTageNamen[5] = "Heute (Di)";
        lauf.erweitert.VTageNamen[6] = "Morgen";
        // Creates the empty store files in the folder before any plan is written.
        g.Erzeugen(tmp.Text());
    }

    // Applies the optional change, then writes the plan inside the store's write bracket; a
    // failing ASSERT here leaves only this helper, not the calling test.
    void Schreiben(const std::function<void(TLinienPlan&)>& aendern, std::unique_ptr<TLinienPlan> plan) {
        if (aendern) aendern(*plan);
        ASSERT_TRUE(g.SchreibKlammer([&] { return g.LinienPlanSchreiben(*plan); }));
        // Closes the stream after each plan, so the next write or the build starts from a closed
        // store.
        g.CloseStream();
    }

    // Line 5R on Saturdays: seven trips Markt - Rathaus - Bahnhof, trip 3 deactivated.
    void Samstag() {
        // Trip f, counted from 0, runs at 600 + 100 f at Markt and 10 and 20 later at Rathaus and
        // Bahnhof; the seventh trip, f = 6, runs 1200 to 1220.
        std::vector<int> a, b, c;
        for (int f = 0; f < 7; ++f) {
            a.push_back(600 + 100 * f);
            b.push_back(610 + 100 * f);
            c.push_back(620 + 100 * f);
        }
        Schreiben(
            [](TLinienPlan& p) {
                // Trip numbers count from 1 here, so this drops SA_5R_003 and leaves 6 of the 7
                // trips.
                p.SetFahrtAktiv(3, false);
                // Trip 1's attributes are reused for trip 2 with only Zug changed; "17" is
                // expected to give FGAnz 17 and "RB 24711" to give -1.
                TFahrtattribut x = p.GetAttribute(1);
                x.Zug = "17";
                p.SetAttribute(1, x);
                x.Zug = "RB 24711";
                p.SetAttribute(2, x);
            },
            QLMTestPlan(h.get(), "5R", 2, {{1, a}, {2, b}, {3, c}}));
    }

    // Linear search by FrtID; it returns null when no trip has the ID, which tests use to show a
    // trip was left out.
    TQLMFahrt* Fahrt(const std::string& id) {
        for (int i = 0; i < liste.Count(); ++i)
            if (liste.GetFahrt(i)->FrtID == id) return liste.GetFahrt(i);
        return nullptr;
    }

    // Each call builds into the same list; the second call in WochentagAusDemNamenDerTagesart
    // expects the list refilled, not appended to.
    bool Erstellen() { return QLMFahrtenlisteErstellen(g, &liste, log, opt); }

    // Declared first, so it installs the run's settings and line list before the other members are
    // built and restores the old ones after they are gone.
    QLMLaufObjekte lauf;
    QLMGebietSetzen gebiet{1};
    TempOrdner tmp{TempOrdner::ImSpeicher{}};
    std::unique_ptr<THaltestellen> h;
    TGesamtfahrplan g;
    TQLMFahrtenliste liste;
    TQLMProtokollListe log;
    TQLMFahrtenlisteOptionen opt;
};

TEST_F(QLMFahrtenlisteErstellenTest, SamstagsfahrtMitAllenFeldern) {
    Samstag();
    ASSERT_TRUE(Erstellen());
    ASSERT_EQ(liste.Count(), 6);  // trip 3 is deactivated
    EXPECT_EQ(Fahrt("SA_5R_003"), nullptr);
    // The ID joins the type prefix (SA for type 2), the plan key 5R and the three-digit trip
    // position.
    const TQLMFahrt* f = Fahrt("SA_5R_007");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Richtung, 2);
    EXPECT_EQ(f->VTag, 2);
    EXPECT_EQ(f->VTagExt, 2);
    // Saturday gives WTag 60 and day index 5; Tuesday later gives 20 and index 1, so the index
    // counts Monday as 0.
    EXPECT_EQ(f->WTag, 60);
    EXPECT_TRUE(f->Wochentage[5]);
    EXPECT_EQ(f->Linie, "5");
    EXPECT_EQ(f->LinieInt, "5");
    EXPECT_EQ(f->FPos, 7);
    EXPECT_EQ(f->Netz, "VGA VGB");
    EXPECT_EQ(f->Von, "Markt");
    EXPECT_EQ(f->Nach, "Bahnhof");
    EXPECT_EQ(f->AbZeit, 1200);
    EXPECT_EQ(f->AnZeit, 1220);
    // Markt and Bahnhof lie two 1000 m steps apart in easting, so the length is 2000.
    EXPECT_EQ(f->Lange, 2000);
    EXPECT_EQ(f->BedHSt.GetSpaceText(), "1 2 3");
    EXPECT_EQ(f->Weg, 1);
    // Markt's coordinates are expected to convert to a latitude near 52.3; NaN marks a stop
    // without coordinates, as Feld shows later.
    EXPECT_NEAR(f->VonLat, 52.3, 0.5);
    EXPECT_FALSE(std::isnan(f->NachLon));
    EXPECT_EQ(Fahrt("SA_5R_001")->ZugNr, "17");
    EXPECT_EQ(Fahrt("SA_5R_001")->FGAnz, 17);
    EXPECT_EQ(Fahrt("SA_5R_002")->ZugNr, "RB 24711");
    EXPECT_EQ(Fahrt("SA_5R_002")->FGAnz, -1);
    // The log has one line per plan with its count of kept trips, then the build phases in order,
    // then the total.
    EXPECT_EQ(log.Texte(), (std::vector<std::string>{"Fahrten suchen:", "Linie 5R 2 (6 Fahrten)",
                                                     "Anschlussfahten suchen ...", "Äquivalenzgruppen suchen ...",
                                                     "Zeitschichten für Fahrerzählung suchen ...", "Sortieren ...",
                                                     "6 Fahrten gefunden."}));
    EXPECT_EQ(log.Zeilen.back().first, TQLMMeldungsArt::Erfolg);
}

TEST_F(QLMFahrtenlisteErstellenTest, WochentagAusDemNamenDerTagesart) {
    // Three plans of one line, for types 5, 6 and 1, each with one trip from Markt to Bahnhof.
    Schreiben(nullptr, QLMTestPlan(h.get(), "5H", 5, {{1, {700}}, {3, {720}}}));
    Schreiben(nullptr, QLMTestPlan(h.get(), "5H", 6, {{1, {800}}, {3, {820}}}));
    Schreiben(nullptr, QLMTestPlan(h.get(), "5H", 1, {{1, {900}}, {3, {920}}}));
    opt.AusSonderVTage = true;
    ASSERT_TRUE(Erstellen());
    // With the option on, only the plans of types 5 and 6 give trips; their IDs are expected to
    // start with H and M.
    ASSERT_EQ(liste.Count(), 2);  // type 1 is not taken from course plans
    const TQLMFahrt* di = Fahrt("H_5H_001");
    ASSERT_NE(di, nullptr);
    // The weekday in "Heute (Di)" gives WTag 20, day 1 and a course for that day; VTagExt is
    // expected to be 1, not 5.
    EXPECT_EQ(di->WTag, 20);
    EXPECT_TRUE(di->Wochentage[1]);
    EXPECT_EQ(di->KursTag[1], di->Kurs);
    EXPECT_EQ(di->VTagExt, 1);
    const TQLMFahrt* m = Fahrt("M_5H_001");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->WTag, 0);
    EXPECT_EQ(m->ProWoche(), 0);

    // With the option off, only the type-1 plan counts, and the second build replaces the two
    // trips with one.
    opt.AusSonderVTage = false;
    ASSERT_TRUE(Erstellen());
    ASSERT_EQ(liste.Count(), 1);
    EXPECT_EQ(liste.GetFahrt(0)->FrtID, "MF_5H_001");
    EXPECT_EQ(liste.GetFahrt(0)->WTag, 0);
    EXPECT_EQ(liste.GetFahrt(0)->ProWoche(), 0);
}

TEST_F(QLMFahrtenlisteErstellenTest, InaktiverPlanWegeJePlanUndFehlendeKoordinaten) {
    // A validity text that makes the store report the plan as inactive; the build logs a hint and
    // takes none of its trips.
    Schreiben([](TLinienPlan& p) { p.Geltungszeit = "XXX"; },
              QLMTestPlan(h.get(), "12H", 1, {{1, {700}}, {2, {710}}}));
    // Two trips of one route, a third of another, a fourth ending at Feld (no coordinates).
    Schreiben(nullptr, QLMTestPlan(h.get(), "5H", 1,
                                   {{1, {700, 800, 900, -1}}, {2, {710, 810, -1, 1000}}, {3, {720, 820, 920, 1010}},
                                    {5, {-1, -1, -1, 1020}}}));
    // Runs Bahnhof to Markt, and its route is 1 again because routes are numbered within each
    // plan.
    Schreiben(nullptr, QLMTestPlan(h.get(), "5R", 1, {{3, {700}}, {1, {720}}}));
    ASSERT_TRUE(Erstellen());
    EXPECT_EQ(log.Texte()[1], "Linie 12H 1 (nicht aktiv)");
    EXPECT_EQ(log.Zeilen[1].first, TQLMMeldungsArt::Hinweis);
    ASSERT_EQ(liste.Count(), 5);
    EXPECT_EQ(Fahrt("MF_5H_001")->Weg, 1);
    EXPECT_EQ(Fahrt("MF_5H_002")->Weg, 1);
    // Trip 3 skips Rathaus, which is a second stop sequence, so it gets route 2; Markt to Bahnhof
    // is still 2000 m.
    EXPECT_EQ(Fahrt("MF_5H_003")->Weg, 2);
    EXPECT_EQ(Fahrt("MF_5H_003")->Lange, 2000);
    const TQLMFahrt* feld = Fahrt("MF_5H_004");
    // Trip 4 runs Rathaus, Bahnhof and Feld, which is a third sequence.
    EXPECT_EQ(feld->Weg, 3);
    EXPECT_EQ(feld->Nach, "Feld");
    EXPECT_TRUE(std::isnan(feld->NachLat));
    EXPECT_TRUE(std::isnan(feld->NachLon));
    EXPECT_FALSE(std::isnan(feld->VonLat));
    EXPECT_EQ(feld->Lange, -1);  // no distance to a stop without coordinates
    EXPECT_EQ(Fahrt("MF_5R_001")->Weg, 1);  // numbering starts again in the next plan
    EXPECT_EQ(Fahrt("MF_5R_001")->Richtung, 2);
}

// One filter case: the suffix for the test name, how it sets the options, and the trip IDs
// expected to remain, in list order.
struct TFilterFall {
    const char* Name;
    std::function<void(TQLMFahrtenlisteOptionen&)> Setzen;
    std::vector<std::string> Bleiben;
};

class QLMFahrtenlisteFilterTest : public QLMFahrtenlisteErstellenTest,
                                  public ::testing::WithParamInterface<TFilterFall> {};

// Trip 1 footnote 4, trip 2 at night (no time layer), trip 3 an on-demand trip, trip 4 plain; every
// trip is counted in the plan's log line, kept or not.
TEST_P(QLMFahrtenlisteFilterTest, FilterInDerReihenfolge) {
    // Footnote 4 goes on trip 1 and the on-demand flag on trip 3; trip 2 runs at 200 and 220 and
    // so gets no time layer.
    Schreiben(
        [](TLinienPlan& p) {
            p.SetFussnoteFA(1, 4);
            p.SetASTFahrt(3, true);
        },
        QLMTestPlan(h.get(), "5H", 1, {{1, {800, 200, 900, 1000}}, {3, {820, 220, 920, 1020}}}));
    GetParam().Setzen(opt);
    ASSERT_TRUE(Erstellen());
    std::vector<std::string> ids;
    for (int i = 0; i < liste.Count(); ++i) ids.push_back(liste.GetFahrt(i)->FrtID);
    EXPECT_EQ(ids, GetParam().Bleiben);
    EXPECT_EQ(log.Texte()[1], "Linie 5H 1 (4 Fahrten)");
}

// Each filter alone removes only its own trip. The text "9 4" removes trip 1 even though no trip
// carries 9, and all three filters together leave only trip 4.
INSTANTIATE_TEST_SUITE_P(
    Filter, QLMFahrtenlisteFilterTest,
    ::testing::Values(
        TFilterFall{"Keiner", [](TQLMFahrtenlisteOptionen&) {},
                    {"MF_5H_001", "MF_5H_002", "MF_5H_003", "MF_5H_004"}},
        TFilterFall{"Fussnote", [](TQLMFahrtenlisteOptionen& o) { o.NichtFussnoten.SetSpaceText("9 4"); },
                    {"MF_5H_002", "MF_5H_003", "MF_5H_004"}},
        TFilterFall{"Zeitschicht", [](TQLMFahrtenlisteOptionen& o) { o.NurZeitschichtFahrten = true; },
                    {"MF_5H_001", "MF_5H_003", "MF_5H_004"}},
        TFilterFall{"Anruf", [](TQLMFahrtenlisteOptionen& o) { o.OhneAnrufFahrten = true; },
                    {"MF_5H_001", "MF_5H_002", "MF_5H_004"}},
        TFilterFall{"Alle",
                    [](TQLMFahrtenlisteOptionen& o) {
                        o.NichtFussnoten.Add(4);
                        o.NurZeitschichtFahrten = true;
                        o.OhneAnrufFahrten = true;
                    },
                    {"MF_5H_004"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(QLMFahrtenlisteErstellenTest, AbschnitteMitDatei) {
    // Markt - Rathaus - Bahnhof (arrival and departure row) - Schule.
    Schreiben(nullptr, QLMTestPlan(h.get(), "5H", 1,
                                   {{1, {700, 800}}, {2, {710, 810}}, {3, {718, 818}}, {3, {720, 820}},
                                    {4, {730, 830}}}));
    tmp.Schreiben("Fahrtabschnitte.csv", "LINIEN;ANFANG;ENDE;CODE\r\n5;Rathaus;Schule;42\r\n");
    // Turns on cutting trips to sections and names the folder that holds the sections file.
    opt.AbschnitteLinZwH = true;
    opt.FahrtenlisteDir = tmp.Text();
    ASSERT_TRUE(Erstellen());
    EXPECT_EQ(log.Texte()[0], "Abschnitte einlesen ...");
    EXPECT_EQ(log.Texte()[1], "1 Abschnitte eingelesen.");
    ASSERT_EQ(liste.Count(), 2);
    const TQLMFahrt* f = Fahrt("MF_5H_001");
    EXPECT_EQ(f->ACLCode, 42);
    EXPECT_EQ(f->Von, "Rathaus");
    EXPECT_EQ(f->Nach, "Schule");
    // The trip is cut to the section: it starts at Rathaus's 710, ends at Schule's 730, and covers
    // 2000 m.
    EXPECT_EQ(f->AbZeit, 710);
    EXPECT_EQ(f->AnZeit, 730);
    EXPECT_EQ(f->Lange, 2000);
    EXPECT_EQ(f->BedHSt.GetSpaceText(), "2 3 4");  // Bahnhof's two rows count once
    // The second trip runs the same stops and is cut the same way, so it keeps route 1.
    EXPECT_EQ(Fahrt("MF_5H_002")->Weg, 1);
}

TEST_F(QLMFahrtenlisteErstellenTest, AbschnitteOhneDateiGebenLeereListeUndWarnung) {
    // Without the sections file the build still succeeds, but it warns first and keeps no trip.
    Samstag();
    opt.AbschnitteLinZwH = true;
    opt.FahrtenlisteDir = tmp.Text();
    ASSERT_TRUE(Erstellen());
    EXPECT_EQ(liste.Count(), 0);
    ASSERT_GE(log.Zeilen.size(), 2u);
    EXPECT_EQ(log.Zeilen[0].first, TQLMMeldungsArt::Warnung);
    EXPECT_NE(log.Zeilen[0].second.find("Fahrtabschnitte.csv"), std::string::npos) << log.Zeilen[0].second;
    // The plan's log line still counts 6 trips, although none is kept.
    EXPECT_EQ(log.Texte()[2], "Linie 5R 2 (6 Fahrten)");
    EXPECT_EQ(log.Texte().back(), "0 Fahrten gefunden.");
}

TEST_F(QLMFahrtenlisteErstellenTest, AbbruchNachDemErstenPlan) {
    Samstag();
    Schreiben(nullptr, QLMTestPlan(h.get(), "5H", 1, {{1, {700}}, {3, {720}}}));
    // The log asks to stop after one step, which here is the first plan; the build then returns
    // false.
    log.AbbrechenNachSchritten = 1;
    EXPECT_FALSE(Erstellen());
    EXPECT_EQ(log.Texte().size(), 2u);  // "Fahrten suchen:" and the first plan
    // The store's stream is closed again after the stop.
    EXPECT_FALSE(g.GetStreamOffen());
}

TEST(QLMFahrtLaenge, SummeUndFehlendeEntfernung) {
    auto h = QLMTestHaltestellen();
    // Trip 1 calls at stops 1, 2 and 4, and trip 2 at stops 1, 4 and 5; -1 means no call in that
    // row.
    auto plan = QLMTestPlan(h.get(), "5H", 1, {{1, {700, 700}}, {2, {705, -1}}, {4, {720, 720}}, {5, {-1, 730}}});
    // 1000 m from Markt to Rathaus plus 2000 m on to Schule gives 3000.
    EXPECT_EQ(QLMFahrtLaenge(*plan, 1), 3000);
    // Feld has no coordinates, so the whole length is unknown and the result is -1.
    EXPECT_EQ(QLMFahrtLaenge(*plan, 2), -1);
    // Two entries give the 1000 m between Markt and Rathaus; a single entry has no distance and
    // gives 0.
    EXPECT_EQ(QLMAbschnittLaenge(*plan, TIntegerList{1, 2}), 1000);
    EXPECT_EQ(QLMAbschnittLaenge(*plan, TIntegerList{1}), 0);
    // QLMLinienNetz reads the run's line list, which lauf replaces from here to the end of the
    // test.
    QLMLaufObjekte lauf;
    lauf.Linie("5", "A B");
    EXPECT_EQ(QLMLinienNetz("5R"), "A B");
    EXPECT_EQ(QLMLinienNetz("6H"), "");
}

}  // namespace
