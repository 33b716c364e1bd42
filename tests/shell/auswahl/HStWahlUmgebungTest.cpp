// The place chooser's view of the timetable system and the settings: connected to the global objects it
// reads their stop list, transfer nodes and basic settings (no copy); without settings every category is
// ticked and there are no favourites and no home stop.
#include <gtest/gtest.h>

#include "settings/ablage/Versionsdaten.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/auswahl/HStWahlUmgebung.h"
#include "timetable/GlobaleObjekte.h"

namespace {

class HStWahlUmgebungTest : public ::testing::Test {
protected:
    HStWahlUmgebungTest() : alt(HStWahlUmgebung) { GlobaleObjekteAnlegen(); }
    ~HStWahlUmgebungTest() override {
        HStWahlUmgebung = alt;
        GlobaleObjekteFreigeben();
    }
    THStWahlUmgebung alt;
};

}  // namespace

TEST_F(HStWahlUmgebungTest, LiestDieGlobalenObjekteOhneKopie) {
    std::array<bool, 10> fehlt{};
    fehlt[3] = true;
    HStWahlUmgebungAnbinden(fehlt);
    EXPECT_EQ(HStWahlUmgebung.KategorieDateiFehlt, fehlt);
    ASSERT_NE(GrundEinstellungen, nullptr);
    EXPECT_EQ(HStWahlUmgebung.Haltestellen, Haltestellen);
    EXPECT_EQ(HStWahlUmgebung.Umsteigeknoten, Umsteigeknoten);
    EXPECT_EQ(HStWahlUmgebung.Favoriten(), &GrundEinstellungen->HaltestellenFavoriten);
    EXPECT_EQ(HStWahlUmgebung.HaltestelleHier(), &GrundEinstellungen->HaltestelleHier);

    // A change in the settings is seen by the chooser at once, and the chooser's "hier" lands in them.
    GrundEinstellungen->HStWahlMitUmlStrassen = true;
    GrundEinstellungen->HStWahlMitEinrichtungen = false;
    GrundEinstellungen->HStWahlMitVXStrassen = false;
    EXPECT_TRUE(HStWahlUmgebung.HStWahlMitUmlStrassen());
    EXPECT_FALSE(HStWahlUmgebung.HStWahlMitEinrichtungen());
    EXPECT_FALSE(HStWahlUmgebung.HStWahlMitVXStrassen());
    *HStWahlUmgebung.HaltestelleHier() = 17;
    EXPECT_EQ(GrundEinstellungen->HaltestelleHier, 17);
}

TEST_F(HStWahlUmgebungTest, OhneEinstellungenAlleKategorienUndKeineFavoriten) {
    THStWahlUmgebung leer;
    EXPECT_EQ(leer.Favoriten(), nullptr);
    EXPECT_EQ(leer.HaltestelleHier(), nullptr);
    EXPECT_TRUE(leer.HStWahlMitVXStrassen());
    EXPECT_TRUE(leer.HStWahlMitUmlStrassen());
    EXPECT_TRUE(leer.HStWahlMitEinrichtungen());
}

// The captions of the street and town categories name the edition's home town and district codes; an
// edition that names no home town has the fare area's city.
TEST(HStWahlUmgebungEdition, HeimatortUndKreiskuerzelAusDenVersionsdaten) {
    THStWahlUmgebung umgebung;
    EXPECT_EQ(umgebung.Heimatort, "Quorstadt");
    EXPECT_EQ(umgebung.Bezirkskuerzel, "");
    TVersionsdaten version;
    version.Heimatort = "Rabenwald";
    version.Kreiskuerzel = "RWL";
    umgebung.EditionTexteSetzen(version);
    EXPECT_EQ(umgebung.Heimatort, "Rabenwald");
    EXPECT_EQ(umgebung.Bezirkskuerzel, "RWL");
}
