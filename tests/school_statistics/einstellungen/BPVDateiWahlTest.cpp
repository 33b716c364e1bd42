// The file boxes of the school-transport settings: the " ! " mark for an empty or missing file (a
// relative name counting from the program folder) and the three presets of the file chooser.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/system/Pfade.h"

#include "school_statistics/einstellungen/BPVDateiWahl.h"
#include "settings/ablage/Programmstart.h"
#include "tests/common/TempOrdner.h"

namespace {

class BPVDateiWahlTest : public ::testing::Test {
protected:
    void SetUp() override {
        alt = ProgrammVerzeichnis;
        ProgrammVerzeichnis = programm.Text();
        // The names are system texts (Windows-1252); the files are made through the path helper.
        std::filesystem::create_directories(DateiPfad(programm.Text() + "Schülerstatistik"));
        std::ofstream(DateiPfad(programm.Text() + "Schülerstatistik\\Schulen.csv")) << "Schulname\r\n";
    }
    void TearDown() override { ProgrammVerzeichnis = alt; }
    TempOrdner programm;
    std::string alt;
};

TEST_F(BPVDateiWahlTest, MarkeFuerLeereOderFehlendeDatei) {
    EXPECT_TRUE(BPVDateiFehlt(""));
    EXPECT_FALSE(BPVDateiFehlt("Schülerstatistik\\Schulen.csv"));
    EXPECT_FALSE(BPVDateiFehlt(programm.Text() + "Schülerstatistik\\Schulen.csv"));
    EXPECT_TRUE(BPVDateiFehlt("Schülerstatistik\\Schüler.csv"));
    EXPECT_TRUE(BPVDateiFehlt("Schülerstatistik"));  // a folder is no file
}

TEST_F(BPVDateiWahlTest, DreiVorgabenDesDateiwaehlers) {
    const auto leer = BPVDateiWahlVorgabe("");
    EXPECT_EQ(leer.DateiName, "");
    EXPECT_EQ(leer.Verzeichnis, programm.Text());
    const auto vorhanden = BPVDateiWahlVorgabe("Schülerstatistik\\Schulen.csv");
    EXPECT_EQ(vorhanden.DateiName, programm.Text() + "Schülerstatistik\\Schulen.csv");
    const auto ordnerDa = BPVDateiWahlVorgabe("Schülerstatistik\\Neu.csv");
    EXPECT_EQ(ordnerDa.DateiName, "");
    EXPECT_EQ(ordnerDa.Verzeichnis, programm.Text() + "Schülerstatistik\\");
    const auto nichts = BPVDateiWahlVorgabe("Fehlt\\Neu.csv");
    EXPECT_EQ(nichts.DateiName, "");
    EXPECT_EQ(nichts.Verzeichnis, programm.Text());
}

// An absolute name: its folder when that exists, in either separator; a name directly below the root
// keeps the program folder.
TEST_F(BPVDateiWahlTest, VorgabeZuEinemAbsolutenNamen) {
    const std::string ordner = PfadZuText(programm.Pfad());
    const auto mitSchraegstrich = BPVDateiWahlVorgabe(PfadFuerAnzeige(ordner) + "/Schülerstatistik/Neu.csv");
    EXPECT_EQ(mitSchraegstrich.DateiName, "");
    EXPECT_EQ(mitSchraegstrich.Verzeichnis, PfadFuerAnzeige(ordner) + "/Schülerstatistik/");
    const auto wurzel = BPVDateiWahlVorgabe("\\Neu.csv");
    EXPECT_EQ(wurzel.DateiName, "");
    EXPECT_EQ(wurzel.Verzeichnis, programm.Text());
}

}  // namespace
