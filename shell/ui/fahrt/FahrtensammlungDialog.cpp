/*
 * A small modal dialog with one option. FahrtensammlungOptionenAbfragen copies the caller's
 * settings into the dialog's own Daten, and Fuellen shows them in the check box. Only the OK
 * handler writes the box back into Daten before accepting. The caller's object changes only when
 * the modal run ends with mrOk.
 */
#include "shell/ui/fahrt/FahrtensammlungDialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "shell/ui/bausteine/DialogHelfer.h"

TFahrtensammlungDialog::TFahrtensammlungDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FahrtensammlungDialog"));
    setWindowTitle(AnsiZuQString("Fahrtensammlung"));
    auto* spalte = new QVBoxLayout(this);
    CheckBoxMitAbfahrtszeiten = Benannt(
        new QCheckBox(AnsiZuQString("Mit &Abfahrtszeit zu jeder Linie"), this), "CheckBoxMitAbfahrtszeiten");
    spalte->addWidget(CheckBoxMitAbfahrtszeiten);
    spalte->addSpacing(8);
    // OkAbbrechenZeile must set ButtonOK and ButtonAbbrechen, because both are connected right
    // below.
    spalte->addLayout(OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen));
    connect(ButtonOK, &QPushButton::clicked, this, &TFahrtensammlungDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void TFahrtensammlungDialog::Fuellen() {
    CheckBoxMitAbfahrtszeiten->setChecked(Daten.MitAbfahrtszeiten);
}

void TFahrtensammlungDialog::ButtonOKClick() {
    Daten.MitAbfahrtszeiten = CheckBoxMitAbfahrtszeiten->isChecked();
    accept();
}

bool FahrtensammlungOptionenAbfragen(TFahrtensammlungDaten& daten, QWidget* fenster) {
    TFahrtensammlungDialog dialog(fenster);
    FormPositionieren(&dialog, fenster, 1);
    dialog.Daten.Assign(daten);
    // Fuellen has to follow Assign, since the constructor never fills the check box.
    dialog.Fuellen();
    const bool ok = DialogModalZeigen(&dialog) == mrOk;
    // Any result other than mrOk leaves daten exactly as it was.
    if (ok) daten.Assign(dialog.Daten);
    return ok;
}
