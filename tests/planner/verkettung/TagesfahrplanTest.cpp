// The day timetable: a plan's table reads the cells as the plan's own readers do, the trip lookup with
// a table (method A's, the chaining's) answers as the scan does, on a drawn example and on drawn plans,
// and the tables of the store are kept across searches until a plan is written again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/verkettung/Betriebstage.h"
#include "planner/verkettung/Fahrtsuche.h"
#include "planner/verkettung/Tagesfahrplan.h"
#include "tests/planner/PlanerNetzTestHilfe.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/grund/Zeitwerte.h"

namespace {

//   row  stop   trip 1   trip 2   trip 3   trip 4   trip 5   trip 6
//   1    A(1)   0700     0720     -        0740     0800     0750       trip 6 leaves before trip 5
//   2    B(2)   0710     <0730    0745     >0750    0810     0800
//   3    C(3)   0720     0740     0755     0800     -        0810
//   4    A(1)   0730     0750     0805     0810     0830     0820       the line comes back to A
// Trip 5 is inactive in the second plan of a case, and row 2 holds both marks in trip 3 there.
void BeispielPlan(TLinienPlan& plan, bool varianten) {
    PlanFuellen(plan, {{1, {700, 720, -1, 740, 800, 750}},
                       {2, {710, Aus + 730, varianten ? BeideHaltMarken + 745 : 745, Ein + 750, 810, 800}},
                       {3, {720, 740, 755, 800, -1, 810}},
                       {1, {730, 750, 805, 810, 830, 820}}});
    if (varianten) plan.SetFahrtAktiv(5, false);
}

class PlanTabelle : public ::testing::TestWithParam<std::tuple<int, bool>> {};

}  // namespace

// Every cell as FahrtEinstiegZeitMin and FahrtAusstiegZeitMin read it, in both time models; the rows of
// a stop; the trips of a row in trip order and whether their minutes rise.
TEST_P(PlanTabelle, LiestDieZellenWieDerPlan) {
    const auto [modell, varianten] = GetParam();
    TLinienPlan plan{nullptr};
    BeispielPlan(plan, varianten);
    plan.SetZeitenModell(modell);
    ASSERT_EQ(plan.GetZeitenModell(), modell);
    const TPlanTabelle tabelle(plan);
    ASSERT_EQ(tabelle.Zeilen(), 4);
    ASSERT_EQ(tabelle.Fahrten(), 6);
    for (int z = 1; z <= 4; ++z) {
        EXPECT_EQ(tabelle.EinsteigenMoglich(z), plan.IstEinsteigenMoglich(z)) << z;
        EXPECT_EQ(tabelle.AussteigenMoglich(z), plan.IstAussteigenMoglich(z)) << z;
        for (int f = 1; f <= 6; ++f) {
            EXPECT_EQ(tabelle.EinstiegMin(f, z), FahrtEinstiegZeitMin(plan, f, z)) << f << "/" << z;
            EXPECT_EQ(tabelle.AusstiegMin(f, z), FahrtAusstiegZeitMin(plan, f, z)) << f << "/" << z;
            // The check reads the same minutes row by row, inactive trips included.
            EXPECT_EQ(tabelle.EinstiegMinuten(z)[f], FahrtEinstiegZeitMin(plan, f, z)) << f << "/" << z;
            EXPECT_EQ(tabelle.AusstiegMinuten(z)[f], FahrtAusstiegZeitMin(plan, f, z)) << f << "/" << z;
        }
    }
    for (const int aussen : {0, 5})
        for (int f = 0; f <= 6; ++f) {
            EXPECT_EQ(tabelle.EinstiegMinuten(aussen)[f], -1) << "a row outside the plan has none";
            EXPECT_EQ(tabelle.AusstiegMinuten(aussen)[f], -1) << "a row outside the plan has none";
        }
    const auto [von, bis] = tabelle.ZeilenAn(1);
    EXPECT_EQ(std::vector<int>(von, bis), (std::vector<int>{1, 4}));
    const auto [keinVon, keinBis] = tabelle.ZeilenAn(7);
    EXPECT_EQ(keinVon, keinBis);

    // Row 1 boarding: trips 1, 2, 4, 5 (if active), 6; 0800 before 0750 falls unless trip 5 is inactive.
    const TPlanTabelle::TFolge ab1 = tabelle.Folge(1, true);
    std::vector<int> fahrten(ab1.Fahrt, ab1.Fahrt + ab1.Anzahl);
    EXPECT_EQ(fahrten, varianten ? (std::vector<int>{1, 2, 4, 6}) : (std::vector<int>{1, 2, 4, 5, 6}));
    EXPECT_EQ(ab1.Steigend, varianten);
    // Row 2 boarding leaves out the "<" cell of trip 2 (and trip 3's two marks); alighting the ">" cell.
    const TPlanTabelle::TFolge ab2 = tabelle.Folge(2, true);
    fahrten.assign(ab2.Fahrt, ab2.Fahrt + ab2.Anzahl);
    EXPECT_EQ(fahrten, varianten ? (std::vector<int>{1, 4, 6}) : (std::vector<int>{1, 3, 4, 5, 6}));
    const TPlanTabelle::TFolge an2 = tabelle.Folge(2, false);
    fahrten.assign(an2.Fahrt, an2.Fahrt + an2.Anzahl);
    EXPECT_EQ(fahrten, varianten ? (std::vector<int>{1, 2, 6}) : (std::vector<int>{1, 2, 3, 5, 6}));
}

INSTANTIATE_TEST_SUITE_P(Modelle, PlanTabelle,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Bool()));

TEST(PlanTabelleFolge, BinaereSucheNurBeiSteigendenMinuten) {
    TLinienPlan plan{nullptr};
    //   row  stop   trip 1  trip 2  trip 3  trip 4
    //   1    A(1)   0700    0700    0730    0800
    //   2    B(2)   0710    0650    0740    0810     row 2 does not rise
    PlanFuellen(plan, {{1, {700, 700, 730, 800}}, {2, {710, 650, 740, 810}}});
    const TPlanTabelle tabelle(plan);
    const TPlanTabelle::TFolge steigend = tabelle.Folge(1, true);
    ASSERT_TRUE(steigend.Steigend);
    const struct {
        int Minute, ErsteAb, EndeBis;
    } faelle[] = {{0, 0, 0}, {420, 0, 2}, {421, 2, 2}, {450, 2, 3}, {480, 3, 4}, {481, 4, 4}};
    for (const auto& fall : faelle) {
        EXPECT_EQ(steigend.ErsteAb(fall.Minute), fall.ErsteAb) << fall.Minute;
        EXPECT_EQ(steigend.EndeBis(fall.Minute), fall.EndeBis) << fall.Minute;
    }
    const TPlanTabelle::TFolge ungeordnet = tabelle.Folge(2, false);
    ASSERT_FALSE(ungeordnet.Steigend);
    EXPECT_EQ(ungeordnet.ErsteAb(481), 0);
    EXPECT_EQ(ungeordnet.EndeBis(0), 4);
}

TEST(PlanTabelleFolge, FahrtenOhneEinschraenkung) {
    TLinienPlan plan{nullptr};
    PlanFuellen(
        plan,
        {{1, {700, 710, 720, 730, 740}}, {2, {705, 715, 725, 735, 745}}, {3, {710, 720, 730, 740, 750}}});
    plan.SetASTFahrt(2, true);
    plan.SetFussnote1(3, 7);
    plan.BedarfHalte.EintragHinzufugen(-1, 4, 3, 3);
    plan.HStAttribute.SetAttribut(3, 9);
    const TPlanTabelle tabelle(plan);
    EXPECT_TRUE(tabelle.OhneEinschraenkung(1, 1, 2));
    EXPECT_FALSE(tabelle.OhneEinschraenkung(1, 1, 3)) << "row 3 has a footnote";
    EXPECT_FALSE(tabelle.OhneEinschraenkung(2, 1, 2)) << "on call";
    EXPECT_FALSE(tabelle.OhneEinschraenkung(3, 1, 2)) << "trip footnote";
    EXPECT_FALSE(tabelle.OhneEinschraenkung(4, 1, 2)) << "on-demand range";
    EXPECT_TRUE(tabelle.OhneEinschraenkung(5, 1, 2));
}

// The trip lookup with the table gives what the scan gives: every pair of rows, every time from 06:00
// to 09:00, both directions, with and without a trip to go on with, the rows sorted and not.
TEST(FahrtSuchenMitTabelle, GibtDieAntwortenDesDurchlaufs) {
    TPlanerUmgebung umgebung;
    TFahrtwunsch wunsch(&umgebung);
    wunsch.Fahrttag.Datum = 45000;
    for (const bool varianten : {false, true}) {
        for (const bool unsortiert : {false, true}) {
            TLinienPlan plan{nullptr};
            BeispielPlan(plan, varianten);
            if (unsortiert)
                for (int r = 1; r <= plan.GetHStAnz(); ++r)
                    plan.SetHStFlag(r, TLinienPlan::HStNichtSortiert, true);
            plan.SetZeitenModell(0);
            const TPlanTabelle tabelle(plan);
            int gefunden = 0;
            for (int ein = 1; ein <= 4; ++ein)
                for (int aus = 1; aus <= 4; ++aus)
                    for (int zeit = 600; zeit <= 900; zeit = HHMMSumme(zeit, 5))
                        for (const bool ankunft : {false, true})
                            for (const int weiter : {0, 2, 6}) {
                                TFahrtSuchAnfrage anfrage;
                                anfrage.Plan = &plan;
                                anfrage.Einstieg = ein;
                                anfrage.Ausstieg = aus;
                                anfrage.Zeit = zeit;
                                anfrage.Ankunft = ankunft;
                                anfrage.WeiterFahrt = weiter;
                                anfrage.WeiterZeit =
                                    weiter ? (ankunft ? HHMMSumme(zeit, 30) : HHMMDifferenz(zeit, 30)) : 0;
                                TFahrtSuchErgebnis ohne, mit;
                                FahrtSuchen(umgebung, wunsch, anfrage, ohne);
                                anfrage.Tabelle = &tabelle;
                                FahrtSuchen(umgebung, wunsch, anfrage, mit);
                                const std::string fall = std::to_string(ein) + "-" + std::to_string(aus) +
                                                         " " + std::to_string(zeit) +
                                                         (ankunft ? " an" : " ab") + " weiter " +
                                                         std::to_string(weiter);
                                EXPECT_EQ(mit.Status, ohne.Status) << fall;
                                EXPECT_EQ(mit.Fahrt, ohne.Fahrt) << fall;
                                EXPECT_EQ(mit.Abfahrt, ohne.Abfahrt) << fall;
                                EXPECT_EQ(mit.Ankunft, ohne.Ankunft) << fall;
                                gefunden += ohne.Fahrt != 0;
                            }
            EXPECT_GT(gefunden, 100) << "the cases find trips";
        }
    }
}

// The same over drawn plans, as the chaining asks (only the trip and its times) and in full: sorted rows,
// rows flagged sorted whose times are not, unsorted rows; empty and marked cells; inactive trips; both
// time models; a night bus (asked without the table); every question of both directions, with and
// without a continued trip.
namespace {

enum class TReihenfolge { Sortiert, FalschSortiert, Unsortiert };

struct TZiehFall {
    const char* Name;
    TReihenfolge Reihenfolge;
    int Modell;  // 1 explicit, 0 profiles
    int VMittel;
};

// A plan of 5 rows and 40 trips. Sorted: trips leave in trip order and keep it (across the empty cells
// too); otherwise in drawn order.
// About one cell in six is empty, one in twelve marked (alighting only, boarding only or both), and every
// ninth trip is inactive.
void PlanZiehen(TLinienPlan& plan, const TZiehFall& fall, std::mt19937& zufall) {
    constexpr int zeilen = 5, fahrten = 40;
    std::uniform_int_distribution<int> start(4 * 60, 25 * 60), schritt(1, 9), wurf(0, 23);
    std::vector<int> starts(fahrten);
    for (int& s : starts) s = start(zufall);
    if (fall.Reihenfolge == TReihenfolge::Sortiert) std::sort(starts.begin(), starts.end());
    std::vector<TTestZeile> tabelle;
    std::vector<int> minuten = starts;
    for (int r = 1; r <= zeilen; ++r) {
        TTestZeile zeile{r, {}};
        // In a sorted plan all trips take the same minutes between two rows, so none overtakes another.
        const int gemeinsam = schritt(zufall);
        for (int f = 0; f < fahrten; ++f) {
            if (r > 1)
                minuten[static_cast<std::size_t>(f)] +=
                    fall.Reihenfolge == TReihenfolge::Sortiert ? gemeinsam : schritt(zufall);
            const int hhmm = MinutenZuHHMM(minuten[static_cast<std::size_t>(f)]);
            const int w = wurf(zufall);
            int zelle = hhmm;
            if (w < 4)
                zelle = -1;
            else if (w == 4)
                zelle = Aus + hhmm;
            else if (w == 5)
                zelle = Ein + hhmm;
            else if (w == 6 && fall.Modell == 1)
                zelle = BeideHaltMarken + hhmm;
            zeile.Zellen.push_back(zelle);
        }
        tabelle.push_back(zeile);
    }
    PlanFuellen(plan, tabelle);
    plan.VMittel = static_cast<std::uint8_t>(fall.VMittel);
    for (int f = 9; f <= fahrten; f += 9) plan.SetFahrtAktiv(f, false);
    for (int r = 1; r <= zeilen; ++r)
        plan.SetHStFlag(r, TLinienPlan::HStNichtSortiert, fall.Reihenfolge == TReihenfolge::Unsortiert);
    if (fall.Modell == 0) plan.SetZeitenModell(0);
}

class FahrtSuchenGezogen : public ::testing::TestWithParam<TZiehFall> {
protected:
    void SetUp() override { wunsch.Fahrttag.Datum = 45000; }

    TPlanerUmgebung umgebung;
    TFahrtwunsch wunsch;
    TLinienPlan plan{nullptr};
};

}  // namespace

TEST_P(FahrtSuchenGezogen, MitTabelleDieFahrtDesDurchlaufs) {
    const TZiehFall& fall = GetParam();
    std::mt19937 zufall(29);
    int fragen = 0, gefunden = 0;
    for (int runde = 0; runde < 6; ++runde) {
        PlanZiehen(plan, fall, zufall);
        const TPlanTabelle tabelle(plan);
        std::uniform_int_distribution<int> fahrtWahl(1, plan.GetFahrtenAnzahl());
        for (int ein = 1; ein <= plan.GetHStAnz(); ++ein)
            for (int aus = 1; aus <= plan.GetHStAnz(); ++aus)
                for (int minuten = 3 * 60; minuten <= 27 * 60; minuten += 13)
                    for (const bool ankunft : {false, true})
                        for (const bool weiter : {false, true}) {
                            TFahrtSuchAnfrage anfrage{.Plan = &plan,
                                                      .Einstieg = ein,
                                                      .Ausstieg = aus,
                                                      .Zeit = MinutenZuHHMM(minuten),
                                                      .Ankunft = ankunft};
                            if (weiter) {
                                anfrage.WeiterFahrt = fahrtWahl(zufall);
                                anfrage.WeiterZeit = MinutenZuHHMM(minuten + (ankunft ? 25 : -25));
                            }
                            TFahrtSuchErgebnis erwartet, voll, zeiten;
                            FahrtSuchen(umgebung, wunsch, anfrage, erwartet);
                            anfrage.Tabelle = &tabelle;
                            FahrtSuchen(umgebung, wunsch, anfrage, voll);
                            anfrage.NurZeiten = true;
                            FahrtSuchen(umgebung, wunsch, anfrage, zeiten);
                            ++fragen;
                            const std::string frage = std::string(fall.Name) + " rows " +
                                                      std::to_string(ein) + "-" + std::to_string(aus) +
                                                      " at " + std::to_string(anfrage.Zeit) +
                                                      (ankunft ? " arrival" : " departure") + " continued " +
                                                      std::to_string(anfrage.WeiterFahrt);
                            for (const TFahrtSuchErgebnis* e : {&voll, &zeiten}) {
                                ASSERT_EQ(e->Status, erwartet.Status) << frage;
                                ASSERT_EQ(e->Fahrt, erwartet.Fahrt) << frage;
                                ASSERT_EQ(e->Abfahrt, erwartet.Abfahrt) << frage;
                                ASSERT_EQ(e->Ankunft, erwartet.Ankunft) << frage;
                            }
                            ASSERT_EQ(voll.LetzteZeile, erwartet.LetzteZeile) << frage;
                            ASSERT_EQ(voll.Zwischenziele.Anzahl, erwartet.Zwischenziele.Anzahl) << frage;
                            gefunden += erwartet.Status == TFahrtSuchErgebnis::Gefunden;
                        }
    }
    // Both outcomes occur often: the comparison is no comparison of empty answers.
    EXPECT_GT(gefunden, fragen / 5);
    EXPECT_LT(gefunden, fragen - fragen / 5);
}

INSTANTIATE_TEST_SUITE_P(
    Plaene, FahrtSuchenGezogen,
    ::testing::Values(TZiehFall{"Sortiert", TReihenfolge::Sortiert, 1, vmStadtBus},
                      TZiehFall{"SortiertProfile", TReihenfolge::Sortiert, 0, vmStadtBus},
                      TZiehFall{"FalschSortiert", TReihenfolge::FalschSortiert, 1, vmStadtBus},
                      TZiehFall{"Unsortiert", TReihenfolge::Unsortiert, 1, vmStadtBus},
                      TZiehFall{"UnsortiertProfile", TReihenfolge::Unsortiert, 0, vmStadtBus},
                      TZiehFall{"Nachtbus", TReihenfolge::Sortiert, 1, vmNachtBus}),
    [](const ::testing::TestParamInfo<TZiehFall>& info) { return std::string(info.param.Name); });

// ---- the tables of the store -----------------------------------------------------------------------

namespace {

//   5H  Anger(1) 8:00 8:30 --> Bach(2) 8:10 8:40
class TagesfahrplanDesStores : public ::testing::Test {
protected:
    TagesfahrplanDesStores() : netz{"Anger", "Bach"} {
        netz.Plan("5H", {{1, {800, 830}}, {2, {810, 840}}});
        netz.Fertig();
    }

    std::shared_ptr<const TPlanTabelle> Tabelle(int& gelesen) {
        return netz.umgebung.Tagesfahrplan->Tabelle(*netz.umgebung.Gesamtfahrplan, "5H", 1, [&]() {
            ++gelesen;
            geholt = netz.gesamt.LinienPlanHolen("5H", 1);
            return geholt.get();
        });
    }

    PlanerNetz netz;
    std::shared_ptr<TLinienPlan> geholt;
};

}  // namespace

TEST_F(TagesfahrplanDesStores, GemachtBeimErstenGebrauchUndBehalten) {
    netz.gesamt.OpenStream(GfpModusLesen);
    netz.umgebung.Tagesfahrplan->StoreAbgleichen(netz.gesamt);
    int gelesen = 0;
    const auto erste = Tabelle(gelesen);
    ASSERT_TRUE(erste);
    EXPECT_EQ(gelesen, 1);
    EXPECT_EQ(erste->EinstiegMin(2, 1), 8 * 60 + 30);
    // Every search aligns the day timetable with the store first: an unchanged data file keeps it.
    netz.umgebung.Tagesfahrplan->StoreAbgleichen(netz.gesamt);
    const auto zweite = Tabelle(gelesen);
    EXPECT_EQ(gelesen, 1) << "kept across searches";
    EXPECT_EQ(zweite, erste);
    EXPECT_EQ(netz.umgebung.Tagesfahrplan->Anzahl(), 1);
    int keiner = 0;
    EXPECT_FALSE(netz.umgebung.Tagesfahrplan->Tabelle(*netz.umgebung.Gesamtfahrplan, "6H", 1, [&]() {
        ++keiner;
        return static_cast<const TLinienPlan*>(nullptr);
    }));
    EXPECT_EQ(keiner, 1);
    netz.gesamt.CloseStream();
}

TEST_F(TagesfahrplanDesStores, NeuGemachtWennDerPlanNeuGeschriebenIst) {
    netz.gesamt.OpenStream(GfpModusLesen);
    int gelesen = 0;
    ASSERT_TRUE(Tabelle(gelesen));
    netz.gesamt.CloseStream();
    // The second trip now leaves at 8:35.
    TLinienPlan& plan = *netz.plaene.front();
    plan.SetZeit(2, 1, 835);
    ASSERT_TRUE(netz.gesamt.SchreibKlammer([&] { return netz.gesamt.LinienPlanSchreiben(plan); }));
    netz.gesamt.OpenStream(GfpModusLesen);
    netz.umgebung.Tagesfahrplan->StoreAbgleichen(netz.gesamt);
    EXPECT_EQ(netz.umgebung.Tagesfahrplan->Anzahl(), 0) << "the data file changed";
    const auto neu = Tabelle(gelesen);
    ASSERT_TRUE(neu);
    EXPECT_EQ(gelesen, 2);
    EXPECT_EQ(neu->EinstiegMin(2, 1), 8 * 60 + 35);
    netz.gesamt.CloseStream();
}

// Within a search the steps look at the store's data file once: the first alignment of the search does,
// the later ones of the same search take its answer. The next search looks again.
TEST_F(TagesfahrplanDesStores, EinBlickAufDieDateiJeSuche) {
    TTagesfahrplan& tage = *netz.umgebung.Tagesfahrplan;
    netz.gesamt.OpenStream(GfpModusLesen);
    tage.SucheBeginnen();
    tage.StoreAbgleichen(netz.gesamt);
    int gelesen = 0;
    ASSERT_TRUE(Tabelle(gelesen));
    netz.gesamt.CloseStream();
    TLinienPlan& plan = *netz.plaene.front();
    plan.SetZeit(2, 1, 835);
    ASSERT_TRUE(netz.gesamt.SchreibKlammer([&] { return netz.gesamt.LinienPlanSchreiben(plan); }));
    netz.gesamt.OpenStream(GfpModusLesen);
    tage.StoreAbgleichen(netz.gesamt);
    EXPECT_EQ(tage.Anzahl(), 1) << "the same search: the file is not looked at again";
    tage.SucheBeenden();
    tage.SucheBeginnen();
    tage.StoreAbgleichen(netz.gesamt);
    EXPECT_EQ(tage.Anzahl(), 0) << "the next search sees the changed file";
    const auto neu = Tabelle(gelesen);
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->EinstiegMin(2, 1), 8 * 60 + 35);
    tage.SucheBeenden();
    // Outside a search every alignment looks.
    plan.SetZeit(2, 1, 840);
    netz.gesamt.CloseStream();
    ASSERT_TRUE(netz.gesamt.SchreibKlammer([&] { return netz.gesamt.LinienPlanSchreiben(plan); }));
    netz.gesamt.OpenStream(GfpModusLesen);
    tage.StoreAbgleichen(netz.gesamt);
    EXPECT_EQ(tage.Anzahl(), 0);
    netz.gesamt.CloseStream();
}

// Method A reads the day timetable: a second search of the same request reads no plan of the store
// for its successors, and after the plan is written again the search sees the new time.
TEST_F(TagesfahrplanDesStores, MethodeAFolgtDemNeuGeschriebenenPlan) {
    auto wunsch = netz.Wunsch(1, 2, 805);
    auto fahrten = netz.MethodeA(*wunsch);
    ASSERT_GE(fahrten->Count(), 1);
    EXPECT_EQ(fahrten->GetItem(0)->TeilFahrten.GetItem(0)->TFStartzeit, 830);
    EXPECT_GE(netz.umgebung.Tagesfahrplan->Anzahl(), 1);
    TLinienPlan& plan = *netz.plaene.front();
    plan.SetZeit(2, 1, 835);
    plan.SetZeit(2, 2, 845);
    ASSERT_TRUE(netz.gesamt.SchreibKlammer([&] { return netz.gesamt.LinienPlanSchreiben(plan); }));
    wunsch = netz.Wunsch(1, 2, 805);
    fahrten = netz.MethodeA(*wunsch);
    ASSERT_GE(fahrten->Count(), 1);
    EXPECT_EQ(fahrten->GetItem(0)->TeilFahrten.GetItem(0)->TFStartzeit, 835);
    EXPECT_EQ(fahrten->GetItem(0)->TeilFahrten.GetItem(0)->TFZielzeit, 845);
}
