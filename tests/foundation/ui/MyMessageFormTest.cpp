// The message box window: layout, buttons and their results, keys, focus, check box and the seam's
// handler. Boxes are built with CreateMyMessageDialog and driven without showing them modally, or
// answered by a timer when they run through the seam.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/ShellAusfuehren.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "foundation/ui/ModalSeamUi.h"
#include "foundation/ui/MyMessageForm.h"
#include "tests/common/MeldungsKnoepfe.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/ShellAntworter.h"

namespace {

// Holds what the tests measure on their own to compare with the box's layout: the spacing values
// from MyMessageMasse, the size of the wrapped text block and the height of one line.
struct Gemessen {
    TMyMessageMasse Masse;
    int TextBreite = 0;
    int TextHoehe = 0;
    int Zeilenhoehe = 0;
};

// Measures a text the way the box must: in the box's font, wrapped into half the screen width.
Gemessen Messen(const TMyMessageForm& form, const std::string& text) {
    // The canvas paints on the form itself, so measurement uses the form's real device; the
    // const_cast only lets a const form be handed to TCanvas, and nothing is drawn here.
    TCanvas canvas(static_cast<QPaintDevice*>(const_cast<TMyMessageForm*>(&form)), false);
    TEnhCanvas enh(&canvas);
    canvas.Font = form.CanvasSchrift();
    Gemessen g;
    // Average character width as integer division over 52 letters; e.g. a string 364 pixels wide
    // gives 7, and a width of 370 also gives 7 because the remainder is dropped.
    const int cw = canvas.TextWidth("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52;
    g.Zeilenhoehe = canvas.TextHeight("X");
    g.Masse = MyMessageMasse(cw, g.Zeilenhoehe);
    // The block starts one line high and half the screen wide; the code reads Right and Bottom
    // back as the block's size, so EnhTextBlock is relied on to set r to the wrapped text's
    // extent.
    TRect r{0, 0, BildschirmGroesse().width() / 2, g.Zeilenhoehe};
    enh.EnhTextBlock(r, text, true);
    g.TextBreite = r.Right;
    g.TextHoehe = r.Bottom;
    return g;
}

// The next control that Tab reaches (labels take no focus).
QWidget* Naechster(QWidget* w) {
    // Starts after w and skips widgets without Tab focus; if the chain comes back round to w, w
    // itself is returned, so a chain with no other Tab stop cannot loop forever.
    QWidget* n = w->nextInFocusChain();
    while (n != w && !(n->focusPolicy() & Qt::TabFocus)) n = n->nextInFocusChain();
    return n;
}

// TRect holds edges and QRect takes a width, so QRect::right() becomes Right - 1; the pixel loops
// below therefore use <= on right() and bottom().
QRect Q(const TRect& r) {
    return {r.Left, r.Top, r.Width(), r.Height()};
}

// Sends only a press, with no release, and synchronously, so any result the box produces is
// already recorded when the call returns.
void Taste(QWidget* ziel, int taste) {
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier);
    QCoreApplication::sendEvent(ziel, &druck);
}

// Records the results with which a box ends.
struct Ende {
    // The lambda captures this, so an Ende must stay in place as long as its form can finish; each
    // end of the box appends one result, and an empty vector means the box never closed.
    explicit Ende(TMyMessageForm& form) {
        QObject::connect(&form, &QDialog::finished, [this](int r) { Ergebnisse.push_back(r); });
    }
    std::vector<int> Ergebnisse;
};

}  // namespace

TEST(MyMessageForm, KurzerTextMitSymbolUndEinemKnopf) {
    const auto form =
        CreateMyMessageDialog("Die Datei wurde gespeichert.", mdInformation, Knopf(mbOK), nullptr);
    const Gemessen g = Messen(*form, "Die Datei wurde gespeichert.");
    const TMyMessageMasse& m = g.Masse;
    ASSERT_GT(m.HM, 0);
    // The text must stay lower than the 32-pixel icon, because the button position and form height
    // below assume the icon sets the block's height.
    ASSERT_LT(g.TextHoehe, 32);

    EXPECT_EQ(form->windowTitle(), QStringLiteral("Informationen"));
    auto* bild = form->findChild<QLabel*>(QStringLiteral("Image"));
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->geometry(), QRect(m.HM, m.VM, 32, 32));
    EXPECT_FALSE(bild->pixmap().isNull());

    // The text sits right of the icon, separated by HS, and its right edge is the independently
    // measured width added to that left edge.
    EXPECT_EQ(form->TextRect,
              (TRect{m.HM + 32 + m.HS, m.VM, m.HM + 32 + m.HS + g.TextBreite, m.VM + g.TextHoehe}));
    auto* ok = form->findChild<QPushButton*>(QStringLiteral("OK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    // the block is 32 high because of the icon
    EXPECT_EQ(ok->geometry(), QRect((form->width() - m.BW) / 2, m.VM + 32 + m.VS, m.BW, m.BH));
    // The content width is the larger of icon plus text and one button width; the form adds HM on
    // both sides and stacks the 32-pixel block, VS, the button and two VM margins.
    const int w = std::max(g.TextBreite + 32 + m.HS, m.BW);
    EXPECT_EQ(form->size(), QSize(w + 2 * m.HM, 32 + m.BH + m.VS + 2 * m.VM));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());  // no resizing
    EXPECT_EQ(form->findChild<QCheckBox*>(), nullptr);
    EXPECT_EQ(form->CheckBox, nullptr);

    const QSize schirm = BildschirmGroesse();
    // Centred on the screen by the frame size with integer halving, so an odd frame width rounds
    // the position down.
    EXPECT_EQ(form->x(), schirm.width() / 2 - form->frameGeometry().width() / 2);
    EXPECT_EQ(form->y(), schirm.height() / 2 - form->frameGeometry().height() / 2);
}

TEST(MyMessageForm, TitelJeArtUndArtVierOhneSymbol) {
    const char* titel[] = {"Warnung", "Fehler", "Informationen", "Bestätigung"};
    // Indexing titel by art needs mdWarnung to be 0 and the four kinds to follow in this order.
    for (int art = mdWarnung; art <= mdBestaetigung; ++art) {
        const auto form = CreateMyMessageDialog("x", static_cast<TMeldungsArt>(art), Knopf(mbOK), nullptr);
        EXPECT_EQ(form->windowTitle(), AnsiZuQString(titel[art]));
        EXPECT_NE(form->findChild<QLabel*>(QStringLiteral("Image")), nullptr);
    }
    const QString altTitel = QGuiApplication::applicationDisplayName();
    // The display name is set only around creation and restored before the checks, which shows the
    // title is fixed when the box is built; restoring it keeps other tests on the old name.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quorada Test"));
    const auto form = CreateMyMessageDialog("Ohne Symbol", mdOhneSymbol, Knopf(mbOK), nullptr);
    QGuiApplication::setApplicationDisplayName(altTitel);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Quorada Test"));
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Image")), nullptr);
    const Gemessen g = Messen(*form, "Ohne Symbol");
    // Without an icon the text starts at the left margin and the button follows the text directly,
    // with no 32-pixel block.
    EXPECT_EQ(form->TextRect.Left, g.Masse.HM);
    EXPECT_EQ(form->findChild<QPushButton*>(QStringLiteral("OK"))->y(),
              g.Masse.VM + g.TextHoehe + g.Masse.VS);
}

TEST(MyMessageForm, LangerTextBrichtBeiHalberBildschirmbreite) {
    std::string text;
    // 120 repetitions make the text far wider than half a screen, so it must wrap into at least
    // four lines.
    for (int i = 0; i < 120; ++i) text += "Fahrplanwechsel ";
    const auto form = CreateMyMessageDialog(text, mdWarnung, Knopf(mbOK), nullptr);
    const Gemessen g = Messen(*form, text);
    EXPECT_LE(form->TextRect.Width(), BildschirmGroesse().width() / 2);
    EXPECT_GE(form->TextRect.Height(), 4 * g.Zeilenhoehe);
    EXPECT_EQ(form->TextRect.Height(), g.TextHoehe);
    EXPECT_GT(form->height(), form->TextRect.Height() + g.Masse.BH);
}

TEST(MyMessageForm, FetteWoerterZaehlenFettBeimMessen) {
    const auto schlicht = CreateMyMessageDialog("Wort Wort Wort", mdOhneSymbol, Knopf(mbOK), nullptr);
    const auto fett = CreateMyMessageDialog("#BBBWort Wort Wort#bbb", mdOhneSymbol, Knopf(mbOK), nullptr);
    // Words between the bold markers are measured in bold, so the marked text is wider, while Text
    // keeps the markers unchanged.
    EXPECT_GT(fett->TextRect.Width(), schlicht->TextRect.Width());
    EXPECT_EQ(fett->Text, "#BBBWort Wort Wort#bbb");
}

TEST(MyMessageForm, AlleKnoepfeMitNamenTextenUndErgebnissen) {
    int vorigesLinks = -1;
    // 0xFFFF sets every bit, yet the check at the end finds 13 buttons, so bits above those add
    // none.
    const auto alle = CreateMyMessageDialog("Alle", mdFehler, 0xFFFF, nullptr);
    const int breite = alle->Layout().Masse.BW;
    for (const TErwarteterKnopf& f : ErwarteteKnoepfe) {
        if (f.Knopf == mbHilfe) continue;  // Help does not close the box (tested below)
        auto* knopf = alle->findChild<QPushButton*>(AnsiZuQString(f.Name));
        ASSERT_NE(knopf, nullptr) << f.Name;
        EXPECT_EQ(knopf->text(), AnsiZuQString(f.Text));
        // Every button gets the same width BW, whatever its caption, and each lies right of the
        // one before it.
        EXPECT_EQ(knopf->width(), breite);              // whatever the caption
        EXPECT_GT(knopf->x(), vorigesLinks) << f.Name;  // bit order is left to right
        vorigesLinks = knopf->x();

        // A click ends the box, so each button is clicked on a fresh form and exactly one result
        // is expected.
        const auto form = CreateMyMessageDialog("Knopf", mdBestaetigung, 0x1FFF, nullptr);
        Ende ende(*form);
        form->findChild<QPushButton*>(AnsiZuQString(f.Name))->click();
        EXPECT_EQ(ende.Ergebnisse, std::vector<int>{f.Ergebnis}) << f.Name;
    }
    EXPECT_EQ(alle->findChildren<QPushButton*>().size(), 13);
}

TEST(MyMessageForm, HilfeKnopfOeffnetDieHilfeUndSchliesstNicht) {
    // ShellAntworter records shell requests instead of running them, which lets the test see the
    // help request.
    ShellAntworter shell;
    const auto form = CreateMyMessageDialog("Hilfe?", mdInformation, Knopf(mbOK) | Knopf(mbHilfe), nullptr);
    form->HelpContext = 350;
    Ende ende(*form);
    auto* hilfe = form->findChild<QPushButton*>(QStringLiteral("Help"));
    ASSERT_NE(hilfe, nullptr);
    EXPECT_EQ(hilfe->text(), QStringLiteral("&Hilfe"));
    hilfe->click();
    // The Help button leaves the box open and sends one open request for the program's help file.
    EXPECT_TRUE(ende.Ergebnisse.empty());
    ASSERT_EQ(shell.Anfragen.size(), 1u);
    EXPECT_EQ(shell.Anfragen[0].Operation, "open");
    EXPECT_EQ(shell.Anfragen[0].Datei, ProgrammHilfeDatei());
    EXPECT_NE(ProgrammHilfeDatei().find("\\HILFE\\quorada.chm"), std::string::npos);
    // A HelpFile set on the form takes the place of the program's help file on the next click.
    form->HelpFile = "C:\\extra.chm";
    hilfe->click();
    ASSERT_EQ(shell.Anfragen.size(), 2u);
    EXPECT_EQ(shell.Anfragen[1].Datei, "C:\\extra.chm");
}

// A help file that nothing can show is named in a message; the box under it stays open.
TEST(MyMessageForm, HilfeOhneBetrachterWirdGemeldet) {
    // The shell answers with SE_ERR_FNF, and ModalAntworter answers and records the error box that
    // follows.
    ShellAntworter shell(SE_ERR_FNF);
    ModalAntworter antworter(mrOk);
    const auto form = CreateMyMessageDialog("Hilfe?", mdInformation, Knopf(mbOK) | Knopf(mbHilfe), nullptr);
    form->HelpFile = "/nirgends/hilfe.chm";
    Ende ende(*form);
    form->findChild<QPushButton*>(QStringLiteral("Help"))->click();
    EXPECT_TRUE(ende.Ergebnisse.empty());
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    // rfind with position 0 only matches at the start, so this is a prefix test; \r\r separates
    // the sentence from the path.
    EXPECT_EQ(antworter.Anfragen[0].Text.rfind("Die Hilfedatei konnte nicht geöffnet werden:\r\r/nirgends/hilfe.chm", 0),
              0u)
        << antworter.Anfragen[0].Text;
}

TEST(MyMessageForm, LeererKnopfsatzNurUeberDieTitelleiste) {
    const auto form = CreateMyMessageDialog("Nur Text", mdWarnung, 0, nullptr);
    EXPECT_TRUE(form->findChildren<QPushButton*>().isEmpty());
    const Gemessen g = Messen(*form, "Nur Text");
    // Without buttons the width comes from the icon and text alone, since no button width enters
    // the maximum.
    EXPECT_EQ(form->width(), g.TextBreite + 32 + g.Masse.HS + 2 * g.Masse.HM);
    Ende ende(*form);
    Taste(form.get(), Qt::Key_Escape);
    Taste(form.get(), Qt::Key_Return);
    EXPECT_TRUE(ende.Ergebnisse.empty());
    // With no default or cancel button, Escape and Return end nothing; only reject, as the close
    // box triggers it, ends the box, with mrCancel.
    form->reject();  // what the close box does
    EXPECT_EQ(ende.Ergebnisse, std::vector<int>{mrCancel});
}

TEST(MyMessageForm, AbbrechenIgnorierenOhneStandardUndAbbruchknopf) {
    const auto form = CreateMyMessageDialog("Fehler beim Lesen", mdFehler, 80, nullptr);
    EXPECT_EQ(form->StandardKnopf(), nullptr);
    EXPECT_EQ(form->AbbruchKnopf(), nullptr);
    for (auto* knopf : form->findChildren<QPushButton*>()) EXPECT_FALSE(knopf->isDefault());
    // This set has neither a default nor a cancel button; the focus rests on the Abort button, so
    // Return presses it while Escape does nothing.
    EXPECT_EQ(form->focusWidget(), form->Knopf(mbAbbruch));
    Ende ende(*form);
    Taste(form.get(), Qt::Key_Escape);
    EXPECT_TRUE(ende.Ergebnisse.empty());
    Taste(form.get(), Qt::Key_Return);
    EXPECT_EQ(ende.Ergebnisse, std::vector<int>{mrAbort});
}

TEST(MyMessageForm, StandardUndAbbruchknopfJeSatzImFenster) {
    // Every button set in use: the default button, Escape (the cancel button's result or nothing) and the
    // close box (always Cancel's result 2).
    struct Fall {
        std::uint16_t Satz;
        int Standard;
        int Abbruch;
    };
    // -1 marks a set with no default button or no cancel button; SCOPED_TRACE names the failing
    // set.
    const Fall faelle[] = {
        {4, mbOK, mbOK},           {12, mbOK, mbAbbrechen},          {3, mbJa, mbNein},
        {11, mbJa, mbAbbrechen},   {80, -1, -1},                     {72, -1, mbAbbrechen},
        {40, mbWiederholen, mbAbbrechen}, {96, mbWiederholen, -1},   {104, mbWiederholen, mbAbbrechen},
        {76, mbOK, mbAbbrechen},   {2060, mbOK, mbAbbrechen},        {4108, mbOK, mbAbbrechen},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Satz);
        const auto form = CreateMyMessageDialog("Weiter?", mdBestaetigung, f.Satz, nullptr);
        QPushButton* standard = f.Standard < 0 ? nullptr : form->Knopf(static_cast<TMeldungsKnopf>(f.Standard));
        QPushButton* abbruch = f.Abbruch < 0 ? nullptr : form->Knopf(static_cast<TMeldungsKnopf>(f.Abbruch));
        if (f.Standard >= 0) {
            ASSERT_NE(standard, nullptr);
        }
        if (f.Abbruch >= 0) {
            ASSERT_NE(abbruch, nullptr);
        }
        EXPECT_EQ(form->StandardKnopf(), standard);
        EXPECT_EQ(form->AbbruchKnopf(), abbruch);
        // Exactly the expected default button, and no other, carries the default flag.
        for (auto* knopf : form->findChildren<QPushButton*>()) EXPECT_EQ(knopf->isDefault(), knopf == standard);
        Ende ende(*form);
        Taste(form.get(), Qt::Key_Escape);
        if (f.Abbruch < 0) {
            EXPECT_TRUE(ende.Ergebnisse.empty());
        } else {
            EXPECT_EQ(ende.Ergebnisse, std::vector<int>{KnopfErgebnis(static_cast<TMeldungsKnopf>(f.Abbruch))});
        }
        // The first form may already have ended on Escape, so the close box is tried on a fresh
        // form of the same set.
        const auto zu = CreateMyMessageDialog("Weiter?", mdBestaetigung, f.Satz, nullptr);
        Ende zuEnde(*zu);
        zu->reject();  // what the close box does
        EXPECT_EQ(zuEnde.Ergebnisse, std::vector<int>{2});
    }
}

TEST(MyMessageForm, JaNeinMitFokusAufNein) {
    TMyMessageDlgInfo info;
    info.FocusButton = mbNein;
    {
        const auto form = CreateMyMessageDialog("Weiter?", mdBestaetigung, 3, &info);
        EXPECT_EQ(form->focusWidget(), form->Knopf(mbNein));
        EXPECT_EQ(form->StandardKnopf(), form->Knopf(mbJa));
        EXPECT_TRUE(form->Knopf(mbJa)->isDefault());
        EXPECT_EQ(form->AbbruchKnopf(), form->Knopf(mbNein));
        Ende ende(*form);
        // Return presses the focused No, not the default Yes.
        Taste(form.get(), Qt::Key_Return);
        EXPECT_EQ(ende.Ergebnisse, std::vector<int>{mrNo});
    }
    const auto form = CreateMyMessageDialog("Weiter?", mdBestaetigung, 3, &info);
    Ende ende(*form);
    Taste(form.get(), Qt::Key_Escape);
    EXPECT_EQ(ende.Ergebnisse, std::vector<int>{mrNo});
}

TEST(MyMessageForm, OhneFokusknopfImSatzBleibtDieTabfolge) {
    // The check box then takes the first focus, and the buttons follow it in order.
    TMyMessageDlgInfo info;  // FocusButton OK, not in the set
    info.CheckBoxCaption = "Diesen Hinweis nicht mehr zeigen";
    const auto form = CreateMyMessageDialog("Weiter?", mdBestaetigung, 11, &info);
    ASSERT_NE(form->CheckBox, nullptr);
    EXPECT_EQ(form->focusWidget(), form->CheckBox);
    EXPECT_EQ(Naechster(form->CheckBox), form->Knopf(mbJa));
    EXPECT_EQ(Naechster(form->Knopf(mbJa)), form->Knopf(mbNein));
    EXPECT_EQ(Naechster(form->Knopf(mbNein)), form->Knopf(mbAbbrechen));
    // with the focus on the check box, Enter presses the default button
    Ende ende(*form);
    Taste(form.get(), Qt::Key_Return);
    // With the focus on a check box, Return falls through to the default button, giving Yes.
    EXPECT_EQ(ende.Ergebnisse, std::vector<int>{mrYes});
}

TEST(MyMessageForm, FokusknopfKommtZuerstUndDieAnderenFolgenZyklisch) {
    TMyMessageDlgInfo info;
    info.FocusButton = mbAbbrechen;
    info.CheckBoxCaption = "Weitere Fehler nicht anzeigen";
    const auto form = CreateMyMessageDialog("Fehler", mdFehler, 104, &info);  // Cancel, Retry, Ignore
    // The focus button comes first, the other buttons follow it cyclically, and the check box
    // comes last.
    EXPECT_EQ(form->focusWidget(), form->Knopf(mbAbbrechen));
    EXPECT_EQ(Naechster(form->Knopf(mbAbbrechen)), form->Knopf(mbWiederholen));
    EXPECT_EQ(Naechster(form->Knopf(mbWiederholen)), form->Knopf(mbIgnorieren));
    EXPECT_EQ(Naechster(form->Knopf(mbIgnorieren)), form->CheckBox);
}

TEST(MyMessageForm, BreiteCheckBoxUnterDemTextAmLinkenRand) {
    TMyMessageDlgInfo info;
    info.CheckBoxCaption = "&Diese Warnung in Zukunft nicht mehr zeigen";
    info.CheckBoxChecked = true;
    const auto form = CreateMyMessageDialog("Achtung!", mdWarnung, Knopf(mbOK), &info);
    auto* box = form->findChild<QCheckBox*>(QStringLiteral("CheckBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box, form->CheckBox);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(box->text(), AnsiZuQString("&Diese Warnung in Zukunft nicht mehr zeigen"));
    const Gemessen g = Messen(*form, "Achtung!");
    TCanvas canvas(static_cast<QPaintDevice*>(form.get()), false);
    canvas.Font = form->CanvasSchrift();
    // The check box width is its caption's width plus its own height plus 8; being wider than the
    // text, it widens TextRect.
    const int boxBreite = canvas.TextWidth(info.CheckBoxCaption) + box->height() + 8;
    ASSERT_GT(boxBreite, g.TextBreite);
    EXPECT_EQ(form->TextRect.Width(), boxBreite);
    EXPECT_EQ(box->geometry(),
              QRect(form->TextRect.Left, form->TextRect.Bottom + g.Masse.VS, boxBreite, box->height()));
    // The button sits below the taller of the icon and the text-plus-check-box block.
    EXPECT_EQ(form->Knopf(mbOK)->y(),
              g.Masse.VM + std::max(32, g.TextHoehe + box->height() + g.Masse.VS) + g.Masse.VS);
    // OK is the focus button of the info: it comes before the check box
    EXPECT_EQ(form->focusWidget(), form->Knopf(mbOK));
}

TEST(MyMessageForm, TextWirdGemalt) {
    const auto mitText =
        CreateMyMessageDialog("#BBBFett#bbb und schlicht", mdOhneSymbol, Knopf(mbOK), nullptr);
    const auto ohneText = CreateMyMessageDialog("", mdOhneSymbol, Knopf(mbOK), nullptr);
    auto dunklePunkte = [](TMyMessageForm& form) {
        QImage bild(form.size(), QImage::Format_ARGB32);
        // The image is filled with the window colour first, so only the text's ink counts as dark.
        bild.fill(form.palette().color(QPalette::Window));
        form.render(&bild);
        int n = 0;
        const QRect r = Q(form.TextRect);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(bild.pixel(x, y)) < 128) ++n;
        return n;
    };
    EXPECT_GT(dunklePunkte(*mitText), 20);
    // Empty text gives a zero-width rectangle, so the pixel loop never runs and the count is 0.
    EXPECT_EQ(ohneText->TextRect.Width(), 0);
    EXPECT_EQ(dunklePunkte(*ohneText), 0);
}

TEST(MyMessageForm, UeberDieNahtMitCheckBoxUndPosition) {
    QPoint lage;
    // The single-shot timer fires inside the event loop of the modal box, which by then is the
    // active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<TMyMessageForm*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        lage = box->pos();
        box->findChild<QCheckBox*>(QStringLiteral("CheckBox"))->setChecked(true);
        box->findChild<QPushButton*>(QStringLiteral("No"))->click();
    });
    TModalAnfrage a;
    a.Art = TModalArt::Meldung;
    a.Text = "Soll die #BBBDruckablage#bbb gedruckt werden?";
    a.MeldungsArt = mdWarnung;
    a.Knoepfe = 11;
    a.X = 40;
    a.Y = 30;
    a.CheckBoxText = "Diesen Hinweis nicht mehr zeigen";
    EXPECT_EQ(ModalMitFenster(a), mrNo);
    // The check box state is copied back into the request, and X and Y place the box's top-left
    // corner.
    EXPECT_TRUE(a.CheckBoxHaken);
    EXPECT_EQ(lage, QPoint(40, 30));
}

TEST(MyMessageForm, SchliessenUeberDieTitelleisteGibtAbbrechen) {
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<TMyMessageForm*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // close() goes through the close-box path, which gives mrCancel.
        box->close();
    });
    TModalAnfrage a;
    a.Art = TModalArt::Meldung;
    a.Text = "Ja oder nein?";
    a.MeldungsArt = mdBestaetigung;
    a.Knoepfe = 3;
    EXPECT_EQ(ModalMitFenster(a), mrCancel);
}

TEST(MyMessageForm, MyMessageDlgMitFensterhandler) {
    // MyMessageDlg goes through the installed handler; the previous handler is restored before the
    // checks so other tests keep theirs.
    const TModalHandler alt = ModalHandlerSetzen(&ModalMitFenster);
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<TMyMessageForm*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Text, "Datei #BBBx#bbb fehlt.");
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Fehler"));
        box->findChild<QPushButton*>(QStringLiteral("Retry"))->click();
    });
    TMyMessageDlgInfo info;
    const int r = MyMessageDlg("Datei #BBBx#bbb fehlt.", mdFehler, 40, 0, &info);
    ModalHandlerSetzen(alt);
    EXPECT_EQ(r, mrRetry);
    EXPECT_FALSE(info.CheckBoxChecked);
}

TEST(MyMessageForm, AngezeigtHatDerFokusknopfDenFokusUndEnterDruecktIhn) {
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<TMyMessageForm*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->focusWidget(), box->Knopf(mbNein));
        // Key_Enter, the keypad key, also presses the focused button.
        Taste(box, Qt::Key_Enter);
    });
    TModalAnfrage a;
    a.Art = TModalArt::Meldung;
    a.Text = "Alles löschen?";
    a.MeldungsArt = mdBestaetigung;
    a.Knoepfe = 3;
    a.FokusKnopf = mbNein;
    EXPECT_EQ(ModalMitFenster(a), mrNo);
}
