#pragma once
// TFahrplanForm: the line-timetable window. It shows one line timetable of the store (line, direction,
// traffic-day type) as a grid of stop rows and trip columns ("Fahrplanansicht", in edit mode
// "Fahrplaneditor"); at most nine such windows are open at once. What the window knows and decides lives in
// its model (timetable_window/fenster/FahrplanFensterModell.h), what its grids show in the grid drawing
// (timetable_window/fenster/FahrplanGitterZeichnung.h); the window shows, asks and forwards.
#include <QtCore/QRect>
#include <QtGui/QImage>
#include <QtWidgets/QMainWindow>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "timetable_window/fenster/FahrplanFensterModell.h"
#include "timetable_window/fenster/InfoZeile.h"

class TEditorEinstellungen;
struct TGitterHinweis;

class QAction;
class QFrame;
class QHBoxLayout;
class QLabel;
class QMenu;
class QStatusBar;
class QTextEdit;
class QTimer;
class QToolButton;
class QWidget;
class TFahrplanAusgabeBefehle;
class TFahrplanEditorBindung;
class TFahrplanGitterZeichnung;
class TLegendeForm;
class TMyDrawGrid;

class TFahrplanForm : public QMainWindow, public TFahrplanFensterSicht {
    Q_OBJECT
    friend class TFahrplanAusgabeBefehle;

public:
    // Size steps: default column width, row height, grid font size, height of the second grid and the
    // base width of the stop-name column (for 30 characters), for step 0 and 1 (at 96 dots per inch).
    static constexpr int Spaltenbreiten[2] = {36, 43};
    static constexpr int Zeilenhoehen[2] = {15, 18};
    static constexpr int Schriftgroessen[2] = {9, 12};
    static constexpr int Gitter2Hoehen[2] = {96, 111};
    static constexpr int Namensbreiten[2] = {247, 297};

    explicit TFahrplanForm(QWidget* parent = nullptr);
    ~TFahrplanForm() override;

    TFahrplanFensterModell& Modell() const { return *FModell; }
    TFahrplanGitterZeichnung& Zeichnung() const { return *FZeichnung; }

    // ---- the view of the model ----
    int AktuelleFahrt() const override;
    int AktuelleHSt() const override;
    void ZelleAnsteuern(int fahrt, int hst, bool sichtbar) override;
    void KopfzeilenEinrichten() override;
    void Aktualisieren() override;
    void StatusTextSetzen(const std::string& text) override;
    bool LinieOffnenDialog(TLinieOffnenDaten& daten) override;

    // ---- modes and layout ----
    bool IstEditModus() const;
    // Switches this window's mode when it differs and applies it (the setting EditModus keeps the choice).
    void EditModusSetzen(bool an);
    void ModusAnwenden();
    void GeandertSetzen(bool geaendert);
    void GitterDimensionieren();
    void SchriftGrosseSetzen(int stufe);
    void GitterZeigen(bool an);
    void GitterSchriftSetzen();
    void DienstzeilenSchriftSetzen();
    void FarbenAnwenden();
    void AbdeckungAnpassen();
    void NormalGrenzenMerken();
    // The cursor: trip and stop row of the current cell, and moving it there.
    void AktuelleFahrtSetzen(int fahrt);
    void AktuelleHStSetzen(int hst);

    // ---- commands ----
    void MenuItemOffnenClick();
    void MenuItemSchliessenClick();
    void MenuItemEditModusClick();
    void MenuItemGitterZeigenClick();
    void ActionSpeichernExecute();
    void ActionSpaltenMarkAnfangExecute();
    void ActionSpaltenMarkEndeExecute();
    void ActionHeutigeFahrtenKennzeichnenExecute();
    // The display options of the stop column: each stores its field and ticks its menu item.
    void TaxistandeZeigen(bool an);
    void StadtRadStationenZeigen(bool an);
    void HStNummernZeigen(bool an);
    void BrechpunkteZeigen(bool an);
    void MastenZeigen(bool an);
    void BarrierefreiheitZeigen(bool an);
    void AusstattungInTooltip(bool an);
    void UmsteigeknotenZeigen(bool an);

    // ---- around the grid: info line, panels, command states, quick-dial lines ----
    // Draws the info line in its mode (each mode skips an unchanged key, mode 0 excepted).
    void InfoZeileZeichnen();
    // Stores the mode in the window and the setting InfoZeile, draws and sets the mode's button down.
    void InfoZeilenArtSetzen(int art);
    void VerkehrstagAnzeigen();
    void FussnotenbereichAnzeigen();
    // Enables and captions the stop- and trip-dependent commands for the row (0: the current row).
    void MenuZustandeSetzen(int hst);
    // The stop timetable of the current row on screen (through the registered slot).
    void HStPlanZeigen();
    void MenuItemUSAPlanClick();
    void MenuItemStrassenverzeichnisClick();
    void KurzwahlLeisteAufbauen();
    void KurzwahllinienBearbeiten();
    void SpeedButtonKurzwahlClick(int position);
    // The five view actions of the trip-attribute rows (0 "Automatisch", 1 lines, 2 train numbers,
    // 3 courses, 4 capacities).
    void AnsichtUmschalten(int welche);
    void ActionTraveltainerTelviraExecute();

    // ---- grid mouse and keys ----
    // Returns true when the mouse-down was swallowed (the one after a double click).
    bool StringGrid1MouseDown(Qt::MouseButton knopf, Qt::KeyboardModifiers umschalt, int x, int y);
    void StringGrid1MouseMove(Qt::MouseButtons knoepfe, int x, int y);
    void StringGrid1MouseUp();
    void StringGrid1DblClick();
    void FormKeyPress(char taste);
    void ImageInfoZeileMouseMove(int x, int y);
    void ImageInfoZeileMouseDown(int x, int y);

    // ---- window commands ----
    void HistorieMenuAufbauen();
    void MenuItemFahrplanHistoryZuruckClick();
    void MenuItemFahrplanHistoryVorwartsClick();
    void HistorieEintragOffnen(int index);
    void TimerUhrzeitTimer();
    void MenuItemLegendeClick();
    void HStNamenKopieren(bool zieleDatei, bool langeNamen);
    void ActionHStNamenMQuestKopierenExecute();
    void MenuItemUmgebungsplanClick();
    void MenuItemUmgebungsplanAdresseKopierenClick();
    void MenuItemHStLinienInfoClick();

    // The action of a component name (menus, pop-ups, tool buttons), nullptr when none.
    QAction* Aktion(const char* name) const;

    // ---- components ----
    TMyDrawGrid* StringGrid1 = nullptr;
    TMyDrawGrid* StringGrid2 = nullptr;
    QWidget* PanelToolBar = nullptr;
    QToolButton* SpeedButtonOffnen = nullptr;
    QToolButton* SpeedButtonSpeichern = nullptr;
    QToolButton* SpeedButtonEditModus = nullptr;
    QToolButton* SpeedButtonVTagMoFr = nullptr;
    QToolButton* SpeedButtonVTagSa = nullptr;
    QToolButton* SpeedButtonVTagSo = nullptr;
    QToolButton* SpeedButtonRichtung = nullptr;
    QToolButton* SpeedButtonUmsteigeknotenZeigen = nullptr;
    QLabel* LabelUhrzeit = nullptr;
    QWidget* PanelInfoZeile = nullptr;
    QLabel* ImageInfoZeile = nullptr;
    QToolButton* SpeedButtonFussnoten = nullptr;
    QToolButton* SpeedButtonVerlauf = nullptr;
    QToolButton* SpeedButtonAnschluss = nullptr;
    QToolButton* SpeedButtonAbAn = nullptr;
    QToolButton* SpeedButtonEingaberichtung = nullptr;
    QWidget* PanelDaten = nullptr;
    QLabel* PanelVerkehrsmittel = nullptr;
    QLabel* PanelLinie = nullptr;
    QLabel* PanelLiniensymbol = nullptr;
    QLabel* LabelLinie = nullptr;
    QLabel* PanelRichtung = nullptr;
    QLabel* PanelVerlauf = nullptr;
    QLabel* PanelUnternehmen = nullptr;
    QLabel* PanelMerkmale = nullptr;
    QLabel* PanelLinFussnote = nullptr;
    QLabel* PanelLinFussnoteNr = nullptr;
    QLabel* PanelGeltungszeit = nullptr;
    QLabel* ImageRolli = nullptr;
    QLabel* ImageFahrrad = nullptr;
    QLabel* ImageWLAN = nullptr;
    QLabel* PanelVTag = nullptr;
    QFrame* PanelAbdeck = nullptr;
    QLabel* ImageAbdeck = nullptr;
    QTextEdit* RichEditFussnoten = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusPanel[2] = {nullptr, nullptr};
    QMenu* PopupTabelle = nullptr;
    QMenu* PopupMenuFahrtAttribute = nullptr;
    QMenu* MenuItemNeuOffnen = nullptr;
    QMenu* MenuKurzwahl = nullptr;
    QTimer* TimerUhrzeit = nullptr;
    std::vector<QToolButton*> SpeedButtonKurzwahl;
    QToolButton* SpeedButtonUSAPlan = nullptr;
    QToolButton* SpeedButtonHStPlanZeigen = nullptr;
    TLegendeForm* LegendeForm = nullptr;
    // The output commands (menus "&Drucken" and "E&xtras") and their launches.
    TFahrplanAusgabeBefehle* AusgabeBefehle = nullptr;
    // The editing menus, tool bar and in-place editing (a child of the window).
    TFahrplanEditorBindung* EditorBindung = nullptr;

    // ---- window fields ----
    TInfoZeile InfoZeile;  // mode (InfoZeilenArt), key and badges of the info line
    QImage InfoZeilenBild;
    bool MausDownUbergehen = false;
    bool MausZiehen = false;
    bool KlickImFahrtenbereich = false;
    bool KlickFussnotenzeile = false;
    bool KlickFahrtlinienzeile = false;
    bool KlickZugnummernzeile = false;
    bool KlickKurszeile = false;
    bool KlickHStName = false;
    bool KlickHStNameStrg = false;
    // The hint text of the grid cell under the pointer (short | long); the last short notice shown.
    std::string GitterHinweisText;
    std::string LetzteKurzMeldung;
    QRect NormalGrenzen;
    int LinienSchriftGrosse = 0;
    int SchriftGrosse = 0;
    TFarbe Hintergrundfarbe = 0;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    bool event(QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void FormCreate();
    void AnzeigeOptionenUebernehmen(const TEditorEinstellungen& editor);
    void GitterEinrichten();
    void VerkehrstagBefehleBeschriften();
    void LeistenUebernehmen(const TEditorEinstellungen* editor);
    void FormDestroy();
    void MenuesAnlegen();
    void PanelsAnlegen();
    QAction* NeueAktion(QMenu* menu, const char* name, const char* text);
    void StringGrid1DrawCell(QPainter& painter, int spalte, int zeile, const QRect& rechteck, int zustand);
    void StringGrid2DrawCell(QPainter& painter, int spalte, int zeile, const QRect& rechteck, int zustand);
    void ZelleGewechselt();
    void TitelSchreiben();
    void PanelsSchreiben();
    void NetzplanBefehlSchreiben();
    void LiniensymbolSchreiben();
    void UnternehmenSchreiben();
    void LinienFussnoteSchreiben();
    // The parts of a mouse click into the timetable grid.
    void KlickMerken(int spalte, int zeile, Qt::KeyboardModifiers umschalt);
    void LinksKlickAnsteuern(int spalte, int zeile, Qt::KeyboardModifiers umschalt);
    void RechtsKlickAnsteuern(int spalte, int zeile);
    int FahrtDerSpalte(int spalte) const;
    TGitterHinweis FahrtzellenHinweis(int fahrt, int zeile, int hst) const;
    // The commands of the info line, the stop, the history, the quick-dial lines and the copies.
    void BefehleAnlegen();
    void ErneutOeffnenBefehleAnlegen(QMenu* datei, QAction* vorSchliessen);
    void KurzwahlBefehleAnlegen(QMenu* datei, QAction* vorSchliessen, QHBoxLayout* leiste, int vorUhr);
    void FahrtAttributBefehleAnlegen(QMenu* ansicht);
    void HaltestellenMenuAnlegen();
    void InfoZeileAnlegen();
    void FensterUndHilfeMenusAnlegen();
    void FussnotenbereichAnlegen();
    void KurzMeldung(const std::string& text);
    void ZwischenablageZeilen(const std::vector<std::string>& zeilen);
    // The QR text of the stop timetable of the current row's assigned stop at the row's stopping point;
    // false (nothing to do) for a row without an assigned stop.
    bool QRCodeTextDerZeile(std::string& text) const;
    void Startplan();
    int Skaliert(int wert) const;

    std::unique_ptr<TFahrplanFensterModell> FModell;
    std::unique_ptr<TFahrplanGitterZeichnung> FZeichnung;
    std::vector<QAction*> FAktionen;
    int FLetzteZeile = -1;
    bool FGeschlossen = false;
};

// The open line-timetable windows, oldest first.
std::vector<TFahrplanForm*> FahrplanfensterListe();
int FahrplanfensterAnzahl();
// Opens a further window and shows it; with nine open it refuses with the error "Die maximale Anzahl
// Fahrplanfenster (9) ist bereits erreicht.". Returns the new window, nullptr when none was opened.
TFahrplanForm* FahrplanfensterNeu(QWidget* owner);
