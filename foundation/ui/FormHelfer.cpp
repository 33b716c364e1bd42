#include "foundation/ui/FormHelfer.h"

#include <QtCore/QPointer>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#include "foundation/ModalSeam.h"
#include "foundation/Pfade.h"
#include "foundation/Text1252.h"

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

}  // namespace

QSize BildschirmGroesse() {
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    return bildschirm ? bildschirm->geometry().size() : QSize();
}

void FormPositionieren(QWidget* form, const QWidget* control, int modus) {
    if (!form) return;
    QSize bildschirm = BildschirmGroesse();
    if (bildschirm.isEmpty())  // without a screen there is nothing to keep the form on
        bildschirm = QSize(std::numeric_limits<int>::max() / 2, std::numeric_limits<int>::max() / 2);
    const QRect formGrenzen = form->isWindow() ? form->frameGeometry() : form->geometry();
    const QRect controlGrenzen = control ? GrenzenFuer(control, form) : formGrenzen;
    form->move(FormPositionBerechnen(formGrenzen, controlGrenzen, control ? modus : 0, bildschirm));
}

bool FormGrenzenSetzen(QWidget* form, const TFormRechteck& rechteck, int fensterZustand, bool nurPosition) {
    if (!form || rechteck.IstLeer()) return false;
    const TFormRechteck r = FormGrenzenAufBildschirm(rechteck, BildschirmGroesse());
    form->move(r.Left, r.Top);
    if (nurPosition) return true;
    form->resize(r.Right - r.Left, r.Bottom - r.Top);
    Qt::WindowStates zustand = form->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (fensterZustand == 2) zustand |= Qt::WindowMaximized;  // minimised comes back as normal
    form->setWindowState(zustand);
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
    struct TOrdnerWaechter {
        std::filesystem::path Alt;
        bool Gueltig = false;
        ~TOrdnerWaechter() {
            std::error_code fehler;
            if (Gueltig) std::filesystem::current_path(Alt, fehler);
        }
    } waechter;
    std::error_code fehler;
    waechter.Alt = std::filesystem::current_path(fehler);
    waechter.Gueltig = !fehler;

    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::VerzeichnisWaehlen;
    const std::string start = QStringZuAnsi(edit->text());
    if (!start.empty() && VerzeichnisExistiert(start)) anfrage.Verzeichnis = start;
    if (ModalAusfuehren(anfrage) != mrOk) return false;
    edit->setText(AnsiZuQString(anfrage.Verzeichnis));
    return true;
}
