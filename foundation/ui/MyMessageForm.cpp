/*
 * CreateMyMessageDialog measures the message with the form's own font and has
 * MyMessageLayoutBerechnen place icon, text, check box and buttons. It then creates those widgets
 * at the computed rectangles and records every button by identifier, along with the default and
 * the cancel button. The text is not a label: paintEvent draws it with the enhanced canvas into
 * TextRect, so the mark-up is rendered the same way it was measured. keyPressEvent routes Escape
 * and Enter to the recorded buttons, and reject makes closing the window end with mrCancel. Every
 * button except Help ends the dialog through done with its result.
 */
#include "foundation/ui/MyMessageForm.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/OeffnenMitMeldung.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"

namespace {

// Any kind not listed, such as an information box, gets the information icon; whether an icon is
// shown at all is decided by the layout's MitSymbol.
QStyle::StandardPixmap BildDerArt(TMeldungsArt art) {
    switch (art) {
        case mdWarnung:
            return QStyle::SP_MessageBoxWarning;
        case mdFehler:
            return QStyle::SP_MessageBoxCritical;
        case mdBestaetigung:
            return QStyle::SP_MessageBoxQuestion;
        default:
            return QStyle::SP_MessageBoxInformation;
    }
}

// TRect keeps edges while QRect keeps origin plus size, so the size comes from TRect's Width and
// Height.
QRect ZuQRect(const TRect& r) {
    return {r.Left, r.Top, r.Width(), r.Height()};
}

}  // namespace

// CustomizeWindowHint with only the title and close hints leaves the title bar without minimise,
// maximise or help buttons.
TMyMessageForm::TMyMessageForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    // The system's message font when the platform names one, else the default font.
    setFont(QApplication::font("QMessageBox"));
}

TFont TMyMessageForm::CanvasSchrift() const {
    const QFont& f = font();
    TFont schrift;
    schrift.Name = QStringZuAnsi(f.family());
    schrift.PixelsPerInch = logicalDpiY();
    int em = f.pixelSize();
    // A font given in points has no pixel size (pixelSize is -1), so the points are converted: for
    // example, 9 pt at 96 dpi gives 9 * 96 / 72 = 12, and so Height -12; at least 1 pixel.
    if (em <= 0) em = static_cast<int>(std::lround(f.pointSizeF() * logicalDpiY() / 72.0));
    schrift.Height = -std::max(1, em);
    // Each Qt font flag adds its own bit, so a bold italic font gives fsBold | fsItalic.
    schrift.Style =
        static_cast<TFontStyles>((f.bold() ? fsBold : 0) | (f.italic() ? fsItalic : 0) |
                                 (f.underline() ? fsUnderline : 0) | (f.strikeOut() ? fsStrikeOut : 0));
    const QColor text = palette().color(QPalette::WindowText);
    schrift.Color = PaletteRGB(text.red(), text.green(), text.blue());
    return schrift;
}

// Null for an identifier that was not in the button set the box was built with.
QPushButton* TMyMessageForm::Knopf(TMeldungsKnopf knopf) const {
    const auto it = knoepfe_.find(knopf);
    return it == knoepfe_.end() ? nullptr : it->second;
}

// The base class paints the background first; the text is drawn over it only when there is any.
void TMyMessageForm::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (Text.empty()) return;
    QPainter painter(this);
    TCanvas canvas(&painter);
    TEnhCanvas enh(&canvas, SpecialCharacters);
    canvas.Font = CanvasSchrift();
    const QColor grund = palette().color(QPalette::Window);
    // The clear brush style lets the text leave the window background visible behind it.
    canvas.Brush = TBrush{PaletteRGB(grund.red(), grund.green(), grund.blue()), bsClear};
    enh.SetDefaults(&canvas.Font, &canvas.Brush);
    // The call works on a copy, so whatever it does to its rectangle leaves the laid-out TextRect
    // for the next paint; false draws, while the creation call passes true to measure.
    TRect r = TextRect;
    enh.EnhTextBlock(r, Text, false);
}

void TMyMessageForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            // Escape presses the cancel button; without one it does nothing.
            if (abbruch_) abbruch_->click();
            event->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Only plain Enter or keypad Enter is taken here; with Shift, Ctrl or Alt the key goes
            // on to QDialog.
            if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
                // Enter presses the focused button, else the default button, else nothing.
                auto* fokus = qobject_cast<QPushButton*>(focusWidget());
                // The window check keeps a focused button outside this box from being clicked.
                if (fokus && fokus->window() == this)
                    fokus->click();
                else if (standard_)
                    standard_->click();
                event->accept();
                return;
            }
            break;
        default:
            break;
    }
    QDialog::keyPressEvent(event);
}

void TMyMessageForm::reject() {
    // Gives Cancel's result even when the box has no Cancel button.
    done(mrCancel);
}

std::string ProgrammHilfeDatei() {
    const QString ordner = QCoreApplication::applicationDirPath();
    // The program folder goes through std::filesystem and PfadZuText to become a text path, and
    // the help subfolder is appended with backslashes.
    return PfadZuText(std::filesystem::path(ordner.toUtf8().toStdString())) + "\\HILFE\\quorada.chm";
}

void TMyMessageForm::HelpClick() {
    // The help topics open through the shell; a help context cannot be passed to the desktop's viewer,
    // so the help file opens at its start.
    OeffnenMitMeldung(HelpFile.empty() ? ProgrammHilfeDatei() : HelpFile, "Die Hilfedatei");
}

std::unique_ptr<TMyMessageForm> CreateMyMessageDialog(const std::string& Text, TMeldungsArt Kind,
                                                      std::uint16_t Buttons, TMyMessageDlgInfo* Info) {
    auto form = std::make_unique<TMyMessageForm>();
    TMyMessageForm* f = form.get();
    // Kinds beyond mdOhneSymbol are treated as mdOhneSymbol, and button bits outside kAlleKnoepfe
    // are dropped.
    if (Kind > mdOhneSymbol) Kind = mdOhneSymbol;
    Buttons &= kAlleKnoepfe;
    if (Info) f->SpecialCharacters = Info->SpecialCharacters;
    f->Text = Text;

    // Measures from the form's font.
    TCanvas canvas(static_cast<QPaintDevice*>(f), false);
    TEnhCanvas enh(&canvas, f->SpecialCharacters);
    canvas.Font = f->CanvasSchrift();
    // This is the average letter width, computed with integer division: if the 52 letters measure
    // 364 pixels, the width is 7.
    const int zeichenbreite = canvas.TextWidth("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52;
    const int zeichenhoehe = canvas.TextHeight("X");
    const TMyMessageMasse masse = MyMessageMasse(zeichenbreite, zeichenhoehe);

    // The text, word-wrapped into half the screen width.
    const QSize bildschirm = BildschirmGroesse();
    // The rectangle starts one line high and half the screen wide (960 on a 1920-pixel screen);
    // after measuring, its Right and Bottom give the text's extent for the layout.
    TRect textRect{0, 0, bildschirm.width() / 2, zeichenhoehe};
    enh.EnhTextBlock(textRect, Text, true);

    int checkBoxBreite = 0;
    int checkBoxHoehe = 0;
    if (Info && !Info->CheckBoxCaption.empty()) {
        f->CheckBox = new QCheckBox(AnsiZuQString(Info->CheckBoxCaption), f);
        f->CheckBox->setObjectName(QStringLiteral("CheckBox"));
        f->CheckBox->setChecked(Info->CheckBoxChecked);
        checkBoxHoehe = f->CheckBox->sizeHint().height();
        // The caption's width plus the box's own height plus 8 pixels: a 120-pixel caption with a
        // 20-pixel box gives 148; both sizes stay 0 without a caption.
        checkBoxBreite = canvas.TextWidth(Info->CheckBoxCaption) + checkBoxHoehe + 8;
    }

    f->layout_ = MyMessageLayoutBerechnen(masse, textRect.Right, textRect.Bottom, Kind, Buttons,
                                          checkBoxBreite, checkBoxHoehe);
    const TMyMessageLayout& l = f->layout_;
    f->setFixedSize(l.ClientBreite, l.ClientHoehe);
    // Centres the frame on the screen using the fixed size that was just set.
    f->move(bildschirm.width() / 2 - f->frameGeometry().width() / 2,
            bildschirm.height() / 2 - f->frameGeometry().height() / 2);

    const std::string titel = MeldungsTitel(Kind);
    // An empty title for the kind falls back to the application's display name.
    f->setWindowTitle(titel.empty() ? QGuiApplication::applicationDisplayName() : AnsiZuQString(titel));

    if (l.MitSymbol) {
        auto* bild = new QLabel(f);
        bild->setObjectName(QStringLiteral("Image"));
        bild->setPixmap(f->style()->standardIcon(BildDerArt(Kind), nullptr, f).pixmap(32, 32));
        bild->setGeometry(ZuQRect(l.Symbol));
    }
    f->TextRect = l.TextRect;
    if (f->CheckBox) f->CheckBox->setGeometry(ZuQRect(l.CheckBox));

    const int standard = StandardKnopf(Buttons);
    const int abbruch = AbbruchKnopf(Buttons);
    // Tab order starts as the check box, then the buttons in the layout's order.
    std::vector<QWidget*> tabFolge;
    if (f->CheckBox) tabFolge.push_back(f->CheckBox);
    for (const TMyMessageKnopfLage& lage : l.Knoepfe) {
        auto* knopf = new QPushButton(AnsiZuQString(KnopfBeschriftung(lage.Knopf)), f);
        knopf->setObjectName(AnsiZuQString(KnopfName(lage.Knopf)));
        knopf->setGeometry(ZuQRect(lage.Rechteck));
        // Enter is handled by the form: the focused button, else the default button.
        knopf->setAutoDefault(false);
        // This map is what Knopf looks up, and it also serves the focus rotation below.
        f->knoepfe_[lage.Knopf] = knopf;
        if (lage.Knopf == standard) {
            knopf->setDefault(true);
            f->standard_ = knopf;
        }
        if (lage.Knopf == abbruch) f->abbruch_ = knopf;
        if (lage.Knopf == mbHilfe) {
            QObject::connect(knopf, &QPushButton::clicked, f, [f] { f->HelpClick(); });
        } else {
            const int ergebnis = KnopfErgebnis(lage.Knopf);
            // Each button ends the dialog with the result of its identifier from KnopfErgebnis.
            QObject::connect(knopf, &QPushButton::clicked, f, [f, ergebnis] { f->done(ergebnis); });
        }
        tabFolge.push_back(knopf);
    }

    // The focus button comes first in the tab order, the others follow in their cyclic order.
    if (Info) {
        QPushButton* fokus = f->Knopf(Info->FocusButton);
        const auto it = std::find(tabFolge.begin(), tabFolge.end(), fokus);
        // Rotation keeps the cyclic order: [CheckBox, Ja, Nein, Abbrechen] with focus on Nein
        // becomes [Nein, Abbrechen, CheckBox, Ja]. A focus button not in the set gives null, and
        // nothing moves.
        if (fokus && it != tabFolge.end()) std::rotate(tabFolge.begin(), it, tabFolge.end());
    }
    // Chains neighbours pairwise, so the tab order follows the vector.
    for (std::size_t i = 1; i < tabFolge.size(); ++i) QWidget::setTabOrder(tabFolge[i - 1], tabFolge[i]);
    if (!tabFolge.empty()) tabFolge.front()->setFocus();
    return form;
}
