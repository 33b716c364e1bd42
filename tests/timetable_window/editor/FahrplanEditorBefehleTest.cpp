// The editor's cell, row and trip commands: shifts and toggles, the reference trip and the marks that
// follow inserted, deleted, exchanged and moved trips and rows, the cell shifts on marked trips and rows,
// and the commands that change nothing and leave the changed mark alone.
#include "tests/timetable_window/FahrplanEditorTestHilfe.h"

namespace {

// Six trips over three rows: trip n leaves at n:00.
std::unique_ptr<TLinienPlan> SechsFahrten() {
    return FahrplanTestSystem::Plan("5H", 1,
                                    {{1, {100, 200, 300, 400, 500, 600}},
                                     {2, {105, 205, 305, 405, 505, 605}},
                                     {3, {110, 210, 310, 410, 510, 610}}});
}

// Reads row 1 of every trip in trip order, so a test can see which trip went where after columns
// are inserted, deleted or exchanged.
std::vector<int> ErsteZeilenwerte(TLinienPlan& plan) {
    std::vector<int> w;
    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) w.push_back(plan.GetZeit(f, 1));
    return w;
}

}  // namespace

TEST_F(FahrplanEditorTest, FahrtVerschiebenAbDerAktuellenZeile) {
    struct TFall {
        int Minuten;
        std::vector<int> Erwartet;
    };
    // Loaded with the cursor on trip 2, row 2. Row 1 keeps 200 in every case, because the shift
    // starts at the current row. With -10, 205 becomes 155 and 210 becomes 200, because the
    // minutes borrow from the hour.
    for (const TFall& fall : {TFall{1, {200, 206, 211}}, TFall{10, {200, 215, 220}},
                              TFall{-1, {200, 204, 209}}, TFall{-10, {200, 155, 200}}}) {
        // The plan is reloaded in each case, so the shifts do not add up from one case to the
        // next.
        Laden(SechsFahrten(), 2, 2);
        editor->FahrtVerschieben(fall.Minuten);
        EXPECT_EQ(Spalte(2), fall.Erwartet);
        EXPECT_TRUE(modell->Geandert);
    }
}

TEST_F(FahrplanEditorTest, ZeilenUndFahrtFlagsUmschalten) {
    Laden(SechsFahrten(), 2, 2);
    // Each row mask is switched on and back off on the cursor row before the next mask is tried.
    // That way, each check sees only its own mask.
    for (std::uint16_t maske : {8, 32, 128, 64, 2, 256, 0x4000, 1}) {
        SCOPED_TRACE(maske);
        editor->HStFlagUmschalten(maske);
        EXPECT_TRUE(Plan().HatHStFlag(2, maske));
        editor->HStFlagUmschalten(maske);
        EXPECT_FALSE(Plan().HatHStFlag(2, maske));
    }
    // FahrtByte of trip 2 starts at 0 and each bit is cleared again before the next one. So after
    // the first toggle the byte holds exactly that bit.
    for (std::uint8_t bit : {1, 2, 128, 64}) {
        editor->FahrtBitUmschalten(bit);
        EXPECT_EQ(Plan().FahrtByte[2], bit);
        editor->FahrtBitUmschalten(bit);
        EXPECT_EQ(Plan().FahrtByte[2], 0);
    }
    // Starting from 0, true gives 'a', and false steps back to 0.
    editor->HStBuchstabeWechseln(true);
    EXPECT_EQ(Plan().GetHaltepunkt(2), 'a');
    editor->HStBuchstabeWechseln(false);
    EXPECT_EQ(Plan().GetHaltepunkt(2), 0);
}

TEST_F(FahrplanEditorTest, ReferenzfahrtFolgtEinfuegenUndLoeschen) {
    Laden(SechsFahrten(), 3, 1);
    // Deleting trip 3, which lies before reference trip 5, moves the reference to 4. Inserting at
    // trip 4 then moves it back to 5, and the new column is empty (-1).
    modell->Referenzfahrt = 5;
    editor->SpalteLoschen();
    EXPECT_EQ(modell->Referenzfahrt, 4);
    sicht.Fahrt = 4;
    editor->SpalteEinfugen();
    EXPECT_EQ(modell->Referenzfahrt, 5);
    EXPECT_EQ(Plan().GetFahrtenAnzahl(), 6);
    EXPECT_EQ(Plan().GetZeit(4, 1), -1);
    // Inserting at the reference trip moves it on, deleting it clears it and puts the cursor back.
    sicht.Fahrt = 5;
    // The plan now has 7 trips. Deleting the reference trip clears it to 0, and since the plan is
    // back to 6 trips, the cursor (6,2) is still in range and stays.
    editor->SpalteEinfugen();
    EXPECT_EQ(modell->Referenzfahrt, 6);
    sicht.Fahrt = 6;
    sicht.HSt = 2;
    editor->SpalteLoschen();
    EXPECT_EQ(modell->Referenzfahrt, 0);
    EXPECT_EQ(std::make_pair(sicht.Fahrt, sicht.HSt), std::make_pair(6, 2));
}

TEST_F(FahrplanEditorTest, EinfuegenAufDerLetztenFahrtSetztDieNeueDavor) {
    // The empty column goes in front of the old trip 6, so 600 becomes trip 7 and its mark moves
    // with it.
    Laden(SechsFahrten(), 6, 1);
    modell->FahrtMarkiert[6] = true;
    editor->SpalteEinfugen();
    EXPECT_EQ(ErsteZeilenwerte(Plan()), (std::vector<int>{100, 200, 300, 400, 500, -1, 600}));
    EXPECT_EQ(MarkierteFahrten(), std::vector<int>{7});
}

TEST_F(FahrplanEditorTest, MarkenFolgenGeloeschtenUndGetauschtenFahrten) {
    // Trips 2 and 4 are marked and the cursor is on trip 2. Deleting trip 2 drops its mark and
    // renumbers mark 4 to 3. Each exchange after that carries both the mark and the cursor with
    // the moved trip.
    Laden(SechsFahrten(), 2, 1);
    modell->FahrtMarkiert[2] = true;
    modell->FahrtMarkiert[4] = true;
    editor->SpalteLoschen();
    EXPECT_EQ(MarkierteFahrten(), std::vector<int>{3});
    EXPECT_EQ(ErsteZeilenwerte(Plan()), (std::vector<int>{100, 300, 400, 500, 600}));
    sicht.Fahrt = 3;
    editor->SpalteTauschen(true);
    EXPECT_EQ(MarkierteFahrten(), std::vector<int>{2});
    EXPECT_EQ(ErsteZeilenwerte(Plan()), (std::vector<int>{100, 400, 300, 500, 600}));
    EXPECT_EQ(sicht.Fahrt, 2);
    editor->SpalteTauschen(false);
    EXPECT_EQ(MarkierteFahrten(), std::vector<int>{3});
    EXPECT_EQ(sicht.Fahrt, 3);
}

// In each case there is nothing to move, so both the changed mark and the trip order must stay as
// loaded.
TEST_F(FahrplanEditorTest, BefehleOhneWirkungLassenDieAenderungsmarke) {
    struct TFall {
        const char* Name;
        int Fahrt;
        std::function<void(TFahrplanEditor&)> Befehl;
    };
    const std::vector<TFall> faelle = {
        {"Spalte nach links tauschen auf Fahrt 1", 1, [](TFahrplanEditor& e) { e.SpalteTauschen(true); }},
        {"Spalte nach rechts tauschen auf der letzten", 6,
         [](TFahrplanEditor& e) { e.SpalteTauschen(false); }},
        {"Zeiten anheben ohne etwas zu bewegen", 2, [](TFahrplanEditor& e) { e.ZeitenAnheben(); }},
        {"Zeiten absenken ohne etwas zu bewegen", 2, [](TFahrplanEditor& e) { e.ZeitenAbsenken(); }},
        {"Zeile 1 ohne Marke nach oben", 2, [](TFahrplanEditor& e) { e.ZeilenVerschieben(true); }},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // Each case uses a fresh plan with the cursor on its own trip and on row 1.
        Laden(SechsFahrten(), fall.Fahrt, 1);
        fall.Befehl(*editor);
        EXPECT_FALSE(modell->Geandert);
        EXPECT_EQ(ErsteZeilenwerte(Plan()), (std::vector<int>{100, 200, 300, 400, 500, 600}));
    }
}

TEST_F(FahrplanEditorTest, ZeilenEinfuegenLoeschenUndMarken) {
    // The new row goes in at cursor row 2 with stop number 0, so marks 2 and 3 become 3 and 4.
    // Deleting row 3 (the old 105 row) drops its mark, and mark 4 becomes 3.
    Laden(SechsFahrten(), 1, 2);
    modell->HStMarkiert[2] = true;
    modell->HStMarkiert[3] = true;
    editor->ZeileEinfugen();
    EXPECT_EQ(Plan().GetHStAnz(), 4);
    EXPECT_EQ(Plan().HStNummer[2], 0);
    EXPECT_EQ(MarkierteHSt(), (std::vector<int>{3, 4}));
    sicht.HSt = 3;
    editor->ZeileLoschen();
    EXPECT_EQ(MarkierteHSt(), std::vector<int>{3});
    EXPECT_EQ(Spalte(1), (std::vector<int>{100, -1, 110}));
    EXPECT_TRUE(modell->Geandert);
}

TEST_F(FahrplanEditorTest, ZeilenVerschieben) {
    // An unmarked row is exchanged with its neighbour and the cursor goes with it.
    Laden(SechsFahrten(), 1, 2);
    // Row 2 goes up past row 1: column 1 reads 105, 100, 110, and the cursor follows to row 1.
    editor->ZeilenVerschieben(true);
    EXPECT_EQ(Spalte(1), (std::vector<int>{105, 100, 110}));
    EXPECT_EQ(sicht.HSt, 1);
    // A marked block that starts at row 1 stays.
    Laden(SechsFahrten(), 1, 2);
    // The marked block 1–2 already touches the top, so moving it up changes nothing.
    modell->HStMarkiert[1] = true;
    modell->HStMarkiert[2] = true;
    editor->ZeilenVerschieben(true);
    EXPECT_EQ(Spalte(1), (std::vector<int>{100, 105, 110}));
    EXPECT_FALSE(modell->Geandert);
    // The block moves down as a whole with its marks.
    editor->ZeilenVerschieben(false);
    EXPECT_EQ(Spalte(1), (std::vector<int>{110, 100, 105}));
    EXPECT_EQ(MarkierteHSt(), (std::vector<int>{2, 3}));
    EXPECT_EQ(sicht.HSt, 3);
    EXPECT_TRUE(modell->Geandert);
    modell->Geandert = false;
    // The block now ends at the last row, so moving it down again is a no-op and the mark stays
    // off.
    editor->ZeilenVerschieben(false);
    EXPECT_FALSE(modell->Geandert);
}

TEST_F(FahrplanEditorTest, ZeileDuplizierenVerteiltDieZeitenAufDasPaar) {
    // One trip over stops 1, 2 and 3 at 700, 705 and 710. Duplicating row 2 gives two rows for
    // stop 2 that both hold 705. Row 2 keeps flag 8, and the cursor lands on the copy at row 3.
    Laden(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}, {3, {710}}}), 1, 2);
    Plan().SetHStFlags(2, 8);
    editor->ZeileDuplizieren();
    EXPECT_EQ(Plan().GetHStAnz(), 4);
    EXPECT_EQ(Plan().HStNummer[2], 2);
    EXPECT_EQ(Plan().GetHStFlags(2), 8);
    EXPECT_EQ(Spalte(1), (std::vector<int>{700, 705, 705, 710}));
    EXPECT_EQ(sicht.HSt, 3);
    EXPECT_TRUE(modell->Geandert);
}

TEST_F(FahrplanEditorTest, ZeileDuplizierenImTarifplanUebernimmtDieWerte) {
    // Loaded with 8 as the second argument, row 2's values 3 and 4 are copied unchanged into the
    // new row 3.
    Laden(FahrplanTestSystem::Plan("5H", 8, {{1, {1, 2}}, {2, {3, 4}}}), 1, 2);
    editor->ZeileDuplizieren();
    EXPECT_EQ(Zeile(2), (std::vector<int>{3, 4}));
    EXPECT_EQ(Zeile(3), (std::vector<int>{3, 4}));
}

TEST_F(FahrplanEditorTest, ZellenVertikalEinfuegenOhneMarkeWirktAufDieAktuelleFahrt) {
    // With no trip marked, the current trip 2 gets marked and used. A fourth row is added, so trip
    // 2 slides down under a -1 and trip 1 gets -1 in row 4. Deleting then slides trip 2 back up.
    Laden(SechsFahrten(), 2, 1);
    editor->ZellenVertikalEinfugen();
    EXPECT_EQ(MarkierteFahrten(), std::vector<int>{2});
    EXPECT_EQ(Plan().GetHStAnz(), 4);
    EXPECT_EQ(Spalte(2), (std::vector<int>{-1, 200, 205, 210}));
    EXPECT_EQ(Spalte(1), (std::vector<int>{100, 105, 110, -1}));
    EXPECT_TRUE(modell->Geandert);
    editor->ZellenVertikalLoschen();
    EXPECT_EQ(Spalte(2), (std::vector<int>{200, 205, 210, -1}));
}

TEST_F(FahrplanEditorTest, ZellenHorizontalAufMarkiertenZeilen) {
    // The cursor row 1 is added to marked row 3, and cells from trip 5 on shift left in those rows
    // only. Inserting then puts -1 back at trip 5, and the -1 at the end drops off.
    Laden(SechsFahrten(), 5, 1);
    modell->HStMarkiert[3] = true;
    editor->ZellenHorizontalLoschen();
    EXPECT_EQ(MarkierteHSt(), (std::vector<int>{1, 3}));
    EXPECT_EQ(Zeile(1), (std::vector<int>{100, 200, 300, 400, 600, -1}));
    EXPECT_EQ(Zeile(2), (std::vector<int>{105, 205, 305, 405, 505, 605}));
    EXPECT_EQ(Zeile(3), (std::vector<int>{110, 210, 310, 410, 610, -1}));
    editor->ZellenHorizontalEinfugen();
    EXPECT_EQ(Zeile(1), (std::vector<int>{100, 200, 300, 400, -1, 600}));
}

TEST_F(FahrplanEditorTest, ZeitenAnhebenZwischenDenZeilenEinerHaltestelle) {
    // Rows 2 and 3 are both stop 2. The cursor trip 1 and the marked trip 2 both move their row 3
    // times up into the empty row 2, which leaves row 3 at -1.
    Laden(FahrplanTestSystem::Plan("5H", 1, {{1, {700, 800}}, {2, {-1, -1}}, {2, {705, 805}}}), 1, 1);
    modell->FahrtMarkiert[2] = true;
    editor->ZeitenAnheben();
    EXPECT_EQ(Spalte(1), (std::vector<int>{700, 705, -1}));
    EXPECT_EQ(Spalte(2), (std::vector<int>{800, 805, -1}));
    EXPECT_TRUE(modell->Geandert);
}

TEST_F(FahrplanEditorTest, ZielanzeigeNurInZielanzeigeZeilen) {
    // On row 1 (stop 1, an ordinary stop), the command only shows the message: the time, the mark
    // and the cursor all stay. On the stop 9 row, it writes ZielanzeigeMarke and steps right.
    Laden(FahrplanTestSystem::Plan("5H", 1, {{1, {700, 800}}, {9, {-1, -1}}}), 1, 1);
    {
        ModalAntworter antworter(mrOk);
        editor->ZielanzeigeUndNachRechts();
        EXPECT_EQ(
            Texte(antworter),
            std::vector<std::string>{"Dieser Befehl kann nur in Zeilen verwendet werden, in der statt einer "
                                     "Haltestelle eine besondere Zielanzeige eingetragen ist."});
        EXPECT_EQ(Plan().GetZeit(1, 1), 700);
        EXPECT_FALSE(modell->Geandert);
        EXPECT_EQ(sicht.Fahrt, 1);
    }
    sicht.HSt = 2;
    editor->ZielanzeigeUndNachRechts();
    EXPECT_EQ(Plan().GetZeit(1, 2), ZielanzeigeMarke);
    EXPECT_EQ(sicht.Fahrt, 2);
    EXPECT_TRUE(modell->Geandert);
}

TEST_F(FahrplanEditorTest, ZeitLoeschenUndNachRechts) {
    // Trip 6 is cleared first, so the second call finds an empty cell on the last trip. Nothing
    // changes and there is no trip to the right to move to.
    Laden(SechsFahrten(), 5, 1);
    Plan().SetZeit(6, 1, -1);
    editor->ZeitLoschenUndNachRechts();
    EXPECT_EQ(Plan().GetZeit(5, 1), -1);
    EXPECT_EQ(sicht.Fahrt, 6);
    EXPECT_TRUE(modell->Geandert);
    modell->Geandert = false;
    editor->ZeitLoschenUndNachRechts();
    EXPECT_FALSE(modell->Geandert);
    EXPECT_EQ(sicht.Fahrt, 6);
}

TEST_F(FahrplanEditorTest, JederAenderndeBefehlSchaltetAufExpliziteZeitenUndMarkiert) {
    // Every dialog the commands may open is accepted. The footnote and time answers differ from
    // the loaded values, and the basic data answer returns as shown, which is still counted as a
    // change.
    dialoge.GrunddatenAntwort = [](TGrunddatenEingebenDaten&) { return true; };
    dialoge.FussnoteAntwort = [](TFussnoteEingebenDaten& d) {
        d.Fussnote = 3;
        return true;
    };
    dialoge.ZeitAntwort = [](TEditorZeitEingabeDaten& d) {
        d.Wert = 222;
        return true;
    };
    struct TFall {
        const char* Name;
        std::function<void(TFahrplanEditor&)> Befehl;
    };
    const std::vector<TFall> faelle = {
        {"Grunddaten", [](TFahrplanEditor& e) { e.GrunddatenBearbeiten(0); }},
        {"Uhrzeit", [](TFahrplanEditor& e) { e.ZeitEingeben(); }},
        {"Fussnote", [](TFahrplanEditor& e) { e.FussnoteBearbeiten(0); }},
        {"Fussnoten tauschen", [](TFahrplanEditor& e) { e.FussnotenTauschen(); }},
        {"1 Minute spaeter", [](TFahrplanEditor& e) { e.FahrtVerschieben(1); }},
        {"Fett", [](TFahrplanEditor& e) { e.HStFlagUmschalten(TLinienPlan::HStFett); }},
        {"Mast", [](TFahrplanEditor& e) { e.HStBuchstabeWechseln(true); }},
        {"AST", [](TFahrplanEditor& e) { e.FahrtBitUmschalten(TLinienPlan::FahrtAST); }},
        {"Spalte einfuegen", [](TFahrplanEditor& e) { e.SpalteEinfugen(); }},
        {"Spalte loeschen", [](TFahrplanEditor& e) { e.SpalteLoschen(); }},
        {"Spalte nach links", [](TFahrplanEditor& e) { e.SpalteTauschen(true); }},
        {"Zeile einfuegen", [](TFahrplanEditor& e) { e.ZeileEinfugen(); }},
        {"Zeile duplizieren", [](TFahrplanEditor& e) { e.ZeileDuplizieren(); }},
        {"Zeile loeschen", [](TFahrplanEditor& e) { e.ZeileLoschen(); }},
        {"Zeile nach oben", [](TFahrplanEditor& e) { e.ZeilenVerschieben(true); }},
        {"Zellen vertikal einfuegen", [](TFahrplanEditor& e) { e.ZellenVertikalEinfugen(); }},
        {"Zellen horizontal loeschen", [](TFahrplanEditor& e) { e.ZellenHorizontalLoschen(); }},
        {"Zeit loeschen", [](TFahrplanEditor& e) { e.ZeitLoschenUndNachRechts(); }},
        {"Zeit automatisch", [](TFahrplanEditor& e) { e.ZeitAutomatisch(false); }},
        {"Zeiten automatisch",
         [](TFahrplanEditor& e) {
             e.EditorParameter.Uebersprung = 10;
             e.ZeitenAutomatisch(false);
         }},
        {"Aufenthalt", [](TFahrplanEditor& e) { e.AufenthaltKorrigieren(); }},
        {"Nur Einstieg", [](TFahrplanEditor& e) { e.BedarfHalteSetzen(-1); }},
        {"Zeitmarken", [](TFahrplanEditor& e) { e.ZeitmarkenZuBedarfHalten(); }},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        Laden(SechsFahrten(), 2, 2);
        // The time model is forced to 0 so each case can show the switch to 1. The ASSERT makes
        // sure the setter took effect before the command is blamed.
        Plan().SetZeitenModell(0);
        ASSERT_EQ(Plan().GetZeitenModell(), 0);
        // Any message box a command raises is answered with OK, so no case waits for user input.
        ModalAntworter antworter(mrOk);
        fall.Befehl(*editor);
        EXPECT_EQ(Plan().GetZeitenModell(), 1);
        EXPECT_TRUE(modell->Geandert);
    }
}
