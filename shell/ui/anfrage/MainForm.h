#pragma once
// TMainForm ("Hauptfenster"): the main window of the journey planner. Its creation loads the timetable
// system into the global objects behind the splash window, calibrates the speed, registers the symbol
// fonts and the drag cursor, creates the print tray and runs the fare-period questions; its first showing
// checks the stored settings; closing asks every other window and about unprinted objects of the print
// tray; destruction stores the placement and releases the tray. The settings are the global settings
// aggregate (GlobaleObjekteAnlegen must have run). Its upper part, the request panel, shows the current
// journey request and carries the commands that change it and the search command; what these compute
// lives in shell/ (FahrtwunschAnzeige, EingabeSperre, SuchBefehl). The dialogs of other parts of the
// program are reached through the hooks of TFahrtwunschHaken.
#include <QtWidgets/QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "planner/grund/PlanerUmgebung.h"
#include "shell/anfrage/EingabeSperre.h"
#include "shell/anfrage/ErgebnisAusgabe.h"
#include "shell/start/FahrplansystemLader.h"
#include "shell/ui/anfrage/FahrtwunschHaken.h"

class QAction;
class QBoxLayout;
class QTimer;
class THttpKlient;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class TFahrtwunsch;
class TOrt;
class TSuchBefehl;
class TDruckboxForm;
class TStartUpForm;

// What the creation of the main window stands on, and the hooks that tests replace.
struct TMainFormUmfeld {
    // The speed calibration (default: the 200 ms loop).
    std::function<double()> Kalibrierung;
    // Called with the splash window once it shows (tests take its picture).
    std::function<void(TStartUpForm&)> StartfensterGezeigt;
};

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(const TMainFormUmfeld& umfeld, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The loader's answer (3: the user chose "Abbrechen") and whether the program ends after creation.
    int LadeAntwort() const { return FLadeAntwort; }
    bool ProgrammBeenden() const { return FProgrammBeenden; }
    const TStartLadeErgebnis& LadeErgebnis() const { return FLadeErgebnis; }

    void AktionenAktualisieren();
    void FlacheButtonsSetzen(bool flach);

    QLabel* LabelHinweis = nullptr;
    // ---- menus, actions, popup menu and button bar (MainFormMenues.cpp) ----
    QMenu *MenuDatei = nullptr, *MenuFenster = nullptr, *MenuVerbindung = nullptr, *MenuWeiteres = nullptr,
          *MenuFahrplaene = nullptr, *MenuTarif = nullptr, *MenuQLM = nullptr, *MenuBPV = nullptr,
          *MenuInformationen = nullptr, *MenuHilfe = nullptr, *PopupMenuMain = nullptr;
    QAction *ActionEinstellungen = nullptr, *ActionEinstellungenSichern = nullptr,
            *ActionEinstellungenLaden = nullptr, *ActionEinstellungenStandard = nullptr,
            *ActionUpdate = nullptr, *ActionFahrplansystemLaden = nullptr,
            *ActionFahrplansystemImportieren = nullptr, *ActionFahrplansystemExportieren = nullptr,
            *ActionISADatenImportieren = nullptr, *ActionISADatenExportieren = nullptr,
            *ActionCSVDatenImportieren = nullptr, *ActionDINOImportieren = nullptr,
            *ActionGTFSImportieren = nullptr, *ActionJQVDatenImportieren = nullptr,
            *ActionServerModusStarten = nullptr, *ActionServerModusBeenden = nullptr,
            *ActionFensterNachstes = nullptr, *ActionFensterVoriges = nullptr, *ActionFensterListe = nullptr,
            *ActionFensterDruckablage = nullptr, *ActionBeenden = nullptr;
    QAction *ActionFahrplane = nullptr, *ActionLinienskizzen = nullptr, *ActionFahrkartenAssistent = nullptr,
            *ActionFahrkartenUbersicht = nullptr, *ActionFahrkartenAutomat = nullptr,
            *ActionFahrkartenTarifringe = nullptr, *ActionPreisbereichUbersichtErstellen = nullptr;
    QAction *ActionInfoAktuell = nullptr, *ActionInfoQuorada = nullptr, *ActionInfoRUR = nullptr,
            *ActionInfoVerkehrsunternehmen = nullptr, *ActionInfoSchultage = nullptr,
            *ActionInfoOnlineStadtplan = nullptr, *ActionInfoQuoradaHomepage = nullptr,
            *ActionInfoTwitter = nullptr, *NInfoGrafiken = nullptr, *ActionHilfeInhalt = nullptr,
            *ActionHilfeAutor = nullptr, *ActionHilfeInfo = nullptr;
    QAction *MenuItemReisezeituebersicht = nullptr, *MenuItemReisezeituebersichtVision = nullptr;
    // The open line-timetable windows and "&Neues Fenster", built anew by each "Fahrpläne".
    QMenu* FahrplanFensterMenu = nullptr;
    QWidget* PanelButtons = nullptr;
    QToolButton *SpeedButtonNeu = nullptr, *SpeedButtonFahrplane = nullptr, *SpeedButtonTarif = nullptr,
                *SpeedButtonAktuell = nullptr, *SpeedButtonUpdate = nullptr, *SpeedButtonHilfe = nullptr;
    QLabel* LabelSonderfunktionen = nullptr;
    QPushButton *BitBtnServerModusStarten = nullptr, *BitBtnServerModusBeenden = nullptr;

    // ---- commands of the "&Datei" menu ----
    void ActionEinstellungenExecute();
    void ActionEinstellungenSichernExecute();
    void ActionEinstellungenLadenExecute();
    void ActionEinstellungenStandardExecute();
    void ActionUpdateExecute();
    void ActionInfoOnlineStadtplanExecute();
    // Applies changed settings (recently used places, flat buttons, icon) and recomputes the actions.
    void EinstellungenUebernehmen();
    // The commands that other subsystems fill at start-up follow their slots (disabled while empty).
    void DiensteAktionenAktualisieren();
    // Every action of the request (the menu "&Verbindung" and its submenu), which the input lock holds.
    std::vector<QAction*> VerbindungAktionen() const;

    // ---- the update client ----
    // The background check: the update button's picture and hint from the server's history; errors are
    // swallowed. The HTTP client of the checks (the program's own unless a test sets one).
    void UpdateStatusAbfragen();
    void TimerUpdateTimer();
    THttpKlient* UpdateKlient = nullptr;
    // The picture name the update button shows ("UPDATE", "UPDATEGRAU", ...).
    std::string UpdateBildName = "UPDATE";
    double NaechsteUpdateAbfrage() const { return FNaechsteUpdateAbfrage; }

    // ---- the request panel ----
    QGroupBox* PanelFahrtwunsch = nullptr;
    QLabel *LabelF = nullptr, *LabelW = nullptr, *LabelV = nullptr, *LabelN = nullptr, *LabelT = nullptr,
           *LabelU = nullptr, *Label3 = nullptr, *Label2 = nullptr;
    QWidget *PanelStartOrt = nullptr, *PanelZielOrt = nullptr, *PanelTag = nullptr, *PanelUhrzeit = nullptr,
            *PanelUberHSt = nullptr, *PanelSonderwunsche = nullptr;
    QLabel *LabelStartOrt = nullptr, *LabelZielOrt = nullptr, *LabelTag = nullptr, *LabelUhrzeit = nullptr,
           *LabelUberHSt = nullptr;
    // The area of the special-wishes summary inside PanelSonderwunsche, and its current labels.
    QWidget* PanelSonderwunschZeilen = nullptr;
    std::vector<QLabel*> SonderwunschLabels;
    QToolButton *BitBtnStart = nullptr, *BitBtnZuletztBenutztStart = nullptr, *BitBtnZiel = nullptr,
                *BitBtnZuletztBenutztZiel = nullptr, *BitBtnTag = nullptr, *BitBtnNachsterTag = nullptr,
                *BitBtnVorigerTag = nullptr, *BitBtnZeit = nullptr, *BitBtnUberHStLoschen = nullptr,
                *BitBtnUberHStEingeben = nullptr, *BitBtnSonderwunsche = nullptr,
                *SpeedButtonZeitHinweis = nullptr, *SpeedButtonTagHinweis = nullptr,
                *SpeedButtonStartZielTauschen = nullptr;
    QPushButton* ButtonLinienvorgabe = nullptr;
    QCheckBox* CheckBoxSuchverfahrenA = nullptr;
    QCheckBox* CheckBoxSuchverfahrenB = nullptr;
    QPushButton* ButtonSuchverfahrenInfo = nullptr;
    QPushButton* BitBtnSuchen = nullptr;
    // The actions of the "&Verbindung" menu.
    QAction *ActionVerbindungNeu = nullptr, *ActionVerbindungStart = nullptr, *ActionVerbindungZiel = nullptr,
            *ActionVerbindungTag = nullptr, *ActionVerbindungNachsterTag = nullptr,
            *ActionVerbindungVorigerTag = nullptr, *ActionVerbindungUhrzeit = nullptr,
            *ActionVerbindungStartZielTauschen = nullptr, *ActionVerbindungUberHStEingeben = nullptr,
            *ActionVerbindungUberHStLoschen = nullptr, *ActionSonderwunsche = nullptr,
            *MenuItemSucheStarten = nullptr, *MenuItemLinienvorgabe = nullptr,
            *MenuItemSuchverfahrenA = nullptr, *MenuItemSuchverfahrenB = nullptr,
            *MenuItemSuchverfahrenInfo = nullptr, *MenuItemEwigeListe = nullptr;

    // The current request and the places shown last (null while no timetable system is loaded).
    std::unique_ptr<TFahrtwunsch> Fahrtwunsch;
    std::unique_ptr<TOrt> LetzterStart;
    std::unique_ptr<TOrt> LetztesZiel;
    int ZeitHinweisCode = -1;
    int TagHinweisCode = -1;
    QAction *MenuItemTagHinweis = nullptr, *MenuItemZeitHinweis = nullptr;
    // The hint dialog on the day (TagHinweisCode, the day type) or on the time (ZeitHinweisCode, the first
    // time); the pressed button stays down.
    void TagHinweisZeigen();
    // The popup of recently used places (which: 0 start, 1 destination), opened at the button's centre;
    // an entry chosen makes the served place that place.
    QMenu* PopupMenuZuletztBenutzt = nullptr;
    QAction *ActionZuletztBenutztStart = nullptr, *ActionZuletztBenutztZiel = nullptr,
            *ActionZuletztBenutztLoschen = nullptr;
    void ZuletztBenutztZeigen(int welche);
    void ZuletztBenutztWaehlen(int eintrag);
    void ZuletztBenutztLoeschen();
    void ZeitHinweisZeigen();
    // The dialogs and windows of other parts (filled by the program; see FahrtwunschHaken.h).
    TFahrtwunschHaken Haken;
    // The search result while no result window is connected.
    TErgebnisListe Suchergebnis;
    TSuchBefehl& SuchBefehl() { return *FSuchBefehl; }

    void PanelAktualisieren();
    void SonderwunscheAnzeigen();
    void EingabenSperren();
    void EingabenFreigeben();
    int OrtEingeben(bool assistent, int welche);
    int TagEingeben(bool assistent);
    int UhrzeitEingeben(bool assistent);
    int WeitereEingaben();
    void TagWeiterschalten(int tage);
    void NeueVerbindung();
    void StartZielTauschen();
    void UberHStLoeschen();
    void SonderwunscheBearbeiten();
    void LinienvorgabeBearbeiten();
    void SucheStarten();
    void MenuItemSucheStartenClick() { SucheStarten(); }
    // "Ew&ige Liste": the result window with its kept list.
    void MenuItemEwigeListeClick();
    // "Inf&o": the explanation of the search methods.
    void MenuItemSuchverfahrenInfoClick();

    // The print tray of the run (created with the window, released with it).
    TDruckboxForm* Druckbox() const { return FDruckbox.get(); }

    bool FahrplaeneVerfuegbar() const;
    // "Fahrpläne": a new line-timetable window when none is open, else the menu of the open ones.
    void ActionFahrplaneExecute();
    bool AuskunftVerfuegbar() const;

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    bool DruckablageSchliessbar();
    void FormDestroy();
    void MenuesAnlegen();
    // The steps of MenuesAnlegen: a command's handler connected (under the input lock when gesperrt), and
    // the menus and timer after the menu bar.
    void BefehlVerbinden(QAction* a, void (*handler)(TMainForm&), bool gesperrt);
    void KontextmenueAnlegen();
    void PanelButtonsAnlegen(QWidget* eltern, QBoxLayout* layout);
    void SymbolschriftenInstallieren();
    int Laden();
    void PanelAnlegen(QWidget* eltern);
    void FahrtwunschAnlegen();
    void SperreAnlegen();
    void SuchverfahrenAnzeigen();
    void HinweiseAnzeigen();
    void HinweisZeigen(int code, int wert);
    // Runs a command of the panel under the input lock; an error is shown and the lock released.
    void Gesperrt(const std::function<void()>& befehl);
    void OrtLabelSetzen(QLabel* label, const std::string& name, int kategorie);

    TMainFormUmfeld FUmfeld;
    TStartLadeErgebnis FLadeErgebnis;
    int FLadeAntwort = 1;
    bool FProgrammBeenden = false;
    bool FErstesZeigen = true;
    bool FFlacheButtons = false;
    double FNaechsteUpdateAbfrage = 0;
    QTimer* FTimerUpdate = nullptr;
    std::unique_ptr<THttpKlient> FUpdateKlient;
    std::unique_ptr<TDruckboxForm> FDruckbox;
    TPlanerUmgebung FPlanerUmgebung;
    TEingabeSperre FSperre;
    std::unique_ptr<TSuchBefehl> FSuchBefehl;
    // The summary labels hidden by the last rebuild; freed by the next one (one of them may still be
    // handling the double click that led to the rebuild).
    std::vector<QLabel*> FAlteSonderwunschLabels;
    int FZuletztBenutztFuer = 0;
};
