// The course tables: their build adds nothing, and every lookup gives a record of zero bytes.
#include <gtest/gtest.h>

#include <algorithm>

#include "timetable_window/werkzeuge/Kurstabelle.h"

namespace {

// True only when every byte of the record is zero; std::all_of would also give true on an empty
// range, but the record size is fixed at 154 below.
bool NurNullen(const TKursDatensatz& puffer) {
    return std::all_of(puffer.begin(), puffer.end(), [](std::uint8_t b) { return b == 0; });
}

TEST(Kurstabelle, ErstellenMeldetErfolgUndBleibtLeer) {
    TKurstabelle tabelle;
    tabelle.Name = "Heute";
    // The build returns 0 and leaves the name set before it untouched.
    EXPECT_EQ(KurstabelleErstellen(tabelle), 0);
    EXPECT_EQ(tabelle.Anzahl, 0);
    EXPECT_TRUE(tabelle.Kurse.empty());
    EXPECT_FALSE(tabelle.Flag);
    EXPECT_EQ(tabelle.Name, "Heute");
}

TEST(Kurstabelle, KursHolenFuelltDenPufferMitNullen) {
    static_assert(sizeof(TKursDatensatz) == 154);
    TKurstabelle tabelle;
    TKursDatensatz puffer;
    // Filling with a non-zero byte before each lookup shows the zeros come from the call, not from
    // the buffer's earlier contents.
    puffer.fill(0xAB);
    KursHolen(tabelle, 17, puffer);
    EXPECT_TRUE(NurNullen(puffer));
    puffer.fill(0x5C);
    KursHolenOhneTabelle(puffer, 3);
    EXPECT_TRUE(NurNullen(puffer));
}

}  // namespace
