#pragma once
// Combined footnotes, KOMPLFN.LST in the list folder (DOS code page): one footnote that stands for a set
// of other footnotes; stop timetables print it instead of the set.
//
// A line whose number or one of whose KOMPL numbers is no whole number keeps the rest of the row (the bad
// item is dropped, a bad FN stays 0) and is reported by Load after the whole file is read.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class TKomplFussnote : public TQDSFelderRec<TKomplFussnote> {
public:
    explicit TKomplFussnote(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    // The KOMPL numbers joined by blanks.
    std::string DisplayText() const override;
    void Clear() override;

    // The three columns. An FN or KOMPL item that is no whole number keeps the field (the item is left
    // out) and is noted in Lesefehler; an empty FN keeps 0.
    static const std::array<TQDSFeld<TKomplFussnote>, 3> Felder;

    std::int32_t FN;     // the combined footnote's number
    TIntegerList KOMPL;  // the footnote numbers it stands for (blank-separated in the file)
    std::string TEXT;    // a value in single quotes loses them

    // Why the line was not read as written; empty for a good line. Not a column.
    std::string Lesefehler;
};

class TKomplFussnoten : public TQDSTabelle {
public:
    static constexpr const char* Dateiname = "KOMPLFN.LST";

    // Empty table with its header, DOS switch on.
    TKomplFussnoten();

    // LoadFromFile; bad lines are reported afterwards as one EInOutError naming the file and lines.
    void Load(const std::string& dateiName) override;
    void Save(const std::string& dateiName) override;

    TKomplFussnote* GetKomplFussnote(int index) const { return static_cast<TKomplFussnote*>(Items(index)); }
    // Position of the first row whose KOMPL numbers all occur in the list (a row without numbers matches
    // any list), -1 if none.
    int IndexOfKombination(const TIntegerList& fussnoten) const;
    TKomplFussnote* FindKombination(const TIntegerList& fussnoten) const;
};
