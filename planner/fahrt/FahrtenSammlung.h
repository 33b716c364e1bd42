#pragma once
// A journey collection ("Fahrtensammlung"): several journeys printed side by side as a compact table,
// one column per journey and one row per stop, with the departure, arrival and travel times.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/druck/DruckObjekte.h"
#include "planner/fahrt/FahrtDrucken.h"
#include "planner/fahrt/Fahrten.h"

class TFahrtenSammlung : public TDruckObjekt {
public:
    TFahrtenSammlung() = default;
    TFahrtenSammlung(const TFahrtenSammlung&) = delete;
    TFahrtenSammlung& operator=(const TFahrtenSammlung&) = delete;

    // count + 5, plus each journey's fingerprint times 7 (even positions) or 4 (odd positions).
    void KennungBerechnen() override;
    void Drucken(TPrintData& druck, bool istLetztes) override;
    // Drucken, recording every drawn text.
    void DruckenMitProtokoll(TPrintData& druck, bool istLetztes, std::vector<TDruckText>* protokoll);

    TFahrten Fahrten;                 // copies of the journeys, owned
    bool MitAbfahrtszeiten = false;   // each leg's departure time follows its line
};

// One row of the collection's table: a stop's printed name and its stop number.
struct TSammlungsZeile {
    std::string Name;
    std::int32_t HSt = 0;
    bool operator==(const TSammlungsZeile&) const = default;
};

// The row list of a block of journeys from each journey's own rows (boarding and alighting stops in
// order): the rows of the first journey, each further journey's rows merged in. A row matches when its
// name and its stop number are both found at or after the current position (the name's row is taken);
// otherwise it is inserted at the first position from there (at least 1, from the number's row when only
// that was found) whose stop number differs from the row before, or at the end.
std::vector<TSammlungsZeile> SammlungsZeilen(const std::vector<std::vector<TSammlungsZeile>>& fahrten);
