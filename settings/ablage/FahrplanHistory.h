#pragma once
// The history of viewed line timetables: TFahrplanHistoryRec (one viewed plan with the trip and stop
// position that were current) and TFahrplanHistory (oldest first, at most MaxAnzahl). The editor
// settings hold one history; each timetable window works on a copy and sets OnChange to rebuild its
// history menu.
//
// Update bracket: BeginUpdate raises the counter, EndUpdate lowers it and calls OnChange when it is back
// at 0. Clear, Move, Remove, Add, Assign and LoadFromRegistry each run inside their own bracket, so
// OnChange fires once per outermost operation.
//
// Stored form (registry only): prefix + "_Count", then per entry i (from 0) the values
// prefix + "_" + i + "_Linie", "_VTag", "_FahrtNr", "_HStPos". Loading empties the history first, reads
// at most MaxAnzahl entries and keeps only entries with a line.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/listen/MyList.h"

class TMyRegistry;

class TFahrplanHistoryRec {
public:
    TFahrplanHistoryRec() = default;

    std::string Linie;         // line name; an entry without one is not kept
    std::int32_t VTag = 0;     // traffic-day type of the plan
    std::int32_t FahrtNr = 0;  // the trip (column) that was current
    std::int32_t HStPos = 0;   // the stop position (row) that was current

    // Back to the defaults.
    void Clear() { *this = TFahrplanHistoryRec(); }
    void Assign(const TFahrplanHistoryRec& anderer) { *this = anderer; }

    // The four values under prefix + key suffix. Reads keep a field whose value is missing.
    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const;
    void LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix);
};

class TFahrplanHistory : public TMyList<TFahrplanHistoryRec> {
public:
    static constexpr int MaxAnzahl = 10;
    // Key suffix of the value that decides whether a stored entry is kept.
    static constexpr const char* SchluesselWert = "_Linie";

    using TChangeEvent = std::function<void(TFahrplanHistory&)>;

    TFahrplanHistory() = default;

    // Called when the outermost update bracket ends; unset at first.
    TChangeEvent OnChange;

    TFahrplanHistoryRec* GetItem(int index) const { return Items(index); }
    int UpdateCount() const { return FUpdateCount; }

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();

    // Frees every entry.
    void Clear() override;
    using TMyList<TFahrplanHistoryRec>::IndexOf;
    // Position of the entry with this line (exact) and traffic-day type; -1 if absent.
    int IndexOf(const std::string& linie, std::int32_t vTag) const;
    // Moves the entry at von to position nach; a position outside the list raises EListError.
    void Move(int von, int nach);
    // Frees the entry with this line and traffic-day type, if any.
    void Remove(const std::string& linie, std::int32_t vTag);
    // Removes the entry of the same line and traffic-day type, appends the new one when the line is not
    // empty, and frees the oldest entries beyond MaxAnzahl.
    void Add(const std::string& linie, std::int32_t vTag, std::int32_t fahrtNr, std::int32_t hStPos);
    // Empties the history, then appends a copy of each entry of the other one (not its event).
    void Assign(const TFahrplanHistory& andere);

    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const;
    void LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix);

private:
    // Runs the operation inside an update bracket; the bracket also ends when the operation raises.
    template <class F>
    void ImUpdate(F operation);

    int FUpdateCount = 0;
};
