/*
 * Shows a list document held by a model (FModell) as a grid with a message list below it, and as
 * editable plain text on a second tab page. Menu items, toolbar buttons and context menus all
 * trigger named QActions, and most commands run through Befehl. Befehl turns exceptions into error
 * dialogs and then copies the model's cursor back to the grid, reloads the messages and refreshes
 * the view. Before each command, ZeigerVomGrid copies the grid position into the model's Index and
 * Spalte. Switching to the text page renders the table as text, and switching back parses the
 * text; if either step fails, the page stays where it was. The constructor lends the model
 * callbacks for short messages and refreshes, and the destructor stores sizes, column widths and
 * window state in the model's settings and clears those callbacks.
 */
#include "timetable_window/ui/listen/ListenEditor.h"

#include <QtCore/QEventLoop>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <cstdio>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/druck/SchriftNamen.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/KurzMeldungForm.h"
#include "foundation/ui/MyDrawGrid.h"
#include "settings/module/ListenEditorEinstellungen.h"
#include "settings/module/ListenEditorSuchenDaten.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/ui/start/FensterListe.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable_window/listen/ListenEditorPruefbericht.h"
#include "timetable_window/listen/ListenEditorSuche.h"
#include "timetable_window/ui/listen/ListenEditorSuchenDialog.h"

namespace {

// Default width in pixels of every grid column until stored or fitted widths replace it.
constexpr int StandardSpaltenbreite = 40;
// Row height at 96 dpi; the constructor scales it by the screen's logical dpi, so 144 dpi gives 16
// * 144 / 96 = 24 pixels.
constexpr int StandardZeilenhoehe = 16;
// Fixed height of each message line, returned by the delegate's sizeHint whatever the font.
constexpr int MeldungsZeilenhoehe = 16;
// Lower bound for the message list in the splitter: room for three 16-pixel lines.
constexpr int MeldungenMindesthoehe = 48;
// The arrow of the selected message: character 0xE8 of "Wingdings" (the program's marks font).
constexpr char MeldungsPfeil = '\xE8';

// Only red, green and blue go into the canvas colour; the alpha channel of the QColor is dropped.
TFarbe AlsFarbe(const QColor& c) {
    return PaletteRGB(c.red(), c.green(), c.blue());
}

// The canvas font of a grid cell: the grid's font, bold or not, in the colour.
void SchriftSetzen(TCanvas& canvas, const QFont& schrift, bool fett, const QColor& farbe) {
    canvas.Font.Name = QStringZuAnsi(schrift.family());
    // A font sized in pixels reports a point size of -1, so any size that is not positive falls
    // back to 9 points.
    canvas.Font.SetSize(static_cast<int>(std::lround(schrift.pointSizeF() > 0 ? schrift.pointSizeF() : 9)));
    canvas.Font.Style = fett ? fsBold : 0;
    canvas.Font.Color = AlsFarbe(farbe);
    // A clear brush makes the canvas draw text over the background that the caller has already
    // filled.
    canvas.Brush = TBrush{clWhite, bsClear};
}

// The lines of the message list: a 14-pixel margin in the window colour, the arrow of the selected line,
// the text with its mark-up 16 pixels from the left, the leading "Hinweis:", "Warnung:" or "Fehler:"
// coloured unless the line is selected in the focused list.
class TMeldungenDelegate : public QStyledItemDelegate {
public:
    // Keeps the list so paint can ask whether it has focus and which font it uses.
    explicit TMeldungenDelegate(QListWidget* liste) : QStyledItemDelegate(liste), FListe(liste) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QPalette& pal = option.palette;
        const bool gewaehlt = (option.state & QStyle::State_Selected) != 0;
        // The highlight colour is used only while the list has focus; a selected line in an
        // unfocused list keeps the base colour and only shows the arrow.
        const bool fokus = gewaehlt && FListe->hasFocus();
        const QRect r = option.rect;
        painter->save();
        painter->setClipRect(r);
        // The whole line is filled first, then the 14-pixel margin is painted over in the base
        // colour, so the highlight never reaches under the arrow.
        painter->fillRect(r, fokus ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
        painter->fillRect(QRect(r.left(), r.top(), 14, r.height()), pal.color(QPalette::Base));
        if (gewaehlt) {
            // Without the marks font, the list's own font draws a Unicode arrow instead of the
            // font-specific character.
            const bool zeichenSchrift = SchriftVorhanden("Wingdings");
            QFont f = zeichenSchrift ? QFont(QtSchriftName("Wingdings")) : FListe->font();
            // The arrow is 4 pixels smaller than the line, but at least 6 pixels; a 16-pixel line
            // gives a 12-pixel arrow.
            f.setPixelSize(std::max(6, r.height() - 4));
            painter->setFont(f);
            painter->setPen(pal.color(QPalette::Text));
            // The 14-pixel box starts one pixel left of the line, so the centred arrow sits around
            // x = left + 6.
            painter->drawText(
                QRect(r.left() + 6 - 7, r.top(), 14, r.height()), Qt::AlignCenter,
                zeichenSchrift ? AnsiZuQString(std::string(1, MeldungsPfeil)) : QStringLiteral("\u2794"));
        }
        // The item text is turned back into the ANSI string that the enhanced canvas and its
        // mark-up work with.
        const std::string text = QStringZuAnsi(index.data().toString());
        TCanvas canvas(painter);
        TEnhCanvas enh(&canvas, ::SpecialCharacters);
        SchriftSetzen(canvas, FListe->font(), false,
                      pal.color(fokus ? QPalette::HighlightedText : QPalette::Text));
        enh.SetDefaults(&canvas.Font, &canvas.Brush);
        enh.SetTextAlign(TA_LEFT | TA_TOP);
        // One pixel below the top of the line; the highlighted line is drawn as plain text in the
        // highlighted-text colour.
        enh.EnhTextOut(r.left() + 16, r.top() + 1, fokus ? text : MeldungstextEinfaerben(text));
        painter->restore();
    }

    // Every line reports the same height, which matches setUniformItemSizes on the list.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), MeldungsZeilenhoehe};
    }

private:
    QListWidget* FListe;
};

}  // namespace

// Runs one command and catches both the program's own exceptions and standard exceptions, showing
// each as an error dialog. The refresh afterwards runs in either case, so the grid, the message
// list and the command states show whatever the model changed before it threw. Other exception
// types are not caught, so they skip the refresh.
template <class F>
void TListenEditor::Befehl(F&& befehl) {
    try {
        befehl();
    } catch (const EQdException& e) {
        MyMessageDlg(e.Message, mdFehler, Knopf(mbOK), 0);
    } catch (const std::exception& e) {
        MyMessageDlg(e.what(), mdFehler, Knopf(mbOK), 0);
    }
    ZeigerZumGrid();
    MeldungenAnzeigen();
    AnsichtAktualisieren();
}

TListenEditor::TListenEditor(std::unique_ptr<TListenEditorModell> modell, QWidget* owner)
    : QMainWindow(owner, Qt::Window), FModell(std::move(modell)) {
    // The window deletes itself when closed; ShowModal switches this off.
    setAttribute(Qt::WA_DeleteOnClose, true);
    setWindowTitle(AnsiZuQString(FModell->Titel));
    // The program's blank icon.
    QPixmap leer(16, 16);
    leer.fill(Qt::transparent);
    setWindowIcon(QIcon(leer));
    // Only a starting size; Oeffnen replaces it with stored bounds when settings exist.
    resize(780, 460);

    auto* mitte = new QWidget(this);
    auto* layout = new QVBoxLayout(mitte);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControl = Benannt(new QTabWidget(mitte), "PageControl");
    // Page 0 is the table and page 1 is the text; PositionAnzeigen, SuchenClick and SeiteWechseln
    // rely on index 1 being the text page.
    PageControl->setTabPosition(QTabWidget::South);
    layout->addWidget(PageControl);
    setCentralWidget(mitte);

    auto* tabelle = Benannt(new QWidget(PageControl), "TabSheetTabelle");
    auto* tabelleLayout = new QVBoxLayout(tabelle);
    tabelleLayout->setContentsMargins(0, 0, 0, 0);
    SplitterMeldungen = Benannt(new QSplitter(Qt::Vertical, tabelle), "SplitterMeldungen");
    DrawGridDokument = Benannt(new TMyDrawGrid(SplitterMeldungen), "DrawGridDokument");
    ListBoxMeldungen = Benannt(new QListWidget(SplitterMeldungen), "ListBoxMeldungen");
    ListBoxMeldungen->setItemDelegate(new TMeldungenDelegate(ListBoxMeldungen));
    ListBoxMeldungen->setUniformItemSizes(true);
    ListBoxMeldungen->setMinimumHeight(MeldungenMindesthoehe);
    SplitterMeldungen->addWidget(DrawGridDokument);
    SplitterMeldungen->addWidget(ListBoxMeldungen);
    // Extra height goes to the grid, the message list keeps its height, and
    // setChildrenCollapsible(false) stops either pane from being dragged away.
    SplitterMeldungen->setStretchFactor(0, 1);
    SplitterMeldungen->setStretchFactor(1, 0);
    SplitterMeldungen->setChildrenCollapsible(false);
    tabelleLayout->addWidget(SplitterMeldungen);
    PageControl->addTab(tabelle, AnsiZuQString("Als Tabelle"));

    auto* text = Benannt(new QWidget(PageControl), "TabSheetText");
    auto* textLayout = new QVBoxLayout(text);
    textLayout->setContentsMargins(0, 0, 0, 0);
    RichEditDokument = Benannt(new QPlainTextEdit(text), "RichEditDokument");
    // No wrapping and permanent scroll bars keep each text line on one screen line, so the line
    // and column in the status bar match the text.
    RichEditDokument->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEditDokument->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEditDokument->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Right-clicks raise customContextMenuRequested, which shows PopupMenuText instead of the
    // built-in menu.
    RichEditDokument->setContextMenuPolicy(Qt::CustomContextMenu);
    textLayout->addWidget(RichEditDokument);
    PageControl->addTab(text, AnsiZuQString("Als Text"));

    // The grid: the row numbers and the captions are fixed.
    const int zeilenhoehe = std::max(StandardZeilenhoehe, StandardZeilenhoehe * logicalDpiY() / 96);
    // One fixed column holds the row numbers and one fixed row holds the captions, so data starts
    // at grid cell (1, 1).
    DrawGridDokument->SetFixedCols(1);
    DrawGridDokument->SetFixedRows(1);
    DrawGridDokument->SetDefaultColWidth(StandardSpaltenbreite);
    DrawGridDokument->SetDefaultRowHeight(zeilenhoehe);
    // At least two columns, so a model with no columns still gets one data column next to the
    // number column.
    DrawGridDokument->SetColCount(std::max(2, FModell->SpaltenAnzahl()));
    // One caption row plus one row per data record; AnsichtAktualisieren keeps this count in step
    // later.
    DrawGridDokument->SetRowCount(1 + FModell->DatenZeilen());
    // Starts on the first data cell rather than on a fixed cell.
    DrawGridDokument->SetRow(1);
    DrawGridDokument->SetCol(1);
    // The model is asked with grid coordinates, so row 0 is the caption row and column 0 is the
    // number column.
    DrawGridDokument->OnGetSimpleText = [this](TMyDrawGrid*, int spalte, int zeile, std::string& text, int&) {
        text = FModell->ZellText(spalte, zeile);
    };
    // All cell painting, fixed cells included, goes through ZelleZeichnen.
    DrawGridDokument->OnDrawCell = [this](QPainter& painter, int spalte, int zeile, const QRect& r,
                                          int zustand) { ZelleZeichnen(painter, spalte, zeile, r, zustand); };
    // A click on a caption shows it pressed; the base sorts nothing then.
    DrawGridDokument->Sortable = true;
    // An empty handler, so a caption click changes nothing in the model.
    DrawGridDokument->OnSortCol = [](TMyDrawGrid*, int) {};
    // The grid gets the context-menu requests of its drawing area (positions in that area).
    DrawGridDokument->setContextMenuPolicy(Qt::CustomContextMenu);

    // Status bar: position (right-aligned), changed marker, an empty panel.
    for (int i = 0; i < 3; ++i) {
        StatusPanel[i] = new QLabel(statusBar());
        StatusPanel[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        StatusPanel[i]->setFrameShape(QFrame::Panel);
        StatusPanel[i]->setFrameShadow(QFrame::Sunken);
        statusBar()->addWidget(StatusPanel[i], i == 2 ? 1 : 0);
    }
    // Panel 0 shows the position and panel 1 the changed marker; panel 2 is filled by
    // AnsichtAktualisieren.
    StatusPanel[0]->setFixedWidth(64);
    StatusPanel[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StatusPanel[1]->setFixedWidth(64);
    StatusPanel[2]->setMinimumWidth(50);

    // Creates the actions that BefehleAktualisieren and TextBefehleAktualisieren look up by name
    // and use without checking for null, so this must run before either of them.
    MenusAnlegen();

    // A click copies the new cell to the model before the command states are recomputed for it.
    connect(DrawGridDokument, &TMyDrawGrid::Click, this, [this] {
        ZeigerVomGrid();
        BefehleAktualisieren();
    });
    connect(DrawGridDokument, &TMyDrawGrid::DblClick, this, [this] { DrawGridDokumentDblClick(); });
    // A right-click on a data cell first moves the selection there, so the context commands act on
    // the clicked record; on a caption or an empty area the selection stays.
    connect(DrawGridDokument, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        int spalte = -1, zeile = -1;
        if (DrawGridDokument->MouseToCell(p.x(), p.y(), spalte, zeile) &&
            DrawGridDokument->IsDataCell(spalte, zeile)) {
            DrawGridDokument->SetRow(zeile);
            DrawGridDokument->SetCol(spalte);
            ZeigerVomGrid();
        }
        BefehleAktualisieren();
        PopupMenuGrid->popup(DrawGridDokument->viewport()->mapToGlobal(p));
    });
    // The row of the double-clicked item is passed on; ListBoxMeldungenDblClick lets the model
    // decide whether that message leads to a cell.
    connect(ListBoxMeldungen, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { ListBoxMeldungenDblClick(ListBoxMeldungen->row(item)); });
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int seite) { SeiteWechseln(seite); });
    // A changed selection changes which cut, copy and delete entries are allowed, and moves the
    // position shown.
    connect(RichEditDokument, &QPlainTextEdit::selectionChanged, this, [this] {
        TextBefehleAktualisieren();
        PositionAnzeigen();
    });
    connect(RichEditDokument, &QPlainTextEdit::cursorPositionChanged, this, [this] { PositionAnzeigen(); });
    connect(RichEditDokument, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        TextBefehleAktualisieren();
        PopupMenuText->popup(RichEditDokument->mapToGlobal(p));
    });

    // What the model borrows from the window.
    FModell->KurzMeldungDreiSekunden = [this](const std::string& text) {
        KurzMeldungDreiSekunden(this, text);
    };
    FModell->KurzMeldungZeigen = [this](const std::string& text) { KurzMeldungZeigen(this, text); };
    FModell->KurzMeldungSchliessen = [] { KurzMeldungSchliessen(); };
    FModell->AnsichtAktualisieren = [this] { AnsichtAktualisieren(); };
    // Unlike the menu refresh alone, this callback also moves the grid to the model's current
    // record first.
    FModell->BefehleAktualisieren = [this] {
        ZeigerZumGrid();
        BefehleAktualisieren();
    };

    // Records the starting rectangle so the destructor has bounds to store even if the window is
    // never moved.
    FensterRechteckMerken();
    PositionAnzeigen();
    PageControl->setCurrentIndex(0);
}

TListenEditor::~TListenEditor() {
    FensterRechteckMerken();
    // Settings are written only when the model has a settings object.
    if (TListenEditorIndivEinstellungen* e = FModell->Einstellungen) {
        // Read back in Oeffnen to size the splitter.
        e->MeldungenHeight = ListBoxMeldungen->height();
        // Only data columns are stored: entry i holds the width of grid column i + FixedCols.
        const int spalten = DrawGridDokument->ColCount() - DrawGridDokument->FixedCols();
        e->ColWidths.Resize(spalten, 0);
        for (int i = 0; i < spalten; ++i)
            e->ColWidths.Put(i, DrawGridDokument->ColWidth(i + DrawGridDokument->FixedCols()));
        // Stored as left, top, right, bottom; a rectangle at (10, 20) of 800 x 600 becomes (10,
        // 20, 810, 620).
        e->FormData.SetBounds({FensterRechteck.left(), FensterRechteck.top(),
                               FensterRechteck.left() + FensterRechteck.width(),
                               FensterRechteck.top() + FensterRechteck.height()});
        e->FormData.SetState(isMinimized()   ? TWindowData::StateMinimiert
                             : isMaximized() ? TWindowData::StateMaximiert
                                             : TWindowData::StateNormal);
    }
    // The model's hooks must not outlive the window.
    FModell->KurzMeldungDreiSekunden = nullptr;
    FModell->KurzMeldungZeigen = nullptr;
    FModell->KurzMeldungSchliessen = nullptr;
    FModell->AnsichtAktualisieren = nullptr;
    FModell->BefehleAktualisieren = nullptr;
}

void TListenEditor::MenusAnlegen() {
    // Creates an action, registers it in Aktionen under its name, and adds it to the window so its
    // shortcut works while the window is active even when no menu is open. A second action with
    // the same name would replace the first in the map.
    const auto aktion = [this](const char* name, const char* text, QKeySequence kurzwahl,
                               std::function<void()> handler) {
        auto* a = new QAction(AnsiZuQString(text), this);
        a->setObjectName(QString::fromLatin1(name));
        if (!kurzwahl.isEmpty()) {
            a->setShortcut(kurzwahl);
            // A window shortcut fires only while this window is the active window, so several open
            // editors do not compete for the same keys.
            a->setShortcutContext(Qt::WindowShortcut);
        }
        connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
        Aktionen[name] = a;
        addAction(a);
        return a;
    };
    // An empty key sequence means the action gets no shortcut at all.
    const QKeySequence ohne;
    QAction* pruefen = aktion("MenuItemPlausibilitaet", "&Plausibilität prüfen",
                              QKeySequence(Qt::CTRL | Qt::Key_T), [this] { PlausibilitaetClick(); });
    QAction* speichern = aktion("MenuItemSpeichern", "&Speichern", QKeySequence(Qt::CTRL | Qt::Key_S),
                                [this] { SpeichernClick(); });
    QAction* naechstes = aktion("MenuItemNaechstes", "&Nächstes", QKeySequence(Qt::CTRL | Qt::Key_Tab),
                                [this] { NachstesFensterZeigen(this); });
    QAction* voriges = aktion("MenuItemVoriges", "&Voriges", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                              [this] { VorigesFensterZeigen(this); });
    QAction* liste = aktion("MenuItemFensterListe", "&Liste...", QKeySequence(Qt::CTRL | Qt::Key_F12),
                            [this] { FensterlisteZeigen(this); });
    QAction* haupt = aktion("MenuItemHauptfenster", "&Hauptfenster", QKeySequence(Qt::Key_F12),
                            [] { HauptfensterZeigen(); });
    QAction* schliessen = aktion("MenuItemSchliessen", "Schli&eßen", ohne, [this] { SchliessenClick(); });
    QAction* hinzufuegen = aktion("MenuItemHinzufuegen", "Datensatz &hinzufügen...",
                                  QKeySequence(Qt::CTRL | Qt::Key_N), [this] { HinzufuegenClick(); });
    QAction* bearbeiten = aktion("MenuItemBearbeiten", "&Datensatz bearbeiten...",
                                 QKeySequence(Qt::CTRL | Qt::Key_E), [this] { BearbeitenClick(); });
    QAction* duplizieren =
        aktion("MenuItemDuplizieren", "Datensatz dupli&zieren",
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), [this] { DuplizierenClick(); });
    QAction* entfernen = aktion("MenuItemEntfernen", "Datensatz &entfernen",
                                QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { EntfernenClick(); });
    QAction* kopieren = aktion("MenuItemKopieren", "Inhalte &kopieren", QKeySequence(Qt::CTRL | Qt::Key_C),
                               [this] { KopierenClick(); });
    QAction* einfuegen = aktion("MenuItemEinfuegen", "Inhalte e&infügen", QKeySequence(Qt::CTRL | Qt::Key_V),
                                [this] { EinfuegenClick(); });
    QAction* sortieren = aktion("MenuItemSortieren", "&Sortieren", ohne, [this] { SortierenClick(); });
    QAction* nachOben = aktion("MenuItemNachOben", "Nach &oben verschieben",
                               QKeySequence(Qt::CTRL | Qt::Key_O), [this] { VerschiebenClick(-1); });
    QAction* nachUnten = aktion("MenuItemNachUnten", "Nach &unten verschieben",
                                QKeySequence(Qt::CTRL | Qt::Key_U), [this] { VerschiebenClick(1); });
    QAction* suchen =
        aktion("MenuItemSuchen", "&Suchen...", QKeySequence(Qt::CTRL | Qt::Key_F), [this] { SuchenClick(); });
    QAction* weiter = aktion("MenuItemWeiterSuchen", "&Weiter suchen", QKeySequence(Qt::CTRL | Qt::Key_G),
                             [this] { WeiterSuchenClick(); });
    QAction* optimal = aktion("MenuItemOptimaleBreite", "&Optimale Breite bestimmen", ohne,
                              [this] { OptimaleBreiteClick(); });
    QAction* alleOptimal = aktion("MenuItemAlleSpaltenOptimal", "&Alle Spalten optimal", ohne,
                                  [this] { AlleSpaltenOptimalClick(); });
    QAction* verweise =
        aktion("MenuItemVerweiseAufloesen", "&Verweise auflösen", ohne, [this] { VerweiseAufloesenClick(); });
    // Its check mark is set from the model in BefehleAktualisieren rather than by the toggle
    // itself.
    verweise->setCheckable(true);
    // The legend command does nothing when triggered; its menu and its toolbar button are hidden
    // below.
    QAction* legende =
        aktion("MenuItemZeichenerklaerung", "&Zeichenerklärung", QKeySequence(Qt::Key_F1), [] {});

    QMenu* datei = menuBar()->addMenu(AnsiZuQString("&Datei"));
    datei->setObjectName(QStringLiteral("MenuDatei"));
    datei->addAction(pruefen);
    datei->addAction(speichern);
    datei->addSeparator();
    // Kept as a member so ShowModal can disable window switching while the editor runs modally.
    MenuFenster = datei->addMenu(AnsiZuQString("&Fenster"));
    MenuFenster->setObjectName(QStringLiteral("MenuFenster"));
    MenuFenster->addAction(naechstes);
    MenuFenster->addAction(voriges);
    MenuFenster->addAction(liste);
    MenuFenster->addAction(haupt);
    datei->addSeparator();
    datei->addAction(schliessen);

    QMenu* bearbeitenMenu = menuBar()->addMenu(AnsiZuQString("&Bearbeiten"));
    bearbeitenMenu->setObjectName(QStringLiteral("MenuBearbeiten"));
    for (QAction* a : {hinzufuegen, bearbeiten, duplizieren, entfernen}) bearbeitenMenu->addAction(a);
    bearbeitenMenu->addSeparator();
    bearbeitenMenu->addAction(kopieren);
    bearbeitenMenu->addAction(einfuegen);
    bearbeitenMenu->addSeparator();
    for (QAction* a : {sortieren, nachOben, nachUnten}) bearbeitenMenu->addAction(a);

    QMenu* suchenMenu = menuBar()->addMenu(AnsiZuQString("&Suchen"));
    suchenMenu->setObjectName(QStringLiteral("MenuSuchen"));
    suchenMenu->addAction(suchen);
    suchenMenu->addAction(weiter);

    QMenu* ansicht = menuBar()->addMenu(AnsiZuQString("&Ansicht"));
    ansicht->setObjectName(QStringLiteral("MenuAnsicht"));
    QMenu* spalte = ansicht->addMenu(AnsiZuQString("&Spalte"));
    spalte->setObjectName(QStringLiteral("MenuSpalte"));
    spalte->addAction(optimal);
    spalte->addAction(alleOptimal);
    ansicht->addSeparator();
    ansicht->addAction(verweise);

    QMenu* extras = menuBar()->addMenu(AnsiZuQString("E&xtras"));
    extras->setObjectName(QStringLiteral("MenuExtras"));
    MenuHilfe = menuBar()->addMenu(AnsiZuQString("&Hilfe"));
    MenuHilfe->setObjectName(QStringLiteral("MenuHilfe"));
    MenuHilfe->addAction(legende);
    MenuHilfe->menuAction()->setVisible(false);

    // The speed buttons repeat the main commands; each follows its menu item.
    ToolBar = Benannt(new QToolBar(this), "ToolBar");
    ToolBar->setMovable(false);
    ToolBar->setIconSize(QSize(16, 16));
    addToolBar(ToolBar);
    // Each entry links a toolbar button to one of the actions above, with its tooltip and standard
    // icon.
    const struct {
        const char* Name;
        QAction* Aktion;
        const char* Hinweis;
        QStyle::StandardPixmap Bild;
    } knoepfe[] = {
        {"SpeedButtonSpeichern", speichern, "Speichern", QStyle::SP_DialogSaveButton},
        {"SpeedButtonHinzufuegen", hinzufuegen, "Datensatz hinzufügen", QStyle::SP_FileIcon},
        {"SpeedButtonBearbeiten", bearbeiten, "Eigenschaften", QStyle::SP_FileDialogDetailedView},
        {"SpeedButtonDuplizieren", duplizieren, "Datensatz duplizieren", QStyle::SP_FileDialogNewFolder},
        {"SpeedButtonEntfernen", entfernen, "Datensatz entfernen", QStyle::SP_TrashIcon},
        {"SpeedButtonKopieren", kopieren, "Inhalte kopieren", QStyle::SP_FileDialogContentsView},
        {"SpeedButtonEinfuegen", einfuegen, "Inhalte einfügen", QStyle::SP_DialogApplyButton},
        {"SpeedButtonSortieren", sortieren, "Sortieren nach Standardkriterium",
         QStyle::SP_FileDialogListView},
        {"SpeedButtonNachOben", nachOben, "Zeile nach oben verschieben", QStyle::SP_ArrowUp},
        {"SpeedButtonNachUnten", nachUnten, "Zeile nach unten verschieben", QStyle::SP_ArrowDown},
        {"SpeedButtonSuchen", suchen, "Suchen", QStyle::SP_FileDialogStart},
        {"SpeedButtonAlleSpaltenOptimal", alleOptimal, "Alle Spaltenbreiten optimal",
         QStyle::SP_ToolBarHorizontalExtensionButton},
        {"SpeedButtonZeichenerklaerung", legende, "Zeichenerklärung", QStyle::SP_MessageBoxQuestion},
    };
    for (const auto& k : knoepfe) {
        auto* knopf = new QToolButton(ToolBar);
        knopf->setObjectName(QString::fromLatin1(k.Name));
        knopf->setIcon(style()->standardIcon(k.Bild));
        knopf->setToolTip(AnsiZuQString(k.Hinweis));
        // The button only triggers the action, and the action's changed signal copies its enabled
        // state to the button, so BefehleAktualisieren greys out buttons and menu items together.
        connect(knopf, &QToolButton::clicked, k.Aktion, &QAction::trigger);
        connect(k.Aktion, &QAction::changed, knopf,
                [knopf, a = k.Aktion] { knopf->setEnabled(a->isEnabled()); });
        QAction* platz = ToolBar->addWidget(knopf);
        // The legend's button is hidden.
        if (k.Aktion == legende) platz->setVisible(false);
        // Separators after save, paste and move-down split the bar into file, record, clipboard,
        // order and view groups.
        if (k.Aktion == speichern || k.Aktion == einfuegen || k.Aktion == nachUnten) ToolBar->addSeparator();
    }

    // The grid's context menu: the same handlers and states as the menu items.
    PopupMenuGrid = new QMenu(this);
    PopupMenuGrid->setObjectName(QStringLiteral("PopupMenuGrid"));
    const struct {
        const char* Name;
        const char* Text;
        QAction* Haupt;
    } popup[] = {
        {"PopupItemBearbeiten", "Datensatz &bearbeiten...", bearbeiten},
        {"PopupItemDuplizieren", "Datensatz dupli&zieren", duplizieren},
        {"PopupItemEntfernen", "Datensatz &entfernen", entfernen},
        {"PopupItemKopieren", "Inhalte &kopieren", kopieren},
        {"PopupItemEinfuegen", "Inhalte &einfügen", einfuegen},
    };
    for (const auto& p : popup) {
        auto* a = PopupMenuGrid->addAction(AnsiZuQString(p.Text));
        a->setObjectName(QString::fromLatin1(p.Name));
        connect(a, &QAction::triggered, p.Haupt, &QAction::trigger);
        connect(p.Haupt, &QAction::changed, a, [a, h = p.Haupt] { a->setEnabled(h->isEnabled()); });
        // Registered so they can be found by name, although BefehleAktualisieren sets only the
        // main actions directly.
        Aktionen[p.Name] = a;
        if (p.Haupt == entfernen) PopupMenuGrid->addSeparator();
    }

    // The text view's context menu acts on the system clipboard through the edit control.
    PopupMenuText = new QMenu(this);
    PopupMenuText->setObjectName(QStringLiteral("PopupMenuText"));
    const struct {
        const char* Name;
        const char* Text;
        std::function<void()> Handler;
    } textBefehle[] = {
        {"PopupItemAusschneiden", "&Ausschneiden", [this] { RichEditDokument->cut(); }},
        {"PopupItemTextKopieren", "&Kopieren", [this] { RichEditDokument->copy(); }},
        {"PopupItemTextEinfuegen", "&Einfügen", [this] { RichEditDokument->paste(); }},
        {"PopupItemLoeschen", "&Löschen", [this] { RichEditDokument->textCursor().removeSelectedText(); }},
        {"PopupItemAllesMarkieren", "Alles &markieren", [this] { RichEditDokument->selectAll(); }},
        {"PopupItemRueckgaengig", "Rückgängig", [this] { RichEditDokument->undo(); }},
    };
    for (const auto& t : textBefehle) {
        auto* a = PopupMenuText->addAction(AnsiZuQString(t.Text));
        a->setObjectName(QString::fromLatin1(t.Name));
        connect(a, &QAction::triggered, this, [handler = t.Handler] { handler(); });
        Aktionen[t.Name] = a;
        // Separators after Löschen and Alles markieren leave Rückgängig alone at the end.
        if (std::string(t.Name) == "PopupItemLoeschen" || std::string(t.Name) == "PopupItemAllesMarkieren")
            PopupMenuText->addSeparator();
    }
}

// Returns nullptr for a name that MenusAnlegen never registered.
QAction* TListenEditor::Aktion(const char* name) const {
    const auto it = Aktionen.find(name);
    return it == Aktionen.end() ? nullptr : it->second;
}

// ---- opening and closing ----

void TListenEditor::Oeffnen(const std::string& dateiname) {
    // Stored layout is applied before the file is loaded and the window is shown.
    if (TListenEditorIndivEinstellungen* e = FModell->Einstellungen) {
        // A stored minimised state opens normal.
        FormGrenzenSetzen(this, e->FormData.GetBounds(),
                          e->FormData.GetState() == TWindowData::StateMinimiert ? TWindowData::StateNormal
                                                                                : e->FormData.GetState(),
                          false);
        if (e->MeldungenHeight > 0) {
            // Before the first show the splitter may be shorter than the stored list height, so
            // the total is raised to leave the grid at least 100 pixels; for example, a stored 120
            // with an 80-pixel splitter gives sizes 100 and 120.
            const int gesamt = std::max(SplitterMeldungen->height(), e->MeldungenHeight + 100);
            SplitterMeldungen->setSizes({gesamt - e->MeldungenHeight, e->MeldungenHeight});
        }
        // Uses only as many widths as both the grid and the stored list have.
        const int spalten =
            std::min(DrawGridDokument->ColCount() - DrawGridDokument->FixedCols(), e->ColWidths.Count());
        for (int i = 0; i < spalten; ++i)
            DrawGridDokument->SetColWidth(i + DrawGridDokument->FixedCols(), e->ColWidths[i]);
        // Stored widths stop showEvent from fitting the columns automatically.
        BreitenGesetzt = spalten > 0;
    }
    // Buttons are flat when no basic settings exist or when those settings ask for flat buttons.
    SpeedButtonsFlachSetzen(this, !::GrundEinstellungen || ::GrundEinstellungen->FlacheSpeedButtons);
    FModell->Laden(dateiname);
    AnsichtAktualisieren();
    // Shown only after loading, so the first automatic fit in showEvent measures the loaded data.
    show();
}

void TListenEditor::ShowModal() {
    // Read by closeEvent; a modal window is not marked as Geschlossen.
    Modal = true;
    MenuFenster->setEnabled(false);
    // Keeps the object alive after close, as the modal caller still holds it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    FensterModalZeigen(this);
}

void TListenEditor::closeEvent(QCloseEvent* event) {
    // The model's save question can veto the close, and the window then stays open unchanged.
    if (!SpeichernAbfragen()) {
        event->ignore();
        return;
    }
    FensterRechteckMerken();
    Geschlossen = !Modal;
    event->accept();
}

bool TListenEditor::SpeichernAbfragen() {
    return FModell->SpeichernAbfragen();
}

void TListenEditor::SchliessenClick() {
    FensterRechteckMerken();
    close();
}

void TListenEditor::SpeichernClick() {
    FModell->Speichern();
}

// Only a normal window's rectangle is remembered, so the destructor stores the last normal bounds
// even after the window has been maximised or minimised.
void TListenEditor::FensterRechteckMerken() {
    if (isMinimized() || isMaximized()) return;
    const QPoint p = pos();
    // A position with both x and y negative is not recorded.
    if (p.x() < 0 && p.y() < 0) return;
    FensterRechteck = QRect(p, size());
}

// Moves and resizes keep the remembered rectangle current.
void TListenEditor::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    FensterRechteckMerken();
}

void TListenEditor::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FensterRechteckMerken();
}

void TListenEditor::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The first automatic fit needs the laid-out grid.
    if (!BreitenGesetzt) BreitenAnpassen();
    DrawGridDokument->setFocus();
}

// ---- view ----

void TListenEditor::BreitenAnpassen() {
    // Activating the layout first gives the grid's viewport its real width before the limits are
    // computed.
    if (QLayout* l = layout()) l->activate();
    QFont schrift = DrawGridDokument->font();
    // For each data column, the width is the widest text over all rows, captions included, plus 16
    // pixels. It is capped so the column plus the fixed columns still leave MinSpaltenbreite of
    // the viewport free, and it is never smaller than MinSpaltenbreite. For example, a widest text
    // of 180 pixels gives 196 unless that exceeds the cap.
    for (int c = DrawGridDokument->FixedCols(); c < DrawGridDokument->ColCount(); ++c) {
        // Bold columns are measured in bold.
        schrift.setBold(FModell->IstFett(c));
        const QFontMetrics m(schrift);
        int breiteste = 0;
        for (int r = 0; r < DrawGridDokument->RowCount(); ++r)
            breiteste = std::max(breiteste, m.horizontalAdvance(AnsiZuQString(FModell->ZellText(c, r))) + 16);
        const int grenze = DrawGridDokument->viewport()->width() - DrawGridDokument->FixedColsWidth() -
                           TMyDrawGrid::MinSpaltenbreite;
        DrawGridDokument->SetColWidth(c,
                                      std::max(TMyDrawGrid::MinSpaltenbreite, std::min(breiteste, grenze)));
    }
    BreitenGesetzt = true;
}

// Appends the file path to the title once; a title that already contains " - " is left as it is.
void TListenEditor::AnsichtAktualisieren() {
    if (!windowTitle().contains(QStringLiteral(" - ")))
        setWindowTitle(windowTitle() + QStringLiteral(" - ") +
                       AnsiZuQString(PfadFuerAnzeige(FModell->Dateiname)));
    // Edits of a list this version cannot save are lost: the status line says so from the start.
    StatusPanel[2]->setText(FModell->NurAnsehen
                                ? AnsiZuQString("nur ansehen - Änderungen können nicht gespeichert werden")
                                : QString());
    // The row count follows the model after records are added or removed.
    DrawGridDokument->SetRowCount(DrawGridDokument->FixedRows() + FModell->DatenZeilen());
    // The first fit waits until the window is visible, because the limits depend on the laid-out
    // viewport.
    if (!BreitenGesetzt && isVisible()) BreitenAnpassen();
    ZeigerZumGrid();
    DrawGridDokument->viewport()->update();
    GeaendertAnzeigen();
    BefehleAktualisieren();
}

// Grid row 1 becomes model index 0, and the caption row is clamped to 0 as well. Spalte keeps the
// grid column number, fixed column included, so the first data column is 1.
void TListenEditor::ZeigerVomGrid() {
    FModell->Index = DrawGridDokument->Row() - DrawGridDokument->FixedRows();
    if (FModell->Index < 0) FModell->Index = 0;
    FModell->Spalte = DrawGridDokument->Col() < 0 ? 0 : DrawGridDokument->Col();
}

void TListenEditor::ZeigerZumGrid() {
    // The row is clamped to 1 .. RowCount - 1; with no data rows, RowCount is 1 and max(1, 0)
    // keeps the range at row 1.
    const int zeile = std::clamp(FModell->Index + DrawGridDokument->FixedRows(), 1,
                                 std::max(1, DrawGridDokument->RowCount() - 1));
    DrawGridDokument->SetRow(zeile);
    // A Spalte inside the fixed columns leaves the current column alone.
    if (FModell->Spalte >= DrawGridDokument->FixedCols()) {
        DrawGridDokument->SetCol(FModell->Spalte);
        const QRect r = DrawGridDokument->CellRect(FModell->Spalte, zeile);
        // Scrolls so the column becomes the leftmost visible one when its cell is empty (not
        // shown), reaches past the right edge of the viewport, or lies left of the first visible
        // column.
        if (r.isEmpty() || r.right() > DrawGridDokument->viewport()->width() ||
            FModell->Spalte < DrawGridDokument->LeftCol())
            DrawGridDokument->SetLeftCol(FModell->Spalte);
    }
}

void TListenEditor::GeaendertAnzeigen() {
    StatusPanel[1]->setText(FModell->Geaendert ? AnsiZuQString("Geändert") : QString());
}

void TListenEditor::PositionAnzeigen() {
    int a = 0, b = 0;
    // On the text page the numbers come from the edit cursor; on the table page they are the
    // record number from 1 and the grid column.
    if (PageControl->currentIndex() == 1) {
        const QTextCursor c = RichEditDokument->textCursor();
        a = c.blockNumber() + 1;
        b = c.positionInBlock() + 1;
    } else {
        a = FModell->Index + 1;
        b = FModell->Spalte;
    }
    char text[32];
    // Right-aligned fields of 3 and 4 characters: record 5 in column 2 gives "  5:   2  ".
    std::snprintf(text, sizeof text, "%3d:%4d  ", a, b);
    StatusPanel[0]->setText(QString::fromLatin1(text));
}

// Enables each main action from the model's Aktiviert for its command; popup entries and toolbar
// buttons follow through the changed signal. Every name in the table must have been registered by
// MenusAnlegen, because the looked-up action is used without a null check.
void TListenEditor::BefehleAktualisieren() {
    const struct {
        const char* Name;
        TListenEditorBefehl Befehl;
    } zustaende[] = {
        {"MenuItemPlausibilitaet", TListenEditorBefehl::Pruefen},
        {"MenuItemSpeichern", TListenEditorBefehl::Speichern},
        {"MenuItemHinzufuegen", TListenEditorBefehl::Hinzufuegen},
        {"MenuItemBearbeiten", TListenEditorBefehl::Bearbeiten},
        {"MenuItemDuplizieren", TListenEditorBefehl::Duplizieren},
        {"MenuItemEntfernen", TListenEditorBefehl::Entfernen},
        {"MenuItemKopieren", TListenEditorBefehl::Kopieren},
        {"MenuItemEinfuegen", TListenEditorBefehl::Einfuegen},
        {"MenuItemSortieren", TListenEditorBefehl::Sortieren},
        {"MenuItemNachOben", TListenEditorBefehl::NachOben},
        {"MenuItemNachUnten", TListenEditorBefehl::NachUnten},
        {"MenuItemSuchen", TListenEditorBefehl::Suchen},
        {"MenuItemWeiterSuchen", TListenEditorBefehl::WeiterSuchen},
        {"MenuItemZeichenerklaerung", TListenEditorBefehl::Zeichenerklaerung},
    };
    for (const auto& z : zustaende) Aktion(z.Name)->setEnabled(FModell->Aktiviert(z.Befehl));
    // Sets the check mark only, which does not trigger the toggle handler.
    Aktion("MenuItemVerweiseAufloesen")->setChecked(FModell->VerweiseAufloesen());
    DrawGridDokument->viewport()->update();
    TextBefehleAktualisieren();
    PositionAnzeigen();
}

void TListenEditor::TextBefehleAktualisieren() {
    const bool auswahl = RichEditDokument->textCursor().hasSelection();
    const bool schreibbar = !RichEditDokument->isReadOnly();
    // Paste is offered only when the clipboard holds text.
    const QClipboard* ablage = QGuiApplication::clipboard();
    Aktion("PopupItemAusschneiden")->setEnabled(schreibbar && auswahl);
    Aktion("PopupItemTextKopieren")->setEnabled(auswahl);
    Aktion("PopupItemTextEinfuegen")->setEnabled(schreibbar && ablage && !ablage->text().isEmpty());
    Aktion("PopupItemLoeschen")->setEnabled(schreibbar && auswahl);
    // A QTextDocument always has at least one block, so select-all stays enabled even for empty
    // text.
    Aktion("PopupItemAllesMarkieren")->setEnabled(RichEditDokument->document()->blockCount() >= 1);
    Aktion("PopupItemRueckgaengig")->setEnabled(true);
}

void TListenEditor::MeldungenAnzeigen() {
    // Rebuilt completely from the model on every call, which drops the previous selection.
    ListBoxMeldungen->clear();
    for (const TListenEditorMeldung& m : FModell->Meldungen) ListBoxMeldungen->addItem(AnsiZuQString(m.Text));
    // An out-of-range MeldungAuswahl, such as -1, leaves the list without a current row.
    if (FModell->MeldungAuswahl >= 0 && FModell->MeldungAuswahl < ListBoxMeldungen->count())
        ListBoxMeldungen->setCurrentRow(FModell->MeldungAuswahl);
}

void TListenEditor::ZelleZeichnen(QPainter& painter, int spalte, int zeile, const QRect& r, int zustand) {
    TCanvas* canvas = DrawGridDokument->Canvas();
    TEnhCanvas* enh = DrawGridDokument->EnhCanvas();
    // Without the grid's canvas objects, the cell is left unpainted.
    if (!canvas || !enh) return;
    const QPalette& pal = DrawGridDokument->palette();
    const QFont schrift = DrawGridDokument->font();
    const std::string text = FModell->ZellText(spalte, zeile);
    if (zustand & gdFixed) {
        // Drawn over the grid's own face: row numbers and corner 3 pixels from the left, captions cut to
        // fit and shifted by one pixel while pressed.
        const int versatz = DrawGridDokument->Pressed();
        SchriftSetzen(*canvas, schrift, false, pal.color(QPalette::ButtonText));
        enh->SetDefaults(&canvas->Font, &canvas->Brush);
        enh->SetTextAlign(TA_LEFT | TA_BASELINE);
        // Only caption text in row 0 is cut to the cell width minus the 3-pixel margin; row
        // numbers are drawn in full.
        const std::string gekuerzt =
            zeile == 0 ? enh->TruncateText(text, std::max(0, r.width() - 3), false) : text;
        // The baseline sits 3 pixels above the cell's lower edge, since bottom() is the last pixel
        // row inside the rectangle.
        enh->TextOut(r.left() + 3 + versatz, r.bottom() + 1 - 3 + versatz, gekuerzt);
        return;
    }
    QColor grund = pal.color(QPalette::Base);
    QColor farbe = pal.color(QPalette::Text);
    // A column's own text colour applies only to unselected cells, so the highlight stays
    // readable.
    bool fensterfarbe = true;
    if (zustand & gdSelected) {
        fensterfarbe = false;
        if (zustand & gdFocused) {
            grund = pal.color(QPalette::Highlight);
            farbe = pal.color(QPalette::HighlightedText);
        } else {
            // A selected cell in a grid without focus gets a light grey background and keeps its
            // normal text colour.
            grund = QColor(0xc0, 0xc0, 0xc0);
        }
    }
    painter.fillRect(r, grund);
    if (fensterfarbe && FModell->Spaltenfarbe(spalte) != clNone)
        farbe = FarbeAlsQColor(FModell->Spaltenfarbe(spalte));
    // Bold is chosen per column by the model, as in BreitenAnpassen.
    SchriftSetzen(*canvas, schrift, FModell->IstFett(spalte), farbe);
    enh->SetDefaults(&canvas->Font, &canvas->Brush);
    enh->SetTextAlign(TA_LEFT | TA_BASELINE);
    // Data text starts 2 pixels in and is cut to the width left after that margin.
    enh->TextOut(r.left() + 2, r.bottom() + 1 - 3,
                 enh->TruncateText(text, std::max(0, r.width() - 2), false));
}

// ---- commands ----

void TListenEditor::PlausibilitaetClick() {
    Befehl([this] { FModell->PlausibilitaetPruefen(); });
    // Befehl has already refilled the message list, so this selects its first message.
    if (ListBoxMeldungen->count() > 0) ListBoxMeldungen->setCurrentRow(0);
}

void TListenEditor::HinzufuegenClick() {
    // Each record command first copies the grid's cell into the model, so it acts on the record
    // the user sees selected.
    ZeigerVomGrid();
    Befehl([this] { FModell->Hinzufuegen(); });
}

void TListenEditor::BearbeitenClick() {
    ZeigerVomGrid();
    Befehl([this] { FModell->Bearbeiten(); });
}

void TListenEditor::DuplizierenClick() {
    ZeigerVomGrid();
    Befehl([this] { FModell->Duplizieren(); });
}

void TListenEditor::EntfernenClick() {
    ZeigerVomGrid();
    Befehl([this] { FModell->Entfernen(); });
}

void TListenEditor::KopierenClick() {
    ZeigerVomGrid();
    Befehl([this] { FModell->Kopieren(); });
}

void TListenEditor::EinfuegenClick() {
    ZeigerVomGrid();
    Befehl([this] { FModell->Einfuegen(); });
}

void TListenEditor::SortierenClick() {
    ZeigerVomGrid();
    // The current row keeps its number.
    Befehl([this] { FModell->Sortieren(); });
}

// The direction is -1 for up and 1 for down, as wired in MenusAnlegen.
void TListenEditor::VerschiebenClick(int richtung) {
    ZeigerVomGrid();
    Befehl([this, richtung] { FModell->Verschieben(richtung); });
}

void TListenEditor::SuchenClick() {
    ZeigerVomGrid();
    const bool textAnsicht = PageControl->currentIndex() == 1;
    // The dialog edits the model's search settings in place; if it returns false, nothing is
    // searched.
    TListenEditorSuchenDaten& daten = FModell->SuchenDaten();
    if (!ListenEditorSuchenDialogAusfuehren(this, daten, textAnsicht)) return;
    // The text page is searched in the edit control, outside the model and outside Befehl's
    // exception handling.
    if (textAnsicht) {
        TextDurchsuchen(daten.Beginn);
        BefehleAktualisieren();
        return;
    }
    // The captured reference points into the model, and the lambda runs before Befehl returns.
    Befehl([this, &daten] { FModell->TabelleDurchsuchen(daten.Beginn); });
}

void TListenEditor::WeiterSuchenClick() {
    ZeigerVomGrid();
    const bool textAnsicht = PageControl->currentIndex() == 1;
    TListenEditorSuchenDaten& daten = FModell->SuchenDaten();
    // The dialog opens only when no search text exists yet; otherwise the search continues from
    // the current cell or selection.
    if (daten.SuchText.empty() && !ListenEditorSuchenDialogAusfuehren(this, daten, textAnsicht)) return;
    if (textAnsicht) {
        TextDurchsuchen(TListenEditorSuchenDaten::BeginnAktuelleZelle);
        BefehleAktualisieren();
        return;
    }
    Befehl([this] { FModell->TabelleDurchsuchen(TListenEditorSuchenDaten::BeginnAktuelleZelle); });
}

void TListenEditor::TextDurchsuchen(int beginn) {
    const TListenEditorSuchenDaten& daten = FModell->SuchenDaten();
    const std::string text = QStringZuAnsi(RichEditDokument->toPlainText());
    // Apart from a search from the start, it begins at the end of the current selection, so
    // repeating the search moves past the previous hit.
    const int ab =
        beginn == TListenEditorSuchenDaten::BeginnAnfang ? 0 : RichEditDokument->textCursor().selectionEnd();
    const int pos = TextSuchen(text, daten.SuchText, ab, daten.GrossKlein);
    // If nothing is found, an information message appears and the cursor and selection stay as
    // they were.
    if (pos < 0) {
        MyMessageDlg("Der Text #BBB" + daten.SuchText + "#bbb wurde nicht gefunden.", mdInformation,
                     Knopf(mbOK), 0);
        return;
    }
    RichEditDokument->setFocus();
    QTextCursor c = RichEditDokument->textCursor();
    // Selects the hit by anchoring at its start and extending by the length of the search text,
    // then scrolls it into view.
    c.setPosition(pos);
    c.setPosition(pos + static_cast<int>(daten.SuchText.size()), QTextCursor::KeepAnchor);
    RichEditDokument->setTextCursor(c);
    RichEditDokument->ensureCursorVisible();
}

void TListenEditor::OptimaleBreiteClick() {
    ZeigerVomGrid();
    // A selected fixed column is never resized.
    if (DrawGridDokument->Col() >= DrawGridDokument->FixedCols())
        DrawGridDokument->AutoSizeCol(DrawGridDokument->Col());
    BefehleAktualisieren();
}

void TListenEditor::AlleSpaltenOptimalClick() {
    for (int c = DrawGridDokument->FixedCols(); c < DrawGridDokument->ColCount(); ++c)
        DrawGridDokument->AutoSizeCol(c);
    BefehleAktualisieren();
}

// Switches the model's setting, then refreshes this editor's check mark and cells.
void TListenEditor::VerweiseAufloesenClick() {
    FModell->VerweiseAufloesenUmschalten();
    BefehleAktualisieren();
    DrawGridDokument->viewport()->update();
    // Every open list editor shows its stop columns anew.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* editor = qobject_cast<TListenEditor*>(w)) editor->BefehleAktualisieren();
}

void TListenEditor::DrawGridDokumentDblClick() {
    ZeigerVomGrid();
    BefehleAktualisieren();
    // Only a double click on a data cell while editing is allowed opens the record; on captions it
    // only updates the position.
    if (DrawGridDokument->IsMouseInDataCell() && FModell->Aktiviert(TListenEditorBefehl::Bearbeiten))
        BearbeitenClick();
}

void TListenEditor::ListBoxMeldungenDblClick(int zeile) {
    // Does nothing when the model cannot jump to the given message.
    if (!FModell->MeldungAnspringen(zeile)) return;
    ZeigerZumGrid();
    DrawGridDokument->setFocus();
    BefehleAktualisieren();
}

void TListenEditor::SeiteWechseln(int seite) {
    // FSeiteWechselt blocks the nested call that setCurrentIndex below triggers, and selecting the
    // page already shown does nothing.
    if (FSeiteWechselt || seite == FSeite) return;
    bool ok = true;
    if (seite == 1) {
        std::string text;
        // The model renders the table as text; carriage returns are removed, and the document is
        // marked unmodified so TextEinlesen can tell whether the user changed anything.
        ok = FModell->TabelleAlsText(text);
        if (ok) {
            // The text view shows lines without their carriage returns.
            std::string zeilen;
            zeilen.reserve(text.size());
            for (char c : text)
                if (c != '\r') zeilen.push_back(c);
            RichEditDokument->setPlainText(AnsiZuQString(zeilen));
            RichEditDokument->document()->setModified(false);
        }
    } else {
        // The text is read back into the model together with the edit control's modified flag;
        // only on success are the messages and the table refreshed.
        ok = FModell->TextEinlesen(QStringZuAnsi(RichEditDokument->toPlainText()),
                                   RichEditDokument->document()->isModified());
        if (ok) {
            MeldungenAnzeigen();
            AnsichtAktualisieren();
        }
    }
    // On failure the tab widget is put back to FSeite under the guard and FSeite is left
    // unchanged, so a text with errors keeps the user on the text page.
    if (!ok) {
        // The page does not change.
        FSeiteWechselt = true;
        PageControl->setCurrentIndex(FSeite);
        FSeiteWechselt = false;
    } else {
        FSeite = seite;
    }
    BefehleAktualisieren();
}
