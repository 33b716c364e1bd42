#pragma once
// The VDV 452 tables of places, their stop points and place marks.
// Each has a record class (one field per column after BASIS_VERSION, listed once in Felder)
// and a table class:
//   REC_HP                 TQdVDVHaltepunktTabelle, TQdVDVHaltepunktRec
//   REC_OM                 TQdVDVOrtsmarkeTabelle, TQdVDVOrtsmarkeRec
//   REC_ORT                TQdVDVOrtTabelle, TQdVDVOrtRec
#include <array>
#include <cstdint>
#include <string>

#include "survey/vdv/QdVDVFeld.h"
#include "survey/vdv/QdVDVRec.h"
#include "survey/vdv/QdVDVTabelle.h"

// REC_HP.
class TQdVDVHaltepunktRec : public TQdVDVFelderRec<TQdVDVHaltepunktRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    std::int32_t ONR_TYP_NR = 0;
    std::int32_t ORT_NR = 0;
    std::int32_t HALTEPUNKT_NR = 0;
    std::string ZUSATZ_INFO;

    static const std::array<TQdVDVFeld<TQdVDVHaltepunktRec>, 5> Felder;
};

class TQdVDVHaltepunktTabelle : public TQdVDVFelderTabelle<TQdVDVHaltepunktRec> {
public:
    explicit TQdVDVHaltepunktTabelle(TQdVDVSystem* system) : TQdVDVFelderTabelle(system, "REC_HP") {}

    // The first stop point of the place (linear), -1 / nullptr when none.
    int HaltepunktIndex(std::int32_t onrTypNr, std::int32_t ortNr) const;
    TQdVDVHaltepunktRec* HaltepunktSuchen(std::int32_t onrTypNr, std::int32_t ortNr) const;
};

// REC_OM.
class TQdVDVOrtsmarkeRec : public TQdVDVFelderRec<TQdVDVOrtsmarkeRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    std::int32_t ONR_TYP_NR = 0;
    std::int32_t ORT_NR = 0;
    std::string ORM_KUERZEL;
    std::int32_t ORMACODE = 0;
    std::string ORM_TEXT;

    static const std::array<TQdVDVFeld<TQdVDVOrtsmarkeRec>, 6> Felder;
};

class TQdVDVOrtsmarkeTabelle : public TQdVDVFelderTabelle<TQdVDVOrtsmarkeRec> {
public:
    explicit TQdVDVOrtsmarkeTabelle(TQdVDVSystem* system) : TQdVDVFelderTabelle(system, "REC_OM") {}
};

// REC_ORT.
class TQdVDVOrtRec : public TQdVDVFelderRec<TQdVDVOrtRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    std::int32_t ONR_TYP_NR = 0;
    std::int32_t ORT_NR = 0;
    std::string ORT_NAME;
    std::int32_t ORT_REF_ORT = 0;
    std::int32_t ORT_REF_ORT_TYP = 0;
    std::int32_t ORT_REF_ORT_LANGNR = 0;
    std::string ORT_REF_ORT_KUERZEL;
    std::string ORT_REF_ORT_NAME;
    std::int32_t ZONE_WABE_NR = 0;
    std::string TARIF_BEREICH;
    std::string TARIF_REGBEREICHE;

    static const std::array<TQdVDVFeld<TQdVDVOrtRec>, 12> Felder;

    void Leeren() override;
    void Zuweisen(const TQdVDVRec& quelle) override;

    // The place's first stop point in REC_HP, kept once found; nullptr while there is none (or no system).
    TQdVDVHaltepunktRec* Haltepunkt() const;

private:
    mutable TQdVDVHaltepunktRec* FHaltepunkt = nullptr;
};

class TQdVDVOrtTabelle : public TQdVDVFelderTabelle<TQdVDVOrtRec> {
public:
    explicit TQdVDVOrtTabelle(TQdVDVSystem* system) : TQdVDVFelderTabelle(system, "REC_ORT") {}

    // The first record of the place (linear), -1 / nullptr when none.
    int OrtIndex(std::int32_t onrTypNr, std::int32_t ortNr) const;
    TQdVDVOrtRec* OrtSuchen(std::int32_t onrTypNr, std::int32_t ortNr) const;
};
