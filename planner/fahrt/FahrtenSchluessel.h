#pragma once
// The sort keys of the journey list. A sort mode compares two journeys by a chain of values (the key
// chain); the key of a journey holds those values, each turned so that the smaller one goes first. The
// system's quicksort over the keys gives the list's order, equal keys included (NachSchluesselnSortieren).
//
// The key list of a sort (TSchluesselListe) gets the same order cheaper: every key is packed into two
// words, order-preserving, and the quicksort runs over records of packed key and position, so that a
// comparison is two word compares. Equal keys are common (journeys that differ only in a change's times
// share every value of the chain), so no other sort may take the quicksort's place. Where a key does not
// fit its fields or an entry is missing, the quicksort compares the full keys.
#include <array>
#include <compare>
#include <cstdint>
#include <limits>
#include <vector>

struct TFahrtDaten;

// What a sort compares by: the mode, the request's time kind and the basic setting FahrenStattWarten.
struct TFahrtenSortArt {
    std::uint8_t Modus = 0;
    std::uint8_t ZeitArt = 0;
    bool FahrenStattWarten = false;
};

// The values of a mode's key chain for one journey, each turned so that the smaller one goes first: two
// journeys compare as their keys compare element by element (FahrtenVergleich). A sort reads every
// journey's values once instead of at every comparison.
struct TFahrtSchluessel {
    std::array<std::int64_t, 10> Werte{};
    auto operator<=>(const TFahrtSchluessel&) const = default;
};

// The key of a journey from the values its sort keys read (first departure, last arrival, legs).
TFahrtSchluessel FahrtSchluessel(bool gesperrt, std::int32_t abfahrt, std::int32_t ankunft, int teile,
                                 const TFahrtDaten& daten, const TFahrtenSortArt& art);

// An entry of a sort by keys: a missing journey (Leer) compares equal to everything, as in FahrtenVergleich.
struct TSchluesselEintrag {
    TFahrtSchluessel Schluessel;
    bool Leer = false;
};

// Sorts the positions 0 .. n-1 of the entries (reihenfolge, filled here) with the system's quicksort by
// their keys: the order is the one TFahrten::Sort gives journeys in that list order. Only the first
// `behalten` places are sorted so (for a list cut there); the places after them hold the rest in no order.
void NachSchluesselnSortieren(const std::vector<TSchluesselEintrag>& eintraege, std::vector<int>& reihenfolge,
                              int behalten = std::numeric_limits<int>::max());

// A key of a mode packed into two words: the values of its chain one after the other, the first one
// highest, each shifted by a fixed amount into a bit field of fixed width. Two packed keys of the same
// mode compare as the keys do.
struct TKurzSchluessel {
    std::uint64_t Hoch = 0;
    std::uint64_t Tief = 0;
    auto operator<=>(const TKurzSchluessel&) const = default;
};

// The packed key of the mode; false when a value does not fit its field.
bool KurzSchluessel(const TFahrtSchluessel& schluessel, std::uint8_t modus, TKurzSchluessel& kurz);

// The keys of a list to be sorted, in list order, as a list of journeys is sorted and cut again and again
// (the chaining's pass) or sorted once (TFahrten::Sort). Keys are registered by number: the entries of a
// list that share a key (the chaining's journeys of the same legs) register it once and append its number.
// A sort ranks the registered keys (equal keys one rank) and runs the quicksort over records of rank and
// position, one word each: the comparisons come out as over the keys, so the order is the same.
class TSchluesselListe {
public:
    // Empties the list and its keys for keys of the mode (keeps its memory).
    void Leeren(std::uint8_t modus);
    // Appends an entry, its key registered for it alone.
    void Anhaengen(const TSchluesselEintrag& eintrag);
    // Registers a key; its number is valid until Leeren.
    int SchluesselNr(const TFahrtSchluessel& schluessel);
    // Appends an entry with a registered key.
    void AnhaengenNr(int nr);
    int Anzahl() const { return static_cast<int>(FNr.size()); }
    // The positions of the entries in the order NachSchluesselnSortieren gives them, with its bound
    // `behalten` (the places from behalten on hold the rest in no order).
    void Sortieren(std::vector<int>& reihenfolge, int behalten = std::numeric_limits<int>::max());
    // The list becomes the entries at the positions given, in that order (the keys stay registered).
    void Behalten(const std::vector<int>& positionen);
    // Whether the last Sortieren compared the full keys (an entry missing or a key not packed).
    bool MitVollenSchluesseln() const { return FVolleSchluessel; }

private:
    static constexpr int KeinSchluessel = -1;  // the number of a missing entry
    // The ranks of the registered keys, the numbers registered since the last ranking merged in.
    void RaengeBilden();

    std::vector<int> FNr;                 // per entry its key number
    std::vector<TFahrtSchluessel> FVoll;  // per key number its key
    std::vector<TKurzSchluessel> FKurz;   // per key number its packed key
    std::uint8_t FModus = 0;
    bool FKurzGueltig = true;  // every entry is there and its key packed
    bool FVolleSchluessel = false;
    std::vector<int> FGeordnet;                       // the key numbers ranked, by their packed keys
    std::vector<int> FNeuGeordnet;                    // RaengeBilden's buffer
    std::vector<std::uint32_t> FRang;                 // per key number ranked its rank
    std::vector<std::uint64_t> FSaetze;               // Sortieren's records: rank in the high word
    std::vector<TSchluesselEintrag> FVolleEintraege;  // Sortieren's entries with full keys
    std::vector<int> FAlteNr;                         // Behalten's buffer
};
