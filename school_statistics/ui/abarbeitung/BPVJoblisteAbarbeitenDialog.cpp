/*
 * Runs a modal dialog that takes a job-list file and a result file, processes the jobs with
 * TBPVJobAbarbeitung, shows progress and logs every step to the colored protocol view. On success
 * it saves the results and writes both paths back into BPVEinstellungen. ButtonStartenClick wraps
 * Abarbeiten: it disables Start and Close during the run, enables Abbrechen, and reports an
 * EQdException only after the buttons are restored. FLaeuft makes reject ignore Escape and the
 * window close while a run is going. JoblisteAbarbeiten creates, positions and shows the dialog.
 */
#include "school_statistics/ui/abarbeitung/BPVJoblisteAbarbeitenDialog.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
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
#include "planner/grund/PlanerUmgebung.h"
#include "school_statistics/abarbeitung/BPVErgebnisDateiVorschlag.h"
#include "school_statistics/abarbeitung/BPVJobAbarbeitung.h"
#include "school_statistics/auftraege/BPVJobErgebnisse.h"
#include "school_statistics/auftraege/BPVJobListe.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/module/BPVEinstellungen.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "shell/ui/bausteine/DialogHelfer.h"

TBPVJoblisteAbarbeitenDialog::TBPVJoblisteAbarbeitenDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("BPVJoblisteAbarbeitenDialog"));
    setWindowTitle(AnsiZuQString("Jobliste abarbeiten"));
    auto* layout = new QVBoxLayout(this);
    auto* raster = new QGridLayout;
    // Builds one file row: the label sits on grid row 2r across both columns, and the edit and its
    // "..." button sit on row 2r+1. For example, r = 1 uses rows 2 and 3. edit and knopf are
    // references, so the dialog's member pointers get set.
    auto zeile = [&](int r, const char* text, QLineEdit*& edit, QPushButton*& knopf, const char* editName,
                     const char* knopfName, bool speichern) {
        auto* label = new QLabel(AnsiZuQString(text), this);
        edit = Benannt(new QLineEdit(this), editName);
        edit->setMinimumWidth(380);
        label->setBuddy(edit);
        knopf = Schaltflaeche(this, QString::fromLatin1(knopfName), "...");
        knopf->setToolTip(AnsiZuQString("Datei wählen"));
        raster->addWidget(label, 2 * r, 0, 1, 2);
        raster->addWidget(edit, 2 * r + 1, 0);
        raster->addWidget(knopf, 2 * r + 1, 1);
        // The pointer is copied because the reference parameter edit does not outlive this call of
        // zeile.
        QLineEdit* e = edit;
        connect(knopf, &QPushButton::clicked, this, [e, speichern] {
            TModalAnfrage anfrage;
            anfrage.Art = speichern ? TModalArt::DateiSpeichern : TModalArt::DateiOeffnen;
            anfrage.Filter = speichern ? "CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*"
                                       : "Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*";
            anfrage.DateiName = PfadFeldText(e);
            // The field changes only on OK with a non-empty name; a cancel keeps the old path.
            if (ModalAusfuehren(anfrage) == mrOk && !anfrage.DateiName.empty())
                PfadFeldSetzen(e, anfrage.DateiName);
        });
    };
    zeile(0, "&Jobliste:", EditJobliste, ButtonJobliste, "EditJobliste", "ButtonJobliste", false);
    zeile(1, "&Ergebnisdatei:", EditErgebnisDatei, ButtonErgebnisDatei, "EditErgebnisDatei", "ButtonErgebnisDatei",
          true);
    layout->addLayout(raster);
    ProgressBar1 = Benannt(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setValue(0);
    layout->addWidget(ProgressBar1);
    auto* meldLabel = new QLabel(AnsiZuQString("&Meldungen:"), this);
    RichEditMeldungen = Benannt(new TFarbProtokollAnsicht(this), "RichEditMeldungen");
    RichEditMeldungen->setMinimumHeight(140);
    // Connecting the view to Meldungen makes entries added during a run appear in it.
    RichEditMeldungen->Verbinden(Meldungen);
    meldLabel->setBuddy(RichEditMeldungen);
    layout->addWidget(meldLabel);
    layout->addWidget(RichEditMeldungen, 1);
    auto* knoepfe = new QHBoxLayout;
    ButtonStarten = Schaltflaeche(this, QStringLiteral("ButtonStarten"), "&Starten");
    ButtonAbbrechen = Schaltflaeche(this, QStringLiteral("ButtonAbbrechen"), "&Abbrechen");
    // Abbrechen is usable only while a run is going.
    ButtonAbbrechen->setEnabled(false);
    ButtonSchliessen = Schaltflaeche(this, QStringLiteral("ButtonSchliessen"), "S&chließen");
    knoepfe->addWidget(ButtonStarten);
    knoepfe->addStretch();
    knoepfe->addWidget(ButtonAbbrechen);
    knoepfe->addWidget(ButtonSchliessen);
    layout->addLayout(knoepfe);
    // A result path is suggested only when the result field is empty and a job list is given, so a
    // path already typed is never overwritten. Without settings the result folder is an empty
    // string.
    connect(EditJobliste, &QLineEdit::editingFinished, this, [this] {
        if (EditErgebnisDatei->text().isEmpty() && !EditJobliste->text().isEmpty())
            PfadFeldSetzen(EditErgebnisDatei,
                           BPVErgebnisDateiVorschlag(PfadFeldText(EditJobliste),
                                                     BPVEinstellungen ? BPVEinstellungen->ErgebnisDir : ""));
    });
    connect(ButtonStarten, &QPushButton::clicked, this, [this] { ButtonStartenClick(); });
    // This only sets the flag; the run reads it through abarbeitung.Abbruch.
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { Abbruch = true; });
    connect(ButtonSchliessen, &QPushButton::clicked, this, [this] { done(mrOk); });

    // At start the job path comes from the settings, and a non-empty path always replaces the
    // result field with a suggestion.
    if (BPVEinstellungen) {
        const std::string jobliste = BPVEinstellungen->FahrtwunschlisteFilename;
        PfadFeldSetzen(EditJobliste, jobliste);
        if (!jobliste.empty())
            PfadFeldSetzen(EditErgebnisDatei,
                           BPVErgebnisDateiVorschlag(jobliste, BPVEinstellungen->ErgebnisDir));
    }
}

bool TBPVJoblisteAbarbeitenDialog::Abarbeiten() {
    // The log is cleared at every run, so it shows only the latest one.
    Meldungen.Leeren();
    const std::string jobDatei = PfadFeldText(EditJobliste);
    const std::string ergebnisDatei = PfadFeldText(EditErgebnisDatei);
    // The target is checked before the job list is read, so a missing result path fails without
    // loading.
    if (ergebnisDatei.empty()) {
        Meldungen.Hinzufuegen(TProtokollArt::Fehler, "Keine Ergebnisdatei angegeben.");
        return false;
    }
    TBPVJobListe jobs;
    // A failed load and an empty list give the same message.
    if (!jobs.LoadFromFileRetry(jobDatei) || jobs.Count() == 0) {
        Meldungen.Hinzufuegen(TProtokollArt::Fehler, "Keine Jobs aus " + DateinameTeil(jobDatei) + " gelesen.");
        return false;
    }
    Meldungen.Hinzufuegen(TProtokollArt::Erfolg,
                          std::to_string(jobs.Count()) + " Jobs aus " + DateinameTeil(jobDatei) + " eingelesen.");
    Meldungen.Hinzufuegen(TProtokollArt::Information, "Verbindungen werden gesucht...");
    TPlanerUmgebung umgebung;
    // A fresh planner environment is bound for each run.
    PlanerUmgebungBinden(umgebung);
    TBPVJobAbarbeitung abarbeitung(umgebung);
    ProgressBar1->setRange(0, jobs.Count());
    ProgressBar1->setValue(0);
    // The second progress argument is ignored because the range was already set to the job count.
    abarbeitung.Fortschritt = [this](int erledigt, int) { ProgressBar1->setValue(erledigt); };
    abarbeitung.Abbruch = [this] { return Abbruch; };
    TBPVJobErgebnisse ergebnisse;
    // A false result is reported as a cancel by the user.
    if (!abarbeitung.Ausfuehren(jobs, ergebnisse)) {
        Meldungen.Hinzufuegen(TProtokollArt::Fehler, "Vorgang durch Benutzer abgebrochen.");
        return false;
    }
    int gefunden = 0;
    // Counts the results that have a connection. For example, 8 of 10 gives a warning "8 von 10
    // Verbindungen gefunden.", and 10 of 10 gives success.
    for (int i = 0; i < ergebnisse.Count(); ++i)
        if (ergebnisse.Items(i)->HatVerbindung()) ++gefunden;
    Meldungen.Hinzufuegen(gefunden == ergebnisse.Count() ? TProtokollArt::Erfolg : TProtokollArt::Warnung,
                          std::to_string(gefunden) + " von " + std::to_string(ergebnisse.Count()) +
                              " Verbindungen gefunden.");
    if (!ergebnisse.SaveToFileRetry(ergebnisDatei)) {
        Meldungen.Hinzufuegen(TProtokollArt::Fehler, "Ergebnisse nicht gespeichert, Vorgang abgebrochen.");
        return false;
    }
    // The paths are stored only after a successful save, so a cancelled or failed run keeps the
    // earlier settings.
    if (BPVEinstellungen) {
        BPVEinstellungen->FahrtwunschlisteFilename = jobDatei;
        BPVEinstellungen->SelektiveStatistikDaten.ErgebnisDateiname = ergebnisDatei;
    }
    Meldungen.Hinzufuegen(TProtokollArt::Erfolg, "Ergebnisse in " + DateinameTeil(ergebnisDatei) + " gespeichert.");
    return true;
}

void TBPVJoblisteAbarbeitenDialog::ButtonStartenClick() {
    // The flag is reset so that a cancel from an earlier run does not stop this one.
    Abbruch = false;
    FLaeuft = true;
    ButtonStarten->setEnabled(false);
    ButtonSchliessen->setEnabled(false);
    ButtonAbbrechen->setEnabled(true);
    std::string fehler;
    try {
        // The boolean result is not used, since every outcome is already in the log; only
        // EQdException is caught.
        Abarbeiten();
    } catch (const EQdException& e) {
        fehler = e.what();
    }
    FLaeuft = false;
    ButtonStarten->setEnabled(true);
    ButtonSchliessen->setEnabled(true);
    ButtonAbbrechen->setEnabled(false);
    ButtonSchliessen->setFocus();
    // The error box appears after the buttons are restored, so the dialog can be closed
    // afterwards.
    if (!fehler.empty()) MyMessageDlg(fehler, mdFehler, Knopf(mbOK), 0);
}

void TBPVJoblisteAbarbeitenDialog::reject() {
    // While a run is going, Escape and the window close do nothing.
    if (!FLaeuft) QDialog::reject();
}

void JoblisteAbarbeiten(QWidget* owner) {
    TBPVJoblisteAbarbeitenDialog dialog(owner);
    dialog.adjustSize();
    FormPositionieren(&dialog, owner, 1);
    DialogModalZeigen(&dialog);
}
