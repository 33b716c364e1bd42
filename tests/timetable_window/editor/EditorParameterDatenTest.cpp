// The merge footnotes and the connection-row parameters: what OK of their dialogs accepts, and the sign
// of the reference row that follows the variant.
#include <gtest/gtest.h>

#include "foundation/system/ModalSeam.h"
#include "tests/common/ModalAntworter.h"
#include "timetable_window/editor/AnschlusszeilenEinfugenDaten.h"
#include "timetable_window/editor/EditorFahrtenZusammenfassenDaten.h"

namespace {

// The three footnote texts, the expected message (empty means accepted) and the focus index.
struct TZusammenfassenFall {
    const char* A;
    const char* B;
    const char* Neu;
    const char* Meldung;  // empty: accepted
    int Fokus;
};

class FahrtenZusammenfassenTest : public ::testing::TestWithParam<TZusammenfassenFall> {};

// A refusal keeps the old FussnoteA 41 and shows one message for the first bad field.
TEST_P(FahrtenZusammenfassenTest, JedesFeldEineGanzeZahl) {
    const TZusammenfassenFall& f = GetParam();
    ModalAntworter antworter(mrOk);
    TEditorFahrtenZusammenfassenDaten d;
    d.FussnoteA = 41;
    const TEingabeErgebnis r = FahrtenZusammenfassenUebernehmen(f.A, f.B, f.Neu, d);
    EXPECT_EQ(r.Ok, *f.Meldung == 0);
    if (r.Ok) {
        EXPECT_TRUE(antworter.Anfragen.empty());
        return;
    }
    EXPECT_EQ(r.Fokus, f.Fokus);
    EXPECT_EQ(d.FussnoteA, 41);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, f.Meldung);
}

// Fields are checked in the order 1, 2, new: ("", "x", "") reports field 1 first. Only whole
// numbers are required, so 0, 40000, -3 and 99999 are accepted without a range check.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FahrtenZusammenfassenTest,
    ::testing::Values(
        TZusammenfassenFall{"1", "2", "", "Ungültige Eingabe für Neue Fußnote:\r\r'' ist keine ganze Zahl.",
                            3},
        TZusammenfassenFall{"", "x", "", "Ungültige Eingabe für Fußnote 1:\r\r'' ist keine ganze Zahl.", 1},
        TZusammenfassenFall{"1", "x", "", "Ungültige Eingabe für Fußnote 2:\r\r'x' ist keine ganze Zahl.", 2},
        TZusammenfassenFall{"0", "0", "0", "", 0}, TZusammenfassenFall{"40000", "-3", "99999", "", 0}));

TEST(FahrtenZusammenfassen, NimmtDieDreiNummern) {
    TEditorFahrtenZusammenfassenDaten d;
    ASSERT_TRUE(FahrtenZusammenfassenUebernehmen("1", "2", "12", d).Ok);
    EXPECT_EQ(d.FussnoteA, 1);
    EXPECT_EQ(d.FussnoteB, 2);
    EXPECT_EQ(d.FussnoteNeu, 12);
}

// RefZeile starts at -1. Variant false makes it positive (-1 to 1) and variant true negative (4 to
// -4). Repeating true keeps -4, so the sign is set, not flipped, and 0 stays 0.
TEST(AnschlusszeilenEinfugenDaten, BezugszeileMitDemVorzeichenDerVariante) {
    TAnschlusszeilenEinfugenDaten d;
    EXPECT_EQ(d.RefZeile, -1);
    d.RefZeileFurVariante(false);
    EXPECT_EQ(d.RefZeile, 1);
    d.RefZeile = 4;
    d.RefZeileFurVariante(true);
    EXPECT_EQ(d.RefZeile, -4);
    d.RefZeileFurVariante(true);
    EXPECT_EQ(d.RefZeile, -4);
    d.RefZeile = 0;
    d.RefZeileFurVariante(true);
    EXPECT_EQ(d.RefZeile, 0);
}

}  // namespace
