// Which trips run today: the colour of each footnote triple from the calendar's day (the day before until
// 3 o'clock), grey for a day the calendar lacks or of another timetable period, red for a day of another
// type, and per triple red, orange (part of the route) or green by its three footnotes.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/zeit/DatumZeit.h"
#include "planner/grund/PlanerUmgebung.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable_window/fenster/FahrtGultigkeiten.h"

namespace {

const TDateTime Mittwoch = DatumKodieren(2026, 3, 11);
constexpr int Schultag = 9;

class FahrtGultigkeitenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Footnote 1: school days only; 2: a list of dates with Wednesday; 3: a list without it; 4: school
        // days only between Markt and Bahnhof; 5: not on school days.
        Fussnote(1,
                 [](TFussnote& f) { BetriebstageTextLesen(std::to_string(Schultag), f.ST1, f.Negation1); });
        Fussnote(2, [](TFussnote& f) { f.TEXT = "@11.3.2026,12.3.2026"; });
        Fussnote(3, [](TFussnote& f) { f.TEXT = "@12.3.2026"; });
        Fussnote(4, [](TFussnote& f) {
            BetriebstageTextLesen(std::to_string(Schultag), f.ST1, f.Negation1);
            f.VH1 = 2;
            f.BH1 = 3;
        });
        Fussnote(5, [](TFussnote& f) {
            BetriebstageTextLesen(std::to_string(Schultag), f.ST1, f.Negation1);
            f.Negation1 = true;
        });
        fussnoten.IndexNeuAufbauen();
        // Wednesday, a school day of type 1 in the period "2026", and Thursday of type 3.
        Tag(Mittwoch, 1, true);
        Tag(Mittwoch + 1, 3, true);
        plan = FahrplanTestSystem::Plan("5H", 1, {{1, {700, 800, 900, 1000, 1100, 1200}}});
        plan->SetFussnote1(2, 1);
        plan->SetFussnote1(3, 2);
        plan->SetFussnote1(4, 3);
        plan->SetFussnote1(5, 4);
        plan->SetFussnote1(6, 1);
        plan->SetFussnoteFA(6, 5);
    }
    template <class F>
    void Fussnote(int nummer, F fuellen) {
        auto f = std::make_unique<TFussnote>();
        f->FN = nummer;
        fuellen(*f);
        fussnoten.Add(std::move(f));
    }
    void Tag(TDateTime datum, int vtag, bool schultag) {
        auto z = std::make_unique<TKalenderzeilendaten>();
        z->Datum = datum;
        z->VTag = vtag;
        z->VTagV = vtag;
        z->Geltung = "2026";
        z->Sondertage.SetWert(Schultag, schultag ? TSondertagesatz::kGilt : TSondertagesatz::kGiltNicht);
        kalender.Add(std::move(z));
    }
    void Ermitteln(TDateTime jetzt, const std::string& geltung = "2026") {
        HeutigeFahrtenErmitteln(gueltigkeiten, *plan, &kalender, jetzt, geltung, fussnoten, umgebung);
    }
    TFarbe Farbe(int fahrt) const {
        return gueltigkeiten.FarbeSuchen(plan->LinFussnote, plan->GetFussnote1(fahrt),
                                        plan->GetFussnoteFA(fahrt));
    }

    FahrplanTestSystem system;
    TFussnoten fussnoten;
    TKalenderTagesListe kalender;
    TPlanerUmgebung umgebung;
    std::unique_ptr<TLinienPlan> plan;
    TFahrtGultigkeiten gueltigkeiten;
};

}  // namespace

TEST_F(FahrtGultigkeitenTest, JeFussnotentripelEineFarbe) {
    Ermitteln(Mittwoch + 10.0 / 24.0);
    EXPECT_EQ(Farbe(1), TFahrtGultigkeit::Gruen);   // no footnote
    EXPECT_EQ(Farbe(2), TFahrtGultigkeit::Gruen);   // school days, and Wednesday is one
    EXPECT_EQ(Farbe(3), TFahrtGultigkeit::Gruen);   // a list with the day
    EXPECT_EQ(Farbe(4), TFahrtGultigkeit::Rot);     // a list without it
    EXPECT_EQ(Farbe(5), TFahrtGultigkeit::Orange);  // on part of the route
    EXPECT_EQ(Farbe(6), TFahrtGultigkeit::Rot);     // its attribute footnote excludes school days
    // One entry per triple.
    EXPECT_EQ(gueltigkeiten.Count(), 6);
}

TEST_F(FahrtGultigkeitenTest, DieLinienfussnoteGiltFuerAlleFahrten) {
    plan->LinFussnote = 3;
    Ermitteln(Mittwoch + 10.0 / 24.0);
    for (int f = 1; f <= 6; ++f) EXPECT_EQ(Farbe(f), TFahrtGultigkeit::Rot) << f;
}

TEST_F(FahrtGultigkeitenTest, VorDreiUhrZaehltDerVortag) {
    // Thursday 2:00 is still Wednesday: a day of the plan's type.
    Ermitteln(Mittwoch + 1 + 2.0 / 24.0);
    EXPECT_EQ(Farbe(2), TFahrtGultigkeit::Gruen);
    // Thursday 3:00 is Thursday, a day of type 3: every trip red by the default entry.
    Ermitteln(Mittwoch + 1 + 3.0 / 24.0);
    ASSERT_EQ(gueltigkeiten.Count(), 1);
    EXPECT_EQ(Farbe(1), TFahrtGultigkeit::Rot);
    EXPECT_EQ(Farbe(5), TFahrtGultigkeit::Rot);
}

TEST_F(FahrtGultigkeitenTest, UnbekannterTagOderAnderePeriodeBleibtGrau) {
    Ermitteln(Mittwoch + 5);
    ASSERT_EQ(gueltigkeiten.Count(), 1);
    EXPECT_EQ(Farbe(2), TFahrtGultigkeit::Grau);
    Ermitteln(Mittwoch + 10.0 / 24.0, "2027");
    EXPECT_EQ(Farbe(2), TFahrtGultigkeit::Grau);
    HeutigeFahrtenErmitteln(gueltigkeiten, *plan, nullptr, Mittwoch, "2026", fussnoten, umgebung);
    EXPECT_EQ(Farbe(1), TFahrtGultigkeit::Grau);
    gueltigkeiten.Clear();
    EXPECT_EQ(Farbe(1), TFahrtGultigkeit::Grau);  // nothing known at all
}

TEST(FahrtGultigkeiten, FarbeEinesUnbekanntenTripelsIstDieDesStandardeintrags) {
    TFahrtGultigkeiten g;
    g.Hinzufugen(1, 2, TFahrtGultigkeit::Orange, 3);
    EXPECT_EQ(g.IndexOf(1, 2, 3), 0);
    EXPECT_EQ(g.IndexOf(1, 3, 2), -1);
    EXPECT_EQ(g.FarbeSuchen(1, 2, 3), TFahrtGultigkeit::Orange);
    EXPECT_EQ(g.FarbeSuchen(0, 0, 0), TFahrtGultigkeit::Grau);
    g.Hinzufugen(0, 0, TFahrtGultigkeit::Gruen, 0);
    EXPECT_EQ(g.FarbeSuchen(7, 7, 7), TFahrtGultigkeit::Gruen);
}
