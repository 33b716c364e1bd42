// The texts of the request panel: place labels, day and time lines, the time hint code.
#include <gtest/gtest.h>

#include "foundation/zeit/DatumZeit.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "shell/anfrage/FahrtwunschAnzeige.h"

// OrtLabelText drops a leading "!" or "@" mark. Bold holds for a label of exactly 30 characters
// and is lost at 31, here 30 times "a" plus "b".
TEST(FahrtwunschAnzeige, OrtLabelOhneMarkeUndFettBisDreissigZeichen) {
    EXPECT_EQ(OrtLabelText("!Rabenwald Marktplatz").Text, "Rabenwald Marktplatz");
    EXPECT_TRUE(OrtLabelText("!Rabenwald Marktplatz").Fett);
    EXPECT_EQ(OrtLabelText("@Startpunkt").Text, "Startpunkt");
    const std::string dreissig(30, 'a');
    EXPECT_TRUE(OrtLabelText(dreissig).Fett);
    EXPECT_FALSE(OrtLabelText(dreissig + "b").Fett);
}

// With a date, the label is the weekday, then day.month.year without leading zeros (11.3.2026),
// then the day kind's abbreviation from the default settings in parentheses. With NurTagesart set,
// only the full name of the day kind is shown and the date is left out.
TEST(FahrtwunschAnzeige, TagMitDatumUndNurTagesart) {
    TErweiterteEinstellungen erweitert;
    erweitert.SetDefaults();
    TFahrtwunsch w;
    w.Fahrttag.Datum = DatumKodieren(2026, 3, 11);
    w.Fahrttag.VTag = 1;
    EXPECT_EQ(TagLabelText(w.Fahrttag, &erweitert), "Mittwoch, 11.3.2026 (" + erweitert.VTageAbk[1] + ")");
    w.Fahrttag.NurTagesart = true;
    w.Fahrttag.VTag = 2;
    EXPECT_EQ(TagLabelText(w.Fahrttag, &erweitert), erweitert.VTageNamen[2]);
}

// Times are hhmm integers, so 805 reads "08:05". Equal Zeit1 and Zeit2 give a single "ab"/"bis"
// line, while different ones give a plural range. Times past midnight such as 2530 are printed as
// written.
TEST(FahrtwunschAnzeige, ZeitZeilen) {
    TFahrtwunsch w;
    w.Zeit1 = w.Zeit2 = 805;
    EXPECT_EQ(ZeitLabelText(w), "Abfahrt ab 08:05 Uhr");
    w.ZeitArt = TFahrtwunsch::ZeitArtAnkunft;
    EXPECT_EQ(ZeitLabelText(w), "Ankunft bis 08:05 Uhr");
    w.Zeit2 = 2530;
    EXPECT_EQ(ZeitLabelText(w), "Ankünfte 08:05 bis 25:30 Uhr");
    w.ZeitArt = TFahrtwunsch::ZeitArtAbfahrt;
    EXPECT_EQ(ZeitLabelText(w), "Abfahrten 08:05 bis 25:30 Uhr");
}

// One case: the time in hhmm, the kind (0 is departure and 1 is arrival, as the case names show)
// and the expected hint code.
struct TZeitHinweisFall {
    const char* Name;
    int Zeit;
    int Art;
    int Code;
};

class ZeitHinweis : public ::testing::TestWithParam<TZeitHinweisFall> {};

TEST_P(ZeitHinweis, Code) {
    EXPECT_EQ(ZeitHinweisCodeErmitteln(GetParam().Zeit, GetParam().Art), GetParam().Code);
}

// The case names become the test names. The boundaries come in pairs: departure 2730 gives 1 but
// 2659 gives 0, and arrival 0230 gives 3 but 0300 gives 0. Arrival 2700 gives 2, departure 0259
// gives 4, and midday gives 0.
INSTANTIATE_TEST_SUITE_P(Faelle, ZeitHinweis,
                         ::testing::Values(TZeitHinweisFall{"Abfahrt2730", 2730, 0, 1},
                                           TZeitHinweisFall{"Ankunft2700", 2700, 1, 2},
                                           TZeitHinweisFall{"Ankunft0230", 230, 1, 3},
                                           TZeitHinweisFall{"Abfahrt0259", 259, 0, 4},
                                           TZeitHinweisFall{"Abfahrt1200", 1200, 0, 0},
                                           TZeitHinweisFall{"Ankunft0300", 300, 1, 0},
                                           TZeitHinweisFall{"Abfahrt2659", 2659, 0, 0}),
                         [](const ::testing::TestParamInfo<TZeitHinweisFall>& i) { return std::string(i.param.Name); });

TEST(FahrtwunschAnzeige, TagHinweisFuerFesttageUndAndereFahrplanperioden) {
    struct TFall {
        int Monat, Tag;
        const char* Geltung;
        int Code;
    };
    // The installed period is "2026".
    for (const TFall& f : {TFall{12, 24, "2026", 11}, TFall{12, 31, "2026", 12}, TFall{12, 25, "2026", 0},
                           TFall{1, 1, "2026", 0}, TFall{6, 24, "2027", 14}, TFall{12, 24, "2027", 14},
                           TFall{6, 24, "2025", 15}, TFall{12, 31, "???", 13}}) {
        TFahrtwunsch w;
        w.Fahrttag.Datum = DatumKodieren(2026, f.Monat, f.Tag);
        w.Fahrttag.Geltungszeit = f.Geltung;
        EXPECT_EQ(TagHinweisCodeErmitteln(w.Fahrttag, "2026"), f.Code) << f.Tag << "." << f.Monat << ". " << f.Geltung;
    }
}
