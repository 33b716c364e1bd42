#pragma once
// What the whole-timetable store held of one plan at a moment: the key and the bytes of its stored record.
// Two stands of one key differ exactly when a save changed, added or removed the stored plan between them,
// whichever program saved; a window keeps the stand of the plan it read to tell at its save whether
// somebody else has saved that plan since (TGesamtfahrplan::GespeicherterStand).
#include <cstdint>
#include <string>

struct TPlanStand {
    std::string Linie;
    std::int32_t VTag = 0;
    bool Gespeichert = false;  // the store held a stored record of the key (a temporary plan is none)
    std::string Satz;          // the bytes of that record in the data file
    bool operator==(const TPlanStand&) const = default;
};
