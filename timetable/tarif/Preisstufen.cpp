/*
 * Maps fare codes to fare-level texts and key offsets through fixed switches and one lookup table.
 * PreisstufeText and ZeitkartenTarifSchluessel mask the code to its low seven bits first.
 * PreisstufeZuschlagText and SchuelerkartenTarifSchluessel compare the raw code, so a code with
 * bit 7 set matches none of their cases.
 */
#include "timetable/tarif/Preisstufen.h"

#include <array>
#include <cstddef>

namespace {

constexpr int CodeMaske = 0x7F;  // fare codes carry their level in the low seven bits

// The tariff key of each time-ticket code 1 to 17 (row 0 unused): up to tariff period 15, and from 16 on.
constexpr std::array<std::array<int, 2>, 18> kZeitkartenSchluessel = {{
    {0, 0},
    {1, 1},
    {2, 2},
    {3, 3},
    {10, 10},
    {4, 4},
    {11, 11},
    {5, 5},
    {12, 12},
    {6, 6},
    {13, 13},
    {7, 7},
    {23, 23},
    {14, 24},
    {15, 25},
    {16, 26},
    {17, 27},
    {18, 28},
}};

}  // namespace

std::string PreisstufeText(int code, int anzahl) {
    // Masking ignores the high bit, for example 0x88 masks to 8 and then falls into case 8.
    switch (code & CodeMaske) {
        case 1:
            return "3";
        case 2:
            return "7";
        case 3:
            return "8";
        case 4:
        case 5:
            return "2";
        case 6:
            return "4";
        case 7:
            return "5";
        case 8:
            return anzahl > 4 ? "20" : "10";
        case 9:
            return "10";
        case 10:
            return "13";
        case 11:
            return "14";
        case 12:
            return "15";
        case 13:
            return "1";
        case 14:
            return "9";
        case 15:
            return "16";
        default:
            return {};
    }
}

std::string PreisstufeZuschlagText(int code) {
    // The raw code is compared here, unmasked.
    if (code >= 4 && code <= 10) return "Z13";
    if (code == 11 || code == 12 || code == 15) return "Z15";
    return {};
}

std::string A15Text(int /*code*/) {
    return "A15";
}

int ZeitkartenTarifSchluessel(int code, int tarifperiode) {
    const int c = code & CodeMaske;
    // The bounds check protects the array index: 0 and masked values 18 to 127 give 0.
    if (c < 1 || c > 17) return 0;
    // The period picks the column. Code 13 gives 14 up to period 15 and 24 from period 16 on.
    return kZeitkartenSchluessel[static_cast<std::size_t>(c)][tarifperiode > 15 ? 1 : 0];
}

int SchuelerkartenTarifSchluessel(int code, int tarifperiode) {
    // The period only matters for codes 5 and 6.
    const bool ab16 = tarifperiode > 15;
    switch (code) {
        case 1:
        case 3:
            return 10;
        case 2:
            return 1;
        case 4:
            return 2;
        case 5:
            return ab16 ? 25 : 15;
        case 6:
            return ab16 ? 28 : 18;
        default:
            return 0;
    }
}

int RingAnzahlKlasse(int ringe) {
    if (ringe >= 1 && ringe <= 3) return 98;
    if (ringe == 4 || ringe == 5) return 99;
    return 0;
}
