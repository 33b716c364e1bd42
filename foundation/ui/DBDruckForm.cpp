/*
 * Builds the fixed-size progress window of a print job and serves the job's progress interface.
 * The job sets its text through MeldungSetzen and polls IstAbgebrochen, which the cancel button
 * and Escape both set.
 */
#include "foundation/ui/DBDruckForm.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <algorithm>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"

TDBDruckForm::TDBDruckForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("DBDruckForm"));
    setWindowTitle(AnsiZuQString("Drucken"));
    setFixedSize(187, 97);
    LabelText = new QLabel(AnsiZuQString("Seite 1 wird gedruckt."), this);
    LabelText->setObjectName(QStringLiteral("LabelText"));
    LabelText->setAlignment(Qt::AlignCenter);
    LabelText->setGeometry(16, 24, 153, 33);
    ButtonCancel = new QPushButton(AnsiZuQString("Abbrechen"), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setGeometry(56, 64, 73, 25);
    ButtonCancel->setDefault(true);
    connect(ButtonCancel, &QPushButton::clicked, this, &TDBDruckForm::ButtonCancelClick);
}

void TDBDruckForm::MeldungSetzen(const std::string& text) {
    LabelText->setText(AnsiZuQString(text));
    LabelText->adjustSize();
    // Example: the window is 187 wide at x 100 and the label grows to 200. Then breite = max(187,
    // 232) = 232, the label and the button are re-centred, and the window moves to 100 + 93 - 116
    // = 77, so its centre stays at about 193.
    const int alteBreite = width();
    const int alterLinks = x();
    const int breite = std::max(width(), LabelText->width() + 32);
    setFixedSize(breite, height());
    LabelText->move((breite - LabelText->width()) / 2, LabelText->y());
    ButtonCancel->move((breite - ButtonCancel->width()) / 2, ButtonCancel->y());
    move(alterLinks + alteBreite / 2 - breite / 2, y());
}

void TDBDruckForm::ButtonCancelClick() {
    Abgebrochen = true;
    // The button is disabled so a second click cannot cancel again, and events are pumped so it is
    // drawn disabled at once; the job only sees the flag at its next IstAbgebrochen check.
    ButtonCancel->setEnabled(false);
    EreignissePumpen();
}
