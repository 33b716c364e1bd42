// The age of the loaded timetable data: the file date of the store index.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "foundation/zeit/Datum.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/Fahrplanstand.h"
#include "tests/common/TempOrdner.h"
#include "timetable/GlobaleObjekte.h"

namespace {

class FahrplanstandTest : public ::testing::Test {
protected:
    void SetUp() override {
        vorher = ProgrammVerzeichnis;
        ProgrammVerzeichnis = ordner.Text();
    }
    void TearDown() override { ProgrammVerzeichnis = vorher; }

    // Writes the index file (name in other letter case, as data folders made on other systems may hold it) and sets its
    // modification time to the local date and time given.
    void IndexAnlegen(int jahr, int monat, int tag, int stunde, int minute) {
        const auto pfad = ordner.Schreiben("PLAENE/alle-lfp.ind", "x");
        std::tm lokal{};
        lokal.tm_year = jahr - 1900;
        lokal.tm_mon = monat - 1;
        lokal.tm_mday = tag;
        lokal.tm_hour = stunde;
        lokal.tm_min = minute;
        lokal.tm_isdst = -1;
        const auto zeit = std::chrono::system_clock::from_time_t(std::mktime(&lokal));
        std::filesystem::last_write_time(pfad, std::chrono::file_clock::from_sys(zeit));
    }

    TempOrdner ordner;
    std::string vorher;
};

TEST_F(FahrplanstandTest, OhneIndexdateiNichts) {
    EXPECT_EQ(FahrplanStandDatum("PLAENE\\"), 0);
    EXPECT_EQ(FahrplanStandText(true, false, "PLAENE\\"), "");
}

TEST_F(FahrplanstandTest, DatumUndText) {
    IndexAnlegen(2024, 3, 7, 8, 5);
    const TDateTime stand = FahrplanStandDatum("PLAENE\\");
    EXPECT_EQ(KurzDatumText(stand), "7.3.2024");
    EXPECT_EQ(FahrplanStandText(false, false, "PLAENE\\"), "7.3.2024");
    EXPECT_EQ(FahrplanStandText(false, true, "PLAENE\\"), "7.3.24");
    EXPECT_EQ(FahrplanStandText(true, false, "PLAENE\\"), "7.3.2024 08:05");
    EXPECT_EQ(FahrplanStandText(true, true, "PLAENE\\"), "7.3.24 08:05");
    // Another timetable folder holds no index.
    EXPECT_EQ(FahrplanStandText(false, false, "ANDERS\\"), "");
}

// The run's data date follows the timetable folder of the global extended settings.
TEST_F(FahrplanstandTest, DatenDatumAusDemFahrplanordnerDerEinstellungen) {
    EXPECT_EQ(FahrplanDatenDatum(), 0);  // no global settings yet
    GlobaleObjekteAnlegen();
    ErweiterteEinstellungen->LFPPath = "PLAENE\\";
    EXPECT_EQ(FahrplanDatenDatum(), 0);  // no index file
    IndexAnlegen(2023, 11, 30, 17, 45);
    EXPECT_EQ(FahrplanDatenDatum(), FahrplanStandDatum("PLAENE\\"));
    EXPECT_EQ(KurzDatumText(FahrplanDatenDatum()), "30.11.2023");
    int stunde = 0, minute = 0, sekunde = 0, milli = 0;
    ZeitZerlegen(FahrplanDatenDatum(), stunde, minute, sekunde, milli);
    EXPECT_EQ(stunde * 100 + minute, 1745);
    ErweiterteEinstellungen->LFPPath = "FPL\\";  // another folder without the index
    EXPECT_EQ(FahrplanDatenDatum(), 0);
    GlobaleObjekteFreigeben();
    EXPECT_EQ(FahrplanDatenDatum(), 0);
}

}  // namespace
