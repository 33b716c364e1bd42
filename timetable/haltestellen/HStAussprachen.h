#pragma once
// Pronunciations of stop names (AUSSPRACHE.TXT in the data folder, optional): a written form, its
// replacement for speech and its phonemes. Read and kept.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class THStAussprache : public TQDSFelderRec<THStAussprache> {
public:
    explicit THStAussprache(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    void Clear() override;

    std::string TEXT;
    std::string ERSATZ;
    std::string PHONEME;

    static const std::array<TQDSFeld<THStAussprache>, 3> Felder;
};

class THStAussprachen : public TQDSTabelle {
public:
    // Header "TEXT;ERSATZ;PHONEME", DOS switch off.
    explicit THStAussprachen(std::int32_t tag = 0);
    THStAussprache* Items(int index) const;
};
