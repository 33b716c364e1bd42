/*
 * Maps fare codes to display texts and tariff keys through fixed tables. PreisstufeText and
 * ZeitkartenTarifSchluessel look only at the low seven bits of the code; the surcharge text and
 * the pupil key use the full code. A tariff period above 15 selects different keys for some codes.
 * Unknown codes give empty text or 0.
 */
#include "timetable/Preisstufen.h"

namespace {

constexpr int CodeMaske = 0x7F;  // fare codes carry their level in the low seven bits

}  // namespace

// Masking makes 0x88 act as 8: with anzahl 5 it gives "20", with anzahl 4 it gives "10". Codes 4
// and 5 share "2".
std::string PreisstufeText(int code, int anzahl) {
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
    // The code is not masked here, so 0x84 gives no surcharge although PreisstufeText treats it as
    // 4.
    if (code >= 4 && code <= 10) return "Z13";
    if (code == 11 || code == 12 || code == 15) return "Z15";
    return {};
}

// The code is ignored; the text is always "A15".
std::string A15Text(int /*code*/) {
    return "A15";
}

int ZeitkartenTarifSchluessel(int code, int tarifperiode) {
    // Tariff period 16 switches codes 13 to 17 to the later keys: code 13 gives 24 there and 14 at
    // period 15.
    const bool ab16 = tarifperiode > 15;
    switch (code & CodeMaske) {
        case 1:
            return 1;
        case 2:
            return 2;
        case 3:
            return 3;
        case 4:
            return 10;
        case 5:
            return 4;
        case 6:
            return 11;
        case 7:
            return 5;
        case 8:
            return 12;
        case 9:
            return 6;
        case 10:
            return 13;
        case 11:
            return 7;
        case 12:
            return 23;
        case 13:
            return ab16 ? 24 : 14;
        case 14:
            return ab16 ? 25 : 15;
        case 15:
            return ab16 ? 26 : 16;
        case 16:
            return ab16 ? 27 : 17;
        case 17:
            return ab16 ? 28 : 18;
        default:
            return 0;
    }
}

int SchuelerkartenTarifSchluessel(int code, int tarifperiode) {
    const bool ab16 = tarifperiode > 15;
    // The full code is compared, so any high bit gives 0.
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
    // 1 to 3 rings give 98, 4 or 5 give 99, any other count 0.
    if (ringe >= 1 && ringe <= 3) return 98;
    if (ringe == 4 || ringe == 5) return 99;
    return 0;
}
