// The line-timetable window of the sample system, opened and closed as a clerk does it many times: it
// opens where it closed (its frame on the same pixel, ten times in a row), a window without a stored place
// opens whole on the screen, and the "Haltestelle" menu names every command once. The places are checked
// offscreen, whose windows carry a small frame of their own, and on a real X display with a window manager
// (Xvfb and openbox, 1280x1000), where the test runs itself again as a child process.
#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <set>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "settings/ablage/WindowData.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/FensterPlatz.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TestOrdner.h"
#include "tests/common/XSitzung.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable_window/ui/FahrplanForm.h"

namespace {

constexpr int FahrplanPlatzDurchgaenge = 10;

class FahrplanFormPlatz : public ::testing::Test {
protected:
    void SetUp() override {
        DesktopEinstellungen->EditorLinie = "R7H";
        DesktopEinstellungen->EditorVTag = 1;
    }
    void TearDown() override { Schliessen(); }

    // Opens a window as the program does; the window is shown and framed.
    TFahrplanForm* Oeffnen() {
        TFahrplanForm* f = FahrplanfensterNeu(nullptr);
        if (f) FensterPlatzAbwarten(f);
        return f;
    }
    void Schliessen() {
        ModalAntworter nein(mrNo);
        for (TFahrplanForm* f : FahrplanfensterListe()) f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
    ModalAntworter antworter{mrOk};
};

}  // namespace

// Stored, closed, opened: ten times the same frame, standing where the record said.
TEST_F(FahrplanFormPlatz, OeffnetZehnmalWoEsGeschlossenWurde) {
    TWindowData& platz = DesktopEinstellungen->FahrplanForm;
    platz.SetBounds({60, 40, 60 + 640, 40 + 420});
    platz.SetState(TWindowData::StateNormal);
    std::vector<QRect> rahmen;
    for (int i = 0; i < FahrplanPlatzDurchgaenge; ++i) {
        TFahrplanForm* f = Oeffnen();
        ASSERT_NE(f, nullptr);
        rahmen.push_back(f->frameGeometry());
        if (i == 0) Bildschirmfoto(*f, "FahrplanForm_Platz");
        Schliessen();
    }
    EXPECT_EQ(rahmen[0].topLeft(), QPoint(60, 40)) << FensterPlatzText(rahmen[0]);
    for (std::size_t i = 1; i < rahmen.size(); ++i)
        EXPECT_EQ(rahmen[i], rahmen[0]) << "run " << i << ": " << FensterPlatzText(rahmen[i]) << " after " << FensterPlatzText(rahmen[0]);
    EXPECT_EQ(QPoint(platz.Left, platz.Top), QPoint(60, 40));
}

// Without a stored place the window opens whole on the screen, also the further ones, and its place is
// kept as it closes.
TEST_F(FahrplanFormPlatz, OhneGespeichertenPlatzGanzAufDemBildschirm) {
    DesktopEinstellungen->FahrplanForm = TWindowData();
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    TFahrplanForm* erstes = Oeffnen();
    ASSERT_NE(erstes, nullptr);
    TFahrplanForm* zweites = Oeffnen();
    ASSERT_NE(zweites, nullptr);
    for (TFahrplanForm* f : {erstes, zweites}) {
        // On each axis the frame lies within the screen, or starts with it where it is larger (the
        // offscreen screen is small).
        const QRect r = f->frameGeometry();
        EXPECT_GE(r.left(), schirm.left()) << FensterPlatzText(r) << " on " << FensterPlatzText(schirm);
        EXPECT_GE(r.top(), schirm.top()) << FensterPlatzText(r) << " on " << FensterPlatzText(schirm);
        if (r.width() <= schirm.width()) {
            EXPECT_LE(r.right(), schirm.right()) << FensterPlatzText(r) << " on " << FensterPlatzText(schirm);
        }
        if (r.height() <= schirm.height()) {
            EXPECT_LE(r.bottom(), schirm.bottom()) << FensterPlatzText(r) << " on " << FensterPlatzText(schirm);
        }
    }
    EXPECT_NE(erstes->frameGeometry().topLeft(), zweites->frameGeometry().topLeft());
    // The first window closes last: its place is the one kept.
    const QRect erstesRahmen = erstes->frameGeometry();
    zweites->close();
    QApplication::processEvents();
    Schliessen();
    TFahrplanForm* wieder = Oeffnen();
    ASSERT_NE(wieder, nullptr);
    EXPECT_EQ(wieder->frameGeometry(), erstesRahmen) << FensterPlatzText(wieder->frameGeometry());
}

// The stop menu: every caption once, and the footnote commands spelled right.
TEST_F(FahrplanFormPlatz, MenuesNennenJedenBefehlEinmal) {
    TFahrplanForm* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    auto* menu = f->findChild<QMenu*>(QStringLiteral("MenuHaltestelle"));
    ASSERT_NE(menu, nullptr);
    std::set<std::string> texte;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        std::string text = QStringZuAnsi(a->text());
        std::erase(text, '&');
        EXPECT_TRUE(texte.insert(text).second) << "twice in the stop menu: " << text;
    }
    EXPECT_TRUE(texte.count("Link zum Umgebungsplan kopieren"));
    EXPECT_TRUE(texte.count("Link des QR-Codes kopieren"));
    std::set<std::string> alle;
    for (QAction* a : f->findChildren<QAction*>()) alle.insert(QStringZuAnsi(a->text()));
    EXPECT_TRUE(alle.count("FA-Fußnote ersetzen..."));
    for (const std::string& t : alle) EXPECT_EQ(t.find("esetzen"), std::string::npos) << t;
}

// The same places once more on a real X display under a window manager, which frames the windows with a
// title bar and borders of its own: the test program runs them as a child process there.
TEST(FahrplanFormPlatzMitFensterverwaltung, UnterOpenbox) {
    XSitzung x;
    if (!x.Verfuegbar) GTEST_SKIP() << x.Grund;
    x.TestsAlsKind(QStringLiteral("FahrplanFormPlatz.*"));
}
