/*
 * Reads binary records field by field straight from a stream, each read checking that all its
 * bytes arrived and otherwise throwing EInOutError built from the file kind's TStromBeschaedigung
 * texts. The writer appends the same little-endian layouts to an in-memory buffer that Schreiben
 * sends in one write. Anzahl checks a stored record count against the bytes left in the stream, so
 * a damaged count is reported before any loop tries to read that many records.
 */
#include "foundation/system/StromFelder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <istream>
#include <ostream>

#include "foundation/system/BinaerWerte.h"
#include "foundation/system/Fehler.h"

namespace {

// The bytes between the read position and the end of the stream.
std::int64_t RestBytes(std::istream& stream) {
    const std::istream::pos_type position = stream.tellg();
    // tellg gives -1 on a failed or unseekable stream; 0 bytes left then makes any positive count
    // fail Anzahl.
    if (position < 0) return 0;
    stream.seekg(0, std::ios::end);
    const std::istream::pos_type ende = stream.tellg();
    // The read position is restored, so measuring does not consume anything.
    stream.seekg(position);
    return ende < position ? 0 : static_cast<std::int64_t>(ende - position);
}

}  // namespace

void TStromLeser::Beschaedigt(const std::string& detail) const {
    throw EInOutError(FDateiName, FBeschaedigung.Anfang + detail + FBeschaedigung.Ende);
}

void TStromLeser::Bytes(char* ziel, std::size_t n, const char* was) {
    FStream.read(ziel, static_cast<std::streamsize>(n));
    // A short read, as at the end of the file, reports the field name followed by Fehlt.
    if (static_cast<std::size_t>(FStream.gcount()) != n) Beschaedigt(std::string(was) + FBeschaedigung.Fehlt);
}

std::int32_t TStromLeser::Int32(const char* was) {
    std::array<std::uint8_t, 4> b{};
    Bytes(reinterpret_cast<char*>(b.data()), b.size(), was);
    return LeInt32(b.data());
}

std::int16_t TStromLeser::Int16(const char* was) {
    std::array<std::uint8_t, 2> b{};
    Bytes(reinterpret_cast<char*>(b.data()), b.size(), was);
    return LeInt16(b.data());
}

std::uint8_t TStromLeser::Byte(const char* was) {
    char c = 0;
    Bytes(&c, 1, was);
    return static_cast<std::uint8_t>(c);
}

double TStromLeser::Datum(const char* was) {
    std::array<std::uint8_t, 8> b{};
    Bytes(reinterpret_cast<char*>(b.data()), b.size(), was);
    std::uint64_t u = 0;
    // Byte 0 ends up lowest: bytes 00 00 00 00 00 00 F0 3F give 0x3FF0000000000000, which bit_cast
    // turns into 1.0.
    for (int i = 7; i >= 0; --i) u = u << 8 | b[static_cast<std::size_t>(i)];
    return std::bit_cast<double>(u);
}

std::string TStromLeser::KurzText(int n, const char* was) {
    // Always n + 1 bytes, whatever the length byte says: n = 60 reads 61.
    std::string feld(static_cast<std::size_t>(n) + 1, '\0');
    Bytes(feld.data(), feld.size(), was);
    const int laenge = static_cast<unsigned char>(feld[0]);
    if (laenge > n) Beschaedigt(std::string(was) + ": Länge " + std::to_string(laenge));
    return feld.substr(1, static_cast<std::size_t>(laenge));
}

std::int32_t TStromLeser::Anzahl(std::int64_t mindestBytes, const char* was) {
    const std::int32_t n = Int32(was);
    // 100 bytes left and mindestBytes 12 allow at most 8 records, so 9 is damaged; mindestBytes
    // must be above 0.
    if (n < 0 || n > RestBytes(FStream) / mindestBytes)
        Beschaedigt(std::string(was) + " " + std::to_string(n) + " passt nicht zur Dateigröße");
    return n;
}

void TStromSchreiber::Int32(std::int32_t wert) {
    LeInt32Anhaengen(FBytes, wert);
}

void TStromSchreiber::Int16(std::int32_t wert) {
    LeInt16Anhaengen(FBytes, wert);
}

void TStromSchreiber::Byte(std::uint8_t wert) {
    FBytes.push_back(static_cast<char>(wert));
}

void TStromSchreiber::Datum(double wert) {
    const auto u = std::bit_cast<std::uint64_t>(wert);
    // Least significant byte first, the order Datum reads.
    for (int i = 0; i < 8; ++i) FBytes.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

void TStromSchreiber::KurzText(const std::string& text, int n) {
    // "Hallo" with n = 10 writes 05, the five letters and five zeros, 11 bytes in all; the length
    // byte holds laenge only while n stays below 256.
    const std::size_t laenge = std::min(text.size(), static_cast<std::size_t>(n));
    FBytes.push_back(static_cast<char>(laenge));
    FBytes.append(text, 0, laenge);
    FBytes.append(static_cast<std::size_t>(n) - laenge, '\0');
}

void TStromSchreiber::Schreiben(std::ostream& stream, const std::string& dateiName) {
    stream.write(FBytes.data(), static_cast<std::streamsize>(FBytes.size()));
    // On failure the exception comes before clear, so the buffer still holds the bytes.
    if (!stream) throw EInOutError(dateiName, "Schreibfehler");
    FBytes.clear();
}
