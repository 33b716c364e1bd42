// The check of line combinations against the line plans of the travel day: the answers of one line, the
// resolution of the direction letters, the automatic mode with its limits, the line-preset mode with its
// variants, and the variants of the A* combination.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <string>
#include <vector>

#include "foundation/listen/LinienList.h"
#include "foundation/system/ModalSeam.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/anfrage/SuchZustand.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_b/KombinationsPruefung.h"
#include "planner/methode_b/LinKombi.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "tests/planner/LaufendeUhr.h"
#include "tests/planner/PlanerNetzTestHilfe.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/plaene/Gesamtfahrplan.h"

namespace {

std::string Linien(const TLinienKombination& k) {
    std::string t;
    for (int i = 1; i <= k.Anzahl; ++i) t += (i > 1 ? "-" : "") + k.GetLinie(i);
    return t;
}

std::vector<std::string> Alle(const TKombiListe& liste, bool mitArt = false) {
    std::vector<std::string> v;
    for (int i = 0; i < liste.Count(); ++i) {
        const TLinienKombination& k = *liste.Kombination(i);
        v.push_back(Linien(k) + (mitArt && k.Art ? std::string(" ") + k.Art : std::string()));
    }
    return v;
}

TLinienKombination Kombi(std::initializer_list<const char*> linien) {
    TLinienKombination k;
    for (const char* l : linien) k.SetLinie(++k.Anzahl, l);
    return k;
}

// Four stops and four lines, Monday plans (day type 1):
//
//   Anger(1) --5H--> Bahnhof(2) --7H--> Markt(3)
//   Anger(1) <--5R-- Bahnhof(2) <--7R-- Markt(3)
//   Zoo(4) --8H--> Bahnhof(2) --8H--> Markt(3)
//   Zoo(4) --8R--> Bahnhof(2) --8R--> Markt(3)      (8R takes another route, but also goes B -> M)
//
//   5H  Anger    0800 0900        5R  Bahnhof  0830
//       Bahnhof  0810 0910            Anger    0840
//   7H  Bahnhof  0815 0915        7R  Markt    0900
//       Markt    0825 0925            Bahnhof  0910
//   8H  Zoo      0805             8R  Zoo      0810
//       Bahnhof  0812                 Bahnhof  0822
//       Markt    0820                 Markt    0830
//
// Changing is possible at Bahnhof between all three lines; a request from Anger to Markt, departure 7:50,
// check window 7:50 - 11:00.
class Prufung : public ::testing::Test {
protected:
    void SetUp() override {
        gesamt.Erzeugen(ordner.Text());
        Plan("5H", {{1, {800, 900}}, {2, {810, 910}}});
        Plan("5R", {{2, {830}}, {1, {840}}});
        Plan("7H", {{2, {815, 915}}, {3, {825, 925}}});
        Plan("7R", {{3, {900}}, {2, {910}}});
        Plan("8H", {{4, {805}}, {2, {812}}, {3, {820}}});
        Plan("8R", {{4, {810}}, {2, {822}}, {3, {830}}});
        HStLinien(1, "5");
        HStLinien(2, "5,7,8");
        HStLinien(3, "7,8");
        HStLinien(4, "8");
        umgebung.Gesamtfahrplan = &gesamt;
        umgebung.Haltestellen = haltestellen.get();
        wunsch.Start->Kategorie = wunsch.Ziel->Kategorie = 1;
        wunsch.Start->Nummer = 1;
        wunsch.Ziel->Nummer = 3;
        wunsch.Zeit1 = wunsch.Zeit2 = 750;
        wunsch.Fahrttag.VTag = 1;
        zustand.PrufZeitVon = 750;
        zustand.PrufZeitBis = 1100;
        wunsch.Sonderwunsche->SperrLinien.Clear();
    }

    void Plan(const std::string& linie, const std::vector<TTestZeile>& zeilen) {
        auto plan = std::make_unique<TLinienPlan>(haltestellen.get());
        PlanFuellen(*plan, zeilen);
        plan->Linie = linie;
        gesamt.TemporaerenPlanHinzufuegen(std::move(plan), true);
    }

    void HStLinien(std::int32_t hst, const char* linien) {
        THaltestelle* h = haltestellen->GetHaltestelle(hst);
        h->Linien = std::make_unique<TLinienList>();
        h->Linien->SetCommaText(linien);
    }

    TempOrdner ordner;
    std::unique_ptr<THaltestellen> haltestellen = TestHaltestellen({"Anger", "Bahnhof", "Markt", "Zoo"});
    TGesamtfahrplan gesamt{haltestellen.get()};
    TPlanerUmgebung umgebung;
    TFahrtwunsch wunsch;
    TSuchZustand zustand{wunsch};
    TLinienKombinationen kombis;
};

}  // namespace

TEST_F(Prufung, LiniePruefenCodes) {
    TKombinationsPruefung p(umgebung, wunsch, zustand);
    EXPECT_EQ(p.LiniePrufen("", "5H", "7"), TKombinationsPruefung::Brauchbar);
    EXPECT_EQ(p.LiniePrufen("5H", "7H", ""), TKombinationsPruefung::Brauchbar);
    EXPECT_EQ(p.LiniePrufen("", "9H", ""), TKombinationsPruefung::KeinPlan);
    EXPECT_EQ(p.LiniePrufen("9", "5H", "7"), TKombinationsPruefung::KeinEinstieg) << "5 and 9 share no stop";
    EXPECT_EQ(p.LiniePrufen("", "5H", "9"), TKombinationsPruefung::KeinAusstieg);
    EXPECT_TRUE(zustand.StartSperrLinien.IsEmpty());
    EXPECT_TRUE(zustand.ZielSperrLinien.IsEmpty());

    // 7H has no row at the start: it cannot be boarded there and is noted for the later passes.
    EXPECT_EQ(p.LiniePrufen("", "7H", ""), TKombinationsPruefung::KeinEinstieg);
    EXPECT_EQ(zustand.StartSperrLinien.GetCommaText(), "7H");
    // 7R begins at Markt: nobody alights there.
    EXPECT_EQ(p.LiniePrufen("5H", "7R", ""), TKombinationsPruefung::KeinAusstieg);
    EXPECT_EQ(zustand.ZielSperrLinien.GetCommaText(), "7R");
    // A line already noted is refused at once.
    EXPECT_EQ(p.LiniePrufen("", "7H", "5"), TKombinationsPruefung::KeinEinstieg);

    // No trip of 7H boards at Bahnhof within a check window of 12:00 - 13:00 (that is 12:00 - 14:59 for a
    // departure search).
    zustand.PrufZeitVon = 1200;
    zustand.PrufZeitBis = 1300;
    EXPECT_EQ(p.LiniePrufen("5H", "7H", ""), TKombinationsPruefung::KeineFahrtImFenster);
    zustand.PrufZeitVon = 900;
    EXPECT_EQ(p.LiniePrufen("5H", "7H", ""), TKombinationsPruefung::Brauchbar) << "the 9:15 trip";
}

TEST_F(Prufung, LiniePruefenAnkunftssuche) {
    // Arrival by 8:30 at Markt: 7H arrives 8:25.
    wunsch.ZeitArt = TFahrtwunsch::ZeitArtAnkunft;
    wunsch.Zeit1 = 830;
    zustand.PrufZeitVon = 600;
    zustand.PrufZeitBis = 830;
    TKombinationsPruefung p(umgebung, wunsch, zustand);
    EXPECT_EQ(p.LiniePrufen("5H", "7H", ""), TKombinationsPruefung::Brauchbar);
    wunsch.Zeit1 = 820;
    EXPECT_EQ(p.LiniePrufen("5H", "7H", ""), TKombinationsPruefung::KeinAusstieg) << "nothing arrives by 8:20";
    EXPECT_EQ(zustand.ZielSperrLinien.GetCommaText(), "7H");
}

TEST_F(Prufung, LiniePruefenFolgtDenGesperrtenLinien) {
    // The answers of a line are kept, but not past a change of the lines barred at the start: barred from
    // an earlier pass, then free again, then another line of the same count barred instead.
    TKombinationsPruefung p(umgebung, wunsch, zustand);
    zustand.StartSperrLinien.Add("5H");
    EXPECT_EQ(p.LiniePrufen("", "5H", "7"), TKombinationsPruefung::KeinEinstieg);
    zustand.StartSperrLinien.Clear();
    EXPECT_EQ(p.LiniePrufen("", "5H", "7"), TKombinationsPruefung::Brauchbar);
    zustand.StartSperrLinien.Add("5H");
    EXPECT_EQ(p.LiniePrufen("", "5H", "7"), TKombinationsPruefung::KeinEinstieg);
    zustand.StartSperrLinien.Put(0, "8H");
    EXPECT_EQ(p.LiniePrufen("", "5H", "7"), TKombinationsPruefung::Brauchbar);
    // The same at the destination, through the check of a whole combination.
    zustand.ZielSperrLinien.Add("7H");
    TLinienKombination k = Kombi({"5", "7"});
    EXPECT_TRUE(p.KombinationPrufen(k, 'A')) << "7R does not reach Markt either";
    zustand.ZielSperrLinien.Clear();
    k = Kombi({"5", "7"});
    EXPECT_FALSE(p.KombinationPrufen(k, 'A'));
    EXPECT_EQ(Linien(k), "5H-7H");
}

TEST_F(Prufung, LinienNamenBleibenAuseinander) {
    // The check numbers the names it meets: a name that begins another, a name with a direction letter
    // beside the same without, and names beyond sixteen characters that share their first sixteen stay
    // different lines. 57 and 5H7 have no plan, and no stop has them, so 5H cannot be left toward them.
    TKombinationsPruefung p(umgebung, wunsch, zustand);
    const std::string lang = "7ABCDEFGHIJKLMNOP";  // 17 characters
    const struct {
        const char* vorige;
        std::string linie, naechste;
        int antwort;
    } faelle[] = {
        {"", "5H", "7", TKombinationsPruefung::Brauchbar},
        {"", "5H", "57", TKombinationsPruefung::KeinAusstieg},
        {"", "5H", "5H7", TKombinationsPruefung::KeinAusstieg},
        {"", "5H", lang, TKombinationsPruefung::KeinAusstieg},
        {"", "5H", lang + "Q", TKombinationsPruefung::KeinAusstieg},
        {"", "5H", "7", TKombinationsPruefung::Brauchbar},
        {"", "5", "7", TKombinationsPruefung::KeinPlan},
        {"", "5HH", "7", TKombinationsPruefung::KeinPlan},
        {"5H", "7H", "", TKombinationsPruefung::Brauchbar},
        {"5H", "7", "", TKombinationsPruefung::KeinPlan},
        {"57", "7H", "", TKombinationsPruefung::KeinEinstieg},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(p.LiniePrufen(fall.vorige, fall.linie, fall.naechste), fall.antwort)
            << fall.vorige << " / " << fall.linie << " / " << fall.naechste;
    TLinienKombination k = Kombi({"5", lang.c_str()});
    EXPECT_TRUE(p.KombinationPrufen(k, 'A'));
    k = Kombi({"5", "7"});
    EXPECT_FALSE(p.KombinationPrufen(k, 'A'));
    EXPECT_EQ(Linien(k), "5H-7H");
}

TEST_F(Prufung, EinePruefungFuerAllePaesseDerSuche) {
    // One check object serves every pass of a search. What it found out about the lines holds from pass
    // to pass while the request, the check window and the barred lines stay; a change of any of them
    // between two passes is seen, as it is by a new check.
    const auto pass = [&](TKombinationsPruefung& p, std::initializer_list<TLinienKombination> liste) {
        TLinienKombinationen kombinationen;
        for (const auto& k : liste) kombinationen.Liste.KopieAnhangen(&k);
        TFertigeKombinationen fertige;
        p.Prufen(kombinationen, fertige, TLinienKombination{}, 80);
        return Alle(fertige, true);
    };
    const auto neu = [&](std::initializer_list<TLinienKombination> liste) {
        TKombinationsPruefung p(umgebung, wunsch, zustand);
        return pass(p, liste);
    };
    TKombinationsPruefung p(umgebung, wunsch, zustand);
    EXPECT_EQ(pass(p, {Kombi({"5", "7"})}), (std::vector<std::string>{"5H-7H A"}));
    EXPECT_EQ(pass(p, {Kombi({"5", "8"}), Kombi({"5", "7"})}),
              (std::vector<std::string>{"5H-8H A", "5H-8R B", "5H-7H A"}));

    // A check window after every trip of 7H at Bahnhof.
    zustand.PrufZeitVon = 1200;
    zustand.PrufZeitBis = 1300;
    const auto fensterNeu = neu({Kombi({"5", "7"})});
    EXPECT_EQ(pass(p, {Kombi({"5", "7"})}), fensterNeu);
    EXPECT_EQ(fensterNeu, (std::vector<std::string>{}));
    zustand.PrufZeitVon = 750;
    zustand.PrufZeitBis = 1100;
    EXPECT_EQ(pass(p, {Kombi({"5", "7"})}), (std::vector<std::string>{"5H-7H A"}));

    // The request's time moves past the last trip of 5H at Anger: 5H is barred at the start.
    wunsch.Zeit1 = 1000;
    EXPECT_EQ(pass(p, {Kombi({"5", "7"})}), (std::vector<std::string>{}));
    EXPECT_EQ(zustand.StartSperrLinien.GetCommaText(), "5R,5H") << "5R, which no one boards at Anger, since "
                                                                   "the pass of the later window";
    // Barred lines given up from outside (a new search's state) are seen too.
    wunsch.Zeit1 = 750;
    zustand.StartSperrLinien.Clear();
    EXPECT_EQ(pass(p, {Kombi({"5", "7"})}), (std::vector<std::string>{"5H-7H A"}));
    zustand.StartSperrLinien.Add("5H");
    const auto gesperrtNeu = neu({Kombi({"5", "7"})});
    EXPECT_EQ(pass(p, {Kombi({"5", "7"})}), gesperrtNeu);
    EXPECT_EQ(gesperrtNeu, (std::vector<std::string>{}));
}

TEST_F(Prufung, RichtungsbuchstabenWerdenAufgeloest) {
    TKombinationsPruefung p(umgebung, wunsch, zustand);
    TLinienKombination k = Kombi({"5", "7"});
    EXPECT_FALSE(p.KombinationPrufen(k, 'A'));
    EXPECT_EQ(Linien(k), "5H-7H") << "H is tried first";
    EXPECT_EQ(k.Art, 'A');

    // The other way round only the R plans work: H fails, R is tried and kept.
    wunsch.Start->Nummer = 3;
    wunsch.Ziel->Nummer = 1;
    TLinienKombination r = Kombi({"7", "5"});
    EXPECT_FALSE(p.KombinationPrufen(r, 'A'));
    EXPECT_EQ(Linien(r), "7R-5R");

    // A line named with a letter keeps it when it works, and fails when neither direction works.
    TLinienKombination fest = Kombi({"5H", "9"});
    EXPECT_TRUE(p.KombinationPrufen(fest, 'A'));
    zustand.StartSperrLinien.Clear();
    zustand.ZielSperrLinien.Clear();
    // Each plan was fetched from the store once, however often it was asked for.
    const int abrufe = p.Plaene().Abrufe();
    TLinienKombination nochmal = Kombi({"5", "7"});
    wunsch.Start->Nummer = 1;
    wunsch.Ziel->Nummer = 3;
    EXPECT_FALSE(p.KombinationPrufen(nochmal, 'A'));
    EXPECT_EQ(p.Plaene().Abrufe(), abrufe);
}

TEST_F(Prufung, AutomatikMitRichtungsvarianten) {
    // 5-8 passes as 5H-8H; the other direction 8R also works, so 5H-8R comes as a variant 'B'.
    // 9-7 fails (no plan of 9).
    for (const auto& k : {Kombi({"5", "8"}), Kombi({"9", "7"}), Kombi({"5", "7"})})
        kombis.Liste.KopieAnhangen(&k);
    TFertigeKombinationen fertige;
    TLinienKombination leer;
    kombis.PrufAbbruch = true;
    kombis.Prufen(umgebung, wunsch, zustand, fertige, leer, 80);
    EXPECT_FALSE(kombis.PrufAbbruch) << "cleared at the start";
    EXPECT_EQ(Alle(fertige, true), (std::vector<std::string>{"5H-8H A", "5H-8R B", "5H-7H A"}));
    EXPECT_TRUE(fertige.Kenndaten.Passt(nullptr, nullptr, *wunsch.Sonderwunsche));
    EXPECT_EQ(fertige.Kenndaten.StartSatz, 0);
}

TEST_F(Prufung, RichtungsvarianteNichtNebenGleicherAStarVariante) {
    // The A* combination 5H-8R and its shorter variants come first; 5-8 then passes as 5H-8H, and its
    // direction variant 5H-8R is already in the list through the A* search.
    const TLinienKombination k = Kombi({"5", "8"});
    kombis.Liste.KopieAnhangen(&k);
    TFertigeKombinationen fertige;
    const TLinienKombination aStern = Kombi({"5H", "8R"});
    kombis.Prufen(umgebung, wunsch, zustand, fertige, aStern, 80);
    EXPECT_EQ(Alle(fertige, true), (std::vector<std::string>{"5H-8R", "8R", "5H", "5H-8H A"}));
}

TEST_F(Prufung, AutomatikGrenzeNachLinienzahl) {
    // L = 1: of the two-line combinations (the fewest lines) one may pass, so 5-8 is not checked; the
    // longer 5-8-7 is checked while fewer than (1 + 160) / 2 = 80 have passed.
    for (const auto& k : {Kombi({"5", "7"}), Kombi({"5", "8"}), Kombi({"5", "8", "7"})})
        kombis.Liste.KopieAnhangen(&k);
    TFertigeKombinationen fertige;
    TLinienKombination leer;
    TKombinationsPruefung p(umgebung, wunsch, zustand);
    p.Prufen(kombis, fertige, leer, 1);
    EXPECT_EQ(Alle(fertige, true), (std::vector<std::string>{"5H-7H A", "5H-8H-7H A", "5H-8R-7H B"}));
    EXPECT_TRUE(p.Gepruft().IsEmpty()) << "in automatic mode the entries of kind A are the checked ones";
}

TEST_F(Prufung, AbbruchAusDerEreignispumpe) {
    // "Suche abbrechen" pressed while the events run after the first combination: the check ends there.
    for (const auto& k : {Kombi({"5", "7"}), Kombi({"5", "8"}), Kombi({"5", "8", "7"})})
        kombis.Liste.KopieAnhangen(&k);
    TLaufendeUhr uhr;  // every step lets events run
    int pumpen = 0;
    TPumpFunktion alt = EreignisPumpeSetzen([&] {
        ++pumpen;
        kombis.PrufAbbruch = true;
    });
    TFertigeKombinationen fertige;
    TLinienKombination leer;
    TKombinationsPruefung p(umgebung, wunsch, zustand);
    p.Prufen(kombis, fertige, leer, 80);
    EreignisPumpeSetzen(std::move(alt));
    EXPECT_EQ(pumpen, 1);
    EXPECT_EQ(Alle(fertige, true), (std::vector<std::string>{"5H-7H A"}));
    EXPECT_TRUE(fertige.Kenndaten.Passt(nullptr, nullptr, *wunsch.Sonderwunsche))
        << "the key is set all the same";
}

TEST_F(Prufung, LinienvorgabeMitTeilkombinationen) {
    // Preset 5 / 9 / 7: the combination fails (9 has no plan) but its shorter variants are formed; 5-7
    // passes as 'C'. Masks from all three lines down (bit k - 1 is line k): 111, 110 (9-7), 101 (5-7),
    // 100 (7), 011 (5-9), 010 (9), 001 (5).
    wunsch.OhneLinienvorgabe = false;
    const TLinienKombination vorgabe = Kombi({"5", "9", "7"});
    kombis.Liste.KopieAnhangen(&vorgabe);
    TFertigeKombinationen fertige;
    TLinienKombination leer;
    TKombinationsPruefung p(umgebung, wunsch, zustand);
    p.Prufen(kombis, fertige, leer, 80);
    EXPECT_EQ(Alle(p.Gepruft()), (std::vector<std::string>{"5-9-7"})) << "checked although it failed";
    EXPECT_EQ(Alle(fertige, true), (std::vector<std::string>{"5H-7H C"}));
}

TEST_F(Prufung, LinienvorgabeRichtungsvariantenWerdenAuchGekuerzt) {
    // Preset 5 / 8: 5H-8H passes, its variant 5H-8R too; in preset mode the variant joins the checked
    // list, so the shorter variants of both are formed (none passes: 5 alone does not reach Markt, 8 alone
    // does not start at Anger).
    wunsch.OhneLinienvorgabe = false;
    const TLinienKombination vorgabe = Kombi({"5", "8"});
    kombis.Liste.KopieAnhangen(&vorgabe);
    TFertigeKombinationen fertige;
    TLinienKombination leer;
    TKombinationsPruefung p(umgebung, wunsch, zustand);
    p.Prufen(kombis, fertige, leer, 80);
    EXPECT_EQ(Alle(p.Gepruft(), true), (std::vector<std::string>{"5H-8H A", "5H-8R B"}));
    EXPECT_EQ(Alle(fertige, true), (std::vector<std::string>{"5H-8H A", "5H-8R B"}));
}

TEST_F(Prufung, AStarVariantenUngeprueft) {
    // Three lines, MaxAuslassen 3: all seven non-empty subsets, the full combination first, unchecked.
    TLinienKombination aStern = Kombi({"5H", "9", "7H"});
    TFertigeKombinationen fertige;
    kombis.Prufen(umgebung, wunsch, zustand, fertige, aStern, 80);
    EXPECT_EQ(Alle(fertige), (std::vector<std::string>{"5H-9-7H", "9-7H", "5H-7H", "7H", "5H-9", "9", "5H"}));
    // With one line less to leave out: only the masks with at most one zero.
    wunsch.Sonderwunsche->MaxAuslassen = 1;
    kombis.Prufen(umgebung, wunsch, zustand, fertige, aStern, 80);
    EXPECT_EQ(Alle(fertige), (std::vector<std::string>{"5H-9-7H", "9-7H", "5H-7H", "5H-9"}));
    // A bus ridden back is left out when the special wish asks for it.
    wunsch.Sonderwunsche->KeinUmstiegInEigeneRuckrichtungBusSchiff = true;
    TLinienKombination zurueck = Kombi({"5H", "5R"});
    kombis.Prufen(umgebung, wunsch, zustand, fertige, zurueck, 80);
    EXPECT_EQ(Alle(fertige), (std::vector<std::string>{"5R", "5H"}));
}

// ---- a pass meeting more plans than the store's cache holds ------------------------------------------
//
// The network of PlanerNetzMehrPlaeneAlsDerCache (the store caches 8 plans). The pass checks the six dead
// ends 21 .. 26 first (each fails, but its plan is fetched) and then 11-12-13-14-15-16, twelve plans in
// all. Had the check kept every plan it fetched pinned until the pass ends, the cache would overflow at
// the ninth ("Überlauf des Gesamtfahrplancaches."), the store hand out no plan of 13H .. 16H and the only
// way to Hof fail.
TEST(PrufungMehrPlaeneAlsDerCache, DieKombinationBestehtOhneUeberlauf) {
    PlanerNetzMehrPlaeneAlsDerCache netz;
    ModalAntworter antworter;
    auto wunsch = netz.Wunsch(1, 7, 755);
    TSuchZustand zustand(*wunsch);
    zustand.PrufZeitVon = 755;
    zustand.PrufZeitBis = 1100;
    TLinienKombinationen kombis;
    for (const auto& k : {Kombi({"21"}), Kombi({"22"}), Kombi({"23"}), Kombi({"24"}), Kombi({"25"}),
                          Kombi({"26"}), Kombi({"11", "12", "13", "14", "15", "16"}), Kombi({"21", "12"})})
        kombis.Liste.KopieAnhangen(&k);
    TFertigeKombinationen fertige;
    TLinienKombination leer;
    kombis.Prufen(netz.umgebung, *wunsch, zustand, fertige, leer, 80);
    EXPECT_EQ(Alle(fertige, true), (std::vector<std::string>{"11H-12H-13H-14H-15H-16H A"}));
    EXPECT_TRUE(antworter.Anfragen.empty()) << antworter.Anfragen.front().Text;
    // The check lets go of every plan it pinned: the store's cache takes other plans again.
    netz.AchtPlaeneWiederHolbar();
    EXPECT_TRUE(antworter.Anfragen.empty());
}

TEST(PrufungMehrPlaeneAlsDerCache, EinePruefungLaesstDiePlaeneNachJedemPassLos) {
    // The check kept for all passes of a search lets go of its plans at the end of each pass, so that
    // the chaining between two passes finds room in the store's cache.
    PlanerNetzMehrPlaeneAlsDerCache netz;
    ModalAntworter antworter;
    auto wunsch = netz.Wunsch(1, 7, 755);
    TSuchZustand zustand(*wunsch);
    zustand.PrufZeitVon = 755;
    zustand.PrufZeitBis = 1100;
    TKombinationsPruefung p(netz.umgebung, *wunsch, zustand);
    for (int pass = 1; pass <= 2; ++pass) {
        TLinienKombinationen kombis;
        for (const auto& k : {Kombi({"21"}), Kombi({"22"}), Kombi({"23"}), Kombi({"24"}), Kombi({"25"}),
                              Kombi({"26"}), Kombi({"11", "12", "13", "14", "15", "16"})})
            kombis.Liste.KopieAnhangen(&k);
        TFertigeKombinationen fertige;
        p.Prufen(kombis, fertige, TLinienKombination{}, 80);
        EXPECT_EQ(Alle(fertige, true), (std::vector<std::string>{"11H-12H-13H-14H-15H-16H A"})) << pass;
        netz.AchtPlaeneWiederHolbar();
        EXPECT_TRUE(antworter.Anfragen.empty()) << pass;
    }
}

TEST(KombiMasken, GleicheFolgeWieAlleMaskenAbwaerts) {
    // The masks as counting down from all lines to 1 gives them, keeping those that leave out at most
    // auslassen lines; and a stop after any mask ends the enumeration there.
    for (int n = 1; n <= 9; ++n) {
        for (int auslassen = -1; auslassen <= n; ++auslassen) {
            std::vector<std::uint64_t> erwartet;
            for (std::uint64_t m = (std::uint64_t{1} << n) - 1; m >= 1; --m)
                if (n - std::popcount(m) <= std::max(auslassen, 0)) erwartet.push_back(m);
            std::vector<std::uint64_t> masken;
            MaskenAbsteigend(n, auslassen, [&](std::uint64_t m) {
                masken.push_back(m);
                return true;
            });
            EXPECT_EQ(masken, erwartet) << n << " " << auslassen;
            const std::size_t halt = erwartet.size() / 2;
            masken.clear();
            MaskenAbsteigend(n, auslassen, [&](std::uint64_t m) {
                masken.push_back(m);
                return masken.size() <= halt;
            });
            EXPECT_EQ(masken.size(), halt + 1);
        }
    }
}

TEST(ZahlenTabelle, SchluesselUeberDasWachstumHinweg) {
    // Keys close together (as the check packs three line numbers) and far apart, 0 among them, through
    // several growths; a key never stored reads as Wert{}, also after the table was emptied.
    TZahlenTabelle<int> t;
    EXPECT_EQ(t.Lesen(0), 0);
    std::vector<std::uint64_t> schluessel;
    for (std::uint64_t i = 0; i < 3000; ++i) schluessel.push_back(i % 2 ? i : (i << 42) | (i << 21) | i);
    for (std::size_t i = 0; i < schluessel.size(); ++i) t.Schreiben(schluessel[i], static_cast<int>(i) + 1);
    for (std::size_t i = 0; i < schluessel.size(); ++i)
        ASSERT_EQ(t.Lesen(schluessel[i]), static_cast<int>(i) + 1) << schluessel[i];
    EXPECT_EQ(t.Lesen(3001), 0);
    EXPECT_EQ(t.Lesen(~std::uint64_t{0} >> 1), 0);
    t.Leeren();
    EXPECT_EQ(t.Lesen(schluessel[5]), 0);
    t.Schreiben(schluessel[5], 9);
    EXPECT_EQ(t.Lesen(schluessel[5]), 9);
    EXPECT_EQ(t.Lesen(schluessel[6]), 0);
}

TEST(KombiMasken, AbsteigendMitHoechstensAuslassungen) {
    std::vector<std::uint64_t> masken;
    MaskenAbsteigend(4, 2, [&](std::uint64_t m) {
        masken.push_back(m);
        return true;
    });
    EXPECT_EQ(masken, (std::vector<std::uint64_t>{15, 14, 13, 12, 11, 10, 9, 7, 6, 5, 3}));
    masken.clear();
    MaskenAbsteigend(64, 1, [&](std::uint64_t m) {
        masken.push_back(m);
        return masken.size() < 3;
    });
    ASSERT_EQ(masken.size(), 3u);
    EXPECT_EQ(masken[0], ~std::uint64_t{0});
    EXPECT_EQ(masken[1], ~std::uint64_t{0} - 1);
}
