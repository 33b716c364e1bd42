// Method B never runs away in the program: "Suche abbrechen" pressed while a build of method B runs, in a
// search at one time run by the search command through the program's driver and search window, ends the
// search at the build's next step. The seam's clock moves on at every reading, so every step of a build
// lets events run.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <functional>
#include <memory>

#include "foundation/system/ModalSeam.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/suche/VerbindungSuche.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/anfrage/ErgebnisAusgabe.h"
#include "shell/anfrage/SuchBefehl.h"
#include "shell/ui/anfrage/FensterSuchTreiber.h"
#include "shell/ui/anfrage/VerbindungSuchenForm.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TestOrdner.h"
#include "tests/planner/LaufendeUhr.h"
#include "tests/shell/BeispielGlobaleObjekte.h"
#include "timetable/GlobaleObjekte.h"

namespace {

// The program's driver; the test's pointer to it is cleared when the command releases it.
class TBeobachteterTreiber : public TFensterSuchTreiber {
public:
    TBeobachteterTreiber(const TPlanerUmgebung& umgebung, TFensterSuchTreiber*& zeiger)
        : TFensterSuchTreiber(umgebung, nullptr), FZeiger(zeiger) {
        FZeiger = this;
    }
    ~TBeobachteterTreiber() override { FZeiger = nullptr; }

private:
    TFensterSuchTreiber*& FZeiger;
};

// The sample system; a request Rabenwald Marktplatz -> Ostermünde Hafen on Wednesday 11.3.2026 at 8:00
// (one time), method B alone, run by the search command with the program's driver and search window.
class SucheMethodeBGrenzen : public ::testing::Test {
protected:
    BeispielGlobaleObjekte beispiel{BeispielOrdner()};

    void SetUp() override {
        wunsch = BeispielWunsch(umgebung);
        DesktopEinstellungen->ASternVerwenden = false;
        DesktopEinstellungen->QdAlgorithmusVerwenden = true;
        altePumpe = EreignisPumpeSetzen([this] {
            QCoreApplication::processEvents();
            if (treiber) BeimPumpen(treiber->Form());
        });
        TSuchBefehlFenster fenster;
        fenster.Ergebnis = [this]() -> TErgebnisAusgabe& { return ergebnis; };
        fenster.TreiberAnlegen = [this]() -> std::unique_ptr<TSuchTreiber> {
            return std::make_unique<TBeobachteterTreiber>(umgebung, treiber);
        };
        befehl = std::make_unique<TSuchBefehl>(*wunsch, umgebung, fenster);
    }
    void TearDown() override {
        befehl.reset();
        EreignisPumpeSetzen(altePumpe);
        wunsch.reset();
    }

    void Suchen() {
        ModalAntworter antworter;
        befehl->SucheAusfuehren();
    }

    static bool BaustMethodeB(const TVerbindungSuchenForm& form) {
        return form.LabelSuchenStatus->text() == SuchMarkeText(smLaeuft);
    }

    TPlanerUmgebung umgebung;
    std::unique_ptr<TFahrtwunsch> wunsch;
    TErgebnisListe ergebnis;
    std::unique_ptr<TSuchBefehl> befehl;
    TFensterSuchTreiber* treiber = nullptr;
    std::function<void(TVerbindungSuchenForm&)> BeimPumpen = [](TVerbindungSuchenForm&) {};

private:
    TPumpFunktion altePumpe;
};

}  // namespace

// "Suche abbrechen" while the third step of a method-B build lets events run: the build ends at its next
// step; the search passes the check and the chaining of that pass (one pump before each) without running
// them, and no further pass follows.
TEST_F(SucheMethodeBGrenzen, SucheAbbrechenBeendetDieBildungSofort) {
    TLaufendeUhr uhr;
    int inBildung = 0;
    int danach = -1;
    int danachInBildung = 0;
    BeimPumpen = [&](TVerbindungSuchenForm& form) {
        if (danach >= 0) {
            ++danach;
            if (BaustMethodeB(form)) ++danachInBildung;
            return;
        }
        if (BaustMethodeB(form) && ++inBildung == 3) {
            QTest::mouseClick(form.ButtonAbbrechen, Qt::LeftButton);
            danach = 0;
        }
    };
    Suchen();
    ASSERT_EQ(inBildung, 3) << "the build ran three steps";
    EXPECT_LE(danachInBildung, 1) << "steps of a build after the click";
    EXPECT_LE(danach, 3) << "pumps after the click";
    EXPECT_EQ(ergebnis.Fahrten.Count(), 0);
}
