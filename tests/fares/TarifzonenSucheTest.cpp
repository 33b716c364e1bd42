// The zone and ring searches over a route's tariff points (the smallest sets that cover the route, twin
// zones, routes without a chain), the districts and the code of pupils' tickets, and the wait window of the
// zone search: shown through the registered window after two seconds of the clock, cancelled by the user or
// - on a circular route - by the search itself, the owner window enabled again in every case.
#include <gtest/gtest.h>

#include <QtCore/QObject>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fares/TarifPunkte.h"
#include "fares/TarifSuchenFenster.h"
#include "fares/TarifzonenKombination.h"
#include "foundation/system/ModalSeam.h"
#include "tests/fares/TarifPunkteTestHilfe.h"

namespace {

// A route with one point per zone list.
std::unique_ptr<TTarifPunkte> Zonen(const std::vector<std::vector<int>>& zonen) {
    auto r = std::make_unique<TTarifPunkte>();
    r->Tarifart = 8;
    int hst = 1;
    for (const auto& z : zonen) PunktHinzu(*r, {.Hst = hst++, .Zonen = z});
    return r;
}

std::unique_ptr<TTarifPunkte> Ringe(const std::vector<std::vector<int>>& ringe) {
    auto r = std::make_unique<TTarifPunkte>();
    r->Tarifart = 8;
    int hst = 1;
    for (const auto& g : ringe) PunktHinzu(*r, {.Hst = hst++, .Ringe = g});
    return r;
}

std::vector<std::string> Texte(const TTarifzonenKombinationen& k) {
    std::vector<std::string> t;
    for (int i = 0; i < k.Count(); ++i) t.push_back(k.Items(i)->ZonenText());
    return t;
}

}  // namespace

// ---- zone search ----

TEST(TarifzonenSuche, KetteUeberGemeinsamePunkte) {
    TTarifzonenKombinationen k;
    EXPECT_EQ(Zonen({{105}, {105, 201}, {201}})->TarifzonenSuchen(k), 2);
    EXPECT_EQ(Texte(k), (std::vector<std::string>{"105 201"}));
    EXPECT_EQ(Zonen({{105}, {105, 605}, {605}})->TarifzonenSuchen(k), 2);
    EXPECT_EQ(Texte(k), (std::vector<std::string>{"105 605"}));
    // Only the fewest zones count: 102 and 103 cover the route, 101 is not needed.
    EXPECT_EQ(Zonen({{101, 102}, {102, 103}, {103}})->TarifzonenSuchen(k), 2);
    EXPECT_EQ(Texte(k), (std::vector<std::string>{"102 103"}));
    // Five core zones in a row: "Varnholm AB".
    EXPECT_EQ(Zonen({{101}, {101, 102}, {102, 103}, {103, 104}, {104, 105}, {105}})->TarifzonenSuchen(k), 4);
    EXPECT_EQ(Texte(k), (std::vector<std::string>{"101 102 103 104 105"}));
}

TEST(TarifzonenSuche, OhneKetteGesamtnetzUndLeereListe) {
    TTarifzonenKombinationen k;
    k.HinzufugenEindeutig(std::make_unique<TTarifzonenKombination>(std::initializer_list<std::int32_t>{1}));
    EXPECT_EQ(Zonen({{105}, {605}})->TarifzonenSuchen(k), 17);
    EXPECT_EQ(k.Count(), 0);
    TTarifPunkte leer;
    k.HinzufugenEindeutig(std::make_unique<TTarifzonenKombination>(std::initializer_list<std::int32_t>{1}));
    EXPECT_EQ(leer.TarifzonenSuchen(k), 0);
    EXPECT_EQ(k.Count(), 0);
    // A point without zones breaks every chain.
    EXPECT_EQ(Zonen({{105}, {}, {105}})->TarifzonenSuchen(k), 17);
}

TEST(TarifzonenSuche, ZwillingszonenGebenJeEineKombination) {
    TTarifzonenKombinationen k;
    // 105 and 106 lie at the same points: one entry remains, each zone alone covers the route. The search
    // finds 106 (the later zone) first; the list is then sorted, and the quicksort exchanges the two equal
    // keys.
    EXPECT_EQ(Zonen({{105, 106}, {105, 106}})->TarifzonenSuchen(k), 2);
    EXPECT_EQ(Texte(k), (std::vector<std::string>{"105", "106"}));
    // Twins inside a chain give a combination with each of them.
    EXPECT_EQ(Zonen({{101}, {101, 102, 103}, {102, 103}})->TarifzonenSuchen(k), 2);
    EXPECT_EQ(Texte(k), (std::vector<std::string>{"101 102", "101 103"}));
    // Zone 0 twinned with another one, whichever comes first.
    EXPECT_EQ(Zonen({{105, 0}, {105, 0}})->TarifzonenSuchen(k), 2);
    EXPECT_EQ(k.Count(), 2);
    EXPECT_EQ(Zonen({{0, 105}, {0, 105}})->TarifzonenSuchen(k), 2);
    auto texte = Texte(k);
    std::sort(texte.begin(), texte.end());
    EXPECT_EQ(texte, (std::vector<std::string>{"000", "105"}));
}

TEST(TarifzonenSuche, NurDieErstenZaehlSlots) {
    auto r = Zonen({{105, 605}, {605}});
    r->Items(0)->Tarifzonen.Anzahl = 1;  // 605 of the first point does not count
    TTarifzonenKombinationen k;
    EXPECT_EQ(r->TarifzonenSuchen(k), 17);
}

// ---- ring count ----

TEST(TarifringSuche, KleinsteRinganzahl) {
    EXPECT_EQ(Ringe({{1}, {1, 2}, {2}})->TarifringAnzahl(), 2);
    EXPECT_EQ(Ringe({{3}, {3}})->TarifringAnzahl(), 1);
    EXPECT_EQ(Ringe({{1}, {1, 2}, {2, 3}, {3, 4}, {4}})->TarifringAnzahl(), 4);
    // A point in rings 1 and 3 shortens the chain.
    EXPECT_EQ(Ringe({{1}, {1, 2}, {1, 3}, {3}})->TarifringAnzahl(), 2);
    // No rings at all, or no chain, or no points: eight rings.
    EXPECT_EQ(Ringe({{}, {}})->TarifringAnzahl(), 8);
    EXPECT_EQ(Ringe({{1}, {3}})->TarifringAnzahl(), 8);
    TTarifPunkte leer;
    EXPECT_EQ(leer.TarifringAnzahl(), 8);
}

// ---- pupils' tickets ----

TEST(Schuelerkarten, SonderkreiseAnAllenPunkten) {
    auto r = Route({{.Kreise = {2, 14, 4}}, {.Kreise = {14, 2, 4}}, {.Kreise = {4, 2}}});
    TIntegerList kreise;
    ASSERT_TRUE(r->SchuelerkartenKreise(kreise));
    EXPECT_EQ(kreise.GetSpaceText(), "2 4") << "14 is no special district";
    auto ohne = Route({{.Kreise = {2}}, {.Kreise = {4}}});
    EXPECT_FALSE(ohne->SchuelerkartenKreise(kreise));
    EXPECT_EQ(kreise.Count(), 0);
    TTarifPunkte leer;
    EXPECT_FALSE(leer.SchuelerkartenKreise(kreise));
}

TEST(Schuelerkarten, CodeAusDenZonenkombinationen) {
    struct TFall {
        std::vector<std::vector<int>> Kombinationen;
        std::vector<int> Kreise;  // the districts of every point
        int Code;
    };
    const std::vector<TFall> faelle = {
        {{{605, 701}, {305, 401}}, {}, 1},  // a combination in the core area alone
        {{{605, 701}, {606}}, {}, 2},       // one outer zone
        {{{605, 701}}, {2}, 3},             // special district at every point
        {{{605, 701}}, {14}, 4},            // two zones
        {{{605, 701, 702}}, {}, 5},         // two rings
        {{{105, 605, 5000}}, {}, 5},        // a zone without a ring: no ring count, 0
        {{{605, 701, 801, 1001, 1101, 1201}}, {}, 6},
        {{}, {}, 6},
    };
    for (const TFall& f : faelle) {
        auto r = Route({{.Kreise = f.Kreise}, {.Kreise = f.Kreise}});
        TTarifzonenKombinationen zonen;
        for (const auto& z : f.Kombinationen) {
            auto k = std::make_unique<TTarifzonenKombination>();
            for (int zone : z) k->Add(zone);
            zonen.HinzufugenEindeutig(std::move(k));
        }
        TTarifzonenKombinationen ziel;
        TIntegerList kreise;
        kreise.Add(99);
        EXPECT_EQ(r->SchuelerkartenErmitteln(zonen, ziel, kreise), f.Code) << "Fall mit Code " << f.Code;
        EXPECT_EQ(ziel.Count(), zonen.Count());
        EXPECT_EQ(kreise.Count(), f.Code == 3 ? 1 : 0);
    }
}

// ---- the wait window ----

namespace {

// What the search did with its window.
struct TFensterProtokoll {
    std::vector<std::string> Aufrufe;
    std::string Titel;
    QObject* Besitzer = nullptr;
    bool BesitzerGesperrt = false;
    bool Abgebrochen = false;
    double GezeigtUm = -1;
    int Erzeugt = 0;
};

class TAufzeichnendesFenster : public TTarifSuchenFenster {
public:
    TAufzeichnendesFenster(TFensterProtokoll& p, const double& uhr) : P(p), FUhr(uhr) {}
    void Zeigen() override {
        P.Aufrufe.push_back("Zeigen");
        P.BesitzerGesperrt = true;
        P.GezeigtUm = FUhr;
    }
    void Verbergen() override { P.Aufrufe.push_back("Verbergen"); }
    void AnimationStarten() override { P.Aufrufe.push_back("AnimationStarten"); }
    void AnimationStoppen() override { P.Aufrufe.push_back("AnimationStoppen"); }
    void BesitzerFreigeben() override {
        P.Aufrufe.push_back("BesitzerFreigeben");
        P.BesitzerGesperrt = false;
    }
    bool Abgebrochen() const override { return P.Abgebrochen; }
    void Abbrechen() override { P.Abgebrochen = true; }

private:
    TFensterProtokoll& P;
    const double& FUhr;
};

constexpr double kSekunde = 1.0 / 86400.0;
constexpr double kStart = 46000.5;

// The seam's clock advances a quarter second at every reading; the registered window records; the event
// pump counts (and, when asked, presses "Abbrechen" once the window shows).
class TarifSuchenFensterTest : public TarifGlobaleObjekte {
protected:
    TarifSuchenFensterTest() {
        FAlteUhr = UhrSetzen([this] {
            uhr += Schritt;
            return uhr;
        });
        FAltePumpe = EreignisPumpeSetzen([this] {
            ++Pumpen;
            if (AbbrechenBeimPumpen && !protokoll.Aufrufe.empty()) protokoll.Abgebrochen = true;
        });
        FAlteFabrik = TarifSuchenFensterFabrikSetzen([this](const std::string& titel, QObject* besitzer) {
            ++protokoll.Erzeugt;
            protokoll.Titel = titel;
            protokoll.Besitzer = besitzer;
            return std::make_unique<TAufzeichnendesFenster>(protokoll, uhr);
        });
    }
    ~TarifSuchenFensterTest() override {
        UhrSetzen(FAlteUhr);
        EreignisPumpeSetzen(FAltePumpe);
        TarifSuchenFensterFabrikSetzen(FAlteFabrik);
    }

    // A winding route of n points, each in two zones shared with its neighbours: the search takes many steps
    // and finds its one combination at the end.
    static std::unique_ptr<TTarifPunkte> Lang(int n) {
        std::vector<std::vector<int>> zonen;
        for (int i = 0; i < n; ++i) zonen.push_back({600 + i, 601 + i});
        return Zonen(zonen);
    }
    // A route of n points in zone 600, each also in a zone of its own: the search finds (600) half-way and
    // then tries the other zones of every point.
    static std::unique_ptr<TTarifPunkte> Stern(int n) {
        std::vector<std::vector<int>> zonen;
        for (int i = 0; i < n; ++i) zonen.push_back({600, 601 + i});
        return Zonen(zonen);
    }

    double uhr = kStart;
    double Schritt = 0.25 * kSekunde;
    int Pumpen = 0;
    bool AbbrechenBeimPumpen = false;
    TFensterProtokoll protokoll;
    QObject besitzer;

private:
    TUhrFunktion FAlteUhr;
    TPumpFunktion FAltePumpe;
    TTarifSuchenFensterFabrik FAlteFabrik;
};

}  // namespace

TEST_F(TarifSuchenFensterTest, KurzeSucheZeigtNichts) {
    auto r = Zonen({{105}, {105, 201}, {201}});
    r->Besitzerfenster = &besitzer;
    TTarifzonenKombinationen k;
    EXPECT_EQ(r->TarifzonenSuchen(k), 2);
    EXPECT_EQ(protokoll.Erzeugt, 1);
    EXPECT_EQ(protokoll.Titel, "Tarifzonen suchen");
    EXPECT_EQ(protokoll.Besitzer, &besitzer);
    EXPECT_EQ(protokoll.Aufrufe, (std::vector<std::string>{"BesitzerFreigeben"}));
    EXPECT_EQ(Pumpen, 1) << "once when the window is gone";
}

TEST_F(TarifSuchenFensterTest, NachZweiSekundenGezeigtUndZuEndeGesucht) {
    auto r = Lang(16);
    r->Besitzerfenster = &besitzer;
    TTarifzonenKombinationen k;
    const int code = r->TarifzonenSuchen(k);
    EXPECT_EQ(code, 17) << "eight outer zones and more in one ring: the whole network";
    ASSERT_EQ(k.Count(), 1);
    EXPECT_EQ(k.Items(0)->ZonenText(), "601 602 603 604 605 606 607 608 609 610 611 612 613 614 615");
    // The search began at its first reading of the clock; the window shows at the first step after 2 s.
    const double beginn = kStart + Schritt;
    ASSERT_GE(protokoll.GezeigtUm, 0);
    EXPECT_GT(protokoll.GezeigtUm - beginn, 2 * kSekunde);
    EXPECT_LE(protokoll.GezeigtUm - beginn, 2 * kSekunde + Schritt + 1e-9);
    EXPECT_EQ(protokoll.Aufrufe, (std::vector<std::string>{"Zeigen", "AnimationStarten", "BesitzerFreigeben",
                                                           "AnimationStoppen", "Verbergen"}));
    EXPECT_FALSE(protokoll.BesitzerGesperrt);
    EXPECT_GT(Pumpen, 2) << "while the window shows, every step lets events through";
}

TEST_F(TarifSuchenFensterTest, OhneSystemanimationenKeineAnimation) {
    GrundEinstellungen->Systemanimationen = false;
    TTarifzonenKombinationen k;
    Lang(16)->TarifzonenSuchen(k);
    EXPECT_EQ(protokoll.Aufrufe,
              (std::vector<std::string>{"Zeigen", "BesitzerFreigeben", "AnimationStoppen", "Verbergen"}));
}

TEST_F(TarifSuchenFensterTest, AbbrechenGibtNull) {
    AbbrechenBeimPumpen = true;
    auto r = Lang(16);
    r->Besitzerfenster = &besitzer;
    TTarifzonenKombinationen k;
    EXPECT_EQ(r->TarifzonenSuchen(k), 0);
    EXPECT_FALSE(protokoll.BesitzerGesperrt);
    EXPECT_EQ(protokoll.Aufrufe.front(), "Zeigen");
    EXPECT_NE(std::find(protokoll.Aufrufe.begin(), protokoll.Aufrufe.end(), "BesitzerFreigeben"),
              protokoll.Aufrufe.end());
}

TEST_F(TarifSuchenFensterTest, RundfahrtBrichtSichNachZweiSekundenSelbstAb) {
    // Stop 3 again at the end: a return trip. The clock stands still for the first 20 readings, so that
    // the search has found its combination before the two seconds are up.
    auto r = Stern(16);
    r->Items(15)->Nummer = 3;
    Segment(*r, "5H", 0);
    ASSERT_TRUE(r->EnthaeltRundfahrt());
    int lesungen = 0;
    const TUhrFunktion stockend = UhrSetzen([&] {
        ++lesungen;
        if (lesungen > 20) uhr += 10 * kSekunde;
        return uhr;
    });
    TTarifzonenKombinationen k;
    EXPECT_EQ(r->TarifzonenSuchen(k), 0);
    EXPECT_EQ(Texte(k), (std::vector<std::string>{"600"})) << "the combinations found so far stay";
    EXPECT_TRUE(protokoll.Abgebrochen);
    EXPECT_EQ(protokoll.Aufrufe.front(), "Zeigen");
    EXPECT_FALSE(protokoll.BesitzerGesperrt);

    // The same route finishes when it is no circular trip, although the window shows.
    r->Items(15)->Nummer = 16;
    protokoll = {};
    lesungen = 0;
    EXPECT_EQ(r->TarifzonenSuchen(k), 1) << "one outer zone";
    EXPECT_EQ(protokoll.Aufrufe.front(), "Zeigen");
    EXPECT_FALSE(protokoll.Abgebrochen);
    UhrSetzen(stockend);
}

TEST_F(TarifSuchenFensterTest, OhneFensterBrichtDieRundfahrtTrotzdemAb) {
    TarifSuchenFensterFabrikSetzen({});
    auto r = Stern(16);
    r->Items(15)->Nummer = 3;
    Segment(*r, "5H", 0);
    TTarifzonenKombinationen k;
    EXPECT_EQ(r->TarifzonenSuchen(k), 0);
    EXPECT_EQ(protokoll.Erzeugt, 0);
    EXPECT_EQ(Pumpen, 0) << "without a window no events are let through";
    r->Items(15)->Nummer = 16;
    EXPECT_EQ(r->TarifzonenSuchen(k), 1);
}
