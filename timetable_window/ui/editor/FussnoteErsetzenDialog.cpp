/*
 * Modal dialog asking for the footnote number to search for and the number to put in its place,
 * each with a "(0 = keine)" hint. DatenAnzeigen writes both numbers from Daten as decimal text. OK
 * passes both raw texts to FussnoteErsetzenUebernehmen and closes only when that call accepts
 * them. FussnoteErsetzenAbfragen places the dialog over the owner and leaves the data exchange to
 * EditorDatenAbfragen.
 */
#include "timetable_window/ui/editor/FussnoteErsetzenDialog.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

TFussnoteErsetzenDialog::TFussnoteErsetzenDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("FussnoteErsetzenDialog"));
    setWindowTitle(AnsiZuQString("Fußnote ersetzen"));
    EditFussnoteAlt = Eingabefeld(this, "EditFussnoteAlt");
    EditFussnoteNeu = Eingabefeld(this, "EditFussnoteNeu");
    auto* gitter = new QGridLayout;
    gitter->addWidget(Beschriftung(this, "&Suchen nach:", EditFussnoteAlt), 0, 0);
    gitter->addWidget(EditFussnoteAlt, 0, 1);
    gitter->addWidget(new QLabel(QStringLiteral("(0 = keine)"), this), 0, 2);
    gitter->addWidget(Beschriftung(this, "&Ersetzen durch:", EditFussnoteNeu), 1, 0);
    gitter->addWidget(EditFussnoteNeu, 1, 1);
    gitter->addWidget(new QLabel(QStringLiteral("(0 = keine)"), this), 1, 2);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(gitter);
    spalte->addSpacing(6);
    // OkAbbrechenZeile sets ButtonOK and ButtonAbbrechen, which are null before this call, so the
    // connects below must come after it.
    spalte->addLayout(OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen));
    connect(ButtonOK, &QPushButton::clicked, this, &TFussnoteErsetzenDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void TFussnoteErsetzenDialog::DatenAnzeigen() {
    EditFussnoteAlt->setText(QString::number(Daten.SuchFussnote));
    EditFussnoteNeu->setText(QString::number(Daten.ErsatzFussnote));
    // The focus starts on the replacement field, not on the search field.
    EditFussnoteNeu->setFocus();
}

bool TFussnoteErsetzenDialog::DatenUbernehmen() {
    // Both fields are passed as unchecked text; parsing and range checks happen only inside
    // FussnoteErsetzenUebernehmen.
    return FussnoteErsetzenUebernehmen(QStringZuAnsi(EditFussnoteAlt->text()),
                                      QStringZuAnsi(EditFussnoteNeu->text()), Daten);
}

bool TFussnoteErsetzenDialog::Ausfuehren() {
    DatenAnzeigen();
    return EditorDialogAusfuehren(this);
}

void TFussnoteErsetzenDialog::ButtonOKClick() {
    // A refused input leaves the dialog open and does nothing else here.
    if (DatenUbernehmen()) accept();
}

bool FussnoteErsetzenAbfragen(QWidget* owner, TFussnoteErsetzenDaten& daten) {
    TFussnoteErsetzenDialog dialog(owner);
    EditorDialogPlatzieren(&dialog, owner);
    return EditorDatenAbfragen(dialog, daten);
}
