#pragma once
// The fields of the single-record street editor as the user typed them, and their checked take-over into
// a record. The editor window fills the fields from its controls and calls Uebernehmen.
#include <array>
#include <cstdint>
#include <string>

class TStrassenEditData;

// Longest walking time a record may hold, in minutes.
constexpr int StrMaxFussweg = 120;

struct TStrasseEditFelder {
    std::string Name, Anschrift, PLZ, Polizei;
    std::string XText, YText;
    std::array<int, 4> StadtteilIndex{};  // selected item of each district box; 0 is "<keiner>"
    std::array<std::int32_t, 6> HSt{};    // stop of each slot, 0 = empty
    std::array<std::string, 6> MinutenText;

    // The fields of a record: X and Y only when both are positive, the districts padded with zeros to
    // four, minutes as numbers.
    static TStrasseEditFelder Aus(const TStrassenEditData& d);
    // Checks the fields in the editor's order and stores them into the record. The first failure shows its
    // message and returns false (the record may then hold the stored fields, the editor stays open).
    bool Uebernehmen(TStrassenEditData& d) const;

private:
    // The number fields, each empty or a whole number (the first that is not is reported).
    bool ZahlenPruefen() const;
};
