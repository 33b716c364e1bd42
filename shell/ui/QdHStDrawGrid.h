#pragma once
// The search grid of the place chooser: one column of owner-drawn rows, 16 pixels high. It wants typed
// characters itself, so that letters go to the incremental search instead of firing the accelerators of
// the dialog's other controls; Enter and Escape still reach the dialog's default and cancel buttons.
#include <QtWidgets/QAbstractScrollArea>
#include <functional>

class TQdHStDrawGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int ZeilenHoehe = 16;

    explicit TQdHStDrawGrid(QWidget* parent = nullptr);

    void SetRowCount(int n);
    int RowCount() const { return FRowCount; }
    // Selected row (0-based), -1 none.
    int Row() const { return FRow; }
    void SetRow(int row);
    int TopRow() const;
    void SetTopRow(int row);
    int VisibleRowCount() const;

    // Draws one cell: painter, row, cell rectangle, drawn highlighted.
    std::function<void(QPainter&, int, const QRect&, bool)> OnDrawCell;

signals:
    // A typed character in the Windows code page ('\b' for Backspace).
    void KeyPress(char zeichen);
    void Click();
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override { return QAbstractScrollArea::focusNextPrevChild(next); }
    bool event(QEvent* event) override;

private:
    void ScrollbarAnpassen();
    int FRowCount = 1;
    int FRow = -1;
};
