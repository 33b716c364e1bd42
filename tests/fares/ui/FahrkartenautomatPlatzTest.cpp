// The window "Tickets am Automaten" on the sample's fares, placed as it opens: without a stored place at
// the top of the screen, its frame whole on the screen with the buttons below the keys in view; a stored
// place higher than the screen comes back as high as the screen; and it opens again where it closed. Checked
// offscreen and on a real X display with a window manager (Xvfb and openbox, 1280x1000), where the test runs
// itself again as a child process.
#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include "fares/ui/FahrkartenautomatForm.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/ui/FormHelfer.h"
#include "settings/ablage/WindowData.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/FensterPlatz.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TestOrdner.h"
#include "tests/common/XSitzung.h"
#include "tests/shell/BeispielGlobaleObjekte.h"

namespace {

class FahrkartenautomatPlatz : public ::testing::Test {
protected:
    void SetUp() override { GrundEinstellungen->TarifPeriode = 21; }
    void TearDown() override { Schliessen(); }

    TFahrkartenautomatForm* Oeffnen() {
        FahrkartenautomatFormOffnen(nullptr);
        auto* f = qobject_cast<TFahrkartenautomatForm*>(KomponenteSuchen("FahrkartenautomatForm"));
        if (f) FensterPlatzAbwarten(f);
        return f;
    }
    void Schliessen() {
        if (auto* f = qobject_cast<TFahrkartenautomatForm*>(KomponenteSuchen("FahrkartenautomatForm"))) delete f;
        QApplication::processEvents();
    }
    // The window's frame and its button "Schließen" lie whole on the screen.
    void GanzAufDemSchirm(TFahrkartenautomatForm* f) {
        const QRect schirm = QGuiApplication::primaryScreen()->geometry();
        // Top to bottom always; across when the window is not wider than the screen (the offscreen screen
        // is small).
        const QRect rahmen = f->frameGeometry();
        EXPECT_TRUE(rahmen.top() >= schirm.top() && rahmen.bottom() <= schirm.bottom())
            << FensterPlatzText(rahmen) << " on " << FensterPlatzText(schirm);
        if (rahmen.width() <= schirm.width()) {
            EXPECT_TRUE(schirm.contains(rahmen)) << FensterPlatzText(rahmen) << " on " << FensterPlatzText(schirm);
        }
        const QRect knopf(f->ButtonSchliessen->mapToGlobal(QPoint(0, 0)), f->ButtonSchliessen->size());
        EXPECT_TRUE(knopf.top() >= schirm.top() && knopf.bottom() <= schirm.bottom())
            << "button " << FensterPlatzText(knopf) << " on " << FensterPlatzText(schirm);
        EXPECT_TRUE(f->rect().contains(QRect(f->ButtonSchliessen->mapTo(f, QPoint(0, 0)), f->ButtonSchliessen->size())))
            << "button cut by the window";
    }

    BeispielGlobaleObjekte beispiel{BeispielOrdner()};
    ModalAntworter antworter{mrOk};
};

}  // namespace

TEST_F(FahrkartenautomatPlatz, OhneGespeichertenPlatzGanzAufDemBildschirm) {
    DesktopEinstellungen->AutomatForm = TWindowData();
    TFahrkartenautomatForm* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    Bildschirmfoto(*f, "FahrkartenautomatForm_Platz");
    GanzAufDemSchirm(f);
    EXPECT_EQ(f->frameGeometry().top(), QGuiApplication::primaryScreen()->geometry().top());
    // Closed and opened again: the same frame.
    const QRect rahmen = f->frameGeometry();
    Schliessen();
    f = Oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->frameGeometry(), rahmen) << FensterPlatzText(f->frameGeometry()) << " after " << FensterPlatzText(rahmen);
}

TEST_F(FahrkartenautomatPlatz, EinZuHoherGespeicherterPlatzPasstAufDenBildschirm) {
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    DesktopEinstellungen->AutomatForm.SetBounds({40, 0, 40 + 700, schirm.height() + 40});
    DesktopEinstellungen->AutomatForm.SetState(TWindowData::StateNormal);
    TFahrkartenautomatForm* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    GanzAufDemSchirm(f);
    if (f->frameGeometry().width() + 40 <= schirm.width()) {
        EXPECT_EQ(f->frameGeometry().left(), 40);
    }
}

TEST(FahrkartenautomatPlatzMitFensterverwaltung, UnterOpenbox) {
    XSitzung x;
    if (!x.Verfuegbar) GTEST_SKIP() << x.Grund;
    x.TestsAlsKind(QStringLiteral("FahrkartenautomatPlatz.*"));
}
