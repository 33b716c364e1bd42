// The equivalence search of a survey trip list: within each line, day kind and time layer the trips
// whose served stops are alike form groups, so that one trip of a group can stand for the others.
//
// For a key with n members, sets of m representatives are tried for m = 1, 2, ... (all vectors with m
// ones, TBinaryPermutation); a set covers the members when each member is at least t alike to one
// representative, and among the covering sets of the smallest m the one whose weakest such likeness is
// highest wins. The number of sets grows as the binomial coefficients of n, so past a fixed number of
// sets per key the key gets a greedy cover instead, with a warning.
#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "settings/ablage/Programmstart.h"
#include "survey/fahrten/BinaryPermutation.h"
#include "survey/fahrten/MatrixOfEquivalence.h"
#include "survey/fahrten/QLMFahrtenliste.h"
#include "survey/fahrten/QLMZeitschichten.h"

namespace {

// Every how many sets the stop flag is asked.
constexpr std::int64_t kAbbruchTakt = 4096;

std::vector<std::int32_t> StopMenge(const TIntegerList& liste) {
    std::vector<std::int32_t> menge;
    menge.reserve(static_cast<std::size_t>(liste.Count()));
    for (int i = 0; i < liste.Count(); ++i) menge.push_back(liste.Get(i));
    std::ranges::sort(menge);
    menge.erase(std::unique(menge.begin(), menge.end()), menge.end());
    return menge;
}

// Stops in both divided by distinct stops in either; 0 when either is empty.
double Aehnlichkeit(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b) {
    if (a.empty() || b.empty()) return 0.0;
    std::size_t gemeinsam = 0, i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i] < b[j]) {
            ++i;
        } else if (b[j] < a[i]) {
            ++j;
        } else {
            ++gemeinsam;
            ++i;
            ++j;
        }
    }
    const std::size_t vereinigt = a.size() + b.size() - gemeinsam;
    return static_cast<double>(gemeinsam) / static_cast<double>(vereinigt);
}

// The group counters of one run: 1000, 2000, 3000; a counter that reaches the next thousand's range
// jumps to 10000, 20000 or 30000.
class TGruppenZaehler {
public:
    std::int32_t Naechste(std::int32_t vtagExt) {
        const int art = vtagExt == 2 ? 1 : (vtagExt == 3 ? 2 : 0);
        std::int32_t& z = FZaehler[static_cast<std::size_t>(art)];
        ++z;
        if (z == (art + 2) * 1000) z = (art + 1) * 10000;
        return z;
    }

private:
    std::int32_t FZaehler[3] = {1000, 2000, 3000};
};

enum class TSuchErgebnis { Gefunden, KeineDeckung, ZuViele, Abgebrochen };

// The best covering set of representatives (ascending positions) by the exact search.
TSuchErgebnis ExakteSuche(const TMatrixOfEquivalence& s, double t, const TQLMAequivalenzGrenzen& grenzen,
                          std::vector<int>& bester) {
    const int n = s.Size();
    std::int64_t versuche = 0;
    TBinaryPermutation v(n);
    std::vector<int> einsen;
    for (int m = 1; m <= n; ++m) {
        v.Reset();
        for (int i = n - m; i < n; ++i) v.SetValue(i, 1);
        double bestwert = 0.0;
        do {
            if (++versuche > grenzen.MaxVektoren) return TSuchErgebnis::ZuViele;
            if (versuche % kAbbruchTakt == 0 && grenzen.Abbrechen && grenzen.Abbrechen())
                return TSuchErgebnis::Abgebrochen;
            einsen.clear();
            for (int l = 0; l < n; ++l)
                if (v.GetValue(l) == 1) einsen.push_back(l);
            double wert = 1.0;
            bool deckt = true;
            for (int k = 0; k < n && deckt; ++k) {
                bool gedeckt = false;
                for (int l : einsen) {
                    const double a = s.GetValue(k, l);
                    if (a >= t) {
                        gedeckt = true;
                        wert = std::min(wert, a);
                    }
                }
                deckt = gedeckt;
            }
            if (deckt && wert > bestwert) {
                bestwert = wert;
                bester = einsen;
            }
        } while (v.Next());
        if (bestwert > 0.0) return TSuchErgebnis::Gefunden;
    }
    return TSuchErgebnis::KeineDeckung;
}

// A greedy cover: again and again the member that covers the most members not yet covered (the lowest
// position on a tie), until every member is covered. The positions ascending.
std::vector<int> GierigeDeckung(const TMatrixOfEquivalence& s, double t) {
    const int n = s.Size();
    std::vector<bool> gedeckt(static_cast<std::size_t>(n), false);
    std::vector<int> gewaehlt;
    int offen = n;
    while (offen > 0) {
        int bestes = -1, besteAnzahl = 0;
        for (int l = 0; l < n; ++l) {
            int anzahl = 0;
            for (int k = 0; k < n; ++k)
                if (!gedeckt[static_cast<std::size_t>(k)] && s.GetValue(k, l) >= t) ++anzahl;
            if (anzahl > besteAnzahl) {
                bestes = l;
                besteAnzahl = anzahl;
            }
        }
        if (bestes < 0) break;  // cannot happen: each member with stops covers itself
        gewaehlt.push_back(bestes);
        for (int k = 0; k < n; ++k) {
            if (!gedeckt[static_cast<std::size_t>(k)] && s.GetValue(k, bestes) >= t) {
                gedeckt[static_cast<std::size_t>(k)] = true;
                --offen;
            }
        }
    }
    std::ranges::sort(gewaehlt);
    return gewaehlt;
}

std::string VerkehrszeitText(std::int32_t vtagExt, std::int32_t schicht) {
    if (vtagExt == 2) return schicht == 31 ? "SA-SVZ" : (schicht == 34 ? "SA-NVZ" : "SA-XVZ");
    if (vtagExt == 3) return schicht == 41 ? "SO-SVZ" : (schicht == 43 ? "SO-NVZ" : "SO-XVZ");
    if (schicht == 11) return "MF-SVZ";
    if (schicht == 13) return "MF-HVZ";
    if (schicht == 15) return "MF-NVZ";
    return "MF-XVZ";
}

}  // namespace

void TQLMFahrtenliste::AequivalenzgruppenSuchen(TMyStringList* warnungen,
                                                const TQLMAequivalenzGrenzen& grenzen) {
    NachModusSortieren(2);
    const bool drevenstadt = QLMGebiet() == 3;
    const double t = drevenstadt ? 1.0 : 0.5;
    TGruppenZaehler zaehler;
    std::set<std::tuple<std::string, std::int32_t, std::int32_t>> erledigt;

    // The distinct served stops and the layer of every trip, computed once.
    std::vector<std::vector<std::int32_t>> stops(static_cast<std::size_t>(Count()));
    std::vector<std::int32_t> schicht(static_cast<std::size_t>(Count()));
    for (int i = 0; i < Count(); ++i) {
        stops[static_cast<std::size_t>(i)] = StopMenge(GetFahrt(i)->BedHSt);
        schicht[static_cast<std::size_t>(i)] = GetFahrt(i)->ZeitschichtExtern();
    }

    TMatrixOfEquivalence s;
    for (int p = 0; p < Count(); ++p) {
        if (grenzen.Abbrechen && grenzen.Abbrechen()) return;
        const TQLMFahrt* fp = GetFahrt(p);
        const auto schluessel = std::make_tuple(fp->Linie, fp->VTagExt, schicht[static_cast<std::size_t>(p)]);
        if (!erledigt.insert(schluessel).second) continue;

        std::vector<int> mitglieder;
        for (int q = p; q < Count(); ++q) {
            const TQLMFahrt* f = GetFahrt(q);
            if (f->Linie == fp->Linie && f->VTagExt == fp->VTagExt &&
                schicht[static_cast<std::size_t>(q)] == schicht[static_cast<std::size_t>(p)])
                mitglieder.push_back(q);
        }
        const int n = static_cast<int>(mitglieder.size());
        s.SetSize(n);
        for (int k = 0; k < n; ++k)
            for (int l = 0; l < n; ++l)
                s.SetValue(
                    k, l,
                    Aehnlichkeit(stops[static_cast<std::size_t>(mitglieder[static_cast<std::size_t>(k)])],
                                 stops[static_cast<std::size_t>(mitglieder[static_cast<std::size_t>(l)])]));

        // A member without stops is alike to none: no set covers the key, and its members keep their
        // groups.
        bool deckbar = true;
        for (int k = 0; k < n && deckbar; ++k) deckbar = s.GetValue(k, k) >= t;
        if (!deckbar) continue;

        std::vector<int> bester;
        const TSuchErgebnis ergebnis = ExakteSuche(s, t, grenzen, bester);
        if (ergebnis == TSuchErgebnis::Abgebrochen) return;
        if (ergebnis == TSuchErgebnis::KeineDeckung) continue;
        if (ergebnis == TSuchErgebnis::ZuViele) {
            bester = GierigeDeckung(s, t);
            if (warnungen != nullptr)
                warnungen->Add("Äquivalenzgruppen für Linie " + fp->Linie + ", " +
                               QLMZeitschichtText(schicht[static_cast<std::size_t>(p)]) +
                               " nur angenähert (zu viele Fahrten).");
        }
        for (int l : bester) {
            const std::int32_t gruppe = zaehler.Naechste(fp->VTagExt);
            for (int k = 0; k < n; ++k)
                if (s.GetValue(l, k) >= t)
                    GetFahrt(mitglieder[static_cast<std::size_t>(k)])->AquivGrp = gruppe;
        }
    }

    if (drevenstadt)
        for (int i = 0; i < Count(); ++i)
            GetFahrt(i)->VZeit = VerkehrszeitText(GetFahrt(i)->VTagExt, schicht[static_cast<std::size_t>(i)]);
}
