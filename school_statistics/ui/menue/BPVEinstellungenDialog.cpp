/*
 * Edits the three list-file paths of the school-transport settings on a private copy.
 * BPVEinstellungenBearbeiten assigns the caller's settings into Einstellungen. Ausfuehren then
 * shows the paths and their marks through DatenAnzeigen and runs the dialog modally. On OK,
 * DatenUebernehmen copies the edits into the copy before the dialog closes, and the caller's
 * settings take the whole copy only when the result is mrOk. DateienPruefen refreshes the red " !
 * " marks when a path box loses focus and after a file has been picked with its "..." button.
 */
#include "school_statistics/ui/menue/BPVEinstellungenDialog.h"

#include <QtCore/QEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/PfadFeld.h"
#include "school_statistics/einstellungen/BPVDateiWahl.h"
#include "settings/module/BPVEinstellungen.h"
#include "shell/ui/bausteine/DialogHelfer.h"

TBPVEinstellungenDialog::TBPVEinstellungenDialog(QWidget* owner)
    : QDialog(owner), Einstellungen(std::make_unique<TBPVEinstellungen>()) {
    setObjectName(QStringLiteral("BPVEinstellungenDialog"));
    setWindowTitle(AnsiZuQString("Einstellungen für Schülerstatistik"));
    auto* layout = new QVBoxLayout(this);
    PageControl1 = Benannt(new QTabWidget(this), "PageControl1");
    auto* seite = Benannt(new QWidget(PageControl1), "TabSheetDateien");
    auto* raster = new QGridLayout(seite);
    // Builds one file row. Row r uses grid rows 2r (the label) and 2r+1 (the edit, the mark and
    // the button), so r = 2 takes rows 4 and 5. The object names come from name; "Schuler" gives
    // EditSchulerFilename, LabelNotExistsSchuler and BitBtnSchulerFilename.
    auto zeile = [&](int r, const char* text, QLineEdit*& edit, QLabel*& marke, QPushButton*& knopf, const char* name,
                     const char* titel) {
        const std::string n = name;
        auto* label = new QLabel(AnsiZuQString(text), seite);
        edit = Benannt(new QLineEdit(seite), ("Edit" + n + "Filename").c_str());
        edit->setMinimumWidth(360);
        label->setBuddy(edit);
        marke = Benannt(new QLabel(QStringLiteral(" ! "), seite), ("LabelNotExists" + n).c_str());
        marke->setToolTip(AnsiZuQString("Diese Datei existiert nicht"));
        marke->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
        knopf = Schaltflaeche(seite, AnsiZuQString("BitBtn" + n + "Filename"), "...");
        knopf->setToolTip(AnsiZuQString("Datei wählen"));
        raster->addWidget(label, 2 * r, 0, 1, 3);
        raster->addWidget(edit, 2 * r + 1, 0);
        raster->addWidget(marke, 2 * r + 1, 1);
        raster->addWidget(knopf, 2 * r + 1, 2);
        // The dialog watches its own edits so eventFilter can react when one of them loses focus.
        edit->installEventFilter(this);
        QLineEdit* e = edit;
        // Each "..." button's handler holds its own edit and title, so the chooser fills only the
        // box of that row.
        connect(knopf, &QPushButton::clicked, this, [this, e, titel] { DateiWaehlen(e, titel); });
    };
    zeile(0, "Liste mit &Schülern:", EditSchulerFilename, LabelNotExistsSchuler, BitBtnSchulerFilename, "Schuler",
          "Schülerliste wählen");
    zeile(1, "Liste mit S&chulen:", EditSchulenFilename, LabelNotExistsSchulen, BitBtnSchulenFilename, "Schulen",
          "Schulliste wählen");
    zeile(2, "&Haltestellengruppen:", EditGruppenFilename, LabelNotExistsGruppen, BitBtnGruppenFilename, "Gruppen",
          "Gruppenliste wählen");
    // The three rows fill grid rows 0 to 5, so row 6 takes all the spare height below them.
    raster->setRowStretch(6, 1);
    PageControl1->addTab(seite, QStringLiteral("Dateien"));
    layout->addWidget(PageControl1, 1);
    layout->addLayout(OkAbbrechenZeile(this, ButtonOK, ButtonAbbrechen));
    // DatenUebernehmen runs before done(), so the copy already holds the typed paths when
    // BPVEinstellungenBearbeiten reads it. Its result is not checked here.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        DatenUebernehmen();
        done(mrOk);
    });
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TBPVEinstellungenDialog::~TBPVEinstellungenDialog() = default;

// Only FocusOut on the three path boxes triggers the check, and the event is always passed on so
// the edit still handles it normally.
bool TBPVEinstellungenDialog::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Leaving a box updates the marks.
    if (ereignis->type() == QEvent::FocusOut &&
        (objekt == EditSchulerFilename || objekt == EditSchulenFilename || objekt == EditGruppenFilename))
        DateienPruefen();
    return QDialog::eventFilter(objekt, ereignis);
}

// The marks are refreshed after the boxes are filled, so they match the loaded paths from the
// start.
void TBPVEinstellungenDialog::DatenAnzeigen() {
    PfadFeldSetzen(EditSchulerFilename, Einstellungen->SchulerFilename);
    PfadFeldSetzen(EditSchulenFilename, Einstellungen->SchulenFilename);
    PfadFeldSetzen(EditGruppenFilename, Einstellungen->GruppenFilename);
    DateienPruefen();
}

// Each mark is visible exactly while BPVDateiFehlt reports the path in its box as missing.
void TBPVEinstellungenDialog::DateienPruefen() {
    for (auto [edit, marke] : {std::pair{EditSchulerFilename, LabelNotExistsSchuler},
                               std::pair{EditSchulenFilename, LabelNotExistsSchulen},
                               std::pair{EditGruppenFilename, LabelNotExistsGruppen}})
        marke->setVisible(BPVDateiFehlt(PfadFeldText(edit)));
}

bool TBPVEinstellungenDialog::DatenUebernehmen() {
    Einstellungen->SchulerFilename = PfadFeldText(EditSchulerFilename);
    Einstellungen->SchulenFilename = PfadFeldText(EditSchulenFilename);
    Einstellungen->GruppenFilename = PfadFeldText(EditGruppenFilename);
    return true;
}

// The current text of the box gives the chooser its starting file and folder through
// BPVDateiWahlVorgabe. If the chooser is cancelled or returns an empty name, the box stays as it
// was.
void TBPVEinstellungenDialog::DateiWaehlen(QLineEdit* edit, const char* titel) {
    const TBPVDateiWahlVorgabe vorgabe = BPVDateiWahlVorgabe(PfadFeldText(edit));
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::DateiOeffnen;
    anfrage.Titel = titel;
    anfrage.Filter = "CSV-Dateien (*.csv)|*.csv|Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*";
    anfrage.DateiName = vorgabe.DateiName;
    anfrage.Verzeichnis = vorgabe.Verzeichnis;
    if (ModalAusfuehren(anfrage) != mrOk || anfrage.DateiName.empty()) return;
    PfadFeldSetzen(edit, anfrage.DateiName);
    DateienPruefen();
}

// The controls are filled from the copy immediately before the dialog is shown, so Einstellungen
// must already be assigned.
bool TBPVEinstellungenDialog::Ausfuehren() {
    DatenAnzeigen();
    return DialogModalZeigen(this) == mrOk;
}

// Sizing and placing come first. Assign has to come before Ausfuehren because DatenAnzeigen reads
// the copy. On cancel the caller's settings are left untouched.
bool BPVEinstellungenBearbeiten(QWidget* owner, TBPVEinstellungen& einstellungen) {
    TBPVEinstellungenDialog dialog(owner);
    dialog.adjustSize();
    FormPositionieren(&dialog, owner, 1);
    dialog.Einstellungen->Assign(einstellungen);
    if (!dialog.Ausfuehren()) return false;
    einstellungen.Assign(*dialog.Einstellungen);
    return true;
}
