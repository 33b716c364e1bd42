/*
 * Declares a record type and a table type for each of six announcement and destination tables. The
 * record types reuse their base's constructors and name their columns in a static Felder array.
 * The table types only bind the table name to their templated base. ZNR_NR is a member of five of
 * the six record types.
 */
#pragma once
// The VDV 452 tables of announcements, destinations and destination displays.
// Each has a record class (one field per column after BASIS_VERSION, listed once in Felder)
// and a table class:
//   REC_ANR                TQdVDVAnsagetexteTabelle, TQdVDVAnsagetexteRec
//   REC_ZNR                TQdVDVFahrtzieleTabelle, TQdVDVFahrtzieleRec
//   MATRIX_ZIELANZEIGE     TQdVDVMatrixZielAnzeigeTabelle, TQdVDVMatrixZielAnzeigeRec
//   MATRIX_ZIELZEILE       TQdVDVMatrixZielZeileTabelle, TQdVDVMatrixZielZeileRec
//   ZIEL_NEUTRAL           TQdVDVZielTexteTabelle, TQdVDVZielTexteRec
//   SONDERZIEL             TQdVDVSonderzieleTabelle, TQdVDVSonderzieleRec
#include <array>
#include <cstdint>
#include <string>

#include "survey/vdv/QdVDVFeld.h"
#include "survey/vdv/QdVDVRec.h"
#include "survey/vdv/QdVDVTabelle.h"

// REC_ANR.
class TQdVDVAnsagetexteRec : public TQdVDVFelderRec<TQdVDVAnsagetexteRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    // Numeric members start at 0 and texts empty until a row fills them.
    std::int32_t ANR_NR = 0;
    std::string ANR_TEXT;

    // Three entries, because BASIS_VERSION is listed as well as the two members.
    static const std::array<TQdVDVFeld<TQdVDVAnsagetexteRec>, 3> Felder;
};

class TQdVDVAnsagetexteTabelle : public TQdVDVFelderTabelle<TQdVDVAnsagetexteRec> {
public:
    // explicit keeps a system pointer from converting to a table on its own; the literal is the
    // table name handed to the base.
    explicit TQdVDVAnsagetexteTabelle(TQdVDVSystem* system) : TQdVDVFelderTabelle(system, "REC_ANR") {}
};

// REC_ZNR.
class TQdVDVFahrtzieleRec : public TQdVDVFelderRec<TQdVDVFahrtzieleRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    // ZNR_NR is a 32-bit number here and in the matrix, ZIEL_NEUTRAL and SONDERZIEL records.
    std::int32_t ZNR_NR = 0;
    std::string FAHRERKURZTEXT;
    std::string SEITENTEXT;
    std::string ZNR_TEXT;
    // ZNR_CODE is text, so it is held exactly as written.
    std::string ZNR_CODE;

    // Six entries: BASIS_VERSION and the five members above.
    static const std::array<TQdVDVFeld<TQdVDVFahrtzieleRec>, 6> Felder;
};

class TQdVDVFahrtzieleTabelle : public TQdVDVFelderTabelle<TQdVDVFahrtzieleRec> {
public:
    explicit TQdVDVFahrtzieleTabelle(TQdVDVSystem* system) : TQdVDVFelderTabelle(system, "REC_ZNR") {}
};

// MATRIX_ZIELANZEIGE.
class TQdVDVMatrixZielAnzeigeRec : public TQdVDVFelderRec<TQdVDVMatrixZielAnzeigeRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    // The first three members match those of TQdVDVMatrixZielZeileRec in name, type and order.
    std::int32_t ANZEIGE_TYP = 0;
    std::int32_t ANZEIGEORT = 0;
    std::int32_t ZNR_NR = 0;
    std::int32_t WECHSELTEXT = 0;
    // ANZEIGEFLAECHE is the only text member of this record.
    std::string ANZEIGEFLAECHE;
    std::int32_t DARSTELLUNGSART = 0;
    std::int32_t ANZAHL_ZEILEN = 0;

    // Eight entries, one more than the seven members.
    static const std::array<TQdVDVFeld<TQdVDVMatrixZielAnzeigeRec>, 8> Felder;
};

class TQdVDVMatrixZielAnzeigeTabelle : public TQdVDVFelderTabelle<TQdVDVMatrixZielAnzeigeRec> {
public:
    explicit TQdVDVMatrixZielAnzeigeTabelle(TQdVDVSystem* system)
        : TQdVDVFelderTabelle(system, "MATRIX_ZIELANZEIGE") {}
};

// MATRIX_ZIELZEILE.
class TQdVDVMatrixZielZeileRec : public TQdVDVFelderRec<TQdVDVMatrixZielZeileRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    // Same three leading members as TQdVDVMatrixZielAnzeigeRec.
    std::int32_t ANZEIGE_TYP = 0;
    std::int32_t ANZEIGEORT = 0;
    std::int32_t ZNR_NR = 0;
    std::int32_t ZIELZEILE = 0;
    std::int32_t SCHRIFTART = 0;
    std::int32_t ZWISCHENRAUM = 0;
    // AUSRICHTUNG is held as text, not as a number.
    std::string AUSRICHTUNG;
    std::string ZEILENTEXT;

    // Nine entries, one more than the eight members.
    static const std::array<TQdVDVFeld<TQdVDVMatrixZielZeileRec>, 9> Felder;
};

class TQdVDVMatrixZielZeileTabelle : public TQdVDVFelderTabelle<TQdVDVMatrixZielZeileRec> {
public:
    explicit TQdVDVMatrixZielZeileTabelle(TQdVDVSystem* system)
        : TQdVDVFelderTabelle(system, "MATRIX_ZIELZEILE") {}
};

// ZIEL_NEUTRAL.
class TQdVDVZielTexteRec : public TQdVDVFelderRec<TQdVDVZielTexteRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    // ZIELNEUTRAL is the only text column of ZIEL_NEUTRAL.
    std::int32_t ZNR_NR = 0;
    std::string ZIELNEUTRAL;

    // Three entries including BASIS_VERSION.
    static const std::array<TQdVDVFeld<TQdVDVZielTexteRec>, 3> Felder;
};

class TQdVDVZielTexteTabelle : public TQdVDVFelderTabelle<TQdVDVZielTexteRec> {
public:
    explicit TQdVDVZielTexteTabelle(TQdVDVSystem* system) : TQdVDVFelderTabelle(system, "ZIEL_NEUTRAL") {}
};

// SONDERZIEL.
class TQdVDVSonderzieleRec : public TQdVDVFelderRec<TQdVDVSonderzieleRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    // Both AUSWAHL members are numbers, defaulting to 0.
    std::int32_t AUSWAHLKENNUNG = 0;
    std::int32_t AUSWAHLART = 0;
    std::int32_t ZNR_NR = 0;
    std::string KURZTEXT;

    // Five entries: BASIS_VERSION and the four members.
    static const std::array<TQdVDVFeld<TQdVDVSonderzieleRec>, 5> Felder;
};

class TQdVDVSonderzieleTabelle : public TQdVDVFelderTabelle<TQdVDVSonderzieleRec> {
public:
    explicit TQdVDVSonderzieleTabelle(TQdVDVSystem* system) : TQdVDVFelderTabelle(system, "SONDERZIEL") {}
};
