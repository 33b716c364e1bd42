// What "Fahrt im Fahrplan zeigen" hands to the timetable window: the point it acts on, the day type of the
// point's plan, and the legs on the point's line with the rows of their points.
#include <gtest/gtest.h>

#include <memory>

#include "shell/fahrt/AnzeigeFahrt.h"
#include "shell/fahrt/FahrtImFahrplan.h"

namespace {

class FahrtImFahrplanTest : public ::testing::Test {
protected:
    void SetUp() override {
        anzeige.VTag = 1;
        anzeige.VTagV = 3;
        anzeige.FTag = 2;
    }
    void Punkt(int art, const std::string& linie, int fahrt, int pos, int zeit = 800, int vmittel = 11) {
        auto p = std::make_unique<TFahrtPunkt>();
        p->Art = art;
        p->Linie = linie;
        p->FahrtNr = fahrt;
        p->Pos = pos;
        p->Zeit = zeit;
        p->VMittel = static_cast<std::uint8_t>(vmittel);
        ASSERT_TRUE(anzeige.Einfugen(anzeige.Anzahl() + 1, std::move(p)));
    }

    TAnzeigeFahrt anzeige{TAnzeigeFahrtUmgebung{}};
};

}  // namespace

TEST_F(FahrtImFahrplanTest, TeilfahrtenDerLinieDesPunkts) {
    // 5H trip 3 from row 1 via row 2 to row 4, then 7R, then 5H again trip 6 from row 5 to row 7.
    Punkt(TFahrtPunkt::ArtStart, "5H", 3, 1);
    Punkt(TFahrtPunkt::ArtZwischenhalt, "5H", 3, 2);
    Punkt(TFahrtPunkt::ArtEnde, "5H", 3, 4);
    Punkt(TFahrtPunkt::ArtStart, "7R", 2, 3);
    Punkt(TFahrtPunkt::ArtEnde, "7R", 2, 8);
    Punkt(TFahrtPunkt::ArtStart, "5H", 6, 5);
    Punkt(TFahrtPunkt::ArtEnde, "5H", 6, 7);
    const TFahrtImFahrplan d = FahrtImFahrplanDaten(anzeige, 2);
    EXPECT_EQ(d.Linie, "5H");
    EXPECT_EQ(d.VTag, 1);
    EXPECT_EQ(d.Teilfahrten, (std::vector<std::vector<std::int32_t>>{{3, 1, 2, 4}, {6, 5, 7}}));
    EXPECT_EQ(d.Zeile, 2);
    EXPECT_EQ(d.Fahrt, 3);
    const TFahrtImFahrplan sieben = FahrtImFahrplanDaten(anzeige, 5);
    EXPECT_EQ(sieben.Teilfahrten, (std::vector<std::vector<std::int32_t>>{{2, 3, 8}}));
    EXPECT_EQ(sieben.Zeile, 8);
    EXPECT_TRUE(FahrtImFahrplanDaten(anzeige, 8).Linie.empty());
}

TEST_F(FahrtImFahrplanTest, VerkehrstagNachArtDerLinie) {
    Punkt(TFahrtPunkt::ArtStart, "N1H", 1, 1, 1200, 12);
    Punkt(TFahrtPunkt::ArtEnde, "N1H", 1, 2, 1201, 12);
    Punkt(TFahrtPunkt::ArtStart, "F", 1, 1, 1300, 14);
    Punkt(TFahrtPunkt::ArtEnde, "F", 1, 2, 1305, 14);
    EXPECT_EQ(FahrtImFahrplanVTag(anzeige, 1), 3);  // a night bus up to 12:00: the night's type
    EXPECT_EQ(FahrtImFahrplanVTag(anzeige, 2), 2);  // later: the following day's
    EXPECT_EQ(FahrtImFahrplanVTag(anzeige, 3), 1);  // a footpath: 1
    // A bus at 0:19 on a trip of the day before's plan: the day before's type, which is the night before's.
    Punkt(TFahrtPunkt::ArtStart, "5H", 2, 1, 19);
    anzeige.Punkt(5)->Vortag = true;
    EXPECT_EQ(FahrtImFahrplanVTag(anzeige, 5), 3);
    Punkt(TFahrtPunkt::ArtStart, "5H", 2, 1, 19);
    EXPECT_EQ(FahrtImFahrplanVTag(anzeige, 6), 1);  // the travel day's own trip
}

TEST_F(FahrtImFahrplanTest, DerPunktDerBefehle) {
    EXPECT_EQ(BefehlsPunkt(anzeige, 0, -1), 0);  // no points
    Punkt(TFahrtPunkt::ArtStart, "5H", 3, 1);
    Punkt(TFahrtPunkt::ArtEnde, "5H", 3, 4);
    EXPECT_EQ(BefehlsPunkt(anzeige, 2, 4), 2);  // the selected point row
    EXPECT_EQ(BefehlsPunkt(anzeige, 0, 0), 1);  // nothing after the first row selected: point 1
    EXPECT_EQ(BefehlsPunkt(anzeige, 0, -1), 1);
    EXPECT_EQ(BefehlsPunkt(anzeige, 0, 3), 0);  // another kind of row
}
