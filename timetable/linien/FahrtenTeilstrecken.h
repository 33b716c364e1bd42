#pragma once
// Trip part-routes for the fare logic (FahrtTs.dat in the data folder, optional): lines, their public
// numbers and a stop sequence.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class TFahrtenTeilstrecke : public TQDSFelderRec<TFahrtenTeilstrecke> {
public:
    explicit TFahrtenTeilstrecke(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    void Clear() override;
    // Compares no fields: as in TQDSRec, any two records count as equal.
    bool Equals(const TQDSRec& anderer) const override { return TQDSRec::Equals(anderer); }

    // The three columns; an HSTFLG item that is no whole number empties the sequence and is noted in
    // Lesefehler.
    static const std::array<TQDSFeld<TFahrtenTeilstrecke>, 3> Felder;

    TMyStringList LIN;     // line names
    TMyStringList EXTLIN;  // public line numbers
    TIntegerList HSTFLG;   // a stop sequence, blank-separated
    std::string Lesefehler;
};

class TFahrtenTeilstrecken : public TQDSTabelle {
public:
    // Header "LIN;EXTLIN;HSTFLG", DOS switch off.
    explicit TFahrtenTeilstrecken(std::int32_t tag = 0);
    // Reads the file; bad lines are left out and reported together by one EInOutError naming the file.
    std::int32_t LoadFromFile(const std::string& dateiName);
    TFahrtenTeilstrecke* Items(int index) const;
    // True and the EXTLIN list (comma text) of the first row whose HSTFLG holds the stops as one
    // contiguous run; false and an empty text when none.
    bool TeilstreckeSuchen(const TIntegerList& haltestellen, std::string& extLinien) const;
};
