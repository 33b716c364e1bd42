#pragma once
// Trip sections of a survey ("Fahrtabschnitte.csv" in the trip-list folder): a section of the listed
// public lines runs from the stop named ANFANG to the stop named ENDE (short names); a trip that passes
// both in this order is surveyed on that section only, under the section's CODE.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/IntegerListList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class TLinienPlan;

constexpr const char* QLMAbschnitteDateiName = "Fahrtabschnitte.csv";

class TQLMAbschnitt : public TQDSFelderRec<TQLMAbschnitt> {
public:
    explicit TQLMAbschnitt(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    void Clear() override;

    TMyStringList Linien;  // LINIEN: public line numbers, a list text
    std::string Anfang;    // ANFANG
    std::string Ende;      // ENDE
    std::int32_t Code;     // CODE

    static const std::array<TQDSFeld<TQLMAbschnitt>, 4> Felder;
};

class TQLMAbschnitte : public TQDSTabelle {
public:
    explicit TQLMAbschnitte(std::int32_t tag = 0);
    TQLMAbschnitt* GetAbschnitt(int index) const;
};

// The rows of the first section that applies to the trip (trip 1-based) of the plan: empties both lists,
// then adds the list of rows from the section's start to its end (both included, in time order) to
// zeilenListen and its code to codes (when given). Nothing is added when no section applies.
void QLMAbschnittSuchen(const TLinienPlan& plan, int fahrt, const TQLMAbschnitte& abschnitte,
                        TIntegerList* codes, TIntegerListList& zeilenListen);
