// The service frequencies of a stop counted from a departure/arrival plan made by hand: intervals,
// what counts once, the side lists, the moving average and the CSV file.
#include "line_outputs/bedienung/HStBedienungshaufigkeiten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/tabellen/CsvDokument.h"
#include "line_outputs/abanplan/AbAnPlan.h"
#include "settings/module/HStBedienungshaufigkeitenEinstellungen.h"
#include "tests/timetable_window/FahrplanTestSystem.h"

// The reference CSV for CSVWieDieVorlage is read from this folder.
extern const char QdBedienungGoldOrdner[];  // tests/line_outputs/bedienung of the tree (tests/CMakeLists.txt)

namespace {

// Each test fills a plan of stop 2 by hand and counts it with default settings unless the test
// changes e.
class BedienungshaeufigkeitenTest : public ::testing::Test {
protected:
    BedienungshaeufigkeitenTest() { plan.Daten.HSt = 2; }

    // An entry at the time from origin (arrival) to destination (departure), 0 = none.
    TAbAnPlanEintrag& Eintrag(int zeit, int herkunft, int ziel, const std::string& linie = "B1H",
                              int art = TAbAnPlanEintrag::ArtEinzeln) {
        // Every entry gets the same VMittel, line footnote, footnotes 3 and 5 and stop attribute.
        // The side lists therefore show these values unless a test overwrites them.
        auto e = std::make_unique<TAbAnPlanEintrag>();
        e->Zeit = zeit;
        e->HerkunftNr = herkunft;
        e->ZielNr = ziel;
        e->LinieRichtung = linie;
        e->Art = art;
        e->VMittel = 11;
        e->LinienFussnote = 7;
        e->Fussnote1 = 3;
        e->Fussnote2 = 5;
        e->HStAttribut = 9;
        // Add returns the index of the new entry, and Items gives it back. The returned reference
        // lets the tests edit the stored entry and link partners.
        return *plan.Items(plan.Add(std::move(e)));
    }
    // n departures of beginning trips at the time.
    void Abfahrten(int zeit, int n) {
        // Origin 0 makes each entry a trip that begins here.
        for (int i = 0; i < n; ++i) Eintrag(zeit, 0, 6);
    }
    // Searches the intervals in order for the one starting at von. If none is found, it records a
    // failure and returns interval 0, so the test can go on but needs at least one interval.
    const THStBedienungshaufigkeit& Bei(int von) const {
        for (int i = 0; i < zaehlung.Count(); ++i)
            if (zaehlung.Intervall(i)->Von == von) return *zaehlung.Intervall(i);
        ADD_FAILURE() << "kein Intervall ab " << von;
        return *zaehlung.Intervall(0);
    }

    FahrplanTestSystem system;
    TAbAnPlan plan;
    THStBedienungshaufigkeitenEinstellungen e;
    THStBedienungshaufigkeiten zaehlung;
};

// The times are hhmm values. The case gives the expected interval count, the end of the first
// interval and the bounds of the last interval.
struct IntervallFall {
    const char* name;
    int intervall, von, bis;
    int anzahl, ersteBis, letzteVon, letzteBis;
};

class BedienungshaeufigkeitenIntervalle : public BedienungshaeufigkeitenTest,
                                         public ::testing::WithParamInterface<IntervallFall> {};

// The plan is empty, so only the interval grid is checked and the highest value is 0.
TEST_P(BedienungshaeufigkeitenIntervalle, ReichenVonBisZumEnde) {
    const IntervallFall& f = GetParam();
    e.Intervall = f.intervall;
    e.VonZeit = f.von;
    e.BisZeit = f.bis;
    zaehlung.Zaehlen(plan, e);
    ASSERT_EQ(zaehlung.Count(), f.anzahl);
    EXPECT_EQ(zaehlung.Intervall(0)->Von, f.von);
    EXPECT_EQ(zaehlung.Intervall(0)->Bis, f.ersteBis);
    EXPECT_EQ(zaehlung.Intervall(f.anzahl - 1)->Von, f.letzteVon);
    EXPECT_EQ(zaehlung.Intervall(f.anzahl - 1)->Bis, f.letzteBis);
    EXPECT_EQ(zaehlung.MaxWert(), 0);
}

// From 3:00 to 27:00 is 24 hours: 144 ten-minute or 12 two-hour intervals. With a 5-minute range a
// full interval of 10 is still made. With 25 minutes the last interval runs 3:50 to 4:15, past the
// 4:00 end.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BedienungshaeufigkeitenIntervalle,
    ::testing::Values(IntervallFall{"Vorgaben", 10, 300, 2700, 144, 310, 2650, 2700},
                      IntervallFall{"ZweiStunden", 120, 300, 2700, 12, 500, 2500, 2700},
                      IntervallFall{"KurzerBereich", 10, 300, 305, 1, 310, 300, 310},
                      IntervallFall{"LetztesUeberDasEnde", 25, 300, 400, 3, 325, 350, 415}),
    [](const auto& info) { return std::string(info.param.name); });

// In 8:00 to 8:10, the through trip and the split pair at 8:02/8:05 are counted as two through
// calls, 8:06 as beginning and 8:09 as ending, giving 4. The call at 8:10 falls into the next
// interval.
TEST_F(BedienungshaeufigkeitenTest, JederHaltZaehltEinmalNachSeinerArt) {
    Eintrag(800, 1, 6);                                                // passing through, one entry
    TAbAnPlanEintrag& an = Eintrag(802, 1, 0, "B1H", TAbAnPlanEintrag::ArtFrueher);  // split call
    TAbAnPlanEintrag& ab = Eintrag(805, 0, 6, "B1H", TAbAnPlanEintrag::ArtSpaeter);
    an.Partner = &ab;
    ab.Partner = &an;
    Eintrag(806, 0, 6);  // beginning here
    Eintrag(809, 1, 0);  // ending here
    Eintrag(810, 0, 6);  // next interval
    zaehlung.Zaehlen(plan, e);
    const THStBedienungshaufigkeit& iv = Bei(800);
    EXPECT_EQ(iv.Durchfahrend, 2);
    EXPECT_EQ(iv.Beginnend, 1);
    EXPECT_EQ(iv.Endend, 1);
    EXPECT_EQ(iv.Wert, 4);
    EXPECT_EQ(Bei(810).Wert, 1);
    EXPECT_EQ(zaehlung.MaxWert(), 4);

    // Only Wert follows the chosen kinds. The through count stays 2 when through trips are left
    // out.
    e.MitAn = e.MitDurch = false;
    zaehlung.Zaehlen(plan, e);
    EXPECT_EQ(Bei(800).Wert, 1);  // the beginning trip only
    EXPECT_EQ(Bei(800).Durchfahrend, 2);
}

// A1 and B1 come from the counted calls. The ending C9 call is left out because arrivals are off,
// so its VMittel 8 and footnote 44 are missing from the lists too.
TEST_F(BedienungshaeufigkeitenTest, SeitenlistenNurAusGezaehltenHalten) {
    FahrplanTestSystem::Linie("A1", 11);
    FahrplanTestSystem::Linie("B1", 3);
    Eintrag(800, 0, 6, "B1H").VMittel = 3;
    TAbAnPlanEintrag& ohne = Eintrag(900, 0, 6, "A1R");
    ohne.Fussnote2 = 0;
    TAbAnPlanEintrag& ende = Eintrag(1000, 1, 0, "C9");  // an ending trip, not chosen below
    ende.VMittel = 8;
    ende.Fussnote1 = 44;
    plan.Haltepunkte.AddValues({2, 12, 13});
    e.MitAn = false;
    zaehlung.Zaehlen(plan, e);
    ASSERT_EQ(zaehlung.LinienListe.Count(), 2);
    EXPECT_EQ(zaehlung.LinienListe[0], "A1");  // line-list order, not order of the calls
    EXPECT_EQ(zaehlung.LinienListe[1], "B1");
    // The list has five values, and the 0 from the cleared footnote 2 sorts first.
    EXPECT_EQ(zaehlung.FussnotenListe.Count(), 5);
    EXPECT_EQ(zaehlung.FussnotenListe[0], 0);  // a counted call lacks footnote 2
    EXPECT_FALSE(zaehlung.FussnotenListe.Contains(44));
    ASSERT_EQ(zaehlung.VMittelListe.Count(), 2);
    EXPECT_EQ(zaehlung.VMittelListe[0], 3);
    EXPECT_EQ(zaehlung.Haltestelle, 2);
    // With no stop point chosen, all three stop points of the plan are listed as assigned.
    EXPECT_EQ(zaehlung.ZugeordneteHaltestellen.Count(), 3);

    // Once WHSt picks a single stop point, that point becomes the counted stop and the list of
    // assigned stops is empty.
    plan.Daten.WHSt = 13;  // one stop point chosen
    zaehlung.Zaehlen(plan, e);
    EXPECT_EQ(zaehlung.Haltestelle, 13);
    EXPECT_EQ(zaehlung.ZugeordneteHaltestellen.Count(), 0);
}

// Each of the eleven intervals from 7:00 to 8:40 holds one departure, and the bunches of ten at
// 6:50 and 8:50 lie outside 8:00's average. 7:50's average takes in at least one of them.
TEST_F(BedienungshaeufigkeitenTest, GleitendesMittelUeberElfIntervalle) {
    for (int t : {700, 710, 720, 730, 740, 750, 800, 810, 820, 830, 840}) Abfahrten(t, 1);
    Abfahrten(650, 10);  // just before the window
    Abfahrten(850, 10);  // ends at 9:00, outside
    e.Glatten = true;
    e.GlattenIntervallMin = 60;
    zaehlung.Zaehlen(plan, e);
    EXPECT_DOUBLE_EQ(Bei(800).Wert, 1.0);
    EXPECT_GT(Bei(750).Wert, 1.0);
}

// The twelve departures at 24:30 give 0:30 and 24:30 the same average, so the window reaches
// across midnight. An interval far from them stays 0.
TEST_F(BedienungshaeufigkeitenTest, GleitendesMittelNachMitternachtMitFruehenIntervallen) {
    Abfahrten(2430, 12);
    e.VonZeit = 0;
    e.Glatten = true;
    zaehlung.Zaehlen(plan, e);
    // 0:00 .. 1:10 and 23:30 .. 25:10: nineteen intervals.
    EXPECT_DOUBLE_EQ(Bei(30).Wert, 12.0 / 19);
    EXPECT_DOUBLE_EQ(Bei(2430).Wert, 12.0 / 19);
    EXPECT_EQ(Bei(1200).Wert, 0);
}

// Hourly intervals from 23:00 to 26:00 with departures at 23:00 and 24:00 are written to CSV and
// compared with the reference file.
TEST_F(BedienungshaeufigkeitenTest, CSVWieDieVorlage) {
    Abfahrten(2300, 2);
    Abfahrten(2400, 3);
    e.Intervall = 60;
    e.VonZeit = 2300;
    e.BisZeit = 2600;
    e.Glatten = true;
    e.GlattenIntervallMin = 90;  // the interval before and the interval itself
    zaehlung.Zaehlen(plan, e);
    const std::string datei = system.ordner.Text() + "BedHauf_Markt.csv";
    zaehlung.CSVSpeichern(datei);
    // The file is read in binary mode so line endings are compared byte for byte.
    std::ifstream ein(std::filesystem::path(QdBedienungGoldOrdner) / "BedHauf_gold.csv", std::ios::binary);
    const std::string gold((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(gold.empty());
    EXPECT_EQ(system.ordner.Lesen("BedHauf_Markt.csv"), gold);
    // Values use a decimal comma and drop an empty fraction.
    EXPECT_EQ(BedienungshaeufigkeitWertText(2.5), "2,5");
    EXPECT_EQ(BedienungshaeufigkeitWertText(3), "3");
}

// The default range gives 144 intervals plus the header row, 145 rows. Times over 24 hours are
// written modulo 24, so 26:50 to 27:00 shows as 02:50:00 to 03:00:00.
TEST_F(BedienungshaeufigkeitenTest, CSVDerVorgabenBeginntUmDreiUndEndetUmDrei) {
    Abfahrten(305, 2);
    Abfahrten(2655, 1);
    zaehlung.Zaehlen(plan, e);
    auto csv = zaehlung.AlsCSV();
    ASSERT_EQ(csv->Count(), 145);
    EXPECT_EQ(csv->Rows(0)->GetSemicolonText(), "VON;BIS;ANZ");
    EXPECT_EQ(csv->Rows(1)->GetSemicolonText(), "03:00:00;03:10:00;2");
    EXPECT_EQ(csv->Rows(144)->GetSemicolonText(), "02:50:00;03:00:00;1");
}

}  // namespace
