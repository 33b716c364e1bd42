#pragma once
// Line information texts (LININFO.LST in the list folder, edited by its list editor): a text shown on
// chosen outputs for lines, stops and masts, placed in a box relative to the output.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class TLinienInfo : public TQDSFelderRec<TLinienInfo> {
public:
    explicit TLinienInfo(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    // The LIN list as a comma text.
    std::string DisplayText() const override;
    void Clear() override;

    // All columns. POS: the first character upper-cased when it is A, F or K, else F. TEXT loses
    // surrounding single quotes. An HST item that is no whole number is noted in Lesefehler. Reals are
    // written with three decimals; AL and AT empty when 0, AW and AH empty when 1.
    static const std::array<TQDSFeld<TLinienInfo>, 11> Felder;

    bool AKTIV;
    TMyStringList FPL;  // output codes
    char POS;           // 'A', 'F' or 'K'
    double AL, AT, AW, AH;
    TMyStringList LIN;
    TIntegerList HST;
    TMyStringList MAST;
    std::string TEXT;
    std::string Lesefehler;
};

class TLinienInfos : public TQDSTabelle {
public:
    // Header "AKTIV;FPL;POS;AL;AT;AW;AH;LIN;HST;MAST;TEXT", DOS switch off.
    explicit TLinienInfos(std::int32_t tag = 0);
    // Reads the file; bad lines are left out and reported together by one EInOutError naming the file.
    std::int32_t LoadFromFile(const std::string& dateiName);
    void Load(const std::string& dateiName) override;
    void Save(const std::string& dateiName) override;
    TLinienInfo* Items(int index) const;
};
