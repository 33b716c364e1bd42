#include "planner/verkettung/Fahrtsuche.h"

#include <algorithm>

#include "timetable/LinienVerkehrsmittel.h"
#include "foundation/MyStringList.h"
#include "foundation/Uhrzeit.h"
#include "planner/verkettung/Betriebstage.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/suche/PlanerUmgebung.h"
#include "planner/verkettung/Tagesfahrplan.h"
#include "timetable/ExplizitUmsteigen.h"
#include "timetable/Gesamtfahrplan.h"
#include "timetable/Haltestelle.h"
#include "timetable/HaltestellenTabelle.h"
#include "timetable/LinienName.h"
#include "timetable/VerkehrsmittelCodes.h"
#include "timetable/Zeitwerte.h"

namespace {

constexpr int NachtMinuten = 720;

constexpr int TagMinuten = 1440;

int NachtVTagFurZeit(const TFahrtwunsch& wunsch) {
    return wunsch.Zeit1 <= 1200 ? wunsch.Fahrttag.VTagVornacht : wunsch.Fahrttag.VTagFolgenacht;
}

bool MaskenTreffen(const TStundenMaske& a, const std::array<std::uint8_t, 4>& b) {
    return ((a[0] & b[0]) | (a[1] & b[1]) | (a[2] & b[2]) | (a[3] & b[3])) != 0;
}

const TStundenMaske* MaskeFurVTag(const THStTabBedLinie& linie, int vtag) {
    if (vtag < 1 || vtag > 3) return nullptr;
    return &linie.Stunden[static_cast<std::size_t>(vtag - 1)];
}

}  // namespace

// ---- line plans for the travel day ----

int NachtbusMinuten(int minuten, int t) {
    if (t >= NachtMinuten || minuten < 0) return minuten;
    if (minuten >= TagMinuten) return minuten - TagMinuten;
    return minuten < NachtMinuten ? minuten : -1;
}

std::array<std::uint8_t, 4> NachtVorherStunden(const std::array<std::uint8_t, 4>& maske) {
    std::array<std::uint8_t, 4> ergebnis = maske;
    ergebnis[0] |= maske[3];  // hours 24..31 as 0..7
    return ergebnis;
}

std::int32_t VTagFurFahrttag(const std::string& linie, const TFahrtwunsch& wunsch) {
    switch (LinienVerkehrsmittel(linie)) {
        case vmNachtBus: return NachtVTagFurZeit(wunsch);
        case vmFussweg: return 1;
        default: return wunsch.Fahrttag.VTag;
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

bool LinienPlanVorhanden(const TPlanerUmgebung& umgebung, const std::string& linie, const TFahrtwunsch& wunsch) {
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

void LinienAnHaltestelle(const TPlanerUmgebung& umgebung, std::int32_t hst, int von, int bis,
                         TMyStringList& liste, const TSonderwunsche* wunsche, bool gegebenerTag,
                         int nachtNachVTag, int vtag, int nachtVorVTag, int zeit) {
    liste.Clear();
    const THStTabEintrag* eintrag = umgebung.HStTabelle ? umgebung.HStTabelle->FindEintrag(hst) : nullptr;
    if (!eintrag) return;
    const auto fenster = StundenMaske(von, bis);
    for (int i = 0; i < eintrag->Linien.Count(); ++i) {
        const THStTabBedLinie& linie = *eintrag->Linien.Items(i);
        if (wunsche && !wunsche->LinieErlaubt(linie.Linie, linie.Verkehrsmittel)) continue;
        const bool nachtbus = linie.Verkehrsmittel == vmNachtBus;
        bool dazu = false;
        if (von != -1) {
            int tag = vtag;
            const bool vorher = nachtbus && !gegebenerTag && zeit <= 1200;
            if (nachtbus && !gegebenerTag) tag = vorher ? nachtVorVTag : nachtNachVTag;
            const TStundenMaske* maske = MaskeFurVTag(linie, tag);
            dazu = maske && MaskenTreffen(vorher ? NachtVorherStunden(*maske) : *maske, fenster);
        } else {
            const TStundenMaske* maske = MaskeFurVTag(linie, vtag);
            dazu = nachtbus || (maske && MaskenTreffen(*maske, {0xFF, 0xFF, 0xFF, 0xFF}));
        }
        if (dazu) liste.Add(linie.Linie);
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
            if (nachtbus) m = NachtbusMinuten(m, t);
            if (m < 0 || (ankunft ? m > t || m <= beste : m < t || (beste >= 0 && m >= beste))) continue;
            if (rand == -1) rand = ankunft ? plan.StartHStPos(f, false) : plan.ZielHStPos(f, false);
            if (r == rand) continue;
            beste = m;
        }
    }
    return beste;
}

}  // namespace

int ErsteLetzteZeitAnHaltestelle(const TPlanerUmgebung& umgebung, int zeit, bool ankunft, std::int32_t hst,
                                 const TSonderwunsche* wunsche, int nachtVTag, int vtag) {
    int ergebnis = ankunft ? -1 : 3200;
    const THStTabEintrag* eintrag = umgebung.HStTabelle ? umgebung.HStTabelle->FindEintrag(hst) : nullptr;
    if (eintrag && umgebung.Gesamtfahrplan) {
        // A departure after one minute before the time (not below 0:00), an arrival before one minute after.
        const int grenze = ankunft ? HHMMZuMinuten(zeit) : std::max(1, HHMMZuMinuten(zeit));
        for (int i = 0; i < eintrag->Linien.Count(); ++i) {
            const THStTabBedLinie& linie = *eintrag->Linien.Items(i);
            if (wunsche && !wunsche->LinieErlaubt(linie.Linie, linie.Verkehrsmittel)) continue;
            const int tag = linie.Verkehrsmittel == vmNachtBus  ? nachtVTag
                            : linie.Verkehrsmittel == vmFussweg ? 1
                                                                : vtag;
            for (const char* richtung : {"", "H", "R"}) {
                const auto plan = umgebung.Gesamtfahrplan->LinienPlanHolen(linie.Linie + richtung, tag);
                if (!plan) continue;
                umgebung.Gesamtfahrplan->LinienPlanSperren(plan.get());
                if (plan->VMittel == vmFussweg) {
                    // A footpath can be walked at any time: one minute after (before) the time.
                    if (ankunft) {
                        const int z = plan->VorigeAnkunft(HHMMSumme(zeit, 1), hst);
                        if (z >= 0 && z > ergebnis) ergebnis = z;
                    } else {
                        const int z = plan->NachsteAbfahrt(std::max(0, HHMMDifferenz(zeit, 1)), hst);
                        if (z >= 0 && z < ergebnis) ergebnis = z;
                    }
                } else {
                    const int m = ErsteLetzteZeitImPlan(*plan, hst, grenze, ankunft);
                    if (m >= 0) {
                        const int z = MinutenZuHHMM(m);
                        if (ankunft ? z > ergebnis : z < ergebnis) ergebnis = z;
                    }
                }
                umgebung.Gesamtfahrplan->LinienPlanFreigeben(plan.get());
            }
        }
    }
    return ergebnis >= 0 && ergebnis <= 3199 ? ergebnis : -1;
}

// ---- change rows ----

bool UmsteigezeilenSuchen(const TPlanerUmgebung& umgebung, const std::string& andereLinie,
                          const TLinienPlan& plan, THStZeilen& zeilen, const TFahrtwunsch& wunsch, bool explizit,
                          bool aussteigen) {
    zeilen.Anzahl = 0;
    const std::string linie1 = LinieOhneRichtung(plan.Linie);
    const std::string linie2 = LinieOhneRichtung(andereLinie);
    const TExplizitUmsteigenRec* paar = nullptr;
    if (explizit && umgebung.ExplizitUmsteigen) paar = umgebung.ExplizitUmsteigen->FindLinienpaar(linie1, linie2);
    const int n = plan.GetHStAnz();
    for (int r = 1; r <= n && zeilen.Anzahl < TLinienPlan::MaxHSt; ++r) {
        if (!plan.EinOderAusstiegErlaubt(r, !aussteigen)) continue;
        const std::int32_t hst = plan.HStNummer[static_cast<std::size_t>(r)];
        bool passt = hst == wunsch.UberHSt && wunsch.UberHSt != 0;
        if (!passt) {
            const THaltestelle* halt = plan.GetHaltestelle(r);
            passt = halt && halt->HatLinie(linie1) && halt->HatLinie(linie2) && (!paar || paar->HST.Contains(hst)) &&
                    !wunsch.Sonderwunsche->UmsteigenAus(hst);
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

bool FahrtAnnehmbar(const TPlanerUmgebung& umgebung, const TLinienPlan& plan, TFahrtwunsch& wunsch, int fahrt,
                    int einstieg, int ausstieg) {
    if (!plan.IstFahrtAktiv(fahrt)) return false;
    if (plan.IstASTFahrt(fahrt) && !(wunsch.Sonderwunsche && wunsch.Sonderwunsche->MitAnrufAngeboten))
        return false;
    if (!FahrtVerkehrtAmFahrttag(umgebung, plan, wunsch.Fahrttag, fahrt, ausstieg, einstieg)) return false;
    return !plan.BedarfHalte.IstBedarfHalt(1, fahrt, einstieg) &&
           !plan.BedarfHalte.IstBedarfHalt(-1, fahrt, ausstieg);
}

void FahrtSuchen(const TPlanerUmgebung& umgebung, TFahrtwunsch& wunsch, const TFahrtSuchAnfrage& anfrage,
                 TFahrtSuchErgebnis& ergebnis) {
    const TLinienPlan& plan = *anfrage.Plan;
    const int einstieg = anfrage.Einstieg;
    const int ausstieg = anfrage.Ausstieg;
    const bool ankunft = anfrage.Ankunft;
    const int weiterFahrt = anfrage.WeiterFahrt;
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

    const int zeilen = plan.GetHStAnz();
    if (einstieg < 1 || einstieg > zeilen) {
        ergebnis.Status = TFahrtSuchErgebnis::EinstiegAusserhalb;
        return;
    }
    if (ausstieg < 1 || ausstieg > zeilen) {
        ergebnis.Status = TFahrtSuchErgebnis::AusstiegAusserhalb;
        return;
    }
    const int t = HHMMZuMinuten(anfrage.Zeit);
    const int tWeiter = HHMMZuMinuten(anfrage.WeiterZeit);
    TFahrttag& tag = wunsch.Fahrttag;

    if (plan.VMittel == vmFussweg) {
        const int ab = FahrtZeitMin(plan, 1, einstieg);
        const int an = FahrtZeitMin(plan, 1, ausstieg);
        const bool vorwaerts = ab >= 0 && an >= 0 && (ab < an || (ab == an && einstieg < ausstieg));
        if (!vorwaerts || !FahrtVerkehrtAmFahrttag(umgebung, plan, tag, 1, ausstieg, einstieg)) return;
        const int gehzeit = an - ab;
        if (!ankunft) {
            ergebnis.Abfahrt = MinutenZuHHMM(t);
            ergebnis.Ankunft = MinutenZuHHMM(t + gehzeit);
        } else {
            ergebnis.Ankunft = MinutenZuHHMM(t);
            ergebnis.Abfahrt = MinutenZuHHMM(t - gehzeit);
        }
        ergebnis.Status = TFahrtSuchErgebnis::Gefunden;
        ergebnis.Fahrt = 1;
        ergebnis.Fussnote1 = plan.GetFussnote1(1);
        ergebnis.PlanFussnote = plan.LinFussnote;
        ergebnis.Attribute = plan.GetAttribute(1);
        return;
    }

    const bool sofort = plan.BeideSortiert(einstieg, ausstieg);
    const bool nachtbus = plan.VMittel == vmNachtBus;
    // A trip's times where its cells let passengers board and alight; a night bus's as they meet the
    // requested time.
    const auto einstiegZeit = [&](int f) {
        const int m = FahrtEinstiegZeitMin(plan, f, einstieg);
        return nachtbus ? NachtbusMinuten(m, t) : m;
    };
    const auto ausstiegZeit = [&](int f) {
        const int m = FahrtAusstiegZeitMin(plan, f, ausstieg);
        return nachtbus ? NachtbusMinuten(m, t) : m;
    };
    const int n = plan.GetFahrtenAnzahl();
    int beste = 0, besteAb = -1, besteAn = -1;

    // The checks every candidate passes after its times, in this order.
    auto annehmbar = [&](int f, int ab, int an) {
        if (!FahrtAnnehmbar(umgebung, plan, wunsch, f, einstieg, ausstieg)) return false;
        if (nachtbus && ((ankunft ? an : ab) < NachtMinuten) != (t < NachtMinuten)) return false;
        return true;
    };

    // With the day timetable's table a row whose minutes rise leaves out the trips before the first one
    // at or after the time (after the last one at or before it, searching backwards) at once; the
    // trip to go on with may count at its own time.
    const TPlanTabelle* tabelle = nachtbus ? nullptr : anfrage.Tabelle;
    if (tabelle && !ankunft) {
        const TPlanTabelle::TFolge folge = tabelle->Folge(einstieg, true);
        int grenze = SuchGrenzeMinuten;
        for (int i = folge.ErsteAb(weiterFahrt != 0 ? std::min(t, tWeiter) : t); i < folge.Anzahl; ++i) {
            const int f = folge.Fahrt[i];
            const int ab = folge.Minuten[i];
            if (!(ab >= t || (f == weiterFahrt && ab >= tWeiter))) continue;
            const int an = tabelle->AusstiegMin(f, ausstieg);
            if (an < 0 || !(an > ab || (an == ab && ausstieg > einstieg)) || an >= grenze) continue;
            if (!annehmbar(f, ab, an)) continue;
            beste = f;
            besteAb = ab;
            besteAn = an;
            grenze = an;
            if (sofort) break;
        }
    } else if (tabelle) {
        const TPlanTabelle::TFolge folge = tabelle->Folge(ausstieg, false);
        int grenze = -1;
        for (int i = folge.EndeBis(weiterFahrt != 0 ? std::max(t, tWeiter) : t) - 1; i >= 0; --i) {
            const int f = folge.Fahrt[i];
            const int an = folge.Minuten[i];
            const int ab = tabelle->EinstiegMin(f, einstieg);
            if (ab < 0) continue;
            if (!(an <= t || (f == weiterFahrt && an <= tWeiter))) continue;
            if (!(an > ab || (an == ab && ausstieg > einstieg)) || ab <= grenze) continue;
            if (!annehmbar(f, ab, an)) continue;
            beste = f;
            besteAb = ab;
            besteAn = an;
            grenze = ab;
            if (sofort) break;
        }
    } else if (!ankunft) {
        int grenze = SuchGrenzeMinuten;
        for (int f = 1; f <= n; ++f) {
            const int ab = einstiegZeit(f);
            if (ab < 0 || !(ab >= t || (f == weiterFahrt && ab >= tWeiter))) continue;
            const int an = ausstiegZeit(f);
            if (an < 0 || !(an > ab || (an == ab && ausstieg > einstieg)) || an >= grenze) continue;
            if (!annehmbar(f, ab, an)) continue;
            beste = f;
            besteAb = ab;
            besteAn = an;
            grenze = an;
            if (sofort) break;
        }
    } else {
        int grenze = -1;
        for (int f = n; f >= 1; --f) {
            const int ab = einstiegZeit(f);
            if (ab < 0) continue;
            const int an = ausstiegZeit(f);
            if (an < 0 || !(an <= t || (f == weiterFahrt && an <= tWeiter))) continue;
            if (!(an > ab || (an == ab && ausstieg > einstieg)) || ab <= grenze) continue;
            if (!annehmbar(f, ab, an)) continue;
            beste = f;
            besteAb = ab;
            besteAn = an;
            grenze = ab;
            if (sofort) break;
        }
    }
    if (beste == 0) return;

    ergebnis.Status = TFahrtSuchErgebnis::Gefunden;
    ergebnis.Fahrt = beste;
    ergebnis.Abfahrt = MinutenZuHHMM(besteAb);
    ergebnis.Ankunft = MinutenZuHHMM(besteAn);
    if (anfrage.NurZeiten) return;
    ergebnis.Bedarfshalt = plan.BedarfHalte.IstBedarfHalt(1, beste, ausstieg);
    int letzte = 0, letzteZeit = -1;
    for (int r = 1; r <= zeilen; ++r) {
        const int z = FahrtZeitMin(plan, beste, r);
        if (z >= 0 && z >= letzteZeit && !plan.IstAnschlusszeile(r)) {
            letzte = r;
            letzteZeit = z;
        }
    }
    for (int r = 1; r <= zeilen; ++r) {
        if (r == letzte || !plan.IstZwischenzielFahrt(r)) continue;
        const int m = FahrtZeitMin(plan, beste, r);
        const int z = nachtbus ? NachtbusMinuten(m, t) : m;
        if (z > besteAb)
            ergebnis.Zwischenziele.Zeilen[static_cast<std::size_t>(ergebnis.Zwischenziele.Anzahl++)] =
                plan.ZugeordneteHStNummer[static_cast<std::size_t>(r)];
    }
    auto zweit = [&](int r) { return static_cast<std::int32_t>(plan.ZugeordneteHStNummer[static_cast<std::size_t>(r)]); };
    ergebnis.EinstiegFlags = plan.GetHStFlags(einstieg);
    ergebnis.EinstiegZweitHSt = zweit(einstieg);
    ergebnis.EinstiegAttribut = plan.HStAttribute.GetAttribut(einstieg);
    ergebnis.AusstiegFlags = plan.GetHStFlags(ausstieg);
    ergebnis.AusstiegZweitHSt = zweit(ausstieg);
    ergebnis.AusstiegAttribut = plan.HStAttribute.GetAttribut(ausstieg);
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
