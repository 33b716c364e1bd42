#pragma once
// The transfer-time increases of the current run: per stop extra minutes, or a ban on transfers there
// (-999), that the user sets from the journey result window for the following searches. Kept only in
// memory; the table has no file and no columns, and holds at most one row per stop in order of creation.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class TUmstZeitErhohung : public TQDSFelderRec<TUmstZeitErhohung> {
public:
    // Minuten value that bans transfers at the stop.
    static constexpr std::int32_t KeinUmstieg = -999;

    explicit TUmstZeitErhohung(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    // HSt 0, Name empty, Minuten 0.
    void Clear() override;
    // Compares no fields: as in TQDSRec, any two records count as equal.
    bool Equals(const TQDSRec& anderer) const override { return TQDSRec::Equals(anderer); }

    // The three fields, none of them a column: Assign copies them, only from another TUmstZeitErhohung
    // (EConvertError otherwise).
    static const std::array<TQDSFeld<TUmstZeitErhohung>, 3> Felder;

    std::int32_t HSt;      // stop number
    std::string Name;      // the stop's name
    std::int32_t Minuten;  // extra minutes; KeinUmstieg: no transfer at this stop
};

class TUmstZeitErhohungen : public TQDSTabelle {
public:
    explicit TUmstZeitErhohungen(std::int32_t tag = 0);

    TUmstZeitErhohung* Items(int index) const;

    // Position of the stop's row (linear), -1 if none.
    int IndexOfHSt(std::int32_t hst) const;
    // The row's Minuten, 0 when the stop has no row.
    std::int32_t ErhohungFurHSt(std::int32_t hst) const;
    // Creates the stop's row when needed and sets HSt and Name; then -999 bans transfers, a banned row
    // takes the minutes as they are, and otherwise the minutes are added.
    void ErhohungHinzufugen(std::int32_t hst, const std::string& name, std::int32_t minuten);
    // Frees and removes the stop's row, if any.
    void ErhohungEntfernen(std::int32_t hst);
};
