/*
 * Implements the line-sketch window: a toolbar and a context menu that share one set of handlers,
 * and a scrolled paint widget on which the TLinienskizze is drawn at a zoom factor. The
 * constructor restores the properties and zone choice from the desktop settings and creates a
 * TLinienskizzenAufbau, which adds lines to the sketch and calls Neuzeichnen back. It also loads
 * background stops, area labels and boundaries; the destructor writes the properties, zones and
 * window bounds back. Most changes end in Neuzeichnen, which schedules a repaint and runs
 * Aktualisieren to set which commands are enabled and checked. Screen, print and clipboard output
 * all go through LinienskizzeAusgeben, with different output kinds and sizes.
 */
#include "line_outputs/ui/linienskizze/LinienskizzenForm.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "foundation/SystemHelfer.h"
#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/DBDruckForm.h"
#include "foundation/ui/DruckzielWahren.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/FensterDienste.h"
#include "foundation/ui/FormHelfer.h"
#include "line_outputs/linienskizze/Reisezeitfarben.h"
#include "line_outputs/linienskizze/SkizzenAusgabe.h"
#include "line_outputs/linienskizze/SkizzenDaten.h"
#include "line_outputs/linienskizze/SkizzenExporte.h"
#include "line_outputs/ui/linienskizze/FahrtwunschlisteErstellenDialog.h"
#include "line_outputs/ui/linienskizze/LinienskizzenEigenschaftenDialog.h"
#include "line_outputs/ui/linienskizze/TarifzonenplanDialog.h"
#include "planner/fahrt/Reisezeiten.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "settings/programm/TarifzonenplanWieVerbund.h"
#include "shell/ui/auswahl/LinieOffnenDialog.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/SymbolTexte.h"

namespace {

// File-dialog filters are written as description|pattern pairs separated by |; they serve the stop
// export, the journey-request list and the travel-time import.
const char* const CsvFilter = "CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*";
const char* const FwlFilter = "Fahrtwunschlisten (*.txt)|*.txt|Alle Dateien (*.*)|*.*";
const char* const TxtFilter = "Reisezeiten (*.txt)|*.txt|Alle Dateien (*.*)|*.*";

// Writes the lines (CR LF after each) to the file; a failure shows its message.
void SkZeilenSchreiben(const std::vector<std::string>& zeilen, const std::string& dateiName) {
    TMyStringList liste;
    for (const std::string& z : zeilen) liste.Add(z);
    try {
        liste.SaveToFile(dateiName);
    } catch (const std::exception& e) {
        // The error is reported rather than rethrown, so a failed write leaves the window usable.
        MyMessageDlg(e.what(), mdFehler, Knopf(mbOK), 0);
    }
}

// Creates a toolbar button labelled by text alone, since no icon is set here, with a tooltip as
// the longer description.
QToolButton* SkKnopf(QWidget* eltern, const char* name, const char* text, const char* hinweis) {
    auto* b = new QToolButton(eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(AnsiZuQString(text));
    b->setToolTip(AnsiZuQString(hinweis));
    return b;
}

QAction* SkEintrag(QMenu* menu, const char* name, const char* text) {
    QAction* a = menu->addAction(AnsiZuQString(text));
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

// Both ends of every route are stop numbers; the sketch "has routes" when one route exists.
bool SkHatRouten(const TLinienskizze& s) {
    return s.Routen.Count() > 0;
}

}  // namespace

TLinienskizzenForm::TLinienskizzenForm(QWidget* owner, const THaltestellen* hstListe)
    : QDialog(owner), FSkizze(std::make_unique<TLinienskizze>()), FHStListe(hstListe) {
    setObjectName(QStringLiteral("LinienskizzenForm"));
    // Closing deletes the window, which runs the destructor that stores the settings. For this
    // reason openers release their unique_ptr before show.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    setWindowTitle(AnsiZuQString("Grafischer Linienverlauf - Quorada"));
    // The icon is optional; if the resource is missing, the default window icon stays.
    const QIcon symbol = LoadIconByName("QDLINSKIZZICON");
    if (!symbol.isNull()) setWindowIcon(symbol);
    resize(720, 540);
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);

    PanelSymbole = new QWidget(this);
    PanelSymbole->setObjectName(QStringLiteral("PanelSymbole"));
    auto* leiste = new QHBoxLayout(PanelSymbole);
    leiste->setContentsMargins(2, 2, 2, 2);
    leiste->setSpacing(1);
    SpeedButtonDrucken = SkKnopf(PanelSymbole, "SpeedButtonDrucken", "Drucken", "Drucken");
    SpeedButtonLinienHinzufugen =
        SkKnopf(PanelSymbole, "SpeedButtonLinienHinzufugen", "Linien", "Linien hinzufügen");
    SpeedButtonPlus = SkKnopf(PanelSymbole, "SpeedButtonPlus", "+", "Vergrößern");
    SpeedButtonMinus = SkKnopf(PanelSymbole, "SpeedButtonMinus", "-", "Verkleinern");
    SpeedButtonEigenschaften = SkKnopf(PanelSymbole, "SpeedButtonEigenschaften", "Einst.", "Einstellungen");
    SpeedButtonTarifzonenPlan = SkKnopf(PanelSymbole, "SpeedButtonTarifzonenPlan", "Zonen", "Tarifzonenplan");
    SpeedButtonStadtgrenze = SkKnopf(PanelSymbole, "SpeedButtonStadtgrenze", "Stadt", "Stadtgrenze");
    SpeedButtonHStPlus = SkKnopf(PanelSymbole, "SpeedButtonHStPlus", "H+", "Mehr Haltstellenbeschriftungen");
    SpeedButtonHStMinus =
        SkKnopf(PanelSymbole, "SpeedButtonHStMinus", "H-", "Weniger Haltestellenbeschriftungen");
    SpeedButtonGroBraum = SkKnopf(PanelSymbole, "SpeedButtonGroBraum", "Großraum", "Großraum Varnholm");
    SpeedButtonStandard =
        SkKnopf(PanelSymbole, "SpeedButtonStandard", "Std.", "Standardeinstellungen wiederherstellen");
    SpeedButtonKreisnamen = SkKnopf(PanelSymbole, "SpeedButtonKreisnamen", "Kreise", "Kreiskennzeichen");
    // The three area switches are checkable so they can show the matching property; Aktualisieren
    // sets their checked state.
    for (QToolButton* b : {SpeedButtonStadtgrenze, SpeedButtonGroBraum, SpeedButtonKreisnamen})
        b->setCheckable(true);
    for (QToolButton* b :
         {SpeedButtonDrucken, SpeedButtonLinienHinzufugen, SpeedButtonPlus, SpeedButtonMinus,
          SpeedButtonEigenschaften, SpeedButtonTarifzonenPlan, SpeedButtonStadtgrenze, SpeedButtonHStPlus,
          SpeedButtonHStMinus, SpeedButtonGroBraum, SpeedButtonStandard, SpeedButtonKreisnamen})
        leiste->addWidget(b);
    leiste->addStretch(1);
    haupt->addWidget(PanelSymbole);

    ScrollBoxGrafik = new QScrollArea(this);
    ScrollBoxGrafik->setObjectName(QStringLiteral("ScrollBoxGrafik"));
    // The scroll area does not resize the paint box. The box keeps the size ZoomSetzen gives it,
    // and the scroll bars expose any overflow.
    ScrollBoxGrafik->setWidgetResizable(false);
    PaintBoxGrafik = new QWidget;
    PaintBoxGrafik->setObjectName(QStringLiteral("PaintBoxGrafik"));
    PaintBoxGrafik->setAutoFillBackground(false);
    // The form filters the paint box's paint events to draw the sketch. It also filters wheel
    // events on the paint box and the viewport to zoom or scroll; see eventFilter.
    PaintBoxGrafik->installEventFilter(this);
    ScrollBoxGrafik->setWidget(PaintBoxGrafik);
    ScrollBoxGrafik->viewport()->installEventFilter(this);
    haupt->addWidget(ScrollBoxGrafik, 1);

    PopupMenuLSkizze = new QMenu(this);
    PopupMenuLSkizze->setObjectName(QStringLiteral("PopupMenuLSkizze"));
    QMenu* m = PopupMenuLSkizze;
    PopupItemLinienHinzufugen = SkEintrag(m, "PopupItemLinienHinzufugen", "&Linien hinzufügen...");
    PopupItemTarifzonenplan = SkEintrag(m, "PopupItemTarifzonenplan", "&Tarifzonenplan...");
    PopupItemFahrtwunschliste = SkEintrag(m, "PopupItemFahrtwunschliste", "Fahrtw&unschliste erstellen...");
    PopupItemReisezeiten = SkEintrag(m, "PopupItemReisezeiten", "Reise&zeiten einlesen...");
    m->addSeparator();
    PopupItemDrucken = SkEintrag(m, "PopupItemDrucken", "&Drucken...");
    PopupItemKopieren = SkEintrag(m, "PopupItemKopieren", "&Kopieren");
    PopupItemHstExport = SkEintrag(m, "PopupItemHstExport", "Haltestellen exportieren...");
    ActionKopierenAlsLeafletScript =
        SkEintrag(m, "ActionKopierenAlsLeafletScript", "Kopieren als Leaflet-Script");
    ActionKopierenAlsLeafletScript->setToolTip(
        AnsiZuQString("Kopiert die angezeigten Linien und Haltestellen als Script für Leaflet"));
    m->addSeparator();
    PopupItemEigenschaften = SkEintrag(m, "PopupItemEigenschaften", "&Einstellungen...");
    PopupItemStandard = SkEintrag(m, "PopupItemStandard", "St&andard wiederherstellen");
    m->addSeparator();
    PopupItemPlus = SkEintrag(m, "PopupItemPlus", "Vergrößer&n");
    PopupItemMinus = SkEintrag(m, "PopupItemMinus", "Verkle&inern");
    PopupItemHStPlus = SkEintrag(m, "PopupItemHStPlus", "&Mehr Haltestellenbeschriftungen");
    PopupItemHStMinus = SkEintrag(m, "PopupItemHStMinus", "&Weniger Haltestellenbeschriftungen");
    m->addSeparator();
    PopupItemStadtgrenze = SkEintrag(m, "PopupItemStadtgrenze", "&Stadtgrenze");
    PopupItemGroBraum = SkEintrag(m, "PopupItemGroBraum", "&Großraum Varnholm");
    PopupItemKreisnamen = SkEintrag(m, "PopupItemKreisnamen", "K&reiskennzeichen");
    for (QAction* a : {PopupItemStadtgrenze, PopupItemGroBraum, PopupItemKreisnamen}) a->setCheckable(true);
    m->addSeparator();
    // The window submenu's four actions get no object names; FensterlistenBefehleVerbinden wires
    // them to the window-list commands.
    PopupItemFenster = m->addMenu(AnsiZuQString("&Fenster"));
    QAction* naechstes = PopupItemFenster->addAction(AnsiZuQString("&Nächstes Fenster"));
    QAction* voriges = PopupItemFenster->addAction(AnsiZuQString("&Voriges Fenster"));
    QAction* liste = PopupItemFenster->addAction(AnsiZuQString("&Liste..."));
    PopupItemFenster->addSeparator();
    QAction* hauptfenster = PopupItemFenster->addAction(AnsiZuQString("&Hauptfenster"));
    PopupItemClose = SkEintrag(m, "PopupItemClose", "S&chließen");
    FensterlistenBefehleVerbinden(this, naechstes, voriges, liste, hauptfenster);

    // Connects a menu action, and a toolbar button when one is given, to the same member handler,
    // so both always run identical code. b is null for menu-only commands.
    const auto verbinden = [this](QAction* a, QToolButton* b, void (TLinienskizzenForm::*h)()) {
        connect(a, &QAction::triggered, this, [this, h] { (this->*h)(); });
        if (b) connect(b, &QToolButton::clicked, this, [this, h] { (this->*h)(); });
    };
    verbinden(PopupItemLinienHinzufugen, SpeedButtonLinienHinzufugen,
              &TLinienskizzenForm::PopupItemLinienHinzufugenClick);
    verbinden(PopupItemTarifzonenplan, SpeedButtonTarifzonenPlan,
              &TLinienskizzenForm::PopupItemTarifzonenplanClick);
    verbinden(PopupItemDrucken, SpeedButtonDrucken, &TLinienskizzenForm::PopupItemDruckenClick);
    verbinden(PopupItemKopieren, nullptr, &TLinienskizzenForm::PopupItemKopierenClick);
    verbinden(PopupItemHstExport, nullptr, &TLinienskizzenForm::PopupItemHstExportClick);
    verbinden(PopupItemFahrtwunschliste, nullptr, &TLinienskizzenForm::PopupItemFahrtwunschlisteClick);
    verbinden(PopupItemReisezeiten, nullptr, &TLinienskizzenForm::PopupItemReisezeitenClick);
    verbinden(ActionKopierenAlsLeafletScript, nullptr,
              &TLinienskizzenForm::ActionKopierenAlsLeafletScriptExecute);
    verbinden(PopupItemEigenschaften, SpeedButtonEigenschaften,
              &TLinienskizzenForm::PopupItemEigenschaftenClick);
    verbinden(PopupItemStandard, SpeedButtonStandard, &TLinienskizzenForm::PopupItemStandardClick);
    verbinden(PopupItemPlus, SpeedButtonPlus, &TLinienskizzenForm::PopupItemPlusClick);
    verbinden(PopupItemMinus, SpeedButtonMinus, &TLinienskizzenForm::PopupItemMinusClick);
    verbinden(PopupItemHStPlus, SpeedButtonHStPlus, &TLinienskizzenForm::PopupItemHStPlusClick);
    verbinden(PopupItemHStMinus, SpeedButtonHStMinus, &TLinienskizzenForm::PopupItemHStMinusClick);
    verbinden(PopupItemStadtgrenze, SpeedButtonStadtgrenze, &TLinienskizzenForm::PopupItemStadtgrenzeClick);
    verbinden(PopupItemGroBraum, SpeedButtonGroBraum, &TLinienskizzenForm::PopupItemGroBraumClick);
    verbinden(PopupItemKreisnamen, SpeedButtonKreisnamen, &TLinienskizzenForm::PopupItemKreisnamenClick);
    // Close goes through QWidget::close, so closeEvent can refuse it while drawing.
    connect(PopupItemClose, &QAction::triggered, this, &QWidget::close);

    // Creation: placement, flat buttons, the hidden journey-list commands.
    if (DesktopEinstellungen)
        FormGrenzenSetzen(this, DesktopEinstellungen->LSkizzenForm.GetBounds(),
                          DesktopEinstellungen->LSkizzenForm.GetState(), false);
    // Buttons are flat when no basic settings exist.
    SpeedButtonsFlachSetzen(this, GrundEinstellungen ? GrundEinstellungen->FlacheSpeedButtons : true);
    PopupItemFahrtwunschliste->setVisible(false);
    PopupItemReisezeiten->setVisible(false);

    // The sketch with the properties and the zone choice kept from the last window.
    if (DesktopEinstellungen) {
        FSkizze->Eigenschaften.Assign(DesktopEinstellungen->LinienskizzenEigenschaften);
        // The zone choice is stored as comma text; the destructor writes it back with
        // GetCommaText.
        FZonen.Zonen.SetCommaText(DesktopEinstellungen->TarifzonenplanZonen);
        FZonen.VMittel.Assign(DesktopEinstellungen->TarifzonenplanVMittel);
    }
    FSkizze->Planschrift = SkizzenPlanschrift();
    FAufbau = std::make_unique<TLinienskizzenAufbau>(*FSkizze, FHStListe, nullptr);
    // This callback lets the builder trigger a repaint and a command update whenever it changes
    // the sketch.
    FAufbau->Neuzeichnen = [this] { Neuzeichnen(); };

    // The paint box fills the scroll box's client area at zoom 1.
    layout()->activate();
    const QSize basis = ScrollBoxGrafik->maximumViewportSize();
    // The base size is at least 1, so the zoomed sizes computed from it stay above zero.
    FBasisBreite = std::max(1, basis.width());
    FBasisHoehe = std::max(1, basis.height());
    PaintBoxGrafik->resize(FBasisBreite, FBasisHoehe);
    FZoom = 1.0;

    FAufbau->HintergrundHaltestellenLaden();
    const std::string ordner = SkizzenDatenOrdner();
    try {
        // A failure here shows one message and skips the rest of the block, so a failed label load
        // also leaves the boundaries unloaded. The window still opens.
        FSkizze->Gebietsbeschriftungen.LoadFromFile(ordner + SkizzenBeschriftungsDatei);
        if (DateiExistiert(ordner + SkizzenGrenzenDatei)) {
            FSkizze->Grenzen.LadenAusDatei(ordner + SkizzenGrenzenDatei);
            for (int i = 0; i < FSkizze->Grenzen.Count(); ++i) {
                TPolygon* p = FSkizze->Grenzen.Items(i);
                if (p->Count() > 0)
                    p->Items(0)->Randfarbe = i == 0 ? PaletteRGB(255, 180, 180) : PaletteRGB(180, 180, 255);
            }
        }
    } catch (const std::exception& e) {
        MyMessageDlg(e.what(), mdFehler, Knopf(mbOK), 0);
    }
    // This first update sets the command states before any line has been added, so commands that
    // need routes start disabled.
    Aktualisieren();
}

TLinienskizzenForm::~TLinienskizzenForm() {
    if (DesktopEinstellungen) {
        // Because every close deletes the window, storing here saves the zone choice and
        // properties on each way of closing.
        DesktopEinstellungen->TarifzonenplanZonen = FZonen.Zonen.GetCommaText();
        DesktopEinstellungen->TarifzonenplanVMittel.Assign(FZonen.VMittel);
        DesktopEinstellungen->LinienskizzenEigenschaften.Assign(FSkizze->Eigenschaften);
    }
    FensterdatenSpeichern();
}

void TLinienskizzenForm::FensterdatenSpeichern() {
    if (!DesktopEinstellungen) return;
    // Only bounds and maximized state are kept; a minimized window is stored as normal.
    DesktopEinstellungen->LSkizzenForm.SetBounds(FormGrenzenLesen(this));
    DesktopEinstellungen->LSkizzenForm.SetState(isMaximized() ? TWindowData::StateMaximiert
                                                              : TWindowData::StateNormal);
}

// Delegates to the builder with the form's zone choice, then records the line text and redraws.
void TLinienskizzenForm::LinienHinzufugen(const std::string& linien, int vtag, int fahrt, int vonZeile,
                                          int bisZeile, bool fussweg, int markierung) {
    // The window is disabled during the build so no command runs meanwhile. On an exception it is
    // re-enabled and the exception passes on to the caller.
    setEnabled(false);
    try {
        FAufbau->LinienHinzufugen(linien, vtag, fahrt, vonZeile, bisZeile, fussweg, markierung, &FZonen);
    } catch (...) {
        setEnabled(true);
        throw;
    }
    // FLinien gathers the added line texts, separated by commas, for the print title; for example
    // "12" then "7" give "12,7".
    FLinien += (FLinien.empty() ? "" : ",") + linien;
    setEnabled(true);
    Neuzeichnen();
}

void TLinienskizzenForm::Neuzeichnen() {
    // update only schedules the paint, while Aktualisieren runs at once.
    PaintBoxGrafik->update();
    Aktualisieren();
}

void TLinienskizzenForm::Aktualisieren() {
    const TLinienskizze& s = *FSkizze;
    const bool routen = SkHatRouten(s);
    const auto setzen = [](QAction* a, QToolButton* b, bool an) {
        a->setEnabled(an);
        if (b) b->setEnabled(an);
    };
    const auto haken = [](QAction* a, QToolButton* b, bool an) {
        a->setChecked(an);
        b->setChecked(an);
    };
    setzen(PopupItemLinienHinzufugen, SpeedButtonLinienHinzufugen, true);
    setzen(PopupItemEigenschaften, SpeedButtonEigenschaften, true);
    setzen(PopupItemStandard, SpeedButtonStandard, true);
    // Printing, copying and zooming need at least one route.
    setzen(PopupItemDrucken, SpeedButtonDrucken, routen);
    setzen(PopupItemKopieren, nullptr, routen);
    setzen(PopupItemMinus, SpeedButtonMinus, routen && FZoom > ZoomMin);
    // Plus stays enabled while the box is at most ZoomMaxBreite wide, so the step that crosses
    // that width is still allowed once, after which Plus disables.
    setzen(PopupItemPlus, SpeedButtonPlus, routen && PaintBoxGrafik->width() <= ZoomMaxBreite);
    setzen(PopupItemTarifzonenplan, SpeedButtonTarifzonenPlan,
           Versionsdaten && TarifzonenplanWieVerbund(*Versionsdaten));
    // The city switch needs a non-empty boundary 0. Großraum also needs a second boundary, and the
    // district names also need more than one area label.
    const bool stadt = s.Grenzen.Count() > 0 && s.Grenzen.Items(0)->Count() > 0;
    setzen(PopupItemStadtgrenze, SpeedButtonStadtgrenze, stadt);
    haken(PopupItemStadtgrenze, SpeedButtonStadtgrenze, s.Eigenschaften.Stadtgrenze);
    const bool gross = stadt && s.Grenzen.Count() > 1;
    setzen(PopupItemGroBraum, SpeedButtonGroBraum, gross);
    haken(PopupItemGroBraum, SpeedButtonGroBraum, s.Eigenschaften.GroBraum);
    setzen(PopupItemKreisnamen, SpeedButtonKreisnamen, gross && s.Gebietsbeschriftungen.Count() > 1);
    haken(PopupItemKreisnamen, SpeedButtonKreisnamen, s.Eigenschaften.Kreisnamen);
    setzen(PopupItemHStPlus, SpeedButtonHStPlus, s.Eigenschaften.HStAbZOrder < 5);
    setzen(PopupItemHStMinus, SpeedButtonHStMinus, s.Eigenschaften.HStAbZOrder > 0);
    PopupItemHstExport->setEnabled(false);
    // The tooltip carries the current printer description and is refreshed on every update.
    SpeedButtonDrucken->setToolTip(AnsiZuQString("Drucken" + EnhPrinter().Description()));
}

void TLinienskizzenForm::BeschaeftigtSetzen(bool an) {
    // While FBeschaeftigt is set, nested painting, closing and the context menu are refused.
    FBeschaeftigt = an;
    if (an) {
        ScrollBoxGrafik->setCursor(Qt::WaitCursor);
        PanelSymbole->setCursor(Qt::WaitCursor);
        PanelSymbole->setEnabled(false);
        // repaint draws the disabled toolbar at once, before the blocking drawing starts.
        PanelSymbole->repaint();
    } else {
        ScrollBoxGrafik->unsetCursor();
        PanelSymbole->unsetCursor();
        PanelSymbole->setEnabled(true);
        Aktualisieren();
    }
}

// Draws the whole sketch onto a white background, with the box's size converted to centimetres and
// the current zoom.
void TLinienskizzenForm::PaintBoxGrafikPaint() {
    // This is a re-entry guard: a paint request that arrives during drawing is dropped.
    if (FBeschaeftigt) return;
    Aktualisieren();
    BeschaeftigtSetzen(true);
    try {
        QPainter maler(PaintBoxGrafik);
        maler.fillRect(PaintBoxGrafik->rect(), Qt::white);
        TCanvas canvas(&maler);
        TEnhCanvas enh(&canvas, SpecialCharacters);
        // Pixels are converted to centimetres by logical DPI; for example 720 px at 96 dpi gives
        // 19.05 cm. A DPI of at least 1 avoids a division by zero.
        const double breiteCm = PaintBoxGrafik->width() * 2.54 / std::max(1, PaintBoxGrafik->logicalDpiX());
        const double hoeheCm = PaintBoxGrafik->height() * 2.54 / std::max(1, PaintBoxGrafik->logicalDpiY());
        LinienskizzeAusgeben(*FSkizze, enh, TSkizzenAusgabeArt::Bildschirm, breiteCm, hoeheCm, FZoom);
    } catch (...) {
        BeschaeftigtSetzen(false);
        throw;
    }
    BeschaeftigtSetzen(false);
}

void TLinienskizzenForm::ZoomSetzen(double zoom) {
    QScrollBar* h = ScrollBoxGrafik->horizontalScrollBar();
    QScrollBar* v = ScrollBoxGrafik->verticalScrollBar();
    const QSize client = ScrollBoxGrafik->viewport()->size();
    const int alteBreite = PaintBoxGrafik->width();
    const int alteHoehe = PaintBoxGrafik->height();
    // Scroll positions are kept as fractions of the old scroll range; for example value 100 of a
    // range 400 gives 0.25. With no overflow the fraction is 1.
    const double relV =
        client.height() < alteHoehe ? double(v->value()) / (alteHoehe - client.height()) : 1.0;
    const double relH =
        client.width() < alteBreite ? double(h->value()) / (alteBreite - client.width()) : 1.0;
    // If the old box fitted the viewport, the new view is centred instead of keeping a fraction.
    const bool passteH = client.width() >= alteBreite;
    const bool passteV = client.height() >= alteHoehe;
    FZoom = zoom;
    PaintBoxGrafik->resize(static_cast<int>(std::trunc(FZoom * FBasisBreite)),
                           static_cast<int>(std::trunc(FZoom * FBasisHoehe)));
    PaintBoxGrafik->update();
    // Processing the pending layout request first makes the viewport size and scroll ranges
    // reflect the new box size before positions are set.
    QApplication::sendPostedEvents(ScrollBoxGrafik, QEvent::LayoutRequest);
    const QSize neu = ScrollBoxGrafik->viewport()->size();
    const int restH = PaintBoxGrafik->width() - neu.width();
    const int restV = PaintBoxGrafik->height() - neu.height();
    // For example, a new overflow of 600 with relH 0.25 scrolls to 150; if the box fitted before,
    // it scrolls to 300, the centre.
    if (restH > 0) h->setValue(passteH ? restH / 2 : static_cast<int>(std::trunc(restH * relH)));
    if (restV > 0) v->setValue(passteV ? restV / 2 : static_cast<int>(std::trunc(restV * relV)));
    Aktualisieren();
}

void TLinienskizzenForm::PopupItemPlusClick() {
    // These are the same conditions that enable the command, so a call while it is disabled does
    // nothing.
    if (SkHatRouten(*FSkizze) && PaintBoxGrafik->width() <= ZoomMaxBreite) ZoomSetzen(FZoom * ZoomSchritt);
}

void TLinienskizzenForm::PopupItemMinusClick() {
    if (SkHatRouten(*FSkizze) && FZoom > ZoomMin) ZoomSetzen(FZoom / ZoomSchritt);
}

bool TLinienskizzenForm::FormMouseWheel(int delta, Qt::KeyboardModifiers tasten) {
    // A zero delta returns false, so the event falls through to the default filter.
    if (delta == 0) return false;
    if (tasten & Qt::ControlModifier) {
        // The wheel stops at the buttons' limits, so the paint box stays drawable.
        if (delta > 0 && PaintBoxGrafik->width() <= ZoomMaxBreite) ZoomSetzen(FZoom * ZoomSchritt);
        if (delta < 0 && FZoom > ZoomMin) ZoomSetzen(FZoom / ZoomSchritt);
        return true;
    }
    // Shift scrolls sideways. Each wheel event moves one step whatever its size, and a positive
    // delta moves up or left.
    QScrollBar* bar = (tasten & Qt::ShiftModifier) ? ScrollBoxGrafik->horizontalScrollBar()
                                                   : ScrollBoxGrafik->verticalScrollBar();
    bar->setValue(bar->value() - (delta > 0 ? 1 : -1) * bar->singleStep());
    return true;
}

void TLinienskizzenForm::keyPressEvent(QKeyEvent* ereignis) {
    QScrollBar* h = ScrollBoxGrafik->horizontalScrollBar();
    QScrollBar* v = ScrollBoxGrafik->verticalScrollBar();
    const QSize client = ScrollBoxGrafik->viewport()->size();
    // nurStrg requires Ctrl alone. Ctrl+Home and Ctrl+End then jump vertically, and Ctrl+Left and
    // Ctrl+Right move a page sideways.
    const bool nurStrg = ereignis->modifiers() == Qt::ControlModifier;
    switch (ereignis->key()) {
        case Qt::Key_PageUp:
            v->setValue(v->value() - client.height());
            return;
        case Qt::Key_PageDown:
            v->setValue(v->value() + client.height());
            return;
        case Qt::Key_End:
            (nurStrg ? v : h)->setValue((nurStrg ? v : h)->maximum());
            return;
        case Qt::Key_Home:
            (nurStrg ? v : h)->setValue((nurStrg ? v : h)->minimum());
            return;
        case Qt::Key_Up:
            v->setValue(v->value() - v->singleStep());
            return;
        case Qt::Key_Down:
            v->setValue(v->value() + v->singleStep());
            return;
        case Qt::Key_Left:
            h->setValue(h->value() - (nurStrg ? client.width() : h->singleStep()));
            return;
        case Qt::Key_Right:
            h->setValue(h->value() + (nurStrg ? client.width() : h->singleStep()));
            return;
        default:
            break;
    }
    // All other keys, such as Escape, go to QDialog's own handling.
    QDialog::keyPressEvent(ereignis);
}

bool TLinienskizzenForm::eventFilter(QObject* objekt, QEvent* ereignis) {
    // The paint box is a plain QWidget, so its drawing happens here; returning true suppresses its
    // own paint.
    if (objekt == PaintBoxGrafik && ereignis->type() == QEvent::Paint) {
        try {
            PaintBoxGrafikPaint();
        } catch (const std::exception& e) {
            MyMessageDlg(e.what(), mdFehler, Knopf(mbOK), 0);
        }
        return true;
    }
    if ((objekt == PaintBoxGrafik || objekt == ScrollBoxGrafik->viewport()) &&
        ereignis->type() == QEvent::Wheel) {
        auto* r = static_cast<QWheelEvent*>(ereignis);
        // angleDelta().y() is the vertical wheel motion; if FormMouseWheel declines it, default
        // handling follows.
        if (FormMouseWheel(r->angleDelta().y(), r->modifiers())) return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TLinienskizzenForm::closeEvent(QCloseEvent* ereignis) {
    if (FBeschaeftigt) {
        // Closing is refused while a paint is running; the user has to close again once it ends.
        ereignis->ignore();
        return;
    }
    QDialog::closeEvent(ereignis);
}

void TLinienskizzenForm::changeEvent(QEvent* ereignis) {
    // Command states are re-checked on activation because Aktualisieren reads global state, such
    // as the printer description and Versionsdaten, that can change while the window is inactive.
    if (ereignis->type() == QEvent::ActivationChange && isActiveWindow()) Aktualisieren();
    QDialog::changeEvent(ereignis);
}

void TLinienskizzenForm::contextMenuEvent(QContextMenuEvent* ereignis) {
    // No context menu is shown while the window is drawing.
    if (!FBeschaeftigt) PopupMenuLSkizze->popup(ereignis->globalPos());
}

// ---- the switches ---------------------------------------------------------------------------------------

void TLinienskizzenForm::PopupItemStadtgrenzeClick() {
    // A checkable action toggles its own mark when triggered; Aktualisieren then resets both mark
    // and button to the flipped property.
    FSkizze->Eigenschaften.Stadtgrenze = !FSkizze->Eigenschaften.Stadtgrenze;
    Neuzeichnen();
}

void TLinienskizzenForm::PopupItemGroBraumClick() {
    FSkizze->Eigenschaften.GroBraum = !FSkizze->Eigenschaften.GroBraum;
    Neuzeichnen();
}

void TLinienskizzenForm::PopupItemKreisnamenClick() {
    FSkizze->Eigenschaften.Kreisnamen = !FSkizze->Eigenschaften.Kreisnamen;
    Neuzeichnen();
}

void TLinienskizzenForm::PopupItemHStPlusClick() {
    // The level is clamped to 0..5, the range of the settings dialog's spin box.
    FSkizze->Eigenschaften.HStAbZOrder = std::min(5, FSkizze->Eigenschaften.HStAbZOrder + 1);
    Neuzeichnen();
}

void TLinienskizzenForm::PopupItemHStMinusClick() {
    FSkizze->Eigenschaften.HStAbZOrder = std::max(0, FSkizze->Eigenschaften.HStAbZOrder - 1);
    Neuzeichnen();
}

void TLinienskizzenForm::PopupItemStandardClick() {
    // Resets only the window's properties; the desktop settings receive them in the destructor.
    FSkizze->Eigenschaften.SetDefaults();
    Neuzeichnen();
}

void TLinienskizzenForm::PopupItemEigenschaftenClick() {
    // The dialog edits a copy and changes FSkizze->Eigenschaften only on OK, so a cancelled dialog
    // needs no redraw.
    if (LinienskizzenEigenschaftenBearbeiten(this, FSkizze->Eigenschaften)) Neuzeichnen();
}

void TLinienskizzenForm::PopupItemLinienHinzufugenClick() {
    const std::string linien = LinienWahlen(this);
    if (linien.empty()) return;
    // Lines added by hand are not tied to a journey: day, trip, rows and marking are all 0.
    LinienHinzufugen(linien, 0, 0, 0, 0, false, 0);
    // The titles set when the window was opened are dropped once the user adds lines; the print
    // title still comes from FLinien.
    FSkizze->Titel.clear();
    FSkizze->Untertitel.clear();
    FSkizze->TitelFarbigText.clear();
    FSkizze->UntertitelFarbigText.clear();
    Neuzeichnen();
}

void TLinienskizzenForm::PopupItemTarifzonenplanClick() {
    // Cancel leaves both the zone choice and the sketch unchanged.
    if (!TarifzonenplanBearbeiten(this, FZonen)) return;
    FAufbau->TarifzonenplanZeigen(FZonen);
    // The plan replaces the lines shown.
    FLinien.clear();
    // FTarifzonenplan and the emptied FLinien make DruckTitel describe a zone plan.
    FTarifzonenplan = true;
    Neuzeichnen();
}

std::string TLinienskizzenForm::DruckTitel() const {
    return LinienskizzeDruckTitel(FLinien, FTarifzonenplan);
}

// ---- printing and copying -------------------------------------------------------------------------------

void TLinienskizzenForm::PopupItemDruckenClick() {
    PanelSymbole->setFocus();
    TEnhPrinter& drucker = EnhPrinter();
    // A file chosen in the print dialog serves this print only.
    const TDruckzielWahren ziel(drucker);
    const std::string titel = DruckTitel();
    // A cancelled print dialog still refreshes the commands, including the printer shown in the
    // tooltip.
    if (!DruckdialogFuerAuftrag(drucker, titel)) {
        Aktualisieren();
        return;
    }
    auto fortschritt = std::make_unique<TDBDruckForm>(this);
    fortschritt->setWindowTitle(QStringLiteral("Drucken"));
    fortschritt->MeldungSetzen("Linienverlauf wird gedruckt...");
    // The progress window offers no cancel; the whole print runs in one blocking call.
    fortschritt->ButtonCancel->hide();
    fortschritt->show();
    setEnabled(false);
    // Processing events here lets the progress window paint before the blocking print begins.
    QApplication::processEvents();
    // The working directory is saved and restored on both the success and the failure path.
    const QString ordner = QDir::currentPath();
    try {
        LinienskizzeDrucken(*FSkizze, drucker, titel);
        QDir::setCurrent(ordner);
    } catch (const std::exception& e) {
        QDir::setCurrent(ordner);
        setEnabled(true);
        fortschritt.reset();
        // On failure the printer orientation is set to 0 before the message is shown.
        drucker.SetOrientation(0);
        MyMessageDlg(e.what(), mdFehler, Knopf(mbOK), 0);
    }
    setEnabled(true);
    fortschritt.reset();
    QApplication::processEvents();
    if (QWidget* fokus = focusWidget()) fokus->clearFocus();
    Aktualisieren();
}

void TLinienskizzenForm::PopupItemKopierenClick() {
    constexpr double BreiteCm = 16.0;
    constexpr double HoeheCm = 12.0;
    // The picture: 640 by 480 pixels over 16 by 12 cm.
    QImage bild(SkizzeZwischenablageBreite, SkizzeZwischenablageHoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    // Dots per metre give the picture a nominal size of 16 by 12 cm; for example 640 px / 0.16 m
    // and 480 px / 0.12 m both give 4000.
    bild.setDotsPerMeterX(static_cast<int>(std::lround(SkizzeZwischenablageBreite / (BreiteCm / 100.0))));
    bild.setDotsPerMeterY(static_cast<int>(std::lround(SkizzeZwischenablageHoehe / (HoeheCm / 100.0))));
    {
        // The canvases live in inner scopes so they are gone before the picture and the PDF bytes
        // are used.
        TCanvas canvas(&bild, true);
        TEnhCanvas enh(&canvas, SpecialCharacters);
        LinienskizzeAusgeben(*FSkizze, enh, TSkizzenAusgabeArt::Zwischenablage, BreiteCm, HoeheCm, 1);
    }
    // The vector drawing: one PDF page of 160 by 120 mm.
    QByteArray pdf;
    {
        QBuffer puffer(&pdf);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter schreiber(&puffer);
        schreiber.setPageSize(QPageSize(QSizeF(160, 120), QPageSize::Millimeter));
        schreiber.setPageMargins(QMarginsF(0, 0, 0, 0));
        // At 254 dpi the 160 mm width spans 1600 device units (160 / 25.4 × 254).
        schreiber.setResolution(254);
        schreiber.setCreator(QStringLiteral("Quorada"));
        TCanvas canvas(&schreiber, true);
        TEnhCanvas enh(&canvas, SpecialCharacters);
        LinienskizzeAusgeben(*FSkizze, enh, TSkizzenAusgabeArt::Zwischenablage, BreiteCm, HoeheCm, 1);
    }
    auto* daten = new QMimeData;
    daten->setData(QStringLiteral("application/pdf"), pdf);
    daten->setImageData(bild);
    // The clipboard takes ownership of the mime data, which offers both a PDF and a bitmap so the
    // receiver can pick a format.
    QGuiApplication::clipboard()->setMimeData(daten);
}

// ---- exports --------------------------------------------------------------------------------------------

void TLinienskizzenForm::PopupItemHstExportClick() {
    // Without a stop list, stop numbers cannot be resolved, so nothing happens.
    if (!FHStListe) return;
    // The lines are built before the file dialog, so they reflect the sketch as it was at the
    // click.
    const std::vector<std::string> zeilen = SkizzenHaltestellenListe(FSkizze->Routen, *FHStListe);
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::DateiSpeichern;
    anfrage.Filter = CsvFilter;
    anfrage.DateiName = SkizzenHaltestellenDatei;
    // Cancel or an empty file name writes nothing.
    if (ModalAusfuehren(anfrage) != mrOk || anfrage.DateiName.empty()) return;
    SkZeilenSchreiben(zeilen, anfrage.DateiName);
}

void TLinienskizzenForm::ActionKopierenAlsLeafletScriptExecute() {
    if (!FHStListe) return;
    CopyTextToClipboard(LeafletScript(FSkizze->Routen, *FHStListe, JetztDatumZeit()));
}

void TLinienskizzenForm::PopupItemFahrtwunschlisteClick() {
    if (!FHStListe) return;
    TFahrtwunschlisteErstellenDaten daten;
    // The request data start from default values on each call; nothing is kept between runs.
    if (!FahrtwunschlisteBearbeiten(this, daten)) return;
    const std::vector<std::string> zeilen = FahrtwunschlisteZeilen(*FSkizze, *FHStListe, daten);
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::DateiSpeichern;
    anfrage.Filter = FwlFilter;
    if (ModalAusfuehren(anfrage) != mrOk || anfrage.DateiName.empty()) return;
    SkZeilenSchreiben(zeilen, anfrage.DateiName);
}

void TLinienskizzenForm::PopupItemReisezeitenClick() {
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::DateiOeffnen;
    anfrage.Filter = TxtFilter;
    if (ModalAusfuehren(anfrage) != mrOk || anfrage.DateiName.empty()) return;
    TReisezeitUbersicht tabelle;
    // Each import loads into a fresh table, so times from an earlier file do not mix in.
    tabelle.LoadFromFileRetry(anfrage.DateiName);
    ReisezeitenAnwenden(*FSkizze, tabelle);
    Neuzeichnen();
}

// ---- opening --------------------------------------------------------------------------------------------

TLinienskizzenForm* LinienskizzeZeigen(const std::string& linie, int vtag) {
    // Owned here until shown: a failing build frees the window.
    auto fenster = std::make_unique<TLinienskizzenForm>(nullptr, Haltestellen);
    // f stays valid after release, because the window lives until it is closed and deletes itself.
    TLinienskizzenForm* f = fenster.get();
    f->LinienHinzufugen(linie, vtag, 0, 0, 0, false, 0);
    TLinienskizze& s = f->Skizze();
    s.Titel = LinienSymbolText(linie, false, false, 0, 0);
    s.TitelFarbigText = LinienSymbolText(linie, false, true, 0, 0);
    std::string unter;
    // A line ending in H or R starts the subtitle with that letter and a comma; for example "12H"
    // on day 0 gives "H, " followed by the first day abbreviation.
    if (!linie.empty() && (linie.back() == 'H' || linie.back() == 'R'))
        unter = std::string(1, linie.back()) + ", ";
    // The day abbreviation is added only for a valid index into VTageAbk; otherwise the subtitle
    // holds only the letter part, or nothing.
    if (ErweiterteEinstellungen && vtag >= 0 &&
        vtag < static_cast<int>(ErweiterteEinstellungen->VTageAbk.size()))
        unter += ErweiterteEinstellungen->VTageAbk[static_cast<std::size_t>(vtag)];
    s.Untertitel = unter;
    // Ownership passes to the window itself, which deletes itself on close.
    fenster.release()->show();
    return f;
}
