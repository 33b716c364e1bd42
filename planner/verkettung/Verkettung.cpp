#include "planner/verkettung/Verkettung.h"

#include <algorithm>
#include <utility>

#include "foundation/zeit/Uhrzeit.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/grund/LinienKombination.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/verkettung/Vortagsfahrten.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/linien/Einstiegshinweise.h"
#include "timetable/linien/LinienVerkehrsmittel.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/tarif/TarifInfoLinienMerkmale.h"
#include "timetable/umsteigen/BarrierefreieSpitzumstiege.h"
#include "timetable/umsteigen/UmstZeitErhohungen.h"
#include "timetable/umsteigen/Umsteigezeiten.h"

namespace {

// Plans held at once by a pass; beyond that the held plans are let go before the next combination.
constexpr std::size_t MaxGehalteneLinien = 100;

// Line k (0-based) of the combination, as GetLinie(k + 1) gives it.
const std::string& KombiLinie(const TLinienKombination& kombination, int k) {
    static const std::string keine;
    return k < kombination.Linien.Count() ? kombination.Linien[k] : keine;
}

std::size_t HashMischen(std::size_t h, std::size_t wert) {
    return h ^ (wert + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

std::size_t GliederHash(std::size_t h, const TKettenGlied* glieder, std::size_t anzahl) {
    for (std::size_t i = 0; i < anzahl; ++i) {
        const TKettenGlied& g = glieder[i];
        for (const std::int32_t wert : {g.Einstieg, g.Ausstieg, g.StartHSt, g.ZielHSt})
            h = HashMischen(h, static_cast<std::size_t>(static_cast<std::uint32_t>(wert)));
    }
    return h;
}

// The combination's lines (as KombiLinie names them) and its chain of method A.
std::size_t NamenWegHash(const TLinienKombination& kombination) {
    std::size_t h = static_cast<std::size_t>(kombination.Anzahl);
    for (int k = 0; k < kombination.Anzahl; ++k)
        h = HashMischen(h, std::hash<std::string>{}(KombiLinie(kombination, k)));
    return GliederHash(h, kombination.Weg.data(), kombination.Weg.size());
}

}  // namespace

// ---- chain store ----

void TKetten::Leeren(int laenge) {
    FAnzahl = 0;
    FLaenge = std::max(laenge, 0);
    const std::size_t noetig = static_cast<std::size_t>(MaxKetten) * static_cast<std::size_t>(FLaenge);
    FGlieder.Mindestens(noetig);
    FPaare.Mindestens(noetig);
}

// ---- set-up ----

TVerkettung::TVerkettung(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch)
    : FUmgebung(umgebung), FWunsch(wunsch), FGeltungszeit(umgebung.Geltungszeit()) {
    if (!FUmgebung.Umsteigezeiten) FLeereUmsteigezeiten = std::make_unique<TUmsteigezeiten>();
    TagesfahrplanAbgleichen(FUmgebung);
}

TVerkettung::~TVerkettung() = default;

TVerkettung::TPassPlan* TVerkettung::PlanHolen(const std::string& linie) {
    auto it = FPlaene.find(linie);
    if (it == FPlaene.end()) {
        TPassPlan neu{LinienPlanFurFahrttag(FUmgebung, linie, FWunsch), nullptr};
        if (neu.Plan) neu.Tabelle = PlanTabelleFurFahrttag(FUmgebung, linie, FWunsch, *neu.Plan);
        it = FPlaene.emplace(linie, std::move(neu)).first;
    }
    return &it->second;
}

TVerkettung::TLinie* TVerkettung::LinieHolen(const std::string& name) {
    const auto [platz, neu] = FLinienNr.try_emplace(name, static_cast<int>(FPassLinien.size()));
    if (neu) {
        auto l = std::make_unique<TLinie>();
        l->Nr = platz->second;
        l->Name = name;
        l->OhneRichtung = LinieOhneRichtung(name);
        l->Richtung = LinienRichtung(name);
        if (l->Richtung.size() == 1 && name.back() != l->Richtung[0])
            l->Richtung.clear();  // "12h" keeps its h
        l->VMittel = static_cast<std::uint8_t>(LinienVerkehrsmittel(name));
        l->Merkmale = FUmgebung.LinienMerkmale ? FUmgebung.LinienMerkmale->Merkmale(l->OhneRichtung) : 0;
        l->Fahrrad =
            FUmgebung.LinienMerkmale && FUmgebung.LinienMerkmale->HatMerkmal(l->OhneRichtung, MerkmalFahrrad);
        FPassLinien.push_back(std::move(l));
    }
    TLinie& l = *FPassLinien[static_cast<std::size_t>(platz->second)];
    if (l.PlanStand != FPlaeneStand) {
        l.PassPlan = PlanHolen(name);
        l.Plan = l.PassPlan->Plan.get();
        l.PlanStand = FPlaeneStand;
    }
    if (l.Plan && !l.MitPlan) {
        l.Wahr = l.Plan->ExtLinie.empty() ? l.OhneRichtung : l.Plan->ExtLinie;
        l.MitPlan = true;
    }
    return &l;
}

bool TVerkettung::LinienVorbereiten(const TLinienKombination& kombination) {
    const int n = kombination.Anzahl;
    if (n < 1) return false;
    if (FPlaene.size() > MaxGehalteneLinien) {
        FPlaene.clear();
        ++FPlaeneStand;
    }
    FLinien.resize(static_cast<std::size_t>(n));
    if (FKandidaten.size() < FLinien.size()) FKandidaten.resize(FLinien.size());
    for (int k = 0; k < n; ++k) {
        TLinie* l = LinieHolen(kombination.GetLinie(k + 1));
        FLinien[static_cast<std::size_t>(k)] = l;
        if (!l->Plan) return false;
    }
    return true;
}

// ---- candidates and chains ----

bool TVerkettung::UmstiegeSuchen(int k) {
    TKandidaten& diese = FKandidaten[static_cast<std::size_t>(k)];
    TKandidaten& folgende = FKandidaten[static_cast<std::size_t>(k + 1)];
    // The change candidates of a pair of lines are the same for every combination of the pass that has
    // them: matched once.
    const TLinie& von = *FLinien[static_cast<std::size_t>(k)];
    const TLinie& nach = *FLinien[static_cast<std::size_t>(k + 1)];
    const auto [platz, frisch] = FUmsteigeKandidaten.try_emplace(
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(von.Nr)) << 32) |
        static_cast<std::uint32_t>(nach.Nr));
    std::vector<TUmsteigeKandidat>& kandidaten = platz->second;
    if (frisch) UmsteigeKandidatenSuchen(k, kandidaten);
    const int neu = static_cast<int>(kandidaten.size());
    for (int i = 0; i < neu; ++i) {
        const TUmsteigeKandidat& c = kandidaten[static_cast<std::size_t>(i)];
        diese.Ausstieg[static_cast<std::size_t>(i)] = c.Ausstieg;
        folgende.Einstieg[static_cast<std::size_t>(i)] = c.Einstieg;
        folgende.EinstiegHSt[static_cast<std::size_t>(i)] = c.HSt;
    }
    diese.AusAnzahl = neu;
    folgende.EinAnzahl = neu;
    return neu > 0;
}

void TVerkettung::UmsteigeKandidatenSuchen(int k, std::vector<TUmsteigeKandidat>& kandidaten) const {
    const TLinienPlan& plan = *FLinien[static_cast<std::size_t>(k)]->Plan;
    const TLinienPlan& naechster = *FLinien[static_cast<std::size_t>(k + 1)]->Plan;
    THStZeilen zeilen;
    UmsteigezeilenSuchen(FUmgebung, FLinien[static_cast<std::size_t>(k + 1)]->Name, plan, zeilen, FWunsch,
                         FWunsch.Sonderwunsche->ExplizitUmsteigen, true);
    // Each change row is matched in the next plan; a second match is a further change right after it,
    // taken while the arrays, the entries still to be matched included, hold fewer than 150.
    const int alt = zeilen.Anzahl;
    const int n = naechster.GetHStAnz();
    kandidaten.clear();
    for (int i = 0; i < alt; ++i) {
        const std::int32_t ausstieg = zeilen.Zeilen[static_cast<std::size_t>(i)];
        const std::int32_t hst = plan.HStNummer[static_cast<std::size_t>(ausstieg)];
        bool erster = true;
        for (int r = 1; r <= n; ++r) {
            if (naechster.HStNummer[static_cast<std::size_t>(r)] != hst) continue;
            if (r < n && naechster.IstGleicherHaltepunkt(r, r + 1)) continue;
            if (naechster.IstNurAussteigen(r)) continue;
            const int neu = static_cast<int>(kandidaten.size());
            if (!erster && neu + (alt - i - 1) >= TKandidaten::Max) break;
            kandidaten.push_back({ausstieg, r, hst});
            erster = false;
        }
    }
}

bool TVerkettung::WegPasst(const std::vector<TKettenGlied>& weg) const {
    const int n = static_cast<int>(FLinien.size());
    if (static_cast<int>(weg.size()) != n || n == 0) return false;
    const std::int32_t start = FWunsch.Start ? FWunsch.Start->Nummer : 0;
    const std::int32_t ziel = FWunsch.Ziel ? FWunsch.Ziel->Nummer : 0;
    if (weg.front().StartHSt != start || weg.back().ZielHSt != ziel) return false;
    for (int k = 0; k < n; ++k) {
        const TKettenGlied& g = weg[static_cast<std::size_t>(k)];
        const TLinienPlan& plan = *FLinien[static_cast<std::size_t>(k)]->Plan;
        const auto gueltig = [&plan](std::int32_t zeile, std::int32_t hst) {
            return zeile >= 1 && zeile <= plan.GetHStAnz() &&
                   plan.HStNummer[static_cast<std::size_t>(zeile)] == hst;
        };
        if (!gueltig(g.Einstieg, g.StartHSt) || !gueltig(g.Ausstieg, g.ZielHSt)) return false;
        if (k > 0 && weg[static_cast<std::size_t>(k - 1)].ZielHSt != g.StartHSt) return false;
    }
    return KetteGueltig(weg.data());
}

bool TVerkettung::KettenBilden(const TLinienKombination& kombination, const bool* abbrechen) {
    ++FKombinationNr;
    FKetten.Leeren(0);
    if (!LinienVorbereiten(kombination)) return false;
    const int n = static_cast<int>(FLinien.size());
    FKetten.Leeren(n);
    const std::int32_t start = FWunsch.Start ? FWunsch.Start->Nummer : 0;
    const std::int32_t ziel = FWunsch.Ziel ? FWunsch.Ziel->Nummer : 0;
    THStZeilen zeilen;

    // The chain search method A rode comes first: the other ways of riding the lines may be more than
    // the store holds before it would be reached.
    FVorgabeKette = WegPasst(kombination.Weg);
    if (FVorgabeKette) {
        std::copy(kombination.Weg.begin(), kombination.Weg.end(), FKetten.Anhaengen());
        std::fill_n(FKetten.LetztePaare(), n, -1);
    }

    TKandidaten& erste = FKandidaten[0];
    FLinien[0]->Plan->HStZeilen(start, 1, zeilen);
    erste.EinAnzahl = zeilen.Anzahl;
    for (int i = 0; i < zeilen.Anzahl; ++i) {
        erste.Einstieg[static_cast<std::size_t>(i)] = zeilen.Zeilen[static_cast<std::size_t>(i)];
        erste.EinstiegHSt[static_cast<std::size_t>(i)] = start;
    }
    const bool weiter = [&] {
        if (erste.EinAnzahl == 0) return false;
        TKandidaten& letzte = FKandidaten[static_cast<std::size_t>(n - 1)];
        FLinien[static_cast<std::size_t>(n - 1)]->Plan->HStZeilen(ziel, 0, zeilen);
        if (zeilen.Anzahl == 0) return false;
        for (int k = 0; k + 1 < n; ++k)
            if (!UmstiegeSuchen(k)) return false;
        letzte.AusAnzahl = zeilen.Anzahl;
        std::copy_n(zeilen.Zeilen.begin(), zeilen.Anzahl, letzte.Ausstieg.begin());
        return true;
    }();
    if (weiter) {
        FMitPaaren = PaareNummerieren();
        KettenAufzaehlen(abbrechen);
    }
    return FKetten.Anzahl() > 0;
}

bool TVerkettung::PaareNummerieren() {
    const int n = FKetten.Laenge();
    if (n > MaxLinien) return false;
    const auto u = [](std::int32_t wert) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(wert));
    };
    for (int k = 0; k < n; ++k) {
        const TKandidaten& c = FKandidaten[static_cast<std::size_t>(k)];
        const std::int64_t anzahl = std::int64_t{c.EinAnzahl} * c.AusAnzahl;
        if (anzahl > MaxPaare) return false;
        const int vorher = k > 0 ? FLinien[static_cast<std::size_t>(k - 1)]->Nr + 1 : 0;
        const int nachher = k + 1 < n ? FLinien[static_cast<std::size_t>(k + 1)]->Nr + 1 : 0;
        const auto [block, neu] =
            FPlatzBloecke.Holen({u(vorher), u(FLinien[static_cast<std::size_t>(k)]->Nr), u(nachher)});
        if (neu && FGliedPlaetze.size() + static_cast<std::size_t>(anzahl) > MaxPlaetze) {
            block->Anzahl = -1;  // as many slots as there may be: none for this triple
        } else if (neu) {
            block->Anfang = static_cast<std::int32_t>(FGliedPlaetze.size());
            block->Anzahl = static_cast<std::int32_t>(anzahl);
            FGliedPlaetze.resize(FGliedPlaetze.size() + static_cast<std::size_t>(anzahl));
        }
        if (block->Anzahl != anzahl) return false;
        FPaarBasis[static_cast<std::size_t>(k)] = block->Anfang;
    }
    return true;
}

bool TVerkettung::KetteGueltig(const TKettenGlied* kette) const {
    const int n = FKetten.Laenge();
    if (FWunsch.UberHSt != 0) {
        for (int k = 0; k < n; ++k)
            if (kette[k].StartHSt == kette[k].ZielHSt && kette[k].Einstieg == kette[k].Ausstieg) return false;
        return true;
    }
    for (int k = 0; k < n; ++k)
        for (int j = k; j < n; ++j)
            if (kette[k].StartHSt == kette[j].ZielHSt) return false;
    return true;
}

inline bool TVerkettung::ZiffernMoeglich(const std::array<int, MaxLinien>& ziffern, int m) const {
    const TKandidaten& c = FKandidaten[static_cast<std::size_t>(m)];
    const std::int32_t hst = c.EinstiegHSt[static_cast<std::size_t>(ziffern[static_cast<std::size_t>(m)])];
    if (m == 0) return FWunsch.UberHSt != 0 || hst != (FWunsch.Ziel ? FWunsch.Ziel->Nummer : 0);
    // Setting digit m completes leg m - 1 (it alights where leg m boards).
    const TKandidaten& vorige = FKandidaten[static_cast<std::size_t>(m - 1)];
    const auto d = static_cast<std::size_t>(ziffern[static_cast<std::size_t>(m - 1)]);
    if (FWunsch.UberHSt != 0)
        return !(vorige.EinstiegHSt[d] == hst &&
                 vorige.Einstieg[d] ==
                     vorige.Ausstieg[static_cast<std::size_t>(ziffern[static_cast<std::size_t>(m)])]);
    // Without a via stop a chain never boards twice at one stop nor at the destination: the alighting
    // stop of every leg is the boarding stop of the next, and the last one is the destination. The legs
    // before leg m are those of the digits before it (FKettenZiffern).
    if (hst == (FWunsch.Ziel ? FWunsch.Ziel->Nummer : 0)) return false;
    for (int i = 0; i < m; ++i)
        if (FKettenZiffern[static_cast<std::size_t>(i)].StartHSt == hst) return false;
    return true;
}

inline void TVerkettung::ZifferSetzen(const std::array<int, MaxLinien>& ziffern, int m) {
    const TKandidaten& c = FKandidaten[static_cast<std::size_t>(m)];
    const auto d = static_cast<std::size_t>(ziffern[static_cast<std::size_t>(m)]);
    TKettenGlied& glied = FKettenZiffern[static_cast<std::size_t>(m)];
    glied.Einstieg = c.Einstieg[d];
    glied.StartHSt = c.EinstiegHSt[d];
    if (FMitPaaren) {
        const auto i = static_cast<std::size_t>(m);
        FPaarZeile[i] = FPaarBasis[i] + static_cast<std::int32_t>(d) * c.AusAnzahl;
        if (m > 0) FPaarZiffern[i - 1] = FPaarZeile[i - 1] + static_cast<std::int32_t>(d);
    } else if (m > 0) {
        FPaarZiffern[static_cast<std::size_t>(m - 1)] = -1;
    }
    if (m == 0) return;
    TKettenGlied& vorher = FKettenZiffern[static_cast<std::size_t>(m - 1)];
    vorher.Ausstieg = FKandidaten[static_cast<std::size_t>(m - 1)].Ausstieg[d];
    vorher.ZielHSt = c.EinstiegHSt[d];
}

inline bool TVerkettung::ZeitUm() {
    if (FZeitUm) return true;
    if (FZeitgrenze <= 0) return false;
    FZeitUm = (FTakt.Jetzt() - FStartzeit) * 86400.0 > FZeitgrenze;
    return FZeitUm;
}

void TVerkettung::KettenAufzaehlen(const bool* abbrechen) {
    const int n = FKetten.Laenge();
    // One digit per line: digit 0 the boarding row of line 1, digit k the change from line k to k + 1;
    // the last digit runs fastest. A digit whose setting makes every chain through it one that would be
    // dropped is passed over with everything behind it: the chains kept, and their order, are those of
    // trying every setting, but a long combination that rides back and forth over few stops no longer
    // tries the settings of all its digits one by one. Where many settings lead nowhere only at their
    // last digits, MaxSchritte ends the enumeration with the chains found by then.
    std::array<int, MaxLinien> ziffern{};
    if (n > MaxLinien) return;
    FTakt.Schritt();
    if (ZeitUm()) return;
    int schritte = 0;
    int m = 0;
    for (;;) {
        if (ziffern[static_cast<std::size_t>(m)] >= FKandidaten[static_cast<std::size_t>(m)].EinAnzahl) {
            if (m == 0) return;
            ++ziffern[static_cast<std::size_t>(--m)];
            continue;
        }
        if (++schritte % PruefSchritte == 0 && (schritte >= MaxSchritte || Abgebrochen(abbrechen))) return;
        if (!ZiffernMoeglich(ziffern, m)) {
            ++ziffern[static_cast<std::size_t>(m)];
            continue;
        }
        ZifferSetzen(ziffern, m);
        if (m + 1 < n) {
            ziffern[static_cast<std::size_t>(++m)] = 0;
            continue;
        }
        if (!LetzteZifferAufzaehlen() || Abgebrochen(abbrechen)) return;
        ++ziffern[static_cast<std::size_t>(m)];
    }
}

inline bool TVerkettung::Abgebrochen(const bool* abbrechen) {
    FTakt.Schritt();
    return (abbrechen && *abbrechen) || ZeitUm();
}

inline bool TVerkettung::LetzteZifferAufzaehlen() {
    const int n = FKetten.Laenge();
    const TKandidaten& letzte = FKandidaten[static_cast<std::size_t>(n - 1)];
    const std::int32_t ziel = FWunsch.Ziel ? FWunsch.Ziel->Nummer : 0;
    TKettenGlied& l = FKettenZiffern[static_cast<std::size_t>(n - 1)];
    l.ZielHSt = ziel;
    for (int j = 0; j < letzte.AusAnzahl; ++j) {
        TKettenGlied* kette = FKetten.Anhaengen();
        if (!kette) return false;
        l.Ausstieg = letzte.Ausstieg[static_cast<std::size_t>(j)];
        FPaarZiffern[static_cast<std::size_t>(n - 1)] =
            FMitPaaren ? FPaarZeile[static_cast<std::size_t>(n - 1)] + j : -1;
        // (A chain has a few legs: copied one by one.)
        std::int32_t* paare = FKetten.LetztePaare();
        for (int k = 0; k < n; ++k) {
            kette[k] = FKettenZiffern[static_cast<std::size_t>(k)];
            paare[k] = FPaarZiffern[static_cast<std::size_t>(k)];
        }
        // The digits passed ZiffernMoeglich, which is KetteGueltig for every leg but the last one: without
        // a via stop every boarding stop differs from the others and from the destination, so the chain is
        // valid; with one, the last leg must not board and alight at the same row of the same stop. A
        // chain already taken as method A's is not taken twice.
        const bool gueltig = FWunsch.UberHSt == 0 || l.StartHSt != l.ZielHSt || l.Einstieg != l.Ausstieg;
        if (!gueltig || (FVorgabeKette && std::equal(kette, kette + n, FKetten.Kette(0))))
            FKetten.LetzteVerwerfen();
        if (FKetten.Voll()) return false;
    }
    return true;
}

// ---- journeys along a chain ----

TVerkettung::TUmstiegsAntwort TVerkettung::Umsteigezeit(int k, std::int32_t hst, int zeit) {
    // The chains of a pass change at the same stops between the same lines at the same times again and
    // again.
    const TSchluessel schluessel{
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(hst)) << 32) |
            static_cast<std::uint32_t>(zeit),
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(FLinien[static_cast<std::size_t>(k)]->Nr))
         << 32) |
            static_cast<std::uint32_t>(FLinien[static_cast<std::size_t>(k + 1)]->Nr)};
    const auto [platz, neu] = FUmstiegsMinuten.Holen(schluessel);
    if (neu) {
        platz->Umstieg = UmsteigezeitNachRegeln(k, hst, zeit);
        platz->Danach = HHMMSumme(zeit, platz->Umstieg.Minuten);
        platz->Davor = HHMMDifferenz(zeit, platz->Umstieg.Minuten);
    }
    return *platz;
}

TVerkettung::TUmstieg TVerkettung::UmsteigezeitNachRegeln(int k, std::int32_t hst, int zeit) const {
    const TLinie& an = *FLinien[static_cast<std::size_t>(k)];
    const TLinie& ab = *FLinien[static_cast<std::size_t>(k + 1)];
    const TUmsteigezeiten& tabelle =
        FUmgebung.Umsteigezeiten ? *FUmgebung.Umsteigezeiten : *FLeereUmsteigezeiten;
    const std::int32_t basis =
        FUmgebung.UmstZeitErhohungen ? FUmgebung.UmstZeitErhohungen->ErhohungFurHSt(hst) : 0;
    const std::int32_t standard = FUmgebung.Erweitert ? FUmgebung.Erweitert->StdUmsteigezeit : 1;
    const TUmsteigezeiten::TAntwort a =
        tabelle.Umsteigezeit({hst, an.Name, ab.Name, an.VMittel, ab.VMittel, zeit, basis, standard,
                              FWunsch.Sonderwunsche->UmstZeitFaktor});
    TUmstieg u;
    u.Minuten = a.Minuten;
    u.OhneErh = a.SkalierteMinuten;
    u.Standard = a.StandardVerwendet;
    return u;
}

std::unique_ptr<TTeilFahrt> TVerkettung::TeilFahrtBilden(int k, const TKettenGlied& glied,
                                                         const TFahrtSuchErgebnis& e) const {
    const TLinie& l = *FLinien[static_cast<std::size_t>(k)];
    const bool letzte = k + 1 == static_cast<int>(FLinien.size());
    auto teil = std::make_unique<TTeilFahrt>();
    teil->TFStartHSt = glied.StartHSt;
    teil->TFZielHSt = glied.ZielHSt;
    teil->TFStartWHSt = e.EinstiegZweitHSt;
    teil->TFZielWHSt = e.AusstiegZweitHSt;
    teil->TFAnfPos = glied.Einstieg;
    teil->TFEndPos = glied.Ausstieg;
    teil->TFFahrtNr = PlanFahrtNr(e.Fahrt);  // a trip of the day before: its number in that day's plan
    teil->TFVortag = IstVortagsFahrt(e.Fahrt);
    teil->TFLinie = l.OhneRichtung;
    teil->TFLinienrichtung = l.Richtung;
    teil->TFLinie_Wahr = l.Wahr;
    teil->TFLinie_VMittel = l.VMittel;
    teil->TFStartzeit = e.Abfahrt;
    teil->TFZielzeit = e.Ankunft;
    teil->TFEndstation = e.LetzteErstHSt;
    teil->TFWEndstation = e.LetzteZweitHSt;
    teil->TFEndHB = e.LetzteFlags;
    teil->TFFussnote = e.Fussnote1;
    teil->TFLinFussnote = e.PlanFussnote;
    if (FUmgebung.Einstiegshinweise) {
        static const std::string keine;
        teil->TFEinstieg = FUmgebung.Einstiegshinweise->EinstiegsOrt(
            glied.StartHSt, glied.ZielHSt, FUmgebung.EinstiegshinweisUmdrehen,
            letzte ? keine : FLinien[static_cast<std::size_t>(k + 1)]->Name, l.Name);
    }
    const bool fussweg = l.VMittel == vmFussweg;
    const bool stufenlos =
        (l.Merkmale & MerkmalNiederflur) != 0 || fussweg || (e.FahrtByte & TLinienPlan::FahrtNiederflur) != 0;
    const std::int32_t frei = stufenlos ? TTeilFahrt::HBBarrierefrei : 0;
    teil->TFAbHB = e.EinstiegFlags | frei;
    teil->TFAnHB = e.AusstiegFlags | frei;
    teil->TFLB = ((l.Merkmale & MerkmalFahrrad) != 0 || fussweg ? TTeilFahrt::LBFahrrad : 0) +
                 ((l.Merkmale & MerkmalWLAN) != 0 ? TTeilFahrt::LBWLAN : 0);
    teil->TFFahrtByte = e.FahrtByte;
    teil->TFAnBedHaltAus = e.Bedarfshalt;
    for (int i = 0; i < e.Zwischenziele.Anzahl; ++i)
        teil->TFZwischenZiele.Add(e.Zwischenziele.Zeilen[static_cast<std::size_t>(i)]);
    teil->TFFahrtAttribute = e.Attribute;
    teil->TFAbHStAttribute = e.EinstiegAttribut;
    teil->TFAnHStAttribute = e.AusstiegAttribut;
    return teil;
}

void TVerkettung::FahrtBeginnen(TFahrt& fahrt) const {
    fahrt.Clear();
    OrteSetzen(fahrt);
}

void TVerkettung::OrteSetzen(TFahrt& fahrt) const {
    fahrt.Start->Assign(FWunsch.Start.get());
    fahrt.Ziel->Assign(FWunsch.Ziel.get());
    fahrt.UberHSt = FWunsch.UberHSt;
}

TFahrtSuchAnfrage TVerkettung::Anfrage(int k, const TKettenGlied& glied, bool ankunft,
                                       const TGliedZeit& z) const {
    const TLinie& l = *FLinien[static_cast<std::size_t>(k)];
    TFahrtSuchAnfrage anfrage;
    anfrage.Plan = l.Plan;
    anfrage.Tabelle = l.PassPlan->Tabelle.get();
    anfrage.Einstieg = glied.Einstieg;
    anfrage.Ausstieg = glied.Ausstieg;
    anfrage.Zeit = z.Zeit;
    anfrage.Ankunft = ankunft;
    anfrage.WeiterFahrt = z.Weiter;
    anfrage.WeiterZeit = z.WeiterZeit;
    return anfrage;
}

inline bool TVerkettung::FahrtFinden(int k, const TKettenGlied& glied, bool ankunft, TGliedZeit& z,
                                     std::int32_t paar) {
    // The chains of a pass share legs, and a leg asked at the same time finds the same trip: the answers
    // are kept for the pass (not those that go on with a trip through the via stop), the last two of a leg
    // and direction in its slot as well.
    if (paar >= 0 && z.Weiter == 0 && z.WeiterZeit == -1) {
        TGliedPlatz::TRichtung& slot =
            FGliedPlaetze[static_cast<std::size_t>(paar)].Richtung[ankunft ? 1 : 0];
        int antwort = -1;
        if (slot.Zeit[0] == z.Zeit) {
            antwort = slot.Antwort[0];
        } else if (slot.Zeit[1] == z.Zeit && slot.Antwort[1] >= 0) {
            antwort = slot.Antwort[1];
            slot.Vorn(z.Zeit, antwort);
        }
        if (antwort >= 0) {
            z.Antwort = antwort;
            const TFahrtAntwort& a = FFahrtAntworten[static_cast<std::size_t>(antwort)];
            z.Fahrt = a.Fahrt;
            z.Abfahrt = a.Abfahrt;
            z.Ankunft = a.Ankunft;
            return a.Gefunden;
        }
    }
    return FahrtAusTabelle(k, glied, ankunft, z, paar);
}

bool TVerkettung::FahrtAusTabelle(int k, const TKettenGlied& glied, bool ankunft, TGliedZeit& z,
                                  std::int32_t paar) {
    z.Antwort = -1;
    if (z.Weiter != 0 || z.WeiterZeit != -1) return FahrtNachschlagen(k, glied, ankunft, z);
    const auto u = [](std::int32_t wert) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(wert));
    };
    const auto [platz, neu] =
        FGefundeneFahrten.Holen({(u(z.Zeit) << 32) | u(FLinien[static_cast<std::size_t>(k)]->Nr),
                                 (u(glied.Einstieg) << 32) | (u(glied.Ausstieg) << 1) | (ankunft ? 1u : 0u),
                                 (u(glied.StartHSt) << 32) | u(glied.ZielHSt)});
    if (neu) {
        *platz = static_cast<int>(FFahrtAntworten.size());
        FFahrtAntworten.emplace_back();
    }
    z.Antwort = *platz;
    if (paar >= 0)
        FGliedPlaetze[static_cast<std::size_t>(paar)].Richtung[ankunft ? 1 : 0].Vorn(z.Zeit, z.Antwort);
    if (neu) return FahrtNachschlagen(k, glied, ankunft, z);
    const TFahrtAntwort& a = FFahrtAntworten[static_cast<std::size_t>(z.Antwort)];
    z.Fahrt = a.Fahrt;
    z.Abfahrt = a.Abfahrt;
    z.Ankunft = a.Ankunft;
    return a.Gefunden;
}

bool TVerkettung::FahrtNachschlagen(int k, const TKettenGlied& glied, bool ankunft, TGliedZeit& z) {
    TFahrtSuchAnfrage anfrage = Anfrage(k, glied, ankunft, z);
    anfrage.NurZeiten = true;
    FahrtSuchen(FUmgebung, FWunsch, anfrage, FErgebnis);
    const bool gefunden = FErgebnis.Status == TFahrtSuchErgebnis::Gefunden;
    z.Fahrt = FErgebnis.Fahrt;
    z.Abfahrt = FErgebnis.Abfahrt;
    z.Ankunft = FErgebnis.Ankunft;
    if (z.Antwort >= 0) {
        TFahrtAntwort& a = FFahrtAntworten[static_cast<std::size_t>(z.Antwort)];
        a.Gefunden = gefunden;
        a.Fahrt = FErgebnis.Fahrt;
        a.Abfahrt = FErgebnis.Abfahrt;
        a.Ankunft = FErgebnis.Ankunft;
    }
    return gefunden;
}

TVerkettung::TUmstiegsAntwort TVerkettung::UmstiegMerken(const TGliedZeit& g, int partner, int von,
                                                         std::int32_t hst, int zeit) {
    const TUmstiegsAntwort u = Umsteigezeit(von, hst, zeit);
    if (g.Antwort >= 0) {
        TFahrtAntwort& a = FFahrtAntworten[static_cast<std::size_t>(g.Antwort)];
        a.Umstieg = u;
        a.UmstiegLinie = partner;
        a.UmstiegHSt = hst;
    }
    return u;
}

int TVerkettung::ZeitenBilden(bool ankunft, int zeit, const TKettenGlied* kette) {
    const int n = static_cast<int>(FLinien.size());
    if (n < 1 || FKetten.Laenge() != n) return -1;
    // Chains of a combination follow one another with the same first legs (the last digit of the
    // enumeration runs fastest): legs from the start side that equal those of the last build in this
    // direction from the same time were ridden the same way and are kept. Backwards, the first legs are
    // the last ones ridden: once the build asks one of them what the last build asked it, it goes on as
    // that build went on.
    TLetzterBau& letzter = FLetzterBau[ankunft ? 1 : 0];
    std::vector<TGliedZeit>& z = letzter.Z;
    const std::int32_t* paare = FKetten.PaareVon(kette);
    int gleich = 0;
    int gleichUnten = 0;
    if (letzter.Kombination == FKombinationNr && static_cast<int>(z.size()) == n) {
        const TKettenGlied* vorige = letzter.Glieder;
        if (letzter.Zeit == zeit) {
            if (ankunft)
                while (gleich < letzter.Fertig && kette[n - 1 - gleich] == vorige[n - 1 - gleich]) ++gleich;
            else
                while (gleich < letzter.Fertig && kette[gleich] == vorige[gleich]) ++gleich;
        }
        if (ankunft)
            while (gleichUnten < n && kette[gleichUnten] == vorige[gleichUnten]) ++gleichUnten;
    }
    if (static_cast<int>(z.size()) != n) z.resize(static_cast<std::size_t>(n));
    const int status = ankunft ? ZeitenRueckwaerts(zeit, kette, paare, z, gleich, gleichUnten, letzter.Status)
                               : ZeitenVorwaerts(zeit, kette, paare, z, gleich);
    BauMerken(letzter, ankunft, zeit, kette, paare != nullptr, status);
    return status;
}

inline void TVerkettung::BauMerken(TLetzterBau& letzter, bool ankunft, int zeit, const TKettenGlied* kette,
                                   bool imVorrat, int status) const {
    const int n = static_cast<int>(FLinien.size());
    // (A chain longer than the kept one is not taken over.)
    letzter.Kombination = n <= MaxLinien ? FKombinationNr : -1;
    letzter.Zeit = zeit;
    if (imVorrat) {
        letzter.Glieder = kette;
    } else {
        std::copy_n(kette, std::min(n, MaxLinien), letzter.Kette.begin());
        letzter.Glieder = letzter.Kette.data();
    }
    letzter.Fertig = status == Erfolg ? n : ankunft ? n + status : -status - 1;
    letzter.Status = status;
}

inline int TVerkettung::ZeitenVorwaerts(int zeit, const TKettenGlied* kette, const std::int32_t* paare,
                                        std::vector<TGliedZeit>& z, int ab) {
    const int n = static_cast<int>(FLinien.size());
    const std::int32_t via = FWunsch.UberHSt;
    int t = zeit;
    int weiter = 0;
    int weiterZeit = -1;
    TUmstieg vor;
    if (ab > 0 && ab < n) {
        // The last build rode leg ab - 1 the same way and worked out what follows it.
        const TGliedZeit& g = z[static_cast<std::size_t>(ab - 1)];
        t = g.FolgeZeit;
        weiter = g.FolgeWeiter;
        weiterZeit = g.FolgeWeiterZeit;
        vor = g.FolgeUmstieg;
    }
    for (int k = ab; k < n; ++k) {
        TGliedZeit& g = z[static_cast<std::size_t>(k)];
        g.Zeit = t;
        g.Weiter = weiter;
        g.WeiterZeit = weiterZeit;
        if (!FahrtFinden(k, kette[k], false, g, paare ? paare[k] : -1)) return -(k + 1);
        g.Umstieg = vor;
        if (k + 1 == n) break;
        // The change after leg k and what the lookup of leg k + 1 is asked.
        const TKettenGlied& glied = kette[k];
        const int partner = FLinien[static_cast<std::size_t>(k + 1)]->Nr;
        const TUmstiegsAntwort& u = AntwortUmstieg(g, partner, glied.ZielHSt)
                                        ? FFahrtAntworten[static_cast<std::size_t>(g.Antwort)].Umstieg
                                        : UmstiegMerken(g, partner, k, glied.ZielHSt, g.Ankunft);
        vor = u.Umstieg;
        t = u.Danach;
        // Through the via stop on the same line the journey stays on the vehicle.
        const bool bleiben =
            via != 0 && glied.ZielHSt == via &&
            FLinien[static_cast<std::size_t>(k)]->Name == FLinien[static_cast<std::size_t>(k + 1)]->Name;
        weiter = bleiben ? g.Fahrt : 0;
        weiterZeit = bleiben ? g.Ankunft : -1;
        g.FolgeZeit = t;
        g.FolgeWeiter = weiter;
        g.FolgeWeiterZeit = weiterZeit;
        g.FolgeUmstieg = vor;
    }
    return Erfolg;
}

inline int TVerkettung::ZeitenRueckwaerts(int zeit, const TKettenGlied* kette, const std::int32_t* paare,
                                          std::vector<TGliedZeit>& z, int ab, int gleichUnten,
                                          int letzterStatus) {
    const int n = static_cast<int>(FLinien.size());
    const std::int32_t via = FWunsch.UberHSt;
    int t = zeit;
    int weiter = 0;
    int weiterZeit = -1;
    const int unten = n - ab;  // the lowest leg taken over
    if (ab > 0 && unten > 0) {
        // The last build rode leg unten the same way and worked out the change into it and what follows.
        const TGliedZeit& g = z[static_cast<std::size_t>(unten)];
        t = g.FolgeZeit;
        weiter = g.FolgeWeiter;
        weiterZeit = g.FolgeWeiterZeit;
    }
    // The lowest leg the last build asked (a leg below it holds older numbers).
    const int letzteUnterste = letzterStatus == Erfolg ? 0 : -letzterStatus - 1;
    for (int k = unten - 1; k >= 0; --k) {
        TGliedZeit& g = z[static_cast<std::size_t>(k)];
        if (k < gleichUnten && k >= letzteUnterste && g.Zeit == t && g.Weiter == weiter &&
            g.WeiterZeit == weiterZeit)
            return letzterStatus;
        g.Zeit = t;
        g.Weiter = weiter;
        g.WeiterZeit = weiterZeit;
        if (!FahrtFinden(k, kette[k], true, g, paare ? paare[k] : -1)) return -(k + 1);
        if (k == 0) {
            g.Umstieg = TUmstieg{0, 0, false};
            break;
        }
        // The change into leg k and what the lookup of leg k - 1 is asked.
        const std::int32_t hst = kette[k - 1].ZielHSt;
        const int partner = FLinien[static_cast<std::size_t>(k - 1)]->Nr;
        const TUmstiegsAntwort& u = AntwortUmstieg(g, partner, hst)
                                        ? FFahrtAntworten[static_cast<std::size_t>(g.Antwort)].Umstieg
                                        : UmstiegMerken(g, partner, k - 1, hst, g.Abfahrt);
        g.Umstieg = u.Umstieg;
        t = u.Davor;
        const bool bleiben =
            via != 0 && hst == via &&
            FLinien[static_cast<std::size_t>(k - 1)]->Name == FLinien[static_cast<std::size_t>(k)]->Name;
        weiter = bleiben ? g.Fahrt : 0;
        weiterZeit = bleiben ? g.Abfahrt : -1;
        g.FolgeZeit = t;
        g.FolgeWeiter = weiter;
        g.FolgeWeiterZeit = weiterZeit;
    }
    return Erfolg;
}

int TVerkettung::VorlageHolen(int k, const TKettenGlied& glied, bool ankunft, const TGliedZeit& g,
                              std::int32_t abHB, std::int32_t anHB) {
    // The chains of a pass share legs: a leg is made once by the lookup (its content follows from the
    // lines, the rows and stops, the trip found with its times, for a night bus the requested time, and the
    // extra bits; numbers beyond the key's fields get a template of their own).
    const int n = static_cast<int>(FLinien.size());
    const int naechste = k + 1 < n ? FLinien[static_cast<std::size_t>(k + 1)]->Nr + 1 : 0;
    const int linie = FLinien[static_cast<std::size_t>(k)]->Nr;
    const bool nachtbus = FLinien[static_cast<std::size_t>(k)]->Plan->VMittel == vmNachtBus;
    const auto feld = [](std::int32_t wert, std::int32_t grenze) { return wert >= 0 && wert < grenze; };
    const bool teilbar = feld(g.Abfahrt, 1 << 16) && feld(g.Ankunft, 1 << 16) && feld(g.Fahrt, 1 << 16) &&
                         feld(glied.Einstieg, 1 << 8) && feld(glied.Ausstieg, 1 << 8) &&
                         feld(glied.StartHSt, 1 << 16) && feld(glied.ZielHSt, 1 << 16) &&
                         feld(linie, 1 << 16) && feld(naechste, 1 << 16) && feld(g.Zeit, 1 << 16);
    int* nr = nullptr;
    if (teilbar) {
        const auto u = [](std::int32_t wert) {
            return static_cast<std::uint64_t>(static_cast<std::uint32_t>(wert));
        };
        const TSchluessel schluessel{
            (u(g.Abfahrt) << 48) | (u(g.Ankunft) << 32) | (u(g.Fahrt) << 16) | (u(glied.Einstieg) << 8) |
                u(glied.Ausstieg),
            (u(glied.StartHSt) << 48) | (u(glied.ZielHSt) << 32) | (u(linie) << 16) | u(naechste),
            ((nachtbus ? u(g.Zeit) + 1 : 0) << 2) | (abHB != 0 ? 2u : 0u) | (anHB != 0 ? 1u : 0u)};
        const auto [platz, neu] = FVorlagenNr.Holen(schluessel);
        if (!neu) return *platz;
        nr = platz;
    }
    // The lookup of the numbers again, for everything else the leg shows of its trip.
    FahrtSuchen(FUmgebung, FWunsch, Anfrage(k, glied, ankunft, g), FErgebnis);
    TVorlage vorlage{TeilFahrtBilden(k, glied, FErgebnis), FLinien[static_cast<std::size_t>(k)]->Fahrrad, {}};
    vorlage.Teil->TFAbHB |= abHB;
    vorlage.Teil->TFAnHB |= anHB;
    vorlage.Werte = TeilWerte(*vorlage.Teil);
    FVorlagen.push_back(std::move(vorlage));
    const int neueNr = static_cast<int>(FVorlagen.size()) - 1;
    if (nr) *nr = neueNr;
    return neueNr;
}

inline int TVerkettung::AntwortVorlage(int k, const TKettenGlied& glied, bool ankunft, const TGliedZeit& g,
                                       std::int32_t abHB, std::int32_t anHB) {
    // The answer's template follows from the answer, the line after the leg and the extra bits.
    const int n = static_cast<int>(FLinien.size());
    const int naechste = k + 1 < n ? FLinien[static_cast<std::size_t>(k + 1)]->Nr + 1 : 0;
    const auto bits = static_cast<std::uint8_t>((abHB != 0 ? 2 : 0) | (anHB != 0 ? 1 : 0));
    if (const int gemerkt = AntwortVorlageGemerkt(g, naechste, bits); gemerkt >= 0) return gemerkt;
    const int vorlage = VorlageHolen(k, glied, ankunft, g, abHB, anHB);
    if (g.Antwort >= 0) {
        TFahrtAntwort& a = FFahrtAntworten[static_cast<std::size_t>(g.Antwort)];
        a.Vorlage = vorlage;
        a.VorlageNaechste = naechste;
        a.VorlageBits = bits;
    }
    return vorlage;
}

void TVerkettung::TeileNotieren(bool ankunft, const TKettenGlied* kette, const std::vector<TGliedZeit>& z,
                                std::vector<TTeilNotiz>& teile) {
    const int n = static_cast<int>(FLinien.size());
    const std::int32_t via = FWunsch.UberHSt;
    // Built backwards, a cross-platform change at the via stop that the table lists step-free makes the
    // boarding of the leg after it and the alighting of the leg before it step-free.
    const TBarrierefreieSpitzumstiege* spitz =
        ankunft && via != 0 ? FUmgebung.BarrierefreieSpitzumstiege : nullptr;
    auto stufenlos = [&](int k) {  // the change into leg k
        return spitz && k > 0 && kette[k - 1].ZielHSt == via &&
               spitz->IstBarrierefrei(via, FLinien[static_cast<std::size_t>(k - 1)]->Name,
                                      FLinien[static_cast<std::size_t>(k)]->Name);
    };
    bool davor = false;  // stufenlos(k)
    for (int k = 0; k < n; ++k) {
        const TGliedZeit& g = z[static_cast<std::size_t>(k)];
        const bool danach = k + 1 < n && stufenlos(k + 1);
        teile.push_back({AntwortVorlage(k, kette[k], ankunft, g, davor ? TTeilFahrt::HBBarrierefrei : 0,
                                        danach ? TTeilFahrt::HBBarrierefrei : 0),
                         g.Umstieg});
        davor = danach;
    }
}

void TVerkettung::FahrtAusTeilen(const TTeilNotiz* teile, int anzahl, TFahrt& fahrt) const {
    FahrtBeginnen(fahrt);
    TeileAnhaengen(teile, anzahl, fahrt);
}

void TVerkettung::TeileAnhaengen(const TTeilNotiz* teile, int anzahl, TFahrt& fahrt) const {
    fahrt.TeilFahrten.SetCapacity(fahrt.TeilFahrten.Count() + anzahl);
    const TTeilFahrt* vorige = nullptr;
    for (int k = 0; k < anzahl; ++k) {
        const TTeilNotiz& notiz = teile[k];
        std::unique_ptr<TTeilFahrt> teil = FVorlagen[static_cast<std::size_t>(notiz.Vorlage)].Teil->Kopie();
        teil->TFMinUmstZeit = notiz.Umstieg.Minuten;
        teil->TFMinUmstZeitOhneErh = notiz.Umstieg.OhneErh;
        teil->TFKnappHinweis = KnappHinweis(vorige, *teil, notiz.Umstieg.Standard);
        vorige = teil.get();
        fahrt.TeilFahrten.Add(std::move(teil));
    }
}

std::int32_t TVerkettung::KnappHinweis(const TTeilFahrt* vorige, const TTeilFahrt& teil, bool standard) {
    if (!vorige || teil.TFMinUmstZeitOhneErh <= 0) return 0;
    const int g = HHMMZuMinuten(teil.TFStartzeit) - HHMMZuMinuten(vorige->TFZielzeit);
    if (g == teil.TFMinUmstZeitOhneErh && !standard) return TTeilFahrt::KnappGenau;
    if (g < teil.TFMinUmstZeitOhneErh) return TTeilFahrt::KnappZuKurz;
    return 0;
}

int TVerkettung::Bilden(bool ankunft, int zeit, const TKettenGlied* kette, TFahrt& fahrt) {
    const int status = ZeitenBilden(ankunft, zeit, kette);
    if (status != Erfolg) {
        FahrtBeginnen(fahrt);
        return status;
    }
    FTeile.clear();
    TeileNotieren(ankunft, kette, Zeiten(ankunft), FTeile);
    FahrtAusTeilen(FTeile.data(), static_cast<int>(FTeile.size()), fahrt);
    return status;
}

// The legs of a noted journey as its journey values read them.
class TVerkettung::TVorlagenSicht : public TTeilFahrtenSicht {
public:
    TVorlagenSicht(const std::vector<TVorlage>& vorlagen, const TTeilNotiz* teile, int anzahl)
        : FVorlagen(vorlagen), FTeile(teile), FAnzahl(anzahl) {}
    int Anzahl() const override { return FAnzahl; }
    const TTeilFahrt* Teil(int i) const override { return Vorlage(i).Teil.get(); }
    bool Fahrrad(int i) const override { return Vorlage(i).Fahrrad; }
    TTeilWerte Werte(int i) const override { return Vorlage(i).Werte; }
    TAngaben Angaben(int i) const override {
        const TVorlage& v = Vorlage(i);
        return {v.Teil.get(), v.Werte, v.Fahrrad};
    }

private:
    const TVorlage& Vorlage(int i) const { return FVorlagen[static_cast<std::size_t>(FTeile[i].Vorlage)]; }
    const std::vector<TVorlage>& FVorlagen;
    const TTeilNotiz* FTeile;
    int FAnzahl;
};

std::unique_ptr<TFahrt> TVerkettung::FahrtMachen(const TListenEintrag& eintrag) const {
    // Made as the journey was made at once: legs, values, then the footpaths' stops. A new journey has the
    // values Clear gives. (The values kept for its templates are those FahrtAbschliessen computes from the
    // legs made of them.)
    auto fahrt = std::make_unique<TFahrt>(FUmgebung.Haltestellen);
    OrteSetzen(*fahrt);
    TeileAnhaengen(FNotizTeile.data() + eintrag.Anfang, eintrag.Anzahl, *fahrt);
    fahrt->FahrtDaten = FFolgen[static_cast<std::size_t>(eintrag.Folge)].Daten;
    fahrt->TeilFahrten.FusswegeAnpassen();
    return fahrt;
}

int TVerkettung::Verketten(bool ankunft, bool optimieren, const TKettenGlied* kette) {
    const int status = ZeitenBilden(ankunft, FWunsch.Zeit1, kette);
    if (status != Erfolg) return status;
    bool richtung = ankunft;
    if (optimieren) {
        // Rebuilt from the other end: the latest departure for that arrival (or the earliest arrival for
        // that departure). Should the rebuild fail, the first build stays.
        const std::vector<TGliedZeit>& z = Zeiten(ankunft);
        const int zeit = ankunft ? z.front().Abfahrt : z.back().Ankunft;
        if (ZeitenBilden(!ankunft, zeit, kette) == Erfolg) richtung = !ankunft;
    }
    TListenEintrag eintrag;
    eintrag.Anfang = static_cast<int>(FNotizTeile.size());
    TeileNotieren(richtung, kette, Zeiten(richtung), FNotizTeile);
    eintrag.Anzahl = static_cast<int>(FNotizTeile.size()) - eintrag.Anfang;
    eintrag.Folge = FolgeHolen(FNotizTeile.data() + eintrag.Anfang, eintrag.Anzahl);
    const TFolge& folge = FFolgen[static_cast<std::size_t>(eintrag.Folge)];
    eintrag.CheckSum = folge.Daten.CheckSum;
    FListenSchluessel.AnhaengenNr(folge.SchluesselNr);
    FListe.push_back(eintrag);
    if (FAufnahme >= 0)
        FWiederholungen[static_cast<std::size_t>(FAufnahme)].Eintraege.emplace_back(
            static_cast<int>((kette - FKetten.Kette(0)) / FKetten.Laenge()), eintrag);
    return Erfolg;
}

bool TVerkettung::WiederholungOhneKetten(const TLinienKombination& kombination, TFahrten& fahrten) {
    if (FZeitgrenze > 0 && ZeitUm()) return false;
    const std::size_t hash = NamenWegHash(kombination);
    const auto gleich = [&kombination, hash](const TWiederholung& w) {
        if (w.NamenWegHash != hash || !w.Vollstaendig ||
            static_cast<int>(w.Namen.size()) != kombination.Anzahl || w.Weg != kombination.Weg)
            return false;
        for (int k = 0; k < kombination.Anzahl; ++k)
            if (w.Namen[static_cast<std::size_t>(k)] != KombiLinie(kombination, k)) return false;
        return true;
    };
    const auto w = std::find_if(FWiederholungen.begin(), FWiederholungen.end(), gleich);
    if (w == FWiederholungen.end()) return false;
    Wiederholen(*w, fahrten);
    return true;
}

bool TVerkettung::WiederholungAnhaengen(const TLinienKombination& kombination, TFahrten& fahrten) {
    FAufnahme = -1;
    const std::size_t glieder =
        static_cast<std::size_t>(FKetten.Anzahl()) * static_cast<std::size_t>(FKetten.Laenge());
    const TKettenGlied* ketten = FKetten.Kette(0);
    std::size_t hash = FLinien.size();
    for (const TLinie* linie : FLinien) hash = HashMischen(hash, static_cast<std::size_t>(linie->Nr));
    hash = GliederHash(hash, ketten, glieder);
    const auto gleich = [&](const TWiederholung& w) {
        return w.LinienKettenHash == hash && w.Linien.size() == FLinien.size() &&
               std::equal(w.Linien.begin(), w.Linien.end(), FLinien.begin(),
                          [](int nr, const TLinie* linie) { return nr == linie->Nr; }) &&
               w.Ketten.size() == glieder && std::equal(w.Ketten.begin(), w.Ketten.end(), ketten);
    };
    const auto gefunden = std::find_if(FWiederholungen.begin(), FWiederholungen.end(), gleich);
    if (gefunden != FWiederholungen.end()) {
        Wiederholen(*gefunden, fahrten);
        return true;
    }
    TWiederholung w;
    w.NamenWegHash = NamenWegHash(kombination);
    w.LinienKettenHash = hash;
    for (int k = 0; k < kombination.Anzahl; ++k) w.Namen.push_back(KombiLinie(kombination, k));
    w.Weg = kombination.Weg;
    w.Vollstaendig = FZeitgrenze <= 0 || !ZeitUm();
    for (const TLinie* linie : FLinien) w.Linien.push_back(linie->Nr);
    w.Anzahl = FKetten.Anzahl();
    w.Ketten.assign(ketten, ketten + glieder);
    FWiederholungen.push_back(std::move(w));
    FAufnahme = static_cast<int>(FWiederholungen.size()) - 1;
    return false;
}

void TVerkettung::Wiederholen(const TWiederholung& w, TFahrten& fahrten) {
    // The loop over the chains without their builds.
    std::size_t e = 0;
    for (int c = 0; c < w.Anzahl && !fahrten.Abbrechen; ++c) {
        for (; e < w.Eintraege.size() && w.Eintraege[e].first == c; ++e)
            EintragAnhaengen(w.Eintraege[e].second);
        FTakt.Schritt();
    }
}

void TVerkettung::EintragAnhaengen(const TListenEintrag& eintrag) {
    FListenSchluessel.AnhaengenNr(FFolgen[static_cast<std::size_t>(eintrag.Folge)].SchluesselNr);
    FListe.push_back(eintrag);
    if (static_cast<int>(FListe.size()) > MaxFahrten) ListeKuerzen();
}

bool TVerkettung::FolgenSchluessel(const TTeilNotiz* teile, int anzahl, TZahlenSchluessel& schluessel) {
    constexpr int Bits = 21;
    constexpr int JeWort = 3;
    if (anzahl > 3 * JeWort) return false;
    std::array<std::uint64_t, 3> w{};
    for (int k = 0; k < anzahl; ++k) {
        const auto nr = static_cast<std::uint64_t>(teile[k].Vorlage) + 1;  // 0 is no template
        if (nr >= std::uint64_t{1} << Bits) return false;
        std::uint64_t& wort = w[static_cast<std::size_t>(k / JeWort)];
        wort = (wort << Bits) | nr;
    }
    schluessel = {w[0], w[1], w[2]};
    return true;
}

int TVerkettung::FolgeHolen(const TTeilNotiz* teile, int anzahl) {
    TZahlenSchluessel schluessel;
    int* platz = nullptr;
    if (FolgenSchluessel(teile, anzahl, schluessel)) {
        const auto [p, neu] = FFolgenNr.Holen(schluessel);
        if (!neu) return *p;
        platz = p;
    }
    // The journey values and the sort key as the journey made from these legs will have them.
    const TVorlagenSicht sicht(FVorlagen, teile, anzahl);
    TFolge folge;
    FahrtDatenBerechnen(sicht, FWunsch.Fahrttag, FGeltungszeit, folge.Daten);
    folge.SchluesselNr = FListenSchluessel.SchluesselNr(FahrtSchluessel(false, sicht.Teil(0)->TFStartzeit,
                                                                        sicht.Teil(anzahl - 1)->TFZielzeit,
                                                                        anzahl, folge.Daten, FSortArt));
    FFolgen.push_back(std::move(folge));
    const int nr = static_cast<int>(FFolgen.size()) - 1;
    if (platz) *platz = nr;
    return nr;
}

int TVerkettung::FahrtVorwarts(int zeit, const TKettenGlied* kette, TFahrt& fahrt) {
    return Bilden(false, zeit, kette, fahrt);
}

int TVerkettung::FahrtRuckwarts(int zeit, const TKettenGlied* kette, TFahrt& fahrt) {
    return Bilden(true, zeit, kette, fahrt);
}

void TVerkettung::FahrtAbschliessen(TFahrt& fahrt) const {
    fahrt.FahrtWerteBerechnen(FWunsch.Fahrttag, FGeltungszeit, FUmgebung.LinienMerkmale);
}

// ---- the pass ----

void TVerkettung::FahrtenBerechnen(TFahrten& fahrten, const TKombiListe& kombinationen, double zeitgrenze) {
    fahrten.Abbrechen = false;
    FZeitgrenze = zeitgrenze > 0 ? zeitgrenze : 0;
    FZeitUm = false;
    FStartzeit = FTakt.Starten();
    const bool ankunft = FWunsch.ZeitArt == TFahrtwunsch::ZeitArtAnkunft;
    const bool optimieren =
        ankunft ? FWunsch.Sonderwunsche->AnkunftOptimieren : FWunsch.Sonderwunsche->AbfahrtOptimieren;
    const std::uint8_t modus = ankunft ? TFahrten::NachAbfahrt : TFahrten::NachAnkunft;
    FSortArt = TFahrten::SortArt(modus, FWunsch);
    ListeBeginnen(fahrten);
    for (int i = 0; i < kombinationen.Count() && !fahrten.Abbrechen; ++i) {
        const TLinienKombination* kombination = kombinationen.Kombination(i);
        if (!kombination || WiederholungOhneKetten(*kombination, fahrten)) continue;
        const bool ketten = KettenBilden(*kombination, &fahrten.Abbrechen);
        if (WiederholungAnhaengen(*kombination, fahrten) || !ketten) continue;
        const int n = FKetten.Laenge();
        // After a failure at leg k the following chains that share the legs already tried are skipped:
        // they cannot do better.
        int fehlK = 0;
        const TKettenGlied* fehlKette = nullptr;
        for (int c = 0; c < FKetten.Anzahl() && !fahrten.Abbrechen; ++c) {
            const TKettenGlied* kette = FKetten.Kette(c);
            if (fehlK > 0) {
                const bool gleich = ankunft ? std::equal(kette + fehlK - 1, kette + n, fehlKette + fehlK - 1)
                                            : std::equal(kette, kette + fehlK, fehlKette);
                if (gleich) {
                    FTakt.Schritt();
                    continue;
                }
                fehlK = 0;
            }
            const int status = Verketten(ankunft, optimieren, kette);
            if (status == Erfolg) {
                if (static_cast<int>(FListe.size()) > MaxFahrten) ListeKuerzen();
            } else if (status < 0) {
                fehlK = -status;
                fehlKette = kette;
            }
            FTakt.Schritt();
        }
    }
    ListeAbschliessen(fahrten);
    fahrten.SortModus = modus;
    fahrten.DoppelteEntfernen();
    if (FWunsch.UberHSt != 0) fahrten.NurUeberHaltestelle(FWunsch.UberHSt);
    fahrten.MaxTeilFahrtenBerechnen();
    fahrten.GleisTexteSetzen(FUmgebung);
    // The plans go at the pass's end (they stay in the store's cache); the answers kept about them stay.
    FPlaene.clear();
    ++FPlaeneStand;
}

void TVerkettung::ListeBeginnen(const TFahrten& fahrten) {
    FListe.clear();
    FListenSchluessel.Leeren(FSortArt.Modus);
    FNotizTeile.clear();
    FFolgen.clear();
    FFolgenNr = {};
    FWiederholungen.clear();
    FAufnahme = -1;
    for (int i = 0; i < fahrten.Count(); ++i) {
        TFahrt* fahrt = fahrten.Items(i);
        FListe.push_back({fahrt, -1 - i, 0, fahrt ? fahrt->FahrtDaten.CheckSum : 0});
        FListenSchluessel.Anhaengen({fahrt ? FahrtSchluessel(*fahrt, FSortArt) : TFahrtSchluessel{}, !fahrt});
    }
}

void TVerkettung::ListeKuerzen() {
    FListenSchluessel.Sortieren(FReihenfolge, BehalteneFahrten);
    FReihenfolge.resize(std::min(FReihenfolge.size(), static_cast<std::size_t>(BehalteneFahrten)));
    FGekuerzt.resize(FReihenfolge.size());
    for (std::size_t k = 0; k < FReihenfolge.size(); ++k)
        FGekuerzt[k] = FListe[static_cast<std::size_t>(FReihenfolge[k])];
    FListe.swap(FGekuerzt);
    FListenSchluessel.Behalten(FReihenfolge);
}

void TVerkettung::ListeAbschliessen(TFahrten& fahrten) {
    FListenSchluessel.Sortieren(FReihenfolge);
    FAlteBehalten.assign(static_cast<std::size_t>(fahrten.Count()), 0);
    std::vector<std::unique_ptr<TFahrt>> neue;
    std::vector<TFahrt*> reihe;
    for (std::size_t k = 0; k < FReihenfolge.size(); ++k) {
        const TListenEintrag& e = FListe[static_cast<std::size_t>(FReihenfolge[k])];
        if (e.Anfang < 0) {
            reihe.push_back(e.Alt);
            FAlteBehalten[static_cast<std::size_t>(-1 - e.Anfang)] = 1;
            continue;
        }
        // Not made when the removal of duplicates that follows would drop it.
        if (SpaeterGleicheTeile(k)) continue;
        std::unique_ptr<TFahrt> fahrt = FahrtMachen(e);
        reihe.push_back(fahrt.get());
        neue.push_back(std::move(fahrt));
    }
    for (auto& fahrt : neue) fahrt.release();
    // The journeys of the list before the pass that were cut off on the way go now.
    fahrten.NeuOrdnen(reihe, FAlteBehalten);
    FListe.clear();
    FListenSchluessel.Leeren(FSortArt.Modus);
    FNotizTeile.clear();
}

bool TVerkettung::SpaeterGleicheTeile(std::size_t k) const {
    // DoppelteEntfernen drops a journey when one of the journeys that follow it with the same fingerprint
    // is the same journey (TFahrt::GleicheFahrt), after the missing ones are packed away. The same legs
    // make the same journey; of such twins only the last is made, and it stands in the same run.
    const TListenEintrag& e = FListe[static_cast<std::size_t>(FReihenfolge[k])];
    const TTeilNotiz* teile = FNotizTeile.data() + e.Anfang;
    for (std::size_t j = k + 1; j < FReihenfolge.size(); ++j) {
        const TListenEintrag& f = FListe[static_cast<std::size_t>(FReihenfolge[j])];
        if (f.Anfang < 0 && !f.Alt) continue;
        if (f.CheckSum != e.CheckSum) return false;
        if (f.Anfang < 0) continue;
        // The same sequence of templates is one place of FFolgen, unless the table could not hold it.
        if (f.Folge == e.Folge) return true;
        if (f.Anzahl == e.Anzahl &&
            std::equal(teile, teile + e.Anzahl, FNotizTeile.data() + f.Anfang,
                       [](const TTeilNotiz& a, const TTeilNotiz& b) { return a.Vorlage == b.Vorlage; }))
            return true;
    }
    return false;
}

void FahrtenBerechnen(const TPlanerUmgebung& umgebung, TFahrten& fahrten, const TFahrtwunsch& wunsch,
                      const TKombiListe& kombinationen, double zeitgrenze) {
    TVerkettung verkettung(umgebung, wunsch);
    verkettung.FahrtenBerechnen(fahrten, kombinationen, zeitgrenze);
}
