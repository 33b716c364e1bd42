// The commands that the fare and result windows offer for the plan viewer, with the windows linked together
// as in the program and registered as the program registers them at its start: the ticket machine's
// "&Tarifringe" and the result window's "S&chnellbahnplan" stay disabled until the viewer registers, then
// open the real viewer with the ring plan and the network plan of the sample timetable system.
#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fares/ui/FahrkartenautomatForm.h"
#include "fares/ui/TarifFensterAnmelden.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "line_outputs/ui/netzplan/NetzplanFensterAnmelden.h"
#include "line_outputs/ui/netzplan/NetzplanForm.h"
#include "planner/grund/PlanerUmgebung.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "shell/ui/Programmlauf.h"
#include "shell/ui/anfrage/MainForm.h"
#include "shell/ui/dienste/HauptfensterDienste.h"
#include "shell/ui/dienste/LinienausgabeDienste.h"
#include "shell/ui/dienste/TarifFensterDienste.h"
#include "shell/ui/fahrt/FahrtenAusgabeForm.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/RegistryImTempOrdner.h"
#include "tests/common/WartenAufgezeichnet.h"
#include "tests/shell/BeispielSystem.h"
#include "tests/shell/ui/ProgrammlaufImTest.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/InfoGrafiken.h"

namespace fs = std::filesystem;

namespace {

// The fixture runs each test on its own copy of the sample in a temporary folder. It saves the
// three service slots before changing them and puts them back in TearDown, so a viewer registered
// by one test (NetzplanFensterAnmelden) is not seen by the tests after it.
class PlanbetrachterBefehleTest : public ::testing::Test {
protected:
    void SetUp() override {
        BeispielKopieren(fs::path(programm.path().toStdString()));
        altHaupt = HauptfensterDienste();
        altTarif = TarifFensterDienste();
        altLinien = LinienausgabeDienste();
        // Emptying the line output services leaves the viewer unregistered, so each test starts
        // with both commands disabled, whatever an earlier test registered.
        LinienausgabeDienste() = TLinienausgabeDienste();
        // Registers the fare windows as the program does at its start, so the main window's action
        // can open the ticket machine.
        TarifFensterAnmelden();
    }
    void TearDown() override {
        // Restores exactly the values saved in SetUp; without this the registrations made here
        // would stay for later tests in the same process.
        HauptfensterDienste() = altHaupt;
        TarifFensterDienste() = altTarif;
        LinienausgabeDienste() = altLinien;
    }
    // Runs the program on the copy of the sample; the windows opened meanwhile are freed at the end.
    void Starten(const std::function<void(TMainForm&)>& imFenster) {
        QuoradaImTestAusfuehren(fs::path(programm.path().toStdString()), [&](TMainForm& f) {
            imFenster(f);
            FensterFreigeben<TNetzplanForm, TFahrkartenautomatForm>();
        });
    }
    // The viewer shown for the information graphic of that function number (its row's window name).
    static TNetzplanForm* GezeigterPlan(int funktion) {
        // IndexOfFkt gives the graphic's row, or a negative number when no graphic has that
        // function number. A missing InfoGrafiken counts as no row. If function 2 sits in row 3,
        // the viewer is looked up under the name "InfoGrafikForm3".
        const int zeile = InfoGrafiken ? InfoGrafiken->IndexOfFkt(funktion) : -1;
        if (zeile < 0) return nullptr;
        auto* f = qobject_cast<TNetzplanForm*>(KomponenteSuchen("InfoGrafikForm" + std::to_string(zeile)));
        // A viewer that exists but is hidden counts as not shown, so a viewer left over from
        // earlier cannot pass the check.
        return f && f->isVisible() ? f : nullptr;
    }
    static std::string Titel(int funktion) {
        // Reads the row without a bounds check, so callers first assert that IndexOfFkt of the
        // number is not negative.
        return InfoGrafiken->Items(InfoGrafiken->IndexOfFkt(funktion))->TITEL + " - Quorada";
    }

    RegistryImTempOrdner registry;
    QTemporaryDir programm;
    WartenAufgezeichnet warten;
    THauptfensterDienste altHaupt;
    TTarifFensterDienste altTarif;
    TLinienausgabeDienste altLinien;
};

}  // namespace

TEST_F(PlanbetrachterBefehleTest, TarifringeDesAutomatenZeigenDenRingplan) {
    std::vector<std::string> meldungen;
    // Every modal request is answered with No, and message texts are kept. An error box then
    // neither blocks the run nor goes unnoticed, because the test ends by expecting no messages.
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (a.Art == TModalArt::Meldung) meldungen.push_back(a.Text);
        return static_cast<int>(mrNo);
    });
    Starten([&](TMainForm& f) {
        // Messages raised while the program starts are dropped; only those caused by the commands
        // below count.
        meldungen.clear();
        ASSERT_NE(InfoGrafiken, nullptr);
        ASSERT_GE(InfoGrafiken->IndexOfFkt(2), 0) << "the sample has a ring plan";
        QAction* automat = f.findChild<QAction*>(QStringLiteral("ActionFahrkartenAutomat"));
        ASSERT_NE(automat, nullptr);
        automat->trigger();
        QPointer<TFahrkartenautomatForm> form =
            qobject_cast<TFahrkartenautomatForm*>(KomponenteSuchen("FahrkartenautomatForm"));
        ASSERT_TRUE(form);
        EXPECT_FALSE(form->ButtonTarifringe->isEnabled()) << "before the viewer registers";
        // Clicking the disabled button must open nothing, which GezeigterPlan(2) returning null
        // confirms.
        QTest::mouseClick(form->ButtonTarifringe, Qt::LeftButton);
        EXPECT_EQ(GezeigterPlan(2), nullptr);

        NetzplanFensterAnmelden();
        // The machine looks at the slot each time it is shown.
        form->hide();
        form->show();
        // Lets the show event be handled before the button's state is checked.
        QApplication::processEvents();
        ASSERT_TRUE(form->ButtonTarifringe->isEnabled());
        QTest::mouseClick(form->ButtonTarifringe, Qt::LeftButton);
        QApplication::processEvents();
        TNetzplanForm* plan = GezeigterPlan(2);
        ASSERT_NE(plan, nullptr);
        // The title is converted to Windows-1252 to compare it with the graphic's TITEL followed
        // by " - Quorada".
        EXPECT_EQ(QStringZuAnsi(plan->windowTitle()), Titel(2));
        EXPECT_FALSE(plan->Bild().isNull());
        Bildschirmfoto(*plan, "Automat_Tarifringe_Ringplan");
        EXPECT_TRUE(meldungen.empty()) << (meldungen.empty() ? std::string() : meldungen[0]);
    });
}

TEST_F(PlanbetrachterBefehleTest, SchnellbahnplanDesErgebnisfenstersZeigtDenNetzplan) {
    std::vector<std::string> meldungen;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (a.Art == TModalArt::Meldung) meldungen.push_back(a.Text);
        return static_cast<int>(mrNo);
    });
    Starten([&](TMainForm&) {
        meldungen.clear();
        ASSERT_NE(InfoGrafiken, nullptr);
        ASSERT_GE(InfoGrafiken->IndexOfFkt(1), 0) << "the sample has a network plan";
        TPlanerUmgebung umgebung;
        PlanerUmgebungBinden(umgebung);
        {
            TFahrtenAusgabeForm vorher(umgebung);
            vorher.show();
            QAction* a = vorher.Aktion("MenuItemSchnellbahnplan");
            ASSERT_NE(a, nullptr);
            EXPECT_FALSE(a->isEnabled()) << "before the viewer registers";
            a->trigger();
            EXPECT_EQ(GezeigterPlan(1), nullptr);
        }

        NetzplanFensterAnmelden();
        TFahrtenAusgabeForm ergebnis(umgebung);
        ergebnis.resize(720, 420);
        ergebnis.show();
        QApplication::processEvents();
        QAction* a = ergebnis.Aktion("MenuItemSchnellbahnplan");
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
        // Handles pending events so that the viewer opened by the action is shown before it is
        // looked up.
        QApplication::processEvents();
        TNetzplanForm* plan = GezeigterPlan(1);
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(QStringZuAnsi(plan->windowTitle()), Titel(1));
        EXPECT_FALSE(plan->Bild().isNull());
        Bildschirmfoto(*plan, "Ergebnisfenster_Schnellbahnplan");
        EXPECT_TRUE(meldungen.empty()) << (meldungen.empty() ? std::string() : meldungen[0]);
    });
}
