// The trip lookup on small hand-made plans, the lines at a stop, the change rows and the first or last
// time at a stop.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/listen/LinienList.h"
#include "foundation/listen/MyStringList.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/verkettung/Fahrtsuche.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/plaene/Gesamtfahrplan.h"

namespace {

class Fahrtsuche : public ::testing::Test {
protected:
    void SetUp() override { wunsch.Fahrttag.Datum = 45000; }

    // Marks both rows as unsorted: then every trip is looked at and the tie rules decide.
    void Unsortiert(TLinienPlan& p) {
        for (int r = 1; r <= p.GetHStAnz(); ++r) p.SetHStFlag(r, TLinienPlan::HStNichtSortiert, true);
    }

    // The first lookup of a request from that time (its first time).
    TFahrtSuchErgebnis Suche(const TLinienPlan& p, int zeit, bool ankunft, int ein = 1, int aus = 2) {
        wunsch.Zeit1 = zeit;
        return Schritt(p, zeit, ankunft, ein, aus);
    }
    // A lookup in a search of the request as it stands, from another time (a later leg, the rebuild of a
    // journey from its arrival).
    TFahrtSuchErgebnis Schritt(const TLinienPlan& p, int zeit, bool ankunft, int ein = 1, int aus = 2) {
        TFahrtSuchErgebnis e;
        FahrtSuchen(umgebung, wunsch,
                    {.Plan = &p, .Einstieg = ein, .Ausstieg = aus, .Zeit = zeit, .Ankunft = ankunft}, e);
        return e;
    }

    TPlanerUmgebung umgebung;
    TFahrtwunsch wunsch;
    TLinienPlan plan{nullptr};
};

}  // namespace

TEST_F(Fahrtsuche, AbfahrtssucheGleicheAnkunftNiedrigereFahrt) {
    //   row  stop   trip 1  trip 2  trip 3
    //   1    A(1)   0800    0805    0830
    //   2    B(2)   0820    0820    0850
    PlanFuellen(plan, {{1, {800, 805, 830}}, {2, {820, 820, 850}}});
    Unsortiert(plan);
    TFahrtSuchErgebnis e = Suche(plan, 800, false);
    EXPECT_EQ(e.Status, TFahrtSuchErgebnis::Gefunden);
    EXPECT_EQ(e.Fahrt, 1);
    EXPECT_EQ(e.Abfahrt, 800);
    EXPECT_EQ(e.Ankunft, 820);
    e = Suche(plan, 801, false);
    EXPECT_EQ(e.Fahrt, 2);
    e = Suche(plan, 831, false);
    EXPECT_EQ(e.Status, TFahrtSuchErgebnis::KeineFahrt);
    EXPECT_EQ(e.Fahrt, 0);
    plan.SetZeitenModell(0);
    EXPECT_EQ(Suche(plan, 800, false).Fahrt, 1);
    EXPECT_EQ(Suche(plan, 801, false).Fahrt, 2);
}

TEST_F(Fahrtsuche, AbfahrtssucheNimmtDieFruehesteAnkunftNichtDieFruehesteAbfahrt) {
    //   row  stop   trip 1  trip 2
    //   1    A(1)   0800    0805
    //   2    B(2)   0840    0820     trip 2 overtakes trip 1
    PlanFuellen(plan, {{1, {800, 805}}, {2, {840, 820}}});
    Unsortiert(plan);
    EXPECT_EQ(Suche(plan, 800, false).Fahrt, 2);
}

TEST_F(Fahrtsuche, AnkunftssucheGleicheAbfahrtHoehereFahrt) {
    //   row  stop   trip 1  trip 2  trip 3
    //   1    A(1)   0800    0800    0700
    //   2    B(2)   0810    0815    0720
    PlanFuellen(plan, {{1, {800, 800, 700}}, {2, {810, 815, 720}}});
    Unsortiert(plan);
    TFahrtSuchErgebnis e = Suche(plan, 820, true);
    EXPECT_EQ(e.Fahrt, 2);
    EXPECT_EQ(e.Abfahrt, 800);
    EXPECT_EQ(e.Ankunft, 815);
    EXPECT_EQ(Suche(plan, 812, true).Fahrt, 1);
    EXPECT_EQ(Suche(plan, 719, true).Status, TFahrtSuchErgebnis::KeineFahrt);
}

TEST_F(Fahrtsuche, SpaeteZeitenBis3159UndNichtsNach3200) {
    //   row  stop   trip 1  trip 2
    //   1    A(1)   2340    3150
    //   2    B(2)   2345    3159
    PlanFuellen(plan, {{1, {2340, 3150}}, {2, {2345, 3159}}});
    TFahrtSuchErgebnis e = Suche(plan, 2350, false);
    EXPECT_EQ(e.Fahrt, 2);
    EXPECT_EQ(e.Abfahrt, 3150);
    EXPECT_EQ(e.Ankunft, 3159);
    EXPECT_EQ(Suche(plan, 3200, false).Status, TFahrtSuchErgebnis::KeineFahrt);
    EXPECT_EQ(Suche(plan, 3151, false).Status, TFahrtSuchErgebnis::KeineFahrt);
    // The same answers from the profile model the file reader fills.
    plan.SetZeitenModell(0);
    ASSERT_EQ(plan.GetZeitenModell(), 0);
    EXPECT_EQ(Suche(plan, 2350, false).Ankunft, 3159);
    EXPECT_EQ(Suche(plan, 2340, false).Fahrt, 1);
    EXPECT_EQ(Suche(plan, 3200, false).Status, TFahrtSuchErgebnis::KeineFahrt);
}

TEST_F(Fahrtsuche, ZeilenAusserhalbDesPlans) {
    PlanFuellen(plan, {{1, {800}}, {2, {810}}});
    EXPECT_EQ(Suche(plan, 700, false, 3, 2).Status, TFahrtSuchErgebnis::EinstiegAusserhalb);
    EXPECT_EQ(Suche(plan, 700, false, 1, 3).Status, TFahrtSuchErgebnis::AusstiegAusserhalb);
    EXPECT_EQ(Suche(plan, 700, false, 2, 1).Status, TFahrtSuchErgebnis::KeineFahrt) << "against the direction";
}

TEST_F(Fahrtsuche, InaktiveAnrufUndBedarfsfahrten) {
    //   row  stop   trip 1  trip 2  trip 3  trip 4
    //   1    A(1)   0800    0810    0820    0830
    //   2    B(2)   0805    0815    0825    0835
    // trip 1 inactive, trip 2 on call, trip 3 only lets passengers alight at A
    PlanFuellen(plan, {{1, {800, 810, 820, 830}}, {2, {805, 815, 825, 835}}});
    plan.SetFahrtAktiv(1, false);
    plan.SetASTFahrt(2, true);
    plan.BedarfHalte.EintragHinzufugen(1, 3, 1, 1);
    wunsch.Sonderwunsche->MitAnrufAngeboten = false;
    EXPECT_EQ(Suche(plan, 800, false).Fahrt, 4);
    wunsch.Sonderwunsche->MitAnrufAngeboten = true;
    EXPECT_EQ(Suche(plan, 800, false).Fahrt, 2);
}

TEST_F(Fahrtsuche, WeitergefuehrteFahrtMitIhrerZeit) {
    //   row  stop   trip 1  trip 2
    //   1    A(1)   0800    0900
    //   2    B(2)   0810    0910
    PlanFuellen(plan, {{1, {800, 900}}, {2, {810, 910}}});
    TFahrtSuchErgebnis e;
    FahrtSuchen(
        umgebung, wunsch,
        {.Plan = &plan, .Einstieg = 1, .Ausstieg = 2, .Zeit = 830, .WeiterFahrt = 1, .WeiterZeit = 800}, e);
    EXPECT_EQ(e.Fahrt, 1);
    FahrtSuchen(umgebung, wunsch, {.Plan = &plan, .Einstieg = 1, .Ausstieg = 2, .Zeit = 830}, e);
    EXPECT_EQ(e.Fahrt, 2);
}

TEST_F(Fahrtsuche, LetzteZeileUndZwischenziele) {
    //   row  stop   trip 1
    //   1    A(1)   0800
    //   2    B(2)   0810     intermediate destination
    //   3    C(3)   0820     intermediate destination
    //   4    D(4)   0830
    //   5    E(5)   0840     connection row
    PlanFuellen(plan, {{1, {800}}, {2, {810}}, {3, {820}}, {4, {830}}, {5, {840}}});
    plan.SetZwischenzielFahrt(2, true);
    plan.SetZwischenzielFahrt(3, true);
    plan.SetAnschlusszeile(5, true);
    plan.SetFussnote1(1, 0);
    plan.LinFussnote = 0;
    TFahrtSuchErgebnis e = Suche(plan, 800, false, 2, 3);
    ASSERT_EQ(e.Status, TFahrtSuchErgebnis::Gefunden);
    EXPECT_EQ(e.LetzteZeile, 4);
    EXPECT_EQ(e.LetzteErstHSt, 4);
    ASSERT_EQ(e.Zwischenziele.Anzahl, 1);
    EXPECT_EQ(e.Zwischenziele.Zeilen[0], 3);
    EXPECT_EQ(e.EinstiegZweitHSt, 2);
    EXPECT_EQ(e.AusstiegZweitHSt, 3);
}

TEST_F(Fahrtsuche, FusswegGibtDieGehzeit) {
    //   row  stop   trip 1
    //   1    A(1)   0000
    //   2    B(2)   0007
    PlanFuellen(plan, {{1, {0}}, {2, {7}}});
    plan.VMittel = vmFussweg;
    TFahrtSuchErgebnis e = Suche(plan, 2358, false);
    EXPECT_EQ(e.Abfahrt, 2358);
    EXPECT_EQ(e.Ankunft, 2405);
    e = Suche(plan, 1000, true);
    EXPECT_EQ(e.Abfahrt, 953);
    EXPECT_EQ(e.Ankunft, 1000);
    EXPECT_EQ(Suche(plan, 1000, false, 2, 1).Status, TFahrtSuchErgebnis::KeineFahrt);
}

// A night bus: footnote 9 lets a trip run only before special day 4. The travel day is no special day 4,
// the following night is the night before one.
class Nachtbus : public Fahrtsuche {
protected:
    void SetUp() override {
        Fahrtsuche::SetUp();
        auto fn = std::make_unique<TFussnote>();
        fn->FN = 9;
        fn->ST1.Add(4);
        fussnoten.Add(std::unique_ptr<TQDSRec>(std::move(fn)));
        fussnoten.IndexNeuAufbauen();
        umgebung.Fussnoten = &fussnoten;
        wunsch.Fahrttag.Sondertage[0].SetWert(4, TSondertagesatz::kGiltNicht);
        wunsch.Fahrttag.Sondertage[1].SetWert(4, TSondertagesatz::kGilt);
        //   row  stop   trip 1  trip 2
        //   1    A(1)   2330    0030
        //   2    B(2)   2345    0045     both carry footnote 9
        PlanFuellen(plan, {{1, {2330, 30}}, {2, {2345, 45}}});
        plan.VMittel = vmNachtBus;
        plan.SetFussnote1(1, 9);
        plan.SetFussnote1(2, 9);
    }
    TFussnoten fussnoten;
};

TEST_F(Nachtbus, FahrtNachMittagGiltFuerDieFolgendeNacht) {
    ModalAntworter antworter(mrNo);
    TFahrtSuchErgebnis e = Suche(plan, 2300, false);
    EXPECT_EQ(e.Fahrt, 1);
    EXPECT_EQ(e.Ankunft, 2345);
    // Trip 2 runs before 12:00, so it belongs to the morning half and to the travel day's special days;
    // trip 1 lies in the other half of the night for a search from 0:00.
    EXPECT_EQ(Suche(plan, 0, false).Status, TFahrtSuchErgebnis::KeineFahrt);
    wunsch.Fahrttag.Sondertage[1].SetWert(4, TSondertagesatz::kGiltNicht);
    wunsch.Fahrttag.Sondertage[0].SetWert(4, TSondertagesatz::kGilt);
    wunsch.Fahrttag.AntwortenLeeren();
    EXPECT_EQ(Suche(plan, 0, false).Fahrt, 2);
    EXPECT_EQ(Suche(plan, 2300, false).Status, TFahrtSuchErgebnis::KeineFahrt);
    EXPECT_TRUE(antworter.Anfragen.empty());
}

TEST_F(Nachtbus, AbfahrtMussAufDerselbenNachtseiteLiegen) {
    //   row  stop   trip 1  trip 2
    //   1    A(1)   0100    1300
    //   2    B(2)   0110    1310
    PlanFuellen(plan, {{1, {100, 1300}}, {2, {110, 1310}}});
    plan.VMittel = vmNachtBus;
    wunsch.Fahrttag.Sondertage[0].SetWert(4, TSondertagesatz::kGilt);
    EXPECT_EQ(Suche(plan, 50, false).Fahrt, 1);
    EXPECT_EQ(Suche(plan, 700, false).Status, TFahrtSuchErgebnis::KeineFahrt) << "13:00 lies in the other half";
    // At 12:00 the request still takes the plan of the night before, whose 13:00 is the evening before.
    EXPECT_EQ(Suche(plan, 1200, false).Status, TFahrtSuchErgebnis::KeineFahrt);
    EXPECT_EQ(Suche(plan, 1201, false).Fahrt, 2);
}

// A ride across noon in the morning half:
//
//   row  stop   trip 1  trip 2
//   1    A(1)   1230    1140
//   2    B(2)   1235    1300
//
// For a request before noon (the plan of the night before) trip 1 runs in the evening before the travel
// day; trip 2 boards in the morning and alights after noon of the travel day. Every lookup of the
// request keeps that half, also the rebuild from the arrival at 13:00; a request from 12:01 on reads the
// plan as the following night's, where trip 1 runs at 12:30.
TEST_F(Nachtbus, FahrtUeberMittagBleibtInDerHaelfteDerAnfrage) {
    PlanFuellen(plan, {{1, {1230, 1140}}, {2, {1235, 1300}}});
    Unsortiert(plan);
    plan.VMittel = vmNachtBus;
    wunsch.Fahrttag.Sondertage[0].SetWert(4, TSondertagesatz::kGilt);
    wunsch.Fahrttag.Sondertage[1].SetWert(4, TSondertagesatz::kGilt);
    TFahrtSuchErgebnis e = Suche(plan, 1100, false);
    EXPECT_EQ(e.Fahrt, 2);
    EXPECT_EQ(e.Abfahrt, 1140);
    EXPECT_EQ(e.Ankunft, 1300);
    e = Schritt(plan, 1300, true);
    EXPECT_EQ(e.Fahrt, 2) << "the rebuild from 13:00 stays in the request's morning half";
    EXPECT_EQ(e.Abfahrt, 1140);
    EXPECT_EQ(Schritt(plan, 1200, false).Status, TFahrtSuchErgebnis::KeineFahrt)
        << "a later leg of the morning request: 12:30 is the evening before";

    EXPECT_EQ(Suche(plan, 1201, false).Fahrt, 1);
    e = Suche(plan, 1310, true);
    EXPECT_EQ(e.Fahrt, 1) << "arrival by 13:10 in the evening half: the later departure";
    EXPECT_EQ(e.Abfahrt, 1230);
    EXPECT_EQ(Schritt(plan, 1145, false).Fahrt, 1) << "a rebuild from 11:45 of the evening request";
}

// Rows whose times rise in the plan (sorted rows) need not rise in the half of the night:
//
//   row  stop   trip 1  trip 2
//   1    A(1)   1140    2410
//   2    B(2)   1300    2440
//
// In the morning half trip 2 runs at 0:10-0:40. The rebuild from the arrival at 13:00 must take the
// latest departure, trip 1, not the first trip that counts going backwards.
TEST_F(Nachtbus, SortierteZeilenInDerHaelfteDerNacht) {
    PlanFuellen(plan, {{1, {1140, 2410}}, {2, {1300, 2440}}});
    plan.VMittel = vmNachtBus;
    wunsch.Fahrttag.Sondertage[0].SetWert(4, TSondertagesatz::kGilt);
    wunsch.Fahrttag.Sondertage[1].SetWert(4, TSondertagesatz::kGilt);
    ASSERT_TRUE(plan.BeideSortiert(1, 2));
    TFahrtSuchErgebnis e = Suche(plan, 1100, false);
    EXPECT_EQ(e.Fahrt, 1);
    EXPECT_EQ(e.Ankunft, 1300);
    e = Schritt(plan, 1300, true);
    EXPECT_EQ(e.Fahrt, 1);
    EXPECT_EQ(e.Abfahrt, 1140);
    e = Suche(plan, 0, false);
    EXPECT_EQ(e.Fahrt, 2) << "from 0:00 the trip at 0:10 arrives first";
    EXPECT_EQ(e.Abfahrt, 10);
    EXPECT_EQ(e.Ankunft, 40);
}

// A night bus whose rides lie on both sides of noon, looked up from either side:
//
//   row  stop   trip 1  trip 2
//   1    A(1)   1100    1000
//   2    B(2)   1150    1205
//
// A request up to 12:00 reads the plan as the night before the travel day: both rides run in the
// travel day's morning (a ride boarding before noon may alight after it). A later request reads it as the
// following night: a ride alights from noon on, so trip 1 (which alights at 11:50) is the next morning's.
// Every lookup of a search keeps its request's half, also a step from another time (a later leg, the
// rebuild of a journey from its arrival or its departure).
namespace {

struct NachtbusMittagFall {
    const char* Name;
    int Anfrage;           // the request's first time
    bool AnfrageAnkunft;   // an arrival request
    int Zeit;              // the lookup's time
    bool Ankunft;          // the lookup's direction
    int Fahrt;             // 0: none
    int Abfahrt, Ankunftszeit;
};

void PrintTo(const NachtbusMittagFall& fall, std::ostream* os) {
    *os << fall.Name;
}

class NachtbusMittag : public ::testing::TestWithParam<NachtbusMittagFall> {
protected:
    void SetUp() override {
        wunsch.Fahrttag.Datum = 45000;
        PlanFuellen(plan, {{1, {1100, 1000}}, {2, {1150, 1205}}});
        for (int r = 1; r <= plan.GetHStAnz(); ++r) plan.SetHStFlag(r, TLinienPlan::HStNichtSortiert, true);
        plan.VMittel = vmNachtBus;
    }
    TPlanerUmgebung umgebung;
    TFahrtwunsch wunsch;
    TLinienPlan plan{nullptr};
};

}  // namespace

TEST_P(NachtbusMittag, LiestDieHaelfteDerAnfrage) {
    const NachtbusMittagFall& fall = GetParam();
    wunsch.Zeit1 = wunsch.Zeit2 = fall.Anfrage;
    wunsch.ZeitArt = fall.AnfrageAnkunft ? TFahrtwunsch::ZeitArtAnkunft : TFahrtwunsch::ZeitArtAbfahrt;
    TFahrtSuchErgebnis e;
    FahrtSuchen(umgebung, wunsch,
                {.Plan = &plan, .Einstieg = 1, .Ausstieg = 2, .Zeit = fall.Zeit, .Ankunft = fall.Ankunft}, e);
    EXPECT_EQ(e.Fahrt, fall.Fahrt);
    EXPECT_EQ(e.Status, fall.Fahrt ? TFahrtSuchErgebnis::Gefunden : TFahrtSuchErgebnis::KeineFahrt);
    EXPECT_EQ(e.Abfahrt, fall.Abfahrt);
    EXPECT_EQ(e.Ankunft, fall.Ankunftszeit);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, NachtbusMittag,
    ::testing::Values(
        // The request's own lookup.
        NachtbusMittagFall{"Abfahrt0930", 930, false, 930, false, 1, 1100, 1150},
        NachtbusMittagFall{"Abfahrt1030", 1030, false, 1030, false, 1, 1100, 1150},
        NachtbusMittagFall{"Abfahrt1101KeineFahrt", 1101, false, 1101, false, 0, -1, -1},
        NachtbusMittagFall{"Abfahrt1201KeineFahrt", 1201, false, 1201, false, 0, -1, -1},
        NachtbusMittagFall{"Ankunft1155", 1155, true, 1155, true, 1, 1100, 1150},
        NachtbusMittagFall{"Ankunft1200", 1200, true, 1200, true, 1, 1100, 1150},
        NachtbusMittagFall{"Ankunft1204KeineFahrt", 1204, true, 1204, true, 0, -1, -1},
        NachtbusMittagFall{"Ankunft1210", 1210, true, 1210, true, 2, 1000, 1205},
        NachtbusMittagFall{"Ankunft1300", 1300, true, 1300, true, 2, 1000, 1205},
        // A step of the request from another time.
        NachtbusMittagFall{"MorgensNeuaufbauVonDerAnkunft", 930, false, 1150, true, 1, 1100, 1150},
        NachtbusMittagFall{"MorgensAnkunftBis1210", 930, false, 1210, true, 1, 1100, 1150},
        NachtbusMittagFall{"AbendsNeuaufbauVonDerAbfahrt", 1210, true, 1000, false, 2, 1000, 1205},
        NachtbusMittagFall{"AbendsAbfahrtAb0930", 1300, true, 930, false, 2, 1000, 1205}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- lines at a stop ----

namespace {

std::unique_ptr<THStTabBedLinie> Bedienung(const std::string& linie, std::uint8_t vm, TStundenMasken stunden) {
    auto b = std::make_unique<THStTabBedLinie>();
    b->HStNummer = 10;
    b->Linie = linie;
    b->Verkehrsmittel = vm;
    b->Stunden = stunden;
    return b;
}

}  // namespace

TEST(LinienAnHaltestelle, StundenfensterTagesartenUndNachtbusse) {
    // Stop 10: line 5 serves 7-8 h on Mon-Fri; N1 (night bus) 1 h and 25 h on Saturdays; U1 (U-Bahn) never
    // on Sundays.
    THaltestellenTabelle tabelle;
    auto eintrag = std::make_unique<THStTabEintrag>();
    eintrag->HStNummer = 10;
    eintrag->Linien.Add(Bedienung("5", vmStadtBus, {TStundenMaske{0x80, 0x01, 0, 0}, {}, {}}));
    eintrag->Linien.Add(Bedienung("N1", vmNachtBus, {TStundenMaske{}, TStundenMaske{0x02, 0, 0, 0x02}, {}}));
    eintrag->Linien.Add(Bedienung("U1", vmUBahn, {TStundenMaske{0xFF, 0, 0, 0}, TStundenMaske{0xFF, 0, 0, 0}, {}}));
    tabelle.Add(std::move(eintrag));
    tabelle.IndexAufbauen();
    TPlanerUmgebung umgebung;
    umgebung.HStTabelle = &tabelle;
    TMyStringList liste;

    TSonderwunsche ohneUBahn;
    ohneUBahn.MitVMittel[vmUBahn] = false;
    struct TFall {
        std::int32_t HSt;
        TLinienFrage Frage;
        const char* Linien;
        const char* Warum;
    };
    const TFall faelle[] = {
        {10,
         {.Von = 750, .Bis = 830, .VTag = 1, .NachtVorVTag = 2, .NachtNachVTag = 2, .NachtVorher = true},
         "5",
         "U1 serves 0-7 h, the window holds only 8 h"},
        {10,
         {.Von = 700, .Bis = 830, .VTag = 1, .NachtVorVTag = 2, .NachtNachVTag = 2, .NachtVorher = true},
         "5,U1",
         "7 h and 8 h"},
        {10,
         {.Von = 900, .Bis = 1000, .VTag = 1, .NachtVorVTag = 2, .NachtNachVTag = 2, .NachtVorher = true},
         "",
         "nothing at 9 and 10 h"},
        {10,
         {.Von = 2500, .Bis = 2530, .VTag = 1, .NachtVorVTag = 3, .NachtNachVTag = 2},
         "N1",
         "the night bus with the night after's day type (25 h lies in the window)"},
        {10,
         {.Von = 2500, .Bis = 2530, .VTag = 1, .NachtVorVTag = 3, .NachtNachVTag = 2, .GegebenerTag = true},
         "",
         "the night bus with the given day type"},
        {10,
         {.Von = 30, .Bis = 130, .VTag = 1, .NachtVorVTag = 2, .NachtNachVTag = 3, .NachtVorher = true},
         "N1,U1",
         "the night before: its 1 h (and 25 h) serve the small hours"},
        {10,
         {.Von = 30, .Bis = 130, .VTag = 1, .NachtVorVTag = 2, .NachtNachVTag = 3},
         "U1",
         "the night after runs no N1"},
        {10,
         {.VTag = 3},
         "N1",
         "without a window: every night bus, and lines serving at some hour of the day type"},
        {10, {.Wuensche = &ohneUBahn, .VTag = 1}, "5,N1", "the special wishes leave out the U-Bahn"},
        {11, {.VTag = 1}, "", "a stop without lines"},
    };
    for (const TFall& fall : faelle) {
        LinienAnHaltestelle(umgebung, fall.HSt, fall.Frage, liste);
        EXPECT_EQ(liste.GetCommaText(), fall.Linien) << fall.Warum;
    }
}

TEST(LinienAnHaltestelle, StundenmaskeGrenzenInklusive) {
    const auto m = StundenMaske(700, 800);
    EXPECT_EQ(m[0], 0x80);
    EXPECT_EQ(m[1], 0x01);
    const auto spaet = StundenMaske(2400, 3199);
    EXPECT_EQ(spaet[3], 0xFF);
    EXPECT_EQ(spaet[2], 0x00);
    EXPECT_EQ(StundenMaske(701, 759), (std::array<std::uint8_t, 4>{}));
}

TEST(Umsteigezeilen, DurchfahrtsHaltestelleUndHaltepunktpaar) {
    //   row  stop       trip 1
    //   1    A(1)       0800
    //   2    B(2) an    0810      rows 2 and 3 are one stopping point (arrival/departure)
    //   3    B(2) ab    0812
    //   4    C(3)       0820      the via stop
    auto haltestellen = TestHaltestellen({"A", "B", "C"});
    TLinienPlan plan(haltestellen.get());
    PlanFuellen(plan, {{1, {800}}, {2, {810}}, {2, {812}}, {3, {820}}});
    plan.Linie = "5H";
    for (int n : {1, 2}) {
        THaltestelle* h = haltestellen->GetHaltestelle(n);
        h->Linien = std::make_unique<TLinienList>();
        h->Linien->SetCommaText("5,7");
    }
    TFahrtwunsch wunsch;
    wunsch.UberHSt = 3;
    TPlanerUmgebung umgebung;
    THStZeilen zeilen;
    auto zeilenText = [&] {
        std::string t;
        for (int i = 0; i < zeilen.Anzahl; ++i) t += std::to_string(zeilen.Zeilen[static_cast<std::size_t>(i)]) + " ";
        return t;
    };
    // Boarding: of the pair its departure row; alighting: its arrival row.
    ASSERT_TRUE(UmsteigezeilenSuchen(umgebung, "7R", plan, zeilen, wunsch, true, false));
    EXPECT_EQ(zeilenText(), "1 3 4 ");
    ASSERT_TRUE(UmsteigezeilenSuchen(umgebung, "7R", plan, zeilen, wunsch, true, true));
    EXPECT_EQ(zeilenText(), "1 2 4 ");
    // A row for alighting only is no boarding row.
    plan.SetNurAussteigen(1, true);
    ASSERT_TRUE(UmsteigezeilenSuchen(umgebung, "7R", plan, zeilen, wunsch, true, false));
    EXPECT_EQ(zeilenText(), "3 4 ");
    // Changing switched off at B; without the via stop only A is left.
    wunsch.Sonderwunsche->NichtUmsteigenHSt.Add(2);
    ASSERT_TRUE(UmsteigezeilenSuchen(umgebung, "7R", plan, zeilen, wunsch, true, true));
    EXPECT_EQ(zeilenText(), "1 4 ");
    wunsch.UberHSt = 0;
    ASSERT_TRUE(UmsteigezeilenSuchen(umgebung, "7R", plan, zeilen, wunsch, true, true));
    EXPECT_EQ(zeilenText(), "1 ");
    EXPECT_FALSE(UmsteigezeilenSuchen(umgebung, "9", plan, zeilen, wunsch, true, true)) << "A is no stop of line 9";
}

// ---- plans of the store for the travel day, first and last time at a stop ----

namespace {

// Stop 10 (Markt) is served by line 5: "5H" leaves it at 8:00 and 9:00 towards stop 11, "5R" arrives
// there at 8:40 from stop 11; HALTSTEL.TAB lists line 5 at stop 10.
//   5H  row  stop      trip 1  trip 2        5R  row  stop      trip 1
//       1    Markt(10) 0800    0900              1    Hafen(11) 0830
//       2    Hafen(11) 0810    0910              2    Markt(10) 0840
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        gesamt.Erzeugen(ordner.Text());
        auto hin = std::make_unique<TLinienPlan>(haltestellen.get());
        PlanFuellen(*hin, {{10, {800, 900}}, {11, {810, 910}}});
        hin->Linie = "5H";
        auto rueck = std::make_unique<TLinienPlan>(haltestellen.get());
        PlanFuellen(*rueck, {{11, {830}}, {10, {840}}});
        rueck->Linie = "5R";
        gesamt.TemporaerenPlanHinzufuegen(std::move(hin), true);
        gesamt.TemporaerenPlanHinzufuegen(std::move(rueck), true);
        auto eintrag = std::make_unique<THStTabEintrag>();
        eintrag->HStNummer = 10;
        auto linie = std::make_unique<THStTabBedLinie>();
        linie->HStNummer = 10;
        linie->Linie = "5";
        linie->Verkehrsmittel = vmStadtBus;
        eintrag->Linien.Add(std::move(linie));
        tabelle.Add(std::move(eintrag));
        tabelle.IndexAufbauen();
        umgebung.Gesamtfahrplan = &gesamt;
        umgebung.HStTabelle = &tabelle;
    }

    TempOrdner ordner;
    std::unique_ptr<THaltestellen> haltestellen =
        TestHaltestellen({"1", "2", "3", "4", "5", "6", "7", "8", "9", "Markt", "Hafen"});
    TGesamtfahrplan gesamt{haltestellen.get()};
    THaltestellenTabelle tabelle;
    TPlanerUmgebung umgebung;
};

}  // namespace

TEST_F(StoreFixture, LinienPlanFurFahrttagNimmtDieTagesart) {
    TFahrtwunsch wunsch;
    wunsch.Fahrttag.VTag = 1;
    ASSERT_NE(LinienPlanFurFahrttag(umgebung, "5H", wunsch), nullptr);
    EXPECT_TRUE(LinienPlanVorhanden(umgebung, "5H", wunsch));
    wunsch.Fahrttag.VTag = 2;
    EXPECT_EQ(LinienPlanFurFahrttag(umgebung, "5H", wunsch), nullptr);
    EXPECT_FALSE(LinienPlanVorhanden(umgebung, "5H", wunsch));
}

TEST_F(StoreFixture, ErsteUndLetzteZeitAnDerHaltestelle) {
    EXPECT_EQ(ErsteLetzteZeitAnHaltestelle(umgebung, 800, false, 10, nullptr, 1, 1), 800);
    EXPECT_EQ(ErsteLetzteZeitAnHaltestelle(umgebung, 801, false, 10, nullptr, 1, 1), 900);
    EXPECT_EQ(ErsteLetzteZeitAnHaltestelle(umgebung, 901, false, 10, nullptr, 1, 1), -1);
    EXPECT_EQ(ErsteLetzteZeitAnHaltestelle(umgebung, 840, true, 10, nullptr, 1, 1), 840) << "the arrival of 5R";
    EXPECT_EQ(ErsteLetzteZeitAnHaltestelle(umgebung, 839, true, 10, nullptr, 1, 1), -1);
    EXPECT_EQ(ErsteLetzteZeitAnHaltestelle(umgebung, 800, false, 10, nullptr, 1, 2), -1) << "no plan for Saturdays";
    TSonderwunsche wunsche;
    wunsche.SperrLinien.Add("5");
    EXPECT_EQ(ErsteLetzteZeitAnHaltestelle(umgebung, 800, false, 10, &wunsche, 1, 1), -1);
}
