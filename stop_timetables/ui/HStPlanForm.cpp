/*
 * Shows one stop timetable as a rendered page in its own top-level window, with a symbol panel and
 * a context menu for zoom, paper colour, printing and the QR-code text. The form owns the plan
 * handed to HStPlanSetzen. Zeichnen renders that plan through FAnsicht at the current zoom and
 * paper colour into a label inside the scroll box. AnzeigeAktualisieren then brings the check
 * marks, enabled states and print tooltip into line. The constructor reads bounds, state, paper
 * colour and zoom from the settings, and the destructor writes them back. Keys, the wheel and
 * dragging with the mouse reach the scroll box through an event filter. HStPlanZeigen builds a
 * plan from the stored settings and opens a form for it.
 */
#include "stop_timetables/ui/HStPlanForm.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QWheelEvent>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "foundation/ui/AnwendungsCursor.h"
#include "foundation/SystemHelfer.h"
#include "foundation/druck/Canvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Runden.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/DBDruckForm.h"
#include "foundation/ui/DruckzielWahren.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/FensterDienste.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/QuoradaAnwendung.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/start/Programmwerte.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// The program's cursor of the hand that holds the page while it is dragged.
constexpr int CursorFesthalten = 1000;

// Rounds the primary screen's vertical logical DPI and keeps it at least 1, so the view's page
// size in pixels follows the screen; for example, 95.6 gives 96. Without a screen, 96 is used.
int BildschirmPixelProZoll() {
    const QScreen* schirm = QGuiApplication::primaryScreen();
    return schirm ? std::max(1, RundenInt(schirm->logicalDotsPerInchY())) : 96;
}

// The small pictures of the symbol panel, drawn here.
enum class TSymbol { Drucker, Plus, Minus, PapierWeiss, PapierGelb, QRCode };

// Paints each symbol antialiased onto a transparent 20×20 pixmap, so the same drawing serves every
// button size used here.
QIcon SymbolBild(TSymbol art) {
    QPixmap bild(20, 20);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    switch (art) {
        case TSymbol::Drucker:
            p.setBrush(Qt::white);
            p.drawRect(5, 2, 10, 6);
            p.setBrush(QColor(160, 160, 160));
            p.drawRoundedRect(2, 8, 16, 7, 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(5, 12, 10, 6);
            break;
        case TSymbol::Plus:
        case TSymbol::Minus:
            p.setBrush(Qt::white);
            p.drawEllipse(2, 2, 12, 12);
            // The thick line is the magnifier's handle, drawn down-right from the lens; the
            // horizontal bar follows, and only Plus adds the vertical one.
            p.setPen(QPen(Qt::black, 2.5));
            p.drawLine(13, 13, 18, 18);
            p.setPen(QPen(Qt::black, 1.5));
            p.drawLine(5, 8, 11, 8);
            if (art == TSymbol::Plus) p.drawLine(8, 5, 8, 11);
            break;
        case TSymbol::PapierWeiss:
        case TSymbol::PapierGelb:
            p.setBrush(art == TSymbol::PapierWeiss ? QColor(Qt::white)
                                                   : FarbeAlsQColor(THStPlanAnsicht::PapierGelb));
            p.drawRect(4, 2, 12, 16);
            p.setPen(QPen(QColor(96, 96, 96), 1));
            for (int y = 6; y <= 14; y += 3) p.drawLine(6, y, 14, y);
            break;
        case TSymbol::QRCode:
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            // Each corner nests a 6×6 black, a 4×4 white and a 2×2 black square; the brush is
            // black again at the end of each pass, so the next corner starts correctly.
            for (const QPoint ecke : {QPoint(2, 2), QPoint(12, 2), QPoint(2, 12)}) {
                p.drawRect(QRect(ecke, QSize(6, 6)));
                p.setBrush(Qt::white);
                p.drawRect(QRect(ecke + QPoint(1, 1), QSize(4, 4)));
                p.setBrush(Qt::black);
                p.drawRect(QRect(ecke + QPoint(2, 2), QSize(2, 2)));
            }
            for (const QPoint punkt : {QPoint(10, 10), QPoint(13, 12), QPoint(16, 15), QPoint(11, 16),
                                       QPoint(15, 10), QPoint(10, 13)})
                p.drawRect(QRect(punkt, QSize(2, 2)));
            break;
    }
    p.end();
    return QIcon(bild);
}

}  // namespace

// Qt::Window makes the form a top-level window even when it has an owner; FAnsicht is built with
// the screen DPI before any drawing.
THStPlanForm::THStPlanForm(QWidget* owner) : QWidget(owner, Qt::Window), FAnsicht(BildschirmPixelProZoll()) {
    setObjectName(QStringLiteral("HStPlanForm"));
    // Closing destroys the form, so the destructor runs and stores the settings; a pointer
    // returned by HStPlanFormZeigen is valid only until the window closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(AnsiZuQString("Haltestellenfahrplan - Quorada"));
    // The window keeps the default icon when none is found under this name.
    const QIcon symbol = LoadIconByName("QDHSTPLANICON");
    if (!symbol.isNull()) setWindowIcon(symbol);

    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(0);
    PanelSymbole = Benannt(new QWidget(this), "PanelSymbole");
    PanelSymbole->setFixedWidth(30);
    auto* spalte = new QVBoxLayout(PanelSymbole);
    spalte->setContentsMargins(2, 2, 2, 2);
    spalte->setSpacing(2);
    // Builds each panel button: named, with tooltip and drawn icon, 26×26 to fit the 30-pixel
    // panel with 2-pixel margins, and without focus so the keyboard stays with the scroll box.
    auto knopf = [this, spalte](const char* name, const char* hinweis, TSymbol bild) {
        auto* k = Benannt(new QToolButton(PanelSymbole), name);
        k->setToolTip(AnsiZuQString(hinweis));
        k->setIcon(SymbolBild(bild));
        k->setFixedSize(26, 26);
        k->setFocusPolicy(Qt::NoFocus);
        spalte->addWidget(k);
        return k;
    };
    SpeedButtonDrucken = knopf("SpeedButtonDrucken", "Drucken", TSymbol::Drucker);
    spalte->addSpacing(6);
    SpeedButtonPlus = knopf("SpeedButtonPlus", "Vergrößern", TSymbol::Plus);
    SpeedButtonMinus = knopf("SpeedButtonMinus", "Verkleinern", TSymbol::Minus);
    spalte->addSpacing(6);
    SpeedButtonPapierfarbeWeiss =
        knopf("SpeedButtonPapierfarbeWeiss", "Weißer Hintergrund", TSymbol::PapierWeiss);
    SpeedButtonPapierfarbeGelb =
        knopf("SpeedButtonPapierfarbeGelb", "Gelber Hintergrund", TSymbol::PapierGelb);
    // Both paper buttons are checkable so AnzeigeAktualisieren can mark the active colour on them.
    SpeedButtonPapierfarbeWeiss->setCheckable(true);
    SpeedButtonPapierfarbeGelb->setCheckable(true);
    spalte->addSpacing(6);
    SpeedButtonQRCodeTextZeigen =
        knopf("SpeedButtonQRCodeTextZeigen", "Inhalt des QR-Codes zeigen", TSymbol::QRCode);
    spalte->addStretch();
    zeile->addWidget(PanelSymbole);

    ScrollBox = Benannt(new QScrollArea(this), "ScrollBox");
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // StrongFocus lets the scroll box receive the key presses that the event filter turns into
    // scrolling.
    ScrollBox->setFocusPolicy(Qt::StrongFocus);
    Image = Benannt(new QLabel, "Image");
    Image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox->setWidget(Image);
    zeile->addWidget(ScrollBox, 1);

    PopupMenuHStPlan = Benannt(new QMenu(this), "PopupMenuHStPlan");
    PopupItemVergroessern = MenueAktion(this, PopupMenuHStPlan, "PopupItemVergroessern", "Verg&rößern");
    PopupItemVerkleinern = MenueAktion(this, PopupMenuHStPlan, "PopupItemVerkleinern", "Ver&kleinern");
    PopupMenuHStPlan->addSeparator();
    PopupItemPapierfarbeWeiss =
        MenueAktion(this, PopupMenuHStPlan, "PopupItemPapierfarbeWeiss", "&Weißer Hintergrund");
    PopupItemPapierfarbeGelb =
        MenueAktion(this, PopupMenuHStPlan, "PopupItemPapierfarbeGelb", "&Gelber Hintergrund");
    PopupItemPapierfarbeWeiss->setCheckable(true);
    PopupItemPapierfarbeGelb->setCheckable(true);
    PopupMenuHStPlan->addSeparator();
    PopupItemDrucken = MenueAktion(this, PopupMenuHStPlan, "PopupItemDrucken", "&Drucken...");
    PopupItemQRCodeTextZeigen =
        MenueAktion(this, PopupMenuHStPlan, "PopupItemQRCodeTextZeigen", "&QR-Code-Text zeigen");
    PopupMenuHStPlan->addSeparator();
    QMenu* fenster = PopupMenuHStPlan->addMenu(AnsiZuQString("&Fenster"));
    fenster->setObjectName(QStringLiteral("PopupItemFenster"));
    PopupItemNachstesFenster = MenueAktion(this, fenster, "PopupItemNachstesFenster", "&Nächstes Fenster",
                                           QKeySequence(Qt::CTRL | Qt::Key_Tab));
    PopupItemVorigesFenster = MenueAktion(this, fenster, "PopupItemVorigesFenster", "&Voriges Fenster",
                                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab));
    PopupItemFensterListe = MenueAktion(this, fenster, "PopupItemFensterListe", "&Liste...",
                                        QKeySequence(Qt::CTRL | Qt::Key_F12));
    fenster->addSeparator();
    PopupItemHauptfenster =
        MenueAktion(this, fenster, "PopupItemHauptfenster", "&Hauptfenster", QKeySequence(Qt::Key_F12));
    PopupMenuHStPlan->addSeparator();
    PopupItemClose = MenueAktion(this, PopupMenuHStPlan, "PopupItemClose", "S&chließen");
    // Every menu command is also added to the form with a window-wide shortcut context, so
    // Ctrl+Tab, F12 and the others work while the menu is closed. Separators and the submenu entry
    // itself are skipped.
    for (QAction* a : PopupMenuHStPlan->actions() + fenster->actions()) {
        if (a->isSeparator() || a->menu()) continue;
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }

    connect(PopupItemVergroessern, &QAction::triggered, this, &THStPlanForm::PopupItemVergroessernClick);
    connect(SpeedButtonPlus, &QToolButton::clicked, this, &THStPlanForm::PopupItemVergroessernClick);
    connect(PopupItemVerkleinern, &QAction::triggered, this, &THStPlanForm::PopupItemVerkleinernClick);
    connect(SpeedButtonMinus, &QToolButton::clicked, this, &THStPlanForm::PopupItemVerkleinernClick);
    auto weiss = [this] { PopupItemPapierfarbeClick(THStPlanAnsicht::PapierWeiss); };
    auto gelb = [this] { PopupItemPapierfarbeClick(THStPlanAnsicht::PapierGelb); };
    connect(PopupItemPapierfarbeWeiss, &QAction::triggered, this, weiss);
    connect(SpeedButtonPapierfarbeWeiss, &QToolButton::clicked, this, weiss);
    connect(PopupItemPapierfarbeGelb, &QAction::triggered, this, gelb);
    connect(SpeedButtonPapierfarbeGelb, &QToolButton::clicked, this, gelb);
    connect(PopupItemDrucken, &QAction::triggered, this, [this] { PopupItemDruckenClick(false); });
    // The toolbar button passes true and the menu command false, which changes the third argument
    // of the print dialog call.
    connect(SpeedButtonDrucken, &QToolButton::clicked, this, [this] { PopupItemDruckenClick(true); });
    connect(PopupItemQRCodeTextZeigen, &QAction::triggered, this,
            &THStPlanForm::PopupItemQRCodeTextZeigenClick);
    connect(SpeedButtonQRCodeTextZeigen, &QToolButton::clicked, this,
            &THStPlanForm::PopupItemQRCodeTextZeigenClick);
    FensterlistenBefehleVerbinden(this, PopupItemNachstesFenster, PopupItemVorigesFenster, PopupItemFensterListe, PopupItemHauptfenster);
    connect(PopupItemClose, &QAction::triggered, this, &QWidget::close);

    // Filters sit on the scroll box, its viewport and the image, so eventFilter sees keys, the
    // wheel and the mouse before those widgets handle them.
    ScrollBox->installEventFilter(this);
    ScrollBox->viewport()->installEventFilter(this);
    Image->installEventFilter(this);

    // Bounds, state, button look and paper colour from the settings; then the stored zoom.
    if (DesktopEinstellungen) {
        FormGrenzenSetzen(this, DesktopEinstellungen->HStPlanForm.GetBounds(),
                          DesktopEinstellungen->HStPlanForm.GetState(), false);
        FPapierfarbe = DesktopEinstellungen->HStPlanFormPapierfarbe;
    }
    if (GrundEinstellungen) SpeedButtonsFlachSetzen(this, GrundEinstellungen->FlacheSpeedButtons);
    // Applies the colour before the zoom, so the background is already right; ZoomSetzen draws
    // nothing yet because FPlan is still null until HStPlanSetzen.
    PapierfarbeAnwenden();
    // Falls back to zoom 1.0 when there are no editor settings.
    ZoomSetzen(EditorEinstellungen ? EditorEinstellungen->HStPlanAnsichtZoomFactor : 1.0);
    AnzeigeAktualisieren();
}

THStPlanForm::~THStPlanForm() {
    // Restores the override cursor only during a drag, pairing with the one pushed on mouse press;
    // closing in mid-drag would otherwise leave the hand cursor set.
    if (QApplication::overrideCursor() && FZiehen) QApplication::restoreOverrideCursor();
    if (DesktopEinstellungen) {
        DesktopEinstellungen->HStPlanForm.SetBounds(FormGrenzenLesen(this));
        // Only maximized or normal is stored, so a minimized window comes back as normal.
        DesktopEinstellungen->HStPlanForm.SetState(isMaximized() ? TWindowData::StateMaximiert
                                                                 : TWindowData::StateNormal);
        DesktopEinstellungen->HStPlanFormPapierfarbe = FPapierfarbe;
    }
    if (EditorEinstellungen) EditorEinstellungen->HStPlanAnsichtZoomFactor = FAnsicht.Zoom();
}

// Takes ownership of the plan. With a null plan the title stays, Zeichnen draws nothing and the QR
// command is disabled.
void THStPlanForm::HStPlanSetzen(std::unique_ptr<THaltestellenfahrplan> plan) {
    FPlan = std::move(plan);
    if (FPlan) setWindowTitle(AnsiZuQString(HStPlanAnsichtTitel(*FPlan)));
    Zeichnen();
    AnzeigeAktualisieren();
}

void THStPlanForm::ZoomSetzen(double faktor) {
    // The image is hidden while it is resized and redrawn, and shown again once the new pixmap is
    // set.
    Image->hide();
    FAnsicht.ZoomSetzen(faktor);
    Image->resize(FAnsicht.BildBreite(), FAnsicht.BildHoehe());
    // At most 90 % of the screen, plus the symbol panel and a margin; larger pages scroll.
    const QSize schirm = BildschirmGroesse();
    // Example: a page 1200 pixels wide on a 1920-pixel screen gives min(1200, 1728) + 30 + 20 =
    // 1250 pixels of window width.
    const int breite =
        std::min(FAnsicht.BildBreite(), RundenInt(0.9 * schirm.width())) + PanelSymbole->width() + 20;
    const int hoehe = std::min(FAnsicht.BildHoehe(), RundenInt(0.9 * schirm.height())) + 20;
    // A maximized window keeps its size; only the page inside changes.
    if (!isMaximized()) resize(breite, hoehe);
    Zeichnen();
    // The zoom is stored on every change, not only when the form closes.
    if (EditorEinstellungen) EditorEinstellungen->HStPlanAnsichtZoomFactor = FAnsicht.Zoom();
    Image->show();
    // FAnsicht decides the zoom limits; at a limit the matching menu item and button are disabled
    // together.
    const bool kleiner = FAnsicht.VerkleinernMoeglich();
    const bool groesser = FAnsicht.VergroessernMoeglich();
    PopupItemVerkleinern->setEnabled(kleiner);
    SpeedButtonMinus->setEnabled(kleiner);
    PopupItemVergroessern->setEnabled(groesser);
    SpeedButtonPlus->setEnabled(groesser);
}

void THStPlanForm::Zeichnen() {
    if (!FPlan) return;
    Image->setPixmap(QPixmap::fromImage(HStPlanBildZeichnen(*FPlan, FAnsicht, FPapierfarbe)));
}

void THStPlanForm::AnzeigeAktualisieren() {
    // The printer description is appended directly to the word "Drucken", so the tooltip names the
    // current printer.
    SpeedButtonDrucken->setToolTip(AnsiZuQString("Drucken" + EnhPrinter().Description()));
    const bool weiss = THStPlanAnsicht::IstWeiss(FPapierfarbe);
    const bool gelb = THStPlanAnsicht::IstGelb(FPapierfarbe);
    PopupItemPapierfarbeWeiss->setChecked(weiss);
    SpeedButtonPapierfarbeWeiss->setChecked(weiss);
    PopupItemPapierfarbeGelb->setChecked(gelb);
    SpeedButtonPapierfarbeGelb->setChecked(gelb);
    // The QR command is enabled only when a plan exists and its printed QR text is not empty.
    const bool qr = FPlan && !FPlan->GedruckterQRCodeText.empty();
    PopupItemQRCodeTextZeigen->setEnabled(qr);
    SpeedButtonQRCodeTextZeigen->setEnabled(qr);
}

void THStPlanForm::PopupItemVergroessernClick() {
    // Each step multiplies or divides by ZoomSchritt, so one zoom in followed by one zoom out
    // returns to the same factor.
    ZoomSetzen(FAnsicht.Zoom() * THStPlanAnsicht::ZoomSchritt);
}

void THStPlanForm::PopupItemVerkleinernClick() {
    ZoomSetzen(FAnsicht.Zoom() / THStPlanAnsicht::ZoomSchritt);
}

// Both the scroll box and its viewport get the paper colour, so the area around a page smaller
// than the window matches the page.
void THStPlanForm::PapierfarbeAnwenden() {
    QPalette farben = ScrollBox->palette();
    farben.setColor(QPalette::Window, FarbeAlsQColor(FPapierfarbe));
    ScrollBox->setPalette(farben);
    ScrollBox->setBackgroundRole(QPalette::Window);
    ScrollBox->viewport()->setPalette(farben);
    ScrollBox->viewport()->setAutoFillBackground(true);
}

// Stores the colour first, because PapierfarbeAnwenden, Zeichnen and AnzeigeAktualisieren all read
// FPapierfarbe.
void THStPlanForm::PopupItemPapierfarbeClick(TFarbe farbe) {
    FPapierfarbe = farbe;
    PapierfarbeAnwenden();
    Zeichnen();
    AnzeigeAktualisieren();
}

// Runs in this order: print dialog, a progress form without cancel, the form disabled, pending
// events processed, then printing. The print target is held by TDruckzielWahren only for the
// duration of this call.
void THStPlanForm::PopupItemDruckenClick(bool vomKnopf) {
    if (!FPlan) return;
    ScrollBox->setFocus();
    TEnhPrinter& drucker = EnhPrinter();
    const TDruckzielWahren ziel(drucker);
    // The third argument is true only for the menu command and only while SymbolschriftErsatzname
    // is not set; a cancelled dialog returns before anything is shown.
    if (!DruckdialogFuerAuftrag(drucker, HStPlanDruckTitel(*FPlan), !vomKnopf && !SymbolschriftErsatzname))
        return;
    auto fortschritt = std::make_unique<TDBDruckForm>(this);
    fortschritt->MeldungSetzen("");
    fortschritt->ButtonCancel->hide();
    fortschritt->show();
    setEnabled(false);
    // The guard re-enables the form and destroys the progress form on every way out of this
    // method.
    struct TWiederFrei {
        THStPlanForm& Form;
        std::unique_ptr<TDBDruckForm>& Fortschritt;
        ~TWiederFrei() {
            Form.setEnabled(true);
            Fortschritt.reset();
        }
    } wiederFrei{*this, fortschritt};
    // Lets the progress form paint before the print call takes over the thread.
    QCoreApplication::processEvents();
    try {
        HStPlanAnsichtDrucken(drucker, *FPlan);
    } catch (...) {
        fortschritt.reset();
        setEnabled(true);
        AusnahmeMelden(std::current_exception());
    }
}

void THStPlanForm::PopupItemQRCodeTextZeigenClick() {
    if (!FPlan || FPlan->GedruckterQRCodeText.empty()) return;
    // The QR text is only shown here; the button and menu command are disabled when it is empty,
    // and this method checks again.
    MyMessageDlg(
        "In den QR-Code wurde folgender Text kodiert:\r\r#BBB" + FPlan->GedruckterQRCodeText + "#bbb",
        mdInformation, Knopf(mbOK), 0);
}

// Returns true when the key scrolled the page; only Shift, Ctrl and Alt are compared, and any
// combination with Shift or Alt is left unhandled. Without a modifier, Page Up/Down move by one
// viewport height, Home/End jump to the horizontal ends and the arrows move by single steps. With
// Ctrl, Home/End jump to the top and bottom, and Left/Right move by one viewport width. Qt clamps
// each value to the scroll bar's range.
bool THStPlanForm::TasteAuswerten(QKeyEvent* e) {
    QScrollBar* v = ScrollBox->verticalScrollBar();
    QScrollBar* h = ScrollBox->horizontalScrollBar();
    const Qt::KeyboardModifiers m =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int hoehe = ScrollBox->viewport()->height();
    const int breite = ScrollBox->viewport()->width();
    if (m == Qt::NoModifier) {
        switch (e->key()) {
            case Qt::Key_PageUp:
                v->setValue(v->value() - hoehe);
                return true;
            case Qt::Key_PageDown:
                v->setValue(v->value() + hoehe);
                return true;
            case Qt::Key_Home:
                h->setValue(0);
                return true;
            case Qt::Key_End:
                h->setValue(h->maximum());
                return true;
            case Qt::Key_Left:
                h->setValue(h->value() - h->singleStep());
                return true;
            case Qt::Key_Right:
                h->setValue(h->value() + h->singleStep());
                return true;
            case Qt::Key_Up:
                v->setValue(v->value() - v->singleStep());
                return true;
            case Qt::Key_Down:
                v->setValue(v->value() + v->singleStep());
                return true;
            default:
                return false;
        }
    }
    if (m == Qt::ControlModifier) {
        switch (e->key()) {
            case Qt::Key_Home:
                v->setValue(0);
                return true;
            case Qt::Key_End:
                v->setValue(v->maximum());
                return true;
            case Qt::Key_Left:
                h->setValue(h->value() - breite);
                return true;
            case Qt::Key_Right:
                h->setValue(h->value() + breite);
                return true;
            default:
                return false;
        }
    }
    return false;
}

// Keys that reach the form itself scroll the same way as keys on the scroll box; any other key
// goes on to QWidget.
void THStPlanForm::keyPressEvent(QKeyEvent* e) {
    if (TasteAuswerten(e))
        e->accept();
    else
        QWidget::keyPressEvent(e);
}

void THStPlanForm::FormMouseWheel(QWheelEvent* e) {
    // The vertical wheel delta is preferred; the horizontal one counts only when the vertical
    // delta is zero.
    const int delta = e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x();
    if (delta == 0) return;
    // With Ctrl, FAnsicht turns the wheel delta into a new zoom, and ZoomSetzen is called with it
    // to resize, redraw and update the buttons.
    if (e->modifiers() & Qt::ControlModifier) {
        FAnsicht.Rad(delta);
        ZoomSetzen(FAnsicht.Zoom());
        return;
    }
    QScrollBar* balken = (e->modifiers() & Qt::ShiftModifier) ? ScrollBox->horizontalScrollBar()
                                                              : ScrollBox->verticalScrollBar();
    // Only the sign of the delta matters: each event scrolls two single steps. Example: delta 120
    // with a step of 20 moves the bar up by 40. Shift scrolls sideways instead.
    const int vorzeichen = delta > 0 ? 1 : -1;
    balken->setValue(balken->value() - vorzeichen * 2 * balken->singleStep());
}

bool THStPlanForm::eventFilter(QObject* objekt, QEvent* ereignis) {
    switch (ereignis->type()) {
        case QEvent::KeyPress:
            // Only key presses on the scroll box itself are taken here; unused keys continue
            // normally.
            if (objekt == ScrollBox && TasteAuswerten(static_cast<QKeyEvent*>(ereignis))) return true;
            break;
        case QEvent::Wheel:
            // The scroll box and what lies in it; the wheel over the symbol panel is left alone.
            if (objekt == ScrollBox || objekt == ScrollBox->viewport() || objekt == Image) {
                FormMouseWheel(static_cast<QWheelEvent*>(ereignis));
                ereignis->accept();
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
            if (objekt == Image) {
                auto* maus = static_cast<QMouseEvent*>(ereignis);
                if (maus->button() == Qt::LeftButton) {
                    // FZiehen keeps a repeated press from pushing a second override cursor, so the
                    // single restore on release balances it.
                    if (!FZiehen) QApplication::setOverrideCursor(AnwendungsCursor(CursorFesthalten));
                    FZiehen = true;
                    // Global positions are used because the image moves under the mouse while it
                    // scrolls, which would shift positions measured on the image.
                    FLetztePosition = maus->globalPosition().toPoint();
                    return true;
                }
            }
            break;
        case QEvent::MouseMove:
            if (objekt == Image && FZiehen) {
                const QPoint jetzt = static_cast<QMouseEvent*>(ereignis)->globalPosition().toPoint();
                // Example: the mouse moves 10 pixels right, so the horizontal bar's value drops by
                // 10 and the page moves with the hand.
                const QPoint weg = jetzt - FLetztePosition;
                // The page follows the mouse.
                ScrollBox->horizontalScrollBar()->setValue(ScrollBox->horizontalScrollBar()->value() -
                                                           weg.x());
                ScrollBox->verticalScrollBar()->setValue(ScrollBox->verticalScrollBar()->value() - weg.y());
                FLetztePosition = jetzt;
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (objekt == Image && FZiehen &&
                static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton) {
                // Only the left button ends the drag, and it pops the cursor pushed on press.
                FZiehen = false;
                QApplication::restoreOverrideCursor();
                return true;
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void THStPlanForm::contextMenuEvent(QContextMenuEvent* e) {
    // Opens the context menu wherever the right click lands in the form.
    PopupMenuHStPlan->popup(e->globalPos());
}

void THStPlanForm::changeEvent(QEvent* e) {
    // Each time the window becomes active it refreshes, so the print tooltip names the printer in
    // use at that moment.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) AnzeigeAktualisieren();
    QWidget::changeEvent(e);
}

THStPlanForm* HStPlanFormZeigen(std::unique_ptr<THaltestellenfahrplan> plan) {
    // The form has no owner and deletes itself when closed.
    auto* form = new THStPlanForm(nullptr);
    form->HStPlanSetzen(std::move(plan));
    form->show();
    return form;
}

THStPlanForm* HStPlanZeigen(const TLinienPlan& plan, int hst) {
    // Returns null, opening nothing, when the settings, the calendar or the whole timetable are
    // missing.
    if (!QuoradaEinstellungen || !QuoradaKalender || !Gesamtfahrplan) return nullptr;
    // The plan is built from a copy of the stored stop-timetable settings, so changes made here do
    // not reach them.
    THStPlanDaten daten;
    daten.Assign(QuoradaEinstellungen->HStPlan());
    auto hstPlan = std::make_unique<THaltestellenfahrplan>();
    int fehler = 0;
    {
        // The bracket on Gesamtfahrplan is held only while the plan is built and is released
        // before any message or window appears.
        TGesamtfahrplanLeseKlammer klammer(*Gesamtfahrplan);
        fehler = hstPlan->Aufbauen(daten, plan.Linie, *QuoradaKalender, hst, plan.VTag);
    }
    // A nonzero result is reported through FehlerMelden, and the half-built plan is discarded with
    // no window.
    if (fehler != 0) {
        THaltestellenfahrplan::FehlerMelden(fehler);
        return nullptr;
    }
    return HStPlanFormZeigen(std::move(hstPlan));
}
