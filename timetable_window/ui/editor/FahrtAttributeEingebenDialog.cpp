/*
 * Edits one trip's attribute record and its flag bits. The record fields are a mode list, three
 * text edits, a capacity spin box and a footnote edit. The flag bits get one check box per
 * FahrtAttributBits entry. DatenAnzeigen fills the controls from Daten. DatenUbernehmen collects
 * their raw values into a TFahrtAttributeEingabe and leaves the check and the write into Daten to
 * FahrtAttributeUebernehmen. A focus code is shared between the caller, showEvent and failed
 * checks, and FokusFeld maps that code to a control. OK and "Nächste" both accept and differ only
 * in Daten.Naechste. FahrtAttributeEingeben copies the caller's data in and copies them back only
 * on acceptance.
 */
#include "timetable_window/ui/editor/FahrtAttributeEingebenDialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

TFahrtAttributeEingebenDialog::TFahrtAttributeEingebenDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("FahrtAttributeEingebenDialog"));
    setWindowTitle(AnsiZuQString("Fahrtattribute"));
    // The trip number 0 is only a placeholder caption; DatenAnzeigen rewrites it from
    // Daten.FahrtNr.
    LabelFahrtNr = Benannt(new QLabel(AnsiZuQString("Attribute für Fahrt 0:"), this), "LabelFahrtNr");
    ComboBoxVMittel = NummernListe(this, "ComboBoxVMittel", GrunddatenVerkehrsmittel());
    EditLinie = Eingabefeld(this, "EditLinie");
    EditZug = Eingabefeld(this, "EditZug");
    EditKurs = Eingabefeld(this, "EditKurs");
    // Capacity is limited to 0 through 9999.
    UpDownKapazitat = Drehfeld(this, "UpDownKapazitat", "EditKapazitat", 0, 9999);
    EditFussnoteFA = Eingabefeld(this, "EditFussnoteFA");

    QGridLayout* gitter = BeschrifteteFelder(this, {{"Verkehrs&mittel:", ComboBoxVMittel},
                                                    {"&Linie:", EditLinie},
                                                    {"&Zug/Fahrt:", EditZug},
                                                    {"Kurs/&Umlauf:", EditKurs},
                                                    {"&Kapazität:", UpDownKapazitat},
                                                    {"&Fußnote (FA):", EditFussnoteFA}});
    auto* merkmale = new QVBoxLayout;
    // Each check box takes its caption and object name from its FahrtAttributBits entry, so
    // CheckBoxen[i] always matches entry i.
    for (std::size_t i = 0; i < FahrtAttributBits.size(); ++i) {
        CheckBoxen[i] =
            Benannt(new QCheckBox(AnsiZuQString(FahrtAttributBits[i].Text), this), FahrtAttributBits[i].Name);
        merkmale->addWidget(CheckBoxen[i]);
    }
    merkmale->addStretch();
    // The named members alias the first six boxes by position, so FahrtAttributBits needs at least
    // six entries, in this order.
    CheckBoxFahrtDeaktiviert = CheckBoxen[0];
    CheckBoxHStPlanDeak = CheckBoxen[1];
    CheckBoxISAExportDeak = CheckBoxen[2];
    CheckBoxISAPseudo = CheckBoxen[3];
    CheckBoxAST = CheckBoxen[4];
    CheckBoxNiederflur = CheckBoxen[5];

    auto* mitte = new QHBoxLayout;
    mitte->addLayout(gitter);
    mitte->addSpacing(16);
    mitte->addLayout(merkmale);
    ButtonNaechste = Benannt(new QPushButton(AnsiZuQString("&Nächste"), this), "ButtonNaechste");
    // "Nächste" is appended to the same row, after OK and Abbrechen.
    QHBoxLayout* knoepfe = OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen);
    knoepfe->addWidget(ButtonNaechste);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(LabelFahrtNr);
    spalte->addLayout(mitte);
    spalte->addSpacing(6);
    spalte->addLayout(knoepfe);

    connect(ButtonOK, &QPushButton::clicked, this, &TFahrtAttributeEingebenDialog::ButtonOKClick);
    // Abbrechen rejects without calling DatenUbernehmen, so Daten and the caller's data stay as
    // they were.
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonNaechste, &QPushButton::clicked, this, &TFahrtAttributeEingebenDialog::ButtonNaechsteClick);
}

void TFahrtAttributeEingebenDialog::DatenAnzeigen() {
    const TFahrtattribut& a = Daten.Attribut;
    // For example, FahrtNr 12 gives "Attribute für Fahrt 12:".
    LabelFahrtNr->setText(AnsiZuQString("Attribute für Fahrt " + std::to_string(Daten.FahrtNr) + ":"));
    NummerWaehlen(ComboBoxVMittel, a.VMittel);
    EditLinie->setText(AnsiZuQString(a.Linie));
    EditZug->setText(AnsiZuQString(a.Zug));
    EditKurs->setText(AnsiZuQString(a.Kurs));
    UpDownKapazitat->setValue(a.Kapazitat);
    EditFussnoteFA->setText(QString::number(a.FussnoteFA));
    for (std::size_t i = 0; i < FahrtAttributBits.size(); ++i)
        CheckBoxen[i]->setChecked((Daten.Flags & FahrtAttributBits[i].Wert) != 0);
}

bool TFahrtAttributeEingebenDialog::DatenUbernehmen() {
    TFahrtAttributeEingabe e;
    e.VMittel = GewaehlteNummer(ComboBoxVMittel);
    e.Linie = QStringZuAnsi(EditLinie->text());
    e.Zug = QStringZuAnsi(EditZug->text());
    e.Kurs = QStringZuAnsi(EditKurs->text());
    e.Kapazitat = UpDownKapazitat->value();
    e.FussnoteFA = QStringZuAnsi(EditFussnoteFA->text());
    for (std::size_t i = 0; i < FahrtAttributBits.size(); ++i) e.Haken[i] = CheckBoxen[i]->isChecked();
    // Checking the entry and writing it into Daten both happen in FahrtAttributeUebernehmen; a
    // failure comes back as a focus code for the offending control.
    const TEingabeErgebnis ergebnis = FahrtAttributeUebernehmen(e, Daten);
    if (!ergebnis.Ok) FokusFeld(ergebnis.Fokus)->setFocus();
    return ergebnis.Ok;
}

bool TFahrtAttributeEingebenDialog::Ausfuehren() {
    DatenAnzeigen();
    return EditorDialogAusfuehren(this);
}

QWidget* TFahrtAttributeEingebenDialog::FokusFeld(int fokus) const {
    // Codes 2 to 6 map to the five fields after the mode list. A code from 7 onwards maps to check
    // box code-7, so 9 gives CheckBoxen[2]. Everything else, including 0, 1 and codes past the
    // last box, maps to the mode list.
    switch (fokus) {
        case 2:
            return EditLinie;
        case 3:
            return EditZug;
        case 4:
            return EditKurs;
        case 5:
            return UpDownKapazitat;
        case 6:
            return EditFussnoteFA;
        default:
            if (fokus >= 7 && fokus < 7 + static_cast<int>(CheckBoxen.size()))
                return CheckBoxen[static_cast<std::size_t>(fokus - 7)];
            return ComboBoxVMittel;
    }
}

void TFahrtAttributeEingebenDialog::showEvent(QShowEvent* ereignis) {
    // The base class runs first so the window is shown before the focus is set. The code used is
    // the one the caller stored in Fokus.
    QDialog::showEvent(ereignis);
    FokusFeld(Fokus)->setFocus();
}

void TFahrtAttributeEingebenDialog::ButtonOKClick() {
    if (!DatenUbernehmen()) return;
    // Naechste is set only after a successful check, so the caller sees which button closed the
    // dialog only when the entry was accepted.
    Daten.Naechste = false;
    accept();
}

void TFahrtAttributeEingebenDialog::ButtonNaechsteClick() {
    if (!DatenUbernehmen()) return;
    Daten.Naechste = true;
    accept();
}

bool FahrtAttributeEingeben(QWidget* owner, int fokus, TFahrtAttributeEingebenDaten& daten) {
    TFahrtAttributeEingebenDialog dialog(owner);
    // Daten and Fokus are set before showing, so showEvent focuses the requested field.
    // DatenAnzeigen runs here and again inside Ausfuehren.
    dialog.Daten.Assign(daten);
    dialog.Fokus = fokus;
    dialog.DatenAnzeigen();
    EditorDialogPlatzieren(&dialog, owner);
    if (!dialog.Ausfuehren()) return false;
    // The caller's data change only on acceptance; Abbrechen returns false and leaves them
    // untouched.
    daten.Assign(dialog.Daten);
    return true;
}
