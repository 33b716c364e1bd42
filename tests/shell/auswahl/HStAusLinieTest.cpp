// The stops of one line direction: the key chosen for a typed line, the stops merged over the timetables of
// the day types 1, 2 and 3 in the order of their first timetable, the day-type marks as the stop table
// confirms them, and the other lines at each stop.
#include <gtest/gtest.h>

#include <set>

#include "shell/auswahl/HStAusLinie.h"
#include "tests/common/TempOrdner.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/plaene/Gesamtfahrplan.h"

namespace {

TEST(LinienSchluesselWaehlen, RichtungNachVorhandenenPlaenen) {
    struct Fall {
        const char* text;
        std::set<std::string> vorhanden;
        const char* schluessel;
        bool richtung;
    };
    const Fall faelle[] = {
        {"5", {"5H", "5R"}, "5H", true},  // both directions: H shown, R offered
        {"5", {"5R"}, "5R", false},
        {"5", {"5"}, "5", false},         // a line without directions
        {"5", {}, "5", false},
        {"5H", {"5H", "5R"}, "5H", true},
        {"5R", {"5H", "5R"}, "5R", true},
        {"5H", {"5R"}, "5R", false},      // only the opposite exists
        {"5H", {}, "5H", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.text) + " of " + std::to_string(f.vorhanden.size()) + " keys");
        const TLinienSchluessel s =
            LinienSchluesselWaehlen(f.text, [&](const std::string& k) { return f.vorhanden.count(k) > 0; });
        EXPECT_EQ(s.Schluessel, f.schluessel);
        EXPECT_EQ(s.RichtungMoeglich, f.richtung);
    }
}

// Stops 1 Adorf .. 5 Eck, 6 "!Betriebshof" (no real stop). Line 5, direction H:
//   type 1: 1, 2, 2, 6, 3, 4   (stop 2 twice in a row, the depot)
//   type 2: 1, 2, 4
//   type 3: 1, 3, 5, 4         (5 only here, after 3)
// Line 5R (type 1): 4, 1. Stop table: 1, 2, 3, 4 served by line 5 on every day type, stop 2 also by line 7;
// at stop 4 line 5 serves the day types 1 and 2 only; stop 5 has no entry.
class HStAusLinieTest : public ::testing::Test {
protected:
    void SetUp() override {
        gesamt.Erzeugen(ordner.Text());
        Plan("5H", 1, {1, 2, 2, 6, 3, 4});
        Plan("5H", 2, {1, 2, 4});
        Plan("5H", 3, {1, 3, 5, 4});
        Plan("5R", 1, {4, 1});
        for (int hst : {1, 2, 3, 4}) {
            auto eintrag = std::make_unique<THStTabEintrag>();
            eintrag->HStNummer = hst;
            eintrag->Linien.Add(Bedient(hst, "5", hst == 4 ? std::array<bool, 3>{true, true, false}
                                                           : std::array<bool, 3>{true, true, true}));
            if (hst == 2) eintrag->Linien.Add(Bedient(hst, "7", {true, false, false}));
            tabelle.Add(std::move(eintrag));
        }
        tabelle.IndexAufbauen();
    }
    void Plan(const std::string& linie, int vtag, const std::vector<int>& stops) {
        auto plan = std::make_unique<TLinienPlan>(haltestellen.get());
        std::vector<TTestZeile> zeilen;
        int zeit = 800;
        for (int hst : stops) zeilen.push_back({hst, {zeit++}});
        PlanFuellen(*plan, zeilen, vtag);
        plan->Linie = linie;
        plan->ExtLinie = "5";
        plan->VMittel = 11;
        gesamt.TemporaerenPlanHinzufuegen(std::move(plan), true);
    }
    static std::unique_ptr<THStTabBedLinie> Bedient(int hst, const std::string& linie, std::array<bool, 3> tage) {
        auto b = std::make_unique<THStTabBedLinie>();
        b->HStNummer = hst;
        b->Linie = linie;
        b->Verkehrsmittel = 11;
        for (std::size_t v = 0; v < 3; ++v)
            if (tage[v]) b->Stunden[v] = VolleStundenMaske();
        return b;
    }

    TempOrdner ordner;
    std::unique_ptr<THaltestellen> haltestellen =
        TestHaltestellen({"Adorf", "Bach", "Cstadt", "Dorf", "Eck", "!Betriebshof"});
    TGesamtfahrplan gesamt{haltestellen.get()};
    THaltestellenTabelle tabelle;
};

TEST_F(HStAusLinieTest, HaltestellenUeberDieDreiTagesartenZusammengefuehrt) {
    THStAusLinie linie(&gesamt, haltestellen.get(), &tabelle);
    linie.ZeilenAufbauen("5");
    EXPECT_EQ(linie.Schluessel, "5H");
    EXPECT_TRUE(linie.RichtungMoeglich);
    EXPECT_EQ(linie.Caption(), "Haltestellen der Linie 5");
    ASSERT_EQ(linie.GridZeilenAnzahl(), 5);
    using Z = std::array<std::string, 5>;
    EXPECT_EQ(linie.GridZeile(0), (Z{" o", " o", " o", "Adorf", ""}));
    EXPECT_EQ(linie.GridZeile(1), (Z{" o", " o", "", "Bach", "7 "}));  // not in the type-3 timetable
    EXPECT_EQ(linie.GridZeile(2), (Z{" o", "", " o", "Cstadt", ""}));  // not in the type-2 timetable
    EXPECT_EQ(linie.GridZeile(3), (Z{"", "", "", "Eck", ""}));         // no stop-table entry: no marks
    EXPECT_EQ(linie.GridZeile(4), (Z{" o", " o", "", "Dorf", ""}));    // the stop table: no Sunday
    EXPECT_EQ(linie.ZeileDerHaltestelle(4), 4);
    EXPECT_EQ(linie.ZeileDerHaltestelle(42), 0);
    EXPECT_EQ(linie.Zeilen.IndexOfAnzeigeHSt(1, 1), -1);
}

TEST_F(HStAusLinieTest, GegenrichtungUndLinieOhnePlaene) {
    THStAusLinie linie(&gesamt, haltestellen.get(), &tabelle);
    linie.ZeilenAufbauen("5R");
    EXPECT_EQ(linie.Schluessel, "5R");
    EXPECT_TRUE(linie.RichtungMoeglich);
    ASSERT_EQ(linie.Zeilen.Count(), 2);
    EXPECT_EQ(linie.Zeilen.Items(0)->AnzeigeHSt, 4);

    linie.ZeilenAufbauen("77");
    EXPECT_EQ(linie.Schluessel, "77");
    EXPECT_FALSE(linie.RichtungMoeglich);
    EXPECT_EQ(linie.Caption(), "Haltestellen der Linie 77");
    ASSERT_EQ(linie.GridZeilenAnzahl(), 1);
    EXPECT_EQ(linie.GridZeile(0)[3], "Keine Haltestellen vorhanden");
    EXPECT_EQ(linie.ZeileDerHaltestelle(1), -1);
}

}  // namespace
