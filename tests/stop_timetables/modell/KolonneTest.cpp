// The route column: ways and letters from trip types, the warning and the limit of route ways, thinning
// of zones and rings, shortening, widths, queries and the fingerprint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/listen/IntegerList.h"
#include "foundation/system/ModalSeam.h"
#include "stop_timetables/modell/Kolonne.h"
#include "tests/common/ModalAntworter.h"
#include "tests/stop_timetables/KolonneTestHilfe.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/haltestellen/TarifgebietCodes.h"

namespace {

TFahrtTyp Typ(char buchstabe, std::initializer_list<int> halte) {
    return TestFahrtTyp(buchstabe, halte);
}

// The column as "stop:way values" per row, e.g. "1:1,1 2:1,2".
std::string Wege(const TKolonne& k) {
    std::string s;
    const int n = k.AnzahlLinienwege();
    for (const TKolonnenzeile* z : k) {
        if (!s.empty()) s += ' ';
        s += std::to_string(z->HStNummer) + ":";
        for (int w = 1; w <= n; ++w) {
            if (w > 1) s += ',';
            s += IstKennbuchstabe(z->Linienweg[w]) ? std::string(1, static_cast<char>(z->Linienweg[w]))
                                                   : std::to_string(z->Linienweg[w]);
        }
    }
    return s;
}

TEST(Kolonne, ZweiTypenOhnePrafixGebenZweiWege) {
    //   type A: X(1) Y(2) Z(3)     type B: X(1) Z(3)
    //   way 1 (A, the last type, opens first): X Y Z, letter A at Z
    //   way 2 (B): serves X and Z, passes Y
    TKolonne k;
    TLinienwegeWarnung w;
    ASSERT_EQ(k.LinienwegeAufbauen({Typ('B', {1, 3}), Typ('A', {1, 2, 3})}, w), 0);
    EXPECT_EQ(Wege(k), "1:1,1 2:1,2 3:A,B");
    EXPECT_TRUE(k.Items(2)->Endpunkt);
    EXPECT_FALSE(k.Items(0)->Endpunkt);
    EXPECT_EQ(k.Items(1)->Fahrzeit[2], 0);
    EXPECT_EQ(k.Items(2)->Fahrzeit[1], 7);
    EXPECT_EQ(k.Items(2)->Fahrzeit[2], 5);
    EXPECT_EQ(k.Items(2)->MinFahrzeit, 4);
    EXPECT_EQ(k.Items(2)->MaxFahrzeit, 7);
    EXPECT_EQ(k.AnzahlLinienwege(), 2);
}

TEST(Kolonne, PrafixTypEndetAufDemLaengerenWeg) {
    //   type A: X Y            (a prefix of B)
    //   type B: X Y Z W
    //   one way: A's letter at Y, B's at W
    TKolonne k;
    TLinienwegeWarnung w;
    ASSERT_EQ(k.LinienwegeAufbauen({Typ('A', {1, 2}), Typ('B', {1, 2, 3, 4})}, w), 0);
    EXPECT_EQ(Wege(k), "1:1 2:A 3:1 4:B");
    // The prefix listed after the longer type opens its own way: only earlier types are asked.
    TKolonne k2;
    ASSERT_EQ(k2.LinienwegeAufbauen({Typ('B', {1, 2, 3, 4}), Typ('A', {1, 2})}, w), 0);
    EXPECT_EQ(Wege(k2), "1:1,1 2:A,1 3:0,1 4:0,B");
}

TEST(Kolonne, NeueZeileVorEinemWegWirdDurchfahren) {
    //   way 1 (C): 1 3        way 2 (D): 1 2 3: the new row 2 lies inside way 1, which passes it
    TKolonne k;
    TLinienwegeWarnung w;
    ASSERT_EQ(k.LinienwegeAufbauen({Typ('D', {1, 2, 3}), Typ('C', {1, 3})}, w), 0);
    EXPECT_EQ(Wege(k), "1:1,1 2:2,1 3:C,D");
}

std::vector<TFahrtTyp> VieleWege(int n) {
    // n types, none a prefix of another: 1, then stop 100 + i.
    std::vector<TFahrtTyp> typen;
    for (int i = 0; i < n; ++i) typen.push_back(Typ(static_cast<char>('A' + i), {1, 100 + i}));
    return typen;
}

TEST(Kolonne, ElfWegeWarnenEinmalEinunddreissigScheitern) {
    {
        ModalAntworter antworter(mrOk);
        TKolonne k;
        TLinienwegeWarnung w;
        w.Layout = 0;
        w.Linie = "510";
        w.Richtung = "Richtung Hafen";
        w.Haltestelle = "Markt";
        ASSERT_EQ(k.LinienwegeAufbauen(VieleWege(12), w), 0);
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdWarnung);
        EXPECT_EQ(antworter.Anfragen[0].Text.substr(0, 37), "Linie 510 Richtung Hafen ab Markt:\r\rD");
        EXPECT_NE(antworter.Anfragen[0].Text.find("#BBBTipp#bbb: Probieren Sie es mit der Variante "
                                                  "\"Regionalfahrplan\""),
                  std::string::npos);
        // The build has shown it: the next column of the same build stays quiet.
        ASSERT_EQ(k.LinienwegeAufbauen(VieleWege(11), w), 0);
        EXPECT_EQ(antworter.Anfragen.size(), 1u);
    }
    {
        ModalAntworter antworter(mrOk);
        TKolonne k;
        TLinienwegeWarnung w;
        w.Layout = 6;
        ASSERT_EQ(k.LinienwegeAufbauen(VieleWege(10), w), 0);
        EXPECT_TRUE(antworter.Anfragen.empty());  // 10 ways fit
        w.Layout = 7;
        ASSERT_EQ(k.LinienwegeAufbauen(VieleWege(9), w), 0);
        EXPECT_EQ(antworter.Anfragen.size(), 1u);  // 8 in layouts 1 and 7
    }
    {
        ModalAntworter antworter(mrOk);
        TKolonne k;
        TLinienwegeWarnung w;
        w.Layout = 0;
        w.Statistik = true;
        ASSERT_EQ(k.LinienwegeAufbauen(VieleWege(11), w), 0);
        EXPECT_TRUE(antworter.Anfragen.empty());
        w.Statistik = false;
        w.Layout = 5;
        EXPECT_EQ(k.LinienwegeAufbauen(VieleWege(30), w), 0);
        EXPECT_TRUE(antworter.Anfragen.empty());
        EXPECT_EQ(k.LinienwegeAufbauen(VieleWege(31), w), TKolonne::ZuvieleLinienwege);
    }
}

TEST(Kolonne, BedarfshaltestelleUndAbfragen) {
    TKolonne k;
    TLinienwegeWarnung w;
    TFahrtTyp t = Typ('A', {1, 2, 1, 3});
    ASSERT_EQ(k.LinienwegeAufbauen({t}, w), 0);
    EXPECT_FALSE(k.HatBedarfshaltestelle());
    t.Halte[1].Flags = 2;
    ASSERT_EQ(k.LinienwegeAufbauen({t}, w), 0);
    EXPECT_TRUE(k.HatBedarfshaltestelle());
    EXPECT_TRUE(k.HStFolgtNochmals(0));
    EXPECT_FALSE(k.HStFolgtNochmals(1));
    EXPECT_TRUE(k.HStKamSchon(2));
    EXPECT_FALSE(k.HStKamSchon(0));
    EXPECT_TRUE(k.BuchstabeFolgt('A', 0));
    EXPECT_TRUE(k.BuchstabeFolgt('A', 3));
    EXPECT_FALSE(k.BuchstabeFolgt('B', 0));
}

TEST(Kolonne, KennungsAbfragenAufWeg1) {
    // Linienweg[1] per row: 65 66 65 67
    TKolonne k;
    for (int wert : {65, 66, 65, 67}) {
        auto z = std::make_unique<TKolonnenzeile>();
        z->Linienweg[1] = wert;
        k.Add(std::move(z));
    }
    EXPECT_TRUE(k.KennungKehrtWieder(0));
    EXPECT_FALSE(k.KennungKehrtWieder(1));
    EXPECT_FALSE(k.KennungKehrtWieder(2));  // one of the last two
    EXPECT_FALSE(k.KennungLetztmals(0));
    EXPECT_TRUE(k.KennungLetztmals(2));
    EXPECT_EQ(k.LetzteKennung(TIntegerList{65, 66}), 65);
    EXPECT_EQ(k.LetzteKennung(TIntegerList{66}), 66);
    EXPECT_EQ(k.LetzteKennung(TIntegerList{70}), 0);
}

TEST(Kolonne, SpaltenBreiten) {
    struct TFall {
        int Layout, Darstellung, Wege;
        double Fahrzeit, Weg;
    };
    const TFall faelle[] = {
        {6, 1, 2, 1.3, 1.65},
        {6, 2, 2, 1.3, 1.65},
        {6, 1, 9, 1.3 * 1.5, 1.65 * 1.5},
        {6, 1, 12, 1.3 * (4.0 / 6 + 1), 1.65 * (4.0 / 6 + 1)},
        {1, 1, 2, 5.8, 5.8},
        {1, 2, 2, 1.4, 5.8},
        {1, 1, 8, 5.8 * (2.0 / 6 + 1), 5.8 * (2.0 / 6 + 1)},
        {7, 1, 6, 0.1 * 1.2, 5 * 1.2},
        {7, 2, 2, 0.1, 5},
        {0, 1, 2, 3.5, 2.3},
        {3, 2, 10, 1.4, 2.3 * 1.25},
        {5, 1, 9, 3.5 * 1.125, 2.3 * 1.125},
    };
    for (const TFall& f : faelle) {
        TKolonne k;
        auto z = std::make_unique<TKolonnenzeile>();
        z->Linienweg[f.Wege] = 1;
        k.Add(std::move(z));
        const auto [fahrzeit, weg] = k.SpaltenBreiten(f.Layout, f.Darstellung);
        EXPECT_NEAR(fahrzeit, f.Fahrzeit, 1e-9) << f.Layout << "/" << f.Darstellung << "/" << f.Wege;
        EXPECT_NEAR(weg, f.Weg, 1e-9) << f.Layout << "/" << f.Darstellung << "/" << f.Wege;
    }
    EXPECT_EQ(TKolonne().AnzahlLinienwege(), 0);
}

// ---- shortening ----

// Rows 1..n on way 1; the given rows (0-based) end a trip type.
void GeradeKolonne(TKolonne& k, int n, std::initializer_list<int> endpunkte = {}) {
    k.Clear();
    for (int i = 0; i < n; ++i) {
        auto z = std::make_unique<TKolonnenzeile>();
        z->HStNummer = i + 1;
        z->Linienweg[1] = 1;
        k.Add(std::move(z));
    }
    for (int e : endpunkte) {
        k.Items(e)->Endpunkt = true;
        k.Items(e)->Linienweg[1] = 'A';
    }
}

std::string Nummern(const TKolonne& k) {
    std::string s;
    for (const TKolonnenzeile* z : k) s += (s.empty() ? "" : " ") + std::to_string(z->HStNummer);
    return s;
}

TEST(Kolonne, KurzenBehaeltEndpunkteUndObereZeilen) {
    //   rows 1..8 on one way, row 8 (index 7) an end stop: priorities 30 26 22 19 15 11 8 4 (30 x (8 - i)
    //   / 8, halves to even), + 1 on even indexes, + 1000 for the end stop: 31 26 23 19 16 11 9 1004. The
    //   rows from the bottom go first, the end stop last.
    TKolonne k;
    GeradeKolonne(k, 8, {7});
    TIntegerList entfernt;
    k.Kurzen(4, 6, entfernt);
    EXPECT_EQ(Nummern(k), "1 2 3 8");
    EXPECT_EQ(entfernt.GetSpaceText(), "4 5 6 7");
    EXPECT_TRUE(k.Gekurzt);
    // The gap is marked on the way: after row 3, before row 8.
    EXPECT_EQ(k.Items(2)->LuckeNach[1], 1);
    EXPECT_EQ(k.Items(3)->LuckeVor[1], 1);
    EXPECT_EQ(k.Items(0)->LuckeNach[1], 0);

    TKolonne nichts;
    GeradeKolonne(nichts, 3);
    nichts.Kurzen(3, 6, entfernt);
    EXPECT_FALSE(nichts.Gekurzt);
    EXPECT_TRUE(entfernt.IsEmpty());
}

TEST(Kolonne, KurzenEndpunktNachAllenZeilenOhneBuchstaben) {
    TKolonne k;
    GeradeKolonne(k, 6, {1, 5});
    TIntegerList entfernt;
    k.Kurzen(1, 6, entfernt);
    EXPECT_EQ(Nummern(k), "2");  // the end stop near the top stays longest
    EXPECT_EQ(entfernt.GetSpaceText(), "1 3 4 5 6");
}

TEST(Kolonne, KurzenZusatzUndDoppelteHaltestellen) {
    TKolonne k;
    GeradeKolonne(k, 5);
    k.Items(4)->HStNummer = 2;  // stop 2 twice
    TIntegerList entfernt;
    // Stop 4 is a large transfer node.
    k.Kurzen(3, 6, entfernt, [](std::int32_t hst) { return hst == 4 ? 200 : 0; });
    EXPECT_EQ(Nummern(k), "1 2 4");
    // Stop 2 left one row but stays in the column; not reported.
    EXPECT_EQ(entfernt.GetSpaceText(), "3");
}

TEST(Kolonne, KurzenMarkiertDurchfahreneZeilen) {
    //   way 1: 1 2 3 4 5 all served; way 2: serves 1 and 5, passes 2..4. Row 3 (index 2) removed.
    TKolonne k;
    GeradeKolonne(k, 5);
    for (int i = 0; i < 5; ++i) k.Items(i)->Linienweg[2] = (i == 0 || i == 4) ? 1 : 2;
    TIntegerList entfernt;
    k.Kurzen(4, 6, entfernt, [](std::int32_t hst) { return hst == 3 ? -100 : 0; });
    ASSERT_EQ(Nummern(k), "1 2 4 5");
    // Way 1 runs through row 3: its neighbours are marked.
    EXPECT_EQ(k.Items(1)->LuckeNach[1], 1);
    EXPECT_EQ(k.Items(2)->LuckeVor[1], 1);
    // Way 2 passes row 3: nothing is marked for it.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(k.Items(i)->LuckeNach[2], 0) << i;
        EXPECT_EQ(k.Items(i)->LuckeVor[2], 0) << i;
    }
}

// ---- zones and rings ----

TEST(Kolonne, ZonenAusduennenUndAusrichten) {
    //   own zones 10, 20     row 1: 20 10 30     row 2: 30 20 10     row 3: 40
    TKolonne k;
    GeradeKolonne(k, 3);
    k.Items(0)->Tarifzonen = {20, 10, 30, -1};
    k.Items(1)->Tarifzonen = {30, 20, 10, -1};
    k.Items(2)->Tarifzonen = {40, -1, -1, -1};
    k.TarifzonenAusdunnen({10, 20, -1, -1}, {-1, -1, -1, -1});
    // 10 and 20 are shared from the start on, so 30 is dropped in rows 1 and 2; the rest stands where the
    // row before has it.
    EXPECT_EQ(k.Items(0)->Tarifzonen, (std::array<std::int32_t, 4>{10, 20, -1, -1}));
    EXPECT_EQ(k.Items(1)->Tarifzonen, (std::array<std::int32_t, 4>{10, 20, -1, -1}));
    EXPECT_EQ(k.Items(2)->Tarifzonen, (std::array<std::int32_t, 4>{40, -1, -1, -1}));
    EXPECT_EQ(k.Items(2)->TarifzonenAnzahl, 4);
}

TEST(Kolonne, RingeBehaltenZweiInDerReihenfolgeDesVorgaengers) {
    TKolonnenzeile vorher, zeile;
    vorher.Tarifringe = {3, 5, -1, -1};
    zeile.Tarifringe = {-1, 5, 3, 7};
    TKolonne::ZeileAusrichten(zeile, vorher);
    EXPECT_EQ(zeile.Tarifringe, (std::array<std::int32_t, 4>{3, 5, -1, -1}));
    EXPECT_EQ(zeile.TarifringeAnzahl, 2);
    zeile.Tarifringe = {8, -1, -1, -1};
    TKolonne::ZeileAusrichten(zeile, vorher);
    EXPECT_EQ(zeile.Tarifringe, (std::array<std::int32_t, 4>{8, -1, -1, -1}));
}

// ---- fingerprint ----

TEST(Kolonne, Kennung) {
    auto hst = TestHaltestellen({"Markt", "Hafen"});
    hst->GetHaltestelle(1)->HStID = "de:123";
    TKolonne k;
    TLinienwegeWarnung w;
    ASSERT_EQ(k.LinienwegeAufbauen({Typ('B', {1}), Typ('A', {1, 2})}, w), 0);
    k.Items(0)->Preisangabe = "*";
    k.Items(0)->Tarifzonen = {-1, 12, -1, -1};
    EXPECT_EQ(k.Items(0)->Kennung(hst.get()), "KZLW66MPde:123FZ03PB*TZ" + TarifzoneText(12) + "RG");
    EXPECT_EQ(k.Items(1)->Kennung(hst.get()), "KZLW65H2FZ05PBTZRG");
    EXPECT_EQ(k.Kennung(hst.get()), "KOL" + k.Items(0)->Kennung(hst.get()) + k.Items(1)->Kennung(hst.get()));
}

}  // namespace

namespace {

TEST(Kolonne, AssignKopiertDieZeilen) {
    TKolonne quelle;
    GeradeKolonne(quelle, 3, {2});
    quelle.Gekurzt = true;
    TKolonne kopie;
    kopie.Assign(&quelle);
    ASSERT_EQ(kopie.Count(), 3);
    EXPECT_FALSE(kopie.Gekurzt);
    EXPECT_TRUE(kopie.Items(2)->Endpunkt);
    kopie.Items(0)->HStNummer = 99;
    EXPECT_EQ(quelle.Items(0)->HStNummer, 1);
    kopie.Assign(nullptr);
    EXPECT_TRUE(kopie.IsEmpty());
}

}  // namespace
