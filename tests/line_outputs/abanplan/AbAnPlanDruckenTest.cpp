// The printout of departure and arrival plans, drawn on recording pages: the two columns, the heading of
// a plan without departures, traffic-day and hour bands, the night hours, footnote legends by the printed
// side, a legend broken at a blank, the frame of the last page, the job title and the cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/zeit/Zeittexte.h"
#include "line_outputs/abanplan/AbAnPlan.h"
#include "settings/programm/GrundEinstellungen.h"
#include "tests/line_outputs/abanplan/AbAnPlanAufzeichnung.h"
#include "tests/line_outputs/abanplan/AbAnPlanTestNetz.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// Each test prints a plan built from the stores in netz to the recording printer. Tests that print
// twice assign a fresh AbAnPlanAufzeichnung to drucker, so only the second run's pages are
// checked.
class AbAnPlanDrucken : public testing::Test {
protected:
    // Line 7 from Altstadt via Markt to Bahnhof, one trip per time at Markt.
    void Linie7(const std::vector<int>& zeiten, int vtag = 1) {
        // The same time is used at all three stops, so each trip calls at Altstadt, Markt and
        // Bahnhof in the same minute.
        std::vector<int> vor, an, nach;
        for (int z : zeiten) {
            vor.push_back(z);
            an.push_back(z);
            nach.push_back(z);
        }
        netz.Speichern(FahrplanTestSystem::Plan("7", vtag, {{1, vor}, {2, an}, {3, nach}}));
    }
    // modus is TAbAnPlan::Abfahrtplan or TAbAnPlan::Ankunftplan; fortschritt sees each page
    // message and can cancel the job.
    void Drucken(const TAbAnPlan& plan, int modus) { plan.Drucken(drucker, fortschritt, modus); }
    // The x positions (dots) of the texts equal to text, on every page.
    std::vector<int> Xe(const std::string& text) const {
        // Positions are rounded to whole dots. At 100 dots per cm, 120 is 1.2 cm and 1000 is 10 cm
        // from the page's left edge.
        std::vector<int> xe;
        for (const auto& s : drucker.Seiten)
            for (const auto& t : s->TexteMit(text)) xe.push_back(static_cast<int>(std::lround(t.Position.x())));
        return xe;
    }

    AbAnPlanTestNetz netz;
    AbAnPlanAufzeichnung drucker;
    AbAnPlanTestFortschritt fortschritt;
};

TEST_F(AbAnPlanDrucken, ZweiSpaltenBei12Und100cm) {
    // Six departures an hour from 05:00 to 22:50, 108 in all, enough to fill both columns.
    std::vector<int> zeiten;
    for (int h = 5; h < 23; ++h)
        for (int m : {0, 10, 20, 30, 40, 50}) zeiten.push_back(h * 100 + m);
    Linie7(zeiten);
    AbAnPlanTestNetz::Bedient(2, {"7"});
    const auto plan = AbAnPlanTestNetz::Bauen();
    Drucken(*plan, TAbAnPlan::Abfahrtplan);
    ASSERT_TRUE(drucker.Beendet);
    // Orientation 0, and a title built from the plan kind, the stop number and the stop name.
    EXPECT_EQ(drucker.Ausrichtung, 0);
    EXPECT_EQ(drucker.Titel, "Abfahrtplan_2_Markt");
    // Hour bands begin at the columns' left edges.
    const std::string fuenf = UhrzeitZuText(500, false, false) + " Uhr";
    // The 05:00 band appears once, at the first column's left edge, 1.2 cm in.
    EXPECT_EQ(Xe(fuenf), (std::vector<int>{120}));
    std::vector<int> alle;
    for (int h = 5; h < 23; ++h)
        for (int x : Xe(UhrzeitZuText(h * 100, false, false) + " Uhr")) alle.push_back(x);
    // At least one band falls in the second column at 10 cm, and no band appears anywhere else.
    EXPECT_NE(std::find(alle.begin(), alle.end(), 1000), alle.end());
    for (int x : alle) EXPECT_TRUE(x == 120 || x == 1000) << x;
    // One progress message per page, the last one naming the page count.
    EXPECT_EQ(fortschritt.Meldungen.front(), "Seite 1 wird gedruckt...");
    EXPECT_EQ(fortschritt.Meldungen.back(), "Seite " + std::to_string(drucker.Seiten.size()) + " wird gedruckt...");
}

TEST_F(AbAnPlanDrucken, NurAnkuenfteGebenKeinBetriebMitLegenden) {
    netz.Speichern(FahrplanTestSystem::Plan("7", 1, {{1, {700}}, {2, {705}}}));
    AbAnPlanTestNetz::Bedient(2, {"7"});
    const auto plan = AbAnPlanTestNetz::Bauen([](TAbAnPlanDaten& d) { d.HinweisTexte.Add("Bitte beachten."); });
    Drucken(*plan, TAbAnPlan::Abfahrtplan);
    const std::string texte = drucker.AlleTexte();
    // A heading, "Kein Betrieb", the hint texts and the disclaimer are still printed. The "|"
    // after each text marks the end of a drawn text.
    EXPECT_NE(texte.find("Abfahrt Markt|"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Kein Betrieb|"), std::string::npos);
    EXPECT_NE(texte.find("Hinweise|Bitte beachten.|"), std::string::npos);
    EXPECT_NE(texte.find("Angaben ohne Gewähr"), std::string::npos);
    // The heading "Abfahrt Markt" contains "Abfahrt " but not "Abfahrt|", so only a column header
    // would match.
    EXPECT_EQ(texte.find("Abfahrt|"), std::string::npos);  // no column header
}

TEST_F(AbAnPlanDrucken, StundenbaenderNurMitEinemTypOderImmer) {
    // Type 1 has 07:00 and 08:00, type 2 only 09:00, and both types go into one plan.
    Linie7({700, 800}, 1);
    Linie7({900}, 2);
    AbAnPlanTestNetz::Bedient(2, {"7"});
    const std::string sieben = UhrzeitZuText(700, false, false) + " Uhr";
    for (int stundenzeilen : {1, 2}) {
        drucker = AbAnPlanAufzeichnung();
        const auto plan = AbAnPlanTestNetz::Bauen([&](TAbAnPlanDaten& d) { d.Stundenzeilen = stundenzeilen; }, {1, 2});
        Drucken(*plan, TAbAnPlan::Abfahrtplan);
        // Each day-type heading appears once either way; the 07 hour band appears only with
        // Stundenzeilen 2.
        EXPECT_EQ(Xe("Montag bis Freitag").size(), 1u) << stundenzeilen;
        EXPECT_EQ(Xe("Sonnabend").size(), 1u) << stundenzeilen;
        EXPECT_EQ(Xe(sieben).size(), stundenzeilen == 2 ? 1u : 0u) << stundenzeilen;
    }
}

TEST_F(AbAnPlanDrucken, NachtstundenVorUndNach) {
    // 2530 is 01:30 of the following night, so hour 01 shows up in two night bands, one before the
    // day and one after it.
    Linie7({130, 2530});
    AbAnPlanTestNetz::Bedient(2, {"7"});
    const auto plan = AbAnPlanTestNetz::Bauen();
    Drucken(*plan, TAbAnPlan::Abfahrtplan);
    EXPECT_EQ(Xe(" Nächte vor Montag bis Freitag ").size(), 1u) << drucker.AlleTexte();
    EXPECT_EQ(Xe(" Nächte nach Montag bis Freitag ").size(), 1u);
    EXPECT_EQ(Xe(UhrzeitZuText(100, false, false) + " Uhr").size(), 2u);
    // Filled are the two hour bands and the shaded first entry; texts keep a transparent background.
    EXPECT_EQ(drucker.Seiten.front()->Flaechen.size(), 3u);
    // The arrival plan mirrors the band: the hour right, the day left.
    drucker = AbAnPlanAufzeichnung();
    // The arrival plan puts the night-before band text at the left edge, 120 dots.
    Drucken(*plan, TAbAnPlan::Ankunftplan);
    EXPECT_EQ(Xe(" Nächte vor Montag bis Freitag "), (std::vector<int>{120}));
}

TEST_F(AbAnPlanDrucken, FussnoteNurDerGedrucktenSeite) {
    auto p = FahrplanTestSystem::Plan("7", 1, {{1, {700}}, {2, {705}}, {3, {710}}});
    p->SetFussnote1(1, 5);
    netz.Speichern(std::move(p));
    // Its to-stop Altstadt lies before Markt: it concerns the arrival only.
    TFussnote& f = FussnoteAnlegen(*Fussnoten, 5);
    f.TEXT = "Nur Ausstieg";
    f.BH1 = 1;
    AbAnPlanTestNetz::Bedient(2, {"7"});
    const auto plan = AbAnPlanTestNetz::Bauen();
    ASSERT_EQ(plan->Count(), 1);
    // The builder marks the footnote for the arrival side only.
    EXPECT_FALSE(plan->Eintrag(0)->Fussnote1Ab);
    EXPECT_TRUE(plan->Eintrag(0)->Fussnote1An);
    Drucken(*plan, TAbAnPlan::Abfahrtplan);
    // The departure plan prints neither the footnote text nor the legend heading.
    EXPECT_EQ(drucker.AlleTexte().find("Nur Ausstieg"), std::string::npos);
    EXPECT_EQ(drucker.AlleTexte().find("Zeichenerklärung"), std::string::npos);
    drucker = AbAnPlanAufzeichnung();
    Drucken(*plan, TAbAnPlan::Ankunftplan);
    EXPECT_NE(drucker.AlleTexte().find("Zeichenerklärung|"), std::string::npos);
    EXPECT_NE(drucker.AlleTexte().find("Nur Ausstieg|"), std::string::npos);
}

TEST_F(AbAnPlanDrucken, LangeLegendeBrichtAmLeerzeichen) {
    auto p = FahrplanTestSystem::Plan("7", 1, {{1, {700}}, {2, {705}}, {3, {710}}});
    p->SetFussnote1(1, 5);
    netz.Speichern(std::move(p));
    const std::string text =
        "Diese Fahrt verkehrt nur an Schultagen und nur nach vorheriger Anmeldung bis eine Stunde vorher";
    FussnoteAnlegen(*Fussnoten, 5).TEXT = text;
    // 120 characters without any blank, too long for one legend line.
    const std::string ohneBlank(120, 'x');
    FussnoteAnlegen(*Fussnoten, 6).TEXT = ohneBlank;
    auto q = FahrplanTestSystem::Plan("8", 1, {{1, {800}}, {2, {805}}, {3, {810}}});
    q->SetFussnote1(1, 6);
    netz.Speichern(std::move(q));
    AbAnPlanTestNetz::Bedient(2, {"7", "8"});
    const auto plan = AbAnPlanTestNetz::Bauen();
    Drucken(*plan, TAbAnPlan::Abfahrtplan);
    const auto& seite = *drucker.Seiten.front();
    std::vector<TAufgezeichneterText> teile;
    // Pieces longer than 10 characters that start the long text are collected. Exactly one such
    // piece means the text was drawn as a first line plus the remainder.
    for (const auto& t : seite.Texte)
        if (!t.Text.empty() && text.find(t.Text) == 0 && t.Text.size() > 10) teile.push_back(t);
    ASSERT_EQ(teile.size(), 1u);
    const std::string erste = teile[0].Text;
    ASSERT_LT(erste.size(), text.size());
    // The first line stops right before a blank, and the blank is dropped: the next drawn text
    // starts after it.
    EXPECT_EQ(text[erste.size()], ' ');
    EXPECT_NE(seite.AlleTexte().find(erste + "|" + text.substr(erste.size() + 1) + "|"), std::string::npos);
    // A legend without a fitting blank is cut to one line.
    bool geschnitten = false;
    // The last matching piece decides, and it must be shorter than the full text.
    for (const auto& t : seite.Texte)
        if (t.Text.size() > 10 && ohneBlank.find(t.Text) == 0) geschnitten = t.Text.size() < ohneBlank.size();
    EXPECT_TRUE(geschnitten);
}

TEST_F(AbAnPlanDrucken, RahmenEndetHalbenZentimeterUnterDerLetztenZeile) {
    Linie7({700});
    AbAnPlanTestNetz::Bedient(2, {"7"});
    for (bool ganzseitig : {false, true}) {
        drucker = AbAnPlanAufzeichnung();
        const auto plan = AbAnPlanTestNetz::Bauen([&](TAbAnPlanDaten& d) {
            d.HinweisTexte.Add("Letzte Zeile");
            d.RahmenGanzseitig = ganzseitig;
        });
        Drucken(*plan, TAbAnPlan::Abfahrtplan);
        const auto& seite = *drucker.Seiten.front();
        double unten = 0;
        // Horizontal lines reaching from left of 101 dots to right of 1849 dots span the frame's
        // width; the lowest one is the frame's bottom.
        for (const QLineF& l : seite.Linien)
            if (std::abs(l.y1() - l.y2()) < 0.5 && std::min(l.x1(), l.x2()) < 101 && std::max(l.x1(), l.x2()) > 1849)
                unten = std::max(unten, l.y1());
        // The full-page frame must end 20 dots (2 mm) above the 2970-dot page bottom. Otherwise
        // the frame lies 49 dots below the text's position, taken as its baseline: 0.33 + 0.5 -
        // 0.34 = 0.49 cm.
        const auto letzte = seite.TexteMit("Letzte Zeile");
        ASSERT_EQ(letzte.size(), 1u);
        // The line's baseline is 0.34 cm below its top; the frame 0.33 + 0.5 cm below that top.
        if (ganzseitig)
            EXPECT_NEAR(unten, 2970 - 20, 1);
        else
            EXPECT_NEAR(unten - letzte[0].Position.y(), 49, 1);
    }
}

TEST_F(AbAnPlanDrucken, TitelMitBuchstabenUndLinien) {
    Linie7({700});
    AbAnPlanTestNetz::Bedient(2, {"7"});
    const auto plan = AbAnPlanTestNetz::Bauen([](TAbAnPlanDaten& d) {
        d.AbBereiche = "ab";
        d.Linien.Add("7");
        d.Linien.Add("N(1)");
    });
    // The parts are joined by "_": kind, stop number 2, stop name, AbBereiche, then each line,
    // with "(" and ")" in "N(1)" turned into "_".
    EXPECT_EQ(plan->DruckTitel(TAbAnPlan::Ankunftplan), "Ankunftplan_2_Markt_ab_7_N_1_");
}

TEST_F(AbAnPlanDrucken, AbbruchNachSeiteEinsBrichtDenAuftragAb) {
    // A departure every five minutes round the clock, 288 in all, more than one page holds.
    std::vector<int> zeiten;
    for (int h = 0; h < 24; ++h)
        for (int m = 0; m < 60; m += 5) zeiten.push_back(h * 100 + m);
    Linie7(zeiten);
    AbAnPlanTestNetz::Bedient(2, {"7"});
    const auto plan = AbAnPlanTestNetz::Bauen();
    // Cancels as soon as the second page is announced.
    fortschritt.Abbrechen = [](const std::string& text) { return text == "Seite 2 wird gedruckt..."; };
    Drucken(*plan, TAbAnPlan::Abfahrtplan);
    // The job is aborted rather than ended, and the second page had already been started, so two
    // pages are recorded.
    EXPECT_TRUE(drucker.Abgebrochen);
    EXPECT_FALSE(drucker.Beendet);
    EXPECT_EQ(drucker.Seiten.size(), 2u);
}

}  // namespace
