/*
 * Declares a record type for each of three connection tables, whose public members hold one row's
 * values, and a table type that passes the table name to its templated base. The record types take
 * over their base's constructors, and their static Felder, defined in the matching .cpp, name the
 * columns.
 */
#pragma once
// The VDV 452 tables of connection areas, connecting trips and the places of connection areas.
// Each has a record class (one field per column after BASIS_VERSION, listed once in Felder)
// and a table class:
//   REC_ASS_ASBID          TQdVDVAnschlussBereicheTabelle, TQdVDVAnschlussBereicheRec
//   REC_ASS_FRT            TQdVDVAnschlussFahrtenTabelle, TQdVDVAnschlussFahrtenRec
//   REC_ASS_ASBID_ORT      TQdVDVAnschlussBereichOrteTabelle, TQdVDVAnschlussBereichOrteRec
#include <array>
#include <cstdint>
#include <string>

#include "survey/vdv/QdVDVFeld.h"
#include "survey/vdv/QdVDVRec.h"
#include "survey/vdv/QdVDVTabelle.h"

// REC_ASS_ASBID.
class TQdVDVAnschlussBereicheRec : public TQdVDVFelderRec<TQdVDVAnschlussBereicheRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    // The ASBID column also appears in REC_ASS_FRT and REC_ASS_ASBID_ORT records, as the same
    // string type.
    std::string ASBID;
    std::string LSTID_ZUBRINGER;
    // Numbers default to 0 and strings to empty, so a record that has not been filled reads as
    // zeros and empty texts.
    std::int32_t ORT_NR_ZUBRINGER = 0;
    std::string LSTID_ABBRINGER;
    std::int32_t ORT_NR_ABBRINGER = 0;

    // Six entries, one more than the members above, because the inherited BASIS_VERSION is listed
    // too.
    static const std::array<TQdVDVFeld<TQdVDVAnschlussBereicheRec>, 6> Felder;
};

class TQdVDVAnschlussBereicheTabelle : public TQdVDVFelderTabelle<TQdVDVAnschlussBereicheRec> {
public:
    // explicit stops a bare TQdVDVSystem pointer from converting silently into a table; the string
    // literal is the only place that names the table.
    explicit TQdVDVAnschlussBereicheTabelle(TQdVDVSystem* system)
        : TQdVDVFelderTabelle(system, "REC_ASS_ASBID") {}
};

// REC_ASS_FRT.
class TQdVDVAnschlussFahrtenRec : public TQdVDVFelderRec<TQdVDVAnschlussFahrtenRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    std::string ASBID;
    std::string LSTID_ABBRINGER;
    std::int32_t ORT_NR_ABBRINGER = 0;
    std::string LSTID_ZUBRINGER;
    std::int32_t ORT_NR_ZUBRINGER = 0;
    // Trip ids are 64-bit, while place numbers and the other numeric columns are 32-bit.
    std::int64_t FRT_FID_ABBRINGER = 0;
    std::int32_t START_ABBRINGER = 0;
    std::int64_t FRT_FID_ZUBRINGER = 0;
    std::int32_t ANKUNFT_ZUBRINGER = 0;
    std::string LI_KUERZEL_ZUBRINGER;
    std::int32_t LI_RI_NR_ZUBRINGER = 0;
    std::string LI_RIT_ID_ZUBRINGER;
    std::string LI_KUERZEL_ABBRINGER;
    std::int32_t LI_RI_NR_ABBRINGER = 0;
    std::int32_t UEBERGANGSZEIT = 0;

    // Sixteen entries for the fifteen members plus BASIS_VERSION; it has to match the definition
    // in the .cpp.
    static const std::array<TQdVDVFeld<TQdVDVAnschlussFahrtenRec>, 16> Felder;
};

class TQdVDVAnschlussFahrtenTabelle : public TQdVDVFelderTabelle<TQdVDVAnschlussFahrtenRec> {
public:
    // Like the other table classes, this adds nothing but the table name passed to the base.
    explicit TQdVDVAnschlussFahrtenTabelle(TQdVDVSystem* system)
        : TQdVDVFelderTabelle(system, "REC_ASS_FRT") {}
};

// REC_ASS_ASBID_ORT.
class TQdVDVAnschlussBereichOrteRec : public TQdVDVFelderRec<TQdVDVAnschlussBereichOrteRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    std::string ASBID;
    std::int32_t ORT_NR = 0;

    // Three entries: BASIS_VERSION, ASBID and ORT_NR.
    static const std::array<TQdVDVFeld<TQdVDVAnschlussBereichOrteRec>, 3> Felder;
};

class TQdVDVAnschlussBereichOrteTabelle : public TQdVDVFelderTabelle<TQdVDVAnschlussBereichOrteRec> {
public:
    explicit TQdVDVAnschlussBereichOrteTabelle(TQdVDVSystem* system)
        : TQdVDVFelderTabelle(system, "REC_ASS_ASBID_ORT") {}
};
