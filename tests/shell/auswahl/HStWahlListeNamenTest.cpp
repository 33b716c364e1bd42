// The place chooser's search finds a stop by every name that timetables and displays print for it (short
// name, long name, destination name), keeps the typed text as typed and selects nothing for an empty or
// unknown text.
#include <gtest/gtest.h>

#include "foundation/system/ModalSeam.h"
#include "foundation/text/Codepage.h"
#include "shell/auswahl/HStWahlListe.h"
#include "tests/shell/KlangRecorder.h"
#include "tests/shell/ShellTestSystem.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// Stops whose long names differ from their short names, as in a real stop list; one with a destination
// name of its own.
class HStWahlListeNamen : public ::testing::Test {
protected:
    HStWahlListeNamen() {
        system.ordner.Schreiben("LISTEN3/HALT_1",
                                AnsiZuOem("1;;Rabenwald Hbf;Rabenwald, Hauptbahnhof;Rabenwald Hbf\r\n"
                                          "2;;Rabenwald Marktplatz\r\n"
                                          "3;;Rabenwald Rathaus\r\n"
                                          "4;;Rabenwald Krankenhaus;Rabenwald, Kreiskrankenhaus St. Ägidius\r\n"
                                          "5;;Ostermünde Hafen;Ostermünde, Hafen (Fähre);Hafen/Fähre\r\n"));
        haltestellen.LoadFromFile(system.ordner.Text() + "LISTEN3\\HALT_?");
        liste.HaltestellenLaden(haltestellen);
    }

    KlangRecorder klang;  // no sound while the list beeps at a miss
    ShellTestSystem system;
    THaltestellen haltestellen;
    THStWahlListe liste;
};

struct TNamenFall {
    const char* Fall;
    const char* Eingabe;
    const char* Langname;  // the entry that must be selected (the list shows long names)
};

class HStWahlListeGedruckteNamen : public HStWahlListeNamen,
                                   public ::testing::WithParamInterface<TNamenFall> {};

TEST_P(HStWahlListeGedruckteNamen, FindenIhreHaltestelleUndDerTextBleibtWieGetippt) {
    const TNamenFall& fall = GetParam();
    std::string getippt;
    for (const char c : std::string(fall.Eingabe)) {
        getippt += c;
        EXPECT_TRUE(liste.Taste(c)) << "refused at \"" << getippt << "\"";
        ASSERT_EQ(liste.Suchtext(), getippt);  // the matching never alters the typed text
    }
    ASSERT_NE(liste.AktEintrag(), nullptr);
    EXPECT_EQ(liste.AktEintrag()->Name, fall.Langname);
    EXPECT_EQ(liste.Hinweis(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Namen, HStWahlListeGedruckteNamen,
    ::testing::Values(
        TNamenFall{"KurznameMitLangnamen", "Rabenwald Krankenhaus", "Rabenwald, Kreiskrankenhaus St. Ägidius"},
        TNamenFall{"KurznameKleinGetippt", "rabenwald kr", "Rabenwald, Kreiskrankenhaus St. Ägidius"},
        TNamenFall{"Langname", "Rabenwald, Kreiskrankenhaus", "Rabenwald, Kreiskrankenhaus St. Ägidius"},
        TNamenFall{"KurznameHbf", "Rabenwald Hbf", "Rabenwald, Hauptbahnhof"},
        TNamenFall{"LangnameHbf", "Rabenwald, Hauptbahnhof", "Rabenwald, Hauptbahnhof"},
        TNamenFall{"Zielname", "Hafen/Fähre", "Ostermünde, Hafen (Fähre)"},
        TNamenFall{"KurznameHafen", "Ostermünde Hafen", "Ostermünde, Hafen (Fähre)"},
        TNamenFall{"OhneEigenenLangnamen", "Rabenwald Rat", "Rabenwald Rathaus"}),
    [](const ::testing::TestParamInfo<TNamenFall>& info) { return std::string(info.param.Fall); });

// A text that is no stop's name: kept as typed, an empty list, nothing selected, the note says so.
TEST_F(HStWahlListeNamen, UnbekannterNameWirdKeineHaltestelle) {
    bool alle = true;
    for (const char c : std::string("Xyzdorf Markt")) alle = liste.Taste(c) && alle;
    EXPECT_FALSE(alle);
    EXPECT_EQ(liste.Suchtext(), "Xyzdorf Markt");
    EXPECT_EQ(liste.ZeilenAnzahl(), 0);
    EXPECT_EQ(liste.AktEintrag(), nullptr);
    EXPECT_EQ(liste.Hinweis(), "\"Xyzdorf Markt\" wurde nicht gefunden: keine Haltestelle dieses Namens.");
}

// The list right after loading selects its first row (the chooser empties that when no place is handed
// in); the reset and an emptied text select nothing.
TEST_F(HStWahlListeNamen, LeereEingabeWaehltNichts) {
    ASSERT_NE(liste.AktEintrag(), nullptr);
    liste.AuswahlAufheben();
    EXPECT_EQ(liste.AktEintrag(), nullptr);
    EXPECT_EQ(liste.ZeilenAnzahl(), 5);
    ASSERT_TRUE(liste.Taste('o'));
    ASSERT_NE(liste.AktEintrag(), nullptr);
    ASSERT_TRUE(liste.Taste('\b'));
    EXPECT_EQ(liste.AktEintrag(), nullptr);
    EXPECT_EQ(liste.ZeilenAnzahl(), 5);
    EXPECT_EQ(liste.Hinweis(), "");
}

}  // namespace
