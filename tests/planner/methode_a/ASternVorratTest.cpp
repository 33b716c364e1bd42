// What method A keeps from one search to the next (ASternVorrat.h): the answers of a search on an
// environment that keeps it are those of a search that starts empty, whatever came before; it lets go of
// what it holds when its grounds change; one search at a time takes it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "planner/anfrage/Sonderwunsche.h"
#include "planner/anfrage/SuchZustand.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/methode_a/ASternVorrat.h"
#include "planner/methode_a/QdAStern.h"
#include "tests/common/ModalAntworter.h"
#include "tests/planner/PlanerNetzTestHilfe.h"

namespace {

//   1H  Anger(1) 8:00 8:30 9:00 --> Bach(2) 8:10 8:40 9:10 --> Damm(3) 8:25 8:55 9:25
//   2H                              Bach(2) 8:15 8:45 9:15 --> Eck(4) 8:30 9:00 9:30 --> Furt(5) 8:40 9:10
//   9:40 3H                                                         Damm(3) 8:30 9:00 9:30 --> Furt(5) 8:50
//   9:20
//                                                              9:50 --> Gasse(6) 9:00 9:30 10:00
//   4H  Anger(1) 8:05 8:35 --> Eck(4) 8:35 9:05 --> Gasse(6) 9:10 9:40
//   5R  Gasse(6) 9:05 9:35 --> Furt(5) 9:15 9:45 --> Anger(1) 9:50 10:20
//   on day type 2 besides: 1H  Anger(1) 8:20 --> Bach(2) 8:32 --> Damm(3) 8:48
class Vorrat : public ::testing::Test {
protected:
    Vorrat() : netz{"Anger", "Bach", "Damm", "Eck", "Furt", "Gasse"} {
        netz.Plan("1H", {{1, {800, 830, 900}}, {2, {810, 840, 910}}, {3, {825, 855, 925}}});
        netz.Plan("2H", {{2, {815, 845, 915}}, {4, {830, 900, 930}}, {5, {840, 910, 940}}});
        netz.Plan("3H", {{3, {830, 900, 930}}, {5, {850, 920, 950}}, {6, {900, 930, 1000}}});
        netz.Plan("4H", {{1, {805, 835}}, {4, {835, 905}}, {6, {910, 940}}});
        netz.Plan("5R", {{6, {905, 935}}, {5, {915, 945}}, {1, {950, 1020}}});
        netz.Plan("1H", {{1, {820}}, {2, {832}}, {3, {848}}}, vmStadtBus, 2);
        netz.Fertig();
    }

    // The journeys of method A for the request, as text.
    std::vector<std::string> Fahrten(int von, int nach, int zeit, bool ankunft, int uber, bool innerhalbBus,
                                     int vtag) {
        auto wunsch = netz.Wunsch(von, nach, zeit, ankunft);
        wunsch->Fahrttag.VTag = wunsch->Fahrttag.VTagVornacht = wunsch->Fahrttag.VTagFolgenacht = vtag;
        wunsch->UberHSt = uber;
        wunsch->Sonderwunsche->KeinUmstiegInnerhalbBusSchiff = innerhalbBus;
        const auto fahrten = netz.MethodeA(*wunsch);
        std::vector<std::string> texte;
        for (int i = 0; i < fahrten->Count(); ++i) texte.push_back(FahrtText(*fahrten->GetItem(i)));
        return texte;
    }

    PlanerNetz netz;
    ModalAntworter antworter;
};

struct TAnfrage {
    int Von, Nach, Zeit;
    bool Ankunft;
    int Uber;
    bool InnerhalbBus;  // the special wish against changing between buses
    int VTag;
};

}  // namespace

TEST_F(Vorrat, GibtDieAntwortenEinerSucheOhneVorrat) {
    // Requests of every kind one after the other, each answered on the environment that keeps what the
    // searches before worked out, and on one that keeps nothing.
    const TAnfrage anfragen[] = {
        {1, 6, 755, false, 0, false, 1}, {1, 5, 755, false, 0, false, 1}, {1, 6, 1005, true, 0, false, 1},
        {2, 6, 800, false, 0, false, 1}, {1, 6, 755, false, 3, false, 1}, {1, 6, 755, false, 0, true, 1},
        {6, 1, 900, false, 0, false, 1}, {1, 5, 950, true, 4, false, 1},  {1, 3, 815, false, 0, false, 2},
        {1, 6, 820, false, 0, false, 1}, {1, 6, 755, false, 0, false, 1}, {3, 6, 1000, true, 0, true, 1},
        {1, 3, 900, true, 0, false, 2},  {1, 4, 830, false, 0, false, 1}, {1, 3, 815, false, 0, false, 1},
    };
    const auto vorrat = netz.umgebung.ASternVorrat;
    int gefunden = 0;
    for (const TAnfrage& a : anfragen) {
        const std::string fall = std::to_string(a.Von) + "-" + std::to_string(a.Nach) + " " +
                                 std::to_string(a.Zeit) + (a.Ankunft ? " an" : " ab") + " über " +
                                 std::to_string(a.Uber) + (a.InnerhalbBus ? " ohne Busumstieg" : "") +
                                 " Verkehrstag " + std::to_string(a.VTag);
        const auto behalten = Fahrten(a.Von, a.Nach, a.Zeit, a.Ankunft, a.Uber, a.InnerhalbBus, a.VTag);
        netz.umgebung.ASternVorrat = nullptr;
        const auto ohne = Fahrten(a.Von, a.Nach, a.Zeit, a.Ankunft, a.Uber, a.InnerhalbBus, a.VTag);
        netz.umgebung.ASternVorrat = vorrat;
        EXPECT_EQ(behalten, ohne) << fall;
        gefunden += !behalten.empty();
    }
    EXPECT_GE(gefunden, 9) << "most requests find a journey";
    EXPECT_FALSE(vorrat->Plaene.empty()) << "the plan entries are kept across searches";
    EXPECT_TRUE(antworter.Anfragen.empty());
    // On day type 2 the plan of that day, after the searches on day type 1 kept their entries of 1H:
    // from Anger at 8:15 the trip of 8:20, which reaches Damm at 8:48 (on day type 1: 8:55).
    const auto tag2 = Fahrten(1, 3, 815, false, 0, false, 2);
    ASSERT_FALSE(tag2.empty());
    EXPECT_EQ(tag2.front(), "1H 1@820-3@848");
    auto wunsch = netz.Wunsch(1, 3, 815);
    wunsch->Fahrttag.VTag = 2;
    const TSuchZustand zustand(*wunsch);
    QdAStern::TVerbindungssuche suche(netz.umgebung, netz.ordner.Text() + "KNOTEN", *wunsch, zustand,
                                      &netz.umsteigezeiten);
    int abfahrt = -1;
    int ankunft = -1;
    EXPECT_EQ(suche.Suchen(abfahrt, ankunft), (std::vector<std::string>{"1H"}));
    EXPECT_EQ(ankunft, 8 * 60 + 48) << "the search rides the plan of its day type";
}

TEST(ASternVorrat, LeertSichWennSichSeineGrundlagenAendern) {
    TTagesfahrplan tagesfahrplan;
    TUmstiegsTafel tafel;
    QdAStern::TASternVorrat vorrat;
    const TGesamtfahrplan* store = nullptr;
    vorrat.Abgleichen(&tagesfahrplan, &tafel, store, 1);
    auto eintragen = [&vorrat] { vorrat.Plaene["1H"].Variante = "1H"; };
    eintragen();
    // The same grounds keep it.
    vorrat.Abgleichen(&tagesfahrplan, &tafel, store, 1);
    EXPECT_EQ(vorrat.Plaene.size(), 1u);
    // Each change of a ground empties it.
    struct TAenderung {
        const char* Name;
        std::function<void()> Aendern;
    };
    TTagesfahrplan anderer;
    TUmstiegsTafel andereTafel;
    std::uint64_t lesung = 1;
    const TTagesfahrplan* plan = &tagesfahrplan;
    const TUmstiegsTafel* t = &tafel;
    const TAenderung aenderungen[] = {
        {"the day timetable dropped its tables", [&] { tagesfahrplan.Leeren(); }},
        {"another day timetable", [&] { plan = &anderer; }},
        {"the tafel emptied", [&] { tafel.Abgleichen(TPlanerUmgebung{}, nullptr, 2.0); }},
        {"another tafel", [&] { t = &andereTafel; }},
        {"the node files read again", [&] { ++lesung; }},
        {"a plan whose table is not kept", [&] { vorrat.AlleBehalten = false; }},
    };
    for (const TAenderung& a : aenderungen) {
        eintragen();
        a.Aendern();
        vorrat.Abgleichen(plan, t, store, lesung);
        EXPECT_TRUE(vorrat.Plaene.empty()) << a.Name;
        EXPECT_TRUE(vorrat.AlleBehalten) << a.Name;
    }
}

TEST(ASternVorrat, EineSucheZurZeit) {
    QdAStern::TASternVorrat vorrat;
    ASSERT_TRUE(vorrat.Belegen());
    EXPECT_EQ(vorrat.Suche(), 1u);
    EXPECT_FALSE(vorrat.Belegen()) << "a second search works with a vorrat of its own";
    vorrat.Freigeben();
    EXPECT_TRUE(vorrat.Belegen());
    EXPECT_EQ(vorrat.Suche(), 2u);
}

TEST(ASternVorrat, KnotenWerdenWiederGenommen) {
    QdAStern::TASternVorrat vorrat;
    QdAStern::TUmsteigeknoten* erster = vorrat.NeuerKnoten();
    QdAStern::TUmsteigeknoten* zweiter = vorrat.NeuerKnoten();
    EXPECT_NE(erster, zweiter);
    EXPECT_EQ(vorrat.KnotenAnzahl(), 2);
    vorrat.KnotenFreigeben();
    EXPECT_EQ(vorrat.KnotenAnzahl(), 0);
    EXPECT_EQ(vorrat.NeuerKnoten(), erster);
    EXPECT_EQ(vorrat.NeuerKnoten(), zweiter);
    EXPECT_NE(vorrat.NeuerKnoten(), erster);
    // A stop's node number is looked up in the index once.
    const std::vector<std::int16_t> index{7, 3, 9};
    EXPECT_EQ(vorrat.IndexPosition(9, index), 3);
    EXPECT_EQ(vorrat.IndexPosition(4, index), -1);
    EXPECT_EQ(vorrat.IndexPosition(40000, index), -1);
    // Marks of visited stops: a new set forgets the old.
    const std::uint32_t marke = vorrat.NeueMarke();
    vorrat.Marke(5) = marke;
    EXPECT_EQ(vorrat.Marke(5), marke);
    EXPECT_NE(vorrat.Marke(5), vorrat.NeueMarke());
}

// ---- the explicit transfers, kept per class of the arriving line ----------------------------------------
//
//   510H  Start(1) 21:40 --> Markt(2) 21:45 --> Hbf(3) 21:50
//   TH    Markt(2) 22:00 --> Hbf(3) 22:05
//   R7H   Hbf(3) 22:10 --> Ziel(4) 22:30
//
//   Explicit transfer: between 510 and R7 one changes only at Kreuz(5), so not at Hbf.
//
// A line at a stop keeps whether the explicit transfers let one board it, per class of the arriving line:
// 510 is a class of its own (the explicit transfers name it), T shares the class of the lines no rule
// names, and with the special wish against changing into the other direction of one's line every line is
// a class of its own. Searches with and without that wish, one after the other on the kept vorrat, answer
// as searches that keep nothing, and never board R7 after 510 at Hbf.
TEST(ASternVorrat, ExpliziteUmstiegeJeKlasseDerAnkunft) {
    PlanerNetz netz{"Start", "Markt", "Hbf", "Ziel", "Kreuz"};
    netz.Plan("510H", {{1, {2140}}, {2, {2145}}, {3, {2150}}});
    netz.Plan("TH", {{2, {2200}}, {3, {2205}}});
    netz.Plan("R7H", {{3, {2210}}, {4, {2230}}});
    netz.ExpliziteUmstiege("510 R7;5\r\n");
    netz.Fertig();
    ModalAntworter antworter;
    auto fahrten = [&netz](int von, int nach, int zeit, bool eigeneRichtung) {
        auto wunsch = netz.Wunsch(von, nach, zeit);
        wunsch->Sonderwunsche->KeinUmstiegInEigeneRuckrichtungBusSchiff = eigeneRichtung;
        const auto liste = netz.MethodeA(*wunsch);
        std::vector<std::string> texte;
        for (int i = 0; i < liste->Count(); ++i) texte.push_back(FahrtText(*liste->GetItem(i)));
        return texte;
    };
    struct TFall {
        int Von, Nach, Zeit;
        bool EigeneRichtung;
    };
    const TFall faelle[] = {{1, 4, 2130, false}, {2, 4, 2130, true},  {1, 4, 2130, true},
                            {1, 3, 2130, false}, {2, 4, 2150, false}, {1, 4, 2130, false}};
    const auto vorrat = netz.umgebung.ASternVorrat;
    for (const TFall& f : faelle) {
        const std::string fall = std::to_string(f.Von) + "-" + std::to_string(f.Nach) + " " +
                                 std::to_string(f.Zeit) + (f.EigeneRichtung ? " eigene Richtung" : "");
        const auto behalten = fahrten(f.Von, f.Nach, f.Zeit, f.EigeneRichtung);
        netz.umgebung.ASternVorrat = nullptr;
        const auto ohne = fahrten(f.Von, f.Nach, f.Zeit, f.EigeneRichtung);
        netz.umgebung.ASternVorrat = vorrat;
        EXPECT_EQ(behalten, ohne) << fall;
        ASSERT_FALSE(behalten.empty()) << fall;
        if (f.Nach == 4) {
            EXPECT_TRUE(behalten.front().ends_with("R7H 3@2210-4@2230")) << fall;
        }
        if (f.Von == 1 && f.Nach == 4) {
            EXPECT_EQ(behalten.front(), "510H 1@2140-2@2145 TH 2@2200-3@2205 R7H 3@2210-4@2230") << fall;
        }
        for (const std::string& text : behalten)
            EXPECT_EQ(text.find("3@2150 R7H"), std::string::npos) << fall << ": " << text;
    }
    EXPECT_TRUE(antworter.Anfragen.empty());
}
