/*
 * Builds a small frameless notice and shows it in two ways. A shared instance sits in a static
 * QPointer; it is created on first show and released by KurzMeldungSchliessen. Temporary instances
 * are released through deleteLater by a scope guard after about three seconds. Each show places
 * the notice against the owner, sets the text (which widens and recentres it) and pumps the event
 * loop so it paints at once.
 */
#include "foundation/ui/KurzMeldungForm.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <algorithm>

#include "foundation/druck/SchriftNamen.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"

namespace {

// The shared notice. With an owner form the owner frees it at the latest when it goes itself (the
// reference then empties); without one this reference is its only owner until KurzMeldungSchliessen.
QPointer<TKurzMeldungForm>& Geteilt() {
    // The QPointer empties itself when an owner deletes the notice, so the next show creates a
    // fresh one.
    static QPointer<TKurzMeldungForm> geteilt;
    return geteilt;
}

// Releases a notice of its own at the end of the call, also when an error passes.
class Freigabe {
public:
    explicit Freigabe(TKurzMeldungForm* meldung) : meldung_(meldung) {}
    ~Freigabe() {
        // The QPointer skips a notice its owner has already deleted; deleteLater leaves the actual
        // freeing to the event loop.
        if (meldung_) meldung_->deleteLater();
    }
    Freigabe(const Freigabe&) = delete;
    Freigabe& operator=(const Freigabe&) = delete;

private:
    QPointer<TKurzMeldungForm> meldung_;
};

void Anzeigen(TKurzMeldungForm* meldung, QWidget* owner, const std::string& text) {
    // Unlike KurzMeldungZeigen, the text is set after show(), so the widening measures a window
    // already shown.
    FormPositionieren(meldung, owner, 1);
    meldung->show();
    meldung->TextSetzen(text);
    QCoreApplication::processEvents();
}

}  // namespace

TKurzMeldungForm::TKurzMeldungForm(QWidget* owner) : QWidget(owner, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("KurzMeldungForm"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    QFont schrift(QtSchriftName("MS Sans Serif"));
    schrift.setPixelSize(11);
    setFont(schrift);
    QPalette farben = palette();
    farben.setColor(QPalette::Window, farben.color(QPalette::Button));
    setPalette(farben);
    setAutoFillBackground(true);
    resize(232, 56);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The panel covers the whole 232 by 56 client area; TextSetzen widens it together with the
    // window.
    Panel1->setGeometry(rect());

    Bevel1 = new QFrame(Panel1);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 217, 41);

    LabelMeldung = new QLabel(Panel1);
    LabelMeldung->setObjectName(QStringLiteral("LabelMeldung"));
    LabelMeldung->setTextFormat(Qt::PlainText);
    LabelMeldung->setAlignment(Qt::AlignCenter);
    LabelMeldung->move(16, 24);
}

void TKurzMeldungForm::TextSetzen(const std::string& Text) {
    LabelMeldung->setText(AnsiZuQString(Text));
    LabelMeldung->adjustSize();
    // Example: a 250 px label gives width max(232, 282) = 282; where frame and client widths are
    // equal, the left edge moves by 116 − 141 = −25, keeping the centre.
    const int alteBreite = frameGeometry().width();
    const int alterLinks = x();
    const int breite = std::max(width(), LabelMeldung->width() + 32);
    resize(breite, height());
    Panel1->resize(breite, height());
    LabelMeldung->move((breite - LabelMeldung->width()) / 2, LabelMeldung->y());
    Bevel1->resize(breite - 16, Bevel1->height());
    move(alterLinks + alteBreite / 2 - frameGeometry().width() / 2, y());
}

TKurzMeldungForm* GeteilteKurzMeldung() {
    return Geteilt().data();
}

void KurzMeldungZeigen(QWidget* OwnerForm, const std::string& Text,
                       QEventLoop::ProcessEventsFlags ereignisse) {
    if (!Geteilt()) Geteilt() = new TKurzMeldungForm(OwnerForm);
    TKurzMeldungForm* meldung = Geteilt();
    FormPositionieren(meldung, OwnerForm, 1);
    meldung->TextSetzen(Text);
    meldung->show();
    QCoreApplication::processEvents(ereignisse);
}

void KurzMeldungSchliessen(QEventLoop::ProcessEventsFlags ereignisse) {
    if (!Geteilt()) return;
    Geteilt()->deleteLater();
    // Cleared at once, so a show before the deletion runs creates a new notice instead of reusing
    // the dying one.
    Geteilt().clear();
    QCoreApplication::processEvents(ereignisse);
}

void KurzMeldungDreiSekunden(QWidget* OwnerForm, const std::string& Text) {
    auto* meldung = new TKurzMeldungForm(OwnerForm);
    Freigabe freigabe(meldung);
    Anzeigen(meldung, OwnerForm, Text);
    Warten(3000);
}

void KurzMeldungDreiSekundenMitNachrichten(QWidget* OwnerComponent, const std::string& Text) {
    auto* meldung = new TKurzMeldungForm(OwnerComponent);
    Freigabe freigabe(meldung);
    Anzeigen(meldung, OwnerComponent, Text);
    // Events keep flowing between 10 ms waits, so the notice stays about three seconds plus the
    // processing time.
    for (int runde = 0; runde < 300; ++runde) {
        QCoreApplication::processEvents();
        Warten(10);
    }
}
