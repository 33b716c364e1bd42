#pragma once
// TMainForm ("Hauptfenster"): the main window of the journey planner. Its creation loads the timetable
// system into the global objects behind the splash window, calibrates the speed, registers the symbol
// fonts and the drag cursor, creates the print tray and runs the fare-period questions; its first showing
// checks the stored settings; closing asks every other window and about unprinted objects of the print
// tray; destruction stores the placement and releases the tray. The settings are the global settings
// aggregate (GlobaleObjekteAnlegen must have run). The request panel and the menu commands of the journey
// planner are not part of this window yet: they are shown disabled.
#include <QtWidgets/QMainWindow>
#include <functional>
#include <memory>

#include "shell/FahrplansystemLader.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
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
    QGroupBox* PanelAnfrage = nullptr;
    QMenu* MenuDatei = nullptr;
    QMenu* MenuAuskunft = nullptr;
    QMenu* MenuFenster = nullptr;
    QMenu* MenuHilfe = nullptr;
    QAction* ActionVerbindungSuchen = nullptr;
    QAction* ActionFahrplaene = nullptr;
    QAction* ActionBeenden = nullptr;
    QAction* ActionFensterAnzeigen = nullptr;
    QAction* ActionNaechstesFenster = nullptr;
    QAction* ActionVorigesFenster = nullptr;
    QAction* ActionHilfe = nullptr;
    QAction* ActionInfo = nullptr;

    // The print tray of the run (created with the window, released with it).
    TDruckboxForm* Druckbox() const { return FDruckbox.get(); }

    bool FahrplaeneVerfuegbar() const;
    bool AuskunftVerfuegbar() const;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    bool DruckablageSchliessbar();
    void FormDestroy();
    void MenuesAnlegen();
    void SymbolschriftenInstallieren();
    int Laden();

    TMainFormUmfeld FUmfeld;
    TStartLadeErgebnis FLadeErgebnis;
    int FLadeAntwort = 1;
    bool FProgrammBeenden = false;
    bool FErstesZeigen = true;
    bool FFlacheButtons = false;
    double FNaechsteUpdateAbfrage = 0;
    std::unique_ptr<TDruckboxForm> FDruckbox;
};

// The application's cursor of a number (1000: the hand that holds a picture while it is dragged); the
// standard arrow for a number that was not registered.
QCursor AnwendungsCursor(int nummer);
