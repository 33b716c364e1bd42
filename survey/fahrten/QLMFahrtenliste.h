#pragma once
// Survey trip lists: TQLMFahrtenliste, a semicolon table of TQLMFahrt with the 41 columns of a trip list,
// and TQLMFahrtenlisteZus, the merged survey sheet with weekday columns and the surveyors' empty columns
// (61 columns). Files are read against their own header line; a save writes the declared columns.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/listen/MyStringList.h"
#include "foundation/tabellen/QDSTabelle.h"
#include "survey/fahrten/QLMFahrt.h"

// The columns of a trip list and of a merged survey sheet.
extern const char* const QLMFahrtenlisteSpalten;
extern const char* const QLMFahrtenlisteZusSpalten;

// Bounds of the equivalence search (AequivalenzgruppenSuchen).
struct TQLMAequivalenzGrenzen {
    // The vectors of representatives tried per key before the search turns to an approximate cover (a key
    // of 30 dissimilar trips then takes about a fifth of a second, bench/AequivalenzgruppenBench.cpp).
    std::int64_t MaxVektoren = 1000000;
    // Asked now and then; true stops the search (the keys not yet handled keep their groups).
    std::function<bool()> Abbrechen;
};

class TQLMFahrtenliste : public TQDSTabelle {
public:
    explicit TQLMFahrtenliste(std::int32_t tag = 0);

    // The trip at a position (0-based, within the list).
    TQLMFahrt* GetFahrt(int index) const;
    // The last trip; nullptr for an empty list.
    TQLMFahrt* LetzteFahrt() const;
    // Sorts by the order |modus| (1, 2 or 3; other values sort nothing), then reverses the whole list
    // for a negative mode. The mode is remembered in every case.
    void Sortieren(int modus);
    std::int32_t SortModus = 0;

    // Groups the trips of each key (line, day kind, time layer) whose served stops are alike: sets
    // AQUIVGRP (and, in the Drevenstadt edition, VZEIT). Sorts the list by the order of mode 2 (the
    // remembered mode stays). Warnings (a key covered only approximately) are appended to warnungen.
    void AequivalenzgruppenSuchen(TMyStringList* warnungen = nullptr,
                                  const TQLMAequivalenzGrenzen& grenzen = {});

    // Adds the feeder and following trips of every trip (VORANFRT, FOLGEFRT); existing entries stay.
    void AnschlussfahrtenSuchen();
    // Sets FAHRERZ of every trip: its unit (line, day kind, time layer) is small enough for the driver
    // to count.
    void FahrerzaehlungSuchen();

protected:
    // The sort of the orders 1 to 3 without reversing or remembering.
    void NachModusSortieren(int modus);
};

class TQLMFahrtenlisteZus : public TQLMFahrtenliste {
public:
    explicit TQLMFahrtenlisteZus(std::int32_t tag = 0);

    // New FRTID for every trip: day code, line, direction letter and a running number per group
    // ("MF_12H_001").
    void FahrtIDsNeuVergeben();
    // New WEG for every trip: equal served-stop sequences share one number, counted from 1 in list order.
    void WegeNummerieren();
};

// The text of a connection: "(" + metres rounded + "m/" + minutes + "min)".
std::string QLMAnschlussText(int minuten, double meter);
