// Transfer nodes (UMSTKNOT.LST): the node stop of a stop.
#include <gtest/gtest.h>

#include <string>

#include "foundation/system/Fehler.h"
#include "tests/common/TempOrdner.h"
#include "timetable/umsteigen/Umsteigeknoten.h"

namespace {

TEST(Umsteigeknoten, KnotenDerErstenZeileOderDieHaltestelleSelbst) {
    TempOrdner ordner;
    // Stop 102 is in both rows, and the first row, node 100, wins.
    ordner.Schreiben("LISTEN/UMSTKNOT.LST", "UHST;ZHST\r\n100;101 102\r\n200;102 201\r\n");
    TUmsteigeknoten knoten;
    knoten.LoadFromFile(ordner.Text() + "LISTEN\\UMSTKNOT.LST");
    EXPECT_EQ(knoten.KnotenHSt(101), 100);
    EXPECT_EQ(knoten.KnotenHSt(102), 100);  // the first row listing it
    EXPECT_EQ(knoten.KnotenHSt(201), 200);
    EXPECT_EQ(knoten.KnotenHSt(100), 100);  // not a member of any row
    EXPECT_EQ(knoten.KnotenHSt(7), 7);
    // An index past the end gives the first row.
    EXPECT_EQ(knoten.Items(9), knoten.Items(0));
}

TEST(Umsteigeknoten, FehlerhafteZeileWirdGemeldetUndGuteBleiben) {
    TempOrdner ordner;
    ordner.Schreiben("LISTEN/UMSTKNOT.LST", "UHST;ZHST\r\nx;1 2\r\n300;301\r\n400;4o1\r\n");
    const std::string pfad = ordner.Text() + "LISTEN\\UMSTKNOT.LST";
    TUmsteigeknoten knoten;
    try {
        knoten.LoadFromFile(pfad);
        FAIL() << "keine Meldung";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.DateiName, pfad);
        // rfind from 0 tests the start of the message; the reports are joined by a carriage
        // return.
        EXPECT_EQ(e.Grund.rfind("Zeile 2: UHST 'x' ist keine ganze Zahl\rZeile 4: ZHST: ", 0), 0u) << e.Grund;
    }
    EXPECT_EQ(knoten.Count(), 1);
    EXPECT_EQ(knoten.KnotenHSt(301), 300);
    // Stop 1 was in the rejected row, so it maps to itself.
    EXPECT_EQ(knoten.KnotenHSt(1), 1);
}

}  // namespace
