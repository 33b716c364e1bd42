/*
 * A scrollable grid widget whose cell contents come from handler callbacks: it keeps the row and
 * column counts, per-row heights, per-column widths, the fixed header rows and columns, and the
 * current row and column. The scrollbar values count the scrolled-away non-fixed rows and columns,
 * so TopRow and LeftCol are the fixed counts plus those values, and the size setters recompute the
 * ranges through ScrollbarsAnpassen and repaint. Painting walks the visible cells through
 * CellRect, draws background and state, then hands each cell to OnDrawCell. Keys and presses move
 * the current cell and emit ZelleGewechselt, Click, DblClick or KeyPress; header row 0 drives
 * sorting through OnSortCol, and header borders size columns.
 */
#include "foundation/ui/MyDrawGrid.h"

#include <QtWidgets/qdrawutil.h>

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <algorithm>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/Text1252.h"

namespace {

// Distance from a header border within which a press sizes the column instead of pressing the cell.
constexpr int RandAbstand = 3;

}  // namespace

namespace {

// The sort arrow a grid draws until it is given pictures of its own: a small dark triangle pointing up
// (ascending) or down (descending) on a transparent ground.
QImage SortPfeilBild(bool nachUnten) {
    constexpr int Breite = 7, Hoehe = 4;
    QImage bild(Breite, Hoehe, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(64, 64, 64));
    // The downward triangle has its base along the top edge and its apex at (3, 4), the bottom
    // middle; the upward one is the same shape mirrored.
    const QPolygon dreieck = nachUnten ? QPolygon({QPoint(0, 0), QPoint(Breite, 0), QPoint(Breite / 2, Hoehe)})
                                       : QPolygon({QPoint(0, Hoehe), QPoint(Breite, Hoehe), QPoint(Breite / 2, 0)});
    p.drawPolygon(dreieck);
    return bild;
}

}  // namespace

// Starts with five columns 64 pixels wide and the drawn default sort arrows, which
// SetSortNachObenBMP and SetSortNachUntenBMP can replace.
TMyDrawGrid::TMyDrawGrid(QWidget* parent)
    : QAbstractScrollArea(parent),
      FColWidths(5, 64),
      FSortNachOben(SortPfeilBild(false)),
      FSortNachUnten(SortPfeilBild(true)) {
    // The row heights are set here: the default height is a member declared after them.
    FRowHeights.assign(static_cast<std::size_t>(FRowCount), FDefaultRowHeight);
    // Strong focus lets the grid take focus by click and by Tab, so keyPressEvent receives the
    // navigation keys.
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, mouseMoveEvent arrives only while a button is held, which is all that
    // column sizing and header pressing need.
    setMouseTracking(false);
    viewport()->setBackgroundRole(QPalette::Base);
    // Scrolling only changes the scrollbar values, so both bars must repaint the viewport and
    // report the new top-left cell.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TMyDrawGrid::TopLeftChanged);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &TMyDrawGrid::TopLeftChanged);
    // Sets the initial ranges; resizeEvent recomputes them whenever the viewport's size changes.
    ScrollbarsAnpassen();
}

TMyDrawGrid::~TMyDrawGrid() = default;

// The count never falls below the fixed rows or below one, e.g. with one fixed row SetRowCount(0)
// leaves one row. Added rows get the default height, kept rows keep theirs, and a current row past
// the end moves to the last row.
void TMyDrawGrid::SetRowCount(int n) {
    FRowCount = std::max(std::max(1, FFixedRows), n);
    FRowHeights.resize(static_cast<std::size_t>(FRowCount), FDefaultRowHeight);
    if (FRow >= FRowCount) FRow = FRowCount - 1;
    ScrollbarsAnpassen();
    viewport()->update();
}

// Same bounds as SetRowCount, applied to the width list; added columns get FDefaultColWidth and
// kept ones keep their widths.
void TMyDrawGrid::SetColCount(int n) {
    FColWidths.resize(static_cast<std::size_t>(std::max(std::max(1, FFixedCols), n)), FDefaultColWidth);
    if (FCol >= ColCount()) FCol = ColCount() - 1;
    ScrollbarsAnpassen();
    viewport()->update();
}

// Unlike SetRowCount, this keeps at least one row below the fixed ones: three fixed rows on a
// two-row grid make it four rows.
void TMyDrawGrid::SetFixedRows(int n) {
    FFixedRows = std::max(0, n);
    if (FRowCount <= FFixedRows) FRowCount = FFixedRows + 1;
    FRowHeights.resize(static_cast<std::size_t>(FRowCount), FDefaultRowHeight);
    ScrollbarsAnpassen();
    viewport()->update();
}

// Also keeps one non-fixed column, adding it through SetColCount.
void TMyDrawGrid::SetFixedCols(int n) {
    FFixedCols = std::max(0, n);
    if (ColCount() <= FFixedCols) SetColCount(FFixedCols + 1);
    ScrollbarsAnpassen();
    viewport()->update();
}

// Overwrites every individual width with the new default, so widths set by SetColWidth or
// AutoSizeCol must be set again afterwards.
void TMyDrawGrid::SetDefaultColWidth(int w) {
    FDefaultColWidth = std::max(0, w);
    std::fill(FColWidths.begin(), FColWidths.end(), FDefaultColWidth);
    ScrollbarsAnpassen();
    viewport()->update();
}

// At least 1 pixel, and like the column default it resets every row's own height.
void TMyDrawGrid::SetDefaultRowHeight(int h) {
    FDefaultRowHeight = std::max(1, h);
    std::fill(FRowHeights.begin(), FRowHeights.end(), FDefaultRowHeight);
    ScrollbarsAnpassen();
    viewport()->update();
}

// An index outside the columns gives the default width rather than failing; RowHeight does the
// same for rows.
int TMyDrawGrid::ColWidth(int col) const {
    return col >= 0 && col < ColCount() ? FColWidths[static_cast<std::size_t>(col)] : FDefaultColWidth;
}

void TMyDrawGrid::SetColWidth(int col, int w) {
    if (col < 0 || col >= ColCount()) return;
    FColWidths[static_cast<std::size_t>(col)] = std::max(0, w);
    ScrollbarsAnpassen();
    viewport()->update();
}

int TMyDrawGrid::RowHeight(int row) const {
    return row >= 0 && row < static_cast<int>(FRowHeights.size()) ? FRowHeights[static_cast<std::size_t>(row)]
                                                                  : FDefaultRowHeight;
}

// Out-of-range rows are ignored; a height of 0 is kept, not raised to the default.
void TMyDrawGrid::SetRowHeight(int row, int h) {
    if (row < 0 || row >= FRowCount) return;
    FRowHeights[static_cast<std::size_t>(row)] = std::max(0, h);
    ScrollbarsAnpassen();
    viewport()->update();
}

void TMyDrawGrid::SetGridLines(bool fixedHorz, bool fixedVert, bool horz, bool vert) {
    FLinien = {fixedHorz, fixedVert, horz, vert};
    ScrollbarsAnpassen();
    viewport()->update();
}

void TMyDrawGrid::SetGridLineWidth(int w) {
    FGridLineWidth = std::max(0, w);
    ScrollbarsAnpassen();
    viewport()->update();
}

// Only data rows can be current; anything else, such as a fixed row or -1, clears the current row
// to -1. A valid row is scrolled into view: with TopRow 5 and 10 visible rows, row 17 makes row 8
// the top, so it is the last one shown.
void TMyDrawGrid::SetRow(int row) {
    const int alt = FRow;
    FRow = row >= FFixedRows && row < FRowCount ? row : -1;
    if (FRow >= 0) {
        if (FRow < TopRow())
            SetTopRow(FRow);
        else if (FRow >= TopRow() + VisibleRowCount())
            SetTopRow(FRow - VisibleRowCount() + 1);
    }
    viewport()->update();
    // Emitted after the repaint was requested and only on a real change, so setting the same row
    // again is silent.
    if (FRow != alt) emit ZelleGewechselt();
}

// Same rule for columns, but without scrolling; SpalteMitTaste scrolls by itself.
void TMyDrawGrid::SetCol(int col) {
    const int alt = FCol;
    FCol = col >= FFixedCols && col < ColCount() ? col : -1;
    viewport()->update();
    if (FCol != alt) emit ZelleGewechselt();
}

// With one fixed row and a scrollbar value of 3, rows 1 to 3 are scrolled away and row 4 is on
// top.
int TMyDrawGrid::TopRow() const {
    return FFixedRows + verticalScrollBar()->value();
}

// Rows inside the fixed area map to value 0; the scrollbar keeps the value within the range
// ScrollbarsAnpassen set.
void TMyDrawGrid::SetTopRow(int row) {
    verticalScrollBar()->setValue(std::max(0, row - FFixedRows));
}

int TMyDrawGrid::LeftCol() const {
    return FFixedCols + horizontalScrollBar()->value();
}

void TMyDrawGrid::SetLeftCol(int col) {
    horizontalScrollBar()->setValue(std::max(0, col - FFixedCols));
}

int TMyDrawGrid::FixedRowsHeight() const {
    int h = 0;
    for (int r = 0; r < FFixedRows && r < FRowCount; ++r) h += ZeilenHoehe(r);
    return h;
}

// Counts whole rows that fit below the fixed rows from TopRow on, so a partly visible last row
// does not count. Example: viewport 100, fixed rows 20, ten rows of ZeilenHoehe 20 and TopRow 8:
// rows 8 and 9 take 40, the remaining 40 count as two more, giving 4.
int TMyDrawGrid::VisibleRowCount() const {
    int rest = viewport()->height() - FixedRowsHeight();
    int n = 0;
    for (int r = TopRow(); r < FRowCount && rest >= ZeilenHoehe(r); ++r) {
        rest -= ZeilenHoehe(r);
        ++n;
    }
    // Rows beyond the last one count with the height of the last row (or the default).
    const int h = std::max(1, ZeilenHoehe(std::max(FFixedRows, FRowCount - 1)));
    if (TopRow() + n >= FRowCount) n += std::max(0, rest) / h;
    return std::max(1, n);
}

// No extrapolation here: only whole columns from LeftCol on count, with at least 1.
int TMyDrawGrid::VisibleColCount() const {
    int rest = viewport()->width() - FixedColsWidth();
    int n = 0;
    for (int c = LeftCol(); c < ColCount() && rest >= SpaltenBreite(c); ++c) {
        rest -= SpaltenBreite(c);
        ++n;
    }
    return std::max(1, n);
}

int TMyDrawGrid::FixedColsWidth() const {
    int w = 0;
    for (int c = 0; c < FFixedCols && c < ColCount(); ++c) w += SpaltenBreite(c);
    return w;
}

// Example: ten rows, one fixed, viewport 100, fixed height 20 and rows of 20: rows 9 back to 6
// fit, so the range is 0 to 5, at the end rows 6 to 9 fill the view, and the page step is those 4
// rows.
void TMyDrawGrid::ScrollbarsAnpassen() {
    // Vertically: as many rows may scroll away as the last ones still fill the client height.
    int hoehe = viewport()->height() - FixedRowsHeight();
    int unten = 0;
    for (int r = FRowCount - 1; r >= FFixedRows && hoehe >= ZeilenHoehe(r); --r) {
        hoehe -= ZeilenHoehe(r);
        ++unten;
    }
    verticalScrollBar()->setRange(0, std::max(0, FRowCount - FFixedRows - std::max(1, unten)));
    verticalScrollBar()->setPageStep(std::max(1, unten));
    // Horizontally: as many columns may scroll away as the last ones still fill the client width.
    int rest = viewport()->width() - FixedColsWidth();
    int sichtbar = 0;
    for (int c = ColCount() - 1; c >= FFixedCols && rest >= SpaltenBreite(c); --c) {
        rest -= SpaltenBreite(c);
        ++sichtbar;
    }
    horizontalScrollBar()->setRange(0, std::max(0, ColCount() - FFixedCols - std::max(1, sichtbar)));
    // The horizontal page step is one column regardless of how many fit.
    horizontalScrollBar()->setPageStep(1);
}

// The visible row and column counts depend on the viewport size, so the ranges are recomputed
// after every resize.
void TMyDrawGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    ScrollbarsAnpassen();
}

// Gives an empty rectangle for cells outside the grid, scrolled away above or left of the view, or
// lying wholly outside the viewport. Fixed cells are placed from the origin, scrolled ones after
// the fixed block counting from TopRow and LeftCol.
QRect TMyDrawGrid::CellRect(int col, int row) const {
    if (col < 0 || row < 0 || col >= ColCount() || row >= FRowCount) return {};
    int x = 0;
    if (col < FFixedCols) {
        for (int c = 0; c < col; ++c) x += SpaltenBreite(c);
    } else {
        if (col < LeftCol()) return {};
        x = FixedColsWidth();
        for (int c = LeftCol(); c < col; ++c) x += SpaltenBreite(c);
    }
    int y = 0;
    if (row < FFixedRows) {
        for (int r = 0; r < row; ++r) y += ZeilenHoehe(r);
    } else {
        if (row < TopRow()) return {};
        y = FixedRowsHeight();
        for (int r = TopRow(); r < row; ++r) y += ZeilenHoehe(r);
    }
    const QRect r(x, y, ColWidth(col), RowHeight(row));
    const QRect sichtbar = r.intersected(viewport()->rect());
    // A partly visible cell returns its full rectangle; clipping is left to the painter, and
    // paintEvent stops a row at the first empty one.
    return sichtbar.isEmpty() ? QRect() : r;
}

// Fixed rows are searched first, then rows from TopRow on, so scrolled-away rows are never hit; a
// point below the last row or right of the last column leaves -1 and returns false. Columns are
// searched the same way.
bool TMyDrawGrid::MouseToCell(int x, int y, int& col, int& row) const {
    col = -1;
    row = -1;
    int zeile = -1;
    if (y >= 0) {
        int oben = 0;
        for (int r = 0; r < FFixedRows && r < FRowCount && zeile < 0; ++r) {
            if (y < oben + ZeilenHoehe(r)) zeile = r;
            oben += ZeilenHoehe(r);
        }
        for (int r = TopRow(); r < FRowCount && zeile < 0; ++r) {
            if (y < oben + ZeilenHoehe(r)) zeile = r;
            oben += ZeilenHoehe(r);
        }
    }
    int spalte = -1;
    if (x >= 0) {
        int links = 0;
        for (int c = 0; c < FFixedCols && spalte < 0; ++c) {
            if (x < links + SpaltenBreite(c)) spalte = c;
            links += SpaltenBreite(c);
        }
        for (int c = LeftCol(); c < ColCount() && spalte < 0; ++c) {
            if (x < links + SpaltenBreite(c)) spalte = c;
            links += SpaltenBreite(c);
        }
    }
    if (zeile < 0 || zeile >= FRowCount || spalte < 0) return false;
    col = spalte;
    row = zeile;
    return true;
}

// Uses the point of the last press or double click, not the pointer's present position.
bool TMyDrawGrid::IsMouseInDataCell() const {
    int col = -1, row = -1;
    return MouseToCell(FTrefferPunkt.x(), FTrefferPunkt.y(), col, row) && IsDataCell(col, row);
}

// A null image is ignored, so the current arrow stays; the copy keeps the grid's image apart from
// the caller's.
void TMyDrawGrid::SetSortNachObenBMP(const QImage& bild) {
    if (!bild.isNull()) FSortNachOben = bild.copy();
}

void TMyDrawGrid::SetSortNachUntenBMP(const QImage& bild) {
    if (!bild.isNull()) FSortNachUnten = bild.copy();
}

// The sign of sortCol chooses the arrow: positive draws FSortNachUnten, negative FSortNachOben,
// only in the column equal to its absolute value. The image's bottom-right corner lands at (x, y),
// and the returned width lets the caller shift its text; 0 means nothing was drawn. With sortCol
// 0, column 0 gets the upward arrow.
int TMyDrawGrid::DrawSortArrow(QPainter& painter, int x, int y, int sortCol, int col) const {
    if (std::abs(sortCol) != col) return 0;
    const QImage& bild = sortCol > 0 ? FSortNachUnten : FSortNachOben;
    if (bild.isNull()) return 0;
    painter.drawImage(x - bild.width(), y - bild.height(), bild);
    return bild.width();
}

// Text and alignment are reset before the handler runs, so without OnGetSimpleText a cell is empty
// with StandardTextAusrichtung.
void TMyDrawGrid::GetSimpleText(int col, int row, std::string& text, int& ausrichtung) {
    text.clear();
    ausrichtung = StandardTextAusrichtung;
    if (OnGetSimpleText) OnGetSimpleText(this, col, row, text, ausrichtung);
}

// clNone is returned when there is no handler or it leaves the value unchanged; GetRowFontColor
// works the same way.
TFarbe TMyDrawGrid::GetRowBackgroundColor(int row) {
    TFarbe farbe = clNone;
    if (OnGetRowBackgroundColor) OnGetRowBackgroundColor(this, row, farbe);
    return farbe;
}

TFarbe TMyDrawGrid::GetRowFontColor(int row) {
    TFarbe farbe = clNone;
    if (OnGetRowFontColor) OnGetRowFontColor(this, row, farbe);
    return farbe;
}

// A handler receives the default column width and the row's height as starting values, and its
// result stands unchanged. Without one, the width is the simple text's advance in the widget's
// font plus 16, e.g. 66 for text 50 pixels wide, and the height stays the row height.
void TMyDrawGrid::MeasureCell(int col, int row, int& breite, int& hoehe) {
    breite = FDefaultColWidth;
    hoehe = RowHeight(row);
    if (OnMeasureCell) {
        OnMeasureCell(this, col, row, breite, hoehe);
        return;
    }
    std::string text;
    int ausrichtung = 0;
    GetSimpleText(col, row, text, ausrichtung);
    breite = fontMetrics().horizontalAdvance(AnsiZuQString(text)) + 16;
}

// Measures every row, fixed header rows included, and clamps the widest between MinSpaltenbreite
// and the viewport width beside the fixed columns minus MinSpaltenbreite; the lower bound wins in
// a narrow viewport. Example: viewport 400, fixed columns 50 and widest 500 give 350 minus
// MinSpaltenbreite.
void TMyDrawGrid::AutoSizeCol(int col) {
    if (OnAutoSizeCol) {
        OnAutoSizeCol(this, col);
        return;
    }
    int breiteste = 0;
    for (int r = 0; r < FRowCount; ++r) {
        int w = 0, h = 0;
        MeasureCell(col, r, w, h);
        breiteste = std::max(breiteste, w);
    }
    const int grenze = viewport()->width() - FixedColsWidth() - MinSpaltenbreite;
    SetColWidth(col, std::max(MinSpaltenbreite, std::min(breiteste, grenze)));
}

// Without OnAutoSizeRow nothing changes; there is no built-in row measuring.
void TMyDrawGrid::AutoSizeRow(int row) {
    if (OnAutoSizeRow) OnAutoSizeRow(this, row);
}

// Only non-fixed columns can be pressed, and -1 releases; repeating the same column returns early,
// so moves within one cell cause no repaint.
void TMyDrawGrid::SetPressedCol(int col) {
    if (col < FFixedCols || col >= ColCount()) col = -1;
    if (col == FPressedCol) return;
    FPressedCol = col;
    // The header cells are drawn anew at once, so the pressed look follows the pointer.
    if (OnDrawCell && isVisible()) viewport()->repaint();
}

// gdFixed marks header cells, gdSelected the current row's cell in the current column or the whole
// row when no column is current, and gdFocused is added while the grid has focus. The background
// is drawn first, so OnDrawCell only paints over it.
void TMyDrawGrid::ZelleZeichnen(QPainter& painter, int col, int row, const QRect& r) {
    int zustand = 0;
    const bool fest = row < FFixedRows || col < FFixedCols;
    if (fest) zustand |= gdFixed;
    if (row == FRow && (col == FCol || FCol < 0) && !fest) zustand |= gdSelected;
    if (zustand & gdSelected && hasFocus()) zustand |= gdFocused;
    FPressed = 0;
    if (fest) {
        const bool gedrueckt = row == 0 && Sortable && col == FPressedCol && IsDataCol(col);
        painter.fillRect(r, palette().color(QPalette::Button));
        qDrawShadePanel(&painter, r, palette(), gedrueckt, 1);
        // FPressed holds the header's pressed state only while OnDrawCell runs, so the handler can
        // read it; outside that call it is 0.
        FPressed = gedrueckt ? 1 : 0;
    } else {
        painter.fillRect(r, palette().color(zustand & gdSelected ? QPalette::Highlight : QPalette::Base));
    }
    if (OnDrawCell) OnDrawCell(painter, col, row, r, zustand);
    FPressed = 0;
}

// FCanvas and FEnhCanvas point at wrappers on this stack frame; they are valid for handlers only
// during painting and reset to null at the end.
void TMyDrawGrid::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    TCanvas canvas(&painter);
    TEnhCanvas enhCanvas(&canvas);
    FCanvas = &canvas;
    FEnhCanvas = &enhCanvas;
    const QRect bereich = viewport()->rect();
    // Visits every fixed row, then scrolled rows from TopRow until the next one would start below
    // the viewport.
    auto zeilen = [&](auto&& zeile) {
        for (int r = 0; r < FFixedRows && r < FRowCount; ++r) zeile(r);
        int y = FixedRowsHeight();
        for (int r = TopRow(); r < FRowCount; ++r) {
            if (y >= bereich.height()) break;
            zeile(r);
            y += ZeilenHoehe(r);
        }
    };
    zeilen([&](int r) {
        auto zelle = [&](int c) {
            const QRect rect = CellRect(c, r);
            if (rect.isEmpty()) return false;
            // Saving, clipping and restoring per cell keeps a handler's pen, brush or clip from
            // carrying into the next cell and keeps its drawing inside its own rectangle.
            painter.save();
            painter.setClipRect(rect);
            ZelleZeichnen(painter, c, r, rect);
            painter.restore();
            // Grid lines are drawn after the restore, outside the cell's clip, one pixel beyond
            // its right and bottom edges.
            painter.setPen(palette().color(QPalette::Midlight));
            if (VLinie(c) > 0)
                painter.drawLine(rect.right() + 1, rect.top(), rect.right() + 1, rect.bottom() + 1);
            if (HLinie(r) > 0)
                painter.drawLine(rect.left(), rect.bottom() + 1, rect.right() + 1, rect.bottom() + 1);
            return true;
        };
        for (int c = 0; c < FFixedCols && c < ColCount(); ++c) zelle(c);
        // Scrolled columns stop at the first one without a rectangle, the first beyond the right
        // edge.
        for (int c = LeftCol(); c < ColCount(); ++c)
            if (!zelle(c)) break;
    });
    FCanvas = nullptr;
    FEnhCanvas = nullptr;
}

// No current row counts as one above the first data row, so Down then selects the first data row:
// with one fixed row, -1 becomes 0 and Down gives 1.
bool TMyDrawGrid::ZeileMitTaste(int taste) {
    const int erste = FFixedRows;
    const int letzte = FRowCount - 1;
    const int aktuell = FRow < 0 ? erste - 1 : FRow;
    int ziel = 0;
    switch (taste) {
        case Qt::Key_Up:
            ziel = std::max(erste, aktuell - 1);
            break;
        case Qt::Key_Down:
            ziel = aktuell + 1;
            break;
        case Qt::Key_PageUp:
            ziel = aktuell - VisibleRowCount();
            break;
        case Qt::Key_PageDown:
            ziel = aktuell + VisibleRowCount();
            break;
        case Qt::Key_Home:
            ziel = erste;
            break;
        case Qt::Key_End:
            ziel = letzte;
            break;
        default:
            return false;
    }
    // Every target is clamped to the data rows, so PageDown near the end lands on the last row;
    // Click is emitted even when the row did not change, such as Down on the last row.
    SetRow(std::clamp(ziel, erste, letzte));
    emit Click();
    return true;
}

// Left and Right are consumed even when nothing moves; without a current column both go to the
// first data column.
bool TMyDrawGrid::SpalteMitTaste(int taste) {
    if (taste != Qt::Key_Left && taste != Qt::Key_Right) return false;
    // With row selection the columns move only when there is more than one to move through.
    if (!ZellenAuswahl && ColCount() - FFixedCols <= 1) return true;
    if (taste == Qt::Key_Left) {
        SetCol(std::max(FFixedCols, (FCol < 0 ? FFixedCols : FCol) - 1));
        // Moving left past LeftCol scrolls so the new column becomes the leftmost.
        if (FCol >= 0 && FCol < LeftCol()) SetLeftCol(FCol);
    } else {
        SetCol(std::min(ColCount() - 1, (FCol < 0 ? FFixedCols - 1 : FCol) + 1));
        // A column reached to the right is scrolled to the left edge only when it lies wholly
        // outside the view; a partly visible one stays where it is.
        if (FCol >= 0 && CellRect(FCol, std::max(FRow, FFixedRows)).isEmpty()) SetLeftCol(FCol);
    }
    emit Click();
    return true;
}

// Order matters: row keys, then column keys, then Backspace, the dialog keys and printable text;
// only what none of them takes reaches the base class.
void TMyDrawGrid::keyPressEvent(QKeyEvent* event) {
    const int taste = event->key();
    if (ZeileMitTaste(taste) || SpalteMitTaste(taste)) return;
    switch (taste) {
        case Qt::Key_Backspace:
            // Alt+Backspace does not become a character and ends up in the base class.
            if (event->modifiers() & Qt::AltModifier) break;
            emit KeyPress('\b');
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // The dialog's keys go on to the dialog.
            event->ignore();
            return;
        default:
            break;
    }
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // The text is converted to the code page first, and one KeyPress is emitted per resulting
        // byte; Ctrl and Alt combinations go to the base class instead.
        for (char c : QStringZuAnsi(text)) emit KeyPress(c);
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// Finds the first visible column whose right border in row 0 lies within RandAbstand pixels of x:
// a column ending at x 100 is hit from 97 to 103. Hidden columns are skipped.
int TMyDrawGrid::RandSpalte(int x) const {
    for (int c = 0; c < ColCount(); ++c) {
        const QRect r = CellRect(c, 0);
        if (r.isEmpty()) continue;
        if (std::abs(x - (r.right() + 1)) <= RandAbstand) return c;
    }
    return -1;
}

void TMyDrawGrid::mousePressEvent(QMouseEvent* event) {
    setFocus();
    const QPoint p = event->position().toPoint();
    FTrefferPunkt = p;
    // The hit point is recorded for every button, but only the left button acts.
    if (event->button() != Qt::LeftButton) return;
    int col = -1, row = -1;
    if (!MouseToCell(p.x(), p.y(), col, row)) return;
    if (row < FFixedRows) {
        // A press near a header border starts sizing that column until release, and it takes
        // precedence over sorting.
        if (ColSizing && row < FFixedRows && RandSpalte(p.x()) >= 0) {
            FGroessenSpalte = RandSpalte(p.x());
            return;
        }
        // Sort presses count only in row 0 on a data column and, with column sizing on, more than
        // RandAbstand away from both borders, so a press just beside a border does not sort.
        if (Sortable && row == 0 && IsDataCol(col)) {
            const QRect r = CellRect(col, row);
            const bool innen =
                r.contains(p) &&
                (!ColSizing || (p.x() - r.left() > RandAbstand && r.right() + 1 - p.x() > RandAbstand));
            if (innen) {
                FMouseDownCol = col;
                SetPressedCol(col);
            }
        }
        // Header presses never change the current cell.
        return;
    }
    // The column follows the click only with cell selection or more than one data column; the row
    // always does.
    if (IsDataCol(col) && (ZellenAuswahl || ColCount() - FFixedCols > 1)) SetCol(col);
    SetRow(row);
    emit Click();
}

void TMyDrawGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (FGroessenSpalte >= 0) {
        const QRect r = CellRect(FGroessenSpalte, 0);
        // The width follows the pointer: left edge 40 and pointer at 130 give 90; dragging left of
        // the edge gives 0.
        if (!r.isEmpty()) SetColWidth(FGroessenSpalte, std::max(0, p.x() - r.left()));
        return;
    }
    if (FMouseDownCol < 0) return;
    int col = -1, row = -1;
    const bool ueber = MouseToCell(p.x(), p.y(), col, row) && row == 0 && col == FMouseDownCol;
    // Leaving the pressed header cell releases its look and returning presses it again, so
    // releasing elsewhere does not sort.
    SetPressedCol(ueber ? FMouseDownCol : -1);
}

void TMyDrawGrid::mouseReleaseEvent(QMouseEvent* event) {
    // Sizing ends on any button's release; sorting needs the left button released over the
    // still-pressed header cell.
    FGroessenSpalte = -1;
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    int col = -1, row = -1;
    const bool ueber =
        FPressedCol >= 0 && MouseToCell(p.x(), p.y(), col, row) && row == 0 && col == FPressedCol;
    // The column is saved before SetPressedCol(-1) clears FPressedCol, and the press state is
    // cleared before OnSortCol, so the handler sees an unpressed header.
    const int sortSpalte = FPressedCol;
    FMouseDownCol = -1;
    SetPressedCol(-1);
    if (ueber && OnSortCol) OnSortCol(this, sortSpalte);
}

void TMyDrawGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    FTrefferPunkt = p;
    int col = -1, row = -1;
    // With column sizing on, a double click near a header border auto-sizes the column left of
    // that border: near the left edge of column 3 that is column 2, near its right edge column 3.
    if (ColSizing && MouseToCell(p.x(), p.y(), col, row) && row < FFixedRows && IsDataCol(col)) {
        const QRect r = CellRect(col, row);
        int spalte = -1;
        if (p.x() - r.left() <= RandAbstand)
            spalte = col - 1;
        else if (r.right() + 1 - p.x() <= RandAbstand)
            spalte = col;
        if (spalte >= 0 && IsDataCol(spalte)) {
            AutoSizeCol(spalte);
            return;
        }
    }
    // Any other double click acts as a press, so it selects the cell, and then emits DblClick.
    mousePressEvent(event);
    emit DblClick();
}
