// The trip and row clipboard of the editor: copying and pasting trips (early, late, footnote 56, row
// mapping), copying and pasting rows, and filling connection rows from another line's trips.
#include "tests/timetable_window/FahrplanEditorTestHilfe.h"

namespace {

std::vector<int> ErsteFussnoten(const TLinienPlan& plan) {
    std::vector<int> w;
    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) w.push_back(plan.GetFussnote1(f));
    return w;
}

}  // namespace

// A marked trip is copied and confirmed by a short message. Without any mark the error names the
// marking command, and the store is emptied all the same.
TEST_F(FahrplanEditorTest, KopierenOhneMarkeNenntDenMarkierbefehl) {
    Laden(FahrplanTestSystem::StandardPlan("5H", 1));
    modell->FahrtMarkiert[1] = true;
    editor->FahrtenKopieren();
    ASSERT_EQ(modell->FahrtenZwischenablage->GetFahrtenAnzahl(), 1);
    EXPECT_EQ(dialoge.KurzMeldungen, std::vector<std::string>{"1 Fahrten in die Zwischenablage kopiert."});
    modell->FahrtMarkierungenLoschen();
    ModalAntworter antworter(mrOk);
    editor->FahrtenKopieren();
    EXPECT_EQ(Texte(antworter),
              std::vector<std::string>{"Markieren Sie zunächst die zu kopierenden Fahrten mit "
                                       "dem Befehl #BBBFahrt (Spalte) markieren#bbb."});
    EXPECT_EQ(antworter.Anfragen.front().MeldungsArt, mdFehler);
    // The store was emptied all the same.
    EXPECT_EQ(modell->FahrtenZwischenablage->GetFahrtenAnzahl(), 0);
}

TEST_F(FahrplanEditorTest, EinfuegenOhneAblageMeldet) {
    Laden(FahrplanTestSystem::StandardPlan("5H", 1));
    ModalAntworter antworter(mrOk);
    // Each paste command reports its own empty store, trips first, then rows, and neither changes
    // the plan.
    editor->FahrtenEinfugen(false, false, false, false);
    editor->ZeilenEinfugen();
    EXPECT_EQ(
        Texte(antworter),
        (std::vector<std::string>{
            "Es befinden sich keine Fahrten in der Zwischenablage.\r\rVerwenden Sie zunächst den Befehl "
            "#BBBFahrten kopieren#bbb.",
            "Es befinden sich keine Fahrplanzeilen in der Zwischenablage.\r\rVerwenden Sie zunächst den "
            "Befehl #BBBZeilen kopieren#bbb."}));
    EXPECT_FALSE(modell->Geandert);
}

// Fruh, Spat, F56 and OhneFn are the four paste options. VTag is the target plan's second Plan
// argument, and Cursor the column the paste aims at.
TEST_F(FahrplanEditorTest, EinfuegeVariantenVerschiebenZeitenUndFussnoten) {
    struct TFall {
        const char* Name;
        bool Fruh, Spat, F56, OhneFn;
        int VTag;
        int Cursor;
        std::vector<int> Erwartet;  // row 1 of the plan after the paste
        std::vector<int> Fussnoten;
    };
    // The source trip: 2415, 2359, 0130, 0800 in rows 1 to 4 (a column each); footnote 3.
    const std::vector<TFall> faelle = {
        {"einfach", false, false, false, false, 1, 2, {1000, 2415, 2359, 130, 800}, {0, 3, 3, 3, 3}},
        {"Neujahr", true, false, false, false, 1, 2, {15, 2359, 130, 800, 1000}, {3, 3, 3, 3, 0}},
        {"56er früh", true, false, false, true, 1, 2, {15, 2359, 130, 800, 1000}, {0, 0, 0, 0, 0}},
        {"56er spät Typ 1",
         false,
         true,
         true,
         false,
         1,
         2,
         {1000, 2415, 2359, 2530, 800},
         {0, 56, 56, 56, 56}},
        {"56er spät Typ 3",
         false,
         true,
         true,
         false,
         3,
         2,
         {1000, 2415, 2359, 2530, 800},
         {0, 56, 56, 56, 56}},
        {"56er spät Typ 2", false, true, true, false, 2, 2, {1000, 2415, 2359, 2530, 800}, {0, 3, 3, 3, 3}},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // One row with four trips: each source trip is a single column, marked and given footnote
        // 3 before copying.
        Laden(FahrplanTestSystem::Plan("5H", 1, {{1, {2415, 2359, 130, 800}}}));
        for (int f = 1; f <= 4; ++f) {
            Plan().SetFussnote1(f, 3);
            modell->FahrtMarkiert[static_cast<std::size_t>(f)] = true;
        }
        editor->FahrtenKopieren();
        Laden(FahrplanTestSystem::Plan("5H", fall.VTag, {{1, {1000}}}), fall.Cursor, 1);
        // The mark set here is expected to be gone after the paste.
        modell->FahrtMarkiert[1] = true;
        editor->FahrtenEinfugen(fall.Fruh, fall.Spat, fall.F56, fall.OhneFn);
        EXPECT_EQ(Zeile(1), fall.Erwartet);
        EXPECT_EQ(ErsteFussnoten(Plan()), fall.Fussnoten);
        EXPECT_TRUE(MarkierteFahrten().empty());
        EXPECT_TRUE(modell->Geandert);
    }
}

// Trip 2 (0800) is copied with its low-floor byte and attributes and pasted at column 2. The new
// copy becomes trip 2, and the original moves to 3. The reference trip 3 moves to 4 because a trip
// was inserted left of it.
TEST_F(FahrplanEditorTest, EinfuegenUebernimmtByteUndAttributeUndVerschiebtDieReferenz) {
    Laden(FahrplanTestSystem::StandardPlan("5H", 1));
    Plan().SetNiederflurFahrt(2, true);
    TFahrtattribut a;
    a.Zug = "4711";
    a.FussnoteFA = 9;
    Plan().SetAttribute(2, a);
    modell->FahrtMarkiert[2] = true;
    editor->FahrtenKopieren();
    modell->Referenzfahrt = 3;
    sicht.Fahrt = 2;
    editor->FahrtenEinfugen(false, false, false, false);
    EXPECT_EQ(Zeile(1), (std::vector<int>{700, 800, 800, 900}));
    EXPECT_TRUE(Plan().IstNiederflurFahrt(2));
    EXPECT_EQ(Plan().GetAttribute(2), Plan().GetAttribute(3));
    EXPECT_EQ(modell->Referenzfahrt, 4);
}

TEST_F(FahrplanEditorTest, ZeilenzuordnungTeilfolgeUndFremdeFolge) {
    // The source holds stops 2 and 4; an empty row (stop 6) of the store is left out of the mapping.
    Laden(FahrplanTestSystem::Plan("5H", 1, {{2, {700}}, {6, {-1}}, {4, {720}}}));
    modell->FahrtMarkiert[1] = true;
    editor->FahrtenKopieren();

    // A target that contains 2 and 4 in this order takes the values in those rows.
    Laden(FahrplanTestSystem::Plan("5H", 1, {{1, {600}}, {2, {605}}, {3, {610}}, {4, {615}}}), 2, 1);
    editor->FahrtenEinfugen(false, false, false, false);
    // The target's rows 2 and 4 match the stored stops 2 and 4 in order and receive 0700 and 0720.
    // Rows 1 and 3 of the new trip stay empty.
    EXPECT_EQ(Spalte(2), (std::vector<int>{-1, 700, -1, 720}));

    // The other order is refused; nothing is pasted and the store keeps its rows.
    Laden(FahrplanTestSystem::Plan("5H", 1, {{4, {600}}, {3, {605}}, {2, {610}}}), 2, 1);
    ModalAntworter antworter(mrOk);
    editor->FahrtenEinfugen(false, false, false, false);
    EXPECT_EQ(Texte(antworter),
              std::vector<std::string>{
                  "Die Haltestellenfolge aus der Zwischenablage ist in diesem Fahrplan nicht enthalten."});
    EXPECT_EQ(Plan().GetFahrtenAnzahl(), 1);
    EXPECT_FALSE(modell->Geandert);
    // The refusal leaves the store intact, including its empty stop-6 row.
    EXPECT_EQ(modell->FahrtenZwischenablage->GetHStAnz(), 3);
}

TEST_F(FahrplanEditorTest, AblageMitMehrZeilenSchreibtNieHinterDenPlan) {
    Laden(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}, {3, {710}}}));
    modell->FahrtMarkiert[1] = true;
    editor->FahrtenKopieren();
    // The target holds the first two rows of the source.
    Laden(FahrplanTestSystem::Plan("5H", 1, {{1, {600}}, {2, {605}}}), 2, 1);
    editor->FahrtenEinfugen(false, false, false, false);
    // The target matches only the first two stored rows. It keeps its two rows and the stored 0710
    // is dropped rather than appended.
    EXPECT_EQ(Plan().GetHStAnz(), 2);
    EXPECT_EQ(Spalte(2), (std::vector<int>{700, 705}));
}

TEST_F(FahrplanEditorTest, AbfahrtszeileOhneZeitUebernimmtDieAnkunft) {
    // Copied without the departure row of stop 2: the pasted trip gets 0705 in both rows of the pair.
    Laden(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}, {3, {710}}}));
    modell->FahrtMarkiert[1] = true;
    editor->FahrtenKopieren();
    // The target has stop 2 twice, while the store has a single stop-2 row. The departure row
    // receives the arrival time 0705.
    Laden(FahrplanTestSystem::Plan("5H", 1, {{1, {600}}, {2, {605}}, {2, {606}}, {3, {610}}}), 2, 1);
    editor->FahrtenEinfugen(false, false, false, false);
    EXPECT_EQ(Spalte(2), (std::vector<int>{700, 705, 705, 710}));
}

TEST_F(FahrplanEditorTest, ZuvieleFahrtenWerdenVorJederAenderungGeprueft) {
    Laden(FahrplanTestSystem::Plan("5H", 1, {{1, {700, 800}}}));
    modell->FahrtMarkiert[1] = true;
    modell->FahrtMarkiert[2] = true;
    editor->FahrtenKopieren();
    // 749 existing trips plus 2 from the store exceed 750. The paste is refused before any change,
    // whichever option is set.
    Laden(FahrplanTestSystem::Plan("5H", 1, {{1, std::vector<int>(749, 600)}}));
    ModalAntworter antworter(mrOk);
    editor->FahrtenEinfugen(true, false, false, false);
    EXPECT_EQ(Texte(antworter), std::vector<std::string>{"Der Fahrplan enthält zuviele Fahrten."});
    EXPECT_EQ(Plan().GetFahrtenAnzahl(), 749);
    EXPECT_FALSE(modell->Geandert);
    // 748 + 2 = 750 fits.
    Laden(FahrplanTestSystem::Plan("5H", 1, {{1, std::vector<int>(748, 600)}}));
    editor->FahrtenEinfugen(false, false, false, false);
    EXPECT_EQ(Plan().GetFahrtenAnzahl(), 750);
}

TEST_F(FahrplanEditorTest, SpatfahrtenKopieren) {
    // Trip 2 has footnote 1 set to 56 and trip 3 has FA 56. Trip 1 and the empty trip 4 have
    // neither.
    Laden(FahrplanTestSystem::Plan("5H", 1, {{1, {2350, 2410, 2420, -1}}, {2, {2405, 2415, 2425, -1}}}));
    Plan().SetFussnote1(2, 56);
    Plan().SetFussnoteFA(3, 56);
    // Trips 2 and 3 are marked and copied. Trip 1 (starting 2350) and the empty trip 4 are left
    // out.
    editor->SpatfahrtenKopieren(false);
    EXPECT_EQ(MarkierteFahrten(), (std::vector<int>{2, 3}));
    EXPECT_EQ(modell->FahrtenZwischenablage->GetFahrtenAnzahl(), 2);
    modell->FahrtMarkiert[2] = false;
    Plan().SetFussnote1(3, 4);  // footnote 1 wins over FA 56
    // Trip 3's footnote 1 is now 4, so its FA 56 no longer counts. Only trip 2 is marked again and
    // copied, and its first stored time is 2410.
    editor->SpatfahrtenKopieren(true);
    EXPECT_EQ(MarkierteFahrten(), std::vector<int>{2});
    EXPECT_EQ(modell->FahrtenZwischenablage->GetZeit(1, 1), 2410);
}

TEST_F(FahrplanEditorTest, AblageBleibtUeberAndereFahrplaeneErhalten) {
    Laden(FahrplanTestSystem::StandardPlan("5H", 1));
    modell->FahrtMarkiert[3] = true;
    editor->FahrtenKopieren();
    system.Speichern(FahrplanTestSystem::StandardPlan("6H", 1));
    // The store survives opening another saved plan and still holds trip 3 of the first plan
    // (0900).
    ASSERT_TRUE(modell->LinienPlanOffnen("6H", 1, "", false));
    ASSERT_TRUE(modell->FahrtenZwischenablage);
    EXPECT_EQ(modell->FahrtenZwischenablage->GetZeit(1, 1), 900);
}

// ---- rows ----

TEST_F(FahrplanEditorTest, ZeilenKopierenUndEinfuegen) {
    Laden(FahrplanTestSystem::Plan("5H", 1, {{1, {700, 800}}, {2, {705, 805}}, {3, {710, 810}}}), 1, 2);
    Plan().SetFett(2, true);
    // The copied row becomes marked, so the user sees what was taken.
    editor->ZeilenKopieren();  // no mark: the current row
    EXPECT_EQ(MarkierteHSt(), std::vector<int>{2});
    EXPECT_EQ(dialoge.KurzMeldungen, std::vector<std::string>{"1 Zeilen in die Zwischenablage kopiert."});

    // An empty row (stop 0) takes stop and flags; a plan with more trips gets -1 beyond the store's.
    Laden(FahrplanTestSystem::Plan("5H", 1, {{1, {600, 601, 602}}, {0, {-1, -1, 9}}}));
    modell->HStMarkierungenLoschen();
    modell->HStMarkiert[2] = true;
    ModalAntworter antworter(mrOk);
    editor->ZeilenEinfugen();
    EXPECT_TRUE(antworter.Anfragen.empty());
    EXPECT_EQ(Zeile(2), (std::vector<int>{705, 805, -1}));
    EXPECT_EQ(Plan().HStNummer[2], 2);
    EXPECT_EQ(Plan().ZugeordneteHStNummer[2], 2);
    EXPECT_TRUE(Plan().IstFett(2));
    EXPECT_TRUE(modell->Geandert);

    // A plan with fewer trips gets the store's count.
    Laden(FahrplanTestSystem::Plan("5H", 1, {{1, {600}}, {0, {-1}}}));
    editor->ZeilenEinfugen();
    EXPECT_EQ(Zeile(2), (std::vector<int>{705, 805}));
}

TEST_F(FahrplanEditorTest, ZeilenEinfuegenAnzahlUndAndereHaltestellen) {
    Laden(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}}));
    modell->HStMarkiert[1] = true;
    modell->HStMarkiert[2] = true;
    editor->ZeilenKopieren();
    modell->HStMarkierungenLoschen();
    modell->HStMarkiert[1] = true;
    {
        ModalAntworter antworter(mrOk);
        // The store holds two rows but only one row is marked, so the paste is refused with the
        // required count.
        editor->ZeilenEinfugen();
        EXPECT_EQ(Texte(antworter),
                  std::vector<std::string>{
                      "Es müssen genauso viele Zeilen markiert sein, wie in der Zwischenablage "
                      "enthalten sind (das sind #BBB2#bbb)."});
    }
    Laden(FahrplanTestSystem::Plan("5H", 1, {{1, {600}}, {3, {610}}}));
    modell->HStMarkiert[2] = true;
    {
        // The marked rows are for different stops than the stored ones. The warning lists both
        // sides, and No leaves the target's times unchanged.
        ModalAntworter antworter(mrNo);
        editor->ZeilenEinfugen();
        EXPECT_EQ(
            Texte(antworter),
            std::vector<std::string>{
                "Haltestellen oder zugeordnete Haltestellen in der Zwischenablage unterscheiden sich von den "
                "markierten Haltestellen:\r\rH: #BBBMarkt#bbb und #BBBBahnhof#bbb\rZ: #BBBMarkt#bbb und "
                "#BBBBahnhof#bbb\r\rTrotzdem fortfahren?"});
        EXPECT_EQ(antworter.Anfragen.front().MeldungsArt, mdWarnung);
        EXPECT_EQ(Spalte(1), (std::vector<int>{600, 610}));
    }
    {
        ModalAntworter antworter(mrYes);
        // Yes pastes the stored times while row 2 keeps its stop 3.
        editor->ZeilenEinfugen();
        EXPECT_EQ(Spalte(1), (std::vector<int>{700, 705}));
        EXPECT_EQ(Plan().HStNummer[2], 3);  // a row with a stop keeps its own
    }
}

TEST_F(FahrplanEditorTest, ZeilenEinfuegenWarntVorFussnotenUndEigenschaften) {
    Laden(FahrplanTestSystem::Plan("5H", 1, {{1, {700, 800}}}), 1, 1);
    Plan().SetFussnoteFA(1, 12);  // FA counts when footnote 1 is 0
    Plan().SetNiederflurFahrt(2, true);
    editor->ZeilenKopieren();
    EXPECT_EQ(modell->FahrtenZwischenablage->GetFussnote1(1), 12);
    Laden(FahrplanTestSystem::Plan("5H", 1, {{1, {600, 601}}}), 1, 1);
    modell->HStMarkiert[1] = true;
    ModalAntworter antworter(mrOk);
    // The copied trip's footnote and the other trip's low-floor byte are reported and not pasted.
    // The target keeps footnote 0 and no low-floor flag.
    editor->ZeilenEinfugen();
    EXPECT_EQ(Texte(antworter), (std::vector<std::string>{
                                    "Eingefügte Zeilen enthalten Fußnoten, die nicht übernommen werden.",
                                    "Eingefügte Zeilen enthalten Fahrteigenschaften, die nicht übernommen "
                                    "werden."}));
    EXPECT_EQ(Plan().GetFussnote1(1), 0);
    EXPECT_EQ(Plan().GetFussnoteFA(1), 0);
    EXPECT_FALSE(Plan().IstNiederflurFahrt(2));
}

// ---- connection rows ----

namespace {

// The other line: rows 1 and 2 (stops 5, 6), departures at the given times and five minutes later.
std::unique_ptr<TLinienPlan> Anschlusslinie(const std::vector<int>& abfahrten) {
    // HHMMSumme adds minutes to an HHMM time, so 0640 gives 0645 at stop 6.
    std::vector<int> spaeter;
    for (int z : abfahrten) spaeter.push_back(HHMMSumme(z, 5));
    return FahrplanTestSystem::Plan("9H", 1, {{5, abfahrten}, {6, spaeter}});
}

}  // namespace

// Rows 3 and 4 are the connection rows that receive the other line's two rows. Rows 1 and 2 carry
// the plan's own times at stops 1 and 2.
class AnschlusszeilenTest : public FahrplanEditorTest {
protected:
    // Copies both rows of the other line, then loads the plan: row 1 and 2 of it, row 3 and 4 the
    // connection rows (marked).
    void Vorbereiten(const std::vector<int>& abfahrten, const std::vector<int>& ankuenfte) {
        Laden(Anschlusslinie(abfahrten));
        modell->HStMarkiert[1] = true;
        modell->HStMarkiert[2] = true;
        editor->ZeilenKopieren();
        // 1111 is a filler that shows whether a connection cell was cleared, overwritten or left
        // alone.
        std::vector<int> leer(ankuenfte.size(), 1111);
        Laden(FahrplanTestSystem::Plan("5H", 1, {{1, ankuenfte}, {2, ankuenfte}, {7, leer}, {8, leer}}));
        Plan().SetAnschlusszeile(3, true);
        Plan().SetAnschlusszeile(4, true);
        modell->HStMarkierungenLoschen();
        modell->HStMarkiert[3] = true;
        modell->HStMarkiert[4] = true;
        // The dialog stub confirms with whatever data the editor offers.
        dialoge.AnschlussAntwort = [](TAnschlusszeilenEinfugenDaten&) { return true; };
    }
};

TEST_F(AnschlusszeilenTest, UmsteigezeitenVon3Bis61Minuten) {
    struct TFall {
        int Abfahrt;
        int Erwartet;
    };
    // The reference row is row 2 (first marked row 3, RefZeile -1), arrival 0700.
    for (const TFall& fall : {TFall{702, -1}, TFall{703, 703}, TFall{801, 801}, TFall{802, -1}}) {
        SCOPED_TRACE(fall.Abfahrt);
        Vorbereiten({fall.Abfahrt}, {700});
        editor->AnschlusszeilenEinfugen(true);
        EXPECT_EQ(Spalte(1), (std::vector<int>{700, 700, fall.Erwartet,
                                               fall.Erwartet == -1 ? -1 : HHMMSumme(fall.Erwartet, 5)}));
        EXPECT_TRUE(modell->Geandert);
    }
}

TEST_F(AnschlusszeilenTest, ZweiAnkuenfteTeilenNieEineFahrt) {
    // Arrivals 0700 and 0705, one departure 0710 and one 0730: the later arrival (treated first) takes
    // 0710, the earlier one gets 0730.
    Vorbereiten({710, 730}, {700, 705});
    editor->AnschlusszeilenEinfugen(true);
    EXPECT_EQ(Zeile(3), (std::vector<int>{730, 710}));
    // With only one departure the earlier arrival gets nothing.
    Vorbereiten({710}, {700, 705});
    editor->AnschlusszeilenEinfugen(true);
    EXPECT_EQ(Zeile(3), (std::vector<int>{-1, 710}));
    // The last dialog call is expected to have been made in departure mode, matching the true
    // argument.
    EXPECT_EQ(dialoge.AnschlussAbfahrt.back(), true);
}

TEST_F(AnschlusszeilenTest, AnkunftsAnschluss) {
    // Arrival mode: reference row = last marked row + 1 = row 5 does not exist: refused before any cell is
    // cleared.
    Vorbereiten({640}, {700});
    ModalAntworter antworter(mrOk);
    editor->AnschlusszeilenEinfugen(false);
    EXPECT_EQ(Texte(antworter),
              std::vector<std::string>{"Die Bezugszeile (5) liegt außerhalb des Fahrplans."});
    // The refused call leaves the 1111 filler in place.
    EXPECT_EQ(Zeile(3), std::vector<int>{1111});
    EXPECT_FALSE(modell->Geandert);
    // The editor's RefZeile keeps its default of 1 after the refusal.
    EXPECT_EQ(editor->AnschlusszeilenEinfugenDaten.RefZeile, 1);
    // With RefZeile -2 from the last marked row (4) the reference is row 2: the line arriving 0645 (its
    // last row) connects to the 0700 departure.
    dialoge.AnschlussAntwort = [](TAnschlusszeilenEinfugenDaten& d) {
        d.RefZeile = -2;
        return true;
    };
    editor->AnschlusszeilenEinfugen(false);
    // The other line's last row (0645) is 15 minutes before the 0700 at row 2, so its 0640 and
    // 0645 fill rows 3 and 4.
    EXPECT_EQ(Spalte(1), (std::vector<int>{700, 700, 640, 645}));
}

TEST_F(AnschlusszeilenTest, NurAnschlusszeilenUndAbbrechen) {
    Vorbereiten({710}, {700});
    // Row 4 is still marked but no longer a connection row, which is enough to refuse the command.
    Plan().SetAnschlusszeile(4, false);
    ModalAntworter antworter(mrOk);
    editor->AnschlusszeilenEinfugen(true);
    EXPECT_EQ(Texte(antworter),
              std::vector<std::string>{"Die markierten Zeilen müssen Anschlusszeilen sein."});
    Plan().SetAnschlusszeile(4, true);
    // Without a stub the dialog counts as cancelled: the filler stays and the model is unchanged.
    dialoge.AnschlussAntwort = nullptr;  // Abbrechen
    editor->AnschlusszeilenEinfugen(true);
    EXPECT_EQ(Zeile(3), std::vector<int>{1111});
    EXPECT_FALSE(modell->Geandert);
}
