#pragma once
// TTarifEingabeDaten: the question the ticket assistant ("Ticketassistent") answers - the price range of
// the trips, how many trips, the 9 o'clock rule, first class, the R-Bahn with bicycles and the party of
// adults and children. A plain value: the input dialog, the ticket window and its print object each keep
// their own copy.
#include <cstdint>

class TTarifEingabeDaten {
public:
    TTarifEingabeDaten() { Clear(); }

    // Price range 0 (none), one trip, the peak hours included, second class, no R-Bahn, one adult, no child,
    // no bicycle.
    void Clear();
    void Assign(const TTarifEingabeDaten& quelle) { *this = quelle; }

    std::uint8_t Preisbereich = 0;  // price range code 0..15 (fares/PreisbereichNamen.h); 0 none chosen
    std::int32_t Fahrten = 1;       // 1..5 trips; 6 stands for more than 5
    std::int32_t UhrzeitTag = 0;    // 0 also Mon-Fri 6 to 9 o'clock; 1 not Mon-Fri between 6 and 9 o'clock
    bool ErsteKlasse = false;       // first class (older fare periods: with SchnellBus / first class)
    bool RBahn = false;             // the trips use the R-Bahn, so bicycles can be taken
    std::int32_t Erwachsene = 1;
    std::int32_t Kinder = 0;     // children aged 6 to 14
    std::int32_t Fahrrader = 0;  // kept 0 unless RBahn is set

    bool operator==(const TTarifEingabeDaten&) const = default;
};
