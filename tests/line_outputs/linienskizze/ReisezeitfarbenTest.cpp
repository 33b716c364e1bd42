// Journey requests from a start stop to the stops of a sketch and the colouring by travel times: the list
// (header, start stop left out, each stop once in first-reach order, quoted names), the colour bands and the
// matching of route points, track-side stations included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/zeit/DatumZeit.h"
#include "line_outputs/linienskizze/Reisezeitfarben.h"
#include "planner/fahrt/Reisezeiten.h"
#include "tests/line_outputs/linienskizze/LinienskizzeTestSystem.h"

namespace {

class SkizzeReisezeiten : public testing::Test {
protected:
    SkizzeReisezeiten() {
        LinienskizzeTestSystem::Stutzpunkt(-3, 3563100, 5931400);
        Haltestellen->GetHaltestelle(4)->Name = "Schule; Nord";
        sys.SpeichernAlle(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}, {3, {710}}}),
                          FahrplanTestSystem::Plan("R7H", 1, {{3, {700}}, {4, {705}}}, 4),
                          FahrplanTestSystem::Plan("6H", 1, {{2, {700}}, {1, {705}}}));
        sys.Hinzufugen("5H R7H 6H");
    }
    LinienskizzeTestSystem sys;
};

TEST_F(SkizzeReisezeiten, FahrtwunschlisteOhneStartJedeHaltestelleEinmal) {
    TFahrtwunschlisteErstellenDaten daten;
    daten.StartNr = 2;
    daten.Datum = DatumKodieren(2026, 12, 10);
    daten.Zeit = 815;
    daten.Zeitart = 1;
    const std::vector<std::string> erwartet = {
        "STARTKAT;STARTNR;STARTNAME;ZIELKAT;ZIELNR;ZIELNAME;UBERHST;DATUM;SZZEIT1;SZZEIT2;ZEITART",
        "1;2;Markt;1;1;Altstadt;0;10.12.2026;815;815;1",
        "1;2;Markt;1;3;Bahnhof;0;10.12.2026;815;815;1",
        "1;2;Markt;1;4;\"Schule; Nord\";0;10.12.2026;815;815;1",
    };
    EXPECT_EQ(FahrtwunschlisteZeilen(sys.skizze, *Haltestellen, daten), erwartet);
}

TEST(ReisezeitFarbe, Baender) {
    EXPECT_EQ(ReisezeitFarbe(0), PaletteRGB(96, 0, 128));
    EXPECT_EQ(ReisezeitFarbe(5), PaletteRGB(96, 0, 128));
    EXPECT_EQ(ReisezeitFarbe(10), PaletteRGB(0, 0, 255));
    EXPECT_EQ(ReisezeitFarbe(39), PaletteRGB(0, 192, 0));
    EXPECT_EQ(ReisezeitFarbe(89), PaletteRGB(128, 0, 64));
    EXPECT_EQ(ReisezeitFarbe(90), PaletteRGB(0, 0, 0));
    EXPECT_EQ(ReisezeitFarbe(95), PaletteRGB(0, 0, 0));
    EXPECT_EQ(ReisezeitFarbe(-1), PaletteRGB(0, 0, 0));
}

TEST_F(SkizzeReisezeiten, FaerbtGetroffenePunkteUndMachtDieRouteSilbern) {
    TReisezeitUbersicht tabelle;
    const auto zeile = [&](int ziel, int dauer) {
        auto rec = std::make_unique<TReisezeitUbersichtRec>();
        rec->ZIELNR = ziel;
        rec->DAUER = dauer;
        tabelle.Add(std::move(rec));
    };
    zeile(3, 25);  // Bahnhof, also the track-side point -3 of R7H
    zeile(1, 95);
    zeile(1, 5);   // the last row counts
    ReisezeitenAnwenden(sys.skizze, tabelle);
    ASSERT_EQ(sys.Routen(), (std::vector<std::vector<int>>{{1, 2, 3}, {-3, 4}, {2, 1}}));
    EXPECT_EQ(sys.Punkt(0, 0).Fuellfarbe, PaletteRGB(96, 0, 128));
    EXPECT_DOUBLE_EQ(sys.Punkt(0, 0).Radius, 0.1);
    EXPECT_EQ(sys.Punkt(0, 2).Randfarbe, PaletteRGB(0, 192, 192));
    EXPECT_EQ(sys.Punkt(1, 0).Fuellfarbe, PaletteRGB(0, 192, 192));
    // Stop 2 has no row: it keeps colour and size; its routes still turn silver.
    EXPECT_EQ(sys.Punkt(0, 1).Fuellfarbe, SkizzeSchwarz);
    EXPECT_DOUBLE_EQ(sys.Punkt(0, 1).Radius, SkizzeRadiusHalt);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(sys.skizze.Routen.Items(r)->Linienfarbe, SkizzeSilber) << r;
}

}  // namespace
