// A feed whose times have seconds, as real feeds have them, imported into whole minutes: every journey the
// planner offers can be ridden as the feed runs (no change and no walk shorter than the feed allows), and
// the reference router, reading the same feed, sees the planner's minutes. Drawn (---- tram or bus,
// .... walk):
//
//     tram T1, T2   A ---- B ---- C ---- D
//                          |      |:
//     bus U                E      | :.... W ---- Z   bus V
//                                 |
//     bus X                       Y
//
//   T1  A 08:00, B 08:05:30, C 08:10:30 (arrival) 08:11:30 (departure), D 08:15:30; T2 twenty minutes later
//   U   from B at 08:05, 08:25, 08:45 to E (7 minutes)
//   V   from W at 08:11, 08:31, 08:51 to Z (9 minutes); C to W on foot in 31 seconds
//   X   from C at 08:11, 08:31, 08:51 to Y (7 minutes); changing at C takes a minute
//
// With the seconds cut off, the tram reached B at 08:05 and met U at 08:05 (30 s before it arrives), and
// reached C at 08:10, a minute after which X left and the walk reached W (30 s and 1 s short).
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/raptor/Raptor.h"
#include "bench/vergleich/PlanerLauf.h"
#include "foundation/zeit/DatumZeit.h"
#include "tests/common/TempOrdner.h"
#include "tests/tools/FeedBauer.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "tools/gtfs/GtfsExport.h"
#include "tools/gtfs/GtfsFeed.h"
#include "tools/gtfs/GtfsHaltestellenIds.h"
#include "tools/gtfs/GtfsImport.h"
#include "tools/gtfs/GtfsMinuten.h"
#include "tools/qdtool/PlanerAbfrage.h"
#include "tools/qdtool/SystemLaden.h"

namespace {

TGtfsFeed SekundenFeed() {
    TFeedBauer b;
    b.Haltestellen({"A", "B", "C", "D", "E", "W", "Z", "Y"});
    b.Fahrt("T1", {{"A", "08:00", "08:00"},
                   {"B", "08:05:30", "08:05:30"},
                   {"C", "08:10:30", "08:11:30"},
                   {"D", "08:15:30", "08:15:30"}});
    b.Fahrt("T2", {{"A", "08:20", "08:20"},
                   {"B", "08:25:30", "08:25:30"},
                   {"C", "08:30:30", "08:31:30"},
                   {"D", "08:35:30", "08:35:30"}});
    for (const char* ab : {"08:05", "08:25", "08:45"}) {
        const int m = TFeedBauer::Zeit(ab) / 60;
        const auto hhmm = [](int minuten) { return GtfsZeitText(minuten * 60).substr(0, 5); };
        const std::string weiter = hhmm(m + 6), z = hhmm(m + 15), y = hhmm(m + 13), e = hhmm(m + 7);
        b.Fahrt(std::string("U") + ab, {{"B", ab, ab}, {"E", e.c_str(), e.c_str()}});
        b.Fahrt(std::string("V") + ab, {{"W", weiter.c_str(), weiter.c_str()}, {"Z", z.c_str(), z.c_str()}});
        b.Fahrt(std::string("X") + ab, {{"C", weiter.c_str(), weiter.c_str()}, {"Y", y.c_str(), y.c_str()}});
    }
    b.Umstieg("C", "W", 31).Umstieg("C", "C", 60);
    return b.Feed;
}

// Why a journey of the planner cannot be ridden as the feed runs (empty when it can): each ride is found
// in the feed by its stops and its minutes (within the minute either side), each walk by its stops.
class TFeedPruefung {
public:
    explicit TFeedPruefung(const TGtfsFeed& feed) : FFeed(feed) {
        FIds = HaltestellenIdsBilden(*Haltestellen);
    }

    std::string Gruende(const TPlanerReise& reise, int abfahrt) const {
        std::string gruende;
        int bereit = abfahrt;  // seconds: when the traveller can go on
        bool nachFahrt = false;
        for (const TPlanerBein& bein : reise.Beine) {
            const std::string von = FIds.at(bein.Von), nach = FIds.at(bein.Nach);
            if (bein.VMittel == vmFussweg) {
                bereit += Fussweg(von, nach);
                nachFahrt = false;
                continue;
            }
            int ab = -1, an = -1;
            if (!Fahrt(von, bein.Ab, nach, bein.An, ab, an)) {
                gruende += " keine Fahrt " + von + " " + std::to_string(bein.Ab) + " - " + nach;
                continue;
            }
            const int umstieg = nachFahrt ? Umsteigezeit(von) : 0;
            if (ab < bereit + umstieg)
                gruende += " in " + von + " " + std::to_string(bereit + umstieg - ab) + " s zu kurz";
            bereit = an;
            nachFahrt = true;
        }
        return gruende;
    }

private:
    bool Fahrt(const std::string& von, int abMinute, const std::string& nach, int anMinute, int& ab,
               int& an) const {
        for (std::size_t i = 0; i < FFeed.Halte.size(); ++i) {
            const TGtfsHalt& h = FFeed.Halte[i];
            if (h.HaltestelleId != von || h.Abfahrt <= 60 * (abMinute - 1) ||
                h.Abfahrt >= 60 * (abMinute + 1))
                continue;
            for (std::size_t j = i + 1; j < FFeed.Halte.size() && FFeed.Halte[j].FahrtId == h.FahrtId; ++j) {
                const TGtfsHalt& z = FFeed.Halte[j];
                if (z.HaltestelleId == nach && z.Ankunft > 60 * (anMinute - 1) &&
                    z.Ankunft < 60 * (anMinute + 1)) {
                    ab = h.Abfahrt;
                    an = z.Ankunft;
                    return true;
                }
            }
        }
        return false;
    }
    int Fussweg(const std::string& von, const std::string& nach) const {
        for (const TGtfsUmstieg& u : FFeed.Umstiege)
            if (u.Von == von && u.Nach == nach) return u.Mindestzeit;
        ADD_FAILURE() << "kein Fußweg " << von << " - " << nach;
        return 0;
    }
    int Umsteigezeit(const std::string& halt) const {
        for (const TGtfsUmstieg& u : FFeed.Umstiege)
            if (u.Von == halt && u.Nach == halt) return u.Mindestzeit;
        return 0;
    }

    const TGtfsFeed& FFeed;
    std::unordered_map<std::int32_t, std::string> FIds;
};

class SekundenImFeed : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ordner = std::make_unique<TempOrdner>();
        feed = std::make_unique<TGtfsFeed>(SekundenFeed());
        GtfsImportieren(*feed, ordner->Pfad().string());
        system = std::make_unique<TSystemLaden>(ordner->Text());
        minuten = std::make_unique<TGtfsFeed>(*feed);
        GtfsAufMinuten(*minuten);
        exportiert = std::make_unique<TGtfsFeed>(GtfsExportieren(Tag()));
    }
    static void TearDownTestSuite() {
        exportiert.reset();
        minuten.reset();
        system.reset();
        feed.reset();
        ordner.reset();
    }

    static TDateTime Tag() { return DatumKodieren(2026, 10, 14); }

    static inline std::unique_ptr<TempOrdner> ordner;
    // The feed with its seconds, the same feed on the minutes of the import, and the export of the day.
    static inline std::unique_ptr<TGtfsFeed> feed, minuten, exportiert;
    static inline std::unique_ptr<TSystemLaden> system;
};

struct TMinutenFall {
    const char* Name;
    const char* Nach;
    const char* Ankunft;  // the earliest arrival as the feed runs, on the whole minute (rounded up)
};

void PrintTo(const TMinutenFall& fall, std::ostream* os) {
    *os << fall.Name;
}

class SekundenAbfrage : public SekundenImFeed, public ::testing::WithParamInterface<TMinutenFall> {};

}  // namespace

// Every journey of the lists of methods A and A+B from A at 08:00 rides the feed as it runs, and the
// earliest of them arrives when the feed's earliest arrival does. The reference router gives the same
// arrival reading the feed on the import's minutes, and reading the export of the imported system.
TEST_P(SekundenAbfrage, JedeReiseFaehrtWieDerFeed) {
    const TMinutenFall& fall = GetParam();
    const TFeedPruefung pruefung(*feed);
    const int abfahrt = TFeedBauer::Zeit("08:00");
    for (const bool methodeB : {false, true}) {
        const TWiederholbarerPlanerLauf lauf(Tag());
        TPlanerAbfrage planer(Tag(), true, methodeB, 50);
        const TPlanerAntwort antwort =
            planer.Suchen(planer.Haltestelle("A"), planer.Haltestelle(fall.Nach), abfahrt);
        ASSERT_TRUE(antwort.Gefunden) << methodeB;
        EXPECT_EQ(GtfsZeitText(antwort.Ankunft), fall.Ankunft) << (methodeB ? "A+B" : "A");
        for (std::size_t i = 0; i < antwort.Reisen.size(); ++i)
            EXPECT_EQ(pruefung.Gruende(antwort.Reisen[i], abfahrt), "")
                << (methodeB ? "A+B" : "A") << ", Reise " << i + 1;
    }
    for (const TGtfsFeed* f : {minuten.get(), exportiert.get()}) {
        const TRouterAntwort referenz = TRaptor(*f, TFeedBauer::Tag).Suchen("A", fall.Nach, abfahrt);
        ASSERT_TRUE(referenz.Gefunden);
        EXPECT_EQ(GtfsZeitText(referenz.Ankunft), fall.Ankunft) << (f == minuten.get() ? "Feed" : "Export");
    }
}

INSTANTIATE_TEST_SUITE_P(Feed, SekundenAbfrage,
                         ::testing::Values(
                             // T1 reaches B at 08:05:30: U at 08:05 is gone, U at 08:25 is taken.
                             TMinutenFall{"UmstiegNachAnkunftZurHalbenMinute", "E", "08:32:00"},
                             // T1 reaches C at 08:10:30, W on foot at 08:11:01: V at 08:11 is gone.
                             TMinutenFall{"FusswegNachAnkunftZurHalbenMinute", "Z", "08:40:00"},
                             // Changing at C takes a minute: X at 08:11 is gone, X at 08:31 is taken.
                             TMinutenFall{"UmsteigezeitNachAnkunftZurHalbenMinute", "Y", "08:38:00"},
                             // T1 reaches D at 08:15:30.
                             TMinutenFall{"AnkunftZurHalbenMinute", "D", "08:16:00"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// T1 passes B within a minute (08:05:30): the plan has it arrive at 08:06 and leave at 08:05, the minutes
// at which neither alighting nor boarding is earlier than the feed allows; the export writes the half
// minute between them (a departure before its arrival is no GTFS), the files read back alike, and on
// minutes they give the plan's two again. It waits at C from 08:10:30 to 08:11:30: 08:11 both.
TEST_F(SekundenImFeed, ExportDerMinutenDesPlaners) {
    std::vector<const TGtfsHalt*> t1;
    for (const TGtfsHalt& h : exportiert->Halte)
        if (h.FahrtId == GtfsFahrtId("T1H", 1, 1)) t1.push_back(&h);
    ASSERT_EQ(t1.size(), 4u);
    const auto zeiten = [](const TGtfsHalt& h) {
        return h.HaltestelleId + " " + GtfsZeitText(h.Ankunft) + " " + GtfsZeitText(h.Abfahrt) + " " +
               std::to_string(h.Einstieg) + std::to_string(h.Ausstieg);
    };
    EXPECT_EQ(zeiten(*t1[0]), "A 08:00:00 08:00:00 00");
    EXPECT_EQ(zeiten(*t1[1]), "B 08:05:30 08:05:30 00");
    EXPECT_EQ(zeiten(*t1[2]), "C 08:11:00 08:11:00 00");
    EXPECT_EQ(zeiten(*t1[3]), "D 08:16:00 08:16:00 00");

    const TempOrdner ablage;
    GtfsFeedSchreiben(ablage.Text(), *exportiert);
    const TGtfsFeed gelesen = GtfsFeedLesen(ablage.Text());
    ASSERT_EQ(gelesen.Halte.size(), exportiert->Halte.size());
    for (std::size_t i = 0; i < gelesen.Halte.size(); ++i)
        EXPECT_EQ(zeiten(gelesen.Halte[i]), zeiten(exportiert->Halte[i])) << i;
    const TGtfsFeed minuten = GtfsFeedInMinutenLesen(ablage.Text());
    std::vector<std::string> t1Minuten;
    for (const TGtfsHalt& h : minuten.Halte)
        if (h.FahrtId == GtfsFahrtId("T1H", 1, 1)) t1Minuten.push_back(zeiten(h));
    EXPECT_EQ(t1Minuten, (std::vector<std::string>{"A 08:00:00 08:00:00 00", "B 08:06:00 08:05:00 00",
                                                   "C 08:11:00 08:11:00 00", "D 08:16:00 08:16:00 00"}));
}
