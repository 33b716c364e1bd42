// The wait window of the fare searches as a user meets it: its look, "Abbrechen" by click, Enter and Escape
// (the window stays until the search lets it go), the animation loop, and the window registered for the
// zone search: shown after two seconds over the disabled owner, cancelled with a key press, the owner enabled
// again afterwards.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <memory>
#include <vector>

#include "fares/TarifPunkte.h"
#include "fares/TarifSuchenFenster.h"
#include "fares/TarifzonenKombination.h"
#include "fares/ui/TarifSuchenForm.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/fares/TarifPunkteTestHilfe.h"

namespace {

// Converts Qt text to the program's narrow encoding so it can be compared with the narrow literals
// below.
std::string Text(const QString& q) {
    return QStringZuAnsi(q);
}

}  // namespace

TEST(TarifSuchenForm, AussehenUndSteuerelemente) {
    TTarifSuchenForm form(nullptr);
    form.show();
    EXPECT_EQ(Text(form.windowTitle()), "Fahrkarten suchen");
    EXPECT_EQ(form.size(), QSize(233, 113));
    // Without a close button, the user can only cancel; the window goes away only when the search
    // hides it.
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint) << "no close button";
    EXPECT_TRUE(form.windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_EQ(Text(form.Label1->text()), "Die Suche kann einige Zeit dauern.");
    EXPECT_EQ(form.Label1->pos(), QPoint(16, 16));
    EXPECT_EQ(Text(form.ButtonCancel->text()), "Abbrechen");
    EXPECT_EQ(form.ButtonCancel->pos(), QPoint(128, 56));
    EXPECT_EQ(form.ButtonCancel->height(), 25);
    EXPECT_GE(form.ButtonCancel->width(), 75);
    // Because Cancel is the default button, Enter cancels; the next test checks this.
    EXPECT_TRUE(form.ButtonCancel->isDefault());
    EXPECT_EQ(form.Animate->geometry(), QRect(24, 40, 80, 50));
    EXPECT_FALSE(form.Animate->Laeuft()) << "not running when created";
    EXPECT_FALSE(form.Abbruch());
    NichtsAbgeschnitten(&form, "TarifSuchenForm");
    // Starts the animation and moves it two frames on, so the screenshot shows a frame other than
    // the first.
    form.AnimationStarten();
    form.Animate->NaechstesBild();
    form.Animate->NaechstesBild();
    const QImage bild = Bildschirmfoto(form, "TarifSuchenForm");
    EXPECT_GT(BildFarben(bild), 8);
    form.AnimationStoppen();
}

TEST(TarifSuchenForm, AbbrechenPerKlickEnterUndEscape) {
    // A value of 0 stands for a mouse click on Cancel; the other two values are key presses sent
    // to the window.
    for (const int taste : {0, static_cast<int>(Qt::Key_Return), static_cast<int>(Qt::Key_Escape)}) {
        TTarifSuchenForm form(nullptr);
        form.show();
        QApplication::processEvents();
        if (taste == 0)
            QTest::mouseClick(form.ButtonCancel, Qt::LeftButton);
        else
            QTest::keyClick(&form, static_cast<Qt::Key>(taste));
        EXPECT_TRUE(form.Abbruch()) << "Taste " << taste;
        EXPECT_TRUE(form.isVisible()) << "the search lets the window go, not the key";
        // `FormCreate` clears the cancel flag, so the window is reusable for the next search.
        form.FormCreate();
        EXPECT_FALSE(form.Abbruch());
    }
}

// Before starting, the frame is 0. Starting moves it to 1, and stepping runs 1 to 8 and then wraps
// to 1. For example, nine steps from 1 give 2…8, 1, 2.
TEST(TarifSuchenForm, AnimationSpieltDieErsteHaelfteImKreis) {
    TTarifSuchenForm form(nullptr);
    EXPECT_EQ(form.Animate->Bild(), 0);
    form.AnimationStarten();
    EXPECT_TRUE(form.Animate->Laeuft());
    std::vector<int> bilder{form.Animate->Bild()};
    for (int i = 0; i < 9; ++i) {
        form.Animate->NaechstesBild();
        bilder.push_back(form.Animate->Bild());
    }
    EXPECT_EQ(bilder, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1, 2}));
    form.AnimationStoppen();
    EXPECT_FALSE(form.Animate->Laeuft());
}

namespace {

// The registered window over an owner window; the clock of the seam advances a quarter second a reading.
class TarifSuchenFensterUi : public TarifGlobaleObjekte {
protected:
    // The factory is cleared and the form registered in its place, so `TarifSuchenFensterErzeugen`
    // builds this form. The seam clock is replaced so the two-second delay passes after a fixed
    // number of readings.
    TarifSuchenFensterUi() {
        FAlteFabrik = TarifSuchenFensterFabrikSetzen({});
        TarifSuchenFormAnmelden();
        FAlteUhr = UhrSetzen([this] {
            // `uhr` counts in days, so 0.25/86400 is a quarter second. Eight readings therefore
            // make two seconds.
            uhr += 0.25 / 86400.0;
            return uhr;
        });
        besitzer.setGeometry(100, 100, 600, 400);
        besitzer.show();
    }
    // Restores the clock and the factory for tests that follow.
    ~TarifSuchenFensterUi() override {
        UhrSetzen(FAlteUhr);
        TarifSuchenFensterFabrikSetzen(FAlteFabrik);
    }
    // The shown wait window, nullptr when none shows.
    static TTarifSuchenForm* Gezeigt() {
        // Returns the first visible top-level wait window, so hidden instances are ignored.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TTarifSuchenForm*>(w); f && f->isVisible()) return f;
        return nullptr;
    }

    double uhr = 46000.0;
    QWidget besitzer;

private:
    TTarifSuchenFensterFabrik FAlteFabrik;
    TUhrFunktion FAlteUhr;
};

}  // namespace

TEST_F(TarifSuchenFensterUi, FensterUeberDemBesitzerUndAbbruchPerTaste) {
    auto fenster = TarifSuchenFensterErzeugen("Tarifzonen suchen", &besitzer);
    ASSERT_TRUE(fenster);
    fenster->Zeigen();
    TTarifSuchenForm* form = Gezeigt();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form->windowTitle()), "Tarifzonen suchen");
    EXPECT_FALSE(besitzer.isEnabled());
    EXPECT_TRUE(form->isEnabled()) << "the window of its own stays usable";
    // Centred across the owner and one third down.
    const QRect b = besitzer.frameGeometry();
    const QRect f = form->frameGeometry();
    // The window is centred horizontally over the owner. For example, a 600-wide owner frame and a
    // 240-wide window give a left offset of 180.
    EXPECT_EQ(f.left(), b.left() + (b.width() - f.width()) / 2);
    // The window sits one third of the height difference down from the owner's top.
    EXPECT_EQ(f.top(), b.top() + (b.height() - f.height()) / 3);
    // Return sets only the cancel flag; hiding the window and freeing the owner are separate calls
    // made afterwards.
    QTest::keyClick(form, Qt::Key_Return);
    EXPECT_TRUE(fenster->Abgebrochen());
    fenster->Verbergen();
    fenster->BesitzerFreigeben();
    EXPECT_TRUE(besitzer.isEnabled());
    EXPECT_EQ(Gezeigt(), nullptr);
}

TEST_F(TarifSuchenFensterUi, ZonensucheMitEscapeAbgebrochen) {
    // A winding route: the search takes long enough for the window to show.
    std::vector<std::vector<int>> zonen;
    auto r = std::make_unique<TTarifPunkte>();
    r->Tarifart = 8;
    // Sixteen stops, each in two zones that overlap with the next stop, give the search enough
    // work to pass the two-second delay.
    for (int i = 0; i < 16; ++i) PunktHinzu(*r, {.Hst = i + 1, .Zonen = {600 + i, 601 + i}});
    r->Besitzerfenster = &besitzer;
    bool gedrueckt = false;
    bool besitzerGesperrt = false;
    std::string titel;
    // The search calls the pump while it works. The first time the window shows, the pump records
    // its title and whether the owner is disabled, takes a screenshot and presses Escape.
    // `gedrueckt` makes this happen only once.
    const TPumpFunktion altePumpe = EreignisPumpeSetzen([&] {
        QApplication::processEvents();
        TTarifSuchenForm* form = Gezeigt();
        if (!form || gedrueckt) return;
        titel = Text(form->windowTitle());
        besitzerGesperrt = !besitzer.isEnabled();
        Bildschirmfoto(form, "TarifSuchenForm_Tarifzonen");
        QTest::keyClick(form, Qt::Key_Escape);
        gedrueckt = true;
    });
    TTarifzonenKombinationen k;
    // The cancelled search returns 0.
    const int code = r->TarifzonenSuchen(k);
    // The previous pump is put back before the checks run.
    EreignisPumpeSetzen(altePumpe);
    EXPECT_TRUE(gedrueckt);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(titel, "Tarifzonen suchen");
    EXPECT_TRUE(besitzerGesperrt);
    EXPECT_TRUE(besitzer.isEnabled());
    EXPECT_EQ(Gezeigt(), nullptr) << "the window is gone after the search";
}
