// The book-form timetable printed on a recording canvas: the blocks across the page (interval columns
// never split from their neighbours, progress with too few columns), the cells, the marks above the
// trips, the header and the legends, and a second print drawing the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/druck/DruckObjekte.h"
#include "foundation/druck/EnhCanvas.h"
#include "line_outputs/buchdruck/BuchplanDruck.h"
#include "line_outputs/buchfahrplan/TaktCodes.h"
#include "tests/common/AufzeichnenderCanvas.h"
#include "tests/line_outputs/buchfahrplan/BuchplanTestSystem.h"
#include "timetable/darstellung/SymbolTexte.h"

namespace {

// ---- blocks ----

struct BlockFall {
    const char* Name;
    int Spalten;
    std::vector<int> Takt;  // interval columns
    int ProBlock;
    std::vector<std::pair<int, int>> Bloecke;
};

std::ostream& operator<<(std::ostream& os, const BlockFall& f) {
    return os << f.Name;
}

class BuchplanBloecke : public ::testing::TestWithParam<BlockFall> {};

TEST_P(BuchplanBloecke, SpaltenJeBlock) {
    const BlockFall& f = GetParam();
    TBuchfahrplan buch;
    buch.SetZeilenAnzahl(2);
    buch.SetSpaltenAnzahl(f.Spalten);
    for (int s = 1; s <= f.Spalten; ++s) buch.SetZeit(s, 1, 600 + s);
    for (int s : f.Takt) buch.SetZeit(s, 1, TaktCode(10, 0, 0));
    TPrintData d;
    TBuchplanDruck druck(buch, d);
    druck.SpaltenProBlock = f.ProBlock;
    std::vector<std::pair<int, int>> bloecke;
    int b = 1;
    while (b <= f.Spalten && bloecke.size() < 100) {
        if (b > 1 && buch.HatTaktZelle(b)) --b;
        const int j = druck.BlockEnde(b);
        bloecke.emplace_back(b, j);
        b = druck.BlockAnfang(j);
    }
    EXPECT_EQ(bloecke, f.Bloecke);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, BuchplanBloecke,
    ::testing::Values(BlockFall{"OhneTakt", 7, {}, 3, {{1, 3}, {4, 6}, {7, 7}}},
                      // Column 4 would open the second block: the trip before it opens it again.
                      BlockFall{"TaktOeffnetBlock", 7, {4}, 3, {{1, 3}, {3, 5}, {6, 7}}},
                      // Column 3 would end the first block: it moves to the next one.
                      BlockFall{"TaktEndetKeinenBlock", 7, {3}, 3, {{1, 2}, {2, 4}, {5, 7}}},
                      // Fewer than three columns across the page: every block still moves on.
                      BlockFall{"EineSpalteMitTakt", 5, {2, 4}, 1, {{1, 3}, {3, 5}}},
                      BlockFall{"ZweiSpaltenMitTakt", 6, {3}, 2, {{1, 2}, {2, 4}, {5, 6}}},
                      BlockFall{"KeineSpalte", 3, {}, 0, {{1, 1}, {2, 2}, {3, 3}}}),
    [](const ::testing::TestParamInfo<BlockFall>& i) { return std::string(i.param.Name); });

// ---- the print ----

class BuchplanDruckTest : public ::testing::Test {
protected:
    void SetUp() override {
        EditorEinstellungen->BuchplanTakteVerwenden = true;
        EditorEinstellungen->BuchplanKeineLeerzeilen = false;
        EditorEinstellungen->Buchplan24UhrZu0UhrWandeln = true;
        system.Linie12Speichern();
    }
    // Loads 12H (or the given key and type) and prints it alone on an A4 page of the recording canvas.
    void Laden(const std::string& linie = "12H", int vtag = 1) {
        ASSERT_EQ(BuchplanTestSystem::Laden(buch, linie, vtag), 0);
    }
    void Drucken(AufzeichnenderCanvas& geraet) {
        TCanvas canvas(&geraet);
        TEnhCanvas c(&canvas);
        d.Init(c, geraet.height(), geraet.width());
        buch.Drucken(d, true);
        canvas.End();
    }
    // The baseline of the first text at the left start containing the part (a stop row or a legend).
    double ZeileVon(const AufzeichnenderCanvas& g, const std::string& teil) const {
        for (const auto& t : g.Texte)
            if (std::abs(t.Position.x() - d.X) < 1 && t.Text.find(teil) != std::string::npos)
                return t.Position.y();
        ADD_FAILURE() << "kein Text mit " << teil;
        return -1;
    }
    static std::vector<TAufgezeichneterText> AufZeile(const AufzeichnenderCanvas& g, double y) {
        std::vector<TAufgezeichneterText> r;
        for (const auto& t : g.Texte)
            if (std::abs(t.Position.y() - y) < 1) r.push_back(t);
        return r;
    }
    // Index in the text list of the first text containing the part (-1 none).
    static int Stelle(const AufzeichnenderCanvas& g, const std::string& teil) {
        for (std::size_t i = 0; i < g.Texte.size(); ++i)
            if (g.Texte[i].Text.find(teil) != std::string::npos) return static_cast<int>(i);
        return -1;
    }

    BuchplanTestSystem system;
    TBuchfahrplan buch;
    TPrintData d;
};

TEST_F(BuchplanDruckTest, ZellenTakteUndKopf) {
    Laden();
    AufzeichnenderCanvas g{4960, 7016};
    Drucken(g);
    const std::string alle = g.AlleTexte();
    for (const char* text : {"Haltestellen", "Montag bis Freitag (nur an Schultagen)", "alle", "10", "Min",
                             "515", "005", "ab", "an"})
        EXPECT_FALSE(g.TexteMit(text).empty()) << text << " in " << alle;
    EXPECT_TRUE(g.TexteMit("2405").empty());
    // 23.47 at Ende is 0.05 of the next day: "005" on Ende's row.
    ASSERT_EQ(g.TexteMit("005").size(), 1u);
    EXPECT_EQ(g.TexteMit("005")[0].Position.y(), ZeileVon(g, "Ende"));
    // The interval column: its texts sit in one column, lines across it.
    const auto alleText = g.TexteMit("alle");
    const auto minText = g.TexteMit("Min");
    ASSERT_FALSE(alleText.empty());
    ASSERT_FALSE(minText.empty());
    EXPECT_LT(alleText[0].Position.y(), minText[0].Position.y());
}

TEST_F(BuchplanDruckTest, DreiStellenUndMinutenInUZZeilen) {
    Laden();
    buch.SetZeit(1, 1, 45);
    // Row 3 becomes a "-UZoben" row: its cells are time differences, printed in minutes.
    buch.HStNummern[3] = 7;
    buch.SetZeit(1, 3, 112);
    AufzeichnenderCanvas g{4960, 7016};
    Drucken(g);
    ASSERT_EQ(g.TexteMit("045").size(), 1u) << g.AlleTexte();
    EXPECT_EQ(g.TexteMit("045")[0].Position.y(), ZeileVon(g, "Altstadt"));
    ASSERT_EQ(g.TexteMit("72").size(), 1u) << g.AlleTexte();
    EXPECT_TRUE(g.TexteMit("112").empty());
}

TEST_F(BuchplanDruckTest, HaltMarkenNichtGedruckt) {
    Laden();
    buch.SetZeit(1, 7, 10000 + 533);  // alighting only at Ende
    AufzeichnenderCanvas g{4960, 7016};
    Drucken(g);
    EXPECT_FALSE(g.TexteMit("533").empty()) << g.AlleTexte();
    EXPECT_TRUE(g.TexteMit("10533").empty());
}

TEST_F(BuchplanDruckTest, Null24UhrAusDrucktZeitWieGegeben) {
    EditorEinstellungen->Buchplan24UhrZu0UhrWandeln = false;
    Laden();
    AufzeichnenderCanvas g{4960, 7016};
    Drucken(g);
    EXPECT_FALSE(g.TexteMit("2405").empty()) << g.AlleTexte();
    EXPECT_TRUE(g.TexteMit("005").empty());
}

TEST_F(BuchplanDruckTest, FussnotenMarkeUeberErsterZeit) {
    Laden();
    // Trip 5.15 (column 1, footnote 5) now starts at the third printed row.
    buch.SetZeit(1, 1, TBuchfahrplan::KeineZeit);
    buch.SetZeit(1, 2, TBuchfahrplan::KeineZeit);
    const int marke = buch.Fussnoten.IndexOf(5) + 1;
    const std::string text = NummerSymbolText(marke);
    AufzeichnenderCanvas g{4960, 7016};
    Drucken(g);
    const double markt = ZeileVon(g, "Markt");
    bool gefunden = false;
    for (const auto& t : AufZeile(g, markt)) gefunden |= t.Text == text;
    EXPECT_TRUE(gefunden) << g.AlleTexte();
    // The cell is set back: a second print draws the same.
    EXPECT_EQ(buch.GetZeit(1, 2), TBuchfahrplan::KeineZeit);
    AufzeichnenderCanvas g2{4960, 7016};
    TPrintData d2;
    {
        TCanvas canvas(&g2);
        TEnhCanvas c(&canvas);
        d2.Init(c, g2.height(), g2.width());
        buch.Drucken(d2, true);
        canvas.End();
    }
    EXPECT_EQ(g.AlleTexte(), g2.AlleTexte());
    EXPECT_EQ(g.Linien.size(), g2.Linien.size());
}

TEST_F(BuchplanDruckTest, FussnoteAnErsterZeileInDerMarkenzeile) {
    Laden();
    const std::string text = NummerSymbolText(buch.Fussnoten.IndexOf(5) + 1);
    AufzeichnenderCanvas g{4960, 7016};
    Drucken(g);
    // Above the first stop row (Altstadt), below the header rule: the mark row.
    const double altstadt = ZeileVon(g, "Altstadt");
    bool oben = false;
    for (const auto& t : g.TexteMit(text))
        if (t.Position.y() < altstadt && t.Position.y() > altstadt - 2 * d.LineHeight) oben = true;
    EXPECT_TRUE(oben) << g.AlleTexte();
}

TEST_F(BuchplanDruckTest, LegendenInIhrerReihenfolge) {
    Laden();
    buch.MitDeaktivierten = true;
    buch.ZeitraumAnfang = DatumKodieren(2026, 6, 1);
    AufzeichnenderCanvas g{4960, 7016};
    Drucken(g);
    const std::vector<std::string> reihe = {"Enthält nur Fahrten",
                                            "nicht am 24.12.",
                                            "Kursive",
                                            "Bedienung nur bei Bedarf zum Aussteigen",
                                            " Hält nur bei Bedarf",
                                            " Abfahrtsbereiche",
                                            "Fahrplanhinweis"};
    int vorher = -1;
    for (const std::string& teil : reihe) {
        const int i = Stelle(g, teil);
        EXPECT_GT(i, vorher) << teil << " in " << g.AlleTexte();
        vorher = std::max(vorher, i);
    }
    EXPECT_NE(g.AlleTexte().find("deaktivierte"), std::string::npos);
}

TEST_F(BuchplanDruckTest, KeineLeerzeilenNurImBlockOhneZeiten) {
    EditorEinstellungen->BuchplanTakteVerwenden = false;
    Laden();
    // Set after loading, as for a timetable already in the print tray: the print reads it.
    EditorEinstellungen->BuchplanKeineLeerzeilen = true;
    // Hafen keeps a time in the last column only; a narrow page splits the table into several blocks.
    const int hafen = 6;
    for (int s = 1; s < buch.SpaltenAnzahl; ++s) buch.SetZeit(s, hafen, TBuchfahrplan::KeineZeit);
    AufzeichnenderCanvas g{2400, 7016};
    Drucken(g);
    auto anfaenge = [&](const std::string& name) {
        return std::count_if(g.Texte.begin(), g.Texte.end(),
                             [&](const TAufgezeichneterText& t) { return t.Text.rfind(name, 0) == 0; });
    };
    EXPECT_GT(anfaenge("Schule"), 1) << g.AlleTexte();
    EXPECT_EQ(anfaenge("Hafen"), 1) << g.AlleTexte();
}

TEST_F(BuchplanDruckTest, LeereTabelleKeinBetrieb) {
    buch.Linie = buch.ExtLinie = "12";
    buch.VTag = 1;
    AufzeichnenderCanvas g{4960, 7016};
    Drucken(g);
    EXPECT_FALSE(g.TexteMit("Kein Betrieb").empty()) << g.AlleTexte();
    EXPECT_FALSE(g.TexteMit("Montag bis Freitag").empty());
}

TEST_F(BuchplanDruckTest, NachtbusNaechteAuf) {
    Laden();
    buch.VMittel = 12;
    buch.LinienFussnote = 0;
    AufzeichnenderCanvas g{4960, 7016};
    Drucken(g);
    EXPECT_FALSE(g.TexteMit("Nächte auf Montag bis Freitag").empty()) << g.AlleTexte();
}

}  // namespace
