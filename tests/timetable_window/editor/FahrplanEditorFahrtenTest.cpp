// Sorting, merging and removing trips in the editor: the merge by footnote pairs with its reports, the
// fixed passes, the sort kinds with the marks and the reference trip that travel with their trips, the
// duplicate trips and the late trips of a night bus.
#include "tests/timetable_window/FahrplanEditorTestHilfe.h"
#include "timetable_window/editor/FahrtenZusammenfassen.h"

namespace {

// n equal trips over three rows (0700, 0705, 0710).
std::unique_ptr<TLinienPlan> GleicheFahrten(int n) {
    // Each row entry pairs a stop number with one time per trip, so all n trips run identically.
    // That is the state a merge needs, since any one-field difference blocks it.
    return FahrplanTestSystem::Plan(
        "7H", 1,
        {{1, std::vector<int>(n, 700)}, {2, std::vector<int>(n, 705)}, {3, std::vector<int>(n, 710)}});
}

// Bundles the two footnotes to look for (A, B) with the footnote that the surviving trip of a
// merged pair receives.
TEditorFahrtenZusammenfassenDaten Paar(int a, int b, int neu) {
    TEditorFahrtenZusammenfassenDaten d;
    d.FussnoteA = a;
    d.FussnoteB = b;
    d.FussnoteNeu = neu;
    return d;
}

// Trips are numbered from 1 to GetFahrtenAnzahl. The vector's index 0 therefore holds trip 1.
std::vector<int> FaFussnoten(const TLinienPlan& plan) {
    std::vector<int> w;
    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) w.push_back(plan.GetFussnoteFA(f));
    return w;
}

std::vector<int> Fussnoten1(const TLinienPlan& plan) {
    std::vector<int> w;
    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) w.push_back(plan.GetFussnote1(f));
    return w;
}

// A trip made superfluous by a merge is expected to turn inactive, so this vector shows which
// trips survived.
std::vector<bool> Aktiv(const TLinienPlan& plan) {
    std::vector<bool> w;
    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) w.push_back(plan.IstFahrtAktiv(f));
    return w;
}

}  // namespace

// Per case, FA and F1 give each trip's FA footnote and footnote 1 before the merge. Anzahl is the
// expected return, the number of trips made superfluous. The cases show the kept trip taking
// FussnoteNeu while its partner gets 999 and goes inactive. The order of A and B does not matter,
// and A may equal B. With footnote 1 set, the pair is matched on footnote 1 instead of FA.
// Differing footnotes 1 block a pair whose FA footnotes match.
TEST(FahrtenZusammenfassenTest, PaareNachFussnoten) {
    FahrplanTestSystem system;
    struct TFall {
        const char* Name;
        std::vector<int> FA;
        std::vector<int> F1;
        TEditorFahrtenZusammenfassenDaten Daten;
        int Anzahl;
        std::vector<int> FANachher;
        std::vector<int> F1Nachher;
        std::vector<bool> AktivNachher;
    };
    // In "drei Fahrten" the pair is trips 2 and 3 (FA 11 and 10), not trips 1 and 2. Trip 1 keeps
    // its 10, trip 2 takes 12 and trip 3 gets 999.
    const std::vector<TFall> faelle = {
        {"FA 10/11", {10, 11}, {0, 0}, Paar(10, 11, 12), 1, {12, 999}, {0, 0}, {true, false}},
        {"FA 10/11 vertauscht", {10, 11}, {0, 0}, Paar(11, 10, 12), 1, {12, 999}, {0, 0}, {true, false}},
        {"Fußnote 1", {10, 10}, {10, 11}, Paar(10, 11, 12), 1, {10, 10}, {12, 999}, {true, false}},
        {"drei Fahrten",
         {10, 11, 10},
         {0, 0, 0},
         Paar(10, 11, 12),
         1,
         {10, 12, 999},
         {0, 0, 0},
         {true, true, false}},
        {"A gleich B", {10, 10}, {0, 0}, Paar(10, 10, 12), 1, {12, 999}, {0, 0}, {true, false}},
        {"anderes Paar", {10, 20}, {0, 0}, Paar(10, 11, 12), 0, {10, 20}, {0, 0}, {true, true}},
        {"Fußnoten 1 verschieden", {10, 11}, {1, 2}, Paar(10, 11, 12), 0, {10, 11}, {1, 2}, {true, true}},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // Each case gets a fresh plan with as many identical trips as its FA list has entries, so
        // cases cannot affect each other.
        auto plan = GleicheFahrten(static_cast<int>(fall.FA.size()));
        for (std::size_t i = 0; i < fall.FA.size(); ++i) {
            // Trip numbers start at 1, hence i + 1.
            plan->SetFussnoteFA(static_cast<int>(i) + 1, fall.FA[i]);
            plan->SetFussnote1(static_cast<int>(i) + 1, fall.F1[i]);
        }
        EXPECT_EQ(FahrtenZusammenfassen(*plan, fall.Daten), fall.Anzahl);
        EXPECT_EQ(FaFussnoten(*plan), fall.FANachher);
        EXPECT_EQ(Fussnoten1(*plan), fall.F1Nachher);
        EXPECT_EQ(Aktiv(*plan), fall.AktivNachher);
    }
}

// Each case changes exactly one property of trip 2. Because the two trips then no longer run
// alike, the 10/11 pair must not merge: the return is 0 and both FA footnotes stay.
TEST(FahrtenZusammenfassenTest, NurGleichLaufendeFahrten) {
    FahrplanTestSystem system;
    struct TFall {
        const char* Name;
        std::function<void(TLinienPlan&)> Aendern;
    };
    const std::vector<TFall> faelle = {
        {"eine Minute", [](TLinienPlan& p) { p.SetZeit(2, 2, 706); }},
        {"leere Zelle", [](TLinienPlan& p) { p.SetZeit(2, 3, -1); }},
        {"Fahrtbyte", [](TLinienPlan& p) { p.SetNiederflurFahrt(2, true); }},
        {"Verkehrsmittel",
         [](TLinienPlan& p) {
             // Attributes are read as a whole, changed in one field and written back. Only that
             // field differs from trip 1.
             TFahrtattribut a = p.GetAttribute(2);
             a.VMittel = 5;
             p.SetAttribute(2, a);
         }},
        {"Linie",
         [](TLinienPlan& p) {
             TFahrtattribut a = p.GetAttribute(2);
             a.Linie = "8";
             p.SetAttribute(2, a);
         }},
        {"Zug",
         [](TLinienPlan& p) {
             TFahrtattribut a = p.GetAttribute(2);
             a.Zug = "4711";
             p.SetAttribute(2, a);
         }},
        {"Kurs",
         [](TLinienPlan& p) {
             TFahrtattribut a = p.GetAttribute(2);
             a.Kurs = "K3";
             p.SetAttribute(2, a);
         }},
        {"Kapazität",
         [](TLinienPlan& p) {
             TFahrtattribut a = p.GetAttribute(2);
             a.Kapazitat = 80;
             p.SetAttribute(2, a);
         }},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        auto plan = GleicheFahrten(2);
        plan->SetFussnoteFA(1, 10);
        plan->SetFussnoteFA(2, 11);
        fall.Aendern(*plan);
        EXPECT_EQ(FahrtenZusammenfassen(*plan, Paar(10, 11, 12)), 0);
        EXPECT_EQ(FaFussnoten(*plan), (std::vector<int>{10, 11}));
    }
}

// The fixed passes merge set footnote pairs without a dialog. With 10, 20 and 50 only the 10/20
// pair is complete: trip 1 becomes 21 and trip 2 is dropped. Trip 3 with 50 has no partner and
// stays active.
TEST(FahrtenZusammenfassenTest, FesteDurchgaengeLassen50Stehen) {
    FahrplanTestSystem system;
    auto plan = GleicheFahrten(3);
    plan->SetFussnoteFA(1, 10);
    plan->SetFussnoteFA(2, 20);
    plan->SetFussnoteFA(3, 50);
    EXPECT_EQ(Fahrten10bis50Zusammenfassen(*plan), 1);
    EXPECT_EQ(FaFussnoten(*plan), (std::vector<int>{21, 999, 50}));
    EXPECT_EQ(Aktiv(*plan), (std::vector<bool>{true, false, true}));

    // The chain of all four passes: 10/20 -> 21, 30/40 -> 43, 21/43 -> 5, 5/50 -> 0.
    auto kette = GleicheFahrten(5);
    const std::vector<int> fa = {10, 20, 30, 40, 50};
    for (int f = 1; f <= 5; ++f) kette->SetFussnoteFA(f, fa[static_cast<std::size_t>(f - 1)]);
    // Each of the four passes merges one pair, and a later pass works on the footnotes an earlier
    // one produced. Five trips therefore end as a single surviving trip.
    EXPECT_EQ(Fahrten10bis50Zusammenfassen(*kette), 4);
    EXPECT_EQ(FaFussnoten(*kette), (std::vector<int>{0, 999, 999, 999, 999}));
}

// The editor's dialog wrapper: with no answer the dialog counts as closed without OK. A pair
// matching no trip only reports. A matching pair reports the count as information and marks the
// model changed.
TEST_F(FahrplanEditorTest, ZusammenfassenMeldetUndMarktGeaendert) {
    Laden(GleicheFahrten(2));
    Plan().SetFussnoteFA(1, 10);
    Plan().SetFussnoteFA(2, 20);
    {
        // Closed without OK: nothing happens.
        ModalAntworter antworter(mrOk);
        editor->FahrtenZusammenfassenMitDialog();
        EXPECT_TRUE(antworter.Anfragen.empty());
        EXPECT_FALSE(modell->Geandert);
    }
    {
        // The stub fills in the dialog data and returns true, standing for the user confirming the
        // dialog.
        dialoge.ZusammenfassenAntwort = [](TEditorFahrtenZusammenfassenDaten& d) {
            // The trips carry FA 10 and 20, so a 30/40 pair finds nothing. The model must stay
            // unchanged.
            d = Paar(30, 40, 43);
            return true;
        };
        ModalAntworter antworter(mrOk);
        editor->FahrtenZusammenfassenMitDialog();
        EXPECT_EQ(Texte(antworter),
                  std::vector<std::string>{"Keine gleichen Fahrten zum Zusammenfassen gefunden."});
        EXPECT_FALSE(modell->Geandert);
    }
    {
        dialoge.ZusammenfassenAntwort = [](TEditorFahrtenZusammenfassenDaten& d) {
            // The 10/20 pair matches, so trip 1 becomes 21 and trip 2 gets 999. The message counts
            // one superfluous trip.
            d = Paar(10, 20, 21);
            return true;
        };
        ModalAntworter antworter(mrOk);
        editor->FahrtenZusammenfassenMitDialog();
        EXPECT_EQ(Texte(antworter),
                  std::vector<std::string>{"1 Fahrten sind jetzt überflüssig und mit Fußnote 999."});
        EXPECT_EQ(antworter.Anfragen.front().MeldungsArt, mdInformation);
        EXPECT_TRUE(modell->Geandert);
        EXPECT_EQ(FaFussnoten(Plan()), (std::vector<int>{21, 999}));
    }
}

// The menu command for the fixed passes reports with the same text as the dialog merge and marks
// the model changed.
TEST_F(FahrplanEditorTest, FesteDurchgaengeImEditor) {
    Laden(GleicheFahrten(3));
    Plan().SetFussnoteFA(1, 10);
    Plan().SetFussnoteFA(2, 20);
    Plan().SetFussnoteFA(3, 50);
    ModalAntworter antworter(mrOk);
    editor->Fahrten10bis50Zusammenfassen();
    EXPECT_EQ(Texte(antworter),
              std::vector<std::string>{"1 Fahrten sind jetzt überflüssig und mit Fußnote 999."});
    EXPECT_TRUE(modell->Geandert);
}

// ---- sorting ----

namespace {

// The first-row times of the trips.
std::vector<int> ErsteZeile(const TLinienPlan& plan) {
    std::vector<int> w;
    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) w.push_back(plan.GetZeit(f, 1));
    return w;
}

}  // namespace

// Art selects the sort kind: 0 time, 1 footnote 1, 4 the FA footnote, 2 the shorter path first, 3
// the line. Each case checks only the first-row times afterwards.
TEST_F(FahrplanEditorTest, SortierartenAufKleinenPlaenen) {
    struct TFall {
        const char* Name;
        int Art;
        std::function<std::unique_ptr<TLinienPlan>()> Plan;
        std::vector<int> Erwartet;  // first-row times after the sort
    };
    // Row 1 gets the times and row 2 stays empty in every trip, so only the footnotes differ in
    // path-independent ways.
    auto mitFussnoten = [](std::vector<int> zeiten, std::vector<int> f1, std::vector<int> fa) {
        auto p = FahrplanTestSystem::Plan("7H", 1, {{1, zeiten}, {2, std::vector<int>(zeiten.size(), -1)}});
        for (std::size_t i = 0; i < zeiten.size(); ++i) {
            p->SetFussnote1(static_cast<int>(i) + 1, f1[i]);
            p->SetFussnoteFA(static_cast<int>(i) + 1, fa[i]);
        }
        return p;
    };
    const std::vector<TFall> faelle = {
        {"Zeit",
         0,
         [] {
             return FahrplanTestSystem::Plan("7H", 1, {{1, {900, 700, 800}}, {2, {905, 705, 805}}});
         },
         {700, 800, 900}},
        // No common row: the last time of the upper trip (0800) is compared with the first time of the
        // lower one (0710).
        {"Zeit ohne gemeinsame Zeile",
         0,
         [] {
             return FahrplanTestSystem::Plan("7H", 1, {{1, {800, -1}}, {2, {-1, 710}}});
         },
         {-1, 800}},
        {"1. Fußnote",
         1,
         [&] {
             // Footnote 3 (the 0800 trip) comes first. The two trips with footnote 5 are then
             // ordered by time, 0600 before 0700.
             return mitFussnoten({700, 800, 600}, {5, 3, 5}, {0, 0, 0});
         },
         {800, 600, 700}},
        {"2. Fußnote",
         4,
         [&] {
             // The same order as the footnote-1 case, now driven by the FA footnotes 9, 2, 9.
             return mitFussnoten({700, 800, 600}, {0, 0, 0}, {9, 2, 9});
         },
         {800, 600, 700}},
        {"Weg kürzer zuerst",
         2,
         [] {
             // Trip 1 covers three rows and trip 2 only one. Trip 2 (0700) therefore comes first
             // despite its later time.
             return FahrplanTestSystem::Plan("7H", 1, {{1, {600, 700}}, {2, {605, -1}}, {3, {610, -1}}});
         },
         {700, 600}},
        {"Linie",
         3,
         [] {
             // The trip of line "10" is expected before the two trips of line "8", and those two
             // stay in time order.
             auto p = FahrplanTestSystem::Plan("7H", 1, {{1, {600, 700, 800}}});
             for (auto [f, l] : {std::pair{1, "8"}, std::pair{2, "10"}, std::pair{3, "8"}}) {
                 TFahrtattribut a = p->GetAttribute(f);
                 a.Linie = l;
                 p->SetAttribute(f, a);
             }
             return p;
         },
         {700, 600, 800}},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        Laden(fall.Plan());
        // Each case reloads the plan, so a sort never starts from the previous case's result.
        // Every sort kind must mark the model changed.
        editor->FahrtenSortieren(fall.Art);
        EXPECT_EQ(ErsteZeile(Plan()), fall.Erwartet);
        EXPECT_TRUE(modell->Geandert);
    }
}

TEST_F(FahrplanEditorTest, ZeitvergleichEntscheidetGleichstandNachDerErstenAbweichendenZeile) {
    // Trip 1 is earlier at row 1 and later at row 2: one row each, so the first differing row decides.
    Laden(FahrplanTestSystem::Plan("7H", 1, {{1, {705, 700}}, {2, {720, 730}}}));
    // Both input orders give the same result, so the outcome depends on the times and not on where
    // the trips started.
    editor->FahrtenSortieren(0);
    EXPECT_EQ(ErsteZeile(Plan()), (std::vector<int>{700, 705}));
    Laden(FahrplanTestSystem::Plan("7H", 1, {{1, {700, 705}}, {2, {730, 720}}}));
    editor->FahrtenSortieren(0);
    EXPECT_EQ(ErsteZeile(Plan()), (std::vector<int>{700, 705}));
}

// Marks and the reference trip are kept per trip, not per column. After sorting, the marked 0900
// trip sits at index 3 and the 0700 reference trip at 1.
TEST_F(FahrplanEditorTest, MarkenUndReferenzfahrtReisenBeimSortierenMit) {
    Laden(FahrplanTestSystem::Plan("7H", 1, {{1, {900, 700, 800}}}));
    modell->FahrtMarkiert[1] = true;  // the 0900 trip
    modell->Referenzfahrt = 2;        // the 0700 trip
    editor->FahrtenSortieren(0);
    EXPECT_EQ(ErsteZeile(Plan()), (std::vector<int>{700, 800, 900}));
    EXPECT_EQ(MarkierteFahrten(), std::vector<int>{3});
    EXPECT_EQ(modell->Referenzfahrt, 1);
}

// ---- duplicates ----

TEST_F(FahrplanEditorTest, DoppelteFahrtenLoeschenBehaeltDieLinkeste) {
    // Trips 1, 3 and 4 are identical, so the leftmost (trip 1) stays and two copies go. The mark
    // on trip 4 disappears with it. The marked 0800 trip and the reference keep index 2 because
    // nothing left of them was deleted.
    Laden(FahrplanTestSystem::Plan("7H", 1, {{1, {700, 800, 700, 700}}, {2, {705, 805, 705, 705}}}));
    modell->FahrtMarkiert[2] = true;  // the 0800 trip
    modell->FahrtMarkiert[4] = true;  // a duplicate
    modell->Referenzfahrt = 2;
    ModalAntworter antworter(mrOk);
    editor->DoppelteFahrtenLoschen();
    EXPECT_EQ(ErsteZeile(Plan()), (std::vector<int>{700, 800}));
    EXPECT_EQ(Texte(antworter), std::vector<std::string>{
                                    "2 Fahrten wurden gelöscht, weil sie doppelt oder mehrfach vorkamen."});
    // The marks and the reference trip follow the deleted trips.
    EXPECT_EQ(MarkierteFahrten(), std::vector<int>{2});
    EXPECT_EQ(modell->Referenzfahrt, 2);
    EXPECT_TRUE(modell->Geandert);
}

// Zero duplicates give the "none found" text with no change, while one deletion uses the singular
// sentence.
TEST_F(FahrplanEditorTest, DoppelteFahrtenMeldungen) {
    struct TFall {
        std::vector<int> Zeiten;
        std::string Meldung;
        bool Geaendert;
    };
    for (const TFall& fall :
         {TFall{{700, 800}, "Keine gleichen Fahrten gefunden.", false},
          TFall{{700, 700, 800}, "1 Fahrt wurde gelöscht, weil sie doppelt vorkam.", true}}) {
        Laden(FahrplanTestSystem::Plan("7H", 1, {{1, fall.Zeiten}}));
        ModalAntworter antworter(mrOk);
        editor->DoppelteFahrtenLoschen();
        EXPECT_EQ(Texte(antworter), std::vector<std::string>{fall.Meldung});
        EXPECT_EQ(modell->Geandert, fall.Geaendert);
    }
}

TEST_F(FahrplanEditorTest, DoppelteFahrtMitReferenzWirdGeloeschtUndReferenzGeleert) {
    // The reference points at the deleted duplicate (trip 2), so it is cleared to 0 rather than
    // moved to the surviving trip.
    Laden(FahrplanTestSystem::Plan("7H", 1, {{1, {700, 700}}}));
    modell->Referenzfahrt = 2;
    ModalAntworter antworter(mrOk);
    editor->DoppelteFahrtenLoschen();
    EXPECT_EQ(modell->Referenzfahrt, 0);
}

// ---- night bus ----

TEST_F(FahrplanEditorTest, NachtBusFahrten) {
    // Only a plan with VMittel 12 counts as a night bus; 11 is refused. A plan already holding a
    // time past midnight such as 2530 is refused, with the cursor moved to that cell (trip 2, row
    // 1). 375 trips double to 750 without a message. 376 would exceed that, so the plan is refused
    // unchanged.
    struct TFall {
        const char* Name;
        int VMittel;
        std::vector<int> Zeiten;
        std::vector<std::string> Meldungen;
        int FahrtenNachher;
        std::pair<int, int> Cursor;
    };
    std::vector<int> viele(375, 130);
    std::vector<int> zuviele(376, 130);
    const std::vector<TFall> faelle = {
        {"kein NachtBus", 11, {130}, {"Diese Linie ist kein NachtBus."}, 1, {1, 1}},
        {"2530", 12, {130, 2530}, {"Fahrplan enthält bereits Zeit nach 8.00 Uhr."}, 2, {2, 1}},
        {"375 Fahrten", 12, viele, {}, 750, {1, 1}},
        {"376 Fahrten", 12, zuviele, {"Fahrplan enthält zuviele Fahrten."}, 376, {1, 1}},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // The fourth argument of Plan sets the means of transport of the trips.
        Laden(FahrplanTestSystem::Plan("N1H", 1, {{1, fall.Zeiten}}, fall.VMittel));
        ModalAntworter antworter(mrOk);
        editor->NachtBusFahrtenHinzufugen();
        EXPECT_EQ(Texte(antworter), fall.Meldungen);
        EXPECT_EQ(Plan().GetFahrtenAnzahl(), fall.FahrtenNachher);
        EXPECT_EQ(std::make_pair(sicht.Fahrt, sicht.HSt), fall.Cursor);
    }
    // The copies are 24 hours later, with footnote and trip byte.
    Laden(FahrplanTestSystem::Plan("N1H", 1, {{1, {130, 45}}, {8, {3201, -1}}}, 12));
    Plan().SetFussnote1(1, 7);
    Plan().SetNiederflurFahrt(1, true);
    editor->NachtBusFahrtenHinzufugen();
    EXPECT_EQ(ErsteZeile(Plan()), (std::vector<int>{130, 45, 2530, 2445}));
    EXPECT_EQ(Plan().GetZeit(3, 2), 3201);
    EXPECT_EQ(Plan().GetFussnote1(3), 7);
    EXPECT_TRUE(Plan().IstNiederflurFahrt(3));
    EXPECT_TRUE(modell->Geandert);
}

TEST_F(FahrplanEditorTest, NachtBusPrueftNurEchteHaltestellen) {
    // Row 2 is the stop "!Gesperrt", no real stop: its 0900 does not stop the command.
    Laden(FahrplanTestSystem::Plan("N1H", 1, {{1, {130}}, {11, {900}}}, 12));
    ModalAntworter antworter(mrOk);
    editor->NachtBusFahrtenHinzufugen();
    // No refusal appears and the single trip was doubled, so the 0900 in the blocked row was not
    // checked.
    EXPECT_TRUE(antworter.Anfragen.empty());
    EXPECT_EQ(Plan().GetFahrtenAnzahl(), 2);
}
