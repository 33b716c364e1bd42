// The age of the loaded timetable data: the file date of the store index.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "tests/common/TempOrdner.h"
#include "foundation/Datum.h"
#include "settings/Fahrplanstand.h"
#include "settings/Programmstart.h"

namespace {

class FahrplanstandTest : public ::testing::Test {
protected:
    void SetUp() override {
        vorher = ProgrammVerzeichnis;
        ProgrammVerzeichnis = ordner.Text();
    }
    void TearDown() override { ProgrammVerzeichnis = vorher; }

    // Writes the index file (name in other letter case, as Windows data folders may hold it) and sets its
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

}  // namespace
