/*
 * Builds the modal dialog that asks for the name a line preset is stored under. It has an
 * explanatory caption, a name field capped at TLinienvorgabe::MaxNameLaenge characters, a button
 * that fills in "Standard", and an OK/Cancel row. OK closes with mrOk only when the name, trimmed,
 * is not empty; otherwise it shows an error and stays open. Cancel closes with mrCancel whatever
 * the field holds.
 */
#include "shell/ui/anfrage/LinienvorgabeNameDialog.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/ui/Benannt.h"
#include "planner/anfrage/Linienvorgabe.h"

TLinienvorgabeNameDialog::TLinienvorgabeNameDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LinienvorgabeNameDialog"));
    setWindowTitle(AnsiZuQString("Linienvorgabe hinzufügen"));
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(Benannt(new QLabel(AnsiZuQString("Geben Sie einen Namen für die Linienvorgabe ein."), this),
                             "Label1"));
    auto* zeile = new QHBoxLayout;
    auto* label = Benannt(new QLabel(AnsiZuQString("&Name:"), this), "LabelName");
    EditName = Benannt(new QLineEdit(this), "EditName");
    EditName->setMaxLength(TLinienvorgabe::MaxNameLaenge);
    // The buddy makes the "&Name:" accelerator move the focus into the field.
    label->setBuddy(EditName);
    ButtonStandard = Benannt(new QPushButton(AnsiZuQString("<--  \"&Standard\""), this), "ButtonStandard");
    zeile->addWidget(label);
    zeile->addWidget(EditName, 1);
    zeile->addWidget(ButtonStandard);
    haupt->addLayout(zeile);
    haupt->addWidget(Benannt(
        new QLabel(AnsiZuQString("Geben Sie \"Standard\" ein, damit diese Vorgabe"), this), "Label2"));
    haupt->addWidget(Benannt(new QLabel(AnsiZuQString("automatisch geöffnet wird."), this), "Label3"));
    haupt->addLayout(OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen));
    connect(ButtonOK, &QPushButton::clicked, this, &TLinienvorgabeNameDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(ButtonStandard, &QPushButton::clicked, this, &TLinienvorgabeNameDialog::ButtonStandardClick);
    setMinimumWidth(380);
}

void TLinienvorgabeNameDialog::ButtonStandardClick() {
    EditName->setText(QStringLiteral("Standard"));
    // The focus moves to the field, so the filled-in name can be changed or confirmed at once.
    EditName->setFocus();
}

void TLinienvorgabeNameDialog::ButtonOKClick() {
    // A preset without a name could not be found again by its name.
    if (Getrimmt(QStringZuAnsi(EditName->text())).empty()) {
        MyMessageDlg("Bitte geben Sie einen Namen für die Linienvorgabe ein.", mdFehler, Knopf(mbOK), 0);
        // The dialog stays open with the focus in the field, so the name can be typed without
        // another click.
        EditName->setFocus();
        return;
    }
    done(mrOk);
}
