/*
 * A modal dialog that edits line, date and trip number of a TTraveltainerAbfrageDaten record. It
 * also shows a label naming the day whose timetable the trip comes from. TraveltainerDatumAbfragen
 * copies the caller's data into Daten, fills the fields, places the dialog and runs it. Only when
 * OK passes validation in DatenUbernehmen is Daten copied back. Editing the line or trip number
 * hides the origin label, because that label describes the data last shown.
 */
#include "timetable_window/ui/ausgaben/TraveltainerDatumDialog.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/zeit/Datum.h"
#include "shell/ui/anfrage/UhrzeitEingabeDialog.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

TTraveltainerDatumDialog::TTraveltainerDatumDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("TraveltainerDatumDialog"));
    setWindowTitle(AnsiZuQString("Daten für Traveltainer-Abfrage"));
    EditLinie = Eingabefeld(this, "EditLinie");
    EditDatum = Eingabefeld(this, "EditDatum");
    UpDownDatum = Benannt(new TUpDown(this), "UpDownDatum");
    EditFahrtNr = Eingabefeld(this, "EditFahrtNr");
    LabelVTag1 =
        Benannt(new QLabel(AnsiZuQString("Die Fahrt stammt aus dem Fahrplan für "), this), "LabelVTag1");
    LabelVTag = Benannt(new QLabel(this), "LabelVTag");
    QFont fett = LabelVTag->font();
    fett.setBold(true);
    LabelVTag->setFont(fett);
    ButtonHeute = Benannt(new QPushButton(AnsiZuQString("&Heute"), this), "ButtonHeute");
    ButtonHeute->setToolTip(AnsiZuQString("Den heutigen Tag einstellen"));
    ButtonGestern = Benannt(new QPushButton(AnsiZuQString("&Gestern"), this), "ButtonGestern");
    ButtonGestern->setToolTip(AnsiZuQString("Den gestrigen Tag einstellen"));

    auto* gitter = new QGridLayout;
    gitter->addWidget(Beschriftung(this, "&Linie:", EditLinie), 0, 0);
    gitter->addWidget(EditLinie, 0, 1);
    gitter->addWidget(Beschriftung(this, "&Datum:", EditDatum), 1, 0);
    auto* datum = new QHBoxLayout;
    datum->setSpacing(0);
    datum->addWidget(EditDatum, 1);
    datum->addWidget(UpDownDatum);
    gitter->addLayout(datum, 1, 1);
    gitter->addWidget(ButtonHeute, 1, 2);
    gitter->addWidget(ButtonGestern, 1, 3);
    gitter->addWidget(Beschriftung(this, "&Fahrtnr.:", EditFahrtNr), 2, 0);
    gitter->addWidget(EditFahrtNr, 2, 1);
    auto* herkunft = new QHBoxLayout;
    herkunft->setSpacing(0);
    herkunft->addWidget(LabelVTag1);
    herkunft->addWidget(LabelVTag);
    herkunft->addStretch();
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(gitter);
    spalte->addLayout(herkunft);
    spalte->addSpacing(6);
    spalte->addLayout(OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen));

    UpDownDatum->setFixedSize(16, 22);  // the size its two arrows take
    connect(ButtonOK, &QPushButton::clicked, this, &TTraveltainerDatumDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHeute, &QPushButton::clicked, this, &TTraveltainerDatumDialog::ActionHeuteExecute);
    connect(ButtonGestern, &QPushButton::clicked, this, &TTraveltainerDatumDialog::ActionGesternExecute);
    connect(UpDownDatum, &TUpDown::Klick, this, &TTraveltainerDatumDialog::UpDownDatumClick);
    connect(EditLinie, &QLineEdit::textEdited, this, &TTraveltainerDatumDialog::EditChange);
    connect(EditFahrtNr, &QLineEdit::textEdited, this, &TTraveltainerDatumDialog::EditChange);
}

// Fills every field from Daten. This has to run before the dialog is shown, or the fields stay
// empty.
void TTraveltainerDatumDialog::DatenAnzeigen() {
    EditDatum->setText(AnsiZuQString(KurzDatumText(Daten.Datum)));
    EditLinie->setText(AnsiZuQString(Daten.Linie));
    EditFahrtNr->setText(AnsiZuQString(Daten.FahrtNr));
    LabelVTag->setText(AnsiZuQString(TraveltainerVTagText(Daten.VTag, ErweiterteEinstellungen)));
    // The palette is taken from the plain LabelVTag1 rather than from LabelVTag itself. This way a
    // blue or red colour set on an earlier call is never the starting point.
    QPalette farbe = LabelVTag1->palette();
    switch (TraveltainerVTagFarbe(Daten.VTag)) {
        case TVTagFarbe::Blau:
            farbe.setColor(QPalette::WindowText, Qt::blue);
            break;
        case TVTagFarbe::Rot:
            farbe.setColor(QPalette::WindowText, Qt::red);
            break;
        case TVTagFarbe::Normal:
            // For the normal case the text gets the palette's button-text colour, which resets any
            // earlier highlight.
            farbe.setColor(QPalette::WindowText, farbe.color(QPalette::ButtonText));
            break;
    }
    LabelVTag->setPalette(farbe);
    // Both labels are shown again because EditChange may have hidden them since the last display.
    LabelVTag1->show();
    LabelVTag->show();
}

bool TTraveltainerDatumDialog::DatenUbernehmen() {
    // The three field texts are parsed into Daten by TraveltainerUebernehmen. On failure the focus
    // goes back to the date field and false is returned.
    const TEingabeErgebnis ergebnis =
        TraveltainerUebernehmen(QStringZuAnsi(EditDatum->text()), QStringZuAnsi(EditLinie->text()),
                               QStringZuAnsi(EditFahrtNr->text()), Daten);
    if (!ergebnis.Ok) EditDatum->setFocus();
    return ergebnis.Ok;
}

// The fields are refreshed from Daten right before the dialog runs.
bool TTraveltainerDatumDialog::Ausfuehren() {
    DatenAnzeigen();
    return EditorDialogAusfuehren(this);
}

void TTraveltainerDatumDialog::ButtonOKClick() {
    // The dialog only closes by accept after validation succeeds. A failed check leaves it open
    // for correction.
    if (DatenUbernehmen()) accept();
}

void TTraveltainerDatumDialog::ActionHeuteExecute() {
    EditDatum->setText(AnsiZuQString(KurzDatumText(HeuteDatum())));
}

void TTraveltainerDatumDialog::ActionGesternExecute() {
    // Subtracts one day from today's date, so the field shows yesterday.
    EditDatum->setText(AnsiZuQString(KurzDatumText(HeuteDatum() - 1)));
}

// The step works on the text currently in the field, including a date typed but not yet taken
// over. An up click moves it by +1 and a down click by −1.
void TTraveltainerDatumDialog::UpDownDatumClick(bool hoch) {
    EditDatum->setText(
        AnsiZuQString(TraveltainerDatumSchritt(QStringZuAnsi(EditDatum->text()), hoch ? 1 : -1)));
}

void TTraveltainerDatumDialog::EditChange() {
    LabelVTag1->hide();
    LabelVTag->hide();
}

// Returns false on cancel and leaves daten unchanged. Only on success is the edited copy assigned
// back into the caller's record.
bool TraveltainerDatumAbfragen(QWidget* owner, TTraveltainerAbfrageDaten& daten) {
    TTraveltainerDatumDialog dialog(owner);
    dialog.Daten.Assign(daten);
    dialog.DatenAnzeigen();
    // Placement happens before Ausfuehren so that the dialog opens at its final position.
    EditorDialogPlatzieren(&dialog, owner);
    if (!dialog.Ausfuehren()) return false;
    daten.Assign(dialog.Daten);
    return true;
}
