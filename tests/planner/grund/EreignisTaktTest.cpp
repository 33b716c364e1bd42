// The pump of the search loops: events run by the time that has passed, not at every step, and the clock
// is read only a few times between two pumps.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/system/ModalSeam.h"
#include "planner/grund/EreignisTakt.h"
#include "tests/planner/LaufendeUhr.h"

namespace {

// A loop whose steps take a fixed time: the clock shows the time the steps so far have taken.
class TaktLauf : public ::testing::Test {
protected:
    void SetUp() override {
        FAlteUhr = UhrSetzen([this] {
            ++Ablesungen;
            return 46092.5 + Ms / 86400000.0;
        });
        FAltePumpe = EreignisPumpeSetzen([this] { Pumpen.push_back(Ms); });
    }
    void TearDown() override {
        UhrSetzen(std::move(FAlteUhr));
        EreignisPumpeSetzen(std::move(FAltePumpe));
    }
    // Runs the steps; each takes schrittMs before it pumps.
    void Laufen(TEreignisTakt& takt, int schritte, double schrittMs) {
        for (int i = 0; i < schritte; ++i) {
            Ms += schrittMs;
            takt.Schritt();
        }
    }

    double Ms = 0;
    int Ablesungen = 0;
    std::vector<double> Pumpen;

private:
    TUhrFunktion FAlteUhr;
    TPumpFunktion FAltePumpe;
};

TEST_F(TaktLauf, PumptNachDerVerstrichenenZeit) {
    // Steps of 1 microsecond to 20 ms: a pump every 30 ms of work, a little later when the clock is read
    // only every few steps, never at every step.
    for (const double schrittMs : {0.001, 0.05, 1.0, 7.0, 20.0}) {
        SCOPED_TRACE(schrittMs);
        Ms = 0;
        Pumpen.clear();
        Ablesungen = 0;
        TEreignisTakt takt;
        takt.Starten();
        const int schritte = static_cast<int>(2000.0 / schrittMs);  // 2 seconds of work
        Laufen(takt, schritte, schrittMs);
        ASSERT_GE(Pumpen.size(), 2u);
        EXPECT_GE(Pumpen.front(), TEreignisTakt::PumpAbstandMs);
        for (std::size_t i = 1; i < Pumpen.size(); ++i) {
            const double abstand = Pumpen[i] - Pumpen[i - 1];
            EXPECT_GE(abstand, TEreignisTakt::PumpAbstandMs - 1e-6) << i;
            EXPECT_LE(abstand, TEreignisTakt::PumpAbstandMs +
                                   2 * std::max(schrittMs, TEreignisTakt::LeseAbstandMs) + 1e-6)
                << i;
        }
        // The clock is read a few times per pump, not at every step.
        if (schrittMs < 1.0) {
            EXPECT_LT(Ablesungen, schritte / 10);
        }
        EXPECT_LE(Ablesungen, 2000 / TEreignisTakt::LeseAbstandMs * 2 + 64);
    }
}

TEST_F(TaktLauf, StehendeUhrPumptNie) {
    // A headless run's clock stands still: its searches never pump inside a loop, and the clock is read
    // ever more rarely.
    TEreignisTakt takt;
    takt.Starten();
    for (int i = 0; i < 1000000; ++i) takt.Schritt();
    EXPECT_TRUE(Pumpen.empty());
    EXPECT_LT(Ablesungen, 300);
}

TEST_F(TaktLauf, ZurueckgestellteUhrPumpt) {
    TEreignisTakt takt;
    Ms = 1000;
    takt.Starten();
    Ms = 10;  // set back
    EXPECT_TRUE(takt.Schritt());
    EXPECT_EQ(Pumpen.size(), 1u);
}

TEST(EreignisTakt, LaufendeUhrPumptBeiJedemSchritt) {
    // The clock of the loop tests moves on by the pump interval at every reading: every step pumps.
    TLaufendeUhr uhr;
    int pumpen = 0;
    const TPumpFunktion alt = EreignisPumpeSetzen([&pumpen] { ++pumpen; });
    TEreignisTakt takt;
    takt.Starten();
    for (int i = 1; i <= 50; ++i) {
        EXPECT_TRUE(takt.Schritt()) << i;
        EXPECT_EQ(pumpen, i);
    }
    EreignisPumpeSetzen(alt);
}

}  // namespace
