#pragma once
// The pupil list of the school-transport statistics: one record per pupil with the home stop, the school
// and optional own begin and end times, kept as a semicolon table file (default
// "Schülerstatistik\Schüler.csv").
//
// Columns, in the order a save writes them: Schülername, Wohnort, Start-Hst, Start-ASSNr (0 or less: find
// the stop by its name), Schule (a Schulname of the school list), Anfang, Ende (clock times,
// BPVListenFelder.h; they override the school's times).
#include <array>
#include <cstdint>
#include <string>

#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class TBPVSchulerRec : public TQDSSpaltenRec<TBPVSchulerRec> {
public:
    explicit TBPVSchulerRec(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);

    // Texts empty, ASS number 0, both times -1, index -1.
    void Clear() override;
    // Copies every field and the index of another pupil; a record of another class leaves this one as it is.
    void Assign(const TQDSRec& quelle) override;
    // Every field (the index too) equal; a record of another class raises EConvertError.
    bool Equals(const TQDSRec& anderer) const override;

    static const std::array<TQDSFeld<TBPVSchulerRec>, 7> Felder;

    std::string Schuelername;
    std::string Wohnort;
    std::string StartHst;
    std::int32_t StartASSNr = 0;
    std::string Schule;
    std::int32_t Anfang = -1;  // hhmm, -1 none
    std::int32_t Ende = -1;
    // No column: copied into the SCHIDX of the pupil's jobs; -1 for pupils read from a file.
    std::int32_t Index = -1;
};

class TBPVSchulerTab : public TQDSTabelle {
public:
    explicit TBPVSchulerTab(std::int32_t tag = 0);

    TBPVSchulerRec* Items(int index) const {
        return static_cast<TBPVSchulerRec*>(TQDSTabelle::Items(index));
    }

    // The sort code of a column of the editor's grid: 1 to 5 the same, any other 0.
    static int SortierungVonSpalte(int spalte);
    // Sorts by the code's absolute value, each key followed by the others as ties: 1 Schülername,
    // Wohnort, Start-Hst, Start-ASSNr, Schule; 2 Wohnort first; 3 Start-Hst, Start-ASSNr first;
    // 4 Start-ASSNr, Start-Hst first; 5 Schule first. A negative code reverses the whole list afterwards;
    // an unknown code keeps the order (a negative one still reverses it). The code is remembered.
    void Sortieren(int code);

    int Sortierung = 0;
};
