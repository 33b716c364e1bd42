/*
 * Builds the "Listen" sub-menu inside the given system menu and adds two tool actions to the
 * system menu itself. Every action is made by one local helper. The helper sets the action's text
 * and object name and connects its trigger to a command that receives the window.
 */
#include "timetable_window/ui/ListenMenu.h"

#include <QtWidgets/QMenu>

#include "foundation/system/Text1252.h"
#include "settings/QuoradaEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable_window/ui/kalender/KalenderDialog.h"
#include "timetable_window/ui/listen/FarbenEditoren.h"
#include "timetable_window/ui/listen/ListenEditorFenster.h"
#include "timetable_window/ui/listen/VerkehrsunternehmenEditor.h"
#include "timetable_window/ui/werkzeuge/GleichzeitigeFahrtenDialog.h"
#include "timetable_window/ui/werkzeuge/SystemWerkzeugForms.h"

// The new sub-menu and all its actions are parented to the passed menus, so their lifetime is tied
// to those menus.
void ListenMenuAnlegen(QMenu* system, QWidget* fenster) {
    QMenu* listen = system->addMenu(QStringLiteral("Listen"));
    listen->setObjectName(QStringLiteral("MenuListen"));
    // The helper takes any callable that accepts a QWidget*. That is why a plain function pointer
    // and a lambda both work as befehl.
    const auto neu = [&](QMenu* menu, const char* name, const char* text, auto befehl) {
        QAction* a = menu->addAction(AnsiZuQString(text));
        // The object name is a fixed identifier set apart from the shown text, so the action can
        // be found by name whatever its label says.
        a->setObjectName(QString::fromLatin1(name));
        // Passing fenster as the connection's context object means Qt drops the connection when
        // the window is destroyed. The command is captured by value, so it outlives the helper
        // call.
        QObject::connect(a, &QAction::triggered, fenster, [fenster, befehl] { befehl(fenster); });
    };
    neu(listen, "ActionListenEditorUmsteigezeiten", "Umsteigezeiten", &UmsteigezeitenEditorOeffnen);
    neu(listen, "ActionListenEditorSondertage", "Sondertage", &SondertageEditorOeffnen);
    neu(listen, "ActionListenEditorFussnoten", "Fußnoten", &FussnotenEditorOeffnen);
    neu(listen, "ActionListenEditorKomplFussnoten", "Komplementäre Fußnoten", &KomplFussnotenEditorOeffnen);
    neu(listen, "ActionListenEditorVerkehrsunternehmen", "Verkehrsunternehmen",
        [](QWidget* f) { VerkehrsunternehmenEditorZeigen(f); });
    neu(listen, "ActionListenEditorLinienVerkehrsunternehmen", "Linienverkehrsunternehmen",
        &LinienVerkehrsunternehmenEditorOeffnen);
    neu(listen, "ActionListenEditorEinstiegshinweise", "Einstiegshinweise", &EinstiegshinweiseEditorOeffnen);
    neu(listen, "ActionListenEditorExplizitUmsteigen", "Explizite Umsteigehaltestellen",
        &ExplizitUmsteigenEditorOeffnen);
    neu(listen, "ActionListenEditorEinstiegUmdrehen", "Umdrehen von Einstiegshinweisen",
        &EinstiegshinweisUmdrehenEditorOeffnen);
    neu(listen, "ActionListenEditorLinienInfoTexte", "Linieninformationstexte", &LinienInfoEditorOeffnen);
    // The separators split the list editors into groups, with the calendar in a group of its own.
    listen->addSeparator();
    neu(listen, "ActionListenEditorHStPlanVULin", "Linienbezogene Vorgaben für Haltestellenfahrpläne",
        &HStPlanVULinienEditorOeffnen);
    neu(listen, "ActionListenEditorFarben", "Farben", &FarbenEditorOeffnen);
    listen->addSeparator();
    neu(listen, "ActionListenEditorKalender", "Kalender", &KalenderBefehl);
    // These last two actions go into the system menu, not into "Listen".
    neu(system, "ActionGleichzeitigeFahrten", "Gleichzeitige Fahrten zählen...", [](QWidget* f) {
        // Without a global settings object the action does nothing, because the count needs the
        // settings value for simultaneous trips.
        if (::QuoradaEinstellungen)
            GleichzeitigeFahrtenZaehlen(f, ::QuoradaEinstellungen->GleichzeitigeFahrten());
    });
    neu(system, "ActionSystemUmstMoglSuchen", "Umsteigemöglichkeiten automatisch ermitteln...",
        &UmstMoglAutomatischZeigen);
}
