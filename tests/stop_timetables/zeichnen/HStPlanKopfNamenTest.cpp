// The stop names in the head of a stop timetable: marker characters, rail prefixes for rail lines, the
// place before a comma and the short place name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stop_timetables/zeichnen/HStPlanKopfNamen.h"

namespace {

TEST(HStPlanKopfNamen, NameFurKopf) {
    struct Fall {
        std::string name;
        std::uint8_t verkehrsmittel;
        std::string erwartet;
    };
    const std::vector<Fall> faelle = {
        {"!Nordstadt,Markt", 11, "Nordstadt, Markt"},
        {"S-Nordstadt Bf", 11, "S-Nordstadt Bf"},  // a bus keeps the rail prefix
        {"S-Nordstadt Bf", 2, "Nordstadt Bf"},     // a rail line drops it
        {"*Bf. Weststadt", 4, "Weststadt"},
        {"Bf. Weststadt", 5, "Bf. Weststadt"},
        {"Markt, 2", 11, "Markt, 2"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(HStNameFurKopf(f.name, f.verkehrsmittel), f.erwartet)
            << f.name << " " << int(f.verkehrsmittel);
}

TEST(HStPlanKopfNamen, OrtsnamenVorKommaUndKurz) {
    struct Fall {
        std::string name;
        std::string vorKomma;
        std::string kurz;
    };
    const std::vector<Fall> faelle = {
        {"!Nordstadt , Markt", "Nordstadt", "Nordstadt"},
        {"Markt", "Markt", ""},    // no comma, no prefix: no place
        {"Markt,", "Markt,", ""},  // a comma at the end does not cut
        {"S-Nordstadt Bf", "S-Nordstadt Bf", "Nordstadt"},
        {"U-S-Altdorf", "U-S-Altdorf", "Altdorf"},
        {"S-Altdorf ", "S-Altdorf", "Altdorf"},  // a blank at the end does not cut
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(OrtsnameVorKomma(f.name), f.vorKomma) << f.name;
        EXPECT_EQ(OrtsnameKurz(f.name), f.kurz) << f.name;
    }
}

}  // namespace
