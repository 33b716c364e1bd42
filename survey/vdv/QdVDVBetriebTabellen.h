/*
 * Declares a record type and a table type for each of the vehicle, operator and staff tables. Each
 * record type takes its base's constructors, holds one row in public members and lists its columns
 * in a static Felder array. Each table type binds its table name to the templated base.
 */
#pragma once
// The VDV 452 tables of vehicles, the admitted operators and the staff.
// Each has a record class (one field per column after BASIS_VERSION, listed once in Felder)
// and a table class:
//   FAHRZEUG               TQdVDVFahrzeugTabelle, TQdVDVFahrzeugRec
//   ZUL_VERKEHRSBETRIEB    TQdVDVZulVerkehrsbetriebeTabelle, TQdVDVZulVerkehrsbetriebeRec
//   PERSONAL               TQdVDVPersonalTabelle, TQdVDVPersonalRec
#include <array>
#include <cstdint>
#include <string>

#include "survey/vdv/QdVDVFeld.h"
#include "survey/vdv/QdVDVRec.h"
#include "survey/vdv/QdVDVTabelle.h"

// FAHRZEUG.
class TQdVDVFahrzeugRec : public TQdVDVFelderRec<TQdVDVFahrzeugRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    // Numbers default to 0 and texts to empty until a row fills the record.
    std::int32_t FZG_NR = 0;
    std::int32_t FZG_TYP_NR = 0;
    std::string POLKENN;
    std::int32_t UNTERNEHMEN = 0;
    // The technical vehicle number needs 64 bits, unlike the other numbers here.
    std::int64_t TECH_FZG_NR = 0;
    std::int32_t FUNKGERAET_2 = 0;
    std::int32_t GRUPPEN_RUF_ADRESSE = 0;

    // Eight entries, one more than the seven members.
    static const std::array<TQdVDVFeld<TQdVDVFahrzeugRec>, 8> Felder;
};

class TQdVDVFahrzeugTabelle : public TQdVDVFelderTabelle<TQdVDVFahrzeugRec> {
public:
    // explicit prevents an implicit conversion from a system pointer; the literal is the table
    // name.
    explicit TQdVDVFahrzeugTabelle(TQdVDVSystem* system) : TQdVDVFelderTabelle(system, "FAHRZEUG") {}
};

// ZUL_VERKEHRSBETRIEB.
class TQdVDVZulVerkehrsbetriebeRec : public TQdVDVFelderRec<TQdVDVZulVerkehrsbetriebeRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    // The same UNTERNEHMEN column as in FAHRZEUG and PERSONAL.
    std::int32_t UNTERNEHMEN = 0;
    std::string ABK_UNTERNEHMEN;
    std::string BETRIEBSGEBIET_BEZ;

    // Four entries including BASIS_VERSION.
    static const std::array<TQdVDVFeld<TQdVDVZulVerkehrsbetriebeRec>, 4> Felder;
};

class TQdVDVZulVerkehrsbetriebeTabelle : public TQdVDVFelderTabelle<TQdVDVZulVerkehrsbetriebeRec> {
public:
    explicit TQdVDVZulVerkehrsbetriebeTabelle(TQdVDVSystem* system)
        : TQdVDVFelderTabelle(system, "ZUL_VERKEHRSBETRIEB") {}
};

// PERSONAL.
class TQdVDVPersonalRec : public TQdVDVFelderRec<TQdVDVPersonalRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    std::int32_t FAHRER_NR = 0;
    std::int32_t UNTERNEHMEN = 0;
    std::string NAME;
    std::int32_t PERSONAL_NR = 0;
    std::string WOHNORT;
    // PLZ and the phone columns are text, so leading zeros and separators stay as written.
    std::string PLZ;
    std::string STRASSEUNDNR;
    std::string TELEFONNR;
    std::string MOBILTELNR;

    // Ten entries for the nine members plus BASIS_VERSION.
    static const std::array<TQdVDVFeld<TQdVDVPersonalRec>, 10> Felder;
};

class TQdVDVPersonalTabelle : public TQdVDVFelderTabelle<TQdVDVPersonalRec> {
public:
    explicit TQdVDVPersonalTabelle(TQdVDVSystem* system) : TQdVDVFelderTabelle(system, "PERSONAL") {}
};
