// The place chooser's list: loading stops and street files, the incremental search and its refusals.
#include <gtest/gtest.h>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "shell/auswahl/HStWahlListe.h"
#include "tests/shell/KlangRecorder.h"
#include "tests/common/ModalAntworter.h"
#include "tests/shell/ShellTestSystem.h"

namespace {

// The five real stops of the test system; its two pseudo stops (start and destination point of a street
// search) are never listed.
constexpr int AlleHaltestellen = 5;

std::vector<std::string> Namen(const THStWahlListe& liste) {
    std::vector<std::string> namen;
    for (int r = 0; r < liste.ZeilenAnzahl(); ++r) namen.push_back(liste.Zeile(r).Name);
    return namen;
}

bool Tippen(THStWahlListe& liste, const std::string& text) {
    bool alle = true;
    for (char c : text) alle = liste.Taste(c) && alle;
    return alle;
}

class HStWahlListeTest : public ::testing::Test {
protected:
    HStWahlListeTest() {
        system.StrDatei(2, {ShellTestSystem::Satz("Marktstraße"), ShellTestSystem::Satz("Lindenweg [Umland]"),
                            ShellTestSystem::Satz("Am Altmarkt")});
        liste.HaltestellenLaden(system.haltestellen);
    }
    ShellTestSystem system;
    THStWahlListe liste;
};

TEST_F(HStWahlListeTest, HaltestellenInSortierfolgeOhneUnechte) {
    const auto namen = Namen(liste);
    EXPECT_EQ(namen.size(), static_cast<std::size_t>(AlleHaltestellen));
    EXPECT_EQ(std::count(namen.begin(), namen.end(), "!Gesperrt"), 0);
    EXPECT_EQ(std::count(namen.begin(), namen.end(), "@Startpunkt"), 0);
    EXPECT_EQ(std::count(namen.begin(), namen.end(), "@Zielpunkt"), 0);
    EXPECT_EQ(liste.AktZeile(), 1);
    EXPECT_EQ(liste.EingabeBeschriftung(), "Hal&testelle:");
}

TEST(HStWahlListe, Modus4ListetAuchUnechteHaltestellen) {
    ShellTestSystem system;
    THStWahlListe liste(4);
    liste.HaltestellenLaden(system.haltestellen);
    const auto namen = Namen(liste);
    EXPECT_EQ(std::count(namen.begin(), namen.end(), "!Gesperrt"), 1);
    // The pseudo stops are no stops of the files: the editor does not list them either.
    EXPECT_EQ(std::count(namen.begin(), namen.end(), "@Startpunkt"), 0);
    EXPECT_EQ(std::count(namen.begin(), namen.end(), "@Zielpunkt"), 0);
}

TEST_F(HStWahlListeTest, TrefferUeberallImNamenBevorzugtDenAnfangNachBfStrich) {
    ASSERT_TRUE(Tippen(liste, "alt"));
    // "Bf. Altona" and "Altmarkt" contain the text; after dropping "Bf. " both begin with it, and the first
    // hit in sort order is selected.
    const auto namen = Namen(liste);
    ASSERT_EQ(namen.size(), 2u);
    ASSERT_NE(liste.AktEintrag(), nullptr);
    EXPECT_EQ(liste.AktZeile(), 1);
    EXPECT_EQ(liste.TrefferPosition("Bf. Altona"), 5);

    // "markt": "Altmarkt" holds it in the middle, "Markt" and "Marktplatz" begin with it; the first of
    // those in the list is selected, not the first hit.
    liste.ListeAufbauen(0);
    ASSERT_TRUE(Tippen(liste, "markt"));
    ASSERT_EQ(liste.ZeilenAnzahl(), 3);
    EXPECT_EQ(liste.Zeile(0).Name, "Altmarkt");
    EXPECT_EQ(liste.AktEintrag()->Name, "Markt");
}

TEST_F(HStWahlListeTest, BfPraefixWirdFuerDenAnfangIgnoriert) {
    // "ALTO" occurs only in "Bf. Altona", and there it begins after the "Bf. " prefix.
    ASSERT_TRUE(Tippen(liste, "ALTO"));
    ASSERT_EQ(liste.ZeilenAnzahl(), 1);
    EXPECT_EQ(liste.AktEintrag()->Name, "Bf. Altona");
    // "bf" matches the prefix itself: a hit, but no name begins with it after the strip, so the first hit.
    liste.ListeAufbauen(0);
    ASSERT_TRUE(Tippen(liste, "bf"));
    EXPECT_EQ(liste.AktEintrag()->Name, "Bf. Altona");
}

// A key without a hit beeps, but the text stays as typed: the list is empty, nothing is selected and the
// user is told; Backspace brings the hits back.
TEST_F(HStWahlListeTest, OhneTrefferPieptBehaeltDenTextUndWaehltNichts) {
    KlangRecorder klang;
    ASSERT_TRUE(Tippen(liste, "mar"));
    EXPECT_EQ(liste.Hinweis(), "");
    const auto vorher = Namen(liste);
    EXPECT_FALSE(liste.Taste('q'));
    EXPECT_EQ(liste.Suchtext(), "marq");
    EXPECT_EQ(liste.ZeilenAnzahl(), 0);
    EXPECT_EQ(liste.AktEintrag(), nullptr);
    EXPECT_EQ(liste.Hinweis(), "\"marq\" wurde nicht gefunden: keine Haltestelle dieses Namens.");
    ASSERT_EQ(klang.Klaenge.size(), 1u);
    EXPECT_EQ(klang.Klaenge[0], ".Default");
    EXPECT_TRUE(liste.Taste('\b'));
    EXPECT_EQ(liste.Suchtext(), "mar");
    EXPECT_EQ(Namen(liste), vorher);
    ASSERT_NE(liste.AktEintrag(), nullptr);
    EXPECT_EQ(liste.Hinweis(), "");
}

TEST_F(HStWahlListeTest, RueckschrittAufLeeremTextTutNichtsLeerenZeigtAllesOhneAuswahl) {
    EXPECT_TRUE(liste.Taste('\b'));
    EXPECT_EQ(liste.ZeilenAnzahl(), AlleHaltestellen);
    ASSERT_TRUE(Tippen(liste, "ma"));
    EXPECT_LT(liste.ZeilenAnzahl(), AlleHaltestellen);
    ASSERT_TRUE(Tippen(liste, "\b\b"));
    EXPECT_EQ(liste.Suchtext(), "");
    EXPECT_EQ(liste.ZeilenAnzahl(), AlleHaltestellen);
    EXPECT_EQ(liste.AktZeile(), 0);  // an emptied input chooses nothing
    EXPECT_EQ(liste.AktEintrag(), nullptr);
}

TEST(HStWahlListe, Das61ZeichenWirdIgnoriert) {
    ShellTestSystem system;
    const std::string lang(60, 'a');
    system.ordner.Schreiben("LISTEN2/HALT_1", ";;" + lang + "b\r\n");
    THaltestellen hst;
    hst.LoadFromFile(system.ordner.Text() + "LISTEN2\\HALT_?");
    THStWahlListe liste;
    liste.HaltestellenLaden(hst);
    for (char c : lang) ASSERT_TRUE(liste.Taste(c)) << liste.Suchtext() << " " << liste.ZeilenAnzahl();
    EXPECT_EQ(liste.Suchtext().size(), 60u);
    EXPECT_TRUE(liste.Taste('b'));  // consumed, but ignored
    EXPECT_EQ(liste.Suchtext(), lang);
}

TEST_F(HStWahlListeTest, StrassenMitKlammerGehenInKategorie3) {
    liste.KategorieLaden(2);
    liste.KategorieLaden(3);
    std::vector<std::pair<int, std::string>> strassen;
    for (int r = 0; r < liste.ZeilenAnzahl(); ++r)
        if (liste.Zeile(r).Kategorie != 1)
            strassen.emplace_back(liste.Zeile(r).Kategorie, liste.Zeile(r).Name);
    const std::vector<std::pair<int, std::string>> erwartet{
        {2, "Marktstraße"}, {2, "Am Altmarkt"}, {3, "Lindenweg [Umland]"}};
    EXPECT_EQ(strassen, erwartet);
    EXPECT_EQ(liste.EingabeBeschriftung(), "Hal&testelle/Straße:");
    // Record numbers are the positions in the file.
    ASSERT_TRUE(liste.OrtMarkieren(3, 2));
    EXPECT_EQ(liste.AktEintrag()->Name, "Lindenweg [Umland]");
    // Hiding keeps the entries; removing drops them.
    liste.KategorieEntfernen(2, true);
    EXPECT_TRUE(liste.Geladen(2));
    liste.KategorieEntfernen(3, false);
    EXPECT_FALSE(liste.Geladen(3));
    EXPECT_EQ(liste.ZeilenAnzahl(), AlleHaltestellen);
}

TEST_F(HStWahlListeTest, FalscheKennungMeldetDenTextInHex) {
    system.StrDatei(4, {ShellTestSystem::Satz("Klinik")}, "ST\x01R9");
    ModalAntworter antworter(mrOk);
    liste.KategorieLaden(4);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    EXPECT_EQ(
        antworter.Anfragen[0].Text,
        "Ungültiges Dateiformat #BBBST R9 (Hex.: 53 54 01 52 39)#bbb der Datei " + PfadFuerAnzeige(StrassenUmgebung.Ordner) +
            "KRANKENH.STR, erwartet wird #BBBSTR02#bbb.\r\rDieser Fehler kann z. B. auftreten, wenn Sie die "
            "angegebene Datei aus einer alten Quorada-Ausgabe in diese Quorada-Ausgabe kopiert haben oder "
            "die "
            "Datei defekt ist.");
    EXPECT_TRUE(liste.Geladen(4));
    EXPECT_EQ(liste.ZeilenAnzahl(), AlleHaltestellen);
}

TEST_F(HStWahlListeTest, FehlendeDateiWirdGemeldet) {
    ModalAntworter antworter(mrOk);
    liste.KategorieLaden(5);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text,
              "Datei " + PfadFuerAnzeige(StrassenUmgebung.Ordner) + "BAEDER.STR nicht gefunden.");
    EXPECT_FALSE(liste.Geladen(5));
    EXPECT_FALSE(liste.Angezeigt(5));
}

// Record numbers are 16-bit: a file with more records than the list has room for is refused as a whole.
TEST_F(HStWahlListeTest, ZuvieleDatensaetzeWerdenNichtUebergelaufen) {
    std::vector<TStrDatensatz> saetze(HStWahlMaxEintraege, ShellTestSystem::Satz("Weg"));
    system.StrDatei(6, saetze);
    ModalAntworter antworter(mrOk);
    liste.KategorieLaden(6);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text.rfind("Zuviele Objekte für die Liste.", 0), 0u);
    EXPECT_EQ(liste.EintragAnzahl(), AlleHaltestellen);
    for (int r = 0; r < liste.ZeilenAnzahl(); ++r) EXPECT_GT(liste.Zeile(r).Nummer, 0);
}

TEST(HStWahlListe, OhneKategorieLautetDieBeschriftung) {
    THStWahlListe liste;
    EXPECT_EQ(liste.EingabeBeschriftung(), "Keine Kategorie aktiviert!");
    EXPECT_EQ(liste.EingabeBeschriftung("Haltestelle \"hier\":"), "Haltestelle \"hier\":");
}

}  // namespace
