// Tariff-point lists of a route: deep copy, the column alignment of zones, rings and districts, the list of
// lists, the line segments, fare stages and part routes of the points, the changes that count for the fare,
// the circular-trip test and the time tests.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "fares/TarifPunkte.h"
#include "tests/fares/TarifPunkteTestHilfe.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/tarif/TarifInfoBesondereLinien.h"

namespace {

using Slots = std::array<std::int32_t, 4>;
using TGruppe = TTarifPunkte::TWerteGruppe;

// Builds a value group from four slots. A negative anzahl (the default) makes the count the number
// of slots other than -1, so {5, 7, -1, -1} gets 2 and {-1, -1, -1, 8} gets 1.
TGruppe Gruppe(Slots werte, int anzahl = -1) {
    TGruppe g;
    g.Werte = werte;
    // An explicit count is stored as given even when it disagrees with the slots; the all-empty
    // group with count 3 further down is made this way.
    if (anzahl >= 0) {
        g.Anzahl = anzahl;
    } else {
        g.Anzahl = 0;
        for (auto w : werte) g.Anzahl += w != -1 ? 1 : 0;
    }
    return g;
}

// Appends a point that the list takes ownership of, and returns it so tests can change it
// afterwards. Areas keep their default. The shown number is the stop number plus 1000, so 1
// becomes 1001 and a copy that mixed up the two fields would show.
TTarifPunkt* PunktAnhaengen(TTarifPunkte& liste, std::int32_t nummer, Slots zonen,
                            Slots ringe = {-1, -1, -1, -1}, Slots kreise = {-1, -1, -1, -1}) {
    auto p = std::make_unique<TTarifPunkt>();
    p->Nummer = nummer;
    p->AnzeigeNummer = nummer + 1000;
    p->Tarifzonen = Gruppe(zonen);
    p->Tarifringe = Gruppe(ringe);
    p->Kreise = Gruppe(kreise);
    // The raw pointer is taken before the move, because p is empty after it.
    TTarifPunkt* roh = p.get();
    liste.Add(std::move(p));
    return roh;
}

}  // namespace

// A fresh list has no points, no segments, tariff type 0 and both times at -1; the type is also
// the value Clear puts back.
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
    // Gives the second point a price-area object with value 7, so the copy must carry one as well.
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
    // The point already in the target must be dropped, so the copy ends with two points, not
    // three.
    PunktAnhaengen(ziel, 99, {1, 2, 3, 4});  // replaced by the copy
    ziel.Assign(quelle);
    ASSERT_EQ(ziel.Count(), 2);
    // Different addresses show that the points are new objects, not ones shared with the source.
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
    // Changing and then clearing the copy must leave the source's zone 100, both its points and
    // its segment. Clear also resets the type to 0.
    ziel.Clear();
    EXPECT_EQ(quelle.Count(), 2);
    EXPECT_EQ(quelle.Items(0)->Tarifzonen.Werte[0], 100);
    EXPECT_EQ(quelle.Linien.Count(), 1);
    EXPECT_EQ(ziel.Tarifart, 0);
}

// In every case the count after alignment is the index of the last filled slot plus one, e.g. {-1,
// -1, 3, -1} gets 3 and {2, -1, -1, 8} gets 4. Values shared with the point before take its
// column, and when no order fits, the last order tried is kept.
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
    // Both groups get their counts from the number of values in their slots.
    for (const auto& f : faelle) {
        TGruppe g = Gruppe(f.punkt);
        TTarifPunkte::GruppeAusrichten(g, Gruppe(f.vorher));
        EXPECT_EQ(g.Werte, f.erwartet) << f.name;
        EXPECT_EQ(g.Anzahl, f.anzahl) << f.name;
    }
    // All slots empty: the count stays as it was.
    TGruppe leer = Gruppe({-1, -1, -1, -1}, 3);
    // With no value to place, the slots stay empty and the count is left at 3, not recomputed.
    TTarifPunkte::GruppeAusrichten(leer, Gruppe({1, 2, 3, 4}));
    EXPECT_EQ(leer.Werte, (Slots{-1, -1, -1, -1}));
    EXPECT_EQ(leer.Anzahl, 3);
}

// The zones, rings and districts of each point are aligned to those of the point before it; areas
// are not.
TEST(TarifPunkte, SpaltenAusrichtenVonPunktZuPunkt) {
    TTarifPunkte liste;
    TTarifPunkt* a = PunktAnhaengen(liste, 1, {7, 5, -1, -1}, {2, -1, -1, -1}, {4, -1, -1, -1});
    a->Tarifbereiche = Gruppe({1, 2, -1, -1});
    TTarifPunkt* b = PunktAnhaengen(liste, 2, {5, 9, -1, -1}, {3, 2, -1, -1}, {4, -1, -1, -1});
    b->Tarifbereiche = Gruppe({2, 1, -1, -1});
    TTarifPunkt* c = PunktAnhaengen(liste, 3, {9, -1, -1, -1}, {3, -1, -1, -1}, {-1, -1, -1, -1});

    // Alignment runs front to back, so the third point is compared with the already aligned second
    // one. Its ring 3 lands in column 1 because the second point's 3 moved there, which gives a
    // count of 2.
    liste.SpaltenAusrichten();
    // The first point keeps its order.
    EXPECT_EQ(a->Tarifzonen.Werte, (Slots{7, 5, -1, -1}));
    // Zones: 5 goes under 5 of the point before, 9 takes the first free slot the first fitting order gives.
    EXPECT_EQ(b->Tarifzonen.Werte, (Slots{9, 5, -1, -1}));
    // Ring 2 keeps the column it had in the first point, so 3 moves to column 1.
    EXPECT_EQ(b->Tarifringe.Werte, (Slots{2, 3, -1, -1}));
    EXPECT_EQ(b->Kreise.Werte, (Slots{4, -1, -1, -1}));
    // Areas are not touched.
    EXPECT_EQ(b->Tarifbereiche.Werte, (Slots{2, 1, -1, -1}));
    // The third point follows the aligned second.
    EXPECT_EQ(c->Tarifzonen.Werte, (Slots{9, -1, -1, -1}));
    EXPECT_EQ(c->Tarifringe.Werte, (Slots{-1, 3, -1, -1}));
    EXPECT_EQ(c->Tarifringe.Anzahl, 2);
    // An all-empty district group keeps the count 0 that Gruppe gave it.
    EXPECT_EQ(c->Kreise.Anzahl, 0);

    // Fewer than two points: nothing happens.
    TTarifPunkte einer;
    // A single point has no predecessor, so even a value in slot 1 with slot 0 empty stays where
    // it is.
    TTarifPunkt* d = PunktAnhaengen(einer, 1, {-1, 5, -1, -1});
    einer.SpaltenAusrichten();
    EXPECT_EQ(d->Tarifzonen.Werte, (Slots{-1, 5, -1, -1}));
    EXPECT_EQ(d->Tarifzonen.Anzahl, 1);
}

// Last is null on an empty list of lists and otherwise the list added most recently. The added
// lists are owned by it and reachable by index.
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

// ---- segments ----

TEST(TarifPunkte, SegmenteUndIhrePunkte) {
    // Stop 3 appears twice: once as the end of one segment and once as the start of the next.
    auto r = Route({{.Hst = 1}, {.Hst = 2}, {.Hst = 3}, {.Hst = 3}, {.Hst = 4}});
    EXPECT_EQ(r->LinieAnPunkt(0), "") << "no segment yet";
    EXPECT_EQ(r->VerkehrsmittelAnPunkt(0), 0);
    THStTeilstrecken weg;
    weg.Haltestellen.Add(3);
    weg.Nummern.Add(1, -1);
    // The fifth argument is the segment's first point. An empty display name falls back to the
    // line without its last letter, and a null part-route pointer leaves the part routes empty.
    r->LinieHinzufugen("5H", "", vmStadtBus, 4, 1, nullptr);
    r->LinieHinzufugen("7R", "Bus 7", vmSchnellBus, 9, 3, &weg);
    // Clearing weg after the call must not empty the segment, which holds its own copy.
    weg.Clear();

    EXPECT_EQ(r->LinieAnPunkt(0), "") << "before the first segment";
    EXPECT_EQ(r->LinieAnPunkt(1), "5H");
    EXPECT_EQ(r->LinieAnPunkt(2), "5H");
    EXPECT_EQ(r->LinieAnPunkt(3), "7R");
    EXPECT_EQ(r->AnzeigeLinieAnPunkt(2), "5") << "the line without its direction letter";
    EXPECT_EQ(r->AnzeigeLinieAnPunkt(4), "Bus 7");
    EXPECT_EQ(r->VerkehrsmittelAnPunkt(4), vmSchnellBus);
    EXPECT_EQ(r->Linien.Items(0)->Teilstrecken.Count(), 0);
    EXPECT_EQ(r->Linien.Items(1)->Teilstrecken.Count(), 1) << "a copy of the part routes";
    EXPECT_EQ(r->Linien.Items(1)->FahrtNummer, 9);
    EXPECT_TRUE(r->Linien.HatVerkehrsmittel(vmSchnellBus));
    EXPECT_FALSE(r->Linien.HatVerkehrsmittel(vmFussweg));

    // A segment starts at its first point. It ends at the point before the next segment's start,
    // and the last segment ends at the list's last point.
    EXPECT_TRUE(r->IstLinienanfang(1));
    EXPECT_TRUE(r->IstLinienanfang(3));
    EXPECT_FALSE(r->IstLinienanfang(0));
    EXPECT_TRUE(r->IstLinienende(2)) << "the point before the second segment";
    EXPECT_TRUE(r->IstLinienende(4)) << "the last point";
    EXPECT_FALSE(r->IstLinienende(0)) << "before the first segment, which is no end";
    EXPECT_FALSE(r->IstLinienende(3));

    // Assign copies the segments together with their part routes.
    TTarifPunkte kopie;
    kopie.Assign(*r);
    EXPECT_EQ(kopie.Linien.Items(1)->Teilstrecken.Haltestellen[0], 3);
}

// ---- fare stages ----

TEST(TarifPunkte, NeueZahlgrenzenNummer) {
    // The number returned is the lowest one from 1 up that is not yet used as a fare stage.
    // Markers 1, 2, 0, 4 and -1 leave 3 free; after point 2 gets 3, the next free one is 5.
    TTarifPunkte leer;
    EXPECT_EQ(leer.NeueZahlgrenzenNummer(), 1);
    auto r = Route({{.Marke = 1}, {.Marke = 2}, {.Marke = 0}, {.Marke = 4}, {.Marke = -1}});
    EXPECT_EQ(r->NeueZahlgrenzenNummer(), 3);
    r->SetZahlgrenze(2, 3);
    EXPECT_EQ(r->Items(2)->Zahlgrenze, 3);
    EXPECT_EQ(r->NeueZahlgrenzenNummer(), 5);
    // Indices outside the list, above or below, change nothing.
    r->SetZahlgrenze(5, 7);  // no such point: nothing
    r->SetZahlgrenze(-1, 7);
    EXPECT_EQ(r->NeueZahlgrenzenNummer(), 5);

    TTarifPunkte voll;
    // With 1 to 98 taken the answer is 99, and it stays 99 once 99 is taken too, so the search
    // does not go past 99.
    for (int n = 98; n >= 1; --n) PunktHinzu(voll, {.Marke = n});
    EXPECT_EQ(voll.NeueZahlgrenzenNummer(), 99);
    PunktHinzu(voll, {.Marke = 99});
    EXPECT_EQ(voll.NeueZahlgrenzenNummer(), 99) << "99 is returned even when it is taken";
}

// ---- changes ----

// Two legs meeting at stop 3 (points 2 and 3); the part routes of the junction points decide whether the
// part route goes on.
class TarifUmstieg : public TarifGlobaleObjekte {
protected:
    // Builds two legs. Points 0 and 1 are in part route 4, point 2 arrives at stop 3 in t1Ankunft,
    // and points 3 and 4 are in t1Abfahrt. The second segment starts at point 3, which also gets
    // the given areas.
    std::unique_ptr<TTarifPunkte> ZweiBeine(const std::string& linie1, int fahrt1, const std::string& linie2,
                                            int fahrt2, int t1Ankunft, int t1Abfahrt,
                                            std::vector<int> bereich = {}) {
        auto r = Route({{.Hst = 1, .T1 = 4},
                        {.Hst = 2, .T1 = 4},
                        {.Hst = 3, .T1 = t1Ankunft},
                        {.Hst = 3, .Bereiche = bereich, .T1 = t1Abfahrt},
                        {.Hst = 4, .T1 = t1Abfahrt}});
        Segment(*r, linie1, 0, fahrt1);
        Segment(*r, linie2, 3, fahrt2);
        return r;
    }
};

TEST_F(TarifUmstieg, DurchgehendeTeilstreckeDerselbenFahrtIstKeinWechsel) {
    auto r = ZweiBeine("5H", 1, "5H", 1, 4, 4);
    // Same line and trip with part route 4 going on, so point 3 continues it. Point 0 has no point
    // before it and cannot continue anything.
    EXPECT_TRUE(r->TeilstreckeDurchgehend(3));
    EXPECT_FALSE(r->TeilstreckeDurchgehend(0));
    EXPECT_FALSE(r->LinienwechselAn(3, nullptr, nullptr));
    EXPECT_FALSE(r->HatUmstieg());
    EXPECT_FALSE(r->IstTarifUmstieg(3, false));
    EXPECT_TRUE(r->OhneTarifUmstieg());
}

TEST_F(TarifUmstieg, TeilstreckeUeberZweitePaarNummer) {
    auto r = ZweiBeine("5H", 1, "5H", 1, 4, 6);
    EXPECT_FALSE(r->TeilstreckeDurchgehend(3));
    // Part route 6 follows 4 at the stop; this counts as continuing once the junction point's
    // second number names 4.
    r->Items(3)->Teilstrecke2 = 4;  // the part route 4 ends at the stop
    EXPECT_TRUE(r->TeilstreckeDurchgehend(3));
}

// Each case checks whether point 3 is a change, which segments meet there, and whether the change
// counts for the fare with and without the flag. With the flag, a change onto the same line on
// another trip whose part route goes on does not count.
TEST_F(TarifUmstieg, WechselUndWasFuerDenTarifZaehlt) {
    struct TFall {
        const char* Name;
        std::string Linie1;
        int Fahrt1;
        std::string Linie2;
        int Fahrt2;
        int T1Abfahrt;  // part route of the second leg (4 continues)
        std::vector<int> Bereich;
        bool Wechsel, ZaehltMitGleicherLinie, ZaehltOhne;
    };
    // A change between two rail-like lines, or at a point in area 100, never counts, with or
    // without the flag. A new part route makes a change even on the same trip.
    const std::vector<TFall> faelle = {
        {"andere Linie", "5H", 1, "7H", 1, 4, {}, true, true, true},
        {"andere Fahrt, Teilstrecke geht weiter", "5H", 1, "5H", 2, 4, {}, true, false, true},
        {"dieselbe Fahrt, neue Teilstrecke", "5H", 1, "5H", 1, 6, {}, true, true, true},
        {"zwei schienenartige Linien", "901H", 1, "904R", 1, 4, {}, true, false, false},
        {"im Innenstadtbereich 100", "5H", 1, "7H", 1, 4, {100}, true, false, false},
    };
    for (const TFall& f : faelle) {
        auto r = ZweiBeine(f.Linie1, f.Fahrt1, f.Linie2, f.Fahrt2, 4, f.T1Abfahrt, f.Bereich);
        const TTarifPunktLinie* vorher = nullptr;
        const TTarifPunktLinie* nachher = nullptr;
        EXPECT_EQ(r->LinienwechselAn(3, &vorher, &nachher), f.Wechsel) << f.Name;
        if (f.Wechsel) {
            ASSERT_NE(vorher, nullptr) << f.Name;
            EXPECT_EQ(vorher->Linie, f.Linie1) << f.Name;
            EXPECT_EQ(nachher->Linie, f.Linie2) << f.Name;
        }
        // Point 2 lies inside the first segment, so it is never a change.
        EXPECT_FALSE(r->LinienwechselAn(2, nullptr, nullptr)) << f.Name;
        EXPECT_EQ(r->HatUmstieg(), f.Wechsel) << f.Name;
        EXPECT_EQ(r->IstTarifUmstieg(3, true), f.ZaehltMitGleicherLinie) << f.Name;
        EXPECT_EQ(r->IstTarifUmstieg(3, false), f.ZaehltOhne) << f.Name;
    }
}

// A line is rail-like either by its registered means of transport, found with a trailing direction
// letter stripped, or by its number. 901 to 904, 911 to 913, 915, 921 and 922 count; 905 does not,
// and a trailing comma is not taken as a direction letter.
TEST_F(TarifUmstieg, SchienenartigNachVerkehrsmittelOderNummer) {
    Linie("R7", vmRBahn);
    Linie("F1", vmFussweg);
    Linie("7", vmSchnellBus);
    EXPECT_TRUE(IstSchienenlinie("R7H"));
    EXPECT_TRUE(IstSchienenlinie("F1"));
    EXPECT_FALSE(IstSchienenlinie("7H"));
    EXPECT_FALSE(IstSchienenlinie("5"));
    for (const char* nummer : {"901", "902", "903", "904", "911", "912", "913", "915", "921", "922R"})
        EXPECT_TRUE(IstSchienenlinie(nummer)) << nummer;
    EXPECT_FALSE(IstSchienenlinie("905"));
    EXPECT_FALSE(IstSchienenlinie("904,"));
}

TEST_F(TarifUmstieg, FusswegeAnDenEndenSindKeinUmstieg) {
    // Footpaths before and after the only ride line make no change; a second ride line after the
    // first one makes one.
    auto r = Route({{.Hst = 1}, {.Hst = 2}, {.Hst = 2}, {.Hst = 3}, {.Hst = 3}, {.Hst = 4}});
    Segment(*r, "F1", 0, 1, vmFussweg);
    Segment(*r, "5H", 1, 3);
    Segment(*r, "F2", 4, 1, vmFussweg);
    EXPECT_FALSE(r->HatUmstieg());
    auto zwei = Route({{.Hst = 1}, {.Hst = 2}, {.Hst = 2}, {.Hst = 3}, {.Hst = 3}, {.Hst = 4}});
    Segment(*zwei, "F1", 0, 1, vmFussweg);
    Segment(*zwei, "5H", 1, 3);
    Segment(*zwei, "7H", 3, 3);
    EXPECT_TRUE(zwei->HatUmstieg());
}

// ---- the route ----

TEST_F(TarifGlobaleObjekte, BereicheKernbereichSchnellbusA15UndSondertarif) {
    Linie("X1", vmSchnellBus);
    BesondereLinien->NurZeitkartenLinien.Add("77");
    // Only the first count slots of a group count.
    auto r = Route({{.Zonen = {605, 105}, .Bereiche = {100, 102}}, {.Zonen = {605}}});
    // With counts of 1, only slot 0 of the zones and areas is seen. Area 102 in slot 1 is
    // therefore ignored, and point 0 is not core until the zone count reaches 2.
    r->Items(0)->Tarifzonen.Anzahl = 1;
    r->Items(0)->Tarifbereiche.Anzahl = 1;
    EXPECT_TRUE(r->LiegtImTeilbereichInnenstadt(0));
    EXPECT_FALSE(r->LiegtImTarifbereich(0, 102));
    EXPECT_FALSE(r->LiegtImKernbereich(0));
    r->Items(0)->Tarifzonen.Anzahl = 2;
    EXPECT_TRUE(r->LiegtImKernbereich(0));
    EXPECT_FALSE(r->LiegtImKernbereich(1));
    // An index past the end of the list gives false.
    EXPECT_FALSE(r->LiegtImKernbereich(7));

    Segment(*r, "5H", 0);
    EXPECT_FALSE(r->HatSchnellbus());
    EXPECT_FALSE(r->HatA15Linie());
    EXPECT_FALSE(r->HatSonderTarif());
    Segment(*r, "X1R", 1);
    Segment(*r, "XXXXH", 1);
    // Adding X1R, which is found as the registered express bus X1, and XXXXH makes both the
    // express-bus test and the A15 test true.
    EXPECT_TRUE(r->HatSchnellbus());
    EXPECT_TRUE(r->HatA15Linie());
    EXPECT_FALSE(r->HatSonderTarif());
    Segment(*r, "77H", 1);
    EXPECT_TRUE(r->HatSonderTarif()) << "a line of season tickets only";
}

TEST_F(TarifGlobaleObjekte, SondertarifzonenNachPeriode) {
    // Any of the four zone slots counts, whatever the count.
    auto r = Route({{.Zonen = {105}}, {.Zonen = {106, 838}}});
    // The count of 1 does not hide zone 838 in slot 1, because all four slots are read.
    r->Items(1)->Tarifzonen.Anzahl = 1;
    Periode(13);
    EXPECT_TRUE(r->HatSonderTarif());
    Periode(14);
    EXPECT_FALSE(r->HatSonderTarif()) << "838 is a special zone only up to period 13";
    WerteSetzen(r->Items(0)->Tarifzonen, {1107});
    EXPECT_TRUE(r->HatSonderTarif());
    // Type 9 turns the special zones off, even for 1107.
    r->Tarifart = 9;
    EXPECT_FALSE(r->HatSonderTarif()) << "special zones are those of type 8";
}

// ---- circular and return trips ----

TEST(TarifPunkte, RundfahrtNurMitAbstandZuEinerGrenze) {
    struct TFall {
        const char* Name;
        std::vector<int> Haltestellen;
        std::vector<int> Segmentanfaenge;
        bool Rundfahrt;
    };
    const std::vector<TFall> faelle = {
        {"zurueck zum Start", {1, 2, 3, 1, 4}, {0}, true},
        {"zwei Punkte nach dem Start", {1, 2, 1, 3}, {0}, true},
        {"direkt wiederholt", {1, 1, 2, 3}, {0}, false},
        {"zum Schluss wieder an einer frueheren Haltestelle", {1, 2, 3, 4, 2}, {0}, true},
        {"Umsteigehaltestelle doppelt", {1, 2, 3, 3, 4, 5}, {0, 3}, false},
        {"vor dem Umstieg an dessen Haltestelle vorbei", {1, 9, 2, 3, 9, 9, 4, 5}, {0, 5}, true},
        {"innen doppelt, an keiner Grenze", {1, 2, 3, 2, 4}, {0}, false},
        {"ohne Segmente", {1, 2, 1, 3}, {}, false},
    };
    for (const TFall& f : faelle) {
        TTarifPunkte r;
        for (int h : f.Haltestellen) PunktHinzu(r, {.Hst = h});
        for (int anfang : f.Segmentanfaenge) Segment(r, "5H", anfang);
        EXPECT_EQ(r.EnthaeltRundfahrt(), f.Rundfahrt) << f.Name;
    }
    TTarifPunkte leer;
    EXPECT_FALSE(leer.EnthaeltRundfahrt());
}

// ---- time tests ----

TEST(TarifPunkte, SperrzeitenDerWerktage) {
    struct TFall {
        int Ab, An, Tagesart;
        bool Sperrzeiten, Tagessperrzeit;
    };
    // Arriving at 600 does not touch the morning block, but arriving at 620 does. A trip between
    // the peaks, 930-1500, touches only the day block. A trip into the next morning, 1830-3010,
    // touches both, while 1800-2500 touches neither. On Saturday and Sunday neither test is true.
    const std::vector<TFall> faelle = {
        {500, 559, 1, false, false},  // arrives before 6:00
        {545, 600, 1, false, false}, {545, 620, 1, true, true},
        {1750, 1810, 1, true, true}, {930, 1500, 1, false, true},    // between the peaks
        {930, 1610, 1, true, true},  {1800, 2500, 1, false, false},  // evening and night
        {1830, 3010, 1, true, true}, {1750, 1810, 2, false, false},  // Saturday
        {700, 800, 3, false, false},                                 // Sunday
    };
    for (const TFall& f : faelle) {
        TTarifPunkte r;
        r.Abfahrtszeit = f.Ab;
        r.Ankunftszeit = f.An;
        r.Verkehrstagart = f.Tagesart;
        EXPECT_EQ(r.BeruehrtSperrzeiten(), f.Sperrzeiten)
            << f.Ab << "-" << f.An << " Tagesart " << f.Tagesart;
        EXPECT_EQ(r.BeruehrtTagessperrzeit(), f.Tagessperrzeit)
            << f.Ab << "-" << f.An << " Tagesart " << f.Tagesart;
    }
}
