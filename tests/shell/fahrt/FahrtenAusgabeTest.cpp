// The result window's decisions without the window: the selection after a search, the moves, the marks,
// the texts of a journey row, the flag letters, the comparison with the best journey per sort mode, the
// enabled commands, and the kept list written through a temporary file whenever it changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>

#include "foundation/system/Pfade.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/fahrt/FahrtenAusgabe.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/TestNamen.h"
#include "tests/shell/FahrtenFixture.h"

namespace {

// Each test gets fresh settings and a fresh planner environment for the TFahrtenAusgabe objects it
// builds, so a setting changed in one test never reaches another.
class FahrtenAusgabeTest : public ::testing::Test {
protected:
    // The environment only points at the two settings objects, which live as long as the fixture.
    // Later tests change grund and erweitert after the output object is built and see the effect
    // at once, so the object reads the settings through these pointers when asked.
    FahrtenAusgabeTest() {
        umgebung.Grundeinstellungen = &grund;
        umgebung.Erweitert = &erweitert;
    }
    TGrundEinstellungen grund;
    TErweiterteEinstellungen erweitert;
    TPlanerUmgebung umgebung;
};

}  // namespace

// With no journey at all, every command is off and the texts are empty. The moves keep AktFahrt at
// 0 with Aktuelle() null, so each of them must cope with an empty list.
TEST_F(FahrtenAusgabeTest, EineLeereListeGibtKeineBefehleUndKeineTexte) {
    TFahrtenAusgabe a(umgebung);
    a.NachSucheWaehlen();
    EXPECT_EQ(a.AktFahrt, 0);
    EXPECT_EQ(a.Aktuelle(), nullptr);
    const TFahrtenAusgabeBefehle b = a.Befehle();
    EXPECT_FALSE(b.Loeschen);
    EXPECT_FALSE(b.InEwigeListe);
    EXPECT_FALSE(b.Besser);
    EXPECT_FALSE(b.Schlechter);
    EXPECT_FALSE(b.Markieren);
    EXPECT_FALSE(b.Sperren);
    EXPECT_FALSE(b.TarifEinzel);
    EXPECT_FALSE(b.Entfernungsstatistik);
    EXPECT_FALSE(b.Linienverlauf);
    EXPECT_FALSE(b.Sammlung);
    EXPECT_EQ(a.FlagText(), "");
    EXPECT_EQ(a.Vergleichstext(), "");
    EXPECT_TRUE(a.Zeile(0, true).Nummer.empty());
    a.Schlechteste();
    EXPECT_EQ(a.AktFahrt, 0);
    EXPECT_FALSE(a.Schlechter());
    EXPECT_FALSE(a.Besser());
}

TEST_F(FahrtenAusgabeTest, NachDerSucheDieErsteNichtGesperrteFahrtOderFahrt0WennAlleGesperrtSind) {
    TFahrtenAusgabe a(umgebung);
    MorgenFahrten(a.FahrtenSuchergebnis);
    // Journeys 0 and 1 are locked, and one of them is also in the collection. The extra flag does
    // not make it selectable, so the choice lands on journey 2.
    a.FahrtenSuchergebnis.GetItem(0)->FahrtDaten.Flags = FahrtFlagGesperrt;
    a.FahrtenSuchergebnis.GetItem(1)->FahrtDaten.Flags = FahrtFlagGesperrt | FahrtFlagSammlung;
    a.NachSucheWaehlen();
    EXPECT_EQ(a.AktFahrt, 2);
    for (int i = 0; i < a.Anzahl(); ++i) a.FahrtenSuchergebnis.GetItem(i)->FahrtDaten.Flags |= FahrtFlagGesperrt;
    // The stale selection of 3 is not kept: with every journey locked, NachSucheWaehlen falls back
    // to journey 0.
    a.AktFahrt = 3;
    a.NachSucheWaehlen();
    EXPECT_EQ(a.AktFahrt, 0);
}

TEST_F(FahrtenAusgabeTest, DieZweiListenUndIhreNamen) {
    TFahrtenAusgabe a(umgebung);
    MorgenFahrten(a.FahrtenSuchergebnis);
    a.FahrtenEwigeListe.Add(FixtureFahrt({{"5H", 1, 2, 805, 840}}));
    // ListenText is empty while the search result is the current list; only the kept list gets a
    // name with its count.
    EXPECT_EQ(a.ListenText(), "");
    EXPECT_TRUE(a.Befehle().InEwigeListe);
    a.ListeWaehlen(true);
    EXPECT_EQ(a.FahrtenAktuell, &a.FahrtenEwigeListe);
    EXPECT_EQ(a.Listenname, "Ewige Liste");
    EXPECT_EQ(a.ListenText(), "Ewige Liste (1 Fahrt)");
    // Copying into the kept list is off while the kept list itself is current.
    EXPECT_FALSE(a.Befehle().InEwigeListe);
    a.FahrtenEwigeListe.Add(FixtureFahrt({{"5H", 1, 2, 820, 900}}));
    // The noun follows the count: one journey reads "Fahrt", two read "Fahrten".
    EXPECT_EQ(a.ListenText(), "Ewige Liste (2 Fahrten)");
    a.ListeWaehlen(false);
    EXPECT_EQ(a.FahrtenAktuell, &a.FahrtenSuchergebnis);
    EXPECT_EQ(a.Listenname, "Suchergebnis");
}

TEST_F(FahrtenAusgabeTest, BesserUndSchlechterBleibenInDerListe) {
    TFahrtenAusgabe a(umgebung);
    MorgenFahrten(a.FahrtenSuchergebnis);
    // At journey 0 Besser fails and its command is off. Schlechter steps from 0 to 1, and
    // Schlechteste jumps to 3, the last of the four fixture journeys, where Schlechter then fails:
    // no move leaves the list.
    EXPECT_FALSE(a.Besser());
    EXPECT_FALSE(a.Befehle().Besser);
    EXPECT_TRUE(a.Befehle().Schlechter);
    EXPECT_TRUE(a.Schlechter());
    EXPECT_EQ(a.AktFahrt, 1);
    a.Schlechteste();
    EXPECT_EQ(a.AktFahrt, 3);
    EXPECT_FALSE(a.Schlechter());
    EXPECT_FALSE(a.Befehle().Schlechter);
    // While Beschaeftigt is set, Besser refuses to move; once it is cleared, the same call steps
    // from 3 to 2.
    a.Beschaeftigt = true;
    EXPECT_FALSE(a.Besser());
    a.Beschaeftigt = false;
    EXPECT_TRUE(a.Besser());
    EXPECT_EQ(a.AktFahrt, 2);
    a.Beste();
    EXPECT_EQ(a.AktFahrt, 0);
}

// Columns 1 to 16 hit the collection mark and 18 to 33 the lock mark; column 0, column 17 between
// them and 34 onward hit none. A flag toggles only when press and release fall in the same row and
// the same mark's range. So 9 then 12 toggles the collection flag, while 9 then 26 does not.
TEST_F(FahrtenAusgabeTest, EineMarkeWechseltNurBeimLoslassenUeberDerselbenSpalteUndZeile) {
    TFahrtenAusgabe a(umgebung);
    MorgenFahrten(a.FahrtenSuchergebnis);
    EXPECT_EQ(TFahrtenAusgabe::MarkenSpalte(0), TFahrtenAusgabe::MarkeKeine);
    EXPECT_EQ(TFahrtenAusgabe::MarkenSpalte(1), TFahrtenAusgabe::MarkeSammlung);
    EXPECT_EQ(TFahrtenAusgabe::MarkenSpalte(16), TFahrtenAusgabe::MarkeSammlung);
    EXPECT_EQ(TFahrtenAusgabe::MarkenSpalte(17), TFahrtenAusgabe::MarkeKeine);
    EXPECT_EQ(TFahrtenAusgabe::MarkenSpalte(18), TFahrtenAusgabe::MarkeSperre);
    EXPECT_EQ(TFahrtenAusgabe::MarkenSpalte(33), TFahrtenAusgabe::MarkeSperre);
    EXPECT_EQ(TFahrtenAusgabe::MarkenSpalte(34), TFahrtenAusgabe::MarkeKeine);
    const TFahrt& f1 = *a.FahrtenSuchergebnis.GetItem(1);
    // Pressed on the collection mark, released over the lock mark of the same row: nothing changes.
    a.MarkeDruecken(1, 9);
    EXPECT_FALSE(a.MarkeLoslassen(1, 26));
    // Pressed and released on another row: nothing.
    a.MarkeDruecken(1, 9);
    EXPECT_FALSE(a.MarkeLoslassen(2, 9));
    EXPECT_EQ(f1.FahrtDaten.Flags, 0);
    a.MarkeDruecken(1, 9);
    EXPECT_TRUE(a.MarkeLoslassen(1, 12));
    EXPECT_EQ(f1.FahrtDaten.Flags, FahrtFlagSammlung);
    a.MarkeDruecken(1, 26);
    EXPECT_TRUE(a.MarkeLoslassen(1, 26));
    EXPECT_EQ(f1.FahrtDaten.Flags, FahrtFlagSammlung | FahrtFlagGesperrt);
    // Outside the mark columns a press and release changes nothing.
    a.MarkeDruecken(1, 100);
    EXPECT_FALSE(a.MarkeLoslassen(1, 100));
    EXPECT_TRUE(a.Befehle().Sammlung);
}

TEST_F(FahrtenAusgabeTest, DieZeileEinerFahrt) {
    TFahrtenAusgabe a(umgebung);
    MorgenFahrten(a.FahrtenSuchergebnis);
    const TFahrtenZeile z = a.Zeile(2, false);
    EXPECT_EQ(z.Nummer, "3.");
    EXPECT_EQ(z.Abfahrt, "8.00");
    ASSERT_EQ(z.Linien.size(), 3u);
    EXPECT_EQ(z.Linien[0].Text, "7");
    EXPECT_EQ(z.Linien[1].Text, "Fuß");
    EXPECT_EQ(z.Linien[2].Text, "12");
    EXPECT_EQ(z.Linien[2].Linie, "12");
    EXPECT_EQ(z.Ankunft, "8.50");
    EXPECT_EQ(z.Fahrzeit, "(0:50)");
    EXPECT_FALSE(z.Sammlung);
    EXPECT_FALSE(z.Gesperrt);
    // A trip's own line text goes before the line's name.
    a.FahrtenSuchergebnis.GetItem(0)->TeilFahrten.GetItem(0)->TFFahrtAttribute.Linie = "E5";
    EXPECT_EQ(a.Zeile(0, false).Linien[0].Text, "E5");
    // The wheelchair shows for a step-free journey only with mobility hints on (or sorted by mobility).
    a.FahrtenSuchergebnis.GetItem(0)->FahrtDaten.NichtMobAnz = 0;
    EXPECT_FALSE(a.Zeile(0, false).Rollstuhl);
    // Rollstuhl needs a NichtMobAnz of 0 and either the second argument or MobilitaetsSortierung.
    // Journey 1 stays without it even with the hint on, so its count is not 0.
    EXPECT_TRUE(a.Zeile(0, true).Rollstuhl);
    a.MobilitaetsSortierung = true;
    EXPECT_TRUE(a.Zeile(0, false).Rollstuhl);
    EXPECT_FALSE(a.Zeile(1, true).Rollstuhl);
    // The next row already uses the changed setting: DIN 5008 gives a two-digit hour and a colon.
    grund.UhrzeitNachDIN5008 = true;
    EXPECT_EQ(a.Zeile(2, false).Abfahrt, "08:00");
}

// A journey on one trip through its via stop is one ride: its line once, not "5 - 5"; a change to another
// trip of the line keeps both.
TEST_F(FahrtenAusgabeTest, EineFahrtDurchDieUeberHaltestelleZeigtIhreLinieEinmal) {
    TFahrtenAusgabe a(umgebung);
    a.FahrtenSuchergebnis.Add(FixtureFahrt({{"5H", 1, 3, 750, 810}, {"5H", 3, 2, 810, 845}}));
    a.FahrtenSuchergebnis.Add(FixtureFahrt({{"5H", 1, 3, 750, 810}, {"5H", 3, 2, 820, 855}}));
    a.FahrtenSuchergebnis.GetItem(1)->TeilFahrten.GetItem(1)->TFFahrtNr = 2;
    const TFahrtenZeile durch = a.Zeile(0, false);
    ASSERT_EQ(durch.Linien.size(), 1u);
    EXPECT_EQ(durch.Linien[0].Text, "5");
    EXPECT_EQ(durch.Abfahrt, "7.50");
    EXPECT_EQ(durch.Ankunft, "8.45");
    EXPECT_EQ(a.Zeile(1, false).Linien.size(), 2u);
}

TEST_F(FahrtenAusgabeTest, DieFlagBuchstabenInIhrerReihenfolge) {
    TFahrtenAusgabe a(umgebung);
    MorgenFahrten(a.FahrtenSuchergebnis);
    EXPECT_EQ(a.FlagText(), "");
    a.FahrtenSuchergebnis.GetItem(0)->FahrtDaten.Flags =
        FahrtFlagGesperrt | FahrtFlagKopiert | FahrtFlagMarkiert | FahrtFlagSammlung;
    // The letters come out in one fixed order, whatever order the flags are combined in; with only
    // the lock and copy flags, just "ES" remains.
    EXPECT_EQ(a.FlagText(), "MXES");
    a.FahrtenSuchergebnis.GetItem(0)->FahrtDaten.Flags = FahrtFlagGesperrt | FahrtFlagKopiert;
    EXPECT_EQ(a.FlagText(), "ES");
    const TFahrtenAusgabeBefehle b = a.Befehle();
    // The menu ticks follow the current journey's flags: the lock is ticked, the mark is not.
    EXPECT_TRUE(b.SperrenHaken);
    EXPECT_FALSE(b.MarkierenHaken);
}

namespace {

// One comparison case: the sort mode, whether the chronological view is on, the index selected
// after sorting, and the text expected from Vergleichstext.
struct TVergleichsFall {
    std::string Name;
    std::uint8_t Modus;
    bool Chronologisch;
    int Fahrt;  // the selected journey
    std::string Text;
};

// Lets GoogleTest print a failing case by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const TVergleichsFall& f) { return os << f.Name; }

// Derives from the fixture so every parameter case gets the same settings and environment wiring.
class VergleichstextTest : public FahrtenAusgabeTest, public ::testing::WithParamInterface<TVergleichsFall> {};

}  // namespace

// The list is sorted first (locked journeys are none), so journey 0 is the best of the mode.
TEST_P(VergleichstextTest, TextJeModus) {
    const TVergleichsFall& f = GetParam();
    TFahrtenAusgabe a(umgebung);
    TFahrtwunsch wunsch(&umgebung);
    a.Fahrtwunsch = &wunsch;
    MorgenFahrten(a.FahrtenSuchergebnis);
    a.Chronologisch = f.Chronologisch;
    a.Sortieren(f.Modus);
    // The selection is set after sorting because Sortieren puts it back on journey 0.
    a.AktFahrt = f.Fahrt;
    // In mode 1, journey 1 (8.05, 35 min) against journey 0 (8.20, 40 min) leaves 15 min earlier
    // and rides 5 min shorter; journey 3 (7.50, 55 min) leaves 30 earlier and rides 15 longer. In
    // mode 2, journey 1 arrives 8.45 against 8.40 and rides 55 against 35: 5 later, 20 longer.
    // With Chronologisch the same differences are named against the latest, earliest or shortest
    // journey instead of the best. Line count and ascending departure give no text, and mobility
    // gives its count even for journey 0.
    EXPECT_EQ(a.Vergleichstext(), f.Text);
}

// Sorted journeys (departure, arrival, travel time):
// mode 1 (latest departure first): 8.20-9.00 (40), 8.05-8.40 (35), 8.00-8.50 (50), 7.50-8.45 (55)
// mode 2 (earliest arrival first): 8.05-8.40, 8.45 (7.50), 8.50 (8.00), 9.00 (8.20)
// mode 3 (shortest first): 35, 40, 50, 55
INSTANTIATE_TEST_SUITE_P(
    Modi, VergleichstextTest,
    ::testing::Values(
        TVergleichsFall{"Abfahrt_Fahrt0", TFahrten::NachAbfahrt, false, 0, ""},
        TVergleichsFall{"Abfahrt_Kuerzer", TFahrten::NachAbfahrt, false, 1,
                        "Abfahrt 15 min früher als bei bester Fahrt. Fahrzeit 5 min kürzer."},
        TVergleichsFall{"Abfahrt_Laenger", TFahrten::NachAbfahrt, false, 3,
                        "Abfahrt 30 min früher als bei bester Fahrt. Fahrzeit 15 min länger."},
        TVergleichsFall{"Abfahrt_Chronologisch", TFahrten::NachAbfahrt, true, 1,
                        "Abfahrt 15 min früher als bei spätester Fahrt. Fahrzeit 5 min kürzer."},
        TVergleichsFall{"Ankunft_Fahrt0", TFahrten::NachAnkunft, false, 0, ""},
        TVergleichsFall{"Ankunft_Spaeter", TFahrten::NachAnkunft, false, 1,
                        "Ankunft 5 min später als bei bester Fahrt. Fahrzeit 20 min länger."},
        TVergleichsFall{"Ankunft_Chronologisch", TFahrten::NachAnkunft, true, 3,
                        "Ankunft 20 min später als bei frühester Fahrt. Fahrzeit 5 min länger."},
        TVergleichsFall{"Fahrzeit_Fahrt0", TFahrten::NachFahrzeit, false, 0, ""},
        TVergleichsFall{"Fahrzeit_Laenger", TFahrten::NachFahrzeit, false, 2,
                        "Fahrzeit 15 min länger als bei bester Fahrt."},
        TVergleichsFall{"Fahrzeit_Chronologisch", TFahrten::NachFahrzeit, true, 3,
                        "Fahrzeit 20 min länger als bei kürzester Fahrt."},
        TVergleichsFall{"Linienanzahl_OhneText", TFahrten::NachLinienanzahl, false, 2, ""},
        TVergleichsFall{"AbfahrtAufsteigend_OhneText", TFahrten::NachAbfahrtAufsteigend, true, 2, ""},
        TVergleichsFall{"Mobilitaet_AuchFahrt0", TFahrten::NachMobilitaet, false, 0,
                        "2 Haltestellen sind nicht behindertenfreundlich."},
        TVergleichsFall{"Mobilitaet_Sechs", TFahrten::NachMobilitaet, false, 3,
                        "6 Haltestellen sind nicht behindertenfreundlich."}),
    [](const ::testing::TestParamInfo<TVergleichsFall>& info) { return info.param.Name; });

// Both journeys leave at 8.05 and arrive at 8.40, so every difference is zero and each mode has
// its own wording for a tie. SortModus is set directly, without Sortieren, so the selection of
// journey 1 stays.
TEST_F(FahrtenAusgabeTest, GleicheZeitenGebenDieGleichheitsTexte) {
    TFahrtenAusgabe a(umgebung);
    // Two journeys with the same departure and arrival by different lines.
    a.FahrtenSuchergebnis.Add(FixtureFahrt({{"5H", 1, 2, 805, 840}}));
    a.FahrtenSuchergebnis.Add(FixtureFahrt({{"6H", 1, 2, 805, 840}}));
    a.AktFahrt = 1;
    a.FahrtenSuchergebnis.SortModus = TFahrten::NachAbfahrt;
    EXPECT_EQ(a.Vergleichstext(), "Abfahrt zeitgleich mit bester Fahrt. Fahrzeiten sind gleich.");
    a.FahrtenSuchergebnis.SortModus = TFahrten::NachAnkunft;
    EXPECT_EQ(a.Vergleichstext(), "Ankunft zeitgleich mit bester Fahrt. Fahrzeiten sind gleich.");
    a.FahrtenSuchergebnis.SortModus = TFahrten::NachFahrzeit;
    // The travel-time tie keeps a trailing space after its sentence.
    EXPECT_EQ(a.Vergleichstext(), "Fahrzeit wie bei bester Fahrt. ");
    a.FahrtenSuchergebnis.SortModus = TFahrten::NachMobilitaet;
    a.FahrtenSuchergebnis.GetItem(1)->FahrtDaten.NichtMobAnz = 0;
    // In mobility mode a count of 0 becomes "Alle ...", and a count of 1 uses the singular.
    EXPECT_EQ(a.Vergleichstext(), "Alle Haltestellen sind behindertenfreundlich.");
    a.FahrtenSuchergebnis.GetItem(1)->FahrtDaten.NichtMobAnz = 1;
    EXPECT_EQ(a.Vergleichstext(), "1 Haltestelle ist nicht behindertenfreundlich.");
}

// AbfahrtSortModus gives descending NachAbfahrt normally and NachAbfahrtAufsteigend in the
// chronological view, putting 8.20 or 7.50 first. Each Sortieren sets the selection back to
// journey 0.
TEST_F(FahrtenAusgabeTest, SortierenNachAbfahrtIstInDerZeitraumsucheAufsteigend) {
    TFahrtenAusgabe a(umgebung);
    TFahrtwunsch wunsch(&umgebung);
    a.Fahrtwunsch = &wunsch;
    MorgenFahrten(a.FahrtenSuchergebnis);
    a.AktFahrt = 2;
    a.Sortieren(a.AbfahrtSortModus());
    EXPECT_EQ(a.FahrtenSuchergebnis.SortModus, TFahrten::NachAbfahrt);
    EXPECT_EQ(a.FahrtenSuchergebnis.GetItem(0)->TeilFahrten.GetItem(0)->TFStartzeit, 820);
    EXPECT_EQ(a.AktFahrt, 0);
    a.Chronologisch = true;
    a.Sortieren(a.AbfahrtSortModus());
    EXPECT_EQ(a.FahrtenSuchergebnis.SortModus, TFahrten::NachAbfahrtAufsteigend);
    EXPECT_EQ(a.FahrtenSuchergebnis.GetItem(0)->TeilFahrten.GetItem(0)->TFStartzeit, 750);
    // A locked journey stays first.
    a.FahrtenSuchergebnis.GetItem(3)->FahrtDaten.Flags = FahrtFlagGesperrt;
    // The locked journey comes first when sorting by travel time, although the fixture journey
    // with the shortest time, 35 minutes, is a different one.
    a.Sortieren(TFahrten::NachFahrzeit);
    EXPECT_TRUE(a.FahrtenSuchergebnis.GetItem(0)->IstGesperrt());
    // Sorting by mobility remembers it and forgets the shown journey.
    a.AngezeigteFahrtKennung = 77;
    // The mobility sort sets MobilitaetsSortierung, which also shows the wheelchair in rows, and
    // clears AngezeigteFahrtKennung to 0.
    a.Sortieren(TFahrten::NachMobilitaet);
    EXPECT_TRUE(a.MobilitaetsSortierung);
    EXPECT_EQ(a.AngezeigteFahrtKennung, 0);
}

// Fahrtwunsch stays null here; Sortieren still reorders the kept list, shortest first at 35
// minutes.
TEST_F(FahrtenAusgabeTest, OhneAnfrageSortiertDieEwigeListeTrotzdem) {
    TFahrtenAusgabe a(umgebung);
    MorgenFahrten(a.FahrtenEwigeListe);
    a.ListeWaehlen(true);
    a.Sortieren(TFahrten::NachFahrzeit);
    EXPECT_EQ(a.FahrtenEwigeListe.GetItem(0)->FahrtDaten.Fahrzeit, 35);
}

// Without a request, both departure and arrival sorting are offered. With one, exactly one is
// offered, chosen by the request's time kind and flipped by the chronological view.
TEST_F(FahrtenAusgabeTest, DieSortierbefehleFolgenDerZeitartDerAnfrage) {
    TFahrtenAusgabe a(umgebung);
    TFahrtwunsch wunsch(&umgebung);
    MorgenFahrten(a.FahrtenSuchergebnis);
    // Without a request both are enabled.
    EXPECT_TRUE(a.Befehle().NachAbfahrt);
    EXPECT_TRUE(a.Befehle().NachAnkunft);
    a.Fahrtwunsch = &wunsch;
    struct TFall {
        int ZeitArt;
        bool Chronologisch;
        bool Abfahrt;
        bool Ankunft;
    };
    for (const TFall& f : {TFall{TFahrtwunsch::ZeitArtAbfahrt, false, false, true},
                           TFall{TFahrtwunsch::ZeitArtAnkunft, false, true, false},
                           TFall{TFahrtwunsch::ZeitArtAbfahrt, true, true, false},
                           TFall{TFahrtwunsch::ZeitArtAnkunft, true, false, true}}) {
        // ZeitArt is a byte field, so the int case value is cast.
        wunsch.ZeitArt = static_cast<std::uint8_t>(f.ZeitArt);
        a.Chronologisch = f.Chronologisch;
        // Streams the case's values so that a failure shows which combination broke.
        EXPECT_EQ(a.Befehle().NachAbfahrt, f.Abfahrt) << f.ZeitArt << f.Chronologisch;
        EXPECT_EQ(a.Befehle().NachAnkunft, f.Ankunft) << f.ZeitArt << f.Chronologisch;
    }
}

// A Distanz of 1200 enables the distance statistics and the graphic line course. Preisbereich 13
// enables Streckentarifierung but not TarifEinzel, and 2 enables TarifEinzel. TarifZeit waits for
// a zone count, here 3.
TEST_F(FahrtenAusgabeTest, TarifUndEntfernungGebenIhreBefehleFrei) {
    TFahrtenAusgabe a(umgebung);
    MorgenFahrten(a.FahrtenSuchergebnis);
    TFahrt& f = *a.FahrtenSuchergebnis.GetItem(0);
    EXPECT_FALSE(a.Befehle().TarifEinzel);
    EXPECT_FALSE(a.Befehle().Entfernungsstatistik);
    // Without stop coordinates and without a distance no graphic line course.
    EXPECT_FALSE(a.Befehle().Linienverlauf);
    f.Distanz = 1200;
    f.Tarifdaten.EinzelTarifDaten.Preisbereich = 13;
    EXPECT_TRUE(a.Befehle().Entfernungsstatistik);
    EXPECT_TRUE(a.Befehle().Linienverlauf);
    EXPECT_FALSE(a.Befehle().TarifEinzel);
    EXPECT_TRUE(a.Befehle().Streckentarifierung);
    f.Tarifdaten.EinzelTarifDaten.Preisbereich = 2;
    EXPECT_TRUE(a.Befehle().TarifEinzel);
    EXPECT_FALSE(a.Befehle().TarifZeit);
    f.Tarifdaten.ZeitTarifDaten.TarifzonenAnzahl = 3;
    EXPECT_TRUE(a.Befehle().TarifZeit);
}

// The writer is replaced by a counter that also checks it is handed the kept list, and records the
// file name it gets.
TEST_F(FahrtenAusgabeTest, DieEwigeListeWirdBeiJederAenderungGeschrieben) {
    TFahrtenAusgabe a(umgebung);
    int geschrieben = 0;
    std::string name;
    a.EwigeListeSchreiben = [&](const TFahrten& fahrten, const std::string& datei) {
        EXPECT_EQ(&fahrten, &a.FahrtenEwigeListe);
        ++geschrieben;
        name = datei;
        return datei;
    };
    MorgenFahrten(a.FahrtenSuchergebnis);
    MorgenFahrten(a.FahrtenEwigeListe);
    // Marks in the search result do not touch the kept list.
    a.FlagUmschalten(0, FahrtFlagGesperrt);
    EXPECT_EQ(geschrieben, 0);
    // Without a file name nothing is written until the window closes.
    a.ListeWaehlen(true);
    a.FlagUmschalten(0, FahrtFlagGesperrt);
    EXPECT_EQ(geschrieben, 0);
    // Once a file name is set, a flag toggle, a sort and marking all each write once, giving three
    // writes with the configured name.
    erweitert.EwigeListeDateiname = "/daten/ewig.fbx";
    a.FlagUmschalten(0, FahrtFlagSammlung);
    a.Sortieren(TFahrten::NachFahrzeit);
    a.AlleMarkieren();
    EXPECT_EQ(geschrieben, 3);
    EXPECT_EQ(name, "/daten/ewig.fbx");
}

// Uses a real file in a temporary folder: a writes the kept list on the flag toggle and is
// destroyed at the end of the block, then b reads the file back.
TEST_F(FahrtenAusgabeTest, DieEwigeListeKommtNachJederAenderungAusIhrerDateiWieder) {
    TempOrdner ordner;
    erweitert.EwigeListeDateiname = PfadZuText(ordner.Pfad() / "Ewige Liste.fbx");
    {
        TFahrtenAusgabe a(umgebung);
        // A file that does not exist yet loads as an empty list.
        a.EwigeListeLaden();
        EXPECT_EQ(a.FahrtenEwigeListe.Count(), 0);
        MorgenFahrten(a.FahrtenEwigeListe);
        a.ListeWaehlen(true);
        a.FlagUmschalten(2, FahrtFlagGesperrt);
        // Written at once, not only when the window closes; no temporary file is left behind.
        EXPECT_TRUE(std::filesystem::exists(ordner.Pfad() / "Ewige Liste.fbx"));
        EXPECT_FALSE(std::filesystem::exists(ordner.Pfad() / "Ewige Liste.fbx.tmp"));
    }
    // b must get back all four journeys, the lock flag on journey 2, three as the most legs of any
    // journey, and the line of a later leg.
    TFahrtenAusgabe b(umgebung);
    b.EwigeListeLaden();
    ASSERT_EQ(b.FahrtenEwigeListe.Count(), 4);
    EXPECT_EQ(b.FahrtenEwigeListe.MaxTeilFahrten, 3);
    EXPECT_TRUE(b.FahrtenEwigeListe.GetItem(2)->IstGesperrt());
    EXPECT_EQ(b.FahrtenEwigeListe.GetItem(1)->TeilFahrten.GetItem(1)->TFLinie, "12");
}
