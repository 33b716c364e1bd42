// The fare level of a single ticket: the rules in their order over the fare periods, the supplements, the
// routes that get no level, the number of part routes travelled (fare stages at boarding and alighting,
// the near-area and part-route special lists, the trip part routes of FahrtTs.dat) and the change along
// the same way.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fares/TarifPunkte.h"
#include "tests/fares/TarifPunkteTestHilfe.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/linien/FahrtenTeilstrecken.h"
#include "timetable/tarif/TarifInfoBesondereLinien.h"
#include "timetable/tarif/TarifInfoSonderregelungsStrecken.h"

namespace {

struct TStufe {
    int Regel;
    std::string Text;
    bool operator==(const TStufe&) const = default;
};

void PrintTo(const TStufe& s, std::ostream* os) {
    *os << "(" << s.Regel << ", \"" << s.Text << "\")";
}

TStufe Stufe(const TTarifPunkte& r) {
    TStufe s{-1, "alt"};
    r.PreisstufeErmitteln(s.Regel, s.Text);
    return s;
}

// Points in the given zones (one zone list each), fare-stage markers and rings.
std::unique_ptr<TTarifPunkte> Weg(const std::vector<std::vector<int>>& zonen, const std::vector<int>& marken,
                                  const std::vector<std::vector<int>>& ringe = {}) {
    auto r = std::make_unique<TTarifPunkte>();
    r->Tarifart = 8;
    for (std::size_t i = 0; i < zonen.size(); ++i)
        PunktHinzu(*r, {.Hst = static_cast<int>(i) + 1,
                        .Zonen = zonen[i],
                        .Marke = i < marken.size() ? marken[i] : 0,
                        .Ringe = i < ringe.size() ? ringe[i] : std::vector<int>{}});
    return r;
}

class PreisstufenRegeln : public TarifGlobaleObjekte {};

}  // namespace

TEST_F(PreisstufenRegeln, CityNurBisPeriodeEins) {
    auto r = Weg({{105}, {105}, {105}}, {0, 0, 0});
    for (int i = 0; i < 3; ++i) WerteSetzen(r->Items(i)->Tarifbereiche, {101});
    Segment(*r, "5H", 0);
    Periode(1);
    EXPECT_EQ(Stufe(*r), (TStufe{2, "7"}));
    Periode(2);
    EXPECT_EQ(Stufe(*r), (TStufe{14, "9"})) << "from period 2 on the one-part-route rule decides";
}

TEST_F(PreisstufenRegeln, StadtverkehrUndCityBereich) {
    auto stadt = Weg({{105}, {105}}, {0, 0});
    WerteSetzen(stadt->Items(0)->Tarifbereiche, {102});
    WerteSetzen(stadt->Items(1)->Tarifbereiche, {215, 102});
    EXPECT_EQ(Stufe(*stadt), (TStufe{1, "3"}));
    // Town area 212 counts from period 4 on.
    WerteSetzen(stadt->Items(1)->Tarifbereiche, {212});
    Periode(3);
    EXPECT_EQ(Stufe(*stadt).Regel, 14);
    Periode(4);
    EXPECT_EQ(Stufe(*stadt), (TStufe{1, "3"}));

    auto city = Weg({{105}, {105}}, {0, 0});
    WerteSetzen(city->Items(0)->Tarifbereiche, {103});
    WerteSetzen(city->Items(1)->Tarifbereiche, {1, 103});
    EXPECT_EQ(Stufe(*city), (TStufe{3, "8"}));
}

TEST_F(PreisstufenRegeln, KeinePreisstufe) {
    BesondereLinien->NurZeitkartenLinien.Add("77");
    auto sonderzone = Weg({{105}, {105, 1107}}, {0, 0});
    EXPECT_EQ(Stufe(*sonderzone), (TStufe{0, ""}));
    auto kLinie = Weg({{105}, {105}}, {0, 0});
    Segment(*kLinie, "77H", 0);
    EXPECT_EQ(Stufe(*kLinie), (TStufe{0, ""}));
    auto typ9 = Weg({{105}, {105}}, {0, 0});
    typ9->Tarifart = 9;
    EXPECT_EQ(Stufe(*typ9), (TStufe{0, ""}));
}

TEST_F(PreisstufenRegeln, LeereListeBekommtStufeNeunAbPeriodeZwei) {
    TTarifPunkte leer;
    leer.Tarifart = 8;
    EXPECT_EQ(Stufe(leer), (TStufe{14, "9"}));
    Periode(1);
    EXPECT_EQ(Stufe(leer), (TStufe{0, ""}));
}

TEST_F(PreisstufenRegeln, SchnellbusInEinerTeilstrecke) {
    Linie("X1", vmSchnellBus);
    auto r = Weg({{105}, {105}, {106}}, {0, 0, 0});
    Segment(*r, "X1H", 0, 1, vmSchnellBus);
    Periode(15);
    EXPECT_EQ(Stufe(*r), (TStufe{13, "1"}));
    Periode(16);
    EXPECT_EQ(Stufe(*r), (TStufe{14, "9+Z13"}));
    // The rule goes by the segment's mode; the supplement by the line list.
    auto ohneListe = Weg({{105}, {105}}, {0, 0});
    Segment(*ohneListe, "X2H", 0, 1, vmSchnellBus);
    Periode(15);
    EXPECT_EQ(Stufe(*ohneListe), (TStufe{13, "1"}));
    Periode(16);
    EXPECT_EQ(Stufe(*ohneListe), (TStufe{14, "9"}));
}

TEST_F(PreisstufenRegeln, ZuschlagA15) {
    Linie("X1", vmSchnellBus);
    auto r = Weg({{105}, {105}}, {0, 0});
    Segment(*r, "XXXXH", 0);
    EXPECT_EQ(Stufe(*r), (TStufe{14, "9+A15"}));
    // A fast bus from the second stop on: a change, so two part routes; the supplements in their order.
    Segment(*r, "X1H", 1);
    EXPECT_EQ(Stufe(*r), (TStufe{5, "2+Z13+A15"}));
}

TEST_F(PreisstufenRegeln, ZweiTeilstreckenAbKernbereich) {
    // Across the fare stage 6 from the core area: two part routes.
    auto r = Weg({{105}, {105}, {105, 605}, {605}, {605}}, {5, 0, 6, 0, 7}, {{1}, {1}, {1, 3}, {3}, {3}});
    Segment(*r, "5H", 0);
    bool sonder = true;
    EXPECT_EQ(r->Teilstreckenanzahl(sonder), 2);
    EXPECT_FALSE(sonder);
    EXPECT_EQ(Stufe(*r), (TStufe{4, "2"}));
    // Three rings: the same level, but code 5.
    WerteSetzen(r->Items(4)->Tarifringe, {4});
    WerteSetzen(r->Items(3)->Tarifringe, {3, 4});
    EXPECT_EQ(Stufe(*r), (TStufe{5, "2"}));
    // One more fare stage: three part routes, no "2"; the rings decide.
    auto drei = Weg({{105}, {105}, {105, 605}, {605}, {605}, {605}}, {5, 0, 6, 0, 7, 8},
                    {{1}, {1}, {1, 3}, {3}, {3}, {3}});
    Segment(*drei, "5H", 0);
    EXPECT_EQ(drei->Teilstreckenanzahl(sonder), 3);
    EXPECT_EQ(Stufe(*drei), (TStufe{9, "10"}));
}

TEST_F(PreisstufenRegeln, EinUndAusstiegAnZahlgrenzenZaehlenNicht) {
    struct TFall {
        std::vector<int> Marken;
        int Anzahl;
    };
    const std::vector<TFall> faelle = {
        {{5, 0, 0, 6}, 1},     // from one fare stage to the next
        {{5, 5, 0, 6, 6}, 1},  // fare stages of two stops each
        {{0, 5, 0, 6}, 2},          {{5, 0, 6, 0, 7}, 2},
        {{0, 5, 0, 6, 0, 7, 0}, 4}, {{0, -1, 0}, -1},  // a point without fare-stage data
        {{0, 0, -1}, -1},           {{-1, 0, 0}, 1},   // the first point is not counted
    };
    for (const TFall& f : faelle) {
        std::vector<std::vector<int>> zonen(f.Marken.size(), std::vector<int>{105});
        auto r = Weg(zonen, f.Marken);
        Segment(*r, "5H", 0);
        bool sonder = true;
        EXPECT_EQ(r->Teilstreckenanzahl(sonder), f.Anzahl) << testing::PrintToString(f.Marken);
        EXPECT_FALSE(sonder);
    }
}

TEST_F(PreisstufenRegeln, KernbereichZehnUndZwanzig) {
    auto r = Weg({{105}, {105}, {106}, {106}, {107}, {107}, {108}}, {0, 5, 0, 6, 0, 7, 0});
    Segment(*r, "5H", 0);
    Periode(4);
    EXPECT_EQ(Stufe(*r), (TStufe{8, "10"}));
    Periode(5);
    EXPECT_EQ(Stufe(*r), (TStufe{8, "20"}));
    // Without fare-stage data the count cannot be told: the core-area rule does not apply, the rings do.
    r->Items(2)->Zahlgrenze = -1;
    for (int i = 0; i < r->Count(); ++i) WerteSetzen(r->Items(i)->Tarifringe, {1});
    EXPECT_EQ(Stufe(*r), (TStufe{9, "10"}));
}

TEST_F(PreisstufenRegeln, EineUndZweiZonen) {
    Linie("X1", vmSchnellBus);
    auto eine = Weg({{605, 606}, {605}, {605, 701}}, {-1, -1, -1});
    EXPECT_EQ(Stufe(*eine), (TStufe{6, "4"}));
    Segment(*eine, "X1H", 0);
    EXPECT_EQ(Stufe(*eine), (TStufe{6, "4+Z13"}));

    auto zwei = Weg({{605}, {605, 606}, {606}, {606}}, {-1, -1, -1, -1}, {{3}, {3}, {3}, {3}});
    Periode(20);
    EXPECT_EQ(Stufe(*zwei), (TStufe{7, "5"}));
    Periode(21);
    EXPECT_EQ(Stufe(*zwei), (TStufe{9, "10"})) << "after period 20 the rings decide";
    // The second zone must carry the rest of the route: a third zone at the end breaks it.
    Periode(20);
    auto drei = Weg({{605}, {605, 606}, {606, 607}, {607}}, {-1, -1, -1, -1});
    EXPECT_EQ(Stufe(*drei), (TStufe{0, ""}));
}

TEST_F(PreisstufenRegeln, Tarifringe) {
    struct TFall {
        std::vector<std::vector<int>> Ringe;
        TStufe Erwartet;
    };
    const std::vector<TFall> faelle = {
        {{{3}, {3, 4}, {4}}, {9, "10"}},
        {{{3}, {3, 4}, {4, 5}, {5}}, {10, "13"}},
        {{{3}, {3, 4}, {4, 5}, {5, 6}, {6}}, {11, "14"}},
        {{{3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7}}, {12, "15"}},
        {{{3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8}}, {15, "16"}},
        {{{1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7}}, {0, ""}},
        {{{}, {}, {}}, {0, ""}},  // no rings: ring count 8
    };
    for (const TFall& f : faelle) {
        // Every point in an outer zone of its own: no zone rule applies.
        std::vector<std::vector<int>> zonen;
        for (std::size_t i = 0; i < f.Ringe.size(); ++i) zonen.push_back({601 + static_cast<int>(i)});
        auto r = Weg(zonen, std::vector<int>(f.Ringe.size(), -1), f.Ringe);
        EXPECT_EQ(Stufe(*r), f.Erwartet) << f.Ringe.size() << " Punkte";
    }
    Linie("X1", vmSchnellBus);
    auto schnell = Weg({{601}, {602}, {603}, {604}}, {-1, -1, -1, -1}, {{3}, {3, 4}, {4, 5}, {5}});
    Segment(*schnell, "X1H", 0);
    EXPECT_EQ(Stufe(*schnell).Text, "13+Z13");
    auto weit =
        Weg({{601}, {602}, {603}, {604}, {605}}, {-1, -1, -1, -1, -1}, {{3}, {3, 4}, {4, 5}, {5, 6}, {6}});
    Segment(*weit, "X1H", 0);
    EXPECT_EQ(Stufe(*weit).Text, "14+Z15");
}

// ---- special part routes ----

namespace {

// Two legs on different lines meeting at stop 3: stops 1 2 3 | 3 4 5, markers 0 5 0 | 0 6 7.
class SonderTeilstrecken : public TarifGlobaleObjekte {
protected:
    SonderTeilstrecken() {
        r = Weg({{105}, {105}, {105}, {105}, {105}, {105}}, {0, 5, 0, 0, 6, 7});
        const int h[] = {1, 2, 3, 3, 4, 5};
        for (int i = 0; i < 6; ++i) r->Items(i)->Nummer = r->Items(i)->AnzeigeNummer = h[i];
        Segment(*r, "5H", 0);
        Segment(*r, "7H", 3);
    }
    void FahrtTeilstrecke(std::initializer_list<std::int32_t> haltestellen) {
        auto rec = std::make_unique<TFahrtenTeilstrecke>();
        for (std::int32_t h : haltestellen) rec->HSTFLG.Add(h);
        FahrtenTeilstrecken->Add(std::move(rec));
    }
    std::unique_ptr<TTarifPunkte> r;
};

}  // namespace

TEST_F(SonderTeilstrecken, OhneSonderlisten) {
    bool sonder = true;
    // Fare stage 5, the change at stop 3 and fare stage 6 each start a part route (7 is where the
    // passenger alights).
    EXPECT_EQ(r->Teilstreckenanzahl(sonder), 4);
    EXPECT_FALSE(sonder);
}

TEST_F(SonderTeilstrecken, TeilstreckenSonderlisteGibtEine) {
    TeilstreckenSonderregelungsStrecken->Add(
        std::make_unique<TIntegerList>(std::initializer_list<std::int32_t>{9, 1, 2, 3, 4, 5, 8}));
    bool sonder = false;
    EXPECT_EQ(r->Teilstreckenanzahl(sonder), 1);
    EXPECT_TRUE(sonder);
}

TEST_F(SonderTeilstrecken, FahrtTeilstreckenGanzOderInZweiTeilen) {
    FahrtTeilstrecke({1, 2, 3, 4, 5});
    bool sonder = false;
    EXPECT_EQ(r->Teilstreckenanzahl(sonder), 1);
    EXPECT_TRUE(sonder);

    FahrtenTeilstrecken->Clear();
    FahrtTeilstrecke({7, 1, 2, 3});
    FahrtTeilstrecke({3, 4, 5});
    EXPECT_EQ(r->Teilstreckenanzahl(sonder), 2);
    EXPECT_TRUE(sonder);
    // When the fare stages give fewer, they win and the flag goes.
    for (int i = 0; i < r->Count(); ++i) r->Items(i)->Zahlgrenze = 0;
    r->Items(3)->Tarifbereiche.Anhaengen(100);  // the change inside area 100 does not count
    EXPECT_EQ(r->Teilstreckenanzahl(sonder), 1);
    EXPECT_FALSE(sonder);
}

TEST_F(SonderTeilstrecken, NahbereichGibtHoechstensZwei) {
    // The first leg lies in area 100; the stops after it (3 4 5) begin a near-area route.
    for (int i = 0; i < 3; ++i) WerteSetzen(r->Items(i)->Tarifbereiche, {100});
    bool sonder = false;
    EXPECT_EQ(r->Teilstreckenanzahl(sonder), 4);
    TNahbereichsSonderregelungsStrecken* n = NahbereichsSonderregelungsStrecken;
    n->Add(std::make_unique<TIntegerList>(std::initializer_list<std::int32_t>{3, 4, 5, 6}));
    EXPECT_EQ(r->Teilstreckenanzahl(sonder), 2);
    EXPECT_FALSE(sonder);
    // Also when the fare stages tell nothing.
    r->Items(4)->Zahlgrenze = -1;
    EXPECT_EQ(r->Teilstreckenanzahl(sonder), 2);
    // At the end: the stops before the trailing run in area 100, from the last back.
    for (int i = 0; i < 3; ++i) r->Items(i)->Tarifbereiche.Leeren();
    for (int i = 3; i < 6; ++i) WerteSetzen(r->Items(i)->Tarifbereiche, {100});
    n->Clear();
    n->Add(std::make_unique<TIntegerList>(std::initializer_list<std::int32_t>{3, 2, 1}));
    r->Items(4)->Zahlgrenze = 6;
    EXPECT_EQ(r->Teilstreckenanzahl(sonder), 2);
}

// ---- change along the same way ----

namespace {

// Line 5H runs 1 2 3 4 5 (fare stage at 4), line 7H runs 3 4 5 6. The passenger rides 5H from 1 to 3 and
// 7H from 3 to 5.
class GleicherWeg : public TarifGlobaleObjekte {
protected:
    static THStTeilstrecken Weg5(std::vector<int> haltestellen) {
        THStTeilstrecken w;
        for (int h : haltestellen) w.Haltestellen.Add(h);
        // Part route 1 up to stop 4, part route 2 from there.
        for (std::size_t i = 0; i < haltestellen.size(); ++i) w.Nummern.Add(i < 3 ? 1 : 2, i == 3 ? 1 : -1);
        return w;
    }
    std::unique_ptr<TTarifPunkte> Fahrt(const THStTeilstrecken& weg5, const THStTeilstrecken& weg7,
                                        int markeBei4) {
        auto r = Weg({{105}, {105}, {105}, {105}, {105}, {105}}, {0, 0, 0, 0, markeBei4, 0});
        const int h[] = {1, 2, 3, 3, 4, 5};
        const int t[] = {1, 1, 1, 1, 2, 2};
        for (int i = 0; i < 6; ++i) {
            r->Items(i)->Nummer = r->Items(i)->AnzeigeNummer = h[i];
            r->Items(i)->Teilstrecke1 = t[i];
        }
        r->LinieHinzufugen("5H", "", vmStadtBus, 1, 0, &weg5);
        r->LinieHinzufugen("7H", "", vmStadtBus, 1, 3, &weg7);
        return r;
    }
};

}  // namespace

TEST_F(GleicherWeg, VorwaertsBisZurNaechstenZahlgrenze) {
    auto r = Fahrt(Weg5({1, 2, 3, 4, 5}), Weg5({3, 4, 5, 6}), 7);
    EXPECT_TRUE(r->UmstiegAufGleichemWeg(3));
    EXPECT_FALSE(r->UmstiegAufGleichemWeg(2)) << "no change there";
    // 5H turns off after stop 3, and 7H did not come from stop 2: not the same way.
    auto anders = Fahrt(Weg5({1, 2, 3, 9, 5}), Weg5({3, 4, 5, 6}), 7);
    EXPECT_FALSE(anders->UmstiegAufGleichemWeg(3));
    // Backwards: 7H came from stop 1 along 5H's way.
    auto rueck = Fahrt(Weg5({1, 2, 3, 9, 5}), Weg5({1, 2, 3, 4, 5}), 7);
    EXPECT_TRUE(rueck->UmstiegAufGleichemWeg(3));
}

TEST_F(GleicherWeg, ZaehltKeineTeilstreckeMehr) {
    auto r = Fahrt(Weg5({1, 2, 3, 4, 5}), Weg5({3, 4, 5, 6}), 7);
    ASSERT_TRUE(r->IstTarifUmstieg(3, true));
    bool sonder = false;
    EXPECT_EQ(r->Teilstreckenanzahl(sonder), 2) << "the fare stage at 4, the change along the way is none";
    auto anders = Fahrt(Weg5({1, 2, 3, 9, 5}), Weg5({3, 4, 5, 6}), 7);
    EXPECT_EQ(anders->Teilstreckenanzahl(sonder), 3);
}
