/*
 * Builds the print preview dialog, restores its window place on construction and saves it on
 * destruction, and shows one rendered page as a pixmap in a label inside a scroll area.
 * SeiteAufbauen points the shared print data at two canvases: the shown bitmap for the wanted page
 * and a scratch bitmap for the other pages. It then prints the header and the ticked objects from
 * the start of the job. The page buttons, the popup menu and each showEvent trigger that rebuild,
 * while keys and the wheel only move the scroll bars.
 */
#include "foundation/ui/DruckVorschauForm.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QVBoxLayout>

#include "foundation/druck/DruckObjekte.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/Sonderzeichentabelle.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"

TDruckVorschauForm::TDruckVorschauForm(QWidget* owner, const TFensterPlatz& platz)
    : QDialog(owner), platz_(platz) {
    setObjectName(QStringLiteral("DruckVorschauForm"));
    setWindowTitle(AnsiZuQString("Druckvorschau"));
    resize(820, 700);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    PanelSymbole = new QWidget(this);
    PanelSymbole->setObjectName(QStringLiteral("PanelSymbole"));
    PanelSymbole->setFixedHeight(29);
    ButtonVorigeSeite = new QPushButton(AnsiZuQString("&Vorige Seite"), PanelSymbole);
    ButtonVorigeSeite->setObjectName(QStringLiteral("ButtonVorigeSeite"));
    ButtonNachsteSeite = new QPushButton(AnsiZuQString("&Nächste Seite"), PanelSymbole);
    ButtonNachsteSeite->setObjectName(QStringLiteral("ButtonNachsteSeite"));
    ButtonSchliessen = new QPushButton(AnsiZuQString("S&chließen"), PanelSymbole);
    ButtonSchliessen->setObjectName(QStringLiteral("ButtonSchliessen"));
    // The buttons are 97 wide and sit 104 apart (x = 0, 104, 208), so after the loop x is 312 and
    // the hint label starts at 316.
    int x = 0;
    for (QPushButton* k : {ButtonVorigeSeite, ButtonNachsteSeite, ButtonSchliessen}) {
        k->setGeometry(x, 2, 97, 25);
        k->setAutoDefault(false);
        x += 104;
    }
    Label1 =
        new QLabel(AnsiZuQString("Höhe und Breite des Ausdrucks können von Drucker zu Drucker variieren."),
                   PanelSymbole);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(x + 4, 7);
    Label1->adjustSize();
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setBackgroundRole(QPalette::Base);
    ScrollBox1->setStyleSheet(QStringLiteral("QScrollArea { background: white; }"));
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    ScrollBox1->setWidget(Image1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    spalte->addWidget(PanelSymbole);
    spalte->addWidget(ScrollBox1);
    spalte->addWidget(StatusBar1);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    connect(PopupMenu1->addAction(AnsiZuQString("&Vorige Seite")), &QAction::triggered, this,
            &TDruckVorschauForm::ButtonVorigeSeiteClick);
    connect(PopupMenu1->addAction(AnsiZuQString("&Nächste Seite")), &QAction::triggered, this,
            &TDruckVorschauForm::ButtonNachsteSeiteClick);
    PopupMenu1->addSeparator();
    connect(PopupMenu1->addAction(AnsiZuQString("S&chließen")), &QAction::triggered, this,
            &TDruckVorschauForm::ButtonSchliessenClick);
    connect(ButtonVorigeSeite, &QPushButton::clicked, this, &TDruckVorschauForm::ButtonVorigeSeiteClick);
    connect(ButtonNachsteSeite, &QPushButton::clicked, this, &TDruckVorschauForm::ButtonNachsteSeiteClick);
    connect(ButtonSchliessen, &QPushButton::clicked, this, &TDruckVorschauForm::ButtonSchliessenClick);

    // The filter sits on the viewport, so wheel events are taken before the scroll area scrolls by
    // its own amount, and FormMouseWheel decides the distance.
    ScrollBox1->viewport()->installEventFilter(this);

    // FormCreate
    Bounds = FormGrenzenRechteck(this);
    // Bounds is first taken from the size the window was built with; from here on resizeEvent
    // keeps it current whenever the window is not maximized.
    FormGrenzenSetzen(this, platz_.Rechteck(), platz_.Zustand(), false);
    Seite = 1;
    // The bitmaps must exist before the first show, because showEvent renders into them straight
    // away.
    BildVorbereiten();
}

TDruckVorschauForm::~TDruckVorschauForm() {
    // A maximized window keeps its last normal rectangle in Bounds and saves it with state 2,
    // otherwise with state 0. The rectangle goes out as left, top, right, bottom with right = left
    // + width: left 10 and width 820 give right 830.
    if (!isMaximized()) Bounds = FormGrenzenRechteck(this);
    platz_.Speichern(
        {Bounds.left(), Bounds.top(), Bounds.left() + Bounds.width(), Bounds.top() + Bounds.height()},
        isMaximized() ? 2 : 0);
}

void TDruckVorschauForm::BildVorbereiten() {
    Bild = QImage(BildBreite, BildHoehe, QImage::Format_RGB32);
    // Dots per metre come from the logical DPI in integer arithmetic: 96 dpi gives 960000 / 254 =
    // 3779, so the image reports the screen's resolution.
    Bild.setDotsPerMeterX(logicalDpiX() * 10000 / 254);
    Bild.setDotsPerMeterY(logicalDpiY() * 10000 / 254);
    Bild.fill(Qt::white);
    // The scratch bitmap copies the size and resolution of the shown one, so output meant for
    // other pages falls on the same geometry.
    Nebenbild = Bild.copy();
    Image1->setPixmap(QPixmap::fromImage(Bild));
    Image1->resize(BildBreite, BildHoehe);
}

// Only the shown bitmap is cleared here; SeiteAufbauen clears the scratch bitmap itself on every
// render.
void TDruckVorschauForm::BildLeeren() {
    Bild.fill(Qt::white);
}

void TDruckVorschauForm::SeiteAufbauen() {
    // Without an object list nothing is drawn and the current picture stays.
    if (!Objekte) return;
    // The label is hidden and the button bar disabled while the job draws, so no page change is
    // accepted during rendering.
    Image1->hide();
    PanelSymbole->setEnabled(false);
    // The guard is declared before the canvases, so it is destroyed after them. Its destructor
    // nulls the print data's canvas pointers once the local canvases are gone, enables the bar
    // again and shows the new bitmap. This happens however rendering ends, including by an
    // exception.
    struct TZurueck {
        TDruckVorschauForm& F;
        ~TZurueck() {
            TPrintData& d = *F.Objekte->PrintData;
            d.CurCanvas = d.RealCanvas = d.DummyCanvas = nullptr;
            F.PanelSymbole->setEnabled(true);
            F.Image1->setPixmap(QPixmap::fromImage(F.Bild));
            F.Image1->show();
        }
    } zurueck{*this};
    Nebenbild.fill(Qt::white);
    // Both pages draw the symbols with the printouts' table, as the print job does.
    TCanvas seite(&Bild);
    TEnhCanvas seitenCanvas(&seite, Drucksymboltabelle());
    TPrintData& d = *Objekte->PrintData;
    // Init takes the height before the width and gets the bitmap's page size, 1020 by 756.
    d.Init(seitenCanvas, BildHoehe, BildBreite);
    TCanvas neben(&Nebenbild);
    TEnhCanvas nebenCanvas(&neben, Drucksymboltabelle());
    d.DummyCanvas = &nebenCanvas;
    d.Preview = true;
    d.PreviewPage = Seite;
    // Page 1 draws straight onto the shown bitmap. For any later page drawing starts on the
    // scratch bitmap, and PreviewPage tells the print code which page belongs on the shown one.
    d.CurCanvas = Seite == 1 ? &seitenCanvas : &nebenCanvas;
    // The header is printed with an empty title, then only the objects whose Ausgewaehlt flag is
    // set; MenuItemVorschauClick copies those flags from the tray's ticks.
    Objekte->KopfDrucken({});
    Objekte->AusgewaehlteDrucken();
    StatusBar1->showMessage(AnsiZuQString("Seite " + std::to_string(Seite)));
}

void TDruckVorschauForm::ButtonVorigeSeiteClick() {
    // Page 1 is the lowest, so on page 1 the button does nothing.
    if (Seite < 2) return;
    --Seite;
    BildLeeren();
    SeiteAufbauen();
}

void TDruckVorschauForm::ButtonNachsteSeiteClick() {
    // Each page step clears the shown bitmap and renders the whole job again from its start.
    ++Seite;
    BildLeeren();
    SeiteAufbauen();
}

void TDruckVorschauForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The page is rendered after the base class has shown the window, and again on every later
    // show.
    SeiteAufbauen();
}

void TDruckVorschauForm::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Only a normal window updates Bounds, so the destructor saves the last unmaximized size.
    if (!isMaximized()) Bounds = FormGrenzenRechteck(this);
}

void TDruckVorschauForm::contextMenuEvent(QContextMenuEvent* e) {
    PopupMenu1->popup(e->globalPos());
}

bool TDruckVorschauForm::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Wheel events on the viewport are consumed here; every other event goes on to the base
    // filter.
    if (ereignis->type() == QEvent::Wheel) {
        FormMouseWheel(static_cast<QWheelEvent*>(ereignis));
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TDruckVorschauForm::FormMouseWheel(QWheelEvent* e) {
    // The vertical delta counts first, and a purely sideways wheel (y delta 0) uses x. Only the
    // sign matters: deltas of 120 and 15 both scroll two single steps.
    const int delta = e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x();
    if (delta == 0) return;
    QScrollBar* balken = (e->modifiers() & Qt::ShiftModifier) ? ScrollBox1->horizontalScrollBar()
                                                              : ScrollBox1->verticalScrollBar();
    const int vorzeichen = delta > 0 ? 1 : -1;
    // A positive delta (wheel turned away from the user) scrolls up. With singleStep 20 and value
    // 100 the new value is 60; QScrollBar clamps the value to its range.
    balken->setValue(balken->value() - vorzeichen * 2 * balken->singleStep());
    e->accept();
}

void TDruckVorschauForm::keyPressEvent(QKeyEvent* e) {
    QScrollBar* v = ScrollBox1->verticalScrollBar();
    QScrollBar* h = ScrollBox1->horizontalScrollBar();
    // Only Shift, Ctrl and Alt are compared, so flags such as the keypad modifier are masked off
    // and keypad arrows still count as NoModifier.
    const Qt::KeyboardModifiers m =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // The page keys move by one viewport height, and Ctrl+Left/Right move by one viewport width.
    const int hoehe = ScrollBox1->viewport()->height();
    const int breite = ScrollBox1->viewport()->width();
    bool benutzt = true;
    if (m == Qt::NoModifier) {
        switch (e->key()) {
            case Qt::Key_PageUp:
                v->setValue(v->value() - hoehe);
                break;
            case Qt::Key_PageDown:
                v->setValue(v->value() + hoehe);
                break;
            case Qt::Key_Up:
                v->setValue(v->value() - v->singleStep());
                break;
            case Qt::Key_Down:
                v->setValue(v->value() + v->singleStep());
                break;
            case Qt::Key_Left:
                h->setValue(h->value() - h->singleStep());
                break;
            case Qt::Key_Right:
                h->setValue(h->value() + h->singleStep());
                break;
            // Without Ctrl, Home and End move horizontally to the left or right edge; with Ctrl
            // (below) they jump to the top or bottom.
            case Qt::Key_Home:
                h->setValue(0);
                break;
            case Qt::Key_End:
                h->setValue(h->maximum());
                break;
            default:
                benutzt = false;
        }
    } else if (m == Qt::ControlModifier) {
        switch (e->key()) {
            case Qt::Key_Home:
                v->setValue(0);
                break;
            case Qt::Key_End:
                v->setValue(v->maximum());
                break;
            case Qt::Key_Left:
                h->setValue(h->value() - breite);
                break;
            case Qt::Key_Right:
                h->setValue(h->value() + breite);
                break;
            default:
                benutzt = false;
        }
    } else {
        benutzt = false;
    }
    // Keys not used here go to QDialog, so Escape and the dialog's default keys keep working.
    if (benutzt)
        e->accept();
    else
        QDialog::keyPressEvent(e);
}
