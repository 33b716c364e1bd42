// The one-pass computation against the computation as the steps read, cell by cell, each value by a scan
// of the whole list, on a mixed list of a few hundred trips with distinct coefficients per cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "foundation/system/Text1252.h"
#include "survey/sbq/QLMAuswertungsfahrten.h"
#include "tests/survey/sbq/SBQTestHilfe.h"

namespace {

using Liste = TQLMAuswertungsfahrten_OX_VT;

// A slow reference computation. Each quantity is recomputed from its definition by a full scan of
// the list for one cell (period i, line, layer j, hour h), with nothing cached. It checks the
// one-pass totals of SBQBerichtYVT; s is the YVT layer table and k one coefficient table.
struct Scan {
    const Liste& l;
    const TSBQKoeffiziententabelle& k;
    const TSBQZeitschichten& s = SBQZeitschichtenYVT();

    // A trip enters any cell only if it is marked either surveyed or not surveyed.
    static bool Teil(const TQLMAuswertungsfahrt_OX_VT& f) { return f.IstErhoben() || f.IstNichtErhoben(); }
    // The flat coefficient index: the hours of all earlier layers plus h. With a first layer of
    // four hours, hour 1 of the second layer is cell 4+1=5.
    int Zelle(int j, int h) const {
        int z = 0;
        for (int x = 0; x < j; ++x) z += s[x].Stunden;
        return z + h;
    }
    // The hour is matched as an offset from the layer's first hour, so h runs from 0 to Stunden-1.
    bool InZelle(const TQLMAuswertungsfahrt_OX_VT& f, int i, const std::string& linie, int j, int h) const {
        return Teil(f) && f.Periode == i && f.Linie == linie && f.ZSchicht == s[j].Name &&
               f.Stunde == s[j].ErsteStunde + h;
    }
    // W sums ProPer over every taking-part trip of the cell, surveyed or not; Summe's counts use
    // surveyed trips only.
    double W(int i, const std::string& li, int j, int h) const {
        double r = 0;
        for (int x = 0; x < l.Count(); ++x)
            if (InZelle(*l.GetFahrt(x), i, li, j, h)) r += l.GetFahrt(x)->ProPer;
        return r;
    }
    // For PKM, every taking-part trip with a positive length adds seats × ProPer × length/1000.
    // For example, KB (25 seats) × 3 × 2000/1000 gives 150. The counts 0 to 2 add only surveyed
    // trips.
    double Summe(int i, const std::string& li, int j, int h, int was) const {  // 0 w, 1 m, 2 n, 3 PKM
        double r = 0;
        for (int x = 0; x < l.Count(); ++x) {
            const auto& f = *l.GetFahrt(x);
            if (!InZelle(f, i, li, j, h)) continue;
            if (was == 3) {
                if (f.Lange > 0) r += QLMPlaetze(f.FzgTyp) * f.ProPer * f.Lange / 1000.0;
            } else if (f.IstErhoben()) {
                r += was == 0 ? 1 : was == 1 ? f.SBE : f.Normal;
            }
        }
        return r;
    }
    // Scales the surveyed SBE (or NORMAL) sum by W/w, and gives 0 when either is 0, so no division
    // by zero occurs. For example, W 3, w 2 and an SBE sum of 1 give 1.5.
    double M(int i, const std::string& li, int j, int h, bool n) const {
        const double w = Summe(i, li, j, h, 0), W_ = W(i, li, j, h);
        return W_ > 0 && w > 0 ? W_ / w * Summe(i, li, j, h, n ? 2 : 1) : 0;
    }
    double F(int i, const std::string& li, int j, int h) const { return k.C[Zelle(j, h)] * Summe(i, li, j, h, 3); }
    double FSumme(int i, const std::string& li, int j, bool nurErhoben) const {
        double r = 0;
        for (int h = 0; h < s[j].Stunden; ++h)
            if (!nurErhoben || Summe(i, li, j, h, 0) > 0) r += F(i, li, j, h);
        return r;
    }
    // The extrapolation factor is all-hours F over surveyed-hours F; it is 0 when the surveyed
    // hours carry no F. For example, 60 over 40 gives 1.5.
    double f(int i, const std::string& li, int j) const {
        const double fs = FSumme(i, li, j, true);
        return fs > 0 ? FSumme(i, li, j, false) / fs : 0;
    }
    // SBE sums (n false) are weighted by each hour's G, NORMAL sums are not, and the layer total
    // is multiplied by f.
    double Mlj(int i, const std::string& li, int j, bool n) const {
        double r = 0;
        for (int h = 0; h < s[j].Stunden; ++h) r += (n ? 1 : k.G[Zelle(j, h)]) * M(i, li, j, h, n);
        return f(i, li, j) * r;
    }
    double V(int i, const std::string& li, int j) const {
        double d = 0;
        for (int h = 0; h < s[j].Stunden; ++h) d += Summe(i, li, j, h, 0);
        // With fewer than two surveyed trips, d/(d-1) below is undefined or divides by zero, so
        // the variance is 0.
        if (d <= 1 || FSumme(i, li, j, true) == 0) return 0;
        double r = 0;
        for (int h = 0; h < s[j].Stunden; ++h) {
            const double w = Summe(i, li, j, h, 0);
            if (w == 0) continue;
            double v = 0;
            for (int x = 0; x < l.Count(); ++x) {
                const auto& t = *l.GetFahrt(x);
                // When the layer's NORMAL total is not positive, every trip is skipped, because
                // the ratio below divides by it.
                if (!InZelle(t, i, li, j, h) || !t.IstErhoben() || Mlj(i, li, j, true) <= 0) continue;
                // The residual is the G-weighted SBE minus the layer's SBE-to-NORMAL ratio times
                // NORMAL.
                const double e = k.G[Zelle(j, h)] * t.SBE - Mlj(i, li, j, false) / Mlj(i, li, j, true) * t.Normal;
                v += e * e;
            }
            const double Wv = W(i, li, j, h);
            r += Wv * Wv / (w * w) * v;
        }
        const double F_ = FSumme(i, li, j, false), Fs = FSumme(i, li, j, true);
        // Scaled by the squared extrapolation factor and by d/(d-1).
        return r * F_ * F_ / (Fs * Fs) * d / (d - 1);
    }
};

TEST(SBQZellenScan, GleicheErgebnisseWieDieScans) {
    Liste liste;
    const TSBQZeitschichten& s = SBQZeitschichtenYVT();
    unsigned zufall = 12345;
    // A linear congruential generator with a fixed seed, so the 400 trips are the same on every
    // run. Dividing by 65536 drops the low bits before the modulo gives a value in [0, n).
    auto z = [&](unsigned n) { return (zufall = zufall * 1103515245u + 12345u) / 65536u % n; };
    for (int x = 0; x < 400; ++x) {
        const auto& sch = s[z(8)];
        SBQFahrtDaten d;
        d.Periode = 1 + static_cast<int>(z(5));  // 5 is ignored
        d.Linie = std::string(1, "aBcD"[z(4)]);
        // About one trip in twenty gets the layer "XX", which matches no layer, so it falls in no
        // cell.
        d.Schicht = z(20) ? sch.Name : "XX";
        d.Stunde = sch.ErsteStunde + static_cast<int>(z(3));
        // About one trip in ten gets ProPer 0; the rest get a multiple of 0.5 from 0.5 to 3.
        d.ProPer = z(10) ? 0.5 * (1 + z(6)) : 0;
        // About two thirds get counts; the rest keep -1 for SBE and NORMAL.
        if (z(3)) {
            d.SBE = static_cast<int>(z(4));
            d.Normal = static_cast<int>(z(30));
        }
        d.FzgTyp = z(2) ? "KB" : "GZ";
        // About one trip in eight keeps length -1, which Summe's PKM skips.
        d.Lange = z(8) ? 1000 + static_cast<int>(z(9000)) : -1;
        SBQFahrtAnhaengen(liste, d);
    }
    TSBQKoeffizienten k;
    // Each cell's G and C differ, so an index off by one in the one-pass code changes the totals.
    for (int c = 0; c < SBQZellen; ++c) k.YVT.G[c] = 0.5 + 0.03 * c, k.YVT.C[c] = 1.5 - 0.02 * c;
    const TSBQErgebnis e = liste.SBQBerichtYVT(k, {"U", "A"});

    const Scan scan{liste, k.YVT};
    double MJ = 0, NJ = 0, VJ = 0;
    // The scan covers periods 1 to 4 only, every line letter used above, and all eight layers.
    for (int i = 1; i <= 4; ++i)
        for (const std::string li : {"a", "B", "c", "D"})
            for (int j = 0; j < 8; ++j) {
                MJ += scan.Mlj(i, li, j, false);
                NJ += scan.Mlj(i, li, j, true);
                VJ += scan.V(i, li, j);
            }
    // Positive totals keep the relative tolerances of EXPECT_NEAR above zero.
    ASSERT_GT(NJ, 0);
    ASSERT_GT(VJ, 0);
    EXPECT_NEAR(e.MJahr, MJ, 1e-9 * MJ);
    EXPECT_NEAR(e.NJahr, NJ, 1e-9 * NJ);
    EXPECT_NEAR(e.VMJahr, VJ, 1e-9 * VJ);
}

}  // namespace
