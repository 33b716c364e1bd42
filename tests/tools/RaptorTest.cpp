// The reference router on the hand-written feed (HandFeed.h), against journeys worked out by hand.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "bench/raptor/Raptor.h"
#include "foundation/system/Fehler.h"
#include "tests/tools/FeedBauer.h"
#include "tests/tools/HandFeed.h"
#include "tools/gtfs/GtfsFeed.h"
#include "tools/gtfs/RouterAbfragen.h"

namespace {

struct RaptorFall {
    const char* Name;
    int Datum;
    const char* Von;
    const char* Nach;
    const char* Abfahrt;
    const char* Ankunft;  // "-" for none
    int Umstiege;
};

void PrintTo(const RaptorFall& fall, std::ostream* os) {
    *os << fall.Name;
}

const TGtfsFeed& Feed() {
    static const TGtfsFeed feed = GtfsFeedLesen(HandFeedOrdner());
    return feed;
}

class RaptorHandrechnung : public ::testing::TestWithParam<RaptorFall> {};

}  // namespace

TEST_P(RaptorHandrechnung, FruehesteAnkunft) {
    const RaptorFall& fall = GetParam();
    const TRaptor router(Feed(), fall.Datum);
    const TRouterAntwort e = router.Suchen(fall.Von, fall.Nach, GtfsZeitLesen(fall.Abfahrt));
    if (std::string(fall.Ankunft) == "-") {
        EXPECT_FALSE(e.Gefunden) << GtfsZeitText(e.Ankunft);
        return;
    }
    ASSERT_TRUE(e.Gefunden);
    EXPECT_EQ(GtfsZeitText(e.Ankunft), fall.Ankunft);
    EXPECT_EQ(e.Umstiege, fall.Umstiege);
}

// 14.10.2026 is a Wednesday, 17.10.2026 a Saturday, 25.12.2026 a Friday without bus 1.
INSTANTIATE_TEST_SUITE_P(
    HandFeed, RaptorHandrechnung,
    ::testing::Values(
        // T1 reaches B at 08:10; U1 leaves at 08:12, within the 5 minutes of the change: U2 at 08:20.
        RaptorFall{"UmsteigenMitMindestzeit", 20261014, "A", "D", "07:55:00", "08:35:00", 1},
        // T2 does not let anyone alight at B, and nothing else reaches D.
        RaptorFall{"KeinAusstiegAmUmsteigehalt", 20261014, "A", "D", "08:25:00", "-", 0},
        // Boarding at the start needs no transfer time.
        RaptorFall{"StartOhneUmsteigezeit", 20261014, "B", "D", "08:12:00", "08:30:00", 0},
        // T2 may be boarded at B even though nobody may alight there.
        RaptorFall{"EinstiegOhneAusstieg", 20261014, "B", "C", "08:35:00", "08:50:00", 0},
        // T1 to C, then two minutes on foot.
        RaptorFall{"FusswegAmEnde", 20261014, "A", "E", "08:00:00", "08:22:00", 0},
        RaptorFall{"NachMitternacht", 20261014, "A", "C", "24:00:00", "24:30:00", 0},
        RaptorFall{"GegenDieFahrtrichtung", 20261014, "D", "A", "08:00:00", "-", 0},
        RaptorFall{"GleicheHaltestelle", 20261014, "C", "C", "09:00:00", "09:00:00", 0},
        RaptorFall{"SonnabendNurU4", 20261017, "B", "D", "08:00:00", "10:15:00", 0},
        RaptorFall{"SonnabendKeinBus", 20261017, "A", "C", "07:00:00", "-", 0},
        RaptorFall{"AusgenommenerTag", 20261225, "A", "C", "07:00:00", "-", 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Raptor, UnbekannteHaltestelle) {
    const TRaptor router(Feed(), 20261014);
    try {
        router.Suchen("A", "Z", 0);
        FAIL() << "keine Ausnahme";
    } catch (const EQdException& e) {
        EXPECT_EQ(e.Message, "Unbekannte Haltestelle 'Z'.");
    }
}

TEST(Raptor, NetzDesTages) {
    EXPECT_EQ(TRaptor(Feed(), 20261014).Fahrten(), 6);  // T1-T3, U1-U3
    EXPECT_EQ(TRaptor(Feed(), 20261017).Fahrten(), 1);  // U4
}

TEST(RouterAbfragen, LesenUndAntworten) {
    const auto abfragen = RouterAbfragenLesen("# Kopf\r\nA,D,07:55:00\r\n\r\nA,C,25:00:00\n");
    ASSERT_EQ(abfragen.size(), 2u);
    EXPECT_EQ(abfragen[1].Abfahrt, 25 * 3600);
    const TRaptor router(Feed(), 20261014);
    EXPECT_EQ(RouterAntwortZeile(abfragen[0], router.Suchen("A", "D", abfragen[0].Abfahrt), 17),
              "A,D,07:55:00,08:35:00,1,17");
    EXPECT_EQ(RouterAntwortZeile(abfragen[1], router.Suchen("A", "C", abfragen[1].Abfahrt), 3),
              "A,C,25:00:00,-,-,3");
}

TEST(RouterAbfragen, FehlerMitZeile) {
    const std::pair<const char*, const char*> faelle[] = {
        {"A,D,07:55:00\nA,D,7:5:00\n", "Zeile 2: Ungültige Uhrzeit '7:5:00'."},
        {"A,D\n", "Zeile 1: Erwartet wird von_haltestelle,nach_haltestelle,HH:MM:SS."},
        {",D,08:00:00\n", "Zeile 1: Eine Haltestelle fehlt."},
    };
    for (const auto& [text, meldung] : faelle) {
        try {
            RouterAbfragenLesen(text);
            ADD_FAILURE() << "keine Ausnahme für " << text;
        } catch (const EQdException& e) {
            EXPECT_EQ(e.Message, meldung);
        }
    }
}

TEST(RouterAbfragen, Zusammenfassung) {
    EXPECT_EQ(RouterZusammenfassung({}), "Zusammenfassung: 0 Anfragen");
    std::vector<long long> zeiten;
    for (int i = 1; i <= 20; ++i) zeiten.push_back(21 - i);  // 20 .. 1
    EXPECT_EQ(RouterZusammenfassung(zeiten),
              "Zusammenfassung: 20 Anfragen, Median 10 µs, p95 19 µs, Mittelwert 10.5 µs");
}

// A query file written by one router is read back alike by every other: ids with a comma are quoted.
TEST(RouterAbfragen, TextLiestSichZurueck) {
    const std::vector<TRouterAbfrage> abfragen{{"A", "D", 7 * 3600 + 55 * 60},
                                               {"Markt, Süd", "C", 25 * 3600}};
    const std::string text = RouterAbfragenText(abfragen);
    EXPECT_EQ(text, "A,D,07:55:00\n\"Markt, Süd\",C,25:00:00\n");
    const auto gelesen = RouterAbfragenLesen(text);
    ASSERT_EQ(gelesen.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(gelesen[i].Von, abfragen[i].Von);
        EXPECT_EQ(gelesen[i].Nach, abfragen[i].Nach);
        EXPECT_EQ(gelesen[i].Abfahrt, abfragen[i].Abfahrt);
    }
}

TEST(RouterAbfragen, Kennzahlen) {
    const TRouterZeiten leer = RouterZeitenBerechnen({});
    EXPECT_EQ(leer.Anzahl, 0u);
    EXPECT_EQ(leer.Max, 0);
    // Odd count: the middle value; the largest is the maximum whatever the order.
    const TRouterZeiten z = RouterZeitenBerechnen({5, 300, 1, 2, 4});
    EXPECT_EQ(z.Anzahl, 5u);
    EXPECT_EQ(z.Median, 4);
    EXPECT_EQ(z.P95, 300);
    EXPECT_EQ(z.Max, 300);
    EXPECT_DOUBLE_EQ(z.Mittel, 62.4);
    EXPECT_EQ(ZahlMitPunkt(1234.5678, 2), "1234.57");
}

// A journey that needs more trips than any fixed number of rounds would allow: fifteen short trips one
// after the other arrive long before the one slow direct trip.
TEST(Raptor, OptimumMitFuenfzehnFahrten) {
    TFeedBauer bauer;
    for (int k = 0; k <= 15; ++k)
        bauer.Feed.Haltestellen.push_back(TFeedBauer::Haltestelle("P" + std::to_string(k)));
    for (int k = 0; k < 15; ++k) {
        const std::string id = "K" + std::to_string(k);
        const int ab = 8 * 60 + 10 * k;
        bauer.Feed.Linien.push_back({"L" + id, "1", id, "", 3});
        bauer.Feed.Fahrten.push_back({id, "L" + id, "S", "", 0});
        bauer.Feed.Halte.push_back(
            {id, "P" + std::to_string(k), 1, ab * 60, ab * 60, GtfsRegelmaessig, GtfsRegelmaessig});
        bauer.Feed.Halte.push_back({id, "P" + std::to_string(k + 1), 2, (ab + 5) * 60, (ab + 5) * 60,
                                    GtfsRegelmaessig, GtfsRegelmaessig});
    }
    bauer.Fahrt("Direkt", {{"P0", "08:00", "08:00"}, {"P15", "12:00", "12:00"}});
    const TRaptor router(bauer.Feed, TFeedBauer::Tag);
    TRaptorReise reise;
    const TRouterAntwort e = router.Suchen("P0", "P15", TFeedBauer::Zeit("07:59"), &reise);
    ASSERT_TRUE(e.Gefunden);
    EXPECT_EQ(GtfsZeitText(e.Ankunft), "10:25:00");
    EXPECT_EQ(e.Umstiege, 14);
    ASSERT_EQ(reise.Beine.size(), 15u);
    EXPECT_EQ(reise.Beine[14].FahrtId, "K14");
    EXPECT_EQ(reise.Beine[14].Von, "P14");
    EXPECT_EQ(GtfsZeitText(reise.Beine[14].Ab), "10:20:00");
}

// Walks chain, need no transfer time before or after them; changing between two trips at a stop does.
TEST(Raptor, FusswegeUndUmsteigezeit) {
    TFeedBauer bauer;
    bauer.Haltestellen({"A", "B", "C", "D", "W"})
        .Fahrt("X", {{"A", "08:00", "08:00"}, {"B", "08:10", "08:10"}})
        .Fahrt("Y1", {{"B", "08:12", "08:12"}, {"D", "08:25", "08:25"}})
        .Fahrt("Y2", {{"B", "08:30", "08:30"}, {"D", "08:43", "08:43"}})
        .Fahrt("Z", {{"C", "08:12", "08:12"}, {"D", "08:40", "08:40"}})
        .Umstieg("B", "B", 600)
        .Umstieg("B", "C", 60)
        .Umstieg("W", "B", 120)
        .Umstieg("D", "D", 600);
    const TRaptor router(bauer.Feed, TFeedBauer::Tag);
    TRaptorReise reise;
    TRouterAntwort e = router.Suchen("A", "D", TFeedBauer::Zeit("07:55"), &reise);
    ASSERT_TRUE(e.Gefunden);
    EXPECT_EQ(GtfsZeitText(e.Ankunft), "08:40:00");  // Y1 is gone within B's ten minutes, Y2 is later
    ASSERT_EQ(reise.Beine.size(), 3u);
    EXPECT_EQ(reise.Beine[0].FahrtId, "X");
    EXPECT_TRUE(reise.Beine[1].Fussweg);
    EXPECT_EQ(reise.Beine[1].Von, "B");
    EXPECT_EQ(reise.Beine[1].Nach, "C");
    EXPECT_EQ(GtfsZeitText(reise.Beine[1].Ab), "08:10:00");
    EXPECT_EQ(GtfsZeitText(reise.Beine[1].An), "08:11:00");
    EXPECT_EQ(reise.Beine[2].FahrtId, "Z");
    EXPECT_EQ(e.Umstiege, 1);

    // From W: a walk to B, whose own trips need no transfer time after it: Y1 at 08:12.
    e = router.Suchen("W", "D", TFeedBauer::Zeit("08:08"), &reise);
    ASSERT_TRUE(e.Gefunden);
    EXPECT_EQ(GtfsZeitText(e.Ankunft), "08:25:00");
    ASSERT_EQ(reise.Beine.size(), 2u);
    EXPECT_TRUE(reise.Beine[0].Fussweg);
    EXPECT_EQ(reise.Beine[1].FahrtId, "Y1");
    // Two walks one after the other, W -> B -> C.
    e = router.Suchen("W", "C", TFeedBauer::Zeit("08:00"), &reise);
    ASSERT_TRUE(e.Gefunden);
    EXPECT_EQ(GtfsZeitText(e.Ankunft), "08:03:00");
    ASSERT_EQ(reise.Beine.size(), 2u);
    EXPECT_EQ(reise.Beine[0].Nach, "B");
    EXPECT_EQ(reise.Beine[1].Von, "B");
    EXPECT_EQ(reise.Beine[1].Nach, "C");
    EXPECT_EQ(e.Umstiege, 0);
}

// Arriving at B at 08:10 where changing takes three minutes: walking to C and straight back (two
// one-minute walks) is no way onto the trip leaving B at 08:12; the next one, at 08:30, is taken.
TEST(Raptor, HinUndZurueckGehenUmgehtKeineUmsteigezeit) {
    TFeedBauer bauer;
    bauer.Haltestellen({"A", "B", "C", "D"})
        .Fahrt("X", {{"A", "08:00", "08:00"}, {"B", "08:10", "08:10"}})
        .Fahrt("Y1", {{"B", "08:12", "08:12"}, {"D", "08:20", "08:20"}})
        .Fahrt("Y2", {{"B", "08:30", "08:30"}, {"D", "08:38", "08:38"}})
        .Umstieg("B", "B", 180)
        .Umstieg("B", "C", 60)
        .Umstieg("C", "B", 60);
    const TRaptor router(bauer.Feed, TFeedBauer::Tag);
    TRaptorReise reise;
    const TRouterAntwort e = router.Suchen("A", "D", TFeedBauer::Zeit("07:55"), &reise);
    ASSERT_TRUE(e.Gefunden);
    EXPECT_EQ(GtfsZeitText(e.Ankunft), "08:38:00");
    ASSERT_EQ(reise.Beine.size(), 2u);
    EXPECT_EQ(reise.Beine[1].FahrtId, "Y2");
    // Starting at C, the walk to B and the first trip there are fine (the walk began at C).
    const TRouterAntwort vonC = router.Suchen("C", "D", TFeedBauer::Zeit("08:10"));
    ASSERT_TRUE(vonC.Gefunden);
    EXPECT_EQ(GtfsZeitText(vonC.Ankunft), "08:20:00");
}

TEST(Raptor, ReiseAufDemHandFeed) {
    const TRaptor router(Feed(), 20261014);
    TRaptorReise reise;
    const TRouterAntwort e = router.Suchen("A", "D", GtfsZeitLesen("07:55:00"), &reise);
    ASSERT_TRUE(e.Gefunden);
    ASSERT_EQ(reise.Beine.size(), 2u);
    EXPECT_EQ(reise.Beine[0].FahrtId, "T1");
    EXPECT_EQ(reise.Beine[0].LinieId, "R1");
    EXPECT_EQ(reise.Beine[0].Von, "A");
    EXPECT_EQ(reise.Beine[0].Nach, "B");
    EXPECT_EQ(GtfsZeitText(reise.Beine[0].Ab), "08:00:00");
    EXPECT_EQ(GtfsZeitText(reise.Beine[0].An), "08:10:00");
    EXPECT_EQ(reise.Beine[1].FahrtId, "U2");
    EXPECT_EQ(reise.Beine[1].LinieId, "R2");
    EXPECT_EQ(GtfsZeitText(reise.Beine[1].Ab), "08:20:00");
    EXPECT_EQ(GtfsZeitText(reise.Beine[1].An), "08:35:00");
    // Nothing found, or the start itself: no leg.
    EXPECT_FALSE(router.Suchen("D", "A", GtfsZeitLesen("08:00:00"), &reise).Gefunden);
    EXPECT_TRUE(reise.Beine.empty());
}
