#pragma once
// The travel-time table: travel times between pairs of places, one row per start-destination pair, in a
// semicolon table file. The line sketch reads one that the user chooses and colours its points by the
// travel time to each destination.
//
// A value that does not convert keeps the field's previous value (DAUER stays -1); the load keeps every
// row and then reports each such line, with its line number, in one error naming the file.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class TReisezeitUbersichtRec : public TQDSFelderRec<TReisezeitUbersichtRec> {
public:
    explicit TReisezeitUbersichtRec(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);

    // DAUER := -1; the other fields keep their values.
    void Clear() override;
    // Clears, forgets the last read error and reads the columns of Felder.
    void ReadFields(const TMyStringList& werte, const TMyStringList& kopf) override;

    // The thirteen columns: integers and reals (written with eight decimals) that do not convert keep the
    // field and are noted in Lesefehler.
    static const std::array<TQDSFeld<TReisezeitUbersichtRec>, 13> Felder;

    std::string STARTNAME;
    std::int32_t STARTNR = 0;
    std::int32_t STARTGKX = 0;
    std::int32_t STARTGKY = 0;
    double STARTLAT = 0;
    double STARTLON = 0;
    std::string ZIELNAME;
    std::int32_t ZIELNR = 0;
    std::int32_t ZIELGKX = 0;
    std::int32_t ZIELGKY = 0;
    double ZIELLAT = 0;
    double ZIELLON = 0;
    std::int32_t DAUER = -1;

    // Why the record's line was not read as written; empty for a good line. Not a column.
    std::string Lesefehler;
};

class TReisezeitUbersicht : public TQDSTabelle {
public:
    TReisezeitUbersicht();

    TReisezeitUbersichtRec* Items(int index) const { return static_cast<TReisezeitUbersichtRec*>(TQDSTabelle::Items(index)); }
    // Reads the file; lines with values that do not convert stay in the table and are reported together,
    // with their line numbers, by one EInOutError naming the file.
    std::int32_t LoadFromFile(const std::string& dateiName);
    void Load(const std::string& dateiName) override { LoadFromFile(dateiName); }
};
