/*
 * Defines the column table of the evaluation trip, which maps the 19 columns to members, with its
 * own readers and writers where a plain conversion does not fit. ERHFRT, KERHFRT and PLATZE are
 * ignored on reading and computed on writing. Clear sets the markers for unknown values, and the
 * two status tests decide from PRO_PER, SBE and NORMAL whether a trip was counted.
 */
#include "survey/sbq/QLMAuswertungsfahrt.h"

#include <string_view>

#include "foundation/text/Zahltexte.h"

namespace auswertungsfahrt {

using R = TQLMAuswertungsfahrt_OX_VT;

void Ignorieren(R&, const char*, const std::string&) {}

void JZeitLesen(R& r, const char*, const std::string& w) {
    // Only the first character is tested: "Sommer" gives S, while any other first letter leaves
    // the previous value (X after Clear).
    if (!w.empty() && std::string_view("FHJSWX").find(w[0]) != std::string_view::npos) r.JZeit = w[0];
}
void LTypLesen(R& r, const char*, const std::string& w) {
    if (!w.empty() && std::string_view("LNRX").find(w[0]) != std::string_view::npos) r.LTyp = w[0];
}
void ProPerLesen(R& r, const char*, const std::string& w) { GleitkommazahlLesen(w, r.ProPer); }
std::string ProPerSchreiben(const R& r) { return ZahlAllgemeinText(r.ProPer); }
void DatumLesen(R& r, const char*, const std::string& w) { r.Datum = TextZuDatum(w, r.Datum); }
std::string DatumSchreiben(const R& r) { return QDSFeldDatumZuText(r.Datum); }
// These columns are always written from the status tests and never read, so they follow SBE,
// NORMAL and PRO_PER.
std::string ErhFrtSchreiben(const R& r) { return r.IstErhoben() ? "X" : "-"; }
std::string KErhFrtSchreiben(const R& r) { return r.IstNichtErhoben() ? "X" : "-"; }
std::string Leer(const R&) { return {}; }

}  // namespace auswertungsfahrt

namespace af = auswertungsfahrt;

const std::array<TQDSFeld<TQLMAuswertungsfahrt_OX_VT>, 19> TQLMAuswertungsfahrt_OX_VT::Felder = {{
    {"PERIODE", &TQLMAuswertungsfahrt_OX_VT::Periode},
    {"JZEIT", &TQLMAuswertungsfahrt_OX_VT::JZeit, &af::JZeitLesen},
    {"FRTID", &TQLMAuswertungsfahrt_OX_VT::FrtID},
    {"LTYP", &TQLMAuswertungsfahrt_OX_VT::LTyp, &af::LTypLesen},
    {"LINIE", &TQLMAuswertungsfahrt_OX_VT::Linie},
    {"STUNDE", &TQLMAuswertungsfahrt_OX_VT::Stunde},
    {"ZSCHICHTEXT", &TQLMAuswertungsfahrt_OX_VT::ZSchicht},
    {"AQUIVGRP", &TQLMAuswertungsfahrt_OX_VT::AquivGrp},
    {"VZEIT", &TQLMAuswertungsfahrt_OX_VT::VZeit},
    {"PRO_PER", &TQLMAuswertungsfahrt_OX_VT::ProPer, &af::ProPerLesen, &af::ProPerSchreiben},
    {"ERHFRT", &af::Ignorieren, &af::ErhFrtSchreiben},
    {"KERHFRT", &af::Ignorieren, &af::KErhFrtSchreiben},
    {"SBE", &TQLMAuswertungsfahrt_OX_VT::SBE},
    {"NORMAL", &TQLMAuswertungsfahrt_OX_VT::Normal},
    {"ERHEBER", &TQLMAuswertungsfahrt_OX_VT::Erheber},
    {"DATUM", &TQLMAuswertungsfahrt_OX_VT::Datum, &af::DatumLesen, &af::DatumSchreiben},
    {"FZGTYP", &TQLMAuswertungsfahrt_OX_VT::FzgTyp},
    {"PLATZE", &af::Ignorieren, &af::Leer},
    {"LANGE", &TQLMAuswertungsfahrt_OX_VT::Lange},
}};

TQLMAuswertungsfahrt_OX_VT::TQLMAuswertungsfahrt_OX_VT(std::int32_t tag, TQDSTabelle* tabelle)
    : TQDSFelderRec(tag, tabelle) {
    // The qualified call runs this class's Clear.
    TQLMAuswertungsfahrt_OX_VT::Clear();
}

void TQLMAuswertungsfahrt_OX_VT::Clear() {
    Periode = 0;
    JZeit = 'X';
    LTyp = 'X';
    FrtID.clear();
    Linie.clear();
    Stunde = -1;
    ZSchicht.clear();
    AquivGrp = 0;
    VZeit.clear();
    ProPer = 0;
    SBE = -1;
    Normal = -1;
    FzgTyp.clear();
    Lange = -1;
    Erheber.clear();
    Datum = 0;
}

// For example, PRO_PER 0.5 with SBE 2 and NORMAL 40 is counted. The same trip with SBE -1 is not
// counted and is IstNichtErhoben instead.
bool TQLMAuswertungsfahrt_OX_VT::IstErhoben() const { return ProPer > 0 && SBE >= 0 && Normal >= 0; }

// A trip with PRO_PER 0 is neither counted nor not-counted.
bool TQLMAuswertungsfahrt_OX_VT::IstNichtErhoben() const { return !IstErhoben() && ProPer > 0; }

int QLMPlaetze(const std::string& t) {
    // The comparisons are exact and case-sensitive, so "midi" gets 87.
    if (t == "MIDI" || t == "MINI") return 41;
    if (t == "K" || t == "KB") return 25;
    if (t == "GLZ" || t == "GZ" || t == "HZLG") return 147;
    if (t == "CAMIL") return 6;
    return 87;
}
