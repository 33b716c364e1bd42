// The page of a stop timetable: lengths and positions on the 19.69 cm layout (paper factor, narrow and
// wide pages, the program's height scale), the rectangles and numbers of every format, the row limit of
// the route band, frames and coloured boxes, on a recording canvas of 200 units per centimetre.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/Rechteck.h"
#include "settings/QuoradaEinstellungen.h"
#include "stop_timetables/modell/HStPlanDaten.h"
#include "stop_timetables/zeichnen/HStPlanZeichnung.h"
#include "tests/common/AufzeichnenderCanvas.h"
#include "tests/stop_timetables/HStPlanZeichenTestHilfe.h"
#include "timetable/GlobaleObjekte.h"

namespace {

// The page geometry alone, from the run's settings without a timetable.
class HStPlanZeichnungTest : public HStPlanZeichenTest {
protected:
    HStPlanZeichnungTest() : HStPlanZeichenTest(4200, 6000) {}

    // A drawing of a page breite x hoehe cm, printed (not on screen) unless told.
    std::unique_ptr<THStPlanZeichnung> Zeichnung(double breite, double hoehe, double offsetOben = 0,
                                                 double offsetLinks = 0, bool bildschirm = false) {
        // Each call builds a new drawing on the fixture's canvas. Changes to daten or to the
        // program settings made before the call are what the drawing starts from. That is why the
        // loops below build one drawing per case instead of reusing one.
        return std::make_unique<THStPlanZeichnung>(enh, daten, nullptr, bildschirm, offsetOben, offsetLinks,
                                                   breite, hoehe, 1);
    }

    // daten is one object shared by every case of a test. A field set for one loop case stays set
    // for the next unless the case writes it again. The loops therefore write RundeEcken,
    // PapierFormat and FahrzeitDarstellung before each drawing.
    THStPlanDaten daten;
};

// All four fields are compared with a tolerance of 1e-6 cm, so sums such as 2.4 + 4.78 need not be
// exact in floating point. The name is attached to each failure, so a failing row in a table of
// cases can be told apart.
void ErwarteRechteck(const TRechteck& r, double oben, double hoehe, double links, double breite,
                     const std::string& name) {
    EXPECT_NEAR(r.Oben, oben, 1e-6) << name;
    EXPECT_NEAR(r.Hoehe, hoehe, 1e-6) << name;
    EXPECT_NEAR(r.Links, links, 1e-6) << name;
    EXPECT_NEAR(r.Breite, breite, 1e-6) << name;
}

// The test pins down truncation toward zero in the centimetre-to-unit conversion. 0.0049 cm is
// 0.98 units and gives 0, and 0.005 cm gives exactly one unit. -0.004 cm is -0.8 units and gives
// 0, where rounding down would give -1. XZuCm and YZuCm divide by 200, so 300 units is 1.5 cm.
TEST_F(HStPlanZeichnungTest, LaengenWerdenAbgeschnittenNichtGerundet) {
    auto z = Zeichnung(HStPlanLayoutBreite, 29.7);
    EXPECT_EQ(z->CmZuX(0.004), 0);
    EXPECT_EQ(z->CmZuX(0.0049), 0);
    EXPECT_EQ(z->CmZuX(0.005), 1);
    EXPECT_EQ(z->CmZuX(1), 200);
    EXPECT_EQ(z->CmZuX(-0.004), 0);  // toward zero, not down
    EXPECT_EQ(z->CmZuY(0.004), 0);
    EXPECT_EQ(z->CmZuY(2.5), 500);
    EXPECT_DOUBLE_EQ(z->XZuCm(300), 1.5);
    EXPECT_DOUBLE_EQ(z->YZuCm(300), 1.5);
}

// Only the program-wide setting scales vertical lengths; daten.HohenskalierungProzent does not. At
// 50 %, CmZuY(4) is 4 × 200 × 0.5 = 400, while CmZuX(4) stays 800. YPosition(3) with a 1 cm top
// offset gives (3 + 1) × 200 × 0.5 = 400, so the offset is scaled as well.
TEST_F(HStPlanZeichnungTest, HoehenskalierungKommtAusDenProgrammeinstellungen) {
    // The run's copy says 100, the program's settings 50: vertical lengths halve, horizontal ones stay.
    QuoradaEinstellungen->HStPlan().HohenskalierungProzent = 50;
    daten.HohenskalierungProzent = 100;
    auto z = Zeichnung(HStPlanLayoutBreite, 29.7, 1.0, 1.0);
    EXPECT_EQ(z->CmZuY(4), 400);
    EXPECT_EQ(z->CmZuX(4), 800);
    EXPECT_EQ(z->YPosition(3), 400);  // (3 + 1) cm at half scale
    EXPECT_DOUBLE_EQ(z->YZuCm(400), 4.0);
    EXPECT_DOUBLE_EQ(z->XZuCm(800), 4.0);

    // And the other way round: the run's copy alone changes nothing.
    QuoradaEinstellungen->HStPlan().HohenskalierungProzent = 100;
    daten.HohenskalierungProzent = 50;
    EXPECT_EQ(Zeichnung(HStPlanLayoutBreite, 29.7)->CmZuY(4), 800);
}

// Each case checks the static factor first and then the conversions of a drawing built with that
// format. The drawing is printed unless bildschirm is set. Both axes take the same factor: 10 cm
// in A5 gives trunc(0.7071 × 2000) = 1414 units and in A6 gives 1000. Code 17 is not a known
// format and keeps 1.0. On screen, A6 keeps 1.0 as well.
TEST_F(HStPlanZeichnungTest, PapierfaktorNachPapierformat) {
    struct Fall {
        bool bildschirm;
        std::int32_t format;
        double faktor;
    };
    const std::vector<Fall> faelle = {
        {false, THStPlanEinstellungen::PapierA4Hoch, 1.0},
        {false, THStPlanEinstellungen::PapierA5Quer, 0.7071},
        {false, THStPlanEinstellungen::PapierA5Hoch, 0.7071},
        {false, THStPlanEinstellungen::PapierA6Hoch, 0.5},
        {false, 17, 1.0},
        {true, THStPlanEinstellungen::PapierA6Hoch, 1.0},
    };
    for (const Fall& f : faelle) {
        EXPECT_DOUBLE_EQ(THStPlanZeichnung::PapierfaktorFur(f.bildschirm, f.format), f.faktor)
            << f.format << (f.bildschirm ? " Bildschirm" : "");
        // The format is written into daten before the drawing is built for this case.
        daten.PapierFormat = f.format;
        auto z = Zeichnung(HStPlanLayoutBreite, 29.7, 0, 0, f.bildschirm);
        EXPECT_EQ(z->CmZuX(10), static_cast<int>(std::trunc(f.faktor * 2000))) << f.format;
        EXPECT_EQ(z->CmZuY(10), static_cast<int>(std::trunc(f.faktor * 2000))) << f.format;
    }
}

TEST_F(HStPlanZeichnungTest, VolleBreiteBeginntEineEinheitNachDemRand) {
    auto z = Zeichnung(HStPlanLayoutBreite, 29.7, 0.5, 0.75);
    EXPECT_DOUBLE_EQ(z->Querfaktor, 1.0);
    EXPECT_EQ(z->XPosition(0), z->CmZuX(0.75) + 1);
    EXPECT_EQ(z->XPosition(0), 151);
    EXPECT_EQ(z->XPosition(HStPlanLayoutBreite), 150 + 3938 + 1);
    EXPECT_EQ(z->YPosition(0), 100);
    EXPECT_EQ(z->YPosition(2), 500);
}

// On an 18 cm page, Querfaktor is about 0.905. The layout spans about 0.99 × 3600 = 3564 units,
// with roughly 18 units free on each side. The checks allow 2 units for truncation. Only
// horizontal lengths shrink: CmZuX(10) is trunc(0.905 × 2000) ≈ 1809, while CmZuY(10) stays 2000.
TEST_F(HStPlanZeichnungTest, SchmaleSeitenWerdenSkaliertUndZentriert) {
    // An 18 cm page: the layout is scaled by 18 x 0.99 / 19.69 and the 1 % left over is split evenly.
    auto z = Zeichnung(18.0, 29.7);
    EXPECT_DOUBLE_EQ(z->Querfaktor, 18.0 * 0.99 / 19.69);
    const int links = z->XPosition(0);
    const int rechts = z->XPosition(HStPlanLayoutBreite);
    const int seite = 18 * 200;
    EXPECT_GT(links, 1);
    EXPECT_LT(rechts, seite);
    EXPECT_NEAR(links, seite - rechts, 2);         // centred
    EXPECT_NEAR(rechts - links, 0.99 * seite, 2);  // 99 % of the page width
    EXPECT_EQ(z->CmZuY(10), 2000);                 // vertical lengths stay
    EXPECT_EQ(z->CmZuX(10), static_cast<int>(std::trunc(z->Querfaktor * 2000)));

    // A wider page is not enlarged, only centred.
    auto breit = Zeichnung(21.0, 29.7);
    EXPECT_DOUBLE_EQ(breit->Querfaktor, 1.0);
    // On a 21 cm page the spare 1.31 cm is split evenly. The left edge is trunc(0.655 × 200) = 131
    // plus the usual one unit, giving 132.
    EXPECT_EQ(breit->XPosition(0), static_cast<int>(std::trunc((21.0 - 19.69) / 2 * 200)) + 1);
    EXPECT_EQ(breit->CmZuX(10), 2000);
}

// ---- the rectangles of every format ----

struct TRechteckFall {
    std::int32_t layout;
    bool nachtBus;
    bool merkmal;
    bool rundeEcken;
    // The page height in cm passed to the drawing. The rectangles near the bottom, such as Legende
    // and Fusszeile, are measured from it.
    double hoehe;
    const char* name;
    // Oben, Hoehe, Links, Breite of the named rectangle
    double o, h, l, b;
};

// Each coordinate may differ by one unit, which absorbs truncation and the one-unit shortening at
// line ends.
bool GleicheLinie(const QLineF& a, const QLineF& b) {
    return std::abs(a.x1() - b.x1()) <= 1 && std::abs(a.y1() - b.y1()) <= 1 &&
           std::abs(a.x2() - b.x2()) <= 1 && std::abs(a.y2() - b.y2()) <= 1;
}

// Maps a case's name to the member of that name. An unknown name records a failure and returns
// Linienblock, so the loop goes on with the remaining cases.
const TRechteck& RechteckNamens(const THStPlanZeichnung& z, const std::string& name) {
    if (name == "Linienblock") return z.Linienblock;
    if (name == "Titelblock") return z.Titelblock;
    if (name == "Merkmallogoblock") return z.Merkmallogoblock;
    if (name == "EckbildOben") return z.EckbildOben;
    if (name == "EckbildUnten") return z.EckbildUnten;
    if (name == "Gueltigkeitsblock") return z.Gueltigkeitsblock;
    if (name == "Kopfrest") return z.Kopfrest;
    if (name == "Tabelle1") return z.Tabelle1;
    if (name == "Tabelle2") return z.Tabelle2;
    if (name == "Tabelle3") return z.Tabelle3;
    if (name == "Band") return z.Band;
    if (name == "Legende") return z.Legende;
    if (name == "Verlaufsband") return z.Verlaufsband;
    if (name == "Fusszeile") return z.Fusszeile;
    if (name == "Logoleiste") return z.Logoleiste;
    if (name == "NachtBusPlanBereich") return z.NachtBusPlanBereich;
    if (name == "Anleitungsbox") return z.Anleitungsbox;
    ADD_FAILURE() << "unbekanntes Rechteck " << name;
    return z.Linienblock;
}

// The sums in the cases can be traced by hand. In format 0, Tabelle2 starts at 2.4 + 4.78 = 7.18,
// Tabelle3 at 7.18 + 4.5 = 11.68 and Band at 11.68 + 4.5 = 16.18. Legende starts at 16.83 and runs
// to 28 - 1 = 27, where the 1 cm footer begins. The night-bus plan area covers all three tables:
// 4.78 + 4.5 + 4.5 = 13.78 by day and 2.78 + 2.5 + 2.5 = 7.78 at night. A rectangle the format
// does not use is expected as all zeros, or as 0, 1, 0, 1 where listed.
TEST_F(HStPlanZeichnungTest, RechteckeJeFormat) {
    const double W = 19.69;
    // In format 5 the Merkmal flag takes 1.2 cm from the title for the logo block; without it the
    // block is empty and the title is 1.2 cm wider. In format 6, two 9.825 cm columns plus the
    // 0.04 cm gap fill the 19.69 cm, while without rounded corners two 9.845 cm columns fill it.
    // At night in format 6, 18 rows of about 0.4167 cm (7.5 cm) move from Tabelle1 to the route
    // band.
    const std::vector<TRechteckFall> faelle = {
        // format 0: three stacked full-width tables under a 2.4 cm head
        {0, false, false, true, 28, "Linienblock", 0, 2.4, 0, 4.45},
        {0, false, false, true, 28, "Titelblock", 0, 2.4, 4.45, 12.25},
        {0, false, false, true, 28, "Gueltigkeitsblock", 0, 2.4, 16.7, W - 16.7},
        {0, false, false, true, 28, "Kopfrest", 0, 2.4, 16.7, W - 16.7},
        {0, false, false, true, 28, "Tabelle1", 2.4, 4.78, 0, W},
        {0, false, false, true, 28, "Tabelle2", 7.18, 4.5, 0, W},
        {0, false, false, true, 28, "Tabelle3", 11.68, 4.5, 0, W},
        {0, false, false, true, 28, "NachtBusPlanBereich", 2.4, 13.78, W - 18, 18},
        {0, false, false, true, 28, "Band", 16.18, 0.65, 0, W},
        {0, false, false, true, 28, "Legende", 16.83, 10.17, 0, 5.2},
        {0, false, false, true, 28, "Verlaufsband", 16.83, 10.17, 5.2, W - 5.2},
        {0, false, false, true, 28, "Fusszeile", 27.0, 1.0, 0, 5.2},
        {0, false, false, true, 28, "Logoleiste", 27.0, 1.0, 5.2, W - 5.2},
        {0, false, false, true, 28, "Merkmallogoblock", 0, 0, 0, 0},
        {0, false, false, true, 28, "EckbildOben", 0, 0, 0, 0},
        {0, false, false, true, 28, "Anleitungsbox", 0, 0, 0, 0},
        // night bus: six hour rows, 2 cm less per table; the plan area is 10 cm wide
        {0, true, false, true, 28, "Tabelle1", 2.4, 2.78, 0, W},
        {0, true, false, true, 28, "Tabelle3", 7.68, 2.5, 0, W},
        {0, true, false, true, 28, "NachtBusPlanBereich", 2.4, 7.78, W - 10, 10},
        // formats 2 and 3: the head is 3.1 cm high
        {3, false, false, true, 28, "Linienblock", 0, 3.1, 0, 4.45},
        {3, false, false, true, 28, "Tabelle1", 3.1, 4.78, 0, W},
        {2, false, false, true, 28, "Linienblock", 0, 3.1, 0, 4.45},
        {2, false, false, true, 28, "Tabelle3", 12.38, 4.5, 0, W},
        {2, false, false, true, 28, "Legende", 17.53, 9.47, 0, 5.2},
        // format 4: three tables side by side
        {4, false, false, true, 28, "Tabelle1", 2.4, 11.75, 0, 9.15},
        {4, false, false, true, 28, "Tabelle2", 2.4, 11.75, 9.15, 5.2},
        {4, false, false, true, 28, "Tabelle3", 2.4, 11.75, 14.35, W - 14.35},
        {4, false, false, true, 28, "Band", 14.15, 0.65, 0, W},
        {4, false, false, true, 28, "Legende", 14.8, 12.2, 0, 5.2},
        {4, false, false, true, 28, "Logoleiste", 27.0, 1.0, 5.2, W - 5.2},
        {4, true, false, true, 28, "Tabelle2", 2.4, 11.75 - 2.64, 9.15, 5.2},
        // format 1: a strip between head and tables is the footer; the legend is wider
        {1, false, false, true, 28, "Tabelle1", 3.15, 11.0, 0, 9.15},
        {1, false, false, true, 28, "Tabelle3", 3.15, 11.0, 14.35, W - 14.35},
        {1, false, false, true, 28, "Fusszeile", 2.4, 0.75, 0, W},
        {1, false, false, true, 28, "Legende", 14.8, 12.2, 0, 7.9},
        {1, false, false, true, 28, "Verlaufsband", 14.8, 12.2, 7.9, W - 7.9},
        {1, false, false, true, 28, "Logoleiste", 27.0, 1.0, 0, W},
        {1, true, false, true, 28, "Tabelle1", 3.15, 8.6, 0, 9.15},
        // unknown codes take format 1
        {9, false, false, true, 28, "Fusszeile", 2.4, 0.75, 0, W},
        {-1, false, false, true, 28, "Legende", 14.8, 12.2, 0, 7.9},
        // format 5: route band left, the three parts of the regional list right
        {5, false, true, true, 28.05, "Linienblock", 0, 1.6, 0, 5.8},
        {5, false, true, true, 28.05, "Gueltigkeitsblock", 0, 1.6, 17.69, 2.0},
        {5, false, true, true, 28.05, "Merkmallogoblock", 0, 1.6, 16.49, 1.2},
        {5, false, true, true, 28.05, "Titelblock", 0, 1.6, 5.8, W - 5.8 - 2.0 - 1.2},
        {5, false, false, true, 28.05, "Merkmallogoblock", 0, 0, 0, 0},
        {5, false, false, true, 28.05, "Titelblock", 0, 1.6, 5.8, W - 5.8 - 2.0},
        {5, false, false, true, 28.05, "Kopfrest", 0, 1, 0, 1},
        {5, false, false, true, 28.05, "Fusszeile", 27.7, 0.35, 0, W},
        {5, false, false, true, 28.05, "Logoleiste", 26.7, 1.0, 0, W},
        {5, false, false, true, 28.05, "Verlaufsband", 1.6, 22.6, 0, 8.5},
        {5, false, false, true, 28.05, "Legende", 24.2, 2.5, 0, W},
        {5, false, false, true, 28.05, "Tabelle1", 1.6, 10.55, 8.7, W - 8.7},
        {5, false, false, true, 28.05, "Tabelle2", 12.15, 6.35, 8.7, W - 8.7},
        {5, false, false, true, 28.05, "Tabelle3", 18.5, 5.7, 8.7, W - 8.7},
        {5, false, false, true, 28.05, "Anleitungsbox", 17.2, 6.5, 0.5, 7.4},
        // format 6: with rounded corners a gap of 0.04 cm between the two columns
        {6, false, false, true, 29.7, "Tabelle1", 1.6, 10.95, 0, 9.825},
        {6, false, false, true, 29.7, "Tabelle2", 1.6, 10.95, 9.865, 9.825},
        {6, false, false, true, 29.7, "Tabelle3", 12.55, 10.95, 0, 9.825},
        {6, false, false, true, 29.7, "Verlaufsband", 12.55, 10.95, 9.865, 9.825},
        {6, false, false, true, 29.7, "Fusszeile", 29.35, 0.35, 0, W},
        {6, false, false, true, 29.7, "Legende", 23.5, 29.7 - 1 - 0.35 - 1.6 - 10.95 - 10.95, 0, W},
        {6, false, false, true, 29.7, "Logoleiste", 23.5 + 29.7 - 1 - 0.35 - 1.6 - 21.9, 1.0, 0, W},
        {6, false, false, true, 29.7, "Band", 0, 1, 0, 1},
        {6, false, false, true, 29.7, "NachtBusPlanBereich", 0, 1, 0, 1},
        {6, false, false, true, 29.7, "Anleitungsbox", 0, 1, 0, 1},
        {6, false, false, false, 29.7, "Tabelle2", 1.6, 10.95, 9.845, 9.845},
        {6, true, false, false, 29.7, "Tabelle1", 1.6, 10.6 - 18 * 0.416666667 + 0.35, 0, 9.845},
        {6, true, false, false, 29.7, "Verlaufsband", 1.6 + 10.6 - 18 * 0.416666667 + 0.35,
         10.6 + 18 * 0.416666667 + 0.35, 9.845, 9.845},
        // format 7: the operator's form
        {7, false, false, true, 28.05, "EckbildOben", -0.4, 3.65, 15.8, 3.2},
        {7, false, false, true, 28.05, "EckbildUnten", 27.0, 2.3, -0.7, 21.0},
        {7, false, false, true, 28.05, "Linienblock", 0, 2.25, 0, 15.5},
        {7, false, false, true, 28.05, "Titelblock", 2.25, 1.35, 0, 15.5},
        {7, false, false, true, 28.05, "Kopfrest", 0, 3.6, 15.5, W - 15.5},
        {7, false, false, true, 28.05, "Fusszeile", 3.6, 1.45, 0, W},
        {7, false, false, true, 28.05, "Verlaufsband", 5.05, 3.2, 0, W},
        {7, false, false, true, 28.05, "Tabelle1", 8.25, 16.0, 0, 9.0},
        {7, false, false, true, 28.05, "Tabelle2", 8.25, 16.0, 9.0, 5.4},
        {7, false, false, true, 28.05, "Tabelle3", 8.25, 16.0, 14.4, W - 14.4},
        {7, false, false, true, 28.05, "Legende", 24.25, 2.8, 0, 13.0},
        {7, false, false, true, 28.05, "Logoleiste", 26.25, 1.3, 13.0, W - 13.0},
        {7, false, false, true, 28.05, "Gueltigkeitsblock", 27.05, 0.5, 0, W - 13.0},
        {7, false, false, true, 28.05, "Band", 24.25, 0.65, 0, W},
        {7, true, false, true, 28.05, "Tabelle1", 8.25, 16.0, 0, 9.0},
    };
    for (const TRechteckFall& f : faelle) {
        // The corner style is written before the drawing is built, because the format 6 column
        // widths depend on it.
        daten.Farben.RundeEcken = f.rundeEcken;
        auto z = Zeichnung(HStPlanLayoutBreite, f.hoehe);
        // The last two arguments are the running-time width (1.2 cm) and the way width (0.9 cm).
        // The same values are used in every test here.
        z->FormatSetzen(f.layout, f.nachtBus, f.merkmal, 1.2, 0.9);
        ErwarteRechteck(RechteckNamens(*z, f.name), f.o, f.h, f.l, f.b,
                        "Format " + std::to_string(f.layout) + (f.nachtBus ? " NachtBus " : " ") + f.name);
    }
}

// Every case uses a 28 cm page without Merkmal. Night-bus mode cuts the hour rows from 12 to 6 in
// format 0, from 24 to 18 in formats 1 and 4, and from 24 to 6 in format 6. Format 7 keeps 24
// rows, each 15.3 / 24 = 0.6375 cm high. Font sizes and offsets are the same with or without night
// bus. Format 5 has no hour rows, and its row height equals its band row height of 0.3029 cm.
TEST_F(HStPlanZeichnungTest, ZahlenJeFormat) {
    struct Fall {
        std::int32_t layout;
        bool nachtBus;
        std::int32_t stundenzeilen;
        double zeilenhoehe, uhrMinuten;
        std::int32_t grund;
        double s1, s2;
        std::int32_t band;
        double minutenX, uhrX, hintergrund, bandzeile, streifen;
    };
    const std::vector<Fall> faelle = {
        {0, false, 12, 1.0 / 3, 0.28, 10, 9, 8, 10, 0.5, 0.4, 0.03, 0.34, 0.05},
        {0, true, 6, 1.0 / 3, 0.28, 10, 9, 8, 10, 0.5, 0.4, 0.03, 0.34, 0.05},
        {3, false, 12, 1.0 / 3, 0.28, 10, 9, 8, 10, 0.5, 0.4, 0.03, 0.34, 0.05},
        {1, false, 24, 0.4, 0, 13, 11, 10, 10, 0.9, 0.55, 0.05, 0.34, 0.05},
        {1, true, 18, 0.4, 0, 13, 11, 10, 10, 0.9, 0.55, 0.05, 0.34, 0.05},
        {4, false, 24, 0.44, 0, 14, 12, 10, 10, 0.9, 0.55, 0.05, 0.34, 0.05},
        {4, true, 18, 0.44, 0, 14, 12, 10, 10, 0.9, 0.55, 0.05, 0.34, 0.05},
        {5, false, 0, 0.3029, 0.35, 10, 0, 0, 10, 0, 0, 0.02, 0.3029, 0.02},
        {6, false, 24, 0.416666667, 0.35, 12, 10, 9, 11, 0.62, 0.4, 0.03, 0.344, 0.03},
        {6, true, 6, 0.416666667, 0.35, 12, 10, 9, 11, 0.62, 0.4, 0.03, 0.344, 0.03},
        {7, false, 24, 15.3 / 24, 0, 14, 11, 9, 8, 0.9, 0.55, 0.05, 0.5, 0.05},
        {7, true, 24, 15.3 / 24, 0, 14, 11, 9, 8, 0.9, 0.55, 0.05, 0.5, 0.05},
    };
    for (const Fall& f : faelle) {
        auto z = Zeichnung(HStPlanLayoutBreite, 28);
        z->FormatSetzen(f.layout, f.nachtBus, false, 1.2, 0.9);
        const std::string n = "Format " + std::to_string(f.layout) + (f.nachtBus ? " NachtBus" : "");
        EXPECT_EQ(z->Stundenzeilen, f.stundenzeilen) << n;
        EXPECT_NEAR(z->Zeilenhoehe, f.zeilenhoehe, 1e-9) << n;
        EXPECT_NEAR(z->UhrMinutenHoehe, f.uhrMinuten, 1e-9) << n;
        EXPECT_EQ(z->Grundschrift, f.grund) << n;
        EXPECT_DOUBLE_EQ(z->Schrift1, f.s1) << n;
        EXPECT_DOUBLE_EQ(z->Schrift2, f.s2) << n;
        EXPECT_EQ(z->Bandschrift, f.band) << n;
        EXPECT_DOUBLE_EQ(z->MinutenX, f.minutenX) << n;
        EXPECT_DOUBLE_EQ(z->UhrX, f.uhrX) << n;
        EXPECT_DOUBLE_EQ(z->Zeilenhintergrund, f.hintergrund) << n;
        EXPECT_DOUBLE_EQ(z->Bandzeile, f.bandzeile) << n;
        EXPECT_DOUBLE_EQ(z->Bandstreifen, f.streifen) << n;
    }
}

// In format 1, the display mode decides the route columns. Mode 1 puts the running time at 0.4 cm
// with a 0.95 cm gap. Mode 0 places it at 1.0 - 1.2 = -0.2 cm and narrows the gap to 0.6 cm.
// Format 5 ignores the 1.2 cm width and uses 1.5 cm at 8.5 - 2.5 = 6.0 cm. Format 6 sets the
// running time inside its 9.825 cm column at 9.825 - 2.4 = 7.225 cm. Format 7 places it at 1.7 +
// 0.9 - 1.2 = 1.4 cm.
TEST_F(HStPlanZeichnungTest, VerlaufsbandSpaltenJeFormat) {
    // Running-time width 1.2 cm, way width 0.9 cm from the route column (format 5 has its own).
    struct Fall {
        std::int32_t layout;
        std::int32_t fahrzeitDarstellung;
        double linienwegX, linienwegAbstand, haltestellenX, fahrzeitX, fahrzeitBreite, fahrzeitAbstand;
        double minX, strichX, maxX, tarifX, tarifzonenX, ringX;
    };
    const double W = 19.69;
    const std::vector<Fall> faelle = {
        {0, 1, 0.1, 0.285, 1.0, 9.8, 1.2, 0.45, 0.45, 0.6, 0.75, 11.85, 11.95, W - 5.2},
        {4, 1, 0.1, 0.285, 1.0, 9.8, 1.2, 0.45, 0.45, 0.6, 0.75, 11.85, 11.95, W - 5.2},
        {1, 1, 0.1, 0.95, 1.0, 0.4, 1.2, 0.95, 0.45, 0.6, 0.75, 0, 0, 0},
        {1, 0, 0.1, 0.6, 1.0, 1.0 - 1.2, 1.2, 0.45, 0.45, 0.6, 0.75, 0, 0, 0},
        {5, 1, 0.05, 0.285, 0.75, 8.5 - 2.5, 1.5, 0.45, 0.6, 0.75, 0.9, 8.35, 0, 8.5},
        {6, 1, 0.1, 0.25, 1.0, 9.825 - 1.2 - 1.2, 1.2, 0.45, 0.5, 0.65, 0.8, 9.725, 0, 1.0},
        {7, 1, 1.7, 0.2875, 1.7, 1.7 + 0.9 - 1.2, 1.2, 0.45, 0.45, 0.6, 0.75, 0, 0, 0},
    };
    // Rounded corners hold for every case, so format 6 is measured in its 9.825 cm column.
    daten.Farben.RundeEcken = true;
    for (const Fall& f : faelle) {
        // The display mode is written before the drawing is built for each case, so the mode of
        // one case does not carry into the next.
        daten.FahrzeitDarstellung = f.fahrzeitDarstellung;
        auto z = Zeichnung(HStPlanLayoutBreite, 28);
        z->FormatSetzen(f.layout, false, false, 1.2, 0.9);
        const std::string n =
            "Format " + std::to_string(f.layout) + " Darstellung " + std::to_string(f.fahrzeitDarstellung);
        EXPECT_NEAR(z->LinienwegX, f.linienwegX, 1e-9) << n;
        EXPECT_NEAR(z->LinienwegAbstand, f.linienwegAbstand, 1e-9) << n;
        EXPECT_NEAR(z->HaltestellenX, f.haltestellenX, 1e-9) << n;
        EXPECT_NEAR(z->FahrzeitX, f.fahrzeitX, 1e-9) << n;
        EXPECT_NEAR(z->FahrzeitBreite, f.fahrzeitBreite, 1e-9) << n;
        EXPECT_NEAR(z->FahrzeitAbstand, f.fahrzeitAbstand, 1e-9) << n;
        EXPECT_NEAR(z->FahrzeitMinX, f.minX, 1e-9) << n;
        EXPECT_NEAR(z->FahrzeitStrichX, f.strichX, 1e-9) << n;
        EXPECT_NEAR(z->FahrzeitMaxX, f.maxX, 1e-9) << n;
        EXPECT_NEAR(z->TarifX, f.tarifX, 1e-9) << n;
        EXPECT_NEAR(z->TarifzonenX, f.tarifzonenX, 1e-9) << n;
        EXPECT_NEAR(z->RingX, f.ringX, 1e-9) << n;
    }
}

// The row count is cut to a whole number, not rounded: format 6 gives 29.7 and expects 29. Formats
// 5 and 7 take one row more off after cutting, so 73.1 becomes 72.
TEST_F(HStPlanZeichnungTest, ZeilengrenzeDesVerlaufsbands) {
    struct Fall {
        std::int32_t layout;
        double hoehe;
        int zeilen;
    };
    const std::vector<Fall> faelle = {
        // (28 - (2.4 + 0.65 + 0.1 + 4.78 + 4.5 + 4.5) - 1.1) / 0.34 = 29.3
        {0, 28, 29},
        // (28 - (2.4 + 0.65 + 0.1 + 11.0 + footer 0.75) - 1.1) / 0.34 = 35.3
        {1, 28, 35},
        // side by side, footer beside the logo strip: (28 - 14.9 - 1.1) / 0.34 = 35.3
        {4, 28, 35},
        // (29.7 - (3.1 + 0.65 + 0.1 + 13.78) - 1.1) / 0.34 = 32.3
        {3, 29.7, 32},
        // (22.6 - 0.45) / 0.3029 = 73.1, minus 1
        {5, 28.05, 72},
        // (23.5 - (12.55 + 0.4 + 0.35)) / 0.344 = 29.7
        {6, 29.7, 29},
        // (19.69 - 1.45) / 0.5 = 36.5, minus 1
        {7, 28.05, 35},
    };
    for (const Fall& f : faelle) {
        auto z = Zeichnung(HStPlanLayoutBreite, f.hoehe);
        z->FormatSetzen(f.layout, false, false, 1.2, 0.9);
        EXPECT_EQ(z->BandZeilenGrenze(f.layout), f.zeilen) << "Format " << f.layout;
    }
}

TEST_F(HStPlanZeichnungTest, RechteckLinienZeichnenDieGewaehltenSeiten) {
    auto z = Zeichnung(HStPlanLayoutBreite, 29.7);
    enh.SetPenWidth(1);
    TRechteck r;
    // Setzen takes top, height, left and width in that order.
    r.Setzen(1.0, 2.0, 3.0, 4.0);  // x 3..7 cm, y 1..3 cm
    // The side mask selects which edges are drawn. Two bits give exactly two lines, top first,
    // then right.
    z->RechteckLinien(r, SeiteOben | SeiteRechts, PS_ENDCAP_FLAT);
    ASSERT_EQ(geraet.Linien.size(), 2u);
    // In y, 1 cm is 200 units and 3 cm is 600, because the top offset is zero.
    const int l = z->XPosition(3), rr = z->XPosition(7);
    // A line ends one unit before its end point, as lines on the canvas do.
    EXPECT_TRUE(GleicheLinie(geraet.Linien[0], QLineF(l, 200, rr, 200))) << geraet.Linien[0].x2();
    EXPECT_TRUE(GleicheLinie(geraet.Linien[1], QLineF(rr, 200, rr, 600))) << geraet.Linien[1].y2();
    // The recorded lines are cleared, so only the frame's lines are counted next. A full frame
    // draws all four sides.
    geraet.Linien.clear();
    z->RechteckRahmen(r);
    EXPECT_EQ(geraet.Linien.size(), 4u);
}

// The drawing is built before Hervorhebungen is switched on, yet the later fills appear. The
// switch is therefore read from daten when FarbFlache is called. The last four arguments are x
// from 3 to 7 cm and y from 1 to 3 cm.
TEST_F(HStPlanZeichnungTest, FarbFlacheNurMitHervorhebungenUndEinheitGenau) {
    auto z = Zeichnung(HStPlanLayoutBreite, 29.7);
    daten.Farben.Hervorhebungen = false;
    z->FarbFlache(0, 1, 1, false, false, 3, 7, 1, 3);
    EXPECT_TRUE(geraet.Flaechen.empty());

    daten.Farben.Hervorhebungen = true;
    const int l = z->XPosition(3), r = z->XPosition(7);
    // No side bits: moved in by one unit at the left and the top.
    z->FarbFlache(0, 1, 1, false, false, 3, 7, 1, 3);
    ASSERT_EQ(geraet.Flaechen.size(), 1u);
    // Without side bits the fill starts one unit inside at the left and the top, at l + 1 and 201.
    // It ends exactly at the right and bottom edges, r and 600.
    EXPECT_EQ(geraet.Flaechen[0], QRectF(QPointF(l + 1, 201), QPointF(r, 600)));
    // All sides: out by one unit at the right and the bottom.
    z->FarbFlache(SeiteOben | SeiteUnten | SeiteLinks | SeiteRechts, 1, 1, false, false, 3, 7, 1, 3);
    ASSERT_EQ(geraet.Flaechen.size(), 2u);
    // With all four side bits the fill starts on the left and top edges. It reaches one unit past
    // the right and bottom, to r + 1 and 601.
    EXPECT_EQ(geraet.Flaechen[1], QRectF(QPointF(l, 200), QPointF(r + 1, 601)));
    // Afterwards the brush style on enh is bsClear, so the fill colour does not stay set for later
    // shapes.
    EXPECT_EQ(enh.Brush().Style, bsClear);
}

}  // namespace
