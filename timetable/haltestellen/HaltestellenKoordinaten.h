#pragma once
// The record form of "HStKoor.dat": 12 bytes per point, little-endian int32 stored northing, stored point
// number, stored easting. The stored values are shifted by fixed constants, kept here for the reader
// (THaltestellen::LoadKoordinaten) and any writer:
//   number = (stored number - NummerVersatz) / NummerFaktor   (truncated toward zero)
//   X      = stored easting - KoordinatenVersatz
//   Y      = stored northing + KoordinatenVersatz
#include <cstdint>
#include <string>

namespace HStKoor {

constexpr int DatensatzGroesse = 12;
constexpr std::int32_t NummerVersatz = 1048573;
constexpr std::int32_t NummerFaktor = 7;
constexpr std::int32_t KoordinatenVersatz = 123457;

struct TPunkt {
    std::int32_t Nummer;
    std::int32_t X;
    std::int32_t Y;
};

// The point of the three stored values.
TPunkt Entschluesseln(std::int32_t gespeicherterNordwert, std::int32_t gespeicherteNummer,
                      std::int32_t gespeicherterOstwert);
// The 12 bytes of one record for a point (numbers of stops and support points, -32002..32002).
std::string Datensatz(std::int32_t nummer, std::int32_t x, std::int32_t y);

}  // namespace HStKoor
