/*
 * Sets up the operator editor as a TListenEditor with its own model, then trims the inherited
 * window: the text page, the window menu, reference resolving and the first status panel go, and
 * three copy commands are added. WeiterSuchenClick searches with the stored settings and asks for
 * them only when no search text is stored. VerkehrsunternehmenEditorZeigen builds the editor,
 * reads the file and shows it modally, then stores its bounds and state back in the window record.
 */
#include "timetable_window/ui/listen/VerkehrsunternehmenEditor.h"

#include <QtGui/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/MyDrawGrid.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/module/ListenEditorEinstellungen.h"
#include "settings/module/ListenEditorSuchenDaten.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/start/FahrplansystemLader.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/linien/Betreiber.h"
#include "timetable_window/listen/VerkehrsunternehmenEditorModell.h"
#include "timetable_window/ui/listen/ListenEditorSuchenDialog.h"
#include "timetable_window/ui/listen/VerkehrsunternehmenDialog.h"

// Without global settings the model gets a null settings pointer.
TVerkehrsunternehmenEditor::TVerkehrsunternehmenEditor(QWidget* owner)
    : TListenEditor(std::make_unique<TVerkehrsunternehmenEditorModell>(
                        ::QuoradaEinstellungen ? &::QuoradaEinstellungen->ListenEditor() : nullptr),
                    owner) {
    setObjectName(QStringLiteral("VerkehrsunternehmenEditor"));
    // The model edits a record through this callback, which opens the operator record dialog with
    // this editor as parent.
    Modell().DatensatzDialog = [this](TQDSRec& datensatz, bool nurAnsicht, int& navigation,
                                      bool mitNavigation) {
        return VerkehrsunternehmenDatensatzBearbeiten(this, &datensatz, nurAnsicht, navigation,
                                                      mitNavigation);
    };

    // No text view.
    PageControl->removeTab(1);
    // Only one page remains, so the tab bar is hidden.
    PageControl->tabBar()->hide();
    // No window menu, no resolving of references, no position in the status bar.
    MenuFenster->menuAction()->setVisible(false);
    MenuFenster->setEnabled(false);
    // Its keys go with it.
    for (const char* name :
         {"MenuItemNaechstes", "MenuItemVoriges", "MenuItemFensterListe", "MenuItemHauptfenster"})
        Aktion(name)->setEnabled(false);
    Aktion("MenuItemVerweiseAufloesen")->setVisible(false);
    StatusPanel[0]->hide();
    // The message list starts at the list editors' default height; its height is not kept.
    constexpr int MeldungenHoehe = 81;
    SplitterMeldungen->setSizes(
        {std::max(SplitterMeldungen->height(), MeldungenHoehe + 100) - MeldungenHoehe, MeldungenHoehe});

    // The copy commands in "E&xtras" and in the grid's context menu.
    QMenu* extras = menuBar()->findChild<QMenu*>(QStringLiteral("MenuExtras"));
    const struct {
        const char* Name;
        const char* Text;
        void (TVerkehrsunternehmenEditor::*Handler)();
    } kopieren[] = {
        {"MenuItemEMailKopieren", "&E-Mail-Adresse kopieren",
         &TVerkehrsunternehmenEditor::EMailKopierenClick},
        {"MenuItemHomepageKopieren", "&Homepage-Adresse kopieren",
         &TVerkehrsunternehmenEditor::HomepageKopierenClick},
        {"MenuItemTelefonKopieren", "Tele&fonnummer kopieren",
         &TVerkehrsunternehmenEditor::TelefonKopierenClick},
    };
    // Every inherited popup action except PopupItemBearbeiten is hidden; the separator and the
    // copy actions are appended after it.
    for (QAction* a : PopupMenuGrid->actions())
        a->setVisible(a->objectName() == QStringLiteral("PopupItemBearbeiten"));
    Aktion("PopupItemBearbeiten")->setText(AnsiZuQString("&Datensatz bearbeiten..."));
    PopupMenuGrid->addSeparator();
    QAction* bearbeiten = Aktion("MenuItemBearbeiten");
    for (const auto& k : kopieren) {
        auto* a = new QAction(AnsiZuQString(k.Text), this);
        a->setObjectName(QString::fromLatin1(k.Name));
        // The member pointer is captured by value, so each action calls its own handler.
        connect(a, &QAction::triggered, this, [this, handler = k.Handler] { (this->*handler)(); });
        // Enabled while a record is current, as editing is (the record dialog always exists).
        connect(bearbeiten, &QAction::changed, a,
                [a, bearbeiten] { a->setEnabled(bearbeiten->isEnabled()); });
        // Set once here, because the connection above reacts only to later changes.
        a->setEnabled(bearbeiten->isEnabled());
        // Registered in Aktionen under the same name as its object name.
        Aktionen[k.Name] = a;
        // When no "MenuExtras" menu is found, the command is only in the grid's context menu.
        if (extras) extras->addAction(a);
        PopupMenuGrid->addAction(a);
    }
}

void TVerkehrsunternehmenEditor::WeiterSuchenClick() {
    ZeigerVomGrid();
    TListenEditorSuchenDaten& daten = Modell().SuchenDaten();
    // With an empty stored search text the search dialog opens first; cancelling it ends without
    // searching.
    if (daten.SuchText.empty() && !ListenEditorSuchenDialogAusfuehren(this, daten, false)) return;
    // The start option stored in the search settings decides where the table search begins.
    const int beginn = daten.Beginn;
    // A search error is shown as a message, and the steps after it still run, so the grid and view
    // are restored either way.
    try {
        Modell().TabelleDurchsuchen(beginn);
    } catch (const EQdException& e) {
        MyMessageDlg(e.Message, mdFehler, Knopf(mbOK), 0);
    }
    ZeigerZumGrid();
    MeldungenAnzeigen();
    AnsichtAktualisieren();
}

// Refreshes the commands first; with no current operator record nothing is copied.
void TVerkehrsunternehmenEditor::AngabeKopieren(int angabe) {
    ZeigerVomGrid();
    BefehleAktualisieren();
    const auto* vu = dynamic_cast<const TVerkehrsunternehmen*>(Modell().AktuellerDatensatz());
    if (!vu) return;
    VerkehrsunternehmenAngabeKopieren(*vu, static_cast<TVerkehrsunternehmenAngabe>(angabe));
}

void TVerkehrsunternehmenEditor::EMailKopierenClick() {
    AngabeKopieren(static_cast<int>(TVerkehrsunternehmenAngabe::EMail));
}

void TVerkehrsunternehmenEditor::HomepageKopierenClick() {
    AngabeKopieren(static_cast<int>(TVerkehrsunternehmenAngabe::Homepage));
}

void TVerkehrsunternehmenEditor::TelefonKopierenClick() {
    AngabeKopieren(static_cast<int>(TVerkehrsunternehmenAngabe::Telefon));
}

bool VerkehrsunternehmenEditorZeigen(QWidget* owner) {
    TListenEditorEinstellungen* einstellungen =
        ::QuoradaEinstellungen ? &::QuoradaEinstellungen->ListenEditor() : nullptr;
    // Without settings there is no window record, so the editor is neither placed nor its place
    // stored.
    TWindowData* platz = einstellungen ? &einstellungen->Verkehrsunternehmen.FormData : nullptr;
    const TLadeOrdner ordner =
        ::ErweiterteEinstellungen ? TLadeOrdner::Aus(*::ErweiterteEinstellungen) : TLadeOrdner();
    const std::string pfad = VerkehrsunternehmenDateipfad(ProgrammVerzeichnis, ordner.LSTPath);

    auto editor = std::make_unique<TVerkehrsunternehmenEditor>(owner);
    // Flat speed buttons are the default when no basic settings exist.
    SpeedButtonsFlachSetzen(editor.get(), !::GrundEinstellungen || ::GrundEinstellungen->FlacheSpeedButtons);
    // A stored minimized state opens as normal.
    if (platz)
        FormGrenzenSetzen(
            editor.get(), platz->GetBounds(),
            platz->GetState() == TWindowData::StateMinimiert ? TWindowData::StateNormal : platz->GetState(),
            false);
    // On either read error the message names the file and the function returns false; the
    // unique_ptr releases the editor unshown.
    try {
        editor->Modell().Laden(pfad);
    } catch (const EInOutError& e) {
        MyMessageDlg("Fehler beim Lesen der Datei " + PfadFuerAnzeige(pfad) + ":\r" + e.Grund, mdFehler,
                     Knopf(mbOK), 0);
        return false;
    } catch (const std::exception& e) {
        MyMessageDlg("Fehler beim Lesen der Datei " + PfadFuerAnzeige(pfad) + ":\r" + e.what(), mdFehler,
                     Knopf(mbOK), 0);
        return false;
    }
    editor->AnsichtAktualisieren();
    editor->ShowModal();
    editor->FensterRechteckMerken();
    if (platz) {
        const QRect& r = editor->FensterRechteck;
        // Stored as left, top, right and bottom: left 10 and width 400 give right 410.
        platz->SetBounds({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
        platz->SetState(editor->isMinimized()   ? TWindowData::StateMinimiert
                        : editor->isMaximized() ? TWindowData::StateMaximiert
                                                : TWindowData::StateNormal);
    }
    return true;
}
