#pragma once
// Helpers of the quotient tests: evaluation trips made in one line.
#include <memory>
#include <string>

#include "survey/sbq/QLMAuswertungsfahrten.h"

struct SBQFahrtDaten {
    int Periode = 1;
    char JZeit = 'W';
    char LTyp = 'L';
    std::string Linie;
    std::string Schicht;
    int Stunde = -1;
    double ProPer = 0;
    int SBE = -1;
    int Normal = -1;
    std::string FzgTyp;
    int Lange = -1;
};

inline void SBQFahrtAnhaengen(TQLMAuswertungsfahrten_OX_VT& liste, const SBQFahrtDaten& d) {
    auto f = std::make_unique<TQLMAuswertungsfahrt_OX_VT>(0, &liste);
    f->Periode = d.Periode;
    f->JZeit = d.JZeit;
    f->LTyp = d.LTyp;
    f->Linie = d.Linie;
    f->ZSchicht = d.Schicht;
    f->Stunde = d.Stunde;
    f->ProPer = d.ProPer;
    f->SBE = d.SBE;
    f->Normal = d.Normal;
    f->FzgTyp = d.FzgTyp;
    f->Lange = d.Lange;
    liste.Add(std::move(f));
}

// Layer 1 of both variants is "MF0509" (hours 5 to 8, cells 0 to 3), layer 2 "MF0912" (cells 4 to 6).
inline TSBQKoeffizienten FixturKoeffizienten() {
    TSBQKoeffizienten k;
    k.YVT.G[0] = 2;
    k.YVT.C[0] = 0.5;
    k.KMZ[0].G[0] = 2;  // local lines in winter
    k.KMZ[0].C[0] = 0.5;
    return k;
}

// Period 1 (winter): line "B" (local) with four trips in layers 1 and 2, line "a" with two trips in the
// YVT layer "SA0515" (unknown to KMZ), line "C" with one trip of an unknown layer; a trip of period 5 and
// one that does not run in the period (PRO_PER 0).
inline void FixturFuellen(TQLMAuswertungsfahrten_OX_VT& l) {
    SBQFahrtAnhaengen(l, {1, 'W', 'L', "B", "MF0509", 5, 3, 1, 9, "KB", 2000});
    SBQFahrtAnhaengen(l, {1, 'W', 'L', "B", "MF0509", 5, 3, 0, 10, "KB", 2000});
    SBQFahrtAnhaengen(l, {1, 'W', 'L', "B", "MF0509", 6, 3, -1, -1, "KB", 4000});
    SBQFahrtAnhaengen(l, {1, 'W', 'L', "B", "MF0912", 9, 1.5, 2, 20, "GZ", 1000});
    SBQFahrtAnhaengen(l, {1, 'W', 'N', "a", "SA0515", 10, 2, 1, 4, "", 1000});
    SBQFahrtAnhaengen(l, {1, 'W', 'N', "a", "SA0515", 10, 2, 3, 6, "", 1000});
    SBQFahrtAnhaengen(l, {1, 'W', 'N', "C", "XX0000", 5, 1, 5, 5, "", 1000});
    SBQFahrtAnhaengen(l, {5, 'W', 'L', "D", "MF0509", 5, 1, 5, 5, "", 1000});
    SBQFahrtAnhaengen(l, {1, 'W', 'L', "E", "MF0509", 5, 0, 5, 5, "", 1000});
}

