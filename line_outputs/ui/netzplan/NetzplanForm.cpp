/*
 * Shows one information graphic, a picture read from the data folder, in a zoomable and scrollable
 * viewer with stop hot spots taken from a coordinate file. InfoGrafikLaden picks a row of
 * InfoGrafiken, restores that row's window bounds, loads the picture into FBild through
 * BilddateiLaden and the hot spots into FKoordinaten; BildZeigen then scales FBild by FZoom into
 * the label inside the scroll area. Mouse events on that label reach the form through eventFilter:
 * a left press starts drag-scrolling and remembers the hot spot under it, and a release on the
 * same hot spot marks that stop and ends a modal run with mrOk. Aktualisieren derives the state of
 * the print, zoom and help commands from the row's flags and the zoom limits, and it runs after
 * each change. The form deletes itself on close unless ShowModal ran, and its destructor stores
 * the bounds for its row.
 */
#include "line_outputs/ui/netzplan/NetzplanForm.h"

#include <QtCore/QDir>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include "foundation/bilder/BildDatei.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Runden.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/DruckzielWahren.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/FensterDienste.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/AnwendungsCursor.h"
#include "line_outputs/netzplan/NetzplanAnsicht.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/InfoGrafiken.h"

namespace {

// Pairs of description and pattern separated by '|', given to the file dialogs of the coordinate
// commands.
const char* const KoordinatenFilter = "Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*";

// Makes a tool button with the given object name, text and tooltip. The text and tooltip go
// through AnsiZuQString, while the object name is read as Latin-1.
QToolButton* SpeedButton(QWidget* eltern, const char* name, const std::string& text, const std::string& hinweis) {
    auto* b = new QToolButton(eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(AnsiZuQString(text));
    b->setToolTip(AnsiZuQString(hinweis));
    return b;
}

// The red ring of the symbol panel: the same ring the picture gets round the chosen stop.
QPixmap KreisRot() {
    // The image is 28×28 with a ring of radius 12 centred at (14,14) and a pen width of 3, so the
    // outer edge of the stroke (12 + 1.5 = 13.5) stays inside the 14-pixel half-width.
    QImage bild(28, 28, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setPen(QPen(Qt::red, 3));
    p.drawEllipse(QPoint(14, 14), 12, 12);
    return QPixmap::fromImage(bild);
}

std::string DatenOrdner() {
    return ErweiterteEinstellungen ? ErweiterteEinstellungen->DATPath : std::string("DATA\\");
}

// With separate task-bar windows the viewer is a window of its own (its own task-bar button, no owner);
// otherwise a dialog of its owner.
bool EigenesTaskleistenFenster() { return DesktopEinstellungen && DesktopEinstellungen->FensterInTaskLeiste; }

}  // namespace

// The parent and the window flags both follow the same setting: a task-bar window gets no parent
// and Qt::Window, otherwise the owner and the default dialog flags. FKoordinaten is built over the
// global stop list Haltestellen.
TNetzplanForm::TNetzplanForm(QWidget* owner)
    : QDialog(EigenesTaskleistenFenster() ? nullptr : owner,
              EigenesTaskleistenFenster() ? Qt::WindowFlags(Qt::Window) : Qt::WindowFlags()),
      FKoordinaten(std::make_unique<TNetzplanKoordinaten>(Haltestellen)) {
    setObjectName(QStringLiteral("NetzplanForm"));
    // Qt frees a modeless viewer when it is closed. ShowModal switches this off again so that the
    // caller can still read the chosen stop afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(2, 2, 2, 2);
    haupt->setSpacing(0);
    // The window follows the picture's size, even where the symbol panel is wider.
    haupt->setSizeConstraint(QLayout::SetNoConstraint);

    PanelSymbole = new QWidget(this);
    PanelSymbole->setObjectName(QStringLiteral("PanelSymbole"));
    // The symbols in one row, the PDF hint right-aligned below them.
    auto* panel = new QVBoxLayout(PanelSymbole);
    panel->setContentsMargins(2, 2, 4, 2);
    panel->setSpacing(0);
    auto* leiste = new QHBoxLayout;
    panel->addLayout(leiste);
    SpeedButtonDrucken = SpeedButton(PanelSymbole, "SpeedButtonDrucken", "Drucken", "Drucken");
    SpeedButtonPlus = SpeedButton(PanelSymbole, "SpeedButtonPlus", "+", "Vergrößern");
    SpeedButtonMinus = SpeedButton(PanelSymbole, "SpeedButtonMinus", "-", "Verkleinern");
    SpeedButtonHilfe = SpeedButton(PanelSymbole, "SpeedButtonHilfe", "?", "Hilfe und wichtige Hinweise");
    ImageKreisRot = new QLabel(PanelSymbole);
    ImageKreisRot->setObjectName(QStringLiteral("ImageKreisRot"));
    ImageKreisRot->setPixmap(KreisRot());
    LabelHaltestelle = new QLabel(AnsiZuQString("Haltestelle"), PanelSymbole);
    LabelHaltestelle->setObjectName(QStringLiteral("LabelHaltestelle"));
    SpeedButtonKoorEditMode =
        SpeedButton(PanelSymbole, "SpeedButtonKoorEditMode", "K", "Koordinateneingabemodus");
    SpeedButtonKoorEditMode->setCheckable(true);
    SpeedButtonPrevKoorEditHSt = SpeedButton(PanelSymbole, "SpeedButtonPrevKoorEditHSt", "<", "Vorige Haltestelle");
    SpeedButtonNextKoorEditHSt =
        SpeedButton(PanelSymbole, "SpeedButtonNextKoorEditHSt", ">", "Nächste Haltestelle");
    SpeedButtonKoorSpeichernUnter = SpeedButton(PanelSymbole, "SpeedButtonKoorSpeichernUnter", "S",
                                                "Koordinatendatei speichern unter");
    SpeedButtonKoorOffnen = SpeedButton(PanelSymbole, "SpeedButtonKoorOffnen", "Ö", "Koordinatendatei öffnen");
    LabelKoor = new QLabel(QStringLiteral("(0;0)"), PanelSymbole);
    LabelKoor->setObjectName(QStringLiteral("LabelKoor"));
    // The order of this list is the left-to-right order of the symbol row.
    for (QWidget* w : std::initializer_list<QWidget*>{
             SpeedButtonDrucken, SpeedButtonPlus, SpeedButtonMinus, SpeedButtonHilfe, ImageKreisRot,
             LabelHaltestelle, SpeedButtonKoorEditMode, SpeedButtonPrevKoorEditHSt, SpeedButtonNextKoorEditHSt,
             SpeedButtonKoorSpeichernUnter, SpeedButtonKoorOffnen, LabelKoor})
        leiste->addWidget(w);
    // The stop's name takes the room that is left.
    LabelHaltestelle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    leiste->setStretchFactor(LabelHaltestelle, 1);
    auto* pdf = new QVBoxLayout;
    pdf->setSpacing(0);
    LabelPDFHinweisOben = new QLabel(AnsiZuQString("Netzplan in besserer Qualität als PDF"), PanelSymbole);
    LabelPDFHinweisOben->setObjectName(QStringLiteral("LabelPDFHinweisOben"));
    LabelPDFHinweisUnten = new QLabel(AnsiZuQString("erhältlich unter www.zmk-verbund.example"), PanelSymbole);
    LabelPDFHinweisUnten->setObjectName(QStringLiteral("LabelPDFHinweisUnten"));
    for (QLabel* l : {LabelPDFHinweisOben, LabelPDFHinweisUnten}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pdf->addWidget(l);
    }
    panel->addLayout(pdf);
    haupt->addWidget(PanelSymbole);

    ScrollBoxNetzplan = new QScrollArea(this);
    ScrollBoxNetzplan->setObjectName(QStringLiteral("ScrollBoxNetzplan"));
    ScrollBoxNetzplan->setFrameShape(QFrame::NoFrame);
    // The label has no parent until setWidget takes it. Mouse tracking lets MouseMove arrive with
    // no button pressed, which the hot-spot tooltips and the coordinate display need.
    ImageNetzplan = new QLabel;
    ImageNetzplan->setObjectName(QStringLiteral("ImageNetzplan"));
    ImageNetzplan->setMouseTracking(true);
    ImageNetzplan->installEventFilter(this);
    ScrollBoxNetzplan->setWidget(ImageNetzplan);
    // The viewport is filtered as well as the label, so turning the wheel over the empty space
    // round a small picture still zooms or scrolls.
    ScrollBoxNetzplan->viewport()->installEventFilter(this);
    haupt->addWidget(ScrollBoxNetzplan, 1);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    // The item and its separator are both kept so that Aktualisieren can hide the pair when the
    // graphic has no help context.
    MenuItemHinweise = PopupMenu->addAction(AnsiZuQString("Wichtige &Hinweise"));
    MenuItemHinweiseTrenner = PopupMenu->addSeparator();
    MenuItemDrucken = PopupMenu->addAction(AnsiZuQString("&Drucken..."));
    PopupMenu->addSeparator();
    MenuItemVergroessern = PopupMenu->addAction(AnsiZuQString("Ver&größern"));
    MenuItemVerkleinern = PopupMenu->addAction(AnsiZuQString("Ver&kleinern"));
    PopupMenu->addSeparator();
    MenuItemFenster = PopupMenu->addMenu(AnsiZuQString("&Fenster"));
    QAction* naechstes = MenuItemFenster->addAction(AnsiZuQString("&Nächstes"));
    QAction* voriges = MenuItemFenster->addAction(AnsiZuQString("&Voriges"));
    QAction* liste = MenuItemFenster->addAction(AnsiZuQString("&Liste..."));
    MenuItemFenster->addSeparator();
    QAction* haupt2 = MenuItemFenster->addAction(AnsiZuQString("&Hauptfenster"));
    MenuItemSchliessen = PopupMenu->addAction(AnsiZuQString("S&chließen"));

    connect(SpeedButtonDrucken, &QToolButton::clicked, this, &TNetzplanForm::SpeedButtonDruckenClick);
    // Each command can be reached from a symbol button and from the popup menu; both connect to
    // the same slot.
    connect(MenuItemDrucken, &QAction::triggered, this, &TNetzplanForm::SpeedButtonDruckenClick);
    connect(SpeedButtonPlus, &QToolButton::clicked, this, &TNetzplanForm::SpeedButtonPlusClick);
    connect(MenuItemVergroessern, &QAction::triggered, this, &TNetzplanForm::SpeedButtonPlusClick);
    connect(SpeedButtonMinus, &QToolButton::clicked, this, &TNetzplanForm::SpeedButtonMinusClick);
    connect(MenuItemVerkleinern, &QAction::triggered, this, &TNetzplanForm::SpeedButtonMinusClick);
    connect(SpeedButtonHilfe, &QToolButton::clicked, this, &TNetzplanForm::SpeedButtonHilfeClick);
    connect(MenuItemHinweise, &QAction::triggered, this, &TNetzplanForm::SpeedButtonHilfeClick);
    connect(SpeedButtonPrevKoorEditHSt, &QToolButton::clicked, this,
            &TNetzplanForm::SpeedButtonPrevKoorEditHStClick);
    connect(SpeedButtonNextKoorEditHSt, &QToolButton::clicked, this,
            &TNetzplanForm::SpeedButtonNextKoorEditHStClick);
    connect(SpeedButtonKoorSpeichernUnter, &QToolButton::clicked, this,
            &TNetzplanForm::SpeedButtonKoorSpeichernUnterClick);
    connect(SpeedButtonKoorOffnen, &QToolButton::clicked, this, &TNetzplanForm::SpeedButtonKoorOffnenClick);
    connect(SpeedButtonKoorEditMode, &QToolButton::clicked, this,
            [this](bool an) { KoordinatenModusSetzen(an); });
    // These are the window-switching entries of the Fenster submenu; ShowModal disables the whole
    // submenu.
    FensterlistenBefehleVerbinden(this, naechstes, voriges, liste, haupt2);
    connect(MenuItemSchliessen, &QAction::triggered, this, &QWidget::close);

    // Defaults to flat buttons when the basic settings are missing.
    SpeedButtonsFlachSetzen(this, GrundEinstellungen ? GrundEinstellungen->FlacheSpeedButtons : true);
    // Start-up order: with no picture loaded, ZoomSetzen only sets FZoom. InfoGrafikLaden(-1) then
    // puts the form into the invalid state (FZeile -1 and the fallback symbol name). The stop
    // marker widgets stay hidden until HaltestelleMarkieren finds a stop.
    ZoomSetzen(1.0);
    InfoGrafikLaden(-1);
    PDFHinweisZeigen(false);
    LabelHaltestelle->hide();
    ImageKreisRot->hide();
    Aktualisieren();
}

TNetzplanForm::~TNetzplanForm() {
    // If the form is destroyed during a drag, this removes the override cursor that
    // ImageNetzplanMouseDown pushed, so it does not stay on the application.
    if (FZiehen) QGuiApplication::restoreOverrideCursor();
    FensterdatenSpeichern();
}

// Grows the per-row window-data list with new entries up to the requested row. For example, asking
// for row 5 on a list of 3 adds entries 3, 4 and 5. Returns nullptr when there are no desktop
// settings or the row is negative.
TWindowData* TNetzplanForm::Fensterdaten(int zeile) const {
    if (!DesktopEinstellungen || zeile < 0) return nullptr;
    auto& liste = DesktopEinstellungen->InfoGrafikFormData;
    while (liste.Count() <= zeile) liste.Add(std::make_unique<TWindowData>());
    return liste.Items(zeile);
}

void TNetzplanForm::FensterdatenSpeichern() {
    // A form in the invalid state (FZeile -1) stores nothing.
    if (!InfoGrafiken || FZeile < 0 || FZeile >= InfoGrafiken->Count()) return;
    TWindowData* daten = Fensterdaten(FZeile);
    if (!daten) return;
    daten->SetBounds(FormGrenzenLesen(this));
    // Only maximised and normal are recorded; any other state is stored as normal.
    daten->SetState(isMaximized() ? TWindowData::StateMaximiert : TWindowData::StateNormal);
}

void TNetzplanForm::InfoGrafikLaden(int zeile) {
    // Any row outside the bounds of InfoGrafiken gives the invalid state. That path returns early
    // and leaves FBild and FKoordinaten as they were.
    TQDSInfoGrafik* grafik = InfoGrafiken && zeile >= 0 && zeile < InfoGrafiken->Count() ? InfoGrafiken->Items(zeile)
                                                                                         : nullptr;
    if (!grafik) {
        FSymbolName = "QDLEERICON";
        setWindowTitle(AnsiZuQString("Ungültige Info-Grafik - Quorada"));
        FZeile = -1;
        Aktualisieren();
        return;
    }
    // An empty SYMBOL falls back to the same symbol name that an invalid row uses.
    FSymbolName = grafik->SYMBOL.empty() ? "QDLEERICON" : grafik->SYMBOL;
    setWindowTitle(AnsiZuQString(grafik->TITEL + " - Quorada"));
    // The stored bounds are applied first. When a picture then loads, BildSetzen calls ZoomSetzen,
    // which resizes the window to the picture again.
    if (TWindowData* daten = Fensterdaten(zeile))
        FormGrenzenSetzen(this, daten->GetBounds(), daten->GetState(), false);
    HilfeKontextSetzen(grafik->HILFE);
    PDFHinweisZeigen(grafik->PDF);
    const std::string datei = InfoGrafikDateiPfad(DatenOrdner(), grafik->DATEI);
    if (datei.empty()) {
        // Names that are absolute or leave the data folder never reach the disk.
        FBild = QImage();
        // The cleared picture empties the label, so no earlier plan stays on view under the error
        // message.
        BildZeigen();
        MyMessageDlg("Grafikdatei " + PfadFuerAnzeige(grafik->DATEI) + " nicht gefunden.", mdFehler,
                     Knopf(mbOK), 0);
    } else {
        BilddateiLaden(datei);
    }
    // The hot spots are cleared before loading, so a row with no KOORDAT, or with a path that is
    // refused, ends with none and no stop can be chosen on it.
    FKoordinaten->Clear();
    if (!grafik->KOORDAT.empty()) {
        const std::string koordinaten = InfoGrafikDateiPfad(DatenOrdner(), grafik->KOORDAT);
        if (koordinaten.empty())
            MyMessageDlg("Fehler beim Laden der Haltestellenkoordinaten aus " + grafik->KOORDAT + ":\r" +
                             "Dateien werden nur aus dem Datenordner und seinen Unterordnern gelesen.",
                         mdFehler, Knopf(mbOK), 0);
        else
            KoordinatenLaden(koordinaten);
    }
    // FZeile is set last; Aktualisieren then reads this row's DRUCKEN and SKALIEREN flags.
    FZeile = zeile;
    Aktualisieren();
}

// Shows the message and returns false when the loader throws EQdException; exceptions of other
// types pass through to the caller.
bool TNetzplanForm::KoordinatenLaden(const std::string& dateiName) {
    try {
        FKoordinaten->LoadFromFile(dateiName);
        return true;
    } catch (const EQdException& e) {
        // A number that does not convert leaves no hot spots rather than half a list.
        FKoordinaten->Clear();
        MyMessageDlg("Fehler beim Laden der Haltestellenkoordinaten aus " + PfadFuerAnzeige(dateiName) + ":\r" +
                         e.what(),
                     mdFehler, Knopf(mbOK), 0);
        return false;
    }
}

void TNetzplanForm::BilddateiLaden(const std::string& dateiName) {
    // The existence check comes first so that a missing file gets the "not found" text. A decoding
    // error from BildDateiLaden is shown with its own text, and the earlier picture stays.
    if (dateiName.empty() || !DateiExistiert(dateiName)) {
        MyMessageDlg("Grafikdatei " + PfadFuerAnzeige(dateiName) + " nicht gefunden.", mdFehler, Knopf(mbOK),
                     0);
        return;
    }
    try {
        BildSetzen(BildDateiLaden(dateiName));
    } catch (const EQdException& e) {
        MyMessageDlg(e.what(), mdFehler, Knopf(mbOK), 0);
    }
}

void TNetzplanForm::BildSetzen(const QImage& bild) {
    // The picture is kept in 32 bits per pixel, the format the painter's raster operations work on.
    FBild = bild.convertToFormat(QImage::Format_RGB32);
    // These unscaled sizes are the base for every zoom step: BildZeigen and ZoomSetzen multiply
    // them by FZoom.
    FBildBreite = FBild.width();
    FBildHoehe = FBild.height();
    // Each new picture starts at zoom 1.0, and this also resizes the window to fit it.
    ZoomSetzen(1.0);
}

void TNetzplanForm::BitmapSetzen(const QImage& bild) { BildSetzen(bild); }

void TNetzplanForm::HilfeKontextSetzen(int kontext) {
    // Aktualisieren shows the help button, the menu item and its separator only for a context
    // greater than 0.
    FHilfeKontext = kontext;
    Aktualisieren();
}

void TNetzplanForm::PDFHinweisZeigen(bool an) {
    LabelPDFHinweisOben->setVisible(an);
    LabelPDFHinweisUnten->setVisible(an);
}

void TNetzplanForm::HaltestelleMarkieren(std::int32_t hstNr) {
    // FGewaehlteHSt takes the number even when nothing gets drawn: no hot spots, no picture, or a
    // stop that is not in the list.
    FGewaehlteHSt = hstNr;
    if (FKoordinaten->Count() == 0 || FBild.isNull()) return;
    const TNetzplanKoordinate* k = FKoordinaten->FindHSt(hstNr);
    if (!k) return;
    {
        QPainter p(&FBild);
        p.setRenderHint(QPainter::Antialiasing, false);
        // The ring is drawn into FBild itself with NOT(source XOR destination), so it changes the
        // stored picture. Drawing the same ring a second time restores the pixels, and
        // antialiasing is off so that each pixel is combined exactly. The ring is in picture
        // coordinates, so it scales with the zoom.
        p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        p.setPen(QPen(Qt::red, 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPoint(k->X, k->Y), 12, 12);
    }
    BildZeigen();
    LabelHaltestelle->setText(AnsiZuQString(k->Name));
    LabelHaltestelle->show();
    ImageKreisRot->show();
}

void TNetzplanForm::BildZeigen() {
    if (FBild.isNull()) {
        ImageNetzplan->clear();
        // Shrinking the label to 0×0 leaves the scroll area nothing to scroll when there is no
        // picture.
        ImageNetzplan->resize(0, 0);
        return;
    }
    // Example: an 800×600 picture at FZoom 1.5 shows as 1200×900. At a size equal to the picture's
    // own, FBild is used as it is, with no smooth-scaling pass.
    const QSize groesse(RundenInt(FBildBreite * FZoom), RundenInt(FBildHoehe * FZoom));
    ImageNetzplan->setPixmap(QPixmap::fromImage(
        groesse == FBild.size() ? FBild : FBild.scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    ImageNetzplan->resize(groesse);
}

void TNetzplanForm::ZoomSetzen(double zoom) {
    ImageNetzplan->hide();
    // FZoom takes whatever NetzplanZoomBegrenzen returns for the request. Aktualisieren later
    // compares it with NetzplanZoomMin and NetzplanZoomMax.
    FZoom = NetzplanZoomBegrenzen(zoom);
    BildZeigen();
    if (!FBild.isNull()) {
        // The window size is bounded by the available area of the form's screen, else the primary
        // screen, else 1024×768. The symbol panel's height is passed along with the scaled picture
        // size.
        const QScreen* schirm = screen() ? screen() : QGuiApplication::primaryScreen();
        const QSize flaeche = schirm ? schirm->availableGeometry().size() : QSize(1024, 768);
        const TNetzplanGroesse g =
            NetzplanClientGroesse(FBildBreite, FBildHoehe, FZoom, flaeche.width(), flaeche.height(),
                                  PanelSymbole->sizeHint().height());
        resize(g.Breite, g.Hoehe);
    }
    Aktualisieren();
    ImageNetzplan->show();
}

void TNetzplanForm::Aktualisieren() {
    TQDSInfoGrafik* grafik = InfoGrafiken && FZeile >= 0 && FZeile < InfoGrafiken->Count()
                                 ? InfoGrafiken->Items(FZeile)
                                 : nullptr;
    // Without a valid row every command is allowed, because printing and scaling default to on.
    const bool drucken = !grafik || grafik->DRUCKEN;
    const bool skalieren = !grafik || grafik->SKALIEREN;
    MenuItemDrucken->setEnabled(drucken);
    SpeedButtonDrucken->setEnabled(drucken);
    // The tooltip appends the printer description to "Drucken", so it shows the current print
    // target.
    const std::string hinweis = "Drucken" + EnhPrinter().Description();
    SpeedButtonDrucken->setToolTip(AnsiZuQString(hinweis));
    // The zoom commands depend both on the row's SKALIEREN flag and on the limits. For example, at
    // FZoom == NetzplanZoomMax the plus commands are off.
    const bool plus = skalieren && FZoom < NetzplanZoomMax;
    const bool minus = skalieren && FZoom > NetzplanZoomMin;
    MenuItemVergroessern->setEnabled(plus);
    SpeedButtonPlus->setEnabled(plus);
    MenuItemVerkleinern->setEnabled(minus);
    SpeedButtonMinus->setEnabled(minus);
    const bool hilfe = FHilfeKontext > 0;
    MenuItemHinweise->setVisible(hilfe);
    MenuItemHinweiseTrenner->setVisible(hilfe);
    SpeedButtonHilfe->setVisible(hilfe);
    // The coordinate-editing controls are hidden on each refresh, including the refresh that
    // changeEvent runs on activation.
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButtonKoorEditMode, SpeedButtonPrevKoorEditHSt,
                                                      SpeedButtonNextKoorEditHSt, SpeedButtonKoorSpeichernUnter,
                                                      SpeedButtonKoorOffnen, LabelKoor})
        w->hide();
}

void TNetzplanForm::SpeedButtonPlusClick() {
    // This repeats Aktualisieren's limit check, so a click cannot step past the range even if the
    // button state is out of date.
    if (FZoom < NetzplanZoomMax) ZoomSetzen(NetzplanZoomPlus(FZoom));
}

void TNetzplanForm::SpeedButtonMinusClick() {
    if (FZoom > NetzplanZoomMin) ZoomSetzen(NetzplanZoomMinus(FZoom));
}

void TNetzplanForm::SpeedButtonHilfeClick() {
    // Needs both a positive context and a registered HilfeZeigen handler; otherwise the click does
    // nothing.
    if (FHilfeKontext > 0 && FensterDienste().HilfeZeigen) FensterDienste().HilfeZeigen(FHilfeKontext);
}

// Switches the form to modal use. It is no longer deleted on close, so the caller owns it, as
// InfoGrafikHaltestelleWahlen does with its unique_ptr. The window submenu is disabled, and the
// result of ModalAusfuehren is returned.
int TNetzplanForm::ShowModal() {
    FModal = true;
    setAttribute(Qt::WA_DeleteOnClose, false);
    MenuItemFenster->setEnabled(false);
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::Dialog;
    anfrage.Dialog = this;
    anfrage.Titel = QStringZuAnsi(windowTitle());
    return ModalAusfuehren(anfrage);
}

TNetzplanKoordinate* TNetzplanForm::HotSpotBei(const QPoint& pos) const {
    if (FKoordinaten->Count() == 0) return nullptr;
    // Converts the label position back to picture coordinates at the current zoom, then lets
    // FindAt search within the hit radius for that zoom.
    return FKoordinaten->FindAt(NetzplanBildKoordinate(pos.x(), FZoom), NetzplanBildKoordinate(pos.y(), FZoom),
                                NetzplanTrefferradius(FZoom));
}

void TNetzplanForm::ImageNetzplanMouseMove(const QPoint& pos, const QPoint& globalPos) {
    if (FKoordinaten->Count() > 0) {
        if (const TNetzplanKoordinate* k = HotSpotBei(pos)) {
            ImageNetzplan->setToolTip(AnsiZuQString(k->Name));
            // The tooltip is shown at once with the stop's name, following the mouse from hot spot
            // to hot spot.
            QToolTip::showText(globalPos, ImageNetzplan->toolTip(), ImageNetzplan);
            // The hand cursor is left alone during a drag, while the application's override cursor
            // is in force.
            if (!FZiehen) ImageNetzplan->setCursor(Qt::PointingHandCursor);
        } else {
            ImageNetzplan->setToolTip(QString());
            QToolTip::hideText();
            if (!FZiehen) ImageNetzplan->unsetCursor();
        }
    }
    // In edit mode the label shows the picture coordinates under the mouse, not the label's pixel
    // position, so they can be compared with the stored stop coordinates.
    if (FKoorEditMode)
        LabelKoor->setText(QStringLiteral("(%1;%2)")
                               .arg(NetzplanBildKoordinate(pos.x(), FZoom))
                               .arg(NetzplanBildKoordinate(pos.y(), FZoom)));
    // Drag-scrolling works from global positions because the label moves under the mouse as the
    // scroll bars change. The bars move against the mouse, so the picture follows the hand.
    if (FZiehen) {
        const QPoint d = globalPos - FLetztePos;
        QScrollBar* h = ScrollBoxNetzplan->horizontalScrollBar();
        QScrollBar* v = ScrollBoxNetzplan->verticalScrollBar();
        h->setValue(h->value() - d.x());
        v->setValue(v->value() - d.y());
        FLetztePos = globalPos;
    }
}

void TNetzplanForm::ImageNetzplanMouseDown(Qt::MouseButton knopf, const QPoint& pos, const QPoint& globalPos) {
    // Reset on every press, so that only a press that starts on a hot spot can choose a stop on
    // release.
    FGedrueckteHSt = 0;
    if (knopf == Qt::LeftButton && FKoordinaten->Count() > 0) {
        // In edit mode a left click stores the click's picture position as the current stop's
        // coordinate, beeps and steps to the next stop. When the index is outside the list, the
        // click only beeps and the label shows the placeholder.
        if (FKoorEditMode) {
            if (FKoorEditIndex >= 0 && FKoorEditIndex < FKoordinaten->Count()) {
                TNetzplanKoordinate* k = FKoordinaten->Items(FKoorEditIndex);
                k->X = NetzplanBildKoordinate(pos.x(), FZoom);
                k->Y = NetzplanBildKoordinate(pos.y(), FZoom);
            }
            QApplication::beep();
            KoordinatenHStSetzen(FKoorEditIndex + 1);
        } else if (const TNetzplanKoordinate* k = HotSpotBei(pos)) {
            FGedrueckteHSt = k->HStNr;
        }
    }
    // Any left press starts a drag, on a hot spot or not. FZiehen guards the override cursor so
    // repeated presses do not stack it.
    if (knopf == Qt::LeftButton) {
        if (!FZiehen) QGuiApplication::setOverrideCursor(AnwendungsCursor(1000));
        FLetztePos = globalPos;
        FZiehen = true;
    }
}

void TNetzplanForm::ImageNetzplanMouseUp(Qt::MouseButton knopf, const QPoint& pos) {
    // A stop is chosen only when the press and the release land on the same stop's hot spot, so a
    // drag that starts on a stop and ends elsewhere only scrolls. A modeless viewer just marks the
    // stop and stays open; a modal run ends with mrOk.
    if (knopf == Qt::LeftButton && FGedrueckteHSt > 0) {
        const TNetzplanKoordinate* k = HotSpotBei(pos);
        if (k && k->HStNr == FGedrueckteHSt) {
            HaltestelleMarkieren(k->HStNr);
            setResult(mrOk);
            if (FModal) done(mrOk);
        }
    }
    FGedrueckteHSt = 0;
    // Removes the override cursor pushed in ImageNetzplanMouseDown; the destructor does the same
    // if the form goes away mid-drag.
    if (FZiehen) {
        QGuiApplication::restoreOverrideCursor();
        FZiehen = false;
    }
}

bool TNetzplanForm::ScrollBoxNetzplanMouseWheel(int delta, Qt::KeyboardModifiers tasten) {
    // Returns true when it used the turn, so eventFilter swallows the event. A zero vertical
    // delta, such as from a purely horizontal wheel, is left to Qt.
    if (delta == 0) return false;
    if (tasten & Qt::ControlModifier) {
        ZoomSetzen(NetzplanZoomRad(FZoom, delta));
        return true;
    }
    QScrollBar* bar = (tasten & Qt::ShiftModifier) ? ScrollBoxNetzplan->horizontalScrollBar()
                                                    : ScrollBoxNetzplan->verticalScrollBar();
    // Each event moves the bar by two single steps whatever the delta's size. A positive delta
    // (wheel turned away from the user) moves up, or left with Shift.
    bar->setValue(bar->value() - (delta > 0 ? 2 : -2) * bar->singleStep());
    return true;
}

bool TNetzplanForm::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Mouse moves, presses and releases on the picture are consumed here, so the label itself
    // never gets them. Other events fall through to QDialog's filter.
    if (objekt == ImageNetzplan) {
        switch (ereignis->type()) {
            case QEvent::MouseMove: {
                auto* m = static_cast<QMouseEvent*>(ereignis);
                ImageNetzplanMouseMove(m->position().toPoint(), m->globalPosition().toPoint());
                return true;
            }
            case QEvent::MouseButtonPress: {
                auto* m = static_cast<QMouseEvent*>(ereignis);
                ImageNetzplanMouseDown(m->button(), m->position().toPoint(), m->globalPosition().toPoint());
                return true;
            }
            case QEvent::MouseButtonRelease: {
                auto* m = static_cast<QMouseEvent*>(ereignis);
                ImageNetzplanMouseUp(m->button(), m->position().toPoint());
                return true;
            }
            default: break;
        }
    }
    if ((objekt == ImageNetzplan || objekt == ScrollBoxNetzplan->viewport()) && ereignis->type() == QEvent::Wheel) {
        auto* r = static_cast<QWheelEvent*>(ereignis);
        if (ScrollBoxNetzplanMouseWheel(r->angleDelta().y(), r->modifiers())) return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

// Home and End move to the left or right edge, and with Ctrl also to the top or bottom. Ctrl with
// Left or Right moves a page sideways. Escape closes the form, which in a modal run gives mrCancel
// through closeEvent. All other keys go to QDialog.
void TNetzplanForm::keyPressEvent(QKeyEvent* ereignis) {
    QScrollBar* h = ScrollBoxNetzplan->horizontalScrollBar();
    QScrollBar* v = ScrollBoxNetzplan->verticalScrollBar();
    const bool strg = ereignis->modifiers() & Qt::ControlModifier;
    switch (ereignis->key()) {
        case Qt::Key_PageUp: v->setValue(v->value() - v->pageStep()); return;
        case Qt::Key_PageDown: v->setValue(v->value() + v->pageStep()); return;
        case Qt::Key_Home:
            if (strg) v->setValue(v->minimum());
            h->setValue(h->minimum());
            return;
        case Qt::Key_End:
            if (strg) v->setValue(v->maximum());
            h->setValue(h->maximum());
            return;
        case Qt::Key_Up: v->setValue(v->value() - v->singleStep()); return;
        case Qt::Key_Down: v->setValue(v->value() + v->singleStep()); return;
        case Qt::Key_Left: h->setValue(strg ? h->value() - h->pageStep() : h->value() - h->singleStep()); return;
        case Qt::Key_Right: h->setValue(strg ? h->value() + h->pageStep() : h->value() + h->singleStep()); return;
        case Qt::Key_Escape: close(); return;
        default: QDialog::keyPressEvent(ereignis);
    }
}

// The popup opens at the mouse's global position and does not block.
void TNetzplanForm::contextMenuEvent(QContextMenuEvent* ereignis) { PopupMenu->popup(ereignis->globalPos()); }

void TNetzplanForm::closeEvent(QCloseEvent* ereignis) {
    // A modal run closed with no choice (result still 0) reports mrCancel. The mrOk set in
    // ImageNetzplanMouseUp is kept.
    if (FModal && result() == 0) setResult(mrCancel);
    QDialog::closeEvent(ereignis);
}

void TNetzplanForm::showEvent(QShowEvent* ereignis) {
    // A minimised window is restored to normal when it is shown.
    if (isMinimized()) showNormal();
    QDialog::showEvent(ereignis);
}

void TNetzplanForm::changeEvent(QEvent* ereignis) {
    // Refreshes the commands each time the window becomes active, so the print tooltip can pick up
    // a printer chosen in another window.
    if (ereignis->type() == QEvent::ActivationChange && isActiveWindow()) Aktualisieren();
    QDialog::changeEvent(ereignis);
}

void TNetzplanForm::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    PanelSymboleResize();
}

void TNetzplanForm::PanelSymboleResize() {
    // The layout keeps the PDF labels right-aligned 4 pixels from the panel's right edge.
}

// ---- coordinate editing ---------------------------------------------------------------------------------

void TNetzplanForm::KoordinatenModusSetzen(bool an) {
    // Does nothing when no coordinates are loaded. Otherwise it shows the stop label with the name
    // and coordinates at the current edit index.
    if (FKoordinaten->Count() == 0) return;
    FKoorEditMode = an;
    SpeedButtonKoorEditMode->setChecked(an);
    LabelHaltestelle->setVisible(an);
    KoordinatenHStSetzen(FKoorEditIndex);
}

void TNetzplanForm::KoordinatenHStSetzen(int index) {
    // The index is stored even when it is outside the list, where the label shows the placeholder
    // xxx. Previous and Next then step on from it.
    FKoorEditIndex = index;
    if (index < 0 || index >= FKoordinaten->Count()) {
        LabelHaltestelle->setText(QStringLiteral("xxx"));
        return;
    }
    const TNetzplanKoordinate* k = FKoordinaten->Items(index);
    LabelHaltestelle->setText(
        AnsiZuQString(k->Name + "(" + std::to_string(k->X) + ";" + std::to_string(k->Y) + ")"));
}

void TNetzplanForm::SpeedButtonPrevKoorEditHStClick() {
    // Stops at the first entry; SpeedButtonNextKoorEditHStClick stops at the last.
    if (FKoorEditIndex > 0) KoordinatenHStSetzen(FKoorEditIndex - 1);
}

void TNetzplanForm::SpeedButtonNextKoorEditHStClick() {
    if (FKoorEditIndex < FKoordinaten->Count() - 1) KoordinatenHStSetzen(FKoorEditIndex + 1);
}

void TNetzplanForm::SpeedButtonKoorSpeichernUnterClick() {
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::DateiSpeichern;
    anfrage.Filter = KoordinatenFilter;
    anfrage.StandardEndung = "txt";
    // Cancelling, or an empty file name, writes nothing. A write error is shown together with the
    // file name.
    if (ModalAusfuehren(anfrage) != mrOk || anfrage.DateiName.empty()) return;
    try {
        FKoordinaten->SaveToFile(anfrage.DateiName);
    } catch (const EQdException& e) {
        MyMessageDlg("Fehler beim Speichern der Haltestellenkoordinaten in " +
                         PfadFuerAnzeige(anfrage.DateiName) + ":\r" + e.what(),
                     mdFehler, Knopf(mbOK), 0);
    }
}

void TNetzplanForm::SpeedButtonKoorOffnenClick() {
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::DateiOeffnen;
    anfrage.Filter = KoordinatenFilter;
    if (ModalAusfuehren(anfrage) != mrOk || anfrage.DateiName.empty()) return;
    // After loading, editing starts again at the first stop. If loading failed, the list is empty
    // and the label shows xxx.
    KoordinatenLaden(anfrage.DateiName);
    KoordinatenHStSetzen(0);
}

// ---- printing -------------------------------------------------------------------------------------------

void TNetzplanForm::SpeedButtonDruckenClick() {
    ScrollBoxNetzplan->setFocus();
    TEnhPrinter& drucker = EnhPrinter();
    // A file chosen in the print dialog serves this print only (also for the handler of OnDrucken).
    const TDruckzielWahren ziel(drucker);
    // Nothing prints if the print dialog is cancelled. When OnDrucken is set, it prints in place
    // of the picture and receives OnDruckenNummer.
    if (DruckdialogFuerAuftrag(drucker, QStringZuAnsi(windowTitle()))) {
        if (OnDrucken)
            OnDrucken(OnDruckenNummer);
        else
            BildDrucken();
    }
    // Refreshed afterwards so that the print tooltip shows the printer chosen in the dialog.
    Aktualisieren();
    if (QWidget* fokus = focusWidget()) fokus->clearFocus();
}

void TNetzplanForm::BildDrucken() {
    if (FBild.isNull()) return;
    TEnhPrinter& drucker = EnhPrinter();
    // The working directory is saved here and put back right after BeginDoc, whether BeginDoc
    // succeeds or throws.
    const QString ordner = QDir::currentPath();
    drucker.SetOrientation(Druckausrichtung);
    drucker.SetTitle(QStringZuAnsi(windowTitle()));
    try {
        drucker.BeginDoc();
    } catch (const EQdException& e) {
        QDir::setCurrent(ordner);
        MyMessageDlg(e.what(), mdFehler, Knopf(mbOK), 0);
        return;
    }
    QDir::setCurrent(ordner);
    try {
        TEnhCanvas& canvas = drucker.DruckCanvas();
        // With MM_TEXT a logical unit is one device pixel, the same unit as the page width and
        // height and the resolution given to NetzplanDruckRechteck.
        canvas.SetMapMode(MM_TEXT);
        const TNetzplanDruckRechteck r =
            NetzplanDruckRechteck(drucker.PageWidth(), drucker.PageHeight(), FBildBreite, FBildHoehe,
                                  canvas.PixelsPerInchX(), canvas.PixelsPerInchY());
        TRect ziel;
        ziel.Left = r.Left;
        ziel.Top = r.Top;
        ziel.Right = r.Right;
        ziel.Bottom = r.Bottom;
        // The whole of FBild is stretched into the rectangle, including any ring drawn into it by
        // HaltestelleMarkieren.
        canvas.StretchDrawDIB(ziel, FBild);
    } catch (const EQdException& e) {
        // On a drawing error the document is still ended and the orientation reset to 0 before the
        // message, just as on the normal path.
        drucker.EndDoc();
        drucker.SetOrientation(0);
        MyMessageDlg(e.what(), mdFehler, Knopf(mbOK), 0);
        return;
    }
    drucker.EndDoc();
    drucker.SetOrientation(0);
}
