/*
 * Dialog for the footnote and the flag bits of one stop row. The constructor creates one check box
 * per HStAttributBits entry, disabled where the bit is not changeable, and lays them out in two
 * columns. DatenAnzeigen shows the row number, stop name and footnote, and ticks the boxes from
 * Daten.Flags. DatenUbernehmen collects the text and the ticks, and HStAttributeUebernehmen checks
 * them and writes Daten. OK and "Nächste" both take the data and differ only in Daten.Naechste.
 * HStAttributeEingeben copies the data in and out itself.
 */
#include "timetable_window/ui/editor/HStAttributeEingebenDialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "timetable_window/editor/FussnoteEingabePruefen.h"
#include "timetable_window/editor/FussnoteEingebenDaten.h"
#include "timetable_window/ui/editor/FussnoteAusListeDialog.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

THStAttributeEingebenDialog::THStAttributeEingebenDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("HStAttributeEingebenDialog"));
    setWindowTitle(AnsiZuQString("Haltestellenattribute"));
    // The row number and stop name are filled in by DatenAnzeigen.
    LabelHStPos = Benannt(new QLabel(AnsiZuQString("Attribute für Haltestelle 0, :"), this), "LabelHStPos");
    EditFussnote = Eingabefeld(this, "EditFussnote");
    BitBtnKeineFussnote = KeineFussnoteKnopf(this, "BitBtnKeineFussnote");
    ButtonListe = Benannt(new QPushButton(AnsiZuQString("&Liste..."), this), "ButtonListe");
    ButtonListe->setToolTip(AnsiZuQString("Fußnote aus Liste..."));

    auto* fussnote = new QHBoxLayout;
    fussnote->addWidget(Beschriftung(this, "&Fußnote:", EditFussnote));
    fussnote->addWidget(EditFussnote, 1);
    fussnote->addWidget(BitBtnKeineFussnote);
    fussnote->addWidget(ButtonListe);

    auto* merkmale = new QGridLayout;
    // haelfte is the rounded-up half; bit i goes to row i % haelfte, column i / haelfte. For
    // example, 7 bits give haelfte 4: bits 0–3 fill column 0, and bits 4–6 fill rows 0–2 of column
    // 1.
    const std::size_t haelfte = (HStAttributBits.size() + 1) / 2;
    for (std::size_t i = 0; i < HStAttributBits.size(); ++i) {
        const TAttributBit& bit = HStAttributBits[i];
        // CheckBoxen[i] always belongs to HStAttributBits[i]; DatenAnzeigen and DatenUbernehmen
        // rely on that index match.
        CheckBoxen[i] = Benannt(new QCheckBox(AnsiZuQString(bit.Text), this), bit.Name);
        CheckBoxen[i]->setEnabled(bit.Aenderbar);
        merkmale->addWidget(CheckBoxen[i], static_cast<int>(i % haelfte), static_cast<int>(i / haelfte));
    }
    merkmale->setHorizontalSpacing(24);

    ButtonNaechste = Benannt(new QPushButton(AnsiZuQString("N&ächste"), this), "ButtonNaechste");
    ButtonNaechste->setToolTip(AnsiZuQString("Nächste Haltestelle"));
    QHBoxLayout* knoepfe = OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen);
    knoepfe->addWidget(ButtonNaechste);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(LabelHStPos);
    spalte->addLayout(fussnote);
    spalte->addSpacing(6);
    spalte->addLayout(merkmale);
    spalte->addSpacing(6);
    spalte->addLayout(knoepfe);

    connect(ButtonOK, &QPushButton::clicked, this, &THStAttributeEingebenDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonNaechste, &QPushButton::clicked, this,
            &THStAttributeEingebenDialog::ActionNaechsteHStExecute);
    connect(ButtonListe, &QPushButton::clicked, this,
            &THStAttributeEingebenDialog::ActionFussnoteAusListeExecute);
    connect(BitBtnKeineFussnote, &QPushButton::clicked, this,
            &THStAttributeEingebenDialog::ActionKeineFussnoteExecute);
    connect(EditFussnote, &QLineEdit::textChanged, this, &THStAttributeEingebenDialog::EditFussnoteChange);
}

void THStAttributeEingebenDialog::DatenAnzeigen() {
    LabelHStPos->setText(AnsiZuQString("Attribute für Haltestelle " + std::to_string(Daten.Zeile) + ", " +
                                       Daten.HStName + ":"));
    // The footnote shown is taken from Daten.Attribut, not from Daten.Flags.
    EditFussnote->setText(AnsiZuQString(FussnoteFeldText(HStFussnote(Daten.Attribut))));
    for (std::size_t i = 0; i < HStAttributBits.size(); ++i)
        CheckBoxen[i]->setChecked((Daten.Flags & HStAttributBits[i].Wert) != 0);
    EditFussnoteChange();
}

bool THStAttributeEingebenDialog::DatenUbernehmen() {
    THStAttributeEingabe e;
    e.Fussnote = QStringZuAnsi(EditFussnote->text());
    // e.Haken uses the same index as CheckBoxen and HStAttributBits.
    for (std::size_t i = 0; i < HStAttributBits.size(); ++i) e.Haken[i] = CheckBoxen[i]->isChecked();
    const TEingabeErgebnis ergebnis = HStAttributeUebernehmen(e, Daten);
    // There is no gfKeines test here; FokusFeld maps every code other than 2 to the footnote edit.
    if (!ergebnis.Ok) FokusFeld(ergebnis.Fokus)->setFocus();
    return ergebnis.Ok;
}

bool THStAttributeEingebenDialog::Ausfuehren() {
    DatenAnzeigen();
    return EditorDialogAusfuehren(this);
}

QWidget* THStAttributeEingebenDialog::FokusFeld(int fokus) const {
    return fokus == 2 ? static_cast<QWidget*>(CheckBoxen[0]) : EditFussnote;
}

void THStAttributeEingebenDialog::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    FokusFeld(Fokus)->setFocus();
}

void THStAttributeEingebenDialog::ButtonOKClick() {
    if (!DatenUbernehmen()) return;
    Daten.Naechste = false;
    accept();
}

void THStAttributeEingebenDialog::ActionNaechsteHStExecute() {
    if (!DatenUbernehmen()) return;
    Daten.Naechste = true;
    accept();
}

void THStAttributeEingebenDialog::ActionFussnoteAusListeExecute() {
    int nummer = FussnoteAusFeld(QStringZuAnsi(EditFussnote->text()));
    // The picked number only fills the edit; it is checked with the rest on OK or "Nächste".
    if (FussnoteAusListe(this, nummer)) EditFussnote->setText(QString::number(nummer));
}

void THStAttributeEingebenDialog::ActionKeineFussnoteExecute() {
    EditFussnote->clear();
    EditFussnote->setFocus();
}

void THStAttributeEingebenDialog::EditFussnoteChange() {
    BitBtnKeineFussnote->setEnabled(FussnoteLoeschbar(QStringZuAnsi(EditFussnote->text())));
}

bool HStAttributeEingeben(QWidget* owner, int fokus, THStAttributeEingebenDaten& daten) {
    THStAttributeEingebenDialog dialog(owner);
    // Daten is filled before the first display, and the caller's data are written back only when
    // the run succeeds. On Cancel, daten is left as it was.
    dialog.Daten.Assign(daten);
    // Set before Ausfuehren, so showEvent focuses the requested control.
    dialog.Fokus = fokus;
    dialog.DatenAnzeigen();
    EditorDialogPlatzieren(&dialog, owner);
    if (!dialog.Ausfuehren()) return false;
    daten.Assign(dialog.Daten);
    return true;
}
