// The main window's commands: its action list with the menus, the popup menu, the button bar and the
// file dialogs of the settings, the settings commands, the update client's button and timer, and the
// commands that other subsystems fill at start-up (disabled while their slot is empty).
#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "fares/TarifEingabeDaten.h"
#include "foundation/SystemHelfer.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/ShellAusfuehren.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/DruckboxForm.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/zeit/DatumZeit.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/ablage/Versionsdaten.h"
#include "settings/ablage/Webadressen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/fahrt/LinienskizzenAuftrag.h"
#include "shell/haltestelle/OnlineStadtplan.h"
#include "shell/start/FahrplansystemLader.h"
#include "shell/start/Hilfe.h"
#include "foundation/druck/OeffnenMitMeldung.h"
#include "shell/start/Programmwerte.h"
#include "shell/start/StartUpTexte.h"
#include "shell/ui/anfrage/MainForm.h"
#include "shell/ui/anfrage/SchultageDialog.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "shell/ui/dienste/FahrplanFensterDienste.h"
#include "shell/ui/dienste/HauptfensterDienste.h"
#include "shell/ui/dienste/LinienausgabeDienste.h"
#include "shell/ui/dienste/TarifFensterDienste.h"
#include "shell/ui/start/FensterListe.h"
#include "shell/ui/start/StartUpForm.h"
#include "shell/ui/update/UpdateBilder.h"
#include "shell/ui/update/UpdateForm.h"
#include "shell/update/UpdateAbfrage.h"
#include "shell/update/UpdateHistory.h"
#include "shell/update/UpdateHttp.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/InfoGrafiken.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/ui/EinstellungenDialog.h"

namespace {

// A static table, Leiste, describes the menu bar line by line. MenuesAnlegen walks that table
// once, keeping the menu being filled and a stack of enclosing menus, and stores each created
// action and menu in the window field that the entry names through a member pointer.
// KontextmenueAnlegen and PanelButtonsAnlegen then read those stored fields, so both must run
// after MenuesAnlegen. Commands that belong to other subsystems look up their service slot only
// when triggered, and DiensteAktionenAktualisieren recomputes their enabled and visible state
// whenever a service menu is about to open. The settings commands edit, save, load or reset
// QuoradaEinstellungen and reapply it through EinstellungenUebernehmen, while the timer and
// UpdateStatusAbfragen set the update button's icon and tooltip.
constexpr const char* OptFilter = "Einstellungen-Dateien (*.opt)|*.opt|Alle Dateien (*.*)|*.*";
// Shared by the load and the reset command, and shown only after EinstellungenUebernehmen has
// already applied the new values.
constexpr const char* NeustartWarnung =
    "Starten Sie Quorada zur Sicherheit neu, damit alle Einstellungen wirksam werden.";

// A hidden action that does nothing.
QAction* InerteAktion(QWidget* besitzer, QMenu* menu, const char* name, const char* text) {
    QAction* a = MenueAktion(besitzer, menu, name, text);
    // Nothing connects to its triggered signal here, so hiding it is what keeps it out of the
    // menu. MenuesAnlegen still stores it in the window field that its table entry names.
    a->setVisible(false);
    return a;
}

QMenu* Untermenue(QMenu* menu, const char* name, const char* text) {
    // The parent menu creates the submenu and owns it. The visible title goes through
    // AnsiZuQString, while the object name is a plain identifier taken as Latin-1.
    QMenu* unter = menu->addMenu(AnsiZuQString(text));
    unter->setObjectName(QString::fromLatin1(name));
    return unter;
}

QAction* Trennlinie(QMenu* menu, const char* name = nullptr) {
    QAction* t = menu->addSeparator();
    // Unnamed separators stay anonymous. A named one such as NInfoGrafiken can later be found
    // again, and InfoGrafikEintraegeAnlegen uses it as an anchor.
    if (name) t->setObjectName(QString::fromLatin1(name));
    return t;
}

// A button of the bar that runs the action and follows its enabled state.
QToolButton* LeistenKnopf(QWidget* eltern, const char* name, const char* text, QAction* aktion) {
    auto* b = Benannt(new QToolButton(eltern), name);
    b->setText(AnsiZuQString(text));
    // The status tip wins over the action text. For example, ActionVerbindungNeu has the status
    // tip "Neue Verbindung suchen", so its button shows that tip, while ActionHilfeInhalt has none
    // and falls back to "Quorada-Hilfe".
    b->setToolTip(aktion->statusTip().isEmpty() ? aktion->text() : aktion->statusTip());
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QObject::connect(b, &QToolButton::clicked, aktion, &QAction::trigger);
    // Every later change of the action copies both its enabled and its visible state onto the
    // button. Because the button is the context object, the connection ends when the button is
    // destroyed.
    QObject::connect(aktion, &QAction::changed, b, [b, aktion] {
        b->setEnabled(aktion->isEnabled());
        b->setVisible(aktion->isVisible());
    });
    // The changed signal only reports later changes, so the enabled state at creation time has to
    // be copied here once.
    b->setEnabled(aktion->isEnabled());
    return b;
}

// A popup item that runs the action and follows its enabled state.
void PopupEintrag(QMenu* popup, const char* name, const char* text, QAction* aktion) {
    // The popup item is a separate action owned by the popup. Triggering it triggers the original
    // action, so the original handler runs, including the input lock for commands marked Gesperrt.
    QAction* p = popup->addAction(AnsiZuQString(text));
    p->setObjectName(QString::fromLatin1(name));
    QObject::connect(p, &QAction::triggered, aktion, &QAction::trigger);
    // Only the enabled state is mirrored; the popup item ignores the original's visibility and
    // check state.
    QObject::connect(aktion, &QAction::changed, p, [p, aktion] { p->setEnabled(aktion->isEnabled()); });
    p->setEnabled(aktion->isEnabled());
}

// The command runs what the subsystem registered under the command's component name.
void SonderfunktionVerbinden(TMainForm* form, QAction* a, const char* name) {
    // The name is copied into a std::string because the lambda outlives the call and the map is
    // searched with that key.
    const std::string schluessel = name;
    QObject::connect(a, &QAction::triggered, form, [form, schluessel] {
        // The table is searched at every trigger, not when connecting, so a function registered
        // after the menus were built is still found. A missing key or an empty function makes the
        // command do nothing.
        const auto& tabelle = HauptfensterDienste().Sonderfunktionen;
        const auto it = tabelle.find(schluessel);
        if (it != tabelle.end() && it->second) it->second(form);
    });
}

namespace HauptMenues {

// One line of the main window's menu table. A menu opens with Menu (in the menu bar) or Untermenu (in
// the menu open) and closes at the next Menu or at Ende (back to the menu around it). Befehl is a command
// run by its handler (under the input lock with Gesperrt), Schalter a checkable one; Inert a hidden
// command that does nothing; Sonderfunktion a command that the subsystem registered under its component
// name carries out (HauptfensterDienste().Sonderfunktionen); Fensterbefehl a command of the window that
// no menu shows; Trenner a separator (named when it has a name).
enum class TArt { Menu, Untermenu, Ende, Befehl, Schalter, Inert, Sonderfunktion, Fensterbefehl, Trenner };
using TForm = TMainForm;
using THandler = void (*)(TMainForm&);
// MenuesAnlegen reads the entries in order, and the fields are filled positionally. An entry that
// needs Verborgen must therefore spell out every field before it, as the hidden separators do.
struct TEintrag {
    TArt Art;
    const char* Name = nullptr;
    const char* Text = nullptr;
    // The default Qt::Key_unknown means no shortcut. MenuesAnlegen turns it into an empty
    // QKeySequence, and entries written with {} get this default.
    QKeyCombination Taste = Qt::Key_unknown;
    THandler Handler = nullptr;
    QAction* TMainForm::*Aktion = nullptr;  // the window's field that holds the command
    QMenu* TMainForm::*Menu = nullptr;      // the window's field that holds the menu
    const char* Hinweis = nullptr;          // status tip
    bool Gesperrt = false;                  // the handler runs under the input lock
    bool Verborgen = false;                 // a hidden menu or separator
};

constexpr QKeyCombination Strg(Qt::Key taste) {
    // For example, Strg(Qt::Key_N) gives Ctrl+N, the shortcut of "Neue Verbindung...".
    return Qt::CTRL | taste;
}
// With the Shift key held down the day steps by a week.
int Woche(int tage) {
    // The modifiers are read when the command runs, so Shift counts for a menu click and a
    // shortcut alike. For example, "Nächster Tag" with Shift held calls TagWeiterschalten(7),
    // without Shift it calls TagWeiterschalten(1), and "Voriger Tag" with Shift gives -7.
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier) ? 7 * tage : tage;
}

using A = TArt;
// clang-format off
const TEintrag Leiste[] = {
    {A::Menu, "MenuDatei", "&Datei", {}, nullptr, nullptr, &TForm::MenuDatei},
    {A::Befehl, "ActionEinstellungen", "Einstellungen...", {}, [](TForm& f) { f.ActionEinstellungenExecute(); }, &TForm::ActionEinstellungen},
    {A::Befehl, "ActionEinstellungenSichern", "Einstellungen sichern...", {}, [](TForm& f) { f.ActionEinstellungenSichernExecute(); }, &TForm::ActionEinstellungenSichern},
    {A::Befehl, "ActionEinstellungenLaden", "Einstellungen laden...", {}, [](TForm& f) { f.ActionEinstellungenLadenExecute(); }, &TForm::ActionEinstellungenLaden},
    {A::Befehl, "ActionEinstellungenStandard", "Standardwerte", {}, [](TForm& f) { f.ActionEinstellungenStandardExecute(); }, &TForm::ActionEinstellungenStandard},
    {A::Trenner},
    {A::Befehl, "ActionUpdate", "Update...", {}, [](TForm& f) { f.ActionUpdateExecute(); }, &TForm::ActionUpdate, nullptr, "Nach Update suchen"},
    {A::Trenner},
    {A::Inert, "ActionFahrplansystemLaden", "Fahrplansystem laden...", {}, nullptr, &TForm::ActionFahrplansystemLaden},
    {A::Inert, "ActionFahrplansystemImportieren", "Fahrplansystem importieren...", {}, nullptr, &TForm::ActionFahrplansystemImportieren},
    {A::Inert, "ActionFahrplansystemExportieren", "Fahrplansystem exportieren...", {}, nullptr, &TForm::ActionFahrplansystemExportieren},
    {A::Inert, "ActionISADatenImportieren", "ISA-Daten importieren...", {}, nullptr, &TForm::ActionISADatenImportieren},
    {A::Inert, "ActionISADatenExportieren", "ISA-Daten exportieren...", {}, nullptr, &TForm::ActionISADatenExportieren},
    {A::Inert, "ActionCSVDatenImportieren", "CSV-Daten importieren...", {}, nullptr, &TForm::ActionCSVDatenImportieren},
    {A::Inert, "ActionDINOImportieren", "DINO-Daten importieren...", {}, nullptr, &TForm::ActionDINOImportieren},
    {A::Inert, "ActionGTFSImportieren", "GTFS-Daten importieren...", {}, nullptr, &TForm::ActionGTFSImportieren},
    {A::Trenner, "NVDVTrenner"},
    {A::Inert, "ActionJQVDatenImportieren", "JQV-Daten importieren (VDV)...", {}, nullptr, &TForm::ActionJQVDatenImportieren},
    {A::Trenner, "NServerTrenner", nullptr, {}, nullptr, nullptr, nullptr, nullptr, false, true},
    {A::Inert, "ActionServerModusStarten", "Server-Modus starten", {}, nullptr, &TForm::ActionServerModusStarten},
    {A::Inert, "ActionServerModusBeenden", "Server-Modus beenden", {}, nullptr, &TForm::ActionServerModusBeenden},
    {A::Trenner},
    {A::Untermenu, "MenuFenster", "&Fenster", {}, nullptr, nullptr, &TForm::MenuFenster},
    {A::Befehl, "ActionFensterNachstes", "Nächstes Fenster", Strg(Qt::Key_Tab), [](TForm& f) { NachstesFensterZeigen(&f); }, &TForm::ActionFensterNachstes},
    {A::Befehl, "ActionFensterVoriges", "Voriges Fenster", Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, [](TForm& f) { VorigesFensterZeigen(&f); }, &TForm::ActionFensterVoriges},
    {A::Befehl, "ActionFensterListe", "Fensterliste...", Strg(Qt::Key_F12), [](TForm& f) { FensterlisteZeigen(&f); }, &TForm::ActionFensterListe},
    {A::Trenner},
    {A::Befehl, "ActionFensterDruckablage", "Druckablage", Qt::Key_F11, [](TForm& f) { if (f.Druckbox()) FensterZeigen(f.Druckbox()); }, &TForm::ActionFensterDruckablage},
    {A::Ende},
    // Ending the program asks like closing the main window (unsaved edits of other windows, the print tray).
    {A::Befehl, "ActionBeenden", "Beenden", {}, [](TForm& f) { f.close(); }, &TForm::ActionBeenden},

    {A::Menu, "MenuVerbindung", "&Verbindung", {}, nullptr, nullptr, &TForm::MenuVerbindung},
    {A::Befehl, "ActionVerbindungNeu", "Neue Verbindung...", Strg(Qt::Key_N), [](TForm& f) { f.NeueVerbindung(); }, &TForm::ActionVerbindungNeu, nullptr, "Neue Verbindung suchen"},
    {A::Befehl, "ActionVerbindungStart", "Start ändern...", Qt::Key_F5, [](TForm& f) { f.OrtEingeben(false, 0); }, &TForm::ActionVerbindungStart, nullptr, nullptr, true},
    {A::Befehl, "ActionVerbindungZiel", "Ziel ändern...", Qt::Key_F6, [](TForm& f) { f.OrtEingeben(false, 1); }, &TForm::ActionVerbindungZiel, nullptr, nullptr, true},
    {A::Befehl, "ActionVerbindungTag", "Tag ändern...", Qt::Key_F7, [](TForm& f) { f.TagEingeben(false); }, &TForm::ActionVerbindungTag, nullptr, nullptr, true},
    {A::Befehl, "ActionVerbindungUhrzeit", "Uhrzeit ändern...", Qt::Key_F8, [](TForm& f) { f.UhrzeitEingeben(false); }, &TForm::ActionVerbindungUhrzeit, nullptr, nullptr, true},
    {A::Befehl, "ActionVerbindungUberHStEingeben", "Über-Haltestelle eingeben...", Strg(Qt::Key_F6), [](TForm& f) { f.OrtEingeben(false, 2); }, &TForm::ActionVerbindungUberHStEingeben, nullptr, nullptr, true},
    {A::Befehl, "ActionSonderwunsche", "Sonderwünsche...", Qt::Key_F9, [](TForm& f) { f.SonderwunscheBearbeiten(); }, &TForm::ActionSonderwunsche},
    {A::Untermenu, "MenuWeiteres", "Weiteres", {}, nullptr, nullptr, &TForm::MenuWeiteres},
    {A::Befehl, "ActionVerbindungStartZielTauschen", "Start und Ziel vertauschen", Strg(Qt::Key_F5), [](TForm& f) { f.StartZielTauschen(); }, &TForm::ActionVerbindungStartZielTauschen, nullptr, "Start/Ziel tauschen"},
    {A::Befehl, "ActionZuletztBenutztStart", "Zuletzt benutzte Starthaltestellen", Qt::SHIFT | Qt::Key_F5, [](TForm& f) { f.ZuletztBenutztZeigen(0); }, &TForm::ActionZuletztBenutztStart, nullptr, "Zuletzt benutzt"},
    {A::Befehl, "ActionZuletztBenutztZiel", "Zuletzt benutzte Zielhaltestellen", Qt::SHIFT | Qt::Key_F6, [](TForm& f) { f.ZuletztBenutztZeigen(1); }, &TForm::ActionZuletztBenutztZiel},
    {A::Befehl, "ActionZuletztBenutztLoschen", "Zuletzt benutzte Haltestellen löschen", {}, [](TForm& f) { f.ZuletztBenutztLoeschen(); }, &TForm::ActionZuletztBenutztLoschen},
    {A::Trenner},
    {A::Befehl, "ActionVerbindungNachsterTag", "Nächster Tag", {}, [](TForm& f) { f.TagWeiterschalten(Woche(1)); }, &TForm::ActionVerbindungNachsterTag, nullptr, "Nächster Tag (Woche mit Umschalt)"},
    {A::Befehl, "ActionVerbindungVorigerTag", "Voriger Tag", {}, [](TForm& f) { f.TagWeiterschalten(Woche(-1)); }, &TForm::ActionVerbindungVorigerTag, nullptr, "Voriger Tag (Woche mit Umschalt)"},
    {A::Trenner},
    {A::Befehl, "ActionVerbindungUberHStLoschen", "Über-Haltestelle löschen", Qt::CTRL | Qt::SHIFT | Qt::Key_F6, [](TForm& f) { f.UberHStLoeschen(); }, &TForm::ActionVerbindungUberHStLoschen},
    {A::Ende},
    {A::Trenner},
    {A::Schalter, "MenuItemSuchverfahrenA", "Suchver&fahren A", {}, [](TForm& f) {
        // The switch flips the desktop flag and then calls AktionenAktualisieren. Without a
        // desktop settings object, the click only triggers that refresh.
        if (DesktopEinstellungen) DesktopEinstellungen->ASternVerwenden = !DesktopEinstellungen->ASternVerwenden;
        f.AktionenAktualisieren();
    }, &TForm::MenuItemSuchverfahrenA},
    {A::Schalter, "MenuItemSuchverfahrenB", "Such&verfahren B", {}, [](TForm& f) {
        // This flag is separate from the one of "Suchverfahren A". Nothing in this file turns one
        // off when the other is turned on.
        if (DesktopEinstellungen) DesktopEinstellungen->QdAlgorithmusVerwenden = !DesktopEinstellungen->QdAlgorithmusVerwenden;
        f.AktionenAktualisieren();
    }, &TForm::MenuItemSuchverfahrenB},
    {A::Befehl, "MenuItemLinienvorgabe", "&Linienvorgabe...", Qt::Key_F10, [](TForm& f) { f.LinienvorgabeBearbeiten(); }, &TForm::MenuItemLinienvorgabe},
    {A::Befehl, "MenuItemSuchverfahrenInfo", "Inf&o über Suchverfahren", {}, [](TForm& f) { f.MenuItemSuchverfahrenInfoClick(); }, &TForm::MenuItemSuchverfahrenInfo},
    {A::Trenner},
    {A::Befehl, "MenuItemSucheStarten", "Su&che starten", Strg(Qt::Key_S), [](TForm& f) { f.MenuItemSucheStartenClick(); }, &TForm::MenuItemSucheStarten},
    {A::Inert, "MenuItemReisezeituebersicht", "&Reisezeitübersicht...", {}, nullptr, &TForm::MenuItemReisezeituebersicht},
    {A::Inert, "MenuItemReisezeituebersichtVision", "&Reisezeitübersicht (Vision 20)...", {}, nullptr, &TForm::MenuItemReisezeituebersichtVision},
    {A::Befehl, "MenuItemEwigeListe", "Ew&ige Liste", {}, [](TForm& f) { f.MenuItemEwigeListeClick(); }, &TForm::MenuItemEwigeListe},
    {A::Trenner},
    {A::Befehl, "MenuItemTagHinweis", "Hinweis zu&m Tag", Strg(Qt::Key_F7), [](TForm& f) { f.TagHinweisZeigen(); }, &TForm::MenuItemTagHinweis},
    {A::Befehl, "MenuItemZeitHinweis", "Hinw&eis zur Uhrzeit", Strg(Qt::Key_F8), [](TForm& f) { f.ZeitHinweisZeigen(); }, &TForm::MenuItemZeitHinweis},

    {A::Menu, "MenuFahrplaene", "&Fahrpläne", {}, nullptr, nullptr, &TForm::MenuFahrplaene},
    {A::Befehl, "ActionFahrplane", "Fahrpläne", Strg(Qt::Key_F), [](TForm& f) { f.ActionFahrplaneExecute(); }, &TForm::ActionFahrplane, nullptr, "Fahrplantabellen ansehen"},
    {A::Befehl, "ActionLinienskizzen", "Grafische Linienverläufe", Strg(Qt::Key_G), [](TForm& f) {
        // The slot stays empty until the line output registers it, and then the command does
        // nothing. DiensteAktionenAktualisieren disables the action in that case before the menu
        // shows. The order passed is default-constructed.
        if (LinienausgabeDienste().LinienskizzenFormZeigen) LinienausgabeDienste().LinienskizzenFormZeigen(&f, TLinienskizzenAuftrag{});
    }, &TForm::ActionLinienskizzen},

    {A::Menu, "MenuTarif", "&Tarif", {}, nullptr, nullptr, &TForm::MenuTarif},
    {A::Befehl, "ActionFahrkartenAssistent", "Ticketassistent...", Strg(Qt::Key_T), [](TForm& f) {
        // The ticket assistant opens with default-constructed input data, and only when the tariff
        // subsystem has filled the slot.
        if (TarifFensterDienste().TarifFormOffnen) TarifFensterDienste().TarifFormOffnen(&f, TTarifEingabeDaten());
    }, &TForm::ActionFahrkartenAssistent},
    {A::Befehl, "ActionFahrkartenUbersicht", "Ticketübersicht", {}, [](TForm& f) {
        // Like the other service commands, this one is checked again at trigger time, because the
        // action can also be reached through its shortcut-less menu path before a refresh.
        if (HauptfensterDienste().FahrkartenlisteZeigen) HauptfensterDienste().FahrkartenlisteZeigen(&f);
    }, &TForm::ActionFahrkartenUbersicht},
    {A::Befehl, "ActionFahrkartenAutomat", "Tickets am Automaten", Strg(Qt::Key_A), [](TForm& f) {
        // Ctrl+A reaches this command even while the menu is closed, so the empty-slot check here
        // is needed in addition to the disabled state.
        if (HauptfensterDienste().FahrkartenautomatFormOffnen) HauptfensterDienste().FahrkartenautomatFormOffnen(&f);
    }, &TForm::ActionFahrkartenAutomat},
    {A::Befehl, "ActionFahrkartenTarifringe", "Übersicht Tarifringe", {}, [](TForm&) {
        // This slot takes no window, only the number of the graphic to show.
        if (LinienausgabeDienste().InfoGrafikZeigen) LinienausgabeDienste().InfoGrafikZeigen(2);
    }, &TForm::ActionFahrkartenTarifringe},
    {A::Inert, "ActionPreisbereichUbersichtErstellen", "Preisbereichübersicht erstellen...", {}, nullptr, &TForm::ActionPreisbereichUbersichtErstellen},

    // "&QLM" and "&Schülerstatistik": hidden menus whose commands their subsystems carry out.
    {A::Menu, "MenuQLM", "&QLM", {}, nullptr, nullptr, &TForm::MenuQLM, nullptr, false, true},
    {A::Untermenu, "MenuQLMSchwerbehinderte", "Schwerbehindertenzählung"},
    {A::Untermenu, "MenuQLMAnrufFahrten", "Anruf-Fahrten"},
    {A::Sonderfunktion, "ActionQLMFahrtenAusVDV", "Fahrten aus VDV-Daten..."},
    {A::Sonderfunktion, "ActionQLMAnrufFahrtenEinlesen", "Anruf-Fahrten einlesen..."},
    {A::Ende},
    {A::Sonderfunktion, "ActionQLMEinsteigerHEinlesen", "Einsteigerzahlen einlesen..."},
    {A::Sonderfunktion, "ActionQLMFahrtenlisteExportieren", "Fahrtenliste exportieren..."},
    {A::Sonderfunktion, "ActionQLMFahrtenlisteWTageZusammenfassen", "Wochentage zusammenfassen..."},
    {A::Sonderfunktion, "ActionQLMZahlungZuAuftrageHinzufugen", "KMZ: Zählung zu Aufträgen hinzufügen..."},
    {A::Sonderfunktion, "ActionQLMSQQKMZ", "KMZ: Schwerbehindertenquotient berechnen...", {}, nullptr, nullptr,
     nullptr, "Berechnet den Schwerbehindertenquotient für Erhebungen in Karstland"},
    {A::Sonderfunktion, "ActionQLMSQQYVT", "YV: Schwerbehindertenquotient berechnen...", {}, nullptr, nullptr,
     nullptr, "Berechnet den Schwerbehindertenquotient für Erhebungen in Velmland"},
    {A::Ende},
    {A::Untermenu, "MenuQLMHarlingmoor", "Fahrgastzählung Harlingmoor"},
    {A::Sonderfunktion, "ActionQLMAbAnListeWQD", "Abfahrts-/Ankunftsliste"},
    {A::Ende},

    {A::Menu, "MenuBPV", "&Schülerstatistik", {}, nullptr, nullptr, &TForm::MenuBPV, nullptr, false, true},
    {A::Sonderfunktion, "ActionBPVDINOImportieren", "DINO-Daten importieren...", {}, nullptr, nullptr, nullptr, nullptr, false, true},
    {A::Sonderfunktion, "ActionBPVCSVImportieren", "CSV-Daten importieren...", {}, nullptr, nullptr, nullptr, nullptr, false, true},
    {A::Trenner, nullptr, nullptr, {}, nullptr, nullptr, nullptr, nullptr, false, true},
    {A::Sonderfunktion, "ActionBPVEinstellungen", "Einstellungen..."},
    {A::Untermenu, "MenuBPVDaten", "&Daten bearbeiten"},
    {A::Sonderfunktion, "ActionBPVSchulerEditor", "Schüler"},
    {A::Sonderfunktion, "ActionBPVSchulenEditor", "Schulen"},
    {A::Trenner},
    {A::Sonderfunktion, "ActionBPVGruppenEditor", "Gruppen"},
    {A::Ende},
    {A::Trenner},
    {A::Sonderfunktion, "ActionBPVJobListeErstellen", "Jobliste erstellen..."},
    {A::Sonderfunktion, "ActionBPVJobListeAbarbeiten", "Jobliste abarbeiten..."},
    {A::Trenner},
    {A::Sonderfunktion, "ActionBPBSelektiveStatistik", "Statistik von Jobergebnissen..."},
    {A::Sonderfunktion, "ActionBPVBesetzFahrplaneExportieren", "Fahrpläne mit Besetzung exportieren..."},

    {A::Menu, "MenuInformationen", "&Informationen", {}, nullptr, nullptr, &TForm::MenuInformationen},
    {A::Befehl, "ActionInfoAktuell", "Aktuell", {}, [](TForm&) { ServiceHilfeZeigen(10001); }, &TForm::ActionInfoAktuell, nullptr, "Aktuelle Informationen"},
    {A::Befehl, "ActionInfoQuorada", "Quorada", {}, [](TForm&) { ServiceHilfeZeigen(10107); }, &TForm::ActionInfoQuorada},
    {A::Befehl, "ActionInfoRUR", "RUR", {}, [](TForm&) { ServiceHilfeZeigen(10204); }, &TForm::ActionInfoRUR},
    {A::Befehl, "ActionInfoVerkehrsunternehmen", "Verkehrsunternehmen", {}, [](TForm& f) {
        // Enabled only while this slot is set, which DiensteAktionenAktualisieren decides each
        // time the Informationen menu opens.
        if (HauptfensterDienste().VerkehrsunternehmenBearbeiten) HauptfensterDienste().VerkehrsunternehmenBearbeiten(&f);
    }, &TForm::ActionInfoVerkehrsunternehmen},
    // Where the line outputs insert their info graphics.
    {A::Trenner, "NInfoGrafiken", nullptr, {}, nullptr, &TForm::NInfoGrafiken},
    {A::Trenner},
    {A::Befehl, "ActionInfoSchultage", "Kalender mit Schulferien", {}, [](TForm& f) { SchulferienKalenderZeigen(&f, QuoradaKalender); }, &TForm::ActionInfoSchultage},
    {A::Trenner},
    {A::Befehl, "ActionInfoOnlineStadtplan", "Online-Stadtplan (Link zu OpenStreetMap)", {}, [](TForm& f) { f.ActionInfoOnlineStadtplanExecute(); }, &TForm::ActionInfoOnlineStadtplan},
    {A::Trenner},
    {A::Befehl, "ActionInfoQuoradaHomepage", ProduktWebAdresse, {}, [](TForm&) { OeffnenMitMeldung(ProduktHomepage, "Die Homepage"); }, &TForm::ActionInfoQuoradaHomepage},
    {A::Fensterbefehl, "ActionInfoTwitter", "Quorada bei X", {}, [](TForm&) { OeffnenMitMeldung(ProduktXAdresse, "Die Seite bei X"); }, &TForm::ActionInfoTwitter},

    {A::Menu, "MenuHilfe", "&Hilfe", {}, nullptr, nullptr, &TForm::MenuHilfe},
    {A::Befehl, "ActionHilfeInhalt", "Quorada-Hilfe", Qt::Key_F1, [](TForm&) { HilfeZeigen(1); }, &TForm::ActionHilfeInhalt},
    {A::Befehl, "ActionHilfeAutor", "Autor und Herausgeber", {}, [](TForm&) { ServiceHilfeZeigen(10107); }, &TForm::ActionHilfeAutor},
    {A::Trenner},
    {A::Befehl, "ActionHilfeInfo", "Info", {}, [](TForm& f) {
        // If there is no version data, default-constructed version data is used.
        // ErweiterteEinstellungen is dereferenced without a check, so it must exist when "Info" is
        // chosen.
        const TStartUpTexte texte = StartUpTexteErmitteln(Versionsdaten ? *Versionsdaten : TVersionsdaten(), QuoradaKalender,
                                                          TLadeOrdner::Aus(*ErweiterteEinstellungen).LFPPath);
        // The texts are gathered anew at each click, so the window shows the calendar and load
        // folder as they are at that moment.
        InfoFensterZeigen(texte, &f);
    }, &TForm::ActionHilfeInfo},
};
// clang-format on

// The popup menu of the window: its items run the actions they name.
struct TPopupEintrag {
    // A null name marks a separator, and then Text and Aktion are ignored.
    const char* Name;  // nullptr: a separator
    const char* Text;
    // Read through the window when KontextmenueAnlegen runs, so the field must already hold the
    // action created by MenuesAnlegen.
    QAction* TMainForm::*Aktion;
};
// Each item is a proxy of a menu-bar action, so the popup's commands share the handlers and input
// locks of the menu bar.
const TPopupEintrag Popup[] = {
    {"PopupItemNeueVerbindung", "&Neue Verbindung...", &TForm::ActionVerbindungNeu},
    {"PopupItemStart", "&Start ändern...", &TForm::ActionVerbindungStart},
    {"PopupItemZiel", "&Ziel ändern...", &TForm::ActionVerbindungZiel},
    {"PopupItemTag", "&Tag ändern...", &TForm::ActionVerbindungTag},
    {"PopupItemUhrzeit", "&Uhrzeit ändern...", &TForm::ActionVerbindungUhrzeit},
    {"PopupItemSucheStarten", "Su&che starten", &TForm::MenuItemSucheStarten},
    {nullptr, nullptr, nullptr},
    {"PopupItemHilfe", "Hilfe", &TForm::ActionHilfeInhalt},
    {nullptr, nullptr, nullptr},
    {"PopupItemEinstellungen", "&Einstellungen...", &TForm::ActionEinstellungen},
    {"PopupItemBeenden", "&Beenden", &TForm::ActionBeenden},
};

}  // namespace HauptMenues

// One item "MenuItemGrfInf" + n per row of the information graphics, after the separator NInfoGrafiken (at
// the end of the menu without it), built anew each time; enabled when the line outputs show them.
void InfoGrafikEintraegeAnlegen(QMenu* menu, QAction* trenner) {
    const QString vorsilbe = QStringLiteral("MenuItemGrfInf");
    // actions() returns a copy of the list, so removing items while looping over it does not
    // disturb the loop.
    for (QAction* a : menu->actions())
        if (a->objectName().startsWith(vorsilbe)) {
            menu->removeAction(a);
            a->deleteLater();  // the item may be the one whose signal runs now
        }
    // A null "vor" makes insertAction append at the end of the menu. That happens when the
    // separator is missing or is the menu's last action.
    QAction* vor = nullptr;
    const QList<QAction*> aktionen = menu->actions();
    const qsizetype stelle = trenner ? aktionen.indexOf(trenner) : -1;
    // For example, with the actions [Aktuell, Quorada, RUR, Verkehrsunternehmen, NInfoGrafiken,
    // separator, ...], stelle is 4 and vor is the separator at index 5. Each new item is inserted
    // before that same action, so items 0..n-1 keep their order.
    if (stelle >= 0 && stelle + 1 < aktionen.size()) vor = aktionen[stelle + 1];
    // The enabled state is fixed when the items are built. The items are rebuilt each time the
    // menu opens, so a later change still shows on the next opening.
    const bool zeigen = static_cast<bool>(LinienausgabeDienste().InfoGrafikPositionZeigen);
    // Without an InfoGrafiken object no item is built, and only the removal above takes place.
    const int anzahl = ::InfoGrafiken ? ::InfoGrafiken->Count() : 0;
    for (int n = 0; n < anzahl; ++n) {
        auto* a = new QAction(AnsiZuQString(::InfoGrafiken->Items(n)->TITEL), menu);
        a->setObjectName(vorsilbe + QString::number(n));
        a->setEnabled(zeigen);
        // n is captured by value, so each item shows its own row. The slot is checked again when
        // the item is triggered.
        QObject::connect(a, &QAction::triggered, menu, [n] {
            if (LinienausgabeDienste().InfoGrafikPositionZeigen) LinienausgabeDienste().InfoGrafikPositionZeigen(n);
        });
        menu->insertAction(vor, a);
    }
}

}  // namespace

// For example, Datei sets menu. The Untermenu Fenster pushes Datei and fills Fenster until Ende
// pops back to Datei. The next Menu, Verbindung, replaces menu without touching the stack. Each
// Ende must close an Untermenu opened earlier, otherwise back() runs on an empty stack.
void TMainForm::MenuesAnlegen() {
    using namespace HauptMenues;
    QMenu* menu = nullptr;
    // The stack of menus that enclose the current submenu. Only Untermenu pushes onto it and only
    // Ende pops from it.
    std::vector<QMenu*> aussen;
    for (const TEintrag& e : Leiste) {
        QAction* a = nullptr;
        switch (e.Art) {
            case TArt::Menu:
            case TArt::Untermenu:
                // A top-level Menu is not pushed, because nothing returns to the menu before it.
                // Its entries simply end where the next Menu starts.
                if (e.Art == TArt::Untermenu) aussen.push_back(menu);
                menu = e.Art == TArt::Menu ? Benannt(menuBar()->addMenu(AnsiZuQString(e.Text)), e.Name)
                                           : Untermenue(menu, e.Name, e.Text);
                // Submenus without a window field, such as those of the QLM menu, are reachable
                // only through their parent menu.
                if (e.Menu) this->*e.Menu = menu;
                // Hiding the menu's own action removes it from the menu bar or its parent while
                // its commands still exist and keep their connections.
                if (e.Verborgen) menu->menuAction()->setVisible(false);
                // continue skips the store at the end of the loop, because menus are kept through
                // the Menu field and not the Aktion field.
                continue;
            case TArt::Ende:
                menu = aussen.back();
                aussen.pop_back();
                continue;
            case TArt::Trenner:
                a = Trennlinie(menu, e.Name);
                // The hidden separators sit in the hidden menus, or next to the hidden server
                // commands.
                if (e.Verborgen) a->setVisible(false);
                break;
            case TArt::Inert:
                a = InerteAktion(this, menu, e.Name, e.Text);
                break;
            case TArt::Sonderfunktion:
                // The command gets no handler of its own. Its slot is found by its object name,
                // which DiensteAktionenAktualisieren also uses to enable it.
                a = MenueAktion(this, menu, e.Name, e.Text);
                if (e.Hinweis) a->setStatusTip(AnsiZuQString(e.Hinweis));
                SonderfunktionVerbinden(this, a, e.Name);
                if (e.Verborgen) a->setVisible(false);
                break;
            default: {
                const QKeySequence taste =
                    e.Taste.key() == Qt::Key_unknown ? QKeySequence() : QKeySequence(e.Taste);
                // A Fensterbefehl gets no menu, so the action belongs to the window alone.
                a = MenueAktion(this, e.Art == TArt::Fensterbefehl ? nullptr : menu, e.Name, e.Text, taste);
                if (e.Art == TArt::Schalter) a->setCheckable(true);
                if (e.Hinweis) a->setStatusTip(AnsiZuQString(e.Hinweis));
                // Befehl, Schalter and Fensterbefehl all end up here. A Schalter runs its handler
                // on each toggle, just like a plain command.
                BefehlVerbinden(a, e.Handler, e.Gesperrt);
            }
        }
        // Separators are stored as well, as with NInfoGrafiken, so later code can find the
        // position they mark.
        if (e.Aktion) this->*e.Aktion = a;
    }
    // Must come after the loop, because the popup reads the action fields that the loop has just
    // filled.
    KontextmenueAnlegen();
}

void TMainForm::BefehlVerbinden(QAction* a, void (*handler)(TMainForm&), bool gesperrt) {
    // Under Gesperrt the handler runs inside the window's input lock. Either way the window is the
    // context object, so the connection ends with the window.
    if (gesperrt)
        connect(a, &QAction::triggered, this,
                [this, handler] { Gesperrt([this, handler] { handler(*this); }); });
    else
        connect(a, &QAction::triggered, this, [this, handler] { handler(*this); });
}

// The timetable windows' menu, the main popup, the services' commands refreshed before their menus show,
// and the timer of the update check.
void TMainForm::KontextmenueAnlegen() {
    using namespace HauptMenues;
    // Created empty and only named here.
    FahrplanFensterMenu = Benannt(new QMenu(this), "FahrplanFensterMenu");

    PopupMenuMain = Benannt(new QMenu(this), "PopupMenuMain");
    for (const TPopupEintrag& p : Popup) {
        // The separators of the popup are its own, while the items mirror the menu-bar actions
        // through PopupEintrag.
        if (p.Name)
            PopupEintrag(PopupMenuMain, p.Name, p.Text, this->*p.Aktion);
        else
            PopupMenuMain->addSeparator();
    }
    // The position comes in widget coordinates, and mapToGlobal turns it into the screen position
    // that popup expects.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenuMain->popup(mapToGlobal(p)); });

    // The refresh runs just before each of these menus opens. Service slots registered since the
    // last opening are then reflected in enabled states, info graphic items and menu visibility.
    for (QMenu* m : {MenuFahrplaene, MenuTarif, MenuInformationen, MenuQLM, MenuBPV})
        connect(m, &QMenu::aboutToShow, this, &TMainForm::DiensteAktionenAktualisieren);

    // The update check every 5 seconds (the first one 5 to 10 seconds after the start).
    FTimerUpdate = new QTimer(this);
    FTimerUpdate->setObjectName(QStringLiteral("TimerUpdate"));
    // The interval is set here, but the timer is not started in this file.
    FTimerUpdate->setInterval(5000);
    // Each tick first checks ZeitgesteuerteAbfragenAn. Whether a query actually happens is then
    // decided in TimerUpdateTimer.
    connect(FTimerUpdate, &QTimer::timeout, this, [this] {
        if (ZeitgesteuerteAbfragenAn()) TimerUpdateTimer();
    });
}

void TMainForm::PanelButtonsAnlegen(QWidget* eltern, QBoxLayout* layout) {
    // The actions must exist before this runs, because LeistenKnopf reads their tip and state and
    // connects to them.
    PanelButtons = Benannt(new QWidget(eltern), "PanelButtons");
    auto* h = new QHBoxLayout(PanelButtons);
    h->setContentsMargins(0, 0, 0, 0);
    SpeedButtonNeu = LeistenKnopf(PanelButtons, "SpeedButtonNeu", "Verbindung", ActionVerbindungNeu);
    SpeedButtonFahrplane = LeistenKnopf(PanelButtons, "SpeedButtonFahrplane", "Fahrpläne", ActionFahrplane);
    SpeedButtonTarif =
        LeistenKnopf(PanelButtons, "SpeedButtonTarif", "Fahrkarten", ActionFahrkartenAssistent);
    SpeedButtonAktuell = LeistenKnopf(PanelButtons, "SpeedButtonAktuell", "Aktuell", ActionInfoAktuell);
    SpeedButtonUpdate = LeistenKnopf(PanelButtons, "SpeedButtonUpdate", "Update", ActionUpdate);
    // UpdateBildName holds the image name of the last update status, so a rebuilt bar shows the
    // same icon.
    SpeedButtonUpdate->setIcon(UpdateBild(UpdateBildName));
    // This replaces the tooltip that LeistenKnopf took from the action with the hint of the
    // initial button state.
    SpeedButtonUpdate->setToolTip(AnsiZuQString(UpdateKnopfZustand(-1).Hinweis));
    SpeedButtonHilfe = LeistenKnopf(PanelButtons, "SpeedButtonHilfe", "Hilfe", ActionHilfeInhalt);
    LabelSonderfunktionen =
        Benannt(new QLabel(AnsiZuQString("Sonderfunktionen"), PanelButtons), "LabelSonderfunktionen");
    BitBtnServerModusStarten =
        Schaltflaeche(PanelButtons, QStringLiteral("BitBtnServerModusStarten"), "Server starten");
    BitBtnServerModusBeenden =
        Schaltflaeche(PanelButtons, QStringLiteral("BitBtnServerModusBeenden"), "Server beenden");
    // The server buttons trigger the inert server actions, so a click does only what something
    // else connects to those actions.
    connect(BitBtnServerModusStarten, &QPushButton::clicked, ActionServerModusStarten, &QAction::trigger);
    connect(BitBtnServerModusBeenden, &QPushButton::clicked, ActionServerModusBeenden, &QAction::trigger);
    // The server buttons start hidden. Unlike the bar buttons, they do not follow their action's
    // state through a connection.
    BitBtnServerModusStarten->hide();
    BitBtnServerModusBeenden->hide();
    for (QWidget* b :
         std::initializer_list<QWidget*>{SpeedButtonNeu, SpeedButtonFahrplane, SpeedButtonTarif,
                                         SpeedButtonAktuell, SpeedButtonUpdate, SpeedButtonHilfe})
        h->addWidget(b);
    // The stretch pushes the label and the server buttons to the right end of the bar.
    h->addStretch(1);
    h->addWidget(LabelSonderfunktionen);
    h->addWidget(BitBtnServerModusStarten);
    h->addWidget(BitBtnServerModusBeenden);
    layout->addWidget(PanelButtons);
}

std::vector<QAction*> TMainForm::VerbindungAktionen() const {
    // The actions come in menu order, first those of Verbindung and then those of Weiteres.
    // Separators, submenu entries (such as Weiteres itself) and hidden items are left out. The
    // switches and commands after Weiteres in the Verbindung menu are included.
    std::vector<QAction*> aktionen;
    for (QMenu* m : {MenuVerbindung, MenuWeiteres})
        for (QAction* a : m->actions())
            if (!a->isSeparator() && !a->menu() && a->isVisible()) aktionen.push_back(a);
    return aktionen;
}

void TMainForm::DiensteAktionenAktualisieren() {
    // The timetable windows offer themselves at the program's start (FahrplanFensterDienste).
    ActionFahrplane->setEnabled(::FahrplaeneVerfuegbar && FahrplanFensterDienste().FahrplanfensterNeu &&
                                FahrplanFensterDienste().FahrplanFensterListe);
    ActionLinienskizzen->setEnabled(bool(LinienausgabeDienste().LinienskizzenFormZeigen));
    ActionFahrkartenTarifringe->setEnabled(bool(LinienausgabeDienste().InfoGrafikZeigen));
    // The info graphic items are rebuilt here, because this runs before each of the service menus
    // opens, including Informationen.
    InfoGrafikEintraegeAnlegen(MenuInformationen, NInfoGrafiken);
    // The tariff commands need both the global tariff flag and their own slot.
    ActionFahrkartenAssistent->setEnabled(::TarifVerfuegbar && TarifFensterDienste().TarifFormOffnen);
    ActionFahrkartenUbersicht->setEnabled(::TarifVerfuegbar && HauptfensterDienste().FahrkartenlisteZeigen);
    ActionFahrkartenAutomat->setEnabled(::TarifVerfuegbar &&
                                        HauptfensterDienste().FahrkartenautomatFormOffnen);
    ActionInfoVerkehrsunternehmen->setEnabled(bool(HauptfensterDienste().VerkehrsunternehmenBearbeiten));
    // The registered functions keyed by component name, the same map that SonderfunktionVerbinden
    // searches at trigger time.
    const auto& sonder = HauptfensterDienste().Sonderfunktionen;
    // Declared as std::function so the lambda can call itself through the reference it captures.
    std::function<void(QMenu*)> durchlaufen = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            // Submenus are walked first. Their own action is then skipped, since it is not a
            // command.
            if (a->menu()) durchlaufen(a->menu());
            if (a->isSeparator() || a->menu()) continue;
            const auto it = sonder.find(a->objectName().toStdString());
            // An item counts as usable only if a non-empty function is registered under exactly
            // its object name, so the table's names must match the keys the subsystems use.
            a->setEnabled(it != sonder.end() && it->second);
        }
    };
    durchlaufen(MenuQLM);
    durchlaufen(MenuBPV);
    // "&Schülerstatistik" and "&QLM" show once the school-transport statistics or the survey filled the
    // slots of their commands.
    const auto gefuellt = [&sonder](const std::string& praefix) {
        for (const auto& [name, funktion] : sonder)
            if (funktion && name.starts_with(praefix)) return true;
        return false;
    };
    // The prefix "ActionBP" also covers "ActionBPBSelektiveStatistik", which "ActionBPV" would
    // miss. This menu is shown or hidden anew at each refresh.
    MenuBPV->menuAction()->setVisible(gefuellt("ActionBP"));
    // The QLM menu is only ever made visible here. Once shown, it stays shown even if its slots
    // are emptied again.
    if (gefuellt("ActionQLM")) MenuQLM->menuAction()->setVisible(true);
}

void TMainForm::EinstellungenUebernehmen() {
    if (GrundEinstellungen) {
        // When remembering is switched off, the places already remembered are dropped as well.
        if (!GrundEinstellungen->ZuletztBenutzteOrteMerken) GrundEinstellungen->ZuletztBenutzteOrte.Clear();
        FlacheButtonsSetzen(GrundEinstellungen->FlacheSpeedButtons);
        // An empty symbol name, or an icon that does not load, leaves the application icon as it
        // is.
        if (!GrundEinstellungen->SymbolName.empty()) {
            const QIcon symbol = LoadIconByName(GrundEinstellungen->SymbolName);
            if (!symbol.isNull()) QApplication::setWindowIcon(symbol);
        }
    }
    AktionenAktualisieren();
    // The panel is refreshed only while a journey request exists.
    if (Fahrtwunsch) PanelAktualisieren();
}

void TMainForm::ActionEinstellungenExecute() {
    bool neustart = false;
    // A cancelled dialog changes nothing. On acceptance, neustart says whether the changes need a
    // restart.
    if (!EinstellungenBearbeiten(this, neustart)) return;
    // The settings are applied before the restart question, so they take effect even if the
    // program keeps running.
    EinstellungenUebernehmen();
    if (!neustart) return;
    // FormCloseQuery asks like closing the main window would. Only when it agrees does the program
    // quit, otherwise the user is told to quit later.
    if (FormCloseQuery()) {
        QCoreApplication::quit();
        return;
    }
    // The \r ends the first line of the message.
    MyMessageDlg("Quorada kann nicht automatisch beendet werden.\rBeenden Sie Quorada möglichst bald selbst.",
                 mdWarnung, Knopf(mbOK), 0);
}

void TMainForm::ActionEinstellungenSichernExecute() {
    TModalAnfrage dialog;
    dialog.Art = TModalArt::DateiSpeichern;
    dialog.Titel = "Einstellungen speichern unter";
    dialog.Filter = OptFilter;
    dialog.DateiName = "Quorada-Einstellungen.opt";
    // Cancelling, or an empty file name, writes nothing.
    if (ModalAusfuehren(dialog) != mrOk || dialog.DateiName.empty()) return;
    try {
        QuoradaEinstellungen->SaveToOptionsFile(dialog.DateiName);
    } catch (const std::exception& e) {
        MyMessageDlg(e.what(), mdFehler, Knopf(mbOK), 0);
    }
}

void TMainForm::ActionEinstellungenLadenExecute() {
    TModalAnfrage dialog;
    dialog.Art = TModalArt::DateiOeffnen;
    dialog.Titel = "Einstellungen öffnen";
    dialog.Filter = OptFilter;
    // Cancelling, or an empty file name, loads nothing.
    if (ModalAusfuehren(dialog) != mrOk || dialog.DateiName.empty()) return;
    try {
        QuoradaEinstellungen->LoadFromOptionsFile(dialog.DateiName);
    } catch (const std::exception& e) {
        MyMessageDlg(e.what(), mdFehler, Knopf(mbOK), 0);
        // After a failed load nothing is applied and no restart hint appears.
        return;
    }
    EinstellungenUebernehmen();
    MyMessageDlg(NeustartWarnung, mdWarnung, Knopf(mbOK), 0);
}

void TMainForm::ActionEinstellungenStandardExecute() {
    // Only the answer Ja resets; any other answer leaves the settings as they are.
    if (MyMessageDlg(
            "Alle Einstellungen werden auf Standardwerte zurückgesetzt.\rSind Sie sicher, dass Sie das "
            "wollen?",
            mdWarnung, Knopf(mbJa) | Knopf(mbNein), 0) != mrYes)
        return;
    QuoradaEinstellungen->SetDefaults();
    EinstellungenUebernehmen();
    MyMessageDlg(NeustartWarnung, mdWarnung, Knopf(mbOK), 0);
}

void TMainForm::ActionUpdateExecute() {
    TUpdateForm form(UpdateKlient, this);
    // Without desktop settings the dialog opens where it would by default, and its bounds are not
    // stored.
    TWindowData* platz = DesktopEinstellungen ? &DesktopEinstellungen->UpdateFormData : nullptr;
    // A stored position is used only if both coordinates are positive. For example, Top 0 keeps
    // the default placement.
    if (platz && platz->Top > 0 && platz->Left > 0) form.move(platz->Left, platz->Top);
    DialogModalZeigen(&form);
    // The bounds are saved after the modal dialog closes, even if the user never moved it.
    if (platz) platz->SetBounds(FormGrenzenLesen(&form));
}

void TMainForm::ActionInfoOnlineStadtplanExecute() {
    // Version data may be absent, so a null pointer can be passed here.
    OeffnenMitMeldung(OnlineStadtplanAdresse(OnlineStadtplanAnsicht(Versionsdaten.get())),
                      "Der Online-Stadtplan");
}

void TMainForm::UpdateStatusAbfragen() {
    const auto zeigen = [this](const std::string& bild, const char* hinweis) {
        // The name is kept so that PanelButtonsAnlegen can show the same image again.
        UpdateBildName = bild;
        SpeedButtonUpdate->setIcon(UpdateBild(bild));
        if (hinweis) SpeedButtonUpdate->setToolTip(AnsiZuQString(hinweis));
    };
    // The yellow image shows while the status is being checked. The null hint keeps the current
    // tooltip.
    zeigen("UPDATEGELB", nullptr);
    EreignissePumpen();
    // An UpdateKlient that is already set is kept. Otherwise the window's own client is created
    // once, owned by FUpdateKlient and reused.
    if (!UpdateKlient) {
        if (!FUpdateKlient) FUpdateKlient = QtHttpKlientErzeugen();
        UpdateKlient = FUpdateKlient.get();
    }
    // Without version data the status is checked against an empty revision.
    const int relevanz =
        UpdateStatusErmitteln(*UpdateKlient, Versionsdaten ? Versionsdaten->Revision : std::string());
    const TUpdateKnopfZustand zustand = UpdateKnopfZustand(relevanz);
    // The image and hint of the result replace the yellow one and the old tooltip.
    zeigen(zustand.Bild, zustand.Hinweis);
}

void TMainForm::TimerUpdateTimer() {
    // Without basic settings no tick asks anything or checks for updates.
    if (!GrundEinstellungen) return;
    // UpdateTimerSchritt decides from the current time, FNaechsteUpdateAbfrage, the enabled state
    // of ActionUpdate and the basic settings. The callback lets it ask the user a question,
    // answered through a Ja/Nein dialog.
    const bool pruefen = UpdateTimerSchritt(
        JetztDatumZeit(), FNaechsteUpdateAbfrage, ActionUpdate->isEnabled(), *GrundEinstellungen,
        [](const std::string& frage) {
            return MyMessageDlg(frage, mdBestaetigung, Knopf(mbJa) | Knopf(mbNein), 0) == mrYes;
        });
    // The status is checked only when the step says so, so most ticks end without any network
    // query.
    if (pruefen) UpdateStatusAbfragen();
}
