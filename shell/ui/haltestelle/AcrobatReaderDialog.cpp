/*
 * Builds the PDF notice text and the modal dialog that shows it read-only, with a "do not show
 * again" check box and OK and Cancel buttons. PDFHinweisZeigen sets the check box from the
 * caller's flag and runs the dialog through the modal seam. It writes the check box back into the
 * flag only when the result is mrOk.
 */
#include "shell/ui/haltestelle/AcrobatReaderDialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"

std::string AcrobatReaderHinweisText() {
    const std::string zeilen[] = {
        "Die Tunnelpläne liegen als PDF-Dokumente vor. Um PDF-Dokumente "
        "anzeigen und ausdrucken zu können, benötigen Sie den kostenlosen "
        "\"Acrobat Reader\" von Adobe oder einen PDF-Betrachter eines anderen "
        "Anbieters. Der Acrobat Reader ist erhältlich unter " +
            std::string(PDFBetrachterAdresse) + ".",
        "",
        "Das PDF-Format bietet eine höhere Druckqualität als das Bitmap-Format "
        "insbesondere bei komplexen Dokumenten mit vielen Details.",
        "",
        "Klicken Sie auf OK, wenn ein PDF-Betrachter auf Ihrem Rechner installiert ist "
        "oder Sie nicht wissen, ob dies der Fall ist. Klicken Sie auf Abbrechen, wenn "
        "kein PDF-Betrachter installiert ist.",
        "",
        "Technischer Hinweis: PDF-Dateien müssen auf Ihrem System mit dem "
        "PDF-Betrachter verknüpft sein. Dies ist üblicherweise der Fall."};
    std::string text;
    // The separator goes before every element after the first, so each empty element becomes a
    // blank line: "A", "", "B" gives "A\r\n\r\nB".
    for (const std::string& z : zeilen) text += (text.empty() ? "" : "\r\n") + z;
    return text;
}

TAcrobatReaderDialog::TAcrobatReaderDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AcrobatReaderDialog"));
    setWindowTitle(QStringLiteral("PDF-Information"));
    auto* layout = new QVBoxLayout(this);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo1"));
    Memo->setReadOnly(true);
    // Each CRLF pair becomes a single line feed, so the edit widget shows one line break per join
    // rather than two.
    Memo->setPlainText(
        AnsiZuQString(AcrobatReaderHinweisText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    Memo->setMinimumSize(460, 230);
    layout->addWidget(Memo);
    CheckBoxAcrReadNichtMehrZeigen = new QCheckBox(AnsiZuQString("&Diesen Hinweis nicht mehr zeigen"), this);
    CheckBoxAcrReadNichtMehrZeigen->setObjectName(QStringLiteral("CheckBoxAcrReadNichtMehrZeigen"));
    layout->addWidget(CheckBoxAcrReadNichtMehrZeigen);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    ButtonAbbrechen->setObjectName(QStringLiteral("ButtonAbbrechen"));
    knoepfe->addWidget(ButtonOK);
    knoepfe->addWidget(ButtonAbbrechen);
    layout->addLayout(knoepfe);
    // The buttons end the dialog with mrOk or mrCancel; ModalAusfuehren hands that result back to
    // PDFHinweisZeigen.
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

bool PDFHinweisZeigen(bool& nichtMehrZeigen, QWidget* owner) {
    TAcrobatReaderDialog dialog(owner);
    dialog.CheckBoxAcrReadNichtMehrZeigen->setChecked(nichtMehrZeigen);
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::Dialog;
    anfrage.Dialog = &dialog;
    // On Cancel, or any other result, the caller's flag keeps its old value and false is returned.
    if (ModalAusfuehren(anfrage) != mrOk) return false;
    nichtMehrZeigen = dialog.CheckBoxAcrReadNichtMehrZeigen->isChecked();
    return true;
}
