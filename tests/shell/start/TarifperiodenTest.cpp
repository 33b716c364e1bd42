// The chain of fare-period questions at start.
#include <gtest/gtest.h>

#include "foundation/zeit/DatumZeit.h"
#include "shell/start/Tarifperioden.h"
#include "tests/common/ModalAntworter.h"

namespace {

// From period 0 on 1 March 2026, answering yes every time asks all 21 questions, from 1.4.2006 up
// to 1.1.2026, and returns 21.
TEST(Tarifperioden, JaZuAllemEndetBeiEinundzwanzig) {
    ModalAntworter antworter(mrYes);
    EXPECT_EQ(TarifPeriodenFragen(0, DatumKodieren(2026, 3, 1)), 21);
    ASSERT_EQ(antworter.Anfragen.size(), 21u);
    EXPECT_EQ(antworter.Anfragen[0].Text,
              "Ab dem 1.4.2006 gelten neue Fahrpreise. Soll Quorada ab jetzt die neuen Fahrpreise verwenden?");
    EXPECT_EQ(antworter.Anfragen[1].Text,
              "Ab dem 10.6.2007 gelten im RUR #BBBneue Fahrpreise#bbb. Soll Quorada ab jetzt die neuen "
              "Fahrpreise verwenden?");
    EXPECT_EQ(antworter.Anfragen[20].Text.substr(0, 16), "Ab dem 1.1.2026 ");
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdInformation);
    // Each question offers Ja and Nein, passed as a bit set built with Knopf.
    EXPECT_EQ(antworter.Anfragen[0].Knoepfe, Knopf(mbJa) | Knopf(mbNein));
}

// The third answer is No: the first two periods were accepted, so the result is 2 after exactly
// three questions.
TEST(Tarifperioden, NeinZurDrittenFrageHaeltBeiZwei) {
    int n = 0;
    ModalAntworter antworter([&n](TModalAnfrage&) { return ++n == 3 ? mrNo : mrYes; });
    EXPECT_EQ(TarifPeriodenFragen(0, DatumKodieren(2026, 3, 1)), 2);
    EXPECT_EQ(antworter.Anfragen.size(), 3u);
}

TEST(Tarifperioden, DatumNochNichtErreicht) {
    ModalAntworter antworter(mrYes);
    EXPECT_EQ(TarifPeriodenFragen(19, DatumKodieren(2025, 12, 31)), 20);
    EXPECT_EQ(antworter.Anfragen.size(), 1u);
    // From 21 nothing more is asked, and -1 is returned unchanged, also without a question.
    EXPECT_EQ(TarifPeriodenFragen(21, DatumKodieren(2027, 1, 1)), 21);
    EXPECT_EQ(TarifPeriodenFragen(-1, DatumKodieren(2027, 1, 1)), -1);
    EXPECT_EQ(antworter.Anfragen.size(), 1u);
}

}  // namespace
