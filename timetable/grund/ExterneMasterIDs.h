#pragma once
// The external master ids of stops ("ExtMID.txt"): a QDS table with the columns HSTNAME, HSTNR and MID.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class TExterneMasterID : public TQDSFelderRec<TExterneMasterID> {
public:
    explicit TExterneMasterID(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    // 0, empty, 0.
    void Clear() override;
    // Compares no fields: as in TQDSRec, any two records count as equal.
    bool Equals(const TQDSRec& anderer) const override { return TQDSRec::Equals(anderer); }

    std::int32_t HStNr;
    std::string HStName;
    std::int32_t MID;

    static const std::array<TQDSFeld<TExterneMasterID>, 3> Felder;
};

class TExterneMasterIDListe : public TQDSTabelle {
public:
    explicit TExterneMasterIDListe(std::int32_t tag = 0);
    TExterneMasterID* Items(int index) const;
};
