// The GTFS import on the hand-written feed (HandFeed.h): stops with their external ids and coordinates,
// plans by route, direction, pattern and traffic-day type, cells with the boarding and alighting marks,
// footnotes for services that miss days of a type, transfer rules and transfer nodes, the calendar; stops
// without departures left out and named.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/system/Fehler.h"
#include "foundation/zeit/DatumZeit.h"
#include "foundation/zeit/Uhrzeit.h"
#include "planner/methode_a/AdjazenzMatrix.h"
#include "planner/methode_a/AdjazenzMatrixFile.h"
#include "tests/common/TempOrdner.h"
#include "tests/tools/FeedBauer.h"
#include "tests/tools/HandFeed.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/Geodaesie.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/kalender/DatumsListe.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/linien/Linien.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/umsteigen/Umsteigeknoten.h"
#include "timetable/umsteigen/Umsteigezeiten.h"
#include "tools/gtfs/GtfsFeed.h"
#include "tools/gtfs/GtfsImport.h"

namespace {

class GtfsImport : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ordner = std::make_unique<TempOrdner>();
        ergebnis = GtfsImportieren(GtfsFeedLesen(HandFeedOrdner()), ordner->Pfad().string());
    }
    static void TearDownTestSuite() { ordner.reset(); }

    static std::string Pfad(const std::string& relativ) { return ordner->Text() + relativ; }

    void SetUp() override {
        haltestellen.LoadFromFile(Pfad("LISTEN\\HALT_?.LST"));
        haltestellen.LoadKoordinaten(Pfad("DATA\\HStKoor.dat"));
        gesamt = std::make_unique<TGesamtfahrplan>(&haltestellen);
        gesamt->OrdnerOeffnen(Pfad("PLAENE\\"));
    }

    std::int32_t Nummer(const std::string& id) const { return haltestellen.NummerVonHStID(id); }

    // The cells of a trip (hhmm with marks, -1 empty) along the plan's rows.
    static std::vector<int> Zellen(const TLinienPlan& plan, int fahrt) {
        std::vector<int> z;
        for (int r = 1; r <= plan.GetHStAnz(); ++r) z.push_back(plan.GetZeit(fahrt, r));
        return z;
    }

    static inline std::unique_ptr<TempOrdner> ordner;
    static inline TGtfsImportErgebnis ergebnis;
    THaltestellen haltestellen;
    std::unique_ptr<TGesamtfahrplan> gesamt;
};

}  // namespace

TEST_F(GtfsImport, Zahlen) {
    EXPECT_EQ(ergebnis.Haltestellen, 5);
    EXPECT_EQ(ergebnis.Linien, 2);
    EXPECT_EQ(ergebnis.Plaene, 3);    // 1H-1, 2H-1, 2H-2
    EXPECT_EQ(ergebnis.Fusswege, 1);  // C -> E
    EXPECT_EQ(ergebnis.Fahrten, 7);
    EXPECT_EQ(ergebnis.Ausgelassen, 0);
    EXPECT_EQ(ergebnis.Von, DatumKodieren(2026, 1, 1));
    EXPECT_EQ(ergebnis.Bis, DatumKodieren(2026, 12, 31));
}

TEST_F(GtfsImport, HaltestellenMitExternerIdUndKoordinaten) {
    const struct {
        const char* Id;
        const char* Name;
        double Breite, Laenge;
    } erwartet[] = {{"A", "Angerplatz", 52.52, 13.40},
                    {"B", "Brunnenstraße", 52.521, 13.41},
                    {"E", "Eichenhain", 52.523, 13.423}};
    for (const auto& e : erwartet) {
        const std::int32_t nr = Nummer(e.Id);
        ASSERT_GT(nr, 0) << e.Id;
        const THaltestelle* h = haltestellen.GetHaltestelle(nr);
        EXPECT_EQ(h->Name, e.Name);
        EXPECT_EQ(haltestellen.GetHStID(nr), e.Id);
        const TGeoKoordinate p = GaussKruegerNachWGS84(h->X, h->Y);
        EXPECT_NEAR(p.Breite, e.Breite, 2e-5) << e.Id;  // a metre of rounding
        EXPECT_NEAR(p.Laenge, e.Laenge, 2e-5) << e.Id;
    }
}

TEST_F(GtfsImport, PlaeneNachVerkehrstag) {
    auto bus = gesamt->LinienPlanHolen("1H", 1);
    ASSERT_TRUE(bus);
    EXPECT_EQ(bus->ExtLinie, "1");
    ASSERT_EQ(bus->GetHStAnz(), 3);
    EXPECT_EQ(bus->HStNummer[1], Nummer("A"));
    EXPECT_EQ(bus->HStNummer[3], Nummer("C"));
    ASSERT_EQ(bus->GetFahrtenAnzahl(), 3);
    EXPECT_EQ(Zellen(*bus, 1), (std::vector<int>{800, 810, 820}));
    // T2: no alighting at B, so B is a boarding-only cell.
    EXPECT_EQ(Zellen(*bus, 2), (std::vector<int>{830, NurEinstiegMarke + 840, 850}));
    EXPECT_EQ(Zellen(*bus, 3), (std::vector<int>{2410, 2420, 2430}));
    EXPECT_FALSE(gesamt->LinienPlanVorhanden("1H", 2));
    EXPECT_FALSE(gesamt->LinienPlanVorhanden("1H", 3));

    auto tram = gesamt->LinienPlanHolen("2H", 1);
    ASSERT_TRUE(tram);
    EXPECT_EQ(tram->GetFahrtenAnzahl(), 3);
    auto sonnabend = gesamt->LinienPlanHolen("2H", 2);
    ASSERT_TRUE(sonnabend);
    ASSERT_EQ(sonnabend->GetFahrtenAnzahl(), 1);
    EXPECT_EQ(Zellen(*sonnabend, 1), (std::vector<int>{1000, 1015}));
    EXPECT_EQ(sonnabend->GetFussnote1(1), 0);  // runs on every Saturday of the period
}

TEST_F(GtfsImport, FussnoteFuerFehlendeTage) {
    auto bus = gesamt->LinienPlanHolen("1H", 1);
    ASSERT_TRUE(bus);
    const int fn = bus->GetFussnote1(1);
    ASSERT_GT(fn, 0);  // bus 1 does not run on 25.12.2026, a Friday
    TFussnoten fussnoten;
    fussnoten.Load(Pfad("LISTEN\\FUSSNOTE.LST"));
    const TFussnote* f = fussnoten.FindFussnote(fn);
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->Datumsliste()) << f->TEXT;
    EXPECT_GE(f->Datumsliste()->IndexOf(DatumKodieren(2026, 10, 14)), 0);
    EXPECT_GE(f->Datumsliste()->IndexOf(DatumKodieren(2026, 12, 24)), 0);
    EXPECT_LT(f->Datumsliste()->IndexOf(DatumKodieren(2026, 12, 25)), 0);
    EXPECT_LT(f->Datumsliste()->IndexOf(DatumKodieren(2026, 10, 17)), 0);  // a Saturday
    EXPECT_EQ(f->Datumsliste()->Count(), 260);                             // the 261 weekdays of 2026 but one
}

TEST_F(GtfsImport, UmsteigeregelOhneUmsteigeknoten) {
    TUmsteigezeiten regeln(&haltestellen);
    regeln.LoadFromFile(Pfad("LISTEN\\UMSTZEIT.LST"));
    // The feed's row at B, then a rule of 0 minutes at every other stop a line serves: the program's
    // standard transfer time (here 3) applies nowhere.
    ASSERT_GE(regeln.Count(), 2);
    EXPECT_EQ(regeln.Items(0)->HST, Nummer("B"));
    EXPECT_EQ(regeln.Items(0)->MIN, 5);
    for (int i = 1; i < regeln.Count(); ++i) {
        EXPECT_NE(regeln.Items(i)->HST, Nummer("B"));
        EXPECT_EQ(regeln.Items(i)->MIN, 0) << regeln.Items(i)->HSTNAME;
    }
    const TUmsteigezeiten::TAntwort umstieg = regeln.Umsteigezeit(
        {.HSt = Nummer("B"), .AnkunftLinie = "1H", .AbfahrtLinie = "2H", .Zeit = 800, .StandardMinuten = 3});
    EXPECT_FALSE(umstieg.StandardVerwendet);
    EXPECT_EQ(umstieg.SkalierteMinuten, 5);
    const TUmsteigezeiten::TAntwort ohneZeile = regeln.Umsteigezeit(
        {.HSt = Nummer("A"), .AnkunftLinie = "1H", .AbfahrtLinie = "1H", .Zeit = 800, .StandardMinuten = 3});
    EXPECT_FALSE(ohneZeile.StandardVerwendet);
    EXPECT_EQ(ohneZeile.SkalierteMinuten, 0);

    // The footpath of the feed is a footpath line, not a transfer node.
    TUmsteigeknoten knoten;
    knoten.LoadFromFile(Pfad("LISTEN\\UMSTKNOT.LST"));
    EXPECT_EQ(knoten.Count(), 0);
}

// C -> E on foot (two minutes): the footpath line F1 with the plan of direction H, as the system builds
// the footpath of a place: traffic-day type 1, one trip whose times give the walking minutes. The feed
// has no walk back, so there is no plan R. Both stops are served by it in every hour of every day type.
TEST_F(GtfsImport, FusswegAlsFusswegLinie) {
    auto weg = gesamt->LinienPlanHolen("F1H", 1);
    ASSERT_TRUE(weg);
    EXPECT_EQ(weg->VMittel, vmFussweg);
    ASSERT_EQ(weg->GetHStAnz(), 2);
    ASSERT_EQ(weg->GetFahrtenAnzahl(), 1);
    EXPECT_EQ(weg->HStNummer[1], Nummer("C"));
    EXPECT_EQ(weg->HStNummer[2], Nummer("E"));
    EXPECT_EQ(Zellen(*weg, 1), (std::vector<int>{0, 2}));
    EXPECT_TRUE(weg->IstEinsteigenMoglich(1));
    EXPECT_TRUE(weg->IstAussteigenMoglich(2));
    EXPECT_FALSE(gesamt->LinienPlanVorhanden("F1R", 1));
    EXPECT_FALSE(gesamt->LinienPlanVorhanden("F1H", 2));

    TLinienliste linien;
    linien.Load(Pfad("LISTEN\\LINIEN.LST"));
    ASSERT_TRUE(linien.FindLinie("F1"));
    EXPECT_EQ(linien.Verkehrsmittel("F1"), vmFussweg);
    EXPECT_TRUE(haltestellen.GetHaltestelle(Nummer("E"))->HatLinie("F1"));

    THaltestellenTabelle tabelle;
    tabelle.LoadFromFile(Pfad("TABELLEN\\HALTSTEL.TAB"));
    for (const char* id : {"C", "E"}) {
        const THStTabEintrag* eintrag = tabelle.FindEintrag(Nummer(id));
        ASSERT_TRUE(eintrag) << id;
        const THStTabBedLinie* fussweg = nullptr;
        for (int i = 0; i < eintrag->Linien.Count(); ++i)
            if (eintrag->Linien.Items(i)->Linie == "F1") fussweg = eintrag->Linien.Items(i);
        ASSERT_TRUE(fussweg) << id;
        EXPECT_EQ(fussweg->Verkehrsmittel, vmFussweg);
        for (int vtag = 1; vtag <= 3; ++vtag)
            for (int stunde : {0, 8, 23, 31})
                EXPECT_TRUE(fussweg->BedientInStunde(vtag, stunde)) << id << vtag << stunde;
    }
}

// The node files of method A come with the import: the five stops served by a line or a footpath are
// the nodes, the matrix holds the shortest riding and walking times of the plans.
TEST_F(GtfsImport, Knotendateien) {
    EXPECT_EQ(ergebnis.Knoten, 5);
    EXPECT_TRUE(ergebnis.KnotenDateien);
    const TAdjazenzMatrixFile matrix(Pfad("TABELLEN\\") + KnotenDateiName);
    ASSERT_EQ(matrix.GetN(), 5);
    const auto abstand = [&](const char* von, const char* nach) {
        int fehler = 0;
        const int wert = matrix.Abstand(matrix.Position(Nummer(von)), matrix.Position(Nummer(nach)), fehler);
        EXPECT_EQ(fehler, 0) << von << " -> " << nach;
        return wert;
    };
    EXPECT_EQ(abstand("A", "C"), 20);
    EXPECT_EQ(abstand("B", "C"), 10);
    EXPECT_EQ(abstand("C", "E"), 2);
    EXPECT_EQ(abstand("A", "E"), 22);
    EXPECT_EQ(abstand("C", "A"), KeineVerbindung);  // no trip runs back
    EXPECT_EQ(abstand("E", "C"), KeineVerbindung);  // nor a walk
    EXPECT_EQ(abstand("A", "A"), 0);
}

TEST_F(GtfsImport, KalenderDerPeriode) {
    TQuoradaKalender kalender;
    kalender.DateinameSetzen(Pfad("DATA\\KALENDER.TXT"));
    for (const auto& [datum, vtag] :
         {std::pair{DatumKodieren(2026, 1, 1), 1}, std::pair{DatumKodieren(2026, 10, 17), 2},
          std::pair{DatumKodieren(2026, 10, 18), 3}, std::pair{DatumKodieren(2026, 12, 31), 1}}) {
        const auto tag = kalender.TagLesen(datum);
        ASSERT_TRUE(tag) << datum;
        EXPECT_EQ(tag->GetTag(1).VTag, vtag);
        EXPECT_EQ(tag->GetTag(1).Geltung, GtfsGeltungszeit);
    }
}

TEST(GtfsImportFehler, FeedOhneVerkehrstag) {
    TGtfsFeed feed = GtfsFeedLesen(HandFeedOrdner());
    feed.Kalender.clear();
    feed.KalenderDaten.clear();
    TempOrdner ordner;
    try {
        GtfsImportieren(feed, ordner.Pfad().string());
        FAIL() << "keine Ausnahme";
    } catch (const EQdException& e) {
        EXPECT_EQ(e.Message, "Der Feed nennt keinen Verkehrstag.");
    }
}

TEST(GtfsImportFehler, PeriodeZuLang) {
    TGtfsFeed feed = GtfsFeedLesen(HandFeedOrdner());
    feed.Kalender[0].Bis = 20301231;
    TempOrdner ordner;
    try {
        GtfsImportieren(feed, ordner.Pfad().string());
        FAIL() << "keine Ausnahme";
    } catch (const EQdException& e) {
        EXPECT_EQ(e.Message,
                  "Der Feed umfasst 1826 Tage; eine Fahrplanperiode darf höchstens zwei Jahre lang sein.");
    }
}

namespace {

// A feed of TFeedBauer imported into a temporary folder, with its stop list and store opened.
class ImportierterFeed {
public:
    explicit ImportierterFeed(const TGtfsFeed& feed) {
        ergebnis = GtfsImportieren(feed, ordner.Pfad().string());
        haltestellen.LoadFromFile(ordner.Text() + "LISTEN\\HALT_?.LST");
        gesamt = std::make_unique<TGesamtfahrplan>(&haltestellen);
        gesamt->OrdnerOeffnen(ordner.Text() + "PLAENE\\");
    }
    std::int32_t Nummer(const std::string& id) const { return haltestellen.NummerVonHStID(id); }
    std::vector<int> Zellen(const TLinienPlan& plan, int fahrt) const {
        std::vector<int> z;
        for (int r = 1; r <= plan.GetHStAnz(); ++r) z.push_back(plan.GetZeit(fahrt, r));
        return z;
    }

    TempOrdner ordner;
    TGtfsImportErgebnis ergebnis;
    THaltestellen haltestellen;
    std::unique_ptr<TGesamtfahrplan> gesamt;
};

}  // namespace

// A trip that waits at B (arrival 08:05, departure 08:08) gives B an arrival row and a departure row of
// one stopping point; the trip of the same pattern without a wait has the same minute in both. The
// planner then sees the wait: leave at the first row, board at the second.
TEST(GtfsImportHalt, AufenthaltWirdHaltepaar) {
    TFeedBauer bauer;
    bauer.Haltestellen({"A", "B", "C"})
        .Fahrt("T", {{"A", "08:00", "08:00"}, {"B", "08:05", "08:08"}, {"C", "08:15", "08:15"}});
    bauer.Fahrt("T2", {{"A", "09:00", "09:00"}, {"B", "09:05", "09:05"}, {"C", "09:15", "09:15"}});
    bauer.Feed.Fahrten[1].LinieId = "LT";  // the same route, the same pattern
    const ImportierterFeed i(bauer.Feed);
    auto plan = i.gesamt->LinienPlanHolen(
        "T"
        "H",
        1);
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->GetHStAnz(), 4);
    EXPECT_EQ(plan->HStNummer[2], i.Nummer("B"));
    EXPECT_EQ(plan->HStNummer[3], i.Nummer("B"));
    EXPECT_TRUE(plan->IstGleicherHaltepunkt(2, 3));
    EXPECT_TRUE(plan->IstAussteigenMoglich(2));
    EXPECT_FALSE(plan->IstEinsteigenMoglich(2));
    EXPECT_TRUE(plan->IstEinsteigenMoglich(3));
    EXPECT_FALSE(plan->IstAussteigenMoglich(3));
    ASSERT_EQ(plan->GetFahrtenAnzahl(), 2);
    EXPECT_EQ(i.Zellen(*plan, 1), (std::vector<int>{800, 805, 808, 815}));
    EXPECT_EQ(i.Zellen(*plan, 2), (std::vector<int>{900, 905, 905, 915}));
}

// Seconds on the minutes no change is shorter for: the arrival rounded up, the departure down. A trip that
// passes B within a minute (08:05:30) gives B an arrival row at 08:06 and a departure row at 08:05; one
// that waits at C from 08:10:30 to 08:11:30 arrives and leaves at 08:11; the first stop is left at 08:00
// (08:00:40 rounded down), the last reached at 08:16 (08:15:10 rounded up).
TEST(GtfsImportHalt, SekundenAufGanzeMinuten) {
    TFeedBauer bauer;
    bauer.Haltestellen({"A", "B", "C", "D"})
        .Fahrt("T", {{"A", "08:00:40", "08:00:40"},
                     {"B", "08:05:30", "08:05:30"},
                     {"C", "08:10:30", "08:11:30"},
                     {"D", "08:15:10", "08:15:10"}});
    const ImportierterFeed i(bauer.Feed);
    auto plan = i.gesamt->LinienPlanHolen("TH", 1);
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->GetHStAnz(), 5);
    EXPECT_TRUE(plan->IstGleicherHaltepunkt(2, 3));
    EXPECT_TRUE(plan->IstAussteigenMoglich(2));
    EXPECT_TRUE(plan->IstEinsteigenMoglich(3));
    EXPECT_EQ(i.Zellen(*plan, 1), (std::vector<int>{800, 806, 805, 811, 816}));
}

// A trip that lists a stop twice in a row stops there once: it is left at the first arrival that lets
// passengers alight and boarded at the last departure that lets them board.
TEST(GtfsImportHalt, ZweiHalteEinerHaltestelleSindEiner) {
    TFeedBauer bauer;
    bauer.Haltestellen({"A", "B", "C"})
        .Fahrt("T", {{"A", "08:00", "08:00"},
                     {"B", "08:05", "08:05"},
                     {"B", "08:07:30", "08:07:30"},
                     {"C", "08:15", "08:15"}});
    bauer.Fahrt("U", {{"A", "09:00", "09:00"},
                      {"B", "09:05", "09:05"},
                      {"B", "09:06", "09:06"},
                      {"C", "09:15", "09:15"}});
    bauer.Feed.Halte[1].Einstieg = GtfsKeinHalt;  // T: alighting at the first B only
    bauer.Feed.Halte[2].Ausstieg = GtfsKeinHalt;  // and boarding at the second
    bauer.Feed.Halte[5].Ausstieg = GtfsKeinHalt;  // U: boarding at the first B only
    bauer.Feed.Halte[6].Einstieg = GtfsKeinHalt;  // and alighting at the second
    bauer.Feed.Fahrten[1].LinieId = "LT";
    const ImportierterFeed i(bauer.Feed);
    auto plan = i.gesamt->LinienPlanHolen("TH", 1);
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->GetHStAnz(), 4);
    EXPECT_EQ(plan->HStNummer[2], i.Nummer("B"));
    EXPECT_EQ(plan->HStNummer[3], i.Nummer("B"));
    EXPECT_EQ(plan->HStNummer[4], i.Nummer("C"));
    EXPECT_EQ(i.Zellen(*plan, 1), (std::vector<int>{800, 805, 807, 815}));
    EXPECT_EQ(i.Zellen(*plan, 2), (std::vector<int>{900, 906, 905, 915}));
}

// Boarding and alighting marks only where a row allows both: a first row is for boarding, a last row for
// alighting, so "no alighting" at the first stop and "no boarding" at the last need no mark; a stop time
// whose only use is forbidden leaves its cell empty; within the trip the marks stay.
TEST(GtfsImportHalt, MarkenNurWoSieEtwasSagen) {
    TFeedBauer bauer;
    bauer.Haltestellen({"A", "B", "C", "D"})
        .Fahrt("T", {{"A", "08:00", "08:00"},
                     {"B", "08:05", "08:06"},
                     {"C", "08:10", "08:10"},
                     {"D", "08:15", "08:15"}});
    auto halt = [&](int i) -> TGtfsHalt& { return bauer.Feed.Halte[static_cast<std::size_t>(i)]; };
    halt(0).Ausstieg = GtfsKeinHalt;  // first stop: nobody alights anyway
    halt(1).Einstieg = GtfsKeinHalt;  // waiting stop B: alighting only, so its departure row is empty
    halt(2).Ausstieg = GtfsKeinHalt;  // C: boarding only
    halt(3).Einstieg = GtfsKeinHalt;  // last stop: nobody boards anyway
    const ImportierterFeed i(bauer.Feed);
    auto plan = i.gesamt->LinienPlanHolen("TH", 1);
    ASSERT_TRUE(plan);
    EXPECT_EQ(i.Zellen(*plan, 1), (std::vector<int>{800, 805, -1, NurEinstiegMarke + 810, 815}));
}

// A pattern of 100 stops, each with a wait, is cut where its rows reach 150: the first plan ends with the
// arrival row of the 76th stop, the next begins there with its departure row.
TEST(GtfsImportHalt, LangeFahrtMitAufenthaltenGeteilt) {
    TFeedBauer bauer;
    bauer.Feed.Linien.push_back({"LT", "1", "T", "", 3});
    bauer.Feed.Fahrten.push_back({"T", "LT", "S", "", 0});
    for (int k = 0; k < 100; ++k) {
        bauer.Feed.Haltestellen.push_back(TFeedBauer::Haltestelle("P" + std::to_string(k)));
        bauer.Feed.Halte.push_back({"T", "P" + std::to_string(k), k + 1, (300 + 3 * k) * 60,
                                    (301 + 3 * k) * 60, GtfsRegelmaessig, GtfsRegelmaessig});
    }
    const ImportierterFeed i(bauer.Feed);
    EXPECT_EQ(i.ergebnis.Plaene, 2);
    auto erster = i.gesamt->LinienPlanHolen("TH", 1);
    ASSERT_TRUE(erster);
    ASSERT_EQ(erster->GetHStAnz(), 150);
    EXPECT_EQ(erster->HStNummer[150], i.Nummer("P75"));
    EXPECT_EQ(erster->GetZeit(1, 150), MinutenZuHHMM(300 + 3 * 75));
    EXPECT_EQ(erster->GetZeit(1, 1), MinutenZuHHMM(301));
    std::shared_ptr<TLinienPlan> zweiter;
    for (int n = 1; n <= 9 && !zweiter; ++n) zweiter = i.gesamt->LinienPlanHolen(std::to_string(n) + "H", 1);
    ASSERT_TRUE(zweiter);
    EXPECT_EQ(zweiter->GetHStAnz(), 2 + 2 * 23);
    EXPECT_EQ(zweiter->HStNummer[1], i.Nummer("P75"));
    EXPECT_EQ(zweiter->GetZeit(1, 1), MinutenZuHHMM(301 + 3 * 75));
    EXPECT_EQ(zweiter->HStNummer[48], i.Nummer("P99"));
}

namespace {

// The import's counts of the trips past 31:59, in one line.
std::string SpaeteFahrten(const TGtfsImportErgebnis& e) {
    return std::to_string(e.UeberLetzteMinute) + " über 31:59: " + std::to_string(e.Verlegt) + " verlegt, " +
           std::to_string(e.Geteilt) + " geteilt, " + std::to_string(e.Unterbrochen) + " unterbrochen; " +
           std::to_string(e.Ausgelassen) + " ausgelassen";
}

}  // namespace

// A plan holds times up to 31:59. A trip that starts after midnight and runs past it is held a day later,
// 24 hours earlier, as a whole: T (31:40 to 32:10) and U (31:58 to 32:05) run at 07:40 and 07:58 on
// Thursday 15.10.2026, their service day's following day (a footnote names it). The import says so once,
// with the trips and the stops whose times pass 31:59.
TEST(GtfsImportHalt, FahrtNachMitternachtUeber3159AmFolgetag) {
    TFeedBauer bauer;
    bauer.Haltestellen({"A", "B", "C", "D"})
        .Fahrt("T", {{"A", "31:40", "31:40"},
                     {"B", "31:50", "31:50"},
                     {"C", "31:59", "32:01"},
                     {"D", "32:10", "32:10"}});
    bauer.Fahrt("U", {{"A", "31:58", "31:58"}, {"B", "32:05", "32:05"}});
    const ImportierterFeed i(bauer.Feed);
    EXPECT_EQ(SpaeteFahrten(i.ergebnis), "2 über 31:59: 2 verlegt, 0 geteilt, 0 unterbrochen; 0 ausgelassen");
    ASSERT_EQ(i.ergebnis.Warnungen.size(), 1u);
    EXPECT_EQ(i.ergebnis.Warnungen[0],
              "2 Fahrten fahren über 31:59 hinaus, so späte Zeiten fasst kein Linienplan: ihre 3 Halte ab "
              "32:00 an 3 Haltestellen stehen 24 Stunden früher in den Plänen des folgenden Tages, 2 Fahrten "
              "ganz, 0 ab ihrem letzten Halt bis 31:59 (dort steigt man um).");
    auto t = i.gesamt->LinienPlanHolen("TH", 1);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->GetHStAnz(), 5);
    EXPECT_EQ(i.Zellen(*t, 1), (std::vector<int>{740, 750, 759, 801, 810}));
    auto u = i.gesamt->LinienPlanHolen("UH", 1);
    ASSERT_TRUE(u);
    EXPECT_EQ(i.Zellen(*u, 1), (std::vector<int>{758, 805}));
    TFussnoten fussnoten;
    fussnoten.Load(i.ordner.Text() + "LISTEN\\FUSSNOTE.LST");
    const TFussnote* f = fussnoten.FindFussnote(t->GetFussnote1(1));
    ASSERT_TRUE(f && f->Datumsliste());
    EXPECT_EQ(f->Datumsliste()->Count(), 1);
    EXPECT_GE(f->Datumsliste()->IndexOf(DatumKodieren(2026, 10, 15)), 0);
}

// A trip from the evening into the next morning past 31:59 keeps both parts: the service day's plan holds
// it up to its last stop by 31:59 (C at 31:50), the following day's from there on (C at 07:50, D at 09:10,
// E at 10:00), where staying on is a change. W rides from 23:50 to 32:10 without a stop: that ride no
// plan holds, the rest of W runs the next day; the import names it.
TEST(GtfsImportHalt, FahrtUeberDieNachtGeteilt) {
    TFeedBauer bauer;
    bauer.Haltestellen({"A", "B", "C", "D", "E"})
        .Fahrt("V", {{"A", "23:30", "23:30"},
                     {"B", "28:00", "28:00"},
                     {"C", "31:50", "31:50"},
                     {"D", "33:10", "33:10"},
                     {"E", "34:00", "34:00"}});
    bauer.Fahrt("W", {{"A", "23:50", "23:50"}, {"D", "32:10", "32:10"}, {"E", "32:20", "32:20"}});
    const ImportierterFeed i(bauer.Feed);
    EXPECT_EQ(SpaeteFahrten(i.ergebnis), "2 über 31:59: 0 verlegt, 1 geteilt, 1 unterbrochen; 0 ausgelassen");
    ASSERT_EQ(i.ergebnis.Warnungen.size(), 1u);
    EXPECT_EQ(i.ergebnis.Warnungen[0],
              "2 Fahrten fahren über 31:59 hinaus, so späte Zeiten fasst kein Linienplan: ihre 4 Halte ab "
              "32:00 an 2 Haltestellen stehen 24 Stunden früher in den Plänen des folgenden Tages, 0 Fahrten "
              "ganz, 1 ab ihrem letzten Halt bis 31:59 (dort steigt man um). 1 Fahrt fährt ohne Halt von "
              "vor 24:00 bis nach 31:59; diese Strecke fehlt.");
    auto abend = i.gesamt->LinienPlanHolen("VH", 1);
    ASSERT_TRUE(abend);
    ASSERT_EQ(abend->GetHStAnz(), 3);
    EXPECT_EQ(i.Zellen(*abend, 1), (std::vector<int>{2330, 2800, 3150}));
    EXPECT_EQ(abend->GetFussnote1(1), 0);  // the one day of the period
    // The morning part of V is a pattern of its own, numbered; W keeps its route's name.
    std::shared_ptr<TLinienPlan> morgen;
    for (int n = 1; n <= 9 && !morgen; ++n) morgen = i.gesamt->LinienPlanHolen(std::to_string(n) + "H", 1);
    ASSERT_TRUE(morgen);
    EXPECT_EQ(morgen->HStNummer[1], i.Nummer("C"));
    EXPECT_EQ(i.Zellen(*morgen, 1), (std::vector<int>{750, 910, 1000}));
    EXPECT_GT(morgen->GetFussnote1(1), 0);
    auto w = i.gesamt->LinienPlanHolen("WH", 1);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->HStNummer[1], i.Nummer("D"));
    EXPECT_EQ(i.Zellen(*w, 1), (std::vector<int>{810, 820}));
}

// A stop no trip serves and no transfer names (a depot) is not taken over, and the result names it; a
// stop named only by a transfer rule is taken over; a station of the feed (location_type 1), which groups
// stops and never has stop times, is no stop left out.
TEST(GtfsImportHaltestellen, OhneAbfahrtenNichtUebernommenUndGenannt) {
    TFeedBauer bauer;
    bauer.Haltestellen({"A", "DEPOT", "B", "C", "WERKSTATT"})
        .Fahrt("T", {{"A", "08:00", "08:00"}, {"B", "08:10", "08:10"}})
        .Umstieg("C", "C", 120);
    TGtfsHaltestelle station = TFeedBauer::Haltestelle("STATION");
    station.Art = 1;
    bauer.Feed.Haltestellen.push_back(station);
    const ImportierterFeed i(bauer.Feed);
    EXPECT_EQ(i.ergebnis.Haltestellen, 3);
    EXPECT_EQ(i.ergebnis.OhneAbfahrten, (std::vector<std::string>{"DEPOT", "WERKSTATT"}));
    EXPECT_GT(i.Nummer("C"), 0);
    EXPECT_LE(i.Nummer("DEPOT"), 0);
}

namespace {

struct TOhneAbfahrtenFall {
    const char* Name;
    std::vector<std::string> Ids;
    const char* Text;
};

class GtfsOhneAbfahrtenText : public ::testing::TestWithParam<TOhneAbfahrtenFall> {};

}  // namespace

TEST_P(GtfsOhneAbfahrtenText, NenntAnzahlGrundUndDieErstenIds) {
    EXPECT_EQ(OhneAbfahrtenText(GetParam().Ids), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, GtfsOhneAbfahrtenText,
    ::testing::Values(TOhneAbfahrtenFall{"Keine", {}, ""},
                      TOhneAbfahrtenFall{
                          "Eine", {"DEPOT"}, "1 Haltestelle ohne Abfahrten nicht übernommen: DEPOT"},
                      TOhneAbfahrtenFall{"Fuenf",
                                         {"a", "b", "c", "d", "e"},
                                         "5 Haltestellen ohne Abfahrten nicht übernommen: a, b, c, d, e"},
                      TOhneAbfahrtenFall{"Sieben",
                                         {"a", "b", "c", "d", "e", "f", "g"},
                                         "7 Haltestellen ohne Abfahrten nicht übernommen: a, b, c, d, e, …"}),
    [](const auto& info) { return std::string(info.param.Name); });
