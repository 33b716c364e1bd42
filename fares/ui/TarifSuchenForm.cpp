/*
 * Provides the wait window of the fare searches. TSuchAnimation draws a folder and a magnifying
 * glass circling it, stepped by a timer. TTarifSuchenForm holds the label, the animation and
 * "Abbrechen", which only sets a flag. TTarifSuchenFormFenster adapts the form to the search's
 * window interface: it creates the form, keeps it above the owner's top-level window, disables the
 * owner while shown and reports the flag. TarifSuchenFormAnmelden installs a factory making such
 * adapters.
 */
#include "fares/ui/TarifSuchenForm.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QWindow>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/system/Text1252.h"
#include "foundation/ui/Benannt.h"
#include "foundation/ui/FormHelfer.h"

namespace {

constexpr int kBreite = 233;
constexpr int kHoehe = 113;
// One frame every 100 ms; with 8 frames a loop takes 0.8 s.
constexpr int kBildDauerMs = 100;

}  // namespace

// ---- the animation ----

TSuchAnimation::TSuchAnimation(QWidget* parent) : QWidget(parent), FTimer(new QTimer(this)) {
    FTimer->setInterval(kBildDauerMs);
    connect(FTimer, &QTimer::timeout, this, [this] { NaechstesBild(); });
}

void TSuchAnimation::Play() {
    // Play always restarts at frame 1 and paints it at once, before the first timer tick.
    FBild = 1;
    FTimer->start();
    update();
}

void TSuchAnimation::Stop() {
    FTimer->stop();
}

bool TSuchAnimation::Laeuft() const {
    return FTimer->isActive();
}

void TSuchAnimation::NaechstesBild() {
    // Cycles 1..BildAnzahl/2: with 16 that is 1..8, and from 8 it goes 8 % 8 + 1 = 1.
    FBild = FBild % (BildAnzahl / 2) + 1;
    update();
}

void TSuchAnimation::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The folder.
    const QColor gelb(0xf0, 0xc8, 0x40);
    const QColor rand(0x90, 0x70, 0x10);
    p.setPen(rand);
    p.setBrush(gelb.darker(110));
    p.drawRect(QRectF(6, 14, 22, 6));
    p.setBrush(gelb);
    p.drawRect(QRectF(6, 18, 40, 26));
    // The magnifying glass circles over the folder, one step a frame.
    const double winkel = 2 * std::numbers::pi * (FBild > 0 ? FBild - 1 : 0) / (BildAnzahl / 2);
    const QPointF mitte(44 + 14 * std::cos(winkel), 24 + 9 * std::sin(winkel));
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 3));
    p.drawLine(mitte + QPointF(6, 6), mitte + QPointF(14, 14));
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 2));
    p.setBrush(QColor(0xd0, 0xe8, 0xff, 200));
    p.drawEllipse(mitte, 8, 8);
}

// ---- the window ----

TTarifSuchenForm::TTarifSuchenForm(QWidget* owner)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("TarifSuchenForm"));
    setWindowTitle(AnsiZuQString("Fahrkarten suchen"));
    // Fixed 233×113: the child widgets below are placed at absolute positions inside it.
    setFixedSize(kBreite, kHoehe);
    Label1 = Benannt(new QLabel(AnsiZuQString("Die Suche kann einige Zeit dauern."), this), "Label1");
    Label1->move(16, 16);
    Label1->adjustSize();
    Animate = Benannt(new TSuchAnimation(this), "Animate");
    Animate->setGeometry(24, 40, 80, 50);
    ButtonCancel = Benannt(new QPushButton(AnsiZuQString("Abbrechen"), this), "ButtonCancel");
    // 75 wide unless the font needs more for the caption.
    ButtonCancel->setGeometry(128, 56, std::max(75, ButtonCancel->minimumSizeHint().width()), 25);
    ButtonCancel->setDefault(true);
    ButtonCancel->setFocus();
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
    FormCreate();
}

void TTarifSuchenForm::FormCreate() {
    FAbbruch = false;
}

void TTarifSuchenForm::ButtonCancelClick() {
    FAbbruch = true;
}

// Escape only sets the cancel flag. The dialog does not close itself; the search hides it.
void TTarifSuchenForm::reject() {
    ButtonCancelClick();
}

void TTarifSuchenForm::AnimationStarten() {
    Animate->Play();
}

void TTarifSuchenForm::AnimationStoppen() {
    Animate->Stop();
}

void TTarifSuchenForm::Platzieren(const QWidget* besitzer) {
    if (besitzer) {
        FormPositionieren(this, besitzer, 1);
        return;
    }
    const QSize bildschirm = BildschirmGroesse();
    // Without a usable screen size the window keeps its position.
    if (bildschirm.isEmpty()) return;
    move(FormPositionBerechnen(frameGeometry(), QRect(QPoint(0, 0), bildschirm), 1, bildschirm));
}

// ---- the wait window of the searches ----

namespace {

class TTarifSuchenFormFenster : public TTarifSuchenFenster {
public:
    // The form has no parent and is owned by the unique_ptr, so it is destroyed with the adapter.
    TTarifSuchenFormFenster(const std::string& titel, QObject* besitzer)
        : FBesitzer(qobject_cast<QWidget*>(besitzer)), FForm(std::make_unique<TTarifSuchenForm>(nullptr)) {
        // A window of its own: disabling the owner must not disable "Abbrechen". It stays above the owner.
        FForm->setWindowTitle(AnsiZuQString(titel));
        if (FBesitzer) {
            // winId() creates the native window, so windowHandle() is not null when the transient
            // parent is set.
            FForm->winId();
            if (QWindow* oben = FBesitzer->window()->windowHandle())
                FForm->windowHandle()->setTransientParent(oben);
        }
        // Placed over the owner's top-level window, not over the owner widget itself.
        FForm->Platzieren(FBesitzer ? FBesitzer->window() : nullptr);
    }

    void Zeigen() override {
        FForm->show();
        FForm->raise();
        // The owner stays disabled until BesitzerFreigeben; hiding the form does not re-enable it.
        if (FBesitzer) FBesitzer->setEnabled(false);
    }
    void Verbergen() override { FForm->hide(); }
    void AnimationStarten() override { FForm->AnimationStarten(); }
    void AnimationStoppen() override { FForm->AnimationStoppen(); }
    void BesitzerFreigeben() override {
        if (FBesitzer) FBesitzer->setEnabled(true);
    }
    bool Abgebrochen() const override { return FForm->Abbruch(); }
    void Abbrechen() override { FForm->SetAbbruch(true); }

private:
    // QPointer becomes null when the owner is destroyed, so the later enable and disable calls
    // skip it.
    QPointer<QWidget> FBesitzer;
    std::unique_ptr<TTarifSuchenForm> FForm;
};

}  // namespace

// From this call on, each search asking for a wait window gets a new TTarifSuchenFormFenster with
// its title and owner.
void TarifSuchenFormAnmelden() {
    TarifSuchenFensterFabrikSetzen(
        [](const std::string& titel, QObject* besitzer) -> std::unique_ptr<TTarifSuchenFenster> {
            return std::make_unique<TTarifSuchenFormFenster>(titel, besitzer);
        });
}
