// The automatic times: the model trip (reference trip, relative trip, nearest trip to the left), headway
// and running times, the destination marker, data plans, the input direction, the changing mode, and the
// plan growing behind the filled trip up to its limit.
#include "foundation/system/ModalSeam.h"
#include "tests/timetable_window/FahrplanEditorTestHilfe.h"

namespace {

// Trip 3 runs 0600, 0605, 0611; trip 4 is empty.
std::unique_ptr<TLinienPlan> MitReferenz(int zeile2 = 605) {
    // The map keys are rows and each vector holds trips 1 to 4. zeile2 is trip 3's time in row 2
    // and may be -1 or a marker.
    return FahrplanTestSystem::Plan(
        "5H", 1, {{1, {500, 530, 600, -1}}, {2, {505, 535, zeile2, -1}}, {3, {511, 541, 611, -1}}});
}

// Swaps in a wait function that records each wait in milliseconds and restores the old one when it
// is destroyed.
class WarteZaehler {
public:
    WarteZaehler() {
        alt_ = WartenSetzen([this](int ms) { Wartezeiten.push_back(ms); });
    }
    ~WarteZaehler() { WartenSetzen(std::move(alt_)); }
    std::vector<int> Wartezeiten;

private:
    TWarteFunktion alt_;
};

}  // namespace

// Every row of trip 4 is trip 3 plus 10 minutes (600, 605, 611 to 610, 615, 621). Each cell is
// drawn in row order after a 7 ms wait.
TEST_F(FahrplanEditorTest, ZeitenAutomatischNachDerReferenzfahrt) {
    Laden(MitReferenz(), 4, 1);
    modell->Referenzfahrt = 3;
    WarteZaehler warten;
    editor->ZeitenAutomatisch(false);
    EXPECT_EQ(Spalte(4), (std::vector<int>{610, 615, 621}));
    EXPECT_TRUE(modell->Geandert);
    EXPECT_EQ(warten.Wartezeiten, (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(dialoge.Gezeichnet, (std::vector<std::pair<int, int>>{{4, 1}, {4, 2}, {4, 3}}));
    // Uebersprung 1 on the last trip: the plan grows by one trip and the cursor lands on it.
    EXPECT_EQ(Plan().GetFahrtenAnzahl(), 5);
    EXPECT_EQ(Spalte(5), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(std::make_pair(sicht.Fahrt, sicht.HSt), std::make_pair(5, 1));
}

// A reference without row 2 leaves that row empty but still fills row 3, and the destination
// marker is copied unshifted. Offset -2 uses trip 2 (530, 535, 541 + 10). Offset 7 points past the
// plan and fills nothing. Without a reference or offset the nearest trip to the left is used. Its
// missing row 2 still gives 615, which matches 610 plus trip 2's 5 minutes from row 1 to row 2.
TEST_F(FahrplanEditorTest, AutomatischeZeitEinzelfaelle) {
    struct TFall {
        const char* Name;
        int Referenz;
        int NormSpalteRel;
        int Zeile2DerReferenz;
        std::vector<int> Erwartet;
    };
    const std::vector<TFall> faelle = {
        {"Referenz ohne Zeile 2", 3, 0, -1, {610, -1, 621}},
        {"Referenz mit Zielanzeige", 3, 0, ZielanzeigeMarke, {610, ZielanzeigeMarke, 621}},
        {"relative Fahrt links", 0, -1, 605, {610, 615, 621}},
        {"relative Fahrt zwei links", 0, -2, 605, {540, 545, 551}},
        {"relative Fahrt hinter dem Plan", 0, 7, 605, {-1, -1, -1}},
        {"naechste Fahrt links", 0, 0, 605, {610, 615, 621}},
        {"naechste Fahrt links ohne Zeile 2", 0, 0, -1, {610, 615, 621}},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        Laden(MitReferenz(fall.Zeile2DerReferenz), 4, 1);
        modell->Referenzfahrt = fall.Referenz;
        editor->EditorParameter.NormSpalteRel = fall.NormSpalteRel;
        editor->ZeitenAutomatisch(false);
        EXPECT_EQ(Spalte(4), fall.Erwartet);
    }
}

// Each call points outside the plan and gives -1: reference trip 9, trip 5, row 4, or offset 746
// from trip 4 or trip 1.
TEST_F(FahrplanEditorTest, AutomatischeZeitAusserhalbDesPlans) {
    Laden(MitReferenz(), 4, 1);
    TEditorParameter p;
    EXPECT_EQ(AutomatischeZeit(Plan(), 9, p, 4, 1), -1);
    EXPECT_EQ(AutomatischeZeit(Plan(), 0, p, 5, 1), -1);
    EXPECT_EQ(AutomatischeZeit(Plan(), 0, p, 4, 4), -1);
    p.NormSpalteRel = 746;
    EXPECT_EQ(AutomatischeZeit(Plan(), 0, p, 4, 1), -1);
    EXPECT_EQ(AutomatischeZeit(Plan(), 0, p, 1, 1), -1);
}

// The position column is numbered 0, 1, 2 down the rows. A data column copies the value above it
// (7) into the rows from the cursor down, and with an empty row 1 there is nothing to copy.
TEST_F(FahrplanEditorTest, AutomatischeZeitImTarifplan) {
    // Column 1 of a type-8 block holds the positions, the further columns data values.
    auto plan = FahrplanTestSystem::Plan("5H", 8, {{1, std::vector<int>(16, -1)}, {2, {}}, {3, {}}});
    Laden(std::move(plan), 1, 1);
    ASSERT_EQ(Plan().SpaltenDatenart(1), 1);
    editor->ZeitenAutomatisch(false);
    EXPECT_EQ(Spalte(1), (std::vector<int>{0, 1, 2}));
    const int datenSpalte = 3;
    ASSERT_NE(Plan().SpaltenDatenart(datenSpalte), 1);
    Plan().SetZeit(datenSpalte, 1, 7);
    sicht.Fahrt = datenSpalte;
    sicht.HSt = 2;
    editor->ZeitenAutomatisch(false);
    EXPECT_EQ(Spalte(datenSpalte), (std::vector<int>{7, 7, 7}));
    Plan().SetZeit(datenSpalte, 1, -1);
    EXPECT_EQ(AutomatischeZeit(Plan(), 0, editor->EditorParameter, datenSpalte, 1), -1);
}

// With input direction 1 (right) both whole-trip calls change nothing: no times, no change flag,
// no new trip. The single-cell call fills trip 3 row 1 from reference trip 2 (530 + 10 = 540),
// then moves one trip right.
TEST_F(FahrplanEditorTest, NachRechtsTunDieGanzeFahrtBefehleNichts) {
    Laden(MitReferenz(), 4, 1);
    modell->Referenzfahrt = 3;
    modell->Eingaberichtung = 1;
    editor->ZeitenAutomatisch(false);
    editor->ZeitenAutomatisch(true);
    EXPECT_EQ(Spalte(4), (std::vector<int>{-1, -1, -1}));
    EXPECT_FALSE(modell->Geandert);
    EXPECT_EQ(Plan().GetFahrtenAnzahl(), 4);
    // The single-cell command moves right.
    sicht.Fahrt = 3;
    modell->Referenzfahrt = 2;
    editor->ZeitAutomatisch(false);
    EXPECT_EQ(Plan().GetZeit(3, 1), 540);
    EXPECT_EQ(std::make_pair(sicht.Fahrt, sicht.HSt), std::make_pair(4, 1));
}

// On an empty cell the changing mode writes nothing but still sets Geandert and moves down to row
// 2. For the whole trip only the filled row 2 (999) is replaced, by 615.
TEST_F(FahrplanEditorTest, ZeitAutomatischAendernAufLeererZelle) {
    Laden(MitReferenz(), 4, 1);
    modell->Referenzfahrt = 3;
    editor->ZeitAutomatisch(true);
    EXPECT_EQ(Plan().GetZeit(4, 1), -1);
    EXPECT_TRUE(modell->Geandert);
    EXPECT_EQ(sicht.HSt, 2);
    // The changing mode treats filled cells only.
    Plan().SetZeit(4, 2, 999);
    editor->ZeitenAutomatisch(true);
    EXPECT_EQ(Spalte(4), (std::vector<int>{-1, 615, -1}));
}

// A skip of 5 from trip 748 would reach 753, but the plan grows only to 750, with no message and
// no exception. The cursor ends on trip 750 in row 3, the last row, although AutoZeileOben is 200.
TEST_F(FahrplanEditorTest, UebersprungWaechstHoechstensAuf750Fahrten) {
    Laden(MitReferenz(), 4, 1);
    Plan().SetFahrtenAnzahl(748);
    sicht.Fahrt = 748;
    editor->EditorParameter.Uebersprung = 5;
    editor->EditorParameter.AutoZeileOben = 200;
    ModalAntworter antworter(mrOk);
    EXPECT_NO_THROW(editor->ZeitenAutomatisch(false));
    EXPECT_TRUE(antworter.Anfragen.empty());
    EXPECT_EQ(Plan().GetFahrtenAnzahl(), 750);
    EXPECT_EQ(std::make_pair(sicht.Fahrt, sicht.HSt), std::make_pair(750, 3));
}

// The first toggle sets the reference to the cursor trip 2. On trip 3 the toggle clears it to 0
// rather than moving it there.
TEST_F(FahrplanEditorTest, ReferenzfahrtSetzenUndLoesen) {
    Laden(MitReferenz(), 2, 1);
    editor->ReferenzfahrtUmschalten();
    EXPECT_EQ(modell->Referenzfahrt, 2);
    sicht.Fahrt = 3;
    editor->ReferenzfahrtUmschalten();
    EXPECT_EQ(modell->Referenzfahrt, 0);
}
