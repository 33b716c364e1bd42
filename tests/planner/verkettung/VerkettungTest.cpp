// Chaining line combinations into journeys on a small hand-made timetable system: candidates and chains,
// journeys built forwards and backwards, transfer times from the rules, staying on the vehicle through
// the via stop, a loop line, the cap of the journey list, the stop flag and the time limit, and the
// enumeration of a combination that rides one line back and forth.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/listen/LinienList.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/text/Codepage.h"
#include "foundation/zeit/DatumZeit.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/FahrtDatensatz.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/methode_b/LinKombi.h"
#include "planner/verkettung/Verkettung.h"
#include "tests/common/TempOrdner.h"
#include "tests/planner/LaufendeUhr.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/tarif/TarifInfoLinienMerkmale.h"
#include "timetable/umsteigen/BarrierefreieSpitzumstiege.h"
#include "timetable/umsteigen/UmstZeitErhohungen.h"
#include "timetable/umsteigen/Umsteigezeiten.h"

namespace {

// The network (Monday to Friday plans):
//
//   line 5 (5H), trips at 8:00, 8:20, 8:40:
//
//     Nordhafen(1) ---> Markt(2) ---> Rathaus(3) ---> Bahnhof(4)
//        0800            0805          0810            0815      (+20, +40)
//                          |
//   line 7 (7H)            +---> Schule(5) ---> Park(6)
//     trips from Markt at 0808, 0811, 0830; Schule +5, Park +10
//
//   line 9 (9H), one trip round a loop that passes Markt twice:
//
//     Schule(5) ---> Markt(2) ---> Zoo(7) ---> Kirche(8) ---> Markt(2)
//       0750          0755          0800         0805           0810
//
// Transfer rule (UMSTZEIT.LST): 6 minutes at Markt between lines 5 and 7; the default elsewhere is
// 1 minute.
class Verkettung : public ::testing::Test {
protected:
    void SetUp() override {
        gesamt.Erzeugen(ordner.Text());
        Plan("5H", {{1, {800, 820, 840}}, {2, {805, 825, 845}}, {3, {810, 830, 850}}, {4, {815, 835, 855}}});
        Plan("7H", {{2, {808, 811, 830}}, {5, {813, 816, 835}}, {6, {818, 821, 840}}});
        Plan("9H", {{5, {750}}, {2, {755}}, {7, {800}}, {8, {805}}, {2, {810}}});
        for (const auto& [hst, linien] : std::vector<std::pair<int, std::string>>{
                 {1, "5"}, {2, "5,7,9"}, {3, "5"}, {4, "5"}, {5, "7,9"}, {6, "7"}, {7, "9"}, {8, "9"}}) {
            THaltestelle* h = haltestellen->GetHaltestelle(hst);
            h->Linien = std::make_unique<TLinienList>();
            h->Linien->SetCommaText(linien);
        }
        ordner.Schreiben("UMSTZEIT.LST",
                         AnsiZuOem("AKT;NACHT;HST;MIN;LIN1;LIN2;HSTNAME\r\n1;0;2;6;5;7;Markt\r\n"));
        umsteigezeiten.LoadFromFile(ordner.Text() + "UMSTZEIT.LST");

        umgebung.Gesamtfahrplan = &gesamt;
        umgebung.Haltestellen = haltestellen.get();
        umgebung.Umsteigezeiten = &umsteigezeiten;
        umgebung.UmstZeitErhohungen = &erhoehungen;
        umgebung.VersionsGeltungszeit = "Sommer26";
        wunsch = std::make_unique<TFahrtwunsch>(&umgebung);
        wunsch->Fahrttag.VTag = 1;
        wunsch->Fahrttag.Datum = DatumKodieren(2026, 3, 11);
        alterPumpe = EreignisPumpeSetzen([this] {
            ++gepumpt;
            if (beiPumpe) beiPumpe();
        });
    }
    void TearDown() override { EreignisPumpeSetzen(std::move(alterPumpe)); }

    void Plan(const std::string& linie, const std::vector<TTestZeile>& zeilen) {
        auto plan = std::make_unique<TLinienPlan>(haltestellen.get());
        PlanFuellen(*plan, zeilen);
        plan->Linie = linie;
        gesamt.TemporaerenPlanHinzufuegen(std::move(plan), true);
    }

    void Anfrage(int start, int ziel, int zeit, bool ankunft = false, int via = 0) {
        wunsch->Start->Nummer = start;
        wunsch->Start->Kategorie = 1;
        wunsch->Ziel->Nummer = ziel;
        wunsch->Ziel->Kategorie = 1;
        wunsch->Zeit1 = zeit;
        wunsch->ZeitArt = ankunft ? TFahrtwunsch::ZeitArtAnkunft : TFahrtwunsch::ZeitArtAbfahrt;
        wunsch->UberHSt = via;
    }

    static TLinienKombination Kombi(std::initializer_list<std::string> linien) {
        TLinienKombination k;
        for (const std::string& l : linien) k.SetLinie(++k.Anzahl, l);
        return k;
    }

    void Suchen(std::initializer_list<std::initializer_list<std::string>> kombis) {
        TKombiListe liste;
        for (const auto& linien : kombis) {
            TLinienKombination k = Kombi(linien);
            liste.KopieAnhangen(&k);
        }
        FahrtenBerechnen(umgebung, fahrten, *wunsch, liste);
    }

    // "5H 800-805 #1, 7H 811-821 #2" for the journey at index i.
    std::string Legs(int i) const {
        std::string text;
        const TFahrt& f = *fahrten[i];
        for (int k = 0; k < f.TeilFahrten.Count(); ++k) {
            const TTeilFahrt& t = *f.TeilFahrten[k];
            if (k > 0) text += ", ";
            text += t.LinieMitRichtung() + " " + std::to_string(t.TFStartzeit) + "-" +
                    std::to_string(t.TFZielzeit) + " #" + std::to_string(t.TFFahrtNr);
        }
        return text;
    }

    TempOrdner ordner;
    std::unique_ptr<THaltestellen> haltestellen =
        TestHaltestellen({"Nordhafen", "Markt", "Rathaus", "Bahnhof", "Schule", "Park", "Zoo", "Kirche"});
    TGesamtfahrplan gesamt{haltestellen.get()};
    TUmsteigezeiten umsteigezeiten;
    TUmstZeitErhohungen erhoehungen;
    TPlanerUmgebung umgebung;
    std::unique_ptr<TFahrtwunsch> wunsch;
    TFahrten fahrten;
    int gepumpt = 0;
    std::function<void()> beiPumpe;
    TPumpFunktion alterPumpe;
};

// A build's status and its journey leg by leg (line, rows, times, trip, change minutes), for comparing
// builds.
std::string BauText(int status, const TFahrt& f) {
    std::string t = std::to_string(status) + ":";
    for (int k = 0; k < f.TeilFahrten.Count(); ++k) {
        const TTeilFahrt& teil = *f.TeilFahrten[k];
        t += " " + teil.LinieMitRichtung() + " " + std::to_string(teil.TFAnfPos) + "/" +
             std::to_string(teil.TFEndPos) + " " + std::to_string(teil.TFStartzeit) + "-" +
             std::to_string(teil.TFZielzeit) + " #" + std::to_string(teil.TFFahrtNr) + " " +
             std::to_string(teil.TFMinUmstZeit);
    }
    return t;
}

}  // namespace

TEST_F(Verkettung, DirekteFahrt) {
    Anfrage(1, 3, 800);
    Suchen({{"5H"}});
    ASSERT_EQ(fahrten.Count(), 1);
    EXPECT_EQ(Legs(0), "5H 800-810 #1");
    const TFahrt& f = *fahrten[0];
    const TTeilFahrt& t = *f.TeilFahrten[0];
    EXPECT_EQ(t.TFStartHSt, 1);
    EXPECT_EQ(t.TFZielHSt, 3);
    EXPECT_EQ(t.TFAnfPos, 1);
    EXPECT_EQ(t.TFEndPos, 3);
    EXPECT_EQ(t.TFLinie, "5");
    EXPECT_EQ(t.TFLinienrichtung, "H");
    EXPECT_EQ(t.TFEndstation, 4);
    EXPECT_EQ(f.FahrtDaten.Fahrzeit, 10);
    EXPECT_EQ(f.FahrtDaten.GZeit, "Sommer2");
    EXPECT_EQ(f.FahrtDaten.VTag, 1);
    EXPECT_EQ(f.Start->Nummer, 1);
    EXPECT_EQ(f.Ziel->Nummer, 3);
    EXPECT_NE(f.FahrtDaten.CheckSum, 0);
    EXPECT_EQ(fahrten.MaxTeilFahrten, 1);

    fahrten.Clear();
    Anfrage(1, 3, 801);
    Suchen({{"5H"}});
    ASSERT_EQ(fahrten.Count(), 1);
    EXPECT_EQ(Legs(0), "5H 820-830 #2");

    fahrten.Clear();
    Anfrage(1, 3, 835, true);
    Suchen({{"5H"}});
    ASSERT_EQ(fahrten.Count(), 1);
    EXPECT_EQ(Legs(0), "5H 820-830 #2") << "the latest arrival by 8:35";
}

TEST_F(Verkettung, EinLinienKombinationOhneStartUndZielGibtNichts) {
    Anfrage(1, 4, 800);
    TVerkettung verkettung(umgebung, *wunsch);
    EXPECT_FALSE(verkettung.KettenBilden(Kombi({"7H"})));
    EXPECT_EQ(verkettung.Ketten().Anzahl(), 0);
    EXPECT_FALSE(verkettung.KettenBilden(Kombi({"99H"}))) << "no plan";
    Suchen({{"7H"}, {"99H"}});
    EXPECT_EQ(fahrten.Count(), 0);
}

TEST_F(Verkettung, UmstiegMitUmsteigezeitAusDenRegeln) {
    // 5H reaches Markt at 8:05; the rule asks 6 minutes, so 7H at 8:11 (not 8:08).
    Anfrage(1, 6, 800);
    Suchen({{"5H", "7H"}});
    ASSERT_EQ(fahrten.Count(), 1);
    EXPECT_EQ(Legs(0), "5H 800-805 #1, 7H 811-821 #2");
    const TTeilFahrt& zweite = *fahrten[0]->TeilFahrten[1];
    EXPECT_EQ(zweite.TFStartHSt, 2);
    EXPECT_EQ(zweite.TFMinUmstZeit, 6);
    EXPECT_EQ(zweite.TFMinUmstZeitOhneErh, 6);
    EXPECT_EQ(zweite.TFKnappHinweis, TTeilFahrt::KnappGenau) << "exactly the rule's minutes";
    EXPECT_EQ(fahrten[0]->FahrtDaten.GesUmstZeit, 6);
    EXPECT_EQ(fahrten[0]->FahrtDaten.Fahrzeit, 21);

    // Three more minutes at Markt: 7H at 8:30.
    erhoehungen.ErhohungHinzufugen(2, "Markt", 3);
    fahrten.Clear();
    Suchen({{"5H", "7H"}});
    ASSERT_EQ(fahrten.Count(), 1);
    EXPECT_EQ(Legs(0), "5H 800-805 #1, 7H 830-840 #3");
    EXPECT_EQ(fahrten[0]->TeilFahrten[1]->TFMinUmstZeit, 9);
    EXPECT_EQ(fahrten[0]->TeilFahrten[1]->TFMinUmstZeitOhneErh, 6);
    EXPECT_EQ(fahrten[0]->TeilFahrten[1]->TFKnappHinweis, 0);

    // Without rules the default minute: 7H at 8:08.
    erhoehungen.ErhohungEntfernen(2);
    umgebung.Umsteigezeiten = nullptr;
    fahrten.Clear();
    Suchen({{"5H", "7H"}});
    ASSERT_EQ(fahrten.Count(), 1);
    EXPECT_EQ(Legs(0), "5H 800-805 #1, 7H 808-818 #1");
    EXPECT_EQ(fahrten[0]->TeilFahrten[1]->TFMinUmstZeit, 1);
}

TEST_F(Verkettung, UmsteigewerteVorwaertsUndRueckwaerts) {
    Anfrage(1, 6, 800);
    TVerkettung verkettung(umgebung, *wunsch);
    ASSERT_TRUE(verkettung.KettenBilden(Kombi({"5H", "7H"})));
    ASSERT_EQ(verkettung.Ketten().Anzahl(), 1);
    const TKettenGlied* kette = verkettung.Ketten().Kette(0);
    EXPECT_EQ(kette[0], (TKettenGlied{1, 2, 1, 2}));
    EXPECT_EQ(kette[1], (TKettenGlied{1, 3, 2, 6}));

    TFahrt fahrt;
    ASSERT_EQ(verkettung.FahrtVorwarts(800, kette, fahrt), TVerkettung::Erfolg);
    EXPECT_EQ(fahrt.TeilFahrten[0]->TFMinUmstZeit, -1);
    EXPECT_EQ(fahrt.TeilFahrten[0]->TFMinUmstZeitOhneErh, -1);
    ASSERT_EQ(verkettung.FahrtRuckwarts(821, kette, fahrt), TVerkettung::Erfolg);
    EXPECT_EQ(fahrt.TeilFahrten[0]->TFMinUmstZeit, 0);
    EXPECT_EQ(fahrt.TeilFahrten[0]->TFMinUmstZeitOhneErh, 0);
    EXPECT_EQ(fahrt.TeilFahrten[1]->TFMinUmstZeit, 6);
    EXPECT_EQ(fahrt.TeilFahrten[0]->TFStartzeit, 800);

    // No 5H after 8:40; after 8:35 the 5H of 8:40 reaches Markt at 8:45, and no 7H leaves after 8:51.
    EXPECT_EQ(verkettung.FahrtVorwarts(841, kette, fahrt), -1);
    EXPECT_EQ(verkettung.FahrtVorwarts(835, kette, fahrt), -2);
    EXPECT_EQ(verkettung.FahrtRuckwarts(817, kette, fahrt), -2);
    EXPECT_EQ(verkettung.FahrtRuckwarts(821, kette, fahrt), TVerkettung::Erfolg);
}

TEST_F(Verkettung, ErsteTeilfahrtOhneOptimierungVorwaertsGebaut) {
    Anfrage(1, 6, 800);
    wunsch->Sonderwunsche->AbfahrtOptimieren = false;
    Suchen({{"5H", "7H"}});
    ASSERT_EQ(fahrten.Count(), 1);
    EXPECT_EQ(fahrten[0]->TeilFahrten[0]->TFMinUmstZeit, -1);
    wunsch->Sonderwunsche->AbfahrtOptimieren = true;
    fahrten.Clear();
    Suchen({{"5H", "7H"}});
    EXPECT_EQ(fahrten[0]->TeilFahrten[0]->TFMinUmstZeit, 0);
}

TEST_F(Verkettung, DurchDieUeberHaltestelleImSelbenFahrzeug) {
    // 5H stands at Markt for no time: 8:05 arrival, 8:05 departure, with a minute to change.
    Anfrage(1, 4, 800, false, 2);
    Suchen({{"5H", "5H"}});
    ASSERT_EQ(fahrten.Count(), 1) << "the change at Rathaus does not pass the via stop";
    EXPECT_EQ(Legs(0), "5H 800-805 #1, 5H 805-815 #1");
    EXPECT_EQ(fahrten[0]->FahrtDaten.GesUmstZeit, 0);
    EXPECT_EQ(fahrten[0]->UberHSt, 2);

    // Built forwards only, too.
    wunsch->Sonderwunsche->AbfahrtOptimieren = false;
    fahrten.Clear();
    Suchen({{"5H", "5H"}});
    ASSERT_EQ(fahrten.Count(), 1);
    EXPECT_EQ(Legs(0), "5H 800-805 #1, 5H 805-815 #1");

    // An arrival search keeps the vehicle, too.
    fahrten.Clear();
    Anfrage(1, 4, 815, true, 2);
    Suchen({{"5H", "5H"}});
    ASSERT_EQ(fahrten.Count(), 1);
    EXPECT_EQ(Legs(0), "5H 800-805 #1, 5H 805-815 #1");
}

TEST_F(Verkettung, StufenloserSpitzumstiegAnDerUeberHaltestelle) {
    // Rebuilt backwards (the default), the change 5H -> 7H at the via stop Markt is marked step-free.
    ordner.Schreiben("SPITZUM.LST", "HST;LIN1;LIN2;TEXT\r\n2;5H;7H;\r\n");
    TBarrierefreieSpitzumstiege spitz;
    spitz.LoadFromFile(ordner.Text() + "SPITZUM.LST");
    umgebung.BarrierefreieSpitzumstiege = &spitz;
    Anfrage(1, 6, 800, false, 2);
    Suchen({{"5H", "7H"}});
    ASSERT_EQ(fahrten.Count(), 1);
    EXPECT_NE(fahrten[0]->TeilFahrten[0]->TFAnHB & TTeilFahrt::HBBarrierefrei, 0);
    EXPECT_NE(fahrten[0]->TeilFahrten[1]->TFAbHB & TTeilFahrt::HBBarrierefrei, 0);
    EXPECT_EQ(fahrten[0]->TeilFahrten[0]->TFAbHB & TTeilFahrt::HBBarrierefrei, 0);
    EXPECT_EQ(fahrten[0]->FahrtDaten.NichtMobAnz, 2);
}

TEST_F(Verkettung, NiederflurUndFahrradLinie) {
    TLinienMerkmale merkmale;
    auto m = std::make_unique<TLinienMerkmal>();
    m->Linie = "5";
    m->Merkmale = MerkmalNiederflur | MerkmalFahrrad | MerkmalWLAN;
    merkmale.Add(std::move(m));
    umgebung.LinienMerkmale = &merkmale;
    Anfrage(1, 6, 800);
    Suchen({{"5H", "7H"}});
    ASSERT_EQ(fahrten.Count(), 1);
    const TTeilFahrt& bus5 = *fahrten[0]->TeilFahrten[0];
    EXPECT_NE(bus5.TFAbHB & TTeilFahrt::HBBarrierefrei, 0);
    EXPECT_NE(bus5.TFAnHB & TTeilFahrt::HBBarrierefrei, 0);
    EXPECT_EQ(bus5.TFLB, TTeilFahrt::LBFahrrad | TTeilFahrt::LBWLAN);
    EXPECT_EQ(fahrten[0]->TeilFahrten[1]->TFLB, 0);
    EXPECT_EQ(fahrten[0]->FahrtDaten.NichtMobAnz, 2);
    EXPECT_EQ(fahrten[0]->FahrtDaten.NichtFahrradAnz, 1);
}

TEST_F(Verkettung, RinglinieGibtZweiUmstiegsmoeglichkeiten) {
    // 9H passes Markt at 8:55 and, after the loop, at 8:10; both changes to 5H are tried.
    Anfrage(5, 4, 745);
    TVerkettung verkettung(umgebung, *wunsch);
    ASSERT_TRUE(verkettung.KettenBilden(Kombi({"9H", "5H"})));
    ASSERT_EQ(verkettung.Ketten().Anzahl(), 2);
    EXPECT_EQ(verkettung.Ketten().Kette(0)[0].Ausstieg, 2);
    EXPECT_EQ(verkettung.Ketten().Kette(1)[0].Ausstieg, 5);
    EXPECT_EQ(verkettung.Kandidaten(1).EinAnzahl, 2);

    Suchen({{"9H", "5H"}});
    ASSERT_EQ(fahrten.Count(), 2);
    EXPECT_EQ(Legs(0), "9H 750-755 #1, 5H 805-815 #1");
    EXPECT_EQ(Legs(1), "9H 750-810 #1, 5H 825-835 #2");
}

TEST_F(Verkettung, GleicherFingerabdruckVerschiedeneFahrtenBleibenBeide) {
    // 3H passes Markt twice; both changes to 4H give journeys of two legs with the same fingerprint
    // (the later change at Markt and the faster trip of 4H cancel out in its sums) that are not the same
    // journey: the removal of duplicates keeps both, and so must the chaining's list.
    Plan("3H", {{1, {800}}, {2, {805}}, {7, {815}}, {2, {830}}});
    Plan("4H", {{2, {820, 852}}, {4, {1010, 900}}});
    for (const auto& [hst, linien] :
         std::vector<std::pair<int, std::string>>{{1, "5,3"}, {2, "5,7,9,3,4"}, {7, "9,3"}, {4, "5,4"}})
        haltestellen->GetHaltestelle(hst)->Linien->SetCommaText(linien);
    Anfrage(1, 4, 800);
    wunsch->Sonderwunsche->AbfahrtOptimieren = false;
    Suchen({{"3H", "4H"}});
    ASSERT_EQ(fahrten.Count(), 2);
    EXPECT_EQ(Legs(0), "3H 800-830 #1, 4H 852-900 #2");
    EXPECT_EQ(Legs(1), "3H 800-805 #1, 4H 820-1010 #1");
    EXPECT_EQ(fahrten[0]->FahrtDaten.CheckSum, fahrten[1]->FahrtDaten.CheckSum);
}

TEST_F(Verkettung, KetteMitZweimalDerselbenHaltestelleNurMitUeberHaltestelle) {
    // From Markt round the loop back to Markt, then 5H: the first leg begins and ends at Markt.
    Anfrage(2, 4, 745);
    TVerkettung ohne(umgebung, *wunsch);
    EXPECT_FALSE(ohne.KettenBilden(Kombi({"9H", "5H"})));
    Anfrage(2, 4, 745, false, 7);
    TVerkettung mit(umgebung, *wunsch);
    ASSERT_TRUE(mit.KettenBilden(Kombi({"9H", "5H"})));
    ASSERT_EQ(mit.Ketten().Anzahl(), 1) << "the leg from row 2 to row 2 is dropped";
    EXPECT_EQ(mit.Ketten().Kette(0)[0], (TKettenGlied{2, 5, 2, 2}));
}

TEST_F(Verkettung, WiederInDieVerlasseneLinieIstKeineSchleifeDerKette) {
    // 5H to Rathaus, 8R back to Markt, 5H again from Markt: the journey passes Markt and Rathaus twice,
    // but a chain is dropped only when a leg boards where it or a later leg alights (Nordhafen, Rathaus,
    // Markt against Rathaus, Markt, Bahnhof): the stops a leg rides through do not count, and the list
    // keeps the journey, although 5H alone gets there 20 minutes earlier.
    Plan("8R", {{3, {814}}, {2, {817}}});
    for (const auto& [hst, linien] : std::vector<std::pair<int, std::string>>{{2, "5,7,9,8"}, {3, "5,8"}})
        haltestellen->GetHaltestelle(hst)->Linien->SetCommaText(linien);
    Anfrage(1, 4, 800);
    Suchen({{"5H"}, {"5H", "8R", "5H"}});
    ASSERT_EQ(fahrten.Count(), 2);
    EXPECT_EQ(Legs(0), "5H 800-815 #1");
    EXPECT_EQ(Legs(1), "5H 800-810 #1, 8R 814-817 #1, 5H 825-835 #2");
}

TEST_F(Verkettung, ListeWirdAb900AufDie601BestenGekuerzt) {
    // The same one-line combination a thousand times: each gives the same journey.
    Anfrage(1, 3, 800);
    TKombiListe liste;
    for (int i = 0; i < 1000; ++i) {
        TLinienKombination k = Kombi({"5H"});
        liste.KopieAnhangen(&k);
    }
    std::vector<int> groessen;
    TLaufendeUhr uhr;  // events run after every chain
    TVerkettung verkettung(umgebung, *wunsch);
    beiPumpe = [&] { groessen.push_back(verkettung.FahrtenAnzahl()); };
    verkettung.FahrtenBerechnen(fahrten, liste);
    ASSERT_FALSE(groessen.empty());
    EXPECT_EQ(*std::max_element(groessen.begin(), groessen.end()), 900);
    const auto voll = std::find(groessen.begin(), groessen.end(), 900);
    const auto danach = std::find_if(voll, groessen.end(), [](int n) { return n != 900; });
    ASSERT_NE(danach, groessen.end());
    EXPECT_EQ(*danach, 601) << "the 901st journey cuts the list";
    ASSERT_EQ(fahrten.Count(), 1) << "the duplicates go at the end";
}

// A build takes over the legs from its start side that equal those of the build before it (same
// combination, direction and time). Every chain built after the others gives the journey a fresh chaining
// gives for that chain alone, in both directions and with a via stop.
TEST_F(Verkettung, UebernommeneGliederWieFrischGebaut) {
    const auto text = BauText;
    struct Fall {
        int Start, Ziel, Zeit, Uber;
    };
    int gebaut = 0;
    for (const Fall fall : {Fall{1, 6, 800, 0}, Fall{5, 4, 745, 0}, Fall{5, 4, 900, 0}, Fall{5, 6, 745, 2},
                            Fall{1, 4, 830, 0}}) {
        for (const bool ankunft : {false, true}) {
            Anfrage(fall.Start, fall.Ziel, fall.Zeit, ankunft, fall.Uber);
            for (const auto& kombination :
                 {Kombi({"5H", "7H"}), Kombi({"9H", "5H"}), Kombi({"9H", "5H", "7H"}), Kombi({"5H", "5H"}),
                  Kombi({"9H", "9H", "5H"})}) {
                TVerkettung alle(umgebung, *wunsch);
                if (!alle.KettenBilden(kombination)) continue;
                for (const int zeit : {fall.Zeit, fall.Zeit + 15}) {
                    for (int c = 0; c < alle.Ketten().Anzahl(); ++c) {
                        TVerkettung frisch(umgebung, *wunsch);
                        ASSERT_TRUE(frisch.KettenBilden(kombination));
                        TFahrt a, b;
                        const int sa = ankunft ? alle.FahrtRuckwarts(zeit, alle.Ketten().Kette(c), a)
                                               : alle.FahrtVorwarts(zeit, alle.Ketten().Kette(c), a);
                        const int sb = ankunft ? frisch.FahrtRuckwarts(zeit, frisch.Ketten().Kette(c), b)
                                               : frisch.FahrtVorwarts(zeit, frisch.Ketten().Kette(c), b);
                        EXPECT_EQ(text(sa, a), text(sb, b)) << "chain " << c << " at " << zeit;
                        ++gebaut;
                    }
                }
            }
        }
    }
    EXPECT_GT(gebaut, 20);
}

// Each leg of an enumerated chain carries its candidate pair, by which the chaining finds the leg's slot
// of kept answers: within a pass one pair stands for one leg of one line, whichever combination the chain
// belongs to (combinations that share the line and its neighbours share the slots); method A's chain and a
// chain from outside the store have none.
TEST_F(Verkettung, KettenTragenIhreKandidatenpaare) {
    Anfrage(5, 4, 745);
    TVerkettung v(umgebung, *wunsch);
    std::map<std::int32_t, std::pair<std::string, TKettenGlied>> paare;
    for (const auto& linien :
         {std::vector<std::string>{"9H", "5H"}, {"9H", "9H", "5H"}, {"9H", "5H"}, {"9H", "5H", "5H"}}) {
        TLinienKombination kombination;
        for (const std::string& l : linien) kombination.SetLinie(++kombination.Anzahl, l);
        ASSERT_TRUE(v.KettenBilden(kombination)) << linien.size();
        const TKetten& ketten = v.Ketten();
        for (int c = 0; c < ketten.Anzahl(); ++c) {
            ASSERT_EQ(ketten.PaareVon(ketten.Kette(c)), ketten.Paare(c));
            for (int k = 0; k < ketten.Laenge(); ++k) {
                const std::int32_t paar = ketten.Paare(c)[k];
                ASSERT_GE(paar, 0);
                const std::pair<std::string, TKettenGlied> glied{linien[static_cast<std::size_t>(k)],
                                                                 ketten.Kette(c)[k]};
                const auto [platz, neu] = paare.try_emplace(paar, glied);
                EXPECT_TRUE(platz->second == glied) << "pair " << paar << " of leg " << k << ", chain " << c;
            }
        }
        const std::vector<TKettenGlied> kopie(ketten.Kette(0), ketten.Kette(0) + ketten.Laenge());
        EXPECT_EQ(ketten.PaareVon(kopie.data()), nullptr);
        EXPECT_EQ(ketten.PaareVon(ketten.Kette(0) + 1), nullptr) << "a leg inside a chain is no chain";
    }
    EXPECT_GT(paare.size(), 4u);

    TLinienKombination kombi = Kombi({"9H", "5H"});
    kombi.Weg = {TKettenGlied{1, 5, 5, 2}, TKettenGlied{2, 4, 2, 4}};
    ASSERT_TRUE(v.KettenBilden(kombi));
    ASSERT_EQ(v.Ketten().Anzahl(), 2);
    EXPECT_EQ(v.Ketten().Paare(0)[0], -1) << "method A's chain";
    EXPECT_EQ(v.Ketten().Paare(0)[1], -1);
    EXPECT_GE(v.Ketten().Paare(1)[0], 0);
}

// A leg's slot keeps the answers of its last two times per direction. Builds through the slots give what
// builds without any kept answer give (a fresh chaining, the chain copied out of its store): the same
// chains again and again at other times, alternately forwards and backwards, through the via stop on the
// vehicle (which asks with the trip to go on with), with legs that find no trip, and for combinations of
// one pass that share a line with its neighbours.
TEST_F(Verkettung, GliedPlaetzeAntwortenWieOhneGemerkteAntworten) {
    const auto text = BauText;
    struct Fall {
        int Start, Ziel, Zeit, Uber;
    };
    int erfolg = 0;
    int gescheitert = 0;
    for (const Fall fall : {Fall{1, 6, 800, 0}, Fall{5, 4, 745, 0}, Fall{5, 6, 745, 2}, Fall{1, 4, 830, 0},
                            Fall{5, 4, 900, 2}}) {
        Anfrage(fall.Start, fall.Ziel, fall.Zeit, false, fall.Uber);
        TVerkettung mit(umgebung, *wunsch);  // one pass
        for (const auto& kombination :
             {Kombi({"5H", "7H"}), Kombi({"9H", "5H", "7H"}), Kombi({"9H", "5H"}), Kombi({"5H", "5H"}),
              Kombi({"9H", "9H", "5H"}), Kombi({"5H", "7H"}), Kombi({"5H"})}) {
            if (!mit.KettenBilden(kombination)) continue;
            const int n = mit.Ketten().Laenge();
            for (const int zeit :
                 {fall.Zeit, fall.Zeit + 15, fall.Zeit, fall.Zeit + 30, fall.Zeit + 15, 2300}) {
                for (const bool ankunft : {false, true, false}) {
                    for (int c = 0; c < mit.Ketten().Anzahl(); ++c) {
                        const TKettenGlied* kette = mit.Ketten().Kette(c);
                        const std::vector<TKettenGlied> kopie(kette, kette + n);
                        TVerkettung ohne(umgebung, *wunsch);
                        ASSERT_TRUE(ohne.KettenBilden(kombination));
                        TFahrt a, b;
                        const int sa =
                            ankunft ? mit.FahrtRuckwarts(zeit, kette, a) : mit.FahrtVorwarts(zeit, kette, a);
                        const int sb = ankunft ? ohne.FahrtRuckwarts(zeit, kopie.data(), b)
                                               : ohne.FahrtVorwarts(zeit, kopie.data(), b);
                        EXPECT_EQ(text(sa, a), text(sb, b))
                            << fall.Start << " to " << fall.Ziel << " via " << fall.Uber << ", chain " << c
                            << " at " << zeit << (ankunft ? " backwards" : " forwards");
                        ++(sa == TVerkettung::Erfolg ? erfolg : gescheitert);
                    }
                }
            }
        }
    }
    EXPECT_GT(erfolg, 20);
    EXPECT_GT(gescheitert, 20) << "builds that find no trip for a leg are among them";
}

namespace {

// The pass's list against making every journey at once as the chaining's steps say (built, optimised from
// the other end, appended; past 900 sorted and cut to 601; sorted with duplicates removed at the end).
class VerkettungSofort : public Verkettung {
protected:
    // The journeys of the list made at once into ergebnis; the count of journeys built.
    int SofortGebaut(const TKombiListe& liste, TFahrten& ergebnis) {
        int gebaut = 0;
        const bool ankunft = wunsch->ZeitArt == TFahrtwunsch::ZeitArtAnkunft;
        const std::uint8_t modus = ankunft ? TFahrten::NachAbfahrt : TFahrten::NachAnkunft;
        TVerkettung v(umgebung, *wunsch);
        for (int i = 0; i < liste.Count(); ++i) {
            if (!v.KettenBilden(*liste.Kombination(i))) continue;
            const int n = v.Ketten().Laenge();
            int fehlK = 0;
            const TKettenGlied* fehlKette = nullptr;
            for (int c = 0; c < v.Ketten().Anzahl(); ++c) {
                const TKettenGlied* kette = v.Ketten().Kette(c);
                if (fehlK > 0 && (ankunft ? std::equal(kette + fehlK - 1, kette + n, fehlKette + fehlK - 1)
                                          : std::equal(kette, kette + fehlK, fehlKette)))
                    continue;
                fehlK = 0;
                auto fahrt = std::make_unique<TFahrt>(haltestellen.get());
                const int status = ankunft ? v.FahrtRuckwarts(wunsch->Zeit1, kette, *fahrt)
                                           : v.FahrtVorwarts(wunsch->Zeit1, kette, *fahrt);
                if (status < 0) {
                    fehlK = -status;
                    fehlKette = kette;
                    continue;
                }
                auto andere = std::make_unique<TFahrt>(haltestellen.get());
                const int zeit =
                    ankunft ? fahrt->TeilFahrten.First()->TFStartzeit : fahrt->TeilFahrten.Last()->TFZielzeit;
                if ((ankunft ? v.FahrtVorwarts(zeit, kette, *andere)
                             : v.FahrtRuckwarts(zeit, kette, *andere)) == 0)
                    fahrt = std::move(andere);
                v.FahrtAbschliessen(*fahrt);
                fahrt->TeilFahrten.FusswegeAnpassen();
                ergebnis.Add(std::move(fahrt));
                ++gebaut;
                if (ergebnis.Count() > TVerkettung::MaxFahrten) {
                    ergebnis.Sort(modus, *wunsch, false);
                    while (ergebnis.Count() > TVerkettung::BehalteneFahrten)
                        ergebnis.FreeAndDelete(ergebnis.Count() - 1);
                }
            }
        }
        ergebnis.Sort(modus, *wunsch, true);
        if (wunsch->UberHSt != 0) ergebnis.NurUeberHaltestelle(wunsch->UberHSt);
        return gebaut;
    }

    // A journey leg by leg with its changes, hints and step-free bits, its fingerprint and count.
    static std::string Beschreibung(const TFahrten& liste, int i) {
        std::string text;
        const TFahrt& f = *liste[i];
        for (int k = 0; k < f.TeilFahrten.Count(); ++k) {
            const TTeilFahrt& t = *f.TeilFahrten[k];
            text += t.LinieMitRichtung() + " " + std::to_string(t.TFAnfPos) + "/" +
                    std::to_string(t.TFEndPos) + " " + std::to_string(t.TFStartzeit) + "-" +
                    std::to_string(t.TFZielzeit) + " #" + std::to_string(t.TFFahrtNr) + " " +
                    std::to_string(t.TFMinUmstZeit) + " " + std::to_string(t.TFKnappHinweis) + " " +
                    std::to_string(t.TFAbHB) + "/" + std::to_string(t.TFAnHB) + "; ";
        }
        return text + std::to_string(f.FahrtDaten.CheckSum) + " " + std::to_string(f.FahrtDaten.NichtMobAnz);
    }

    // FahrtenBerechnen twice into one list (two passes) against SofortGebaut twice, journey by journey;
    // more than mindestens journeys built.
    void WieSofort(const TKombiListe& liste, const std::string& name, int mindestens) {
        TFahrten erwartet;
        int gebaut = SofortGebaut(liste, erwartet);
        gebaut += SofortGebaut(liste, erwartet);
        fahrten.Clear();
        FahrtenBerechnen(umgebung, fahrten, *wunsch, liste);
        FahrtenBerechnen(umgebung, fahrten, *wunsch, liste);
        EXPECT_GT(gebaut, mindestens) << name;
        ASSERT_EQ(fahrten.Count(), erwartet.Count()) << name;
        for (int i = 0; i < fahrten.Count(); ++i) {
            EXPECT_EQ(Beschreibung(fahrten, i), Beschreibung(erwartet, i)) << name << ", journey " << i;
            EXPECT_TRUE(fahrten[i]->FahrtDaten == erwartet[i]->FahrtDaten) << name << ", journey " << i;
            EXPECT_EQ(FahrtDatensatzText(*fahrten[i], umgebung), FahrtDatensatzText(*erwartet[i], umgebung))
                << name << ", journey " << i << ": every value, the places too";
        }
    }
};

}  // namespace

// The pass notes a journey in numbers and makes it only when it is still in the list at the end. Its list
// is the one of making every journey at once: the same journeys, leg by leg, in the same order. Repeated
// combinations cut the list several times per pass, and the second pass starts from the list of the first.
TEST_F(VerkettungSofort, NotierteFahrtenGebenDieListeDerSofortGebautenFahrten) {
    struct Fall {
        int Start, Ziel, Zeit;
        bool Ankunft;
        int Uber;
    };
    for (const Fall fall : {Fall{1, 6, 800, false, 0}, Fall{1, 6, 850, true, 0}, Fall{5, 4, 745, false, 0},
                            Fall{5, 4, 900, true, 2}, Fall{1, 3, 800, false, 0}}) {
        Anfrage(fall.Start, fall.Ziel, fall.Zeit, fall.Ankunft, fall.Uber);
        TKombiListe liste;
        for (int runde = 0; runde < 1000; ++runde)
            for (const auto& linien : {Kombi({"5H", "7H"}), Kombi({"9H", "5H"}), Kombi({"5H"}),
                                       Kombi({"9H", "7H"}), Kombi({"5H", "5H"}), Kombi({"9H", "5H", "7H"})})
                liste.KopieAnhangen(&linien);
        WieSofort(liste,
                  std::to_string(fall.Start) + " to " + std::to_string(fall.Ziel) + " at " +
                      std::to_string(fall.Zeit) + " via " + std::to_string(fall.Uber),
                  2 * TVerkettung::MaxFahrten);
    }
}

// A pass holds combinations of the same lines many times; one whose chains are those of an earlier one
// adds that one's entries again without building them. The same lines with method A's chain first (two
// different chains of A) have their chains in other orders: they are chained on their own. The list is
// that of building every journey at once, with cuts between and within the repeats.
TEST_F(VerkettungSofort, WiederholteKombinationenWieNeuGebaut) {
    TLinienKombination mitWeg = Kombi({"9H", "5H"});
    mitWeg.Weg = {TKettenGlied{1, 5, 5, 2}, TKettenGlied{2, 4, 2, 4}};
    TLinienKombination andererWeg = Kombi({"9H", "5H"});
    andererWeg.Weg = {TKettenGlied{1, 2, 5, 2}, TKettenGlied{2, 4, 2, 4}};
    for (const bool ankunft : {false, true}) {
        for (const int via : {0, 2}) {
            Anfrage(5, 4, ankunft ? 900 : 745, ankunft, via);
            TKombiListe liste;
            for (int runde = 0; runde < 700; ++runde) {
                for (const TLinienKombination* k : {&mitWeg, &andererWeg}) {
                    TLinienKombination ohne = Kombi({"9H", "5H"});
                    liste.KopieAnhangen(runde % 3 == 0 ? k : &ohne);
                }
                if (runde % 7 == 0) {
                    TLinienKombination k = Kombi({"9H", "5H", "7H"});
                    liste.KopieAnhangen(&k);
                }
            }
            WieSofort(liste, std::string(ankunft ? "arrival" : "departure") + " via " + std::to_string(via),
                      TVerkettung::MaxFahrten);
        }
    }
}

TEST_F(Verkettung, AbbrechenBeendetDieSuche) {
    Anfrage(1, 3, 800);
    fahrten.Abbrechen = true;
    TLaufendeUhr uhr;  // events run after every chain
    TVerkettung verkettung(umgebung, *wunsch);
    beiPumpe = [&] {
        if (verkettung.FahrtenAnzahl() > 0) fahrten.Abbrechen = true;
    };
    TKombiListe liste;
    for (const auto& linien : {Kombi({"5H"}), Kombi({"5H", "5H"}), Kombi({"5H", "7H"})})
        liste.KopieAnhangen(&linien);
    verkettung.FahrtenBerechnen(fahrten, liste);
    EXPECT_EQ(fahrten.Count(), 1) << "the flag is cleared at the start, set again after the first chain";
}

// The time limit of a pass: once it is over the enumeration of chains stops, so that a combination
// whose chains cannot be tried in any time ends the search all the same. Method A's chain comes first and
// is built still: with the clock racing, of the loop's two changes only the one method A rode is left.
TEST_F(Verkettung, ZeitgrenzeBeendetDieAufzaehlungNichtDieKetteDerMethodeA) {
    Anfrage(5, 4, 745);
    TLinienKombination kombi = Kombi({"9H", "5H"});
    kombi.Weg = {TKettenGlied{1, 5, 5, 2}, TKettenGlied{2, 4, 2, 4}};
    TKombiListe liste;
    liste.KopieAnhangen(&kombi);

    FahrtenBerechnen(umgebung, fahrten, *wunsch, liste, 10);
    ASSERT_EQ(fahrten.Count(), 2) << "the clock stands: both changes";

    double jetzt = DatumKodieren(2026, 3, 11);
    const TUhrFunktion alteUhr = UhrSetzen([&jetzt] { return jetzt += 1.0 / 24; });  // an hour a look
    fahrten.Clear();
    FahrtenBerechnen(umgebung, fahrten, *wunsch, liste, 10);
    ASSERT_EQ(fahrten.Count(), 1);
    EXPECT_EQ(Legs(0), "9H 750-810 #1, 5H 825-835 #2");
    fahrten.Clear();
    FahrtenBerechnen(umgebung, fahrten, *wunsch, liste, 0);
    EXPECT_EQ(fahrten.Count(), 2) << "without a limit the clock does not count";
    UhrSetzen(alteUhr);
}

namespace {

// One line ridden back and forth over the stops 1 .. N, one trip each way:
//
//   11H   1 ---> 2 ---> 3 ---> ... ---> N
//   11R   1 <--- 2 <--- 3 <--- ... <--- N
//
// The combination 11H, 11R, 11H, ... can change direction at any stop the two share, so each digit of the
// enumeration has up to N - 1 settings. Without a via stop a chain boards at no stop twice: with more
// lines than stops there is no chain at all, and with fewer most settings of the digits give none.
class VerkettungHinUndHer : public Verkettung {
protected:
    // Pumps after which the guard stops an enumeration that has run away.
    static constexpr int Notbremse = 100000;

    void Netz(int n) {
        for (int hst = haltestellen->Count(); hst <= n; ++hst) {
            auto h = std::make_unique<THaltestelle>();
            h->Name = "Halt " + std::to_string(hst);
            h->Nummer = hst;
            haltestellen->Add(std::unique_ptr<TCustomHaltestelle>(std::move(h)));
        }
        std::vector<TTestZeile> hin, zurueck;
        for (int i = 1; i <= n; ++i) {
            hin.push_back({i, {900 + i}});
            zurueck.push_back({n + 1 - i, {1000 + i}});
        }
        Plan("11H", hin);
        Plan("11R", zurueck);
        for (int hst = 1; hst <= n; ++hst) {
            THaltestelle* h = haltestellen->GetHaltestelle(hst);
            if (!h->Linien) h->Linien = std::make_unique<TLinienList>();
            h->Linien->Add("11");
        }
        beiPumpe = [this] {
            if (gepumpt >= Notbremse) fahrten.Abbrechen = true;
        };
    }

    static TLinienKombination HinUndHer(int linien) {
        TLinienKombination k;
        for (int i = 0; i < linien; ++i) k.SetLinie(++k.Anzahl, i % 2 == 0 ? "11H" : "11R");
        return k;
    }

    // The chains of the last KettenBilden as the plain odometer makes them: every setting of the digits,
    // the last fastest, every alighting row at the destination, a chain dropped as the rule says, at most
    // MaxKetten.
    std::vector<std::vector<TKettenGlied>> AlleKetten(const TVerkettung& v, int n) const {
        std::vector<std::vector<TKettenGlied>> ketten;
        std::vector<int> ziffern(static_cast<std::size_t>(n), 0);
        for (;;) {
            for (int j = 0; j < v.Kandidaten(n - 1).AusAnzahl; ++j) {
                std::vector<TKettenGlied> kette(static_cast<std::size_t>(n));
                for (int k = 0; k < n; ++k) {
                    const TKandidaten& c = v.Kandidaten(k);
                    const int d = ziffern[static_cast<std::size_t>(k)];
                    const int e = k + 1 < n ? ziffern[static_cast<std::size_t>(k + 1)] : j;
                    kette[static_cast<std::size_t>(k)] = {
                        c.Einstieg[d], c.Ausstieg[e], c.EinstiegHSt[d],
                        k + 1 < n ? v.Kandidaten(k + 1).EinstiegHSt[e] : wunsch->Ziel->Nummer};
                }
                bool gut = true;
                for (int k = 0; k < n; ++k)
                    for (int i = k; i < n; ++i) {
                        const TKettenGlied& a = kette[static_cast<std::size_t>(k)];
                        if (wunsch->UberHSt != 0
                                ? i == k && a.StartHSt == a.ZielHSt && a.Einstieg == a.Ausstieg
                                : a.StartHSt == kette[static_cast<std::size_t>(i)].ZielHSt)
                            gut = false;
                    }
                if (gut) ketten.push_back(kette);
                if (static_cast<int>(ketten.size()) == TKetten::MaxKetten) return ketten;
            }
            int k = n - 1;
            while (k >= 0 && ++ziffern[static_cast<std::size_t>(k)] == v.Kandidaten(k).EinAnzahl)
                ziffern[static_cast<std::size_t>(k--)] = 0;
            if (k < 0) return ketten;
        }
    }

    static std::vector<std::vector<TKettenGlied>> Gefunden(const TVerkettung& v) {
        std::vector<std::vector<TKettenGlied>> ketten;
        for (int c = 0; c < v.Ketten().Anzahl(); ++c)
            ketten.emplace_back(v.Ketten().Kette(c), v.Ketten().Kette(c) + v.Ketten().Laenge());
        return ketten;
    }
};

}  // namespace

// Nineteen lines over six stops: about 5^18 settings of the digits, none of them a chain. Tried one by
// one they keep the search busy for days; the enumeration sees at the first stop that comes round again
// that nothing behind it can be a chain.
TEST_F(VerkettungHinUndHer, MehrLinienAlsHaltestellenEndetSofort) {
    Netz(6);
    Anfrage(1, 6, 800);
    TVerkettung verkettung(umgebung, *wunsch);
    EXPECT_FALSE(verkettung.KettenBilden(HinUndHer(19), &fahrten.Abbrechen));
    EXPECT_GE(verkettung.Kandidaten(1).EinAnzahl, 5) << "every stop after the first is a change";
    EXPECT_FALSE(fahrten.Abbrechen) << "the enumeration ran away: " << gepumpt << " pumps";
}

// Nineteen lines over sixteen stops: the chains that board at different stops up to the sixteenth line are
// more than any search can try, and only then does every one of them come to nothing. The enumeration
// ends after MaxSchritte settings with no chain.
TEST_F(VerkettungHinUndHer, SackgassenHinterVielenStufenEndenNachDerGrenze) {
    Netz(16);
    Anfrage(1, 16, 800);
    TVerkettung verkettung(umgebung, *wunsch);
    EXPECT_FALSE(verkettung.KettenBilden(HinUndHer(19), &fahrten.Abbrechen));
    EXPECT_FALSE(fahrten.Abbrechen) << "the enumeration ran away: " << gepumpt << " pumps";
}

// Where chains exist the enumeration keeps exactly those of the plain odometer, in its order, up to
// MaxKetten: without a via stop (stops must not come round again) and with one (they may).
TEST_F(VerkettungHinUndHer, KettenWieBeimZaehlwerk) {
    Netz(8);
    struct Fall {
        int Linien, Ziel, Uber;
    };
    for (const Fall fall : {Fall{2, 3, 0}, Fall{3, 8, 0}, Fall{4, 2, 0}, Fall{5, 7, 0}, Fall{3, 8, 4},
                            Fall{4, 2, 5}, Fall{5, 7, 3}}) {
        Anfrage(1, fall.Ziel, 800, false, fall.Uber);
        TVerkettung verkettung(umgebung, *wunsch);
        verkettung.KettenBilden(HinUndHer(fall.Linien), &fahrten.Abbrechen);
        const auto erwartet = AlleKetten(verkettung, fall.Linien);
        EXPECT_FALSE(erwartet.empty()) << fall.Linien << " lines to " << fall.Ziel << " via " << fall.Uber;
        EXPECT_EQ(Gefunden(verkettung), erwartet)
            << fall.Linien << " lines to " << fall.Ziel << " via " << fall.Uber;
    }
}
