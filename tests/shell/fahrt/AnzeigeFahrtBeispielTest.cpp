// The display model of a journey that a search found on the sample timetable system: Rabenwald Hbf to
// Forsthaus Eichengrund on a Wednesday morning, R7 and then bus 520 with one transfer at Ostermünde
// Bahnhof.
#include <gtest/gtest.h>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/DatumZeit.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_b/LinKombi.h"
#include "planner/suche/PlanerSuchschritte.h"
#include "planner/suche/VerbindungSuche.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "shell/fahrt/AnzeigeFahrt.h"
#include "shell/start/FahrplansystemLader.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "tests/common/ModalAntworter.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "tests/shell/BeispielSystem.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

class AnzeigeFahrtBeispielTest : public ::testing::Test {
protected:
    // Loaded first, freed last: every other member may use the global objects.
    BeispielGlobaleObjekte beispiel{BeispielVorlage()};

    // Installs a pump that does nothing and keeps the previous one, which TearDown restores, so
    // the setting does not carry over into other tests.
    void SetUp() override {
        altePumpe = EreignisPumpeSetzen([] {});
    }
    void TearDown() override {
        EreignisPumpeSetzen(altePumpe);
    }

    // The journeys of a search from stop to stop on 11.3.2026 from the time on.
    void Suchen(std::int32_t von, std::int32_t nach, int zeit) {
        // Binds a fresh planner environment to the loaded global objects and searches from stop
        // von to stop nach. Both times are set to zeit, given as hours and minutes (700 is 7.00).
        // The found journeys are collected in the member fahrten, which outlives the search
        // objects made here.
        TPlanerUmgebung umgebung;
        PlanerUmgebungBinden(umgebung);
        TFahrtwunsch wunsch(&umgebung);
        wunsch.Start->Kategorie = 1;
        wunsch.Start->Nummer = von;
        wunsch.Ziel->Kategorie = 1;
        wunsch.Ziel->Nummer = nach;
        wunsch.Zeit1 = wunsch.Zeit2 = zeit;
        // The date is set before AusKalenderLaden, which loads the travel day for that date.
        wunsch.Fahrttag.Datum = DatumKodieren(2026, 3, 11);
        wunsch.Fahrttag.AusKalenderLaden(umgebung);
        TAlteKombinationenListe alte;
        TFertigeKombinationen fertige;
        TPlanerSuchschritte schritte(umgebung, wunsch, alte, fertige, fahrten);
        TVerbindungSucheAnzeige anzeige;
        TVerbindungSuche suche(schritte, anzeige);
        suche.Suchen(0, false);
    }

    TPumpFunktion altePumpe;
    TFahrten fahrten;
};

TEST_F(AnzeigeFahrtBeispielTest, PunkteEinerFahrtMitUmstieg) {
    // From stop 1 (Rabenwald Hbf) to stop 30 (Forsthaus Eichengrund), from 7.00.
    Suchen(1, 30, 700);
    ASSERT_GT(fahrten.Count(), 0);
    TFahrt& fahrt = *fahrten.GetItem(0);
    ASSERT_EQ(fahrt.TeilFahrten.Count(), 2);
    const TTeilFahrt& r7 = *fahrt.TeilFahrten.GetItem(0);
    const TTeilFahrt& bus = *fahrt.TeilFahrten.GetItem(1);
    // Times are hours and minutes: 704 to 801 is the 57 minutes that Fahrzeit must return.
    EXPECT_EQ(r7.TFStartzeit, 704);
    EXPECT_EQ(bus.TFZielzeit, 801);

    ModalAntworter antworter;
    TAnzeigeFahrt a(AnzeigeFahrtUmgebungBinden());
    a.AusFahrt(fahrt, nullptr);
    // The message after << is only built when the check fails, so front() is never read on an
    // empty list.
    EXPECT_TRUE(antworter.Anfragen.empty()) << antworter.Anfragen.front().Text;
    ASSERT_EQ(a.Anzahl(), 4);
    const std::vector<int> arten{a.Punkt(1)->Art, a.Punkt(2)->Art, a.Punkt(3)->Art, a.Punkt(4)->Art};
    // One start (1) and one end (3) for each leg: R7 start, R7 end at the transfer stop, bus
    // start, bus end.
    EXPECT_EQ(arten, (std::vector<int>{1, 3, 1, 3}));
    EXPECT_EQ(a.Punkt(1)->Linie, r7.LinieMitRichtung());
    EXPECT_EQ(a.Punkt(1)->WHSt, r7.TFStartWHSt);
    EXPECT_EQ(a.Punkt(2)->WHSt, r7.TFZielWHSt);
    EXPECT_EQ(a.Punkt(2)->Zeit, r7.TFZielzeit);
    EXPECT_EQ(a.Punkt(3)->Zeit, bus.TFStartzeit);
    EXPECT_EQ(a.Punkt(3)->KnappHinweis, bus.TFKnappHinweis);
    EXPECT_EQ(a.Punkt(4)->HSt, 30);
    EXPECT_EQ(a.Fahrzeit(), 57);
    EXPECT_EQ(a.TeilFahrtenAnzahl, 2);
    EXPECT_EQ(a.VTag, fahrt.FahrtDaten.VTag);
    // The sample's stops have coordinates: both distances are known and went into the journey.
    EXPECT_GT(a.LuftLinieStartZiel, 0);
    // The travelled route is never shorter than the straight line from start to destination.
    EXPECT_GE(a.Distanz, a.LuftLinieStartZiel);
    EXPECT_EQ(fahrt.Distanz, a.Distanz);
    EXPECT_FALSE(a.AusserhalbMoFr6bis9()) << "7.04 to 8.01 on a Wednesday";

    // The R7's stops between Rabenwald Hbf and Ostermünde Bahnhof, in time order.
    a.ZwischenhalteEinfugen(1, TAnzeigeFahrt::ZwischenhalteAlle);
    EXPECT_TRUE(antworter.Anfragen.empty()) << antworter.Anfragen.front().Text;
    ASSERT_GT(a.Anzahl(), 4);
    int letzte = a.Punkt(1)->Zeit;
    int zwischenhalte = 0;
    // Walks from point 2 for as long as the points are intermediate stops. It checks that their
    // times never go back, that they carry the R7's line, and counts them.
    for (int i = 2; a.Punkt(i)->Art == TFahrtPunkt::ArtZwischenhalt; ++i, ++zwischenhalte) {
        EXPECT_GE(a.Punkt(i)->Zeit, letzte);
        EXPECT_EQ(a.Punkt(i)->Linie, r7.LinieMitRichtung());
        letzte = a.Punkt(i)->Zeit;
    }
    EXPECT_GT(zwischenhalte, 0) << "the R7 stops between Rabenwald Hbf and Ostermünde Bahnhof";
    EXPECT_LE(letzte, r7.TFZielzeit);
    // Only the first leg receives the stops written back; the bus leg still has none.
    a.ZwischenhalteZurueckschreiben(fahrt);
    EXPECT_EQ(fahrt.TeilFahrten.GetItem(0)->TFZwischenhalte.Count(), zwischenhalte);
    EXPECT_EQ(fahrt.TeilFahrten.GetItem(1)->TFZwischenhalte.Count(), 0);
}

}  // namespace
