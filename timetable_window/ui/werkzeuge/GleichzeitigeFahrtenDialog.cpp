/*
 * Asks for the date, interval and time span of a count of simultaneous trips, then runs the count
 * and shows its printout. The dialog works on its own copy, Daten: DatenAnzeigen fills the
 * controls from it and DatenUebernehmen checks the controls and writes them back. Only on OK does
 * GleichzeitigeFahrtenDialogAusfuhren copy Daten into the caller's settings.
 * GleichzeitigeFahrtenZaehlen then binds a planner environment, counts with short progress
 * messages, optionally saves a CSV file and opens the print preview.
 */
#include "timetable_window/ui/werkzeuge/GleichzeitigeFahrtenDialog.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/KurzMeldungForm.h"
#include "foundation/ui/SeitenansichtForm.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/Eingabepruefung.h"
#include "foundation/zeit/Uhrzeit.h"
#include "foundation/zeit/Zeittexte.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"
#include "timetable_window/werkzeuge/GleichzeitigeFahrten.h"
#include "timetable_window/werkzeuge/GleichzeitigeFahrtenAusdruck.h"

namespace {

// Formats an HHMM time in DIN 5008 form only when the basic settings exist and ask for it, then
// trims the blanks around it.
std::string DialogZeitText(int hhmm) {
    const bool din = ::GrundEinstellungen && ::GrundEinstellungen->UhrzeitNachDIN5008;
    return Getrimmt(UhrzeitZuText(hhmm, true, din));
}

std::string EditText(const QLineEdit* edit) {
    return QStringZuAnsi(edit->text());
}

}  // namespace

TGleichzeitigeFahrtenDialog::TGleichzeitigeFahrtenDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("GleichzeitigeFahrtenDialog"));
    setWindowTitle(AnsiZuQString("Gleichzeitige Fahrten zählen"));
    EditVDatum = Eingabefeld(this, "EditVDatum");
    // The interval runs from 1 to 1920 minutes.
    UpDownIntervall = Drehfeld(this, "UpDownIntervall", "EditIntervall", 1, 1920, 1);
    EditVonZeit = Eingabefeld(this, "EditVonZeit");
    EditBisZeit = Eingabefeld(this, "EditBisZeit");
    CheckBoxAlsCSVSpeichern = Benannt(new QCheckBox(AnsiZuQString("&Werte als CSV-Datei speichern"), this),
                                      "CheckBoxAlsCSVSpeichern");
    for (QLineEdit* e : {EditVonZeit, EditBisZeit}) e->setMaximumWidth(60);

    auto* gitter = new QGridLayout;
    gitter->addWidget(Beschriftung(this, "D&atum:", EditVDatum), 0, 0);
    gitter->addWidget(EditVDatum, 0, 1, 1, 3);
    gitter->addWidget(Beschriftung(this, "&Intervall:", UpDownIntervall), 1, 0);
    gitter->addWidget(UpDownIntervall, 1, 1);
    gitter->addWidget(new QLabel(QStringLiteral("Minuten"), this), 1, 2, 1, 2);
    auto* zeiten = new QHBoxLayout;
    zeiten->addWidget(EditVonZeit);
    zeiten->addWidget(Beschriftung(this, "Uhr &bis", EditBisZeit));
    zeiten->addWidget(EditBisZeit);
    zeiten->addWidget(new QLabel(QStringLiteral("Uhr"), this));
    zeiten->addStretch();
    gitter->addWidget(Beschriftung(this, "&Von", EditVonZeit), 2, 0);
    gitter->addLayout(zeiten, 2, 1, 1, 3);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(gitter);
    spalte->addWidget(CheckBoxAlsCSVSpeichern);
    spalte->addSpacing(6);
    spalte->addLayout(OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen));
    connect(ButtonOK, &QPushButton::clicked, this, &TGleichzeitigeFahrtenDialog::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(UpDownIntervall, &QSpinBox::valueChanged, this,
            &TGleichzeitigeFahrtenDialog::UpDownIntervallClick);
}

void TGleichzeitigeFahrtenDialog::DatenAnzeigen() {
    EditVDatum->setText(AnsiZuQString(KurzDatumText(Daten.VDatum)));
    UpDownIntervall->setValue(Daten.Intervall);
    // Called directly because QSpinBox::setValue emits valueChanged only when the value changes.
    UpDownIntervallClick();
    EditVonZeit->setText(AnsiZuQString(DialogZeitText(Daten.VonZeit)));
    EditBisZeit->setText(AnsiZuQString(DialogZeitText(Daten.BisZeit)));
    CheckBoxAlsCSVSpeichern->setChecked(Daten.AlsCSVSpeichern);
}

// The step follows the value: from 9 up goes to 10, from 10 up goes to 15, and from 10 down goes
// to 5, after which the step is 1 again.
void TGleichzeitigeFahrtenDialog::UpDownIntervallClick() {
    UpDownIntervall->setSingleStep(UpDownIntervall->value() > 9 ? 5 : 1);
}

bool TGleichzeitigeFahrtenDialog::DatenUebernehmen() {
    const std::string datum = EditText(EditVDatum);
    const std::string von = EditText(EditVonZeit);
    const std::string bis = EditText(EditBisZeit);
    // The three texts are checked before anything is written; a failing check returns false with
    // Daten unchanged.
    if (!DatumPruefen(datum, "Datum")) return false;
    if (!UhrzeitPruefen(von, "Anfangszeit")) return false;
    if (!UhrzeitPruefen(bis, "Endzeit")) return false;
    // floor drops any fraction of the date value, so only the whole day is kept.
    Daten.VDatum = std::floor(DatumAusText(datum));
    Daten.Intervall = UpDownIntervall->value();
    int fehler = 0;
    const int vonZeit = UhrzeitLesen(von, fehler);
    // A time is taken only when UhrzeitLesen reports no error; otherwise the earlier value stays.
    if (fehler == 0) Daten.VonZeit = vonZeit;
    const int bisZeit = UhrzeitLesen(bis, fehler);
    if (fehler == 0) Daten.BisZeit = bisZeit;
    Daten.AlsCSVSpeichern = CheckBoxAlsCSVSpeichern->isChecked();
    // These two checks run after Daten has been written, so a refused OK leaves Daten partly
    // changed. The caller copies Daten only after accept.
    if (Daten.Intervall <= 0) {
        MyMessageDlg("Das Intervall muss größer als Null sein.", mdFehler, Knopf(mbOK), 0);
        return false;
    }
    // Compared in minutes: 8:00 against 7:30 gives 480 >= 450 and is refused, and equal times are
    // refused too.
    if (HHMMZuMinuten(Daten.VonZeit) >= HHMMZuMinuten(Daten.BisZeit)) {
        MyMessageDlg("Die Endzeit liegt vor der Anfangszeit.", mdFehler, Knopf(mbOK), 0);
        return false;
    }
    return true;
}

void TGleichzeitigeFahrtenDialog::ButtonOKClick() {
    if (DatenUebernehmen()) accept();
}

bool GleichzeitigeFahrtenDialogAusfuhren(QWidget* fenster,
                                         TGleichzeitigeFahrtenEinstellungen& einstellungen) {
    TGleichzeitigeFahrtenDialog dialog(fenster);
    dialog.Daten.Assign(einstellungen);
    dialog.DatenAnzeigen();
    EditorDialogPlatzieren(&dialog, fenster);
    // On cancel the caller's settings stay as they were.
    if (!EditorDialogAusfuehren(&dialog)) return false;
    einstellungen.Assign(dialog.Daten);
    return true;
}

void GleichzeitigeFahrtenZaehlen(QWidget* fenster, TGleichzeitigeFahrtenEinstellungen& einstellungen) {
    if (!GleichzeitigeFahrtenDialogAusfuhren(fenster, einstellungen)) return;
    TPlanerUmgebung umgebung;
    PlanerUmgebungBinden(umgebung);
    TGleichzeitigeFahrten fahrten;
    TGleichzeitigeFahrtenAnzeige anzeige;
    anzeige.KurzMeldungZeigen = [fenster](const std::string& text) { KurzMeldungZeigen(fenster, text); };
    anzeige.KurzMeldungSchliessen = [] { KurzMeldungSchliessen(); };
    // Lets pending events run during the count, so the window keeps repainting.
    anzeige.NachrichtenVerarbeiten = [] { QCoreApplication::processEvents(); };
    fahrten.Zaehlen(umgebung, einstellungen, anzeige);
    // With no count there is nothing to save or print.
    if (fahrten.Count() == 0) {
        MyMessageDlg("Keine Uhrzeiten zum Zählen gefunden (Endzeit vor Anfangszeit?).", mdFehler, Knopf(mbOK),
                     0);
        return;
    }
    if (einstellungen.AlsCSVSpeichern) {
        TModalAnfrage anfrage;
        anfrage.Art = TModalArt::DateiSpeichern;
        anfrage.Filter = "CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*";
        anfrage.StandardEndung = "csv";
        anfrage.Verzeichnis = einstellungen.ZielOrdner;
        anfrage.DateiName = "GlZeitFrt.csv";
        // Saves only when the dialog ends with OK and a name. The folder is kept with its trailing
        // separator, so "C:\Listen\a.csv" leaves "C:\Listen\" for the next time.
        if (ModalAusfuehren(anfrage) == mrOk && !anfrage.DateiName.empty()) {
            fahrten.AlsCSVSpeichern(anfrage.DateiName);
            const std::size_t p = anfrage.DateiName.find_last_of("\\/");
            if (p != std::string::npos) einstellungen.ZielOrdner = anfrage.DateiName.substr(0, p + 1);
        }
    }
    // The printout is prepared and shown whether or not the CSV file was saved.
    TGleichzeitigeFahrtenAusdruck ausdruck(fahrten, einstellungen);
    ausdruck.Titel = "GlZeitFrt";
    ausdruck.Vorbereiten();
    SeitenansichtZeigen(ausdruck);
}
