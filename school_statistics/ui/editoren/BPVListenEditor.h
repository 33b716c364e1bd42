#pragma once
// TBPVListenEditor: the modal grid window shared by the school, pupil and group-row editors of the
// school-transport statistics (TBPVSchulenEditor, TBPVSchulerEditor, TBPVGruppenEditor). It shows its
// model (school_statistics/editoren/BPVListenEditorModell.h) in a TMyDrawGrid with one fixed row and
// column, a tool bar, a status bar of two panels and the menus "&Datei", "&Bearbeiten", "&Ansicht",
// "&Suchen" and "&Hilfe"; it asks and calls, the model computes.
#include <QtWidgets/QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "school_statistics/editoren/BPVListenEditorModell.h"

class QAction;
class QLabel;
class QToolBar;
class TCanvas;
class TIntegerList;
class TMyDrawGrid;
class TWindowData;

class TBPVListenEditor : public QMainWindow {
    Q_OBJECT
public:
    // breiten: the column-widths setting (read now, written on destruction); platz: the placement record.
    TBPVListenEditor(std::unique_ptr<TBPVListenEditorModell> modell, TIntegerList* breiten, TWindowData* platz,
                     QWidget* owner);
    ~TBPVListenEditor() override;

    TBPVListenEditorModell& Modell() const { return *FModell; }
    QAction* Aktion(const char* name) const;
    // Shows the window modally and returns when it is closed.
    void ShowModal();
    // Caption, row count, status, commands, repaint.
    void Aktualisieren();

    void MenuItemSpeichernClick();
    void MenuItemSchliessenClick();
    void MenuItemDatensatzBearbeitenClick();
    void MenuItemDatensatzHinzufugenClick();
    void MenuItemDatensatzEntfernenClick();
    void MenuItemSortierenABisZClick();
    void MenuItemZeileEinfugenClick();
    void MenuItemSpaltenbreiteOptimalClick();
    void MenuItemAlleSpaltenOptimalClick();
    void MenuItemSuchenClick();
    void DrawGridDokumentSortCol(int spalte);
    // Stores the column widths and the placement with the window state into the settings; called whenever
    // one of them changes and on destruction.
    void EinstellungenMerken();

    TMyDrawGrid* DrawGridDokument = nullptr;
    QToolBar* ToolBar = nullptr;
    QLabel* StatusPanel[2] = {nullptr, nullptr};
    QMenu* MenuBearbeiten = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    // On the first show every column without a stored width is fitted to its texts.
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A column border dragged in the grid ends with the mouse button's release.
    bool eventFilter(QObject* objekt, QEvent* event) override;
    // Adds a command to the menu (and with a hint to the tool bar).
    QAction* Befehl(QMenu* menu, const char* name, const std::string& text, const QKeySequence& taste,
                    const std::string& hinweis, std::function<void()> handler);
    void ZeigerVomGrid();
    void ZeigerZumGrid();
    void ZelleZeichnen(QPainter& painter, int spalte, int zeile, const QRect& r, int zustand);
    // The width a cell needs for its whole text as ZelleZeichnen draws it (a sorting header with its arrow).
    int ZelleMessen(int spalte, int zeile);

    std::unique_ptr<TBPVListenEditorModell> FModell;
    TIntegerList* FBreiten;
    TWindowData* FPlatz;
    bool FBereit = false;  // the stored widths and placement have been applied
    // The first column without a stored width, fitted on the first show; -1 once done.
    int FErsteFreieSpalte = 1;
    // Measures texts in the cell font on the grid's device.
    std::unique_ptr<TCanvas> FMessCanvas;
};

class TBPVSchulenEditor : public TBPVListenEditor {
    Q_OBJECT
public:
    TBPVSchulenEditor(TIntegerList* breiten, TWindowData* platz, QWidget* owner);
};

class TBPVSchulerEditor : public TBPVListenEditor {
    Q_OBJECT
public:
    TBPVSchulerEditor(TIntegerList* breiten, TWindowData* platz, QWidget* owner);
};

class TBPVGruppenEditor : public TBPVListenEditor {
    Q_OBJECT
public:
    TBPVGruppenEditor(TIntegerList* breiten, TWindowData* platz, QWidget* owner);
    void MenuItemGruppenmitgliedHinzufugenClick();
    TBPVGruppenEditorModell& GruppenModell() const { return static_cast<TBPVGruppenEditorModell&>(*FModell); }
};

// The place chooser the dialogs and the group editor use: title and allowed kinds in, the chosen place's
// cleaned name and kind out; false without a choice. A test replaces it; the program's runs OrtWahlen.
using TBPVOrtWahl =
    std::function<bool(QWidget* owner, const std::string& titel, const std::array<bool, 10>& arten,
                       std::string& name, int& art)>;
TBPVOrtWahl BPVOrtWahlSetzen(TBPVOrtWahl wahl);
bool BPVOrtWaehlen(QWidget* owner, const std::string& titel, const std::array<bool, 10>& arten, std::string& name,
                   int& art);

// The openers: the editor on the list file of the settings, shown modally. False when the file exists but
// could not be read ("Ignorieren" in the retry box): no editor is shown then.
bool SchulenEditorZeigen(QWidget* owner);
bool SchulerEditorZeigen(QWidget* owner);
bool GruppenEditorZeigen(QWidget* owner);
