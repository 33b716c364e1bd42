#pragma once
// TQLMAuswertungsfahrten_OX_VT: the trips of the filled survey sheets of a survey year, and the
// severely-disabled-passenger quotient (SBQ) computed from them with the time layers and coefficient
// tables of a survey region (KMZ: Oberkarst, YVT: Velmtal), written as the LaTeX report SBQ.tex.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/listen/MyStringList.h"
#include "foundation/tabellen/QDSTabelle.h"
#include "survey/sbq/QLMAuswertungsfahrt.h"

extern const char* const QLMAuswertungsfahrtenSpalten;

// A weekly time layer: its name (the layer text of the trip lists), its number of hours and its first
// hour of day.
struct TSBQZeitschicht {
    const char* Name;
    int Stunden;
    int ErsteStunde;
};

// Every variant has eight layers of together 60 hours.
constexpr int SBQZellen = 60;
using TSBQZeitschichten = std::array<TSBQZeitschicht, 8>;
const TSBQZeitschichten& SBQZeitschichtenKMZ();
const TSBQZeitschichten& SBQZeitschichtenYVT();

// Correction factors g and conversion coefficients c, one per layer and hour, in layer order.
struct TSBQKoeffiziententabelle {
    TSBQKoeffiziententabelle() { G.fill(1.0), C.fill(1.0); }
    std::array<double, SBQZellen> G;
    std::array<double, SBQZellen> C;
};

// The tables of both variants. KMZ by line type and season: 0 local (L) in spring, autumn or winter
// (F, H, W), 1 local in summer (S), 2 regional (R) in F, H, W, 3 regional in summer.
struct TSBQKoeffizienten {
    std::array<TSBQKoeffiziententabelle, 4> KMZ;
    TSBQKoeffiziententabelle YVT;
};

// The title block of the report: the company's name and the author line, both as LaTeX.
struct TSBQBerichtKopf {
    std::string Unternehmen;
    std::string Autor;
};
// The title block for the run's edition (Oberkarst, Velmtal, else a placeholder company).
TSBQBerichtKopf SBQBerichtKopfDerAusgabe();

struct TSBQErgebnis {
    double MJahr = 0;
    double NJahr = 0;
    double VMJahr = 0;
    double SBQ = 0;
    double VSBQ = 0;
    double SBQ95 = 0;
};

class TQLMAuswertungsfahrten_OX_VT : public TQDSTabelle {
public:
    explicit TQLMAuswertungsfahrten_OX_VT(std::int32_t tag = 0);

    TQLMAuswertungsfahrt_OX_VT* GetFahrt(int index) const;

    // Compute the quotient with the variant's layers and tables and fill Bericht with the lines of the
    // report (emptied first). Without a counted trip, with N_Jahr 0 or a result that is no number they
    // raise ESBQNichtBerechenbar (survey/sbq/SBQNichtBerechenbar.h) and Bericht stays empty.
    TSBQErgebnis SBQBerichtKMZ(const TSBQKoeffizienten& koeffizienten, const TSBQBerichtKopf& kopf);
    TSBQErgebnis SBQBerichtYVT(const TSBQKoeffizienten& koeffizienten, const TSBQBerichtKopf& kopf);

    // The lines of the report, in the system's code page.
    TMyStringList Bericht;

private:
    TSBQErgebnis Berechnen(bool kmz, const TSBQKoeffizienten& koeffizienten, const TSBQBerichtKopf& kopf);
};

// Saves the report's lines as UTF-8 with CR LF line ends, the whole file at once.
void SBQBerichtSpeichern(const TMyStringList& bericht, const std::string& dateiName);

// The results message: the three results in the general number format, and the report's path.
std::string SBQMeldung(const TSBQErgebnis& ergebnis, const std::string& berichtPfad);

// A text as LaTeX text: \ & % $ # _ { } ~ ^ escaped.
std::string SBQLaTeXText(const std::string& text);
