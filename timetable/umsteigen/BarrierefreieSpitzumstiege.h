#pragma once
// Step-free changes at the same platform (SPITZUM.LST in the list folder, optional): stops where the
// change between two lines needs no steps. The journey chaining marks such transfers. TEXT is kept and
// written but not evaluated.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/listen/MyStringList.h"
#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class TBarrierefreierSpitzumstieg : public TQDSFelderRec<TBarrierefreierSpitzumstieg> {
public:
    explicit TBarrierefreierSpitzumstieg(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    // HST 0, lists and TEXT empty, no read error.
    void Clear() override;
    // Compares no fields: as in TQDSRec, any two records count as equal.
    bool Equals(const TQDSRec& anderer) const override { return TQDSRec::Equals(anderer); }

    // The four columns; a HST that is no whole number is noted in Lesefehler.
    static const std::array<TQDSFeld<TBarrierefreierSpitzumstieg>, 4> Felder;

    std::int32_t HST;
    TMyStringList LIN1;  // line names (list text)
    TMyStringList LIN2;
    std::string TEXT;
    // Why the line this record was read from is unusable; empty for a good line. Not a column.
    std::string Lesefehler;
};

class TBarrierefreieSpitzumstiege : public TQDSTabelle {
public:
    // Header "HST;LIN1;LIN2;TEXT", DOS switch off.
    explicit TBarrierefreieSpitzumstiege(std::int32_t tag = 0);

    void Clear() override;
    // Reads the file; bad lines are left out and reported together, with their line numbers, by one
    // EInOutError naming the file after the good lines are in the table. The loader reads the file only
    // when it exists.
    std::int32_t LoadFromFile(const std::string& dateiName);

    TBarrierefreierSpitzumstieg* Items(int index) const;

    // A row of the stop names the first line in LIN1 and the second in LIN2, or the other way round
    // (exact names, no patterns).
    bool IstBarrierefrei(std::int32_t hst, const std::string& linie1, const std::string& linie2) const;

    // Forgets the index (done by loading, clearing and a changed number of rows); whoever changes HST of
    // rows in place calls it.
    void IndexVerwerfen() const;

private:
    void IndexSicherstellen() const;

    // Stop -> table positions of its rows (every row found is checked in full).
    mutable std::unordered_map<std::int32_t, std::vector<int>> FIndex;
    mutable bool FIndexGueltig = false;
    mutable int FIndexAnzahl = 0;
};
