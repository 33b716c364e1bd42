#pragma once
// Journey requests from one start stop to every stop of a sketch's routes (for a batch journey search
// outside the program) and the colouring of the route points by the travel times it returns.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/druck/Farben.h"

class TLinienskizze;
class THaltestellen;
class TReisezeitUbersicht;

class TFahrtwunschlisteErstellenDaten {
public:
    TFahrtwunschlisteErstellenDaten() { Clear(); }
    void Clear() {
        StartNr = 0;
        Datum = 0;
        Zeit = 700;
        Zeitart = 0;
    }
    void Assign(const TFahrtwunschlisteErstellenDaten& a) { *this = a; }

    std::int32_t StartNr = 0;  // start stop
    double Datum = 0;          // days since 30.12.1899; 0 none
    std::int32_t Zeit = 700;   // HHMM
    std::int32_t Zeitart = 0;  // 0 departure from, 1 arrival by
};

inline constexpr const char* FahrtwunschlisteKopf =
    "STARTKAT;STARTNR;STARTNAME;ZIELKAT;ZIELNR;ZIELNAME;UBERHST;DATUM;SZZEIT1;SZZEIT2;ZEITART";

// The header and one request line per real stop of the routes (sign dropped), each stop once in the
// order in which the routes first reach it, the start stop left out.
std::vector<std::string> FahrtwunschlisteZeilen(const TLinienskizze& skizze, const THaltestellen& hst,
                                                const TFahrtwunschlisteErstellenDaten& daten);

// The colour of a travel time in minutes: ten-minute bands up to 89, black otherwise.
TFarbe ReisezeitFarbe(std::int32_t dauer);

// Colours every route point whose stop (sign dropped) has a row of the table (the last matching row
// counts): fill and outline in the travel-time colour, radius 0.1 cm; such a route turns silver.
void ReisezeitenAnwenden(TLinienskizze& skizze, const TReisezeitUbersicht& tabelle);
