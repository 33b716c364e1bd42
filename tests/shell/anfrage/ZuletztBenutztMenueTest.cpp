// The popup of recently used places: the entries offered and what choosing one does to the place.
#include <gtest/gtest.h>

#include "settings/programm/ZuletztBenutzteOrte.h"
#include "shell/anfrage/ZuletztBenutztMenue.h"
#include "tests/shell/ShellTestSystem.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/haltestellen/Ort.h"

// Only entries whose place still exists under its stored kind are offered: record 1 of category 8
// is now "Sportplatz", not "Tennisplatz", and stop 99 does not exist, so both are left out. A stop
// entry is labelled with the stop's current cleaned long name rather than the name stored with it.
TEST(ZuletztBenutztMenue, NurGueltigeEintraegeMitIhrenBeschriftungen) {
    ShellTestSystem system;
    system.StrDatei(8, {ShellTestSystem::Satz("Sportplatz"), ShellTestSystem::Satz("Schwimmhalle")});
    TZuletztBenutzteOrte orte;
    orte.AddRecent(1, 8, "Tennisplatz");   // record 1 is now another place
    orte.AddRecent(99, 1, "Weg");          // no such stop
    orte.AddRecent(2, 8, "Schwimmhalle");
    orte.AddRecent(2, 1, "Alter Name");    // a stop shows its current long name
    const auto eintraege = ZuletztBenutztEintraege(orte, system.haltestellen);
    ASSERT_EQ(eintraege.size(), 2u);
    EXPECT_EQ(eintraege[0].Index, 0);
    EXPECT_EQ(eintraege[0].Kategorie, 1);
    EXPECT_EQ(eintraege[0].Beschriftung, HaltestellenNameBereinigen(system.haltestellen.GetLangname(0, 2), 1));
    EXPECT_NE(eintraege[0].Beschriftung, "Alter Name");
    EXPECT_EQ(eintraege[1].Index, 1);
    EXPECT_EQ(eintraege[1].Kategorie, 8);
    EXPECT_EQ(eintraege[1].Beschriftung, "Schwimmhalle");
    // The list itself stays as it is.
    EXPECT_EQ(orte.Count(), 4);
}

// Taking a category 8 entry sets the record number and name and leaves stop number 0. Taking a
// stop entry sets both Nummer and Satznummer to the stop number, and the name comes from the stop
// list.
TEST(ZuletztBenutztMenue, UebernehmenSetztHaltestelleOderDatensatz) {
    ShellTestSystem system;
    system.StrDatei(8, {ShellTestSystem::Satz("Sportplatz"), ShellTestSystem::Satz("Schwimmhalle")});
    TOrt ort(&system.haltestellen);
    TZuletztBenutzterOrt einrichtung;
    einrichtung.ObjNummer = 2;
    einrichtung.Kategorie = 8;
    einrichtung.Name = "Schwimmhalle";
    ZuletztBenutztUebernehmen(ort, einrichtung, system.haltestellen);
    EXPECT_EQ(ort.Kategorie, 8);
    EXPECT_EQ(ort.Nummer, 0);
    EXPECT_EQ(ort.Satznummer, 2);
    EXPECT_EQ(ort.GetName(), "Schwimmhalle");

    TZuletztBenutzterOrt halt;
    halt.ObjNummer = 2;
    halt.Kategorie = 1;
    ZuletztBenutztUebernehmen(ort, halt, system.haltestellen);
    EXPECT_EQ(ort.Kategorie, 1);
    EXPECT_EQ(ort.Nummer, 2);
    EXPECT_EQ(ort.Satznummer, 2);
    EXPECT_EQ(ort.GetName(), system.haltestellen.GetName(2));
}
