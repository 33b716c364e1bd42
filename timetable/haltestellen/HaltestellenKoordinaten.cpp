/*
 * Converts between the stored values of an "HStKoor.dat" record and a point, applying the header's
 * shifts in both directions. Arithmetic runs in 64 bits and Verschoben wraps it back to 32.
 */
#include "timetable/haltestellen/HaltestellenKoordinaten.h"

#include "foundation/system/BinaerWerte.h"

namespace HStKoor {

namespace {

// Shifts in 64 bits and wraps to 32, so that no stored value can overflow.
std::int32_t Verschoben(std::int64_t wert) {
    // Casting through uint32_t keeps the low 32 bits: 2^31 becomes -2^31.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(wert));
}

}  // namespace

TPunkt Entschluesseln(std::int32_t gespeicherterNordwert, std::int32_t gespeicherteNummer,
                      std::int32_t gespeicherterOstwert) {
    TPunkt punkt{};
    // Stored 1048608 gives (1048608 - 1048573) / 7 = 5, and stored 1048552 gives -21 / 7 = -3.
    punkt.Nummer =
        static_cast<std::int32_t>((std::int64_t{gespeicherteNummer} - NummerVersatz) / NummerFaktor);
    punkt.X = Verschoben(std::int64_t{gespeicherterOstwert} - KoordinatenVersatz);
    punkt.Y = Verschoben(std::int64_t{gespeicherterNordwert} + KoordinatenVersatz);
    return punkt;
}

std::string Datensatz(std::int32_t nummer, std::int32_t x, std::int32_t y) {
    std::string bytes;
    bytes.reserve(DatensatzGroesse);
    // Written northing, number, easting, the order LoadKoordinaten reads; y = 1000 is stored as
    // -122457.
    LeInt32Anhaengen(bytes, Verschoben(std::int64_t{y} - KoordinatenVersatz));
    LeInt32Anhaengen(bytes, Verschoben(std::int64_t{nummer} * NummerFaktor + NummerVersatz));
    LeInt32Anhaengen(bytes, Verschoben(std::int64_t{x} + KoordinatenVersatz));
    return bytes;
}

}  // namespace HStKoor
