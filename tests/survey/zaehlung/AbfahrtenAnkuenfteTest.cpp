// The departure and arrival list of a passenger count from a small store.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "survey/zaehlung/AbfahrtenAnkuenfte.h"
#include "survey/zaehlung/QLMBedienung.h"
#include "tests/survey/ausfahrplan/QLMAusfahrplanTestHilfe.h"
#include "timetable/fussnoten/Fussnoten.h"

namespace {

// Fixture with the test stops, a store of line plans written into an in-memory folder, and
// footnotes 3 (S) and 4 (F); each test writes plans and then reads the services back through
// AbfahrtenAnkuenfteErmitteln.
class AbfahrtenAnkuenfteTest : public ::testing::Test {
protected:
    // h is declared before g, so the store receives the stops after they are built; declaring g
    // first would hand it a pointer read before h exists.
    AbfahrtenAnkuenfteTest() : h(QLMTestHaltestellen()), g(h.get()) {}

    void SetUp() override {
        g.Erzeugen(tmp.Text());
        lauf.Linie("5", "VGA");
        // Footnote 3 marks the school trip and footnote 4 the left-out trip in
        // NurEinUndAusstiegFussnotenUndInaktiv.
        Fussnote(3, 'S');
        Fussnote(4, 'F');
    }

    void Fussnote(int nr, char bu) {
        auto f = std::make_unique<TFussnote>(0, &fussnoten);
        f->FN = nr;
        f->BU = bu;
        fussnoten.Add(std::move(f));
        fussnoten.IndexNeuAufbauen();
    }

    // aendern may be empty; otherwise it edits the plan before writing. An ASSERT failure returns
    // only from this helper, and the stream is closed after each plan.
    void Schreiben(const std::function<void(TLinienPlan&)>& aendern, std::unique_ptr<TLinienPlan> plan) {
        if (aendern) aendern(*plan);
        ASSERT_TRUE(g.SchreibKlammer([&] { return g.LinienPlanSchreiben(*plan); }));
        g.CloseStream();
    }

    // "hst an-ab" per service, in list order.
    std::vector<std::string> Texte(const TQLMBedienungsliste& l) {
        std::vector<std::string> r;
        for (int i = 0; i < l.Count(); ++i) {
            const TQLMBedienung* b = l.GetBedienung(i);
            // -1 stands for a missing time, so "1 5 -1-700" is a first stop with departure 700 and
            // no arrival.
            r.push_back(std::to_string(b->HStID) + " " + b->Linie + " " + std::to_string(b->Ankunft) + "-" +
                        std::to_string(b->Abfahrt));
        }
        return r;
    }

    // Fills bed with one record per served stop of each trip and hstLin with one record per stop
    // and line.
    void Ermitteln() { AbfahrtenAnkuenfteErmitteln(g, &bed, &hstLin, &fussnoten); }

    QLMLaufObjekte lauf;
    TempOrdner tmp{TempOrdner::ImSpeicher{}};
    std::unique_ptr<THaltestellen> h;
    TGesamtfahrplan g;
    TFussnoten fussnoten;
    TQLMBedienungsliste bed, hstLin;
};

TEST_F(AbfahrtenAnkuenfteTest, LaeufeUndRandhalte) {
    // Trip 1: Markt 700, Rathaus arrival 705 and departure 707 (two rows), Bahnhof 715.
    // Trip 2: one single run (Markt only, two rows): nothing.
    Schreiben(nullptr, QLMTestPlan(h.get(), "5H", 1,
                                   {{1, {700, 800}}, {1, {-1, 802}}, {2, {705, -1}}, {2, {707, -1}}, {3, {715, -1}}}));
    Ermitteln();
    // Rathaus's two rows, 705 and 707, merge into one record; the first stop has no arrival and
    // the last no departure; trip 2 touches only Markt and gives no record.
    EXPECT_EQ(Texte(bed), (std::vector<std::string>{"1 5 -1-700", "2 5 705-707", "3 5 715--1"}));
    const TQLMBedienung* b = bed.GetBedienung(1);
    EXPECT_EQ(b->ZaehlID, 2);
    EXPECT_EQ(b->HStName, "Rathaus");
    // RichtName is the name of the trip's last stop.
    EXPECT_EQ(b->RichtName, "Bahnhof");
    EXPECT_EQ(b->VU, "VGA");
    EXPECT_TRUE(b->LinienRein);
    EXPECT_FALSE(std::isnan(b->LatHSt));
    // Ermitteln leaves the store's stream closed.
    EXPECT_FALSE(g.GetStreamOffen());
}

TEST_F(AbfahrtenAnkuenfteTest, NurEinUndAusstiegFussnotenUndInaktiv) {
    Schreiben(
        [](TLinienPlan& p) {
            p.SetNurEinsteigen(2, true);    // Rathaus arrival row: boarding only
            p.SetNurAussteigen(3, true);    // Rathaus departure row: alighting only
            p.SetFussnote1(2, 3);           // school trip
            p.SetFussnoteFA(3, 4);          // excluded
        },
        QLMTestPlan(h.get(), "5H", 1,
                    {{1, {700, 800, 900}}, {2, {705, 805, 905}}, {2, {707, 807, 907}}, {3, {715, 815, 915}}}));
    // The plan with Geltungszeit "XXX" gives no records, and neither does the plan of day type 2
    // below.
    Schreiben([](TLinienPlan& p) { p.Geltungszeit = "XXX"; },
              QLMTestPlan(h.get(), "6H", 1, {{1, {700}}, {3, {720}}}));
    Schreiben(nullptr, QLMTestPlan(h.get(), "6H", 2, {{1, {700}}, {3, {720}}}));  // not a weekday plan
    Ermitteln();
    // Rathaus's arrival row only allows boarding and its departure row only alighting, so Rathaus
    // drops out of both trips; the 900 trip carries footnote 4 (F) and is left out.
    EXPECT_EQ(Texte(bed), (std::vector<std::string>{"1 5 -1-700", "3 5 715--1", "1 5 -1-800", "3 5 815--1"}));
    EXPECT_FALSE(bed.GetBedienung(0)->Schule);
    // Record 2 starts the 800 trip, which carries footnote 3 (S).
    EXPECT_TRUE(bed.GetBedienung(2)->Schule);
}

TEST_F(AbfahrtenAnkuenfteTest, ZweiLinienAnEinerHaltestelle) {
    Schreiben(nullptr, QLMTestPlan(h.get(), "5H", 1, {{1, {700, 900}}, {3, {710, 910}}, {4, {720, -1}}}));
    Schreiben(nullptr, QLMTestPlan(h.get(), "7R", 1, {{3, {800}}, {4, {810}}}));
    Ermitteln();
    // At Bahnhof the 700 trip has the single time 710, shown as both arrival and departure; the
    // 900 trip ends there.
    EXPECT_EQ(Texte(bed), (std::vector<std::string>{"1 5 -1-700", "3 5 710-710", "4 5 720--1", "1 5 -1-900",
                                                    "3 5 910--1", "3 7 -1-800", "4 7 810--1"}));
    const TQLMBedienung* bahnhof = bed.GetBedienung(1);
    EXPECT_EQ(bahnhof->LinienHSt.GetSpaceText(), "5 7");
    EXPECT_FALSE(bahnhof->LinienRein);
    EXPECT_TRUE(bed.GetBedienung(0)->LinienRein);
    // One record per stop and line, the smallest count id, sorted by stop, line, count id.
    EXPECT_EQ(Texte(hstLin), (std::vector<std::string>{"1 5 -1-700", "3 5 710-710", "3 7 -1-800", "4 5 720--1",
                                                       "4 7 810--1"}));
    EXPECT_EQ(hstLin.GetBedienung(1)->ZaehlID, 2);
}

}  // namespace
