/*
 * Reads a whole binary file into memory when constructed, then reads from it through a cursor
 * (FPos): single bytes, little-endian 32-bit numbers, fixed-length text, and skipped records.
 * Every read first checks the bytes left through Pruefen. A short or corrupt file ends in an
 * EInOutError that names the file, so no read ever runs past the data.
 */
#include "timetable/HaltestellenBinaerDatei.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "foundation/Fehler.h"
#include "foundation/Pfade.h"

THStBinaerDatei::THStBinaerDatei(const std::string& pfad) : FPfad(pfad) {
    // A missing file and a file that cannot be opened both give the same "nicht gefunden" error;
    // only a failure while reading gives the "kann nicht gelesen werden" message.
    const std::filesystem::path datei = DateiPfad(pfad);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(datei, ec))
        throw EInOutError(pfad, "Datei " + pfad + " nicht gefunden.");
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) throw EInOutError(pfad, "Datei " + pfad + " nicht gefunden.");
    FDaten.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
    if (ein.bad()) throw EInOutError(pfad, "Die Datei kann nicht gelesen werden.");
}

void THStBinaerDatei::Positionieren(std::size_t position) {
    // Position equal to the size is allowed and leaves zero bytes to read; only positions past the
    // end are corrupt.
    if (position > FDaten.size())
        Beschaedigt("Position " + std::to_string(position) + " hinter dem Dateiende");
    FPos = position;
}

void THStBinaerDatei::Pruefen(std::size_t n, const char* was) const {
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
    std::uint32_t wert = 0;
    // The bytes are combined from the highest address down, so the file holds the number least
    // significant byte first: bytes 01 02 00 00 give 0x0201 = 513.
    for (int i = 3; i >= 0; --i)
        wert = (wert << 8) | static_cast<std::uint8_t>(FDaten[FPos + static_cast<std::size_t>(i)]);
    FPos += 4;
    return static_cast<std::int32_t>(wert);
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
