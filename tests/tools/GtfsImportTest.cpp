// The GTFS import on the hand-written feed (HandFeed.h): stops with their external ids and coordinates,
// plans by route, direction, pattern and traffic-day type, cells with the boarding and alighting marks,
// footnotes for services that miss days of a type, transfer rules and transfer nodes, the calendar.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "foundation/DatumZeit.h"
#include "foundation/Fehler.h"
#include "foundation/Uhrzeit.h"
#include "planner/AdjazenzMatrix.h"
#include "planner/AdjazenzMatrixFile.h"
#include "tests/common/TempOrdner.h"
#include "tests/tools/HandFeed.h"
#include "timetable/DatumsListe.h"
#include "timetable/Fussnoten.h"
#include "timetable/Geodaesie.h"
#include "timetable/Gesamtfahrplan.h"
#include "timetable/Haltestelle.h"
#include "timetable/Haltestellen.h"
#include "timetable/LinienPlan.h"
#include "timetable/QuoradaKalender.h"
#include "timetable/Umsteigeknoten.h"
#include "timetable/Umsteigezeiten.h"
#include "timetable/Zeitwerte.h"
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
    EXPECT_EQ(ergebnis.Plaene, 3);  // 1H-1, 2H-1, 2H-2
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
    } erwartet[] = {{"A", "Angerplatz", 52.52, 13.40}, {"B", "Brunnenstraße", 52.521, 13.41},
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
    EXPECT_EQ(f->Datumsliste()->Count(), 260);  // the 261 weekdays of 2026 but one
}

TEST_F(GtfsImport, UmstiegeUndKnoten) {
    TUmsteigezeiten regeln(&haltestellen);
    regeln.LoadFromFile(Pfad("LISTEN\\UMSTZEIT.LST"));
    ASSERT_EQ(regeln.Count(), 1);
    EXPECT_EQ(regeln.Items(0)->HST, Nummer("B"));
    EXPECT_EQ(regeln.Items(0)->MIN, 5);
    std::int32_t minuten = 0;
    bool standard = true;
    regeln.Umsteigezeit(Nummer("B"), "1H", "2H", 0, 0, 800, 0, 1, 1.0, minuten, standard);
    EXPECT_FALSE(standard);
    EXPECT_EQ(minuten, 5);

    TUmsteigeknoten knoten;
    knoten.LoadFromFile(Pfad("LISTEN\\UMSTKNOT.LST"));
    ASSERT_EQ(knoten.Count(), 1);
    EXPECT_EQ(knoten.KnotenHSt(Nummer("E")), Nummer("C"));
    EXPECT_EQ(knoten.KnotenHSt(Nummer("A")), Nummer("A"));
}

// The node files of method A come with the import: the four stops served by a line are the nodes (E only
// belongs to a transfer node), the matrix holds the shortest riding times of the plans.
TEST_F(GtfsImport, Knotendateien) {
    EXPECT_EQ(ergebnis.Knoten, 4);
    EXPECT_TRUE(ergebnis.KnotenDateien);
    const TAdjazenzMatrixFile matrix(Pfad("TABELLEN\\") + KnotenDateiName);
    ASSERT_EQ(matrix.GetN(), 4);
    EXPECT_EQ(matrix.Position(Nummer("E")), -1);
    const auto abstand = [&](const char* von, const char* nach) {
        int fehler = 0;
        const int wert = matrix.Abstand(matrix.Position(Nummer(von)), matrix.Position(Nummer(nach)), fehler);
        EXPECT_EQ(fehler, 0) << von << " -> " << nach;
        return wert;
    };
    EXPECT_EQ(abstand("A", "C"), 20);
    EXPECT_EQ(abstand("B", "C"), 10);
    EXPECT_EQ(abstand("C", "A"), KeineVerbindung);  // no trip runs back
    EXPECT_EQ(abstand("A", "A"), 0);
}

TEST_F(GtfsImport, KalenderDerPeriode) {
    TQuoradaKalender kalender;
    kalender.DateinameSetzen(Pfad("DATA\\KALENDER.TXT"));
    for (const auto& [datum, vtag] : {std::pair{DatumKodieren(2026, 1, 1), 1}, std::pair{DatumKodieren(2026, 10, 17), 2},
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
        EXPECT_EQ(e.Message, "Der Feed umfasst 1826 Tage; eine Fahrplanperiode darf höchstens zwei Jahre lang sein.");
    }
}
