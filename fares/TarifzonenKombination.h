#pragma once
// Zone combinations of season tickets: the tariff zones a season ticket must cover for a route, as the
// zone search finds them, with the validity-area code of the combination and its texts. The journey's
// fare data, the result window and the season-ticket window show them.
//
// Validity-area codes (Geltungsbereich) 0 to 17; their names are the table GeltungsbereichNamen of the
// foundation (foundation/text/Namenstabellen.h). A core zone is one of the inner area (zones 0 to 599 of the
// tariff data of kind 8); every other zone is an outer one.
#include <cstdint>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyList.h"

class TMyStringList;

// The fare period in force: the basic setting TarifPeriode, -1 while no settings exist.
int AktuelleTarifPeriode();

// The zone numbers of one combination in the order they were added.
class TTarifzonenKombination : public TIntegerList {
public:
    using TIntegerList::TIntegerList;

    // False for none or a different count; else whether the values are equal position by position.
    bool IstGleich(const TTarifzonenKombination* andere) const;

    // Number of core zones and of outer zones.
    int KernbereichAnzahl() const;
    int AussenAnzahl() const;
    // Number of distinct rings of the zones; 0 when a zone has no ring.
    int Ringanzahl() const;

    // The validity-area code a season ticket for this combination needs (fare period read at the call).
    int Geltungsbereich() const;
    // The text of that validity area, trimmed ("Tarifzonen 605 701", "Varnholm AB + Tarifzone 701").
    std::string GeltungsbereichText() const;
    // The zone texts joined by single blanks.
    std::string ZonenText() const;
    // Empties the list and fills it with every validity-area code that covers the combination: its own code
    // first, then the others in the order 1, 2, 3, 4, 6, 8, 10, 5, 7, 9, 11 and, when its zones have rings,
    // 12 to 16 and 17. Empty for code 0.
    void Zeitkartenarten(TIntegerList& codes) const;
    // The ring count (Ringanzahl). With a list: it is emptied and receives the ring letters ascending,
    // unless a zone has no ring.
    int Tarifringe(TMyStringList* ringe) const;
    // The sort key of the combination lists: over the zones whose text has three characters, the sum of
    // the middle digits (a middle character that is no digit adds nothing).
    int Sortierwert() const;
};

// Combinations (owned); never two equal ones.
class TTarifzonenKombinationen : public TMyList<TTarifzonenKombination> {
public:
    // Adds the combination unless an equal one is present (then it is freed); true when added.
    bool HinzufugenEindeutig(std::unique_ptr<TTarifzonenKombination> kombination);
    // Clears; with a source, adds a copy of each of its combinations through HinzufugenEindeutig.
    void Assign(const TTarifzonenKombinationen* quelle);
    // Ascending by Sortierwert with the system lists' quicksort (combinations with equal keys end where
    // its middle-element pivot leaves them, not in a stable order).
    void Sortieren();
};
