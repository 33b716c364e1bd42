// The feed made like a real one (EchtFeed.h): it imports with one warning, the system loads without a
// message, the export hands the reference router the footpaths and waits as the planner has them, and
// the planner's earliest arrivals are the reference's on queries over the whole town, by method A, B and
// both; the differences that remain are named by their class.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "bench/raptor/Raptor.h"
#include "bench/vergleich/GoldenDatei.h"
#include "bench/vergleich/PlanerLauf.h"
#include "bench/vergleich/Unterschiede.h"
#include "foundation/zeit/DatumZeit.h"
#include "planner/methode_a/KnotenIndex.h"
#include "tests/common/TempOrdner.h"
#include "tests/tools/EchtFeed.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "tools/gtfs/GtfsExport.h"
#include "tools/gtfs/GtfsFeed.h"
#include "tools/gtfs/GtfsHaltestellenIds.h"
#include "tools/gtfs/GtfsImport.h"
#include "tools/qdtool/PlanerAbfrage.h"
#include "tools/qdtool/SystemLaden.h"

namespace {

constexpr int Mittwoch = 20261014;

class EchtFeed : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ordner = std::make_unique<TempOrdner>();
        quelle = std::make_unique<TGtfsFeed>(GtfsFeedLesen(EchtFeedOrdner()));
        ergebnis = GtfsImportieren(*quelle, ordner->Pfad().string());
        system = std::make_unique<TSystemLaden>(ordner->Text());
        tag = DatumKodieren(2026, 10, 14);
        feed = std::make_unique<TGtfsFeed>(GtfsExportieren(tag));
        raptor = std::make_unique<TRaptor>(*feed, Mittwoch);
    }
    static void TearDownTestSuite() {
        raptor.reset();
        feed.reset();
        system.reset();
        ordner.reset();
        quelle.reset();
    }

    // The export's transfer of type 2 from von to nach in seconds; -1 when there is none.
    static int Umstieg(const std::string& von, const std::string& nach) {
        for (const TGtfsUmstieg& u : feed->Umstiege)
            if (u.Von == von && u.Nach == nach && u.Art == 2) return u.Mindestzeit;
        return -1;
    }

    static inline std::unique_ptr<TempOrdner> ordner;
    static inline std::unique_ptr<TGtfsFeed> quelle, feed;
    static inline TGtfsImportErgebnis ergebnis;
    static inline std::unique_ptr<TSystemLaden> system;
    static inline TDateTime tag = 0;
    static inline std::unique_ptr<TRaptor> raptor;
};

}  // namespace

TEST_F(EchtFeed, ImportMitEinerWarnung) {
    ASSERT_EQ(quelle->Warnungen.size(), 1u);
    EXPECT_EQ(quelle->Warnungen[0],
              "transfers.txt, Zeile 11: Unbekannte stop_id 'S_OST'; die Zeile wird übergangen.");
    EXPECT_EQ(ergebnis.Haltestellen, 11);  // the station S_HBF serves nothing
    EXPECT_EQ(ergebnis.Linien, 5);         // 10, 20, RE3 and the two patterns of N4
    EXPECT_EQ(ergebnis.Fusswege, 4);       // HBF1-HBF2, HBF2-MARKT, PARK-BAD, KLIN-SCHU
    EXPECT_EQ(ergebnis.Ausgelassen, 0);
    EXPECT_TRUE(ergebnis.KnotenDateien);
}

TEST_F(EchtFeed, LaedtOhneMeldung) {
    EXPECT_TRUE(system->Meldungen.empty()) << system->Meldungen.front();
}

// What the reference gets: the footpaths of the footpath plans in the walking minutes of the feed, one
// transfer time per stop as the planner applies it (the rules of HBF1 and MARKT, 0 minutes elsewhere, as
// the feed gives no row there), no walk between the platforms other than the footpaths.
TEST_F(EchtFeed, ExportDerFusswegeUndUmsteigezeiten) {
    EXPECT_EQ(Umstieg("HBF1", "HBF2"), 180);
    EXPECT_EQ(Umstieg("HBF2", "HBF1"), 180);
    EXPECT_EQ(Umstieg("HBF2", "MARKT"), 420);
    EXPECT_EQ(Umstieg("MARKT", "HBF2"), -1);
    EXPECT_EQ(Umstieg("PARK", "BAD"), 300);
    EXPECT_EQ(Umstieg("BAD", "PARK"), 360);
    EXPECT_EQ(Umstieg("KLIN", "SCHU"), 240);
    EXPECT_EQ(Umstieg("HBF1", "HBF1"), 240);
    EXPECT_EQ(Umstieg("MARKT", "MARKT"), 120);
    EXPECT_EQ(Umstieg("RATH", "RATH"), 0);
    int fusswege = 0;
    for (const TGtfsUmstieg& u : feed->Umstiege) fusswege += u.Von != u.Nach;
    EXPECT_EQ(fusswege, 7);
}

// A wait becomes the arrival and the departure of one stop time again.
TEST_F(EchtFeed, ExportDesAufenthalts) {
    const auto fahrt = [](const std::string& linie, int nummer) -> std::vector<const TGtfsHalt*> {
        std::vector<const TGtfsHalt*> halte;
        for (const TGtfsHalt& h : feed->Halte)
            if (h.FahrtId == GtfsFahrtId(linie, 1, nummer)) halte.push_back(&h);
        return halte;
    };
    const auto bus = fahrt("10H", 1);  // 06:00 from HBF2, waits at RATH
    ASSERT_EQ(bus.size(), 5u);
    EXPECT_EQ(bus[2]->HaltestelleId, "RATH");
    EXPECT_EQ(GtfsZeitText(bus[2]->Ankunft), "06:07:00");
    EXPECT_EQ(GtfsZeitText(bus[2]->Abfahrt), "06:08:00");
    EXPECT_EQ(GtfsZeitText(bus[3]->Ankunft), "06:13:00");
    const auto zug = fahrt("RE3H", 1);  // 05:30 from DORF, waits at HBF1
    ASSERT_EQ(zug.size(), 3u);
    EXPECT_EQ(GtfsZeitText(zug[1]->Ankunft), "05:45:00");
    EXPECT_EQ(GtfsZeitText(zug[1]->Abfahrt), "05:49:00");
}

namespace {

struct VergleichsFall {
    const char* Name;
    const char* Von;
    const char* Nach;
    const char* Abfahrt;
    const char* Ankunft;  // the reference's earliest arrival, worked out by hand
};

void PrintTo(const VergleichsFall& fall, std::ostream* os) {
    *os << fall.Name;
}

class PlanerGegenReferenz : public EchtFeed, public ::testing::WithParamInterface<VergleichsFall> {
protected:
    // The planner's answer by the methods, and the report of the difference when there is one.
    std::string Vergleichen(bool a, bool b, TRouterAntwort& referenz) const {
        const VergleichsFall& fall = GetParam();
        const TRouterAbfrage abfrage{fall.Von, fall.Nach, GtfsZeitLesen(fall.Abfahrt)};
        TRaptorReise reise;
        referenz = raptor->Suchen(abfrage.Von, abfrage.Nach, abfrage.Abfahrt, &reise);
        const TWiederholbarerPlanerLauf lauf(tag);
        TPlanerAbfrage planer(tag, a, b, 50);
        const TPlanerAntwort antwort =
            planer.Suchen(planer.Haltestelle(abfrage.Von), planer.Haltestelle(abfrage.Nach), abfrage.Abfahrt);
        if (!TUnterschiedsPruefer::Verschieden(antwort, referenz)) return {};
        const TUnterschiedsPruefer pruefer(*feed, tag);
        const TVergleichsReise p = pruefer.PlanerReise(antwort), r = pruefer.ReferenzReise(referenz, reise);
        const TUnterschied u = pruefer.Klassifizieren(abfrage, a, b, antwort, p, r);
        std::string text = UnterschiedsKlassenName(u.Klasse);
        for (const std::string& z : pruefer.ReiseText(p, "\nPlaner ")) text += z;
        for (const std::string& z : pruefer.ReiseText(r, "\nReferenz ")) text += z;
        return text;
    }
};

}  // namespace

TEST_P(PlanerGegenReferenz, MethodeA) {
    TRouterAntwort referenz;
    EXPECT_EQ(Vergleichen(true, false, referenz), "");
    ASSERT_TRUE(referenz.Gefunden);
    EXPECT_EQ(GtfsZeitText(referenz.Ankunft), GetParam().Ankunft);
}

// Methods B and A+B at 50 %, on a clock that stands still (no time limit ends a step). The night query
// from MARKT makes method B chain combinations that ride line 10 back and forth twenty times over its
// few stops: none of them can be ridden, and their chains must be found out as such without trying every
// way of changing one by one.
TEST_P(PlanerGegenReferenz, MethodenBundAB) {
    TRouterAntwort referenz;
    EXPECT_EQ(Vergleichen(false, true, referenz), "");
    EXPECT_EQ(Vergleichen(true, true, referenz), "");
}

INSTANTIATE_TEST_SUITE_P(
    Mittwoch, PlanerGegenReferenz,
    ::testing::Values(
        // RE3 to HBF1 at 07:45, on foot to HBF2 and on to MARKT (07:55), tram 20 at 08:00 to SCHU, on foot
        // to KLIN: earlier than bus 10 (08:19).
        VergleichsFall{"ZugFusswegeStrassenbahn", "DORF", "KLIN", "06:50:00", "08:09:00"},
        // Tram 20 to BAD (07:27), on foot to PARK; bus 10 from MARKT arrives at the same minute.
        VergleichsFall{"StrassenbahnUndFussweg", "SIED", "PARK", "07:00:00", "07:33:00"},
        // On foot to SCHU (08:04), tram 20 at 08:05 to BAD.
        VergleichsFall{"FusswegAmAnfang", "KLIN", "BAD", "08:00:00", "08:12:00"},
        VergleichsFall{"FusswegZumBus", "BAD", "HBF2", "12:00:00", "12:28:00"},
        // Bus 10 waits at RATH (07:47-07:48), to KLIN (07:59), on foot to SCHU.
        VergleichsFall{"AufenthaltUndFussweg", "RATH", "SCHU", "07:30:00", "08:03:00"},
        // RE3 back at 23:45 to HBF1 (23:57-24:00), on foot to HBF2, night bus N4 at 24:50.
        VergleichsFall{"InDieNacht", "HAFEN", "SIED", "22:50:00", "25:05:00"},
        VergleichsFall{"MarktNachMitternacht", "MARKT", "HBF2", "24:05:00", "24:58:00"},
        VergleichsFall{"ZugNachMitternacht", "DORF", "HAFEN", "24:00:00", "25:01:00"},
        // Two walks, HBF1 -> HBF2 -> MARKT, before the next bus.
        VergleichsFall{"ZweiFusswege", "HBF1", "MARKT", "09:01:00", "09:11:00"},
        // On foot to KLIN (or tram 20 to MARKT), bus 10 to HBF2 (17:48), on foot to HBF1, RE3 at 18:00.
        VergleichsFall{"BusUndZug", "SCHU", "DORF", "17:20:00", "18:15:00"}),
    [](const auto& info) { return std::string(info.param.Name); });

namespace {

TVergleichsBein Fahrt(const std::string& linie, int nummer, const char* von, const char* ab, const char* nach,
                      const char* an) {
    TVergleichsBein b;
    b.Linie = linie;
    b.FahrtNr = nummer;
    b.Fahrt = GtfsFahrtId(linie, 1, nummer);
    b.Von = von;
    b.Nach = nach;
    b.Ab = GtfsZeitLesen(std::string(ab) + ":00");
    b.An = GtfsZeitLesen(std::string(an) + ":00");
    return b;
}

TVergleichsReise Reise(std::vector<TVergleichsBein> beine) {
    TVergleichsReise r;
    r.Gefunden = true;
    r.Ankunft = beine.back().An;
    r.Beine = std::move(beine);
    return r;
}

std::string Befunde(const TUnterschied& u) {
    std::string text;
    for (const auto& [klasse, befund] : u.Befunde)
        text += std::string(UnterschiedsKlassenName(klasse)) + ": " + befund + "\n";
    return text;
}

}  // namespace

// The planner's journey in the common form rides the exported trips: the plan line and trip number lead
// to the trip_id, the stop numbers to the stop_ids.
TEST_F(EchtFeed, PlanerReiseFaehrtImExport) {
    const TWiederholbarerPlanerLauf lauf(tag);
    TPlanerAbfrage planer(tag, true, false, 50);
    const TRouterAbfrage abfrage{"DORF", "KLIN", GtfsZeitLesen("06:50:00")};
    const TPlanerAntwort antwort =
        planer.Suchen(planer.Haltestelle("DORF"), planer.Haltestelle("KLIN"), abfrage.Abfahrt);
    const TUnterschiedsPruefer pruefer(*feed, tag);
    const TVergleichsReise reise = pruefer.PlanerReise(antwort);
    ASSERT_TRUE(reise.Gefunden);
    ASSERT_GE(reise.Beine.size(), 2u);
    EXPECT_EQ(reise.Beine[0].Linie, "RE3H");
    EXPECT_EQ(reise.Beine[0].Fahrt, "RE3H-1-3");  // 07:30, the third train of the day
    EXPECT_EQ(reise.Beine[0].Von, "DORF");
    EXPECT_EQ(reise.Beine[0].Nach, "HBF1");
    EXPECT_EQ(GtfsZeitText(reise.Beine[0].An), "07:45:00");
    EXPECT_TRUE(reise.Beine[1].Fussweg);
    EXPECT_EQ(reise.Beine.back().Nach, "KLIN");
    EXPECT_EQ(pruefer.NichtFahrbar(abfrage, reise), std::vector<std::string>{});
}

// What makes a journey not ride the feed's trips, each found with its reason.
TEST_F(EchtFeed, NichtFahrbareReisen) {
    const TUnterschiedsPruefer pruefer(*feed, tag);
    const TRouterAbfrage abfrage{"HBF2", "BAD", GtfsZeitLesen("06:30:00")};
    // Bus 10 at 06:40 to MARKT (06:44), tram 20 of 06:35 leaves MARKT at 06:45: a change in one minute
    // where the feed asks two.
    const TVergleichsReise gut = Reise({Fahrt("10H", 3, "HBF2", "06:40", "MARKT", "06:44"),
                                        Fahrt("20H", 4, "MARKT", "07:00", "BAD", "07:12")});
    EXPECT_EQ(pruefer.NichtFahrbar(abfrage, gut), std::vector<std::string>{});
    struct Fall {
        const char* Name;
        TVergleichsReise Reise;
        const char* Grund;
    } faelle[] = {
        {"Umstieg zu kurz",
         Reise({Fahrt("10H", 3, "HBF2", "06:40", "MARKT", "06:44"),
                Fahrt("20H", 3, "MARKT", "06:45", "BAD", "06:57")}),
         "Teilfahrt 2: Umstieg in Markt (MARKT) in 1 Min., der Feed verlangt 2 Min."},
        {"falsche Abfahrt",
         Reise({Fahrt("10H", 3, "HBF2", "06:41", "MARKT", "06:44"),
                Fahrt("20H", 4, "MARKT", "07:00", "BAD", "07:12")}),
         "Teilfahrt 1: Die Fahrt 10H-1-3 fährt nicht um 06:41 ab"},
        {"Fahrt fährt nicht",
         Reise({Fahrt("10H", 99, "HBF2", "06:40", "MARKT", "06:44"),
                Fahrt("20H", 4, "MARKT", "07:00", "BAD", "07:12")}),
         "Teilfahrt 1: Die Fahrt 99 der Linie 10H fährt laut Export an diesem Tag nicht."},
        {"Lücke zwischen Haltestellen",
         Reise({Fahrt("10H", 3, "HBF2", "06:40", "RATH", "06:47"),
                Fahrt("20H", 4, "MARKT", "07:00", "BAD", "07:12")}),
         "Teilfahrt 2: Sie beginnt in Markt (MARKT), die Teilfahrt davor endet in Rathaus (RATH)."},
        {"vor der Anfragezeit",
         Reise({Fahrt("10H", 2, "HBF2", "06:20", "MARKT", "06:24"),
                Fahrt("20H", 4, "MARKT", "07:00", "BAD", "07:12")}),
         "Sie fährt vor der Anfragezeit ab."},
    };
    for (Fall& fall : faelle) {
        const std::vector<std::string> gruende = pruefer.NichtFahrbar(abfrage, fall.Reise);
        ASSERT_FALSE(gruende.empty()) << fall.Name;
        bool gefunden = false;
        for (const std::string& g : gruende) gefunden = gefunden || g.find(fall.Grund) != std::string::npos;
        EXPECT_TRUE(gefunden) << fall.Name << ": " << gruende.front();
        // A journey of the planner like that is its own class, whatever else holds.
        TPlanerAntwort antwort;
        const TUnterschied u = pruefer.Klassifizieren(abfrage, true, false, antwort, fall.Reise, gut);
        EXPECT_EQ(u.Klasse, TUnterschiedsKlasse::PlanerNichtFahrbar) << fall.Name;
    }
}

// The rules on the reference's journey, by method.
TEST_F(EchtFeed, KlassenDerUnterschiede) {
    const TUnterschiedsPruefer pruefer(*feed, tag);
    TPlanerAntwort nichts;
    const TVergleichsReise keine;
    const TRouterAbfrage fruehmorgens{"HBF2", "BAD", GtfsZeitLesen("06:30:00")};
    // A change at MARKT faster than the planner's rule of 2 minutes there.
    const TVergleichsReise schnell = Reise({Fahrt("10H", 3, "HBF2", "06:40", "MARKT", "06:44"),
                                            Fahrt("20H", 3, "MARKT", "06:45", "BAD", "06:57")});
    TUnterschied u = pruefer.Klassifizieren(fruehmorgens, true, false, nichts, keine, schnell);
    EXPECT_EQ(u.Klasse, TUnterschiedsKlasse::KuerzererUmstieg) << Befunde(u);
    EXPECT_EQ(Befunde(u),
              std::string(UnterschiedsKlassenName(TUnterschiedsKlasse::KuerzererUmstieg)) +
                  ": Umstieg in Markt (MARKT) von Linie 10H auf Linie 20H um 06:44: 1 Min., der Planer "
                  "verlangt 2 Min.\n");
    // The same change with time to spare, found by nobody: left for a human.
    const TVergleichsReise passend = Reise({Fahrt("10H", 3, "HBF2", "06:40", "MARKT", "06:44"),
                                            Fahrt("20H", 4, "MARKT", "07:00", "BAD", "07:12")});
    u = pruefer.Klassifizieren(fruehmorgens, true, true, nichts, keine, passend);
    EXPECT_EQ(u.Klasse, TUnterschiedsKlasse::Unklassifiziert) << Befunde(u);
    EXPECT_TRUE(u.Befunde.empty());
    // Method B that hit a limit.
    TPlanerAntwort grenze;
    grenze.GrenzeErreicht = true;
    u = pruefer.Klassifizieren(fruehmorgens, false, true, grenze, keine, passend);
    EXPECT_EQ(u.Klasse, TUnterschiedsKlasse::GrenzeB);
    // Method B whose pass rule ended the search after the pass of one line: the reference rides two.
    // With two passes, or with method A's combination beside B, that rule explains nothing.
    TPlanerAntwort einPass;
    einPass.Passe = 1;
    u = pruefer.Klassifizieren(fruehmorgens, false, true, einPass, keine, passend);
    EXPECT_EQ(u.Klasse, TUnterschiedsKlasse::GrenzeB) << Befunde(u);
    EXPECT_NE(Befunde(u).find("Die Referenz fährt mit 2 Linien; die Regel für weitere Durchgänge hat die "
                              "Suche nach dem Durchgang mit höchstens 1 Linie beendet."),
              std::string::npos)
        << Befunde(u);
    EXPECT_EQ(pruefer.Klassifizieren(fruehmorgens, true, true, einPass, keine, passend).Klasse,
              TUnterschiedsKlasse::Unklassifiziert);
    TPlanerAntwort zweiPasse;
    zweiPasse.Passe = 2;
    EXPECT_EQ(pruefer.Klassifizieren(fruehmorgens, false, true, zweiPasse, keine, passend).Klasse,
              TUnterschiedsKlasse::Unklassifiziert);
    // Method B built the reference's line sequence (10 then 20, whatever the direction letters) but its
    // check took as many combinations ranked before it as it takes: named for B, alone or with A; a
    // different sequence left unchecked, or method A alone, explains nothing.
    EXPECT_EQ(Linienfolge({"10H", "20R", "7"}), "10 - 20 - 7");
    EXPECT_EQ(LinienfolgeSchluessel({"10H", "20R", "7"}), LinienfolgeSchluessel({"10R", "20", "7H"}));
    EXPECT_NE(LinienfolgeSchluessel({"10", "20"}), LinienfolgeSchluessel({"20", "10"}));
    EXPECT_NE(LinienfolgeSchluessel({"1", "02"}), LinienfolgeSchluessel({"10", "2"}));
    // Names longer than the eight bytes the key takes at a time, and empty ones.
    EXPECT_NE(LinienfolgeSchluessel({"ABCDEFGH1"}), LinienfolgeSchluessel({"ABCDEFGH", "1"}));
    EXPECT_NE(LinienfolgeSchluessel({"ABCDEFGHIJ"}), LinienfolgeSchluessel({"ABCDEFGHIK"}));
    EXPECT_EQ(LinienfolgeSchluessel({"ABCDEFGHIJH"}), LinienfolgeSchluessel({"ABCDEFGHIJR"}));
    EXPECT_NE(LinienfolgeSchluessel({"", "1"}), LinienfolgeSchluessel({"1", ""}));
    EXPECT_NE(LinienfolgeSchluessel({"1"}), LinienfolgeSchluessel({"1", ""}));
    struct KombiFall {
        const char* Name;
        std::vector<std::vector<std::string>> Ungeprueft;
        bool MethodeA, MethodeB;
        bool Gilt;
    } kombiFaelle[] = {
        {"Folge ungeprüft, B", {{"10", "12"}, {"10R", "20R"}}, false, true, true},
        {"Folge ungeprüft, A+B", {{"10", "20"}}, true, true, true},
        {"Folge ungeprüft, A allein", {{"10", "20"}}, true, false, false},
        {"umgekehrte Folge", {{"20", "10"}}, false, true, false},
        {"nur der Anfang", {{"10"}}, false, true, false},
        {"nichts ungeprüft", {}, false, true, false},
    };
    for (const KombiFall& fall : kombiFaelle) {
        TPlanerAntwort antwort;
        for (const std::vector<std::string>& folge : fall.Ungeprueft)
            antwort.Ungeprueft.push_back(LinienfolgeSchluessel(folge));
        std::sort(antwort.Ungeprueft.begin(), antwort.Ungeprueft.end());
        antwort.KombiGrenze = 80;
        u = pruefer.Klassifizieren(fruehmorgens, fall.MethodeA, fall.MethodeB, antwort, keine, passend);
        if (!fall.Gilt) {
            EXPECT_EQ(u.Klasse, TUnterschiedsKlasse::Unklassifiziert) << fall.Name << ": " << Befunde(u);
            continue;
        }
        EXPECT_EQ(u.Klasse, TUnterschiedsKlasse::GrenzeB) << fall.Name;
        EXPECT_NE(
            Befunde(u).find("Methode B hat die Linienfolge der Referenz (10 - 20) gebildet, aber nicht "
                            "geprüft: in der Rangfolge nach geschätzter Fahrzeit standen davor schon so "
                            "viele Kombinationen, die die Prüfung bestanden, wie sie nimmt (KombiGrenze "
                            "80)."),
            std::string::npos)
            << fall.Name << ": " << Befunde(u);
    }
    // The planner answers where the reference does not.
    u = pruefer.Klassifizieren(fruehmorgens, true, false, nichts, passend, keine);
    EXPECT_EQ(u.Klasse, TUnterschiedsKlasse::PlanerFrueher) << Befunde(u);

    // At 17:30 method A looks at the lines serving a stop from 17:00 to 22:00; the night bus N4 serves
    // RATH only from 23:00: outside the window for A, nothing for B.
    const TRouterAbfrage abends{"RATH", "SIED", GtfsZeitLesen("17:30:00")};
    TVergleichsBein nacht = Fahrt("N4H", 1, "RATH", "23:56", "SIED", "24:05");
    const TVergleichsReise nachtbus = Reise({nacht});
    u = pruefer.Klassifizieren(abends, true, false, nichts, keine, nachtbus);
    EXPECT_EQ(u.Klasse, TUnterschiedsKlasse::AusserhalbZeitfenster) << Befunde(u);
    EXPECT_NE(Befunde(u).find(
                  "Die Linie N4 bedient Rathaus (RATH) laut HALTSTEL.TAB nicht zwischen 17:00 und 22:00"),
              std::string::npos)
        << Befunde(u);
    u = pruefer.Klassifizieren(abends, false, true, nichts, keine, nachtbus);
    EXPECT_EQ(u.Klasse, TUnterschiedsKlasse::Unklassifiziert) << Befunde(u);
}

// Method A reads a line's hours as it does: a request in the small hours meets the night bus of the
// night before, and any other line of the day before, with its hours from 24 on. N4 serves RATH from 23:00
// to 25:59 (the feed gives it as an ordinary bus; below as a night bus while the classification reads the
// stop table), so at 01:30 (window 01:00 to 06:00) its trip of 01:56 is within the window either way.
TEST_F(EchtFeed, NachtbusDerVornachtIstImFenster) {
    const TRouterAbfrage nachts{"RATH", "SIED", GtfsZeitLesen("01:30:00")};
    const TVergleichsReise nachtbus = Reise({Fahrt("N4H", 3, "RATH", "01:56", "SIED", "02:05")});
    TPlanerAntwort nichts;
    {
        const TUnterschiedsPruefer pruefer(*feed, tag);
        const TUnterschied u =
            pruefer.Klassifizieren(nachts, true, false, nichts, TVergleichsReise{}, nachtbus);
        EXPECT_EQ(u.Klasse, TUnterschiedsKlasse::Unklassifiziert) << Befunde(u);
    }
    struct TZurueck {
        std::vector<std::pair<THStTabBedLinie*, std::uint8_t>> Linien;
        ~TZurueck() {
            for (auto& [linie, vm] : Linien) linie->Verkehrsmittel = vm;
        }
    } zurueck;
    for (const char* id : {"HBF2", "RATH", "SIED"}) {
        THStTabEintrag* eintrag =
            HaltestellenTabelle->FindEintrag(HaltestellenNachIdBilden(*Haltestellen).at(id));
        ASSERT_NE(eintrag, nullptr) << id;
        THStTabBedLinie* n4 = eintrag->Linien.Find("N4");
        ASSERT_NE(n4, nullptr) << id;
        zurueck.Linien.emplace_back(n4, n4->Verkehrsmittel);
        n4->Verkehrsmittel = vmNachtBus;
    }
    const TUnterschiedsPruefer pruefer(*feed, tag);
    const TUnterschied u = pruefer.Klassifizieren(nachts, true, false, nichts, TVergleichsReise{}, nachtbus);
    EXPECT_EQ(u.Klasse, TUnterschiedsKlasse::Unklassifiziert) << Befunde(u);
}

// The second pass of method A searches back from the arrival the first found, taking a line only where
// it serves the stop one leaves it at within the five hours before the arrival; but when that pass finds
// nothing, or leaves before the request's time, the first pass's answer stands. So a journey out of the
// backward window explains no difference. With tram 20 serving MARKT only from 8:00 to 8:59 (the stop
// table changed while the classification reads it), a journey that leaves it there at 8:50 and arrives
// at 14:05 is out of the backward window (9:00 to 14:00) but in the forward one (8:00 to 13:00).
TEST_F(EchtFeed, RueckwaertssucheAusserhalbDesFensters) {
    THStTabEintrag* markt =
        HaltestellenTabelle->FindEintrag(HaltestellenNachIdBilden(*Haltestellen).at("MARKT"));
    ASSERT_NE(markt, nullptr);
    THStTabBedLinie* tram = markt->Linien.Find("20");
    ASSERT_NE(tram, nullptr);
    const TStundenMasken alt = tram->Stunden;
    struct TZurueck {
        THStTabBedLinie& Linie;
        TStundenMasken Stunden;
        ~TZurueck() { Linie.Stunden = Stunden; }
    } zurueck{*tram, alt};
    for (TStundenMaske& maske : tram->Stunden) maske = {0, 1, 0, 0};  // the hour 8

    const TUnterschiedsPruefer pruefer(*feed, tag);
    TPlanerAntwort nichts;
    const TRouterAbfrage morgens{"BAD", "HBF2", GtfsZeitLesen("08:30:00")};
    const TVergleichsReise lang = Reise({Fahrt("20R", 5, "BAD", "08:40", "MARKT", "08:50"),
                                         Fahrt("10R", 30, "MARKT", "14:00", "HBF2", "14:05")});
    // Method A finding nothing is not explained by the backward window.
    TUnterschied u = pruefer.Klassifizieren(morgens, true, false, nichts, TVergleichsReise{}, lang);
    EXPECT_EQ(u.Klasse, TUnterschiedsKlasse::Unklassifiziert) << Befunde(u);
    // When method A answers, its second pass ran from its own arrival: the rule does not hold.
    const TVergleichsReise spaeter = Reise({Fahrt("20R", 5, "BAD", "08:40", "MARKT", "08:50"),
                                            Fahrt("10R", 31, "MARKT", "14:20", "HBF2", "14:25")});
    u = pruefer.Klassifizieren(morgens, true, false, nichts, spaeter, lang);
    for (const auto& [klasse, befund] : u.Befunde)
        EXPECT_NE(klasse, TUnterschiedsKlasse::AusserhalbZeitfenster) << befund;
    // Method B has no such window.
    u = pruefer.Klassifizieren(morgens, false, true, nichts, TVergleichsReise{}, lang);
    EXPECT_EQ(u.Klasse, TUnterschiedsKlasse::Unklassifiziert) << Befunde(u);
}

// Method A changes only at the stops of its node index: with MARKT left out of it, a journey changing
// there is explained by that rule.
TEST_F(EchtFeed, UmstiegOhneKnoten) {
    const std::string datei = ordner->Text() + "TABELLEN\\KNOTEN.IND";
    TKnotenIndex index;
    ASSERT_EQ(index.Laden(datei), 0);
    TKnotenIndex ohneMarkt = index;
    const auto nummern = HaltestellenNachIdBilden(*Haltestellen);
    ohneMarkt.Nummern.erase(std::remove(ohneMarkt.Nummern.begin(), ohneMarkt.Nummern.end(),
                                        static_cast<std::int16_t>(nummern.at("MARKT"))),
                            ohneMarkt.Nummern.end());
    ASSERT_EQ(ohneMarkt.Count(), index.Count() - 1);
    // The changed index only while the classification reads it; the other tests see the system's own.
    const auto pruefer = [&] {
        struct TZurueck {
            const TKnotenIndex& Index;
            const std::string& Datei;
            ~TZurueck() { EXPECT_EQ(Index.Speichern(Datei), 0); }
        } zurueck{index, datei};
        EXPECT_EQ(ohneMarkt.Speichern(datei), 0);
        return std::make_unique<TUnterschiedsPruefer>(*feed, tag);
    }();
    const TRouterAbfrage abfrage{"HBF2", "BAD", GtfsZeitLesen("06:30:00")};
    const TVergleichsReise reise = Reise({Fahrt("10H", 3, "HBF2", "06:40", "MARKT", "06:44"),
                                          Fahrt("20H", 4, "MARKT", "07:00", "BAD", "07:12")});
    TPlanerAntwort nichts;
    TUnterschied u = pruefer->Klassifizieren(abfrage, true, false, nichts, TVergleichsReise{}, reise);
    EXPECT_EQ(u.Klasse, TUnterschiedsKlasse::UmstiegOhneKnoten) << Befunde(u);
    ASSERT_FALSE(u.Befunde.empty());
    EXPECT_EQ(u.Befunde.front().second, "Umstieg in Markt (MARKT), keinem Knoten der Methode A.");
    u = pruefer->Klassifizieren(abfrage, false, true, nichts, TVergleichsReise{}, reise);
    EXPECT_EQ(u.Klasse, TUnterschiedsKlasse::Unklassifiziert) << Befunde(u);
}

// The golden text of the planner's journeys: the same on a second run (the run is repeatable), one block a
// query, and a changed or missing block is found by its number.
TEST_F(EchtFeed, GoldenText) {
    const std::vector<TRouterAbfrage> abfragen{{"SIED", "PARK", GtfsZeitLesen("07:00:00")},
                                               {"KLIN", "BAD", GtfsZeitLesen("08:00:00")}};
    const auto text = [&] {
        const TWiederholbarerPlanerLauf lauf(tag);
        TPlanerAbfrage nurA(tag, true, false, 50), beide(tag, true, true, 50);
        std::string t = "# Kopf\n";
        for (std::size_t i = 0; i < abfragen.size(); ++i) {
            const std::int32_t von = nurA.Haltestelle(abfragen[i].Von),
                               nach = nurA.Haltestelle(abfragen[i].Nach);
            lauf.AnfrageBeginnen();
            const TPlanerAntwort a = nurA.Suchen(von, nach, abfragen[i].Abfahrt);
            lauf.AnfrageBeginnen();
            const TPlanerAntwort ab = beide.Suchen(von, nach, abfragen[i].Abfahrt);
            t += GoldenBlock(static_cast<int>(i) + 1, abfragen[i],
                             {{"A", &a.Reisen}, {"A+B 50 %", &ab.Reisen}});
        }
        return t;
    };
    const std::string erster = text();
    EXPECT_EQ(text(), erster);
    const TGoldenText alt = GoldenZerlegen(erster);
    EXPECT_EQ(alt.Kopf, "# Kopf\n");
    ASSERT_EQ(alt.Bloecke.size(), 2u);
    // KLIN (6) on foot to SCHU (8) at 08:01, as late as the tram allows, tram 20 to BAD (9).
    EXPECT_EQ(alt.Bloecke[1].substr(0, alt.Bloecke[1].find('\n', alt.Bloecke[1].find("  1:"))),
              "Anfrage 2: KLIN,BAD,08:00:00\nA: 1 Verbindungen\n"
              "  1: 08:01 6 F4H/1 (1-2) 08:05 8 | 08:05 8 20H/8 (4-5) 08:12 9")
        << erster;
    EXPECT_TRUE(GoldenUnterschiede(alt, GoldenZerlegen(erster)).empty());

    std::string geaendert = erster;
    const std::size_t stelle = geaendert.find("07:33");
    ASSERT_NE(stelle, std::string::npos);
    geaendert.replace(stelle, 5, "07:34");
    EXPECT_EQ(GoldenUnterschiede(alt, GoldenZerlegen(geaendert)), std::vector<int>{1});
    const std::string ohneZweiten = erster.substr(0, erster.find("Anfrage 2:"));
    EXPECT_EQ(GoldenUnterschiede(alt, GoldenZerlegen(ohneZweiten)), std::vector<int>{2});
}
