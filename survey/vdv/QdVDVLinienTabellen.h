#pragma once
// The VDV 452 tables of line variants and their routes.
// Each has a record class (one field per column after BASIS_VERSION, listed once in Felder)
// and a table class:
//   LID_VERLAUF            TQdVDVLinienverlaufTabelle, TQdVDVLinienverlaufRec
//   REC_LID                TQdVDVLinienTabelle, TQdVDVLinienRec
#include <array>
#include <cstdint>
#include <string>

#include "foundation/listen/EnhList.h"
#include "survey/vdv/QdVDVFeld.h"
#include "survey/vdv/QdVDVRec.h"
#include "survey/vdv/QdVDVTabelle.h"

class TQdVDVOrtRec;
class TQdVDVLinienRec;

// LID_VERLAUF.
class TQdVDVLinienverlaufRec : public TQdVDVFelderRec<TQdVDVLinienverlaufRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    std::int32_t LI_LFD_NR = 0;
    std::int32_t LI_NR = 0;
    std::string STR_LI_VAR;
    std::int32_t ONR_TYP_NR = 0;
    std::int32_t ORT_NR = 0;
    std::int32_t ZNR_NR = 0;
    std::int32_t ANR_NR = 0;
    std::int32_t EINFANGBEREICH = 0;
    std::uint8_t LI_KNOTEN = 1;  // starts at 1
    std::int32_t TARIF_KURZSTRECKE = 0;

    static const std::array<TQdVDVFeld<TQdVDVLinienverlaufRec>, 11> Felder;

    void Leeren() override;
    void Zuweisen(const TQdVDVRec& quelle) override;

    // The point's place in REC_ORT and its line variant in REC_LID, each kept once found; nullptr while
    // there is none (or no system).
    TQdVDVOrtRec* Ort() const;
    TQdVDVLinienRec* Linie() const;

private:
    mutable TQdVDVOrtRec* FOrt = nullptr;
    mutable TQdVDVLinienRec* FLinie = nullptr;
};

class TQdVDVLinienverlaufTabelle : public TQdVDVFelderTabelle<TQdVDVLinienverlaufRec> {
public:
    // Sorted by LI_NR, STR_LI_VAR, LI_LFD_NR after reading: the table itself takes that order, so the
    // points of a route lie together in ascending LI_LFD_NR.
    explicit TQdVDVLinienverlaufTabelle(TQdVDVSystem* system);

    // The first point of the key (linear), -1 / nullptr when none.
    int VerlaufspunktIndex(std::int32_t liNr, const std::string& strLiVar, std::int32_t liLfdNr) const;
    TQdVDVLinienverlaufRec* VerlaufspunktSuchen(std::int32_t liNr, const std::string& strLiVar,
                                                std::int32_t liLfdNr) const;
    // A point of the key by binary search in the sort order (any one of equal points), -1 when none.
    int VerlaufspunktIndexSortiert(std::int32_t liNr, const std::string& strLiVar,
                                   std::int32_t liLfdNr) const;

    // Empties the list, then appends the route of the line variant: its point numbered 1 and every point
    // after it in the table with the same LI_NR and STR_LI_VAR. Without a point 1 the list stays empty.
    void Linienverlauf(std::int32_t liNr, const std::string& strLiVar,
                       TEnhList<TQdVDVLinienverlaufRec>& liste) const;

    static int Vergleich(const TQdVDVLinienverlaufRec* a, const TQdVDVLinienverlaufRec* b);

protected:
    void NachDemLesen() override;
};

// REC_LID.
class TQdVDVLinienRec : public TQdVDVFelderRec<TQdVDVLinienRec> {
public:
    using TQdVDVFelderRec::TQdVDVFelderRec;

    std::int32_t LI_NR = 0;
    std::string STR_LI_VAR;
    std::int32_t ROUTEN_NR = 0;
    std::int32_t LI_RI_NR = 0;
    std::int32_t BEREICH_NR = 1;  // starts at 1
    std::string LI_KUERZEL;
    std::string LIDNAME;
    std::int32_t ROUTEN_ART = 0;
    std::int32_t LINIEN_CODE = 0;
    std::int32_t TARIF_ZUSCHLAG = 0;
    std::uint8_t RBL_LINIE = 0;
    std::int32_t UNTERLINIE = 0;
    std::int32_t TARIFGEMEINSCHAFT_DOM = 0;

    static const std::array<TQdVDVFeld<TQdVDVLinienRec>, 14> Felder;
};

class TQdVDVLinienTabelle : public TQdVDVFelderTabelle<TQdVDVLinienRec> {
public:
    explicit TQdVDVLinienTabelle(TQdVDVSystem* system) : TQdVDVFelderTabelle(system, "REC_LID") {}

    // The first line variant of the key (linear, STR_LI_VAR exact), -1 / nullptr when none.
    int LinieIndex(std::int32_t liNr, const std::string& strLiVar) const;
    TQdVDVLinienRec* LinieSuchen(std::int32_t liNr, const std::string& strLiVar) const;
};
