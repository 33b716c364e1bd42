// The editor's tools: route lines for the route file, serving lines, the route text from the first and
// last stop, the symbol properties between lines and the single plan file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/system/Fehler.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "timetable/plaene/LinienPlanDatei.h"
#include "timetable_window/werkzeuge/FahrplanEditorWerkzeuge.h"

namespace {

// Stops named for the route lines: 1 "Nord", 2 "Mitte", 3 "Süd, Ost", 4 "Markt", 5 "Markt, Nord".
void RoutenHaltestellen(FahrplanTestSystem& system) {
    // Stop file lines have the form "number;;name" and end in CRLF. The load uses the pattern
    // HALT_?.
    system.ordner.Schreiben("LISTEN/HALT_1",
                            "1;;Nord\r\n2;;Mitte\r\n3;;Süd, Ost\r\n4;;Markt\r\n5;;Markt, Nord\r\n");
    Haltestellen->LoadFromFile(system.ordner.Text() + "LISTEN\\HALT_?");
}

// A one-trip plan of day type 1 that passes each given stop at 7:00.
std::unique_ptr<TLinienPlan> Ueber(const std::string& linie, const std::vector<int>& stops) {
    std::vector<TTestPlanZeile> zeilen;
    for (int s : stops) zeilen.push_back({s, {700}});
    return FahrplanTestSystem::Plan(linie, 1, zeilen);
}

// Row numbers 1 to GetHStAnz, meaning every row of the plan is selected.
std::vector<int> Alle(const TLinienPlan& plan) {
    std::vector<int> z;
    for (int r = 1; r <= plan.GetHStAnz(); ++r) z.push_back(r);
    return z;
}

}  // namespace

TEST(FahrplanEditorWerkzeuge, VerlaufDateiZeilen) {
    FahrplanTestSystem system;
    RoutenHaltestellen(system);
    struct TFall {
        std::string Linie;
        std::vector<int> Stops;
        std::string Alias;
        std::string Erwartet;
    };
    // An "H" line also gets the reverse "R" line with its stops reversed. The first and last stops
    // are marked with @. A comma name is cut at the comma, as "Süd, Ost" becomes "Süd", but the
    // cases show "Markt, Nord" kept whole when it is last after "Markt". An AST, ALT or ASM alias,
    // even after a leading space, puts a long name before the first stop. An unknown alias adds
    // nothing, and no stops leave the line after "L:123R:" empty.
    const std::vector<TFall> faelle = {
        {"123H", {1, 2, 3}, "", "L:123H:@Nord\\Mitte\\@Süd\r\nL:123R:@Süd\\Mitte\\@Nord"},
        {"123R", {1, 2, 3}, "", "L:123R:@Nord\\Mitte\\@Süd"},
        {"123", {1, 2}, "", "L:123:@Nord\\@Mitte"},
        {"123R", {2}, "", "L:123R:@Mitte"},
        {"123R", {4, 5}, "", "L:123R:@Markt\\@Markt, Nord"},
        {"123R", {5, 4}, "", "L:123R:@Markt\\@Markt"},
        {"123R", {1, 2}, "AST, 124", "L:123R:@Anruf-Sammel-Taxi Nord\\@Mitte"},
        {"123R", {1, 2}, "ALT", "L:123R:@Anruf-Linien-Taxi Nord\\@Mitte"},
        {"123R", {1, 2}, " ASM 5", "L:123R:@Anruf-Sammel-Mobil Nord\\@Mitte"},
        {"123R", {1, 2}, "XYZ", "L:123R:@Nord\\@Mitte"},
        {"123R", {}, "", "L:123R:"},
    };
    for (const TFall& fall : faelle) {
        // The expected text names the failing case in the test output.
        SCOPED_TRACE(fall.Erwartet);
        auto plan = Ueber(fall.Linie, fall.Stops);
        plan->AliasLinien = fall.Alias;
        EXPECT_EQ(VerlaufDateiZeilen(*plan, Alle(*plan)), fall.Erwartet);
    }
}

// With no stops there is no first or last stop. With three stops the route names only the first
// and last, without the middle one.
TEST(FahrplanEditorWerkzeuge, ErsteLetzteVerlauf) {
    FahrplanTestSystem system;
    std::string erste, letzte, verlauf;
    EXPECT_FALSE(ErsteLetzteVerlauf(*Ueber("5H", {}), erste, letzte, verlauf));
    ASSERT_TRUE(ErsteLetzteVerlauf(*Ueber("5H", {1, 2, 3}), erste, letzte, verlauf));
    EXPECT_EQ(verlauf, "@Altstadt\\@Bahnhof");
    EXPECT_EQ(erste + "|" + letzte, "Altstadt|Bahnhof");
}

// The clipboard keeps two colours, the form, the symbol and the line. The opposite direction of
// the same line does not count as another line.
TEST(FahrplanEditorWerkzeuge, SymboleigenschaftenZwischenLinien) {
    FahrplanTestSystem system;
    auto quelle = Ueber("5H", {1});
    quelle->Farbe1 = 3;
    quelle->Farbe2 = 4;
    quelle->Form = 2;
    quelle->Symbol = 77;
    TSymbolEigenschaftenClipboard ablage;
    EXPECT_TRUE(ablage.Linie.empty());
    ablage.Kopieren(*quelle);
    auto gegenrichtung = Ueber("5R", {1});
    EXPECT_FALSE(ablage.AndereLinie(*gegenrichtung));
    auto andere = Ueber("6H", {1});
    EXPECT_TRUE(ablage.AndereLinie(*andere));
    ablage.Setzen(*andere);
    EXPECT_EQ(std::vector<int>({andere->Farbe1, andere->Farbe2, andere->Form, andere->Symbol}),
              std::vector<int>({3, 4, 2, 77}));
    // The stored line is now the current one: a second paste asks nothing.
    EXPECT_FALSE(ablage.AndereLinie(*andere));
}

// Saving a single plan file must leave the working directory as it was, both on success and when
// the folder is missing. The file is named line-daytype.LFP.
TEST(FahrplanEditorWerkzeuge, EinzeldateiLiestSichGleichZurueck) {
    FahrplanTestSystem system;
    auto plan = Ueber("510H", {1, 2, 3});
    plan->Verlauf = "@Altstadt\\@Bahnhof";
    std::filesystem::create_directories(system.ordner.Pfad() / "aus");
    const auto vorher = std::filesystem::current_path();
    const std::string datei = AlsEinzeldateiSpeichern(*plan, system.ordner.Text() + "aus");
    EXPECT_EQ(std::filesystem::current_path(), vorher);
    EXPECT_EQ(datei, system.ordner.Text() + "aus\\510H-1.LFP");
    ASSERT_TRUE(std::filesystem::exists(system.ordner.Pfad() / "aus" / "510H-1.LFP"));
    std::ifstream ein(system.ordner.Pfad() / "aus" / "510H-1.LFP", std::ios::binary);
    TLinienPlan gelesen(Haltestellen);
    ASSERT_TRUE(ReadFromStream(gelesen, ein, datei));
    // The time model is set before GetZeit can return the stored 7:00 of row 3.
    gelesen.SetZeitenModell(1);
    EXPECT_EQ(gelesen.Linie, "510H");
    EXPECT_EQ(gelesen.Verlauf, plan->Verlauf);
    EXPECT_EQ(gelesen.GetZeit(1, 3), 700);
    // Nothing reached the store.
    EXPECT_FALSE(Gesamtfahrplan->LinienPlanVorhanden("510H", 1));
    // An error passes and the folder is still the same.
    EXPECT_THROW(AlsEinzeldateiSpeichern(*plan, system.ordner.Text() + "fehlt\\nicht\\da"), EQdException);
    EXPECT_EQ(std::filesystem::current_path(), vorher);
}

// Only http and https, in any letter case and with a host after "//", count as web addresses.
TEST(FahrplanEditorWerkzeuge, NurWebAdressenWerdenGeoeffnet) {
    struct TFall {
        const char* Text;
        bool Web;
    };
    for (const TFall& fall :
         {TFall{"https://example.org/a", true}, TFall{"HTTP://x.de", true}, TFall{"http://", false},
          TFall{"file:///etc/passwd", false}, TFall{"/usr/bin/xterm", false}, TFall{"mailto:a@b.de", false},
          TFall{"javascript:alert(1)", false}, TFall{"", false}}) {
        SCOPED_TRACE(fall.Text);
        EXPECT_EQ(IstWebAdresse(fall.Text), fall.Web);
    }
}
