/*
 * Declares the records and tables of the base versions, the calendar and the sets, all filled
 * through their Felder lists. No record here overrides Leeren or Zuweisen or keeps links to other
 * tables, so emptying and copying go through the column lists alone. Each table class only hands
 * its system and table name to TQdVDVFelderTabelle. Only the day-type table adds a lookup of its
 * own.
 */
#pragma once
// The VDV 452 tables of the base versions, the company calendar and the sets of day types, place types,
// areas, vehicle types, running-time groups and trip kinds. Each has a record class (one field per column
// after BASIS_VERSION, listed once in Felder) and a table class:
//   BASIS_VER_GUELTIGKEIT  TQdVDVBasisVerGultigkeitTabelle, TQdVDVBasisVerGultigkeitRec
//   MENGE_BASIS_VERSIONEN  TQdVDVMengeBasisVersionenTabelle, TQdVDVMengeBasisVersionenRec
//   FIRMENKALENDER         TQdVDVFirmenkalenderTabelle, TQdVDVFirmenkalenderRec
//   MENGE_TAGESART         TQdVDVMengeTagesartenTabelle, TQdVDVMengeTagesartenRec
//   MENGE_ONR_TYP          TQdVDVMengeOrtsTypenTabelle, TQdVDVMengeOrtsTypenRec
//   MENGE_ORT_TYP          TQdVDVMengeOrtsGruppeTabelle, TQdVDVMengeOrtsGruppeRec
//   MENGE_BEREICH          TQdVDVMengeBereichTabelle, TQdVDVMengeBereichRec
//   MENGE_FZG_TYP          TQdVDVMengeFahrzeugTypTabelle, TQdVDVMengeFahrzeugTypRec
//   MENGE_FGR              TQdVDVFahrzeitgruppenTabelle, TQdVDVFahrzeitgruppenRec
//   MENGE_FAHRTART         TQdVDVMengeFahrtartTabelle, TQdVDVMengeFahrtartRec
#include <array>
#include <cstdint>
#include <string>

#include "survey/vdv/QdVDVFeld.h"
#include "survey/vdv/QdVDVRec.h"
#include "survey/vdv/QdVDVTabelle.h"

// BASIS_VER_GUELTIGKEIT.
class TQdVDVBasisVerGultigkeitRec : public TQdVDVFelderRec<TQdVDVBasisVerGultigkeitRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    // It is read as an int32, so a value outside that range leaves 0 and makes the read give
    // false.
    std::int32_t VER_GUELTIGKEIT = 0;

    // Two entries: BASIS_VERSION and VER_GUELTIGKEIT.
    static const std::array<TQdVDVFeld<TQdVDVBasisVerGultigkeitRec>, 2> Felder;
};

class TQdVDVBasisVerGultigkeitTabelle : public TQdVDVFelderTabelle<TQdVDVBasisVerGultigkeitRec> {
public:
    explicit TQdVDVBasisVerGultigkeitTabelle(TQdVDVSystem* system)
        : TQdVDVFelderTabelle(system, "BASIS_VER_GUELTIGKEIT") {}
};

// MENGE_BASIS_VERSIONEN.
class TQdVDVMengeBasisVersionenRec : public TQdVDVFelderRec<TQdVDVMengeBasisVersionenRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    // Text column: an empty field still goes through FeldLesen as text, with no number check.
    std::string BASIS_VERSION_TEXT;

    static const std::array<TQdVDVFeld<TQdVDVMengeBasisVersionenRec>, 2> Felder;
};

class TQdVDVMengeBasisVersionenTabelle : public TQdVDVFelderTabelle<TQdVDVMengeBasisVersionenRec> {
public:
    explicit TQdVDVMengeBasisVersionenTabelle(TQdVDVSystem* system)
        : TQdVDVFelderTabelle(system, "MENGE_BASIS_VERSIONEN") {}
};

// FIRMENKALENDER.
class TQdVDVFirmenkalenderRec : public TQdVDVFelderRec<TQdVDVFirmenkalenderRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    // It is read as a decimal int32 with an optional sign; any other character makes the read give
    // false.
    std::int32_t BETRIEBSTAG = 0;
    std::string BETRIEBSTAG_TEXT;
    // The same number type that TagesartSuchen takes, so a calendar day's day type can be looked
    // up there.
    std::int32_t TAGESART_NR = 0;

    // Four entries: BASIS_VERSION and the three fields above.
    static const std::array<TQdVDVFeld<TQdVDVFirmenkalenderRec>, 4> Felder;
};

class TQdVDVFirmenkalenderTabelle : public TQdVDVFelderTabelle<TQdVDVFirmenkalenderRec> {
public:
    explicit TQdVDVFirmenkalenderTabelle(TQdVDVSystem* system)
        : TQdVDVFelderTabelle(system, "FIRMENKALENDER") {}
};

// MENGE_TAGESART.
class TQdVDVMengeTagesartenRec : public TQdVDVFelderRec<TQdVDVMengeTagesartenRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    // This is the key TagesartIndex compares against; with duplicates only the first is found.
    std::int32_t TAGESART_NR = 0;
    std::string TAGESART_TEXT;

    static const std::array<TQdVDVFeld<TQdVDVMengeTagesartenRec>, 3> Felder;
};

class TQdVDVMengeTagesartenTabelle : public TQdVDVFelderTabelle<TQdVDVMengeTagesartenRec> {
public:
    explicit TQdVDVMengeTagesartenTabelle(TQdVDVSystem* system)
        : TQdVDVFelderTabelle(system, "MENGE_TAGESART") {}

    // The first record of the day type (linear), -1 / nullptr when none.
    int TagesartIndex(std::int32_t tagesartNr) const;
    // The result points into this table and is nullptr for an unknown day type.
    TQdVDVMengeTagesartenRec* TagesartSuchen(std::int32_t tagesartNr) const;
};

// MENGE_ONR_TYP.
class TQdVDVMengeOrtsTypenRec : public TQdVDVFelderRec<TQdVDVMengeOrtsTypenRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    // Whole number: text such as "1a" fails and leaves 0.
    std::int32_t ONR_TYP_NR = 0;
    std::string STR_ONR_TYP;
    std::string ONR_TYP_TEXT;

    // Four entries: BASIS_VERSION, the number and the two texts.
    static const std::array<TQdVDVFeld<TQdVDVMengeOrtsTypenRec>, 4> Felder;
};

class TQdVDVMengeOrtsTypenTabelle : public TQdVDVFelderTabelle<TQdVDVMengeOrtsTypenRec> {
public:
    explicit TQdVDVMengeOrtsTypenTabelle(TQdVDVSystem* system)
        : TQdVDVFelderTabelle(system, "MENGE_ONR_TYP") {}
};

// MENGE_ORT_TYP.
class TQdVDVMengeOrtsGruppeRec : public TQdVDVFelderRec<TQdVDVMengeOrtsGruppeRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    std::int32_t ORT_TYP_NR = 0;
    std::string ORT_TYP_TEXT;

    static const std::array<TQdVDVFeld<TQdVDVMengeOrtsGruppeRec>, 3> Felder;
};

class TQdVDVMengeOrtsGruppeTabelle : public TQdVDVFelderTabelle<TQdVDVMengeOrtsGruppeRec> {
public:
    explicit TQdVDVMengeOrtsGruppeTabelle(TQdVDVSystem* system)
        : TQdVDVFelderTabelle(system, "MENGE_ORT_TYP") {}
};

// MENGE_BEREICH.
class TQdVDVMengeBereichRec : public TQdVDVFelderRec<TQdVDVMengeBereichRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    // It starts at 0 here, while BEREICH_NR of REC_LID starts at 1, so an empty field gives
    // different values in the two tables.
    std::int32_t BEREICH_NR = 0;
    std::string STR_BEREICH;
    std::string BEREICH_TEXT;

    // Four entries: BASIS_VERSION, the number and the two texts.
    static const std::array<TQdVDVFeld<TQdVDVMengeBereichRec>, 4> Felder;
};

class TQdVDVMengeBereichTabelle : public TQdVDVFelderTabelle<TQdVDVMengeBereichRec> {
public:
    explicit TQdVDVMengeBereichTabelle(TQdVDVSystem* system) : TQdVDVFelderTabelle(system, "MENGE_BEREICH") {}
};

// MENGE_FZG_TYP.
class TQdVDVMengeFahrzeugTypRec : public TQdVDVFelderRec<TQdVDVMengeFahrzeugTypRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    std::int32_t FZG_TYP_NR = 0;
    // An empty length field keeps 1 rather than 0.
    std::int32_t FZG_LAENGE = 1;  // starts at 1
    std::int32_t FZG_TYP_SITZ = 0;
    // Seat and standing counts are int32 fields with a 0 start value; a missing column leaves them
    // at 0.
    std::int32_t FZG_TYP_STEH = 0;
    std::string FZG_TYP_TEXT;
    std::int32_t SONDER_PLATZ = 0;
    std::string STR_FZG_TYP;

    // Eight entries: BASIS_VERSION and the seven fields above.
    static const std::array<TQdVDVFeld<TQdVDVMengeFahrzeugTypRec>, 8> Felder;
};

class TQdVDVMengeFahrzeugTypTabelle : public TQdVDVFelderTabelle<TQdVDVMengeFahrzeugTypRec> {
public:
    explicit TQdVDVMengeFahrzeugTypTabelle(TQdVDVSystem* system)
        : TQdVDVFelderTabelle(system, "MENGE_FZG_TYP") {}
};

// MENGE_FGR.
class TQdVDVFahrzeitgruppenRec : public TQdVDVFelderRec<TQdVDVFahrzeitgruppenRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    // Whole-number key of the running-time group; a missing column leaves it at 0.
    std::int32_t FGR_NR = 0;
    std::string FGR_TEXT;

    // Three entries: BASIS_VERSION, FGR_NR and FGR_TEXT.
    static const std::array<TQdVDVFeld<TQdVDVFahrzeitgruppenRec>, 3> Felder;
};

class TQdVDVFahrzeitgruppenTabelle : public TQdVDVFelderTabelle<TQdVDVFahrzeitgruppenRec> {
public:
    explicit TQdVDVFahrzeitgruppenTabelle(TQdVDVSystem* system) : TQdVDVFelderTabelle(system, "MENGE_FGR") {}
};

// MENGE_FAHRTART.
class TQdVDVMengeFahrtartRec : public TQdVDVFelderRec<TQdVDVMengeFahrtartRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    // Whole-number key of the trip kind, starting at 0.
    std::int32_t FAHRTART_NR = 0;
    std::string STR_FAHRTART;

    // Three entries: BASIS_VERSION, FAHRTART_NR and STR_FAHRTART.
    static const std::array<TQdVDVFeld<TQdVDVMengeFahrtartRec>, 3> Felder;
};

class TQdVDVMengeFahrtartTabelle : public TQdVDVFelderTabelle<TQdVDVMengeFahrtartRec> {
public:
    explicit TQdVDVMengeFahrtartTabelle(TQdVDVSystem* system)
        : TQdVDVFelderTabelle(system, "MENGE_FAHRTART") {}
};
