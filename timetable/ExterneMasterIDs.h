#pragma once
// The external master ids of stops ("ExtMID.txt"): a QDS table with the columns HSTNAME, HSTNR and MID.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/QDSRec.h"
#include "foundation/QDSTabelle.h"

class TExterneMasterID : public TQDSRec {
public:
    explicit TExterneMasterID(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    // 0, empty, 0.
    void Clear() override;
    // Only from another TExterneMasterID (EConvertError otherwise).
    void Assign(const TQDSRec& quelle) override;
    // By column name; a number that does not read keeps its cleared value.
    void ReadFields(const TMyStringList& werte, const TMyStringList& kopf) override;
    // In the table's column order; an unknown column gives an empty field.
    void WriteFields(TMyStringList& werte, const TMyStringList& kopf) const override;
    std::unique_ptr<TQDSRec> NeuesExemplar(std::int32_t tag, TQDSTabelle* tabelle) const override;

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
