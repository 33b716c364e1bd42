// The editor's trip tools in the line-timetable window on a copy of the sample, as a user meets them:
// trips copied and pasted from the menu, the merge dialog answered through the modal seam, the single plan
// file into a chosen folder, the symbol properties, and the loop and branch trip report of "E&xtras" that
// names the sample's ring line. Screenshots of the menu and the dialog are kept.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <filesystem>

#include "foundation/Pfade.h"
#include "foundation/Text1252.h"
#include "settings/DesktopEinstellungen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "tests/shell/BeispielSystem.h"
#include "tests/timetable_window/ui/EditorDialogBeispiel.h"
#include "timetable/LinienPlan.h"
#include "timetable_window/ui/EditorFahrtenZusammenfassenDialog.h"
#include "timetable_window/ui/FahrplanEditorBindung.h"
#include "timetable_window/ui/FahrplanForm.h"

namespace fs = std::filesystem;

namespace {

class FahrplanEditorWerkzeugeFensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        DesktopEinstellungen->EditorLinie = "R7H";
        DesktopEinstellungen->EditorVTag = 1;
        {
            ModalAntworter antworter(mrOk);
            f = FahrplanfensterNeu(nullptr);
        }
        ASSERT_NE(f, nullptr);
        f->resize(1000, 560);
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f, 2000));
        QTest::keyClick(f->windowHandle(), Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
        QApplication::processEvents();
        ASSERT_TRUE(f->IstEditModus());
    }
    void TearDown() override {
        ModalAntworter nein(mrNo);
        for (TFahrplanForm* g : FahrplanfensterListe()) g->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir programm;
    fs::path ordner{programm.path().toStdString()};
    std::string kopie = BeispielKopieren(ordner);
    BeispielGlobaleObjekte beispiel{ordner};
    // A command of the window by its name (the editor's commands are the binding's actions).
    QAction* A(const char* name) const {
        QAction* a = f->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a ? a : &leer;
    }
    TFahrplanForm* f = nullptr;
    mutable QAction leer;
};

}  // namespace

TEST_F(FahrplanEditorWerkzeugeFensterTest, FahrtenKopierenEinfuegenUndZusammenfassen) {
    TLinienPlan& plan = f->Modell().Plan();
    const int anzahl = plan.GetFahrtenAnzahl();
    ASSERT_GE(anzahl, 2);
    f->ZelleAnsteuern(1, 1, true);
    A("ActionSpalteMarkieren")->trigger();
    ASSERT_TRUE(f->Modell().FahrtMarkiert[1]);
    // "B&earbeiten" / "Fahrten &kopieren" by its key.
    f->EditorBindung->MenuBearbeiten->popup(f->mapToGlobal(QPoint(40, 40)));
    QApplication::processEvents();
    EXPECT_GT(BildFarben(Bildschirmfoto(f->EditorBindung->MenuBearbeiten, "FahrplanEditor_MenuWerkzeuge")),
              2);
    QTest::keyClick(f->EditorBindung->MenuBearbeiten, Qt::Key_K);
    QApplication::processEvents();
    EXPECT_EQ(f->LetzteKurzMeldung, "1 Fahrten in die Zwischenablage kopiert.");

    // Pasted at trip 2: a copy of trip 1 with the same FA footnote, so the two run alike.
    f->ZelleAnsteuern(2, 1, true);
    A("MenuItemFahrtenEinfugen")->trigger();
    ASSERT_EQ(plan.GetFahrtenAnzahl(), anzahl + 1);
    EXPECT_EQ(QStringZuAnsi(f->StatusPanel[0]->text()), "Geändert");
    TFahrtattribut a = plan.GetAttribute(1);
    a.FussnoteFA = 10;
    plan.SetAttribute(1, a);
    a.FussnoteFA = 20;
    plan.SetAttribute(2, a);

    std::vector<std::string> meldungen;
    ModalAntworter antworter([&](TModalAnfrage& anfrage) {
        if (auto* d = GezeigterDialog<TEditorFahrtenZusammenfassenDialog>(anfrage)) {
            EXPECT_EQ(QStringZuAnsi(d->windowTitle()), "Fahrten zusammenfassen");
            EXPECT_GT(BildFarben(Bildschirmfoto(d, "FahrplanEditor_FahrtenZusammenfassen")), 2);
            Tippen(d->EditFussnoteA, "10");
            Tippen(d->EditFussnoteB, "20");
            Tippen(d->EditFussnoteNeu, "21");
            QTest::mouseClick(d->ButtonOK, Qt::LeftButton);
            return d->result();
        }
        meldungen.push_back(anfrage.Text);
        return static_cast<int>(mrOk);
    });
    A("ActionFahrtenZusammenfassen")->trigger();
    EXPECT_EQ(meldungen, std::vector<std::string>{"1 Fahrten sind jetzt überflüssig und mit Fußnote 999."});
    EXPECT_EQ(plan.GetFussnoteFA(1), 21);
    EXPECT_EQ(plan.GetFussnoteFA(2), 999);
    EXPECT_FALSE(plan.IstFahrtAktiv(2));
}

TEST_F(FahrplanEditorWerkzeugeFensterTest, EinzeldateiUndSymboleigenschaften) {
    // Setting before any copy names the copy command.
    {
        ModalAntworter antworter(mrOk);
        A("MenuItemSymboleigenschaftenSetzen")->trigger();
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Text,
                  "Keine Symboleigenschaften in der Zwischenablage. \r\rVerwenden Sie "
                  "zunächst den Befehl #BBBSymboleigenschaften kopieren#bbb.");
    }
    A("MenuItemSymboleigenschaftenKopieren")->trigger();
    {
        ModalAntworter antworter(mrOk);
        A("MenuItemSymboleigenschaftenSetzen")->trigger();
        EXPECT_TRUE(antworter.Anfragen.empty()) << "the same line asks nothing";
    }

    // The single file goes into the chosen folder; the store and the changed mark stay.
    const fs::path aus = ordner / "einzeln";
    fs::create_directories(aus);
    f->Modell().GeandertSetzen(false);
    const auto vorher = fs::current_path();
    {
        ModalAntworter antworter([&](TModalAnfrage& anfrage) {
            if (anfrage.Art != TModalArt::VerzeichnisWaehlen) return static_cast<int>(mrCancel);
            anfrage.Verzeichnis = PfadZuText(aus);
            return static_cast<int>(mrOk);
        });
        A("ActionAlsLFPSpeichern")->trigger();
    }
    EXPECT_TRUE(fs::exists(aus / "R7H-1.LFP"));
    EXPECT_EQ(fs::current_path(), vorher);
    EXPECT_FALSE(f->Modell().Geandert);
}

TEST_F(FahrplanEditorWerkzeugeFensterTest, SchleifenberichtNenntDieRinglinie) {
    ModalAntworter antworter(mrOk);
    A("ActionSchleifenUndStichfahrtenSuchen")->trigger();
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const std::string& bericht = antworter.Anfragen[0].Text;
    EXPECT_NE(bericht.find(" ringförmig (9 ...)"), std::string::npos) << bericht;
    EXPECT_NE(bericht.find(" Fahrtwege auf "), std::string::npos);
}
