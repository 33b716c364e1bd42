/*
 * Checks one pass's line combinations against the travel day's plans and fills the finished list
 * with the usable ones. TPassPlaene fetches and pins each line's plan once by name. LiniePrufen
 * tests one line between its neighbours: ZeilenLesen finds the boarding and alighting rows, either
 * cached change rows or the start and destination with their bars, and TLinienZeiten looks for a
 * trip in the check window. KombinationPrufen walks a combination line by line and falls back to
 * the other direction. Prufen adds the A* variants first, then each listed combination with its
 * direction variants and, with a line preset, its shorter sub-combinations.
 */
#include "planner/methode_b/KombinationsPrufung.h"

#include <algorithm>
#include <bit>

#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/anfrage/SuchZustand.h"
#include "planner/suche/PlanerUmgebung.h"
#include "planner/verkettung/Betriebstage.h"
#include "planner/verkettung/Fahrtsuche.h"
#include "settings/DesktopEinstellungen.h"
#include "timetable/Gesamtfahrplan.h"
#include "timetable/LinienName.h"
#include "timetable/LinienPlan.h"
#include "timetable/VerkehrsmittelCodes.h"

// ---- the plans of a pass ----

TPassPlaene::TPassPlaene(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch)
    : FUmgebung(umgebung), FWunsch(wunsch), FGepinnt(umgebung) {
    TagesfahrplanAbgleichen(FUmgebung);
}

const TLinienPlan* TPassPlaene::Plan(const std::string& linie, const TPlanTabelle** tabelle) {
    auto it = FPlaene.find(linie);
    // The entry is made on the first ask of a name, so Plan and Vorhanden share its state.
    if (it == FPlaene.end()) it = FPlaene.emplace(linie, TEintrag{}).first;
    TEintrag& e = it->second;
    // A plan still pinned is marked as just used, so it is the last one to be let go.
    if (e.Plan) {
        FGepinnt.Nutzen(e);
        if (tabelle) *tabelle = e.Tabelle.get();
        return e.Plan.get();
    }
    // Fetched the first time, and again after it was let go (a plan the store has none of stays none).
    if (e.Geholt && e.Vorhanden != 1) return nullptr;
    e.Geholt = true;
    // Refetches after a let-go count too, so Abrufe can exceed the number of lines.
    ++FAbrufe;
    const TLinienPlan* plan =
        FGepinnt.Anheften(e, [&] { return LinienPlanFurFahrttag(FUmgebung, linie, FWunsch); });
    e.Vorhanden = plan ? 1 : 0;
    // Tabelle is only filled when empty and survives a let-go, so the pointer given out through
    // tabelle stays valid while the object lives.
    if (plan && !e.Tabelle) e.Tabelle = PlanTabelleFurFahrttag(FUmgebung, linie, FWunsch, *plan);
    if (tabelle) *tabelle = e.Tabelle.get();
    return plan;
}

bool TPassPlaene::Vorhanden(const std::string& linie) {
    auto it = FPlaene.find(linie);
    if (it == FPlaene.end()) it = FPlaene.emplace(linie, TEintrag{}).first;
    TEintrag& e = it->second;
    // Asked of the store's index once per name; a value already set by Plan is reused.
    if (e.Vorhanden < 0) e.Vorhanden = LinienPlanVorhanden(FUmgebung, linie, FWunsch) ? 1 : 0;
    return e.Vorhanden == 1;
}

// ---- masks of the shorter variants ----

namespace {

// The bit is set before it is left clear, so masks come out in descending order. For bit 2 with
// uebrig 1 the order is 111, 110, 101, 011. The empty mask is never passed on, and a false from f
// ends the whole walk.
bool MaskenRekursiv(int bit, int uebrig, std::uint64_t maske, const std::function<bool(std::uint64_t)>& f) {
    if (bit < 0) return maske == 0 || f(maske);
    if (!MaskenRekursiv(bit - 1, uebrig, maske | (std::uint64_t{1} << bit), f)) return false;
    return uebrig <= 0 || MaskenRekursiv(bit - 1, uebrig - 1, maske, f);
}

// Keeps the lines whose bit k - 1 is set, in order: mask 101 over A, B, C gives A, C.
void Variante(const TLinienKombination& quelle, std::uint64_t maske, TLinienKombination& ziel) {
    ziel.Clear();
    for (int k = 1; k <= quelle.Anzahl && k <= 64; ++k)
        if (maske & (std::uint64_t{1} << (k - 1))) ziel.SetLinie(++ziel.Anzahl, quelle.Linien[k - 1]);
}

}  // namespace

// An n outside 1..64 yields no masks; a negative auslassen counts as 0, which yields only the full
// mask.
void MaskenAbsteigend(int n, int auslassen, const std::function<bool(std::uint64_t)>& f) {
    if (n < 1 || n > 64) return;
    MaskenRekursiv(n - 1, std::max(auslassen, 0), 0, f);
}

// ---- one line ----

// What the check of one line reads of its plan's table in the day timetable: the minutes by trip
// (active or not) of rows where a cell lets passengers board (alight), a night bus's as they meet the
// request's time.
struct TKombinationsPrufung::TLinienZeiten {
    const TPlanTabelle& Tabelle;
    int T;  // the request's time, minutes
    // Arrival search: a time passes at or before T instead of at or after it.
    bool Ankunft;
    bool Nachtbus;

    int Minuten(int m) const { return Nachtbus ? NachtbusMinuten(m, T) : m; }
    // Fills only the first zeilen.Anzahl slots; every reader loops up to the same count.
    void Lesen(const THStZeilen& zeilen, bool einstieg, TZeilenZeiten& ziel) const {
        for (int i = 0; i < zeilen.Anzahl; ++i) {
            const int zeile = zeilen.Zeilen[static_cast<std::size_t>(i)];
            ziel[static_cast<std::size_t>(i)] =
                einstieg ? Tabelle.EinstiegMinuten(zeile) : Tabelle.AusstiegMinuten(zeile);
        }
    }
    // Some trip has a time at one of the rows: at or after the request's time, or (arrival search) at
    // or before it and not negative. For the alighting rows of the last line the sides are the same.
    bool ZeitPasst(int anzahl, const TZeilenZeiten& zeilen) const {
        // Trips are numbered from 1. A negative minute means the trip has no time at that row.
        // Example: a departure search with T = 480 rejects 470 and accepts 485.
        for (int i = 0; i < anzahl; ++i) {
            const std::int16_t* zeile = zeilen[static_cast<std::size_t>(i)];
            for (int f = 1; f <= Tabelle.Fahrten(); ++f) {
                if (zeile[f] < 0) continue;
                const int z = Minuten(zeile[f]);
                if (z >= 0 && (Ankunft ? z <= T : z >= T)) return true;
            }
        }
        return false;
    }
    // The trip boards at the boarding row within the window [vonMin, bisMin] and alights later at one of
    // the alighting rows of another stop (for an arrival search, alights within the window).
    bool FahrtImFenster(int f, int einMinuten, const THStZeilen& aus, const TZeilenZeiten& ausZeiten,
                        std::int32_t einHSt, int vonMin, int bisMin) const {
        const int te = Minuten(einMinuten);
        // A departure search needs the boarding time inside [vonMin, bisMin]; an arrival search
        // bounds it only from above.
        if (te < 0 || te > bisMin || (!Ankunft && te < vonMin)) return false;
        for (int j = 0; j < aus.Anzahl; ++j) {
            // Rows at the boarding stop are skipped, so boarding and alighting at one stop does
            // not count.
            if (Tabelle.HSt(aus.Zeilen[static_cast<std::size_t>(j)]) == einHSt) continue;
            const int ta = Minuten(ausZeiten[static_cast<std::size_t>(j)][f]);
            // Alighting may not come before boarding; equal minutes pass.
            if (ta < 0 || ta < te) continue;
            if (Ankunft && (ta > bisMin || ta < vonMin)) continue;
            return true;
        }
        return false;
    }
};

namespace {

// Cuts an HHMM time to its full hour: 1437 gives 1400, and zero or negative times give 0.
int Stunde(int zeit) {
    return zeit <= 0 ? 0 : (zeit / 100) * 100;
}

}  // namespace

TKombinationsPrufung::TKombinationsPrufung(const TPlanerUmgebung& umgebung,
                                           TLinienKombinationen& kombinationen, const TFahrtwunsch& wunsch,
                                           TSuchZustand& zustand)
    : FUmgebung(umgebung), K(kombinationen), FWunsch(wunsch), FZustand(zustand), FPlaene(umgebung, wunsch) {}

bool TKombinationsPrufung::ZeilenLesen(const TLinienPlan& plan, const TLinienZeiten& zeiten,
                                       const std::string& linie, const std::string& andere, bool einstieg,
                                       THStZeilen& zeilen, TZeilenZeiten& minuten) {
    // Where one changes from (to) the other line.
    if (!andere.empty()) {
        // The key is the other line, \x01, the checked line, then E or A. The separator keeps "1"
        // + "23" apart from "12" + "3".
        FUmstiegsSchluessel.assign(andere);
        FUmstiegsSchluessel += '\x01';
        FUmstiegsSchluessel += linie;
        FUmstiegsSchluessel += einstieg ? 'E' : 'A';
        auto it = FUmstiegsZeilen.find(FUmstiegsSchluessel);
        if (it == FUmstiegsZeilen.end()) {
            it = FUmstiegsZeilen.emplace(FUmstiegsSchluessel, TUmstiegsZeilen{}).first;
            // Searched once per key. A failed search is remembered as well (Gefunden false) and is
            // not repeated.
            it->second.Gefunden = UmsteigezeilenSuchen(FUmgebung, andere, plan, it->second.Zeilen, FWunsch,
                                                       FWunsch.Sonderwunsche->ExplizitUmsteigen, !einstieg);
        }
        const TUmstiegsZeilen& gemerkt = it->second;
        if (!gemerkt.Gefunden) return false;
        zeilen.Anzahl = gemerkt.Zeilen.Anzahl;
        // The rows are copied out, so the caller's zeilen does not depend on the map entry.
        std::copy_n(gemerkt.Zeilen.Zeilen.begin(), gemerkt.Zeilen.Anzahl, zeilen.Zeilen.begin());
        zeiten.Lesen(zeilen, einstieg, minuten);
        return true;
    }
    // The start (destination): a line that serves it with no trip at the request's time is barred there
    // for the pass.
    TMyStringList& gesperrt = einstieg ? FZustand.StartSperrLinien : FZustand.ZielSperrLinien;
    // A line barred earlier in the pass fails at once, without reading its rows.
    if (gesperrt.Contains(linie)) return false;
    plan.HStZeilen(einstieg ? FWunsch.Start->Nummer : FWunsch.Ziel->Nummer, einstieg ? 1 : 0, zeilen);
    zeiten.Lesen(zeilen, einstieg, minuten);
    const bool fussweg = plan.VMittel == vmFussweg;
    // A footpath needs only a row at the stop, no trip time, and is never barred.
    if (fussweg ? zeilen.Anzahl != 0 : zeiten.ZeitPasst(zeilen.Anzahl, minuten)) return true;
    if (!fussweg) gesperrt.AddUnique(linie);
    return false;
}

int TKombinationsPrufung::LiniePrufen(const std::string& vorige, const std::string& linie,
                                      const std::string& naechste) {
    const TPlanTabelle* tabelle = nullptr;
    const TLinienPlan* plan = FPlaene.Plan(linie, &tabelle);
    if (!plan) return KeinPlan;
    const bool ankunft = FWunsch.ZeitArt == TFahrtwunsch::ZeitArtAnkunft;
    const TLinienZeiten zeiten{*tabelle, HHMMZuMinuten(FWunsch.Zeit1), ankunft, plan->VMittel == vmNachtBus};

    THStZeilen ein, aus;
    // Boarding is checked before alighting. A single-line combination has both neighbours empty,
    // so it must meet both the start and the destination.
    if (!ZeilenLesen(*plan, zeiten, linie, vorige, true, ein, FEinZeiten)) return KeinEinstieg;
    if (!ZeilenLesen(*plan, zeiten, linie, naechste, false, aus, FAusZeiten)) return KeinAusstieg;

    // Footpaths get the whole span 0..3200. For other lines, PrufZeitVon 1437 and PrufZeitBis 1615
    // give 1400..1759 when departing and 1300..1659 when arriving.
    int von = 0, bis = 3200;
    if (plan->VMittel != vmFussweg) {
        von = std::clamp(Stunde(FZustand.PrufZeitVon) - (ankunft ? 100 : 0), 0, 3200);
        bis = std::clamp(Stunde(FZustand.PrufZeitBis) + 59 + (ankunft ? 0 : 100), 0, 3200);
    }
    const int vonMin = HHMMZuMinuten(von);
    const int bisMin = HHMMZuMinuten(bis);
    // The answer is Brauchbar as soon as any trip at any boarding row fits the window and alights
    // later at another stop.
    for (int i = 0; i < ein.Anzahl; ++i) {
        const std::int32_t einHSt = tabelle->HSt(ein.Zeilen[static_cast<std::size_t>(i)]);
        const std::int16_t* einZeiten = FEinZeiten[static_cast<std::size_t>(i)];
        for (int f = 1; f <= tabelle->Fahrten(); ++f)
            if (einZeiten[f] >= 0 &&
                zeiten.FahrtImFenster(f, einZeiten[f], aus, FAusZeiten, einHSt, vonMin, bisMin))
                return Brauchbar;
    }
    return KeineFahrtImFenster;
}

// Returns true on failure. The previous neighbour is the slot already rewritten to its resolved
// name; the next one is still as named.
bool TKombinationsPrufung::KombinationPrufen(TLinienKombination& k, char art) {
    k.Art = art;
    // A function-local static, so the references to it stay valid across the loop.
    static const std::string leer;
    for (int i = 1; i <= k.Anzahl; ++i) {
        std::string linie = k.Linien[i - 1];
        // A name without a direction letter and without a plan in the store is checked as its H
        // line.
        if (!LinieHatRichtung(linie) && !FPlaene.Vorhanden(linie)) linie += 'H';
        const std::string& vorige = i > 1 ? k.Linien[i - 2] : leer;
        const std::string& naechste = i < k.Anzahl ? k.Linien[i] : leer;
        if (LiniePrufen(vorige, linie, naechste) != Brauchbar) {
            const std::string andere = LinieGegenrichtung(linie);
            // When LinieGegenrichtung gives the same name there is no other direction to try, and
            // the combination fails.
            if (andere == linie || LiniePrufen(vorige, andere, naechste) != Brauchbar) return true;
            linie = andere;
        }
        // The resolved name goes into the slot, so the next line's check sees it as its previous
        // line.
        k.SetLinie(i, linie);
    }
    return false;
}

// ---- the pass ----

void TKombinationsPrufung::KombinationAufnehmen(const TLinienKombination& k) {
    // With a line preset, the direction variants ('B', 'b') are also kept in FGepruft, so
    // Teilkombinationen shortens them too.
    if (FVorgabe && (k.Art == 'B' || k.Art == 'b')) FGepruft.KopieAnhangen(&k);
    FFertige->KopieAnhangen(&k);
}

void TKombinationsPrufung::Richtungsvarianten(const TLinienKombination& c,
                                              const std::vector<char>& mitRichtung) {
    std::vector<int> wechselbar;
    TLinienKombination kopie;
    for (int k = 1; k <= c.Anzahl && !K.PrufAbbruch; ++k) {
        // Only lines named without a direction letter and resolved to H are flipped.
        if (mitRichtung[static_cast<std::size_t>(k)] || LinienRichtung(c.Linien[k - 1]) != "H") continue;
        kopie.Assign(c);
        kopie.SetLinie(k, LinieGegenrichtung(c.Linien[k - 1]));
        // The flipped line must still be R after the check; otherwise the check moved it back to
        // H.
        if (KombinationPrufen(kopie, 'B') || LinienRichtung(kopie.Linien[k - 1]) != "R") continue;
        wechselbar.push_back(k);
        if (!FFertige->EnthaltGleicheLinien(kopie)) KombinationAufnehmen(kopie);
    }
    // m is capped at 62 so the shift fits. For m = 3, the masks 3, 5, 6 and 7 give four variants
    // of two or more lines.
    const int m = std::min(static_cast<int>(wechselbar.size()), 62);
    if (m < 2) return;
    for (std::uint64_t teil = 1; teil < (std::uint64_t{1} << m) && !K.PrufAbbruch; ++teil) {
        if (std::popcount(teil) < 2) continue;
        FTakt.Schritt();
        kopie.Assign(c);
        for (int j = 0; j < m; ++j)
            if (teil & (std::uint64_t{1} << j)) {
                const int k = wechselbar[static_cast<std::size_t>(j)];
                kopie.SetLinie(k, LinieOhneRichtung(c.Linien[k - 1]) + "R");
            }
        if (KombinationPrufen(kopie, 'b')) continue;
        // Taken only when every chosen line kept its R.
        bool alleR = true;
        for (int j = 0; j < m && alleR; ++j)
            if (teil & (std::uint64_t{1} << j))
                alleR = LinienRichtung(kopie.Linien[wechselbar[static_cast<std::size_t>(j)] - 1]) == "R";
        if (alleR && !FFertige->EnthaltGleicheLinien(kopie)) KombinationAufnehmen(kopie);
    }
}

void TKombinationsPrufung::Teilkombinationen(int ab) {
    TLinienKombination quelle, variante;
    // Starts at the entries of the current combination; the 'C' variants are not added to
    // FGepruft, so the loop ends.
    for (int idx = ab; idx < FGepruft.Count() && !K.PrufAbbruch; ++idx) {
        quelle.Assign(*FGepruft.Kombination(idx));
        // A single line has no shorter variant, and more than 64 lines do not fit a mask.
        if (quelle.Anzahl < 2 || quelle.Anzahl > 64) continue;
        MaskenAbsteigend(quelle.Anzahl, FWunsch.Sonderwunsche->MaxAuslassen, [&](std::uint64_t maske) {
            FTakt.Schritt();
            if (K.PrufAbbruch) return false;
            Variante(quelle, maske, variante);
            // The full mask comes first and rechecks the combination itself; EnthaltGleicheLinien
            // keeps it from being added twice.
            if (!KombinationPrufen(variante, 'C') && !FFertige->EnthaltGleicheLinien(variante))
                KombinationAufnehmen(variante);
            return true;
        });
    }
}

void TKombinationsPrufung::AStarVarianten(const TLinienKombination& aStern) {
    if (aStern.Anzahl > 64) {
        FFertige->KopieAnhangen(&aStern);
        return;
    }
    const TSonderwunsche& wunsche = *FWunsch.Sonderwunsche;
    const std::uint64_t alle =
        aStern.Anzahl >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << aStern.Anzahl) - 1;
    TLinienKombination variante;
    // These variants are not run through KombinationPrufen; only the wish flags filter them.
    MaskenAbsteigend(aStern.Anzahl, wunsche.MaxAuslassen, [&](std::uint64_t maske) {
        if (K.PrufAbbruch) return false;
        Variante(aStern, maske, variante);
        const int vm = variante.Verkehrsmittel(1);
        if (wunsche.NurUSARAmAnfang && (vm < vmUBahn || vm > vmRBahn)) return true;
        if (wunsche.KeinUmstiegInEigeneRuckrichtungBusSchiff && variante.HatRuckrichtung()) return true;
        // The full combination keeps the chain the search rode along it.
        if (maske == alle) variante.Weg = aStern.Weg;
        FFertige->KopieAnhangen(&variante);
        return true;
    });
}

void TKombinationsPrufung::Prufen(TFertigeKombinationen& fertige, const TLinienKombination& aStern,
                                  int grenze) {
    // The cancel flag is reset here, so a cancel from an earlier pass does not stop this one.
    K.PrufAbbruch = false;
    FTakt.Starten();
    fertige.Clear();
    FFertige = &fertige;
    FGepruft.Clear();
    FVorgabe = !FWunsch.OhneLinienvorgabe;
    const bool aSternVerwenden = !FUmgebung.Desktop || FUmgebung.Desktop->ASternVerwenden;
    // The A* variants enter the finished list before any listed combination.
    if (aSternVerwenden && aStern.Anzahl > 0) AStarVarianten(aStern);

    if (!K.Liste.IsEmpty()) {
        const int erste = K.Liste.Kombination(0)->Anzahl;
        int bestanden = 0;
        TLinienKombination k;
        std::vector<char> mitRichtung;
        for (int i = 0; i < K.Liste.Count(); ++i) {
            const TLinienKombination& c = *K.Liste.Kombination(i);
            // Automatic mode with grenze 40 and a first combination of 2 lines: 2-line
            // combinations pass while fewer than 40 have passed, longer ones while fewer than 100.
            const bool nehmen = FVorgabe || Nimmt(c.Anzahl, erste, bestanden, grenze);
            if (nehmen) {
                k.Assign(c);
                // Recorded before KombinationPrufen rewrites the names with direction letters;
                // index 0 stays unused.
                mitRichtung.assign(static_cast<std::size_t>(k.Anzahl) + 1, 0);
                for (int j = 1; j <= k.Anzahl; ++j)
                    mitRichtung[static_cast<std::size_t>(j)] = LinieHatRichtung(k.Linien[j - 1]) ? 1 : 0;
                const bool fehler = KombinationPrufen(k, 'A');
                if (!fehler) {
                    KombinationAufnehmen(k);
                    ++bestanden;
                }
                // With a preset, a failed combination is also recorded and varied, its names
                // resolved only up to the failing line.
                if (!fehler || FVorgabe) {
                    // Marks where this combination's entries begin, so Teilkombinationen shortens
                    // only them.
                    const int position = FGepruft.Count();
                    FGepruft.KopieAnhangen(&k);
                    Richtungsvarianten(k, mitRichtung);
                    if (FVorgabe) Teilkombinationen(position);
                }
            }
            FTakt.Schritt();
            if ((!FVorgabe && bestanden >= MaxBestanden) || K.PrufAbbruch) break;
        }
    }
    // The key data are set after the list is complete, also after a cancel.
    fertige.Kenndaten.Setzen(nullptr, nullptr, *FWunsch.Sonderwunsche);
}

void TLinienKombinationen::Prufen(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch,
                                  TSuchZustand& zustand, TFertigeKombinationen& fertige,
                                  const TLinienKombination& aStern, int grenze) {
    // A fresh check object per call, so its plan and change-row caches last only for this pass.
    TKombinationsPrufung prufung(umgebung, *this, wunsch, zustand);
    prufung.Prufen(fertige, aStern, grenze);
}
