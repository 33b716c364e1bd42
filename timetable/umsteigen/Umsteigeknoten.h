#pragma once
// Transfer nodes (UMSTKNOT.LST in the list folder, DOS code page): groups of stops that form one transfer
// node, represented by one node stop. Unrelated to the search nodes of the journey planner.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "foundation/listen/IntegerList.h"
#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class TUmsteigeknotenRec : public TQDSFelderRec<TUmsteigeknotenRec> {
public:
    explicit TUmsteigeknotenRec(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    // UHST 0, ZHST empty, no read error.
    void Clear() override;
    // Compares no fields: as in TQDSRec, any two records count as equal.
    bool Equals(const TQDSRec& anderer) const override { return TQDSRec::Equals(anderer); }

    // The two columns. A UHST or a ZHST item that is no whole number is noted in Lesefehler (the first
    // such value only); a bad ZHST empties the list.
    static const std::array<TQDSFeld<TUmsteigeknotenRec>, 2> Felder;

    std::int32_t UHST;  // the node stop
    TIntegerList ZHST;  // the stops that belong to the node
    // Why the line this record was read from is unusable; empty for a good line. Not a column.
    std::string Lesefehler;
};

class TUmsteigeknoten : public TQDSTabelle {
public:
    // Header "UHST;ZHST", DOS switch on.
    explicit TUmsteigeknoten(std::int32_t tag = 0);

    void Clear() override;
    // Reads the file; bad lines are left out and reported together, with their line numbers, by one
    // EInOutError naming the file after the good lines are in the table.
    std::int32_t LoadFromFile(const std::string& dateiName);

    // The row at a position; an index past the end gives the first row (nullptr for an empty table).
    TUmsteigeknotenRec* Items(int index) const;

    // The UHST of the first row whose ZHST holds the stop; the stop itself when no row does.
    std::int32_t KnotenHSt(std::int32_t hst) const;

    // Forgets the index (done by loading, clearing and a changed number of rows); whoever changes rows in
    // place calls it.
    void IndexVerwerfen() const;

private:
    void IndexSicherstellen() const;

    // Member stop -> node stop of the first row listing it.
    mutable std::unordered_map<std::int32_t, std::int32_t> FIndex;
    mutable bool FIndexGueltig = false;
    mutable int FIndexAnzahl = 0;
};
