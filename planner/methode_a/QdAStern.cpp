#include "planner/methode_a/QdAStern.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/Uhrzeit.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/anfrage/SuchZustand.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_a/AdjazenzMatrix.h"
#include "planner/methode_a/AdjazenzMatrixFile.h"
#include "planner/methode_a/FensterLinien.h"
#include "planner/verkettung/Betriebstage.h"
#include "planner/verkettung/Fahrtsuche.h"
#include "planner/verkettung/Vortagsfahrten.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/haltestellen/Ort.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/umsteigen/ExplizitUmsteigen.h"
#include "timetable/umsteigen/UmstZeitErhohungen.h"
#include "timetable/umsteigen/Umsteigezeiten.h"

namespace QdAStern {

namespace {

constexpr int MaxNachbarn = 500;
constexpr int RuhestandZeit = 720;
const char* const Varianten[] = {"H", "R", ""};

bool IstSchiene(int vm) {
    return vm >= 1 && vm <= 4;
}

// The stop of a place and its nearby stops when it is no stop.
std::int32_t OrtHSt(const std::unique_ptr<TOrt>& ort) {
    return ort ? ort->Nummer : 0;
}

}  // namespace

// ---- the node ---------------------------------------------------------------------------------------

const std::string TUmsteigeknoten::KeineLinie;

void TUmsteigeknoten::Erneuern(TVerbindungssuche* suche) {
    KnotenLeeren();
    HSt = 0;
    UberErreicht = false;
    KontextNr = -1;
    FahrtLinie = nullptr;
    FahrtNr = 0;
    KnotenNr = -1;
    Zeit = 0;
    Eintrag = nullptr;
    KlasseNr = -1;
    VMittel = 0;
    EinstiegZeile = 0;
    AusstiegZeile = 0;
    Schatzung1 = -1;
    Schatzung2 = -1;
    Suche = suche;
}

std::int32_t TUmsteigeknoten::PathCost() {
    return Suche->FRueckwaerts ? -Zeit : Zeit;
}

bool TUmsteigeknoten::IsGoal() {
    return HSt != 0 && HSt == Suche->Zielknoten->HSt && (Suche->Fahrtwunsch.UberHSt == 0 || UberErreicht);
}

void TUmsteigeknoten::Evaluate(std::int32_t& schlussel1, std::int32_t& schlussel2) {
    TVerbindungssuche& s = *Suche;
    if (Schatzung1 < 0) {
        const int ziel = s.Zielknoten->KnotenNr;
        const bool uberOffen = s.Fahrtwunsch.UberHSt != 0 && !UberErreicht && HSt != s.Fahrtwunsch.UberHSt;
        const int uber = s.Uberknoten->KnotenNr;
        int e = 0;
        if (!uberOffen && s.FPuffer && KnotenNr >= 1 && KnotenNr <= s.Matrix->GetN())
            e = (*s.FPuffer)[static_cast<std::size_t>(KnotenNr - 1)];
        else if (!s.FRueckwaerts)
            e = uberOffen ? s.Abstand(KnotenNr, uber) + s.Abstand(uber, ziel) : s.Abstand(KnotenNr, ziel);
        else
            e = uberOffen ? s.Abstand(ziel, uber) + s.Abstand(uber, KnotenNr) : s.Abstand(ziel, KnotenNr);
        Schatzung1 = e;
        Schatzung2 = e;
    }
    schlussel1 = s.FRueckwaerts ? Schatzung1 - Zeit : Zeit + Schatzung1;
    schlussel2 = Schatzung2;
}

// ---- the successors of a node ------------------------------------------------------------------------

// One expansion of a node: every node stop that an allowed line reaches from the node's stop by one
// ride, on the first usable trip, once for each group that may be boarded there. A ride is a trip from
// the table's sorted rows, the one trip of a footpath, a night bus's trip in its half of the night, or
// the trip that led to the via stop riding on. Searching backwards the rides run the other way: they
// alight at the node's stop and board before it, at the latest usable trip.
template <bool Rueckwaerts>
class TVerbindungssuche::TNachfolgerBildung {
public:
    TNachfolgerBildung(TUmsteigeknoten& knoten, AStern::TNodeList& ergebnis)
        : K(knoten),
          S(*knoten.Suche),
          Ergebnis(ergebnis),
          Wuensche(S.Fahrtwunsch.Sonderwunsche.get()),
          UberHSt(S.Fahrtwunsch.UberHSt),
          EigeneLinie(knoten.Eintrag ? knoten.Eintrag->OhneRichtung : knoten.Linie()),
          ErlaubtNr(knoten.Vorganger ? S.FTafel->ErlaubtNr(knoten.KontextNr) : -1),
          Uber(UberHSt == 0 || knoten.HSt == UberHSt || UberUnterVorgaengern()),
          NichtUmsteigen(Wuensche && Wuensche->NichtUmsteigenHSt.Count() > 0),
          Durchgang(S.FV->KnotenNach.Durchgang()),
          Marke(BesuchteMarkieren()) {}

    void Bilden() {
        for (TLinieAnHSt& linieAn : S.LinienAn(K.HSt)) {
            TLinieAnHSt::TGruppen* gruppen = K.Eintrag ? &Gruppen(linieAn) : nullptr;
            if (!LinieErlaubt(linieAn, gruppen)) continue;
            for (std::size_t r = 0; r < linieAn.Eintraege.size(); ++r) {
                TPlanEintrag* eintrag = linieAn.Eintraege[r];
                int nurFahrt = 0;
                if (eintrag->Tabelle && PlanErlaubt(gruppen, r, *eintrag, nurFahrt))
                    PlanFahren(*eintrag, linieAn.Zeilen[r], nurFahrt);
            }
        }
    }

private:
    // One ride: its rows in travel order (also in an arrival search), the trip and the time it reaches
    // the other row with (the arrival there; searching backwards the departure there).
    struct TRitt {
        int Einstieg = 0;
        int Ausstieg = 0;
        int Fahrt = 0;
        int Zeit = 0;
        int KnotenNr = -1;  // the other row's stop in the node index (ZielPositionen), -1: none
    };

    // A proper ancestor of the node lies at the via stop.
    bool UberUnterVorgaengern() const {
        for (AStern::TNode* k = K.Vorganger; k; k = k->Vorganger)
            if (UberHSt != 0 && static_cast<TUmsteigeknoten*>(k)->HSt == UberHSt) return true;
        return false;
    }
    // The stop occurs on the path to the node without the via stop in between: the stops of the path
    // back to the via stop are marked once per expansion (a stop beyond the marks' range is looked for
    // on the path).
    bool SchonBesucht(std::int32_t hst) const {
        if (hst >= 0 && hst <= TKnotenTabelle::MaxHStNummer) return S.FV->Marke(hst) == Marke;
        for (AStern::TNode* k = &K; k; k = k->Vorganger) {
            const auto* u = static_cast<TUmsteigeknoten*>(k);
            if (UberHSt != 0 && u->HSt == UberHSt) return false;
            if (u->HSt == hst) return true;
        }
        return false;
    }
    std::uint32_t BesuchteMarkieren() const {
        const std::uint32_t marke = S.FV->NeueMarke();
        for (AStern::TNode* k = &K; k; k = k->Vorganger) {
            const std::int32_t hst = static_cast<TUmsteigeknoten*>(k)->HSt;
            if (UberHSt != 0 && hst == UberHSt) break;
            if (hst >= 0 && hst <= TKnotenTabelle::MaxHStNummer) S.FV->Marke(hst) = marke;
        }
        return marke;
    }
    // a comes before b in the direction of the search.
    bool Frueher(int a, int b) const { return Ankunft ? a > b : a < b; }

    // The special wishes and the explicit transfers allow to change from the node's line to the line;
    // gruppen holds what boarding the line after the node's class and mode gives (nullptr at the root).
    bool LinieErlaubt(const TLinieAnHSt& linieAn, TLinieAnHSt::TGruppen* gruppen) const {
        const int vm = linieAn.VMittel;
        if (Wuensche) {
            if (!Ankunft && K.HSt == OrtHSt(S.Fahrtwunsch.Start) && Wuensche->NurUSARAmAnfang &&
                !IstSchiene(vm))
                return false;
            if (Wuensche->KeinUmstiegInnerhalbBusSchiff && K.Eintrag && !IstSchiene(K.VMittel) &&
                !IstSchiene(vm) && linieAn.Linie->Linie != EigeneLinie)
                return false;
        }
        if (!gruppen || !S.Umgebung.ExplizitUmsteigen) return true;
        // Riding on through the via stop on the trip that led there is no change: the explicit transfers
        // between the line and others do not bar it (PlanErlaubt lets only that trip on).
        if (K.FahrtLinie && linieAn.Linie->Linie == EigeneLinie) return true;
        if (gruppen->Explizit < 0)
            gruppen->Explizit =
                S.Umgebung.ExplizitUmsteigen->UmsteigenErlaubt(K.HSt, EigeneLinie, linieAn.Linie->Linie) ? 1
                                                                                                         : 0;
        return gruppen->Explizit == 1;
    }
    // The special wish against changing into the other direction of the node's bus or ship line bars
    // the plan.
    bool EigeneRueckrichtung(const std::string& variante, const TPlanTabelle& plan) const {
        const std::string& linie = K.Linie();
        return Wuensche && Wuensche->KeinUmstiegInEigeneRuckrichtungBusSchiff && LinieHatRichtung(linie) &&
               LinieOhneRichtung(variante) == EigeneLinie && !IstSchiene(plan.VMittel()) &&
               plan.VMittel() != vmFussweg &&
               variante == LinieOhneRichtung(linie) + (LinienRichtung(linie) == "H" ? "R" : "H");
    }
    // What boarding the line here after arriving by the node's class and mode gives, kept with the line
    // at the stop for each class and mode asked.
    TLinieAnHSt::TGruppen& Gruppen(TLinieAnHSt& linieAn) const {
        TLinieAnHSt::TGruppen* g = nullptr;
        for (TLinieAnHSt::TGruppen& bekannt : linieAn.Gruppen)
            if (bekannt.Klasse == K.KlasseNr && bekannt.VMittel == K.VMittel) g = &bekannt;
        if (!g) {
            g = &linieAn.Gruppen.emplace_back();
            g->Klasse = K.KlasseNr;
            g->VMittel = K.VMittel;
        }
        return *g;
    }
    // The transfer-rule group of boarding variant r of the line here after arriving by the node's line
    // (GruppeNr), kept in gruppen.
    int Gruppe(TLinieAnHSt::TGruppen& gruppen, std::size_t r, const TPlanEintrag& eintrag) {
        int& nr = gruppen.Nr[r];
        if (nr == TLinieAnHSt::GruppeUnbekannt)
            nr = S.GruppeNr(K.HSt, K.KlasseNr, K.Linie(), K.VMittel, eintrag);
        return nr;
    }
    // The line group boarded here must be the one the node allows; at the via stop the trip that led
    // there may ride on (nurFahrt: only that trip of its plan). gruppen: as in LinieErlaubt.
    bool PlanErlaubt(TLinieAnHSt::TGruppen* gruppen, std::size_t r, TPlanEintrag& eintrag, int& nurFahrt) {
        if (Wuensche && Wuensche->KeinUmstiegInEigeneRuckrichtungBusSchiff &&
            EigeneRueckrichtung(eintrag.Variante, *eintrag.Tabelle))
            return false;
        const bool aufDerFahrt = K.FahrtLinie && *K.FahrtLinie == eintrag.Variante;
        if (K.Vorganger && Gruppe(*gruppen, r, eintrag) != ErlaubtNr && !aufDerFahrt) return false;
        nurFahrt = aufDerFahrt ? K.FahrtNr : 0;
        return true;
    }

    // The rides of the plan from its rows at the node's stop (eigeneZeilen: boarding there, alighting in
    // an arrival search; of a pair of one stopping point the plan's own rules leave the later (earlier)
    // row) to every later (earlier) row.
    void PlanFahren(TPlanEintrag& eintrag, std::pair<const std::int16_t*, const std::int16_t*> eigeneZeilen,
                    int nurFahrt) {
        const TPlanTabelle& plan = *eintrag.Tabelle;
        const std::vector<int>& ziele = S.ZielPositionen(eintrag, Ankunft);
        const auto [eigeneVon, eigeneBis] = eigeneZeilen;
        for (const std::int16_t* eigene = eigeneVon; eigene != eigeneBis; ++eigene) {
            const int b = *eigene;
            if (Ankunft ? !plan.AussteigenMoglich(b) : !plan.EinsteigenMoglich(b)) continue;
            // The trips at the node's row from the first that meets the node's time on, once per row.
            TFolgeAb folge;
            folge.Folge = plan.Folge(b, !Ankunft);
            folge.Anfang = Ankunft ? folge.Folge.EndeBis(K.Zeit) - 1 : folge.Folge.ErsteAb(K.Zeit);
            const int von = Ankunft ? 1 : b + 1;
            const int bis = Ankunft ? b - 1 : plan.Zeilen();
            for (int e = von; e <= bis; ++e) {
                const int ziel = ziele[static_cast<std::size_t>(e)];
                if (ziel == 0 || !ZielErlaubt(plan, e, ziel)) continue;
                TRitt ritt;
                ritt.Einstieg = Ankunft ? e : b;
                ritt.Ausstieg = Ankunft ? b : e;
                ritt.KnotenNr = ziel;
                if (FahrtFinden(eintrag, folge, e, nurFahrt, ritt) && Verbessert(eintrag, e, ritt))
                    KnotenAnlegen(eintrag, e, ritt);
            }
        }
    }
    // The other row's stop is a node stop the ride may reach; ziel is its node number in the index
    // (-1: none, but it may be an extra node), the row lets the ride end there.
    bool ZielErlaubt(const TPlanTabelle& plan, int e, int ziel) const {
        const std::int32_t t = plan.HSt(e);
        if (t == K.HSt || t <= 0 || (ziel < 0 && S.Position(t) < 1)) return false;
        if (NichtUmsteigen && t != UberHSt && Wuensche->UmsteigenAus(t)) return false;
        if (Ankunft && Wuensche && Wuensche->NurUSARAmAnfang && !IstSchiene(plan.VMittel()) &&
            t == S.Zielknoten->HSt)
            return false;
        return !SchonBesucht(t);
    }

    // The trips at the node's row with their minutes there, and the position of the first that meets the
    // node's time (searching backwards: the last).
    struct TFolgeAb {
        TPlanTabelle::TFolge Folge;
        int Anfang = 0;
    };
    // The trip of the ride: earliest arrival at e (latest departure from e in an arrival search).
    bool FahrtFinden(TPlanEintrag& eintrag, const TFolgeAb& folge, int e, int nurFahrt, TRitt& ritt) {
        const TPlanTabelle& plan = *eintrag.Tabelle;
        if (plan.VMittel() == vmFussweg) return FusswegGehen(plan, nurFahrt, ritt);
        ritt.Zeit = Ankunft ? 0 : SuchGrenzeMinuten;
        if (IstVortagsFahrt(nurFahrt)) {
            VortagDurchsehen(eintrag, e, nurFahrt, ritt);
            return ritt.Fahrt != 0;
        }
        if (plan.VMittel() == vmNachtBus || nurFahrt != 0)
            FahrtenDurchsehen(eintrag, e, nurFahrt, ritt);
        else
            FolgeDurchsehen(eintrag, folge, e, ritt);
        if (nurFahrt == 0) VortagDurchsehen(eintrag, e, 0, ritt);
        return ritt.Fahrt != 0;
    }
    // The trips of the day before's plan from 24:00 on, 24 hours earlier, when the node's time lies before
    // 24:00 (or the one of them it must stay on): taken only when better than the travel day's.
    void VortagDurchsehen(TPlanEintrag& eintrag, int e, int nurFahrt, TRitt& ritt) {
        if (!VortagsFahrtenMoeglich(eintrag.Tabelle->VMittel()) || K.Zeit < 0 || K.Zeit >= VortagMinuten)
            return;
        if (Ankunft ? ritt.Fahrt != 0 && ritt.Zeit >= VortagLetzteMinute : K.Zeit > VortagLetzteMinute) return;
        TPlanEintrag* vortag = S.VortagEintrag(eintrag);
        if (!vortag) return;
        const TPlanTabelle& plan = *vortag->Tabelle;
        // No time of the day before's plan lies past its latest minute: a ride that must leave after it
        // (arrive before the travel day's best, searching backwards leave after that best) has none.
        const int letzte = plan.SpaetesteMinute() - VortagMinuten;
        if (Ankunft ? ritt.Zeit >= letzte : K.Zeit > letzte) return;
        const int b = Ankunft ? ritt.Ausstieg : ritt.Einstieg;
        const TPlanTabelle::TFolge folge = plan.Folge(b, !Ankunft);
        const int zeit = K.Zeit + VortagMinuten;
        const bool sortiert = plan.Sortiert(e) && nurFahrt == 0;
        const int schritt = Ankunft ? -1 : 1;
        for (int i = Ankunft ? folge.EndeBis(zeit) - 1 : folge.ErsteAb(zeit); i >= 0 && i < folge.Anzahl;
             i += schritt) {
            const int f = folge.Fahrt[i];
            if (nurFahrt != 0 && f != PlanFahrtNr(nurFahrt)) continue;
            const int tb = VortagsMinute(folge.Minuten[i]);
            // Searching backwards through rising minutes, the trips before 24:00 follow: none counts.
            if (tb < 0 && Ankunft && folge.Steigend) return;
            const int te = VortagsMinute(Ankunft ? plan.EinstiegMin(f, e) : plan.AusstiegMin(f, e));
            if (tb < 0) continue;
            if (Nehmen(*vortag, f, tb, te, ritt, true) && sortiert) return;
        }
    }
    // The trips with a time at the node's row, in trip order: those before the first at or after the
    // node's time (after the last at or before it, searching backwards) are found by binary search where
    // the row's minutes rise. An arrival search looks at the trips from the last one down, so that at a
    // sorted row the first trip that counts is the latest, as the first is the earliest going forwards.
    void FolgeDurchsehen(TPlanEintrag& eintrag, const TFolgeAb& ab, int e, TRitt& ritt) {
        const TPlanTabelle& plan = *eintrag.Tabelle;
        const TPlanTabelle::TFolge& folge = ab.Folge;
        const int schritt = Ankunft ? -1 : 1;
        const bool sortiert = plan.Sortiert(e);
        for (int i = ab.Anfang; i >= 0 && i < folge.Anzahl; i += schritt) {
            const int f = folge.Fahrt[i];
            const int te = Ankunft ? plan.EinstiegMin(f, e) : plan.AusstiegMin(f, e);
            if (Nehmen(eintrag, f, folge.Minuten[i], te, ritt) && sortiert) return;
        }
    }
    // Every trip of the plan (or the one it must stay on), a night bus's times in the request's half of
    // the night, as the trip lookup has it.
    void FahrtenDurchsehen(TPlanEintrag& eintrag, int e, int nurFahrt, TRitt& ritt) {
        const TPlanTabelle& plan = *eintrag.Tabelle;
        const bool nachtbus = plan.VMittel() == vmNachtBus;
        const bool morgens = NachtbusMorgens(S.Fahrtwunsch);
        const auto [erste, letzte] = FahrtenBereich(plan, nurFahrt);
        const int schritt = Ankunft ? -1 : 1;
        for (int f = Ankunft ? letzte : erste; f >= erste && f <= letzte; f += schritt) {
            if (!plan.FahrtAktiv(f)) continue;
            int ab = plan.EinstiegMin(f, ritt.Einstieg);
            int an = plan.AusstiegMin(f, ritt.Ausstieg);
            if (nachtbus) {
                ab = NachtbusMinuten(ab, morgens, true);
                an = NachtbusMinuten(an, morgens, false);
            }
            if (ab < 0 || an < 0) continue;
            // A night bus's times in the half of the night do not keep the order of the plan's.
            if (Nehmen(eintrag, f, Ankunft ? an : ab, Ankunft ? ab : an, ritt) && !nachtbus && plan.Sortiert(e))
                return;
        }
    }
    // The first trip of a footpath that leads forwards is walked at the node's time.
    bool FusswegGehen(const TPlanTabelle& plan, int nurFahrt, TRitt& ritt) const {
        const auto [erste, letzte] = FahrtenBereich(plan, nurFahrt);
        for (int f = erste; f <= letzte; ++f) {
            if (!plan.FahrtAktiv(f)) continue;
            const int ab = plan.EinstiegMin(f, ritt.Einstieg);
            const int an = plan.AusstiegMin(f, ritt.Ausstieg);
            if (ab < 0 || an < 0 || an < ab) continue;
            ritt.Fahrt = f;
            ritt.Zeit = Ankunft ? K.Zeit - (an - ab) : K.Zeit + (an - ab);
            return ritt.Zeit >= 0 && ritt.Zeit < SuchGrenzeMinuten;
        }
        return false;
    }
    static std::pair<int, int> FahrtenBereich(const TPlanTabelle& plan, int nurFahrt) {
        if (nurFahrt > 0) return {nurFahrt, std::min(nurFahrt, plan.Fahrten())};
        return {1, plan.Fahrten()};
    }
    // Takes the trip when it leaves the node's row at or after the node's time (tb), reaches the other
    // row (te) after that and before the best so far, and passes the checks of the trip lookup; those
    // ask the plan itself only for a trip that carries something that could bar it.
    // A trip of the day before's plan (vortag: eintrag is that plan's entry, the times already moved to
    // the travel day) is checked against the day before's operating days.
    bool Nehmen(TPlanEintrag& eintrag, int f, int tb, int te, TRitt& ritt, bool vortag = false) {
        if (te < 0 || Frueher(tb, K.Zeit) || !Frueher(te, ritt.Zeit) || Frueher(te, tb)) return false;
        if (!eintrag.Tabelle->OhneEinschraenkung(f, ritt.Einstieg, ritt.Ausstieg)) {
            const TLinienPlan* p = S.PlanZeigen(eintrag);
            const TFahrttag& tag =
                vortag ? S.Fahrtwunsch.Fahrttag.Vortag(S.Umgebung) : S.Fahrtwunsch.Fahrttag;
            if (!p || !FahrtAnnehmbar(S.Umgebung, *p, S.Fahrtwunsch, tag, f, ritt.Einstieg, ritt.Ausstieg))
                return false;
        }
        ritt.Fahrt = vortag ? VortagFahrtVersatz + f : f;
        ritt.Zeit = te;
        return true;
    }

    // The nodes of a ride depend on its time only through the time itself and the half of the day that
    // decides the change minutes: after a ride at least as early (as late) in the same half with the same
    // flag, every node this one could make is there already, as early or earlier. Whether the ride to row
    // e is earlier (later) than those of the pass before it; if so, it is the best from now on. A ride
    // that is not still makes the node of its trip at the via stop.
    bool Verbessert(TPlanEintrag& eintrag, int e, const TRitt& ritt) {
        TAnkunft& ankunftAn = eintrag.Ankuenfte[static_cast<std::size_t>(e)];
        if (ankunftAn.Durchgang != Durchgang) {
            ankunftAn.Beste.fill(Ankunft ? -1 : SuchGrenzeMinuten + 1);
            ankunftAn.Durchgang = Durchgang;
        }
        int& beste = ankunftAn.Beste[2 * (Uber ? 1 : 0) + (TUmstiegsTafel::Nacht(ritt.Zeit) ? 1 : 0)];
        if (Frueher(ritt.Zeit, beste)) {
            beste = ritt.Zeit;
            return true;
        }
        if (UberHSt != 0 && eintrag.Tabelle->HSt(e) == UberHSt) {
            TAnkunft& a = S.AnkunftAn(eintrag, e);
            FahrtWeiter(eintrag, ritt, UberHSt, S.KlasseNr(eintrag, a));
        }
        return false;
    }
    // The nodes the ride reaches at row e, earlier (later) than the rides before it: at the destination
    // (past the via stop) the one group of all lines, else one per group of the row's stop for the line;
    // at the via stop besides the trip ridden, which may ride on.
    void KnotenAnlegen(TPlanEintrag& eintrag, int e, const TRitt& ritt) {
        const TPlanTabelle& plan = *eintrag.Tabelle;
        const std::int32_t t = plan.HSt(e);
        TAnkunft& ankunftAn = S.AnkunftAn(eintrag, e);
        const int klasseNr = S.KlasseNr(eintrag, ankunftAn);
        const std::vector<int>& gruppen = ankunftAn.Zeile->GruppenNr;
        // The places of the keys stay while the class does (it is the special wishes' own class, or that
        // of the rules).
        if (ankunftAn.StellenKlasse != klasseNr) {
            ankunftAn.Stellen.assign(2 * (gruppen.size() + 1), -1);
            ankunftAn.StellenKlasse = klasseNr;
        }
        const std::size_t uber = Uber ? 1 : 0;
        if (t == S.Zielknoten->HSt && Uber) {
            Anlegen(eintrag, ritt, t, klasseNr, S.FAlleNr, 0, ankunftAn.Stellen[2 * gruppen.size() + uber]);
        } else {
            for (std::size_t gi = 0; gi < gruppen.size(); ++gi) {
                const int minuten = Umsteigeminuten(plan, t, ankunftAn, gi, ritt.Zeit);
                int& stelle = ankunftAn.Stellen[2 * gi + uber];
                // Most rides reach a node that is as early already: that is decided without a call.
                if (stelle >= 0 && !Besser(S.FV->KnotenNach.Knoten(stelle), t, ritt.Zeit, minuten)) continue;
                Anlegen(eintrag, ritt, t, klasseNr, gruppen[gi], minuten, stelle);
            }
        }
        if (t == UberHSt) FahrtWeiter(eintrag, ritt, t, klasseNr);
    }
    // At the via stop besides: the node of the trip ridden, which may ride on.
    void FahrtWeiter(const TPlanEintrag& eintrag, const TRitt& ritt, std::int32_t t, int klasseNr) {
        const TPlanTabelle& plan = *eintrag.Tabelle;
        const std::string weiter = "$" + plan.Linie() + "$" + std::to_string(ritt.Fahrt);
        int stelle = -1;
        TUmsteigeknoten* neu = Anlegen(eintrag, ritt, t, klasseNr, S.TextNr(weiter), 0, stelle);
        if (neu) {
            neu->FahrtLinie = &plan.Linie();
            neu->FahrtNr = ritt.Fahrt;
        }
    }
    // The minutes of changing into group gi of the row's stop, arriving at the time (minutes). They
    // depend on the time only through day and night: the tafel keeps the rule's minutes per search
    // direction and half of the day, to which the stop's increase is added.
    int Umsteigeminuten(const TPlanTabelle& plan, std::int32_t t, const TAnkunft& ankunftAn, std::size_t gi,
                        int zeit) {
        const int minuten = S.FTafel->Minuten(plan, t, *ankunftAn.Zeile, gi, Ankunft, zeit);
        if (minuten == TUmstiegsTafel::KeinUmstieg || ankunftAn.Erhoehung == TUmstZeitErhohung::KeinUmstieg)
            return 0;
        return ankunftAn.Erhoehung + minuten;
    }
    // A node of the key at the ride's time (zeit) plus the change minutes would be earlier (later) than
    // the key's live node alt, or there is none (nullptr, or retired).
    bool Besser(const TUmsteigeknoten* alt, std::int32_t t, int zeit, int minuten) const {
        if (!alt || alt->HSt != t) return true;
        return Ankunft ? alt->Zeit < zeit - minuten : alt->Zeit > zeit + minuten;
    }
    // The node of the stop, flag, group and class at the ride's time plus the change minutes, unless a
    // node of the same key is as early (as late); that one retires. nullptr when none was made. stelle
    // is the key's place in the node table, -1 when not yet known (then set).
    TUmsteigeknoten* Anlegen(const TPlanEintrag& eintrag, const TRitt& ritt, std::int32_t t, int klasseNr,
                             int kontextNr, int minuten, int& stelle) {
        if (stelle < 0) stelle = S.FV->KnotenNach.Stelle({t, kontextNr, klasseNr, Uber});
        TUmsteigeknoten* alt = S.FV->KnotenNach.Knoten(stelle);
        if (alt && alt->HSt != t) alt = nullptr;
        const int kandidat = Ankunft ? ritt.Zeit - minuten : ritt.Zeit + minuten;
        if (!Besser(alt, t, ritt.Zeit, minuten)) return nullptr;
        if (alt) {
            // Retired. It keeps its parent: nodes reached through it keep their way back to the root. Its
            // expansion would give nothing, so it leaves OPEN.
            alt->HSt = 0;
            alt->Zeit = Ankunft ? -RuhestandZeit : RuhestandZeit;
            S.Suche.AusOffenNehmen(alt);
        }
        TUmsteigeknoten* neu = S.NeuerKnoten();
        neu->HSt = t;
        neu->UberErreicht = Uber;
        neu->KontextNr = kontextNr;
        neu->KnotenNr = ritt.KnotenNr > 0 ? ritt.KnotenNr : S.Position(t);
        neu->Zeit = kandidat;
        neu->Kosten = Ankunft ? K.Zeit - kandidat : kandidat - K.Zeit;
        neu->Eintrag = &eintrag;
        neu->KlasseNr = klasseNr;
        neu->VMittel = static_cast<std::uint8_t>(eintrag.Tabelle->VMittel());
        neu->EinstiegZeile = ritt.Einstieg;
        neu->AusstiegZeile = ritt.Ausstieg;
        Ergebnis.push_back(neu);
        // The node takes the place of a retired one of the same key.
        S.Knoten.push_back(neu);
        S.FV->KnotenNach.Setzen(stelle, neu);
        return neu;
    }

    TUmsteigeknoten& K;
    TVerbindungssuche& S;
    AStern::TNodeList& Ergebnis;
    static constexpr bool Ankunft = Rueckwaerts;
    const TSonderwunsche* const Wuensche;
    const std::int32_t UberHSt;
    const std::string& EigeneLinie;  // the node's line without direction letter
    const int ErlaubtNr;             // the group the node allows to board
    const bool Uber;                 // the via stop lies behind the nodes made: none, or at or before this
    const bool NichtUmsteigen;       // the special wishes name stops where one may not change
    const int Durchgang;             // the pass (TKnotenTabelle::Durchgang)
    const std::uint32_t Marke;       // the mark of the stops on the path (SchonBesucht)
};

void TUmsteigeknoten::Successors(AStern::TNodeList& nachfolger) {
    if (HSt == 0 || !Suche->Umgebung.Gesamtfahrplan) return;
    if (Suche->FRueckwaerts)
        TVerbindungssuche::TNachfolgerBildung<true>(*this, nachfolger).Bilden();
    else
        TVerbindungssuche::TNachfolgerBildung<false>(*this, nachfolger).Bilden();
}

// ---- the search -------------------------------------------------------------------------------------

TVerbindungssuche::TVerbindungssuche(const TPlanerUmgebung& umgebung, const std::string& knotenPfad,
                                     const TFahrtwunsch& wunsch, const TSuchZustand& zustand,
                                     const TUmsteigezeiten* umsteigezeiten)
    : Zielknoten(std::make_unique<TUmsteigeknoten>(this)),
      Uberknoten(std::make_unique<TUmsteigeknoten>(this)),
      Umgebung(umgebung),
      Fahrtwunsch(wunsch),
      Zustand(zustand),
      Umsteigezeiten(umsteigezeiten),
      FTafel(umgebung.UmstiegsTafel ? umgebung.UmstiegsTafel : std::make_shared<TUmstiegsTafel>()) {
    FTafel->Abgleichen(Umgebung, Umsteigezeiten,
                       Fahrtwunsch.Sonderwunsche ? Fahrtwunsch.Sonderwunsche->UmstZeitFaktor : 1.0);
    FAlleNr = TextNr("**");
    FEigeneKlassen = EigeneKlassen();
    if (Umgebung.Gesamtfahrplan) {
        FGesamtfahrplanWarZu = !Umgebung.Gesamtfahrplan->GetStreamOffen();
        Umgebung.Gesamtfahrplan->OpenStream(GfpModusLesen);
        if (Umgebung.Tagesfahrplan) Umgebung.Tagesfahrplan->StoreAbgleichen(*Umgebung.Gesamtfahrplan);
    }
    try {
        Matrix = std::make_unique<TAdjazenzMatrixFile>(knotenPfad, Umgebung.KnotenMatrix.get());
    } catch (...) {
        if (Umgebung.Gesamtfahrplan && FGesamtfahrplanWarZu) Umgebung.Gesamtfahrplan->CloseStream();
        throw;
    }
    // The environment's vorrat holds what is kept across searches only where all it was worked out from
    // is kept too: the day timetable, the environment's tafel and a reading of the node files.
    const bool behalten = Umgebung.ASternVorrat && Umgebung.Tagesfahrplan && Umgebung.UmstiegsTafel &&
                          Matrix->Lesung() != 0 && Umgebung.ASternVorrat->Belegen();
    if (behalten) {
        FV = Umgebung.ASternVorrat.get();
    } else {
        FEigenerVorrat = std::make_unique<TASternVorrat>();
        FEigenerVorrat->Belegen();
        FV = FEigenerVorrat.get();
    }
    FV->Abgleichen(Umgebung.Tagesfahrplan.get(), FTafel.get(), Umgebung.Gesamtfahrplan, Matrix->Lesung());
}

TVerbindungssuche::~TVerbindungssuche() {
    Zurucksetzen();
    // The plans are let go of; the entries stay in the vorrat without them.
    FGepinnt.AlleFreigeben();
    for (TPlanEintrag* eintrag : FAngeheftet) eintrag->Plan.reset();
    FV->Freigeben();
    if (Umgebung.Gesamtfahrplan && FGesamtfahrplanWarZu) Umgebung.Gesamtfahrplan->CloseStream();
}

TPlanEintrag* TVerbindungssuche::PlanEintrag(const std::string& variante, std::int32_t vtag) {
    FPlanSchluessel.assign(variante);
    FPlanSchluessel += '\0';
    FPlanSchluessel += std::to_string(vtag);
    const auto bekannt = FV->Plaene.find(FPlanSchluessel);
    if (bekannt != FV->Plaene.end()) return &bekannt->second;
    TPlanEintrag neu;
    neu.Variante = variante;
    neu.OhneRichtung = LinieOhneRichtung(variante);
    neu.VarianteNr = TextNr(variante);
    neu.EigeneKlasseNr = TextNr("=" + variante);
    neu.VTag = vtag;
    TPlanEintrag& eintrag = FV->Plaene.emplace(FPlanSchluessel, std::move(neu)).first->second;
    if (!Umgebung.Gesamtfahrplan) return &eintrag;
    // The plan is fetched only when the day timetable has no table of it yet.
    if (Umgebung.Tagesfahrplan) {
        eintrag.Tabelle = Umgebung.Tagesfahrplan->Tabelle(
            *Umgebung.Gesamtfahrplan, variante, vtag, [&] { return PlanAnheften(eintrag); },
            &eintrag.Behalten);
        // A plan the store has and the day timetable does not keep (a temporary one) is this search's.
        if (eintrag.Tabelle && !eintrag.Behalten) FV->AlleBehalten = false;
    } else if (const TLinienPlan* plan = PlanAnheften(eintrag)) {
        eintrag.Tabelle = std::make_shared<const TPlanTabelle>(*plan);
    }
    if (eintrag.Tabelle) {
        eintrag.Vorhanden = true;
        eintrag.VMittel = eintrag.Tabelle->VMittel();
        eintrag.Ankuenfte.resize(static_cast<std::size_t>(eintrag.Tabelle->Zeilen()) + 1);
    }
    return &eintrag;
}

const TLinienPlan* TVerbindungssuche::PlanZeigen(TPlanEintrag& eintrag) {
    if (eintrag.Plan) {
        FGepinnt.Nutzen(eintrag);
        return eintrag.Plan.get();
    }
    return eintrag.Vorhanden ? PlanAnheften(eintrag) : nullptr;
}

TPlanEintrag* TVerbindungssuche::VortagEintrag(TPlanEintrag& eintrag) {
    const std::int32_t vtag = Fahrtwunsch.Fahrttag.Vortag(Umgebung).VTag;
    if (eintrag.VortagVTag == vtag && eintrag.VortagFuer == eintrag.Tabelle.get()) return eintrag.Vortag;
    eintrag.VortagVTag = vtag;
    eintrag.VortagFuer = eintrag.Tabelle.get();
    eintrag.Vortag = nullptr;
    if (vtag < 1 || !eintrag.Tabelle) return nullptr;
    TPlanEintrag* vortag = PlanEintrag(eintrag.Variante, vtag);
    const TPlanTabelle* heute = eintrag.Tabelle.get();
    const TPlanTabelle* plan = vortag ? vortag->Tabelle.get() : nullptr;
    if (!plan || !VortagsTabelleZaehlt(*plan, heute->Zeilen(), [&](int r) { return heute->HSt(r); }))
        return nullptr;
    eintrag.Vortag = vortag;
    return vortag;
}

const TLinienPlan* TVerbindungssuche::PlanAnheften(TPlanEintrag& eintrag) {
    if (!Umgebung.Gesamtfahrplan) return nullptr;
    if (!eintrag.Plan) FAngeheftet.push_back(&eintrag);
    return FGepinnt.Anheften(
        eintrag, [&] { return Umgebung.Gesamtfahrplan->LinienPlanHolen(eintrag.Variante, eintrag.VTag); });
}

TUmsteigeknoten* TVerbindungssuche::NeuerKnoten() {
    TUmsteigeknoten* knoten = FV->NeuerKnoten();
    knoten->Erneuern(this);
    return knoten;
}

void TVerbindungssuche::AnkunftLesen(TPlanEintrag& eintrag, int zeile, TAnkunft& a) {
    if (!a.Zeile) a.Zeile = &FTafel->Zeile(Umgebung, eintrag.Tabelle, eintrag.VarianteNr, zeile);
    const std::int32_t hst = eintrag.Tabelle->HSt(zeile);
    a.Erhoehung = Umgebung.UmstZeitErhohungen ? Umgebung.UmstZeitErhohungen->ErhohungFurHSt(hst) : 0;
    a.Suche = FV->Suche();
}

const std::vector<int>& TVerbindungssuche::ZielPositionen(TPlanEintrag& eintrag, bool ankunft) {
    std::vector<int>& ziele = ankunft ? eintrag.ZielEin : eintrag.ZielAus;
    if (!ziele.empty()) return ziele;
    const TPlanTabelle& plan = *eintrag.Tabelle;
    ziele.assign(static_cast<std::size_t>(plan.Zeilen()) + 1, 0);
    for (int e = 1; e <= plan.Zeilen(); ++e) {
        if (ankunft ? !plan.EinsteigenMoglich(e) : !plan.AussteigenMoglich(e)) continue;
        const int p = FV->IndexPosition(plan.HSt(e), Matrix->Index.Nummern);
        ziele[static_cast<std::size_t>(e)] = p > 0 ? p : -1;
    }
    return ziele;
}

std::vector<TLinieAnHSt>& TVerbindungssuche::LinienAn(std::int32_t hst) {
    const int durchgang = FV->KnotenNach.Durchgang();
    TASternVorrat::TLinienAn* l = nullptr;
    if (hst >= 0 && hst <= TKnotenTabelle::MaxHStNummer) {
        if (FV->LinienAn.empty())
            FV->LinienAn.resize(static_cast<std::size_t>(TKnotenTabelle::MaxHStNummer) + 1);
        l = &FV->LinienAn[static_cast<std::size_t>(hst)];
    } else {
        l = &FV->LinienAnSonst[hst];
    }
    if (l->Durchgang != durchgang) {
        LinienAnLesen(hst, l->Linien);
        l->Durchgang = durchgang;
    }
    return l->Linien;
}

void TVerbindungssuche::LinienAnLesen(std::int32_t hst, std::vector<TLinieAnHSt>& linien) {
    // The list of the stop's last pass is written over, its room kept.
    std::size_t n = 0;
    LinienAnHSt(hst, [&](const THStTabBedLinie& linie) {
        TLinieAnHSt& l = n < linien.size() ? linien[n] : linien.emplace_back();
        ++n;
        const std::int32_t vtag = VTagFur(linie.Verkehrsmittel);
        if (l.Linie != &linie || l.VTag != vtag) {
            l.Linie = &linie;
            l.VMittel = linie.Verkehrsmittel;
            l.VTag = vtag;
            l.Eintraege = EintraegeDerLinie(linie, vtag);
            for (std::size_t r = 0; r < l.Eintraege.size(); ++r) {
                const TPlanEintrag* eintrag = l.Eintraege[r];
                l.Zeilen[r] = eintrag->Tabelle ? eintrag->Tabelle->ZeilenAn(hst)
                                               : std::pair<const std::int16_t*, const std::int16_t*>{};
            }
            l.Gruppen.clear();  // they hold for the stop and the plans, whatever the request
        }
    });
    linien.resize(n);
}

const std::array<TPlanEintrag*, 3>& TVerbindungssuche::EintraegeDerLinie(const THStTabBedLinie& linie,
                                                                         std::int32_t vtag) {
    auto& jeTag = FV->EintraegeDerLinie[&linie];
    for (const auto& [tag, eintraege] : jeTag)
        if (tag == vtag) return eintraege;
    FNameSchluessel = linie.Linie;
    FNameSchluessel += static_cast<char>(linie.Verkehrsmittel);
    FNameSchluessel += '\0';
    FNameSchluessel += std::to_string(vtag);
    const auto [nachName, neu] = FV->EintraegeNachName.try_emplace(FNameSchluessel);
    if (neu)
        for (std::size_t r = 0; r < nachName->second.size(); ++r)
            nachName->second[r] = PlanEintrag(linie.Linie + Varianten[r], vtag);
    return jeTag.emplace_back(vtag, nachName->second).second;
}

int TVerbindungssuche::GruppeNr(std::int32_t hst, int klasseNr, const std::string& linie, int vmittel,
                                const TPlanEintrag& ab) {
    // The rules that decide the group name the arriving line through its keys, as its class records;
    // the mode is part of the key as it gives one of the keys.
    return FTafel->RegelKennungNr(hst, klasseNr, linie, vmittel, ab.VarianteNr, ab.VMittel);
}

bool TVerbindungssuche::EigeneKlassen() const {
    const TSonderwunsche* wunsche = Fahrtwunsch.Sonderwunsche.get();
    return wunsche &&
           (wunsche->KeinUmstiegInnerhalbBusSchiff || wunsche->KeinUmstiegInEigeneRuckrichtungBusSchiff);
}

bool TVerbindungssuche::Ankunftssuche() const {
    return Zustand.ZeitArt == TFahrtwunsch::ZeitArtAnkunft;
}

std::int32_t TVerbindungssuche::VTagFur(int verkehrsmittel) const {
    // A night bus's night is the request's in both passes, as the chaining rides it.
    if (verkehrsmittel == vmNachtBus)
        return NachtbusMorgens(Fahrtwunsch) ? Fahrtwunsch.Fahrttag.VTagVornacht : Fahrtwunsch.Fahrttag.VTagFolgenacht;
    if (verkehrsmittel == vmFussweg) return 1;
    return Fahrtwunsch.Fahrttag.VTag;
}

int TVerbindungssuche::Abstand(int von, int nach) const {
    int fehler = 0;
    const int a = Matrix->Abstand(von, nach, fehler);
    return fehler == 0 ? a : KeineVerbindung;
}

void TVerbindungssuche::LinienAnHSt(std::int32_t hst, std::vector<std::string>& linien,
                                    std::vector<std::uint8_t>& vmittel) const {
    linien.clear();
    vmittel.clear();
    LinienAnHSt(hst, [&](const THStTabBedLinie& linie) {
        linien.push_back(linie.Linie);
        vmittel.push_back(linie.Verkehrsmittel);
    });
}

void TVerbindungssuche::LinienAnHSt(std::int32_t hst,
                                    const std::function<void(const THStTabBedLinie&)>& dazu) const {
    LinienAnHaltestelle(Umgebung, hst, FensterFrage(Fahrtwunsch, Zustand.Zeit1, Zustand.ZeitArt), dazu);
}

bool TVerbindungssuche::Bereit() {
    std::vector<std::string> linien;
    std::vector<std::uint8_t> vm;
    LinienAnHSt(OrtHSt(Fahrtwunsch.Start), linien, vm);
    if (linien.empty()) return false;
    LinienAnHSt(OrtHSt(Fahrtwunsch.Ziel), linien, vm);
    if (linien.empty()) return false;
    if (Fahrtwunsch.UberHSt != 0) {
        LinienAnHSt(Fahrtwunsch.UberHSt, linien, vm);
        if (linien.empty()) return false;
    }
    return true;
}

void TVerbindungssuche::Zurucksetzen() {
    Suche.Zurucksetzen();
    FV->KnotenFreigeben();
    Knoten.clear();
    // A new pass: the window moves with the request's time between the passes (LinienAn).
    FV->KnotenNach.Leeren();
    Ergebnis.clear();
    Startknoten = nullptr;
}

void TVerbindungssuche::KnotenAufnehmen(TUmsteigeknoten* knoten, int kontextNr, int klasseNr) {
    Knoten.push_back(knoten);
    // The node takes the place of a retired one of the same stop, flag, group and class.
    FV->KnotenNach.Setzen({knoten->HSt, kontextNr, klasseNr, knoten->UberErreicht}, knoten);
}

namespace {

// The least riding minutes of the plan's active trips from row einstieg to row ausstieg within the
// bounds of a search; SuchGrenzeMinuten when no trip rides there.
int KuerzesteFahrt(const TPlanTabelle& plan, int einstieg, int ausstieg) {
    int beste = SuchGrenzeMinuten;
    for (int f = 1; f <= plan.Fahrten(); ++f) {
        if (!plan.FahrtAktiv(f)) continue;
        const int a = plan.EinstiegMin(f, einstieg);
        const int b = plan.AusstiegMin(f, ausstieg);
        if (a < 0 || b < 0 || a >= SuchGrenzeMinuten || b >= SuchGrenzeMinuten || b < a) continue;
        beste = std::min(beste, b - a);
    }
    return beste;
}

// Adds the neighbour t of the extra node hst with the minutes, or lowers its minutes; beyond
// MaxNachbarn neighbours the last one gives way (with a message).
void NachbarDazu(const TPlanerUmgebung& umgebung, std::int32_t hst, std::int32_t t, int minuten,
                 std::vector<std::pair<std::int32_t, int>>& nachbarn) {
    auto it = std::find_if(nachbarn.begin(), nachbarn.end(), [t](const auto& x) { return x.first == t; });
    if (it != nachbarn.end()) {
        it->second = std::min(it->second, minuten);
    } else if (static_cast<int>(nachbarn.size()) < MaxNachbarn) {
        nachbarn.emplace_back(t, minuten);
    } else {
        const THaltestelle* h = umgebung.Haltestellen ? umgebung.Haltestellen->GetHaltestelle(hst) : nullptr;
        MyMessageDlg("Zuviele Nachbarknoten (" + (h ? h->Name : std::to_string(hst)) + ").", mdFehler,
                     Knopf(mbOK), 0);
        nachbarn.back() = {t, minuten};
    }
}

}  // namespace

void TVerbindungssuche::NachbarnDesPlans(const TPlanTabelle& plan, std::int32_t hst, bool hinaus,
                                         std::vector<std::pair<std::int32_t, int>>& nachbarn) {
    const TSonderwunsche* wunsche = Fahrtwunsch.Sonderwunsche.get();
    const auto [eigeneVon, eigeneBis] = plan.ZeilenAn(hst);
    for (const std::int16_t* eigene = eigeneVon; eigene != eigeneBis; ++eigene) {
        const int o = *eigene;
        if (hinaus ? !plan.EinsteigenMoglich(o) : !plan.AussteigenMoglich(o)) continue;
        const int von = hinaus ? o + 1 : 1;
        const int bis = hinaus ? plan.Zeilen() : o - 1;
        for (int n = von; n <= bis; ++n) {
            const std::int32_t t = plan.HSt(n);
            if (t == hst || t <= 0 || Position(t) < 1) continue;
            if (hinaus ? !plan.AussteigenMoglich(n) : !plan.EinsteigenMoglich(n)) continue;
            if (wunsche && t != Fahrtwunsch.UberHSt && wunsche->UmsteigenAus(t)) continue;
            const int beste = KuerzesteFahrt(plan, hinaus ? o : n, hinaus ? n : o);
            if (beste < SuchGrenzeMinuten) NachbarDazu(Umgebung, hst, t, beste, nachbarn);
        }
    }
}

int TVerbindungssuche::KnotenNrHolen(std::int32_t hst, bool hinaus) {
    const int p = Matrix->Position(hst);
    if (p > 0 || !Umgebung.Gesamtfahrplan) return p;
    std::vector<std::pair<std::int32_t, int>> nachbarn;
    std::vector<std::string> linien;
    std::vector<std::uint8_t> vmittel;
    LinienAnHSt(hst, linien, vmittel);
    for (std::size_t l = 0; l < linien.size(); ++l) {
        for (const char* richtung : Varianten) {
            const TPlanEintrag* eintrag = PlanEintrag(linien[l] + richtung, VTagFur(vmittel[l]));
            if (eintrag->Tabelle) NachbarnDesPlans(*eintrag->Tabelle, hst, hinaus, nachbarn);
        }
    }
    return Matrix->ZusatzknotenAnlegen(hst, nachbarn);
}

const std::vector<std::int16_t>* TVerbindungssuche::ZielPuffer() const {
    if (Zielknoten->KnotenNr < 1 || Zielknoten->KnotenNr > Matrix->GetN()) return nullptr;
    return FRueckwaerts ? &Matrix->Zeilenpuffer : &Matrix->Spaltenpuffer;
}

std::vector<std::string> TVerbindungssuche::Suchen(int& abfahrt, int& ankunft) {
    abfahrt = -1;
    ankunft = -1;
    const bool rueckwaerts = Ankunftssuche();
    FRueckwaerts = rueckwaerts;
    const std::int32_t start = OrtHSt(Fahrtwunsch.Start);
    const std::int32_t ziel = OrtHSt(Fahrtwunsch.Ziel);
    const std::int32_t uber = Fahrtwunsch.UberHSt;
    // The nearby stops of a place that is no stop.
    auto umgebungsKnoten = [this](const std::unique_ptr<TOrt>& ort, bool hinaus) {
        if (!ort || ort->Kategorie == 1) return;
        for (int i = 0; i < ort->Haltestellen.Count(); ++i)
            KnotenNrHolen(ort->Haltestellen.Items(i)->Nummer, hinaus);
    };

    TUmsteigeknoten* wurzel = NeuerKnoten();
    wurzel->HSt = rueckwaerts ? ziel : start;
    wurzel->UberErreicht = uber == 0;
    wurzel->KontextNr = FAlleNr;
    if (!rueckwaerts) {
        umgebungsKnoten(Fahrtwunsch.Start, false);
        wurzel->KnotenNr = KnotenNrHolen(start, true);
    } else {
        umgebungsKnoten(Fahrtwunsch.Ziel, true);
        wurzel->KnotenNr = KnotenNrHolen(ziel, false);
    }
    wurzel->Zeit = HHMMZuMinuten(Zustand.Zeit1);
    Startknoten = wurzel;

    Zielknoten->HSt = rueckwaerts ? start : ziel;
    Zielknoten->UberErreicht = true;
    if (!rueckwaerts) {
        umgebungsKnoten(Fahrtwunsch.Ziel, true);
        Zielknoten->KnotenNr = KnotenNrHolen(ziel, false);
        if (Zielknoten->KnotenNr >= 1 && Zielknoten->KnotenNr <= Matrix->GetN())
            Matrix->Spalte(Zielknoten->KnotenNr, &Matrix->Spaltenpuffer);
    } else {
        umgebungsKnoten(Fahrtwunsch.Start, false);
        Zielknoten->KnotenNr = KnotenNrHolen(start, true);
        if (Zielknoten->KnotenNr >= 1 && Zielknoten->KnotenNr <= Matrix->GetN())
            Matrix->Zeile(Zielknoten->KnotenNr, &Matrix->Zeilenpuffer);
    }

    FPuffer = ZielPuffer();

    Uberknoten->HSt = uber;
    Uberknoten->UberErreicht = true;
    Uberknoten->KnotenNr = -1;
    if (uber != 0) Uberknoten->KnotenNr = KnotenNrHolen(uber, !rueckwaerts);

    KnotenAufnehmen(wurzel, wurzel->KontextNr, TextNr(std::string()));
    Weg.clear();
    Ergebnis = Suche.Suchen(wurzel);
    std::vector<std::string> linien;
    if (Ergebnis.empty() || Ergebnis.front() != wurzel) return linien;
    const auto* letzter = static_cast<TUmsteigeknoten*>(Ergebnis.back());
    // The leg that led to node i of the path, from the stop of node i - 1 (the other way round in an
    // arrival search, whose path runs from the destination back to the start).
    auto glied = [this, rueckwaerts](std::size_t i) {
        const auto* k = static_cast<TUmsteigeknoten*>(Ergebnis[i]);
        const auto* vorher = static_cast<TUmsteigeknoten*>(Ergebnis[i - 1]);
        TKettenGlied g;
        g.Einstieg = k->EinstiegZeile;
        g.Ausstieg = k->AusstiegZeile;
        g.StartHSt = rueckwaerts ? k->HSt : vorher->HSt;
        g.ZielHSt = rueckwaerts ? vorher->HSt : k->HSt;
        return g;
    };
    if (!rueckwaerts) {
        ankunft = letzter->Zeit;
        for (std::size_t i = 1; i < Ergebnis.size(); ++i) {
            linien.push_back(static_cast<TUmsteigeknoten*>(Ergebnis[i])->Linie());
            Weg.push_back(glied(i));
        }
    } else {
        abfahrt = letzter->Zeit;
        for (std::size_t i = Ergebnis.size() - 1; i >= 1; --i) {
            linien.push_back(static_cast<TUmsteigeknoten*>(Ergebnis[i])->Linie());
            Weg.push_back(glied(i));
        }
    }
    return linien;
}

std::string KnotenDateiPfad(const TPlanerUmgebung& umgebung) {
    return ProgrammVerzeichnis + (umgebung.Erweitert ? umgebung.Erweitert->TABPath : std::string()) +
           KnotenDateiName;
}

}  // namespace QdAStern

std::vector<std::string> ASternSuche(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch,
                                     TSuchZustand& zustand, const TUmsteigezeiten* umsteigezeiten,
                                     std::vector<TKettenGlied>* weg, const bool* haltwunsch) {
    return ASternSuche(umgebung, wunsch, zustand, umsteigezeiten, QdAStern::KnotenDateiPfad(umgebung), weg,
                       haltwunsch);
}

std::vector<std::string> ASternSuche(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch,
                                     const TUmsteigezeiten* umsteigezeiten, const std::string& knotenPfad,
                                     std::vector<TKettenGlied>* weg, const bool* haltwunsch) {
    TSuchZustand zustand(wunsch);
    return ASternSuche(umgebung, wunsch, zustand, umsteigezeiten, knotenPfad, weg, haltwunsch);
}

std::vector<std::string> ASternSuche(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch,
                                     TSuchZustand& zustand, const TUmsteigezeiten* umsteigezeiten,
                                     const std::string& knotenPfad, std::vector<TKettenGlied>* weg,
                                     const bool* haltwunsch) {
    if (weg) weg->clear();
    std::unique_ptr<QdAStern::TVerbindungssuche> suche;
    try {
        suche = std::make_unique<QdAStern::TVerbindungssuche>(umgebung, knotenPfad, wunsch, zustand,
                                                              umsteigezeiten);
    } catch (const EQdException& e) {
        MyMessageDlg("Fehler beim Initialisieren der A*-Verbindungssuche:\r" + e.Message, mdFehler,
                     Knopf(mbOK), 0);
        return {};
    }
    // The state's time and kind come back and the search goes with its nodes, whatever happens.
    struct TAufraeumen {
        TSuchZustand& Zustand;
        std::int32_t Zeit;
        std::uint8_t ZeitArt;
        std::unique_ptr<QdAStern::TVerbindungssuche>& Suche;
        ~TAufraeumen() {
            Suche.reset();
            Zustand.Zeit1 = Zeit;
            Zustand.ZeitArt = ZeitArt;
        }
    } aufraeumen{zustand, zustand.Zeit1, zustand.ZeitArt, suche};

    suche->Suche.Haltwunsch = haltwunsch;
    if (!suche->Bereit()) return {};
    std::vector<std::string> ergebnis;
    // The request's time in minutes, on the scale of the passes' times.
    const int anfrageZeit = HHMMZuMinuten(zustand.Zeit1);
    const bool abfahrtGewuenscht = zustand.ZeitArt == TFahrtwunsch::ZeitArtAbfahrt;
    for (int durchgang = 1; durchgang <= 2; ++durchgang) {
        suche->Zurucksetzen();  // the last pass's nodes go
        int abfahrt = -1;
        int ankunft = -1;
        std::vector<std::string> linien = suche->Suchen(abfahrt, ankunft);
        // The second pass searches from the first one's arrival (departure) within a window of its own,
        // so it may miss lines the first one rode: when it finds nothing, or a journey leaving before the
        // requested departure (arriving after the requested arrival), the chaining would ride its lines
        // from the request's time to a later journey or none. The first pass's journey stands then.
        if (durchgang == 2 && !suche->Suche.Abbruch &&
            (linien.empty() || (abfahrtGewuenscht ? abfahrt < anfrageZeit : ankunft > anfrageZeit)))
            break;
        ergebnis = std::move(linien);
        if (weg) *weg = ergebnis.empty() ? std::vector<TKettenGlied>{} : suche->Weg;
        const bool abgebrochen = suche->Suche.Abbruch;
        if (durchgang == 2 || ergebnis.empty() || abgebrochen) break;
        if (wunsch.Sonderwunsche && wunsch.Sonderwunsche->KeineASternRuckwartssuche) break;
        if (zustand.ZeitArt == TFahrtwunsch::ZeitArtAbfahrt) {
            zustand.ZeitArt = TFahrtwunsch::ZeitArtAnkunft;
            zustand.Zeit1 = MinutenZuHHMM(ankunft);
        } else {
            zustand.ZeitArt = TFahrtwunsch::ZeitArtAbfahrt;
            zustand.Zeit1 = MinutenZuHHMM(abfahrt);
        }
    }
    return ergebnis;
}
