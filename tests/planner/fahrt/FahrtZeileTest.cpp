// The row of a journey as every form shows it: which mark a stop row gets (precedence of alighting only,
// vehicle change and request stop; step-free access is none of them), the track and footpath texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/FahrtZeile.h"

namespace {

struct THaltMarkeFall {
    const char* Name;
    bool BedarfHaltAus;
    bool FahrzeugWechsel;
    std::int32_t HStByte;
    THaltMarke Erwartet;
};

TEST(FahrtZeile, HaltMarkeFolgtDemVorrang) {
    const std::int32_t bedarf = TTeilFahrt::HBBedarfshalt;
    const std::int32_t stufenlos = TTeilFahrt::HBBarrierefrei;
    const THaltMarkeFall faelle[] = {
        {"ohne alles", false, false, 0, THaltMarke::Keine},
        {"nur stufenlos", false, false, stufenlos, THaltMarke::Keine},
        {"Bedarfshalt", false, false, bedarf, THaltMarke::Bedarfshalt},
        {"Bedarfshalt und stufenlos", false, false, bedarf | stufenlos, THaltMarke::Bedarfshalt},
        {"Fahrzeugwechsel vor Bedarfshalt", false, true, bedarf, THaltMarke::Fahrzeugwechsel},
        {"Fahrzeugwechsel allein", false, true, 0, THaltMarke::Fahrzeugwechsel},
        {"nur Aussteigen vor allem", true, true, bedarf | stufenlos, THaltMarke::NurAussteigen},
        {"nur Aussteigen allein", true, false, 0, THaltMarke::NurAussteigen},
        // Other bits of the stop byte (the stop-point letter in bits 9-13) mark nothing.
        {"Haltepunktbuchstabe", false, false, 3 << 9, THaltMarke::Keine},
    };
    for (const THaltMarkeFall& f : faelle)
        EXPECT_EQ(HaltMarke(f.BedarfHaltAus, f.FahrzeugWechsel, f.HStByte), f.Erwartet) << f.Name;
}

TEST(FahrtZeile, GleisUndFusswegTexte) {
    EXPECT_EQ(GleisText(""), "");
    EXPECT_EQ(GleisText("3"), " (Gl. 3)");
    EXPECT_EQ(GleisText("12a"), " (Gl. 12a)");
    EXPECT_EQ(FusswegText(0), "Fußweg");
    EXPECT_EQ(FusswegText(4), "Fußweg (4 min)");
    EXPECT_EQ(FusswegText(125), "Fußweg (125 min)");
}

}  // namespace
