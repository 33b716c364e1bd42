// The stop names the timetable window copies: plain, long, as lines of a targets file, and the counting
// lines of mQuest with the minutes to the next marked stop.
#include <gtest/gtest.h>

#include "tests/timetable_window/FahrplanTestSystem.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable_window/werkzeuge/HStNamenKopieren.h"

TEST(HStNamenKopieren, AktuelleZeileOhneMarkierung) {
    FahrplanTestSystem system;
    auto plan = FahrplanTestSystem::StandardPlan("510H", 1);
    Haltestellen->GetHaltestelle(2)->Name = "!Rabenwald Hbf";
    Haltestellen->GetHaltestelle(2)->Langname = "Rabenwald, Hauptbahnhof";
    std::vector<std::string> z = HStNamenZeilen(*plan, {}, 2, false, false, false);
    ASSERT_EQ(z, (std::vector<std::string>{"Rabenwald Hbf"}));
    EXPECT_EQ(HStNamenKopiertMeldung(z), "'Rabenwald Hbf' wurde in die Zwischenablage kopiert.");
    EXPECT_EQ(HStNamenZeilen(*plan, {}, 2, true, false, false),
              (std::vector<std::string>{"4;Rabenwald Hbf;2;;510"}));
    EXPECT_EQ(HStNamenZeilen(*plan, {}, 2, false, true, false),
              (std::vector<std::string>{"Rabenwald, Hauptbahnhof"}));
    z = HStNamenZeilen(*plan, {1, 3}, 2, false, false, false);
    EXPECT_EQ(z, (std::vector<std::string>{"Altstadt", "Bahnhof"}));
    EXPECT_EQ(HStNamenKopiertMeldung(z), "2 Haltestellennamen wurden in die Zwischenablage kopiert.");
    // With transfer nodes shown the search stop is named.
    plan->HStNummer[1] = 4;
    EXPECT_EQ(HStNamenZeilen(*plan, {1}, 2, false, false, true), (std::vector<std::string>{"Schule"}));
    EXPECT_EQ(HStNamenZeilen(*plan, {1}, 2, false, false, false), (std::vector<std::string>{"Altstadt"}));
}

TEST(MQuestZeilen, MinutenBisZurNaechstenMarkiertenHaltestelle) {
    FahrplanTestSystem system;
    // Markt has an arrival row and a departure row; Hafen no time.
    auto plan = FahrplanTestSystem::Plan(
        "5H", 1, {{1, {700}}, {2, {703}}, {2, {705}}, {3, {705}}, {4, {712}}, {5, {-1}}});
    TMQuestZeilen m = MQuestZeilen(*plan, 1, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(m.Fehler, "Eine markierte Haltestelle enthält auf der aktuellen Fahrt #BBBkeine Uhrzeit#bbb.");
    EXPECT_TRUE(m.Zeilen.empty());
    m = MQuestZeilen(*plan, 1, {1, 2, 3, 4, 5});
    EXPECT_EQ(m.Fehler, "");
    EXPECT_EQ(m.Zeilen, (std::vector<std::string>{";Altstadt (jetzt 3 min)", ";Markt (Ende)",
                                                  ";Bahnhof (jetzt 7 min)", ";Schule (Ende)"}));
    EXPECT_EQ(MQuestKopiertMeldung(m.Zeilen), "4 Zeilen wurden in die Zwischenablage kopiert.");
    m = MQuestZeilen(*plan, 1, {3, 5});
    EXPECT_EQ(m.Zeilen, (std::vector<std::string>{";Markt (jetzt 7 min)", ";Schule (Ende)"}));
    // Nothing marked.
    m = MQuestZeilen(*plan, 1, {});
    EXPECT_EQ(m.Fehler,
              "Es sind #BBBkeine Haltestellen#bbb markiert.\rEs müssen alle zu kopierenden Haltestellen "
              "markiert sein, bei Aufenthalt beide Zeilen.");
    // A time earlier than the one before stops the copy.
    plan->SetZeit(1, 5, 650);
    m = MQuestZeilen(*plan, 1, {1, 5});
    EXPECT_EQ(m.Fehler, "Die markierten Haltestellen liegen auf der aktuellen Fahrt nicht in Fahrtrichtung.");
    EXPECT_TRUE(m.Zeilen.empty());
}
