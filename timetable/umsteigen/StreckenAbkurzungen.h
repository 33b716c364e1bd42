#pragma once
// Route shortcuts (SHORTCUT.LST in the list folder, DOS code page) for the line-combination search: a pair
// of consecutive lines LINIE1, LINIE2 may be replaced by the whole sequence ABKSTR, which starts with
// LINIE1 and ends with LINIE2.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/listen/MyStringList.h"
#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class TStreckenAbkurzung : public TQDSFelderRec<TStreckenAbkurzung> {
public:
    explicit TStreckenAbkurzung(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    void Clear() override;
    // Compares no fields: as in TQDSRec, any two records count as equal.
    bool Equals(const TQDSRec& anderer) const override { return TQDSRec::Equals(anderer); }

    static const std::array<TQDSFeld<TStreckenAbkurzung>, 3> Felder;

    std::string LINIE1;
    std::string LINIE2;
    TMyStringList ABKSTR;  // a list text
};

class TStreckenAbkurzungen : public TQDSTabelle {
public:
    // Header "LINIE1;LINIE2;ABKSTR", DOS switch on.
    explicit TStreckenAbkurzungen(std::int32_t tag = 0);
    // The row at a position; an index past the end gives the first row (nullptr for an empty table).
    TStreckenAbkurzung* Items(int index) const;
};
