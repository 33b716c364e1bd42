#pragma once
// A list of journeys (owning) with what the result window and the search need: sorting in six modes
// with fixed tie-break chains, removal of duplicates, the filters, the largest number of legs, the
// platform texts, finding a route again, and turning the journeys back into line combinations for a
// follow-up search.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "foundation/listen/MyList.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/FahrtenSchluessel.h"

class TErweiterteEinstellungen;
class TFahrtwunsch;
class THaltestellen;
class TFertigeKombinationen;
class TMehrUmstZeitStrecke;
struct TPlanerUmgebung;

class TFahrten : public TMyList<TFahrt> {
public:
    // Sort modes.
    static constexpr std::uint8_t NachAbfahrt = 1;       // "Nach A&bfahrtszeit"
    static constexpr std::uint8_t NachAnkunft = 2;       // "Nach A&nkunftszeit"
    static constexpr std::uint8_t NachFahrzeit = 3;      // "Nach &Fahrzeit"
    static constexpr std::uint8_t NachLinienanzahl = 4;  // "Nach &Linienanzahl"
    static constexpr std::uint8_t NachMobilitaet = 5;    // "Nach &Mobilität"
    static constexpr std::uint8_t NachAbfahrtAufsteigend = 6;
    // Combinations KombinationenBilden gives at most.
    static constexpr int MaxKombinationen = 160;

    TFahrt* GetItem(int index) const { return Items(index); }
    // MaxTeilFahrten := the largest number of legs (0 for an empty list), MaxGezeigteTeilFahrten := the
    // largest number of legs as the forms show them (a ride on one trip through the via stop once).
    void MaxTeilFahrtenBerechnen();
    // Sorts by the mode's key chain (locked journeys first); the request gives the time kind, its
    // environment the basic setting FahrenStattWarten. With doppelteEntfernen duplicates go afterwards.
    void Sort(std::uint8_t modus, const TFahrtwunsch& wunsch, bool doppelteEntfernen);
    // Of neighbours that are the same journey (equal fingerprint and equal values) the last one stays.
    void DoppelteEntfernen();
    // The list becomes the journeys given, in that order: each is a journey of the list or a new one the
    // list takes over; the journeys of the list not given are freed.
    void NeuOrdnen(const std::vector<TFahrt*>& fahrten);
    // The same, where the caller knows which journeys of the list it gives: behalten[i] for the journey at
    // place i (as many as the list holds).
    void NeuOrdnen(const std::vector<TFahrt*>& fahrten, const std::vector<char>& behalten);
    // What Sort compares by for the mode and the request.
    static TFahrtenSortArt SortArt(std::uint8_t modus, const TFahrtwunsch& wunsch);
    // Frees every journey that is not locked.
    void NurGesperrteBehalten();
    // Frees every journey that does not pass the stop.
    void NurUeberHaltestelle(std::int32_t hst);
    // The platform texts of every leg at its boarding and alighting stop (journeys on a dated day, or on
    // the Saturday or Sunday day type).
    void GleisTexteSetzen(const TPlanerUmgebung& umgebung);
    bool EnthaeltCheckSum(std::int32_t wert) const;
    // The first journey whose route matches, -1 when none.
    int StreckeSuchen(const TMehrUmstZeitStrecke& strecke) const;
    // The line combinations of the journeys (at most 160, no two equal) for a follow-up search;
    // rueckfahrt reverses each combination and swaps its direction letters.
    void KombinationenBilden(bool rueckfahrt, const TFahrtwunsch& wunsch,
                             TFertigeKombinationen& kombinationen) const;

    // The journey box (planner/fahrt/Fahrtenbox.cpp): the count and the journeys. Loading empties the list
    // first, binds the journeys to the stop list and recomputes MaxTeilFahrten afterwards, also when a
    // damaged file (EInOutError naming dateiName) ends it: the journeys read until then stay.
    void SaveToStream(std::ostream& stream, const std::string& dateiName = {}) const;
    void LoadFromStream(std::istream& stream, const THaltestellen* haltestellen,
                        const std::string& dateiName = {});
    // Writes the list as a journey box; without a name a save dialog asks for one (nothing is written for
    // an empty list without a name). The file name written, empty when nothing was written; errors are
    // shown. The extended settings (may be none) give the dialog's folder and keep the name.
    std::string Speichern(const std::string& dateiName, TErweiterteEinstellungen* erweitert);
    // Empties the list and reads the journey box; the file name read, empty when the file cannot be
    // opened (not reported) or its content is refused (reported).
    std::string Laden(const std::string& dateiName, const THaltestellen* haltestellen);

    std::int32_t MaxTeilFahrten = 0;
    std::int32_t MaxGezeigteTeilFahrten = 0;
    std::uint8_t SortModus = 0;
    // Set by the search window's buttons; the chaining stops adding journeys.
    bool Abbrechen = false;

private:
    // Frees the journeys the test selects, packs and recomputes MaxTeilFahrten.
    template <class Weg>
    void Entfernen(Weg weg);
};

// The key chain of a sort: negative when a goes before b.
int FahrtenVergleich(const TFahrt* a, const TFahrt* b, std::uint8_t modus, std::uint8_t zeitArt,
                     bool fahrenStattWarten);

// The key of a journey in the sort of the mode.
TFahrtSchluessel FahrtSchluessel(const TFahrt& fahrt, const TFahrtenSortArt& art);
