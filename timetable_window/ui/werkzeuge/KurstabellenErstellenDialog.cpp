/*
 * Builds the dialog that asks for which traffic-day types the course tables are made. It shows one
 * check box for each of the types 4, 5 and 6, plus OK and Cancel. KurstabellenSetzen sets both the
 * boxes and the stored flags, so after Cancel KurstabellenHolen still returns the preset. Only
 * ButtonOKClick reads the boxes back, and it does so before accept().
 */
#include "timetable_window/ui/werkzeuge/KurstabellenErstellenDialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable_window/fenster/VerkehrstagNamen.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

TKurstabellenErstellenDialog::TKurstabellenErstellenDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("KurstabellenErstellenDialog"));
    setWindowTitle(AnsiZuQString("Kurstabellen erstellen"));
    CheckBoxMoFr = Benannt(new QCheckBox(this), "CheckBoxMoFr");
    CheckBoxSa = Benannt(new QCheckBox(this), "CheckBoxSa");
    CheckBoxSo = Benannt(new QCheckBox(this), "CheckBoxSo");
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(new QLabel(AnsiZuQString("Kurstabellen erstellen für"), this));
    // The boxes get the names of types 4, 5 and 6 in the order MoFr, Sa, So, because vtag++ moves
    // on one type per box. Reordering the list would relabel the boxes but not change which flag
    // each one fills.
    int vtag = 4;
    for (QCheckBox* box : {CheckBoxMoFr, CheckBoxSa, CheckBoxSo}) {
        box->setText(AnsiZuQString(VerkehrstagName(vtag++, ErweiterteEinstellungen)));
        spalte->addWidget(box);
    }
    spalte->addSpacing(6);
    spalte->addLayout(OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen));
    connect(ButtonOK, &QPushButton::clicked, this, &TKurstabellenErstellenDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    EditorDialogPlatzieren(this, nullptr, 3);
}

void TKurstabellenErstellenDialog::KurstabellenSetzen(const std::array<bool, 3>& haken) {
    FHaken = haken;
    CheckBoxMoFr->setChecked(haken[0]);
    CheckBoxSa->setChecked(haken[1]);
    CheckBoxSo->setChecked(haken[2]);
}

void TKurstabellenErstellenDialog::ButtonOKClick() {
    // The flags keep the order of the boxes (types 4, 5, 6); Cancel goes straight to reject() and
    // leaves FHaken as it was.
    FHaken = {CheckBoxMoFr->isChecked(), CheckBoxSa->isChecked(), CheckBoxSo->isChecked()};
    accept();
}
