#pragma once
// The minutes of a plan row across the day's trips, as the trip lookups read them cell by cell: where
// the cells let passengers board (or alight), in minutes after midnight (FahrtEinstiegZeitMin,
// FahrtAusstiegZeitMin). Read once per row and kept while the plan is held, so that the loops over trips
// compare plain numbers; and the trip lookup of FahrtSuchen over them.
#include <cstdint>
#include <vector>

class TFahrtwunsch;
class TLinienPlan;
struct TFahrtSuchErgebnis;
struct TPlanerUmgebung;

struct TZeilenZeiten {
    bool Gelesen = false;
    bool Steigend = true;                // the minutes of Fahrten never fall (along the trip numbers)
    std::vector<std::int16_t> ProFahrt;  // by trip number (entry 0 unused), -1 no time
    std::vector<std::int16_t> Fahrten;   // the trips with a time, ascending
    std::vector<std::int16_t> Minuten;   // their minutes
};

// The rows of one plan read so far, two per row (boarding, alighting).
class TPlanZeilenZeiten {
public:
    // Forgets every row (the plan was fetched anew or another plan takes its place).
    void Leeren() { FZeilen.clear(); }
    // The minutes of the row of the plan, read on first use; a row outside the plan has none.
    const TZeilenZeiten& Zeile(const TLinienPlan& plan, int zeile, bool einstieg);

private:
    std::vector<TZeilenZeiten> FZeilen;
};

// The trip FahrtSuchen finds between two rows, in numbers (times hhmm).
struct TFahrtZeiten {
    int Fahrt = 0;
    int Abfahrt = -1;
    int Ankunft = -1;
};

// FahrtSuchen's lookup (the same arguments, the same trip, the same checks in the same order, so the
// same special-day questions) over the rows' minutes: trips without a time at a row are no candidates
// there either, and where both rows are sorted, no continued trip is asked for and the minutes of the
// row never fall, the first candidate is found by binary search (no earlier trip can be one); otherwise
// the trips are scanned as FahrtSuchen scans them. A footpath or night-bus plan (one trip; minutes that
// depend on the requested time) is asked through FahrtSuchen itself, with ergebnis as its room. False
// when FahrtSuchen's status would not be Gefunden.
bool FahrtNachZeilenZeiten(const TPlanerUmgebung& umgebung, const TLinienPlan& plan,
                           TPlanZeilenZeiten& zeilen, TFahrtwunsch& wunsch, int einstieg, int ausstieg,
                           int zeit, bool ankunft, int weiterFahrt, int weiterZeit,
                           TFahrtSuchErgebnis& ergebnis, TFahrtZeiten& fahrt);
