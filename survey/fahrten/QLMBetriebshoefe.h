#pragma once
// The depots of the courses: the table "Betriebshoefe.csv" of the data folder, a QDS table with the
// columns VON;BIS;NAME, one range of course numbers per row with the depot's name. Rows are checked in
// file order; the first range that holds a course number names its depot.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

constexpr const char* QLMBetriebshoefeDateiName = "Betriebshoefe.csv";

// One range of course numbers (both bounds included) with its depot.
class TQLMBetriebshofBereich : public TQDSFelderRec<TQLMBetriebshofBereich> {
public:
    explicit TQLMBetriebshofBereich(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    // VON 0, BIS -1, empty name.
    void Clear() override;

    std::int32_t Von;
    std::int32_t Bis;
    std::string Name;
    // A bound of the row was no integer: the row holds no number.
    bool Fehlerhaft = false;

    static const std::array<TQDSFeld<TQLMBetriebshofBereich>, 3> Felder;
};

class TQLMBetriebshoefe : public TQDSTabelle {
public:
    explicit TQLMBetriebshoefe(std::int32_t tag = 0);
    TQLMBetriebshofBereich* GetBereich(int index) const;

    // Empties the table and reads the file; a missing file leaves the table empty, other file errors
    // raise EInOutError naming the file.
    void Laden(const std::string& dateiName);
    // Laden on "Betriebshoefe.csv" in the data folder of the run (program folder + DATPath).
    void AusDatenordnerLaden();
};

// The depot of a course: "?" when the course text is no integer or no range holds it.
std::string QLMBetriebshof(const std::string& kurs, const TQLMBetriebshoefe& betriebshoefe);
