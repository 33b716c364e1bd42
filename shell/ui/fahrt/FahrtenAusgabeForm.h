#pragma once
// TFahrtenAusgabeForm ("Suchergebnis - Fahrtenausgabe"): the window that shows the journeys of a
// connection search. The upper list ListBoxFahrten holds one owner-drawn row per journey, the lower list
// ListBoxFahrt the rows of the selected journey. Toolbar, menus and status bar carry the commands on the
// selected journey. What the window decides lives in TFahrtenAusgabe (shell/fahrt/FahrtenAusgabe.h); the
// window paints and calls it. There is one such window per run, found by its name "FahrtenAusgabeForm".
#include <QtGui/QIcon>
#include <QtWidgets/QMainWindow>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "shell/fahrt/FahrtAlsText.h"
#include "shell/fahrt/FahrtenAusgabe.h"
#include "shell/fahrt/UmsteigezeitAendern.h"

class QAction;
class QLabel;
class QListWidget;
class TFahrtDetailListe;
class QMenu;
class QSplitter;
class QToolBar;
class QToolButton;
class TAnzeigeFahrt;
class TDruckboxForm;
class TFahrtPunkt;
class THaltestellen;
class TOrt;
struct TPlanerUmgebung;
struct TWeitereSuche;

class TFahrtenAusgabeForm : public QMainWindow {
    Q_OBJECT
public:
    // The window holds the environment's reference for its sorts; the caller keeps it alive.
    explicit TFahrtenAusgabeForm(const TPlanerUmgebung& umgebung, QWidget* owner = nullptr);
    ~TFahrtenAusgabeForm() override;

    // What the main window calls.
    void ListeWaehlen(bool ewigeListe);
    void ChronologischSetzen(bool chronologisch);
    void NachSucheZeigen();
    void AlleMarkieren();
    // After a search asked by a transfer-time command: shows the journey with the remembered route, if
    // the new result holds one, and forgets the route.
    void MehrUmstZeitFahrtWaehlen();

    // Shows journey i of the list shown (or clears the display), then the window's state.
    void FahrtZeigen(int i);
    void Aktualisieren();
    void VergleichstextSetzen();

    // The main window's commands: a new connection request, and a further search (code, day, places,
    // time; see shell/fahrt/WeitereSuche.h).
    std::function<void()> NeueVerbindung;
    std::function<void(const TWeitereSuche&)> SucheAnfordern;

    // The display model of the shown journey.
    std::unique_ptr<TAnzeigeFahrt> AnzeigeFahrt;

    TFahrtenAusgabe& Ausgabe() { return FAusgabe; }
    const TFahrtenAusgabe& Ausgabe() const { return FAusgabe; }
    // The width of "x" in the journey list's font (the unit of its columns).
    int ZeichenBreite() const;

    QListWidget* ListBoxFahrten = nullptr;
    TFahrtDetailListe* ListBoxFahrt = nullptr;
    QSplitter* Splitter = nullptr;
    QLabel* LabelAktBox = nullptr;
    QLabel* StatusPanel[3] = {};
    QToolBar* ToolBar = nullptr;
    QToolButton* SpeedButtonBesser = nullptr;
    QToolButton* SpeedButtonSchlechter = nullptr;
    QToolButton* SpeedButtonMobilitaet = nullptr;
    QToolButton* SpeedButtonDrucken = nullptr;
    QToolButton* SpeedButtonDruckablageDrucken = nullptr;
    QToolButton* SpeedButtonUmgebungsplan = nullptr;

    // Every menu item and command by its component name ("MenuItemBesser", ...).
    QAction* Aktion(const char* name) const;
    // The commands the updates and handlers use, also by their component names.
    QAction* ActionAlsDatensatzKopieren = nullptr;
    QAction* ActionFahrtImFahrplan = nullptr;
    QAction* ActionICal = nullptr;
    QAction* ActionKeineUmstZeit = nullptr;
    QAction* ActionMehrUmstZeit = nullptr;
    QAction* ActionMehrUmstZeitGleicheLinien = nullptr;
    QAction* ActionNormaleUmstZeit = nullptr;
    QAction* ActionTraveltainer = nullptr;
    QAction* MenuItemAbfahrtsbereiche = nullptr;
    QAction* MenuItemAusschneiden = nullptr;
    QAction* MenuItemAusstattung = nullptr;
    QAction* MenuItemBesser = nullptr;
    QAction* MenuItemBeste = nullptr;
    QAction* MenuItemDruckablageAnzeigen = nullptr;
    QAction* MenuItemDruckablageDrucken = nullptr;
    QAction* MenuItemEntfernungsstatistik = nullptr;
    QAction* MenuItemEwigeListe = nullptr;
    QAction* MenuItemFahrenStattWarten = nullptr;
    QAction* MenuItemFahrradHinweise = nullptr;
    QAction* MenuItemFahrtDrucken = nullptr;
    QAction* MenuItemFahrtInDruckablage = nullptr;
    QAction* MenuItemFahrtenliste = nullptr;
    QAction* MenuItemFensterDruckablage = nullptr;
    QAction* MenuItemGleise = nullptr;
    QAction* MenuItemHStAbfahrtsbereiche = nullptr;
    QAction* MenuItemInEwigeListe = nullptr;
    QAction* MenuItemKopieren = nullptr;
    QAction* MenuItemLinienverlauf = nullptr;
    QAction* MenuItemLinkKopieren = nullptr;
    QAction* MenuItemLoeschen = nullptr;
    QAction* MenuItemMarkieren = nullptr;
    QAction* MenuItemMobHinweise = nullptr;
    QAction* MenuItemNachAbfahrt = nullptr;
    QAction* MenuItemNachAnkunft = nullptr;
    QAction* MenuItemNachFahrzeit = nullptr;
    QAction* MenuItemNachLinienanzahl = nullptr;
    QAction* MenuItemNachMobilitaet = nullptr;
    QAction* MenuItemSammlungDrucken = nullptr;
    QAction* MenuItemSammlungInDruckablage = nullptr;
    QAction* MenuItemSchlechter = nullptr;
    QAction* MenuItemSchlechteste = nullptr;
    QAction* MenuItemSperren = nullptr;
    QAction* MenuItemStatusleiste = nullptr;
    QAction* MenuItemStreckentarifierung = nullptr;
    QAction* MenuItemSuchergebnis = nullptr;
    QAction* MenuItemSymbolleiste = nullptr;
    QAction* MenuItemTarif = nullptr;
    QAction* MenuItemTarifEinzel = nullptr;
    QAction* MenuItemTarifZeit = nullptr;
    QAction* MenuItemTunnelplan = nullptr;
    QAction* MenuItemUmgebungsplan = nullptr;
    QAction* MenuItemVUAlle = nullptr;
    QAction* MenuItemVULinie = nullptr;
    QAction* MenuItemVorletzteHaltestelle = nullptr;
    QAction* MenuItemZugangsplan = nullptr;
    QAction* MenuItemZwischenhaltLoeschen = nullptr;
    QAction* MenuItemZwischenhaltestellen = nullptr;
    // Enables the command when an is set and the command is built in this window.
    void BefehlFreigeben(QAction* befehl, bool an);
    std::map<std::string, QAction*> Aktionen;
    // The commands built elsewhere than in this window; they stay disabled here.
    std::set<QAction*> NichtHier;

    // Handlers.
    void BesserClick();
    void SchlechterClick();
    void BesteClick();
    void SchlechtesteClick();
    void SortierenClick(std::uint8_t modus);
    void NachAbfahrtClick();
    void FahrenStattWartenClick();
    void SperrenClick();
    void MarkierenClick();
    void ListBoxFahrtenClick();
    void HinweisClick(QAction* aktion);
    void TarifClick();
    void AnsichtClick(QAction* aktion);
    // The transfer-time commands on the selected transfer: the increase table changed, then the same
    // connection searched again (code 100).
    void UmsteigezeitClick(TUmstZeitBefehl befehl);
    // The four transfer-time commands are enabled while a transfer row between two points is selected.
    void UmsteigezeitBefehleSetzen();
    // "Fahrt im Fahrplan zeigen": the selected point's trip in a new line-timetable window, its legs on that
    // line marked; enabled while a point is known and the timetable windows have offered themselves.
    void FahrtImFahrplanZeigen();
    void FahrtImFahrplanBefehlSetzen();
    // "&Früher" and "&Später": the best journey arriving before the shown one arrives (departing after it
    // departs); without a shown journey one hour from the request's time.
    void FrueherSpaeterClick(bool spaeter);
    // "&Rückfahrt": the time (and, for another day, the day) asked, then the return search.
    void RueckfahrtClick();
    // "&Weiterfahrt": a further destination, then the time and day as for the return journey; the onward
    // search starts at the shown journey's destination.
    void WeiterfahrtClick();
    // Asks the next destination into the place (preset with it); true when the chooser is aborted.
    bool ZielFragen(TOrt& ort);
    // Asks the time of a return or onward journey: 1 aborted, 0 the same day, 2 another day.
    int ZeitFragen(const std::string& titel, std::uint8_t& zeitart, std::int32_t& zeit);
    // The day dialog for another day (true when aborted); the hook of the main window's day entry.
    std::function<bool(class TFahrttag&)> TagFragen;

    // Handing the journey on (FahrtenAusgabeWeitergabe.cpp): the kept list and collections, clipboard
    // texts, the calendar entry, printing and the windows of other subsystems.
    // The print tray of the run (the window named "DruckboxForm"); nullptr when there is none.
    TDruckboxForm* Druckablage() const;
    // The point the stop, line and trip commands work on: the selected point row, or point 1 when the
    // journey has points and no row after the first is selected; 0 otherwise.
    int PunktDerBefehle() const;
    // The states and captions of the commands that depend on the selected detail row.
    void DetailBefehleSetzen();
    // The printer's description asked anew for the hints of the print buttons: when the window is made,
    // after its own print commands (their dialogs may choose another printer) and when it becomes the
    // active window (the printer may have been set up in another one).
    void DruckerBeschreibungHolen();
    // The window's ticks as the clipboard text and the printout read them.
    TFahrtTextOptionen TextOptionen() const;
    TFahrtDruckOptionen DruckOptionen() const;
    void InEwigeListeClick();
    void LoeschenClick();
    bool GezeigteFahrtKopieren();
    void MenuItemKopierenClick();
    void MenuItemAusschneidenClick();
    void ActionInZwischenablageTelviraExecute();
    void SammlungInDruckablageClick();
    void SammlungDruckenClick();
    // "Fahrt &drucken...": from the menu with the print dialog, from its button only while the symbol
    // font is listed under its substitute name.
    void MenuItemFahrtDruckenClick(bool mitDruckdialog = true);
    void MenuItemInDruckboxClick();
    void DruckablageDruckenClick(bool mitDruckdialog = true);
    void DruckablageAnzeigenClick();
    void DruckerEinrichtenClick();
    void ActionSpeichernAlsICalExecute();
    void TarifEinzelClick();
    void TarifZeitClick();
    void StreckentarifierungClick();
    void EntfernungsstatistikClick();
    void LinienverlaufClick();
    void VerkehrsunternehmenAlleClick();
    void VerkehrsunternehmenLinieClick();
    void SchnellbahnplanClick();
    void TraveltainerClick();
    void AusstattungClick();
    void ZugangsplanClick();
    void AbfahrtsbereichePlanClick();
    void TunnelplanClick();
    void UmgebungsplanClick();
    void LinkKopierenClick();
    // "Z&wischenhaltestellen" (mode 0) and "&Vorletzte Haltestelle" (mode 1), "Zwischen&halt &löschen".
    void ZwischenhaltestellenClick(int modus);
    void ZwischenhaltLoeschenClick();

    // Paints row i of the journey list into the rectangle.
    void ListBoxFahrtenDrawItem(class QPainter& painter, int i, const QRect& rechteck, bool ausgewaehlt);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void moveEvent(QMoveEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    // The commands of DetailBefehleSetzen on the stop of the selected or first point, and the
    // surroundings map among them.
    void HaltestellenBefehleSetzen(const TFahrtPunkt* p);
    void UmgebungsplanBefehleSetzen(const TFahrtPunkt* p, const THaltestellen* hst);
    void FahrtenlisteMaus(QEvent* ereignis);
    void MarkenHinweisSetzen(int x);
    // The place and day the dialog of a return journey's time names.
    std::string RueckfahrtOrtName(int n, std::int32_t hst) const;
    std::string RueckfahrtTag(int n) const;
    void FormCreate();
    void FormDestroy();
    // Connects the commands of FahrtenAusgabeWeitergabe.cpp and their toolbar buttons.
    void BefehleAnbinden();
    // The detail rows rebuilt after the shown intermediate stops changed, with the selected row kept; the
    // journey's flags but 8 and 16 cleared and the shown stops written back into the journey.
    void ZwischenhalteGeaendert(int zeile);
    void MenuesAnlegen();
    QAction* NeueAktion(QMenu* menu, const char* name, const char* text, bool hier = true);
    void Navigieren(const std::function<bool()>& schritt);
    void NavigationSetzen(bool gelb, const std::string& hintBesser, const std::string& hintSchlechter);
    void DetailzeilenBilden();
    void FensterRechteckMerken();
    // The journey whose rows show (none for an empty list).
    const TFahrt* GezeigteFahrt() const;
    // Copies of the shown journey's places into start and ziel (left empty without a shown journey), and
    // with mitTag its travel day into tag; the further search points at them. False without one.
    bool GezeigteFahrtUebernehmen(TWeitereSuche& suche, class TFahrttag& tag, TOrt& start, TOrt& ziel,
                                  bool mitTag) const;
    // What a return and an onward journey share: the time and day asked, the shown journey's places, the
    // request handed to the main window.
    void RueckWeiterfahrtAnfordern(TWeitereSuche& suche, const std::string& titel);

    TFahrtenAusgabe FAusgabe;
    // The menus of the menu bar (no children of the window, see MenuesAnlegen).
    std::vector<std::unique_ptr<QMenu>> FMenues;
    QRect FFensterRechteck;
    // The marks font of the journey list is there (asked once: the rows are painted again and again).
    bool FMarkenSchrift = false;
    // The navigation glyphs "BESSER", "SCHLECHTER", "GELBNL", "GELBNR", and which pair shows (-1 none yet).
    std::array<QIcon, 4> FPfeile;
    int FNavigationGelb = -1;
    std::string FDruckerBeschreibung;
    int FAngezeigt = -1;  // index of the journey whose rows show
    bool FFertig = false;
    bool FListenHoeheGesetzt = false;
    // The designed captions of the items whose caption names the stop or line.
    std::string FAusstattungVorlage = "&Ausstattung";
    std::string FVULinieVorlage = "V&erkehrsunternehmen (Linie %s)";
    std::string FUmgebungsplanVorlage = "&Umgebungsplan (%s)";
    std::string FUmgebungsplanHinweisVorlage = "Umgebungsplan (%s)";
};
