// The main window's "Grafische Linienverläufe" (Ctrl+G) on the sample timetable system as the program runs:
// disabled until the line sketch registers, then each use opens a new sketch window with the background
// stops and no route.
#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QKeySequence>
#include <QtWidgets/QApplication>
#include <filesystem>
#include <functional>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Text1252.h"
#include "line_outputs/ui/linienskizze/LinienskizzenFensterAnmelden.h"
#include "line_outputs/ui/linienskizze/LinienskizzenForm.h"
#include "shell/ui/Programmlauf.h"
#include "shell/ui/anfrage/MainForm.h"
#include "shell/ui/dienste/LinienausgabeDienste.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/RegistryImTempOrdner.h"
#include "tests/common/WartenAufgezeichnet.h"
#include "tests/shell/BeispielSystem.h"
#include "tests/shell/ui/ProgrammlaufImTest.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"

namespace fs = std::filesystem;

namespace {

// Only visible top-level windows of the sketch form are counted, so a sketch window that is hidden
// does not count; the test compares this count before and after each trigger to see how many
// windows a use opened.
std::vector<TLinienskizzenForm*> SkizzenFenster() {
    std::vector<TLinienskizzenForm*> v;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TLinienskizzenForm*>(w); f && f->isVisible()) v.push_back(f);
    return v;
}

class LinienskizzenHauptfensterTest : public ::testing::Test {
protected:
    // Copies the sample system into the temporary program folder and saves both service tables,
    // then clears only the line-output services so the line sketch starts unregistered; TearDown
    // writes both saved tables back, which also undoes whatever the run registered in the
    // timetable-output table.
    void SetUp() override {
        BeispielKopieren(fs::path(programm.path().toStdString()));
        altLinien = LinienausgabeDienste();
        altFahrplan = FahrplanAusgabeDienste();
        LinienausgabeDienste() = TLinienausgabeDienste();
    }
    void TearDown() override {
        LinienausgabeDienste() = altLinien;
        FahrplanAusgabeDienste() = altFahrplan;
    }
    // The test body runs inside the program run with its main window, and any sketch windows it
    // opened are freed before the run ends.
    void Starten(const std::function<void(TMainForm&)>& imFenster) {
        QuoradaImTestAusfuehren(fs::path(programm.path().toStdString()), [&](TMainForm& f) {
            imFenster(f);
            FensterFreigeben<TLinienskizzenForm>();
        });
    }

    RegistryImTempOrdner registry;
    QTemporaryDir programm;
    WartenAufgezeichnet warten;
    TLinienausgabeDienste altLinien;
    TFahrplanAusgabeDienste altFahrplan;
};

}  // namespace

TEST_F(LinienskizzenHauptfensterTest, GrafischeLinienverlaeufeNachDerAnmeldung) {
    std::vector<std::string> meldungen;
    // Every modal request is answered with mrNo, and the text of each message is kept so the last
    // check can fail showing the first one.
    ModalAntworter antworter([&](TModalAnfrage& a) {
        if (a.Art == TModalArt::Meldung) meldungen.push_back(a.Text);
        return static_cast<int>(mrNo);
    });
    Starten([&](TMainForm& f) {
        // Messages from the program start are dropped, so only those raised by the action count.
        meldungen.clear();
        QAction* skizzen = f.findChild<QAction*>(QStringLiteral("ActionLinienskizzen"));
        ASSERT_NE(skizzen, nullptr);
        EXPECT_EQ(QStringZuAnsi(skizzen->text()), "Grafische Linienverläufe");
        // The enabled state is read only after the actions are refreshed, because it depends on
        // what has registered by then.
        f.AktionenAktualisieren();
        EXPECT_FALSE(skizzen->isEnabled()) << "before the line sketch registers";
        // A disabled QAction ignores trigger, so no sketch window may appear here.
        skizzen->trigger();
        EXPECT_TRUE(SkizzenFenster().empty());

        LinienskizzenFensterAnmelden();
        f.AktionenAktualisieren();
        ASSERT_TRUE(skizzen->isEnabled());
        skizzen->trigger();
        // Pending events are processed so the new window is shown before SkizzenFenster, which
        // counts only visible windows, looks for it.
        QApplication::processEvents();
        std::vector<TLinienskizzenForm*> fenster = SkizzenFenster();
        ASSERT_EQ(fenster.size(), 1u);
        // A new sketch starts with no route but with background stops taken from the sample
        // system.
        EXPECT_EQ(fenster[0]->Skizze().Routen.Count(), 0);
        EXPECT_GT(fenster[0]->Skizze().HintergrundHaltestellen.Count(), 0);
        Bildschirmfoto(*fenster[0], "LinienskizzenForm_Hauptfenster");

        // Its short cut is Ctrl+G; each use opens another window.
        EXPECT_EQ(skizzen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        // A second use must open a second window rather than raise the first, so the count goes
        // from 1 to 2.
        skizzen->trigger();
        QApplication::processEvents();
        EXPECT_EQ(SkizzenFenster().size(), 2u);
        EXPECT_TRUE(meldungen.empty()) << (meldungen.empty() ? std::string() : meldungen[0]);
    });
}
