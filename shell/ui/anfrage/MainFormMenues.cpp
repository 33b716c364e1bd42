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
#include "foundation/DatumZeit.h"
#include "foundation/ModalSeam.h"
#include "foundation/MyMessageDlg.h"
#include "foundation/ShellAusfuehren.h"
#include "foundation/SystemHelfer.h"
#include "foundation/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/DruckboxForm.h"
#include "foundation/ui/FormHelfer.h"
#include "planner/Fahrtwunsch.h"
#include "settings/DesktopEinstellungen.h"
#include "settings/ErweiterteEinstellungen.h"
#include "settings/GrundEinstellungen.h"
#include "settings/Programmstart.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/Versionsdaten.h"
#include "settings/Webadressen.h"
#include "settings/ui/EinstellungenDialog.h"
#include "shell/fahrt/LinienskizzenAuftrag.h"
#include "shell/haltestelle/OnlineStadtplan.h"
#include "shell/start/FahrplansystemLader.h"
#include "shell/start/Hilfe.h"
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
#include "timetable/QuoradaKalender.h"

namespace {

constexpr const char* OptFilter = "Einstellungen-Dateien (*.opt)|*.opt|Alle Dateien (*.*)|*.*";
constexpr const char* NeustartWarnung =
    "Starten Sie Quorada zur Sicherheit neu, damit alle Einstellungen wirksam werden.";

// A hidden action that does nothing.
QAction* InerteAktion(QWidget* besitzer, QMenu* menu, const char* name, const char* text) {
    QAction* a = MenueAktion(besitzer, menu, name, text);
    a->setVisible(false);
    return a;
}

QMenu* Untermenue(QMenu* menu, const char* name, const char* text) {
    QMenu* unter = menu->addMenu(AnsiZuQString(text));
    unter->setObjectName(QString::fromLatin1(name));
    return unter;
}

void Trennlinie(QMenu* menu, const char* name = nullptr) {
    QAction* t = menu->addSeparator();
    if (name) t->setObjectName(QString::fromLatin1(name));
}

// A button of the bar that runs the action and follows its enabled state.
QToolButton* LeistenKnopf(QWidget* eltern, const char* name, const char* text, QAction* aktion) {
    auto* b = Benannt(new QToolButton(eltern), name);
    b->setText(AnsiZuQString(text));
    b->setToolTip(aktion->statusTip().isEmpty() ? aktion->text() : aktion->statusTip());
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QObject::connect(b, &QToolButton::clicked, aktion, &QAction::trigger);
    QObject::connect(aktion, &QAction::changed, b, [b, aktion] {
        b->setEnabled(aktion->isEnabled());
        b->setVisible(aktion->isVisible());
    });
    b->setEnabled(aktion->isEnabled());
    return b;
}

// A popup item that runs the action and follows its enabled state.
void PopupEintrag(QMenu* popup, const char* name, const char* text, QAction* aktion) {
    QAction* p = popup->addAction(AnsiZuQString(text));
    p->setObjectName(QString::fromLatin1(name));
    QObject::connect(p, &QAction::triggered, aktion, &QAction::trigger);
    QObject::connect(aktion, &QAction::changed, p, [p, aktion] { p->setEnabled(aktion->isEnabled()); });
    p->setEnabled(aktion->isEnabled());
}

}  // namespace

void TMainForm::MenuesAnlegen() {
    QMenuBar* leiste = menuBar();
    const auto menue = [leiste](const char* name, const char* text) {
        QMenu* m = leiste->addMenu(AnsiZuQString(text));
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    const auto ctrl = [](int taste) { return QKeySequence(Qt::CTRL | taste); };

    // "&Datei"
    MenuDatei = menue("MenuDatei", "&Datei");
    ActionEinstellungen = MenueAktion(this, MenuDatei, "ActionEinstellungen", "Einstellungen...");
    ActionEinstellungenSichern =
        MenueAktion(this, MenuDatei, "ActionEinstellungenSichern", "Einstellungen sichern...");
    ActionEinstellungenLaden =
        MenueAktion(this, MenuDatei, "ActionEinstellungenLaden", "Einstellungen laden...");
    ActionEinstellungenStandard =
        MenueAktion(this, MenuDatei, "ActionEinstellungenStandard", "Standardwerte");
    Trennlinie(MenuDatei);
    ActionUpdate = MenueAktion(this, MenuDatei, "ActionUpdate", "Update...");
    ActionUpdate->setStatusTip(AnsiZuQString("Nach Update suchen"));
    Trennlinie(MenuDatei);
    ActionFahrplansystemLaden =
        InerteAktion(this, MenuDatei, "ActionFahrplansystemLaden", "Fahrplansystem laden...");
    ActionFahrplansystemImportieren =
        InerteAktion(this, MenuDatei, "ActionFahrplansystemImportieren", "Fahrplansystem importieren...");
    ActionFahrplansystemExportieren =
        InerteAktion(this, MenuDatei, "ActionFahrplansystemExportieren", "Fahrplansystem exportieren...");
    ActionISADatenImportieren =
        InerteAktion(this, MenuDatei, "ActionISADatenImportieren", "ISA-Daten importieren...");
    ActionISADatenExportieren =
        InerteAktion(this, MenuDatei, "ActionISADatenExportieren", "ISA-Daten exportieren...");
    ActionCSVDatenImportieren =
        InerteAktion(this, MenuDatei, "ActionCSVDatenImportieren", "CSV-Daten importieren...");
    ActionDINOImportieren =
        InerteAktion(this, MenuDatei, "ActionDINOImportieren", "DINO-Daten importieren...");
    ActionGTFSImportieren =
        InerteAktion(this, MenuDatei, "ActionGTFSImportieren", "GTFS-Daten importieren...");
    Trennlinie(MenuDatei, "NVDVTrenner");
    ActionJQVDatenImportieren =
        InerteAktion(this, MenuDatei, "ActionJQVDatenImportieren", "JQV-Daten importieren (VDV)...");
    Trennlinie(MenuDatei, "NServerTrenner");
    ActionServerModusStarten =
        InerteAktion(this, MenuDatei, "ActionServerModusStarten", "Server-Modus starten");
    ActionServerModusBeenden =
        InerteAktion(this, MenuDatei, "ActionServerModusBeenden", "Server-Modus beenden");
    // The server-mode actions and their separator are hidden.
    for (QAction* a : MenuDatei->actions())
        if (a->objectName() == QStringLiteral("NServerTrenner")) a->setVisible(false);
    Trennlinie(MenuDatei);
    MenuFenster = Untermenue(MenuDatei, "MenuFenster", "&Fenster");
    ActionFensterNachstes =
        MenueAktion(this, MenuFenster, "ActionFensterNachstes", "Nächstes Fenster", ctrl(Qt::Key_Tab));
    ActionFensterVoriges = MenueAktion(this, MenuFenster, "ActionFensterVoriges", "Voriges Fenster",
                                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab));
    ActionFensterListe =
        MenueAktion(this, MenuFenster, "ActionFensterListe", "Fensterliste...", ctrl(Qt::Key_F12));
    Trennlinie(MenuFenster);
    ActionFensterDruckablage =
        MenueAktion(this, MenuFenster, "ActionFensterDruckablage", "Druckablage", QKeySequence(Qt::Key_F11));
    ActionBeenden = MenueAktion(this, MenuDatei, "ActionBeenden", "Beenden");

    connect(ActionEinstellungen, &QAction::triggered, this, &TMainForm::ActionEinstellungenExecute);
    connect(ActionEinstellungenSichern, &QAction::triggered, this,
            &TMainForm::ActionEinstellungenSichernExecute);
    connect(ActionEinstellungenLaden, &QAction::triggered, this, &TMainForm::ActionEinstellungenLadenExecute);
    connect(ActionEinstellungenStandard, &QAction::triggered, this,
            &TMainForm::ActionEinstellungenStandardExecute);
    connect(ActionUpdate, &QAction::triggered, this, &TMainForm::ActionUpdateExecute);
    connect(ActionFensterNachstes, &QAction::triggered, this, [this] { NachstesFensterZeigen(this); });
    connect(ActionFensterVoriges, &QAction::triggered, this, [this] { VorigesFensterZeigen(this); });
    connect(ActionFensterListe, &QAction::triggered, this, [this] { FensterlisteZeigen(this); });
    connect(ActionFensterDruckablage, &QAction::triggered, this, [this] {
        if (FDruckbox) FensterZeigen(FDruckbox.get());
    });
    // Ending the program asks like closing the main window (unsaved edits of other windows, the print tray).
    connect(ActionBeenden, &QAction::triggered, this, &QWidget::close);

    // "&Verbindung"
    MenuVerbindung = menue("MenuVerbindung", "&Verbindung");
    QMenu* v = MenuVerbindung;
    auto gesperrt = [this](auto befehl) { return [this, befehl] { Gesperrt(befehl); }; };
    ActionVerbindungNeu = MenueAktion(this, v, "ActionVerbindungNeu", "Neue Verbindung...", ctrl(Qt::Key_N));
    ActionVerbindungNeu->setStatusTip(AnsiZuQString("Neue Verbindung suchen"));
    ActionVerbindungStart =
        MenueAktion(this, v, "ActionVerbindungStart", "Start ändern...", QKeySequence(Qt::Key_F5));
    ActionVerbindungZiel =
        MenueAktion(this, v, "ActionVerbindungZiel", "Ziel ändern...", QKeySequence(Qt::Key_F6));
    ActionVerbindungTag =
        MenueAktion(this, v, "ActionVerbindungTag", "Tag ändern...", QKeySequence(Qt::Key_F7));
    ActionVerbindungUhrzeit =
        MenueAktion(this, v, "ActionVerbindungUhrzeit", "Uhrzeit ändern...", QKeySequence(Qt::Key_F8));
    ActionVerbindungUberHStEingeben = MenueAktion(this, v, "ActionVerbindungUberHStEingeben",
                                                  "Über-Haltestelle eingeben...", ctrl(Qt::Key_F6));
    ActionSonderwunsche =
        MenueAktion(this, v, "ActionSonderwunsche", "Sonderwünsche...", QKeySequence(Qt::Key_F9));
    MenuWeiteres = Untermenue(v, "MenuWeiteres", "Weiteres");
    QMenu* w = MenuWeiteres;
    ActionVerbindungStartZielTauschen = MenueAktion(this, w, "ActionVerbindungStartZielTauschen",
                                                    "Start und Ziel vertauschen", ctrl(Qt::Key_F5));
    ActionVerbindungStartZielTauschen->setStatusTip(AnsiZuQString("Start/Ziel tauschen"));
    ActionZuletztBenutztStart =
        MenueAktion(this, w, "ActionZuletztBenutztStart", "Zuletzt benutzte Starthaltestellen",
                    QKeySequence(Qt::SHIFT | Qt::Key_F5));
    ActionZuletztBenutztStart->setStatusTip(AnsiZuQString("Zuletzt benutzt"));
    ActionZuletztBenutztZiel =
        MenueAktion(this, w, "ActionZuletztBenutztZiel", "Zuletzt benutzte Zielhaltestellen",
                    QKeySequence(Qt::SHIFT | Qt::Key_F6));
    ActionZuletztBenutztLoschen =
        MenueAktion(this, w, "ActionZuletztBenutztLoschen", "Zuletzt benutzte Haltestellen löschen");
    Trennlinie(w);
    ActionVerbindungNachsterTag = MenueAktion(this, w, "ActionVerbindungNachsterTag", "Nächster Tag");
    ActionVerbindungNachsterTag->setStatusTip(AnsiZuQString("Nächster Tag (Woche mit Umschalt)"));
    ActionVerbindungVorigerTag = MenueAktion(this, w, "ActionVerbindungVorigerTag", "Voriger Tag");
    ActionVerbindungVorigerTag->setStatusTip(AnsiZuQString("Voriger Tag (Woche mit Umschalt)"));
    Trennlinie(w);
    ActionVerbindungUberHStLoschen =
        MenueAktion(this, w, "ActionVerbindungUberHStLoschen", "Über-Haltestelle löschen",
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6));
    Trennlinie(v);
    MenuItemSuchverfahrenA = MenueAktion(this, v, "MenuItemSuchverfahrenA", "Suchver&fahren A");
    MenuItemSuchverfahrenB = MenueAktion(this, v, "MenuItemSuchverfahrenB", "Such&verfahren B");
    MenuItemSuchverfahrenA->setCheckable(true);
    MenuItemSuchverfahrenB->setCheckable(true);
    MenuItemLinienvorgabe =
        MenueAktion(this, v, "MenuItemLinienvorgabe", "&Linienvorgabe...", QKeySequence(Qt::Key_F10));
    MenuItemSuchverfahrenInfo = MenueAktion(this, v, "MenuItemSuchverfahrenInfo", "Inf&o über Suchverfahren");
    Trennlinie(v);
    MenuItemSucheStarten = MenueAktion(this, v, "MenuItemSucheStarten", "Su&che starten", ctrl(Qt::Key_S));
    MenuItemReisezeitubersicht =
        InerteAktion(this, v, "MenuItemReisezeitubersicht", "&Reisezeitübersicht...");
    MenuItemReisezeitubersichtVision =
        InerteAktion(this, v, "MenuItemReisezeitubersichtVision", "&Reisezeitübersicht (Vision 20)...");
    MenuItemEwigeListe = MenueAktion(this, v, "MenuItemEwigeListe", "Ew&ige Liste");
    Trennlinie(v);
    MenuItemTagHinweis = MenueAktion(this, v, "MenuItemTagHinweis", "Hinweis zu&m Tag", ctrl(Qt::Key_F7));
    MenuItemZeitHinweis =
        MenueAktion(this, v, "MenuItemZeitHinweis", "Hinw&eis zur Uhrzeit", ctrl(Qt::Key_F8));

    connect(ActionVerbindungNeu, &QAction::triggered, this, [this] { NeueVerbindung(); });
    connect(ActionVerbindungStart, &QAction::triggered, this, gesperrt([this] { OrtEingeben(false, 0); }));
    connect(ActionVerbindungZiel, &QAction::triggered, this, gesperrt([this] { OrtEingeben(false, 1); }));
    connect(ActionVerbindungTag, &QAction::triggered, this, gesperrt([this] { TagEingeben(false); }));
    connect(ActionVerbindungUhrzeit, &QAction::triggered, this, gesperrt([this] { UhrzeitEingeben(false); }));
    connect(ActionVerbindungUberHStEingeben, &QAction::triggered, this,
            gesperrt([this] { OrtEingeben(false, 2); }));
    connect(ActionSonderwunsche, &QAction::triggered, this, [this] { SonderwunscheBearbeiten(); });
    connect(ActionVerbindungStartZielTauschen, &QAction::triggered, this, [this] { StartZielTauschen(); });
    connect(ActionZuletztBenutztStart, &QAction::triggered, this, [this] { ZuletztBenutztZeigen(0); });
    connect(ActionZuletztBenutztZiel, &QAction::triggered, this, [this] { ZuletztBenutztZeigen(1); });
    connect(ActionZuletztBenutztLoschen, &QAction::triggered, this, [this] { ZuletztBenutztLoeschen(); });
    // With the Shift key held down the day steps by a week.
    const auto woche = [](int tage) {
        return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier) ? 7 * tage : tage;
    };
    connect(ActionVerbindungNachsterTag, &QAction::triggered, this,
            [this, woche] { TagWeiterschalten(woche(1)); });
    connect(ActionVerbindungVorigerTag, &QAction::triggered, this,
            [this, woche] { TagWeiterschalten(woche(-1)); });
    connect(ActionVerbindungUberHStLoschen, &QAction::triggered, this, [this] { UberHStLoeschen(); });
    connect(MenuItemSuchverfahrenA, &QAction::triggered, this, [this] {
        if (DesktopEinstellungen)
            DesktopEinstellungen->ASternVerwenden = !DesktopEinstellungen->ASternVerwenden;
        AktionenAktualisieren();
    });
    connect(MenuItemSuchverfahrenB, &QAction::triggered, this, [this] {
        if (DesktopEinstellungen)
            DesktopEinstellungen->QdAlgorithmusVerwenden = !DesktopEinstellungen->QdAlgorithmusVerwenden;
        AktionenAktualisieren();
    });
    connect(MenuItemLinienvorgabe, &QAction::triggered, this, [this] { LinienvorgabeBearbeiten(); });
    connect(MenuItemSuchverfahrenInfo, &QAction::triggered, this,
            [this] { MenuItemSuchverfahrenInfoClick(); });
    connect(MenuItemSucheStarten, &QAction::triggered, this, [this] { MenuItemSucheStartenClick(); });
    connect(MenuItemEwigeListe, &QAction::triggered, this, [this] { MenuItemEwigeListeClick(); });
    connect(MenuItemTagHinweis, &QAction::triggered, this, [this] { TagHinweisZeigen(); });
    connect(MenuItemZeitHinweis, &QAction::triggered, this, [this] { ZeitHinweisZeigen(); });

    // "&Fahrpläne"
    MenuFahrplane = menue("MenuFahrplane", "&Fahrpläne");
    ActionFahrplane = MenueAktion(this, MenuFahrplane, "ActionFahrplane", "Fahrpläne", ctrl(Qt::Key_F));
    ActionFahrplane->setStatusTip(AnsiZuQString("Fahrplantabellen ansehen"));
    ActionLinienskizzen =
        MenueAktion(this, MenuFahrplane, "ActionLinienskizzen", "Grafische Linienverläufe", ctrl(Qt::Key_G));
    FahrplanFensterMenu = Benannt(new QMenu(this), "FahrplanFensterMenu");
    connect(ActionFahrplane, &QAction::triggered, this, &TMainForm::ActionFahrplaneExecute);
    connect(ActionLinienskizzen, &QAction::triggered, this, [this] {
        if (LinienausgabeDienste().LinienskizzenFormZeigen)
            LinienausgabeDienste().LinienskizzenFormZeigen(this, TLinienskizzenAuftrag{});
    });

    // "&Tarif"
    MenuTarif = menue("MenuTarif", "&Tarif");
    ActionFahrkartenAssistent =
        MenueAktion(this, MenuTarif, "ActionFahrkartenAssistent", "Ticketassistent...", ctrl(Qt::Key_T));
    ActionFahrkartenUbersicht = MenueAktion(this, MenuTarif, "ActionFahrkartenUbersicht", "Ticketübersicht");
    ActionFahrkartenAutomat =
        MenueAktion(this, MenuTarif, "ActionFahrkartenAutomat", "Tickets am Automaten", ctrl(Qt::Key_A));
    ActionFahrkartenTarifringe =
        MenueAktion(this, MenuTarif, "ActionFahrkartenTarifringe", "Übersicht Tarifringe");
    ActionPreisbereichUbersichtErstellen = InerteAktion(
        this, MenuTarif, "ActionPreisbereichUbersichtErstellen", "Preisbereichübersicht erstellen...");
    connect(ActionFahrkartenAssistent, &QAction::triggered, this, [this] {
        if (TarifFensterDienste().TarifFormOffnen)
            TarifFensterDienste().TarifFormOffnen(this, TTarifEingabeDaten());
    });
    connect(ActionFahrkartenUbersicht, &QAction::triggered, this, [this] {
        if (HauptfensterDienste().FahrkartenlisteZeigen) HauptfensterDienste().FahrkartenlisteZeigen(this);
    });
    connect(ActionFahrkartenAutomat, &QAction::triggered, this, [this] {
        if (HauptfensterDienste().FahrkartenautomatFormOffnen)
            HauptfensterDienste().FahrkartenautomatFormOffnen(this);
    });
    connect(ActionFahrkartenTarifringe, &QAction::triggered, this, [] {
        if (LinienausgabeDienste().InfoGrafikZeigen) LinienausgabeDienste().InfoGrafikZeigen(2);
    });

    // "&QLM" and "&Schülerstatistik": hidden menus whose commands their subsystems carry out.
    const auto sonderfunktion = [this](QMenu* menu, const char* name, const char* text) {
        QAction* a = MenueAktion(this, menu, name, text);
        const std::string schluessel = name;
        connect(a, &QAction::triggered, this, [this, schluessel] {
            const auto& tabelle = HauptfensterDienste().Sonderfunktionen;
            const auto it = tabelle.find(schluessel);
            if (it != tabelle.end() && it->second) it->second(this);
        });
        return a;
    };
    MenuQLM = menue("MenuQLM", "&QLM");
    QMenu* zaehlung = Untermenue(MenuQLM, "MenuQLMSchwerbehinderte", "Schwerbehindertenzählung");
    QMenu* anruf = Untermenue(zaehlung, "MenuQLMAnrufFahrten", "Anruf-Fahrten");
    sonderfunktion(anruf, "ActionQLMFahrtenAusVDV", "Fahrten aus VDV-Daten...");
    sonderfunktion(anruf, "ActionQLMAnrufFahrtenEinlesen", "Anruf-Fahrten einlesen...");
    sonderfunktion(zaehlung, "ActionQLMEinsteigerHEinlesen", "Einsteigerzahlen einlesen...");
    sonderfunktion(zaehlung, "ActionQLMFahrtenlisteExportieren", "Fahrtenliste exportieren...");
    sonderfunktion(zaehlung, "ActionQLMFahrtenlisteWTageZusammenfassen", "Wochentage zusammenfassen...");
    sonderfunktion(zaehlung, "ActionQLMZahlungZuAuftrageHinzufugen",
                   "KMZ: Zählung zu Aufträgen hinzufügen...");
    sonderfunktion(zaehlung, "ActionQLMSQQKMZ", "KMZ: Schwerbehindertenquotient berechnen...");
    sonderfunktion(zaehlung, "ActionQLMSQQYVT", "YV: Schwerbehindertenquotient berechnen...");
    QMenu* harlingmoor = Untermenue(MenuQLM, "MenuQLMHarlingmoor", "Fahrgastzählung Harlingmoor");
    sonderfunktion(harlingmoor, "ActionQLMAbAnListeWQD", "Abfahrts-/Ankunftsliste");
    MenuQLM->menuAction()->setVisible(false);

    MenuBPV = menue("MenuBPV", "&Schülerstatistik");
    sonderfunktion(MenuBPV, "ActionBPVDINOImportieren", "DINO-Daten importieren...");
    sonderfunktion(MenuBPV, "ActionBPVCSVImportieren", "CSV-Daten importieren...");
    Trennlinie(MenuBPV);
    sonderfunktion(MenuBPV, "ActionBPVEinstellungen", "Einstellungen...");
    QMenu* daten = Untermenue(MenuBPV, "MenuBPVDaten", "&Daten bearbeiten");
    sonderfunktion(daten, "ActionBPVSchulerEditor", "Schüler");
    sonderfunktion(daten, "ActionBPVSchulenEditor", "Schulen");
    Trennlinie(daten);
    sonderfunktion(daten, "ActionBPVGruppenEditor", "Gruppen");
    Trennlinie(MenuBPV);
    sonderfunktion(MenuBPV, "ActionBPVJobListeErstellen", "Jobliste erstellen...");
    sonderfunktion(MenuBPV, "ActionBPVJobListeAbarbeiten", "Jobliste abarbeiten...");
    Trennlinie(MenuBPV);
    sonderfunktion(MenuBPV, "ActionBPBSelektiveStatistik", "Statistik von Jobergebnissen...");
    sonderfunktion(MenuBPV, "ActionBPVBesetzFahrplaneExportieren", "Fahrpläne mit Besetzung exportieren...");
    MenuBPV->menuAction()->setVisible(false);

    // "&Informationen"
    MenuInformationen = menue("MenuInformationen", "&Informationen");
    QMenu* i = MenuInformationen;
    ActionInfoAktuell = MenueAktion(this, i, "ActionInfoAktuell", "Aktuell");
    ActionInfoAktuell->setStatusTip(AnsiZuQString("Aktuelle Informationen"));
    ActionInfoQuorada = MenueAktion(this, i, "ActionInfoQuorada", "Quorada");
    ActionInfoRUR = MenueAktion(this, i, "ActionInfoRUR", "RUR");
    ActionInfoVerkehrsunternehmen =
        MenueAktion(this, i, "ActionInfoVerkehrsunternehmen", "Verkehrsunternehmen");
    NInfoGrafiken = i->addSeparator();
    NInfoGrafiken->setObjectName(QStringLiteral("NInfoGrafiken"));
    Trennlinie(i);
    ActionInfoSchultage = MenueAktion(this, i, "ActionInfoSchultage", "Kalender mit Schulferien");
    Trennlinie(i);
    ActionInfoOnlineStadtplan =
        MenueAktion(this, i, "ActionInfoOnlineStadtplan", "Online-Stadtplan (Link zu OpenStreetMap)");
    Trennlinie(i);
    ActionInfoQuoradaHomepage = MenueAktion(this, i, "ActionInfoQuoradaHomepage", ProduktWebAdresse);
    ActionInfoTwitter = MenueAktion(this, nullptr, "ActionInfoTwitter", "Quorada bei X");
    connect(ActionInfoAktuell, &QAction::triggered, this, [] { ServiceHilfeZeigen(10001); });
    connect(ActionInfoQuorada, &QAction::triggered, this, [] { ServiceHilfeZeigen(10107); });
    connect(ActionInfoRUR, &QAction::triggered, this, [] { ServiceHilfeZeigen(10204); });
    connect(ActionInfoVerkehrsunternehmen, &QAction::triggered, this, [this] {
        if (HauptfensterDienste().VerkehrsunternehmenBearbeiten)
            HauptfensterDienste().VerkehrsunternehmenBearbeiten(this);
    });
    connect(ActionInfoSchultage, &QAction::triggered, this,
            [this] { SchulferienKalenderZeigen(this, QuoradaKalender); });
    connect(ActionInfoOnlineStadtplan, &QAction::triggered, this,
            &TMainForm::ActionInfoOnlineStadtplanExecute);
    connect(ActionInfoQuoradaHomepage, &QAction::triggered, this,
            [this] { ShellExecuteStr(this, "open", ProduktHomepage, {}, {}, 1); });
    connect(ActionInfoTwitter, &QAction::triggered, this,
            [this] { ShellExecuteStr(this, "open", ProduktXAdresse, {}, {}, 1); });

    // "&Hilfe"
    MenuHilfe = menue("MenuHilfe", "&Hilfe");
    ActionHilfeInhalt =
        MenueAktion(this, MenuHilfe, "ActionHilfeInhalt", "Quorada-Hilfe", QKeySequence(Qt::Key_F1));
    ActionHilfeAutor = MenueAktion(this, MenuHilfe, "ActionHilfeAutor", "Autor und Herausgeber");
    Trennlinie(MenuHilfe);
    ActionHilfeInfo = MenueAktion(this, MenuHilfe, "ActionHilfeInfo", "Info");
    connect(ActionHilfeInhalt, &QAction::triggered, this, [] { HilfeZeigen(1); });
    connect(ActionHilfeAutor, &QAction::triggered, this, [] { ServiceHilfeZeigen(10107); });
    connect(ActionHilfeInfo, &QAction::triggered, this, [this] {
        const TStartUpTexte texte =
            StartUpTexteErmitteln(Versionsdaten ? *Versionsdaten : TVersionsdaten(), QuoradaKalender,
                                  TLadeOrdner::Aus(*ErweiterteEinstellungen).LFPPath);
        InfoFensterZeigen(texte, this);
    });

    // The popup menu of the window: its items run the actions they name.
    PopupMenuMain = Benannt(new QMenu(this), "PopupMenuMain");
    PopupEintrag(PopupMenuMain, "PopupItemNeueVerbindung", "&Neue Verbindung...", ActionVerbindungNeu);
    PopupEintrag(PopupMenuMain, "PopupItemStart", "&Start ändern...", ActionVerbindungStart);
    PopupEintrag(PopupMenuMain, "PopupItemZiel", "&Ziel ändern...", ActionVerbindungZiel);
    PopupEintrag(PopupMenuMain, "PopupItemTag", "&Tag ändern...", ActionVerbindungTag);
    PopupEintrag(PopupMenuMain, "PopupItemUhrzeit", "&Uhrzeit ändern...", ActionVerbindungUhrzeit);
    PopupEintrag(PopupMenuMain, "PopupItemSucheStarten", "Su&che starten", MenuItemSucheStarten);
    PopupMenuMain->addSeparator();
    PopupEintrag(PopupMenuMain, "PopupItemHilfe", "Hilfe", ActionHilfeInhalt);
    PopupMenuMain->addSeparator();
    PopupEintrag(PopupMenuMain, "PopupItemEinstellungen", "&Einstellungen...", ActionEinstellungen);
    PopupEintrag(PopupMenuMain, "PopupItemBeenden", "&Beenden", ActionBeenden);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenuMain->popup(mapToGlobal(p)); });

    for (QMenu* m : {MenuFahrplane, MenuTarif, MenuInformationen, MenuQLM, MenuBPV})
        connect(m, &QMenu::aboutToShow, this, &TMainForm::DiensteAktionenAktualisieren);

    // The update check every 5 seconds (the first one 5 to 10 seconds after the start).
    FTimerUpdate = new QTimer(this);
    FTimerUpdate->setObjectName(QStringLiteral("TimerUpdate"));
    FTimerUpdate->setInterval(5000);
    connect(FTimerUpdate, &QTimer::timeout, this, [this] {
        if (ZeitgesteuerteAbfragenAn()) TimerUpdateTimer();
    });
}

void TMainForm::PanelButtonsAnlegen(QWidget* eltern, QBoxLayout* layout) {
    PanelButtons = Benannt(new QWidget(eltern), "PanelButtons");
    auto* h = new QHBoxLayout(PanelButtons);
    h->setContentsMargins(0, 0, 0, 0);
    SpeedButtonNeu = LeistenKnopf(PanelButtons, "SpeedButtonNeu", "Verbindung", ActionVerbindungNeu);
    SpeedButtonFahrplane = LeistenKnopf(PanelButtons, "SpeedButtonFahrplane", "Fahrpläne", ActionFahrplane);
    SpeedButtonTarif =
        LeistenKnopf(PanelButtons, "SpeedButtonTarif", "Fahrkarten", ActionFahrkartenAssistent);
    SpeedButtonAktuell = LeistenKnopf(PanelButtons, "SpeedButtonAktuell", "Aktuell", ActionInfoAktuell);
    SpeedButtonUpdate = LeistenKnopf(PanelButtons, "SpeedButtonUpdate", "Update", ActionUpdate);
    SpeedButtonUpdate->setIcon(UpdateBild(UpdateBildName));
    SpeedButtonUpdate->setToolTip(AnsiZuQString(UpdateKnopfZustand(-1).Hinweis));
    SpeedButtonHilfe = LeistenKnopf(PanelButtons, "SpeedButtonHilfe", "Hilfe", ActionHilfeInhalt);
    LabelSonderfunktionen =
        Benannt(new QLabel(AnsiZuQString("Sonderfunktionen"), PanelButtons), "LabelSonderfunktionen");
    BitBtnServerModusStarten =
        Schaltflaeche(PanelButtons, QStringLiteral("BitBtnServerModusStarten"), "Server starten");
    BitBtnServerModusBeenden =
        Schaltflaeche(PanelButtons, QStringLiteral("BitBtnServerModusBeenden"), "Server beenden");
    connect(BitBtnServerModusStarten, &QPushButton::clicked, ActionServerModusStarten, &QAction::trigger);
    connect(BitBtnServerModusBeenden, &QPushButton::clicked, ActionServerModusBeenden, &QAction::trigger);
    BitBtnServerModusStarten->hide();
    BitBtnServerModusBeenden->hide();
    for (QWidget* b :
         std::initializer_list<QWidget*>{SpeedButtonNeu, SpeedButtonFahrplane, SpeedButtonTarif,
                                         SpeedButtonAktuell, SpeedButtonUpdate, SpeedButtonHilfe})
        h->addWidget(b);
    h->addStretch(1);
    h->addWidget(LabelSonderfunktionen);
    h->addWidget(BitBtnServerModusStarten);
    h->addWidget(BitBtnServerModusBeenden);
    layout->addWidget(PanelButtons);
}

std::vector<QAction*> TMainForm::VerbindungAktionen() const {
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
    ActionFahrkartenAssistent->setEnabled(::TarifVerfuegbar && TarifFensterDienste().TarifFormOffnen);
    ActionFahrkartenUbersicht->setEnabled(::TarifVerfuegbar && HauptfensterDienste().FahrkartenlisteZeigen);
    ActionFahrkartenAutomat->setEnabled(::TarifVerfuegbar &&
                                        HauptfensterDienste().FahrkartenautomatFormOffnen);
    ActionInfoVerkehrsunternehmen->setEnabled(bool(HauptfensterDienste().VerkehrsunternehmenBearbeiten));
    const auto& sonder = HauptfensterDienste().Sonderfunktionen;
    std::function<void(QMenu*)> durchlaufen = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->menu()) durchlaufen(a->menu());
            if (a->isSeparator() || a->menu()) continue;
            const auto it = sonder.find(a->objectName().toStdString());
            a->setEnabled(it != sonder.end() && it->second);
        }
    };
    durchlaufen(MenuQLM);
    durchlaufen(MenuBPV);
}

void TMainForm::EinstellungenUebernehmen() {
    if (GrundEinstellungen) {
        if (!GrundEinstellungen->ZuletztBenutzteOrteMerken) GrundEinstellungen->ZuletztBenutzteOrte.Clear();
        FlacheButtonsSetzen(GrundEinstellungen->FlacheSpeedButtons);
        if (!GrundEinstellungen->SymbolName.empty()) {
            const QIcon symbol = LoadIconByName(GrundEinstellungen->SymbolName);
            if (!symbol.isNull()) QApplication::setWindowIcon(symbol);
        }
    }
    AktionenAktualisieren();
    if (Fahrtwunsch) PanelAktualisieren();
}

void TMainForm::ActionEinstellungenExecute() {
    bool neustart = false;
    if (!EinstellungenBearbeiten(this, neustart)) return;
    EinstellungenUebernehmen();
    if (!neustart) return;
    if (FormCloseQuery()) {
        QCoreApplication::quit();
        return;
    }
    MyMessageDlg("Quorada kann nicht automatisch beendet werden.\rBeenden Sie Quorada möglichst bald selbst.",
                 mdWarnung, Knopf(mbOK), 0);
}

void TMainForm::ActionEinstellungenSichernExecute() {
    TModalAnfrage dialog;
    dialog.Art = TModalArt::DateiSpeichern;
    dialog.Titel = "Einstellungen speichern unter";
    dialog.Filter = OptFilter;
    dialog.DateiName = "Quorada-Einstellungen.opt";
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
    if (ModalAusfuehren(dialog) != mrOk || dialog.DateiName.empty()) return;
    try {
        QuoradaEinstellungen->LoadFromOptionsFile(dialog.DateiName);
    } catch (const std::exception& e) {
        MyMessageDlg(e.what(), mdFehler, Knopf(mbOK), 0);
        return;
    }
    EinstellungenUebernehmen();
    MyMessageDlg(NeustartWarnung, mdWarnung, Knopf(mbOK), 0);
}

void TMainForm::ActionEinstellungenStandardExecute() {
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
    TWindowData* platz = DesktopEinstellungen ? &DesktopEinstellungen->UpdateFormData : nullptr;
    if (platz && platz->Top > 0 && platz->Left > 0) form.move(platz->Left, platz->Top);
    DialogModalZeigen(&form);
    if (platz) platz->SetBounds(FormGrenzenLesen(&form));
}

void TMainForm::ActionInfoOnlineStadtplanExecute() {
    ShellExecuteStr(this, "open", OnlineStadtplanAdresse(OnlineStadtplanAnsicht(Versionsdaten.get())), {}, {},
                    1);
}

void TMainForm::UpdateStatusAbfragen() {
    const auto zeigen = [this](const std::string& bild, const char* hinweis) {
        UpdateBildName = bild;
        SpeedButtonUpdate->setIcon(UpdateBild(bild));
        if (hinweis) SpeedButtonUpdate->setToolTip(AnsiZuQString(hinweis));
    };
    zeigen("UPDATEGELB", nullptr);
    EreignissePumpen();
    if (!UpdateKlient) {
        if (!FUpdateKlient) FUpdateKlient = QtHttpKlientErzeugen();
        UpdateKlient = FUpdateKlient.get();
    }
    const int relevanz =
        UpdateStatusErmitteln(*UpdateKlient, Versionsdaten ? Versionsdaten->Revision : std::string());
    const TUpdateKnopfZustand zustand = UpdateKnopfZustand(relevanz);
    zeigen(zustand.Bild, zustand.Hinweis);
}

void TMainForm::TimerUpdateTimer() {
    if (!GrundEinstellungen) return;
    const bool pruefen = UpdateTimerSchritt(
        JetztDatumZeit(), FNaechsteUpdateAbfrage, ActionUpdate->isEnabled(), *GrundEinstellungen,
        [](const std::string& frage) {
            return MyMessageDlg(frage, mdBestaetigung, Knopf(mbJa) | Knopf(mbNein), 0) == mrYes;
        });
    if (pruefen) UpdateStatusAbfragen();
}
