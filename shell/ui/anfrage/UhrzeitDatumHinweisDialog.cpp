/*
 * Shows a modal hint box whose title, picture and painted text lines follow from a hint code and
 * value. HinweisSetzen works these out once, using the environment stored at construction, and
 * keeps the text lines in FZeilen. paintEvent then paints those lines only, so HinweisSetzen must
 * run before the box is shown or it stays blank. UhrzeitDatumHinweisZeigen builds the box, sets
 * the hint and runs it modally.
 */
#include "shell/ui/anfrage/UhrzeitDatumHinweisDialog.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "shell/ui/anfrage/HinweisBilder.h"
#include "shell/ui/bausteine/DialogHelfer.h"

TUhrzeitDatumHinweisDialog::TUhrzeitDatumHinweisDialog(const THinweisUmfeld& umfeld, QWidget* parent)
    : QDialog(parent), FUmfeld(umfeld) {
    setObjectName(QStringLiteral("UhrzeitDatumHinweisDialog"));
    setWindowTitle(AnsiZuQString("Hinweis"));
    setFixedSize(560, 300);
    ImageSymbol = new QLabel(this);
    ImageSymbol->setObjectName(QStringLiteral("ImageSymbol"));
    ImageSymbol->setGeometry(16, 16, 32, 32);
    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    // Centres the 90-pixel button in the fixed 560-pixel width: (560 - 90) / 2 = 235.
    ButtonOK->setGeometry((560 - 90) / 2, 262, 90, 25);
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(mrOk); });
}

void TUhrzeitDatumHinweisDialog::HinweisSetzen(int code, int wert) {
    FCode = code;
    FWert = wert;
    // Lines are worked out here, not in paintEvent, so repaints reuse them; update() below
    // repaints with the new set.
    FZeilen = HinweisZeilen(code, wert, FUmfeld);
    setWindowTitle(AnsiZuQString(HinweisTitel(code)));
    ImageSymbol->setPixmap(HinweisBild(HinweisBildName(code)));
    update();
}

void TUhrzeitDatumHinweisDialog::paintEvent(QPaintEvent* ereignis) {
    QDialog::paintEvent(ereignis);
    QPainter painter(this);
    TCanvas canvas(&painter);
    TEnhCanvas enh(&canvas, nullptr);
    canvas.Font.Name = "Arial";
    canvas.Font.SetSize(10);
    const QColor text = palette().color(QPalette::WindowText);
    const QColor grund = palette().color(QPalette::Button);
    // The painted text takes the palette's window text colour, so it follows the system colour
    // scheme.
    canvas.Font.Color = PaletteRGB(text.red(), text.green(), text.blue());
    canvas.Brush = TBrush{PaletteRGB(grund.red(), grund.green(), grund.blue()), bsClear};
    enh.SetDefaults(&canvas.Font, &canvas.Brush);
    // Line pitch is the height of "X" plus 5 pixels; e.g. with a height of 16 the lines start at y
    // = 32, 53, 74.
    const int schritt = canvas.TextHeight("X") + 5;
    int y = 32;
    for (std::size_t i = 0; i < FZeilen.size(); ++i) {
        // Each line's x depends on the code and the line's index, so lines of one hint can be
        // indented differently.
        enh.EnhTextOut(HinweisZeilenX(FCode, static_cast<int>(i)), y, FZeilen[i]);
        y += schritt;
    }
}

bool UhrzeitDatumHinweisZeigen(QWidget* owner, int code, int wert, const THinweisUmfeld& umfeld) {
    TUhrzeitDatumHinweisDialog dialog(umfeld, owner);
    dialog.HinweisSetzen(code, wert);
    return DialogModalZeigen(&dialog) == mrOk;
}
