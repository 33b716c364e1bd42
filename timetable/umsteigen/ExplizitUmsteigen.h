#pragma once
// Explicit transfers (EXPLUMST.LST in the list folder, DOS code page): for a pair of lines the only stops
// at which a transfer between them is allowed. Rows are indexed by the line names they list, so the
// search's question for a pair is a lookup.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class TExplizitUmsteigenRec : public TQDSFelderRec<TExplizitUmsteigenRec> {
public:
    explicit TExplizitUmsteigenRec(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    // The line names joined by blanks.
    std::string DisplayText() const override;
    // Both lists empty, no read error.
    void Clear() override;

    // The two columns, compared by items and order. LINIEN is a list text, HST a blank- or
    // comma-separated list of whole numbers; an item of HST that is no whole number empties the list and is
    // noted in Lesefehler.
    static const std::array<TQDSFeld<TExplizitUmsteigenRec>, 2> Felder;

    TMyStringList LINIEN;  // line names
    TIntegerList HST;      // the stops where a transfer between them is allowed
    // Why the line this record was read from is unusable; empty for a good line. Not a column.
    std::string Lesefehler;
};

class TExplizitUmsteigen : public TQDSTabelle {
public:
    // Header "LINIEN;HST", DOS switch on.
    explicit TExplizitUmsteigen(std::int32_t tag = 0);

    void Clear() override;
    // Reads the file; lines with a bad stop list are left out and reported together, with their line
    // numbers, by one EInOutError naming the file after the good lines are in the table.
    std::int32_t LoadFromFile(const std::string& dateiName);
    void Load(const std::string& dateiName) override;
    void Save(const std::string& dateiName) override;

    // The row at a position; an index past the end gives the first row (nullptr for an empty table).
    TExplizitUmsteigenRec* Items(int index) const;

    // The first row whose LINIEN holds both names (exact, case-sensitive); -1 / nullptr when none.
    int IndexOfLinienpaar(const std::string& linie1, const std::string& linie2) const;
    TExplizitUmsteigenRec* FindLinienpaar(const std::string& linie1, const std::string& linie2) const;
    // True when no row names the pair; else true only when the row's HST holds the stop.
    bool UmsteigenErlaubt(std::int32_t hst, const std::string& linie1, const std::string& linie2) const;

    // Forgets the index (done by loading, clearing and a changed number of rows); whoever changes the
    // LINIEN of rows in place calls it.
    void IndexVerwerfen() const;

private:
    void IndexSicherstellen() const;

    // Line name -> ascending positions of the rows naming it.
    mutable std::unordered_map<std::string, std::vector<int>> FIndex;
    mutable bool FIndexGueltig = false;
    mutable int FIndexAnzahl = 0;
};
