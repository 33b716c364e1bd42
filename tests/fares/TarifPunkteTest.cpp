// Tariff-point lists of a route: deep copy, the column alignment of zones, rings and districts, and the
// list of lists.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "fares/TarifPunkte.h"

namespace {

using Slots = std::array<std::int32_t, 4>;
using TGruppe = TTarifPunkte::TWerteGruppe;

TGruppe Gruppe(Slots werte, int anzahl = -1) {
    TGruppe g;
    g.Werte = werte;
    if (anzahl >= 0) {
        g.Anzahl = anzahl;
    } else {
        g.Anzahl = 0;
        for (auto w : werte) g.Anzahl += w != -1 ? 1 : 0;
    }
    return g;
}

TTarifPunkt* PunktAnhaengen(TTarifPunkte& liste, std::int32_t nummer, Slots zonen,
                            Slots ringe = {-1, -1, -1, -1}, Slots kreise = {-1, -1, -1, -1}) {
    auto p = std::make_unique<TTarifPunkt>();
    p->Nummer = nummer;
    p->AnzeigeNummer = nummer + 1000;
    p->Tarifzonen = Gruppe(zonen);
    p->Tarifringe = Gruppe(ringe);
    p->Kreise = Gruppe(kreise);
    TTarifPunkt* roh = p.get();
    liste.Add(std::move(p));
    return roh;
}

}  // namespace

TEST(TarifPunkte, NeueListeIstLeer) {
    TTarifPunkte liste;
    EXPECT_EQ(liste.Count(), 0);
    EXPECT_EQ(liste.Linien.Count(), 0);
    EXPECT_EQ(liste.Tarifart, 0);
    EXPECT_EQ(liste.Abfahrtszeit, -1);
    EXPECT_EQ(liste.Ankunftszeit, -1);
}

TEST(TarifPunkte, AssignKopiertTiefUndLaesstDieQuelle) {
    TTarifPunkte quelle;
    PunktAnhaengen(quelle, 1, {100, 101, -1, -1});
    TTarifPunkt* zweiter = PunktAnhaengen(quelle, 2, {101, -1, -1, -1}, {1, -1, -1, -1});
    zweiter->PreisbereicheHolen().Preisbereich = 7;
    auto segment = std::make_unique<TTarifPunktLinie>();
    segment->Linie = "5H";
    segment->AnzeigeLinie = "5";
    segment->Verkehrsmittel = 11;
    segment->FahrtNummer = 3;
    segment->ErsterPunkt = 0;
    quelle.Linien.Add(std::move(segment));
    quelle.Tarifart = 8;
    quelle.Abfahrtszeit = 705;
    quelle.Ankunftszeit = 2510;
    quelle.Verkehrstagart = 2;
    quelle.Fahrplanperiode = "J26";

    TTarifPunkte ziel;
    PunktAnhaengen(ziel, 99, {1, 2, 3, 4});  // replaced by the copy
    ziel.Assign(quelle);
    ASSERT_EQ(ziel.Count(), 2);
    EXPECT_NE(ziel.Items(0), quelle.Items(0));
    EXPECT_EQ(ziel.Items(0)->Nummer, 1);
    EXPECT_EQ(ziel.Items(0)->AnzeigeNummer, 1001);
    EXPECT_EQ(ziel.Items(1)->Tarifringe, quelle.Items(1)->Tarifringe);
    ASSERT_TRUE(ziel.Items(1)->Preisbereiche);
    EXPECT_EQ(ziel.Items(1)->Preisbereiche->Preisbereich, 7);
    ASSERT_EQ(ziel.Linien.Count(), 1);
    EXPECT_NE(ziel.Linien.Items(0), quelle.Linien.Items(0));
    EXPECT_EQ(ziel.Linien.Items(0)->Linie, "5H");
    EXPECT_EQ(ziel.Linien.Items(0)->AnzeigeLinie, "5");
    EXPECT_EQ(ziel.Linien.Items(0)->FahrtNummer, 3);
    EXPECT_EQ(ziel.Tarifart, 8);
    EXPECT_EQ(ziel.Abfahrtszeit, 705);
    EXPECT_EQ(ziel.Ankunftszeit, 2510);
    EXPECT_EQ(ziel.Verkehrstagart, 2);
    EXPECT_EQ(ziel.Fahrplanperiode, "J26");

    // The copy is independent of the source.
    ziel.Items(0)->Tarifzonen.Werte[0] = 555;
    ziel.Clear();
    EXPECT_EQ(quelle.Count(), 2);
    EXPECT_EQ(quelle.Items(0)->Tarifzonen.Werte[0], 100);
    EXPECT_EQ(quelle.Linien.Count(), 1);
    EXPECT_EQ(ziel.Tarifart, 0);
}

TEST(TarifPunkte, GruppeAusrichten) {
    struct Fall {
        const char* name;
        Slots vorher;
        Slots punkt;
        Slots erwartet;
        int anzahl;
    };
    const std::vector<Fall> faelle = {
        {"schon ausgerichtet", {5, 7, -1, -1}, {5, 7, -1, -1}, {5, 7, -1, -1}, 2},
        {"getauscht", {5, 7, -1, -1}, {7, 5, -1, -1}, {5, 7, -1, -1}, 2},
        {"neuer Wert weicht aus", {5, 7, -1, -1}, {9, 5, -1, -1}, {5, 9, -1, -1}, 2},
        {"Luecke darunter", {1, 2, 3, -1}, {3, -1, -1, -1}, {-1, -1, 3, -1}, 3},
        {"vierter Slot", {-1, -1, -1, 8}, {8, 2, -1, -1}, {2, -1, -1, 8}, 4},
        {"nichts gemeinsam", {1, 2, -1, -1}, {3, 4, -1, -1}, {3, 4, -1, -1}, 2},
        {"passt nie: letzte Ordnung", {1, 2, -1, -1}, {2, 2, -1, -1}, {-1, -1, 2, 2}, 4},
    };
    for (const auto& f : faelle) {
        TGruppe g = Gruppe(f.punkt);
        TTarifPunkte::GruppeAusrichten(g, Gruppe(f.vorher));
        EXPECT_EQ(g.Werte, f.erwartet) << f.name;
        EXPECT_EQ(g.Anzahl, f.anzahl) << f.name;
    }
    // All slots empty: the count stays as it was.
    TGruppe leer = Gruppe({-1, -1, -1, -1}, 3);
    TTarifPunkte::GruppeAusrichten(leer, Gruppe({1, 2, 3, 4}));
    EXPECT_EQ(leer.Werte, (Slots{-1, -1, -1, -1}));
    EXPECT_EQ(leer.Anzahl, 3);
}

TEST(TarifPunkte, SpaltenAusrichtenVonPunktZuPunkt) {
    TTarifPunkte liste;
    TTarifPunkt* a = PunktAnhaengen(liste, 1, {7, 5, -1, -1}, {2, -1, -1, -1}, {4, -1, -1, -1});
    a->Tarifbereiche = Gruppe({1, 2, -1, -1});
    TTarifPunkt* b = PunktAnhaengen(liste, 2, {5, 9, -1, -1}, {3, 2, -1, -1}, {4, -1, -1, -1});
    b->Tarifbereiche = Gruppe({2, 1, -1, -1});
    TTarifPunkt* c = PunktAnhaengen(liste, 3, {9, -1, -1, -1}, {3, -1, -1, -1}, {-1, -1, -1, -1});

    liste.SpaltenAusrichten();
    // The first point keeps its order.
    EXPECT_EQ(a->Tarifzonen.Werte, (Slots{7, 5, -1, -1}));
    // Zones: 5 goes under 5 of the point before, 9 takes the first free slot the first fitting order gives.
    EXPECT_EQ(b->Tarifzonen.Werte, (Slots{9, 5, -1, -1}));
    EXPECT_EQ(b->Tarifringe.Werte, (Slots{2, 3, -1, -1}));
    EXPECT_EQ(b->Kreise.Werte, (Slots{4, -1, -1, -1}));
    // Areas are not touched.
    EXPECT_EQ(b->Tarifbereiche.Werte, (Slots{2, 1, -1, -1}));
    // The third point follows the aligned second.
    EXPECT_EQ(c->Tarifzonen.Werte, (Slots{9, -1, -1, -1}));
    EXPECT_EQ(c->Tarifringe.Werte, (Slots{-1, 3, -1, -1}));
    EXPECT_EQ(c->Tarifringe.Anzahl, 2);
    EXPECT_EQ(c->Kreise.Anzahl, 0);

    // Fewer than two points: nothing happens.
    TTarifPunkte einer;
    TTarifPunkt* d = PunktAnhaengen(einer, 1, {-1, 5, -1, -1});
    einer.SpaltenAusrichten();
    EXPECT_EQ(d->Tarifzonen.Werte, (Slots{-1, 5, -1, -1}));
    EXPECT_EQ(d->Tarifzonen.Anzahl, 1);
}

TEST(TarifPunkte, ListeDerListen) {
    TTarifPunkteListe listen;
    EXPECT_EQ(listen.Last(), nullptr);
    listen.Add(std::make_unique<TTarifPunkte>());
    auto zweite = std::make_unique<TTarifPunkte>();
    PunktAnhaengen(*zweite, 4, {1, -1, -1, -1});
    TTarifPunkte* roh = zweite.get();
    listen.Add(std::move(zweite));
    EXPECT_EQ(listen.Last(), roh);
    EXPECT_EQ(listen.Items(1), roh);
    EXPECT_EQ(listen.Items(0)->Count(), 0);
    EXPECT_EQ(listen.Last()->Items(0)->Nummer, 4);
}
