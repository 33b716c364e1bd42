/*
 * Holds the process-wide start values with their defaults. It also measures machine speed: a busy
 * loop counts passes for 200 ms, and that count divided by 1900 becomes the factor.
 */
#include "shell/start/Programmwerte.h"

#include <QtCore/QElapsedTimer>
#include <cstdint>
#include <limits>

double Geschwindigkeitsfaktor = 1;
int Farbtiefe = 24;
bool SymbolschriftErsatzname = false;
bool EinstellungenNichtSichern = true;
bool AuskunftVerfuegbar = false;
bool FahrplaeneVerfuegbar = false;
bool TarifVerfuegbar = false;
std::array<bool, 10> KategorieDateiFehlt{};

double GeschwindigkeitKalibrieren(const std::function<double()>& millisekunden) {
    constexpr double kDauer = 200;
    const double t0 = millisekunden();
    std::int64_t zaehler = 0;
    const std::int64_t grenze = std::numeric_limits<std::int32_t>::max();
    while (zaehler < grenze && millisekunden() - t0 < kDauer) ++zaehler;
    // A clock that already reads 200 ms at the first compare leaves the count at 0. Raising it to
    // 1 keeps the factor above zero, at 1/1900.
    if (zaehler == 0) zaehler = 1;
    return static_cast<double>(zaehler) / 1900.0;
}

double GeschwindigkeitKalibrieren() {
    QElapsedTimer uhr;
    uhr.start();
    // nsecsElapsed divided by 1e6 gives fractional milliseconds, so the 200 ms bound is checked
    // below a whole millisecond.
    return GeschwindigkeitKalibrieren([&uhr] { return static_cast<double>(uhr.nsecsElapsed()) / 1e6; });
}
