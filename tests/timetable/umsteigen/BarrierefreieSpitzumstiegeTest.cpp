// Step-free changes at the same platform (SPITZUM.LST).
#include <gtest/gtest.h>

#include <string>

#include "foundation/system/Fehler.h"
#include "tests/common/TempOrdner.h"
#include "timetable/umsteigen/BarrierefreieSpitzumstiege.h"

namespace {

// LIN1 and LIN2 hold line names separated by spaces; a change counts as step-free only at stop 10,
// between a line from one list and a line from the other, in either order, with the names matched
// exactly.
TEST(BarrierefreieSpitzumstiege, BeideRichtungenNurMitGenauenNamen) {
    TempOrdner ordner;
    ordner.Schreiben("LISTEN/SPITZUM.LST", "HST;LIN1;LIN2;TEXT\r\n10;U1H U3H;U2R;Bahnsteig 1\r\n");
    TBarrierefreieSpitzumstiege tabelle;
    tabelle.LoadFromFile(ordner.Text() + "LISTEN\\SPITZUM.LST");
    ASSERT_EQ(tabelle.Count(), 1);
    EXPECT_EQ(tabelle.Items(0)->TEXT, "Bahnsteig 1");
    EXPECT_TRUE(tabelle.IstBarrierefrei(10, "U1H", "U2R"));
    EXPECT_TRUE(tabelle.IstBarrierefrei(10, "U2R", "U3H"));
    EXPECT_FALSE(tabelle.IstBarrierefrei(11, "U1H", "U2R"));  // another stop
    EXPECT_FALSE(tabelle.IstBarrierefrei(10, "U1", "U2R"));   // no line without direction
    EXPECT_FALSE(tabelle.IstBarrierefrei(10, "U1H", "U3H"));  // both on one side
    EXPECT_FALSE(tabelle.IstBarrierefrei(10, "U*", "U2R"));   // no patterns
}

TEST(BarrierefreieSpitzumstiege, SpeichernBehaeltDenText) {
    TempOrdner ordner;
    const std::string pfad = ordner.Text() + "SPITZUM.LST";
    TBarrierefreieSpitzumstiege tabelle;
    // The record is created with a pointer to the table and then handed over to it.
    auto rec = std::make_unique<TBarrierefreierSpitzumstieg>(0, &tabelle);
    rec->HST = 5;
    rec->LIN1.Add("S1");
    rec->LIN2.Add("S2");
    rec->TEXT = "gegenüber";
    tabelle.Add(std::move(rec));
    tabelle.SaveToFile(pfad);
    // The file starts with the header line, ends each line with CRLF and keeps the text as it was
    // stored; when read back, the pair also matches in swapped order.
    EXPECT_EQ(ordner.Lesen("SPITZUM.LST"), "HST;LIN1;LIN2;TEXT\r\n5;S1;S2;gegenüber\r\n");
    TBarrierefreieSpitzumstiege wieder;
    wieder.LoadFromFile(pfad);
    EXPECT_TRUE(wieder.IstBarrierefrei(5, "S2", "S1"));
}

}  // namespace
