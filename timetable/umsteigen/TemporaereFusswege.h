#pragma once
// The temporary footpath line of a journey search in the stop list. When a start or destination is no
// stop, the search enters a footpath line ("F998", "F999") into the line lists (`Linien`) of the stops
// near the place, and removes it again before the next search; the stop table and the line table take the
// same line (THaltestellenTabelle, TLinienTabelle).
//
// Entering appends to a stop's line list: the footpath's name, then each line of the place's entry that
// the list does not hold yet, then the end mark "#". Removing deletes from the footpath's name up to and
// including the next "#", so the list returns exactly to what it was; a list that becomes empty is freed.
#include <string>

class THaltestellen;
class TOrtsHaltestellen;

// The end mark of a temporary group in a stop's line list.
inline constexpr const char* TemporaereLinieEndmarke = "#";

// Nothing when linie is empty. For each entry of ortsHaltestellen whose number names a stop: creates the
// stop's line list when it has none, appends linie, each line of the entry's line list that the stop's
// list does not hold yet, and "#".
void TemporareLinieEintragen(THaltestellen& haltestellen, const std::string& linie,
                             const TOrtsHaltestellen* ortsHaltestellen);

// Nothing when linie is empty. For each stop whose line list holds linie: deletes every group from linie up
// to and including the next "#" (or to the end of the list); an emptied list is freed.
void TemporareLinieEntfernen(THaltestellen& haltestellen, const std::string& linie);
