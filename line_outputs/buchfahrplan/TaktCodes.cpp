/*
 * Packs one to three interval lengths into one negative code and unpacks it by range, so TaktText
 * and TaktMittel both depend on TaktCodeZerlegen.
 */
#include "line_outputs/buchfahrplan/TaktCodes.h"

std::int16_t TaktCode(int x, int y, int z) {
    if (y <= 0) return static_cast<std::int16_t>(-(100 + x));
    if (z <= 0) return static_cast<std::int16_t>(-(10000 + x + 100 * y));
    // Example: 2, 3, 4 gives -(20000 + 2 + 30 + 400) = -20432, which decodes back to 2, 3, 4.
    return static_cast<std::int16_t>(-(20000 + x + 10 * y + 100 * z));
}

void TaktCodeZerlegen(int code, int& x, int& y, int& z) {
    x = y = z = 0;
    if (code < -20000) {
        const int a = -code - 20000;
        x = a % 10;
        y = a / 10 % 10;
        z = a / 100;
    } else if (code < -10000) {
        const int a = -code - 10000;
        x = a % 100;
        y = a / 100;
    } else if (code < -100) {
        x = -code - 100;
    }
}

std::string TaktText(int code) {
    int x = 0, y = 0, z = 0;
    TaktCodeZerlegen(code, x, y, z);
    if (z != 0) return std::to_string(x) + "/" + std::to_string(y) + "/" + std::to_string(z);
    if (y != 0) return std::to_string(x) + "/" + std::to_string(y);
    return std::to_string(x);
}

int TaktMittel(int code) {
    // This is checked before decoding, since -30000 would otherwise decode as the intervals 0, 0,
    // 100.
    if (code == TaktOffenesEnde) return 30000;
    int x = 0, y = 0, z = 0;
    TaktCodeZerlegen(code, x, y, z);
    if (z != 0) return (x + y + z) / 3;
    if (y != 0) return (x + y) / 2;
    return x;
}
