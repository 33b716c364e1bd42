#pragma once
// TFahrplanForm: the line-timetable window. It shows one line timetable of the store (line, direction,
// traffic-day type) as a grid of stop rows and trip columns ("Fahrplanansicht", in edit mode
// "Fahrplaneditor"); at most nine such windows are open at once. What the window knows and decides lives in
// its model (timetable_window/FahrplanFensterModell.h), what its grids show in the grid drawing
// (timetable_window/FahrplanGitterZeichnung.h); the window shows, asks and forwards.
#include <QtCore/QRect>
#include <QtWidgets/QMainWindow>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "timetable_window/FahrplanFensterModell.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QStatusBar;
class QTextEdit;
class QTimer;
class QToolButton;
class QWidget;
class TFahrplanGitterZeichnung;
class TMyDrawGrid;

class TFahrplanForm : public QMainWindow, public TFahrplanFensterSicht {
    Q_OBJECT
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
    void GeandertSetzen(bool geandert);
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
    // The display options of the stop column: each stores its field and ticks its menu item.
    void TaxistandeZeigen(bool an);
    void StadtRadStationenZeigen(bool an);
    void HStNummernZeigen(bool an);
    void BrechpunkteZeigen(bool an);
    void MastenZeigen(bool an);
    void BarrierefreiheitZeigen(bool an);
    void AusstattungInTooltip(bool an);
    void UmsteigeknotenZeigen(bool an);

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
    QTimer* TimerUhrzeit = nullptr;

    // ---- window fields ----
    int InfoZeilenArt = 0;
    int InfoZeilenSchluessel = -1;
    QRect NormalGrenzen;
    int LinienSchriftGrosse = 0;
    int SchriftGrosse = 0;
    TFarbe Hintergrundfarbe = 0;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void FormCreate();
    void FormDestroy();
    void MenuesAnlegen();
    void PanelsAnlegen();
    QAction* NeueAktion(QMenu* menu, const char* name, const char* text);
    void StringGrid1DrawCell(QPainter& painter, int spalte, int zeile, const QRect& rechteck, int zustand);
    void StringGrid2DrawCell(QPainter& painter, int spalte, int zeile, const QRect& rechteck, int zustand);
    void ZelleGewechselt();
    void TitelSchreiben();
    void VerkehrstagAnzeigen();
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
