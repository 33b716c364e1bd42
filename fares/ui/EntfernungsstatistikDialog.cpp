/*
 * Builds the read-only dialog that shows the lines of a distance statistic, and shows it modally.
 * The constructor puts a memo without line wrap above a close button that rejects the dialog.
 * ZeilenSetzen converts each line from ANSI text and joins the lines with newlines.
 * EntfernungsstatistikZeigen makes the dialog on the stack, fills it, sizes and places it over
 * owner, and returns whether the modal result was mrOk.
 */
#include "fares/ui/EntfernungsstatistikDialog.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "shell/ui/bausteine/DialogHelfer.h"

TEntfernungsstatistikDialog::TEntfernungsstatistikDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("EntfernungsstatistikDialog"));
    setWindowTitle(AnsiZuQString("Entfernungsstatistik"));
    auto* haupt = new QVBoxLayout(this);
    Memo = Benannt(new QPlainTextEdit(this), "Memo");
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setMinimumSize(720, 260);  // the longest remark line whole
    haupt->addWidget(Memo, 1);
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    ButtonSchliessen = Schaltflaeche(this, QStringLiteral("ButtonSchliessen"), "S&chließen");
    unten->addWidget(ButtonSchliessen);
    haupt->addLayout(unten);
    connect(ButtonSchliessen, &QPushButton::clicked, this, &QDialog::reject);
}

void TEntfernungsstatistikDialog::ZeilenSetzen(const std::vector<std::string>& zeilen) {
    QStringList text;
    for (const std::string& z : zeilen) text << AnsiZuQString(z);
    Memo->setPlainText(text.join(QLatin1Char('\n')));
}

bool EntfernungsstatistikZeigen(QWidget* owner, const std::vector<std::string>& zeilen) {
    TEntfernungsstatistikDialog dialog(owner);
    dialog.ZeilenSetzen(zeilen);
    // The dialog is sized to the filled memo first, so FormPositionieren places a window of its
    // final size.
    dialog.adjustSize();
    FormPositionieren(&dialog, owner, 1);
    return DialogModalZeigen(&dialog) == mrOk;
}
