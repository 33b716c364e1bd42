/*
 * Builds the system-tool windows on one frame. The base constructor lays out the bold note, the
 * animation, a form layout and the two buttons. Each subclass then adds its rows through Feld,
 * Meldungsfeld and Hinweisfeld and must call Fertigstellen last. "&Starten" runs the subclass's
 * Ausfuehren with both buttons locked and the animation running, and shows any escaping
 * std::exception afterwards. The two transfer scans share Ausfuehren and differ only in Ermitteln.
 * The openers build a window on the stack, show it modally and drop it on return.
 */
#include "timetable_window/ui/werkzeuge/SystemWerkzeugForms.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Text1252.h"
#include "foundation/tabellen/CsvDokument.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "planner/methode_a/AdjazenzMatrix.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/GleisAngaben.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/linien/Linien.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable_window/werkzeuge/GleiseDateiErstellen.h"
#include "timetable_window/werkzeuge/SystemWerkzeuge.h"

namespace {

constexpr const char* EntwicklerHinweis = "Dies ist eine Systemfunktion für erfahrene Quorada-Entwickler.";
// The note on the timetables left out, below both notes of the scans.
#define XXX_HINWEIS "Fahrpläne, deren Geltungszeit \"XXX\" ist, werden ignoriert."
constexpr const char* AnschlussFehler = "Fehler beim Suchen fehlender Anschlüsse:";

// Moves the focus to the field after each appended line, so the newest output stays in view while
// the tool runs.
void Anhaengen(QPlainTextEdit* feld, const std::string& zeile) {
    feld->appendPlainText(AnsiZuQString(zeile));
    feld->setFocus();
}

}  // namespace

// ---- the shared frame ----

TSystemWerkzeugForm::TSystemWerkzeugForm(const char* name, const char* titel,
                                         TWerkzeugAnimation::TArt animation, QWidget* owner)
    : QDialog(owner) {
    // The object name is taken as Latin-1, so only plain ASCII names are safe here; titles and
    // labels go through AnsiZuQString instead.
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(AnsiZuQString(titel));
    auto* haupt = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout;
    auto* hinweis = Benannt(new QLabel(AnsiZuQString(EntwicklerHinweis), this), "LabelHinweis");
    QFont fett = hinweis->font();
    fett.setBold(true);
    hinweis->setFont(fett);
    kopf->addWidget(hinweis, 1);
    Animate1 = new TWerkzeugAnimation(animation, this);
    kopf->addWidget(Animate1);
    haupt->addLayout(kopf);
    // Every row that Feld, Meldungsfeld and Hinweisfeld add goes into this one form layout, in
    // call order. It gets stretch factor 1, so it takes any extra height.
    FFelder = new QFormLayout;
    haupt->addLayout(FFelder, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    ButtonStarten = Schaltflaeche(this, QStringLiteral("ButtonStarten"), "&Starten");
    // As the default button, Return in a field starts the tool.
    ButtonStarten->setDefault(true);
    ButtonSchliessen = Schaltflaeche(this, QStringLiteral("ButtonSchliessen"), "S&chließen");
    knoepfe->addWidget(ButtonStarten);
    knoepfe->addWidget(ButtonSchliessen);
    haupt->addLayout(knoepfe);
    connect(ButtonStarten, &QPushButton::clicked, this, &TSystemWerkzeugForm::ButtonStartenClick);
    connect(ButtonSchliessen, &QPushButton::clicked, this, &QDialog::reject);
}

// Fixes the size from the rows present at call time, so rows added afterwards would be cut off.
// The width is at least 520; for example, a natural size of 480×300 becomes 520×300, while the
// height always stays the layout's own.
void TSystemWerkzeugForm::Fertigstellen() {
    adjustSize();
    setFixedSize(size().expandedTo(QSize(520, 0)));
    FormPositionieren(this, nullptr, 3);
}

QLineEdit* TSystemWerkzeugForm::Feld(const char* name, const char* beschriftung, bool nurLesen) {
    auto* feld = new QLineEdit(this);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setReadOnly(nurLesen);
    feld->setMinimumWidth(380);
    auto* label = new QLabel(AnsiZuQString(beschriftung), this);
    // The buddy lets a mnemonic in the label text move the focus to the field.
    label->setBuddy(feld);
    FFelder->addRow(label, feld);
    return feld;
}

QPlainTextEdit* TSystemWerkzeugForm::Meldungsfeld(const char* beschriftung) {
    auto* feld = Benannt(new QPlainTextEdit(this), "RichEditMeldungen");
    feld->setReadOnly(true);
    feld->setLineWrapMode(QPlainTextEdit::NoWrap);
    feld->setMinimumHeight(160);
    FFelder->addRow(new QLabel(AnsiZuQString(beschriftung), this), feld);
    return feld;
}

// A label-less row spanning both columns; its height is fixed at 110, whatever the length of the
// text.
QPlainTextEdit* TSystemWerkzeugForm::Hinweisfeld(const std::string& text) {
    auto* feld = Benannt(new QPlainTextEdit(this), "MemoHinweise");
    feld->setReadOnly(true);
    feld->setPlainText(AnsiZuQString(text));
    feld->setFixedHeight(110);
    FFelder->addRow(feld);
    return feld;
}

// Flow: clear the messages, start the animation, lock both buttons, run Ausfuehren, then restore
// everything through the guard. The general error dialog comes last, once the window can be used
// again.
void TSystemWerkzeugForm::ButtonStartenClick() {
    // Only windows that created a messages field have RichEditMeldungen set; the transfer windows
    // leave it null.
    if (RichEditMeldungen) RichEditMeldungen->clear();
    Animate1->Starten();
    ButtonStarten->setEnabled(false);
    ButtonSchliessen->setEnabled(false);
    // The guard's destructor runs on every way out of the inner block, including an exception that
    // is not a std::exception. In that case the buttons are enabled again and the exception then
    // leaves this method.
    struct TWiederherstellen {
        TSystemWerkzeugForm* Form;
        ~TWiederherstellen() {
            Form->ButtonStarten->setEnabled(true);
            Form->ButtonSchliessen->setEnabled(true);
            Form->Animate1->Anhalten();
            Form->ButtonSchliessen->setFocus();
        }
    };
    std::string fehler;
    {
        TWiederherstellen danach{this};
        try {
            Ausfuehren();
        } catch (const std::exception& e) {
            fehler = e.what();
        }
    }
    // The general error display, once the buttons are back.
    if (!fehler.empty()) MyMessageDlg(fehler, mdFehler, Knopf(mbOK), 0);
}

// ---- adjacency matrix ----

TAdjazenzmatrixForm::TAdjazenzmatrixForm(QWidget* owner)
    : TSystemWerkzeugForm("AdjazenzmatrixForm", "Adjazenzmatrix erstellen", TWerkzeugAnimation::Schreiben,
                          owner) {
    EditQuelle = Feld("EditQuelle", "Quelle:", true);
    EditQuelle->setText(QStringLiteral("Gesamtfahrplan"));
    EditZielPfad = Feld("EditZielPfad", "Zielpfad:", false);
    // Without extended settings the target path falls back to "TABELLEN\\" under the program
    // folder.
    EditZielPfad->setText(
        AnsiZuQString(ProgrammVerzeichnis + (ErweiterteEinstellungen ? ErweiterteEinstellungen->TABPath
                                                                     : std::string("TABELLEN\\"))));
    RichEditMeldungen = Meldungsfeld("Meldungen:");
    Fertigstellen();
}

void TAdjazenzmatrixForm::Ausfuehren() {
    if (!Gesamtfahrplan) throw EQdException("Der Gesamtfahrplan ist nicht geladen.");
    auto matrix = std::make_unique<TAdjazenzMatrix>();
    auto controls = std::make_unique<TAdjazenzMatrixErstellenControls>();
    // The callback appends each line and then pumps events, so the window repaints and shows
    // progress while Erstellen is still running.
    controls->ZeileAngezeigt = [this](const std::string& zeile) {
        RichEditMeldungen->appendPlainText(AnsiZuQString(zeile));
        EreignissePumpen();
    };
    matrix->Erstellen(QStringZuAnsi(EditZielPfad->text()), *Gesamtfahrplan, *controls);
}

// ---- missing transfers ----

TAnschlussWerkzeugForm::TAnschlussWerkzeugForm(const char* name, const char* titel,
                                               const std::string& hinweis, const char* zielBeschriftung,
                                               const char* zielDatei, QWidget* owner)
    : TSystemWerkzeugForm(name, titel, TWerkzeugAnimation::Suchen, owner) {
    MemoHinweise = Hinweisfeld(hinweis);
    EditZiel = Feld("EditZiel", zielBeschriftung, true);
    EditZiel->setText(AnsiZuQString(WerkzeugAusgabeOrdner(ProgrammVerzeichnis) + zielDatei));
    EditFahrplan = Feld("EditFahrplan", "Fahrplan:", true);
    EditErgebnis = Feld("EditErgebnis", "Ergebnis:", true);
    // The animation is hidden only when GrundEinstellungen exists and has Systemanimationen
    // switched off; without settings it stays visible.
    Animate1->setVisible(!GrundEinstellungen || GrundEinstellungen->Systemanimationen);
    Fertigstellen();
}

// Catches its own errors, including the not-loaded check, and shows them as errors of the
// missing-transfer search. For that reason the frame's general error display never sees a failure
// from either scan.
void TAnschlussWerkzeugForm::Ausfuehren() {
    try {
        if (!Gesamtfahrplan || !Haltestellen) throw EQdException("Der Gesamtfahrplan ist nicht geladen.");
        const std::string ergebnis =
            Ermitteln([this](const std::string& plan) { EditFahrplan->setText(AnsiZuQString(plan)); });
        EditErgebnis->setText(AnsiZuQString(ergebnis));
    } catch (const std::exception& e) {
        MyMessageDlg(std::string(AnschlussFehler) + "\r" + e.what(), mdFehler, Knopf(mbOK), 0);
    }
}

TFehlendeAnschlusseForm::TFehlendeAnschlusseForm(QWidget* owner)
    : TAnschlussWerkzeugForm(
          "FehlendeAnschlusseForm", "Fehlende Umsteigemöglichkeiten suchen",
          "Diese Funktion prüft bei allen Haltestellen, für die bereits Umsteigemöglichkeiten in den "
          "Haltestellenlisten eingetragen sind, ob darin alle im Gesamtfahrplan vorhandenen Linien "
          "vorkommen. "
          "In der "
          "Protokolldatei werden alle betroffenen Haltestellen mit den fehlenden und vorhandenen "
          "Umsteigemöglichkeiten gespeichert. \n" XXX_HINWEIS,
          "Protokolldatei:", "ANSCHL.LST", owner) {}

std::string TFehlendeAnschlusseForm::Ermitteln(const std::function<void(const std::string&)>& planGelesen) {
    const TFehlendeAnschlusse ergebnis =
        FehlendeAnschluesseSuchen(*Gesamtfahrplan, *Haltestellen, planGelesen);
    // The log file is written before the result text is built; if writing throws, "Ergebnis:"
    // keeps its old text.
    GanzeDateiSchreiben(QStringZuAnsi(EditZiel->text()), AnschlussListeText(ergebnis, *Haltestellen));
    return ergebnis.ErgebnisText();
}

// ---- transfer possibilities ----

TUmstMoglAutomatischForm::TUmstMoglAutomatischForm(QWidget* owner)
    : TAnschlussWerkzeugForm(
          "UmstMoglAutomatischForm", "Umsteigemöglichkeiten automatisch",
          "Diese Funktion ermittelt automatisch die Umsteigelinien für die Haltestellenlisten "
          "aus dem "
          "vorhandenen "
          "Liniennetz der Fahrpläne im Gesamtfahrplan.\n" XXX_HINWEIS,
          "Neue Liste:", "UMSTMOGL.LST", owner) {}

std::string TUmstMoglAutomatischForm::Ermitteln(const std::function<void(const std::string&)>& planGelesen) {
    // The target file name comes from the read-only field, which the constructor fills with
    // UMSTMOGL.LST in the tool output folder.
    UmstMoglAutomatischErmitteln(*Gesamtfahrplan, *Haltestellen, Linienliste, QStringZuAnsi(EditZiel->text()),
                                 planGelesen);
    return "Neue Liste gespeichert.";
}

// ---- empty platform file ----

TGleiseDateiErstellenForm::TGleiseDateiErstellenForm(QWidget* owner)
    : TSystemWerkzeugForm("GleiseDateiErstellenForm", "Leere Gleise-Datei erstellen",
                          TWerkzeugAnimation::Schreiben, owner) {
    // Both default file names share the data folder, which is "DATA\\" under the program folder
    // when there are no extended settings.
    const std::string daten =
        ProgrammVerzeichnis +
        (ErweiterteEinstellungen ? ErweiterteEinstellungen->DATPath : std::string("DATA\\"));
    EditKonfigFilename = Feld("EditKonfigFilename", "Konfiguration:", false);
    EditKonfigFilename->setText(AnsiZuQString(daten + "GlKfg.txt"));
    EditZielFilename = Feld("EditZielFilename", "Zieldatei:", false);
    EditZielFilename->setText(AnsiZuQString(daten + "GleiseX.csv"));
    RichEditMeldungen = Meldungsfeld("Meldungen:");
    Fertigstellen();
}

void TGleiseDateiErstellenForm::Ausfuehren() {
    if (!Gesamtfahrplan || !Haltestellen) throw EQdException("Der Gesamtfahrplan ist nicht geladen.");
    TCSVDocument dokument;
    dokument.LoadFromFile(QStringZuAnsi(EditKonfigFilename->text()));
    TGleiseKonfiguration konfiguration;
    const std::string fehler = GleiseKonfigurationLesen(dokument, konfiguration);
    // A configuration error is shown and the method returns normally. No platform data is
    // collected and nothing is written.
    if (!fehler.empty()) {
        MyMessageDlg(fehler, mdFehler, Knopf(mbOK), 0);
        return;
    }
    TGleisAngaben angaben(Haltestellen);
    GleisAngabenSammeln(*Gesamtfahrplan, *Haltestellen, konfiguration, angaben,
                        [this](const std::string& plan) { Anhaengen(RichEditMeldungen, plan); });
    const std::string ziel = QStringZuAnsi(EditZielFilename->text());
    // Only EInOutError from writing is reported here, with the file name. Any other exception goes
    // on to ButtonStartenClick's general display.
    try {
        angaben.DateiSchreiben(ziel);
    } catch (const EInOutError& e) {
        MyMessageDlg("Fehler beim Schreiben der Datei " + ziel + ":\r" + e.what(), mdFehler, Knopf(mbOK), 0);
    }
}

// ---- openers ----

namespace {

// The window lives on the stack, so it is destroyed as soon as the modal loop returns; callers get
// nothing back from it.
template <class F>
void ModalZeigen(QWidget* owner) {
    F form(owner);
    DialogModalZeigen(&form);
}

}  // namespace

void AdjazenzmatrixErstellenZeigen(QWidget* owner) {
    ModalZeigen<TAdjazenzmatrixForm>(owner);
}
void FehlendeAnschlusseZeigen(QWidget* owner) {
    ModalZeigen<TFehlendeAnschlusseForm>(owner);
}
void UmstMoglAutomatischZeigen(QWidget* owner) {
    ModalZeigen<TUmstMoglAutomatischForm>(owner);
}
void GleiseDateiErstellenZeigen(QWidget* owner) {
    ModalZeigen<TGleiseDateiErstellenForm>(owner);
}
