// Recently used places whose record number names another record after an edit are dropped.
#include <gtest/gtest.h>

#include "settings/programm/ZuletztBenutzteOrte.h"
#include "shell/auswahl/ZuletztBenutzteOrtePruefung.h"
#include "tests/shell/ShellTestSystem.h"

TEST(ZuletztBenutzteOrtePruefung, AndererNameUnterDerNummerWirdEntfernt) {
    ShellTestSystem system;
    system.StrDatei(8, {ShellTestSystem::Satz("Sportplatz"), ShellTestSystem::Satz("Schwimmhalle")});
    TZuletztBenutzteOrte orte;
    orte.AddRecent(2, 1, "Markt");
    orte.AddRecent(99, 1, "Weg");          // no such stop
    orte.AddRecent(2, 8, "Schwimmhalle");  // still record 2
    orte.AddRecent(1, 8, "Schwimmhalle");  // record 1 is now another place
    orte.AddRecent(5, 8, "Tennisplatz");   // no record 5 any more
    const auto entfernt = ZuletztBenutzteOrtePruefen(orte, system.haltestellen);
    const std::vector<std::string> erwartet{"Tennisplatz", "Schwimmhalle", "Weg"};
    EXPECT_EQ(entfernt, erwartet);
    ASSERT_EQ(orte.Count(), 2);
    EXPECT_EQ(orte.GetItem(0)->Kategorie, 8);
    EXPECT_EQ(orte.GetItem(0)->ObjNummer, 2);
    EXPECT_EQ(orte.GetItem(1)->Name, "Markt");
    const std::string hinweis = ZuletztBenutzteOrteHinweis(entfernt);
    EXPECT_NE(hinweis.find("#BBBTennisplatz#bbb"), std::string::npos);
    EXPECT_EQ(ZuletztBenutzteOrteHinweis({}), "");
}
