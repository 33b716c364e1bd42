#pragma once
// The VDV 452 tables of trips, their dwell times and vehicle duties.
// Each has a record class (one field per column after BASIS_VERSION, listed once in Felder)
// and a table class:
//   REC_FRT                TQdVDVFahrtenTabelle, TQdVDVFahrtenRec
//   REC_FRT_HZT            TQdVDVFahrtHaltezeitenTabelle, TQdVDVFahrtHaltezeitenRec
//   REC_UMLAUF             TQdVDVUmlaufTabelle, TQdVDVUmlaufRec
#include <array>
#include <cstdint>
#include <string>

#include "foundation/listen/EnhList.h"
#include "survey/vdv/QdVDVFeld.h"
#include "survey/vdv/QdVDVRec.h"
#include "survey/vdv/QdVDVTabelle.h"

class TQdVDVLinienverlaufRec;

// REC_FRT.
class TQdVDVFahrtenRec : public TQdVDVFelderRec<TQdVDVFahrtenRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    std::int64_t FRT_FID = 0;
    std::int32_t FRT_START = 0;
    std::int32_t LI_NR = 0;
    std::int32_t TAGESART_NR = 0;
    std::int32_t LI_KU_NR = 0;
    std::int32_t FAHRTART_NR = 0;
    std::int32_t FGR_NR = 0;
    std::string STR_LI_VAR;
    std::int32_t UM_UID = 0;
    std::int32_t FAHRT_TYP_NR = 0;
    std::string FAHRTENART;

    static const std::array<TQdVDVFeld<TQdVDVFahrtenRec>, 12> Felder;

    void Leeren() override;
    // Copies the columns and the worked-out end time, start text and destination text (worked out for
    // the source first where it has not done so yet).
    void Zuweisen(const TQdVDVRec& quelle) override;

    // The trip's route (LID_VERLAUF of its LI_NR and STR_LI_VAR) into the list; without a system the
    // list is only emptied.
    void Linienverlauf(TEnhList<TQdVDVLinienverlaufRec>* liste) const;
    // The route point numbered 1 of the trip's line variant (linear search), nullptr when none.
    TQdVDVLinienverlaufRec* ErsterVerlaufspunkt() const;
    // The ZUSATZ_INFO of the stop point of the place of the first route point; "XXX" when the point, its
    // place or the stop point is missing. Kept once not empty.
    std::string StartText() const;
    // The same for the last point of the route; empty for an empty route, "XXX" when the place or its
    // stop point is missing. Kept once not empty.
    std::string ZielText() const;
    // The arrival at the end of the route in seconds after midnight: FRT_START, the section running
    // times of SEL_FZT_FELD (area of each point's line variant, area 1 without one; the trip's
    // running-time group) and the dwell times of ORT_HZTF at the points between the first and the last.
    // A missing running time counts 0 and shows its warning once per distinct text while
    // MeldungFahrzeitZeigen is on. Kept once above 0; 0 when the sum is not above 0.
    std::int32_t Endzeit() const;

private:
    mutable TQdVDVLinienverlaufRec* FErsterVerlaufspunkt = nullptr;
    mutable std::string FStartText;
    mutable std::string FZielText;
    mutable std::int32_t FEndzeit = 0;
};

class TQdVDVFahrtenTabelle : public TQdVDVFelderTabelle<TQdVDVFahrtenRec> {
public:
    explicit TQdVDVFahrtenTabelle(TQdVDVSystem* system) : TQdVDVFelderTabelle(system, "REC_FRT") {}
};

// REC_FRT_HZT.
class TQdVDVFahrtHaltezeitenRec : public TQdVDVFelderRec<TQdVDVFahrtHaltezeitenRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    std::int64_t FRT_FID = 0;
    std::int32_t ONR_TYP_NR = 0;
    std::int32_t ORT_NR = 0;
    std::int32_t FRT_HZT_ZEIT = 0;

    static const std::array<TQdVDVFeld<TQdVDVFahrtHaltezeitenRec>, 5> Felder;
};

class TQdVDVFahrtHaltezeitenTabelle : public TQdVDVFelderTabelle<TQdVDVFahrtHaltezeitenRec> {
public:
    explicit TQdVDVFahrtHaltezeitenTabelle(TQdVDVSystem* system)
        : TQdVDVFelderTabelle(system, "REC_FRT_HZT") {}
};

// REC_UMLAUF.
class TQdVDVUmlaufRec : public TQdVDVFelderRec<TQdVDVUmlaufRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    std::int32_t TAGESART_NR = 0;
    std::int32_t UM_UID = 0;
    std::int32_t ANF_ORT = 0;
    std::int32_t ANF_ONR_TYP = 0;
    std::int32_t END_ORT = 0;
    std::int32_t END_ONR_TYP = 0;
    std::int32_t FZG_TYP_NR = 0;
    std::int32_t UNTERNEHMEN = 0;

    static const std::array<TQdVDVFeld<TQdVDVUmlaufRec>, 9> Felder;
};

class TQdVDVUmlaufTabelle : public TQdVDVFelderTabelle<TQdVDVUmlaufRec> {
public:
    explicit TQdVDVUmlaufTabelle(TQdVDVSystem* system) : TQdVDVFelderTabelle(system, "REC_UMLAUF") {}
};
