// Form helpers on offscreen windows: placement, saved bounds, tool buttons, walking forms and
// components, and the folder chooser through the modal seam.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"

namespace {

std::unique_ptr<QWidget> Form(const char* name, QRect grenzen) {
    auto form = std::make_unique<QWidget>();
    form->setObjectName(AnsiZuQString(name));
    form->setGeometry(grenzen);
    return form;
}

// As in the program, where the main window is framed before any dialog is placed: one window shown
// first, so that the frames of the window system are known when a form is placed.
std::unique_ptr<QWidget> RahmenBekanntMachen() {
    auto erstes = std::make_unique<QWidget>();
    erstes->setGeometry(300, 300, 50, 50);
    erstes->show();
    QApplication::processEvents();
    return erstes;
}

// Shows the form and returns its frame as the window system draws it.
QRect RahmenNachZeigen(QWidget& form) {
    form.show();
    QApplication::processEvents();
    return form.frameGeometry();
}

}  // namespace

TEST(FormHelfer, BildschirmIstBekannt) {
    const QSize bildschirm = BildschirmGroesse();
    EXPECT_GT(bildschirm.width(), 300);
    EXPECT_GT(bildschirm.height(), 300);
}

// Centred on the screen with the form's own size, halves rounded toward zero: a form one pixel wider than
// the screen stays at 0 rather than going to -1.
TEST(FormHelfer, FormBildschirmMitte) {
    const QSize bildschirm = BildschirmGroesse();
    struct Fall {
        int Breite, Hoehe;
    };
    for (const Fall f : {Fall{301, 201}, Fall{300, 200}, Fall{bildschirm.width() + 1, 50},
                         Fall{40, bildschirm.height() + 3}}) {
        QWidget form;
        form.resize(f.Breite, f.Hoehe);
        form.move(5, 6);
        FormBildschirmMitte(&form);
        EXPECT_EQ(form.pos(), QPoint((bildschirm.width() - f.Breite) / 2, (bildschirm.height() - f.Hoehe) / 2))
            << f.Breite << " x " << f.Hoehe;
    }
    QWidget breit;
    breit.resize(bildschirm.width() + 1, 10);
    FormBildschirmMitte(&breit);
    EXPECT_EQ(breit.x(), 0);
    FormBildschirmMitte(nullptr);  // nothing to place
}

TEST(FormHelfer, FormPositionierenUeberDemBesitzer) {
    const auto erstes = RahmenBekanntMachen();
    auto besitzer = Form("Besitzer", QRect(100, 100, 300, 240));
    auto form = Form("Dialog", QRect(0, 0, 120, 90));
    // The form's frame lands where the arithmetic puts it (the frame is a little larger than the form).
    FormPositionieren(form.get(), besitzer.get(), 1);
    QRect f = RahmenNachZeigen(*form);
    EXPECT_EQ(f.topLeft(), QPoint(100 + (300 - f.width()) / 2, 100 + (240 - f.height()) / 3));
    FormPositionieren(form.get(), besitzer.get(), 3);
    f = RahmenNachZeigen(*form);
    EXPECT_EQ(f.topLeft(), QPoint(100 + (300 - f.width()) / 2, 100 + (240 - f.height()) / 2));
    form->move(7, 8);
    FormPositionieren(form.get(), besitzer.get(), 0);
    EXPECT_EQ(RahmenNachZeigen(*form).topLeft(), QPoint(7, 8));
}

TEST(FormHelfer, FormPositionierenUeberEinemSteuerelement) {
    const auto erstes = RahmenBekanntMachen();
    auto besitzer = Form("Besitzer", QRect(50, 60, 300, 240));
    auto* feld = new QWidget(besitzer.get());  // owned by its parent
    feld->setGeometry(20, 30, 200, 100);
    auto form = Form("Dialog", QRect(0, 0, 100, 40));
    FormPositionieren(form.get(), feld, 3);
    const QPoint feldAufBildschirm = feld->mapToGlobal(QPoint(0, 0));
    const QRect f = RahmenNachZeigen(*form);
    EXPECT_EQ(f.topLeft(), feldAufBildschirm + QPoint((200 - f.width()) / 2, (100 - f.height()) / 2));
}

TEST(FormHelfer, FormPositionierenBleibtAufDemBildschirm) {
    const auto erstes = RahmenBekanntMachen();
    const QSize bildschirm = BildschirmGroesse();
    auto besitzer = Form("Besitzer", QRect(bildschirm.width() - 50, bildschirm.height() - 50, 100, 100));
    auto form = Form("Dialog", QRect(0, 0, 200, 150));
    FormPositionieren(form.get(), besitzer.get(), 1);
    const QRect f = RahmenNachZeigen(*form);
    EXPECT_EQ(f.bottomRight() + QPoint(1, 1), QPoint(bildschirm.width(), bildschirm.height()));
    besitzer->move(-300, -300);
    FormPositionieren(form.get(), besitzer.get(), 2);
    EXPECT_EQ(RahmenNachZeigen(*form).topLeft(), QPoint(0, 0));
}

TEST(FormHelfer, FormGrenzenSetzen) {
    const auto erstes = RahmenBekanntMachen();
    const QSize bildschirm = BildschirmGroesse();
    auto form = Form("Fenster", QRect(10, 20, 300, 200));

    // An empty rectangle is refused and the form stays where it is.
    EXPECT_FALSE(FormGrenzenSetzen(form.get(), {50, 50, 50, 400}, 0, false));
    EXPECT_FALSE(FormGrenzenSetzen(form.get(), {}, 0, false));
    EXPECT_EQ(form->pos(), QPoint(10, 20));
    EXPECT_EQ(form->size(), QSize(300, 200));

    // The rectangle is the frame's position and the client size.
    EXPECT_TRUE(FormGrenzenSetzen(form.get(), {40, 50, 440, 350}, 0, false));
    EXPECT_EQ(RahmenNachZeigen(*form).topLeft(), QPoint(40, 50));
    EXPECT_EQ(form->size(), QSize(400, 300));

    // Only the position.
    EXPECT_TRUE(FormGrenzenSetzen(form.get(), {60, 70, 100, 100}, 2, true));
    EXPECT_EQ(RahmenNachZeigen(*form).topLeft(), QPoint(60, 70));
    EXPECT_EQ(form->size(), QSize(400, 300));
    EXPECT_FALSE(form->windowState() & Qt::WindowMaximized);

    // A rectangle starting beyond the screen is pulled back and kept whole on the screen, frame included.
    const int l = bildschirm.width() + 500, t = bildschirm.height() + 10;
    EXPECT_TRUE(FormGrenzenSetzen(form.get(), {l, t, l + 250, t + 150}, 0, false));
    EXPECT_EQ(form->size(), QSize(250, 150));
    EXPECT_LE(form->frameGeometry().right() + 1, bildschirm.width());
    EXPECT_LE(form->frameGeometry().bottom() + 1, bildschirm.height());
    EXPECT_GE(form->frameGeometry().right() + 1, bildschirm.width() - 8);
    EXPECT_GE(form->frameGeometry().bottom() + 1, bildschirm.height() - 8);

    // A saved minimised state shows the form normal; maximised stays maximised.
    EXPECT_TRUE(FormGrenzenSetzen(form.get(), {40, 50, 440, 350}, 1, false));
    EXPECT_FALSE(form->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    EXPECT_TRUE(FormGrenzenSetzen(form.get(), {40, 50, 440, 350}, 2, false));
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(FormGrenzenSetzen(form.get(), {40, 50, 440, 350}, 0, false));
    EXPECT_FALSE(form->windowState() & Qt::WindowMaximized);
}

// Read back before it is shown, a form gives the record it was placed from: the frame's corner, though the
// frame is only drawn as it is shown (the windows framed before tell where the client area goes).
TEST(FormHelfer, FormGrenzenLesenVorDemZeigen) {
    const auto erstes = RahmenBekanntMachen();
    auto form = Form("Fenster", QRect(10, 20, 300, 200));
    ASSERT_TRUE(FormGrenzenSetzen(form.get(), {40, 50, 440, 350}, 0, false));
    const TFormRechteck vorher = FormGrenzenLesen(form.get());
    EXPECT_EQ(QRect(vorher.Left, vorher.Top, vorher.Right - vorher.Left, vorher.Bottom - vorher.Top),
              QRect(40, 50, 400, 300));
    EXPECT_EQ(RahmenNachZeigen(*form).topLeft(), QPoint(40, 50));
    const TFormRechteck nachher = FormGrenzenLesen(form.get());
    EXPECT_EQ(QPoint(nachher.Left, nachher.Top), QPoint(40, 50));
}

// A window without a frame (a short notice) is placed with its client area where the frame of a framed
// window would go: the frames of the other windows do not count for it.
TEST(FormHelfer, FensterOhneRahmenOhneFremdenRahmen) {
    const auto erstes = RahmenBekanntMachen();
    ASSERT_NE(erstes->frameGeometry(), erstes->geometry());
    QWidget notiz(nullptr, Qt::Window | Qt::FramelessWindowHint);
    notiz.resize(200, 60);
    ASSERT_TRUE(FormGrenzenSetzen(&notiz, {40, 50, 240, 110}, 0, false));
    const TFormRechteck gelesen = FormGrenzenLesen(&notiz);
    EXPECT_EQ(QPoint(gelesen.Left, gelesen.Top), QPoint(40, 50));
    EXPECT_EQ(RahmenNachZeigen(notiz), QRect(40, 50, 200, 60));
    EXPECT_EQ(FensterRahmen(&notiz), QMargins());
}

TEST(FormHelfer, SpeedButtonsFlachSetzenNurImEigenenForm) {
    auto form = Form("Hauptform", QRect(0, 0, 300, 200));
    auto* direkt = new QToolButton(form.get());
    auto* leiste = new QWidget(form.get());
    auto* inLeiste = new QToolButton(leiste);
    auto* dialog = new QDialog(form.get());  // another form, owned by this one
    auto* imDialog = new QToolButton(dialog);

    SpeedButtonsFlachSetzen(form.get(), true);
    EXPECT_TRUE(direkt->autoRaise());
    EXPECT_TRUE(inLeiste->autoRaise());
    EXPECT_FALSE(imDialog->autoRaise());

    SpeedButtonsFlachSetzen(form.get(), false);
    EXPECT_FALSE(direkt->autoRaise());
    EXPECT_FALSE(inLeiste->autoRaise());
    SpeedButtonsFlachSetzen(nullptr, true);  // no owner: nothing happens
}

TEST(FormHelfer, KomponenteSuchen) {
    auto erste = Form("ErsteForm", QRect(0, 0, 100, 100));
    auto zweite = Form("ZweiteForm", QRect(0, 0, 100, 100));
    auto* panel = new QWidget(zweite.get());
    panel->setObjectName(QStringLiteral("PanelUnten"));
    auto* knopf = new QToolButton(panel);
    knopf->setObjectName(AnsiZuQString("SpeedButtonÖffnen"));
    auto* dialog = new QDialog(erste.get());
    dialog->setObjectName(QStringLiteral("EingabeDialog"));

    EXPECT_EQ(KomponenteSuchen("ZweiteForm"), zweite.get());
    EXPECT_EQ(KomponenteSuchen("PanelUnten"), panel);
    EXPECT_EQ(KomponenteSuchen("SpeedButtonÖffnen"), knopf);
    EXPECT_EQ(KomponenteSuchen("EingabeDialog"), dialog);
    EXPECT_EQ(KomponenteSuchen("panelunten"), nullptr);  // exact names only
    EXPECT_EQ(KomponenteSuchen("Fehlt"), nullptr);
    EXPECT_EQ(KomponenteSuchen(""), nullptr);
    delete panel;
    EXPECT_EQ(KomponenteSuchen("SpeedButtonÖffnen"), nullptr);
}

TEST(FormHelfer, FuerAlleFormsTiefeZuerst) {
    auto haupt = Form("HauptFormTest", QRect(0, 0, 100, 100));
    auto* unterDialog = new QDialog(haupt.get());
    unterDialog->setObjectName(QStringLiteral("UnterDialogTest"));
    auto* enkel = new QDialog(unterDialog);
    enkel->setObjectName(QStringLiteral("EnkelDialogTest"));
    auto* menue = new QMenu(haupt.get());  // a popup, no form
    menue->setObjectName(QStringLiteral("MenueTest"));
    auto* kind = new QWidget(haupt.get());  // a plain child, no form
    kind->setObjectName(QStringLiteral("KindTest"));

    std::vector<QString> namen;
    FuerAlleForms([&namen](QWidget* form) { namen.push_back(form->objectName()); });
    const auto stelle = [&namen](const char* name) {
        return std::find(namen.begin(), namen.end(), AnsiZuQString(name)) - namen.begin();
    };
    const auto anzahl = static_cast<std::ptrdiff_t>(namen.size());
    ASSERT_LT(stelle("HauptFormTest"), anzahl);
    ASSERT_LT(stelle("UnterDialogTest"), anzahl);
    ASSERT_LT(stelle("EnkelDialogTest"), anzahl);
    EXPECT_EQ(stelle("UnterDialogTest"), stelle("HauptFormTest") + 1);
    EXPECT_EQ(stelle("EnkelDialogTest"), stelle("HauptFormTest") + 2);
    EXPECT_EQ(stelle("MenueTest"), anzahl);
    EXPECT_EQ(stelle("KindTest"), anzahl);
}

TEST(FormHelfer, FuerAlleFormsUebersprichtGeloeschteForms) {
    auto haupt = Form("HauptFormLoeschen", QRect(0, 0, 100, 100));
    auto* dialog = new QDialog(haupt.get());
    dialog->setObjectName(QStringLiteral("DialogLoeschen"));
    int aufrufe = 0;
    FuerAlleForms([&](QWidget* form) {
        if (form == haupt.get()) delete dialog;  // the method closes a form that comes later
        if (form->objectName() == QStringLiteral("DialogLoeschen")) ADD_FAILURE() << "gelöschtes Form";
        ++aufrufe;
    });
    EXPECT_GE(aufrufe, 1);
}

TEST(FormHelfer, VerzeichnisWaehlenStartetImVorhandenenOrdner) {
    TempOrdner tmp;
    tmp.Schreiben("Daten/x.txt", "x");
    tmp.Schreiben("Ziel/y.txt", "y");
    const std::string start = tmp.Text() + "Daten";
    const std::string ziel = PfadZuText(tmp.Pfad() / "Ziel");
    const std::filesystem::path vorher = std::filesystem::current_path();

    QLineEdit edit;
    edit.setText(AnsiZuQString(start));
    std::string startordner;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        startordner = a.Verzeichnis;
        a.Verzeichnis = ziel;
        std::filesystem::current_path(tmp.Pfad() / "Ziel");  // a dialog that moves the current folder
        return static_cast<int>(mrOk);
    });
    EXPECT_TRUE(VerzeichnisWaehlen(&edit));
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Art, TModalArt::VerzeichnisWaehlen);
    EXPECT_EQ(startordner, start);
    // The chosen folder as this system writes paths.
    EXPECT_EQ(QStringZuAnsi(edit.text()), PfadFuerAnzeige(ziel));
    EXPECT_EQ(std::filesystem::current_path(), vorher);
}

TEST(FormHelfer, VerzeichnisWaehlenAbgebrochenOderOhneStartordner) {
    TempOrdner tmp;
    const std::filesystem::path vorher = std::filesystem::current_path();
    QLineEdit edit;
    edit.setText(AnsiZuQString(tmp.Text() + "GibtEsNicht"));
    std::string startordner = "?";
    ModalAntworter antworter([&](TModalAnfrage& a) {
        startordner = a.Verzeichnis;
        std::filesystem::current_path(tmp.Pfad());
        return static_cast<int>(mrCancel);
    });
    EXPECT_FALSE(VerzeichnisWaehlen(&edit));
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(startordner, "");
    EXPECT_EQ(QStringZuAnsi(edit.text()), tmp.Text() + "GibtEsNicht");
    EXPECT_EQ(std::filesystem::current_path(), vorher);
    EXPECT_FALSE(VerzeichnisWaehlen(nullptr));
}

// A shown window's record (frame position, client size) applied to a new window gives the same frame,
// again and again: the frame offscreen is small but real, so storing the client position instead of the
// frame's, or applying it as the other, would move the window by that frame at every round.
TEST(FormHelfer, GrenzenLesenUndSetzenBehaltenDenRahmen) {
    TFormRechteck platz{130, 110, 130 + 360, 110 + 240};
    std::vector<QRect> rahmen;
    for (int i = 0; i < 10; ++i) {
        QWidget fenster;
        fenster.setWindowTitle(QStringLiteral("Fenster"));
        ASSERT_TRUE(FormGrenzenSetzen(&fenster, platz, 0, false));
        fenster.show();
        QApplication::processEvents();
        rahmen.push_back(fenster.frameGeometry());
        platz = FormGrenzenLesen(&fenster);
        EXPECT_EQ(FormGrenzenRechteck(&fenster),
                  QRect(platz.Left, platz.Top, platz.Right - platz.Left, platz.Bottom - platz.Top));
    }
    EXPECT_EQ(rahmen[0].topLeft(), QPoint(130, 110));
    EXPECT_EQ(platz.Right - platz.Left, 360);
    EXPECT_EQ(platz.Bottom - platz.Top, 240);
    for (const QRect& r : rahmen) EXPECT_EQ(r, rahmen[0]);
}

// Beside the control's window: right of it where the screen has room, else left of it.
TEST(FormHelfer, FormDanebenPositionieren) {
    const QSize bildschirm = BildschirmGroesse();
    auto besitzer = Form("Besitzer", QRect(20, 40, 200, 150));
    besitzer->show();
    QApplication::processEvents();
    auto form = Form("Info", QRect(0, 0, 180, 120));
    FormDanebenPositionieren(form.get(), besitzer.get());
    form->show();
    QApplication::processEvents();
    EXPECT_EQ(form->frameGeometry().left(), besitzer->frameGeometry().right() + 1);
    EXPECT_EQ(form->frameGeometry().top(), besitzer->frameGeometry().top());
    besitzer->move(bildschirm.width() - 220, 40);
    QApplication::processEvents();
    FormDanebenPositionieren(form.get(), besitzer.get());
    QApplication::processEvents();
    EXPECT_EQ(form->frameGeometry().right() + 1, besitzer->frameGeometry().left());
}
