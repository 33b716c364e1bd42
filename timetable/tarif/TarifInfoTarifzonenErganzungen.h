#pragma once
// The additional tariff points of the tariff information file (F lines of TARIFINF.LST): tariff points
// that the whole-timetable store inserts between two stops of a line,
//   F:<line>,<stop a>,<stop b>,<tariff point>[,<tariff point>...][;]
// The line is written without direction letter; each tariff point is the text form of TTarifPunkt
// ("areas;districts;zones", in double quotes when it holds blanks or commas).
#include <cstdint>
#include <string>

#include "foundation/listen/MyList.h"
#include "timetable/haltestellen/TarifPunkt.h"

class TTarifzonenErganzung {
public:
    std::string Linie;  // line name without direction letter
    std::int32_t HStA = 0;
    std::int32_t HStB = 0;
    TMyList<TTarifPunkt> Tarifpunkte;  // in file order

    TTarifPunkt* Tarifpunkt(int index) const { return Tarifpunkte.Items(index); }
    int AnzahlTarifpunkte() const { return Tarifpunkte.Count(); }
};

class TTarifzonenErganzungen : public TMyList<TTarifzonenErganzung> {
public:
    // Frees all entries and reads the F lines longer than 9 characters; a line with fewer than four items
    // is ignored. A line whose stop is no integer is skipped and reported after the read (see
    // timetable/tarif/TarifInfo.h).
    void LoadFromFile(const std::string& dateiName);

    // The first entry of the line (its direction letter stripped) between the stops a and b in either
    // order, -1 if none.
    int IndexOfErganzung(const std::string& linie, std::int32_t hstA, std::int32_t hstB) const;
    TTarifzonenErganzung* FindErganzung(const std::string& linie, std::int32_t hstA, std::int32_t hstB) const;
    // True when an entry has the line (its direction letter stripped).
    bool HatLinie(const std::string& linie) const;
};
