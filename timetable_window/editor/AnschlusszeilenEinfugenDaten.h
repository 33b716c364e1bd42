#pragma once
// The parameters for filling connection rows from copied rows of another line ("Als Abfahrt-
// Anschlusszeile einfügen", "Als Ankunft-Anschlusszeile einfügen"). The timetable window keeps one
// object for its whole life, so the values confirmed last are offered again.
#include <cstdlib>

class TAnschlusszeilenEinfugenDaten {
public:
    // The ranges of the spin buttons.
    static constexpr int RefZeileMin = -1000;
    static constexpr int RefZeileMax = 1000;
    static constexpr int UmstZeitMin = -3200;
    static constexpr int UmstZeitMax = 3200;

    TAnschlusszeilenEinfugenDaten() { Clear(); }
    void Clear() {
        RefZeile = -1;
        MinUmstZeit = 3;
        MaxUmstZeit = 62;
    }
    void Assign(const TAnschlusszeilenEinfugenDaten& quelle) { *this = quelle; }
    bool operator==(const TAnschlusszeilenEinfugenDaten&) const = default;

    // The reference row with the sign of the variant, its amount kept: negative for departure rows
    // (counted up from the first marked row), positive for arrival rows (down from the last marked row).
    void RefZeileFurVariante(bool abfahrt) { RefZeile = abfahrt ? -std::abs(RefZeile) : std::abs(RefZeile); }

    int RefZeile = -1;     // relative reference row
    int MinUmstZeit = 3;   // minimum transfer time, minutes
    int MaxUmstZeit = 62;  // maximum transfer time, minutes
};
