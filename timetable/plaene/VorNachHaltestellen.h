#pragma once
// Neighbouring stops over all trips of line timetables: for every stop the pairs (stop served just before,
// stop served just after) and the line. The transfer tool of the timetable window collects them
// (TLinienPlan::VorNachHaltestellenSammeln) and gives the stops where lines branch their line lists
// (LinienAnVerzweigungen).
#include <cstdint>
#include <string>

#include "foundation/listen/MyList.h"

class THaltestelle;
class THaltestellen;
class TIntegerList;
class TLinienliste;
class TMyStringList;

class THaltestellenVorNachEintrag {
public:
    std::int32_t VorHSt = 0;   // stop number served just before, 0 = none
    std::int32_t NachHSt = 0;  // stop number served just after, 0 = none
    std::string Linie;         // line name (with direction letter)
};

class THaltestellenVorNachEintrage : public TMyList<THaltestellenVorNachEintrag> {
public:
    // False for an empty list; else true when some entry's unordered neighbour pair differs from the
    // first entry's.
    bool HatVerschiedeneNachbarn() const;
    // Empties the list and adds each entry's line without direction letter, each once.
    void LinienNamen(TMyStringList& linien) const;
    // True when an entry with the same three values exists.
    bool Enthaelt(std::int32_t vorHSt, std::int32_t nachHSt, const std::string& linie) const;
};

class TVorNachHaltestelle {
public:
    THaltestellenVorNachEintrage Eintrage;
    std::int32_t HStNummer = 0;
    THaltestelle* Haltestelle = nullptr;  // not owned
};

class TVorNachHaltestellen : public TMyList<TVorNachHaltestelle> {
public:
    // Position of the stop's entry (linear), -1 when none.
    int IndexOfNummer(std::int32_t nummer) const;
    TVorNachHaltestelle* FindNummer(std::int32_t nummer) const;
};

// For every stop of the list from position 1 on (with a filter, only the stops whose number is in it):
// frees its line list, then gives it a new one with the lines of its neighbour entries when those have
// different neighbour pairs; sorted by the line list's order when one is given.
void LinienAnVerzweigungen(THaltestellen& haltestellen, const TVorNachHaltestellen& vorNach,
                           const TIntegerList* filter, const TLinienliste* linienliste);
