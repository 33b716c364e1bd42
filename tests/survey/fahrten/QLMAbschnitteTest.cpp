// The search for the trip section that applies to a trip of a line timetable.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "survey/fahrten/QLMAbschnitte.h"
#include "tests/common/TempOrdner.h"
#include "tests/timetable/LinienPlanTestHilfe.h"

namespace {

class QLMAbschnittSuchenTest : public ::testing::Test {
protected:
    // Stops 1 A, 2 B, 3 C, 4 D, 5 E. Line 5 outward on a loop: A, B, C, D (arrival and departure row), B
    // again, E.
    QLMAbschnittSuchenTest()
        : haltestellen(TestHaltestellen({"A", "B", "C", "D", "E"})), plan(haltestellen.get()) {
        PlanFuellen(plan,
                    {{1, {700}}, {2, {705}}, {3, {710}}, {4, {715}}, {4, {717}}, {2, {720}}, {5, {725}}});
    }

    void Abschnitt(const std::string& linien, const std::string& anfang, const std::string& ende, int code) {
        auto a = std::make_unique<TQLMAbschnitt>(0, &abschnitte);
        a->Linien.SetListText(linien);
        a->Anfang = anfang;
        a->Ende = ende;
        a->Code = code;
        abschnitte.Add(std::move(a));
    }

    // The rows found and the code, or nothing.
    std::vector<int> Suchen(int* code = nullptr) {
        TIntegerList codes;
        codes.Add(-99);  // emptied by the search
        TIntegerListList zeilen;
        QLMAbschnittSuchen(plan, 1, abschnitte, &codes, zeilen);
        EXPECT_EQ(codes.Count(), zeilen.Count());
        if (zeilen.Count() == 0) return {};
        if (code != nullptr) *code = codes.Get(0);
        std::vector<int> r;
        for (int i = 0; i < zeilen.Items(0)->Count(); ++i) r.push_back(zeilen.Items(0)->Get(i));
        return r;
    }

    std::unique_ptr<THaltestellen> haltestellen;
    TLinienPlan plan;
    TQLMAbschnitte abschnitte;
};

TEST_F(QLMAbschnittSuchenTest, StartAufDerSchleifeZaehltBeimLetztenMal) {
    Abschnitt("5", "B", "E", 3);
    int code = 0;
    EXPECT_EQ(Suchen(&code), (std::vector<int>{6, 7}));
    EXPECT_EQ(code, 3);
}

TEST_F(QLMAbschnittSuchenTest, EndeNurVorDemStartGiltNicht) {
    Abschnitt("5", "C", "A", 1);  // A lies only before C
    EXPECT_TRUE(Suchen().empty());
    Abschnitt("5", "E", "B", 2);  // E is the last stop: it starts nothing
    EXPECT_TRUE(Suchen().empty());
    Abschnitt("4 5", "A", "D", 7);  // the first section that applies wins
    Abschnitt("5", "A", "E", 8);
    int code = 0;
    // The end is the arrival row of D, the start the departure row of its stop.
    EXPECT_EQ(Suchen(&code), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(code, 7);
}

TEST_F(QLMAbschnittSuchenTest, AnkunftsUndAbfahrtszeileZaehlenEinmal) {
    Abschnitt("5", "D", "E", 4);
    EXPECT_EQ(Suchen(), (std::vector<int>{5, 6, 7}));
}

TEST_F(QLMAbschnittSuchenTest, LinieAusDenAttributenDerFahrt) {
    Abschnitt("5", "A", "E", 1);
    Abschnitt("S5", "B", "E", 2);
    TFahrtattribut attribut = plan.GetAttribute(1);
    attribut.Linie = "S5";
    plan.SetAttribute(1, attribut);
    int code = 0;
    EXPECT_FALSE(Suchen(&code).empty());
    EXPECT_EQ(code, 2);
    TIntegerListList zeilen;
    QLMAbschnittSuchen(plan, 1, abschnitte, nullptr, zeilen);  // without a code list
    EXPECT_EQ(zeilen.Count(), 1);
}

TEST(QLMAbschnitte, DateiMitListentextHinUndZurueck) {
    TempOrdner tmp;
    tmp.Schreiben("Fahrtabschnitte.csv", "LINIEN;ANFANG;ENDE;CODE\r\n7 'S 1',12;Markt;Bahnhof;4\r\n");
    TQLMAbschnitte tabelle;
    tabelle.LoadFromFile(tmp.Text() + "Fahrtabschnitte.csv");
    ASSERT_EQ(tabelle.Count(), 1);
    const TQLMAbschnitt& a = *tabelle.GetAbschnitt(0);
    ASSERT_EQ(a.Linien.Count(), 3);
    EXPECT_EQ(a.Linien[1], "S 1");
    EXPECT_EQ(a.Code, 4);
    tabelle.SaveToFile(tmp.Text() + "Wieder.csv");
    EXPECT_EQ(tmp.Lesen("Wieder.csv"), "LINIEN;ANFANG;ENDE;CODE\r\n7 'S 1' 12;Markt;Bahnhof;4\r\n");
}

}  // namespace
