/*
 * Holds a whole binary file in memory and reads it through the cursor FPos. Every read calls
 * Pruefen first, which compares the needed byte count with Rest and raises through Beschaedigt. A
 * short file therefore gives an EInOutError naming the path instead of a read past the buffer.
 */
#include "timetable/haltestellen/HaltestellenBinaerDatei.h"

#include <filesystem>
#include <system_error>

#include "foundation/system/BinaerWerte.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"

THStBinaerDatei::THStBinaerDatei(const std::string& pfad) : FPfad(pfad) {
    std::error_code ec;
    // The error_code overload does not throw, so a missing path or a folder both end in the "nicht
    // gefunden" message.
    if (!std::filesystem::is_regular_file(DateiPfad(pfad), ec))
        throw EInOutError(pfad, "Datei " + PfadFuerAnzeige(pfad) + " nicht gefunden.");
    FDaten = GanzeDateiLesen(pfad);
}

void THStBinaerDatei::Positionieren(std::size_t position) {
    // A position equal to the size is allowed and makes AmEnde true.
    if (position > FDaten.size())
        Beschaedigt("Position " + std::to_string(position) + " hinter dem Dateiende");
    FPos = position;
}

void THStBinaerDatei::Pruefen(std::size_t n, const char* was) const {
    // Comparing with Rest rather than FPos + n keeps the test free of size_t overflow for a huge
    // n.
    if (n > Rest())
        Beschaedigt(std::string(was) + " an Position " + std::to_string(FPos) + " braucht " +
                    std::to_string(n) + " Bytes, vorhanden sind " + std::to_string(Rest()));
}

std::uint8_t THStBinaerDatei::Byte() {
    Pruefen(1, "Byte");
    return static_cast<std::uint8_t>(FDaten[FPos++]);
}

std::int32_t THStBinaerDatei::Int32() {
    Pruefen(4, "Zahl");
    // LeInt32 decodes the four bytes little-endian.
    const std::int32_t wert = LeInt32(reinterpret_cast<const std::uint8_t*>(FDaten.data() + FPos));
    FPos += 4;
    return wert;
}

std::string THStBinaerDatei::Zeichen(std::size_t n) {
    Pruefen(n, "Text");
    std::string text = FDaten.substr(FPos, n);
    FPos += n;
    return text;
}

void THStBinaerDatei::Ueberspringen(std::size_t n) {
    Pruefen(n, "Datensatz");
    FPos += n;
}

void THStBinaerDatei::Beschaedigt(const std::string& detail) const {
    throw EInOutError(FPfad, "Die Datei ist unvollständig oder beschädigt (" + detail + ").");
}
