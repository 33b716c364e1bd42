// The placeholders of the stop link templates.
#include <gtest/gtest.h>

#include "shell/haltestelle/HStPlanVorlage.h"
#include "tests/shell/ShellTestSystem.h"
#include "timetable/linien/Linien.h"

namespace {

class HStPlanVorlageTest : public ::testing::Test {
protected:
    HStPlanVorlageTest() {
        system.ordner.Schreiben("LISTEN/LINIEN.LST", "LINIE\r\n510\r\n");
        linien.Load(system.ordner.Text() + "LISTEN\\LINIEN.LST");
        system.ordner.Schreiben("LISTEN/LINVU.LST", "LINIE;VU\r\n510;'Bus Nord' LRB\r\n");
        linien.LinienVUEinlesen(system.ordner.Text() + "LISTEN\\LINVU.LST");
        system.ordner.Schreiben("LISTEN2/HALT_1", ";;Ohne Kennung\r\n");
        // The stops are loaded by the pattern HALT_?, which matches the file HALT_1 written just
        // above.
        ohneMid.LoadFromFile(system.ordner.Text() + "LISTEN2\\HALT_?");
    }
    ShellTestSystem system;
    TLinienliste linien;
    THaltestellen ohneMid;
};

TEST_F(HStPlanVorlageTest, AllePlatzhalterInDerReihenfolge) {
    // Traced: $MID and $HST give 6, $MAST gives B, and the lower-case $lin gives 510 from "510R".
    // $RI gives 2 for the R direction, $XLIN is the text passed in, $VM comes from the system's
    // data, and $TAB becomes a tab.
    const std::string text = HStPlanVorlageErsetzen(
        "https://x.example/?mid=$MID&h=$HST&m=$MAST&l=$lin&r=$RI&x=$XLIN&v=$VM&u=$VU$TAB", 6, 'B', "510R", 6,
        "X 510", system.haltestellen, &linien);
    // The operators are the comma text of the list (an item with a blank is quoted), blanks then as "_".
    EXPECT_EQ(text, "https://x.example/?mid=6&h=6&m=B&l=510&r=2&x=X 510&v=MBus&u=\"Bus_Nord\",LRB\t");
}

TEST_F(HStPlanVorlageTest, MidOhneMasterIdGibtLeerenText) {
    // With no master id, $mid empties the whole result, not just its own place. Without $MID, the
    // same stop still gives its number.
    EXPECT_EQ(HStPlanVorlageErsetzen("h=$HST&mid=$mid", 1, 0, "510H", 1, "", ohneMid, &linien), "");
    EXPECT_EQ(HStPlanVorlageErsetzen("h=$HST", 1, 0, "510H", 1, "", ohneMid, &linien), "h=1");
}

TEST_F(HStPlanVorlageTest, UnbekannteLinieLaesstVUStehen) {
    EXPECT_EQ(HStPlanVorlageErsetzen("$VU/$RI/$MAST/$VM", 2, 0, "99H", 0, "", system.haltestellen, &linien),
              "$VU/1//");
}

}  // namespace
