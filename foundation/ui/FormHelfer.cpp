#include "foundation/ui/FormHelfer.h"

#include <QtCore/QEventLoop>
#include <QtCore/QMargins>
#include <QtCore/QPointer>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>
#include <limits>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/OrdnerWahren.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/PfadFeld.h"

namespace {

bool IstForm(const QWidget* w) {
    if (!w->isWindow()) return false;
    const Qt::WindowType art = w->windowType();
    return art != Qt::Popup && art != Qt::ToolTip && art != Qt::Desktop;
}

// The forms that nothing else owns, in the order the application lists them.
std::vector<QWidget*> Wurzeln() {
    std::vector<QWidget*> wurzeln;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget()) wurzeln.push_back(w);
    return wurzeln;
}

QObject* Suchen(QObject* objekt, const QString& name) {
    if (objekt->objectName() == name) return objekt;
    for (QObject* kind : objekt->children())
        if (QObject* fund = Suchen(kind, name)) return fund;
    return nullptr;
}

void FormsSammeln(QObject* objekt, std::vector<QPointer<QWidget>>& forms) {
    if (auto* w = qobject_cast<QWidget*>(objekt); w && IstForm(w)) forms.emplace_back(w);
    for (QObject* kind : objekt->children()) FormsSammeln(kind, forms);
}

void KnoepfeFlachSetzen(QObject* objekt, bool flach) {
    for (QObject* kind : objekt->children()) {
        auto* w = qobject_cast<QWidget*>(kind);
        if (w && w->isWindow()) continue;  // another form owns its own buttons
        if (auto* knopf = qobject_cast<QToolButton*>(kind)) knopf->setAutoRaise(flach);
        KnoepfeFlachSetzen(kind, flach);
    }
}

// The bounds of a widget in the coordinates in which the form is placed: the screen for a window,
// else the form's parent.
QRect GrenzenFuer(const QWidget* w, const QWidget* form) {
    QRect grenzen = w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    if (!form->isWindow() && form->parentWidget())
        grenzen.moveTopLeft(form->parentWidget()->mapFromGlobal(grenzen.topLeft()));
    return grenzen;
}

// The frame that the window system last drew around a window of this run (none before the first).
QMargins& ZuletztGesehenerRahmen() {
    static QMargins rahmen;
    return rahmen;
}

// Whether the window system shows the window (its native window is mapped).
bool Abgebildet(const QWidget* w) {
    const QWindow* fenster = w->windowHandle();
    return fenster && fenster->isVisible();
}

// The frame around a window's client area as the window system has drawn it; notes it as the last seen.
// Nothing for a window not framed (yet). While the window is shown, the window system's own account is
// asked: the copy the widget keeps is renewed only when the client area moves or changes its size, and a
// window manager that frames a window where its client area already stands leaves it as it was, or as it
// was halfway through the framing.
bool RahmenMessen(const QWidget* w, QMargins& rahmen) {
    if (!w->isWindow()) return false;
    QMargins gemessen;
    if (Abgebildet(w)) {
        gemessen = w->windowHandle()->frameMargins();
    } else {
        const QRect f = w->frameGeometry();
        const QRect g = w->geometry();
        gemessen =
            QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    }
    if (gemessen.isNull() || gemessen.left() < 0 || gemessen.top() < 0 || gemessen.right() < 0 ||
        gemessen.bottom() < 0)
        return false;
    rahmen = gemessen;
    ZuletztGesehenerRahmen() = rahmen;
    return true;
}

// Whether the window system draws no frame around the window.
bool OhneRahmen(const QWidget* form) {
    return form->isWindow() &&
           (form->windowFlags() & Qt::FramelessWindowHint || form->windowType() == Qt::SplashScreen);
}

// The frame around the form's client area: its own once the window system has framed it, else that of
// another window of the application that has been framed (the frames of one window manager are alike),
// else the last frame seen in this run; none before the first window has been framed, and none for a
// window without a frame.
QMargins RahmenBreiten(const QWidget* form) {
    QMargins rahmen;
    if (RahmenMessen(form, rahmen) || OhneRahmen(form)) return rahmen;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != form && IstForm(w) && RahmenMessen(w, rahmen)) return rahmen;
    return ZuletztGesehenerRahmen();
}

// Moves the window's frame to the point. Qt takes move() as the frame's position only while the window
// has no native window yet, and as the client area's position after that; so the client area is placed
// itself when the frame is known (the window's own or that of the application's other windows), and
// only a first window (nothing framed yet) leaves the frame to the window system. Placing the client
// area fixes the size too: a window without a size yet first takes the size it would get when shown.
void RahmenBewegen(QWidget* form, const QPoint& rahmenLinksOben, const QMargins& rahmen) {
    if (!form->isWindow() || rahmen.isNull()) {
        form->move(rahmenLinksOben);
        return;
    }
    if (!form->testAttribute(Qt::WA_Resized)) form->adjustSize();
    form->setGeometry(QRect(rahmenLinksOben + QPoint(rahmen.left(), rahmen.top()), form->size()));
}

// The size of a window with its frame; a window without a size yet counts with the size it would get
// when shown.
QSize MitRahmen(const QWidget* form, const QMargins& rahmen) {
    const QSize groesse =
        form->testAttribute(Qt::WA_Resized) ? form->size() : form->sizeHint().expandedTo(form->minimumSize());
    return groesse + QSize(rahmen.left() + rahmen.right(), rahmen.top() + rahmen.bottom());
}

// The frame of a window as the style draws it: its title bar and borders (what a window manager's frame is
// taken to be before the first window of the run has been framed).
QMargins StilRahmen(const QWidget* fenster) {
    const int rand = fenster->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return {rand, fenster->style()->pixelMetric(QStyle::PM_TitleBarHeight) + rand, rand, rand};
}

// The screen a window stands on: the one under its centre, else its own, else the primary one.
const QScreen* BildschirmDesFensters(const QWidget* fenster) {
    if (const QScreen* s = QGuiApplication::screenAt(fenster->geometry().center())) return s;
    if (const QScreen* s = fenster->screen()) return s;
    return QGuiApplication::primaryScreen();
}

}  // namespace

QSize BildschirmGroesse() {
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    return bildschirm ? bildschirm->geometry().size() : QSize();
}

void FormBildschirmMitte(QWidget* form) {
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    if (!form || !bildschirm) return;
    const QRect r = bildschirm->geometry();
    form->move(r.x() + (r.width() - form->width()) / 2, r.y() + (r.height() - form->height()) / 2);
}

void FormPositionieren(QWidget* form, const QWidget* control, int modus) {
    if (!form) return;
    QSize bildschirm = BildschirmGroesse();
    if (bildschirm.isEmpty())  // without a screen there is nothing to keep the form on
        bildschirm = QSize(std::numeric_limits<int>::max() / 2, std::numeric_limits<int>::max() / 2);
    if (!form->isWindow()) {
        const QRect formGrenzen = form->geometry();
        const QRect controlGrenzen = control ? GrenzenFuer(control, form) : formGrenzen;
        form->move(FormPositionBerechnen(formGrenzen, controlGrenzen, control ? modus : 0, bildschirm));
        return;
    }
    const QMargins rahmen = RahmenBreiten(form);
    const QRect formGrenzen(form->pos(), MitRahmen(form, rahmen));
    const QRect controlGrenzen = control ? GrenzenFuer(control, form) : formGrenzen;
    RahmenBewegen(form, FormPositionBerechnen(formGrenzen, controlGrenzen, control ? modus : 0, bildschirm),
                  rahmen);
}

QMargins FensterRahmen(const QWidget* form) {
    return form ? RahmenBreiten(form) : QMargins();
}

void FormDanebenPositionieren(QWidget* form, const QWidget* control) {
    if (!form || !control) return;
    QSize bildschirm = BildschirmGroesse();
    if (bildschirm.isEmpty())
        bildschirm = QSize(std::numeric_limits<int>::max() / 2, std::numeric_limits<int>::max() / 2);
    const QMargins rahmen = RahmenBreiten(form);
    const QRect formGrenzen(form->pos(), MitRahmen(form, rahmen));
    RahmenBewegen(form, FormDanebenBerechnen(formGrenzen, GrenzenFuer(control->window(), form), bildschirm),
                  rahmen);
}

TFormRechteck FormGrenzenLesen(const QWidget* form) {
    if (!form) return {};
    // The frame's offset from the client area, as the window system has it now; before the window has been
    // framed (or where its frame is not known for sure), the frame it was placed with (RahmenBewegen).
    QMargins rahmen;
    if (form->isWindow() && !RahmenMessen(form, rahmen)) rahmen = RahmenBreiten(form);
    const QPoint rand(rahmen.left(), rahmen.top());
    QRect client = form->geometry();
    if ((form->isMaximized() || form->isMinimized() || form->isFullScreen()) &&
        form->normalGeometry().isValid())
        client = form->normalGeometry();
    const QPoint links = client.topLeft() - rand;
    return {links.x(), links.y(), links.x() + client.width(), links.y() + client.height()};
}

QRect FormGrenzenRechteck(const QWidget* form) {
    const TFormRechteck r = FormGrenzenLesen(form);
    return {r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top};
}

bool FormGrenzenSetzen(QWidget* form, const TFormRechteck& rechteck, int fensterZustand, bool nurPosition) {
    if (!form || rechteck.IstLeer()) return false;
    // The frame counts when the window is kept on the screen; before the window is shown the frames of
    // the application's other windows tell how large it will be.
    const QMargins rahmen = RahmenBreiten(form);
    if (!nurPosition) {
        // A stored size below what the form's layout needs at least (another dialog's size in a shared
        // record, or a size stored while it was cut) would clip its controls: the form keeps its own size.
        const QSize gespeichert(rechteck.Right - rechteck.Left, rechteck.Bottom - rechteck.Top);
        const QSize minimum = form->minimumSizeHint();
        const bool zuKlein = minimum.isValid() &&
                             (gespeichert.width() < minimum.width() || gespeichert.height() < minimum.height());
        if (!zuKlein) form->resize(gespeichert);
    }
    const QSize mitRahmen = MitRahmen(form, rahmen);
    const QSize bildschirm = BildschirmGroesse();
    const TFormRechteck gewuenscht{rechteck.Left, rechteck.Top, rechteck.Left + mitRahmen.width(),
                                   rechteck.Top + mitRahmen.height()};
    const TFormRechteck r =
        bildschirm.isEmpty() ? gewuenscht : FormGrenzenAufBildschirm(gewuenscht, bildschirm);
    RahmenBewegen(form, QPoint(r.Left, r.Top), rahmen);
    if (nurPosition) return true;
    Qt::WindowStates zustand = form->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (fensterZustand == 2) zustand |= Qt::WindowMaximized;  // minimised comes back as normal
    form->setWindowState(zustand);
    return true;
}

bool FensterEinpassen(QWidget* fenster, TEinpassen art) {
    if (!fenster || !IstForm(fenster)) return false;
    if (fenster->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return false;
    const QScreen* bildschirm = BildschirmDesFensters(fenster);
    if (!bildschirm) return false;
    // The frame and where the client area stands, or will stand once the window is on the screen. While
    // the window is shown, the client area stands where geometry() says. Before that, once the window has
    // a frame of its own, pos() is the frame's corner (also where the program gave the frame's corner
    // before the window existed: Qt moves the client area inside it only as it maps the window). Without
    // a frame yet, the corner the program gave is the client area's where frames are known in this run
    // (RahmenBewegen places the client area then), else the frame's, whose size the style tells.
    QMargins rahmen;
    const bool gerahmt = RahmenMessen(fenster, rahmen);
    QPoint ecke = fenster->geometry().topLeft();
    if (gerahmt && !Abgebildet(fenster)) ecke = fenster->pos() + QPoint(rahmen.left(), rahmen.top());
    if (!gerahmt) {
        rahmen = RahmenBreiten(fenster);
        if (rahmen.isNull() && !OhneRahmen(fenster)) {
            rahmen = StilRahmen(fenster);
            ecke += QPoint(rahmen.left(), rahmen.top());
        }
    }
    const QRect client(ecke, fenster->size());
    // The least the window may become: its own minimum, and what its layout needs at least; where only the
    // position is fitted, its size.
    const QSize minimum = art == TEinpassen::NurLage
                              ? fenster->size()
                              : fenster->minimumSize().expandedTo(fenster->minimumSizeHint());
    const QRect bereich = bildschirm->availableGeometry();
    QRect neu = FensterRechteckEinpassen(client, rahmen, minimum, bereich);
    if (!gerahmt && art != TEinpassen::NurGroesse) {
        // Whose corner it is, is not certain before the window has a frame: it is moved only where it lies
        // outside either way, that is where its corner lies outside or the corner with the client area and
        // the right and bottom frame reaches beyond the area.
        const QRect sicher(fenster->geometry().topLeft(), neu.size());
        if (FensterRechteckEinpassen(sicher, QMargins(0, 0, rahmen.right(), rahmen.bottom()), neu.size(),
                                     bereich) == sicher)
            neu.moveTopLeft(client.topLeft());
    }
    if (art == TEinpassen::NurGroesse) neu.moveTopLeft(client.topLeft());
    if (neu == client) return false;
    if (neu.topLeft() == client.topLeft())
        fenster->resize(neu.size());  // the position stays as it was given, or left to the window manager
    else
        fenster->setGeometry(neu);
    return true;
}

void SpeedButtonsFlachSetzen(QObject* besitzer, bool flach) {
    if (besitzer) KnoepfeFlachSetzen(besitzer, flach);
}

QObject* KomponenteSuchen(const std::string& name) {
    if (name.empty()) return nullptr;
    const QString qname = AnsiZuQString(name);
    for (QWidget* wurzel : Wurzeln())
        if (QObject* fund = Suchen(wurzel, qname)) return fund;
    return nullptr;
}

void FuerAlleForms(const std::function<void(QWidget*)>& methode) {
    std::vector<QPointer<QWidget>> forms;
    for (QWidget* wurzel : Wurzeln()) FormsSammeln(wurzel, forms);
    // A form that an earlier call closed and deleted is skipped.
    for (const QPointer<QWidget>& form : forms)
        if (form) methode(form.data());
}

bool VerzeichnisWaehlen(QLineEdit* edit) {
    if (!edit) return false;
    // The dialog may change the current folder; it comes back whatever happens.
    const TOrdnerWahren ordner;

    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::VerzeichnisWaehlen;
    const std::string start = PfadFeldText(edit);
    if (!start.empty() && VerzeichnisExistiert(start)) anfrage.Verzeichnis = start;
    if (ModalAusfuehren(anfrage) != mrOk) return false;
    PfadFeldSetzen(edit, anfrage.Verzeichnis);
    return true;
}

void FensterModalZeigen(QWidget* fenster) {
    fenster->setWindowModality(Qt::ApplicationModal);
    QEventLoop schleife;
    fenster->show();
    // The loop ends when the window is closed (hidden).
    struct TBeiVerstecken : QObject {
        QEventLoop* Schleife;
        explicit TBeiVerstecken(QEventLoop* s) : Schleife(s) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Hide) Schleife->quit();
            return false;
        }
    } filter(&schleife);
    fenster->installEventFilter(&filter);
    if (fenster->isVisible()) schleife.exec();
    fenster->removeEventFilter(&filter);
    fenster->setWindowModality(Qt::NonModal);
}
