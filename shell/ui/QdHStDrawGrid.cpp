/*
 * The grid keeps its scroll position in the vertical scroll bar's value, so the top row is that
 * value and every change of the bar repaints the viewport. SetRowCount and each resize recompute
 * the bar's range so that the last page ends with the last row, while SetRow clamps the selection
 * and scrolls it into view. Painting fills each visible row with the highlight or base colour and
 * then hands it to OnDrawCell. Keys and mouse move the selection and emit Click, DblClick or
 * KeyPress to the dialog that owns the grid.
 */
#include "shell/ui/QdHStDrawGrid.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollBar>

#include "foundation/Text1252.h"

TQdHStDrawGrid::TQdHStDrawGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setBackgroundRole(QPalette::Base);
    // The bar's value is the top row, so repainting on every value change covers both dragging the
    // bar and SetTopRow.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

void TQdHStDrawGrid::SetRowCount(int n) {
    // At least one row: n = 0 still gives one row. A selection past the end moves to the new last
    // row, e.g. row 7 with n = 5 becomes row 4.
    FRowCount = std::max(1, n);
    if (FRow >= FRowCount) FRow = FRowCount - 1;
    ScrollbarAnpassen();
    viewport()->update();
}

void TQdHStDrawGrid::SetRow(int row) {
    // An out-of-range row clears the selection to -1 and does not scroll.
    FRow = row >= 0 && row < FRowCount ? row : -1;
    if (FRow >= 0) {
        // Example: top row 10, 5 visible rows, row 17 selected gives top row 13, so row 17 is the
        // last fully visible row.
        if (FRow < TopRow())
            SetTopRow(FRow);
        else if (FRow >= TopRow() + VisibleRowCount())
            SetTopRow(FRow - VisibleRowCount() + 1);
    }
    viewport()->update();
}

int TQdHStDrawGrid::TopRow() const {
    return verticalScrollBar()->value();
}

void TQdHStDrawGrid::SetTopRow(int row) {
    // Negative rows become 0, and the bar itself keeps the value within the range set in
    // ScrollbarAnpassen.
    verticalScrollBar()->setValue(std::max(0, row));
}

int TQdHStDrawGrid::VisibleRowCount() const {
    // Only whole rows count, so a height of 100 gives 6 rows; a viewport lower than one row still
    // counts 1.
    return std::max(1, viewport()->height() / ZeilenHoehe);
}

void TQdHStDrawGrid::ScrollbarAnpassen() {
    // With 20 rows and 6 visible, the top row is at most 14, so the last page is full; the page
    // step lets the bar page by one screen.
    verticalScrollBar()->setRange(0, std::max(0, FRowCount - VisibleRowCount()));
    verticalScrollBar()->setPageStep(VisibleRowCount());
}

void TQdHStDrawGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The visible row count depends on the new viewport height, so the range is recomputed only
    // after the base class has resized the viewport.
    ScrollbarAnpassen();
}

void TQdHStDrawGrid::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int breite = viewport()->width();
    // A row whose top edge lies inside the viewport is drawn even if it is cut off at the bottom.
    for (int r = TopRow(); r < FRowCount && (r - TopRow()) * ZeilenHoehe < viewport()->height(); ++r) {
        const QRect zelle(0, (r - TopRow()) * ZeilenHoehe, breite, ZeilenHoehe);
        const bool markiert = r == FRow;
        painter.fillRect(zelle, palette().color(markiert ? QPalette::Highlight : QPalette::Base));
        // The background is filled first, so the callback draws over the highlight; without a
        // callback the rows stay plain coloured bars.
        if (OnDrawCell) OnDrawCell(painter, r, zelle, markiert);
    }
}

bool TQdHStDrawGrid::event(QEvent* event) {
    // Letters typed while the grid has the focus are its own, never a shortcut of the dialog.
    if (event->type() == QEvent::ShortcutOverride) {
        // This uses the same printable-character test as keyPressEvent, so every key claimed here
        // arrives there as a KeyPress.
        auto* taste = static_cast<QKeyEvent*>(event);
        const bool zeichen = !taste->text().isEmpty() && taste->text().at(0).isPrint() &&
                             !(taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (zeichen) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void TQdHStDrawGrid::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
            // With no selection (-1), both Up and Down select row 0; Click is emitted even when
            // the row did not change.
            SetRow(std::max(0, FRow - 1));
            emit Click();
            return;
        case Qt::Key_Down:
            SetRow(std::min(FRowCount - 1, FRow + 1));
            emit Click();
            return;
        case Qt::Key_PageUp:
            SetRow(std::max(0, FRow - VisibleRowCount()));
            emit Click();
            return;
        case Qt::Key_PageDown:
            SetRow(std::min(FRowCount - 1, FRow + VisibleRowCount()));
            emit Click();
            return;
        case Qt::Key_Home:
            SetRow(0);
            emit Click();
            return;
        case Qt::Key_End:
            SetRow(FRowCount - 1);
            emit Click();
            return;
        case Qt::Key_Backspace:
            // Alt+Backspace goes on to the base class instead of becoming a KeyPress.
            if (event->modifiers() & Qt::AltModifier) break;
            emit KeyPress('\b');
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Ignored keys travel on to the parent widgets, so the dialog's own handling of these
            // keys still applies.
            event->ignore();
            return;
        default:
            break;
    }
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // The text is converted to the single-byte code page, and each resulting byte is sent as
        // its own KeyPress.
        const std::string ansi = QStringZuAnsi(text);
        for (char c : ansi) emit KeyPress(c);
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TQdHStDrawGrid::mousePressEvent(QMouseEvent* event) {
    setFocus();
    // The y position is relative to the viewport, so dividing it by the row height gives the row
    // offset from the top row; a click below the last row only takes the focus.
    const int r = TopRow() + static_cast<int>(event->position().y()) / ZeilenHoehe;
    if (r < FRowCount) {
        SetRow(r);
        emit Click();
    }
}

void TQdHStDrawGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The press handling runs first so that the row under the pointer is selected; DblClick is
    // emitted even when the click lay below the last row.
    mousePressEvent(event);
    emit DblClick();
}
