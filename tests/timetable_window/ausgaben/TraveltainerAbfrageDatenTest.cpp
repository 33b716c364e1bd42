// The data of a Traveltainer query: today as its default, the day steps of the spin button, the label of
// the traffic-day type, and the date check of OK.
#include <gtest/gtest.h>

#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/Datum.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TestNamen.h"
#include "timetable_window/ausgaben/TraveltainerAbfrageDaten.h"

namespace {

// The clock returns 1 March 2024 plus 0.75 of a day, i.e. 18:00, yet both the constructor and
// Clear give the bare day code: the time of day is dropped. Clear also empties Linie and resets a
// zeroed Datum to today. The old clock function is put back at the end so later tests see their
// own clock.
TEST(TraveltainerAbfrageDaten, HeuteNachDerUhr) {
    const TUhrFunktion alt = UhrSetzen([] { return DatumKodieren(2024, 3, 1) + 0.75; });
    TTraveltainerAbfrageDaten d;
    EXPECT_EQ(d.Datum, DatumKodieren(2024, 3, 1));
    EXPECT_EQ(d.VTag, 0);
    EXPECT_EQ(d.Linie, "");
    d.Linie = "R7";
    d.Datum = 0;
    d.Clear();
    EXPECT_EQ(d.Datum, DatumKodieren(2024, 3, 1));
    EXPECT_EQ(d.Linie, "");
    UhrSetzen(alt);
}

// One step case: the typed date text, the days to step (-1 or 1) and the text the step should
// give.
struct TSchrittFall {
    const char* Text;
    int Tage;
    const char* Ergebnis;
};

class TraveltainerDatumSchrittTest : public ::testing::TestWithParam<TSchrittFall> {};

TEST_P(TraveltainerDatumSchrittTest, EinTagVorOderZurueck) {
    EXPECT_EQ(TraveltainerDatumSchritt(GetParam().Text, GetParam().Tage), GetParam().Ergebnis);
}

// A step back from 1 March 2024 reaches the leap day, and one forward from 28 February 2023 skips
// it. Steps cross the year in both directions. "01.01.2025" is read with its zeros but written
// back without them. An empty text, an impossible date such as 31.2.2024 and a word come back
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Faelle, TraveltainerDatumSchrittTest,
    ::testing::Values(TSchrittFall{"1.3.2024", -1, "29.2.2024"}, TSchrittFall{"28.2.2023", 1, "1.3.2023"},
                      TSchrittFall{"31.12.2024", 1, "1.1.2025"}, TSchrittFall{"01.01.2025", -1, "31.12.2024"},
                      TSchrittFall{"", -1, ""}, TSchrittFall{"", 1, ""},
                      TSchrittFall{"31.2.2024", 1, "31.2.2024"}, TSchrittFall{"gestern", -1, "gestern"}),
    [](const auto& info) {
        // The two empty-text cases differ only by index and the "_hoch"/"_runter" suffix, so the
        // index keeps their names apart.
        return TestFallName(info.index,
                            std::string(info.param.Text) + (info.param.Tage > 0 ? "_hoch" : "_runter"));
    });

// With settings, 1 gives "Mo-Fr" and 3 gives "So"; without settings (nullptr) 0 and 6 still have a
// text; 8 gives "". Setting VTageAbk[2] to "Sam" changes type 2's text, so the short names come
// from the settings passed in. In the colours, 2 is blue, 3 is red and 1 and 0 are normal.
TEST(TraveltainerVTag, KurznameUndFarbe) {
    TErweiterteEinstellungen e;
    e.SetDefaults();
    EXPECT_EQ(TraveltainerVTagText(1, &e), "Mo-Fr");
    EXPECT_EQ(TraveltainerVTagText(3, &e), "So");
    EXPECT_EQ(TraveltainerVTagText(0, nullptr), "--");
    EXPECT_EQ(TraveltainerVTagText(6, nullptr), "M");
    EXPECT_EQ(TraveltainerVTagText(8, &e), "");
    e.VTageAbk[2] = "Sam";
    EXPECT_EQ(TraveltainerVTagText(2, &e), "Sam");
    EXPECT_EQ(TraveltainerVTagFarbe(2), TVTagFarbe::Blau);
    EXPECT_EQ(TraveltainerVTagFarbe(3), TVTagFarbe::Rot);
    EXPECT_EQ(TraveltainerVTagFarbe(1), TVTagFarbe::Normal);
    EXPECT_EQ(TraveltainerVTagFarbe(0), TVTagFarbe::Normal);
}

// 31.2.2024 is rejected and the data keep their old Linie. Exactly one message names the field
// "Datum" and quotes the text after the "\r\r" break.
TEST(TraveltainerUebernehmen, UngueltigesDatumNenntDasFeld) {
    ModalAntworter antworter(mrOk);
    TTraveltainerAbfrageDaten d;
    d.Linie = "alt";
    const TEingabeErgebnis r = TraveltainerUebernehmen("31.2.2024", "R7", "RB 24711", d);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(d.Linie, "alt");
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text,
              "Ungültige Eingabe für Datum:\r\r'31.2.2024' ist keine gültige Datumsangabe.");
}

// The leading space and lower case of " r7" are kept and an empty trip number is allowed. VTag is
// not set by OK, so the 3 stays, and a valid date raises no message.
TEST(TraveltainerUebernehmen, NimmtDatumLinieUndFahrtnummerWieGetippt) {
    ModalAntworter antworter(mrOk);
    TTraveltainerAbfrageDaten d;
    d.VTag = 3;
    ASSERT_TRUE(TraveltainerUebernehmen("29.2.2024", " r7", "", d).Ok);
    EXPECT_TRUE(antworter.Anfragen.empty());
    EXPECT_EQ(d.Datum, DatumKodieren(2024, 2, 29));
    EXPECT_EQ(d.Linie, " r7");
    EXPECT_EQ(d.FahrtNr, "");
    EXPECT_EQ(d.VTag, 3);
}

}  // namespace
