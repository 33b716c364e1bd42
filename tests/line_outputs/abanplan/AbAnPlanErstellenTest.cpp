// The build of a departure and arrival plan on small stores: which lines and keys are read, how calls
// become entries (arrival, departure, both, split calls), the filters (stop-point letters, via stops, marks
// of boarding and alighting), the night bus on a calendar day, the order and the errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/system/Fehler.h"
#include "line_outputs/abanplan/AbAnPlan.h"
#include "tests/line_outputs/abanplan/AbAnPlanTestNetz.h"
#include "timetable/grund/HaltepunktBuchstabe.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

using V = std::vector<std::string>;

class AbAnPlanErstellen : public testing::Test {
protected:
    AbAnPlanTestNetz netz;
};

TEST_F(AbAnPlanErstellen, NurFusswegLinienGebenEinenLeerenPlan) {
    FahrplanTestSystem::Linie("F", 14);
    netz.Speichern(FahrplanTestSystem::Plan("FH", 1, {{1, {700}}, {2, {705}}, {3, {710}}}, 14));
    AbAnPlanTestNetz::Bedient(2, {"F"});
    const auto plan = AbAnPlanTestNetz::Bauen();
    EXPECT_EQ(plan->Count(), 0);
    EXPECT_EQ(plan->Haltepunkte.Count(), 1);
}

TEST_F(AbAnPlanErstellen, LinieMitRichtungLiestEinenSchluesselOhneRichtungDrei) {
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    plaene.push_back(FahrplanTestSystem::Plan("12H", 1, {{1, {700}}, {2, {705}}, {3, {710}}}));
    plaene.push_back(FahrplanTestSystem::Plan("12R", 1, {{3, {800}}, {2, {805}}, {1, {810}}}));
    plaene.push_back(FahrplanTestSystem::Plan("12", 1, {{1, {900}}, {2, {905}}, {4, {910}}}));
    netz.Speichern(std::move(plaene));
    AbAnPlanTestNetz::Bedient(2, {"12"});
    EXPECT_EQ(AbAnPlanTestNetz::Eintraege(*AbAnPlanTestNetz::Bauen([](TAbAnPlanDaten& d) { d.Linien.Add("12H"); })),
              (V{"07:05 1 12H 1>3"}));
    EXPECT_EQ(AbAnPlanTestNetz::Eintraege(*AbAnPlanTestNetz::Bauen([](TAbAnPlanDaten& d) { d.Linien.Add("12"); })),
              (V{"07:05 1 12H 1>3", "08:05 1 12R 3>1", "09:05 1 12 1>4"}));
    // Without the direction options only the key as written; a chosen line not serving the stop is dropped.
    EXPECT_EQ(AbAnPlanTestNetz::Eintraege(*AbAnPlanTestNetz::Bauen([](TAbAnPlanDaten& d) {
                  d.RichtungH = d.RichtungR = false;
                  d.Linien.Add("12");
                  d.Linien.Add("99");
              })),
              (V{"09:05 1 12 1>4"}));
}

// Markt twice (arrival row and departure row of one stop point), Bahnhof an intermediate destination.
class AbAnPlanGeteilteHalte : public AbAnPlanErstellen {
protected:
    void SetUp() override {
        auto p = FahrplanTestSystem::Plan("7", 1,
                                          {{1, {700, 800}}, {2, {705, 805}}, {2, {705, 808}}, {3, {710, 812}},
                                           {6, {720, 820}}});
        p->SetZwischenzielFahrt(4, true);
        p->SetFussnote1(1, 7);
        FussnoteAnlegen(*Fussnoten, 7).TEXT = "nicht am 24.12.";
        netz.Speichern(std::move(p));
        AbAnPlanTestNetz::Bedient(2, {"7"});
    }
};

TEST_F(AbAnPlanGeteilteHalte, GleicheZeitenVerschmelzenVerschiedeneWerdenPartner) {
    const auto plan = AbAnPlanTestNetz::Bauen();
    EXPECT_EQ(AbAnPlanTestNetz::Eintraege(*plan), (V{"07:05 1 7 1>6", "08:05 2 7 1>0", "08:08 3 7 0>6"}));
    const TAbAnPlanEintrag* frueh = plan->Eintrag(1);
    const TAbAnPlanEintrag* spaet = plan->Eintrag(2);
    EXPECT_EQ(frueh->Partner, spaet);
    EXPECT_EQ(spaet->Partner, frueh);
    EXPECT_EQ(frueh->Zeile, 2);
    EXPECT_EQ(spaet->Zeile, 2);
    // The merged call has the departure half's intermediate destination and footnote flags.
    const TAbAnPlanEintrag* beide = plan->Eintrag(0);
    EXPECT_EQ(beide->ZwischenzielNr, 3);
    EXPECT_EQ(beide->Fussnote1, 7);
    EXPECT_TRUE(beide->Fussnote1Ab);
    EXPECT_TRUE(beide->Fussnote1An);
    EXPECT_EQ(plan->Fussnoten.Count(), 1);
}

TEST_F(AbAnPlanGeteilteHalte, ZweitesErstellenBautNeu) {
    auto plan = AbAnPlanTestNetz::Bauen();
    TAbAnPlanDaten d;
    d.Assign(plan->Daten);
    plan->Erstellen(d, d.VTage);
    EXPECT_EQ(plan->Count(), 3);
    EXPECT_EQ(plan->Fussnoten.Count(), 1);
}

TEST_F(AbAnPlanGeteilteHalte, TypenVerbindenKeineHalteAndererTypen) {
    // The same trip number at the same row in a Saturday timetable is another trip.
    netz.Speichern(FahrplanTestSystem::Plan("7", 2, {{1, {900}}, {2, {905}}, {2, {905}}, {3, {910}}, {6, {920}}}));
    const auto plan = AbAnPlanTestNetz::Bauen({}, {1, 2});
    EXPECT_EQ(AbAnPlanTestNetz::Eintraege(*plan),
              (V{"07:05 1 7 1>6", "08:05 2 7 1>0", "08:08 3 7 0>6", "09:05 1 7 1>6"}));
}

TEST_F(AbAnPlanErstellen, AnfangUndEndeDerFahrtUndMarkierteZeiten) {
    // Trip 1 starts at Markt, trip 2 ends there, trip 3 boards only, trip 4 alights only, trip 5 both marks.
    netz.Speichern(FahrplanTestSystem::Plan(
        "5", 1,
        {{1, {-1, 600, 650, 750, 850}},
         {2, {700, 610, NurEinstiegMarke + 700, NurAusstiegMarke + 800, BeideHaltMarken + 900}},
         {3, {710, -1, 710, 810, 910}}}));
    AbAnPlanTestNetz::Bedient(2, {"5"});
    EXPECT_EQ(AbAnPlanTestNetz::Eintraege(*AbAnPlanTestNetz::Bauen()),
              (V{"06:10 0 5 1>0", "07:00 0 5 0>3", "07:00 0 5 0>3"}));
}

TEST_F(AbAnPlanErstellen, HaltepunktBuchstabenFilternNurAbfahrten) {
    auto p = FahrplanTestSystem::Plan("9", 1, {{1, {700}}, {2, {705}}, {3, {710}}});
    auto q = FahrplanTestSystem::Plan("8", 1, {{1, {800}}, {2, {805}}, {3, {810}}});
    auto r = FahrplanTestSystem::Plan("6", 1, {{1, {900}}, {2, {905}}, {3, {910}}});
    p->SetHStFlags(2, HaltepunktBuchstabeBits('c'));
    q->SetHStFlags(2, HaltepunktBuchstabeBits('A'));
    r->SetHStFlags(2, HaltepunktBuchstabeBits('a'));
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    plaene.push_back(std::move(p));
    plaene.push_back(std::move(q));
    plaene.push_back(std::move(r));
    netz.Speichern(std::move(plaene));
    AbAnPlanTestNetz::Bedient(2, {"9", "8", "6"});
    EXPECT_EQ(AbAnPlanTestNetz::Eintraege(*AbAnPlanTestNetz::Bauen([](TAbAnPlanDaten& d) { d.AbBereiche = "ab"; })),
              (V{"07:05 0 9 1>0", "08:05 0 8 1>0", "09:05 1 6 1>3"}));
}

TEST_F(AbAnPlanErstellen, UeberHaltestellenUndNurMitErster) {
    // Trip 1 passes Schule after Markt, trip 2 ends at Bahnhof, trip 3 boards at Hafen before Markt (boarding
    // only there, so its origin shown is Altstadt).
    netz.Speichern(FahrplanTestSystem::Plan("3", 1,
                                            {{5, {-1, -1, NurEinstiegMarke + 650}},
                                             {1, {700, 800, 655}},
                                             {2, {705, 805, 705}},
                                             {3, {710, 810, 710}},
                                             {4, {720, -1, -1}}}));
    AbAnPlanTestNetz::Bedient(2, {"3"});
    // "und" with only the first via stop set: trips via Schule after Markt.
    EXPECT_EQ(AbAnPlanTestNetz::Eintraege(*AbAnPlanTestNetz::Bauen([](TAbAnPlanDaten& d) {
                  d.Uber1 = 4;
                  d.UberUnd = true;
              })),
              (V{"07:05 0 3 0>4"}));
    // Arrivals via Hafen before Markt, its time compared without the boarding mark.
    const auto plan = AbAnPlanTestNetz::Bauen([](TAbAnPlanDaten& d) { d.Uber1 = 5; });
    EXPECT_EQ(AbAnPlanTestNetz::Eintraege(*plan), (V{"07:05 0 3 1>0"}));
    EXPECT_EQ(plan->UberText, "(nur Fahrten über Hafen)");
    EXPECT_EQ(AbAnPlanTestNetz::Bauen([](TAbAnPlanDaten& d) {
                  d.Uber1 = 5;
                  d.Uber2 = 4;
                  d.UberUnd = true;
              })->UberText,
              "(nur Fahrten über Hafen und Schule)");
}

TEST_F(AbAnPlanErstellen, EineMinuteAnkuenfteBeideAbfahrtenDannLinie) {
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    plaene.push_back(FahrplanTestSystem::Plan("D", 1, {{2, {705}}, {3, {710}}}));
    plaene.push_back(FahrplanTestSystem::Plan("C", 1, {{2, {705}}, {3, {710}}}));
    plaene.push_back(FahrplanTestSystem::Plan("B", 1, {{1, {700}}, {2, {705}}, {3, {710}}}));
    plaene.push_back(FahrplanTestSystem::Plan("A", 1, {{1, {700}}, {2, {705}}}));
    netz.Speichern(std::move(plaene));
    AbAnPlanTestNetz::Bedient(2, {"D", "C", "B", "A"});
    EXPECT_EQ(AbAnPlanTestNetz::Eintraege(*AbAnPlanTestNetz::Bauen()),
              (V{"07:05 0 A 1>0", "07:05 1 B 1>3", "07:05 0 C 0>3", "07:05 0 D 0>3"}));
}

TEST_F(AbAnPlanErstellen, NachtbusAmKalendertagAusTagUndFolgenacht) {
    FahrplanTestSystem::Linie("N", 12);
    std::vector<std::unique_ptr<TLinienPlan>> plaene;
    plaene.push_back(FahrplanTestSystem::Plan("N", 2, {{1, {125, 1155, 1200, 2325}}, {2, {130, 1158, 1200, 2330}},
                                                       {3, {135, 1205, 1205, 2335}}}, 12));
    plaene.push_back(FahrplanTestSystem::Plan("N", 3, {{1, {225, 1155, 1200, 2340}}, {2, {230, 1158, 1200, 2345}},
                                                       {3, {235, 1205, 1205, 2350}}}, 12));
    netz.Speichern(std::move(plaene));
    AbAnPlanTestNetz::Bedient(2, {"N"});
    // Saturday 6.6.2026: its calls before noon from type 2, after noon from the following night's type 3.
    const auto plan = AbAnPlanTestNetz::Bauen({}, {}, DatumKodieren(2026, 6, 6));
    ASSERT_EQ(plan->Daten.Fahrttag->VTagFolgenacht, 3);
    ASSERT_EQ(plan->Count(), 3);
    EXPECT_EQ(AbAnPlanTestNetz::Eintraege(*plan), (V{"01:30 1 N 1>3", "11:58 1 N 1>3", "23:45 1 N 1>3"}));
    EXPECT_EQ(plan->Eintrag(2)->VTag, 3);
    // With traffic-day types only the calls before noon.
    EXPECT_EQ(AbAnPlanTestNetz::Eintraege(*AbAnPlanTestNetz::Bauen({}, {2})), (V{"01:30 1 N 1>3", "11:58 1 N 1>3"}));
}

TEST_F(AbAnPlanErstellen, ZeitfensterUndAstFahrten) {
    auto p = FahrplanTestSystem::Plan("4", 1, {{1, {600, 700, 800}}, {2, {605, 705, 805}}, {3, {610, 710, 810}}});
    p->SetASTFahrt(2, true);
    netz.Speichern(std::move(p));
    AbAnPlanTestNetz::Bedient(2, {"4"});
    EXPECT_EQ(AbAnPlanTestNetz::Eintraege(*AbAnPlanTestNetz::Bauen([](TAbAnPlanDaten& d) {
                  d.VonZeit = 605;
                  d.BisZeit = 705;
                  d.MitAST = false;
              })),
              (V{"06:05 1 4 1>3"}));
}

TEST_F(AbAnPlanErstellen, KeineHaltestelleMeldetIhrenNamen) {
    TAbAnPlanDaten d;
    d.HSt = 11;
    d.VTage.Add(1);
    TAbAnPlan plan;
    try {
        plan.Erstellen(d, d.VTage);
        FAIL() << "keine Ausnahme";
    } catch (const EQdException& e) {
        EXPECT_EQ(e.Message, "\"!Gesperrt\" ist keine Haltestelle.");
    }
    d.HSt = 99;
    try {
        plan.Erstellen(d, d.VTage);
        FAIL() << "keine Ausnahme";
    } catch (const EQdException& e) {
        EXPECT_EQ(e.Message, "\"!<ungültige HSt-Nummer: 99>\" ist keine Haltestelle.");
    }
    EXPECT_EQ(plan.Count(), 0);
}

}  // namespace
