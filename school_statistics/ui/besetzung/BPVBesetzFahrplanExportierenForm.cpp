/*
 * Shows a modal window that exports the loaded timetable system, together with occupancy numbers,
 * as CSV files into a chosen folder. The constructor builds the rows and preloads the folder and
 * the output mode from the BPV settings. "Starten" calls Exportieren through ButtonStartenClick,
 * which locks the buttons for the run and shows any failure afterwards. Exportieren reads the
 * occupancy file into TBPVNetzkantenBesetzungen and hands it with the timetable to
 * BesetzungsFahrplaeneExportieren, whose progress goes into Meldungen.
 */
#include "school_statistics/ui/besetzung/BPVBesetzFahrplanExportierenForm.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FarbProtokollAnsicht.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/PfadFeld.h"
#include "school_statistics/besetzung/BPVNetzkantenBesetzungen.h"
#include "school_statistics/besetzung/BesetzungsFahrplaeneExportieren.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/module/BPVEinstellungen.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable/GlobaleObjekte.h"

TBPVBesetzFahrplanExportierenForm::TBPVBesetzFahrplanExportierenForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("BPVBesetzFahrplanExportierenForm"));
    setWindowTitle(AnsiZuQString("Fahrpläne mit Besetzungszahlen exportieren"));
    auto* layout = new QVBoxLayout(this);
    auto* raster = new QGridLayout;
    auto zeile = [&](int r, const char* text, QLineEdit*& edit, QPushButton*& knopf, const char* editName,
                     const char* knopfName, const char* hinweis) {
        auto* label = new QLabel(AnsiZuQString(text), this);
        edit = Benannt(new QLineEdit(this), editName);
        edit->setMinimumWidth(380);
        label->setBuddy(edit);
        knopf = Schaltflaeche(this, QString::fromLatin1(knopfName), "...");
        knopf->setToolTip(AnsiZuQString(hinweis));
        raster->addWidget(label, 2 * r, 0, 1, 2);
        raster->addWidget(edit, 2 * r + 1, 0);
        raster->addWidget(knopf, 2 * r + 1, 1);
    };
    zeile(0, "&Zielordner für Fahrplandateien (im csv-Format):", EditZielverzeichnis, ButtonZielverzeichnis,
          "EditZielverzeichnis", "ButtonZielverzeichnis", "Ordner wählen");
    zeile(1, "&Datei mit Fahrtenbesetzungszahlen:", EditBesetzDateiname, ButtonBesetzDateiname,
          "EditBesetzDateiname", "ButtonBesetzDateiname", "Datei wählen");
    layout->addLayout(raster);
    auto* panel = Benannt(new QGroupBox(this), "PanelBesetzung");
    auto* radios = new QHBoxLayout(panel);
    RadioButtonAbsolut = Benannt(new QRadioButton(AnsiZuQString("F&ahrgastzahlen"), panel), "RadioButtonAbsolut");
    RadioButtonProzent = Benannt(new QRadioButton(AnsiZuQString("Aus&lastung (in %)"), panel), "RadioButtonProzent");
    radios->addWidget(RadioButtonAbsolut);
    radios->addWidget(RadioButtonProzent);
    radios->addStretch();
    layout->addWidget(panel);
    auto* meldLabel = new QLabel(AnsiZuQString("Meldungen:"), this);
    RichEditMeldungen = Benannt(new TFarbProtokollAnsicht(this), "RichEditMeldungen");
    RichEditMeldungen->setMinimumHeight(160);
    RichEditMeldungen->Verbinden(Meldungen);
    meldLabel->setBuddy(RichEditMeldungen);
    layout->addWidget(meldLabel);
    layout->addWidget(RichEditMeldungen, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    ButtonStarten = Schaltflaeche(this, QStringLiteral("ButtonStarten"), "&Starten");
    ButtonSchliessen = Schaltflaeche(this, QStringLiteral("ButtonSchliessen"), "S&chließen");
    knoepfe->addWidget(ButtonStarten);
    knoepfe->addWidget(ButtonSchliessen);
    layout->addLayout(knoepfe);

    // FormCreate
    if (BPVEinstellungen) PfadFeldSetzen(EditZielverzeichnis, BPVEinstellungen->BesetzFplExportDir);
    // Without settings the mode falls back to passenger numbers; otherwise the stored choice
    // checks exactly one of the two radio buttons.
    const bool absolut = !BPVEinstellungen || BPVEinstellungen->BesetzFplExportAbsolut;
    RadioButtonAbsolut->setChecked(absolut);
    RadioButtonProzent->setChecked(!absolut);

    connect(ButtonZielverzeichnis, &QPushButton::clicked, this, [this] { VerzeichnisWaehlen(EditZielverzeichnis); });
    // The file picker starts at the current path and leaves the box unchanged on cancel or an
    // empty name.
    connect(ButtonBesetzDateiname, &QPushButton::clicked, this, [this] {
        TModalAnfrage anfrage;
        anfrage.Art = TModalArt::DateiOeffnen;
        anfrage.Filter = "CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*";
        anfrage.DateiName = PfadFeldText(EditBesetzDateiname);
        if (ModalAusfuehren(anfrage) == mrOk && !anfrage.DateiName.empty())
            PfadFeldSetzen(EditBesetzDateiname, anfrage.DateiName);
    });
    connect(ButtonStarten, &QPushButton::clicked, this, [this] { ButtonStartenClick(); });
    // "Schließen" ends with mrOk, but BesetzungsExportFensterZeigen does not use the result.
    connect(ButtonSchliessen, &QPushButton::clicked, this, [this] { done(mrOk); });
}

void TBPVBesetzFahrplanExportierenForm::Exportieren() {
    // Each run starts with an empty log.
    Meldungen.Leeren();
    TBPVNetzkantenBesetzungen besetzungen;
    // The occupancy file is read first, before the check for a loaded timetable system.
    besetzungen.LoadFromFile(PfadFeldText(EditBesetzDateiname));
    const std::string ordner = PfadFeldText(EditZielverzeichnis);
    // Without a timetable system the run ends with an EQdException, which ButtonStartenClick
    // catches and shows.
    if (!Gesamtfahrplan) throw EQdException("Es ist kein Fahrplansystem geladen.");
    // A checked "Fahrgastzahlen" passes true for absolute numbers; otherwise false selects percent
    // of capacity.
    BesetzungsFahrplaeneExportieren(*Gesamtfahrplan, besetzungen, RadioButtonAbsolut->isChecked(), &Meldungen, ordner);
    // Reached only when the export returned without throwing, so a failed run leaves the stored
    // folder unchanged.
    if (BPVEinstellungen) BPVEinstellungen->BesetzFplExportDir = ordner;
    RichEditMeldungen->setFocus();
}

void TBPVBesetzFahrplanExportierenForm::ButtonStartenClick() {
    // Both buttons are off during the run, so the export cannot be started twice or the window
    // closed in the middle of it.
    ButtonStarten->setEnabled(false);
    ButtonSchliessen->setEnabled(false);
    std::string fehler;
    try {
        Exportieren();
    } catch (const EQdException& e) {
        fehler = e.what();
    }
    ButtonStarten->setEnabled(true);
    ButtonSchliessen->setEnabled(true);
    ButtonSchliessen->setFocus();
    // The error is shown only after both buttons are enabled again.
    if (!fehler.empty()) MyMessageDlg(fehler, mdFehler, Knopf(mbOK), 0);
}

// The form lives on the stack and is placed relative to owner; unlike the record dialogs, no
// stored placement is read or saved.
void BesetzungsExportFensterZeigen(QWidget* owner) {
    TBPVBesetzFahrplanExportierenForm form(owner);
    form.adjustSize();
    FormPositionieren(&form, owner, 1);
    DialogModalZeigen(&form);
}
