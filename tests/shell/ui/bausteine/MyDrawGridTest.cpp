// The sortable owner-drawn grid driven with the mouse and the keyboard: header clicks sort, the resize margin
// and a drag off the header do not, the index operations, measuring and automatic column widths, and the
// place chooser's grid that keeps typed characters for itself.
#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <vector>

#include "foundation/system/Text1252.h"
#include "foundation/ui/MyDrawGrid.h"
#include "shell/ui/auswahl/QdHStDrawGrid.h"
#include "tests/common/Bildschirmfoto.h"

namespace {

// A small table sorted by the clicked column; a second click on the same column reverses the order.
class SortierTabelle {
public:
    // Four columns with one fixed column for row numbers and one fixed header row over three data
    // rows. The two sort pictures get different colours, so each can be told apart when drawn.
    explicit SortierTabelle(TMyDrawGrid& grid) : FGrid(grid) {
        FZeilen = {
            {"Rabenwald Hbf", "1", "3"}, {"Ostermünde Markt", "12", "1"}, {"Grünhöfen Schule", "7", "2"}};
        grid.SetColCount(4);
        grid.SetFixedCols(1);
        grid.SetFixedRows(1);
        grid.SetDataRowCount(static_cast<int>(FZeilen.size()));
        grid.SetColWidth(0, 20);
        grid.SetColWidth(1, 150);
        grid.SetColWidth(2, 60);
        grid.SetColWidth(3, 60);
        grid.Sortable = true;
        QImage runter(9, 6, QImage::Format_ARGB32), rauf(9, 6, QImage::Format_ARGB32);
        runter.fill(Qt::darkGray);
        rauf.fill(Qt::darkBlue);
        grid.SetSortNachUntenBMP(runter);
        grid.SetSortNachObenBMP(rauf);
        grid.OnSortCol = [this](TMyDrawGrid* g, int col) {
            ++Aufrufe;
            // Clicking the same column again flips the sign; another column starts ascending. For
            // example, col 1 takes 0 to 1, col 1 again takes it to −1, and col 2 makes it 2.
            Sortierung = std::abs(Sortierung) == col ? -Sortierung : col;
            // ColToIndex maps the grid column to the slot in a row: column 1 is slot 0, the name,
            // compared as text. The other slots are compared as numbers, so "12" sorts after "7".
            const std::size_t s = static_cast<std::size_t>(g->ColToIndex(col));
            // The stable sort keeps rows with equal keys in their previous order.
            std::stable_sort(FZeilen.begin(), FZeilen.end(), [&](const auto& a, const auto& b) {
                const bool zahl = s > 0;
                const bool kleiner = zahl ? std::stoi(a[s]) < std::stoi(b[s]) : a[s] < b[s];
                const bool groesser = zahl ? std::stoi(b[s]) < std::stoi(a[s]) : b[s] < a[s];
                return Sortierung > 0 ? kleiner : groesser;
            });
            // Only the viewport is repainted; the grid's row-to-index mapping is not changed, so
            // Text reads the rows in their new order.
            g->viewport()->update();
        };
        // Gives the grid the same text that is drawn, for measuring and automatic widths; the
        // alignment is left as it is.
        grid.OnGetSimpleText = [this](TMyDrawGrid* g, int col, int row, std::string& text, int&) {
            text = Text(*g, col, row);
        };
        grid.OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, int zustand) {
            p.setPen((zustand & gdSelected) ? Qt::white : Qt::black);
            int pfeil = 0;
            // Header cells draw the arrow at their bottom right. DrawSortArrow returns its width,
            // so the text is clipped to leave room for it.
            if (row == 0) pfeil = FGrid.DrawSortArrow(p, r.right() - 2, r.bottom() - 6, Sortierung, col);
            p.drawText(r.adjusted(3, 0, -pfeil - 4, 0), Qt::AlignVCenter,
                       AnsiZuQString(Text(FGrid, col, row)));
        };
    }
    std::string Text(const TMyDrawGrid& g, int col, int row) const {
        static const char* const kopf[] = {"", "Haltestelle", "Linien", "Steige"};
        // The header names follow the four columns; column 0 shows the row number.
        if (row == 0) return kopf[col];
        if (col == 0) return std::to_string(row);
        return FZeilen[static_cast<std::size_t>(g.RowToIndex(row))]
                      [static_cast<std::size_t>(g.ColToIndex(col))];
    }
    // Joins the names as shown from top to bottom, each followed by "|", so an order can be
    // checked in one comparison.
    std::string ErsteSpalte(const TMyDrawGrid& g) const {
        std::string t;
        for (int r = 1; r < g.RowCount(); ++r) t += Text(g, 1, r) + "|";
        return t;
    }
    // The number of OnSortCol calls, so a test can show that a click did not sort.
    int Aufrufe = 0;
    int Sortierung = 0;

private:
    TMyDrawGrid& FGrid;
    std::vector<std::vector<std::string>> FZeilen;
};

class MyDrawGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid.resize(320, 140);
        grid.show();
        QApplication::processEvents();
    }
    QPoint Mitte(int col, int row) const { return grid.CellRect(col, row).center(); }
    TMyDrawGrid grid;
    SortierTabelle tabelle{grid};
};

TEST_F(MyDrawGridTest, KlickAufDenKopfSortiertUndEinZweiterKehrtUm) {
    // Ascending by name gives Grünhöfen, Ostermünde, Rabenwald. The second click reverses it.
    // Column 2 then sorts numerically by 1, 7, 12: Rabenwald, Grünhöfen, Ostermünde.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, Mitte(1, 0));
    EXPECT_EQ(tabelle.Aufrufe, 1);
    EXPECT_EQ(tabelle.ErsteSpalte(grid), "Grünhöfen Schule|Ostermünde Markt|Rabenwald Hbf|");
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, Mitte(1, 0));
    EXPECT_EQ(tabelle.ErsteSpalte(grid), "Rabenwald Hbf|Ostermünde Markt|Grünhöfen Schule|");
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, Mitte(2, 0));
    EXPECT_EQ(tabelle.Sortierung, 2);
    EXPECT_EQ(tabelle.ErsteSpalte(grid), "Rabenwald Hbf|Grünhöfen Schule|Ostermünde Markt|");
    // After the release, neither a pressed nor a mouse-down column is left behind.
    EXPECT_EQ(grid.PressedCol(), -1);
    EXPECT_EQ(grid.MouseDownCol(), -1);
    Bildschirmfoto(grid, "MyDrawGrid_sortiert");
}

TEST_F(MyDrawGridTest, KlickInDenFestenSpaltenUndDatenzeilenSortiertNicht) {
    // A click on the fixed corner and a click on a data cell sort nothing; the data click only
    // selects row 2.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, Mitte(0, 0));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, Mitte(1, 2));
    EXPECT_EQ(tabelle.Aufrufe, 0);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_TRUE(grid.IsMouseInDataCell());
}

TEST_F(MyDrawGridTest, KlickImRandDerKopfzelleDruecktSieNicht) {
    const QRect r = grid.CellRect(2, 0);
    // Points 1 and 3 px inside the left border and 1 px inside the right border fall in the sizing
    // margin while ColSizing is on. None of them presses the header.
    for (const int x : {r.left() + 1, r.left() + 3, r.right() - 1}) {
        QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, QPoint(x, r.center().y()));
        EXPECT_EQ(grid.PressedCol(), -1) << x;
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, QPoint(x, r.center().y()));
    }
    EXPECT_EQ(tabelle.Aufrufe, 0);
    // Without column sizing the whole cell is a button.
    grid.ColSizing = false;
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, QPoint(r.left() + 2, r.center().y()));
    EXPECT_EQ(grid.PressedCol(), 2);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, QPoint(r.left() + 2, r.center().y()));
    EXPECT_EQ(tabelle.Aufrufe, 1);
}

TEST_F(MyDrawGridTest, ZiehenVomKopfWegLoestIhnUndSortiertNicht) {
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, Mitte(1, 0));
    EXPECT_EQ(grid.PressedCol(), 1);
    EXPECT_EQ(grid.MouseDownCol(), 1);
    // A move with the left button held takes the cursor onto a data cell, which releases the
    // pressed header. Moving back presses it again.
    QMouseEvent weg(QEvent::MouseMove, QPointF(Mitte(1, 2)),
                    grid.viewport()->mapToGlobal(QPointF(Mitte(1, 2))), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &weg);
    EXPECT_EQ(grid.PressedCol(), -1);
    QMouseEvent zurueck(QEvent::MouseMove, QPointF(Mitte(1, 0)),
                        grid.viewport()->mapToGlobal(QPointF(Mitte(1, 0))), Qt::NoButton, Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &zurueck);
    EXPECT_EQ(grid.PressedCol(), 1);
    // Leaving the header again before the release means nothing is sorted, and the mouse-down
    // column is cleared.
    QApplication::sendEvent(grid.viewport(), &weg);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, Mitte(1, 2));
    EXPECT_EQ(tabelle.Aufrufe, 0);
    EXPECT_EQ(grid.MouseDownCol(), -1);
}

TEST_F(MyDrawGridTest, DoppelklickAufDenKopfrandPasstDieSpalteAn) {
    grid.SetColWidth(2, 100);
    QApplication::processEvents();
    // The column is widened first, so the expected shrink is visible.
    const QRect breit = grid.CellRect(2, 0);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, QPoint(breit.right(), breit.center().y()));
    // The widest text of the column ("Linien" in the header) + 16.
    EXPECT_EQ(grid.ColWidth(2), grid.fontMetrics().horizontalAdvance(QStringLiteral("Linien")) + 16);
    EXPECT_LT(grid.ColWidth(2), 100);
    // The left border of a cell sizes the column to its left.
    grid.SetColWidth(1, 200);
    const QRect links = grid.CellRect(2, 0);
    // A double-click 1 px inside the left border of column 2 sizes column 1, which shrinks from
    // 200.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, QPoint(links.left() + 1, links.center().y()));
    EXPECT_LT(grid.ColWidth(1), 200);
}

TEST_F(MyDrawGridTest, TastenBewegenDieAuswahl) {
    QSignalSpy klicks(&grid, &TMyDrawGrid::Click);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Down);
    // Three Downs after that stop at row 3, the last of the three data rows. Home, End and PageUp
    // jump to the first or last data row.
    EXPECT_EQ(grid.Row(), 1);  // the first data row: the header row is never selected
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 3);
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(grid.Row(), 2);
    QTest::keyClick(&grid, Qt::Key_Home);
    EXPECT_EQ(grid.Row(), 1);
    QTest::keyClick(&grid, Qt::Key_End);
    EXPECT_EQ(grid.Row(), 3);
    QTest::keyClick(&grid, Qt::Key_PageUp);
    EXPECT_EQ(grid.Row(), 1);
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.Col(), 1);
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.Col(), 2);
    // The second Left stays on column 1, because column 0 is fixed.
    QTest::keyClick(&grid, Qt::Key_Left);
    QTest::keyClick(&grid, Qt::Key_Left);
    EXPECT_EQ(grid.Col(), 1);
    // Twelve keys were pressed and Click fired twelve times, including the presses that could not
    // move any further.
    EXPECT_EQ(klicks.count(), 12);
}

TEST(MyDrawGridIndex, ZeilenSpaltenUndIndizes) {
    TMyDrawGrid grid;
    grid.SetColCount(5);
    grid.SetFixedCols(2);
    grid.SetFixedRows(1);
    // With 5 columns, 2 of them fixed, 1 fixed row and 4 data rows, RowCount is 5.
    grid.SetDataRowCount(4);
    EXPECT_EQ(grid.RowCount(), 5);
    struct TFall {
        int Wert, RowToIndex, IndexToRow, ColToIndex, IndexToCol;
    };
    // The mappings are plain offsets of 1 row and 2 columns, with −1 for fixed positions. For
    // example, value 2 gives RowToIndex 1, IndexToRow 3, ColToIndex 0 and IndexToCol 4. Input −1
    // gives −1 in all four.
    const TFall faelle[] = {
        {-1, -1, -1, -1, -1}, {0, -1, 1, -1, 2}, {1, 0, 2, -1, 3}, {2, 1, 3, 0, 4}, {4, 3, 5, 2, 6}};
    for (const TFall& f : faelle) {
        EXPECT_EQ(grid.RowToIndex(f.Wert), f.RowToIndex) << f.Wert;
        EXPECT_EQ(grid.IndexToRow(f.Wert), f.IndexToRow) << f.Wert;
        EXPECT_EQ(grid.ColToIndex(f.Wert), f.ColToIndex) << f.Wert;
        EXPECT_EQ(grid.IndexToCol(f.Wert), f.IndexToCol) << f.Wert;
    }
    // Column 1 is fixed and row 0 is the header, so only (2, 1) of these is a data cell.
    EXPECT_FALSE(grid.IsDataCell(1, 3));
    EXPECT_FALSE(grid.IsDataCell(2, 0));
    EXPECT_TRUE(grid.IsDataCell(2, 1));
}

TEST(MyDrawGridMessen, OhneHandlerLeerUndKeineFarbe) {
    TMyDrawGrid grid;
    std::string text = "alt";
    int ausrichtung = 0;
    // Without a handler the text is cleared, even the preset "alt", and the alignment is set to
    // 24.
    grid.GetSimpleText(1, 1, text, ausrichtung);
    EXPECT_EQ(text, "");
    EXPECT_EQ(ausrichtung, 24);
    EXPECT_EQ(grid.GetRowBackgroundColor(1), clNone);
    grid.OnGetRowBackgroundColor = [](TMyDrawGrid*, int row, TFarbe& f) {
        // The handler leaves the colour alone for other rows, so they stay clNone.
        f = row == 2 ? TFarbe{0x0000FF} : f;
    };
    EXPECT_EQ(grid.GetRowBackgroundColor(2), TFarbe{0x0000FF});
    EXPECT_EQ(grid.GetRowBackgroundColor(1), clNone);
    int w = 0, h = 0;
    grid.OnMeasureCell = [](TMyDrawGrid*, int, int, int& b, int& hh) {
        b = 77;
        hh += 1;
    };
    // MeasureCell starts the height at DefaultRowHeight, which the handler raises by 1. The width
    // is simply set to 77.
    grid.MeasureCell(1, 1, w, h);
    EXPECT_EQ(w, 77);
    EXPECT_EQ(h, grid.DefaultRowHeight() + 1);
}

TEST(MyDrawGridMessen, LeereSpalteWirdSechzehnBreitLangerTextHoechstensSichtbar) {
    TMyDrawGrid grid;
    grid.resize(300, 120);
    grid.SetColCount(3);
    grid.SetFixedCols(1);
    // A column without any text gets MinSpaltenbreite.
    grid.AutoSizeCol(1);
    EXPECT_EQ(grid.ColWidth(1), TMyDrawGrid::MinSpaltenbreite);
    grid.OnGetSimpleText = [](TMyDrawGrid*, int col, int, std::string& t, int&) {
        if (col == 2) t = std::string(300, 'W');
    };
    grid.AutoSizeCol(2);
    // A 300 character text is capped at what is visible: the viewport width, less the fixed
    // columns, less 16.
    EXPECT_EQ(grid.ColWidth(2), grid.viewport()->width() - grid.FixedColsWidth() - 16);
    int eigene = -1;
    // With OnAutoSizeCol set, AutoSizeCol calls it with the column number.
    grid.OnAutoSizeCol = [&](TMyDrawGrid*, int col) { eigene = col; };
    grid.AutoSizeCol(1);
    EXPECT_EQ(eigene, 1);
}

TEST(MyDrawGridZeilen, EigeneZeilenhoehenUndAbschaltbareLinien) {
    TMyDrawGrid grid;
    grid.resize(300, 200);
    grid.SetColCount(6);
    grid.SetFixedCols(2);
    grid.SetFixedRows(2);
    grid.SetRowCount(12);
    grid.SetDefaultRowHeight(15);
    grid.SetDefaultColWidth(40);
    grid.SetRowHeight(1, 36);
    grid.show();
    QApplication::processEvents();
    // Row 1 is higher; every line takes one pixel.
    EXPECT_EQ(grid.CellRect(0, 1).top(), 16);
    EXPECT_EQ(grid.CellRect(0, 1).height(), 36);
    EXPECT_EQ(grid.CellRect(0, 2).top(), 53);
    int col = -1, row = -1;
    // y 40 lies within row 1 (16 to 51), and y 60 lies within row 2, which starts at 53.
    ASSERT_TRUE(grid.MouseToCell(5, 40, col, row));
    EXPECT_EQ(row, 1);
    ASSERT_TRUE(grid.MouseToCell(5, 60, col, row));
    EXPECT_EQ(row, 2);
    // Without the lines of the scrolling part the cells lie side by side; the fixed ones keep theirs.
    grid.SetGridLines(true, true, false, false);
    EXPECT_EQ(grid.CellRect(2, 2).left(), 82);
    EXPECT_EQ(grid.CellRect(3, 2).left(), 122);
    EXPECT_EQ(grid.CellRect(0, 3).top(), grid.CellRect(0, 2).bottom() + 1);
    // Setting the default height gives every row that height.
    grid.SetDefaultRowHeight(18);
    EXPECT_EQ(grid.RowHeight(1), 18);
    EXPECT_EQ(grid.RowHeight(11), 18);
    grid.SetRowCount(14);
    EXPECT_EQ(grid.RowHeight(13), 18);
}

TEST(MyDrawGridZeilen, ScrollenMeldetDieLinkeObereZelleUndZellenauswahl) {
    TMyDrawGrid grid;
    grid.resize(200, 150);
    grid.SetColCount(20);
    grid.SetFixedCols(2);
    grid.SetFixedRows(1);
    grid.SetRowCount(40);
    grid.SetDefaultColWidth(30);
    grid.SetDefaultRowHeight(15);
    grid.show();
    QApplication::processEvents();
    QSignalSpy obenLinks(&grid, &TMyDrawGrid::TopLeftChanged);
    QSignalSpy gewechselt(&grid, &TMyDrawGrid::ZelleGewechselt);
    // Each change of the left column or the top row fires TopLeftChanged once.
    grid.SetLeftCol(5);
    EXPECT_EQ(grid.LeftCol(), 5);
    EXPECT_EQ(obenLinks.count(), 1);
    grid.SetTopRow(10);
    EXPECT_EQ(obenLinks.count(), 2);
    EXPECT_GE(grid.VisibleColCount(), 3);
    EXPECT_GE(grid.VisibleRowCount(), 7);
    grid.SetCol(6);
    // ZelleGewechselt fires once for the column and once for the row change.
    grid.SetRow(12);
    EXPECT_EQ(gewechselt.count(), 2);
    grid.SetCol(6);
    EXPECT_EQ(gewechselt.count(), 2);  // no change, no signal
    // With a single data column the cursor still selects a cell when asked to.
    TMyDrawGrid eine;
    eine.resize(200, 150);
    eine.SetColCount(3);
    eine.SetFixedCols(2);
    // ZellenAuswahl lets a click select the cell, so column 2 and row 2 become current.
    eine.ZellenAuswahl = true;
    eine.show();
    QApplication::processEvents();
    QTest::mouseClick(eine.viewport(), Qt::LeftButton, Qt::NoModifier, eine.CellRect(2, 2).center());
    EXPECT_EQ(eine.Col(), 2);
    EXPECT_EQ(eine.Row(), 2);
}

TEST(MyDrawGridPfeil, NachUntenFuerPositiveNachObenFuerNegativeSortierspalte) {
    TMyDrawGrid grid;
    QImage runter(7, 4, QImage::Format_ARGB32), rauf(9, 4, QImage::Format_ARGB32);
    runter.fill(Qt::red);
    rauf.fill(Qt::blue);
    grid.SetSortNachUntenBMP(runter);
    grid.SetSortNachObenBMP(rauf);
    // A null picture is ignored, so the blue up picture stays in use.
    grid.SetSortNachObenBMP(QImage());  // ignored
    QImage flaeche(40, 20, QImage::Format_ARGB32);
    flaeche.fill(Qt::white);
    QPainter p(&flaeche);
    // The return value is the width of the picture drawn: 7 for down (positive), 9 for up
    // (negative). It is 0 when the sort column (2) is not the drawn column (3), and then nothing
    // is drawn.
    EXPECT_EQ(grid.DrawSortArrow(p, 20, 10, 3, 3), 7);
    EXPECT_EQ(grid.DrawSortArrow(p, 40, 10, -3, 3), 9);
    EXPECT_EQ(grid.DrawSortArrow(p, 20, 20, 2, 3), 0);
    p.end();
    EXPECT_EQ(flaeche.pixelColor(15, 8), QColor(Qt::red));  // bottom-right corner at (20, 10)
    EXPECT_EQ(flaeche.pixelColor(35, 8), QColor(Qt::blue));
    // The third call drew nothing, so the pixel below the first picture stays white.
    EXPECT_EQ(flaeche.pixelColor(15, 15), QColor(Qt::white));
}

// Without pictures of its own a grid still shows where it sorts: a dark triangle, pointing down for a
// positive sort column and up for a negative one.
TEST(MyDrawGridPfeil, OhneEigeneBilderEinDreieck) {
    TMyDrawGrid grid;
    QImage flaeche(40, 20, QImage::Format_ARGB32);
    flaeche.fill(Qt::white);
    QPainter p(&flaeche);
    // The built-in triangle is 7 px wide in both directions.
    EXPECT_EQ(grid.DrawSortArrow(p, 20, 10, 3, 3), 7);
    EXPECT_EQ(grid.DrawSortArrow(p, 40, 10, -3, 3), 7);
    p.end();
    // Down: wide at the top row of the picture (y 6), the tip at the bottom; up the other way round.
    EXPECT_LT(flaeche.pixelColor(14, 6).lightness(), 128);
    EXPECT_LT(flaeche.pixelColor(34, 9).lightness(), 128);
    EXPECT_EQ(flaeche.pixelColor(33, 6), QColor(Qt::white));
    EXPECT_EQ(flaeche.pixelColor(10, 8), QColor(Qt::white));
}

// The chooser's grid: a typed letter is the grid's, not the accelerator of a button beside it.
TEST(QdHStDrawGrid, BuchstabenGehenAnDasGridNichtAnDieSchaltflaechen) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    // The grid sits beside a button whose "&Hilfe" mnemonic uses the same letter that is typed
    // into the grid.
    auto* grid = new TQdHStDrawGrid(&dialog);
    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"), &dialog);
    layout->addWidget(grid);
    layout->addWidget(hilfe);
    int hilfeGedrueckt = 0;
    QObject::connect(hilfe, &QPushButton::clicked, [&] { ++hilfeGedrueckt; });
    std::string getippt;
    QObject::connect(grid, &TMyDrawGrid::KeyPress, [&](char c) { getippt += c; });
    grid->SetRowCount(40);
    dialog.resize(300, 200);
    dialog.show();
    grid->setFocus();
    QApplication::processEvents();
    QTest::keyClick(grid, Qt::Key_H);
    QTest::keyClick(grid, Qt::Key_Backspace);
    // Each typed key reaches KeyPress as a character, backspace as "\b", and the button is not
    // triggered.
    EXPECT_EQ(getippt, "h\b");
    EXPECT_EQ(hilfeGedrueckt, 0);
    // Before a key becomes a shortcut the focused widget is asked: the grid claims a plain letter, not Alt+H.
    QKeyEvent buchstabe(QEvent::ShortcutOverride, Qt::Key_H, Qt::NoModifier, QStringLiteral("h"));
    // Events are created accepted, so it is ignored first; isAccepted afterwards then shows only
    // what the grid decided.
    buchstabe.ignore();
    QApplication::sendEvent(grid, &buchstabe);
    EXPECT_TRUE(buchstabe.isAccepted());
    QKeyEvent mitAlt(QEvent::ShortcutOverride, Qt::Key_H, Qt::AltModifier, QStringLiteral("h"));
    mitAlt.ignore();
    QApplication::sendEvent(grid, &mitAlt);
    EXPECT_FALSE(mitAlt.isAccepted());
    // The chooser's grid is a single column as wide as its viewport, with no fixed rows.
    EXPECT_EQ(grid->ColWidth(0), grid->viewport()->width());
    EXPECT_EQ(grid->FixedRows(), 0);
    // The first Down selects row 0. PageDown moves by one page of visible rows. End reaches row 39
    // and scrolls so that the last page fills the view: 40 − VisibleRowCount.
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 0);
    QTest::keyClick(grid, Qt::Key_PageDown);
    EXPECT_EQ(grid->Row(), grid->VisibleRowCount());
    QTest::keyClick(grid, Qt::Key_End);
    EXPECT_EQ(grid->Row(), 39);
    EXPECT_EQ(grid->TopRow(), 40 - grid->VisibleRowCount());
}

}  // namespace
