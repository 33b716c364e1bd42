// The main window's fare commands on the sample timetable system, offscreen, with the fare windows
// registered as the program registers them: "Ticketübersicht" opens the overview of the fare period in
// force, "Tickets am Automaten" the ticket machine (found again on a second call), whose key shows a price;
// "Übersicht Tarifringe" and the machine's "&Tarifringe" stay disabled until the information graphics
// register.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "fares/ui/FahrkartenautomatForm.h"
#include "fares/ui/FahrkartenlistenDialog.h"
#include "fares/ui/TarifFensterAnmelden.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "foundation/ui/FormHelfer.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/ui/Programmlauf.h"
#include "shell/ui/anfrage/MainForm.h"
#include "shell/ui/dienste/HauptfensterDienste.h"
#include "shell/ui/dienste/LinienausgabeDienste.h"
#include "shell/ui/dienste/TarifFensterDienste.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/common/RegistryImTempOrdner.h"
#include "tests/common/WartenAufgezeichnet.h"
#include "tests/shell/BeispielSystem.h"
#include "tests/shell/ui/ProgrammlaufImTest.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/tarif/Fahrpreise.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh copy of the sample system in its own temporary program folder. The main
// window, fare window and line output service tables are saved before the test changes them and
// put back afterwards.
class TarifMenueBeispielTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The copy goes into `programm`, which exists by now because members are built before
        // `SetUp` runs. `Starten` then runs the program from that same folder.
        BeispielKopieren(fs::path(programm.path().toStdString()));
        // All three service tables are saved before `TarifFensterAnmelden` and the reset below
        // overwrite them. Without this, later tests in the same process would still see the fare
        // windows registered.
        altHaupt = HauptfensterDienste();
        altTarif = TarifFensterDienste();
        altLinien = LinienausgabeDienste();
        // The line output services are reset to a default-constructed table, which leaves no
        // information graphic registered. The second test relies on that: it expects "Tarifringe"
        // disabled until it sets `InfoGrafikZeigen` itself.
        LinienausgabeDienste() = TLinienausgabeDienste();
        TarifFensterAnmelden();
    }
    void TearDown() override {
        HauptfensterDienste() = altHaupt;
        TarifFensterDienste() = altTarif;
        LinienausgabeDienste() = altLinien;
    }
    // Runs the program on the copied system and calls the test's code inside the main window. Any
    // ticket machine window still found by name is then deleted, so none is left when the run
    // ends.
    void Starten(const std::function<void(TMainForm&)>& imFenster) {
        QuoradaImTestAusfuehren(fs::path(programm.path().toStdString()), [&](TMainForm& f) {
            imFenster(f);
            if (auto* automat = KomponenteSuchen("FahrkartenautomatForm")) delete automat;
        });
    }

    // This member is declared first, so it is constructed before the other members and destroyed
    // after them.
    RegistryImTempOrdner registry;
    QTemporaryDir programm;
    WartenAufgezeichnet warten;  // the program's waits return at once
    THauptfensterDienste altHaupt;
    TTarifFensterDienste altTarif;
    TLinienausgabeDienste altLinien;
};

}  // namespace

TEST_F(TarifMenueBeispielTest, Ticketuebersicht) {
    bool gesehen = false;
    std::vector<std::string> meldungen;
    // Only the ticket list dialog is operated here. It is shown, inspected in tree and list view,
    // and then closed with `mrCancel`. Messages are collected, and every other request is answered
    // with `mrNo`.
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (auto* d = qobject_cast<TFahrkartenlistenDialog*>(a.Dialog)) {
            gesehen = true;
            d->show();
            QApplication::processEvents();
            EXPECT_EQ(d->GewaehlteTarifperiode(), GrundEinstellungen->TarifPeriode);
            // `rfind` with start position 0 only matches at the very start, so this checks that
            // the title begins with the prefix.
            EXPECT_EQ(QStringZuAnsi(d->windowTitle()).rfind("Ticketübersicht RUR - Preisstand", 0), 0u);
            EXPECT_GT(d->TreeView->topLevelItemCount(), 5);
            d->TreeView->expandAll();
            EXPECT_GT(BildFarben(Bildschirmfoto(*d, "FahrkartenlistenDialog_Beispiel_Baum")), 4);
            NichtsAbgeschnitten(d, "Baum");
            // The view button switches the dialog from the tree to the list box, which is then
            // counted and photographed.
            QTest::mouseClick(d->ButtonAnsicht, Qt::LeftButton);
            EXPECT_GT(d->ListBox->count(), 10);
            EXPECT_GT(BildFarben(Bildschirmfoto(*d, "FahrkartenlistenDialog_Beispiel_Liste")), 4);
            NichtsAbgeschnitten(d, "Liste");
            return static_cast<int>(mrCancel);
        }
        if (a.Art == TModalArt::Meldung) meldungen.push_back(a.Text);
        return static_cast<int>(mrNo);
    });
    Starten([&](TMainForm& f) {
        QAction* a = f.findChild<QAction*>(QStringLiteral("ActionFahrkartenUbersicht"));
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
    });
    // This confirms the dialog really went through the modal seam, since the answerer's checks
    // only run if it did.
    EXPECT_TRUE(gesehen);
}

TEST_F(TarifMenueBeispielTest, TicketsAmAutomatenUndTarifringe) {
    std::vector<std::string> meldungen;
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (a.Art == TModalArt::Meldung) meldungen.push_back(a.Text);
        return static_cast<int>(mrNo);
    });
    Starten([&](TMainForm& f) {
        meldungen.clear();
        QAction* automat = f.findChild<QAction*>(QStringLiteral("ActionFahrkartenAutomat"));
        QAction* ringe = f.findChild<QAction*>(QStringLiteral("ActionFahrkartenTarifringe"));
        ASSERT_TRUE(automat && ringe);
        // The ticket machine command is bound to Ctrl+A.
        EXPECT_EQ(automat->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
        EXPECT_FALSE(ringe->isEnabled()) << "no information graphics registered";
        ASSERT_TRUE(automat->isEnabled());
        automat->trigger();
        auto* form = qobject_cast<TFahrkartenautomatForm*>(KomponenteSuchen("FahrkartenautomatForm"));
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->GewaehlteTarifperiode(), GrundEinstellungen->TarifPeriode);
        EXPECT_FALSE(form->ButtonTarifringe->isEnabled());
        // A second trigger must bring back the open window rather than create another one.
        automat->trigger();
        EXPECT_EQ(KomponenteSuchen("FahrkartenautomatForm"), form) << "one window at a time";
        // Fetches the single ticket of fare level "10" in the fare period in force. Its name is
        // what the label must show after the key is pressed.
        const TQDSFahrpreis* einzel = ::Fahrpreise->Find("10", GrundEinstellungen->TarifPeriode);
        ASSERT_NE(einzel, nullptr);
        QTest::mouseClick(form->Taste("Image2Ri"), Qt::LeftButton);
        EXPECT_EQ(QStringZuAnsi(form->LabelFahrkarte->text()), einzel->NAME);
        EXPECT_FALSE(form->LabelPreis->text().isEmpty());
        // On a small screen the panel scrolls; a window as large as the panel shows all of it.
        QWidget* inhalt = form->findChild<QWidget*>(QStringLiteral("PanelInhalt"));
        ASSERT_NE(inhalt, nullptr);
        // The window is grown to at least the content's preferred size plus margins of 30 and 80
        // pixels. This makes the screenshot and the clipping check see the whole panel rather than
        // a scrolled part.
        form->resize(std::max(form->width(), inhalt->sizeHint().width() + 30),
                     std::max(form->height(), inhalt->sizeHint().height() + 80));
        EXPECT_GT(BildFarben(Bildschirmfoto(*form, "FahrkartenautomatForm_Beispiel")), 4);
        NichtsAbgeschnitten(form, "Automat");

        int grafik = 0;
        // Registering the information graphic and then refreshing the actions enables
        // "Tarifringe". Triggering it then calls the service with 2.
        LinienausgabeDienste().InfoGrafikZeigen = [&grafik](int n) { grafik = n; };
        f.AktionenAktualisieren();
        EXPECT_TRUE(ringe->isEnabled());
        ringe->trigger();
        EXPECT_EQ(grafik, 2);
        // The machine's button does not follow the registration by itself; it only updates when
        // `TarifringeAktualisieren` is called.
        form->TarifringeAktualisieren();
        EXPECT_TRUE(form->ButtonTarifringe->isEnabled());
        // On failure, the first collected message is printed.
        EXPECT_TRUE(meldungen.empty()) << (meldungen.empty() ? std::string() : meldungen[0]);
    });
}
