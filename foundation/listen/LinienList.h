#pragma once
// TLinienList: a list of short line names (blocked lines of the journey planner, line presets, stop
// data) kept as 6-byte records: a length byte followed by up to five characters. A longer name is kept
// as its first five characters. Settings store the list as its comma text and read it back with
// SetCommaText, so stored names come back in upper case.
#include <string>
#include <string_view>

#include "foundation/listen/MemList.h"

class TMyStringList;

class TLinienList : public TMemList {
public:
    // Bytes per record and the longest name a record holds.
    static constexpr int RecordGroesse = 6;
    static constexpr int MaxNamensLaenge = RecordGroesse - 1;

    TLinienList() : TMemList(RecordGroesse) {}

    // The line name at a position (0..Count-1; EListError otherwise).
    std::string Items(int index) const;
    // The first position holding exactly this name (same length, same characters, case-sensitive);
    // -1 when absent.
    int IndexOf(std::string_view name) const;
    bool Contains(std::string_view name) const { return IndexOf(name) >= 0; }
    // Appends the name (its first five characters), duplicates allowed.
    void Add(std::string_view name);
    // Appends the name unless the list holds it already.
    void Include(std::string_view name);
    // Same names in the same order.
    bool Equals(const TLinienList& andere) const;

    // Clears the list and reads a text of line names: letters a..z become upper case, ',' and ';'
    // separate like blanks, and every word is added in order (no duplicate check).
    void SetCommaText(std::string_view text);
    // The names joined by "," without blanks; empty for an empty list.
    std::string CommaText() const;
    // Clears the list and adds every string as a line name, as it is.
    void AssignStrings(const TMyStringList& strings);
};
