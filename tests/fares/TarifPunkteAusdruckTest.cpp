// The route tariff printed on a recording canvas: where a value shared by consecutive points is written and
// which lines join it, the first row without values, the table columns of the window (part routes keeping
// their column), and the identity by which the print tray knows a route again.
#include <gtest/gtest.h>

#include <cmath>

#include "fares/TarifPunkteAusdruck.h"
#include "foundation/druck/EnhCanvas.h"
#include "tests/common/AufzeichnenderCanvas.h"
#include "tests/fares/TarifPunkteTestHilfe.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

class TarifPunkteAusdruckTest : public TarifGlobaleObjekte {
protected:
    // Prints the route alone on an A4-like page of the recording canvas.
    void Drucken(const TTarifPunkte& punkte) {
        TCanvas canvas(&geraet);
        TEnhCanvas c(&canvas);
        d.Init(c, geraet.height(), geraet.width());
        ausdruck.Punkte.Assign(punkte);
        start = d.Y;
        ausdruck.Drucken(d, true);
        canvas.End();
    }
    // Baseline of the row of point i: title line, half a line, header line.
    int Zeile(int i) const {
        return start + d.LineHeight + d.LineHeight / 2 + d.LineHeight + i * d.LineHeight;
    }
    int Spalte(double einheiten) const { return d.X + static_cast<int>(einheiten * d.HUnit); }
    bool HatLinie(double x1, double y1, double x2, double y2) const {
        for (const QLineF& l : geraet.Linien)
            if (std::abs(l.x1() - x1) <= 1 && std::abs(l.y1() - y1) <= 1 && std::abs(l.x2() - x2) <= 1 &&
                std::abs(l.y2() - y2) <= 1)
                return true;
        return false;
    }
    // Lines inside the cell's x range and the row band of point i.
    int LinienImBand(int i, double xa, double xb) const {
        const int q = d.LineHeight / 4;
        int n = 0;
        for (const QLineF& l : geraet.Linien) {
            const double ym = (l.y1() + l.y2()) / 2;
            if (std::min(l.x1(), l.x2()) > xa + 1 && std::max(l.x1(), l.x2()) < xb - 1 &&
                ym > Zeile(i) - d.LineHeight + q - d.LineHeight / 2 && ym < Zeile(i) + q - d.LineHeight / 2)
                ++n;
        }
        return n;
    }

    AufzeichnenderCanvas geraet{4960, 7016};
    TPrintData d;
    TTarifPunkteAusdruck ausdruck;
    int start = 0;
};

}  // namespace

// Points 3 to 6 share zone 305: written in rows 4 and 6, closing lines at the middles of rows 3 and 6, row 5
// only the vertical line; the first row shows no value.
TEST_F(TarifPunkteAusdruckTest, GemeinsameZoneEinmalJeLauf) {
    auto route = Route({{1, {301}},
                        {2, {302}},
                        {3, {303}},
                        {4, {305}},
                        {5, {305}},
                        {6, {305}},
                        {7, {305}},
                        {8, {306}},
                        {9, {307}}});
    Segment(*route, "510H", 0);
    Drucken(*route);
    const int h = d.LineHeight, q = h / 4;
    const auto werte = geraet.TexteMit("305");
    ASSERT_EQ(werte.size(), 2u) << geraet.AlleTexte();
    EXPECT_NEAR(werte[0].Position.y(), Zeile(4) - h / 2, 1);
    EXPECT_NEAR(werte[1].Position.y(), Zeile(6) - h / 2, 1);
    const int xa = Spalte(45), xb = Spalte(49);
    EXPECT_TRUE(HatLinie(xa, Zeile(3) - q, xb, Zeile(3) - q)) << "closing line in the middle of row 3";
    EXPECT_TRUE(HatLinie(xa, Zeile(6) - q, xb, Zeile(6) - q)) << "closing line in the middle of row 6";
    const int xm = Spalte(45) + 4 * d.HUnit / 2;
    EXPECT_TRUE(HatLinie(xm, Zeile(5) - h - q, xm, Zeile(5) - q)) << "row 5: the vertical line";
    // Zones that no neighbour shares are not written; the first row never shows a value.
    for (const char* zone : {"301", "302", "303", "306", "307"})
        EXPECT_TRUE(geraet.TexteMit(zone).empty()) << zone;
    EXPECT_EQ(LinienImBand(0, Spalte(45), Spalte(49)), 0);
}

// Two consecutive points with one ring show its letter once, between their rows; a run at the start and
// at the end of the route is written on the rows themselves.
TEST_F(TarifPunkteAusdruckTest, RingZweierLaufZwischenDenZeilen) {
    auto route = Route({{1, {}, 0, {}, {1}},
                        {2, {}, 0, {}, {2}},
                        {3, {}, 0, {}, {3}},
                        {4, {}, 0, {}, {3}},
                        {5, {}, 0, {}, {4}},
                        {6, {}, 0, {}, {5}},
                        {7, {}, 0, {}, {5}}});
    Segment(*route, "510H", 0);
    Drucken(*route);
    const int h = d.LineHeight;
    const auto c = geraet.TexteMit("C");
    ASSERT_EQ(c.size(), 1u) << geraet.AlleTexte();
    EXPECT_NEAR(c[0].Position.y(), Zeile(3) - h / 2, 1);
    EXPECT_TRUE(c[0].Fett);
    const auto e = geraet.TexteMit("E");
    ASSERT_EQ(e.size(), 1u);
    EXPECT_NEAR(e[0].Position.y(), Zeile(6), 1) << "the route's last point: on its own row";
    EXPECT_TRUE(geraet.TexteMit("A").empty());
}

TEST_F(TarifPunkteAusdruckTest, KopfUndFuss) {
    auto route = Route({{1, {301}}, {2, {301}}});
    Segment(*route, "510H", 0);
    Drucken(*route);
    const std::string alle = geraet.AlleTexte();
    for (const char* text :
         {"Streckentarifierung", "Zg: Zahlgrenzen, AB: Varnholm AB", "  Linie", " Haltestellen",
          " Tarifzonen", "Alle Angaben ohne Gewähr. Nummern der Zahlgrenzen sind willkürlich gewählt."})
        EXPECT_NE(alle.find(text), std::string::npos) << text;
    EXPECT_TRUE(geraet.TexteMit("Streckentarifierung")[0].Fett);
    // An empty list prints the header and footer only.
    TTarifPunkte leer;
    AufzeichnenderCanvas zweites(4960, 7016);
    TCanvas canvas(&zweites);
    TEnhCanvas c(&canvas);
    TPrintData d2;
    d2.Init(c, zweites.height(), zweites.width());
    TTarifPunkteAusdruck a;
    a.Drucken(d2, true);
    canvas.End();
    EXPECT_FALSE(zweites.TexteMit("Streckentarifierung").empty());
    EXPECT_NE(zweites.AlleTexte().find("Alle Angaben ohne Gewähr."), std::string::npos);
}

// The window's table: part routes keep the column of the number that continues from the row above.
TEST_F(TarifPunkteAusdruckTest, TeilstreckenBleibenInIhrerSpalte) {
    auto route = Route({{1, {}, 0, {}, {}, {}, 7, -1},
                        {2, {}, 0, {}, {}, {}, 8, 7},
                        {3, {}, 0, {}, {}, {}, 8, 9},
                        {4, {}, 0, {}, {}, {}, 10, -1}});
    Segment(*route, "510H", 0);
    THaltestellen haltestellen;
    const auto zeilen = TarifpunkteZeilen(*route, haltestellen);
    ASSERT_EQ(zeilen.size(), 4u);
    const std::pair<const char*, const char*> erwartet[] = {{"7", ""}, {"7", "8"}, {"9", "8"}, {"10", ""}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(zeilen[i][4], erwartet[i].first) << i;
        EXPECT_EQ(zeilen[i][5], erwartet[i].second) << i;
        EXPECT_EQ(zeilen[i][0], std::to_string(i + 1));
        EXPECT_EQ(zeilen[i][1], "510");
    }
}

// The identity: equal routes are equal, another zone makes another.
TEST_F(TarifPunkteAusdruckTest, KennungNachInhalt) {
    auto route = Route({{1, {301}}, {2, {302}}});
    TTarifPunkteAusdruck a, b;
    a.Punkte.Assign(*route);
    b.Punkte.Assign(*route);
    a.KennungBerechnen();
    b.KennungBerechnen();
    EXPECT_EQ(a.Kennung, b.Kennung);
    // 2 points + 352 + stops 1+1 and 2+2 + markers 0 + zones 301, 302 and the empty slots (-1 each: 3 zone
    // slots and 4 of each other group per point).
    EXPECT_EQ(a.Kennung, 2 + 352 + 2 + 4 + 301 + 302 - 2 * 15);
    b.Punkte.Items(1)->Tarifzonen.Werte[0] = 303;
    b.KennungBerechnen();
    EXPECT_NE(a.Kennung, b.Kennung);
}
