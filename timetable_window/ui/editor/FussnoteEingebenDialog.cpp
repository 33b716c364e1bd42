/*
 * Modal dialog for the footnote of one trip. DatenAnzeigen copies Daten into the label and the
 * line edit. OK and "Nächste" both run DatenUbernehmen, which parses the edit back into
 * Daten.Fussnote; they differ only in Daten.Naechste. The list button writes the picked number
 * straight into Daten and closes the dialog. FussnoteEingeben creates the dialog on the stack,
 * places it over the owner and passes the data exchange to EditorDatenAbfragen.
 */
#include "timetable_window/ui/editor/FussnoteEingebenDialog.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "timetable_window/editor/FussnoteEingabePruefen.h"
#include "timetable_window/ui/editor/FussnoteAusListeDialog.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

TFussnoteEingebenDialog::TFussnoteEingebenDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("FussnoteEingebenDialog"));
    setWindowTitle(AnsiZuQString("Fußnote eingeben"));
    EditFussnote = Benannt(new QLineEdit(this), "EditFussnote");
    // The trip number shown here stays 0 until DatenAnzeigen rebuilds the text from Daten.FahrtNr.
    LabelFussnote = Benannt(Beschriftung(this, "&Fußnote für Fahrt 0:", EditFussnote), "LabelFussnote");
    BitBtnKeineFussnote = KeineFussnoteKnopf(this, "BitBtnKeineFussnote");
    ButtonListe = Benannt(new QPushButton(AnsiZuQString("&Liste..."), this), "ButtonListe");
    ButtonNaechste = Benannt(new QPushButton(AnsiZuQString("&Nächste"), this), "ButtonNaechste");

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(LabelFussnote);
    auto* feld = new QHBoxLayout;
    feld->addWidget(EditFussnote, 1);
    feld->addWidget(BitBtnKeineFussnote);
    feld->addWidget(ButtonListe);
    spalte->addLayout(feld);
    spalte->addSpacing(6);
    QHBoxLayout* knoepfe = OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen);
    knoepfe->addWidget(ButtonNaechste);
    spalte->addLayout(knoepfe);

    connect(ButtonOK, &QPushButton::clicked, this, &TFussnoteEingebenDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonNaechste, &QPushButton::clicked, this, &TFussnoteEingebenDialog::ButtonNaechsteClick);
    connect(ButtonListe, &QPushButton::clicked, this, &TFussnoteEingebenDialog::ButtonListeClick);
    connect(BitBtnKeineFussnote, &QPushButton::clicked, this,
            &TFussnoteEingebenDialog::BitBtnKeineFussnoteClick);
    // Every change of the text, including the clear done by the "Keine Fußnote" button, sets that
    // button's enabled state again.
    connect(EditFussnote, &QLineEdit::textChanged, this, &TFussnoteEingebenDialog::EditFussnoteChange);
}

void TFussnoteEingebenDialog::DatenAnzeigen() {
    LabelFussnote->setText(AnsiZuQString("&Fußnote für Fahrt " + std::to_string(Daten.FahrtNr) + ":"));
    EditFussnote->setText(AnsiZuQString(FussnoteFeldText(Daten.Fussnote)));
    // Called directly, so the button state matches the filled text without depending on a
    // textChanged signal.
    EditFussnoteChange();
    EditFussnote->setFocus();
}

bool TFussnoteEingebenDialog::DatenUbernehmen() {
    // FussnoteTextLesen writes Daten.Fussnote only through this call. On failure the focus goes
    // back to the edit and false keeps the dialog open.
    if (FussnoteTextLesen(QStringZuAnsi(EditFussnote->text()), "Fußnote", Daten.Fussnote)) return true;
    EditFussnote->setFocus();
    return false;
}

// The controls are filled before the modal run. The result is true only when the run ends with
// mrOk.
bool TFussnoteEingebenDialog::Ausfuehren() {
    DatenAnzeigen();
    return EditorDialogAusfuehren(this);
}

void TFussnoteEingebenDialog::ButtonOKClick() {
    if (!DatenUbernehmen()) return;
    // OK and "Nächste" share the same check and differ only in this flag.
    Daten.Naechste = false;
    accept();
}

void TFussnoteEingebenDialog::ButtonNaechsteClick() {
    if (!DatenUbernehmen()) return;
    Daten.Naechste = true;
    accept();
}

// The list starts on the number now in the edit. If the list is cancelled, nothing changes. A
// picked number bypasses DatenUbernehmen, so any text typed into the edit is dropped.
void TFussnoteEingebenDialog::ButtonListeClick() {
    int nummer = FussnoteAusFeld(QStringZuAnsi(EditFussnote->text()));
    if (!FussnoteAusListe(this, nummer)) return;
    Daten.Fussnote = nummer;
    Daten.Naechste = false;
    accept();
}

void TFussnoteEingebenDialog::BitBtnKeineFussnoteClick() {
    // Clearing fires textChanged, so EditFussnoteChange re-evaluates the button.
    EditFussnote->clear();
    EditFussnote->setFocus();
}

void TFussnoteEingebenDialog::EditFussnoteChange() {
    BitBtnKeineFussnote->setEnabled(FussnoteLoeschbar(QStringZuAnsi(EditFussnote->text())));
}

bool FussnoteEingeben(QWidget* owner, TFussnoteEingebenDaten& daten) {
    TFussnoteEingebenDialog dialog(owner);
    EditorDialogPlatzieren(&dialog, owner);
    return EditorDatenAbfragen(dialog, daten);
}
