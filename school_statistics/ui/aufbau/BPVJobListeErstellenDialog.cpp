/*
 * Shows a dialog that collects the school and pupil list files, a travel day, the merge option and
 * a run name, then builds the job list through TBPVJobListeErstellung while the build's coloured
 * log fills the view. JobListeErstellenAufrufen copies the caller's inputs into Daten, and
 * DatenAnzeigen puts them into the boxes. DatenUebernehmen checks the boxes and copies them back,
 * both before each build and on close. During a build the event pump is replaced so that a click
 * on "Abbrechen" reaches the running build. Closing by button, by Escape or by the window frame
 * all go through FormCloseQuery, which refuses while a build runs and offers to save a log that is
 * still unsaved.
 */
#include "school_statistics/ui/aufbau/BPVJobListeErstellenDialog.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FarbProtokollAnsicht.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/PfadFeld.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/Eingabepruefung.h"
#include "school_statistics/aufbau/BPVJobListeErstellung.h"
#include "school_statistics/ui/editoren/BPVSuchenDialog.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable_window/ui/werkzeuge/WerkzeugAnimation.h"

namespace {

// Question asked by FormCloseQuery while the log of a run is unsaved; its answer decides between
// saving, closing and staying open.
const char* const MeldungenFrage =
    "Sollen die #BBBMeldungen#bbb mit Hinweisen, Warnungen usw. gespeichert werden?\r\rDie Meldungen werden im "
    "Rich-Text-Format (*.rtf) gespeichert und können später z. B. mit Word, WordPad oder ähnlichen Programmen "
    "wieder geöffnet werden.";

// Label owned by eltern; its text goes through AnsiZuQString like every other fixed string in this
// dialog.
QLabel* Text(QWidget* eltern, const char* text) { return new QLabel(AnsiZuQString(text), eltern); }

}  // namespace

TBPVJobListeErstellenDialog::TBPVJobListeErstellenDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("BPVJobListeErstellenDialog"));
    setWindowTitle(AnsiZuQString("Jobliste erstellen"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text(this, "Erstellt aus Schüler- und Schulliste die Liste mit den Verbindungsanfragen "
                                 "(Jobliste)."));
    layout->addWidget(Text(this, "Die dazugehörigen Fahrplandaten (inkl. Schulstandorte) müssen bereits importiert "
                                 "bzw. geladen sein."));
    auto* raster = new QGridLayout;
    // Adds one file row to the grid: label, path box and "..." button in columns 0 to 2 of row
    // zeile. The box and button are handed back through the references, so the member pointers are
    // set. The click handler captures the box pointer by value in e, because the reference
    // parameter does not outlive this call.
    auto dateiZeile = [&](int zeile, const char* text, QLineEdit*& edit, QPushButton*& knopf, const char* editName,
                          const char* knopfName) {
        auto* label = Text(this, text);
        edit = Benannt(new QLineEdit(this), editName);
        edit->setMinimumWidth(360);
        label->setBuddy(edit);
        knopf = Schaltflaeche(this, QString::fromLatin1(knopfName), "...");
        raster->addWidget(label, zeile, 0);
        raster->addWidget(edit, zeile, 1);
        raster->addWidget(knopf, zeile, 2);
        QLineEdit* e = edit;
        connect(knopf, &QPushButton::clicked, this, [this, e] { DateiWaehlen(e); });
    };
    dateiZeile(0, "Sch&ulen:", EditSchulenFilename, ButtonSchulenFilename, "EditSchulenFilename",
               "ButtonSchulenFilename");
    dateiZeile(1, "&Schüler:", EditSchulerFilename, ButtonSchulerFilename, "EditSchulerFilename",
               "ButtonSchulerFilename");
    auto* datumLabel = Text(this, "Datum:");
    EditDatum = Benannt(new QLineEdit(this), "EditDatum");
    EditDatum->setMaximumWidth(110);
    datumLabel->setBuddy(EditDatum);
    raster->addWidget(datumLabel, 2, 0);
    raster->addWidget(EditDatum, 2, 1, Qt::AlignLeft);
    // The hint spans columns 1 and 2 of row 3 under the date box; an empty date box becomes
    // Fahrttag 0 in DatenUebernehmen.
    raster->addWidget(Text(this, "Ein Tag innerhalb des importierten Fahrplanzeitraums, für den die\n"
                                 "Verbindungsanfragen erstellt werden. Leer lassen für ersten Tag im Kalender."),
                      3, 1, 1, 2);
    layout->addLayout(raster);
    layout->addWidget(Text(this, "Es werden nur Schulen berücksichtigt, die in der Schulliste als aktiv "
                                 "gekennzeichnet sind."));
    CheckBoxSchulerZusammenfassen = Benannt(
        new QCheckBox(AnsiZuQString("Schüler mit gleichen Wegen &zusammenfassen"), this), "CheckBoxSchulerZusammenfassen");
    layout->addWidget(CheckBoxSchulerZusammenfassen);
    auto* laufZeile = new QHBoxLayout;
    auto* laufLabel = Text(this, "Bezeichnung dieses Laufs:");
    ComboBoxLaufname = Benannt(new QComboBox(this), "ComboBoxLaufname");
    ComboBoxLaufname->setEditable(true);
    ComboBoxLaufname->setMinimumWidth(200);
    laufLabel->setBuddy(ComboBoxLaufname);
    laufZeile->addWidget(laufLabel);
    laufZeile->addWidget(ComboBoxLaufname);
    laufZeile->addStretch();
    Animate1 = Benannt(new TWerkzeugAnimation(TWerkzeugAnimation::Schreiben, this), "Animate1");
    laufZeile->addWidget(Animate1);
    layout->addLayout(laufZeile);
    auto* meldLabel = Text(this, "&Meldungen:");
    RichEditMeldungen = Benannt(new TFarbProtokollAnsicht(this), "RichEditMeldungen");
    RichEditMeldungen->setMinimumHeight(180);
    meldLabel->setBuddy(RichEditMeldungen);
    // Ties the view to the Meldungen log that the build writes into.
    RichEditMeldungen->Verbinden(Meldungen);
    layout->addWidget(meldLabel);
    layout->addWidget(RichEditMeldungen, 1);
    auto* knoepfe = new QHBoxLayout;
    BitBtnStarten = Schaltflaeche(this, QStringLiteral("BitBtnStarten"), "Erstellung starten");
    BitBtnMeldungenSpeichern = Schaltflaeche(this, QStringLiteral("BitBtnMeldungenSpeichern"), "Meldungen speichern");
    BitBtnMeldungenSpeichern->setToolTip(BitBtnMeldungenSpeichern->text());
    // Saving the log stays off until the first start; ActionStartenExecute enables it.
    BitBtnMeldungenSpeichern->setEnabled(false);
    ButtonAbbrechen = Schaltflaeche(this, QStringLiteral("ButtonAbbrechen"), "&Abbrechen");
    // Enabled only for the span of a build.
    ButtonAbbrechen->setEnabled(false);
    ButtonSchliessen = Schaltflaeche(this, QStringLiteral("ButtonSchliessen"), "S&chließen");
    knoepfe->addWidget(BitBtnStarten);
    knoepfe->addWidget(BitBtnMeldungenSpeichern);
    knoepfe->addStretch();
    knoepfe->addWidget(ButtonAbbrechen);
    knoepfe->addWidget(ButtonSchliessen);
    layout->addLayout(knoepfe);
    BitBtnStarten->setDefault(true);
    connect(BitBtnStarten, &QPushButton::clicked, this, [this] { ActionStartenExecute(); });
    connect(BitBtnMeldungenSpeichern, &QPushButton::clicked, this, [this] { MeldungenSpeichern(); });
    // Only sets the flag; the event pump installed in JoblisteErstellen passes it on to the build.
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { Abbruch = true; });
    connect(ButtonSchliessen, &QPushButton::clicked, this, [this] { ButtonSchliessenClick(); });
}

// Stores the dialog position when desktop settings exist; JobListeErstellenAufrufen reads it back
// the next time the dialog opens.
TBPVJobListeErstellenDialog::~TBPVJobListeErstellenDialog() {
    if (DesktopEinstellungen) DialogPlatzMerken(this, &DesktopEinstellungen->BPVJoblisteErstellenFormData);
}

// Opens the CSV file dialog at the current path; on cancel, or when the chosen name is empty, the
// box keeps its text.
void TBPVJobListeErstellenDialog::DateiWaehlen(QLineEdit* edit) {
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::DateiOeffnen;
    anfrage.Filter = "CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*";
    anfrage.DateiName = PfadFeldText(edit);
    if (ModalAusfuehren(anfrage) == mrOk && !anfrage.DateiName.empty())
        PfadFeldSetzen(edit, anfrage.DateiName);
}

void TBPVJobListeErstellenDialog::DatenAnzeigen() {
    PfadFeldSetzen(EditSchulenFilename, Daten.SchulenFilename);
    PfadFeldSetzen(EditSchulerFilename, Daten.SchulerFilename);
    // Fahrttag 0 shows as an empty box, the same value that an empty box produces on the way back.
    EditDatum->setText(Daten.Fahrttag == 0 ? QString() : AnsiZuQString(KurzDatumText(Daten.Fahrttag)));
    CheckBoxSchulerZusammenfassen->setChecked(Daten.SchulerZusammenfassen);
    ComboBoxLaufname->setEditText(AnsiZuQString(Daten.Laufname));
}

bool TBPVJobListeErstellenDialog::DatenUebernehmen() {
    // The date is checked before any field is copied, so a bad date leaves Daten untouched; a bad
    // run name is found only after the other fields were already copied.
    const std::string datum = QStringZuAnsi(EditDatum->text().trimmed());
    if (!datum.empty() && !DatumPruefen(datum, "Datum")) return false;
    Daten.SchulenFilename = PfadFeldText(EditSchulenFilename);
    Daten.SchulerFilename = PfadFeldText(EditSchulerFilename);
    // For example, an empty box gives Fahrttag 0, which the hint text describes as the first day
    // in the calendar.
    Daten.Fahrttag = datum.empty() ? 0 : DatumAusText(datum);
    Daten.SchulerZusammenfassen = CheckBoxSchulerZusammenfassen->isChecked();
    Daten.Laufname = QStringZuAnsi(ComboBoxLaufname->currentText());
    if (!LaufnameGueltig(Daten.Laufname)) {
        MyMessageDlg(LaufnameFehlerText, mdFehler, Knopf(mbOK), 0);
        return false;
    }
    return true;
}

void TBPVJobListeErstellenDialog::JoblisteErstellen() {
    // A new run marks its log as unsaved, so FormCloseQuery asks again; the saved job list path
    // stays empty until this run reports one.
    MeldungenGespeichert = false;
    GespeicherteJobliste.clear();
    TBPVJobListeErstellung erstellung(Daten, Meldungen);
    erstellung.SchulenAktivieren = [this](TBPVSchulen& schulen) { return SchulenAktivieren(this, schulen); };
    erstellung.VorSpeichernDialog = [this] { Animate1->Anhalten(); };
    // "Abbrechen" sets the dialog's flag while the build pumps events; the build reads its own.
    const auto pumpe = EreignisPumpeSetzen(nullptr);
    // The installed pump first runs the previous pump, or Qt's event processing when there is
    // none, so the click on "Abbrechen" is delivered. It then copies a set Abbruch into the
    // build's own flag.
    EreignisPumpeSetzen([&] {
        if (pumpe) pumpe(); else QCoreApplication::processEvents();
        if (Abbruch) erstellung.Abbruch = true;
    });
    // The pump captures erstellung and pumpe by reference, so the old pump is restored on both the
    // normal and the exception path before erstellung leaves scope.
    try {
        erstellung.JoblisteErstellen();
    } catch (...) {
        EreignisPumpeSetzen(pumpe);
        throw;
    }
    EreignisPumpeSetzen(pumpe);
    // Taken over only after the build returned; MeldungenSpeichern derives its file suggestion
    // from it.
    GespeicherteJobliste = erstellung.GespeicherteJobliste;
}

void TBPVJobListeErstellenDialog::ActionStartenExecute() {
    // Inputs that fail their checks stop the start before any state or button changes.
    if (!DatenUebernehmen()) return;
    // Cleared for each run, so a cancel from an earlier run does not end the new build at once.
    Abbruch = false;
    FErstellt = true;
    // FLaeuft makes FormCloseQuery refuse to close while the build runs; "Starten" and "Schließen"
    // are off for the same span.
    FLaeuft = true;
    ButtonAbbrechen->setEnabled(true);
    BitBtnStarten->setEnabled(false);
    ButtonSchliessen->setEnabled(false);
    BitBtnMeldungenSpeichern->setEnabled(true);
    if (Animate1->isVisible()) Animate1->Starten();
    std::string fehler;
    try {
        JoblisteErstellen();
    } catch (const EQdException& e) {
        fehler = e.what();
    }
    Animate1->Anhalten();
    FLaeuft = false;
    ButtonSchliessen->setEnabled(true);
    BitBtnStarten->setEnabled(true);
    ButtonAbbrechen->setEnabled(false);
    ButtonSchliessen->setFocus();
    if (!fehler.empty()) MyMessageDlg(fehler, mdFehler, Knopf(mbOK), 0);
}

bool TBPVJobListeErstellenDialog::MeldungenSpeichern() {
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::DateiSpeichern;
    anfrage.Filter = "RTF-Dokumente (*.rtf)|*.rtf|Alle Dateien (*.*)|*.*";
    anfrage.StandardEndung = "rtf";
    // The folder and file name of the save dialog both come from one suggestion based on the saved
    // job list path, split with OrdnerTeil and DateinameTeil.
    const std::string vorschlag = MeldungenDateiVorschlag(GespeicherteJobliste);
    anfrage.Verzeichnis = OrdnerTeil(vorschlag);
    anfrage.DateiName = DateinameTeil(vorschlag);
    // Cancel or an empty name returns false, which in FormCloseQuery keeps the dialog open.
    if (ModalAusfuehren(anfrage) != mrOk || anfrage.DateiName.empty()) return false;
    try {
        Meldungen.RtfSpeichern(anfrage.DateiName);
    } catch (const EQdException& e) {
        // A write error is shown and reported as false, so MeldungenGespeichert stays unchanged.
        MyMessageDlg(e.what(), mdFehler, Knopf(mbOK), 0);
        return false;
    }
    MeldungenGespeichert = true;
    return true;
}

bool TBPVJobListeErstellenDialog::FormCloseQuery() {
    // While a build runs, closing is refused. MeldungenGespeichert starts as true, so a dialog
    // that never ran a build closes without asking.
    if (FLaeuft) return false;
    if (MeldungenGespeichert) return true;
    // Yes closes only when saving succeeds, No closes without saving, and Cancel or any other
    // answer keeps the dialog open.
    switch (MyMessageDlg(MeldungenFrage, mdBestaetigung, Knopf(mbJa) | Knopf(mbNein) | Knopf(mbAbbrechen), 0)) {
        case mrYes:
            return MeldungenSpeichern();
        case mrNo:
            return true;
        default:
            return false;
    }
}

void TBPVJobListeErstellenDialog::ButtonSchliessenClick() {
    // Closes only with inputs that pass their checks.
    if (!DatenUebernehmen()) return;
    // done(mrOk) is the only path after which JobListeErstellenAufrufen copies Daten back to the
    // caller.
    if (FormCloseQuery()) done(mrOk);
}

// Escape gets the same close check, but it ends through QDialog::reject rather than done(mrOk), so
// the caller's inputs are not overwritten.
void TBPVJobListeErstellenDialog::reject() {
    if (FormCloseQuery()) QDialog::reject();
}

// Closing from the window frame gets the same check; a refused close is ignored, and the dialog
// stays open.
void TBPVJobListeErstellenDialog::closeEvent(QCloseEvent* ereignis) {
    if (FormCloseQuery())
        QDialog::closeEvent(ereignis);
    else
        ereignis->ignore();
}

// Runs the dialog modally on a copy of daten; only a close through "Schließen" writes the edited
// inputs back.
bool JobListeErstellenAufrufen(QWidget* owner, TBPVJobListeErstellenDaten& daten) {
    TBPVJobListeErstellenDialog dialog(owner);
    dialog.adjustSize();
    const TWindowData* platz = DesktopEinstellungen ? &DesktopEinstellungen->BPVJoblisteErstellenFormData : nullptr;
    // A stored position is used when its left or its top edge is above 0; otherwise the dialog is
    // placed relative to owner.
    if (platz && (platz->Left > 0 || platz->Top > 0))
        DialogPlatzieren(&dialog, platz, true);
    else
        FormPositionieren(&dialog, owner, 1);
    dialog.Daten = daten;
    dialog.DatenAnzeigen();
    if (DialogModalZeigen(&dialog) != mrOk) return false;
    daten = dialog.Daten;
    return true;
}
