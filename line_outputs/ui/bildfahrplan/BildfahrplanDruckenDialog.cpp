/*
 * Builds the "Bildfahrplan drucken" dialog: a sunken box holding three labelled fields (start
 * time, end time and the highlighted course), with "Uhr" after the two times and OK/Cancel below.
 * The fields are public, so the opener fills EditBlau before showing the dialog and reads all
 * three after OK; the dialog itself never checks or parses them.
 */
#include "line_outputs/ui/bildfahrplan/BildfahrplanDruckenDialog.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

TBildfahrplanDruckenDialog::TBildfahrplanDruckenDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("BildfahrplanDruckenDialog"));
    setWindowTitle(AnsiZuQString("Bildfahrplan drucken"));
    auto* spalte = new QVBoxLayout(this);
    Bevel1 = Benannt(new QFrame(this), "Bevel1");
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    auto* gitter = new QGridLayout(Bevel1);
    // Adds one grid row: the label in column 0 and the edit in column 1, with the label as the
    // edit's buddy so its & key focuses the edit. The "Uhr" label goes in column 2 only when uhr
    // is not null.
    auto zeile = [this, gitter](int r, QLabel*& label, const char* labelName, const char* text,
                                QLineEdit*& edit, const char* editName, QLabel** uhr, const char* uhrName) {
        label = Benannt(new QLabel(AnsiZuQString(text), Bevel1), labelName);
        edit = Benannt(new QLineEdit(Bevel1), editName);
        edit->setMinimumWidth(90);
        label->setBuddy(edit);
        gitter->addWidget(label, r, 0);
        gitter->addWidget(edit, r, 1);
        if (uhr) {
            *uhr = Benannt(new QLabel(QStringLiteral("Uhr"), Bevel1), uhrName);
            gitter->addWidget(*uhr, r, 2);
        }
    };
    zeile(0, LabelVon, "LabelVon", "&Von:", EditVon, "EditVon", &LabelVonUhr, "LabelVonUhr");
    zeile(1, LabelBis, "LabelBis", "&Bis:", EditBis, "EditBis", &LabelBisUhr, "LabelBisUhr");
    // The course row passes nullptr, so it gets no "Uhr" label and LabelBlau's grid row has two
    // columns.
    zeile(2, LabelBlau, "LabelBlau", "&Kurs 'blau':", EditBlau, "EditBlau", nullptr, nullptr);
    // These start texts are what the user sees. When a field does not read as a time,
    // TBildplanForm::MenuItemDruckenClick falls back to 0 and 2930 instead.
    EditVon->setText(QStringLiteral("0.00"));
    EditBis->setText(QStringLiteral("29.30"));
    spalte->addWidget(Bevel1);
    spalte->addLayout(OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen));
    // OK and Cancel only close the dialog with accept or reject; the caller decides by the
    // dialog's result.
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // Centred on the screen (with the width its title needs).
    EditorDialogPlatzieren(this, nullptr, 3);
}
