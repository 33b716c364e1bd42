// The fare query's decisions over a journey's legs: a journey only on foot or on free lines, which legs
// count for the fare, and the messages each state leaves in the three parts of the fare data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/TarifDaten.h"
#include "planner/fahrt/TarifZustand.h"
#include "tests/common/TestNamen.h"

namespace {

// One journey leg as the cases give it: the line name and the mode number copied into the built
// leg.
struct TBein {
    std::string Linie;
    std::uint8_t VMittel;
};

// Appends one TTeilFahrt per given leg, in the given order, with the direction fixed to "H". The
// order matters because TarifTeilFahrten answers with positions in this list.
void TeilFahrtenBauen(TTeilFahrten& liste, const std::vector<TBein>& beine) {
    for (const TBein& b : beine) {
        auto t = std::make_unique<TTeilFahrt>();
        t->TFLinie = b.Linie;
        t->TFLinienrichtung = "H";
        t->TFLinie_VMittel = b.VMittel;
        liste.Add(std::move(t));
    }
}

// Gezaehlt holds the zero-based positions of the legs that count for the fare. For example, {Fuss,
// Bus, Fuss} gives {1}.
struct TBeineFall {
    std::string Name;
    std::vector<TBein> Beine;
    bool NurFussOderKostenlos;
    std::vector<int> Gezaehlt;
};

class TarifTeilFahrtenTest : public testing::TestWithParam<TBeineFall> {};

// Bus and Frei share mode 11 and differ only in their line name, so in these cases the name alone
// marks a line as free.
const TBein Fuss{"F", 14};
const TBein Bus{"150", 11};
const TBein Bahn{"S1", 2};
const TBein Frei{"6001", 11};

}  // namespace

// For example, {Bus, Fuss, Frei, Bahn} counts all four legs, while {Frei, Bus, Bahn} drops
// position 0. Legs at the ends drop out; legs between counted ones stay, even on foot or on a free
// line.
TEST_P(TarifTeilFahrtenTest, FreieStreckenUndGezaehlteBeine) {
    TFahrt fahrt;
    TeilFahrtenBauen(fahrt.TeilFahrten, GetParam().Beine);
    EXPECT_EQ(NurFusswegeOderKostenloseLinien(fahrt.TeilFahrten), GetParam().NurFussOderKostenlos);
    EXPECT_EQ(TarifTeilFahrten(fahrt.TeilFahrten), GetParam().Gezaehlt);
}

// An empty list counts as only foot or free, with nothing counted. {Fuss, Frei, Fuss} is free as a
// whole, yet still lists its free leg 1.
INSTANTIATE_TEST_SUITE_P(
    Reisen, TarifTeilFahrtenTest,
    testing::Values(TBeineFall{"ein Fussweg", {Fuss}, true, {}},
                    TBeineFall{"nur freie Linie und Fusswege", {Fuss, Frei, Fuss}, true, {1}},
                    TBeineFall{"ohne Teilfahrten", {}, true, {}},
                    TBeineFall{"ein Bus", {Bus}, false, {0}},
                    TBeineFall{"Fusswege an den Enden", {Fuss, Bus, Fuss}, false, {1}},
                    TBeineFall{"freie Linie am Anfang", {Frei, Bus, Bahn}, false, {1, 2}},
                    TBeineFall{"innere Fusswege zaehlen", {Bus, Fuss, Frei, Bahn}, false, {0, 1, 2, 3}},
                    TBeineFall{"freie Linie mit Richtung am Ende", {Bahn, {"6004", 5}}, false, {0}}),
    [](const testing::TestParamInfo<TBeineFall>& info) { return TestFallName(info.index, info.param.Name); });

namespace {

// Einzel, Zeit and Schuler are the expected messages of the single, time and pupil parts.
// WeiterRechnen is the expected return of TarifZustandSetzen.
struct TZustandFall {
    TTarifZustand Zustand;
    bool WeiterRechnen;
    std::string Einzel, Zeit, Schuler;
};

class TarifZustandTest : public testing::TestWithParam<TZustandFall> {};

}  // namespace

TEST_P(TarifZustandTest, MeldungenDerDreiTeile) {
    TTarifDaten daten;
    // The line "150" passed here reappears in the messages of the two states that name a line.
    EXPECT_EQ(TarifZustandSetzen(daten, GetParam().Zustand, "150"), GetParam().WeiterRechnen);
    EXPECT_EQ(daten.EinzelTarifDaten.Meldung, GetParam().Einzel);
    EXPECT_EQ(daten.ZeitTarifDaten.Meldung, GetParam().Zeit);
    EXPECT_EQ(daten.SchulerTarifDaten.Meldung, GetParam().Schuler);
    // No state sets a price; it stays 0.0 in each case.
    EXPECT_EQ(daten.EinzelTarifDaten.PreisEUR, 0.0);
    // A journey that got its messages counts as having its fare data.
    EXPECT_EQ(daten.Vorhanden(), GetParam().Zustand != TTarifZustand::Auskunft);
}

// Auskunft writes nothing and goes on. Rundfahrt writes only the single-ticket message and still
// goes on. The other three fill all three parts and return false.
INSTANTIATE_TEST_SUITE_P(
    Zustaende, TarifZustandTest,
    testing::Values(
        TZustandFall{TTarifZustand::Auskunft, true, "", "", ""},
        TZustandFall{TTarifZustand::Rundfahrt, true,
                     "RUR-Einzelkarten-Auskunft nicht möglich (enthält Rund-/Rückfahrt).", "", ""},
        TZustandFall{TTarifZustand::KeineTarifdaten, false,
                     "RUR-Einzelkarten-Auskunft nicht möglich (keine Tarifdaten für Linie 150).",
                     "RUR-Zeitkarten-Auskunft nicht möglich (keine Tarifdaten für Linie 150).",
                     "RUR-Schülerkarten-Auskunft nicht möglich (keine Tarifdaten für Linie 150)."},
        TZustandFall{TTarifZustand::LinienwegFehlt, false,
                     "RUR-Einzelkarten-Auskunft nicht möglich (Linienweg fehlt in Tarifdaten für Linie 150).",
                     "RUR-Zeitkarten-Auskunft nicht möglich (Linienweg fehlt in Tarifdaten für Linie 150).",
                     "RUR-Schülerkarten-Auskunft nicht möglich (Linienweg fehlt in Tarifdaten für Linie 150)."},
        TZustandFall{TTarifZustand::NurFusswegeOderKostenlos, false,
                     "RUR-Einzelkarten-Auskunft nicht möglich (nur Fußwege oder kostenlose Linien).",
                     "RUR-Zeitkarten-Auskunft nicht möglich (nur Fußwege oder kostenlose Linien).",
                     "RUR-Schülerkarten-Auskunft nicht möglich (nur Fußwege oder kostenlose Linien)."}),
    [](const testing::TestParamInfo<TZustandFall>& info) {
        // Cases are named by the state's integer value.
        return TestFallName(info.index, std::to_string(static_cast<int>(info.param.Zustand)));
    });

TEST(TarifZustandTest, SchuelerauskunftOhneZonenDerZeitkartenauskunft) {
    TTarifDaten daten;
    // The time part has 17 zones set before the call, yet the pupil part still gets the message
    // about missing zones.
    daten.ZeitTarifDaten.TarifzonenAnzahl = 17;
    SchulerOhneTarifzonenSetzen(daten);
    EXPECT_EQ(daten.SchulerTarifDaten.Meldung,
              "RUR-Schülerkarten-Auskunft nicht möglich (keine Tarifzonen aus Zeitkartenauskunft vorhanden).");
    EXPECT_EQ(daten.SchulerTarifDaten.SchulerkartenArt, 0);
    // With its message and art 0, the pupil part counts as present.
    EXPECT_TRUE(daten.SchulerTarifDaten.Vorhanden());
}
