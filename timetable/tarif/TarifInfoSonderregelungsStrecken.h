#pragma once
// The stop sequences of the tariff information file (TARIFINF.LST) with special fare rules:
//   N  "N:<stop>,<stop>,..."  a sequence with the local-area special rule
//   I  "I:<stop>,<stop>,..."  a sequence with the part-route special rule
// Each line gives one sequence of stop numbers (a comma text), in file order.
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyList.h"

// The sequences of the lines of one tag.
class TSonderregelungsStrecken : public TMyList<TIntegerList> {
public:
    // Frees all entries and reads the lines of the tag longer than 2 characters. A line with an item that
    // is no integer is skipped and reported after the read (see timetable/tarif/TarifInfo.h).
    void LoadFromFile(const std::string& dateiName);

protected:
    explicit TSonderregelungsStrecken(char kennung) : FKennung(kennung) {}

private:
    char FKennung;
};

// N lines.
class TNahbereichsSonderregelungsStrecken : public TSonderregelungsStrecken {
public:
    TNahbereichsSonderregelungsStrecken() : TSonderregelungsStrecken('N') {}
    // False for an empty list; true when some sequence begins with exactly these stops in this order.
    bool IstNahbereichsStrecke(const TIntegerList& haltestellen) const;
};

// I lines.
class TTeilstreckenSonderregelungsStrecken : public TSonderregelungsStrecken {
public:
    TTeilstreckenSonderregelungsStrecken() : TSonderregelungsStrecken('I') {}
    // True when some sequence contains these stops as one contiguous run in this order.
    bool IstTeilstrecke(const TIntegerList& haltestellen) const;
};
