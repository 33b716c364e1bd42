#pragma once
// The popup of recently used places at the start and destination of the request panel: which entries of
// the list are offered (those that still name their place) with which caption, and what choosing one
// does to the place.
#include <string>
#include <vector>

class THaltestellen;
class TOrt;
class TZuletztBenutzteOrte;
class TZuletztBenutzterOrt;

struct TZuletztBenutztEintrag {
    int Index = 0;          // the entry's position in the list
    int Kategorie = 0;      // the place kind (1 a stop)
    std::string Beschriftung;
};

// The entries still valid, in list order: a stop by its long name without marker, any other place by
// its stored name.
std::vector<TZuletztBenutztEintrag> ZuletztBenutztEintraege(const TZuletztBenutzteOrte& orte,
                                                            const THaltestellen& haltestellen);

// Makes the place the entry's place: a stop by its number; any other place filled from its record of the
// category file (stop number 0).
void ZuletztBenutztUebernehmen(TOrt& ort, const TZuletztBenutzterOrt& eintrag, const THaltestellen& haltestellen);
