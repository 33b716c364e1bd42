#pragma once
// The view of a coloured message log: a read-only rich-text box that shows each line of the log in the
// colour of its kind, scrolls to the end after each line and lets the user interface run. Small enough to
// live in this header.
#include <QtGui/QTextCharFormat>
#include <QtGui/QTextCursor>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/FarbProtokoll.h"

class TFarbProtokollAnsicht : public QTextEdit {
public:
    explicit TFarbProtokollAnsicht(QWidget* parent = nullptr);
    // Shows the log's lines and follows it until Loesen or the view's end.
    void Verbinden(TFarbProtokoll& protokoll);
    void Loesen();
    ~TFarbProtokollAnsicht() override;

private:
    void ZeileZeigen(const TProtokollZeile& zeile);
    TFarbProtokoll* FProtokoll = nullptr;
};

inline TFarbProtokollAnsicht::TFarbProtokollAnsicht(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

inline TFarbProtokollAnsicht::~TFarbProtokollAnsicht() { Loesen(); }

inline void TFarbProtokollAnsicht::Verbinden(TFarbProtokoll& protokoll) {
    Loesen();
    FProtokoll = &protokoll;
    clear();
    for (const TProtokollZeile& z : protokoll.Zeilen()) ZeileZeigen(z);
    protokoll.BeiZeile = [this](const TProtokollZeile& z) {
        ZeileZeigen(z);
        EreignissePumpen();
    };
    protokoll.BeiLeeren = [this] { clear(); };
}

inline void TFarbProtokollAnsicht::Loesen() {
    if (!FProtokoll) return;
    FProtokoll->BeiZeile = nullptr;
    FProtokoll->BeiLeeren = nullptr;
    FProtokoll = nullptr;
}

inline void TFarbProtokollAnsicht::ZeileZeigen(const TProtokollZeile& zeile) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (!document()->isEmpty()) cursor.insertBlock();
    QTextCharFormat format;
    format.setForeground(QColor::fromRgb(ProtokollFarbe(zeile.Art)));
    cursor.insertText(AnsiZuQString(zeile.Text), format);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}
