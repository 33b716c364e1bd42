/*
 * Main window of a line timetable. TFahrplanForm builds its menus, toolbar, data bar, two draw
 * grids, info line and status bar, and leaves the plan and its state to the owned
 * TFahrplanFensterModell and the cell contents to the owned TFahrplanGitterZeichnung. A file-local
 * list keeps the open windows in creation order: the constructor adds each window, while
 * closeEvent and the destructor remove it, and FahrplanfensterNeu refuses a tenth. On creation a
 * window reads the global editor, desktop and extended settings, opens the last edited plan, and
 * writes its display state back when it closes. Commands are QActions found by object name through
 * Aktion, so the names given in MenuesAnlegen are the keys used everywhere else.
 */
#include "timetable_window/ui/FahrplanForm.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "foundation/SystemHelfer.h"
#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/druck/SchriftNamen.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/MyDrawGrid.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/auswahl/LinienAuswahl.h"
#include "shell/ui/auswahl/LinieOffnenDialog.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/LinienName.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/fenster/FahrplanFensterTexte.h"
#include "timetable_window/fenster/FahrplanGitterZeichnung.h"
#include "timetable_window/ui/FahrplanAusgabeBefehle.h"
#include "timetable_window/ui/FahrplanEditorBindung.h"
#include "timetable_window/ui/ListenMenu.h"
#include "timetable_window/ui/fenster/Bildknopf.h"
#include "timetable_window/ui/fenster/UeberlaufLayout.h"

namespace {

// FahrplanfensterNeu refuses to open a window once this many are in the list.
constexpr int MaxFahrplanfenster = 9;

// The open windows in the order they were created; a window leaves the list when it is closed.
std::vector<TFahrplanForm*>& OffeneFenster() {
    // A function-local static, built on first use, so it exists before any window is constructed.
    static std::vector<TFahrplanForm*> fenster;
    return fenster;
}

// Looks up the traffic-day name in the extended settings. Without settings, or for a number
// outside 0 to VTageAnzahl-1, the number itself is returned as text: day 4 without settings gives
// "4".
std::string VTagName(int vtag) {
    if (ErweiterteEinstellungen && vtag >= 0 && vtag < TErweiterteEinstellungen::VTageAnzahl)
        return ErweiterteEinstellungen->VTageNamen[static_cast<std::size_t>(vtag)];
    return std::to_string(vtag);
}

// Same lookup and fallback as VTagName, but for the abbreviation shown on the toolbar buttons.
std::string VTagAbk(int vtag) {
    if (ErweiterteEinstellungen && vtag >= 0 && vtag < TErweiterteEinstellungen::VTageAnzahl)
        return ErweiterteEinstellungen->VTageAbk[static_cast<std::size_t>(vtag)];
    return std::to_string(vtag);
}

// A framed data-bar field. The auto-filled background is what lets the Window colour set by
// FarbenSetzen show.
QLabel* Feld(QWidget* eltern, const char* name) {
    auto* label = Benannt(new QLabel(eltern), name);
    label->setFrameShape(QFrame::StyledPanel);
    label->setAutoFillBackground(true);
    label->setMargin(2);
    return label;
}

// The text goes through AnsiZuQString. A tooltip is set only when a hint is passed.
QToolButton* Werkzeugknopf(QWidget* eltern, const char* name, const char* text,
                           const char* hinweis = nullptr) {
    auto* knopf = Benannt(new QToolButton(eltern), name);
    knopf->setText(AnsiZuQString(text));
    if (hinweis) knopf->setToolTip(AnsiZuQString(hinweis));
    return knopf;
}

// Sets the background through the Window role and the text through the WindowText role, which only
// shows on widgets that fill their background.
void FarbenSetzen(QWidget* w, TFarbe grund, TFarbe text) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, FarbeAlsQColor(grund));
    p.setColor(QPalette::WindowText, FarbeAlsQColor(text));
    w->setPalette(p);
}

}  // namespace

// ---- window count and creation ----------------------------------------------------------------------------

std::vector<TFahrplanForm*> FahrplanfensterListe() {
    // Returns a copy, so a caller can walk the list while windows close and remove themselves.
    return OffeneFenster();
}

int FahrplanfensterAnzahl() {
    return static_cast<int>(OffeneFenster().size());
}

TFahrplanForm* FahrplanfensterNeu(QWidget* owner) {
    (void)owner;  // a timetable window belongs to the application, not to the window that opens it
    // With a limit of 9, the test "count > 8" refuses as soon as 9 windows are open.
    if (FahrplanfensterAnzahl() > MaxFahrplanfenster - 1) {
        MyMessageDlg("Die maximale Anzahl Fahrplanfenster (" + std::to_string(MaxFahrplanfenster) +
                         ") ist bereits erreicht.",
                     mdFehler, Knopf(mbOK), 0);
        return nullptr;
    }
    try {
        // The window deletes itself on close, so the returned pointer is not owned by the caller.
        // EQdException errors show their Message; other std::exception errors show what().
        auto* form = new TFahrplanForm();
        form->show();
        return form;
    } catch (const EQdException& e) {
        MyMessageDlg("Fehler beim Erzeugen eines weiteren Fahrplanfensters:\r\r" + e.Message, mdFehler,
                     Knopf(mbOK), 0);
    } catch (const std::exception& e) {
        MyMessageDlg("Fehler beim Erzeugen eines weiteren Fahrplanfensters:\r\r" + std::string(e.what()),
                     mdFehler, Knopf(mbOK), 0);
    }
    return nullptr;
}

// ---- creation and destruction -----------------------------------------------------------------------------

TFahrplanForm::TFahrplanForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FahrplanForm"));
    // WA_DeleteOnClose makes Qt delete the window after closeEvent accepts the close.
    setAttribute(Qt::WA_DeleteOnClose, true);
    // The model comes first because the drawing is built on a reference to it. Both must exist
    // before FormCreate, which uses them throughout.
    FModell = std::make_unique<TFahrplanFensterModell>(*this);
    FZeichnung = std::make_unique<TFahrplanGitterZeichnung>(*FModell);
    // The window is registered before FormCreate, so FahrplanfensterAnzahl already counts it. A
    // count of 1 there marks the first window, which gets the stored placement.
    OffeneFenster().push_back(this);
    try {
        FormCreate();
    } catch (...) {
        std::erase(OffeneFenster(), this);
        throw;
    }
}

TFahrplanForm::~TFahrplanForm() {
    // When closeEvent has already run FormDestroy, FGeschlossen keeps it from running twice.
    // Removal is repeated here for windows destroyed without a close event.
    if (!FGeschlossen) FormDestroy();
    std::erase(OffeneFenster(), this);
}

int TFahrplanForm::Skaliert(int wert) const {
    return DpiScaleX(wert);
}

// Every action is recorded in FAktionen so that Aktion can find it by name. A null menu registers
// the action without placing it in any menu.
QAction* TFahrplanForm::NeueAktion(QMenu* menu, const char* name, const char* text) {
    auto* a = new QAction(AnsiZuQString(text), this);
    a->setObjectName(QString::fromLatin1(name));
    if (menu) menu->addAction(a);
    FAktionen.push_back(a);
    return a;
}

// A linear search by object name that returns the first match, or nullptr when nothing matches.
// The callers in this file dereference the result directly.
QAction* TFahrplanForm::Aktion(const char* name) const {
    const QString n = QString::fromLatin1(name);
    for (QAction* a : FAktionen)
        if (a->objectName() == n) return a;
    return nullptr;
}

// Builds the menu bar in the order Datei, Ansicht, Verkehrstag, Markieren, System, and then two
// context menus. Later code looks actions up by the names used here.
void TFahrplanForm::MenuesAnlegen() {
    menuBar()->setObjectName(QStringLiteral("FahrplanMenu"));
    auto menu = [this](const char* name, const char* text) {
        QMenu* m = menuBar()->addMenu(AnsiZuQString(text));
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    QMenu* datei = menu("MenuDatei", "&Datei");
    connect(NeueAktion(datei, "MenuItemOffnen", "Ö&ffnen..."), &QAction::triggered, this,
            &TFahrplanForm::MenuItemOffnenClick);
    Aktion("MenuItemOffnen")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(NeueAktion(datei, "ActionSpeichern", "Speichern"), &QAction::triggered, this,
            &TFahrplanForm::ActionSpeichernExecute);
    Aktion("ActionSpeichern")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    datei->addSeparator();
    connect(NeueAktion(datei, "MenuItemNeuesFahrplanFenster", "&Fahrplanfenster"), &QAction::triggered, this,
            [this] { FahrplanfensterNeu(this); });
    datei->addSeparator();
    connect(NeueAktion(datei, "MenuItemSchliessen", "S&chließen"), &QAction::triggered, this,
            &TFahrplanForm::MenuItemSchliessenClick);

    QMenu* ansicht = menu("MenuAnsicht", "&Ansicht");
    struct TLeiste {
        const char* Name;
        const char* Text;
    };
    // The four bar switches are checkable. Their toggled handlers below also fire on programmatic
    // setChecked, so restoring the stored bars shows and hides the panels too.
    for (const TLeiste& l :
         {TLeiste{"MenuItemWerkzeugleiste", "&Symbolleiste"}, TLeiste{"MenuItemDatenzeile", "&Datenzeile"},
          TLeiste{"MenuItemFusszeileZeigen", "Fuß&zeile"},
          TLeiste{"MenuItemStatusleiste", "Status&leiste"}}) {
        QAction* a = NeueAktion(ansicht, l.Name, l.Text);
        a->setCheckable(true);
    }
    connect(Aktion("MenuItemWerkzeugleiste"), &QAction::toggled, this, [this](bool an) {
        PanelToolBar->setVisible(an);
        AbdeckungAnpassen();
    });
    // Showing or hiding the data bar moves the grid, so the corner cover is placed again and the
    // traffic day is shown again.
    connect(Aktion("MenuItemDatenzeile"), &QAction::toggled, this, [this](bool an) {
        PanelDaten->setVisible(an);
        AbdeckungAnpassen();
        VerkehrstagAnzeigen();
    });
    connect(Aktion("MenuItemFusszeileZeigen"), &QAction::toggled, this,
            [this](bool an) { PanelInfoZeile->setVisible(an); });
    connect(Aktion("MenuItemStatusleiste"), &QAction::toggled, this,
            [this](bool an) { StatusBar1->setVisible(an); });
    ansicht->addSeparator();
    QAction* gitter = NeueAktion(ansicht, "MenuItemGitterZeigen", "&Gitter zeigen");
    gitter->setCheckable(true);
    connect(gitter, &QAction::triggered, this, &TFahrplanForm::MenuItemGitterZeigenClick);
    ansicht->addSeparator();
    struct TOption {
        const char* Name;
        const char* Text;
        void (TFahrplanForm::*Setzen)(bool);
    };
    // Each option stores a pointer to its setter. Its handler listens to triggered, which fires
    // only on user action, so the setters' own setChecked calls do not call back into it.
    for (const TOption& o :
         {TOption{"MenuItemTaxistande", "Ta&xistände", &TFahrplanForm::TaxistandeZeigen},
          TOption{"MenuItemStadtRadStationen", "Stadt&RAD-Stationen",
                  &TFahrplanForm::StadtRadStationenZeigen},
          TOption{"MenuItemHStNummernZeigen", "Haltestellen&nummern", &TFahrplanForm::HStNummernZeigen},
          TOption{"MenuItemBrechpunkteZeigen", "&Brechpunkte", &TFahrplanForm::BrechpunkteZeigen},
          TOption{"MenuItemMastenZeigen", "Abfahrtsberei&che und Masten", &TFahrplanForm::MastenZeigen},
          TOption{"MenuItemBehindertengerechteHSt", "&Barrierefreiheit",
                  &TFahrplanForm::BarrierefreiheitZeigen},
          TOption{"MenuItemHStAusstattungInTooltip", "&In Tooltip zeigen",
                  &TFahrplanForm::AusstattungInTooltip},
          TOption{"MenuItemUmsteigeknotenZeigen", "&Umsteigeknoten", &TFahrplanForm::UmsteigeknotenZeigen}}) {
        QAction* a = NeueAktion(ansicht, o.Name, o.Text);
        a->setCheckable(true);
        const auto setzen = o.Setzen;
        connect(a, &QAction::triggered, this, [this, setzen](bool an) {
            (this->*setzen)(an);
            // Every option except the tooltip one can change what the grid shows, so the grid is
            // resized. The tooltip option needs no new layout.
            if (setzen != &TFahrplanForm::AusstattungInTooltip) GitterDimensionieren();
        });
    }
    // Its triggered handler is connected in FormCreate, after the stored state has been applied.
    QAction* heute = NeueAktion(ansicht, "ActionHeutigeFahrtenKennzeichnen", "Heutige Fahrten kennzeichnen");
    heute->setCheckable(true);

    QMenu* vtag = menu("MenuVerkehrstag", "&Verkehrstag");
    struct TVariante {
        const char* Name;
        int Code;
    };
    // The codes are passed unchanged to VarianteOffnen, which also receives 0 from the open
    // command and 14 for the other direction. Code 8 is captioned "&Tarifdaten"; every other code
    // gets "&" plus its day name.
    for (const TVariante& v :
         {TVariante{"MenuItemVTagMoFrOffnen", 1}, TVariante{"MenuItemVTagSaOffnen", 2},
          TVariante{"MenuItemVTagSoOffnen", 3}, TVariante{"MenuItemVTagGesternOffnen", 4},
          TVariante{"MenuItemVTagHeuteOffnen", 5}, TVariante{"MenuItemVTagMorgenOffnen", 6},
          TVariante{"MenuItemVTagTarifOffnen", 8}}) {
        const std::string text = v.Code == 8 ? std::string("&Tarifdaten") : "&" + VTagName(v.Code);
        QAction* a = NeueAktion(vtag, v.Name, text.c_str());
        const int code = v.Code;
        connect(a, &QAction::triggered, this, [this, code] { FModell->VarianteOffnen(code, {}); });
    }
    vtag->addSeparator();
    connect(NeueAktion(vtag, "MenuItemAndereRichtung", "&Andere Richtung"), &QAction::triggered, this,
            [this] { FModell->VarianteOffnen(14, {}); });

    QMenu* markieren = menu("MenuMarkieren", "&Markieren");
    // The marking commands change only marking state in the model, so repainting the viewport is
    // enough and the grid is not resized.
    connect(NeueAktion(markieren, "ActionSpalteMarkieren", "Fahrt (Spalte) markieren"), &QAction::triggered,
            this, [this] {
                FModell->FahrtMarkierungUmschalten();
                StringGrid1->viewport()->update();
            });
    connect(NeueAktion(markieren, "ActionZeileMarkieren", "Haltestelle (Zeile) markieren"),
            &QAction::triggered, this, [this] {
                FModell->HStMarkierungUmschalten();
                StringGrid1->viewport()->update();
            });
    connect(NeueAktion(markieren, "ActionSpaltenEntmarkieren", "Spalten entmarkieren"), &QAction::triggered,
            this, [this] {
                FModell->FahrtMarkierungenLoschen();
                StringGrid1->viewport()->update();
            });
    connect(NeueAktion(markieren, "ActionZeilenEntmarkieren", "Zeilen entmarkieren"), &QAction::triggered,
            this, [this] {
                FModell->HStMarkierungenLoschen();
                StringGrid1->viewport()->update();
            });
    connect(NeueAktion(markieren, "ActionAllesMarkieren", "Alles markieren"), &QAction::triggered, this,
            [this] {
                FModell->AllesMarkieren();
                StringGrid1->viewport()->update();
            });
    markieren->addSeparator();
    connect(NeueAktion(markieren, "ActionSpaltenMarkAnfang", "Fahrtenbereich Anfang"), &QAction::triggered,
            this, &TFahrplanForm::ActionSpaltenMarkAnfangExecute);
    connect(NeueAktion(markieren, "ActionSpaltenMarkEnde", "Fahrtenbereich Ende"), &QAction::triggered, this,
            &TFahrplanForm::ActionSpaltenMarkEndeExecute);

    QMenu* system = menu("MenuSystem", "&System");
    // Its click handler may put the check back when leaving edit mode is refused.
    QAction* edit = NeueAktion(system, "MenuItemEditModus", "E&ditier-Modus");
    edit->setCheckable(true);
    connect(edit, &QAction::triggered, this, &TFahrplanForm::MenuItemEditModusClick);
    ListenMenuAnlegen(system, this);

    // The table context menu reuses the same marking actions, so the menu bar and the popup share
    // one state and one handler.
    PopupTabelle = Benannt(new QMenu(this), "PopupTabelle");
    QAction* popupOeffnen = NeueAktion(PopupTabelle, "PopupItemOffnen", "Ö&ffnen...");
    connect(popupOeffnen, &QAction::triggered, this, &TFahrplanForm::MenuItemOffnenClick);
    PopupTabelle->addAction(Aktion("ActionSpalteMarkieren"));
    PopupTabelle->addAction(Aktion("ActionZeileMarkieren"));
    PopupTabelle->addSeparator();
    QAction* popupSchliessen = NeueAktion(PopupTabelle, "PopupItemSchliessen", "S&chließen");
    connect(popupSchliessen, &QAction::triggered, this, &TFahrplanForm::MenuItemSchliessenClick);
    // Created empty. GitterEinrichten opens it instead of PopupTabelle when the grid's "PopupMenu"
    // property names it.
    PopupMenuFahrtAttribute = Benannt(new QMenu(this), "PopupMenuFahrtAttribute");
}

// Stacks the central widget top to bottom: toolbar, data bar, day label, main grid (the only part
// that stretches), service grid (hidden) and info line. It then adds the status bar, the corner
// cover and the clock timer, and connects the toolbar buttons.
void TFahrplanForm::PanelsAnlegen() {
    auto* mitte = Benannt(new QWidget(this), "PanelFahrplan");
    auto* layout = new QVBoxLayout(mitte);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);

    PanelToolBar = Benannt(new QWidget(mitte), "PanelToolBar");
    auto* werkzeuge = new TUeberlaufLayout(PanelToolBar);
    werkzeuge->setContentsMargins(2, 1, 2, 1);
    SpeedButtonOffnen = Werkzeugknopf(PanelToolBar, "SpeedButtonOffnen", "Öffnen", "Fahrplan öffnen");
    SpeedButtonSpeichern =
        Werkzeugknopf(PanelToolBar, "SpeedButtonSpeichern", "Speichern", "Fahrplan speichern");
    // The three day buttons start without text. VerkehrstagBefehleBeschriften later sets their
    // abbreviations and tooltips.
    SpeedButtonVTagMoFr = Werkzeugknopf(PanelToolBar, "SpeedButtonVTagMoFrOffnen", "");
    SpeedButtonVTagSa = Werkzeugknopf(PanelToolBar, "SpeedButtonVTagSaOffnen", "");
    SpeedButtonVTagSo = Werkzeugknopf(PanelToolBar, "SpeedButtonVTagSoOffnen", "");
    SpeedButtonRichtung = Werkzeugknopf(PanelToolBar, "SpeedButtonRichtung", "<->", "Andere Richtung");
    SpeedButtonUmsteigeknotenZeigen =
        Werkzeugknopf(PanelToolBar, "SpeedButtonUmsteigeknotenZeigen", "Knoten", "Umsteigeknoten");
    SpeedButtonUmsteigeknotenZeigen->setCheckable(true);
    LabelUhrzeit = Benannt(new QLabel(PanelToolBar), "LabelUhrzeit");
    SpeedButtonEditModus = Werkzeugknopf(PanelToolBar, "SpeedButtonEditModus", "Editor", "Editier-Modus");
    SpeedButtonEditModus->setCheckable(true);
    for (QToolButton* b : {SpeedButtonOffnen, SpeedButtonSpeichern, SpeedButtonVTagMoFr, SpeedButtonVTagSa,
                           SpeedButtonVTagSo, SpeedButtonRichtung, SpeedButtonUmsteigeknotenZeigen})
        werkzeuge->addWidget(b);
    werkzeuge->addStretch(1);
    werkzeuge->addWidget(LabelUhrzeit);
    werkzeuge->addSpacing(8);
    werkzeuge->addWidget(SpeedButtonEditModus);
    layout->addWidget(PanelToolBar);

    PanelDaten = Benannt(new QWidget(mitte), "PanelDaten");
    auto* daten = new QHBoxLayout(PanelDaten);
    daten->setContentsMargins(2, 0, 2, 0);
    PanelVerkehrsmittel = Feld(PanelDaten, "PanelVerkehrsmittel");
    PanelLiniensymbol = Feld(PanelDaten, "PanelLiniensymbol");
    PanelLinie = Feld(PanelDaten, "PanelLinie");
    LabelLinie = Benannt(new QLabel(PanelLinie), "LabelLinie");
    auto* linie = new QHBoxLayout(PanelLinie);
    linie->setContentsMargins(4, 0, 4, 0);
    linie->addWidget(LabelLinie);
    PanelRichtung = Feld(PanelDaten, "PanelRichtung");
    PanelVerlauf = Feld(PanelDaten, "PanelVerlauf");
    PanelUnternehmen = Feld(PanelDaten, "PanelUnternehmen");
    PanelMerkmale = Feld(PanelDaten, "PanelMerkmale");
    PanelLinFussnote = Feld(PanelDaten, "PanelLinFussnote");
    PanelLinFussnoteNr = Feld(PanelLinFussnote, "PanelLinFussnoteNr");
    PanelGeltungszeit = Feld(PanelDaten, "PanelGeltungszeit");
    ImageRolli = Benannt(new QLabel(PanelMerkmale), "ImageRolli");
    ImageFahrrad = Benannt(new QLabel(PanelMerkmale), "ImageFahrrad");
    ImageWLAN = Benannt(new QLabel(PanelMerkmale), "ImageWLAN");
    // The feature pictures and the footnote number start hidden.
    for (QLabel* bild : {ImageRolli, ImageFahrrad, ImageWLAN}) bild->hide();
    PanelLinFussnoteNr->hide();
    for (QLabel* feld : {PanelVerkehrsmittel, PanelLiniensymbol, PanelLinie, PanelRichtung})
        daten->addWidget(feld);
    // Only the route field stretches, so it takes the data bar's spare width.
    daten->addWidget(PanelVerlauf, 1);
    for (QLabel* feld : {PanelUnternehmen, PanelMerkmale, PanelLinFussnote, PanelGeltungszeit})
        daten->addWidget(feld);
    layout->addWidget(PanelDaten);

    PanelVTag = Feld(mitte, "PanelVTag");
    PanelVTag->setAlignment(Qt::AlignCenter);
    layout->addWidget(PanelVTag);

    StringGrid1 = Benannt(new TMyDrawGrid(mitte), "StringGrid1");
    StringGrid1->ColSizing = false;
    StringGrid1->ZellenAuswahl = true;
    layout->addWidget(StringGrid1, 1);
    // The service grid has no fixed rows and five rows, starts hidden, and follows the main grid's
    // horizontal scrolling as set up in GitterEinrichten.
    StringGrid2 = Benannt(new TMyDrawGrid(mitte), "StringGrid2");
    StringGrid2->ColSizing = false;
    StringGrid2->ZellenAuswahl = true;
    StringGrid2->SetFixedRows(0);
    StringGrid2->SetRowCount(5);
    StringGrid2->hide();
    layout->addWidget(StringGrid2);

    PanelInfoZeile = Benannt(new QWidget(mitte), "PanelInfoZeile");
    auto* info = new QHBoxLayout(PanelInfoZeile);
    info->setContentsMargins(2, 0, 2, 0);
    ImageInfoZeile = Benannt(new QLabel(PanelInfoZeile), "ImageInfoZeile");
    info->addWidget(ImageInfoZeile, 1);
    SpeedButtonFussnoten = Werkzeugknopf(PanelInfoZeile, "SpeedButtonFussnoten", "Fußnoten");
    SpeedButtonVerlauf = Werkzeugknopf(PanelInfoZeile, "SpeedButtonVerlauf", "Verlauf");
    SpeedButtonAnschluss = Werkzeugknopf(PanelInfoZeile, "SpeedButtonAnschluss", "Anschluss");
    SpeedButtonAbAn = Werkzeugknopf(PanelInfoZeile, "SpeedButtonAbAn", "Ab/An");
    SpeedButtonEingaberichtung =
        Werkzeugknopf(PanelInfoZeile, "SpeedButtonEingaberichtung", "->", "Eingaberichtung");
    SpeedButtonEingaberichtung->setCheckable(true);
    for (QToolButton* b : {SpeedButtonFussnoten, SpeedButtonVerlauf, SpeedButtonAnschluss, SpeedButtonAbAn}) {
        b->setCheckable(true);
        info->addWidget(b);
    }
    info->addWidget(SpeedButtonEingaberichtung);
    layout->addWidget(PanelInfoZeile);
    setCentralWidget(mitte);

    StatusBar1 = Benannt(new QStatusBar(this), "StatusBar1");
    // Two status panels with minimum widths of 90 and 200 pixels. Only the second has stretch 1,
    // so it takes the spare width. StatusTextSetzen writes to the first.
    for (int i = 0; i < 2; ++i) {
        StatusPanel[i] = new QLabel(StatusBar1);
        StatusPanel[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        StatusPanel[i]->setMinimumWidth(i == 0 ? 90 : 200);
        StatusBar1->addWidget(StatusPanel[i], i);
    }
    setStatusBar(StatusBar1);

    // The cover over the fixed corner of the grid.
    PanelAbdeck = Benannt(new QFrame(StringGrid1), "PanelAbdeck");
    PanelAbdeck->setAutoFillBackground(true);
    ImageAbdeck = Benannt(new QLabel(PanelAbdeck), "ImageAbdeck");
    RichEditFussnoten = Benannt(new QTextEdit(PanelAbdeck), "RichEditFussnoten");
    RichEditFussnoten->setReadOnly(true);
    RichEditFussnoten->hide();

    // FormCreate sets the interval and starts the timer.
    TimerUhrzeit = Benannt(new QTimer(this), "TimerUhrzeit");

    connect(SpeedButtonOffnen, &QToolButton::clicked, this, &TFahrplanForm::MenuItemOffnenClick);
    connect(SpeedButtonSpeichern, &QToolButton::clicked, this, &TFahrplanForm::ActionSpeichernExecute);
    connect(SpeedButtonEditModus, &QToolButton::clicked, this, &TFahrplanForm::MenuItemEditModusClick);
    connect(SpeedButtonVTagMoFr, &QToolButton::clicked, this, [this] { FModell->VarianteOffnen(1, {}); });
    connect(SpeedButtonVTagSa, &QToolButton::clicked, this, [this] { FModell->VarianteOffnen(2, {}); });
    connect(SpeedButtonVTagSo, &QToolButton::clicked, this, [this] { FModell->VarianteOffnen(3, {}); });
    connect(SpeedButtonRichtung, &QToolButton::clicked, this, [this] { FModell->VarianteOffnen(14, {}); });
    // clicked(bool) passes the new checked state. Toggling transfer nodes also changes the grid
    // layout.
    connect(SpeedButtonUmsteigeknotenZeigen, &QToolButton::clicked, this, [this](bool an) {
        UmsteigeknotenZeigen(an);
        GitterDimensionieren();
    });
}

// The step order matters. Menus come before any Aktion lookup, panels before the settings are
// applied, and both command helpers before ModusAnwenden, which forwards to EditorBindung. The
// start plan is opened only after the grid is set up, and the clock starts last.
void TFahrplanForm::FormCreate() {
    TGrundEinstellungen* grund = GrundEinstellungen;
    TEditorEinstellungen* editor = EditorEinstellungen;
    TDesktopEinstellungen* desktop = DesktopEinstellungen;
    // 1.
    const QIcon symbol = LoadIconByName("QDFAHRPLANICON");
    if (!symbol.isNull()) setWindowIcon(symbol);
    // Button-face background when line colours are used; window background otherwise, and also
    // without basic settings.
    Hintergrundfarbe = grund && grund->LinienfarbenVerwenden ? ButtonFaceColor() : clWindow;
    MenuesAnlegen();
    PanelsAnlegen();
    BefehleAnlegen();
    AusgabeBefehle = new TFahrplanAusgabeBefehle(*this);
    AusgabeBefehle->BefehleAnlegen();
    EditorBindung = new TFahrplanEditorBindung(*this);
    // Read before the symbol font is applied to PanelLinie. LabelLinie is its child and inherits
    // that font through Qt's font propagation, so reading later would give the symbol font's size.
    LinienSchriftGrosse = LabelLinie->font().pointSize();
    // 2. Pictures only on these buttons; the symbol font on the line panel.
    BildknopfMachen(SpeedButtonSpeichern, QStyle::SP_DialogSaveButton);
    QFont symbole = PanelLinie->font();
    symbole.setFamily(QtSchriftName(SymbolSchriftName));
    PanelLinie->setFont(symbole);
    // 4. The history of this window starts as a copy of the stored one.
    if (editor) FModell->History.Assign(editor->FahrplanHistory);
    // 5. Size step and display options.
    SchriftGrosseSetzen(editor ? std::clamp(editor->SchriftGroBe, 0, 1) : 0);
    // Each setter stores the flag in the model and sets the menu check mark.
    if (editor) AnzeigeOptionenUebernehmen(*editor);
    // Stop numbers and transfer nodes always start off, whatever state was stored.
    HStNummernZeigen(false);
    UmsteigeknotenZeigen(false);
    // 6.
    GeandertSetzen(false);
    // The default size is set before placement, so the centring below works from 820 by 560.
    resize(820, 560);
    // 7. The first window takes the stored placement; a window without one opens in the middle of the
    // screen (each further window a little lower right), whole on the screen with its frame.
    const bool gespeichert =
        FahrplanfensterAnzahl() == 1 && desktop &&
        FormGrenzenSetzen(this, desktop->FahrplanForm.GetBounds(), desktop->FahrplanForm.GetState(), false);
    // Only the first window can use the stored bounds; the others, or a failed restore, are placed
    // from the screen size. For example, the third window on a 1920 by 1080 screen is shifted by
    // 24*2 = 48, giving left (1920-820)/2+48 = 598 and top (1080-560)/3+48 = 221.
    if (const QSize schirm = BildschirmGroesse(); !gespeichert && !schirm.isEmpty()) {
        const int versatz = 24 * std::max(0, FahrplanfensterAnzahl() - 1);
        const int links = std::max(0, (schirm.width() - width()) / 2) + versatz;
        const int oben = std::max(0, (schirm.height() - height()) / 3) + versatz;
        FormGrenzenSetzen(this, {links, oben, links + width(), oben + height()}, TWindowData::StateNormal, false);
    }
    // Records the normal bounds now, so a window closed before any move still saves valid bounds.
    NormalGrenzenMerken();
    // 8. A new window starts in view mode; the other windows and the stored choice stay as they are.
    FModell->EditModusAnfangen();
    // 10. Palette and grid metrics.
    FZeichnung->Palette.FarbenSetzen();
    // The drawing measures with the window's vertical logical DPI.
    FZeichnung->PixelsPerInch = logicalDpiY();
    // Colours are applied only after the palette has computed them.
    FarbenAnwenden();
    // 11.
    GitterEinrichten();
    // 12.
    FModell->SucheVorwarts = true;
    // Starts the same-stop marking from stop 1.
    FModell->GleicheHaltestellenMarkieren(1);
    // Buttons are flat unless the basic settings turn that off; without settings they are flat.
    SpeedButtonsFlachSetzen(this, !grund || grund->FlacheSpeedButtons);
    // 13. The captions of the traffic-day commands.
    VerkehrstagBefehleBeschriften();
    // 15. Grid lines and bars.
    LeistenUebernehmen(editor);
    // Uses the check state that LeistenUebernehmen has just restored.
    GitterZeigen(Aktion("MenuItemGitterZeigen")->isChecked());
    // Replaces the grid font set in SchriftGrosseSetzen with the configured face in bold at the
    // same size.
    GitterSchriftSetzen();
    DienstzeilenSchriftSetzen();
    // 16.
    for (QLabel* panel : {PanelVerkehrsmittel, PanelLinie, PanelRichtung})
        FarbenSetzen(panel, clWindow, clWindowText);
    // These fields copy PanelRichtung's palette, so they get the window colours just set on it.
    for (QLabel* panel : {PanelLinFussnote, PanelUnternehmen, PanelVerlauf, PanelMerkmale, PanelGeltungszeit})
        panel->setPalette(PanelRichtung->palette());
    // 17.
    InfoZeilenArtSetzen(editor ? editor->InfoZeile : 0);
    // Checked by default when there are no desktop settings. It is connected only after being set,
    // and setChecked does not emit triggered anyway.
    Aktion("ActionHeutigeFahrtenKennzeichnen")
        ->setChecked(!desktop || desktop->EditorHeutigeFahrtenKennzeichnen);
    connect(Aktion("ActionHeutigeFahrtenKennzeichnen"), &QAction::triggered, this,
            &TFahrplanForm::ActionHeutigeFahrtenKennzeichnenExecute);
    // Builds the header rows, fixed columns and captions for the starting view mode before any
    // plan is opened.
    ModusAnwenden();
    // 18. The plan of the last window.
    Startplan();
    TimerUhrzeit->setInterval(1000);
    // Called once straight away, so the clock shows before the first one-second tick.
    TimerUhrzeitTimer();
    TimerUhrzeit->start();
}

// The stored display options of the editor.
void TFahrplanForm::AnzeigeOptionenUebernehmen(const TEditorEinstellungen& editor) {
    TaxistandeZeigen(editor.Taxistande);
    StadtRadStationenZeigen(editor.StadtRadStationen);
    BrechpunkteZeigen(editor.Brechpunkte);
    MastenZeigen(editor.MastenZeigen);
    BarrierefreiheitZeigen(editor.BehindertengerechteHSt);
    AusstattungInTooltip(editor.HStAusstattungInTooltip);
}

// Row heights and column widths of both grids, their drawing, their common scrolling, the current cell
// and the context menus.
void TFahrplanForm::GitterEinrichten() {
    // Uses six fifths of the base column width, rounded: a base of 40 gives 40*6/5+0.5 = 48.5,
    // truncated to 48. This runs after SchriftGrosseSetzen and overrides its unscaled width until
    // that is called again.
    StringGrid1->SetDefaultRowHeight(DpiScaleY(Zeilenhoehen[SchriftGrosse]));
    StringGrid1->SetDefaultColWidth(
        Skaliert(static_cast<int>(Spaltenbreiten[SchriftGrosse] * 6.0 / 5.0 + 0.5)));
    StringGrid2->SetDefaultRowHeight(StringGrid1->DefaultRowHeight());
    StringGrid2->SetDefaultColWidth(StringGrid1->DefaultColWidth());
    StringGrid1->OnDrawCell = [this](QPainter& p, int c, int r, const QRect& rect, int zustand) {
        StringGrid1DrawCell(p, c, r, rect, zustand);
    };
    StringGrid2->OnDrawCell = [this](QPainter& p, int c, int r, const QRect& rect, int zustand) {
        StringGrid2DrawCell(p, c, r, rect, zustand);
    };
    // Two-way horizontal scroll sync. The inequality checks stop the two TopLeftChanged handlers
    // from triggering each other endlessly.
    connect(StringGrid1, &TMyDrawGrid::TopLeftChanged, this, [this] {
        if (StringGrid2->LeftCol() != StringGrid1->LeftCol()) StringGrid2->SetLeftCol(StringGrid1->LeftCol());
    });
    connect(StringGrid2, &TMyDrawGrid::TopLeftChanged, this, [this] {
        if (StringGrid1->LeftCol() != StringGrid2->LeftCol()) StringGrid1->SetLeftCol(StringGrid2->LeftCol());
    });
    connect(StringGrid1, &TMyDrawGrid::ZelleGewechselt, this, &TFahrplanForm::ZelleGewechselt);
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The grid's dynamic "PopupMenu" property picks the menu. Any value other than
    // "PopupMenuFahrtAttribute", including no value, gives PopupTabelle.
    connect(StringGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu* menu =
            StringGrid1->property("PopupMenu").toString() == QStringLiteral("PopupMenuFahrtAttribute")
                ? PopupMenuFahrtAttribute
                : PopupTabelle;
        menu->popup(StringGrid1->viewport()->mapToGlobal(p));
    });
}

// The captions of the traffic-day commands.
void TFahrplanForm::VerkehrstagBefehleBeschriften() {
    const std::array<QToolButton*, 3> vtagKnoepfe{SpeedButtonVTagMoFr, SpeedButtonVTagSa, SpeedButtonVTagSo};
    const std::array<const char*, 3> vtagItems{"MenuItemVTagMoFrOffnen", "MenuItemVTagSaOffnen",
                                               "MenuItemVTagSoOffnen"};
    // Days 1 to 3 get their abbreviation on the button and their full name in the tooltip. The
    // menu item gets the full name without the "&" that MenuesAnlegen put in front.
    for (int i = 0; i < 3; ++i) {
        const std::string name = VTagName(i + 1);
        vtagKnoepfe[static_cast<std::size_t>(i)]->setText(AnsiZuQString(VTagAbk(i + 1)));
        vtagKnoepfe[static_cast<std::size_t>(i)]->setToolTip(AnsiZuQString(name));
        Aktion(vtagItems[static_cast<std::size_t>(i)])->setText(AnsiZuQString(name));
        Aktion(vtagItems[static_cast<std::size_t>(i)])
            ->setStatusTip(AnsiZuQString("Öffnet den Fahrplan dieser Linie für " + name));
    }
}

// Grid lines and bars as stored (all shown without settings).
void TFahrplanForm::LeistenUebernehmen(const TEditorEinstellungen* editor) {
    // Without editor settings everything is shown. The grid lines are shown unless
    // GitterVerstecken is set.
    Aktion("MenuItemGitterZeigen")->setChecked(!editor || !editor->GitterVerstecken);
    Aktion("MenuItemWerkzeugleiste")->setChecked(!editor || editor->Werkzeugleiste);
    Aktion("MenuItemDatenzeile")->setChecked(!editor || editor->Datenleiste);
    Aktion("MenuItemFusszeileZeigen")->setChecked(!editor || editor->Infoleiste);
    Aktion("MenuItemStatusleiste")->setChecked(!editor || editor->Statusleiste);
    // Visibility is also set directly, so it is right even when a check state did not change and
    // toggled did not fire.
    PanelToolBar->setVisible(Aktion("MenuItemWerkzeugleiste")->isChecked());
    PanelDaten->setVisible(Aktion("MenuItemDatenzeile")->isChecked());
    PanelInfoZeile->setVisible(Aktion("MenuItemFusszeileZeigen")->isChecked());
    StatusBar1->setVisible(Aktion("MenuItemStatusleiste")->isChecked());
}

// Opens the line and day stored in the desktop settings. If none is stored, the first line of
// Linienliste is written there with day 1. With nothing stored and no list, no plan is opened.
void TFahrplanForm::Startplan() {
    TDesktopEinstellungen* desktop = DesktopEinstellungen;
    if (!desktop) return;
    if (desktop->EditorLinie.empty() && Linienliste && Linienliste->Count() > 0) {
        desktop->EditorLinie = Linienliste->GetLinie(0)->LINIE;
        desktop->EditorVTag = 1;
    }
    if (desktop->EditorLinie.empty()) return;
    FModell->LinienPlanOffnen(desktop->EditorLinie, desktop->EditorVTag, {}, false);
    const TLinienPlan& plan = FModell->Plan();
    if (EditorEinstellungen && EditorEinstellungen->AktZeitBeimLaden) {
        int hst = 0;
        // AktuelleFahrtSuchen returns a trip and fills hst through its reference argument.
        const int fahrt = FModell->AktuelleFahrtSuchen(0, hst);
        ZelleAnsteuern(fahrt, hst, false);
    } else {
        // The stored cell is clamped into the plan. A stored X of 40 with 25 trips gives 25, and a
        // plan with 0 trips gives max(1,0) = 1, so the column is 1.
        ZelleAnsteuern(std::min(std::max(1, plan.GetFahrtenAnzahl()), desktop->EditorX),
                       std::min(std::max(1, plan.GetHStAnz()), desktop->EditorY), false);
    }
}

// Writes this window's display state, bounds and current cell into the global settings. It runs
// once, from closeEvent or otherwise from the destructor.
void TFahrplanForm::FormDestroy() {
    TimerUhrzeit->stop();
    TEditorEinstellungen* editor = EditorEinstellungen;
    if (editor) {
        editor->FahrplanHistory.Assign(FModell->History);
        editor->Werkzeugleiste = Aktion("MenuItemWerkzeugleiste")->isChecked();
        editor->Datenleiste = Aktion("MenuItemDatenzeile")->isChecked();
        editor->Infoleiste = Aktion("MenuItemFusszeileZeigen")->isChecked();
        editor->Statusleiste = Aktion("MenuItemStatusleiste")->isChecked();
        editor->Taxistande = Aktion("MenuItemTaxistande")->isChecked();
        editor->StadtRadStationen = Aktion("MenuItemStadtRadStationen")->isChecked();
        editor->BehindertengerechteHSt = Aktion("MenuItemBehindertengerechteHSt")->isChecked();
        editor->HStAusstattungInTooltip = Aktion("MenuItemHStAusstattungInTooltip")->isChecked();
        editor->Brechpunkte = FModell->BrechpunkteZeigen;
        editor->MastenZeigen = FModell->MastenZeigen;
    }
    NormalGrenzenMerken();
    if (TDesktopEinstellungen* desktop = DesktopEinstellungen) {
        // QRect's right and bottom are inclusive, so 1 is added: a frame at left 100 with width
        // 820 has right 919 and is stored as 920.
        desktop->FahrplanForm.SetBounds({NormalGrenzen.left(), NormalGrenzen.top(), NormalGrenzen.right() + 1,
                                         NormalGrenzen.bottom() + 1});
        desktop->FahrplanForm.SetState(isMaximized()   ? TWindowData::StateMaximiert
                                       : isMinimized() ? TWindowData::StateMinimiert
                                                       : TWindowData::StateNormal);
        // The next window's Startplan reopens this line, day and cell.
        desktop->EditorLinie = FModell->Plan().Linie;
        desktop->EditorVTag = FModell->Plan().VTag;
        desktop->EditorX = AktuelleFahrt();
        desktop->EditorY = AktuelleHSt();
    }
}

void TFahrplanForm::closeEvent(QCloseEvent* ereignis) {
    // When SpeichernAbfragen returns false, the close is ignored and the window stays open with
    // its state untouched.
    if (!FModell->SpeichernAbfragen()) {
        ereignis->ignore();
        return;
    }
    ereignis->accept();
    FormDestroy();
    // Marks FormDestroy as done for the destructor, and leaves the list straight away so the count
    // drops before Qt deletes the window.
    FGeschlossen = true;
    std::erase(OffeneFenster(), this);
}

void TFahrplanForm::NormalGrenzenMerken() {
    // The frame's corner and the client area's size, as FormGrenzenSetzen takes them back.
    const QRect g = FormGrenzenRechteck(this);
    // When both corner coordinates are negative, the previously stored bounds are kept.
    if (g.left() < 0 && g.top() < 0) return;
    NormalGrenzen = g;
}

// ---- the view of the model --------------------------------------------------------------------------------

int TFahrplanForm::AktuelleFahrt() const {
    const int spalte = StringGrid1->Col();
    // A column of -1 means no current cell and gives trip 0.
    if (spalte < 0) return 0;
    return TFahrplanGitterZeichnung::SpalteZuFahrt(spalte, StringGrid1->FixedCols());
}

int TFahrplanForm::AktuelleHSt() const {
    const int zeile = StringGrid1->Row();
    // Row -1 gives stop 0, which callers treat as no current stop.
    return zeile < 0 ? 0 : FZeichnung->ZeileZuHSt(zeile);
}

void TFahrplanForm::AktuelleFahrtSetzen(int fahrt) {
    StringGrid1->SetCol(TFahrplanGitterZeichnung::FahrtZuSpalte(fahrt, StringGrid1->FixedCols()));
}

void TFahrplanForm::AktuelleHStSetzen(int hst) {
    StringGrid1->SetRow(FZeichnung->HStZuZeile(hst));
}

// Clamps the trip and stop into 1 to count, then chooses the scroll position. With sichtbar it
// scrolls as little as possible: column 25 with left column 10 and 10 visible columns gives left
// column 16. Otherwise it puts the cell about three places from the fixed area: column 20, 10
// visible, 2 fixed, 40 columns gives min(max(20-3,2),30) = 17.
void TFahrplanForm::ZelleAnsteuern(int fahrt, int hst, bool sichtbar) {
    const TLinienPlan& plan = FModell->Plan();
    fahrt = std::max(1, std::min(fahrt, plan.GetFahrtenAnzahl()));
    hst = std::max(1, std::min(hst, plan.GetHStAnz()));
    TMyDrawGrid* g = StringGrid1;
    const int c = TFahrplanGitterZeichnung::FahrtZuSpalte(fahrt, g->FixedCols());
    const int r = FZeichnung->HStZuZeile(hst);
    int links = g->LeftCol();
    int oben = g->TopRow();
    const int spalten = g->VisibleColCount();
    const int zeilen = g->VisibleRowCount();
    if (sichtbar) {
        if (c < links) links = c;
        if (c >= links + spalten) links = c - spalten + 1;
        if (r < oben) oben = r;
        if (r >= oben + zeilen) oben = r - zeilen + 1;
    } else {
        links = std::min(std::max(c - std::min(3, spalten - 1), g->FixedCols()), g->ColCount() - spalten);
        oben = std::min(std::max(r - std::min(3, zeilen - 1), g->FixedRows()), g->RowCount() - zeilen);
    }
    // Nothing moves when the target lies outside the grid's current row or column count.
    if (c < g->ColCount() && r < g->RowCount()) {
        g->SetCol(c);
        g->SetRow(r);
        g->SetTopRow(oben);
        g->SetLeftCol(links);
    }
}

void TFahrplanForm::KopfzeilenEinrichten() {
    // The fixed rows are two plus the header rows. For example, 4 fixed rows means 2 old header
    // rows; with 3 new ones and 30 rows the count becomes max(31,6) = 31 and the fixed rows 5.
    const int alt = std::max(0, StringGrid1->FixedRows() - 2);
    const int neu = FModell->KopfzeilenAnzahl;
    StringGrid1->SetRowCount(std::max(StringGrid1->RowCount() + neu - alt, neu + 3));
    StringGrid1->SetFixedRows(neu + 2);
    for (int z = 2; z < neu + 2; ++z) StringGrid1->SetRowHeight(z, StringGrid1->DefaultRowHeight());
    AbdeckungAnpassen();
}

void TFahrplanForm::StatusTextSetzen(const std::string& text) {
    StatusPanel[0]->setText(AnsiZuQString(text));
}

// The data goes into the dialog positioned at this window and is copied back only when the dialog
// is confirmed. On cancel, daten stays unchanged.
bool TFahrplanForm::LinieOffnenDialog(TLinieOffnenDaten& daten) {
    TLinieOffnenDialog dialog(this);
    FormPositionieren(&dialog, this, 1);
    dialog.Daten.Assign(daten);
    if (!dialog.Ausfuhren()) return false;
    daten.Assign(dialog.Daten);
    return true;
}

// Refreshes the whole view from the plan: title, data bar, direction commands, traffic day, grid
// size, menu states and info line.
void TFahrplanForm::Aktualisieren() {
    TitelSchreiben();
    const TLinienPlan& plan = FModell->Plan();
    // An external line name takes priority; without one, the line name without its direction is
    // shown.
    LabelLinie->setText(AnsiZuQString(plan.ExtLinie.empty() ? LinieOhneRichtung(plan.Linie) : plan.ExtLinie));
    PanelRichtung->setText(AnsiZuQString(LinienRichtung(plan.Linie)));
    PanelGeltungszeit->setText(AnsiZuQString(plan.Geltungszeit));
    // The other direction is offered only when the line has a direction and the overall index
    // lists the opposite line for the same traffic day.
    const bool gegenrichtung = LinieHatRichtung(plan.Linie) && Gesamtfahrplan &&
                               Gesamtfahrplan->Index.IndexOf(LinieGegenrichtung(plan.Linie), plan.VTag) >= 0;
    Aktion("MenuItemAndereRichtung")->setEnabled(gegenrichtung);
    SpeedButtonRichtung->setEnabled(gegenrichtung);
    PanelsSchreiben();
    VerkehrstagAnzeigen();
    GitterDimensionieren();
    MenuZustandeSetzen(0);
    InfoZeile.Schluessel = -1;
    InfoZeileZeichnen();
}

void TFahrplanForm::TitelSchreiben() {
    const TLinienPlan& plan = FModell->Plan();
    setWindowTitle(AnsiZuQString(FahrplanFensterTitel(plan.Linie, plan.VTag, IstEditModus())));
}

// ---- modes
// --------------------------------------------------------------------------------------------------

bool TFahrplanForm::IstEditModus() const {
    return FModell->IstEditModus();
}

void TFahrplanForm::EditModusSetzen(bool an) {
    // A repeat request for the current mode does nothing, so the view is not rebuilt.
    if (an == IstEditModus()) return;
    FModell->EditModusMerken(an);
    ModusAnwenden();
}

void TFahrplanForm::ModusAnwenden() {
    // The cell and left column are saved first, because switching mode changes the fixed columns
    // (3 in edit mode, 2 otherwise) and rebuilds the grid.
    const int fahrt = AktuelleFahrt();
    const int hst = AktuelleHSt();
    const int links = StringGrid1->LeftCol();
    const int festeSpalten = StringGrid1->FixedCols();
    const bool edit = IstEditModus();
    PanelToolBar->setFixedHeight(DpiScaleY(28));
    // The system menu is shown only when the extended settings enable system functions.
    if (QMenu* system = findChild<QMenu*>(QStringLiteral("MenuSystem")))
        system->menuAction()->setVisible(ErweiterteEinstellungen &&
                                         ErweiterteEinstellungen->SystemFunktionen);
    Aktion("ActionSpeichern")->setVisible(edit);
    SpeedButtonSpeichern->setVisible(edit);
    SpeedButtonEingaberichtung->setVisible(edit);
    Aktion("MenuItemEditModus")->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Space));
    // Each mode change resets the input direction and its button.
    FModell->Eingaberichtung = 0;
    SpeedButtonEingaberichtung->setChecked(false);
    // Leaving edit mode clears the reference trip and resets the plan's bold markings.
    if (!edit) {
        FModell->Referenzfahrt = 0;
        FModell->Plan().FettMarkierungVorgeben();
    }
    Aktion("MenuItemEditModus")->setChecked(edit);
    SpeedButtonEditModus->setChecked(edit);
    if (EditorBindung) EditorBindung->ModusAnwenden(edit);
    AbdeckungAnpassen();
    FModell->KopfzeilenBerechnen();
    KopfzeilenEinrichten();
    Aktualisieren();
    if (fahrt >= 1 && hst >= 1) ZelleAnsteuern(fahrt, hst, true);
    // Shifts the left column by the change in fixed columns: left column 10 with 2 fixed columns
    // becomes 11 after switching to 3.
    StringGrid1->SetLeftCol(links + StringGrid1->FixedCols() - festeSpalten);
    // Rebuilding the view does not count as an edit.
    GeandertSetzen(false);
}

void TFahrplanForm::GeandertSetzen(bool geaendert) {
    FModell->GeandertSetzen(geaendert);
}

// ---- layout
// -------------------------------------------------------------------------------------------------

void TFahrplanForm::SchriftGrosseSetzen(int stufe) {
    // Only steps 0 and 1 exist; the step indexes the height, width, size and grid-2-height tables.
    SchriftGrosse = std::clamp(stufe, 0, 1);
    FZeichnung->Stufe = SchriftGrosse;
    FZeichnung->Zeilenhoehe = DpiScaleY(Zeilenhoehen[SchriftGrosse]);
    FZeichnung->ZeilennummerAbstand = Skaliert(16);
    for (TMyDrawGrid* g : {StringGrid1, StringGrid2}) {
        g->SetDefaultColWidth(Skaliert(Spaltenbreiten[SchriftGrosse]));
        g->SetDefaultRowHeight(DpiScaleY(Zeilenhoehen[SchriftGrosse]));
        QFont f = g->font();
        f.setPointSize(Schriftgroessen[SchriftGrosse]);
        g->setFont(f);
    }
    StringGrid2->setFixedHeight(DpiScaleY(Gitter2Hoehen[SchriftGrosse]));
    // Keeps the current grid-line state. When the action cannot be found, grid lines are shown.
    GitterZeigen(Aktion("MenuItemGitterZeigen") ? Aktion("MenuItemGitterZeigen")->isChecked() : true);
}

void TFahrplanForm::GitterZeigen(bool an) {
    const int hoehe = DpiScaleY(Zeilenhoehen[SchriftGrosse]);
    StringGrid1->SetDefaultRowHeight(hoehe);
    StringGrid1->SetRowHeight(0, hoehe);
    // Row 1 is twice the scaled step height plus 2 points: DpiScaleY(h+2)*2.
    StringGrid1->SetRowHeight(1, 2 * DpiScaleY(Zeilenhoehen[SchriftGrosse] + 2));
    // Only the third flag follows the argument; the other three are fixed.
    StringGrid1->SetGridLines(true, true, an, false);
    FZeichnung->GitterZeigen = an;
    FZeichnung->GrundlinienAbstand = 3;
    AbdeckungAnpassen();
}

void TFahrplanForm::GitterSchriftSetzen() {
    // Falls back to Arial when no editor font is configured.
    FZeichnung->Schriftart = ErweiterteEinstellungen && !ErweiterteEinstellungen->EditorSchriftart.empty()
                                 ? ErweiterteEinstellungen->EditorSchriftart
                                 : std::string("Arial");
    QFont f(QtSchriftName(FZeichnung->Schriftart));
    f.setPointSize(Schriftgroessen[SchriftGrosse]);
    f.setBold(true);
    StringGrid1->setFont(f);
}

void TFahrplanForm::DienstzeilenSchriftSetzen() {
    QFont f(QtSchriftName(FZeichnung->Schriftart));
    f.setPointSize(Schriftgroessen[SchriftGrosse]);
    StringGrid2->setFont(f);
}

void TFahrplanForm::FarbenAnwenden() {
    const TFahrplanPalette& p = FZeichnung->Palette;
    auto anwenden = [](TMyDrawGrid* g, TFarbe grund, TFarbe text) {
        QPalette pal = g->palette();
        pal.setColor(QPalette::Base, FarbeAlsQColor(grund));
        pal.setColor(QPalette::Button, FarbeAlsQColor(grund));
        pal.setColor(QPalette::Text, FarbeAlsQColor(text));
        g->setPalette(pal);
    };
    anwenden(StringGrid1, p.FarbeGrund, p.FarbeText);
    // The service grid has its own colour pair, separate from the main grid.
    anwenden(StringGrid2, p.FarbeDienstzeilenGrund, p.FarbeDienstzeilenText);
    // Lets queued events run, palette changes among them, before the repaint is requested. Any
    // other pending events run here too.
    QCoreApplication::processEvents();
    StringGrid1->viewport()->update();
    StringGrid2->viewport()->update();
}

void TFahrplanForm::AbdeckungAnpassen() {
    if (!PanelAbdeck) return;
    // The cover spans the first two columns plus 1 pixel. Its height is the sum of the fixed rows,
    // each plus 1, minus 1: four fixed rows of 20 give 83.
    const int breite = StringGrid1->ColWidth(0) + StringGrid1->ColWidth(1) + 1;
    int hoehe = -1;
    for (int z = 0; z < StringGrid1->FixedRows(); ++z) hoehe += StringGrid1->RowHeight(z) + 1;
    PanelAbdeck->setGeometry(StringGrid1->viewport()->x(), StringGrid1->viewport()->y(), breite,
                             std::max(1, hoehe));
    ImageAbdeck->setGeometry(0, 0, breite, std::max(1, hoehe));
    // Raised so it stays above the grid's viewport.
    PanelAbdeck->raise();
}

void TFahrplanForm::GitterDimensionieren() {
    const TLinienPlan& plan = FModell->Plan();
    const bool edit = IstEditModus();
    // Edit mode adds one fixed column and one column. With 25 trips that is 28 columns, 3 of them
    // fixed; an empty plan still gets at least one trip column.
    const int feste = edit ? 3 : 2;
    const int spalten = std::max(plan.GetFahrtenAnzahl(), 1) + 2 + (edit ? 1 : 0);
    // Stop rows plus the two top rows (at least 3), plus the header rows: 0 stops with 2 header
    // rows gives 5.
    const int zeilen = std::max(plan.GetHStAnz() + 2, 3) + FModell->KopfzeilenAnzahl;
    for (TMyDrawGrid* g : {StringGrid1, StringGrid2}) {
        g->SetColCount(spalten);
        g->SetFixedCols(feste);
    }
    StringGrid1->SetRowCount(zeilen);
    // Scaled before dividing by 30: 20 characters at a scaled width of 150 give 100 pixels.
    const int namensbreite = FModell->NamensspaltenZeichen() * Skaliert(Namensbreiten[SchriftGrosse]) / 30;
    StringGrid1->SetColWidth(0, Skaliert(Spaltenbreiten[SchriftGrosse]));
    StringGrid1->SetColWidth(1, namensbreite);
    // The service grid copies the fixed column widths so its columns line up with the main grid.
    for (int c = 0; c < feste; ++c) StringGrid2->SetColWidth(c, StringGrid1->ColWidth(c));
    AbdeckungAnpassen();
    StringGrid1->viewport()->update();
    StringGrid2->viewport()->update();
    const int fahrt = AktuelleFahrt();
    const int hst = AktuelleHSt();
    // The current cell is re-aimed only when the plan has both trips and stops.
    if (plan.GetFahrtenAnzahl() > 0 && plan.GetHStAnz() > 0) ZelleAnsteuern(fahrt, hst, true);
}

// ---- drawing
// ------------------------------------------------------------------------------------------------

void TFahrplanForm::StringGrid1DrawCell(QPainter& painter, int spalte, int zeile, const QRect& rechteck,
                                        int zustand) {
    TGitterZellenOrt ort;
    ort.Spalte = spalte;
    ort.Zeile = zeile;
    // Copies the rectangle as left, top, right and bottom, where Qt's right and bottom are
    // inclusive pixels.
    ort.Rechteck = {rechteck.left(), rechteck.top(), rechteck.right(), rechteck.bottom()};
    ort.Fokussiert = (zustand & gdFocused) != 0;
    ort.FesteSpalten = StringGrid1->FixedCols();
    ort.AktuelleZeile = StringGrid1->Row();
    // The drawing describes the cell from its position and state; FahrplanZelleZeichnen then
    // paints that description through the enhanced canvas.
    const TFahrplanZelle zelle = FZeichnung->Beschreiben(ort);
    TCanvas canvas(&painter);
    TEnhCanvas enh(&canvas, SpecialCharacters);
    FahrplanZelleZeichnen(enh, zelle);
}

void TFahrplanForm::StringGrid2DrawCell(QPainter& painter, int spalte, int zeile, const QRect& rechteck,
                                        int zustand) {
    TGitterZellenOrt ort;
    ort.Spalte = spalte;
    ort.Zeile = zeile;
    ort.Rechteck = {rechteck.left(), rechteck.top(), rechteck.right(), rechteck.bottom()};
    ort.Fokussiert = (zustand & gdFocused) != 0;
    ort.FesteSpalten = StringGrid2->FixedCols();
    // The service grid has no current row, so AktuelleZeile is left unset here.
    const TFahrplanZelle zelle = FZeichnung->DienstzeileBeschreiben(ort);
    TCanvas canvas(&painter);
    TEnhCanvas enh(&canvas, SpecialCharacters);
    FahrplanZelleZeichnen(enh, zelle);
}

void TFahrplanForm::ZelleGewechselt() {
    const int zeile = StringGrid1->Row();
    // Same-stop marking and menu states are updated only on a row change; the info line is redrawn
    // on every cell change.
    if (zeile != FLetzteZeile) {
        FLetzteZeile = zeile;
        const int hst = AktuelleHSt();
        if (hst >= 1) FModell->GleicheHaltestellenMarkieren(hst);
        StringGrid1->viewport()->update();
        MenuZustandeSetzen(0);
    }
    InfoZeileZeichnen();
}

// ---- commands
// -----------------------------------------------------------------------------------------------

void TFahrplanForm::MenuItemOffnenClick() {
    // Code 0 is what the open command passes to VarianteOffnen.
    FModell->VarianteOffnen(0, {});
}

void TFahrplanForm::MenuItemSchliessenClick() {
    close();
}

void TFahrplanForm::MenuItemEditModusClick() {
    // The click has already toggled the check marks. When leaving edit mode is refused, they are
    // set back to edit mode.
    if (IstEditModus() && !FModell->SpeichernAbfragen()) {
        Aktion("MenuItemEditModus")->setChecked(true);
        SpeedButtonEditModus->setChecked(true);
        return;
    }
    EditModusSetzen(!IstEditModus());
}

void TFahrplanForm::MenuItemGitterZeigenClick() {
    const bool an = Aktion("MenuItemGitterZeigen")->isChecked();
    // Stored inverted, because the setting records hidden grid lines.
    if (EditorEinstellungen) EditorEinstellungen->GitterVerstecken = !an;
    GitterZeigen(an);
}

void TFahrplanForm::ActionSpeichernExecute() {
    // Saving is ignored outside edit mode, even when the command is reached some other way.
    if (!IstEditModus()) return;
    FModell->Speichern();
    Aktualisieren();
}

void TFahrplanForm::ActionSpaltenMarkAnfangExecute() {
    FModell->SpaltenMarkAnfang();
    StringGrid1->viewport()->update();
}

void TFahrplanForm::ActionSpaltenMarkEndeExecute() {
    FModell->SpaltenMarkEnde();
    StringGrid1->viewport()->update();
}

void TFahrplanForm::ActionHeutigeFahrtenKennzeichnenExecute() {
    // The check mark takes the state the model returns after toggling, so it stays in step with
    // the model.
    Aktion("ActionHeutigeFahrtenKennzeichnen")->setChecked(FModell->HeutigeFahrtenKennzeichnenUmschalten());
    StringGrid1->viewport()->update();
}

void TFahrplanForm::TaxistandeZeigen(bool an) {
    // Each display setter changes only the model flag and the check mark. setChecked does not emit
    // triggered, so there is no recursion; callers resize the grid themselves.
    FModell->TaxistandeZeigen = an;
    Aktion("MenuItemTaxistande")->setChecked(an);
}

void TFahrplanForm::StadtRadStationenZeigen(bool an) {
    FModell->StadtRadStationenZeigen = an;
    Aktion("MenuItemStadtRadStationen")->setChecked(an);
}

void TFahrplanForm::HStNummernZeigen(bool an) {
    FModell->HStNummernZeigen = an;
    Aktion("MenuItemHStNummernZeigen")->setChecked(an);
}

void TFahrplanForm::BrechpunkteZeigen(bool an) {
    FModell->BrechpunkteZeigen = an;
    Aktion("MenuItemBrechpunkteZeigen")->setChecked(an);
}

void TFahrplanForm::MastenZeigen(bool an) {
    FModell->MastenZeigen = an;
    Aktion("MenuItemMastenZeigen")->setChecked(an);
}

void TFahrplanForm::BarrierefreiheitZeigen(bool an) {
    FModell->BarrierefreiheitZeigen = an;
    Aktion("MenuItemBehindertengerechteHSt")->setChecked(an);
}

void TFahrplanForm::AusstattungInTooltip(bool an) {
    FModell->AusstattungInTooltip = an;
    Aktion("MenuItemHStAusstattungInTooltip")->setChecked(an);
}

void TFahrplanForm::UmsteigeknotenZeigen(bool an) {
    FModell->UmsteigeknotenZeigen = an;
    Aktion("MenuItemUmsteigeknotenZeigen")->setChecked(an);
    // This option also has a toolbar button, kept in step with the menu check.
    SpeedButtonUmsteigeknotenZeigen->setChecked(an);
}
