// The result file offered for a job list: beside the job list or in the result folder, "Jobs_" replaced
// by "Ergebnisse_" (or "Ergebnisse_" put in front), the job list's extension replaced by ".csv"; a dot in
// a folder name is no extension, and both separators split.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "school_statistics/abarbeitung/BPVErgebnisDateiVorschlag.h"
#include "tests/common/TestNamen.h"

namespace {

struct TVorschlagFall {
    const char* Jobliste;
    const char* ErgebnisDir;
    const char* Vorschlag;
};

void PrintTo(const TVorschlagFall& f, std::ostream* aus) { *aus << f.Jobliste << " | " << f.ErgebnisDir; }

class BPVErgebnisDateiVorschlagTest : public ::testing::TestWithParam<TVorschlagFall> {};

TEST_P(BPVErgebnisDateiVorschlagTest, OrdnerNameUndEndung) {
    const TVorschlagFall& f = GetParam();
    EXPECT_EQ(BPVErgebnisDateiVorschlag(f.Jobliste, f.ErgebnisDir), f.Vorschlag);
}

const TVorschlagFall VorschlagFaelle[] = {
    {"C:\\Daten\\Jobs_20240305_1407.txt", "", "C:\\Daten\\Ergebnisse_20240305_1407.csv"},
    {"Jobs_20240305_1407.txt", "", "Ergebnisse_20240305_1407.csv"},
    {"C:\\a.b\\Liste", "", "C:\\a.b\\Ergebnisse_Liste.csv"},
    {"/home/planer/Jobs_Mai.tar.txt", "", "/home/planer/Ergebnisse_Mai.tar.csv"},
    {"C:\\Daten\\Jobs_x.txt", "D:\\Erg", "D:\\Erg\\Ergebnisse_x.csv"},
    {"C:\\Daten\\Meine.Jobs.txt", "D:\\Erg\\", "D:\\Erg\\Ergebnisse_Meine.Jobs.csv"},
    {"C:\\Daten\\Jobs_x", "/tmp/erg/", "/tmp/erg/Ergebnisse_x.csv"},
};

INSTANTIATE_TEST_SUITE_P(Faelle, BPVErgebnisDateiVorschlagTest, ::testing::ValuesIn(VorschlagFaelle),
                         [](const ::testing::TestParamInfo<TVorschlagFall>& info) {
                             return TestFallName(info.index, info.param.Jobliste);
                         });

}  // namespace
