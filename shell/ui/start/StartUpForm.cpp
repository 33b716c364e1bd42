/*
 * Builds the fixed-size, frameless splash window with absolute geometry and uses it in two roles.
 * While loading, it shows the action line and a progress bar. As the About box, it hides the bar
 * and shows the web address label and an OK button in the same place instead. The web label is a
 * plain label whose clicks arrive through the form's event filter and open the address. The
 * program symbol is painted at run time rather than loaded.
 */
#include "shell/ui/start/StartUpForm.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "foundation/druck/OeffnenMitMeldung.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/ShellAusfuehren.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/MyProgressBar.h"
#include "shell/ui/bausteine/DialogHelfer.h"

namespace {

// Auto-fill is what makes the palette's window colour paint the frame; without it the frame stays
// transparent over its parent.
QFrame* Panel(QWidget* eltern, const char* name, const QRect& lage, const QColor& farbe) {
    auto* p = new QFrame(eltern);
    p->setObjectName(AnsiZuQString(name));
    p->setGeometry(lage);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, farbe);
    p->setPalette(pal);
    return p;
}

QLabel* Label(QWidget* eltern, const char* name, const std::string& text, const QRect& lage) {
    auto* l = new QLabel(AnsiZuQString(text), eltern);
    l->setObjectName(AnsiZuQString(name));
    l->setGeometry(lage);
    return l;
}

// The program's symbol, drawn: a bus stop sign in the blue of the window.
QPixmap ProgrammSymbol() {
    // A 32 × 32 transparent pixmap holding a disc with a 2-pixel margin and a centred white bold
    // letter.
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(57, 166, 243));
    p.setPen(QPen(QColor(20, 90, 160), 2));
    p.drawEllipse(2, 2, 28, 28);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(18);
    p.setFont(f);
    p.drawText(QRect(2, 2, 28, 28), Qt::AlignCenter, QStringLiteral("Q"));
    return bild;
}

}  // namespace

TStartUpForm::TStartUpForm(const TStartUpTexte& texte, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("StartUpForm"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Quorada"));
    setFixedSize(316, 219);
    FormBildschirmMitte(this);
    // The background covers the whole 316 × 219 area. The borders are 6 pixels high at y 0 and y
    // 213, so the lower one ends exactly at 219.
    PanelHintergrund = Panel(this, "PanelHintergrund", rect(), QColor(255, 255, 255));
    PanelRandOben = Panel(PanelHintergrund, "PanelRandOben", QRect(0, 0, 316, 6), QColor(57, 166, 243));
    PanelRandUnten = Panel(PanelHintergrund, "PanelRandUnten", QRect(0, 213, 316, 6), QColor(57, 166, 243));
    ImageSymbol = new QLabel(PanelHintergrund);
    ImageSymbol->setObjectName(QStringLiteral("ImageSymbol"));
    ImageSymbol->setGeometry(16, 18, 32, 32);
    ImageSymbol->setPixmap(ProgrammSymbol());
    ImageName = Label(PanelHintergrund, "ImageName", "Quorada", QRect(62, 14, 230, 30));
    ImageName->setToolTip(QStringLiteral("Quorada"));
    QFont gross = ImageName->font();
    gross.setPointSize(18);
    gross.setBold(true);
    ImageName->setFont(gross);
    ImageName->setStyleSheet(QStringLiteral("color: rgb(20, 90, 160);"));
    VersionLabel = Label(PanelHintergrund, "VersionLabel", texte.Version, QRect(62, 46, 240, 16));
    LabelAusgabe = Label(PanelHintergrund, "LabelAusgabe", texte.Ausgabe, QRect(62, 64, 240, 16));
    LabelHinweis = Label(PanelHintergrund, "LabelHinweis", HerstellerHinweis, QRect(62, 82, 240, 30));
    LabelHinweis->setWordWrap(true);
    QFont klein = LabelHinweis->font();
    klein.setPointSize(7);
    LabelHinweis->setFont(klein);
    Panel2 = Panel(PanelHintergrund, "Panel2", QRect(16, 118, 284, 1), QColor(57, 166, 243));
    PanelBlau = Panel(PanelHintergrund, "PanelBlau", QRect(16, 124, 284, 42), QColor(178, 221, 250));
    Label1 = Label(PanelBlau, "Label1", "Fahrplan:", QRect(6, 4, 60, 16));
    PeriodeLabel = Label(PanelBlau, "PeriodeLabel", texte.Periode, QRect(66, 4, 214, 16));
    Label2 = Label(PanelBlau, "Label2", "Stand:", QRect(6, 22, 60, 16));
    StandLabel = Label(PanelBlau, "StandLabel", texte.Stand, QRect(66, 22, 214, 16));
    // LabelAction and LabelWWW occupy the same place: the splash shows the action line, and the
    // About box turns on the web label over it.
    LabelAction = Label(PanelHintergrund, "LabelAction", "", QRect(62, 176, 240, 18));
    LabelWWW = Label(PanelHintergrund, "LabelWWW", HerstellerWebAdresse, QRect(62, 176, 160, 18));
    LabelWWW->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    LabelWWW->setCursor(Qt::PointingHandCursor);
    LabelWWW->setVisible(false);
    // A label has no click signal, so the form filters the label's events; see eventFilter.
    LabelWWW->installEventFilter(this);
    ButtonOK = new QPushButton(QStringLiteral("OK"), PanelHintergrund);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setGeometry(228, 176, 72, 24);
    ButtonOK->setVisible(false);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    ProgressBar = new TMyProgressBar(PanelHintergrund);
    ProgressBar->setGeometry(62, 200, 219, 5);
    // The bar takes the style's highlight colour on a light grey track.
    ProgressBar->SetColorBar(palette().color(QPalette::Highlight));
    ProgressBar->SetColorBackground(QColor(240, 240, 240));
}

void TStartUpForm::AlsStartfensterZeigen(const std::string& aktion) {
    LabelAction->setText(AnsiZuQString(aktion));
    ProgressBar->SetPosition(0);
    show();
    // Lets the window paint before the caller goes on loading without returning to the event loop.
    QCoreApplication::processEvents();
}

void TStartUpForm::LabelWWWClick() {
    OeffnenMitMeldung(std::string("https://") + HerstellerWebAdresse, "Die Homepage");
}

bool TStartUpForm::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Reacts to the release of any mouse button and consumes that event, so the label does nothing
    // else with it.
    if (objekt == LabelWWW && ereignis->type() == QEvent::MouseButtonRelease) {
        LabelWWWClick();
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

bool InfoFensterZeigen(const TStartUpTexte& texte, QWidget* owner) {
    // Built on the stack for the modal run and destroyed when this function returns.
    TStartUpForm form(texte, owner);
    // Switches from the splash layout to the About layout: the OK button and the web label on, the
    // progress bar off.
    form.ButtonOK->setVisible(true);
    form.LabelWWW->setVisible(true);
    form.ProgressBar->setVisible(false);
    // Only the OK button is wired to mrOk here.
    return DialogModalZeigen(&form) == mrOk;
}
