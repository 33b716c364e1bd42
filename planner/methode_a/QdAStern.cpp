#include "planner/methode_a/QdAStern.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/Fehler.h"
#include "foundation/ModalSeam.h"
#include "foundation/MyMessageDlg.h"
#include "foundation/Uhrzeit.h"
#include "planner/methode_a/AdjazenzMatrix.h"
#include "planner/methode_a/AdjazenzMatrixFile.h"
#include "planner/verkettung/Betriebstage.h"
#include "planner/verkettung/Fahrtsuche.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/suche/PlanerUmgebung.h"
#include "settings/ErweiterteEinstellungen.h"
#include "settings/Programmstart.h"
#include "timetable/ExplizitUmsteigen.h"
#include "timetable/Gesamtfahrplan.h"
#include "timetable/Haltestelle.h"
#include "timetable/Haltestellen.h"
#include "timetable/HaltestellenTabelle.h"
#include "timetable/LinienName.h"
#include "timetable/Ort.h"
#include "timetable/UmstZeitErhohungen.h"
#include "timetable/Umsteigezeiten.h"
#include "timetable/VerkehrsmittelCodes.h"

namespace QdAStern {

namespace {

constexpr int MaxNachbarn = 500;
constexpr int RuhestandZeit = 720;
constexpr int NachtMinuten = 720;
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

std::int32_t TUmsteigeknoten::PathCost() {
    return Suche->Ankunftssuche() ? -Zeit : Zeit;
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
        if (!s.Ankunftssuche()) {
            if (uberOffen)
                e = s.Abstand(KnotenNr, uber) + s.Abstand(uber, ziel);
            else if (KnotenNr >= 1 && KnotenNr <= s.Matrix->GetN() && ziel >= 1 && ziel <= s.Matrix->GetN())
                e = s.Matrix->Spaltenpuffer[static_cast<std::size_t>(KnotenNr - 1)];
            else
                e = s.Abstand(KnotenNr, ziel);
        } else {
            if (uberOffen)
                e = s.Abstand(ziel, uber) + s.Abstand(uber, KnotenNr);
            else if (KnotenNr >= 1 && KnotenNr <= s.Matrix->GetN() && ziel >= 1 && ziel <= s.Matrix->GetN())
                e = s.Matrix->Zeilenpuffer[static_cast<std::size_t>(KnotenNr - 1)];
            else
                e = s.Abstand(ziel, KnotenNr);
        }
        Schatzung1 = e;
        Schatzung2 = e;
    }
    schlussel1 = s.Ankunftssuche() ? Schatzung1 - Zeit : Zeit + Schatzung1;
    schlussel2 = Schatzung2;
}

AStern::TNodeList TUmsteigeknoten::Successors() {
    AStern::TNodeList ergebnis;
    TVerbindungssuche& s = *Suche;
    if (HSt == 0 || !s.Umgebung.Gesamtfahrplan) return ergebnis;
    const bool ankunft = s.Ankunftssuche();
    const TSonderwunsche* wunsche = s.Fahrtwunsch.Sonderwunsche.get();
    const std::int32_t uberHSt = s.Fahrtwunsch.UberHSt;
    const std::int32_t startHSt = OrtHSt(s.Fahrtwunsch.Start);
    const std::string eigeneLinie = LinieOhneRichtung(Linie);
    // The group this node allows to board, as a text number of the search.
    const int erlaubtNr = Vorganger ? s.TextNr(Kontext.substr(0, Kontext.find('~'))) : -1;
    const bool kontextMitFahrt = !Kontext.empty() && Kontext.front() == '$';

    // Whether a stop occurs on the path to this node without the via stop in between.
    auto schonBesucht = [&](std::int32_t hst) {
        for (AStern::TNode* k = this; k; k = k->Vorganger) {
            const auto* u = static_cast<TUmsteigeknoten*>(k);
            if (uberHSt != 0 && u->HSt == uberHSt) return false;
            if (u->HSt == hst) return true;
        }
        return false;
    };
    bool uberDavor = false;  // a proper ancestor is at the via stop
    for (AStern::TNode* k = Vorganger; k; k = k->Vorganger)
        if (uberHSt != 0 && static_cast<TUmsteigeknoten*>(k)->HSt == uberHSt) uberDavor = true;

    for (const TVerbindungssuche::TLinieAnHSt& linieAn : s.LinienAn(HSt)) {
        const int vm = linieAn.VMittel;
        if (wunsche) {
            if (!ankunft && HSt == startHSt && wunsche->NurUSARAmAnfang && !IstSchiene(vm)) continue;
            if (wunsche->KeinUmstiegInnerhalbBusSchiff && !Linie.empty() && !IstSchiene(VMittel) &&
                !IstSchiene(vm) && linieAn.Linie != eigeneLinie)
                continue;
        }
        if (!Linie.empty() && s.Umgebung.ExplizitUmsteigen &&
            !s.Umgebung.ExplizitUmsteigen->UmsteigenErlaubt(HSt, eigeneLinie, linieAn.Linie))
            continue;

        for (TVerbindungssuche::TPlanEintrag* planEintrag : linieAn.Eintraege) {
            if (!planEintrag->Tabelle) continue;
            const std::string& variante = planEintrag->Variante;
            const TPlanTabelle& plan = *planEintrag->Tabelle;

            if (wunsche && wunsche->KeinUmstiegInEigeneRuckrichtungBusSchiff && LinieHatRichtung(Linie) &&
                LinieOhneRichtung(variante) == eigeneLinie && !IstSchiene(plan.VMittel()) &&
                plan.VMittel() != vmFussweg &&
                variante == LinieOhneRichtung(Linie) + (LinienRichtung(Linie) == "H" ? "R" : "H"))
                continue;

            // The line group boarded here must be the one the node allows.
            std::string gefahreneFahrt;  // "$line$trip" the journey must stay on
            if (Vorganger) {
                if (s.GruppeNr(HSt, KlasseNr, Linie, VMittel, *planEintrag) != erlaubtNr) {
                    if (!kontextMitFahrt || Kontext.rfind("$" + variante + "$", 0) != 0) continue;
                    gefahreneFahrt = Kontext;
                }
            }
            int nurFahrt = 0;
            if (!gefahreneFahrt.empty())
                nurFahrt = std::atoi(gefahreneFahrt.c_str() + variante.size() + 2);
            else if (kontextMitFahrt && Kontext.rfind("$" + variante + "$", 0) == 0)
                nurFahrt = std::atoi(Kontext.c_str() + variante.size() + 2);

            // Own rows: boarding at this stop (alighting in an arrival search); of a pair of one stopping
            // point the plan's own rules leave the later (earlier) row.
            const bool fussweg = plan.VMittel() == vmFussweg;
            // A night bus meets this node's time in its half of the night.
            const bool nachtbus = plan.VMittel() == vmNachtBus;
            const auto [eigeneVon, eigeneBis] = plan.ZeilenAn(HSt);
            for (const std::int16_t* eigene = eigeneVon; eigene != eigeneBis; ++eigene) {
                const int b = *eigene;
                if (ankunft ? !plan.AussteigenMoglich(b) : !plan.EinsteigenMoglich(b)) continue;
                const int von = ankunft ? 1 : b + 1;
                const int bis = ankunft ? b - 1 : plan.Zeilen();
                for (int e = von; e <= bis; ++e) {
                    const std::int32_t t = plan.HSt(e);
                    if (t == HSt || t <= 0) continue;
                    if (s.Position(t) < 1) continue;
                    if (ankunft ? !plan.EinsteigenMoglich(e) : !plan.AussteigenMoglich(e)) continue;
                    if (wunsche && t != uberHSt && wunsche->UmsteigenAus(t)) continue;
                    if (ankunft && wunsche && wunsche->NurUSARAmAnfang && !IstSchiene(plan.VMittel()) &&
                        t == s.Zielknoten->HSt)
                        continue;
                    if (schonBesucht(t)) continue;

                    // The rows of the ride in travel order.
                    const int einstieg = ankunft ? e : b;
                    const int ausstieg = ankunft ? b : e;
                    // The trips the chaining's trip lookup would refuse are no way either; the plan
                    // itself is asked only for a trip that carries something that could bar it.
                    auto annehmbar = [&](int f) {
                        if (plan.OhneEinschraenkung(f, einstieg, ausstieg)) return true;
                        const TLinienPlan* p = s.PlanZeigen(*planEintrag);
                        return p && FahrtAnnehmbar(s.Umgebung, *p, s.Fahrtwunsch, f, einstieg, ausstieg);
                    };
                    // The trip: earliest arrival at e (latest departure from e in an arrival search).
                    // An arrival search looks at the trips from the last one down, so that at a sorted
                    // row the first trip that counts is the latest, as the first is the earliest going
                    // forwards; the one trip of a footpath is looked for from the first.
                    int fahrt = 0;
                    int zeitNeu = ankunft ? 0 : SuchGrenzeMinuten;
                    if (!fussweg && !nachtbus && nurFahrt == 0) {
                        // The trips with a time at this stop's row, in trip order: those before the
                        // first at or after the node's time (after the last at or before it, searching
                        // backwards) are found by binary search where the row's minutes rise.
                        const TPlanTabelle::TFolge folge = plan.Folge(b, !ankunft);
                        if (!ankunft) {
                            for (int i = folge.ErsteAb(Zeit); i < folge.Anzahl; ++i) {
                                const int tb = folge.Minuten[i];
                                if (tb < Zeit) continue;
                                const int f = folge.Fahrt[i];
                                const int te = plan.AusstiegMin(f, e);
                                if (te < 0 || te >= zeitNeu || te < tb || !annehmbar(f)) continue;
                                fahrt = f;
                                zeitNeu = te;
                                if (plan.Sortiert(e)) break;
                            }
                        } else {
                            for (int i = folge.EndeBis(Zeit) - 1; i >= 0; --i) {
                                const int tb = folge.Minuten[i];
                                if (tb > Zeit) continue;
                                const int f = folge.Fahrt[i];
                                const int te = plan.EinstiegMin(f, e);
                                if (te < 0 || te <= zeitNeu || te > tb || !annehmbar(f)) continue;
                                fahrt = f;
                                zeitNeu = te;
                                if (plan.Sortiert(e)) break;
                            }
                        }
                    } else {
                        const int ersteFahrt = nurFahrt > 0 ? nurFahrt : 1;
                        const int letzteFahrt =
                            nurFahrt > 0 ? std::min(nurFahrt, plan.Fahrten()) : plan.Fahrten();
                        const bool abwaerts = ankunft && !fussweg;
                        for (int schritt = 0; schritt <= letzteFahrt - ersteFahrt; ++schritt) {
                            const int f = abwaerts ? letzteFahrt - schritt : ersteFahrt + schritt;
                            if (!plan.FahrtAktiv(f)) continue;
                            int ab = plan.EinstiegMin(f, einstieg);
                            int an = plan.AusstiegMin(f, ausstieg);
                            if (nachtbus) {
                                ab = NachtbusMinuten(ab, Zeit);
                                an = NachtbusMinuten(an, Zeit);
                            }
                            if (ab < 0 || an < 0) continue;
                            // A night bus runs in the half of the night the requested time lies in, as
                            // the trip lookup has it.
                            if (nachtbus && ((ankunft ? an : ab) < NachtMinuten) != (Zeit < NachtMinuten))
                                continue;
                            const int tb = ankunft ? an : ab;
                            const int te = ankunft ? ab : an;
                            if (fussweg) {
                                if (ankunft ? tb < te : te < tb) continue;
                                fahrt = f;
                                zeitNeu = ankunft ? Zeit - (tb - te) : Zeit + (te - tb);
                                break;
                            }
                            if (!ankunft) {
                                if (tb < Zeit || te >= zeitNeu || te < tb) continue;
                            } else {
                                if (tb > Zeit || te <= zeitNeu || te > tb) continue;
                            }
                            if (!annehmbar(f)) continue;
                            fahrt = f;
                            zeitNeu = te;
                            if (plan.Sortiert(e)) break;
                        }
                    }
                    if (fahrt == 0) continue;
                    if (fussweg && (zeitNeu < 0 || zeitNeu >= SuchGrenzeMinuten)) continue;

                    const bool uber = uberHSt == 0 || HSt == uberHSt || uberDavor;
                    TVerbindungssuche::TAnkunft& ankunftAn = s.AnkunftAn(*planEintrag, variante, e);
                    static const std::vector<std::string> nurAlle{"**"};
                    const std::vector<std::string>* gruppen = ankunftAn.Gruppen;
                    const std::vector<int>* gruppenNr = &ankunftAn.GruppenNr;
                    std::vector<std::string> mitFahrt;
                    std::vector<int> mitFahrtNr;
                    bool eigeneGruppen = true;  // the first groups are ankunftAn's
                    if (t == s.Zielknoten->HSt && uber) {
                        eigeneGruppen = false;
                        gruppen = &nurAlle;
                        mitFahrtNr.assign(1, s.FAlleNr);
                        gruppenNr = &mitFahrtNr;
                    }
                    if (t == uberHSt) {
                        mitFahrt = *gruppen;
                        mitFahrt.push_back("$" + plan.Linie() + "$" + std::to_string(fahrt));
                        mitFahrtNr = *gruppenNr;
                        mitFahrtNr.push_back(s.TextNr(mitFahrt.back()));
                        gruppen = &mitFahrt;
                        gruppenNr = &mitFahrtNr;
                    }
                    const std::string& klasse = *ankunftAn.Klasse;

                    for (std::size_t gi = 0; gi < gruppen->size(); ++gi) {
                        const std::string& g = (*gruppen)[gi];
                        const int gNr = (*gruppenNr)[gi];
                        TUmsteigeknoten* alt = s.KnotenFinden({t, gNr, ankunftAn.KlasseNr, uber});
                        const bool ziel = t == s.Zielknoten->HSt && (uberHSt == 0 || uber);
                        int d = 0;
                        // The minutes depend on the time only through day and night: the stop's groups
                        // keep them per search direction and half of the day once worked out.
                        int* gemerkt = nullptr;
                        if (!ziel && eigeneGruppen && gi < ankunftAn.Umstiege.size()) {
                            const bool nacht = TUmsteigezeit::IstNachtzeit(MinutenZuHHMM(zeitNeu));
                            gemerkt = &ankunftAn.Umstiege[gi][(ankunft ? 2 : 0) + (nacht ? 1 : 0)];
                        }
                        if (gemerkt && *gemerkt != TVerbindungssuche::UmstiegUnbekannt) {
                            d = *gemerkt;
                        } else if (!ziel && g.rfind('$', 0) != 0 && s.Umsteigezeiten) {
                            const std::int32_t basis = s.Umgebung.UmstZeitErhohungen
                                                           ? s.Umgebung.UmstZeitErhohungen->ErhohungFurHSt(t)
                                                           : 0;
                            const std::int32_t standard =
                                s.Umgebung.Erweitert ? s.Umgebung.Erweitert->StdUmsteigezeit : 1;
                            const double faktor = wunsche ? wunsche->UmstZeitFaktor : 1.0;
                            const int hhmm = MinutenZuHHMM(zeitNeu);
                            d = (ankunft
                                     ? s.Umsteigezeiten->Umsteigezeit({t, g, plan.Linie(), 0, plan.VMittel(),
                                                                       hhmm, basis, standard, faktor})
                                     : s.Umsteigezeiten->Umsteigezeit({t, plan.Linie(), g, plan.VMittel(), 0,
                                                                       hhmm, basis, standard, faktor}))
                                    .Minuten;
                            if (gemerkt) *gemerkt = d;
                        }
                        const int kandidat = ankunft ? zeitNeu - d : zeitNeu + d;
                        if (alt && (ankunft ? alt->Zeit >= kandidat : alt->Zeit <= kandidat)) continue;
                        if (alt) {
                            // Retired. It keeps its parent: nodes reached through it keep their way back
                            // to the root.
                            alt->HSt = 0;
                            alt->Zeit = ankunft ? -RuhestandZeit : RuhestandZeit;
                        }
                        auto* neu = AStern::NeuerKnoten<TUmsteigeknoten>(&s);
                        neu->HSt = t;
                        neu->UberErreicht = uber;
                        neu->Kontext = g;
                        neu->KnotenNr = s.Position(t);
                        neu->Zeit = kandidat;
                        neu->Kosten = ankunft ? Zeit - kandidat : kandidat - Zeit;
                        neu->Linie = variante;
                        neu->KlasseNr = ankunftAn.KlasseNr;
                        neu->LinienKlasse = klasse;
                        neu->VMittel = static_cast<std::uint8_t>(plan.VMittel());
                        neu->EinstiegZeile = einstieg;
                        neu->AusstiegZeile = ausstieg;
                        ergebnis.push_back(neu);
                        s.KnotenAufnehmen(neu, gNr, ankunftAn.KlasseNr);
                    }
                }
            }
        }
    }
    return ergebnis;
}

// ---- the search -------------------------------------------------------------------------------------

TVerbindungssuche::TVerbindungssuche(const TPlanerUmgebung& umgebung, const std::string& knotenPfad,
                                     TFahrtwunsch& wunsch, const TUmsteigezeiten* umsteigezeiten)
    : Zielknoten(std::make_unique<TUmsteigeknoten>(this)),
      Uberknoten(std::make_unique<TUmsteigeknoten>(this)),
      Umgebung(umgebung),
      Fahrtwunsch(wunsch),
      Umsteigezeiten(umsteigezeiten) {
    if (Umgebung.Gesamtfahrplan) {
        FGesamtfahrplanWarZu = !Umgebung.Gesamtfahrplan->GetStreamOffen();
        Umgebung.Gesamtfahrplan->OpenStream(GfpModusLesen);
        if (Umgebung.Tagesfahrplan) Umgebung.Tagesfahrplan->StoreAbgleichen(*Umgebung.Gesamtfahrplan);
    }
    try {
        Matrix = std::make_unique<TAdjazenzMatrixFile>(knotenPfad);
    } catch (...) {
        if (Umgebung.Gesamtfahrplan && FGesamtfahrplanWarZu) Umgebung.Gesamtfahrplan->CloseStream();
        throw;
    }
}

TVerbindungssuche::~TVerbindungssuche() {
    Zurucksetzen();
    FGepinnt.AlleFreigeben();
    FPlaene.clear();
    if (Umgebung.Gesamtfahrplan && FGesamtfahrplanWarZu) Umgebung.Gesamtfahrplan->CloseStream();
}

TVerbindungssuche::TPlanEintrag* TVerbindungssuche::PlanEintrag(const std::string& variante,
                                                                std::int32_t vtag) {
    FPlanSchluessel.assign(variante);
    FPlanSchluessel += '\0';
    FPlanSchluessel += std::to_string(vtag);
    const auto bekannt = FPlaene.find(FPlanSchluessel);
    if (bekannt != FPlaene.end()) return &bekannt->second;
    TPlanEintrag neu;
    neu.Variante = variante;
    neu.VTag = vtag;
    neu.Nr = static_cast<int>(FPlaene.size());
    TPlanEintrag& eintrag = FPlaene.emplace(FPlanSchluessel, std::move(neu)).first->second;
    if (!Umgebung.Gesamtfahrplan) return &eintrag;
    // The plan is fetched only when the day timetable has no table of it yet.
    if (Umgebung.Tagesfahrplan)
        eintrag.Tabelle = Umgebung.Tagesfahrplan->Tabelle(*Umgebung.Gesamtfahrplan, variante, vtag,
                                                          [&] { return PlanAnheften(eintrag); });
    else if (const TLinienPlan* plan = PlanAnheften(eintrag))
        eintrag.Tabelle = std::make_shared<const TPlanTabelle>(*plan);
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

const TLinienPlan* TVerbindungssuche::PlanAnheften(TPlanEintrag& eintrag) {
    if (!Umgebung.Gesamtfahrplan) return nullptr;
    return FGepinnt.Anheften(
        eintrag, [&] { return Umgebung.Gesamtfahrplan->LinienPlanHolen(eintrag.Variante, eintrag.VTag); });
}

const TLinienPlan* TVerbindungssuche::PlanHolen(const std::string& variante, std::int32_t vtag) {
    TPlanEintrag* eintrag = PlanEintrag(variante, vtag);
    return eintrag->Vorhanden ? PlanZeigen(*eintrag) : nullptr;
}

int TVerbindungssuche::Position(std::int32_t hst) {
    if (hst < 0 || hst > MaxHStNummer) return Matrix->Position(hst);
    if (FPositionen.empty())
        FPositionen.assign(static_cast<std::size_t>(MaxHStNummer) + 1, PositionUnbekannt);
    int& p = FPositionen[static_cast<std::size_t>(hst)];
    if (p == PositionUnbekannt) p = Matrix->Position(hst);
    return p;
}

TVerbindungssuche::TAnkunft& TVerbindungssuche::AnkunftAn(TPlanEintrag& eintrag, const std::string& variante,
                                                          int zeile) {
    TAnkunft& a = eintrag.Ankuenfte[static_cast<std::size_t>(zeile)];
    if (a.Bekannt) return a;
    const TPlanTabelle& plan = *eintrag.Tabelle;
    const std::int32_t hst = plan.HSt(zeile);
    a.Gruppen = &Gruppen(hst, plan.Linie(), plan.VMittel());
    a.GruppenNr.clear();
    for (const std::string& g : *a.Gruppen) a.GruppenNr.push_back(TextNr(g));
    a.Klasse = &LinienKlasse(hst, variante, plan.VMittel());
    a.KlasseNr = TextNr(*a.Klasse);
    a.Umstiege.assign(a.Gruppen->size(),
                      {UmstiegUnbekannt, UmstiegUnbekannt, UmstiegUnbekannt, UmstiegUnbekannt});
    a.Bekannt = true;
    return a;
}

const std::vector<TVerbindungssuche::TLinieAnHSt>& TVerbindungssuche::LinienAn(std::int32_t hst) {
    const auto bekannt = FLinienAn.find(hst);
    if (bekannt != FLinienAn.end()) return bekannt->second;
    std::vector<std::string> linien;
    std::vector<std::uint8_t> vmittel;
    LinienAnHSt(hst, linien, vmittel);
    std::vector<TLinieAnHSt> ergebnis(linien.size());
    for (std::size_t l = 0; l < linien.size(); ++l) {
        ergebnis[l].Linie = linien[l];
        ergebnis[l].VMittel = vmittel[l];
        for (std::size_t r = 0; r < ergebnis[l].Eintraege.size(); ++r)
            ergebnis[l].Eintraege[r] = PlanEintrag(linien[l] + Varianten[r], VTagFur(vmittel[l]));
    }
    return FLinienAn.emplace(hst, std::move(ergebnis)).first->second;
}

int TVerbindungssuche::GruppeNr(std::int32_t hst, int klasseNr, const std::string& linie, int vmittel,
                                const TPlanEintrag& ab) {
    // The rules that decide the group name the arriving line through its keys, as its class records;
    // the mode is part of the key as it gives one of the keys.
    const bool merkbar = hst >= 0 && hst <= MaxHStNummer && klasseNr >= 0 && klasseNr < (1 << 20) &&
                         ab.Nr >= 0 && ab.Nr < (1 << 20) && vmittel >= 0 && vmittel < 256;
    const std::uint64_t schluessel =
        (static_cast<std::uint64_t>(vmittel) << 56) |
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(hst)) << 40) |
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(klasseNr)) << 20) |
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(ab.Nr));
    if (merkbar) {
        const auto bekannt = FGruppeNr.find(schluessel);
        if (bekannt != FGruppeNr.end()) return bekannt->second;
    }
    const int vmAb = ab.VMittel;
    const int nr =
        TextNr(Umsteigezeiten ? Umsteigezeiten->UmsteigeRegelKennung(hst, linie, ab.Variante, vmittel, vmAb)
                              : std::string(vmAb == vmFussweg ? "M*" : "**"));
    if (merkbar) FGruppeNr.emplace(schluessel, nr);
    return nr;
}

int TVerbindungssuche::TextNr(const std::string& text) {
    return FTextNr.emplace(text, static_cast<int>(FTextNr.size())).first->second;
}

bool TVerbindungssuche::Ankunftssuche() const {
    return Fahrtwunsch.ZeitArt == TFahrtwunsch::ZeitArtAnkunft;
}

std::int32_t TVerbindungssuche::VTagFur(int verkehrsmittel) const {
    if (verkehrsmittel == vmNachtBus) return Fahrtwunsch.NachtVTag();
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
    const THStTabEintrag* eintrag = Umgebung.HStTabelle ? Umgebung.HStTabelle->FindEintrag(hst) : nullptr;
    if (!eintrag) return;
    const int zeit = std::max(0, Fahrtwunsch.Zeit1);
    const int stunde = zeit / 100 * 100;
    const int von = Ankunftssuche() ? std::max(0, zeit - 500) / 100 * 100 : stunde;
    const int bis = Ankunftssuche() ? stunde : std::min(3200, (zeit + 500) / 100 * 100);
    const auto fenster = StundenMaske(von, bis);
    const TSonderwunsche* wunsche = Fahrtwunsch.Sonderwunsche.get();
    for (int i = 0; i < eintrag->Linien.Count(); ++i) {
        const THStTabBedLinie& linie = *eintrag->Linien.Items(i);
        if (wunsche && !wunsche->LinieErlaubt(linie.Linie, linie.Verkehrsmittel)) continue;
        const bool nachtbus = linie.Verkehrsmittel == vmNachtBus;
        const int vtag = nachtbus ? Fahrtwunsch.NachtVTag() : Fahrtwunsch.Fahrttag.VTag;
        if (vtag < 1 || vtag > 3) continue;
        // The night before serves the travel day's small hours with its hours from 24 on.
        const TStundenMaske maske =
            nachtbus && Fahrtwunsch.NachtVorher()
                ? NachtVorherStunden(linie.Stunden[static_cast<std::size_t>(vtag - 1)])
                : linie.Stunden[static_cast<std::size_t>(vtag - 1)];
        bool trifft = false;
        for (std::size_t b = 0; b < 4; ++b) trifft = trifft || (maske[b] & fenster[b]) != 0;
        if (!trifft) continue;
        linien.push_back(linie.Linie);
        vmittel.push_back(linie.Verkehrsmittel);
    }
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
    FLinienAn.clear();  // the window moves with the request's time between the passes
    Knoten.clear();
    FKnotenNach.clear();
    Ergebnis.clear();
    Startknoten = nullptr;
}

void TVerbindungssuche::KnotenAufnehmen(TUmsteigeknoten* knoten, int kontextNr, int klasseNr) {
    Knoten.push_back(knoten);
    // The node takes the place of a retired one of the same stop, flag, group and class.
    FKnotenNach[{knoten->HSt, kontextNr, klasseNr, knoten->UberErreicht}] = knoten;
}

TUmsteigeknoten* TVerbindungssuche::KnotenFinden(const TKnotenSchluessel& schluessel) const {
    const auto gefunden = FKnotenNach.find(schluessel);
    if (gefunden == FKnotenNach.end() || gefunden->second->HSt != schluessel.HSt) return nullptr;
    return gefunden->second;
}

const std::string& TVerbindungssuche::LinienKlasse(std::int32_t hst, const std::string& linie,
                                                   int verkehrsmittel) {
    const std::string schluessel = std::to_string(hst) + '|' + linie;
    const auto gefunden = FLinienKlassen.find(schluessel);
    if (gefunden != FLinienKlassen.end()) return gefunden->second;
    // The line itself when the special wishes or an explicit transfer look at the line one arrives with.
    const TSonderwunsche* wunsche = Fahrtwunsch.Sonderwunsche.get();
    bool eigen = wunsche && (wunsche->KeinUmstiegInnerhalbBusSchiff ||
                             wunsche->KeinUmstiegInEigeneRuckrichtungBusSchiff);
    if (!eigen && Umgebung.ExplizitUmsteigen) {
        const std::string ohneRichtung = LinieOhneRichtung(linie);
        for (int i = 0; i < Umgebung.ExplizitUmsteigen->Count() && !eigen; ++i)
            eigen = Umgebung.ExplizitUmsteigen->Items(i)->LINIEN.Contains(ohneRichtung);
    }
    std::string klasse;
    if (eigen) {
        klasse = "=" + linie;
    } else {
        // Otherwise the transfer rules of the stop that name the line, and on which side: two lines the
        // same rules name the same way give the same groups and transfer times.
        klasse = verkehrsmittel == vmFussweg ? "M" : "-";
        if (Umsteigezeiten) {
            const TUmsteigezeiten::TLinienSchluessel keys =
                TUmsteigezeiten::LinienSchluessel(linie, verkehrsmittel);
            auto nennt = [&keys](const TMyStringList& liste) {
                for (const std::string& k : keys)
                    if (!k.empty() && liste.Contains(k)) return true;
                return false;
            };
            Umsteigezeiten->RegelnAnHSt(hst, FRegeln);
            for (const auto& [i, regel] : FRegeln) {
                if (nennt(regel->LIN1)) klasse += std::to_string(i) + "a";
                if (nennt(regel->LIN2)) klasse += std::to_string(i) + "b";
            }
        }
    }
    return FLinienKlassen.emplace(schluessel, std::move(klasse)).first->second;
}

const std::vector<std::string>& TVerbindungssuche::Gruppen(std::int32_t hst, const std::string& linie,
                                                           int verkehrsmittel) {
    std::string schluessel(reinterpret_cast<const char*>(&hst), sizeof hst);
    schluessel += static_cast<char>(verkehrsmittel);
    schluessel += linie;
    const auto bekannt = FGruppen.find(schluessel);
    if (bekannt != FGruppen.end()) return bekannt->second;
    std::vector<std::string> gruppen;
    auto dazu = [&gruppen](const std::string& g) {
        if (std::find(gruppen.begin(), gruppen.end(), g) == gruppen.end()) gruppen.push_back(g);
    };
    if (Umsteigezeiten) {
        const TUmsteigezeiten::TLinienSchluessel schluessel =
            TUmsteigezeiten::LinienSchluessel(linie, verkehrsmittel);
        auto nennt = [&schluessel](const TMyStringList& liste) {
            for (const std::string& s : schluessel)
                if (!s.empty() && liste.Contains(s)) return true;
            return false;
        };
        Umsteigezeiten->RegelnAnHSt(hst, FRegeln);
        for (const auto& [i, regel] : FRegeln) {
            if (nennt(regel->LIN1))
                for (int j = 0; j < regel->LIN2.Count(); ++j) dazu(regel->LIN2[j]);
            if (nennt(regel->LIN2))
                for (int j = 0; j < regel->LIN1.Count(); ++j) dazu(regel->LIN1[j]);
        }
    }
    if (const THStTabEintrag* eintrag =
            Umgebung.HStTabelle ? Umgebung.HStTabelle->FindEintrag(hst) : nullptr) {
        for (int i = 0; i < eintrag->Linien.Count(); ++i)
            if (eintrag->Linien.Items(i)->Verkehrsmittel == vmFussweg) {
                dazu("M*");
                break;
            }
    }
    dazu("**");
    std::sort(gruppen.begin(), gruppen.end());
    // A pattern stands for its lines except those named on their own.
    std::vector<std::string> ergebnis = gruppen;
    for (std::size_t i = 0; i < gruppen.size(); ++i) {
        if (gruppen[i].find('*') == std::string::npos) continue;
        for (std::size_t j = 0; j < gruppen.size(); ++j)
            if (j != i) ergebnis[i] += "~" + gruppen[j];
    }
    return FGruppen.emplace(std::move(schluessel), std::move(ergebnis)).first->second;
}

int TVerbindungssuche::KnotenNrHolen(std::int32_t hst, bool hinaus) {
    const int p = Matrix->Position(hst);
    if (p > 0 || !Umgebung.Gesamtfahrplan) return p;
    const TSonderwunsche* wunsche = Fahrtwunsch.Sonderwunsche.get();
    std::vector<std::pair<std::int32_t, int>> nachbarn;
    std::vector<std::string> linien;
    std::vector<std::uint8_t> vmittel;
    LinienAnHSt(hst, linien, vmittel);
    for (std::size_t l = 0; l < linien.size(); ++l) {
        for (const char* richtung : Varianten) {
            const TLinienPlan* planZeiger = PlanHolen(linien[l] + richtung, VTagFur(vmittel[l]));
            if (!planZeiger) continue;
            const TLinienPlan& plan = *planZeiger;
            for (int o = 1; o <= plan.GetHStAnz(); ++o) {
                if (plan.HStNummer[static_cast<std::size_t>(o)] != hst) continue;
                if (hinaus ? !plan.IstEinsteigenMoglich(o) : !plan.IstAussteigenMoglich(o)) continue;
                const int von = hinaus ? o + 1 : 1;
                const int bis = hinaus ? plan.GetHStAnz() : o - 1;
                for (int n = von; n <= bis; ++n) {
                    const std::int32_t t = plan.HStNummer[static_cast<std::size_t>(n)];
                    if (t == hst || t <= 0 || Matrix->Position(t) < 1) continue;
                    if (hinaus ? !plan.IstAussteigenMoglich(n) : !plan.IstEinsteigenMoglich(n)) continue;
                    if (wunsche && t != Fahrtwunsch.UberHSt && wunsche->UmsteigenAus(t)) continue;
                    int beste = SuchGrenzeMinuten;
                    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) {
                        if (!plan.IstFahrtAktiv(f)) continue;
                        const int a = FahrtEinstiegZeitMin(plan, f, hinaus ? o : n);
                        const int b = FahrtAusstiegZeitMin(plan, f, hinaus ? n : o);
                        if (a < 0 || b < 0 || a >= SuchGrenzeMinuten || b >= SuchGrenzeMinuten || b < a)
                            continue;
                        beste = std::min(beste, b - a);
                    }
                    if (beste >= SuchGrenzeMinuten) continue;
                    auto it = std::find_if(nachbarn.begin(), nachbarn.end(),
                                           [t](const auto& x) { return x.first == t; });
                    if (it != nachbarn.end()) {
                        it->second = std::min(it->second, beste);
                    } else if (static_cast<int>(nachbarn.size()) < MaxNachbarn) {
                        nachbarn.emplace_back(t, beste);
                    } else {
                        const THaltestelle* h =
                            Umgebung.Haltestellen ? Umgebung.Haltestellen->GetHaltestelle(hst) : nullptr;
                        MyMessageDlg("Zuviele Nachbarknoten (" + (h ? h->Name : std::to_string(hst)) + ").",
                                     mdFehler, Knopf(mbOK), 0);
                        nachbarn.back() = {t, beste};
                    }
                }
            }
        }
    }
    FPositionen.clear();  // a new extra node has its number
    return Matrix->ZusatzknotenAnlegen(hst, nachbarn);
}

std::vector<std::string> TVerbindungssuche::Suchen(int& abfahrt, int& ankunft) {
    abfahrt = -1;
    ankunft = -1;
    const bool rueckwaerts = Ankunftssuche();
    const std::int32_t start = OrtHSt(Fahrtwunsch.Start);
    const std::int32_t ziel = OrtHSt(Fahrtwunsch.Ziel);
    const std::int32_t uber = Fahrtwunsch.UberHSt;
    // The nearby stops of a place that is no stop.
    auto umgebungsKnoten = [this](const std::unique_ptr<TOrt>& ort, bool hinaus) {
        if (!ort || ort->Kategorie == 1) return;
        for (int i = 0; i < ort->Haltestellen.Count(); ++i)
            KnotenNrHolen(ort->Haltestellen.Items(i)->Nummer, hinaus);
    };

    auto* wurzel = AStern::NeuerKnoten<TUmsteigeknoten>(this);
    wurzel->HSt = rueckwaerts ? ziel : start;
    wurzel->UberErreicht = uber == 0;
    wurzel->Kontext = "**";
    if (!rueckwaerts) {
        umgebungsKnoten(Fahrtwunsch.Start, false);
        wurzel->KnotenNr = KnotenNrHolen(start, true);
    } else {
        umgebungsKnoten(Fahrtwunsch.Ziel, true);
        wurzel->KnotenNr = KnotenNrHolen(ziel, false);
    }
    wurzel->Zeit = HHMMZuMinuten(Fahrtwunsch.Zeit1);
    Startknoten = wurzel;

    Zielknoten->HSt = rueckwaerts ? start : ziel;
    Zielknoten->UberErreicht = true;
    Zielknoten->Kontext = "**";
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

    Uberknoten->HSt = uber;
    Uberknoten->UberErreicht = true;
    Uberknoten->KnotenNr = -1;
    if (uber != 0) {
        Uberknoten->Kontext = "**";
        Uberknoten->KnotenNr = KnotenNrHolen(uber, !rueckwaerts);
    }

    KnotenAufnehmen(wurzel, TextNr(wurzel->Kontext), TextNr(wurzel->LinienKlasse));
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
            linien.push_back(static_cast<TUmsteigeknoten*>(Ergebnis[i])->Linie);
            Weg.push_back(glied(i));
        }
    } else {
        abfahrt = letzter->Zeit;
        for (std::size_t i = Ergebnis.size() - 1; i >= 1; --i) {
            linien.push_back(static_cast<TUmsteigeknoten*>(Ergebnis[i])->Linie);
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

std::vector<std::string> ASternSuche(const TPlanerUmgebung& umgebung, TFahrtwunsch& wunsch,
                                     const TUmsteigezeiten* umsteigezeiten, std::vector<TKettenGlied>* weg) {
    return ASternSuche(umgebung, wunsch, umsteigezeiten, QdAStern::KnotenDateiPfad(umgebung), weg);
}

std::vector<std::string> ASternSuche(const TPlanerUmgebung& umgebung, TFahrtwunsch& wunsch,
                                     const TUmsteigezeiten* umsteigezeiten, const std::string& knotenPfad,
                                     std::vector<TKettenGlied>* weg) {
    if (weg) weg->clear();
    const std::int32_t zeit = wunsch.Zeit1;
    const std::uint8_t zeitArt = wunsch.ZeitArt;
    std::unique_ptr<QdAStern::TVerbindungssuche> suche;
    try {
        suche = std::make_unique<QdAStern::TVerbindungssuche>(umgebung, knotenPfad, wunsch, umsteigezeiten);
    } catch (const EQdException& e) {
        MyMessageDlg("Fehler beim Initialisieren der A*-Verbindungssuche:\r" + e.Message, mdFehler,
                     Knopf(mbOK), 0);
        return {};
    }
    // The request's time and kind come back and the nodes go, whatever happens.
    struct TAufraeumen {
        TFahrtwunsch& Wunsch;
        std::int32_t Zeit;
        std::uint8_t ZeitArt;
        std::unique_ptr<QdAStern::TVerbindungssuche>& Suche;
        ~TAufraeumen() {
            Suche.reset();
            AStern::KnotenPoolLeeren();
            Wunsch.Zeit1 = Zeit;
            Wunsch.ZeitArt = ZeitArt;
        }
    } aufraeumen{wunsch, zeit, zeitArt, suche};

    if (!suche->Bereit()) return {};
    std::vector<std::string> ergebnis;
    for (int durchgang = 1; durchgang <= 2; ++durchgang) {
        // The search lets go of the last pass's nodes before they are freed.
        suche->Zurucksetzen();
        AStern::KnotenPoolLeeren();
        int abfahrt = -1;
        int ankunft = -1;
        ergebnis = suche->Suchen(abfahrt, ankunft);
        if (weg) *weg = ergebnis.empty() ? std::vector<TKettenGlied>{} : suche->Weg;
        const bool abgebrochen = ASternAbbruch;
        if (durchgang == 2 || ergebnis.empty() || abgebrochen) break;
        if (wunsch.Sonderwunsche && wunsch.Sonderwunsche->KeineASternRuckwartssuche) break;
        if (wunsch.ZeitArt == TFahrtwunsch::ZeitArtAbfahrt) {
            wunsch.ZeitArt = TFahrtwunsch::ZeitArtAnkunft;
            wunsch.Zeit1 = MinutenZuHHMM(ankunft);
        } else {
            wunsch.ZeitArt = TFahrtwunsch::ZeitArtAbfahrt;
            wunsch.Zeit1 = MinutenZuHHMM(abfahrt);
        }
    }
    return ergebnis;
}
