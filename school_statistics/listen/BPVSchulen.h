#pragma once
// The school list of the school-transport statistics: one record per school with its buffer time, up to
// six stops serving it (name, ASS number, walking minutes) and its begin and end times, kept as a
// semicolon table file (default "Schülerstatistik\Schulen.csv").
//
// Columns, in the order a save writes them: Aktiv (1 or 0; a text that is no integer keeps true),
// Schulname, Schulort, Pufferzeit (duration), "Hst<k> Name", "Hst<k> ASS", "Hst<k> Gehmin" (duration) for
// k = 1..6, Schulanfang1, Schulende1, Schulende2, Schulende3 (clock times, BPVListenFelder.h).
#include <array>
#include <cstdint>
#include <string>

#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class TBPVSchule : public TQDSSpaltenRec<TBPVSchule> {
public:
    static constexpr int HaltestellenAnzahl = 6;

    explicit TBPVSchule(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);

    // Active, texts empty, buffer 0, stops empty with ASS 0 and 0 minutes, every time -1.
    void Clear() override;
    // Copies every field of another school; a record of another class leaves this one unchanged.
    void Assign(const TQDSRec& quelle) override;
    // Every field equal; a record of another class raises EConvertError.
    bool Equals(const TQDSRec& anderer) const override;

    // The Schulname differs, or for some k the stop name, ASS number or walking minutes.
    bool NameOderHaltestellenVerschieden(const TBPVSchule& andere) const;

    // The 26 columns.
    static const std::array<TQDSFeld<TBPVSchule>, 26> Felder;

    bool Aktiv = true;  // takes part in job lists
    std::string Schulname;
    std::string Schulort;
    std::int32_t Pufferzeit = 0;  // minutes between the trip and school begin or end
    // Index 0..5 holds the columns of stop 1..6.
    std::array<std::string, HaltestellenAnzahl> HstName;
    std::array<std::int32_t, HaltestellenAnzahl> HstASS{};
    std::array<std::int32_t, HaltestellenAnzahl> HstGehmin{};
    std::int32_t Schulanfang1 = -1;  // hhmm, -1 none
    std::int32_t Schulende1 = -1;
    std::int32_t Schulende2 = -1;
    std::int32_t Schulende3 = -1;
};

class TBPVSchulen : public TQDSTabelle {
public:
    explicit TBPVSchulen(std::int32_t tag = 0);

    TBPVSchule* Items(int index) const { return static_cast<TBPVSchule*>(TQDSTabelle::Items(index)); }

    // The first school whose Schulname equals the name exactly; -1 / nullptr when none.
    int IndexVonName(const std::string& name) const;
    TBPVSchule* SchuleVonName(const std::string& name) const;

    // The sort code of a column of the editor's grid: 1 -> 3, 2 -> 1, 3 -> 2, any other 0.
    static int SortierungVonSpalte(int spalte);
    // Sorts by the code's absolute value (1 Schulname; 2 Schulort, Schulname; 3 inactive before active,
    // Schulname), reverses the list for a negative code and remembers the code. An unknown code keeps the
    // order (a negative one still reverses it).
    void Sortieren(int code);

    // The code of the last sort, 0 when never sorted.
    int Sortierung = 0;
};
