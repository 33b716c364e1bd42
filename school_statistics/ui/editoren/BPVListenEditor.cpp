/*
 * Shows one school-transport list (schools, pupils or group members) in a draw grid inside a main
 * window and runs the list commands on a TBPVListenEditorModell. Each command follows the same
 * path: the grid cursor is copied into the model (ZeigerVomGrid), the model acts, the model's
 * cursor goes back to the grid (ZeigerZumGrid), and Aktualisieren refreshes the caption, row
 * count, status panel and enabled actions. The model can request these refreshes itself through
 * the two callbacks set in the constructor. Column widths and window bounds are written back to
 * the settings on every resize, move, state change and mouse release. The three subclasses route
 * the model's record dialog to the openers of BPVDatensatzDialoge.h.
 */
#include "school_statistics/ui/editoren/BPVListenEditor.h"

#include <QtCore/QEvent>
#include <QtCore/QEventLoop>
#include <QtCore/QSignalBlocker>
#include <QtGui/QCloseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>
#include <algorithm>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/listen/IntegerList.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/MyDrawGrid.h"
#include "school_statistics/einstellungen/BPVDateiWahl.h"
#include "school_statistics/listen/BPVGruppenMitglieder.h"
#include "school_statistics/listen/BPVSchulen.h"
#include "school_statistics/listen/BPVSchuler.h"
#include "school_statistics/ui/editoren/BPVDatensatzDialoge.h"
#include "school_statistics/ui/editoren/BPVSuchenDialog.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/ablage/WindowData.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/ui/auswahl/HaltestellenDialog.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/haltestellen/Ort.h"

namespace {

// Default row height and column width of the grid, in pixels.
constexpr int Zeilenhoehe = 16;
constexpr int Spaltenbreite = 40;

// Replaceable place picker, created on first use; while it converts to false, BPVOrtWaehlen falls
// back to the shell's place dialog.
TBPVOrtWahl& OrtWahl() {
    static TBPVOrtWahl wahl;
    return wahl;
}

// The cell font, Arial 10 pt, over a transparent brush: the text stands on the cell's own colour.
void SchriftSetzen(TCanvas& canvas, const QColor& farbe) {
    canvas.Font.Name = "Arial";
    canvas.Font.SetSize(10);
    canvas.Font.Style = 0;
    // The canvas colour is packed with red in the low byte, then green, then blue; for example
    // QColor(255, 128, 0) gives 0x0080FF.
    canvas.Font.Color = static_cast<TFarbe>(farbe.red() | (farbe.green() << 8) | (farbe.blue() << 16));
    canvas.Brush = TBrush{clWhite, bsClear};
}

// Room beside a cell's text: data texts start 2 px from the left, header titles 3 px; a few pixels stay
// free on the right.
constexpr int DatenEinzug = 2;
constexpr int KopfEinzug = 3;
constexpr int RandRechts = 4;

}  // namespace

// Installs a new picker and hands back the previous one, so the caller can put it back later.
TBPVOrtWahl BPVOrtWahlSetzen(TBPVOrtWahl wahl) {
    TBPVOrtWahl alt = std::move(OrtWahl());
    OrtWahl() = std::move(wahl);
    return alt;
}

// On cancel it returns false and leaves name and art untouched; otherwise it fills the cleaned
// place name and the place's category.
bool BPVOrtWaehlen(QWidget* owner, const std::string& titel, const std::array<bool, 10>& arten, std::string& name,
                   int& art) {
    if (OrtWahl()) return OrtWahl()(owner, titel, arten, name, art);
    TOrt ort;
    if (!OrtWahlen(owner, &ort, titel, false, false, arten)) return false;
    name = HaltestellenNameBereinigen(ort.GetName(), 1);
    art = ort.Kategorie;
    return true;
}

// Stored bounds are restored only when they are not empty, and a stored minimised state opens as
// normal.
TBPVListenEditor::TBPVListenEditor(std::unique_ptr<TBPVListenEditorModell> modell, TIntegerList* breiten,
                                   TWindowData* platz, QWidget* owner)
    : QMainWindow(owner, Qt::Window), FModell(std::move(modell)), FBreiten(breiten), FPlatz(platz) {
    QPixmap leer(16, 16);
    leer.fill(Qt::transparent);
    setWindowIcon(QIcon(leer));
    resize(760, 420);
    if (FPlatz && !FPlatz->GetBounds().IstLeer())
        FormGrenzenSetzen(this, FPlatz->GetBounds(),
                          FPlatz->GetState() == TWindowData::StateMinimiert ? TWindowData::StateNormal
                                                                             : FPlatz->GetState(),
                          false);

    // One fixed column and one fixed header row, so grid row r shows model record r - 1.
    DrawGridDokument = Benannt(new TMyDrawGrid(this), "DrawGridDokument");
    setCentralWidget(DrawGridDokument);
    DrawGridDokument->SetFixedCols(1);
    DrawGridDokument->SetFixedRows(1);
    DrawGridDokument->SetDefaultColWidth(Spaltenbreite);
    DrawGridDokument->SetDefaultRowHeight(Zeilenhoehe);
    DrawGridDokument->SetColCount(FModell->SpaltenAnzahl());
    // Stored widths cover columns 1 to n - 1, and column 0 keeps the default. Example: 5 model
    // columns and 3 stored widths give stored widths for columns 1 and 2, while columns 3 and 4
    // are fitted on first show.
    if (FBreiten) {
        const int n = std::min(FModell->SpaltenAnzahl(), FBreiten->Count());
        for (int c = 1; c < n; ++c) DrawGridDokument->SetColWidth(c, (*FBreiten)[c]);
        FErsteFreieSpalte = std::max(1, n);
    }
    DrawGridDokument->SetRowCount(1 + FModell->DatenZeilen());
    DrawGridDokument->SetRow(1);
    DrawGridDokument->SetCol(1);
    DrawGridDokument->Sortable = true;
    DrawGridDokument->OnGetSimpleText = [this](TMyDrawGrid*, int spalte, int zeile, std::string& text, int&) {
        text = FModell->ZellText(spalte, zeile);
    };
    DrawGridDokument->OnDrawCell = [this](QPainter& p, int spalte, int zeile, const QRect& r, int zustand) {
        ZelleZeichnen(p, spalte, zeile, r, zustand);
    };
    DrawGridDokument->OnSortCol = [this](TMyDrawGrid*, int spalte) { DrawGridDokumentSortCol(spalte); };
    DrawGridDokument->OnMeasureCell = [this](TMyDrawGrid*, int spalte, int zeile, int& breite, int&) {
        breite = ZelleMessen(spalte, zeile);
    };
    // Any cursor move in the grid updates the model's Index and Spalte before the commands are
    // re-enabled.
    connect(DrawGridDokument, &TMyDrawGrid::ZelleGewechselt, this, [this] {
        ZeigerVomGrid();
        Aktualisieren();
    });
    connect(DrawGridDokument, &TMyDrawGrid::DblClick, this, [this] {
        // A double-click on a header or the fixed column does nothing.
        if (DrawGridDokument->IsMouseInDataCell()) MenuItemDatensatzBearbeitenClick();
    });

    for (int i = 0; i < 2; ++i) {
        // Panel 0 shows the changed marker; panel 1 is not filled here.
        StatusPanel[i] = new QLabel(statusBar());
        StatusPanel[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        StatusPanel[i]->setFrameShape(QFrame::Panel);
        StatusPanel[i]->setFrameShadow(QFrame::Sunken);
        statusBar()->addWidget(StatusPanel[i], i);
    }
    StatusPanel[0]->setFixedWidth(80);

    ToolBar = Benannt(new QToolBar(this), "ToolBar");
    ToolBar->setMovable(false);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addToolBar(ToolBar);

    QMenu* datei = Benannt(menuBar()->addMenu(AnsiZuQString("&Datei")), "MenuDatei");
    // A command with a hint also becomes a toolbar button. Seitenansicht, Drucken and
    // Zeichenerklärung get no handler and stay disabled.
    Befehl(datei, "MenuItemSpeichern", "&Speichern", QKeySequence(Qt::CTRL | Qt::Key_S), "Speichern",
           [this] { MenuItemSpeichernClick(); });
    Befehl(datei, "MenuItemSeitenansicht", "Seiten&ansicht", {}, "Seitenansicht", {})->setEnabled(false);
    Befehl(datei, "MenuItemDrucken", "&Drucken...", QKeySequence(Qt::CTRL | Qt::Key_P), "Drucken", {})
        ->setEnabled(false);
    datei->addSeparator();
    Befehl(datei, "MenuItemSchliessen", "Schli&eßen", {}, "", [this] { MenuItemSchliessenClick(); });
    MenuBearbeiten = Benannt(menuBar()->addMenu(AnsiZuQString("&Bearbeiten")), "MenuBearbeiten");
    Befehl(MenuBearbeiten, "MenuItemDatensatzBearbeiten", "&Datensatz bearbeiten...",
           QKeySequence(Qt::CTRL | Qt::Key_E), "Eigenschaften", [this] { MenuItemDatensatzBearbeitenClick(); });
    Befehl(MenuBearbeiten, "MenuItemDatensatzHinzufugen", "Datensatz &hinzufügen...",
           QKeySequence(Qt::CTRL | Qt::Key_M), "Datensatz hinzufügen", [this] { MenuItemDatensatzHinzufugenClick(); });
    Befehl(MenuBearbeiten, "MenuItemDatensatzEntfernen", "Datensatz &entfernen", QKeySequence(Qt::CTRL | Qt::Key_Y),
           "Datensatz entfernen", [this] { MenuItemDatensatzEntfernenClick(); });
    MenuBearbeiten->addSeparator();
    Befehl(MenuBearbeiten, "MenuItemSortierenABisZ", "&Sortieren", {}, "Sortieren nach Standardkriterium",
           [this] { MenuItemSortierenABisZClick(); });
    Befehl(MenuBearbeiten, "MenuItemZeileEinfugen", "Zeile ei&nfügen", QKeySequence(Qt::CTRL | Qt::Key_N), "",
           [this] { MenuItemZeileEinfugenClick(); });
    QMenu* ansicht = Benannt(menuBar()->addMenu(AnsiZuQString("&Ansicht")), "MenuAnsicht");
    QMenu* spalte = Benannt(ansicht->addMenu(AnsiZuQString("&Spalte")), "MenuItemSpalte");
    Befehl(spalte, "MenuItemSpaltenbreiteOptimal", "&Optimale Breite bestimmen", {}, "",
           [this] { MenuItemSpaltenbreiteOptimalClick(); });
    Befehl(spalte, "MenuItemAlleSpaltenOptimal", "&Alle Spalten optimal", {}, "Alle Spaltenbreiten optimal",
           [this] { MenuItemAlleSpaltenOptimalClick(); });
    QMenu* suchen = Benannt(menuBar()->addMenu(AnsiZuQString("&Suchen")), "MenuSuchen");
    // The model's search caption decides whether the search command is labelled and named for
    // groups.
    const bool gruppen = FModell->SuchTitel == "Gruppe suchen";
    Befehl(suchen, gruppen ? "MenuItemGruppeSuchen" : "MenuItemSuchen", gruppen ? "&Gruppe..." : "&Suchen...",
           QKeySequence(Qt::Key_F8), gruppen ? "Gruppe suchen" : "Suchen", [this] { MenuItemSuchenClick(); });
    QMenu* hilfe = Benannt(menuBar()->addMenu(AnsiZuQString("&Hilfe")), "MenuHilfe");
    Befehl(hilfe, "MenuItemZeichenerklarung", "&Zeichenerklärung", QKeySequence(Qt::Key_F1), "Zeichenerklärung",
           {})
        ->setEnabled(false);

    // BefehleAktualisieren also moves the grid cursor to the model's record; AnsichtAktualisieren
    // only refreshes.
    FModell->BefehleAktualisieren = [this] {
        ZeigerZumGrid();
        Aktualisieren();
    };
    FModell->AnsichtAktualisieren = [this] { Aktualisieren(); };
    // Catches mouse releases on the grid area, which is where column borders are dragged, so new
    // widths are stored at once.
    DrawGridDokument->viewport()->installEventFilter(this);
    // EinstellungenMerken only writes once FBereit is set, so events raised while the window is
    // being built store nothing.
    FBereit = true;
}

// Stores widths and bounds a last time before the grid goes away.
TBPVListenEditor::~TBPVListenEditor() {
    FBereit = true;
    EinstellungenMerken();
}

void TBPVListenEditor::EinstellungenMerken() {
    if (!FBereit || !DrawGridDokument) return;
    if (FBreiten) {
        FBreiten->Clear();
        // Every column is written, column 0 included, so stored index c stays grid column c, which
        // is why the constructor reads from index 1.
        for (int c = 0; c < DrawGridDokument->ColCount(); ++c) FBreiten->Add(DrawGridDokument->ColWidth(c));
    }
    if (FPlatz) {
        // The bounds of the normal state are kept while the window is maximised or minimised.
        if (!isMaximized() && !isMinimized()) {
            const QRect r = FormGrenzenRechteck(this);
            FPlatz->SetBounds({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
        }
        // A minimised window is stored as normal, so it never reopens minimised.
        FPlatz->SetState(isMaximized() ? TWindowData::StateMaximiert : TWindowData::StateNormal);
    }
}

void TBPVListenEditor::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    EinstellungenMerken();
}

void TBPVListenEditor::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    EinstellungenMerken();
}

void TBPVListenEditor::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The first fit needs the list and the laid-out grid; stored widths stay as the user left them.
    if (FErsteFreieSpalte < 0) return;
    // The layout is activated first so the grid has its final size before columns are fitted.
    if (QLayout* l = layout()) l->activate();
    for (int c = FErsteFreieSpalte; c < DrawGridDokument->ColCount(); ++c) DrawGridDokument->AutoSizeCol(c);
    // -1 marks the fit as done, so later shows keep the user's widths.
    FErsteFreieSpalte = -1;
    EinstellungenMerken();
}

// Measures with its own canvas and the same font as drawing, so fitted widths match the drawn
// text. Example: a 50 px header that sorts, with an arrow w px wide, needs 3 + 50 + w + 4 px; the
// same text in a data row needs 2 + 50 + 4 = 56 px.
int TBPVListenEditor::ZelleMessen(int spalte, int zeile) {
    if (!FMessCanvas) FMessCanvas = std::make_unique<TCanvas>(DrawGridDokument->viewport(), false);
    SchriftSetzen(*FMessCanvas, Qt::black);
    const int text = FMessCanvas->TextWidth(FModell->ZellText(spalte, zeile));
    if (zeile > 0) return DatenEinzug + text + RandRechts;
    // A header that sorts keeps room for the sort arrow.
    const int pfeil =
        FModell->SortierungVonSpalte(spalte) != 0 ? DrawGridDokument->SortNachUntenBMP().width() : 0;
    return KopfEinzug + text + pfeil + RandRechts;
}

void TBPVListenEditor::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) EinstellungenMerken();
}

// Stores settings but returns the base result, so the release still reaches the grid.
bool TBPVListenEditor::eventFilter(QObject* objekt, QEvent* event) {
    const bool ergebnis = QMainWindow::eventFilter(objekt, event);
    if (event->type() == QEvent::MouseButtonRelease) EinstellungenMerken();
    return ergebnis;
}

// Actions are children of the window and carry an object name, so Aktion can find them later; an
// empty handler leaves the action unconnected.
QAction* TBPVListenEditor::Befehl(QMenu* menu, const char* name, const std::string& text,
                                  const QKeySequence& taste, const std::string& hinweis,
                                  std::function<void()> handler) {
    auto* a = Benannt(new QAction(AnsiZuQString(text), this), name);
    a->setShortcut(taste);
    menu->addAction(a);
    if (!hinweis.empty()) {
        a->setToolTip(AnsiZuQString(hinweis));
        a->setIconText(AnsiZuQString(hinweis));
        ToolBar->addAction(a);
    }
    if (handler) connect(a, &QAction::triggered, this, [h = std::move(handler)] { h(); });
    return a;
}

QAction* TBPVListenEditor::Aktion(const char* name) const {
    // Yields null when no action has that name, which Aktualisieren relies on for the group-member
    // command in the other two editors.
    return findChild<QAction*>(QString::fromLatin1(name));
}

void TBPVListenEditor::ShowModal() {
    FensterModalZeigen(this);
}

void TBPVListenEditor::Aktualisieren() {
    setWindowTitle(AnsiZuQString(FModell->Fenstertitel()));
    DrawGridDokument->SetRowCount(1 + FModell->DatenZeilen());
    StatusPanel[0]->setText(FModell->Geaendert ? AnsiZuQString("Geändert") : QString());
    const bool datensatz = FModell->DatensatzAktuell();
    // These commands need a current record and are disabled otherwise.
    for (const char* name : {"MenuItemDatensatzBearbeiten", "MenuItemDatensatzEntfernen",
                             "MenuItemGruppenmitgliedHinzufugen"})
        if (QAction* a = Aktion(name)) a->setEnabled(datensatz);
    DrawGridDokument->viewport()->update();
}

void TBPVListenEditor::ZeigerVomGrid() {
    // Grid row 1 becomes Index 0; the header row is clamped to 0, and the column never drops below
    // 1.
    FModell->Index = std::max(0, DrawGridDokument->Row() - 1);
    FModell->Spalte = std::max(1, DrawGridDokument->Col());
}

void TBPVListenEditor::ZeigerZumGrid() {
    // The grid's cell-change signal would take the half-set cursor back into the model.
    const QSignalBlocker sperre(DrawGridDokument);
    DrawGridDokument->SetRowCount(1 + FModell->DatenZeilen());
    // Example: Index 5 with 3 data rows gives RowCount 4, so the row is clamped to 3 and the grid
    // shows the last record.
    DrawGridDokument->SetRow(std::clamp(FModell->Index + 1, 1, DrawGridDokument->RowCount() - 1));
    DrawGridDokument->SetCol(std::clamp(FModell->Spalte, 1, DrawGridDokument->ColCount() - 1));
}

void TBPVListenEditor::ZelleZeichnen(QPainter& painter, int spalte, int zeile, const QRect& r, int zustand) {
    TCanvas* canvas = DrawGridDokument->Canvas();
    TEnhCanvas* enh = DrawGridDokument->EnhCanvas();
    if (!canvas || !enh) return;
    const QPalette& pal = DrawGridDokument->palette();
    const std::string text = FModell->ZellText(spalte, zeile);
    // Fixed cells use the button text colour. In the header row, a sorting column first draws its
    // arrow at the right, and the title is cut to the space left of it; the fixed column is drawn
    // without cutting.
    if (zustand & gdFixed) {
        SchriftSetzen(*canvas, pal.color(QPalette::ButtonText));
        enh->SetDefaults(&canvas->Font, &canvas->Brush);
        enh->SetTextAlign(TA_LEFT | TA_BASELINE);
        int rechts = r.right() + 1;
        if (zeile == 0 && spalte >= 1) {
            const int sortierung = FModell->AktuelleSortierung();
            const int code = FModell->SortierungVonSpalte(spalte);
            if (code != 0)
                rechts -= DrawGridDokument->DrawSortArrow(painter, r.right() - 2, r.bottom() - 3,
                                                          sortierung, code);
        }
        const std::string gezeigt =
            zeile == 0 ? enh->TruncateText(text, std::max(0, rechts - r.left() - KopfEinzug), false) : text;
        // Text sits on a baseline 3 px above the cell's bottom edge.
        enh->TextOut(r.left() + KopfEinzug, r.bottom() + 1 - 3, gezeigt);
        return;
    }
    QColor grund = pal.color(QPalette::Base);
    QColor farbe = pal.color(QPalette::Text);
    // The focus look applies when the grid has focus or the cell is drawn as focused.
    const bool fokus = DrawGridDokument->hasFocus() || (zustand & gdFocused);
    const bool markiert = (zustand & gdSelected) != 0;
    if (markiert && fokus) {
        grund = pal.color(QPalette::Highlight);
        farbe = pal.color(QPalette::HighlightedText);
    } else if (markiert) {
        // A selected cell without focus gets a grey background instead of the highlight.
        grund = QColor(0xc0, 0xc0, 0xc0);
    }
    painter.fillRect(r, grund);
    // A column colour from the model replaces the text colour except in a highlighted cell.
    if (!(markiert && fokus) && FModell->Spaltenfarbe(spalte) != clNone)
        farbe = FarbeAlsQColor(FModell->Spaltenfarbe(spalte));
    SchriftSetzen(*canvas, farbe);
    enh->SetDefaults(&canvas->Font, &canvas->Brush);
    enh->SetTextAlign(TA_LEFT | TA_BASELINE);
    enh->TextOut(r.left() + DatenEinzug, r.bottom() + 1 - 3,
                 enh->TruncateText(text, std::max(0, r.width() - DatenEinzug), false));
}

void TBPVListenEditor::closeEvent(QCloseEvent* event) {
    // The window stays open when the model's save prompt refuses, for example when the user
    // cancels.
    if (!FModell->SpeichernAbfragen()) {
        event->ignore();
        return;
    }
    event->accept();
}

// ---- commands ----

void TBPVListenEditor::MenuItemSpeichernClick() {
    FModell->Speichern();
    Aktualisieren();
}

void TBPVListenEditor::MenuItemSchliessenClick() {
    close();
}

void TBPVListenEditor::MenuItemDatensatzBearbeitenClick() {
    // Cursor into the model, model action, cursor back to the grid, then refresh; the same order
    // is used by adding, removing and inserting.
    ZeigerVomGrid();
    FModell->Bearbeiten();
    ZeigerZumGrid();
    Aktualisieren();
}

void TBPVListenEditor::MenuItemDatensatzHinzufugenClick() {
    ZeigerVomGrid();
    FModell->Hinzufuegen();
    ZeigerZumGrid();
    Aktualisieren();
}

void TBPVListenEditor::MenuItemDatensatzEntfernenClick() {
    ZeigerVomGrid();
    FModell->Entfernen();
    ZeigerZumGrid();
    Aktualisieren();
}

void TBPVListenEditor::MenuItemSortierenABisZClick() {
    // Only the order changes, so the grid cursor is not synchronised here.
    FModell->StandardSortieren();
    Aktualisieren();
}

void TBPVListenEditor::MenuItemZeileEinfugenClick() {
    ZeigerVomGrid();
    FModell->ZeileEinfuegen();
    ZeigerZumGrid();
    Aktualisieren();
}

void TBPVListenEditor::MenuItemSpaltenbreiteOptimalClick() {
    // Fits only the current column, and only when it is a data column.
    if (DrawGridDokument->Col() >= 1) DrawGridDokument->AutoSizeCol(DrawGridDokument->Col());
    EinstellungenMerken();
}

void TBPVListenEditor::MenuItemAlleSpaltenOptimalClick() {
    for (int c = 1; c < DrawGridDokument->ColCount(); ++c) DrawGridDokument->AutoSizeCol(c);
    EinstellungenMerken();
}

void TBPVListenEditor::MenuItemSuchenClick() {
    // The model gets a callback that opens the search text dialog; its resulting Index is then
    // shown by ZeigerZumGrid.
    FModell->Suchen([this](std::string& text, const std::string& titel) { return SuchtextEingeben(this, text, titel); });
    ZeigerZumGrid();
    Aktualisieren();
}

void TBPVListenEditor::DrawGridDokumentSortCol(int spalte) {
    // The model decides the sorting from the header click; the refresh redraws rows and arrows.
    FModell->KopfKlick(spalte);
    Aktualisieren();
}

// ---- the three editors ----

TBPVSchulenEditor::TBPVSchulenEditor(TIntegerList* breiten, TWindowData* platz, QWidget* owner)
    : TBPVListenEditor(std::make_unique<TBPVSchulenEditorModell>(), breiten, platz, owner) {
    setObjectName(QStringLiteral("BPVSchulenEditor"));
    // The school dialog gets its import question only when it also has navigation buttons; the
    // callback's second flag is not used.
    FModell->DatensatzDialog = [this](TQDSRec& datensatz, bool, int& navigation, bool mitNavigation) {
        return SchuleBearbeiten(this, static_cast<TBPVSchule&>(datensatz), mitNavigation, mitNavigation, navigation);
    };
}

TBPVSchulerEditor::TBPVSchulerEditor(TIntegerList* breiten, TWindowData* platz, QWidget* owner)
    : TBPVListenEditor(std::make_unique<TBPVSchulerEditorModell>(), breiten, platz, owner) {
    setObjectName(QStringLiteral("BPVSchulerEditor"));
    FModell->DatensatzDialog = [this](TQDSRec& datensatz, bool, int& navigation, bool mitNavigation) {
        return SchulerBearbeiten(this, static_cast<TBPVSchulerRec&>(datensatz), mitNavigation, navigation);
    };
}

TBPVGruppenEditor::TBPVGruppenEditor(TIntegerList* breiten, TWindowData* platz, QWidget* owner)
    : TBPVListenEditor(std::make_unique<TBPVGruppenEditorModell>(), breiten, platz, owner) {
    setObjectName(QStringLiteral("BPVGruppenEditor"));
    FModell->DatensatzDialog = [this](TQDSRec& datensatz, bool, int& navigation, bool mitNavigation) {
        return GruppenMitgliedBearbeiten(this, static_cast<TBPVGruppenMitglied&>(datensatz), mitNavigation,
                                         navigation);
    };
    // Ctrl+M moves from adding a record to adding a group member. The new command, which Befehl
    // appended at the end of the menu, is moved to stand before "Datensatz entfernen".
    Aktion("MenuItemDatensatzHinzufugen")->setShortcut(QKeySequence());
    QAction* mitglied = Befehl(MenuBearbeiten, "MenuItemGruppenmitgliedHinzufugen", "Gruppen&mitglied hinzufügen...",
                               QKeySequence(Qt::CTRL | Qt::Key_M), "Mitglied zur selben Gruppe hinzufügen",
                               [this] { MenuItemGruppenmitgliedHinzufugenClick(); });
    MenuBearbeiten->removeAction(mitglied);
    MenuBearbeiten->insertAction(Aktion("MenuItemDatensatzEntfernen"), mitglied);
}

void TBPVGruppenEditor::MenuItemGruppenmitgliedHinzufugenClick() {
    ZeigerVomGrid();
    // Needs a current record; the member is added to that record's group.
    if (!FModell->DatensatzAktuell()) return;
    std::array<bool, 10> arten{};
    // Only the place kinds 1 and 7 are offered in the picker.
    arten[1] = arten[7] = true;
    std::string name;
    int art = 0;
    // Cancelling the picker leaves the list unchanged.
    if (!BPVOrtWaehlen(this, "Haltestelle oder Schule wählen", arten, name, art)) return;
    GruppenModell().GruppenmitgliedHinzufuegen(name, art);
    ZeigerZumGrid();
    Aktualisieren();
}

// ---- openers ----

namespace {

// Returns false without showing anything when the list file does not load. After the modal window
// closes, the editor is destroyed here and its destructor stores widths and bounds.
template <class E>
bool EditorZeigen(QWidget* owner, const std::string& dateiname, TIntegerList* breiten, TWindowData* platz) {
    auto editor = std::make_unique<E>(breiten, platz, owner);
    // Speed buttons are flat when there are no basic settings or when those settings ask for flat
    // buttons.
    SpeedButtonsFlachSetzen(editor.get(), !::GrundEinstellungen || ::GrundEinstellungen->FlacheSpeedButtons);
    if (!editor->Modell().ListeLaden(BPVDateiPfad(dateiname))) return false;
    editor->Aktualisieren();
    editor->ShowModal();
    return true;
}

}  // namespace

bool SchulenEditorZeigen(QWidget* owner) {
    // Without program settings no editor opens; each opener passes its list's file name, stored
    // column widths and window data.
    if (!::QuoradaEinstellungen) return false;
    TBPVEinstellungen& bpv = ::QuoradaEinstellungen->BPV();
    return EditorZeigen<TBPVSchulenEditor>(owner, bpv.SchulenFilename, &bpv.SchulenEditorColWidths,
                                           &::QuoradaEinstellungen->Desktop().BPVSchulenEditorFormData);
}

bool SchulerEditorZeigen(QWidget* owner) {
    if (!::QuoradaEinstellungen) return false;
    TBPVEinstellungen& bpv = ::QuoradaEinstellungen->BPV();
    return EditorZeigen<TBPVSchulerEditor>(owner, bpv.SchulerFilename, &bpv.SchulerEditorColWidths,
                                           &::QuoradaEinstellungen->Desktop().BPVSchulerEditorFormData);
}

bool GruppenEditorZeigen(QWidget* owner) {
    if (!::QuoradaEinstellungen) return false;
    TBPVEinstellungen& bpv = ::QuoradaEinstellungen->BPV();
    return EditorZeigen<TBPVGruppenEditor>(owner, bpv.GruppenFilename, &bpv.GruppenEditorColWidths,
                                           &::QuoradaEinstellungen->Desktop().BPVGruppenEditorFormData);
}
