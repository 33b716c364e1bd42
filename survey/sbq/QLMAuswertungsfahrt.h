#pragma once
// TQLMAuswertungsfahrt_OX_VT: one trip of a filled survey sheet as the quotient evaluation reads it (the
// period, line, time layer and hour that place it, the trips per period it stands for and the surveyors'
// counts), and QLMPlaetze, the seats of a vehicle type.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/tabellen/QDSRec.h"

class TQLMAuswertungsfahrt_OX_VT : public TQDSFelderRec<TQLMAuswertungsfahrt_OX_VT> {
public:
    explicit TQLMAuswertungsfahrt_OX_VT(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);

    void Clear() override;
    bool Equals(const TQDSRec& anderer) const override { return TQDSRec::Equals(anderer); }

    // Counted: trips per period above 0 and both counts at least 0.
    bool IstErhoben() const;
    // Not counted although it runs in the period (trips per period above 0).
    bool IstNichtErhoben() const;

    std::int32_t Periode;   // PERIODE
    char JZeit;             // JZEIT: F, H, J, S, W, X
    char LTyp;              // LTYP: L, N, R, X
    std::string FrtID;      // FRTID
    std::string Linie;      // LINIE
    std::int32_t Stunde;    // STUNDE
    std::string ZSchicht;   // ZSCHICHTEXT
    std::int32_t AquivGrp;  // AQUIVGRP
    std::string VZeit;      // VZEIT
    double ProPer;          // PRO_PER
    std::int32_t SBE;       // SBE, -1 not counted
    std::int32_t Normal;    // NORMAL, -1 not counted
    std::string FzgTyp;     // FZGTYP
    std::int32_t Lange;     // LANGE, -1 unknown
    std::string Erheber;    // ERHEBER
    double Datum;           // DATUM, 0 unknown

    static const std::array<TQDSFeld<TQLMAuswertungsfahrt_OX_VT>, 19> Felder;
};

// The seats of a vehicle type: "MIDI", "MINI" 41; "K", "KB" 25; "GLZ", "GZ", "HZLG" 147; "CAMIL" 6;
// any other type 87.
int QLMPlaetze(const std::string& fahrzeugTyp);
