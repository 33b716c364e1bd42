// The exports of a line sketch: the stop list (header, sorted, each stop once, track-side stations with
// their own coordinates, quoted fields) and the Leaflet map script (a golden text at a fixed clock, markers
// once, escaped popups, gaps and unconvertible points breaking the polylines, a sketch without routes).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/zeit/DatumZeit.h"
#include "line_outputs/linienskizze/SkizzenExporte.h"
#include "tests/line_outputs/linienskizze/LinienskizzeTestSystem.h"

extern const char QdLinienausgabenTestOrdner[];  // tests/line_outputs of the tree (tests/CMakeLists.txt)

namespace {

class SkizzeExporte : public testing::Test {
protected:
    SkizzeExporte() {
        // Line 5H: Altstadt - Markt - Bahnhof; line R7H: Bahnhof (track-side) - Schule.
        LinienskizzeTestSystem::Stutzpunkt(-3, 3563100, 5931400);
        Haltestellen->GetHaltestelle(3)->Langname = "Bahnhof; Vorplatz";
        Haltestellen->GetHaltestelle(2)->Langname = "Markt \"Alt\" & <Neu>";
        sys.SpeichernAlle(FahrplanTestSystem::Plan("5H", 1, {{1, {700}}, {2, {705}}, {3, {710}}}),
                          FahrplanTestSystem::Plan("R7H", 1, {{3, {700}}, {4, {705}}}, 4),
                          FahrplanTestSystem::Plan("5R", 1, {{3, {800}}, {2, {805}}}));
        sys.Hinzufugen("5H R7H 5R", 1, 0, 0, 0, false, 3);
    }
    LinienskizzeTestSystem sys;
};

TEST_F(SkizzeExporte, HaltestellenlisteJedeHaltestelleEinmalSortiert) {
    const std::vector<std::string> zeilen = SkizzenHaltestellenListe(sys.skizze.Routen, *Haltestellen);
    const std::vector<std::string> erwartet = {
        "NAME40;NAME30;NAMEZIEL;GKX;GKY;NR",
        // Sorted as texts: a quoted line comes first.
        "\"Bahnhof; Vorplatz\";Bahnhof;\"Bahnhof; Vorplatz\";3563000;5931500;3;",
        "\"Markt \"\"Alt\"\" & <Neu>\";Markt;\"Markt \"\"Alt\"\" & <Neu>\";3562000;5931000;2;",
        "Altstadt;Altstadt;Altstadt;3561000;5930500;1;",
        "Schule;Schule;Schule;3564000;5932000;4;",
    };
    EXPECT_EQ(zeilen, erwartet);
    EXPECT_EQ(sys.Routen()[1], (std::vector<int>{-3, 4}));
}

std::string SkGoldDatei(const std::string& name) {
    std::ifstream ein(std::filesystem::path(QdLinienausgabenTestOrdner) / "linienskizze" / name, std::ios::binary);
    std::stringstream s;
    s << ein.rdbuf();
    return s.str();
}

TEST_F(SkizzeExporte, LeafletScriptAlsGoldtext) {
    const double jetzt = DatumKodieren(2026, 12, 10) + ZeitKodieren(9, 5);
    const std::string script = LeafletScript(sys.skizze.Routen, *Haltestellen, jetzt);
    const std::string gold = SkGoldDatei("LeafletScript_gold.js");
    EXPECT_EQ(script, gold);
    if (script != gold) std::ofstream(std::filesystem::temp_directory_path() / "LeafletScript_neu.js", std::ios::binary) << script;
}

TEST_F(SkizzeExporte, LuekenUndUngueltigeKoordinatenTrennenDieLinien) {
    TPolygone routen;
    auto route = std::make_unique<TPolygon>();
    const auto punkt = [&](int nr, double x, double y) {
        auto p = std::make_unique<TPolygonPunkt>();
        p->Nummer = nr;
        p->X = static_cast<int>(x);
        p->Y = static_cast<int>(y);
        route->Add(std::move(p));
    };
    punkt(1, 3561000, 5930500);
    punkt(2, 3562000, 5931000);
    punkt(0, -1, -1);
    punkt(4, 3564000, 5932000);
    punkt(5, -1, -1);  // no position: not a line to the equator
    punkt(6, 3565000, 5932500);
    routen.Add(std::move(route));
    const std::string script = LeafletScript(routen, *Haltestellen, DatumKodieren(2026, 1, 2));
    EXPECT_NE(script.find("var marker1 = "), std::string::npos);
    EXPECT_EQ(script.find("var marker5 = "), std::string::npos) << script;
    const std::size_t anfang = script.find("var latlngs = [\r\n");
    ASSERT_NE(anfang, std::string::npos);
    const std::string linien = script.substr(anfang);
    // Three polylines: 1-2, 4, 6.
    int zeilen = 0;
    for (std::size_t p = linien.find("\r\n["); p != std::string::npos; p = linien.find("\r\n[", p + 1)) ++zeilen;
    EXPECT_EQ(zeilen, 3) << linien;
    EXPECT_EQ(linien.find("0.00000"), std::string::npos);
}

TEST(SkizzenExporteOhneRouten, NurKopfUndLeereListe) {
    LinienskizzeTestSystem sys;
    const std::string script = LeafletScript(sys.skizze.Routen, *Haltestellen, DatumKodieren(2026, 12, 10) + ZeitKodieren(9, 5));
    EXPECT_EQ(script, "/* Erstellt von Quorada 5.4s am 10. Dezember 2026 um 9.05 Uhr */\r\n\r\nvar latlngs = [\r\n];\r\n");
    EXPECT_EQ(SkizzenHaltestellenListe(sys.skizze.Routen, *Haltestellen),
              (std::vector<std::string>{"NAME40;NAME30;NAMEZIEL;GKX;GKY;NR"}));
}

}  // namespace
