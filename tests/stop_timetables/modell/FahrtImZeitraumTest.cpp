// Day marks of footnotes and the trip filter by date range, over calendar lines built in memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/listen/MyStringList.h"
#include "foundation/zeit/DatumZeit.h"
#include "stop_timetables/modell/FahrtImZeitraum.h"
#include "tests/stop_timetables/FussnotenTestHilfe.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/kalender/QuoradaKalender.h"

namespace {

TKalenderzeilendaten Tag(TDateTime datum, int vtag, const std::string& geltung,
                         std::initializer_list<std::pair<int, int>> sondertage = {}) {
    TKalenderzeilendaten t;
    t.Datum = datum;
    t.VTag = vtag;
    t.Geltung = geltung;
    for (const auto& [n, wert] : sondertage) t.Sondertage.SetWert(n, wert);
    return t;
}

void DatumslisteLesen(TFussnote& f, const std::string& text) {
    TMyStringList kopf, werte;
    kopf.SetTableLine("FN;TEXT");
    werte.SetTableLine(std::to_string(f.FN) + ";" + text);
    f.ReadFields(werte, kopf);
}

TEST(FussnoteTagesmarke, AbschnitteUndTageslisten) {
    // Special day 3 applies on the day, 4 does not, 9 is undefined.
    const TKalenderzeilendaten tag = Tag(DatumKodieren(2024, 6, 4), 1, "S24",
                                         {{3, TSondertagesatz::kGilt}, {4, TSondertagesatz::kGiltNicht}});
    struct TFall {
        const char* Name;
        std::vector<std::int32_t> ST1;
        bool Teil1;  // section 1 names a from-stop
        bool Neg1;
        std::vector<std::int32_t> ST2;
        bool Teil2;  // section 2 names a to-stop
        char Marke;
    };
    const TFall faelle[] = {
        {"ohne Ausdruck", {}, false, false, {}, false, 'X'},
        {"1 gilt", {3}, false, false, {}, false, 'X'},
        {"1 gilt nicht", {4}, false, false, {}, false, '|'},
        {"1 verneint", {3}, false, true, {}, false, '|'},
        {"1 undefiniert", {9}, false, false, {}, false, 'X'},
        {"1 nur Teilstrecke", {4}, true, false, {}, false, 'X'},
        {"2 gilt nicht", {}, false, false, {4}, false, '|'},
        {"2 gilt", {}, false, false, {3}, false, 'X'},
        {"2 nur Teilstrecke", {}, false, false, {4}, true, 'X'},
        {"beide ganz", {4}, false, false, {4}, false, 'X'},
        {"beide Teilstrecke", {4}, true, false, {4}, true, 'X'},
        {"1 Teilstrecke, 2 gilt nicht", {3}, true, false, {4}, false, '|'},
        {"1 Teilstrecke, 2 gilt", {4}, true, false, {3}, false, 'X'},
        {"2 Teilstrecke, 1 gilt", {3}, false, false, {4}, true, 'X'},
        {"2 Teilstrecke, 1 gilt nicht", {4}, false, false, {3}, true, '|'},
    };
    for (const TFall& f : faelle) {
        TFussnote fn;
        fn.FN = 5;
        for (std::int32_t t : f.ST1) fn.ST1.Add(t);
        for (std::int32_t t : f.ST2) fn.ST2.Add(t);
        fn.Negation1 = f.Neg1;
        fn.VH1 = f.Teil1 ? 7 : 0;
        fn.BH2 = f.Teil2 ? 9 : 0;
        EXPECT_EQ(FussnoteTagesmarke(fn, tag, false), f.Marke) << f.Name;
        EXPECT_EQ(FussnoteTagesmarke(fn, tag, true), f.Marke) << f.Name << " (Nachtbus)";
    }
}

TEST(FussnoteTagesmarke, TageslisteVorDenAbschnitten) {
    TFussnote fn;
    fn.FN = 8;
    DatumslisteLesen(fn, "@1.-3.6.2024");
    ASSERT_TRUE(fn.IstDatumsliste());
    EXPECT_EQ(FussnoteTagesmarke(fn, Tag(DatumKodieren(2024, 6, 3), 1, "S24"), false), 'X');
    EXPECT_EQ(FussnoteTagesmarke(fn, Tag(DatumKodieren(2024, 6, 4), 1, "S24"), false), '|');
    fn.ST1.Add(4);  // listed, but special day 4 does not apply
    EXPECT_EQ(FussnoteTagesmarke(
                  fn, Tag(DatumKodieren(2024, 6, 3), 1, "S24", {{4, TSondertagesatz::kGiltNicht}}), false),
              '|');
}

// Calendar:            3.6. Mo  4.6. Tu  8.6. Sa  10.6. Mo (next period)
//   special day 3      no       yes      -        yes
// Plan 5H, Monday to Friday: trip 1 has footnote 5 (special day 3), trip 2 none.
class FahrtImZeitraumTest : public ::testing::Test {
protected:
    void SetUp() override {
        kalender.Add(
            std::make_unique<TKalenderzeilendaten>(Tag(mo, 1, "S24", {{3, TSondertagesatz::kGiltNicht}})));
        kalender.Add(
            std::make_unique<TKalenderzeilendaten>(Tag(di, 1, "S24", {{3, TSondertagesatz::kGilt}})));
        kalender.Add(
            std::make_unique<TKalenderzeilendaten>(Tag(sa, 2, "S24", {{3, TSondertagesatz::kGilt}})));
        kalender.Add(
            std::make_unique<TKalenderzeilendaten>(Tag(naechster, 1, "W24", {{3, TSondertagesatz::kGilt}})));
        FussnoteAnlegen(fussnoten, 5).ST1.Add(3);
        PlanFuellen(plan, {{1, {800, 900}}, {2, {810, 910}}});
        plan.SetFussnote1(1, 5);
    }
    bool Im(int fahrt, TDateTime bis, TDateTime von, const std::string& geltung = "S24") const {
        return FahrtImZeitraum(plan, fahrt, bis, von, kalender, geltung, fussnoten);
    }

    const TDateTime mo = DatumKodieren(2024, 6, 3), di = DatumKodieren(2024, 6, 4),
                    sa = DatumKodieren(2024, 6, 8), naechster = DatumKodieren(2024, 6, 10);
    TKalenderTagesListe kalender;
    TFussnoten fussnoten;
    TLinienPlan plan{nullptr};
};

TEST_F(FahrtImZeitraumTest, OffeneEndenUndFussnote) {
    EXPECT_TRUE(Im(1, 0, 0));
    EXPECT_TRUE(Im(1, 0, di));   // from Tuesday on, open end
    EXPECT_FALSE(Im(1, mo, 0));  // up to Monday, open start: special day 3 not on Monday
    EXPECT_FALSE(Im(1, mo, mo));
    EXPECT_TRUE(Im(2, mo, mo));
    EXPECT_FALSE(Im(2, sa, sa));  // Saturday is another day type
}

TEST_F(FahrtImZeitraumTest, AndereGeltungWirdUebersprungen) {
    EXPECT_FALSE(Im(2, 0, naechster));
    EXPECT_TRUE(Im(2, 0, naechster, "W24"));
    EXPECT_FALSE(Im(2, 0, 0, "X99"));
}

TEST_F(FahrtImZeitraumTest, FahrtNummerAusserhalbIstFalsch) {
    EXPECT_FALSE(Im(0, 0, 0));
    EXPECT_FALSE(Im(3, 0, 0));
    EXPECT_FALSE(Im(-1, 0, 0));
}

TEST_F(FahrtImZeitraumTest, LinienFussnoteUndAttributFussnote) {
    // The plan's line footnote is a day list of Monday only; trip 1 (Tuesday only) then never runs.
    DatumslisteLesen(FussnoteAnlegen(fussnoten, 6), "@3.6.2024");
    plan.LinFussnote = 6;
    EXPECT_TRUE(Im(2, 0, 0));
    EXPECT_FALSE(Im(2, 0, di));
    EXPECT_FALSE(Im(1, 0, 0));
    plan.LinFussnote = 0;
    // The attribute footnote of trip 2 restricts it like its own footnote.
    plan.SetFussnoteFA(2, 5);
    EXPECT_FALSE(Im(2, mo, 0));
    EXPECT_TRUE(Im(2, 0, 0));
    // A number without footnote is the default footnote, which always runs.
    plan.SetFussnoteFA(2, 77);
    EXPECT_TRUE(Im(2, mo, 0));
}

}  // namespace
