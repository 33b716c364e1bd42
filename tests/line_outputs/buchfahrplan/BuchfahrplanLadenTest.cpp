// The book-form timetable built from the store: line 12 of the test system through every filter, the
// footnote markers, the row roles, the on-demand ranges, the identity number and the untouched cache.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/zeit/Uhrzeit.h"
#include "line_outputs/buchfahrplan/Buchfahrplan.h"
#include "tests/line_outputs/buchfahrplan/BuchplanTestSystem.h"
#include "timetable/plaene/Gesamtfahrplan.h"

namespace {

// The first time of each column as h.mm, "Takt" for an interval column.
std::vector<std::string> BuchSpalten(const TBuchfahrplan& b) {
    // Each column is labelled by its first printed time, found by scanning the rows from the top
    // and skipping negative values, which stand for no time; an interval column is labelled "Takt"
    // without any scan.
    std::vector<std::string> s;
    for (int c = 1; c <= b.SpaltenAnzahl; ++c) {
        if (b.HatTaktZelle(c)) {
            s.emplace_back("Takt");
            continue;
        }
        // "-" remains only when no row of the column has a time of zero or more.
        std::string text = "-";
        for (int z = 1; z <= b.ZeilenAnzahl; ++z)
            if (b.GetZeit(c, z) >= 0) {
                text = HHMMZuPunktText(b.GetZeit(c, z));
                break;
            }
        s.push_back(text);
    }
    return s;
}

// Collects each row's stop number from row 1 to ZeilenAnzahl, so a whole row layout can be
// compared in one EXPECT_EQ.
std::vector<int> BuchHStNummern(const TBuchfahrplan& b) {
    std::vector<int> n;
    for (int z = 1; z <= b.ZeilenAnzahl; ++z) n.push_back(b.GetHStNummer(z));
    return n;
}

// Copies the 0-based TIntegerList into a std::vector so gtest can compare it and print it.
std::vector<int> BuchListe(const TIntegerList& l) {
    std::vector<int> v;
    for (int i = 0; i < l.Count(); ++i) v.push_back(l[i]);
    return v;
}

class BuchfahrplanLadenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The setting is a global that outlives each test, and KennungNachFormel switches it on,
        // so every test starts with interval condensation off.
        EditorEinstellungen->BuchplanTakteVerwenden = false;
        system.Linie12Speichern();
    }
    // Always builds plan "12H" for day type 1. By default it uses no marks, leaves out deactivated
    // trips, sets no line filter, passes no footnote lists and leaves the period at 0 to 0.
    int Laden(TBuchfahrplan& b, const TBuchplanFahrtMarken& fahrten = {},
              const TBuchplanZeilenMarken& zeilen = {}, bool deaktivierte = false,
              const std::string& linie = "", const TIntegerList* nur = nullptr,
              const TIntegerList* nicht = nullptr, TDateTime von = 0, TDateTime bis = 0) {
        return b.Laden("12H", 1, fahrten, zeilen, deaktivierte, linie, nur, nicht, von, bis);
    }
    // Turns 1-based trip numbers into the 0-based mark array; for example {4, 11} sets indexes 3
    // and 10.
    static TBuchplanFahrtMarken Fahrten(std::initializer_list<int> nummern) {
        TBuchplanFahrtMarken m{};
        for (int n : nummern) m[static_cast<std::size_t>(n - 1)] = true;
        return m;
    }
    static TBuchplanZeilenMarken Zeilen(std::initializer_list<int> nummern) {
        TBuchplanZeilenMarken m{};
        for (int n : nummern) m[static_cast<std::size_t>(n - 1)] = true;
        return m;
    }

    BuchplanTestSystem system;
};

// Plan 12H has fourteen trips, and trip 13 (9.00) is deactivated, so there are thirteen columns by
// default.
const std::vector<std::string> kAlleFahrten = {"5.15", "5.40", "6.00", "6.10", "6.20", "6.30", "6.40",
                                               "6.50", "7.00", "7.20", "7.45", "8.30", "23.47"};

TEST_F(BuchfahrplanLadenTest, OhneMarkenAlleZeilenUndFahrtenMitKopfUndHinweisen) {
    TBuchfahrplan b;
    ASSERT_EQ(Laden(b), 0);
    // The destination-display row '^' is left out, the deactivated trip too.
    EXPECT_EQ(BuchHStNummern(b),
              (std::vector<int>{1, 2, 3, 3, 4, 5, 6, BuchplanTestSystem::HStAnschlussNach}));
    EXPECT_EQ(BuchSpalten(b), kAlleFahrten);
    // Column 13 is trip 14, because the deactivated trip is missing. Row 7 is Ende: 23.47 + 18
    // minutes gives 2405, so times past midnight go on counting beyond 24.
    EXPECT_EQ(b.GetZeit(13, 7), 2405);
    EXPECT_EQ(b.Linie, "12");
    EXPECT_EQ(b.LinienSchluessel, "12H");
    EXPECT_EQ(b.ExtLinie, "12");
    EXPECT_EQ(b.VMittel, 11);
    EXPECT_EQ(b.VTag, 1);
    EXPECT_EQ(b.Fahrplanperiode, "2026");
    EXPECT_EQ(b.LinienFussnote, 9);
    EXPECT_EQ(b.Verlauf.Count(), 6);
    // The route text has six names; index 5 is "@Ende", the name that carries the marker.
    EXPECT_TRUE(b.Verlauf.Items(5)->Hervorgehoben);
    // Row data: departure areas, barrier-free, request stop, row footnote.
    EXPECT_EQ(b.GetHaltepunkt(1), 'A');
    // Row 5 is Schule, which was given AbfahrtsbereichB.
    EXPECT_EQ(b.GetHaltepunkt(5), 'B');
    EXPECT_TRUE(b.GetHStFlags(1) & TLinienPlan::HStBarrierefrei);
    EXPECT_TRUE(b.GetHStFlags(2) & TLinienPlan::HStBedarfshaltestelle);
    EXPECT_EQ(b.GetHStAttribut(2), 5);
    // Trip data: flags, footnotes, attributes.
    EXPECT_EQ(b.GetSpaltenFlags(2), TLinienPlan::FahrtAST);
    // Column 3 is trip 3, the first low-floor trip.
    EXPECT_EQ(b.GetSpaltenFlags(3), TLinienPlan::FahrtNiederflur);
    EXPECT_EQ(b.GetSpaltenFussnote(1), 5);
    EXPECT_EQ(b.GetSpaltenFussnote(10), 9);
    EXPECT_EQ(b.GetFahrtAttribut(10).FussnoteFA, 7);
    EXPECT_FALSE(b.MitDeaktivierten);
    EXPECT_TRUE(b.OhneFahrtLinie);
    ASSERT_EQ(b.FahrtAttrLinien.Count(), 2);
    // Sorted by transport mode first: the express attribute line (7) before the plan's mode (11).
    EXPECT_EQ(b.FahrtAttrLinien.Items(0)->Linie, "12E");
    EXPECT_EQ(b.FahrtAttrLinien.Items(0)->VMittel, 7);
    EXPECT_EQ(b.FahrtAttrLinien.Items(1)->Linie, "12");
    EXPECT_EQ(b.FahrtAttrLinien.Items(1)->VMittel, 11);
    // The line's hint texts, short ones first.
    ASSERT_EQ(b.KHinweise.Count(), 2);
    EXPECT_EQ(b.KHinweise[0], "Linie 12: Barrierefreie Fahrzeuge");
    EXPECT_EQ(b.KHinweise[1], "Zweiter Kurzhinweis");
    ASSERT_EQ(b.FHinweise.Count(), 1);
    EXPECT_EQ(b.FHinweise[0], "Fahrplanhinweis zur Linie 12");
    EXPECT_EQ(b.Hinweise.Count(), 3);
    EXPECT_EQ(b.Hinweise[2], "Fahrplanhinweis zur Linie 12");
    EXPECT_EQ(b.MobHinweise, EditorEinstellungen->BuchplanMobHinweise);
}

TEST_F(BuchfahrplanLadenTest, OhneHinweisEinstellungKeineHinweise) {
    EditorEinstellungen->BuchplanLinienInfoTexte = false;
    TBuchfahrplan b;
    ASSERT_EQ(Laden(b), 0);
    EXPECT_TRUE(b.Hinweise.IsEmpty());
    EXPECT_TRUE(b.KHinweise.IsEmpty());
}

TEST_F(BuchfahrplanLadenTest, MarkierteFahrtenUndZeilen) {
    TBuchfahrplan b;
    ASSERT_EQ(Laden(b, Fahrten({4, 11})), 0);
    // Only the marked trips 4 and 11 remain, but with no row marks all eight printed rows stay.
    EXPECT_EQ(BuchSpalten(b), (std::vector<std::string>{"6.10", "7.45"}));
    EXPECT_EQ(b.ZeilenAnzahl, 8);

    // The on-call trip 2 has no time at the marked rows Hafen and Ende: left out.
    TBuchfahrplan c;
    // Rows 6 and 7 are Hafen and Ende. Trip 3's first time among them is 6.00 + 14 = 6.14, at
    // Hafen.
    ASSERT_EQ(Laden(c, Fahrten({2, 3}), Zeilen({6, 7})), 0);
    EXPECT_EQ(BuchHStNummern(c), (std::vector<int>{5, 6}));
    EXPECT_EQ(BuchSpalten(c), (std::vector<std::string>{"6.14"}));

    // A marked destination-display row is never taken.
    TBuchfahrplan d;
    // Of rows 8 and 9, row 9 is the destination display, so only the connection row remains.
    ASSERT_EQ(Laden(d, {}, Zeilen({8, 9})), 0);
    EXPECT_EQ(BuchHStNummern(d), (std::vector<int>{BuchplanTestSystem::HStAnschlussNach}));
    EXPECT_EQ(d.SpaltenAnzahl, 12);  // every trip but the on-call one reaches the connection row
}

TEST_F(BuchfahrplanLadenTest, ZeileNurEinUndAusstiegWirdNieGenommen) {
    auto plan = BuchplanTestSystem::Linie12H();
    plan->Linie = "13H";
    // Row 5 (Schule) gets both one-way flags and row 6 (Hafen) only one. The expected stop number
    // 5 is Hafen, so only the row with both flags is dropped.
    plan->SetHStFlags(5, TLinienPlan::HStNurEinsteigen | TLinienPlan::HStNurAussteigen);
    plan->SetHStFlags(6, TLinienPlan::HStNurEinsteigen);
    system.Speichern(std::move(plan));
    TBuchfahrplan b;
    ASSERT_EQ(b.Laden("13H", 1, {}, Zeilen({5, 6}), false, "", nullptr, nullptr, 0, 0), 0);
    EXPECT_EQ(BuchHStNummern(b), (std::vector<int>{5}));
}

TEST_F(BuchfahrplanLadenTest, DeaktivierteNurAufWunsch) {
    TBuchfahrplan b;
    ASSERT_EQ(Laden(b, {}, {}, true), 0);
    // With deactivated trips included, all fourteen trips become columns. Index 12, column 13, is
    // the deactivated 9.00 trip.
    EXPECT_EQ(b.SpaltenAnzahl, 14);
    EXPECT_EQ(BuchSpalten(b)[12], "9.00");
    EXPECT_TRUE(b.MitDeaktivierten);
    EXPECT_EQ(b.GetSpaltenFlags(13), TLinienPlan::FahrtDeaktiviert);
}

// Name becomes the suffix of the test's name through the lambda in INSTANTIATE_TEST_SUITE_P.
struct TFilterFall {
    const char* Name;
    std::string Linie;
    std::vector<int> Nur, Nicht;
    std::vector<std::string> Erwartet;
};

class BuchfahrplanFilterTest : public BuchfahrplanLadenTest,
                               public ::testing::WithParamInterface<TFilterFall> {};

TEST_P(BuchfahrplanFilterTest, Fahrten) {
    const TFilterFall& fall = GetParam();
    TIntegerList nur, nicht;
    // The lists are always passed as pointers to lists, which may be empty, and never as null.
    for (int n : fall.Nur) nur.Add(n);
    for (int n : fall.Nicht) nicht.Add(n);
    TBuchfahrplan b;
    ASSERT_EQ(Laden(b, {}, {}, false, fall.Linie, &nur, &nicht), 0);
    EXPECT_EQ(BuchSpalten(b), fall.Erwartet);
    EXPECT_EQ(b.NurLinie, fall.Linie);
}

// Removes every entry equal to each given time; std::erase compares std::string with const char*
// by content.
std::vector<std::string> OhneFahrten(std::vector<std::string> alle, std::initializer_list<const char*> weg) {
    for (const char* w : weg) std::erase(alle, w);
    return alle;
}

// Trip 10 carries footnote 9 and attribute footnote 7, and trip 1 carries footnote 5. So
// "NurUndNicht" keeps trips 1 and 10 through {9, 5}, then drops trip 10 through its FA 7, which
// leaves 5.15.
INSTANTIATE_TEST_SUITE_P(
    Filter, BuchfahrplanFilterTest,
    ::testing::Values(TFilterFall{"LeereListen", "", {}, {}, kAlleFahrten},
                      // The express trip names its own line: left out although the plan is line 12.
                      TFilterFall{"Linie12", "12", {}, {}, OhneFahrten(kAlleFahrten, {"7.45"})},
                      TFilterFall{"Linie12E", "12E", {}, {}, {"7.45"}},
                      TFilterFall{"NurFussnote1", "", {5}, {}, {"5.15"}},
                      TFilterFall{"NurFussnoteFA", "", {7}, {}, {"7.20"}},
                      TFilterFall{
                          "NichtFussnoten", "", {}, {5, 7}, OhneFahrten(kAlleFahrten, {"5.15", "7.20"})},
                      TFilterFall{"NurUndNicht", "", {9, 5}, {7}, {"5.15"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BuchfahrplanLadenTest, ZweitesLadenBautNeu) {
    TBuchfahrplan b;
    ASSERT_EQ(Laden(b), 0);
    // The second load on the same object must replace the columns, the rows, the on-demand ranges
    // and the hints, not add to them. Three hints stay three, and no range survives because only
    // trip 4 remains.
    ASSERT_EQ(Laden(b, Fahrten({4})), 0);
    EXPECT_EQ(BuchSpalten(b), (std::vector<std::string>{"6.10"}));
    EXPECT_EQ(b.ZeilenAnzahl, 8);
    EXPECT_EQ(b.BedarfHalte.Count(), 0);
    EXPECT_EQ(b.Hinweise.Count(), 3);
}

TEST_F(BuchfahrplanLadenTest, ZeitraumUeberDenKalender) {
    TBuchfahrplan juni;
    ASSERT_EQ(Laden(juni, {}, {}, false, "", nullptr, nullptr, DatumKodieren(2026, 6, 1),
                    DatumKodieren(2026, 6, 30)),
              0);
    EXPECT_EQ(juni.SpaltenAnzahl, 13);
    // 1 June 2026 is a Monday (day type 1) in the calendar, so all thirteen trips of plan 12H run
    // in June.
    EXPECT_EQ(juni.ZeitraumAnfang, DatumKodieren(2026, 6, 1));
    // A weekend holds no Monday-to-Friday day; the calendar has no July; an open start reaches June.
    TBuchfahrplan wochenende;
    // 6 and 7 June count 5 and 6 days from the Monday, so they are Saturday and Sunday, with day
    // types 2 and 3.
    ASSERT_EQ(Laden(wochenende, {}, {}, false, "", nullptr, nullptr, DatumKodieren(2026, 6, 6),
                    DatumKodieren(2026, 6, 7)),
              0);
    EXPECT_EQ(wochenende.SpaltenAnzahl, 0);
    TBuchfahrplan juli;
    ASSERT_EQ(Laden(juli, {}, {}, false, "", nullptr, nullptr, DatumKodieren(2026, 7, 1), 0), 0);
    EXPECT_EQ(juli.SpaltenAnzahl, 0);
    TBuchfahrplan offen;
    // A start of 0 leaves the start open, and the end of 1 June includes that Monday.
    ASSERT_EQ(Laden(offen, {}, {}, false, "", nullptr, nullptr, 0, DatumKodieren(2026, 6, 1)), 0);
    EXPECT_EQ(offen.SpaltenAnzahl, 13);
}

TEST_F(BuchfahrplanLadenTest, NachtBusNachtBeginntUm1201) {
    // Row 1 has four trips at 12.00, 12.01, 24.05 and 0.30; only 12.01 and 24.05 are expected as
    // columns.
    system.Speichern(
        FahrplanTestSystem::Plan("N5H", 1, {{1, {1200, 1201, 2405, 30}}, {2, {1210, 1211, 2415, 40}}}, 12));
    TBuchfahrplan b;
    ASSERT_EQ(BuchplanTestSystem::Laden(b, "N5H", 1), 0);
    EXPECT_EQ(BuchSpalten(b), (std::vector<std::string>{"12.01", "24.05"}));
}

TEST_F(BuchfahrplanLadenTest, EinMarkerJeFussnoteZeilenZuerst) {
    TBuchfahrplan b;
    ASSERT_EQ(Laden(b), 0);
    // Row 2's footnote 5 (also trip 1's) first, then trip 10's footnote 1 (9) before its FA (7).
    EXPECT_EQ(BuchListe(b.Fussnoten), (std::vector<int>{5, 9, 7}));
    EXPECT_EQ(b.FussnoteAufnehmen(7), 3);
    EXPECT_EQ(b.FussnoteAufnehmen(11), 4);
    EXPECT_EQ(b.Fussnoten.Count(), 4);
}

TEST_F(BuchfahrplanLadenTest, ZeilenArten) {
    TBuchfahrplan b;
    ASSERT_EQ(Laden(b), 0);
    // Bahnhof arrival / departure; the row above the connection row "an"; "Anschluss nach Hafen" "ab".
    std::vector<int> arten;
    for (int z = 1; z <= b.ZeilenAnzahl; ++z) arten.push_back(b.GetZeilenArt(z));
    // Bahnhof's arrival row 3 is 2 and its departure row 4 is 1, so 2 marks "an" and 1 marks "ab".
    EXPECT_EQ(arten, (std::vector<int>{1, 0, 2, 1, 0, 0, 2, 1}));

    {
        // Rows: feeder stop "Zubringer von Schule", Altstadt, Markt, connection stop; rows 1 and 4
        // are set as connection rows.
        auto plan = FahrplanTestSystem::Plan("14H", 1,
                                             {{BuchplanTestSystem::HStAnschlussVon, {650}},
                                              {1, {700}},
                                              {2, {705}},
                                              {BuchplanTestSystem::HStAnschlussNach, {715}}});
        plan->SetAnschlusszeile(1, true);
        plan->SetAnschlusszeile(4, true);
        system.Speichern(std::move(plan));
    }
    TBuchfahrplan c;
    ASSERT_EQ(BuchplanTestSystem::Laden(c, "14H", 1), 0);
    arten.clear();
    for (int z = 1; z <= c.ZeilenAnzahl; ++z) arten.push_back(c.GetZeilenArt(z));
    // " VON " makes the feeder row "an", the row below it "ab", the row above " NACH " "an".
    EXPECT_EQ(arten, (std::vector<int>{2, 1, 2, 1}));
}

TEST_F(BuchfahrplanLadenTest, BedarfsbereicheBleibenAnIhrerFahrtUndHaltestelle) {
    TBuchfahrplan b;
    // Trips 1 and 12 remain as columns 1 and 2; rows Altstadt, Markt, Hafen, Ende as rows 1 to 4.
    ASSERT_EQ(Laden(b, Fahrten({1, 12}), Zeilen({1, 2, 6, 7})), 0);
    ASSERT_EQ(BuchSpalten(b), (std::vector<std::string>{"5.15", "8.30"}));
    EXPECT_TRUE(b.BedarfHalte.IstBedarfHalt(-1, 1, 1));
    EXPECT_TRUE(b.BedarfHalte.IstBedarfHalt(-1, 1, 2));
    EXPECT_FALSE(b.BedarfHalte.IstBedarfHalt(-1, 1, 3));
    EXPECT_TRUE(b.BedarfHalte.IstBedarfHalt(+1, 2, 3));
    EXPECT_TRUE(b.BedarfHalte.IstBedarfHalt(+1, 2, 4));
    EXPECT_FALSE(b.BedarfHalte.IstBedarfHalt(+1, 2, 2));
    EXPECT_EQ(b.BedarfHalte.Count(), 2);

    // Without marks the +1 range of trip 12 stays on column 12 although trip 13 goes.
    TBuchfahrplan c;
    ASSERT_EQ(Laden(c), 0);
    EXPECT_TRUE(c.BedarfHalte.IstBedarfHalt(+1, 12, 6));
    EXPECT_TRUE(c.BedarfHalte.IstBedarfHalt(+1, 12, 7));
}

TEST_F(BuchfahrplanLadenTest, KennungNachFormel) {
    system.Speichern(FahrplanTestSystem::StandardPlan("5H", 1));
    TBuchfahrplan b;
    ASSERT_EQ(BuchplanTestSystem::Laden(b, "5H", 1), 0);
    // len("5") + stops 1+2+3 + row-1 cells 700+800+900 + 3 columns + 3 rows + 17·1 + 121·'5'.
    EXPECT_EQ(b.Kennung, 1 + 6 + 2400 + 3 + 3 + 17 + 121 * '5');
    // With condensation on, plan 5H still has all three columns, and its identity number is one
    // higher.
    EditorEinstellungen->BuchplanTakteVerwenden = true;
    TBuchfahrplan c;
    ASSERT_EQ(BuchplanTestSystem::Laden(c, "5H", 1), 0);
    EXPECT_EQ(c.SpaltenAnzahl, 3);
    EXPECT_EQ(c.Kennung, b.Kennung + 1);

    // Line 12 with and without condensation: different numbers, the condensed table is narrower.
    TBuchfahrplan ohne, mit;
    EditorEinstellungen->BuchplanTakteVerwenden = false;
    ASSERT_EQ(Laden(ohne), 0);
    EditorEinstellungen->BuchplanTakteVerwenden = true;
    ASSERT_EQ(Laden(mit), 0);
    EXPECT_NE(ohne.Kennung, mit.Kennung);
    // Trips 4 to 8 (6.10 to 6.50) collapse into one "Takt" column between 6.00 and 7.00, so 13 − 5
    // + 1 = 9 columns.
    EXPECT_EQ(BuchSpalten(mit), (std::vector<std::string>{"5.15", "5.40", "6.00", "Takt", "7.00", "7.20",
                                                          "7.45", "8.30", "23.47"}));
    // Every row of the interval column holds the value -110, which HatTaktZelle recognises.
    for (int z = 1; z <= mit.ZeilenAnzahl; ++z) EXPECT_EQ(mit.GetZeit(4, z), -110) << z;
    // The interval column takes the low-floor flag that trips 4 to 8 share.
    EXPECT_EQ(mit.GetSpaltenFlags(4), TLinienPlan::FahrtNiederflur);
}

TEST_F(BuchfahrplanLadenTest, UnbekannterPlanErgebnis1UndLeer) {
    for (const auto& [linie, vtag] : {std::pair{"99H", 1}, std::pair{"12H", 2}}) {
        TBuchfahrplan b;
        EXPECT_EQ(BuchplanTestSystem::Laden(b, linie, vtag), 1) << linie;
        EXPECT_EQ(b.SpaltenAnzahl, 0);
        EXPECT_EQ(b.ZeilenAnzahl, 0);
        EXPECT_EQ(b.Kennung, 0);
        EXPECT_TRUE(b.Linie.empty());
    }
}

TEST_F(BuchfahrplanLadenTest, GespeicherterPlanImCacheBleibtUnveraendert) {
    // A plan whose default bold rows and "-UZoben" differences differ from what is stored.
    {
        auto plan = FahrplanTestSystem::Plan(
            "15H", 1, {{1, {700, 800}}, {7, {-1, -1}}, {2, {710, 812}}, {3, {720, 825}}});
        plan->SetAnschlusszeile(2, true);
        system.Speichern(std::move(plan));
    }
    // Reads the stored plan through a read clamp, taking each row's flags and then that row's time
    // for every trip, so any change in the cache would show.
    auto vorher = [&] {
        TGesamtfahrplanLeseKlammer k(*Gesamtfahrplan);
        const TLinienPlan* p = k.Holen("15H", 1);
        std::vector<int> werte;
        for (int r = 1; r <= p->GetHStAnz(); ++r) {
            werte.push_back(p->GetHStFlags(r));
            for (int f = 1; f <= p->GetFahrtenAnzahl(); ++f) werte.push_back(p->GetZeit(f, r));
        }
        return werte;
    };
    // Taken before the build, to be compared with the state after it.
    const std::vector<int> gespeichert = vorher();
    // The two steps do change such a plan (so the comparison below can fail).
    {
        TGesamtfahrplanLeseKlammer k(*Gesamtfahrplan);
        TLinienPlan kopie(Haltestellen);
        kopie.Assign(*k.Holen("15H", 1));
        kopie.FettMarkierungVorgeben();
        kopie.UZZeitenBerechnen();
        EXPECT_TRUE(kopie.IstFett(1));
        EXPECT_NE(kopie.GetZeit(1, 2), -1);
    }
    TBuchfahrplan b;
    // The built table has the bold row and the filled row-2 time, so these steps run on a copy and
    // not on the cached plan.
    ASSERT_EQ(BuchplanTestSystem::Laden(b, "15H", 1), 0);
    EXPECT_TRUE(b.GetHStFlags(1) & TLinienPlan::HStFett);
    EXPECT_NE(b.GetZeit(1, 2), -1);
    EXPECT_EQ(vorher(), gespeichert);
    // Pinned only while building.
    TGesamtfahrplanLeseKlammer k(*Gesamtfahrplan);
    // The one lock counted is the clamp opened just above it.
    EXPECT_EQ(Gesamtfahrplan->Cache.Sperre(k.Holen("15H", 1)), 1);
}

TEST_F(BuchfahrplanLadenTest, HStSpaltenBreiteNachLaengstemNamen) {
    TBuchfahrplan b;
    ASSERT_EQ(Laden(b), 0);
    EXPECT_EQ(b.HStSpaltenBreite(), 30);  // "Anschluss nach Hafen": at least 30
    system.Speichern(
        FahrplanTestSystem::Plan("16H", 1, {{1, {700}}, {BuchplanTestSystem::HStLangerName, {710}}}));
    TBuchfahrplan c;
    ASSERT_EQ(BuchplanTestSystem::Laden(c, "16H", 1), 0);
    // The stop "Rabenwald Gewerbegebiet Nordost" has 31 characters, and 31 is above the minimum of
    // 30.
    EXPECT_EQ(c.HStSpaltenBreite(), 35);  // 31 characters, rounded up to a multiple of 5
}

TEST_F(BuchfahrplanLadenTest, DurchfahrtZwischenHalten) {
    TBuchfahrplan b;
    b.SetZeilenAnzahl(4);
    b.SetSpaltenAnzahl(1);
    const int nummern[] = {1, 2, 11, 3};  // 11 "!Gesperrt" is no real stop
    for (int z = 1; z <= 4; ++z)
        b.HStNummern[static_cast<std::size_t>(z)] = static_cast<std::int16_t>(nummern[z - 1]);
    // Column 1 has 7.00 at Altstadt (row 1) and 7.05 at the closed stop (row 3), with no time at
    // Markt (row 2).
    b.SetZeit(1, 1, 700);
    b.SetZeit(1, 3, 705);
    TBuchplanZeilenMarken alle{};
    alle.fill(true);
    // Below row 2 only the time at the closed stop: no through run.
    EXPECT_FALSE(b.DurchfahrtZwischenHalten(1, 2, alle));
    b.SetZeit(1, 4, 710);
    // Stop 3 in row 4 now has 7.10, a real stop with a time below row 2, so the trip passes
    // through row 2.
    EXPECT_TRUE(b.DurchfahrtZwischenHalten(1, 2, alle));
    EXPECT_FALSE(b.DurchfahrtZwischenHalten(1, 1, alle));  // nothing above the first row
    TBuchplanZeilenMarken ohneErste = alle;
    ohneErste[0] = false;  // the time above is not printed
    EXPECT_FALSE(b.DurchfahrtZwischenHalten(1, 2, ohneErste));
}

TEST(TBuchplanFahrtAttrLinien, EinmalJePaarUndSortiert) {
    TBuchplanFahrtAttrLinien l;
    // Hinzufuegen returns the pair's index. A pair already present returns its old index without
    // being added again.
    EXPECT_EQ(l.Hinzufuegen("b", 11), 0);
    EXPECT_EQ(l.Hinzufuegen("B", 11), 1);  // case counts
    EXPECT_EQ(l.Hinzufuegen("b", 11), 0);
    EXPECT_EQ(l.Hinzufuegen("b", 2), 2);
    EXPECT_EQ(l.Hinzufuegen("a", 11), 3);
    EXPECT_EQ(l.IndexOf("B", 11), 1);
    EXPECT_EQ(l.IndexOf("c", 11), -1);
    l.Sortieren();
    std::string s;
    for (int i = 0; i < l.Count(); ++i) s += l.Items(i)->Linie + std::to_string(l.Items(i)->VMittel) + " ";
    // Sorting puts the transport mode first (2 before 11). Within mode 11 the names follow
    // character codes, so uppercase "B" comes before "a" and "b".
    EXPECT_EQ(s, "b2 B11 a11 b11 ");
}

}  // namespace
