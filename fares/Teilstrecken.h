#pragma once
// Part routes ("Teilstrecken"): the stretches of a tariff route between two fare stages, numbered along the
// route, so that the fare-level rules can tell whether a passenger stays within one part route.
//
// TTeilstreckenNummern holds one pair (A, B) per stop of a tariff route: A is the part route the stop
// belongs to; at a fare stage, B is the part route that ends there. -1 means none; 100 stands for a part
// route without a number yet (the stretch before the first fare stage, or one after a stop without
// fare-stage data), which Vervollstaendigen replaces where a neighbouring number tells which it is.
// THStTeilstrecken holds a whole tariff route: its stops with their pairs, position for position.
#include <cstdint>

#include "foundation/listen/IntegerList.h"

class TTarifPunkt;

// The placeholder of a part route that has no number yet.
constexpr std::int32_t TeilstreckeOhneNummer = 100;

struct TTeilstreckenPaar {
    std::int32_t A = -1;
    std::int32_t B = -1;
    bool operator==(const TTeilstreckenPaar&) const = default;
};

class TTeilstreckenNummern {
public:
    void Clear();
    void Assign(const TTeilstreckenNummern& quelle);
    // The smaller of the two lists' counts.
    int Count() const;
    bool IsEmpty() const { return Count() == 0; }
    // The pair at i; (-1, -1) outside 0 .. Count - 1.
    TTeilstreckenPaar Get(int i) const;
    void Add(std::int32_t a, std::int32_t b);
    // Adds the pair of the next stop from its fare-stage marker v (-1 no data, 0 no fare stage, 1 to 99 a
    // fare stage): -1 gives (-1, -1); 0 continues the last part route (100 at the start or after -1); a fare
    // stage starts part route v and ends the one before (unless it is v already).
    void Hinzufugen(std::int32_t zahlgrenze);
    // Numbers the leading placeholder from the part routes after it (one below a rising numbering, one
    // above a falling one, when that number is nowhere in use), then gives the stop that ends a run of
    // numbered stops at a fare stage the part route it was travelled on.
    void Vervollstaendigen();

    TIntegerList NummernA;
    TIntegerList NummernB;
};

class THStTeilstrecken {
public:
    void Clear();
    void Assign(const THStTeilstrecken& quelle);
    // The smaller of the counts of the stops and of the pairs.
    int Count() const;
    // The first position whose stop is the given one and whose pair holds one of the point's part routes
    // (Teilstrecke1, then Teilstrecke2, each only when set); -1 when there is none.
    int Position(std::int32_t haltestelle, const TTarifPunkt& punkt) const;

    TIntegerList Haltestellen;  // stop numbers of the route (the plan's first stop-number column)
    TTeilstreckenNummern Nummern;
};
