/*
 * Shows one TBildfahrplan in a scroll box. A private TPaintBox passes each paint to
 * PaintBox1Paint, which draws the plan through FLeinwand, an enhanced canvas over FCanvas on the
 * paint box. The box's height follows the time axis plus a 200 margin and is scaled by stretching
 * and compressing. Its width follows the scroll box's viewport through resizeEvent and the event
 * filter. Printing builds a second plan from the shown plan's course table, line, day and special
 * days, so the plan on screen is not changed.
 */
#include "line_outputs/ui/bildfahrplan/BildplanForm.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "foundation/SystemHelfer.h"
#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Runden.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/DruckzielWahren.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/zeit/Uhrzeit.h"
#include "line_outputs/bildfahrplan/Bildfahrplan.h"
#include "line_outputs/ui/bildfahrplan/BildfahrplanDruckenDialog.h"
#include "line_outputs/ui/bildfahrplan/BildfahrplanFensterQt.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/ui/bausteine/DialogHelfer.h"
#include "timetable/GlobaleObjekte.h"

namespace {

// The paint box: it leaves its painting to the window.
class TPaintBox : public QWidget {
public:
    TPaintBox(QWidget* eltern, TBildplanForm& form) : QWidget(eltern), FForm(form) {
        // Qt does not clear the background before painting, so PaintBox1Paint must fill the whole
        // box white itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override { FForm.PaintBox1Paint(); }

private:
    TBildplanForm& FForm;
};

}  // namespace

TBildplanForm::TBildplanForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("BildplanForm"));
    setWindowTitle(AnsiZuQString("Bildfahrplan"));
    // The dialog also gets maximise and minimise buttons.
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    const QIcon symbol = LoadIconByName("QDLEERICON");
    if (!symbol.isNull()) setWindowIcon(symbol);
    resize(820, 600);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    MainMenu1 = Benannt(new QMenuBar(this), "MainMenu1");
    spalte->setMenuBar(MainMenu1);
    Bevel1 = Benannt(new QFrame(this), "Bevel1");
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    spalte->addWidget(Bevel1);

    PanelSymbole = Benannt(new QWidget(this), "PanelSymbole");
    // The tool bar panel can take focus. MenuItemDruckenClick moves the focus there before
    // printing, and the tool buttons themselves never take focus.
    PanelSymbole->setFocusPolicy(Qt::StrongFocus);
    auto* leiste = new QHBoxLayout(PanelSymbole);
    leiste->setContentsMargins(2, 2, 2, 2);
    leiste->setSpacing(2);
    auto knopf = [this, leiste](const char* name, const char* hinweis, QStyle::StandardPixmap bild) {
        auto* k = Benannt(new QToolButton(PanelSymbole), name);
        k->setToolTip(AnsiZuQString(hinweis));
        k->setIcon(style()->standardIcon(bild));
        k->setFixedSize(26, 26);
        k->setFocusPolicy(Qt::NoFocus);
        leiste->addWidget(k);
        return k;
    };
    SpeedButtonStrecken = knopf("SpeedButtonStrecken", "Strecken (vertikal)", QStyle::SP_ArrowDown);
    SpeedButtonStauchen = knopf("SpeedButtonStauchen", "Stauchen (vertikal)", QStyle::SP_ArrowUp);
    leiste->addStretch();
    spalte->addWidget(PanelSymbole);

    ScrollBox1 = Benannt(new QScrollArea(this), "ScrollBox1");
    // The paint box keeps the size this code gives it, so the scroll bars appear as soon as it is
    // larger than the viewport.
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Created without a parent. setWidget gives it to the scroll area, so it is destroyed with the
    // form.
    PaintBox1 = Benannt(new TPaintBox(nullptr, *this), "PaintBox1");
    PaintBox1->resize(800, 400);
    ScrollBox1->setWidget(PaintBox1);
    // The filter sits on both the scroll area and its viewport. Keys reach FormKeyDown before
    // QScrollArea's own key handling, and viewport resizes reach PaintBoxBreiteAnpassen.
    ScrollBox1->installEventFilter(this);
    ScrollBox1->viewport()->installEventFilter(this);
    spalte->addWidget(ScrollBox1, 1);
    StatusBar1 = Benannt(new QStatusBar(this), "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    spalte->addWidget(StatusBar1);

    QMenu* datei = MainMenu1->addMenu(AnsiZuQString("&Datei"));
    datei->setObjectName(QStringLiteral("MenuDatei"));
    MenuItemDrucken = MenueAktion(this, datei, "MenuItemDrucken", "&Drucken...");
    datei->addSeparator();
    MenuItemSchliessen = MenueAktion(this, datei, "MenuItemSchliessen", "S&chließen");
    QMenu* ansicht = MainMenu1->addMenu(AnsiZuQString("&Ansicht"));
    ansicht->setObjectName(QStringLiteral("MenuAnsicht"));
    MenuItemStrecken = MenueAktion(this, ansicht, "MenuItemStrecken", "Str&ecken");
    MenuItemStauchen = MenueAktion(this, ansicht, "MenuItemStauchen", "St&auchen");
    ansicht->addSeparator();
    MenuItemSymbolleiste = MenueAktion(this, ansicht, "MenuItemSymbolleiste", "S&ymbolleiste");
    MenuItemStatusleiste = MenueAktion(this, ansicht, "MenuItemStatusleiste", "&Statusleiste");
    MenuItemSymbolleiste->setCheckable(true);
    MenuItemStatusleiste->setCheckable(true);

    PopupMenu1 = Benannt(new QMenu(this), "PopupMenu1");
    PopupItemStrecken = MenueAktion(this, PopupMenu1, "PopupItemStrecken", "Str&ecken");
    PopupItemStauchen = MenueAktion(this, PopupMenu1, "PopupItemStauchen", "St&auchen");
    PopupMenu1->addSeparator();
    PopupItemDrucken = MenueAktion(this, PopupMenu1, "PopupItemDrucken", "&Drucken...");
    PopupMenu1->addSeparator();
    PopupItemSchliessen = MenueAktion(this, PopupMenu1, "PopupItemSchliessen", "S&chließen");
    ScrollBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ScrollBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(ScrollBox1->mapToGlobal(p)); });

    // The main menu items and the context menu items share the same handlers.
    for (QAction* a : {MenuItemStrecken, PopupItemStrecken})
        connect(a, &QAction::triggered, this, &TBildplanForm::MenuItemStreckenClick);
    for (QAction* a : {MenuItemStauchen, PopupItemStauchen})
        connect(a, &QAction::triggered, this, &TBildplanForm::MenuItemStauchenClick);
    for (QAction* a : {MenuItemDrucken, PopupItemDrucken})
        connect(a, &QAction::triggered, this, &TBildplanForm::MenuItemDruckenClick);
    for (QAction* a : {MenuItemSchliessen, PopupItemSchliessen})
        connect(a, &QAction::triggered, this, &TBildplanForm::MenuItemSchliessenClick);
    connect(SpeedButtonStrecken, &QToolButton::clicked, this, &TBildplanForm::MenuItemStreckenClick);
    connect(SpeedButtonStauchen, &QToolButton::clicked, this, &TBildplanForm::MenuItemStauchenClick);
    connect(MenuItemSymbolleiste, &QAction::triggered, this, &TBildplanForm::MenuItemSymbolleisteClick);
    connect(MenuItemStatusleiste, &QAction::triggered, this, &TBildplanForm::MenuItemStatusleisteClick);

    // FormCreate: the bars as the desktop settings say, the flat buttons as the basic settings say.
    const bool symbolleiste = !DesktopEinstellungen || DesktopEinstellungen->BildplanSymbolleiste;
    const bool statusleiste = !DesktopEinstellungen || DesktopEinstellungen->BildplanStatusleiste;
    PanelSymbole->setVisible(symbolleiste);
    MenuItemSymbolleiste->setChecked(symbolleiste);
    StatusBar1->setVisible(statusleiste);
    MenuItemStatusleiste->setChecked(statusleiste);
    SpeedButtonsFlachSetzen(this, !GrundEinstellungen || GrundEinstellungen->FlacheSpeedButtons);
    // FCanvas paints on PaintBox1, and FLeinwand wraps it with SpecialCharacters. The plan only
    // ever draws through FLeinwand.
    FCanvas = std::make_unique<TCanvas>(PaintBox1, false);
    FLeinwand = std::make_unique<TEnhCanvas>(FCanvas.get(), SpecialCharacters);
}

TBildplanForm::~TBildplanForm() {
    // The plan is not owned and may outlive the window. Its Leinwand is cleared only while it
    // still points to this window's canvas.
    if (FPlan && FPlan->Leinwand == FLeinwand.get()) FPlan->Leinwand = nullptr;
}

void TBildplanForm::BildfahrplanSetzen(TBildfahrplan* plan) {
    FPlan = plan;
    if (!FPlan) return;
    FPlan->Leinwand = FLeinwand.get();
    // The height is the axis length plus 200; for example, an axis of 1000 gives a box 1200 high.
    PaintBox1->resize(PaintBox1->width(), FPlan->Zeitachsenlaenge + 200);
    PaintBoxBreiteAnpassen();
    PaintBox1->update();
}

void TBildplanForm::PaintBoxBreiteAnpassen() {
    // The box is at least 200 wide. With a viewport 150 wide, the box is 200 and a horizontal
    // scroll bar appears.
    PaintBox1->resize(std::max(200, ScrollBox1->viewport()->width()), PaintBox1->height());
}

void TBildplanForm::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    PaintBoxBreiteAnpassen();
}

void TBildplanForm::PaintBox1Paint() {
    // If the canvas cannot begin, nothing is painted for this event.
    if (!FCanvas->Begin()) return;
    if (QPainter* p = FCanvas->Painter()) p->fillRect(PaintBox1->rect(), Qt::white);
    if (FPlan) {
        // Set again before every draw, so the plan draws on this window even if its Leinwand was
        // pointed elsewhere in the meantime.
        FPlan->Leinwand = FLeinwand.get();
        FPlan->Zeichnen(PaintBox1->width(), 0, PaintBox1->height());
    }
    FCanvas->End();
}

void TBildplanForm::MenuItemStreckenClick() {
    if (!FPlan) return;
    FPlan->Strecken();
    // Only the part above the 200 margin is scaled by 1.5; for example, 1200 becomes 1000*1.5+200
    // = 1700.
    PaintBox1->resize(PaintBox1->width(), RundenInt((PaintBox1->height() - 200) * 1.5 + 200));
    PaintBox1->update();
}

void TBildplanForm::MenuItemStauchenClick() {
    if (!FPlan) return;
    FPlan->Stauchen();
    // The inverse of stretching: 1700 becomes 1500/1.5+200 = 1200. Rounding can leave a pixel of
    // drift after uneven steps.
    PaintBox1->resize(PaintBox1->width(), RundenInt((PaintBox1->height() - 200) / 1.5 + 200));
    PaintBox1->update();
}

void TBildplanForm::MenuItemSymbolleisteClick() {
    // Toggles the stored setting when desktop settings exist, otherwise the panel's current
    // visibility, then shows the new state in the panel and the menu tick.
    const bool an =
        !(DesktopEinstellungen ? DesktopEinstellungen->BildplanSymbolleiste : PanelSymbole->isVisible());
    if (DesktopEinstellungen) DesktopEinstellungen->BildplanSymbolleiste = an;
    PanelSymbole->setVisible(an);
    MenuItemSymbolleiste->setChecked(an);
}

void TBildplanForm::MenuItemStatusleisteClick() {
    const bool an =
        !(DesktopEinstellungen ? DesktopEinstellungen->BildplanStatusleiste : StatusBar1->isVisible());
    if (DesktopEinstellungen) DesktopEinstellungen->BildplanStatusleiste = an;
    StatusBar1->setVisible(an);
    MenuItemStatusleiste->setChecked(an);
}

void TBildplanForm::MenuItemSchliessenClick() {
    close();
}

void TBildplanForm::MenuItemDruckenClick() {
    if (!FPlan) return;
    TBildfahrplanDruckenDialog dialog(this);
    // The course field starts with the course currently highlighted on screen.
    dialog.EditBlau->setText(AnsiZuQString(FPlan->HervorgehobenerKurs));
    if (DialogModalZeigen(&dialog) != mrOk) return;
    int fehler = 0;
    // UhrzeitLesen reports problems through fehler. An unreadable start becomes 0, and an
    // unreadable end becomes 2930.
    int von = UhrzeitLesen(QStringZuAnsi(dialog.EditVon->text()), fehler);
    if (fehler != UhrzeitOk) von = 0;
    int bis = UhrzeitLesen(QStringZuAnsi(dialog.EditBis->text()), fehler);
    if (fehler != UhrzeitOk) bis = 2930;
    // Only the first 10 characters of the course are used.
    const std::string kurs = QStringZuAnsi(dialog.EditBlau->text()).substr(0, 10);
    // A separate plan is built for the chosen range and course, with its own wait window. It is
    // freed when this method returns.
    auto druck = std::make_unique<TBildfahrplan>(FPlan->Kurstabelle);
    TBildfahrplanWarteFenster warten(this);
    druck->Anzeige = &warten;
    // If the build fails, the user gets a message and nothing is printed.
    if (druck->Erstellen(FPlan->Linie, FPlan->VTag, kurs, bis, von, FPlan->Sondertage) != 0) {
        EinfacheMeldung("Fehler beim Erstellen des Bildfahrplans.", mdFehler);
        return;
    }
    PanelSymbole->setFocus();
    // A file chosen in the print dialog serves this print only.
    const TDruckzielWahren ziel(EnhPrinter());
    TBildfahrplanDruckFensterQt fenster(this);
    // The print window supplies the printer, the printer choice and the progress window to the
    // plan's Drucken.
    druck->Drucken(fenster);
    if (QWidget* fokus = focusWidget()) fokus->clearFocus();
}

bool TBildplanForm::FormKeyDown(QKeyEvent* e) {
    QScrollBar* senkrecht = ScrollBox1->verticalScrollBar();
    QScrollBar* waagrecht = ScrollBox1->horizontalScrollBar();
    // The keypad flag is ignored, so keypad keys scroll like the main keys.
    const Qt::KeyboardModifiers umschalt = e->modifiers() & ~Qt::KeypadModifier;
    const QSize innen = ScrollBox1->viewport()->size();
    // Without modifiers: Page Up and Page Down move one viewport height, Home and End go to the
    // left or right end, and the arrow keys move one scroll-bar step. QScrollBar::setValue clamps
    // to the bar's range.
    if (umschalt == Qt::NoModifier) {
        switch (e->key()) {
            case Qt::Key_PageUp:
                senkrecht->setValue(senkrecht->value() - innen.height());
                return true;
            case Qt::Key_PageDown:
                senkrecht->setValue(senkrecht->value() + innen.height());
                return true;
            case Qt::Key_Home:
                waagrecht->setValue(0);
                return true;
            case Qt::Key_End:
                waagrecht->setValue(waagrecht->maximum());
                return true;
            case Qt::Key_Left:
                waagrecht->setValue(waagrecht->value() - waagrecht->singleStep());
                return true;
            case Qt::Key_Right:
                waagrecht->setValue(waagrecht->value() + waagrecht->singleStep());
                return true;
            case Qt::Key_Up:
                senkrecht->setValue(senkrecht->value() - senkrecht->singleStep());
                return true;
            case Qt::Key_Down:
                senkrecht->setValue(senkrecht->value() + senkrecht->singleStep());
                return true;
            default:
                return false;
        }
    }
    // With Ctrl: Home and End go to the top or bottom, and Left and Right move one viewport width.
    // Keys with any other modifier are not used.
    if (umschalt == Qt::ControlModifier) {
        switch (e->key()) {
            case Qt::Key_End:
                senkrecht->setValue(senkrecht->maximum());
                return true;
            case Qt::Key_Home:
                senkrecht->setValue(0);
                return true;
            case Qt::Key_Left:
                waagrecht->setValue(waagrecht->value() - innen.width());
                return true;
            case Qt::Key_Right:
                waagrecht->setValue(waagrecht->value() + innen.width());
                return true;
            default:
                return false;
        }
    }
    return false;
}

void TBildplanForm::keyPressEvent(QKeyEvent* e) {
    // Used keys are accepted and go no further. All other keys go to QDialog's default handling.
    if (FormKeyDown(e)) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TBildplanForm::eventFilter(QObject* objekt, QEvent* ereignis) {
    // The paint box spans the scroll box's client width.
    if (objekt == ScrollBox1->viewport() && ereignis->type() == QEvent::Resize) PaintBoxBreiteAnpassen();
    // A key the scroll area or its viewport receives is handled here. When FormKeyDown uses it,
    // the event is stopped before the scroll area sees it.
    if (ereignis->type() == QEvent::KeyPress && FormKeyDown(static_cast<QKeyEvent*>(ereignis))) return true;
    return QDialog::eventFilter(objekt, ereignis);
}
