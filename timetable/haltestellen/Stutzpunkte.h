#pragma once
// Support points: coordinate pairs that are no stop of their own. A negative number -n is the rail position
// of stop n (used instead of the stop's own coordinates for the rail modes 1 to 4); a positive number that
// no stop has is a plain route point. The stop list holds them (THaltestellen::Stutzpunkte).
#include <cstdint>

#include "foundation/listen/MyList.h"

class TStutzpunkt {
public:
    TStutzpunkt() = default;
    TStutzpunkt(std::int32_t nummer, std::int32_t x, std::int32_t y) : Nummer(nummer), X(x), Y(y) {}

    std::int32_t Nummer = 0;
    // Gauss-Krüger easting and northing.
    std::int32_t X = -1;
    std::int32_t Y = -1;
};

class TStutzpunkte : public TMyList<TStutzpunkt> {
public:
    // The first support point with the number (linear), nullptr when none.
    TStutzpunkt* FindNummer(std::int32_t nummer) const;
};
