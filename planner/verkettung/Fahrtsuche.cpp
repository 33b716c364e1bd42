#include "planner/verkettung/Fahrtsuche.h"

#include <algorithm>
#include <array>
#include <memory>

#include "foundation/listen/MyStringList.h"
#include "foundation/zeit/Uhrzeit.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/verkettung/Betriebstage.h"
#include "planner/verkettung/Tagesfahrplan.h"
#include "planner/verkettung/Vortagsfahrten.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/linien/LinienVerkehrsmittel.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/umsteigen/ExplizitUmsteigen.h"

namespace {

constexpr int NachtMinuten = 720;

constexpr int TagMinuten = 1440;

int NachtVTagFurZeit(const TFahrtwunsch& wunsch) {
    return NachtbusMorgens(wunsch) ? wunsch.Fahrttag.VTagVornacht : wunsch.Fahrttag.VTagFolgenacht;
}

const TStundenMaske* MaskeFurVTag(const THStTabBedLinie& linie, int vtag) {
    if (vtag < 1 || vtag > 3) return nullptr;
    return &linie.Stunden[static_cast<std::size_t>(vtag - 1)];
}

}  // namespace

// ---- line plans for the travel day ----

bool NachtbusMorgens(const TFahrtwunsch& wunsch) {
    return wunsch.Zeit1 <= 1200;
}

int NachtbusMinuten(int minuten, bool morgens, bool einstieg) {
    if (minuten < 0) return minuten;
    if (!morgens) return einstieg || minuten >= NachtMinuten ? minuten : -1;
    if (minuten >= TagMinuten) return minuten - TagMinuten;
    return einstieg && minuten >= NachtMinuten ? -1 : minuten;
}

std::array<std::uint8_t, 4> NachtVorherStunden(const std::array<std::uint8_t, 4>& maske) {
    std::array<std::uint8_t, 4> ergebnis = maske;
    ergebnis[0] |= maske[3];  // hours 24..31 as 0..7
    return ergebnis;
}

std::int32_t VTagFurFahrttag(const std::string& linie, const TFahrtwunsch& wunsch) {
    switch (LinienVerkehrsmittel(linie)) {
        case vmNachtBus:
            return NachtVTagFurZeit(wunsch);
        case vmFussweg:
            return 1;
        default:
            return wunsch.Fahrttag.VTag;
    }
}

std::shared_ptr<TLinienPlan> LinienPlanFurFahrttag(const TPlanerUmgebung& umgebung, const std::string& linie,
                                                   const TFahrtwunsch& wunsch) {
    if (!umgebung.Gesamtfahrplan) return nullptr;
    return umgebung.Gesamtfahrplan->LinienPlanHolen(linie, VTagFurFahrttag(linie, wunsch));
}

std::shared_ptr<const TPlanTabelle> PlanTabelleFurFahrttag(const TPlanerUmgebung& umgebung,
                                                           const std::string& linie,
                                                           const TFahrtwunsch& wunsch,
                                                           const TLinienPlan& plan) {
    if (umgebung.Tagesfahrplan && umgebung.Gesamtfahrplan)
        return umgebung.Tagesfahrplan->Tabelle(*umgebung.Gesamtfahrplan, linie,
                                               VTagFurFahrttag(linie, wunsch), [&] { return &plan; });
    return std::make_shared<const TPlanTabelle>(plan);
}

void TagesfahrplanAbgleichen(const TPlanerUmgebung& umgebung) {
    if (umgebung.Tagesfahrplan && umgebung.Gesamtfahrplan)
        umgebung.Tagesfahrplan->StoreAbgleichen(*umgebung.Gesamtfahrplan);
}

bool LinienPlanVorhanden(const TPlanerUmgebung& umgebung, const std::string& linie,
                         const TFahrtwunsch& wunsch) {
    return umgebung.Gesamtfahrplan &&
           umgebung.Gesamtfahrplan->LinienPlanVorhanden(linie, VTagFurFahrttag(linie, wunsch));
}

void LinienPlanSperren(const TPlanerUmgebung& umgebung, const TLinienPlan* plan) {
    if (umgebung.Gesamtfahrplan && plan) umgebung.Gesamtfahrplan->LinienPlanSperren(plan);
}

void LinienPlanFreigeben(const TPlanerUmgebung& umgebung, const TLinienPlan* plan) {
    if (umgebung.Gesamtfahrplan && plan) umgebung.Gesamtfahrplan->LinienPlanFreigeben(plan);
}

int PlaeneGepinntHoechstens(const TPlanerUmgebung& umgebung) {
    constexpr int CacheReserve = 50;
    const int grenze = umgebung.Gesamtfahrplan ? umgebung.Gesamtfahrplan->CacheGrenze : 0;
    return std::max({1, grenze - CacheReserve, grenze / 2});
}

void TAngeheftetePlaene::AlleFreigeben() {
    for (TAngehefteterPlan* plan : FGepinnt) LinienPlanFreigeben(FUmgebung, plan->Plan.get());
    FGepinnt.clear();
}

void TAngeheftetePlaene::PlatzMachen() {
    if (FGepinnt.empty() || static_cast<int>(FGepinnt.size()) < PlaeneGepinntHoechstens(FUmgebung)) return;
    const auto aeltester =
        std::min_element(FGepinnt.begin(), FGepinnt.end(),
                         [](const auto* a, const auto* b) { return a->Genutzt < b->Genutzt; });
    TAngehefteterPlan& plan = **aeltester;
    LinienPlanFreigeben(FUmgebung, plan.Plan.get());
    plan.Plan.reset();
    *aeltester = FGepinnt.back();
    FGepinnt.pop_back();
}

void TAngeheftetePlaene::Aufnehmen(TAngehefteterPlan& plan) {
    Nutzen(plan);
    if (!plan.Plan) return;
    LinienPlanSperren(FUmgebung, plan.Plan.get());
    FGepinnt.push_back(&plan);
}

// ---- lines at a stop ----

std::array<std::uint8_t, 4> StundenMaske(int von, int bis) {
    std::array<std::uint8_t, 4> maske{};
    for (int h = 0; h < 32; ++h) {
        if (h * 100 >= von && h * 100 <= bis)
            maske[static_cast<std::size_t>(h / 8)] |= static_cast<std::uint8_t>(1u << (h % 8));
    }
    return maske;
}

void LinienAnHaltestelle(const TPlanerUmgebung& umgebung, std::int32_t hst, const TLinienFrage& frage,
                         TMyStringList& liste) {
    liste.Clear();
    LinienAnHaltestelle(umgebung, hst, frage,
                        [&liste](const THStTabBedLinie& linie) { liste.Add(linie.Linie); });
}

void LinienAnHaltestelle(const TPlanerUmgebung& umgebung, std::int32_t hst, const TLinienFrage& frage,
                         const std::function<void(const THStTabBedLinie&)>& dazu) {
    const THStTabEintrag* eintrag = umgebung.HStTabelle ? umgebung.HStTabelle->FindEintrag(hst) : nullptr;
    if (!eintrag) return;
    const auto fenster = StundenMaske(frage.Von, frage.Bis);
    for (int i = 0; i < eintrag->Linien.Count(); ++i) {
        const THStTabBedLinie& linie = *eintrag->Linien.Items(i);
        if (frage.Wuensche && !frage.Wuensche->LinieErlaubt(linie.Linie, linie.Verkehrsmittel)) continue;
        const bool nachtbus = linie.Verkehrsmittel == vmNachtBus;
        bool dient = false;
        if (frage.Von != -1) {
            const bool eigeneNacht = nachtbus && !frage.GegebenerTag;
            const bool vorher = eigeneNacht && frage.NachtVorher;
            const int tag = !eigeneNacht ? frage.VTag : vorher ? frage.NachtVorVTag : frage.NachtNachVTag;
            const TStundenMaske* maske = MaskeFurVTag(linie, tag);
            dient = maske && StundenMaskenTreffen(vorher ? NachtVorherStunden(*maske) : *maske, fenster);
            const TStundenMaske* vortag = VortagsFahrtenMoeglich(linie.Verkehrsmittel)
                                              ? MaskeFurVTag(linie, frage.VortagVTag)
                                              : nullptr;
            if (!dient && vortag) dient = StundenMaskenTreffen({(*vortag)[3], 0, 0, 0}, fenster);
        } else {
            const TStundenMaske* maske = MaskeFurVTag(linie, frage.VTag);
            dient = nachtbus || (maske && StundenMaskenTreffen(*maske, {0xFF, 0xFF, 0xFF, 0xFF}));
        }
        if (dient) dazu(linie);
    }
}

namespace {

// The earliest time at or after t (departure) or the latest at or before it (arrival), in minutes, at
// which a trip of the plan stops at the stop where its cell lets passengers board (alight); a trip's last
// row is no departure and its first row no arrival. A night bus's times as they meet t. -1 when none.
int ErsteLetzteZeitImPlan(const TLinienPlan& plan, std::int32_t hst, int t, bool ankunft) {
    THStZeilen zeilen;
    if (plan.HStZeilen(hst, ankunft ? 0 : 1, zeilen) == 0) return -1;
    const bool nachtbus = plan.VMittel == vmNachtBus;
    int beste = -1;
    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) {
        int rand = -1;  // the trip's last (first) row, looked up only when a time needs it
        for (int i = 0; i < zeilen.Anzahl; ++i) {
            const int r = zeilen.Zeilen[static_cast<std::size_t>(i)];
            int m = ankunft ? FahrtAusstiegZeitMin(plan, f, r) : FahrtEinstiegZeitMin(plan, f, r);
            // Read as a boarding time whichever row it is (a time the request reaches, not a ride).
            if (nachtbus) m = NachtbusMinuten(m, t < NachtMinuten, true);
            if (m < 0 || (ankunft ? m > t || m <= beste : m < t || (beste >= 0 && m >= beste))) continue;
            if (rand == -1) rand = ankunft ? plan.StartHStPos(f, false) : plan.ZielHStPos(f, false);
            if (r == rand) continue;
            beste = m;
        }
    }
    return beste;
}

// The earliest (latest) time in hhmm at which the plan serves the stop, -1 when none; grenze is the
// time in minutes a trip's time must reach.
int ErsteLetzteZeitDesPlans(const TLinienPlan& plan, int zeit, int grenze, bool ankunft, std::int32_t hst) {
    // A footpath can be walked at any time: one minute after (before) the time.
    if (plan.VMittel == vmFussweg)
        return ankunft ? plan.VorigeAnkunft(HHMMSumme(zeit, 1), hst)
                       : plan.NachsteAbfahrt(std::max(0, HHMMDifferenz(zeit, 1)), hst);
    const int m = ErsteLetzteZeitImPlan(plan, hst, grenze, ankunft);
    return m >= 0 ? MinutenZuHHMM(m) : -1;
}

// What ErsteLetzteZeitAnHaltestelle asks of every plan of the stop's lines: the stop, the time (hhmm), the
// time in minutes a trip's time must reach, and whether the latest arrival is wanted.
struct THaltestellenZeitFrage {
    std::int32_t HSt = 0;
    int Zeit = 0;
    int Grenze = 0;
    bool Ankunft = false;
};

// Takes the time z (hhmm, -1 none) when it is earlier (an arrival: later) than the best so far.
void BessereHaltestellenZeit(const THaltestellenZeitFrage& frage, int z, int& beste) {
    if (z >= 0 && (frage.Ankunft ? z > beste : z < beste)) beste = z;
}

// The plans of a line in its three directions: without a letter, "H" and "R".
constexpr std::array<const char*, 3> LinienRichtungen = {"", "H", "R"};
using TRichtungsPlaene = std::array<std::shared_ptr<TLinienPlan>, LinienRichtungen.size()>;

// The line's plans of the day type in each direction, each asked while the store keeps it; they stay in
// plaene for the day before's trips.
void ZeitenDerLinieAmTag(TGesamtfahrplan& store, const std::string& linie, int vtag,
                         const THaltestellenZeitFrage& frage, TRichtungsPlaene& plaene, int& beste) {
    for (std::size_t d = 0; d < LinienRichtungen.size(); ++d) {
        plaene[d] = store.LinienPlanHolen(linie + LinienRichtungen[d], vtag);
        const TLinienPlan* plan = plaene[d].get();
        if (!plan) continue;
        store.LinienPlanSperren(plan);
        BessereHaltestellenZeit(
            frage, ErsteLetzteZeitDesPlans(*plan, frage.Zeit, frage.Grenze, frage.Ankunft, frage.HSt), beste);
        store.LinienPlanFreigeben(plan);
    }
}

// The day before's trips from 24:00 on serve the small hours, where the searches ride them: beside the
// travel day's plan of the line (heute) in each direction, with its rows.
void ZeitenDerLinieAmVortag(TGesamtfahrplan& store, const std::string& linie, int vortagVTag,
                            const THaltestellenZeitFrage& frage, const TRichtungsPlaene& heute, int& beste) {
    for (std::size_t d = 0; d < LinienRichtungen.size(); ++d) {
        if (!heute[d]) continue;
        const auto plan = store.LinienPlanHolen(linie + LinienRichtungen[d], vortagVTag);
        if (!plan || !VortagsTabelleZaehlt(TPlanTabelle(*plan), *heute[d])) continue;
        store.LinienPlanSperren(plan.get());
        const int m = VortagsMinute(
            ErsteLetzteZeitImPlan(*plan, frage.HSt, frage.Grenze + VortagMinuten, frage.Ankunft));
        BessereHaltestellenZeit(frage, m >= 0 ? MinutenZuHHMM(m) : -1, beste);
        store.LinienPlanFreigeben(plan.get());
    }
}

}  // namespace

int ErsteLetzteZeitAnHaltestelle(const TPlanerUmgebung& umgebung, int zeit, bool ankunft, std::int32_t hst,
                                 const TSonderwunsche* wunsche, int nachtVTag, int vtag, int vortagVTag) {
    const THStTabEintrag* eintrag = umgebung.HStTabelle ? umgebung.HStTabelle->FindEintrag(hst) : nullptr;
    if (!eintrag || !umgebung.Gesamtfahrplan) return -1;
    // A departure after one minute before the time (not below 0:00), an arrival before one minute after.
    const THaltestellenZeitFrage frage{
        .HSt = hst,
        .Zeit = zeit,
        .Grenze = ankunft ? HHMMZuMinuten(zeit) : std::max(1, HHMMZuMinuten(zeit)),
        .Ankunft = ankunft};
    TGesamtfahrplan& store = *umgebung.Gesamtfahrplan;
    int ergebnis = ankunft ? -1 : 3200;
    for (int i = 0; i < eintrag->Linien.Count(); ++i) {
        const THStTabBedLinie& linie = *eintrag->Linien.Items(i);
        if (wunsche && !wunsche->LinieErlaubt(linie.Linie, linie.Verkehrsmittel)) continue;
        const int tag = linie.Verkehrsmittel == vmNachtBus  ? nachtVTag
                        : linie.Verkehrsmittel == vmFussweg ? 1
                                                            : vtag;
        TRichtungsPlaene heute;
        ZeitenDerLinieAmTag(store, linie.Linie, tag, frage, heute, ergebnis);
        if (vortagVTag >= 1 && VortagsFahrtenMoeglich(linie.Verkehrsmittel) && frage.Grenze < VortagMinuten)
            ZeitenDerLinieAmVortag(store, linie.Linie, vortagVTag, frage, heute, ergebnis);
    }
    return ergebnis >= 0 && ergebnis <= 3199 ? ergebnis : -1;
}

// ---- change rows ----

bool UmsteigezeilenSuchen(const TPlanerUmgebung& umgebung, const std::string& andereLinie,
                          const TLinienPlan& plan, THStZeilen& zeilen, const TFahrtwunsch& wunsch,
                          bool explizit, bool aussteigen) {
    zeilen.Anzahl = 0;
    const std::string linie1 = LinieOhneRichtung(plan.Linie);
    const std::string linie2 = LinieOhneRichtung(andereLinie);
    const TExplizitUmsteigenRec* paar = nullptr;
    if (explizit && umgebung.ExplizitUmsteigen)
        paar = umgebung.ExplizitUmsteigen->FindLinienpaar(linie1, linie2);
    const int n = plan.GetHStAnz();
    for (int r = 1; r <= n && zeilen.Anzahl < TLinienPlan::MaxHSt; ++r) {
        if (!plan.EinOderAusstiegErlaubt(r, !aussteigen)) continue;
        const std::int32_t hst = plan.HStNummer[static_cast<std::size_t>(r)];
        bool passt = hst == wunsch.UberHSt && wunsch.UberHSt != 0;
        if (!passt) {
            const THaltestelle* halt = plan.GetHaltestelle(r);
            // The other line first: a stop of the plan's line seldom has it.
            passt = halt && halt->HatLinie(linie2) && halt->HatLinie(linie1) &&
                    (!paar || paar->HST.Contains(hst)) && !wunsch.Sonderwunsche->UmsteigenAus(hst);
        }
        if (!passt) continue;
        int gespeichert = r;
        if (r < n && plan.IstGleicherHaltepunkt(r, r + 1)) {
            if (!aussteigen) gespeichert = r + 1;
            ++r;
        }
        zeilen.Zeilen[static_cast<std::size_t>(zeilen.Anzahl++)] = gespeichert;
    }
    return zeilen.Anzahl > 0;
}

// ---- trip lookup ----

bool FahrtAnnehmbar(const TPlanerUmgebung& umgebung, const TLinienPlan& plan, const TFahrtwunsch& wunsch,
                    int fahrt, int einstieg, int ausstieg) {
    return FahrtAnnehmbar(umgebung, plan, wunsch, wunsch.Fahrttag, fahrt, einstieg, ausstieg);
}

bool FahrtAnnehmbar(const TPlanerUmgebung& umgebung, const TLinienPlan& plan, const TFahrtwunsch& wunsch,
                    const TFahrttag& tag, int fahrt, int einstieg, int ausstieg) {
    if (!plan.IstFahrtAktiv(fahrt)) return false;
    if (plan.IstASTFahrt(fahrt) && !(wunsch.Sonderwunsche && wunsch.Sonderwunsche->MitAnrufAngeboten))
        return false;
    if (!FahrtVerkehrtAmFahrttag(umgebung, plan, tag, fahrt, ausstieg, einstieg)) return false;
    return !plan.BedarfHalte.IstBedarfHalt(1, fahrt, einstieg) &&
           !plan.BedarfHalte.IstBedarfHalt(-1, fahrt, ausstieg);
}

namespace {

void ErgebnisLeeren(TFahrtSuchErgebnis& ergebnis) {
    ergebnis.Status = TFahrtSuchErgebnis::KeineFahrt;
    ergebnis.Fahrt = 0;
    ergebnis.Abfahrt = -1;
    ergebnis.Ankunft = -1;
    ergebnis.Attribute = TFahrtattribut{};
    ergebnis.FahrtByte = 0;
    ergebnis.PlanFussnote = 0;
    ergebnis.Fussnote1 = 0;
    ergebnis.EinstiegFlags = ergebnis.AusstiegFlags = ergebnis.LetzteFlags = 0;
    ergebnis.EinstiegZweitHSt = ergebnis.AusstiegZweitHSt = ergebnis.LetzteZweitHSt = 0;
    ergebnis.EinstiegAttribut = ergebnis.AusstiegAttribut = ergebnis.LetzteAttribut = 0;
    ergebnis.LetzteZeile = 0;
    ergebnis.LetzteErstHSt = 0;
    ergebnis.Bedarfshalt = false;
    ergebnis.Zwischenziele.Anzahl = 0;
}

// A footpath is walked at the requested time: its one trip gives only the walking time.
void FusswegSuchen(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch,
                   const TFahrtSuchAnfrage& anfrage, TFahrtSuchErgebnis& ergebnis) {
    const TLinienPlan& plan = *anfrage.Plan;
    const int ab = FahrtZeitMin(plan, 1, anfrage.Einstieg);
    const int an = FahrtZeitMin(plan, 1, anfrage.Ausstieg);
    const bool vorwaerts =
        ab >= 0 && an >= 0 && (ab < an || (ab == an && anfrage.Einstieg < anfrage.Ausstieg));
    if (!vorwaerts ||
        !FahrtVerkehrtAmFahrttag(umgebung, plan, wunsch.Fahrttag, 1, anfrage.Ausstieg, anfrage.Einstieg))
        return;
    const int t = HHMMZuMinuten(anfrage.Zeit);
    const int gehzeit = an - ab;
    ergebnis.Abfahrt = MinutenZuHHMM(anfrage.Ankunft ? t - gehzeit : t);
    ergebnis.Ankunft = MinutenZuHHMM(anfrage.Ankunft ? t : t + gehzeit);
    ergebnis.Status = TFahrtSuchErgebnis::Gefunden;
    ergebnis.Fahrt = 1;
    ergebnis.Fussnote1 = plan.GetFussnote1(1);
    ergebnis.PlanFussnote = plan.LinFussnote;
    ergebnis.Attribute = plan.GetAttribute(1);
}

// The trip lookup of one request in one direction. A departure search walks the trips forwards from the
// requested time at the boarding row and keeps the earliest arrival; an arrival search walks them
// backwards from the requested time at the alighting row and keeps the latest departure. The row the
// search starts from is its own row, the other row the one whose time it improves.
class TFahrtSucher {
public:
    // grenze: the other row's time a trip must improve on (minutes; -1: the search's own bound); tag:
    // the day whose operating days count (nullptr: the travel day).
    TFahrtSucher(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch,
                 const TFahrtSuchAnfrage& anfrage, int grenze = -1, const TFahrttag* tag = nullptr)
        : FUmgebung(umgebung),
          FWunsch(wunsch),
          FTag(tag ? *tag : wunsch.Fahrttag),
          FPlan(*anfrage.Plan),
          FEinstieg(anfrage.Einstieg),
          FAusstieg(anfrage.Ausstieg),
          FAnkunft(anfrage.Ankunft),
          FWeiterFahrt(anfrage.WeiterFahrt),
          FT(HHMMZuMinuten(anfrage.Zeit)),
          FTWeiter(HHMMZuMinuten(anfrage.WeiterZeit)),
          FNachtbus(FPlan.VMittel == vmNachtBus),
          FMorgens(NachtbusMorgens(wunsch)),
          // A night bus's times in the half of the night do not keep the order of the plan's.
          FSofort(!FNachtbus && FPlan.BeideSortiert(FEinstieg, FAusstieg)),
          FGrenze(grenze >= 0 ? grenze : StandardGrenze(FAnkunft)) {}

    // The best trip (0 none) with its minutes.
    int Fahrt = 0;
    int Ab = -1;
    int An = -1;

    // With the day timetable's table a row whose minutes rise leaves out the trips before the first one
    // at or after the time (after the last one at or before it, searching backwards) at once; the trip
    // to go on with may count at its own time.
    void TabelleDurchsuchen(const TPlanTabelle& tabelle) {
        const TPlanTabelle::TFolge folge = tabelle.Folge(FAnkunft ? FAusstieg : FEinstieg, !FAnkunft);
        const int von = FWeiterFahrt == 0 ? FT : FAnkunft ? std::max(FT, FTWeiter) : std::min(FT, FTWeiter);
        const int schritt = FAnkunft ? -1 : 1;
        for (int i = FAnkunft ? folge.EndeBis(von) - 1 : folge.ErsteAb(von); i >= 0 && i < folge.Anzahl;
             i += schritt) {
            const int f = folge.Fahrt[i];
            const int eigene = folge.Minuten[i];
            const int andere =
                FAnkunft ? tabelle.EinstiegMin(f, FEinstieg) : tabelle.AusstiegMin(f, FAusstieg);
            if (Pruefen(f, FAnkunft ? andere : eigene, FAnkunft ? eigene : andere)) break;
        }
    }

    // Every trip of the plan, a night bus's times in the request's half of the night. The other row's
    // time is read only for a trip that meets the time at the search's own row.
    void PlanDurchsuchen() {
        const int n = FPlan.GetFahrtenAnzahl();
        const int schritt = FAnkunft ? -1 : 1;
        for (int f = FAnkunft ? n : 1; f >= 1 && f <= n; f += schritt) {
            const int eigene = Zeit(FAnkunft ? FahrtAusstiegZeitMin(FPlan, f, FAusstieg)
                                             : FahrtEinstiegZeitMin(FPlan, f, FEinstieg),
                                    !FAnkunft);
            if (eigene < 0 || !Erreicht(f, eigene)) continue;
            const int andere = Zeit(FAnkunft ? FahrtEinstiegZeitMin(FPlan, f, FEinstieg)
                                             : FahrtAusstiegZeitMin(FPlan, f, FAusstieg),
                                    FAnkunft);
            if (Pruefen(f, FAnkunft ? andere : eigene, FAnkunft ? eigene : andere)) break;
        }
    }

private:
    static int StandardGrenze(bool ankunft) { return ankunft ? -1 : SuchGrenzeMinuten; }
    int Zeit(int minuten, bool einstieg) const {
        return FNachtbus ? NachtbusMinuten(minuten, FMorgens, einstieg) : minuten;
    }

    // Takes the trip when it is better than the best so far; true when the search may stop there (both
    // rows sorted: the first trip that counts is the best).
    bool Pruefen(int f, int ab, int an) {
        if (ab < 0 || an < 0 || !Erreicht(f, FAnkunft ? an : ab)) return false;
        if (!(an > ab || (an == ab && FAusstieg > FEinstieg))) return false;
        const int andere = FAnkunft ? ab : an;
        if (FAnkunft ? andere <= FGrenze : andere >= FGrenze) return false;
        if (!Annehmbar(f)) return false;
        Fahrt = f;
        Ab = ab;
        An = an;
        FGrenze = andere;
        return FSofort;
    }
    // The trip meets the requested time at the search's own row (the trip to go on with its own time).
    bool Erreicht(int f, int eigene) const {
        if (FAnkunft) return eigene <= FT || (f == FWeiterFahrt && eigene <= FTWeiter);
        return eigene >= FT || (f == FWeiterFahrt && eigene >= FTWeiter);
    }
    // The checks every candidate passes after its times (a night bus's half of the night is in them).
    bool Annehmbar(int f) const {
        return FahrtAnnehmbar(FUmgebung, FPlan, FWunsch, FTag, f, FEinstieg, FAusstieg);
    }

    const TPlanerUmgebung& FUmgebung;
    const TFahrtwunsch& FWunsch;
    const TFahrttag& FTag;
    const TLinienPlan& FPlan;
    const int FEinstieg;
    const int FAusstieg;
    const bool FAnkunft;
    const int FWeiterFahrt;
    const int FT;
    const int FTWeiter;
    const bool FNachtbus;
    const bool FMorgens;  // a night bus's half of the night: the request's
    const bool FSofort;
    int FGrenze;  // the other row's time of the best trip so far
};

// The rest of a found trip's result: its last row, its intermediate destinations after boarding, the
// flags, second stops and attributes of its rows, its footnotes.
void FahrtBeschreiben(const TLinienPlan& plan, const TFahrtSuchAnfrage& anfrage, TFahrtSuchErgebnis& ergebnis,
                      int abfahrt, bool morgens) {
    const int beste = ergebnis.Fahrt;
    const int zeilen = plan.GetHStAnz();
    ergebnis.Bedarfshalt = plan.BedarfHalte.IstBedarfHalt(1, beste, anfrage.Ausstieg);
    int letzte = 0, letzteZeit = -1;
    for (int r = 1; r <= zeilen; ++r) {
        const int z = FahrtZeitMin(plan, beste, r);
        if (z >= 0 && z >= letzteZeit && !plan.IstAnschlusszeile(r)) {
            letzte = r;
            letzteZeit = z;
        }
    }
    const bool nachtbus = plan.VMittel == vmNachtBus;
    for (int r = 1; r <= zeilen; ++r) {
        if (r == letzte || !plan.IstZwischenzielFahrt(r)) continue;
        const int m = FahrtZeitMin(plan, beste, r);
        const int z = nachtbus ? NachtbusMinuten(m, morgens, false) : m;
        if (z > abfahrt)
            ergebnis.Zwischenziele.Zeilen[static_cast<std::size_t>(ergebnis.Zwischenziele.Anzahl++)] =
                plan.ZugeordneteHStNummer[static_cast<std::size_t>(r)];
    }
    auto zweit = [&](int r) {
        return static_cast<std::int32_t>(plan.ZugeordneteHStNummer[static_cast<std::size_t>(r)]);
    };
    ergebnis.EinstiegFlags = plan.GetHStFlags(anfrage.Einstieg);
    ergebnis.EinstiegZweitHSt = zweit(anfrage.Einstieg);
    ergebnis.EinstiegAttribut = plan.HStAttribute.GetAttribut(anfrage.Einstieg);
    ergebnis.AusstiegFlags = plan.GetHStFlags(anfrage.Ausstieg);
    ergebnis.AusstiegZweitHSt = zweit(anfrage.Ausstieg);
    ergebnis.AusstiegAttribut = plan.HStAttribute.GetAttribut(anfrage.Ausstieg);
    ergebnis.LetzteZeile = letzte;
    if (letzte > 0) {
        ergebnis.LetzteFlags = plan.GetHStFlags(letzte);
        ergebnis.LetzteZweitHSt = zweit(letzte);
        ergebnis.LetzteAttribut = plan.HStAttribute.GetAttribut(letzte);
        ergebnis.LetzteErstHSt = plan.HStNummer[static_cast<std::size_t>(letzte)];
    }
    ergebnis.Fussnote1 = plan.GetFussnote1(beste);
    ergebnis.PlanFussnote = plan.LinFussnote;
    ergebnis.FahrtByte = plan.FahrtByte[static_cast<std::size_t>(beste)];
    ergebnis.Attribute = plan.GetAttribute(beste);
}

// The time in minutes a lookup on the day before's plan starts from: the requested one, or the time of
// the trip to go on with, which counts at its own time and may lie before (after) the requested one.
int VortagsStartzeit(const TFahrtSuchAnfrage& anfrage) {
    const int zeit = HHMMZuMinuten(anfrage.Zeit);
    const int weiter = anfrage.WeiterFahrt != 0 ? HHMMZuMinuten(anfrage.WeiterZeit) : zeit;
    return anfrage.Ankunft ? std::max(zeit, weiter) : std::min(zeit, weiter);
}

// No trip of the day before's plan can be better, whatever that plan holds: the trip to go on with is one
// of the travel day, the line has no such trips, the start time t is not before 24:00, or it (an arrival
// search: the travel day's best departure) lies after the last minute such a trip may count.
bool VortagAusgeschlossen(const TFahrtSuchAnfrage& anfrage, const TFahrtSucher& heute, int t) {
    if (anfrage.WeiterFahrt != 0 && !IstVortagsFahrt(anfrage.WeiterFahrt)) return true;
    if (!VortagsFahrtenMoeglich(anfrage.Plan->VMittel) || t < 0 || t >= VortagMinuten) return true;
    return anfrage.Ankunft ? heute.Fahrt != 0 && heute.Ab >= VortagLetzteMinute : t > VortagLetzteMinute;
}

// No trip of the day before's plan leaves after its latest minute: none can be better than the travel
// day's best departure (an arrival search), none leaves at the start time t or later (a departure search).
bool VortagsPlanEndetZuFrueh(const TFahrtSuchAnfrage& anfrage, const TFahrtSucher& heute, int t,
                             const TPlanTabelle& tabelle) {
    return anfrage.Ankunft ? heute.Fahrt != 0 && heute.Ab + VortagMinuten >= tabelle.SpaetesteMinute()
                           : t + VortagMinuten > tabelle.SpaetesteMinute();
}

// The request on the day before's plan: its times 24 hours later, the trip to go on with by its number in
// that plan.
TFahrtSuchAnfrage VortagsAnfrage(const TFahrtSuchAnfrage& anfrage, const TLinienPlan& plan,
                                 const TPlanTabelle& tabelle) {
    TFahrtSuchAnfrage frage = anfrage;
    frage.Plan = &plan;
    frage.Tabelle = &tabelle;
    frage.Zeit = MinutenZuHHMM(HHMMZuMinuten(anfrage.Zeit) + VortagMinuten);
    frage.WeiterFahrt = PlanFahrtNr(anfrage.WeiterFahrt);
    frage.WeiterZeit =
        anfrage.WeiterFahrt != 0 ? MinutenZuHHMM(HHMMZuMinuten(anfrage.WeiterZeit) + VortagMinuten) : 0;
    return frage;
}

// The other row's time a trip of the day before's plan must improve on: the travel day's best 24 hours
// later; an arrival search's ride boards from 24:00 on.
int VortagsGrenze(bool ankunft, const TFahrtSucher& heute) {
    if (ankunft) return std::max(VortagMinuten - 1, heute.Fahrt ? heute.Ab + VortagMinuten : -1);
    return heute.Fahrt ? std::min(SuchGrenzeMinuten, heute.An + VortagMinuten) : SuchGrenzeMinuten;
}

// The result of the trip found on the day before's plan: its number VortagFahrtVersatz + its number in
// that plan, its times as times of the travel day, the rest read from that plan.
void VortagsFahrtEintragen(const TFahrtSucher& sucher, const TLinienPlan& plan,
                           const TFahrtSuchAnfrage& frage, bool morgens, TFahrtSuchErgebnis& ergebnis) {
    ergebnis.Status = TFahrtSuchErgebnis::Gefunden;
    ergebnis.Fahrt = VortagFahrtVersatz + sucher.Fahrt;
    ergebnis.Abfahrt = MinutenZuHHMM(sucher.Ab - VortagMinuten);
    ergebnis.Ankunft = MinutenZuHHMM(sucher.An - VortagMinuten);
    if (frage.NurZeiten) return;
    ergebnis.Fahrt = sucher.Fahrt;
    FahrtBeschreiben(plan, frage, ergebnis, sucher.Ab, morgens);
    ergebnis.Fahrt = VortagFahrtVersatz + sucher.Fahrt;
}

// The trips of the day before's plan from 24:00 on, read 24 hours later: a departure search looks from
// the time plus 24 hours on for an arrival before the travel day's best; an arrival search from the time
// plus 24 hours back for a departure from 24:00 on and after the travel day's best. True when such a trip
// is better: then the result holds it.
bool VortagSuchen(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch,
                  const TFahrtSuchAnfrage& anfrage, const TFahrtSucher& heute, TFahrtSuchErgebnis& ergebnis) {
    const int t = VortagsStartzeit(anfrage);
    if (VortagAusgeschlossen(anfrage, heute, t)) return false;
    const TVortagsPlan vortag = VortagsPlanSuchen(umgebung, wunsch, *anfrage.Plan);
    if (!vortag.Tabelle || VortagsPlanEndetZuFrueh(anfrage, heute, t, *vortag.Tabelle)) return false;
    const std::shared_ptr<TLinienPlan> vortagsPlan = vortag.Plan(umgebung);
    if (!vortagsPlan) return false;
    const TFahrtSuchAnfrage frage = VortagsAnfrage(anfrage, *vortagsPlan, *vortag.Tabelle);
    TFahrtSucher sucher(umgebung, wunsch, frage, VortagsGrenze(anfrage.Ankunft, heute), vortag.Tag);
    sucher.TabelleDurchsuchen(*vortag.Tabelle);
    if (sucher.Fahrt == 0) return false;
    VortagsFahrtEintragen(sucher, *vortagsPlan, frage, NachtbusMorgens(wunsch), ergebnis);
    return true;
}

}  // namespace

void FahrtSuchen(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch,
                 const TFahrtSuchAnfrage& anfrage, TFahrtSuchErgebnis& ergebnis) {
    const TLinienPlan& plan = *anfrage.Plan;
    ErgebnisLeeren(ergebnis);
    const int zeilen = plan.GetHStAnz();
    if (anfrage.Einstieg < 1 || anfrage.Einstieg > zeilen) {
        ergebnis.Status = TFahrtSuchErgebnis::EinstiegAusserhalb;
        return;
    }
    if (anfrage.Ausstieg < 1 || anfrage.Ausstieg > zeilen) {
        ergebnis.Status = TFahrtSuchErgebnis::AusstiegAusserhalb;
        return;
    }
    if (plan.VMittel == vmFussweg) {
        FusswegSuchen(umgebung, wunsch, anfrage, ergebnis);
        return;
    }

    // The trip to go on with belongs to one of the two days' plans.
    TFahrtSuchAnfrage heute = anfrage;
    if (IstVortagsFahrt(anfrage.WeiterFahrt)) heute.WeiterFahrt = 0;
    TFahrtSucher sucher(umgebung, wunsch, heute);
    // A night bus's times are read against the requested half of the night: it keeps the plan's scan.
    if (anfrage.Tabelle && plan.VMittel != vmNachtBus)
        sucher.TabelleDurchsuchen(*anfrage.Tabelle);
    else
        sucher.PlanDurchsuchen();
    if (VortagSuchen(umgebung, wunsch, anfrage, sucher, ergebnis)) return;
    if (sucher.Fahrt == 0) return;

    ergebnis.Status = TFahrtSuchErgebnis::Gefunden;
    ergebnis.Fahrt = sucher.Fahrt;
    ergebnis.Abfahrt = MinutenZuHHMM(sucher.Ab);
    ergebnis.Ankunft = MinutenZuHHMM(sucher.An);
    if (anfrage.NurZeiten) return;
    FahrtBeschreiben(plan, anfrage, ergebnis, sucher.Ab, NachtbusMorgens(wunsch));
}
