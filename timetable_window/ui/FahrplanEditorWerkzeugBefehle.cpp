// The editor's tools on the window: the route text from the first and last stop, the symbol properties
// between lines, the route lines and serving lines on the clipboard, the single plan file, the stop table
// as CSV, and the loop and branch trip report of the "E&xtras" menu.
#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include "foundation/SystemHelfer.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/KurzMeldungForm.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/fenster/FahrplanFensterModell.h"
#include "timetable_window/ui/FahrplanEditorBindung.h"
#include "timetable_window/ui/FahrplanForm.h"
#include "timetable_window/werkzeuge/SchleifenUndStichfahrten.h"

// Adds a "Werkzeuge" submenu under the given menu and passes each tool to Befehl with its object
// name, caption and a lambda that calls the matching handler on this binding. The loop and branch
// analysis goes into the form's "MenuExtras" menu instead, and is left out when no menu of that
// name is found.
void TFahrplanEditorBindung::WerkzeugeAnlegen(QMenu* b) {
    QMenu* werkzeuge = b->addMenu(AnsiZuQString("Werkzeuge"));
    werkzeuge->setObjectName(QStringLiteral("MenuItemWerkzeuge"));
    Befehl(werkzeuge, "MenuItemErsteLetzteInVerlauf", "Erste/letzte in &Verlauf",
           [this] { MenuItemErsteLetzteInVerlaufClick(); });
    Befehl(werkzeuge, "MenuItemSymboleigenschaftenKopieren", "S&ymboleigenschaften kopieren",
           [this] { MenuItemSymboleigenschaftenKopierenClick(); });
    Befehl(werkzeuge, "MenuItemSymboleigenschaftenSetzen", "Sy&mboleigenschaften setzen",
           [this] { MenuItemSymboleigenschaftenSetzenClick(); });
    Befehl(werkzeuge, "MenuItemBedienendeLinienKopieren", "Bedienende Linien kopieren",
           [this] { MenuItemBedienendeLinienKopierenClick(); });
    Befehl(werkzeuge, "ActionVerlaufFurVerlaufdatei", "Zeilen für Verlaufe-Datei kopieren",
           [this] { ActionVerlaufFurVerlaufdateiExecute(); });
    Befehl(werkzeuge, "ActionAlsLFPSpeichern", "Als Einzeldatei speichern...",
           [this] { ActionAlsLFPSpeichernExecute(); });
    Befehl(werkzeuge, "ActionHStTabSpeichernAlsText", "Haltestellentabelle exportieren...",
           [this] { ActionHStTabSpeichernAlsTextExecute(); });
    // The analysis does not depend on the window's plan: it runs in both modes.
    if (QMenu* extras = FForm.findChild<QMenu*>(QStringLiteral("MenuExtras"))) {
        // The action's parent is the form, so it lives as long as the window. The connection uses
        // this binding as its context, so it ends when the binding is destroyed.
        auto* a = new QAction(AnsiZuQString("Schleifen- und Stichfahrten suchen..."), &FForm);
        a->setObjectName(QStringLiteral("ActionSchleifenUndStichfahrtenSuchen"));
        extras->addAction(a);
        connect(a, &QAction::triggered, this, [this] { ActionSchleifenUndStichfahrtenSuchenExecute(); });
    }
}

// ErsteLetzteVerlauf fills the first and last stop names and the route text built from them. A
// false return ends the command without a question. Only a "Ja" answer writes the text into the
// plan, marks the editor changed and switches the info line to kind 1.
void TFahrplanEditorBindung::MenuItemErsteLetzteInVerlaufClick() {
    TLinienPlan& plan = FForm.Modell().Plan();
    std::string erste, letzte, verlauf;
    if (!ErsteLetzteVerlauf(plan, erste, letzte, verlauf)) return;
    if (MyMessageDlg("Erste und letzte Haltestelle als Linienverlauf eintragen?\r\r#BBB" + erste + " - " +
                         letzte + "#bbb",
                     mdBestaetigung, Knopf(mbJa) | Knopf(mbNein), 0) != mrYes)
        return;
    plan.Verlauf = verlauf;
    FEditor->Geaendert();
    FForm.InfoZeilenArtSetzen(1);
}

// The clipboard is a global object rather than a member of this window, so properties copied in
// one timetable window can be set in another.
void TFahrplanEditorBindung::MenuItemSymboleigenschaftenKopierenClick() {
    SymbolEigenschaftenClipboard.Kopieren(FForm.Modell().Plan());
}

void TFahrplanEditorBindung::MenuItemSymboleigenschaftenSetzenClick() {
    TLinienPlan& plan = FForm.Modell().Plan();
    TSymbolEigenschaftenClipboard& ablage = SymbolEigenschaftenClipboard;
    // An empty Linie means nothing has been copied yet.
    if (ablage.Linie.empty()) {
        MyMessageDlg(
            "Keine Symboleigenschaften in der Zwischenablage. \r\rVerwenden Sie zunächst den Befehl "
            "#BBBSymboleigenschaften kopieren#bbb.",
            mdFehler, Knopf(mbOK), 0);
        return;
    }
    // The && short-circuits, so the question is asked only when AndereLinie reports a different
    // source line. Refusing it leaves the plan untouched.
    if (ablage.AndereLinie(plan) &&
        MyMessageDlg("Die Symboleigenschaften stammen von Linie #BBB" + ablage.Linie +
                         "#bbb. Eigenschaften trotzdem übernehmen?",
                     mdBestaetigung, Knopf(mbJa) | Knopf(mbNein), 0) != mrYes)
        return;
    // ExplizitSetzen runs before Setzen changes the plan, and Geaendert runs afterwards to mark
    // the plan changed.
    FEditor->ExplizitSetzen();
    ablage.Setzen(plan);
    FEditor->Geaendert();
}

void TFahrplanEditorBindung::MenuItemBedienendeLinienKopierenClick() {
    const TFahrplanFensterModell& modell = FForm.Modell();
    std::vector<int> zeilen = modell.MarkierteZeilen();
    const int aktuell = FForm.AktuelleHSt();
    // With no marked rows, the current stop is used only when it is a real stop row from 1 to
    // GetHStAnz(). Otherwise the list stays empty and is passed on empty.
    if (zeilen.empty() && aktuell >= 1 && aktuell <= modell.Plan().GetHStAnz()) zeilen.push_back(aktuell);
    // Without a loaded stop table the command ends silently, with no message.
    if (!HaltestellenTabelle) return;
    const std::vector<std::string> linien = BedienendeLinien(modell.Plan(), *HaltestellenTabelle, zeilen);
    if (linien.empty()) {
        KurzMeldung("Die markierten Haltestellen werden von keinen Linien bedient.");
        return;
    }
    std::string text;
    // Each line name is followed by CR LF. For example, lines "5" and "17" give "5\r\n17\r\n", and
    // the message reports 2.
    for (const std::string& l : linien) text += l + "\r\n";
    CopyTextToClipboard(text);
    KurzMeldung(std::to_string(linien.size()) + " Linien wurden in die Zwischenablage kopiert.");
}

void TFahrplanEditorBindung::ActionVerlaufFurVerlaufdateiExecute() {
    const std::vector<int> zeilen = FForm.Modell().MarkierteZeilen();
    // The warning does not end the command: the text built from the empty row list is still copied
    // and shown.
    if (zeilen.empty()) MyMessageDlg("Keine Haltestellen markiert.", mdWarnung, Knopf(mbOK), 0);
    // The lines go to the clipboard as they are (Windows-1252, converted by CopyTextToClipboard).
    const std::string text = VerlaufDateiZeilen(FForm.Modell().Plan(), zeilen);
    CopyTextToClipboard(text);
    KurzMeldung(text);
}

void TFahrplanEditorBindung::ActionAlsLFPSpeichernExecute() {
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::VerzeichnisWaehlen;
    anfrage.Titel = "Ordner für die Einzeldatei";
    // Cancelling the folder dialog, or returning an empty folder, ends the command quietly. Only
    // EQdException errors from saving are caught and shown; other exception types propagate.
    if (ModalAusfuehren(anfrage) != mrOk || anfrage.Verzeichnis.empty()) return;
    try {
        AlsEinzeldateiSpeichern(FForm.Modell().Plan(), anfrage.Verzeichnis);
    } catch (const EQdException& fehler) {
        MyMessageDlg(fehler.what(), mdFehler, Knopf(mbOK), 0);
    }
}

void TFahrplanEditorBindung::ActionHStTabSpeichernAlsTextExecute() {
    // Nothing happens without a stop table, not even the file dialog. The CSV gets the chosen name
    // together with the global Haltestellen.
    if (!HaltestellenTabelle) return;
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::DateiSpeichern;
    anfrage.Titel = "CSV-Datei speichern unter";
    anfrage.Filter = "CSV-Dateien (*.csv)|*.csv";
    anfrage.StandardEndung = "csv";
    if (ModalAusfuehren(anfrage) != mrOk || anfrage.DateiName.empty()) return;
    try {
        HaltestellenTabelle->SaveAsCSV(anfrage.DateiName, Haltestellen);
    } catch (const EQdException& fehler) {
        MyMessageDlg(fehler.what(), mdFehler, Knopf(mbOK), 0);
    }
}

void TFahrplanEditorBindung::ActionSchleifenUndStichfahrtenSuchenExecute() {
    // Without a loaded overall timetable the analysis is skipped silently.
    if (!Gesamtfahrplan) return;
    TSSFLinien linien;
    {
        // This local object's destructor closes the short message when the block ends, including
        // when Durchsuchen throws, so the progress message cannot stay on screen.
        struct TSchliessen {
            ~TSchliessen() { KurzMeldungSchliessen(); }
        } schliessen;
        KurzMeldungZeigen(&FForm, "Fahrpläne werden durchsucht ... ");
        // Each progress text replaces the short message, and processEvents lets it repaint during
        // the long search. Other queued events also run at that point.
        linien.Durchsuchen(*Gesamtfahrplan, [this](const std::string& text) {
            KurzMeldungZeigen(&FForm, text);
            QCoreApplication::processEvents();
        });
    }
    // The report opens only after the block has closed the progress message. A search with no
    // results shows a fixed sentence instead of an empty report.
    MyMessageDlg(linien.Count() == 0 ? std::string("Keine Fahrtwege gefunden.") : linien.Bericht(),
                 mdInformation, Knopf(mbOK), 0);
}
