/*
 * Edits a holiday scheme, an ordered list of holiday rules kept in a .fts file, in a dialog with a
 * menu bar, a tool bar and a grid. Schema holds the rules, the file name, the changed flag and the
 * current row. Every action changes Schema and then calls Anzeigen, which rebuilds the grid, the
 * window title and the enabled state of the actions. New, Open, closing the window and reject
 * first go through SpeichernAbfragen, so unsaved changes are asked about before they could be
 * lost. Actions are stored by name in Aktionen and looked up again through Aktion.
 */
#include "timetable_window/ui/kalender/FeiertagDefsDialog.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable/ui/FeiertagDefDialog.h"
#include "timetable_window/ui/fenster/EditorDialogTeile.h"

namespace {

// A save that did not write the file (the user gave up in the retry box).
void SchemaNichtGespeichertMelden() {
    // Only the message is shown; Schema.Geaendert stays set, so the changes are still asked about
    // when the dialog closes.
    MyMessageDlg("Das Feiertagsschema wurde #BBBnicht gespeichert#bbb. Die Änderungen bleiben erhalten.",
                 mdFehler, Knopf(mbOK), 0);
}

// The filter is made of description|pattern pairs: the scheme files first, then all files.
constexpr const char* FeiertagsschemaFilter = "Feiertagsschema (*.fts)|*.fts|Alle Dateien (*.*)|*.*";

}  // namespace

TFeiertagDefsDialog::TFeiertagDefsDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("FeiertagDefsDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* menues = Benannt(new QMenuBar(this), "MainMenu");
    layout->setMenuBar(menues);
    auto* werkzeuge = Benannt(new QToolBar(this), "ToolBar");
    // Registering each action under its name lets Aktion find it later. ZustaendeSetzen and the
    // double-click handler look actions up by these exact names.
    const auto neu = [&](QMenu* menu, const char* name, const char* text, auto handler) {
        auto* a = new QAction(AnsiZuQString(text), this);
        a->setObjectName(QString::fromLatin1(name));
        menu->addAction(a);
        Aktionen[name] = a;
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenu* datei = menues->addMenu(QStringLiteral("&Datei"));
    // Actions also added to the tool bar appear in both places; "Speichern unter..." and "Beenden"
    // appear only in the menu.
    werkzeuge->addAction(neu(datei, "ActionNeu", "Neu...", [this] { ActionNeuExecute(); }));
    werkzeuge->addAction(neu(datei, "ActionOeffnen", "Öffnen...", [this] { ActionOeffnenExecute(); }));
    werkzeuge->addAction(neu(datei, "ActionSpeichern", "Speichern", [this] { ActionSpeichernExecute(); }));
    neu(datei, "ActionSpeichernUnter", "Speichern unter...", [this] { ActionSpeichernUnterExecute(); });
    datei->addSeparator();
    // Goes through close(), and so through closeEvent and the save question.
    neu(datei, "ActionBeenden", "Beenden", [this] { close(); });
    QMenu* feiertag = menues->addMenu(QStringLiteral("&Feiertag"));
    werkzeuge->addSeparator();
    werkzeuge->addAction(
        neu(feiertag, "ActionHinzufuegen", "Hinzufügen...", [this] { ActionHinzufuegenExecute(); }));
    werkzeuge->addAction(
        neu(feiertag, "ActionBearbeiten", "Bearbeiten...", [this] { ActionBearbeitenExecute(); }));
    werkzeuge->addAction(neu(feiertag, "ActionEntfernen", "Entfernen", [this] { ActionEntfernenExecute(); }));
    // -1 moves the current rule up one row and +1 moves it down one row.
    werkzeuge->addAction(
        neu(feiertag, "ActionNachOben", "Nach oben", [this] { ActionVerschiebenExecute(-1); }));
    werkzeuge->addAction(
        neu(feiertag, "ActionNachUnten", "Nach unten", [this] { ActionVerschiebenExecute(1); }));
    layout->addWidget(werkzeuge);
    LabelHinweis = Benannt(
        new QLabel(
            AnsiZuQString(
                "Fallen mehrere Tage auf einen Kalendertag, werden die Regeln nacheinander angewandt."),
            this),
        "LabelHinweis");
    layout->addWidget(LabelHinweis);

    // The grid starts with 100 rows; Anzeigen sets the real row count.
    StringGrid = Benannt(new QTableWidget(100, 5, this), "StringGrid");
    StringGrid->verticalHeader()->hide();
    StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid->horizontalHeader()->setStretchLastSection(true);
    // Widths for the first four columns; the fifth column stretches to fill the rest.
    const int breiten[] = {32, 140, 190, 160};  // the number column takes two digits
    for (int i = 0; i < 4; ++i) StringGrid->setColumnWidth(i, breiten[i]);
    QStringList kopf;
    // Row 0 of the scheme's cell texts is the header; the rules follow from row 1, which is why
    // Anzeigen reads row z + 1.
    for (int s = 0; s < 5; ++s) kopf << AnsiZuQString(Schema.ZellText(s, 0));
    StringGrid->setHorizontalHeaderLabels(kopf);
    layout->addWidget(StringGrid);
    // A click copies the grid's current row into Schema.Aktuell before the actions are enabled or
    // disabled for it.
    connect(StringGrid, &QTableWidget::cellClicked, this, [this] {
        ZeigerVomGrid();
        ZustaendeSetzen();
    });
    // A double click edits only when editing is enabled for the row just taken over.
    connect(StringGrid, &QTableWidget::cellDoubleClicked, this, [this] {
        ZeigerVomGrid();
        if (Aktion("ActionBearbeiten")->isEnabled()) ActionBearbeitenExecute();
    });
    resize(820, 420);
    // Called last, because it needs the grid and every named action.
    Anzeigen();
}

// Returns nullptr for a name that was never registered.
QAction* TFeiertagDefsDialog::Aktion(const char* name) const {
    const auto it = Aktionen.find(name);
    return it == Aktionen.end() ? nullptr : it->second;
}

void TFeiertagDefsDialog::ZeigerVomGrid() {
    Schema.Aktuell = StringGrid->currentRow();
}

void TFeiertagDefsDialog::Anzeigen() {
    // ZeilenAnzahl counts the header row too. Example: a header and 3 rules give 4, so 3 grid
    // rows. An empty scheme still shows one empty row.
    const int zeilen = Schema.ZeilenAnzahl() - 1;
    StringGrid->setRowCount(std::max(1, zeilen));
    for (int z = 0; z < StringGrid->rowCount(); ++z)
        for (int s = 0; s < 5; ++s) {
            auto* zelle = new QTableWidgetItem(AnsiZuQString(Schema.ZellText(s, z + 1)));
            StringGrid->setItem(z, s, zelle);
        }
    // The current cell is set only when there are rules, so an empty scheme has no selected row.
    if (Schema.Regeln->Count() > 0) StringGrid->setCurrentCell(Schema.Aktuell, 1);
    setWindowTitle(AnsiZuQString(Schema.Titel()));
    ZustaendeSetzen();
}

void TFeiertagDefsDialog::ZustaendeSetzen() {
    Aktion("ActionBearbeiten")->setEnabled(Schema.KannBearbeiten());
    Aktion("ActionEntfernen")->setEnabled(Schema.KannBearbeiten());
    Aktion("ActionNachOben")->setEnabled(Schema.KannNachOben());
    Aktion("ActionNachUnten")->setEnabled(Schema.KannNachUnten());
}

bool TFeiertagDefsDialog::SpeichernAbfragen() {
    // An unchanged scheme lets the caller go ahead without asking.
    if (!Schema.Geaendert) return true;
    switch (MyMessageDlg("Änderungen an #BBB" + PfadFuerAnzeige(Schema.Dateiname) + "#bbb speichern?",
                         mdBestaetigung, Knopf(mbJa) | Knopf(mbNein) | Knopf(mbAbbrechen), 0)) {
        // With Yes the caller goes ahead only if saving succeeded. No goes ahead, while Cancel or
        // closing the box stops the caller.
        case mrYes:
            return Speichern();
        case mrNo:
            return true;
        default:
            return false;
    }
}

bool TFeiertagDefsDialog::Speichern() {
    // When Schema says a file name must first be chosen, saving goes through SpeichernUnter
    // instead.
    if (Schema.SpeichernUnterNoetig()) return SpeichernUnter();
    // An exception from writing is shown as an error box, and the scheme stays marked as changed.
    try {
        if (!Schema.Regeln->SaveToFileRetry(Schema.Dateiname)) {
            SchemaNichtGespeichertMelden();
            return false;
        }
        Schema.Geaendert = false;
    } catch (const std::exception& e) {
        MyMessageDlg(e.what(), mdFehler, Knopf(mbOK), 0);
        return false;
    }
    Anzeigen();
    return true;
}

bool TFeiertagDefsDialog::SpeichernUnter() {
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::DateiSpeichern;
    anfrage.Filter = FeiertagsschemaFilter;
    anfrage.StandardEndung = "fts";
    anfrage.DateiName = Schema.Dateiname;
    // A cancelled dialog or an empty name leaves everything as it was.
    if (ModalAusfuehren(anfrage) != mrOk || anfrage.DateiName.empty()) return false;
    if (!Schema.Regeln->SaveToFileRetry(anfrage.DateiName)) {
        SchemaNichtGespeichertMelden();
        return false;
    }
    // The new name is taken only after the file was written, so a failed Save As keeps the old
    // name.
    Schema.Dateiname = anfrage.DateiName;
    Schema.Geaendert = false;
    Anzeigen();
    return true;
}

void TFeiertagDefsDialog::ActionNeuExecute() {
    if (!SpeichernAbfragen()) return;
    Schema.Neu();
    Anzeigen();
}

void TFeiertagDefsDialog::ActionOeffnenExecute() {
    if (!SpeichernAbfragen()) return;
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::DateiOeffnen;
    anfrage.Filter = FeiertagsschemaFilter;
    anfrage.StandardEndung = "fts";
    if (ModalAusfuehren(anfrage) != mrOk || anfrage.DateiName.empty()) return;
    // The rules are read into a separate object and replace the current ones only after a
    // successful read.
    auto regeln = std::make_unique<TFeiertagDefs>();
    // A file that could not be read leaves the scheme on screen as it was.
    if (!regeln->LoadFromFileRetry(anfrage.DateiName)) return;
    Schema.Regeln = std::move(regeln);
    Schema.Dateiname = anfrage.DateiName;
    Schema.Geaendert = false;
    // After opening, the first rule becomes the current one.
    Schema.Aktuell = 0;
    Anzeigen();
}

void TFeiertagDefsDialog::ActionHinzufuegenExecute() {
    // If the rule dialog is cancelled, the unused rule is freed when the unique_ptr goes out of
    // scope.
    auto regel = std::make_unique<TFeiertagDef>();
    if (!FeiertagDefBearbeiten(this, *regel)) return;
    Schema.Hinzufuegen(std::move(regel));
    Anzeigen();
}

void TFeiertagDefsDialog::ActionBearbeitenExecute() {
    TFeiertagDef* regel = Schema.AktuelleRegel();
    if (!regel || !FeiertagDefBearbeiten(this, *regel)) return;
    // The rule is edited in place, so the scheme is marked as changed here.
    Schema.Geaendert = true;
    Anzeigen();
}

void TFeiertagDefsDialog::ActionEntfernenExecute() {
    const TFeiertagDef* regel = Schema.AktuelleRegel();
    if (!regel) return;
    // Only Yes in the warning box removes the rule.
    if (MyMessageDlg("Soll der Tag #BBB" + regel->Name + "#bbb aus der Liste gelöscht werden?", mdWarnung,
                     Knopf(mbJa) | Knopf(mbNein), 0) != mrYes)
        return;
    Schema.Entfernen();
    Anzeigen();
}

void TFeiertagDefsDialog::ActionVerschiebenExecute(int richtung) {
    Schema.Verschieben(richtung);
    Anzeigen();
}

void TFeiertagDefsDialog::closeEvent(QCloseEvent* ereignis) {
    // An ignored close event keeps the window open when the user cancels or saving fails.
    if (SpeichernAbfragen())
        ereignis->accept();
    else
        ereignis->ignore();
}

// Escape and other rejects ask about unsaved changes too, and the dialog stays open if the
// question is declined.
void TFeiertagDefsDialog::reject() {
    if (SpeichernAbfragen()) QDialog::reject();
}

// Returns nothing; the scheme reaches disk only through the dialog's own save actions.
void FeiertagsschemaBearbeiten(QWidget* owner) {
    TFeiertagDefsDialog dialog(owner);
    EditorDialogPlatzieren(&dialog, owner);
    DialogModalZeigen(&dialog);
}
