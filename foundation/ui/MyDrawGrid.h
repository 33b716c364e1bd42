#pragma once
// TMyDrawGrid: the owner-drawn grid of the list editors and the school-statistics editors. Rows and columns
// of which the first FixedRows / FixedCols stay in place while the rest scrolls; every cell is drawn by the
// owner's OnDrawCell. Rows may differ in height (RowHeight); the lines between cells can be switched off
// separately for the fixed and the scrolling part, horizontally and vertically. The header row can act as sort buttons (Sortable): a click on a data column's header
// cell calls OnSortCol, the pressed cell is drawn sunken while the button is down. A double click on a
// header border sizes the column to its widest text.
#include <QtGui/QImage>
#include <QtWidgets/QAbstractScrollArea>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/druck/Farben.h"

class TCanvas;
class TEnhCanvas;

// Drawing states of a cell.
enum TGridDrawStateFlag { gdSelected = 1, gdFocused = 2, gdFixed = 4 };

class TMyDrawGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int MinSpaltenbreite = 16;
    // The alignment code of a text without an answer of OnGetSimpleText.
    static constexpr int StandardTextAusrichtung = 24;

    explicit TMyDrawGrid(QWidget* parent = nullptr);
    ~TMyDrawGrid() override;

    // ---- the grid ----
    int RowCount() const { return FRowCount; }
    void SetRowCount(int n);
    int ColCount() const { return static_cast<int>(FColWidths.size()); }
    void SetColCount(int n);
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int n);
    int FixedCols() const { return FFixedCols; }
    void SetFixedCols(int n);
    int DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int w);
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    // Sets the default and gives every row that height.
    void SetDefaultRowHeight(int h);
    // The height of one row (without the line below it); rows added later take the default.
    int RowHeight(int row) const;
    void SetRowHeight(int row, int h);
    int ColWidth(int col) const;
    void SetColWidth(int col, int w);
    // Width of the lines between cells (1 with grid lines, 0 without).
    int GridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(int w);
    // The lines between cells (of GridLineWidth): horizontal and vertical ones of the fixed rows and columns
    // and of the scrolling part; all on at first. A line that is off takes no room.
    bool FixedHorzLine() const { return FLinien[0]; }
    bool FixedVertLine() const { return FLinien[1]; }
    bool HorzLine() const { return FLinien[2]; }
    bool VertLine() const { return FLinien[3]; }
    void SetGridLines(bool fixedHorz, bool fixedVert, bool horz, bool vert);
    // The cursor always selects one cell (also with a single data column), never a whole row.
    bool ZellenAuswahl = false;
    // Column sizing by dragging a header border (and the sizing double click).
    bool ColSizing = true;

    // Selected row and column; -1 for no selection.
    int Row() const { return FRow; }
    void SetRow(int row);
    int Col() const { return FCol; }
    void SetCol(int col);
    // First scrolling row / column on show.
    int TopRow() const;
    void SetTopRow(int row);
    int LeftCol() const;
    void SetLeftCol(int col);
    // Number of scrolling rows (from the top row) and columns (from the left column) that fit fully into
    // the client area (at least 1).
    int VisibleRowCount() const;
    int VisibleColCount() const;

    // The cell's rectangle in the client area; empty when the cell is not on show.
    QRect CellRect(int col, int row) const;
    // The cell under a client position; false (col/row -1) outside every cell.
    bool MouseToCell(int x, int y, int& col, int& row) const;
    // Total width of the fixed columns (lines included).
    int FixedColsWidth() const;

    // ---- index operations (data index = position among the non-fixed rows or columns) ----
    int RowToIndex(int row) const { return row < FFixedRows ? -1 : row - FFixedRows; }
    int IndexToRow(int index) const { return index < 0 ? -1 : index + FFixedRows; }
    int ColToIndex(int col) const { return col < FFixedCols ? -1 : col - FFixedCols; }
    int IndexToCol(int index) const { return index < 0 ? -1 : index + FFixedCols; }
    bool IsDataCol(int col) const { return col >= FFixedCols; }
    bool IsDataRow(int row) const { return row >= FFixedRows; }
    bool IsDataCell(int col, int row) const { return IsDataCol(col) && IsDataRow(row); }
    // The cell under the last hit-test position (the last mouse press) is a data cell.
    bool IsMouseInDataCell() const;
    void SetDataRowCount(int n) { SetRowCount(n + FFixedRows); }

    // ---- sorting and measuring ----
    bool Sortable = false;
    QImage SortNachObenBMP() const { return FSortNachOben; }
    QImage SortNachUntenBMP() const { return FSortNachUnten; }
    // Copies the picture; a null picture is ignored.
    void SetSortNachObenBMP(const QImage& bild);
    void SetSortNachUntenBMP(const QImage& bild);

    std::function<void(TMyDrawGrid*, int)> OnSortCol;
    std::function<void(TMyDrawGrid*, int)> OnAutoSizeCol;
    std::function<void(TMyDrawGrid*, int)> OnAutoSizeRow;
    std::function<void(TMyDrawGrid*, int, int, std::string&, int&)> OnGetSimpleText;
    std::function<void(TMyDrawGrid*, int, TFarbe&)> OnGetRowBackgroundColor;
    std::function<void(TMyDrawGrid*, int, TFarbe&)> OnGetRowFontColor;
    std::function<void(TMyDrawGrid*, int, int, int&, int&)> OnMeasureCell;
    // Draws one cell: painter, column, row, rectangle, state (TGridDrawStateFlag bits).
    std::function<void(QPainter&, int, int, const QRect&, int)> OnDrawCell;

    // Column drawn pressed (-1 none), column where the left button went down (-1 none).
    int PressedCol() const { return FPressedCol; }
    int MouseDownCol() const { return FMouseDownCol; }
    // While a header cell is drawn: 1 when it is drawn pressed, else 0.
    int Pressed() const { return FPressed; }
    // The drawing layers over the painter of the cell being drawn; null outside the drawing.
    TCanvas* Canvas() const { return FCanvas; }
    TEnhCanvas* EnhCanvas() const { return FEnhCanvas; }

    // Draws the sort arrow when |sortCol| == col (down for a positive, up for a negative sort column) with
    // its bottom-right corner at (x, y); returns its width, 0 when none is drawn.
    int DrawSortArrow(QPainter& painter, int x, int y, int sortCol, int col) const;
    void GetSimpleText(int col, int row, std::string& text, int& ausrichtung);
    TFarbe GetRowBackgroundColor(int row);
    TFarbe GetRowFontColor(int row);
    void MeasureCell(int col, int row, int& breite, int& hoehe);
    void AutoSizeCol(int col);
    void AutoSizeRow(int row);

signals:
    // A typed character in the Windows code page ('\b' for Backspace).
    void KeyPress(char zeichen);
    void Click();
    void DblClick();
    // The first scrolling row or column on show changed.
    void TopLeftChanged();
    // The selected row or column changed.
    void ZelleGewechselt();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void ScrollbarsAnpassen();

private:
    // The cursor keys of keyPressEvent: the row keys (up, down, page up, page down, home, end) move the row
    // and the left and right keys the column; true when the key was one of them.
    bool ZeileMitTaste(int taste);
    bool SpalteMitTaste(int taste);
    void SetPressedCol(int col);
    void ZelleZeichnen(QPainter& painter, int col, int row, const QRect& r);
    int ZeilenHoehe(int row) const { return RowHeight(row) + HLinie(row); }
    int SpaltenBreite(int col) const { return ColWidth(col) + VLinie(col); }
    // The width of the line below a row and right of a column.
    int HLinie(int row) const { return FLinien[row < FFixedRows ? 0 : 2] ? FGridLineWidth : 0; }
    int VLinie(int col) const { return FLinien[col < FFixedCols ? 1 : 3] ? FGridLineWidth : 0; }
    int FixedRowsHeight() const;
    // The column whose right border lies within 3 pixels of x in the header, -1 none.
    int RandSpalte(int x) const;

    int FRowCount = 5;
    std::vector<int> FColWidths;
    std::vector<int> FRowHeights;
    std::array<bool, 4> FLinien{true, true, true, true};
    int FFixedRows = 1;
    int FFixedCols = 1;
    int FDefaultColWidth = 64;
    int FDefaultRowHeight = 24;
    int FGridLineWidth = 1;
    int FRow = -1;
    int FCol = -1;
    int FPressedCol = -1;
    int FMouseDownCol = -1;
    int FPressed = 0;
    int FGroessenSpalte = -1;  // column whose border is being dragged
    QPoint FTrefferPunkt{-1, -1};
    QImage FSortNachOben;
    QImage FSortNachUnten;
    TCanvas* FCanvas = nullptr;
    TEnhCanvas* FEnhCanvas = nullptr;
};
