#pragma once
// TListenEditor: the window in which one of the timetable system's list files is viewed and edited, record
// by record in the grid DrawGridDokument or as plain text in RichEditDokument. It is never shown by
// itself: each list of the family (timetable_window/ui/listen/ListenEditorFenster.h) derives from it with the
// model of its list (timetable_window/listen/ListenEditorModell.h), which holds the data and does the work; the
// window paints it, asks the user and calls it.
//
// Below the grid lies the message list ListBoxMeldungen with the findings of the plausibility check and the
// hits of searches; a double click on a line makes its record current. The status bar shows the position
// ("%3d:%4d  ") and "Geändert". Saving is not possible; closing a changed list asks whether to save
// ("Ja" is refused and keeps the window, "Nein" drops the edits, "Abbrechen" keeps the window). A list
// editor that is not modal is freed when it closes; its window placement, column widths and message-list
// height go into its part of the list-editor settings.
#include <QtCore/QRect>
#include <QtWidgets/QMainWindow>
#include <map>
#include <memory>
#include <string>

#include "timetable_window/listen/ListenEditorModell.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;
class QToolBar;
class QToolButton;
class TMyDrawGrid;

class TListenEditor : public QMainWindow {
    Q_OBJECT
public:
    // The window owns the model; owner: the window it belongs to (none for a free window).
    TListenEditor(std::unique_ptr<TListenEditorModell> modell, QWidget* owner);
    ~TListenEditor() override;

    TListenEditorModell& Modell() { return *FModell; }
    const TListenEditorModell& Modell() const { return *FModell; }

    // Applies the stored placement and column widths, reads the list file (errors pass on, the window is
    // then not shown), brings the view up to date and shows the window.
    void Oeffnen(const std::string& dateiname);
    // Shows the window modally: the "&Fenster" submenu is disabled, and the window is not freed on close.
    void ShowModal();

    void AnsichtAktualisieren();
    void BefehleAktualisieren();
    void TextBefehleAktualisieren();
    void PositionAnzeigen();
    void GeaendertAnzeigen();
    void MeldungenAnzeigen();
    void FensterRechteckMerken();
    bool SpeichernAbfragen();

    // The cursor of the model from the grid / the grid from the model's cursor.
    void ZeigerVomGrid();
    void ZeigerZumGrid();

    // Command handlers.
    void PlausibilitaetClick();
    void SpeichernClick();
    void SchliessenClick();
    void HinzufuegenClick();
    void BearbeitenClick();
    void DuplizierenClick();
    void EntfernenClick();
    void KopierenClick();
    void EinfuegenClick();
    void SortierenClick();
    void VerschiebenClick(int richtung);
    void SuchenClick();
    // "&Weiter suchen": the dialog only without a search text, then onward from the current cell.
    virtual void WeiterSuchenClick();
    void OptimaleBreiteClick();
    void AlleSpaltenOptimalClick();
    void VerweiseAufloesenClick();
    void DrawGridDokumentDblClick();
    void ListBoxMeldungenDblClick(int zeile);
    // The page change between "Als Tabelle" (0) and "Als Text" (1); a failed conversion keeps the page.
    void SeiteWechseln(int seite);
    // The search in the text view from the beginning or from behind the selection.
    void TextDurchsuchen(int beginn);

    // Every menu item and command by its component name ("MenuItemHinzufuegen", ...).
    QAction* Aktion(const char* name) const;
    std::map<std::string, QAction*> Aktionen;

    bool Modal = false;
    // Closed and about to be freed (a list editor that is not modal).
    bool Geschlossen = false;
    bool BreitenGesetzt = false;
    QRect FensterRechteck;

    TMyDrawGrid* DrawGridDokument = nullptr;
    QListWidget* ListBoxMeldungen = nullptr;
    QSplitter* SplitterMeldungen = nullptr;
    QPlainTextEdit* RichEditDokument = nullptr;
    QTabWidget* PageControl = nullptr;
    QToolBar* ToolBar = nullptr;
    QMenu* MenuFenster = nullptr;
    QMenu* MenuHilfe = nullptr;
    QMenu* PopupMenuGrid = nullptr;
    QMenu* PopupMenuText = nullptr;
    QLabel* StatusPanel[3] = {};

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void MenusAnlegen();
    void ZelleZeichnen(QPainter& painter, int spalte, int zeile, const QRect& rechteck, int zustand);
    void BreitenAnpassen();
    // Runs a command at the edge of the user's operation: an error is shown, never passed on.
    template <class F>
    void Befehl(F&& befehl);

    std::unique_ptr<TListenEditorModell> FModell;
    int FSeite = 0;
    bool FSeiteWechselt = false;
};
