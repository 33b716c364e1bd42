// The book-form timetable's print on a recording canvas, the marks of single cells and the rarer legends:
// italic times of a boarding-only range, the request symbol of an alighting-only range, a cell in both as an
// empty cell with its pass line, the lines of the interval cells by their role, the short traffic-day name
// when the long one is too wide, the framed departure-area letters and the legend of the trips' source line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/druck/DruckObjekte.h"
#include "foundation/druck/EnhCanvas.h"
#include "line_outputs/buchfahrplan/TaktZellenRolle.h"
#include "tests/common/AufzeichnenderCanvas.h"
#include "tests/line_outputs/buchfahrplan/BuchplanTestSystem.h"
#include "timetable/darstellung/SymbolTexte.h"

namespace {

class BuchplanDruckMarkenTest : public ::testing::Test {
protected:
    void SetUp() override {
        EditorEinstellungen->BuchplanTakteVerwenden = false;
        EditorEinstellungen->BuchplanKeineLeerzeilen = false;
        EditorEinstellungen->Buchplan24UhrZu0UhrWandeln = true;
        EditorEinstellungen->BuchplanAbfahrtsbereiche = true;
        system.Linie12Speichern();
    }
    void Laden(const std::string& nurLinie = "") {
        ASSERT_EQ(buch.Laden("12H", 1, TBuchplanFahrtMarken{}, TBuchplanZeilenMarken{}, false, nurLinie, nullptr,
                             nullptr, 0, 0),
                  0);
    }
    void Drucken(AufzeichnenderCanvas& geraet) {
        TCanvas canvas(&geraet);
        TEnhCanvas c(&canvas);
        d.Init(c, geraet.height(), geraet.width());
        buch.Drucken(d, true);
        canvas.End();
    }
    // The baseline of the stop row whose printed name starts with the text.
    double ZeileVon(const AufzeichnenderCanvas& g, const std::string& name) const {
        for (const auto& t : g.Texte)
            if (std::abs(t.Position.x() - d.X) < 1 && t.Text.rfind(name, 0) == 0) return t.Position.y();
        ADD_FAILURE() << "keine Zeile " << name << " in " << g.AlleTexte();
        return -1000;
    }
    // The column of the trip leaving the first row at the time.
    int SpalteAb(int zeit) const {
        for (int s = 1; s <= buch.SpaltenAnzahl; ++s)
            if (buch.GetZeit(s, 1) == zeit) return s;
        ADD_FAILURE() << "keine Spalte ab " << zeit;
        return 0;
    }
    static std::vector<TAufgezeichneterText> AufZeile(const AufzeichnenderCanvas& g, double y) {
        std::vector<TAufgezeichneterText> r;
        for (const auto& t : g.Texte)
            if (std::abs(t.Position.y() - y) < 1) r.push_back(t);
        return r;
    }

    BuchplanTestSystem system;
    TBuchfahrplan buch;
    TPrintData d;
};

TEST_F(BuchplanDruckMarkenTest, EinsteigebereichKursivAussteigebereichSymbol) {
    Laden();
    AufzeichnenderCanvas g{4960, 7016};
    Drucken(g);
    // Trip 5.15 boards only at Altstadt and Markt: its times there in italics, later ones upright.
    for (const char* zeit : {"515", "518"}) {
        ASSERT_EQ(g.TexteMit(zeit).size(), 1u) << zeit;
        EXPECT_TRUE(g.TexteMit(zeit)[0].Kursiv) << zeit;
    }
    ASSERT_EQ(g.TexteMit("521").size(), 1u);
    EXPECT_FALSE(g.TexteMit("521")[0].Kursiv);
    EXPECT_FALSE(g.TexteMit("600")[0].Kursiv);
    // Trip 8.30 alights on request only at Hafen and Ende: the symbol in place of 8.44 and 8.48.
    EXPECT_TRUE(g.TexteMit("844").empty());
    EXPECT_TRUE(g.TexteMit("848").empty());
    const std::string bedarf = SonderzeichenText(243);
    int aufHafen = 0, aufEnde = 0;
    const double hafen = ZeileVon(g, "Hafen"), ende = ZeileVon(g, "Ende");
    for (const auto& t : g.TexteMit(bedarf)) {
        aufHafen += std::abs(t.Position.y() - hafen) < 1;
        aufEnde += std::abs(t.Position.y() - ende) < 1;
    }
    EXPECT_EQ(aufHafen, 1) << g.AlleTexte();
    EXPECT_EQ(aufEnde, 1);
    // The two legends, the symbol in front of its text.
    const auto kursiv = g.TexteMit("Kursive");
    ASSERT_EQ(kursiv.size(), 1u) << g.AlleTexte();
    EXPECT_TRUE(kursiv[0].Kursiv);
    const auto legende = g.TexteMit(" Bedienung nur bei Bedarf zum Aussteigen");
    ASSERT_EQ(legende.size(), 1u) << g.AlleTexte();
    bool symbolDavor = false;
    for (const auto& t : AufZeile(g, legende[0].Position.y()))
        symbolDavor |= t.Text == bedarf && t.Position.x() < legende[0].Position.x();
    EXPECT_TRUE(symbolDavor);
}

TEST_F(BuchplanDruckMarkenTest, BeideBereicheLeereZelleMitDurchfahrtsstrich) {
    Laden();
    // Trip 6.00 both boards and alights only on request at Bahnhof (rows 3 and 4).
    const int s = SpalteAb(600);
    ASSERT_GT(s, 0);
    buch.BedarfHalte.EintragHinzufugen(-1, s, 3, 4);
    buch.BedarfHalte.EintragHinzufugen(+1, s, 3, 4);
    AufzeichnenderCanvas g{4960, 7016};
    Drucken(g);
    EXPECT_TRUE(g.TexteMit("606").empty()) << g.AlleTexte();
    EXPECT_TRUE(g.TexteMit("608").empty());
    EXPECT_FALSE(g.TexteMit("611").empty());
    // A vertical pass line in the 6.00 cell of each Bahnhof row (between the columns of 5.15 and 6.10),
    // from a sixth of a line below the baseline to half a line above it.
    const int h = d.LineHeight;
    std::vector<double> zeilen;
    for (const auto& t : g.Texte)
        if (std::abs(t.Position.x() - d.X) < 1 && t.Text.rfind("Bahnhof", 0) == 0) zeilen.push_back(t.Position.y());
    ASSERT_EQ(zeilen.size(), 2u);
    const double links = g.TexteMit("515")[0].Position.x();
    const double rechts = g.TexteMit("616")[0].Position.x();
    for (double y : zeilen) {
        int striche = 0;
        for (const QLineF& l : g.Linien)
            if (std::abs(l.x1() - l.x2()) < 0.5 && l.x1() > links && l.x1() < rechts &&
                std::abs(std::max(l.y1(), l.y2()) - (y + h / 6)) < 1.5 &&
                std::abs(std::min(l.y1(), l.y2()) - (y - h / 2)) < 1.5)
                ++striche;
        EXPECT_EQ(striche, 1) << y;
    }
}

TEST_F(BuchplanDruckMarkenTest, TaktzellenLinienNachRolle) {
    // One interval column of nine rows: "U WATMW O" and then one of "U B O" further right.
    const int t = -110, w = -130;
    const std::vector<std::vector<int>> spalten = {{w, -1, t, t, t, t, t, -1, w}, {w, -1, t, -1, w, -1, -1, -1, -1}};
    const int halte[] = {1, 2, 3, 4, 5, 6, 12, 13, 16};
    buch.Linie = buch.ExtLinie = "12";
    buch.VTag = 1;
    buch.SetZeilenAnzahl(9);
    buch.SetSpaltenAnzahl(3);
    for (int z = 1; z <= 9; ++z) {
        buch.HStNummern[static_cast<std::size_t>(z)] = static_cast<std::int16_t>(halte[z - 1]);
        buch.SetZeit(1, z, 500 + z);
        buch.SetZeit(2, z, spalten[0][static_cast<std::size_t>(z - 1)]);
        buch.SetZeit(3, z, spalten[1][static_cast<std::size_t>(z - 1)]);
    }
    TBuchplanZeilenMarken alle{};
    alle.fill(true);
    std::string rollen;
    for (int s = 2; s <= 3; ++s)
        for (int z = 1; z <= 9; ++z) rollen += TaktZellenRolle(buch, s, z, alle);
    ASSERT_EQ(rollen, "U WATMW OU B O    ");
    AufzeichnenderCanvas g{4960, 7016};
    Drucken(g);
    const int h = d.LineHeight;
    // Short horizontal lines (within one cell) per row, by their height over the baseline.
    auto strich = [&](double y, double ab) {
        for (const QLineF& l : g.Linien)
            if (std::abs(l.y1() - l.y2()) < 1 && std::abs(l.x2() - l.x1()) < g.width() / 8 &&
                std::abs(l.y1() - (y + ab)) < 0.5)
                return true;
        return false;
    };
    const char* namen[] = {"Altstadt", "Markt", "Bahnhof", "Schule", "Hafen", "Ende", "Anschluss nach Hafen",
                           "Zubringer von Schule", "Rabenwald Gewerbegebiet"};
    int geprueft = 0;
    for (int z = 1; z <= 9; ++z) {
        const double y = ZeileVon(g, namen[z - 1]);
        for (int s = 0; s < 2; ++s) {
            const char rolle = rollen[static_cast<std::size_t>(s * 9 + z - 1)];
            if (rolle == ' ' || rolle == 'A' || rolle == 'T' || rolle == 'M') continue;
            ++geprueft;
            const bool unten = rolle == 'U' || rolle == 'B';
            const bool oben = rolle == 'O' || rolle == 'B';
            if (unten) {
                EXPECT_TRUE(strich(y, 2)) << rolle << " in Zeile " << z;
            }
            if (oben) {
                EXPECT_TRUE(strich(y, -h * 2 / 3)) << rolle << " in Zeile " << z;
            }
            if (rolle == 'W') {
                EXPECT_TRUE(strich(y, -h / 4)) << "W in Zeile " << z;
            }
        }
        // Rows with no line-drawing role in either column draw none of these lines.
        if (rollen[static_cast<std::size_t>(z - 1)] == 'A' && rollen[static_cast<std::size_t>(9 + z - 1)] == ' ') {
            EXPECT_FALSE(strich(y, 2)) << z;
            EXPECT_FALSE(strich(y, -h * 2 / 3)) << z;
            EXPECT_FALSE(strich(y, -h / 4)) << z;
        }
    }
    EXPECT_EQ(geprueft, 7);
    for (const char* text : {"alle", "10", "Min"}) EXPECT_FALSE(g.TexteMit(text).empty()) << text;
}

TEST_F(BuchplanDruckMarkenTest, KurznameDesVerkehrstagsWennZuBreit) {
    Laden();
    // A narrow page leaves room for few columns: "Montag bis Freitag (...)" is wider than them.
    AufzeichnenderCanvas g{1600, 7016};
    Drucken(g);
    EXPECT_FALSE(g.TexteMit("Mo-Fr (nur an Schultagen)").empty()) << g.AlleTexte();
    EXPECT_TRUE(g.TexteMit("Montag bis Freitag (nur an Schultagen)").empty());
    // A full page keeps the long name.
    AufzeichnenderCanvas breit{4960, 7016};
    TPrintData d2;
    {
        TCanvas canvas(&breit);
        TEnhCanvas c(&canvas);
        d2.Init(c, breit.height(), breit.width());
        buch.Drucken(d2, true);
        canvas.End();
    }
    EXPECT_FALSE(breit.TexteMit("Montag bis Freitag (nur an Schultagen)").empty());
}

TEST_F(BuchplanDruckMarkenTest, AbfahrtsbereicheGerahmtInZeileUndLegende) {
    Laden();
    AufzeichnenderCanvas g{4960, 7016};
    Drucken(g);
    const std::string a = BuchstabeSymbolText('A'), b = BuchstabeSymbolText('B');
    const auto legende = g.TexteMit(" Abfahrtsbereiche");
    ASSERT_EQ(legende.size(), 1u) << g.AlleTexte();
    std::vector<TAufgezeichneterText> davor;
    for (const auto& t : AufZeile(g, legende[0].Position.y()))
        if (t.Position.x() < legende[0].Position.x()) davor.push_back(t);
    std::sort(davor.begin(), davor.end(),
              [](const auto& x, const auto& y) { return x.Position.x() < y.Position.x(); });
    std::string folge;
    for (const auto& t : davor) folge += t.Text;
    EXPECT_EQ(folge, a + b);
    // The letters also follow their stops' names in the rows.
    bool altstadt = false, schule = false;
    for (const auto& t : AufZeile(g, ZeileVon(g, "Altstadt"))) altstadt |= t.Text.find(a) != std::string::npos;
    for (const auto& t : AufZeile(g, ZeileVon(g, "Schule"))) schule |= t.Text.find(b) != std::string::npos;
    EXPECT_TRUE(altstadt) << g.AlleTexte();
    EXPECT_TRUE(schule);
}

TEST_F(BuchplanDruckMarkenTest, FahrtenStammenAusDerLinie) {
    Laden("12E");
    ASSERT_EQ(buch.SpaltenAnzahl, 1);
    AufzeichnenderCanvas g{4960, 7016};
    Drucken(g);
    EXPECT_NE(g.AlleTexte().find("Fahrten stammen aus dem Fahrplan der Linie 12."), std::string::npos)
        << g.AlleTexte();
    EXPECT_EQ(g.AlleTexte().find("(intern"), std::string::npos);
    // An internal key that differs from the passengers' number is named too.
    buch.ExtLinie = "S12";
    AufzeichnenderCanvas g2{4960, 7016};
    TPrintData d2;
    {
        TCanvas canvas(&g2);
        TEnhCanvas c(&canvas);
        d2.Init(c, g2.height(), g2.width());
        buch.Drucken(d2, true);
        canvas.End();
    }
    EXPECT_NE(g2.AlleTexte().find("Fahrten stammen aus dem Fahrplan der Linie S12. (intern 12)"), std::string::npos)
        << g2.AlleTexte();
}

}  // namespace
