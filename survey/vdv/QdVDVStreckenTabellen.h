#pragma once
// The VDV 452 tables of section lengths, running times, dwell times and the lengths and times of overrun
// sections. Each has a record class (one field per column after BASIS_VERSION, listed once in Felder) and a
// table class:
//   REC_SEL                TQdVDVRichtungsstreckenlangeTabelle, TQdVDVRichtungsstreckenlangeRec
//   REC_SEL_ZP             TQdVDVRichtungsstreckenlangeZwPktTabelle, TQdVDVRichtungsstreckenlangeZwPktRec
//   ORT_HZTF               TQdVDVHaltezeitenTabelle, TQdVDVHaltezeitenRec
//   SEL_FZT_FELD           TQdVDVStreckenFahrzeitenTabelle, TQdVDVStreckenFahrzeitenRec
//   REC_UEB                TQdVDVUberlauferStreckenlangenTabelle, TQdVDVUberlauferStreckenlangenRec
//   UEB_FZT                TQdVDVUberlauferFahrzeitenTabelle, TQdVDVUberlauferFahrzeitenRec
#include <array>
#include <cstdint>
#include <string>

#include "survey/vdv/QdVDVFeld.h"
#include "survey/vdv/QdVDVRec.h"
#include "survey/vdv/QdVDVTabelle.h"

// REC_SEL.
class TQdVDVRichtungsstreckenlangeRec : public TQdVDVFelderRec<TQdVDVRichtungsstreckenlangeRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    std::int32_t BEREICH_NR = 0;
    std::int32_t ONR_TYP_NR = 0;
    std::int32_t ORT_NR = 0;
    std::int32_t SEL_ZIEL = 0;
    std::int32_t SEL_ZIEL_TYP = 0;
    std::int32_t SEL_LAENGE = 0;

    static const std::array<TQdVDVFeld<TQdVDVRichtungsstreckenlangeRec>, 7> Felder;
};

class TQdVDVRichtungsstreckenlangeTabelle : public TQdVDVFelderTabelle<TQdVDVRichtungsstreckenlangeRec> {
public:
    explicit TQdVDVRichtungsstreckenlangeTabelle(TQdVDVSystem* system)
        : TQdVDVFelderTabelle(system, "REC_SEL") {}
};

// REC_SEL_ZP.
class TQdVDVRichtungsstreckenlangeZwPktRec : public TQdVDVFelderRec<TQdVDVRichtungsstreckenlangeZwPktRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    std::int32_t BEREICH_NR = 0;
    std::int32_t ONR_TYP_NR = 0;
    std::int32_t ORT_NR = 0;
    std::int32_t SEL_ZIEL = 0;
    std::int32_t SEL_ZIEL_TYP = 0;
    std::int32_t ZP_ONR = 0;
    std::int32_t ZP_TYP = 0;
    std::int32_t SEL_ZP_LAENGE = 0;

    static const std::array<TQdVDVFeld<TQdVDVRichtungsstreckenlangeZwPktRec>, 9> Felder;
};

class TQdVDVRichtungsstreckenlangeZwPktTabelle
    : public TQdVDVFelderTabelle<TQdVDVRichtungsstreckenlangeZwPktRec> {
public:
    explicit TQdVDVRichtungsstreckenlangeZwPktTabelle(TQdVDVSystem* system)
        : TQdVDVFelderTabelle(system, "REC_SEL_ZP") {}
};

// ORT_HZTF.
class TQdVDVHaltezeitenRec : public TQdVDVFelderRec<TQdVDVHaltezeitenRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    std::int32_t FGR_NR = 0;
    std::int32_t ONR_TYP_NR = 0;
    std::int32_t ORT_NR = 0;
    std::int32_t HP_HZT = 0;

    static const std::array<TQdVDVFeld<TQdVDVHaltezeitenRec>, 5> Felder;
};

class TQdVDVHaltezeitenTabelle : public TQdVDVFelderTabelle<TQdVDVHaltezeitenRec> {
public:
    // Sorted by FGR_NR, ONR_TYP_NR, ORT_NR after reading.
    explicit TQdVDVHaltezeitenTabelle(TQdVDVSystem* system);

    // A record of the key, by binary search in the sort order; -1 / nullptr when none.
    int HaltezeitIndex(std::int32_t fgrNr, std::int32_t onrTypNr, std::int32_t ortNr) const;
    TQdVDVHaltezeitenRec* HaltezeitSuchen(std::int32_t fgrNr, std::int32_t onrTypNr,
                                          std::int32_t ortNr) const;

    static int Vergleich(const TQdVDVHaltezeitenRec* a, const TQdVDVHaltezeitenRec* b);

protected:
    void NachDemLesen() override;
};

// SEL_FZT_FELD.
class TQdVDVStreckenFahrzeitenRec : public TQdVDVFelderRec<TQdVDVStreckenFahrzeitenRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    std::int32_t BEREICH_NR = 0;
    std::int32_t FGR_NR = 0;
    std::int32_t ONR_TYP_NR = 0;
    std::int32_t ORT_NR = 0;
    std::int32_t SEL_ZIEL = 0;
    std::int32_t SEL_ZIEL_TYP = 0;
    std::int32_t SEL_FZT = 0;

    static const std::array<TQdVDVFeld<TQdVDVStreckenFahrzeitenRec>, 8> Felder;
};

class TQdVDVStreckenFahrzeitenTabelle : public TQdVDVFelderTabelle<TQdVDVStreckenFahrzeitenRec> {
public:
    // Sorted by BEREICH_NR, FGR_NR, ONR_TYP_NR, ORT_NR, SEL_ZIEL_TYP, SEL_ZIEL after reading.
    explicit TQdVDVStreckenFahrzeitenTabelle(TQdVDVSystem* system);

    // The running time of the section from the start point (type, number) to the destination point in
    // the area and running-time group, by binary search in the sort order; -1 / nullptr when none.
    int FahrzeitIndex(std::int32_t bereichNr, std::int32_t fgrNr, std::int32_t onrTypNr, std::int32_t ortNr,
                      std::int32_t zielTyp, std::int32_t ziel) const;
    TQdVDVStreckenFahrzeitenRec* FahrzeitSuchen(std::int32_t bereichNr, std::int32_t fgrNr,
                                                std::int32_t onrTypNr, std::int32_t ortNr,
                                                std::int32_t zielTyp, std::int32_t ziel) const;

    static int Vergleich(const TQdVDVStreckenFahrzeitenRec* a, const TQdVDVStreckenFahrzeitenRec* b);

protected:
    void NachDemLesen() override;
};

// REC_UEB.
class TQdVDVUberlauferStreckenlangenRec : public TQdVDVFelderRec<TQdVDVUberlauferStreckenlangenRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    std::int32_t BEREICH_NR = 0;
    std::int32_t ONR_TYP_NR = 0;
    std::int32_t ORT_NR = 0;
    std::int32_t UEB_ZIEL_TYP = 0;
    std::int32_t UEB_ZIEL = 0;
    std::int32_t UEB_LAENGE = 0;

    static const std::array<TQdVDVFeld<TQdVDVUberlauferStreckenlangenRec>, 7> Felder;
};

class TQdVDVUberlauferStreckenlangenTabelle : public TQdVDVFelderTabelle<TQdVDVUberlauferStreckenlangenRec> {
public:
    explicit TQdVDVUberlauferStreckenlangenTabelle(TQdVDVSystem* system)
        : TQdVDVFelderTabelle(system, "REC_UEB") {}
};

// UEB_FZT.
class TQdVDVUberlauferFahrzeitenRec : public TQdVDVFelderRec<TQdVDVUberlauferFahrzeitenRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    std::int32_t BEREICH_NR = 0;
    std::int32_t FGR_NR = 0;
    std::int32_t ONR_TYP_NR = 0;
    std::int32_t ORT_NR = 0;
    std::int32_t UEB_ZIEL_TYP = 0;
    std::int32_t UEB_ZIEL = 0;
    std::int32_t UEB_FAHRZEIT = 0;

    static const std::array<TQdVDVFeld<TQdVDVUberlauferFahrzeitenRec>, 8> Felder;
};

class TQdVDVUberlauferFahrzeitenTabelle : public TQdVDVFelderTabelle<TQdVDVUberlauferFahrzeitenRec> {
public:
    explicit TQdVDVUberlauferFahrzeitenTabelle(TQdVDVSystem* system)
        : TQdVDVFelderTabelle(system, "UEB_FZT") {}
};
