#pragma once
// Call-bus (on-demand) trips of a survey: a list of trips, each named by line, direction, traffic-day
// type, departure at its first stop, that stop's name and its two footnotes; reading the list marks the
// matching trips of the line timetables as on-demand trips.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class TGesamtfahrplan;

class TQLMAnrufFahrt : public TQDSFelderRec<TQLMAnrufFahrt> {
public:
    explicit TQLMAnrufFahrt(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    void Clear() override;
    // LINIE followed by RICHTUNG: the line key of the timetable.
    std::string Schluessel() const { return Linie + Richtung; }

    std::string Linie;        // LINIE
    std::string Richtung;     // RICHTUNG: direction letter
    std::int32_t VTag;        // VTAG
    std::int32_t AbZeit;      // ABZEIT: hhmm at the first stop, -1 unknown
    std::string AbHSt;        // ABHST: name of the first stop
    std::int32_t Fussn1;      // FUSSN1
    std::int32_t Fussn2;      // FUSSN2
    bool Eingelesen;          // EINGELESEN: found in the timetable ("1"/"0"; read true only for 1)
    static const std::array<TQDSFeld<TQLMAnrufFahrt>, 8> Felder;
};

class TQLMAnrufFahrtenliste : public TQDSTabelle {
public:
    explicit TQLMAnrufFahrtenliste(std::int32_t tag = 0);
    TQLMAnrufFahrt* GetFahrt(int index) const;
};

// Marks the on-demand trips of the plans of types 1 to 3 that the list names (by key and type): there
// each trip's mark becomes whether an entry matches it; other plans stay as they are. EINGELESEN of
// every entry tells whether it matched. Only changed plans are written, with one commit; a failure is
// told once and leaves the store unchanged. Nothing without a list. True when the store holds the marks.
bool QLMAnrufFahrtenEinlesen(TGesamtfahrplan& gesamtfahrplan, TQLMAnrufFahrtenliste* liste);
