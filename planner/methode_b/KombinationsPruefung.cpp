/*
 * Checks line combinations for a request. For each line it asks, given its neighbours, whether a
 * plan exists, where passengers can board and alight (at the start or destination, or at the rows
 * shared with the neighbouring line), and whether some trip, including the day before's trips
 * after midnight, lies in the check window. Line names become numbers, and each number caches the
 * numbers derived from it. Answers are cached under packed triples in FAntworten and FStellen, and
 * both are emptied when the request state changes (StandAbgleichen). Prufen runs one pass: A*
 * variants first, then the list with its direction variants and sub-combinations. Everything goes
 * into the finished list, with duplicates dropped by their resolved line numbers. The plans of a
 * pass are released when it ends.
 */
#include "planner/methode_b/KombinationsPruefung.h"

#include <algorithm>
#include <bit>

#include "foundation/system/BeimVerlassen.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/anfrage/SuchZustand.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/verkettung/Betriebstage.h"
#include "planner/verkettung/Fahrtsuche.h"
#include "planner/verkettung/Vortagsfahrten.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

// ---- the plans of a pass ----

TPassPlaene::TPassPlaene(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch)
    : FUmgebung(umgebung), FWunsch(wunsch), FGepinnt(umgebung) {
    // Aligns the day timetable before any plan of the pass is fetched.
    TagesfahrplanAbgleichen(FUmgebung);
}

const TLinienPlan* TPassPlaene::Plan(const std::string& linie, const TPlanTabelle** tabelle) {
    auto it = FPlaene.find(linie);
    // An entry is created on first ask; its Vorhanden counts as unknown while negative.
    if (it == FPlaene.end()) it = FPlaene.emplace(linie, TEintrag{}).first;
    TEintrag& e = it->second;
    if (e.Plan) {
        // A plan still held is only marked as used again.
        FGepinnt.Nutzen(e);
        if (tabelle) *tabelle = e.Tabelle.get();
        return e.Plan.get();
    }
    // Fetched the first time, and again after it was let go (a plan the store has none of stays none).
    if (e.Geholt && e.Vorhanden != 1) return nullptr;
    e.Geholt = true;
    // Counts real fetches, not cache hits.
    ++FAbrufe;
    const TLinienPlan* plan =
        FGepinnt.Anheften(e, [&] { return LinienPlanFurFahrttag(FUmgebung, linie, FWunsch); });
    e.Vorhanden = plan ? 1 : 0;
    // The table is built once per entry and kept even when the plan is released and fetched again.
    if (plan && !e.Tabelle) e.Tabelle = PlanTabelleFurFahrttag(FUmgebung, linie, FWunsch, *plan);
    if (tabelle) *tabelle = e.Tabelle.get();
    return plan;
}

bool TPassPlaene::Vorhanden(const std::string& linie) {
    auto it = FPlaene.find(linie);
    if (it == FPlaene.end()) it = FPlaene.emplace(linie, TEintrag{}).first;
    TEintrag& e = it->second;
    // Asks the store only once per line; later calls read the remembered answer.
    if (e.Vorhanden < 0) e.Vorhanden = LinienPlanVorhanden(FUmgebung, linie, FWunsch) ? 1 : 0;
    return e.Vorhanden == 1;
}

// ---- masks of the shorter variants ----

namespace {

void Variante(const TLinienKombination& quelle, std::uint64_t maske, TLinienKombination& ziel) {
    ziel.Clear();
    // Bit k-1 of the mask selects line k, and lines beyond 64 are ignored; for example, mask 0b101
    // on A,B,C gives A,C.
    for (int k = 1; k <= quelle.Anzahl && k <= 64; ++k)
        if (maske & (std::uint64_t{1} << (k - 1))) ziel.SetLinie(++ziel.Anzahl, quelle.Linien[k - 1]);
}

}  // namespace

// ---- one line ----

// What the check of one line reads of its plan's table in the day timetable: the minutes by trip
// (active or not) of rows where a cell lets passengers board (alight), a night bus's in the request's half
// of the night.
struct TKombinationsPruefung::TLinienZeiten {
    const TPlanTabelle& Tabelle;
    int T;  // the request's time, minutes
    bool Ankunft;
    bool Nachtbus;
    bool Morgens;  // the request's half of the night (NachtbusMorgens)
    bool Vortag = false;  // the table of the day before's plan: its times from 24:00 on, 24 hours earlier

    int Minuten(int m, bool einstieg) const {
        // Day-before times are moved onto the travel day; night bus times are mapped for the
        // request's half of the night.
        if (Vortag) return VortagsMinute(m);
        return Nachtbus ? NachtbusMinuten(m, Morgens, einstieg) : m;
    }
    void Lesen(const THStZeilen& zeilen, bool einstieg, TZeilenZeiten& ziel) const {
        for (int i = 0; i < zeilen.Anzahl; ++i) {
            const int zeile = zeilen.Zeilen[static_cast<std::size_t>(i)];
            // Stores, for each row, a pointer to its per-trip minutes, indexed by trip from 1.
            ziel[static_cast<std::size_t>(i)] =
                einstieg ? Tabelle.EinstiegMinuten(zeile) : Tabelle.AusstiegMinuten(zeile);
        }
    }
    // Some trip has a time at one of the rows: at or after the request's time, or (arrival search) at
    // or before it and not negative. For the alighting rows of the last line the sides are the same.
    bool ZeitPasst(int anzahl, const TZeilenZeiten& zeilen, bool einstieg) const {
        for (int i = 0; i < anzahl; ++i) {
            const std::int16_t* zeile = zeilen[static_cast<std::size_t>(i)];
            for (int f = 1; f <= Tabelle.Fahrten(); ++f) {
                // A negative cell means the trip has no time at that row.
                if (zeile[f] < 0) continue;
                const int z = Minuten(zeile[f], einstieg);
                // A departure search needs a trip at or after T; an arrival search needs one at or
                // before T.
                if (z >= 0 && (Ankunft ? z <= T : z >= T)) return true;
            }
        }
        return false;
    }
    // The trip boards at the boarding row within the window [vonMin, bisMin] and alights later at one of
    // the alighting rows of another stop (for an arrival search, alights within the window).
    bool FahrtImFenster(int f, int einMinuten, const THStZeilen& aus, const TZeilenZeiten& ausZeiten,
                        std::int32_t einHSt, int vonMin, int bisMin) const {
        const int te = Minuten(einMinuten, true);
        // A departure search must board inside the window; an arrival search only must not board
        // after bisMin.
        if (te < 0 || te > bisMin || (!Ankunft && te < vonMin)) return false;
        for (int j = 0; j < aus.Anzahl; ++j) {
            // Alighting at the stop where the trip boarded is not counted.
            if (Tabelle.HSt(aus.Zeilen[static_cast<std::size_t>(j)]) == einHSt) continue;
            const int ta = Minuten(ausZeiten[static_cast<std::size_t>(j)][f], false);
            // An alighting time before the boarding time cannot belong to the same journey.
            if (ta < 0 || ta < te) continue;
            if (Ankunft && (ta > bisMin || ta < vonMin)) continue;
            return true;
        }
        return false;
    }
};

namespace {

int Stunde(int zeit) {
    // Cuts HHMM down to the full hour; for example, 1437 gives 1400. Zero or negative gives 0.
    return zeit <= 0 ? 0 : (zeit / 100) * 100;
}

}  // namespace

TKombinationsPruefung::TKombinationsPruefung(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch,
                                           TSuchZustand& zustand)
    : FUmgebung(umgebung), FWunsch(wunsch), FZustand(zustand) {}

TPassPlaene& TKombinationsPruefung::Plaene() {
    // Created on first use and reset at the end of each pass, so plans are fetched again in the
    // next pass.
    if (!FPlaene) FPlaene.emplace(FUmgebung, FWunsch);
    return *FPlaene;
}

// ---- the lines of the pass by number ----

int TKombinationsPruefung::LinienNummer(const std::string& name) {
    // A negative result means the name has no number yet.
    if (const int nummer = FNummern.Finden(name); nummer >= 0) return nummer;
    const int nummer = NeueLinie(name);
    FNummern.Eintragen(name, nummer);
    return nummer;
}

int TKombinationsPruefung::NeueLinie(const std::string& name) {
    TLinie& linie = FLinien.emplace_back();
    linie.Name = name;
    const std::string richtung = LinienRichtung(name);
    // The first character of the direction part, or 0 when the name has none.
    linie.Richtung = richtung.empty() ? 0 : richtung[0];
    return static_cast<int>(FLinien.size()) - 1;
}

int TKombinationsPruefung::AufgeloestSuchen(int linie) {
    const std::size_t i = static_cast<std::size_t>(linie);
    // A name without a direction letter and without a plan of its own resolves to the name plus
    // 'H'; for example, "12" becomes "12H".
    const bool mitH = FLinien[i].Richtung == 0 && !Plaene().Vorhanden(FLinien[i].Name);
    const int aufgeloest = mitH ? LinienNummer(FLinien[i].Name + 'H') : linie;
    FLinien[i].Aufgeloest = aufgeloest;
    return aufgeloest;
}

int TKombinationsPruefung::Gegen(int linie) {
    const std::size_t i = static_cast<std::size_t>(linie);
    if (FLinien[i].Gegen < 0) {
        // LinienNummer may append to FLinien and invalidate references, so the entry is indexed
        // again after the call instead of being held.
        const int gegen = LinienNummer(LinieGegenrichtung(FLinien[i].Name));
        FLinien[i].Gegen = gegen;
    }
    return FLinien[i].Gegen;
}

int TKombinationsPruefung::NachR(int linie) {
    const std::size_t i = static_cast<std::size_t>(linie);
    if (FLinien[i].NachR < 0) {
        // The line without its direction plus "R"; like Gegen, worked out once and cached in the
        // entry.
        const int nachR = LinienNummer(LinieOhneRichtung(FLinien[i].Name) + "R");
        FLinien[i].NachR = nachR;
    }
    return FLinien[i].NachR;
}

int TKombinationsPruefung::Ohne(int linie) {
    const std::size_t i = static_cast<std::size_t>(linie);
    if (FLinien[i].Ohne < 0) {
        const int ohne = LinienNummer(LinieOhneRichtung(FLinien[i].Name));
        FLinien[i].Ohne = ohne;
    }
    return FLinien[i].Ohne;
}

void TKombinationsPruefung::Nummern(const TLinienKombination& k, std::vector<int>& ziel) {
    static const std::string leer;
    // A negative count gives an empty list; positions past the stored names map to the empty name.
    ziel.resize(static_cast<std::size_t>(std::max(k.Anzahl, 0)));
    for (int i = 0; i < k.Anzahl; ++i)
        ziel[static_cast<std::size_t>(i)] = LinienNummer(i < k.Linien.Count() ? k.Linien[i] : leer);
}

void TKombinationsPruefung::NamenSetzen(TLinienKombination& k, const int* nummern, int n) const {
    for (int i = 0; i < n; ++i) {
        const std::string& name = Linie(nummern[i]).Name;
        // SetLinie is 1-based and is called only where the name differs.
        if (i >= k.Linien.Count() || k.Linien[i] != name) k.SetLinie(i + 1, name);
    }
}

// ---- one line ----

void TKombinationsPruefung::StandLesen(TAntwortStand& stand) const {
    stand.Zeit1 = FWunsch.Zeit1;
    stand.ZeitArt = FWunsch.ZeitArt;
    // -1 stands for a missing start or destination.
    stand.Start = FWunsch.Start ? FWunsch.Start->Nummer : -1;
    stand.Ziel = FWunsch.Ziel ? FWunsch.Ziel->Nummer : -1;
    stand.Von = FZustand.PrufZeitVon;
    stand.Bis = FZustand.PrufZeitBis;
    stand.Explizit = FWunsch.Sonderwunsche && FWunsch.Sonderwunsche->ExplizitUmsteigen;
    const auto kopieren = [](const TMyStringList& liste, std::vector<std::string>& ziel) {
        ziel.resize(static_cast<std::size_t>(liste.Count()));
        for (int i = 0; i < liste.Count(); ++i) ziel[static_cast<std::size_t>(i)] = liste[i];
    };
    kopieren(FZustand.StartSperrLinien, stand.StartSperr);
    kopieren(FZustand.ZielSperrLinien, stand.ZielSperr);
}

void TKombinationsPruefung::StandAbgleichen() {
    StandLesen(FStandNeu);
    if (FStandNeu == FStand) return;
    // The swap keeps the old vectors in FStandNeu as buffers for the next read. Only the triple
    // caches are emptied; line numbers and transfer rows stay.
    std::swap(FStand, FStandNeu);
    FAntworten.Leeren();
    FStellen.Leeren();
}

bool TKombinationsPruefung::ZeilenLesen(const TLinienPlan& plan, const TLinienZeiten& zeiten, int linie,
                                       int andere, bool einstieg, THStZeilen& zeilen,
                                       TZeilenZeiten& minuten) {
    // Where one changes from (to) the other line.
    if (andere != Keine && !Linie(andere).Name.empty()) {
        // The other line is keyed without its direction, so both directions of a neighbour share
        // one search; the low bit records the side.
        const std::uint64_t schluessel = (static_cast<std::uint64_t>(Ohne(andere)) << 32) |
                                         (static_cast<std::uint64_t>(linie) << 1) | (einstieg ? 1 : 0);
        const auto [it, neu] = FUmstiegsZeilen.try_emplace(schluessel);
        // The transfer rows are searched once per key; a key that found none gives false every
        // time.
        if (neu)
            it->second.Gefunden =
                UmsteigezeilenSuchen(FUmgebung, Linie(andere).Name, plan, it->second.Zeilen, FWunsch,
                                     FWunsch.Sonderwunsche->ExplizitUmsteigen, !einstieg);
        const TUmstiegsZeilen& gemerkt = it->second;
        if (!gemerkt.Gefunden) return false;
        zeilen.Anzahl = gemerkt.Zeilen.Anzahl;
        // Copies the remembered rows into the caller's buffer before reading their times.
        std::copy_n(gemerkt.Zeilen.Zeilen.begin(), gemerkt.Zeilen.Anzahl, zeilen.Zeilen.begin());
        zeiten.Lesen(zeilen, einstieg, minuten);
        return true;
    }
    // The start (destination): a line that serves it with no trip at the request's time is barred there
    // for the pass.
    const std::string& name = Linie(linie).Name;
    // The barred lists live in the shared search state, so they last beyond this checker.
    TMyStringList& gesperrt = einstieg ? FZustand.StartSperrLinien : FZustand.ZielSperrLinien;
    if (gesperrt.Contains(name)) return false;
    plan.HStZeilen(einstieg ? FWunsch.Start->Nummer : FWunsch.Ziel->Nummer, einstieg ? 1 : 0, zeilen);
    zeiten.Lesen(zeilen, einstieg, minuten);
    const bool fussweg = plan.VMittel == vmFussweg;
    // A footpath only needs to serve the stop; any other line also needs a trip at a suitable
    // time.
    if (fussweg ? zeilen.Anzahl != 0 : zeiten.ZeitPasst(zeilen.Anzahl, minuten, einstieg)) return true;
    // The trips of the day before after midnight may serve it instead (a departure only up to
    // VortagLetzteMinute, the last of their times on the travel day).
    std::shared_ptr<const TPlanTabelle> halter;
    // Footpaths never use the day before, and neither do departures after VortagLetzteMinute.
    const bool ohneVortag = fussweg || (!zeiten.Ankunft && zeiten.T > VortagLetzteMinute);
    if (const TPlanTabelle* vortag = ohneVortag ? nullptr : VortagTabelle(plan, halter)) {
        // The day-before table, read as no night bus and with Vortag set.
        const TLinienZeiten vz{*vortag, zeiten.T, zeiten.Ankunft, false, false, true};
        TZeilenZeiten vortagsMinuten{};
        vz.Lesen(zeilen, einstieg, vortagsMinuten);
        if (vz.ZeitPasst(zeilen.Anzahl, vortagsMinuten, einstieg)) return true;
    }
    // Footpaths are never barred; AddUnique keeps the list free of duplicates.
    if (!fussweg) gesperrt.AddUnique(name);
    return false;
}

int TKombinationsPruefung::LiniePrufen(const std::string& vorige, const std::string& linie,
                                      const std::string& naechste) {
    // Aligns first, since this entry point may be called after the request state has changed.
    StandAbgleichen();
    const int v = vorige.empty() ? Keine : LinienNummer(vorige);
    const int l = LinienNummer(linie);
    const int n = naechste.empty() ? Keine : LinienNummer(naechste);
    return LiniePrufen(v, l, n);
}

namespace {

// 21 bits a line: a search meets some hundred lines (an answer of lines beyond is not kept).
constexpr int SchluesselBits = 21;

bool Merkbar(int vorige, int linie, int naechste) {
    // Each part must be below 2^21 (2097152); adding 1 to the neighbours lets -1 fit too.
    constexpr unsigned Grenze = 1u << SchluesselBits;
    return static_cast<unsigned>(vorige + 1) < Grenze && static_cast<unsigned>(linie) < Grenze &&
           static_cast<unsigned>(naechste + 1) < Grenze;
}

std::uint64_t DreierSchluessel(int vorige, int linie, int naechste) {
    // Three 21-bit fields in 63 bits; for example, -1, 5, 2 gives (0<<42)|(5<<21)|3.
    return (static_cast<std::uint64_t>(vorige + 1) << (2 * SchluesselBits)) |
           (static_cast<std::uint64_t>(linie) << SchluesselBits) | static_cast<std::uint64_t>(naechste + 1);
}

}  // namespace

int TKombinationsPruefung::LiniePrufen(int vorige, int linie, int naechste) {
    const bool merken = Merkbar(vorige, linie, naechste);
    const std::uint64_t schluessel = DreierSchluessel(vorige, linie, naechste);
    if (merken) {
        // A value of 0 means not stored, so answers are kept shifted up by one.
        if (const int gemerkt = FAntworten.Lesen(schluessel); gemerkt != 0) return gemerkt - 1;
    }
    const int antwort = LinieRechnen(vorige, linie, naechste);
    if (merken) FAntworten.Schreiben(schluessel, static_cast<std::int8_t>(antwort + 1));
    // A line noted as barred at the start or destination is one this check found unusable there, which
    // the answers so far already hold: they stay.
    if (static_cast<std::size_t>(FZustand.StartSperrLinien.Count()) != FStand.StartSperr.size() ||
        static_cast<std::size_t>(FZustand.ZielSperrLinien.Count()) != FStand.ZielSperr.size())
        StandLesen(FStand);
    return antwort;
}

int TKombinationsPruefung::LinieRechnen(int vorige, int linie, int naechste) {
    const TPlanTabelle* tabelle = nullptr;
    const TLinienPlan* plan = Plaene().Plan(Linie(linie).Name, &tabelle);
    if (!plan) return KeinPlan;
    const bool ankunft = FWunsch.ZeitArt == TFahrtwunsch::ZeitArtAnkunft;
    const TLinienZeiten zeiten{*tabelle, HHMMZuMinuten(FWunsch.Zeit1), ankunft, plan->VMittel == vmNachtBus,
                               NachtbusMorgens(FWunsch)};

    THStZeilen ein, aus;
    // Boarding is checked before alighting, so a line failing both reports KeinEinstieg.
    if (!ZeilenLesen(*plan, zeiten, linie, vorige, true, ein, FEinZeiten)) return KeinEinstieg;
    if (!ZeilenLesen(*plan, zeiten, linie, naechste, false, aus, FAusZeiten)) return KeinAusstieg;

    // Footpaths use the full span from 0:00 to 32:00.
    int von = 0, bis = 3200;
    if (plan->VMittel != vmFussweg) {
        // The window is rounded to whole hours and widened by an hour on the open side. For
        // example, departure Von 1437 and Bis 1510 give 1400 to 1659.
        von = std::clamp(Stunde(FZustand.PrufZeitVon) - (ankunft ? 100 : 0), 0, 3200);
        bis = std::clamp(Stunde(FZustand.PrufZeitBis) + 59 + (ankunft ? 0 : 100), 0, 3200);
    }
    const int vonMin = HHMMZuMinuten(von);
    const int bisMin = HHMMZuMinuten(bis);
    // Whether a trip of the table boards in a boarding row and reaches an alighting row within the window.
    const auto fahrtImFenster = [&](const TPlanTabelle& t, const TLinienZeiten& z, const TZeilenZeiten& einZ,
                                    const TZeilenZeiten& ausZ) {
        for (int i = 0; i < ein.Anzahl; ++i) {
            const std::int32_t einHSt = t.HSt(ein.Zeilen[static_cast<std::size_t>(i)]);
            const std::int16_t* einZeiten = einZ[static_cast<std::size_t>(i)];
            for (int f = 1; f <= t.Fahrten(); ++f)
                if (einZeiten[f] >= 0 && z.FahrtImFenster(f, einZeiten[f], aus, ausZ, einHSt, vonMin, bisMin))
                    return true;
        }
        return false;
    };
    if (fahrtImFenster(*tabelle, zeiten, FEinZeiten, FAusZeiten)) return Brauchbar;
    // The trips of the day before after midnight, in the same rows: their times on the travel day end by
    // VortagLetzteMinute, so a window from a later minute on has none of them.
    std::shared_ptr<const TPlanTabelle> halter;
    // The day-before table is skipped when the window starts after the last of its times.
    if (const TPlanTabelle* vortag = vonMin > VortagLetzteMinute ? nullptr : VortagTabelle(*plan, halter)) {
        const TLinienZeiten vz{*vortag, zeiten.T, ankunft, false, false, true};
        TZeilenZeiten einV{}, ausV{};
        vz.Lesen(ein, true, einV);
        vz.Lesen(aus, false, ausV);
        if (fahrtImFenster(*vortag, vz, einV, ausV)) return Brauchbar;
    }
    return KeineFahrtImFenster;
}

const TPlanTabelle* TKombinationsPruefung::VortagTabelle(const TLinienPlan& plan,
                                                         std::shared_ptr<const TPlanTabelle>& halter) const {
    const int t = HHMMZuMinuten(FWunsch.Zeit1);
    // Only modes that allow day-before trips, and only when the request time lies in [0,
    // VortagMinuten).
    if (!VortagsFahrtenMoeglich(plan.VMittel) || t < 0 || t >= VortagMinuten) return nullptr;
    // halter keeps the table alive for as long as the caller holds it.
    halter = VortagsPlanSuchen(FUmgebung, FWunsch, plan).Tabelle;
    return halter.get();
}

int TKombinationsPruefung::StelleRechnen(int vorige, int linie, int naechste) {
    linie = Aufgeloest(linie);
    // Tries the line as resolved first, then its opposite direction.
    if (LiniePrufen(vorige, linie, naechste) == Brauchbar) return linie;
    const int andere = Gegen(linie);
    return andere != linie && LiniePrufen(vorige, andere, naechste) == Brauchbar ? andere : Keine;
}

int TKombinationsPruefung::LinienPruefen(const int* linien, int n, int* aufgeloest) {
    for (int i = 0; i < n; ++i) {
        // The previous line is the already resolved one; the next line is checked as given.
        const int vorige = i > 0 ? aufgeloest[i - 1] : Keine;
        const int naechste = i + 1 < n ? linien[i + 1] : Keine;
        int linie = Keine;
        if (Merkbar(vorige, linien[i], naechste)) {
            const std::uint64_t schluessel = DreierSchluessel(vorige, linien[i], naechste);
            if (const int gemerkt = FStellen.Lesen(schluessel); gemerkt != 0) {
                // Stored shifted up by two, so 0 in the table means not stored.
                linie = gemerkt - 2;
            } else {
                linie = StelleRechnen(vorige, linien[i], naechste);
                FStellen.Schreiben(schluessel, linie + 2);
            }
        } else {
            linie = StelleRechnen(vorige, linien[i], naechste);
        }
        // Returns the index of the first failing line, or n when all pass.
        if (linie == Keine) return i;
        aufgeloest[i] = linie;
    }
    return n;
}

int TKombinationsPruefung::NamenPruefen(TLinienKombination& k, char art) {
    k.Art = art;
    Nummern(k, FNamen);
    FGeprueft.resize(FNamen.size());
    const int bestanden = LinienPruefen(FNamen.data(), k.Anzahl, FGeprueft.data());
    // Only the names of the lines that passed are rewritten.
    NamenSetzen(k, FGeprueft.data(), bestanden);
    return bestanden;
}

bool TKombinationsPruefung::KombinationPrufen(TLinienKombination& k, char art) {
    StandAbgleichen();
    return NamenPruefen(k, art) < k.Anzahl;
}

// ---- the pass ----

bool TKombinationsPruefung::FertigEnthalten(const int* linien, int n) {
    // The set holds sequences of resolved line numbers; the key vector is a reused buffer.
    FSchluessel.assign(linien, linien + n);
    return FFertigLinien.contains(FSchluessel);
}

void TKombinationsPruefung::FertigMerken(const int* linien, int n) {
    FSchluessel.assign(linien, linien + n);
    FFertigLinien.insert(FSchluessel);
}

void TKombinationsPruefung::FertigMerken(const TLinienKombination& k) {
    Nummern(k, FMerken);
    FertigMerken(FMerken.data(), k.Anzahl);
}

void TKombinationsPruefung::KombinationAufnehmen(const TLinienKombination& k, const int* linien) {
    // When lines are prescribed, direction variants are also put on the checked list, so
    // Teilkombinationen later visits them.
    if (FVorgabe && (k.Art == 'B' || k.Art == 'b')) FGepruft.KopieAnhangen(&k);
    FFertige->KopieAnhangen(&k);
    FertigMerken(linien, k.Anzahl);
}

void TKombinationsPruefung::VarianteAufnehmen(const TLinienKombination& c, char art, const int* linien) {
    FKopie.Assign(c);
    NamenSetzen(FKopie, linien, c.Anzahl);
    FKopie.Art = art;
    KombinationAufnehmen(FKopie, linien);
}

void TKombinationsPruefung::Richtungsvarianten(const TLinienKombination& c, const std::vector<int>& linien,
                                              const std::vector<char>& mitRichtung) {
    const int n = c.Anzahl;
    FC.assign(linien.begin(), linien.begin() + n);  // linien may be a buffer the checks below refill
    FVarianteGeprueft.resize(FC.size());
    FWechselbar.clear();
    for (int k = 1; k <= n && !Abbruch(); ++k) {
        const int linie = FC[static_cast<std::size_t>(k - 1)];
        // Only positions named without a direction that resolved to 'H' are flipped; mitRichtung
        // is 1-based.
        if (mitRichtung[static_cast<std::size_t>(k)] || Linie(linie).Richtung != 'H') continue;
        FVariante = FC;
        FVariante[static_cast<std::size_t>(k - 1)] = Gegen(linie);
        // A flip counts only if the whole combination passes and the flipped position resolved to
        // an 'R' line.
        if (LinienPruefen(FVariante.data(), n, FVarianteGeprueft.data()) < n ||
            Linie(FVarianteGeprueft[static_cast<std::size_t>(k - 1)]).Richtung != 'R')
            continue;
        // Positions that can be flipped alone are collected for MehrereRichtungen.
        FWechselbar.push_back(k);
        if (!FertigEnthalten(FVarianteGeprueft.data(), n))
            VarianteAufnehmen(c, 'B', FVarianteGeprueft.data());
    }
    MehrereRichtungen(c);
}

void TKombinationsPruefung::MehrereRichtungen(const TLinienKombination& c) {
    const int n = c.Anzahl;
    // At most 62 positions are used, so the subset mask 1<<m stays within 64 bits.
    const int m = std::min(static_cast<int>(FWechselbar.size()), 62);
    if (m < 2) return;
    for (std::uint64_t teil = 1; teil < (std::uint64_t{1} << m) && !Abbruch(); ++teil) {
        // Single flips were done by Richtungsvarianten; for example, positions {2,4} give only
        // mask 3, flipping both.
        if (std::popcount(teil) < 2) continue;
        FTakt.Schritt();
        FVariante = FC;
        for (int j = 0; j < m; ++j)
            if (teil & (std::uint64_t{1} << j)) {
                const std::size_t k = static_cast<std::size_t>(FWechselbar[static_cast<std::size_t>(j)] - 1);
                // Uses the 'R' form of the line without direction, not its opposite direction.
                FVariante[k] = NachR(FC[k]);
            }
        if (LinienPruefen(FVariante.data(), n, FVarianteGeprueft.data()) < n) continue;
        bool alleR = true;
        for (int j = 0; j < m && alleR; ++j)
            if (teil & (std::uint64_t{1} << j)) {
                const std::size_t k = static_cast<std::size_t>(FWechselbar[static_cast<std::size_t>(j)] - 1);
                alleR = Linie(FVarianteGeprueft[k]).Richtung == 'R';
            }
        if (alleR && !FertigEnthalten(FVarianteGeprueft.data(), n))
            VarianteAufnehmen(c, 'b', FVarianteGeprueft.data());
    }
}

void TKombinationsPruefung::Teilkombinationen(int ab) {
    for (int idx = ab; idx < FGepruft.Count() && !Abbruch(); ++idx) {
        const TLinienKombination& quelle = *FGepruft.Kombination(idx);
        // A single line has no shorter variant, and masks cover at most 64 lines.
        if (quelle.Anzahl < 2 || quelle.Anzahl > 64) continue;
        Nummern(quelle, FC);
        FVarianteGeprueft.resize(FC.size());
        MaskenAbsteigend(quelle.Anzahl, FWunsch.Sonderwunsche->MaxAuslassen, [&](std::uint64_t maske) {
            FTakt.Schritt();
            // Returning false stops the mask walk; true goes on to the next mask.
            if (Abbruch()) return false;
            FVariante.clear();
            for (std::size_t k = 0; k < FC.size(); ++k)
                if (maske & (std::uint64_t{1} << k)) FVariante.push_back(FC[k]);
            // Sub-combinations that fail, or whose resolved lines are already finished, are
            // skipped.
            const int m = static_cast<int>(FVariante.size());
            if (LinienPruefen(FVariante.data(), m, FVarianteGeprueft.data()) < m ||
                FertigEnthalten(FVarianteGeprueft.data(), m))
                return true;
            FKopie.Clear();
            FKopie.Anzahl = m;
            NamenSetzen(FKopie, FVarianteGeprueft.data(), m);
            FKopie.Art = 'C';
            KombinationAufnehmen(FKopie, FVarianteGeprueft.data());
            return true;
        });
    }
}

void TKombinationsPruefung::AStarVarianten(const TLinienKombination& aStern) {
    if (aStern.Anzahl > 64) {
        // Too long for masks: kept whole and noted as finished.
        FertigMerken(*FFertige->KopieAnhangen(&aStern));
        return;
    }
    const TSonderwunsche& wunsche = *FWunsch.Sonderwunsche;
    const std::uint64_t alle =
        aStern.Anzahl >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << aStern.Anzahl) - 1;
    TLinienKombination& variante = FAStarVariante;
    MaskenAbsteigend(aStern.Anzahl, wunsche.MaxAuslassen, [&](std::uint64_t maske) {
        if (Abbruch()) return false;
        Variante(aStern, maske, variante);
        const int vm = variante.Verkehrsmittel(1);
        // A variant is skipped when the wish asks for a first line of these modes and its first
        // line is outside that range of mode codes.
        if (wunsche.NurUSARAmAnfang && (vm < vmUBahn || vm > vmRBahn)) return true;
        if (wunsche.KeinUmstiegInEigeneRuckrichtungBusSchiff && variante.HatRuckrichtung()) return true;
        // The full combination keeps the chain the search rode along it.
        if (maske == alle) variante.Weg = aStern.Weg;
        FertigMerken(*FFertige->KopieAnhangen(&variante));
        return true;
    });
}

void TKombinationsPruefung::ListeDurchgehen(int grenze) {
    // The first combination's line count, passed to Nimmt together with the pass count and the
    // limit.
    const int erste = K->Liste.Kombination(0)->Anzahl;
    int bestanden = 0;
    TLinienKombination& k = FKombination;
    for (int i = 0; i < K->Liste.Count(); ++i) {
        const TLinienKombination& c = *K->Liste.Kombination(i);
        if (FVorgabe || Nimmt(c.Anzahl, erste, bestanden, grenze)) {
            k.Assign(c);
            const int gut = NamenPruefen(k, 'A');
            const bool fehler = gut < k.Anzahl;
            const std::size_t n = FNamen.size();
            // Direction flags, 1-based, taken from the names as given, before FNamen is
            // overwritten below.
            FMitRichtung.assign(n + 1, 0);
            for (std::size_t j = 0; j < n; ++j) FMitRichtung[j + 1] = Linie(FNamen[j]).Richtung != 0 ? 1 : 0;
            if (!fehler) {
                KombinationAufnehmen(k, FGeprueft.data());
                ++bestanden;
            }
            if (!fehler || FVorgabe) {
                // In automatic mode nothing reads the checked list: the finished list's entries of kind 'A'
                // are its combinations.
                const int position = FGepruft.Count();
                if (FVorgabe) FGepruft.KopieAnhangen(&k);
                // The lines of k: resolved up to the failing one, as named from there.
                std::copy(FGeprueft.begin(), FGeprueft.begin() + gut, FNamen.begin());
                Richtungsvarianten(k, FNamen, FMitRichtung);
                if (FVorgabe) Teilkombinationen(position);
            }
        }
        FTakt.Schritt();
        // Automatic mode stops after MaxBestanden passing combinations; an abort request stops
        // either mode.
        if ((!FVorgabe && bestanden >= MaxBestanden) || K->PrufAbbruch) break;
    }
}

void TKombinationsPruefung::Prufen(TLinienKombinationen& kombinationen, TFertigeKombinationen& fertige,
                                  const TLinienKombination& aStern, int grenze) {
    // The pass's plans are let go at its end, so that the chaining and the windows find room in the
    // store's cache; what the check found out about the lines stays for the next pass.
    const TBeimVerlassen passEnde([this] {
        K = nullptr;
        FFertige = nullptr;
        FPlaene.reset();
    });
    K = &kombinationen;
    // Resets a stop request left over from an earlier pass.
    K->PrufAbbruch = false;
    FTakt.Starten();
    StandAbgleichen();
    fertige.Clear();
    FFertige = &fertige;
    // Duplicates are recognised only within one pass.
    FFertigLinien.clear();
    FGepruft.Clear();
    FVorgabe = !FWunsch.OhneLinienvorgabe;
    // Without desktop settings the A* combination is used.
    const bool aSternVerwenden = !FUmgebung.Desktop || FUmgebung.Desktop->ASternVerwenden;
    // A* variants go in first, so the same lines found in the list later are skipped as finished.
    if (aSternVerwenden && aStern.Anzahl > 0) AStarVarianten(aStern);
    if (!K->Liste.IsEmpty()) ListeDurchgehen(grenze);
    fertige.Kenndaten.Setzen(nullptr, nullptr, *FWunsch.Sonderwunsche);
}

void TLinienKombinationen::Prufen(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch,
                                  TSuchZustand& zustand, TFertigeKombinationen& fertige,
                                  const TLinienKombination& aStern, int grenze) {
    // A new checker per call, so its caches last only for this call.
    TKombinationsPruefung prufung(umgebung, wunsch, zustand);
    prufung.Prufen(*this, fertige, aStern, grenze);
}
