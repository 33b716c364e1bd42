#pragma once
// The recently used places of the basic settings: TZuletztBenutzterOrt (one place as the journey request
// named it: its object number, its category and its display name) and TZuletztBenutzteOrte (most recent
// first, at most MaxAnzahl).
//
// Stored form (registry and options file alike): prefix + "_Count", then per place i (from 0) the values
// prefix + "_" + i + "_ObjNummer", "_Kategorie", "_Name". Loading empties the list first, keeps only
// places with a positive object number and takes at most MaxAnzahl of them.
#include <cstdint>
#include <string>

#include "foundation/listen/MyList.h"

class TMyRegistry;
class TOptionsFile;

class TZuletztBenutzterOrt {
public:
    TZuletztBenutzterOrt() = default;

    std::int32_t ObjNummer = 0;  // the place's object number; a place without a positive one is not kept
    std::int32_t Kategorie = 0;  // the place's category (1 = a stop)
    std::string Name;            // the place's display name

    // Back to the defaults.
    void Clear() { *this = TZuletztBenutzterOrt(); }
    void Assign(const TZuletztBenutzterOrt& anderer) { *this = anderer; }

    // The three values under prefix + key suffix. Reads keep a field whose value is missing.
    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const;
    void LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix);
    void SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const;
    void LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix);
};

class TZuletztBenutzteOrte : public TMyList<TZuletztBenutzterOrt> {
public:
    static constexpr int MaxAnzahl = 12;
    // Key suffix of the value that decides whether a stored place is kept.
    static constexpr const char* SchluesselWert = "_ObjNummer";

    TZuletztBenutzterOrt* GetItem(int index) const { return Items(index); }
    using TMyList<TZuletztBenutzterOrt>::IndexOf;
    // Position of the place with this object number and category; -1 if absent.
    int IndexOf(std::int32_t objNummer, std::int32_t kategorie) const;
    // Puts the place at the front: nothing for an object number of 0 or less; a place already in the
    // list moves to the front (its stored name stays); a new one is inserted at the front and the
    // oldest places beyond MaxAnzahl are freed.
    void AddRecent(std::int32_t objNummer, std::int32_t kategorie, const std::string& name);

    void SaveToRegistry(TMyRegistry& reg, const std::string& prefix) const;
    void LoadFromRegistry(const TMyRegistry& reg, const std::string& prefix);
    void SaveToOptionsFile(TOptionsFile& datei, const std::string& prefix) const;
    void LoadFromOptionsFile(TOptionsFile& datei, const std::string& prefix);
};
