// Reading and writing GTFS feeds: the CSV form (quotes, line ends, byte-order mark), the hand-written
// feed read in full, a feed written and read back, and a clear German message for every fault of a
// damaged feed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/system/Fehler.h"
#include "tests/common/TempOrdner.h"
#include "tests/tools/HandFeed.h"
#include "tools/gtfs/GtfsCsv.h"
#include "tools/gtfs/GtfsFeed.h"

namespace {

// The hand feed copied into a folder with one file replaced.
class FeedKopie {
public:
    // Builds a temp folder holding the eight hand-feed files, copied from QdGtfsHandfeed, except
    // the file named by datei, which gets inhalt instead. With the default empty datei no name
    // matches, so all eight are copied unchanged.
    explicit FeedKopie(const std::string& datei = {}, const std::string& inhalt = {}) {
        for (const char* name : {"agency.txt", "stops.txt", "routes.txt", "trips.txt", "stop_times.txt",
                                 "calendar.txt", "calendar_dates.txt", "transfers.txt"}) {
            const std::string n = name;
            if (n == datei) {
                // Empty inhalt means the file is not written at all, so the folder lacks it; the
                // DateiFehlt case relies on this.
                if (!inhalt.empty()) ordner.Schreiben(n, inhalt);
                continue;
            }
            // Opened in binary so line ends and any byte-order mark reach the copy byte for byte;
            // istreambuf_iterator reads the whole file into one string.
            std::ifstream in(std::filesystem::path(QdGtfsHandfeed) / n, std::ios::binary);
            ordner.Schreiben(n, std::string(std::istreambuf_iterator<char>(in), {}));
        }
    }
    // Returns the message of the EQdException thrown while reading the folder. If reading
    // succeeds, it returns "keine Meldung", which holds none of the expected texts, so a defect
    // case then fails and prints it.
    std::string Meldung() const {
        try {
            // The feed read here is thrown away; only whether and how reading fails matters.
            GtfsFeedLesen(ordner.Text());
        } catch (const EQdException& e) {
            return e.Message;
        }
        return "keine Meldung";
    }
    // The folder lives as long as the FeedKopie; tests that read it themselves pass ordner.Text()
    // as the path.
    TempOrdner ordner;
};

}  // namespace

TEST(GtfsCsv, FelderMitAnfuehrungszeichen) {
    // CsvFeld quotes a field only when needed: for a comma, a quote or a line break. Inner quotes
    // are doubled, so der "Rabe" becomes the quoted text der ""Rabe"".
    EXPECT_EQ(CsvFeld("Anger"), "Anger");
    EXPECT_EQ(CsvFeld("Anger, Nord"), "\"Anger, Nord\"");
    EXPECT_EQ(CsvFeld("der \"Rabe\""), "\"der \"\"Rabe\"\"\"");
    EXPECT_EQ(CsvFeld("zwei\nZeilen"), "\"zwei\nZeilen\"");
    // Fields are joined by commas and the row ends in CR LF; the empty last field leaves a
    // trailing comma before it.
    EXPECT_EQ(CsvZeile({"a", "b,c", ""}), "a,\"b,c\",\r\n");

    const std::vector<std::string> felder{"x", "Anger, Nord", "der \"Rabe\"", "zwei\r\nZeilen", ""};
    // The text starts with a UTF-8 byte-order mark, the head ends in CR LF and the row is followed
    // by an extra "\n". Anzahl() must still be 1, so a bare line end after the last row is not
    // counted as a row.
    const TGtfsTabelle t = TGtfsTabelle::AusText("t.txt",
                                                 "\xEF\xBB\xBF"
                                                 "a,b,c,d,e\r\n" +
                                                     CsvZeile(felder) + "\n");
    ASSERT_EQ(t.Kopf.size(), 5u);
    EXPECT_EQ(t.Kopf[0], "a");  // the byte-order mark is skipped
    ASSERT_EQ(t.Anzahl(), 1u);
    // The field with CR LF inside quotes comes back intact, so line breaks inside quotes are
    // content, not row ends.
    EXPECT_EQ(t.Zeilen[0], felder);
    EXPECT_EQ(t.Feld(0, t.Spalte("e", true)), "");
    // With false as the second argument, a column missing from the head gives -1.
    EXPECT_EQ(t.Spalte("f", false), -1);
}

TEST(GtfsCsv, ZeitenUndDaten) {
    // Times become seconds after midnight. A one-digit hour is accepted, but minutes and seconds
    // need two digits, which is why "8:5:00" below is refused.
    EXPECT_EQ(GtfsZeitLesen("08:05:09"), 8 * 3600 + 5 * 60 + 9);
    EXPECT_EQ(GtfsZeitLesen("8:05:09"), 8 * 3600 + 5 * 60 + 9);
    // Hours past 24 are valid for trips after midnight: 25:30:00 gives 91800; "48:00:00" below is
    // already refused.
    EXPECT_EQ(GtfsZeitLesen("25:30:00"), 25 * 3600 + 30 * 60);
    for (const char* falsch :
         {"", "8:5:00", "08:60:00", "08:00", "08:00:00x", "-1:00:00", "48:00:00", "ab:cd:ef"})
        EXPECT_EQ(GtfsZeitLesen(falsch), -1) << falsch;
    // 90061 seconds prints as 25:01:01; the hour is not wrapped at 24.
    EXPECT_EQ(GtfsZeitText(25 * 3600 + 61), "25:01:01");
    EXPECT_EQ(GtfsDatumLesen("20261014"), 20261014);
    // Exactly eight digits, and month and day must exist: 20260230 fails because February has no
    // 30th.
    for (const char* falsch : {"2026104", "20261314", "20260230", "2026-10-14"})
        EXPECT_EQ(GtfsDatumLesen(falsch), -1) << falsch;
    // With Wednesday giving 2, the count starts at 0 on Monday.
    EXPECT_EQ(GtfsWochentag(20261014), 2);  // Wednesday
}

TEST(GtfsFeed, HandFeedGelesen) {
    const TGtfsFeed feed = GtfsFeedLesen(HandFeedOrdner());
    ASSERT_EQ(feed.Agenturen.size(), 1u);
    EXPECT_EQ(feed.Agenturen[0].Name, "Verkehrsbetrieb \"Rabe\", Nord");
    ASSERT_EQ(feed.Haltestellen.size(), 5u);
    EXPECT_EQ(feed.Haltestellen[1].Name,
              "Brunnenstra\xC3\x9F"
              "e");  // UTF-8 as in the file
    EXPECT_DOUBLE_EQ(feed.Haltestellen[1].Breite, 52.521);
    EXPECT_EQ(feed.Fahrten.size(), 7u);
    ASSERT_EQ(feed.Halte.size(), 17u);
    EXPECT_EQ(feed.Halte[4].HaltestelleId, "B");  // T2 at B
    // This stop time lets passengers board but not alight.
    EXPECT_EQ(feed.Halte[4].Ausstieg, GtfsKeinHalt);
    EXPECT_EQ(feed.Halte[4].Einstieg, GtfsRegelmaessig);
    // 24:30:00 stays 88200 seconds, past the day's end.
    EXPECT_EQ(feed.Halte[8].Ankunft, 24 * 3600 + 30 * 60);
    // TGtfsDienste joins the calendar.txt weekdays and period with the exceptions in
    // calendar_dates.txt; 20261017 is a Saturday.
    const TGtfsDienste dienste(feed);
    EXPECT_TRUE(dienste.Verkehrt("WT", 20261014));
    EXPECT_FALSE(dienste.Verkehrt("WT", 20261017));
    EXPECT_FALSE(dienste.Verkehrt("WT", 20261225));  // removed by calendar_dates.txt
    EXPECT_TRUE(dienste.Verkehrt("SA", 20261017));
    EXPECT_FALSE(dienste.Verkehrt("SA", 20270102));  // after the period
    ASSERT_EQ(feed.Umstiege.size(), 2u);
    EXPECT_EQ(feed.Umstiege[1].Mindestzeit, 120);
}

// The feed is written to a second temp folder and read back. Names, departures and alighting rules
// must match exactly; longitudes only within 1e-7, since they pass through text.
TEST(GtfsFeed, GeschriebenUndWiederGelesen) {
    const TGtfsFeed feed = GtfsFeedLesen(HandFeedOrdner());
    TempOrdner ziel;
    GtfsFeedSchreiben(ziel.Text(), feed);
    const TGtfsFeed zurueck = GtfsFeedLesen(ziel.Text());
    EXPECT_EQ(zurueck.Agenturen[0].Name, feed.Agenturen[0].Name);
    ASSERT_EQ(zurueck.Haltestellen.size(), feed.Haltestellen.size());
    for (std::size_t i = 0; i < feed.Haltestellen.size(); ++i) {
        EXPECT_EQ(zurueck.Haltestellen[i].Name, feed.Haltestellen[i].Name);
        EXPECT_NEAR(zurueck.Haltestellen[i].Laenge, feed.Haltestellen[i].Laenge, 1e-7);
    }
    ASSERT_EQ(zurueck.Halte.size(), feed.Halte.size());
    for (std::size_t i = 0; i < feed.Halte.size(); ++i) {
        EXPECT_EQ(zurueck.Halte[i].FahrtId, feed.Halte[i].FahrtId);
        EXPECT_EQ(zurueck.Halte[i].Abfahrt, feed.Halte[i].Abfahrt);
        EXPECT_EQ(zurueck.Halte[i].Ausstieg, feed.Halte[i].Ausstieg);
    }
    EXPECT_EQ(zurueck.Kalender.size(), 2u);
    EXPECT_EQ(zurueck.KalenderDaten.size(), 1u);
    EXPECT_EQ(zurueck.Umstiege.size(), 2u);
}

namespace {

// One row of the defect table; Meldung need only appear somewhere in the thrown message, not be
// the whole of it.
struct DefektFall {
    const char* Name;
    const char* Datei;
    const char* Inhalt;  // empty: the file is missing
    const char* Meldung;
};

// Lets gtest show a failing case by its name rather than dumping the struct's bytes.
void PrintTo(const DefektFall& fall, std::ostream* os) {
    *os << fall.Name;
}

class DefekterFeed : public ::testing::TestWithParam<DefektFall> {};

}  // namespace

TEST_P(DefekterFeed, KlareMeldung) {
    const DefektFall& fall = GetParam();
    const FeedKopie kopie(fall.Datei, fall.Inhalt);
    const std::string meldung = kopie.Meldung();
    EXPECT_NE(meldung.find(fall.Meldung), std::string::npos) << meldung;
}

// Each case's Name becomes its test name, so names must be unique identifiers. Row numbers in the
// messages count the head as row 1, so the first data row is Zeile 2. A departure one or two
// minutes before the arrival is still refused, so there is no tolerance. The backward-time message
// carries no file or row prefix and is matched as a part.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, DefekterFeed,
    ::testing::Values(
        DefektFall{"DateiFehlt", "stops.txt", "", "Die Datei stops.txt fehlt im Feed "},
        DefektFall{"SpalteFehlt", "stops.txt", "stop_name,stop_lat,stop_lon\nAnger,52.5,13.4\n",
                   "stops.txt: Die Spalte 'stop_id' fehlt."},
        DefektFall{"UngueltigeUhrzeit", "stop_times.txt",
                   "trip_id,arrival_time,departure_time,stop_id,stop_sequence\nT1,08:00:00,08:00:00,A,1\n"
                   "T1,8:7:00,08:10:00,B,2\n",
                   "stop_times.txt, Zeile 3: Ungültige Uhrzeit '8:7:00' in der Spalte 'arrival_time' "
                   "(erwartet HH:MM:SS)."},
        DefektFall{"AbfahrtVorAnkunft", "stop_times.txt",
                   "trip_id,arrival_time,departure_time,stop_id,stop_sequence\nT1,08:05:00,08:00:00,A,1\n",
                   "stop_times.txt, Zeile 2: Die Abfahrt liegt vor der Ankunft."},
        DefektFall{"AbfahrtEineMinuteVorAnkunft", "stop_times.txt",
                   "trip_id,arrival_time,departure_time,stop_id,stop_sequence\nT1,08:01:00,08:00:00,A,1\n",
                   "stop_times.txt, Zeile 2: Die Abfahrt liegt vor der Ankunft."},
        DefektFall{"AbfahrtZweiMinutenVorAnkunft", "stop_times.txt",
                   "trip_id,arrival_time,departure_time,stop_id,stop_sequence\nT1,08:02:00,08:00:00,A,1\n",
                   "stop_times.txt, Zeile 2: Die Abfahrt liegt vor der Ankunft."},
        DefektFall{"ZeitLaeuftRueckwaerts", "stop_times.txt",
                   "trip_id,arrival_time,departure_time,stop_id,stop_sequence\nT1,08:05:00,08:05:00,A,1\n"
                   "T1,08:00:00,08:00:00,B,2\n",
                   "Die Fahrt 'T1' kommt an stop_sequence 2 früher an, als sie vorher abfährt."},
        DefektFall{"UnbekannteHaltestelle", "stop_times.txt",
                   "trip_id,arrival_time,departure_time,stop_id,stop_sequence\nT1,08:00:00,08:00:00,X,1\n",
                   "stop_times.txt, Zeile 2: Unbekannte stop_id 'X'."},
        DefektFall{"UnbekannteFahrt", "stop_times.txt",
                   "trip_id,arrival_time,departure_time,stop_id,stop_sequence\nT9,08:00:00,08:00:00,A,1\n",
                   "Unbekannte trip_id 'T9'."},
        DefektFall{"UngueltigesDatum", "calendar.txt",
                   "service_id,monday,tuesday,wednesday,thursday,friday,saturday,sunday,start_date,end_date\n"
                   "WT,1,1,1,1,1,0,0,20260101,20261331\n",
                   "calendar.txt, Zeile 2: Ungültiges Datum '20261331' in der Spalte 'end_date' (erwartet "
                   "JJJJMMTT)."},
        DefektFall{"OffenesAnfuehrungszeichen", "routes.txt",
                   "route_id,agency_id,route_short_name,route_long_name,route_type\nR1,VB,\"1,x,3\n",
                   "routes.txt, Zeile 2: Ein Anführungszeichen wird nicht geschlossen."},
        DefektFall{"ZuVieleFelder", "routes.txt",
                   "route_id,agency_id,route_short_name,route_long_name,route_type\nR1,VB,1,x,3,9\n",
                   "routes.txt, Zeile 2: 6 Felder, aber nur 5 Spalten im Kopf."},
        DefektFall{"UnbekannteLinie", "trips.txt", "route_id,service_id,trip_id\nR7,WT,T1\n",
                   "trips.txt, Zeile 2: Unbekannte route_id 'R7'."},
        DefektFall{"DoppelteHaltestelle", "stops.txt", "stop_id,stop_name\nA,x\nA,y\n",
                   "stops.txt, Zeile 3: Die stop_id 'A' kommt doppelt vor."},
        DefektFall{"UngueltigerWert", "routes.txt",
                   "route_id,agency_id,route_short_name,route_long_name,route_type\nR1,VB,1,x,Bus\n",
                   "routes.txt, Zeile 2: Der Wert 'Bus' in der Spalte 'route_type' ist ungültig."}),
    [](const auto& info) { return std::string(info.param.Name); });

// Real feeds carry transfers for stops of other feeds: such a row is left out with one warning each, the
// rest of the feed is read.
TEST(GtfsFeed, UmstiegMitUnbekannterHaltestelleUebergangen) {
    // Row 2 (B,B) and row 4 (C,E) are kept; rows 3 and 5 name the unknown stops X and Y and are
    // skipped, each with its own warning, while reading goes on. In stop_times.txt an unknown
    // stop_id is fatal instead.
    const FeedKopie kopie("transfers.txt",
                          "from_stop_id,to_stop_id,transfer_type,min_transfer_time\n"
                          "B,B,2,300\nX,C,2,60\nC,E,2,120\nC,Y,2,60\n");
    const TGtfsFeed feed = GtfsFeedLesen(kopie.ordner.Text());
    ASSERT_EQ(feed.Umstiege.size(), 2u);
    EXPECT_EQ(feed.Umstiege[1].Nach, "E");
    EXPECT_EQ(feed.Warnungen,
              (std::vector<std::string>{
                  "transfers.txt, Zeile 3: Unbekannte stop_id 'X'; die Zeile wird übergangen.",
                  "transfers.txt, Zeile 5: Unbekannte stop_id 'Y'; die Zeile wird übergangen."}));
    // The hand feed itself must read without any warning.
    EXPECT_TRUE(GtfsFeedLesen(HandFeedOrdner()).Warnungen.empty());
}
