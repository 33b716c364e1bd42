// Timetables with occupancy numbers: passengers and rounded percent beside every time, the later record
// of a cell winning, inactive plans reported without a file, other types and temporary plans skipped,
// line keys that cannot leave the target folder, and the edge-occupancy file written back.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/listen/IntegerListList.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/text/FarbProtokoll.h"
#include "school_statistics/besetzung/BPVNetzkantenBesetzungen.h"
#include "school_statistics/besetzung/BesetzungsFahrplaeneExportieren.h"
#include "tests/common/TempOrdner.h"
#include "tests/timetable_window/FahrplanTestSystem.h"

namespace {

// One occupancy record: line key, QDVTag, trip number, row position within the trip, passengers
// and capacity.
struct TKantenDef {
    std::string Linie;
    int VTag, FNr, HPos, Besetz, Kapaz;
};

// Appends one record per definition, each made with the table as its owner.
void Anhaengen(TBPVNetzkantenBesetzungen& tabelle, const std::vector<TKantenDef>& defs) {
    for (const auto& d : defs) {
        auto k = std::make_unique<TBPVNetzkantenBesetzung>(0, &tabelle);
        k->QDLin = d.Linie;
        k->QDVTag = d.VTag;
        k->QDFNr = d.FNr;
        k->QDHPos = d.HPos;
        k->Besetz = d.Besetz;
        k->Kapaz = d.Kapaz;
        tabelle.Add(std::move(k));
    }
}

// The fields of a line of the written timetable.
std::vector<std::string> Felder(const std::string& zeile) {
    std::vector<std::string> f;
    std::stringstream s(zeile);
    for (std::string teil; std::getline(s, teil, ';');) f.push_back(teil);
    if (!zeile.empty() && zeile.back() == ';') f.emplace_back();
    return f;
}

std::vector<std::string> DateiZeilen(const TempOrdner& ordner, const std::string& name) {
    std::vector<std::string> zeilen;
    std::stringstream s(ordner.Lesen(name));
    // Getline splits on '\n' only, so the '\r' of each CRLF line end is removed here.
    for (std::string z; std::getline(s, z);) {
        if (!z.empty() && z.back() == '\r') z.pop_back();
        zeilen.push_back(z);
    }
    return zeilen;
}

class BesetzungsFahrplaeneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A pump that does nothing lets the export run without events. TearDown puts the previous
        // pump back.
        altePumpe = EreignisPumpeSetzen([] {});
        // A validity text of "XXX" makes this plan one the export reports as not active.
        auto inaktiv = FahrplanTestSystem::StandardPlan("7H", 1);
        inaktiv->Geltungszeit = "XXX";
        std::vector<std::unique_ptr<TLinienPlan>> plaene;
        plaene.push_back(FahrplanTestSystem::StandardPlan("12H", 1));
        plaene.push_back(std::move(inaktiv));
        plaene.push_back(FahrplanTestSystem::StandardPlan("12H", 4));
        plaene.push_back(FahrplanTestSystem::StandardPlan("12H", 9));
        plaene.push_back(FahrplanTestSystem::StandardPlan("12R", 3));
        system.Speichern(std::move(plaene));
        // Gets no file and no message.
        Gesamtfahrplan->TemporaerenPlanHinzufuegen(FahrplanTestSystem::StandardPlan("99H", 1), true);
        // Trip 0 and QDVTag 2 records fall in no cell of the exported 12H type 1 file. Trip 3 has
        // capacity 0, and trip 2 row 3 has 0 passengers.
        Anhaengen(besetzungen, {{"12H", 1, 1, 1, 12, 80},
                                {"12H", 1, 2, 1, 1, 8},
                                {"12H", 1, 3, 1, 5, 0},
                                {"12H", 1, 1, 2, 3, 10},
                                {"12H", 1, 1, 2, 9, 10},  // the later record of the cell wins
                                {"12H", 1, 0, 2, 50, 10},
                                {"12H", 2, 1, 1, 70, 10},
                                {"12H", 1, 2, 3, 0, 10}});
    }
    void TearDown() override { EreignisPumpeSetzen(altePumpe); }

    std::vector<std::string> Exportieren(bool absolut) {
        TFarbProtokoll protokoll;
        // The target ends in "aus\\neu", and the files are found under aus/neu, so the backslash
        // acts as a folder separator.
        BesetzungsFahrplaeneExportieren(*Gesamtfahrplan, besetzungen, absolut, &protokoll, ziel.Text() + "aus\\neu");
        std::vector<std::string> zeilen;
        for (const auto& z : protokoll.Zeilen()) zeilen.push_back(z.Text);
        return zeilen;
    }

    // The occupancy matrix of plan 12H, type 1, from the test's records.
    void MatrixVon12H(bool absolut, TIntegerListList& matrix) {
        // An ASSERT in a void helper only leaves the helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        TGesamtfahrplanLeseKlammer klammer(*Gesamtfahrplan);
        const TLinienPlan* plan = klammer.Holen("12H", 1);
        ASSERT_NE(plan, nullptr);
        BesetzungsMatrixFuellen(*plan, besetzungen, absolut, matrix);
    }

    TPumpFunktion altePumpe;
    FahrplanTestSystem system;
    TempOrdner ziel;
    TBPVNetzkantenBesetzungen besetzungen;
};

TEST_F(BesetzungsFahrplaeneTest, FahrgastzahlenNebenJederZeit) {
    const auto meldungen = Exportieren(true);
    // Only types 1 and 3 are exported, and the inactive 7H plan is reported without a file. Types
    // 4 and 9 and the temporary 99H plan get neither a message nor a file.
    EXPECT_EQ(meldungen, (std::vector<std::string>{"Fahrpläne mit Besetzungszahlen werden exportiert:",
                                                   "Linie 12H 1 ok", "Linie 7H 1 nicht aktiv", "Linie 12R 3 ok",
                                                   "Export beendet."}));
    EXPECT_FALSE(std::filesystem::exists(ziel.Pfad() / "aus/neu/7H-1.csv"));
    EXPECT_FALSE(std::filesystem::exists(ziel.Pfad() / "aus/neu/12H-4.csv"));
    EXPECT_FALSE(std::filesystem::exists(ziel.Pfad() / "aus/neu/99H-1.csv"));
    const auto zeilen = DateiZeilen(ziel, "aus/neu/12H-1.csv");
    // Five lines: a title, a second line and one row per stop. Each row holds the stop name, then
    // per trip a time and its value, with "." where there is no value.
    ASSERT_EQ(zeilen.size(), 5u);
    EXPECT_EQ(zeilen[0], "Linie 12");
    // Trip 1 row 1 shows 12, trip 2 shows 1, and trip 3 shows 5 even though its capacity is 0.
    EXPECT_EQ(Felder(zeilen[2]), (std::vector<std::string>{"Altstadt", "07 00", "12", "08 00", "1", "09 00", "5"}));
    // The later of the two trip 1 row 2 records, 9, wins over 3.
    EXPECT_EQ(Felder(zeilen[3]), (std::vector<std::string>{"Markt", "07 05", "9", "08 05", ".", "09 05", "."}));
    // The zero-passenger record of trip 2 row 3 appears as a point.
    EXPECT_EQ(Felder(zeilen[4]), (std::vector<std::string>{"Bahnhof", "07 10", ".", "08 10", ".", "09 10", "."}));
    // A file without records of its own: a point beside every time.
    const auto rueck = DateiZeilen(ziel, "aus/neu/12R-3.csv");
    ASSERT_EQ(rueck.size(), 5u);
    EXPECT_EQ(Felder(rueck[2]), (std::vector<std::string>{"Altstadt", "07 00", ".", "08 00", ".", "09 00", "."}));
}

TEST_F(BesetzungsFahrplaeneTest, AuslastungInProzentGerundetZurGeradenZahl) {
    Exportieren(false);
    const auto zeilen = DateiZeilen(ziel, "aus/neu/12H-1.csv");
    ASSERT_EQ(zeilen.size(), 5u);
    // 12/80 = 15 %, 1/8 = 12.5 % gives 12, capacity 0 gives ".".
    EXPECT_EQ(Felder(zeilen[2]), (std::vector<std::string>{"Altstadt", "07 00", "15", "08 00", "12", "09 00", "."}));
    // 9 passengers of capacity 10 is 90 %.
    EXPECT_EQ(Felder(zeilen[3])[2], "90");
}

TEST_F(BesetzungsFahrplaeneTest, MatrixJeFahrtUndZeile) {
    TIntegerListList matrix;
    ASSERT_NO_FATAL_FAILURE(MatrixVon12H(true, matrix));
    // One list per trip; each list is as long as the highest row recorded for that trip.
    ASSERT_EQ(matrix.Count(), 3);
    EXPECT_EQ(matrix.Items(0)->Count(), 2);
    // Index 1 is row 2, where the later record, 9, wins.
    EXPECT_EQ(matrix.Items(0)->Get(1), 9);
    EXPECT_EQ(matrix.Items(1)->Count(), 3);
    EXPECT_EQ(matrix.Items(2)->Get(0), 5);
    ASSERT_NO_FATAL_FAILURE(MatrixVon12H(false, matrix));
    // In percent mode, trip 3's capacity 0 gives -1.
    EXPECT_EQ(matrix.Items(2)->Get(0), -1);
}

// A damaged occupancy file: trip and row numbers beyond any plan (750 trips, 150 rows) are reported with
// their line of the file and left out; the plan's other records are exported as usual.
TEST_F(BesetzungsFahrplaeneTest, PositionenAusserhalbJedesPlansWerdenGemeldetUndUebergangen) {
    TBPVNetzkantenBesetzungen datei;
    // Records with trip 2000000000, row 2000000000, trip 751 and row 151 are out of range. Trip
    // 750 row 150 is at the limit and is kept.
    Anhaengen(datei, {{"12H", 1, 1, 1, 12, 80},
                      {"12H", 1, 2000000000, 1, 30, 80},
                      {"12H", 1, 2, 2000000000, 31, 80},
                      {"12H", 1, 751, 1, 32, 80},
                      {"12H", 1, 1, 151, 33, 80},
                      {"12H", 1, 750, 150, 34, 80},
                      {"12H", 1, 2, 2, 7, 80}});
    std::stringstream s;
    datei.SaveToStream(&s);
    // A comment line after the header: the lines named are those of the file.
    std::string text = s.str();
    text.insert(text.find("\r\n") + 2, "% Besetzung aus der Zählung\r\n");
    ziel.Schreiben("Besetzung.csv", text);
    besetzungen.LoadFromFile(ziel.Text() + "Besetzung.csv");
    ASSERT_EQ(besetzungen.Count(), 7);

    const auto meldungen = Exportieren(true);
    EXPECT_EQ(
        meldungen,
        (std::vector<std::string>{
            "Fahrpläne mit Besetzungszahlen werden exportiert:",
            "Zeile 4: Fahrt 2000000000, Position 1 liegt außerhalb jedes Fahrplans (höchstens 750 Fahrten "
            "und 150 Haltestellenzeilen), der Datensatz wird übergangen.",
            "Zeile 5: Fahrt 2, Position 2000000000 liegt außerhalb jedes Fahrplans (höchstens 750 Fahrten "
            "und 150 Haltestellenzeilen), der Datensatz wird übergangen.",
            "Zeile 6: Fahrt 751, Position 1 liegt außerhalb jedes Fahrplans (höchstens 750 Fahrten und 150 "
            "Haltestellenzeilen), der Datensatz wird übergangen.",
            "Zeile 7: Fahrt 1, Position 151 liegt außerhalb jedes Fahrplans (höchstens 750 Fahrten und 150 "
            "Haltestellenzeilen), der Datensatz wird übergangen.",
            "Linie 12H 1 ok", "Linie 7H 1 nicht aktiv", "Linie 12R 3 ok", "Export beendet."}));
    const auto zeilen = DateiZeilen(ziel, "aus/neu/12H-1.csv");
    ASSERT_EQ(zeilen.size(), 5u);
    EXPECT_EQ(Felder(zeilen[2]),
              (std::vector<std::string>{"Altstadt", "07 00", "12", "08 00", ".", "09 00", "."}));
    // Trip 2 row 2 shows 7.
    EXPECT_EQ(Felder(zeilen[3]),
              (std::vector<std::string>{"Markt", "07 05", ".", "08 05", "7", "09 05", "."}));

    // The matrix of the plan holds the records within the limits, the last trip and row included.
    TIntegerListList matrix;
    ASSERT_NO_FATAL_FAILURE(MatrixVon12H(true, matrix));
    // The record at trip 750, row 150 stretches the matrix to 750 trips, with 150 entries in the
    // last one.
    ASSERT_EQ(matrix.Count(), 750);
    EXPECT_EQ(matrix.Items(749)->Count(), 150);
    EXPECT_EQ(matrix.Items(749)->Get(149), 34);
    // Trip 2 stays at two rows because its record at row 2000000000 was skipped.
    EXPECT_EQ(matrix.Items(1)->Count(), 2);
}

struct TNamensFall {
    const char* Name;
    std::string Linie;
    std::string Datei;
};
class BesetzungsDateinameTest : public ::testing::TestWithParam<TNamensFall> {};
// Slashes and backslashes become '_', "../../x" becomes "____x", and a single dot as in "S1.2" is
// kept. So no file name leaves the target folder.
TEST_P(BesetzungsDateinameTest, BleibtImZielordner) {
    EXPECT_EQ(BesetzungsFahrplanDateiname(GetParam().Linie, 1), GetParam().Datei);
}
INSTANTIATE_TEST_SUITE_P(Linien, BesetzungsDateinameTest,
                         ::testing::Values(TNamensFall{"Einfach", "12H", "12H-1.csv"},
                                           TNamensFall{"Rueckstrich", "a\\b", "a_b-1.csv"},
                                           TNamensFall{"Schraegstrich", "a/b", "a_b-1.csv"},
                                           TNamensFall{"Aufwaerts", "../../x", "____x-1.csv"},
                                           TNamensFall{"Punkt", "S1.2", "S1.2-1.csv"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(BPVNetzkantenBesetzungen, SchreibenUndLesen) {
    TBPVNetzkantenBesetzungen tabelle;
    Anhaengen(tabelle, {{"12H", 1, 1, 1, 12, 80}, {"12H", 1, 1, 2, 5, 0}});
    tabelle.Items(1)->VMittel = 5;
    std::stringstream s;
    tabelle.SaveToStream(&s);
    const std::string text = s.str();
    std::vector<std::string> zeilen;
    // Each line loses its last character, the '\r' of the CRLF line end.
    for (std::string z; std::getline(s, z);) zeilen.push_back(z.substr(0, z.size() - 1));
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0],
              "VMITTEL;LINIE;EXTLINIE;RICHTUNG;VON;VON_ASS;AB;AN;NACH_ASS;NACH;BESETZ;KAPAZ;AUSLAST;VON_GKX;VON_GKY;"
              "NACH_GKX;NACH_GKY;QDLIN;QDVTAG;QDFNR;QDHPOS");
    const auto a = Felder(zeilen[1]);
    ASSERT_EQ(a.size(), 21u);
    // AUSLAST is 12 / 80 = 15 %.
    EXPECT_EQ(a[0], "B");  // VMITTEL 0
    EXPECT_EQ(a[12], "15");
    const auto b = Felder(zeilen[2]);
    ASSERT_EQ(b.size(), 21u);
    // With capacity 0, AUSLAST is written empty and Auslastung() gives NaN.
    EXPECT_EQ(b[12], "");
    EXPECT_NE(b[0], "B");

    TBPVNetzkantenBesetzungen gelesen;
    std::stringstream ein(text);
    gelesen.LoadFromStream(&ein);
    ASSERT_EQ(gelesen.Count(), 2);
    EXPECT_EQ(gelesen.Items(1)->VMittel, 5);
    EXPECT_EQ(gelesen.Items(0)->Besetz, 12);
    EXPECT_EQ(gelesen.Items(0)->Kapaz, 80);
    EXPECT_EQ(gelesen.Items(0)->QDLin, "12H");
    EXPECT_EQ(gelesen.Items(0)->QDHPos, 1);
    // Columns the test never set read back as 1 for Richtung and -1 for Ab.
    EXPECT_EQ(gelesen.Items(0)->Richtung, 1);
    EXPECT_EQ(gelesen.Items(0)->Ab, -1);
    EXPECT_DOUBLE_EQ(gelesen.Items(0)->Auslastung(), 15.0);
    EXPECT_TRUE(std::isnan(gelesen.Items(1)->Auslastung()));
}

}  // namespace
