#pragma once
// A recently used place is remembered by its record number, but editing a street or facility file renumbers
// the records behind a moved or removed one. The stored name tells whether the number still names the same
// place: entries whose record now has another name (or no longer exists) are dropped, with a notice.
#include <string>
#include <vector>

class THaltestellen;
class TZuletztBenutzteOrte;
class TZuletztBenutzterOrt;

// The entry still names its place: a stop entry whose stop exists, any other entry whose record in its
// category file has exactly the stored name.
bool ZuletztBenutzterOrtGueltig(const TZuletztBenutzterOrt& ort, const THaltestellen& haltestellen);

// Removes every entry that no longer names its place: a stop entry whose stop does not exist, any other
// entry whose record in its category file does not have exactly the stored name. Returns the stored names
// of the removed entries, in list order.
std::vector<std::string> ZuletztBenutzteOrtePruefen(TZuletztBenutzteOrte& orte,
                                                    const THaltestellen& haltestellen);

// The notice about removed entries; empty for none.
std::string ZuletztBenutzteOrteHinweis(const std::vector<std::string>& entfernt);
