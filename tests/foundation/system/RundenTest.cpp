// The one rounding rule: halves to the even neighbour.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/system/Runden.h"

TEST(Runden, HalbeZurGeradenNachbarzahl) {
    struct Fall {
        double Wert;
        std::int64_t Erwartet;
    };
    const Fall faelle[] = {{2.5, 2},     {3.5, 4},     {0.5, 0},    {1.5, 2},    {-0.5, 0},
                           {-1.5, -2},   {-2.5, -2},   {2.4999, 2}, {2.5001, 3}, {-2.6, -3},
                           {178.5, 178}, {229.5, 230}, {7.0, 7},    {-7.0, -7}};
    // Streaming f.Wert into each assertion names the failing input, because one loop checks all
    // the cases. Ties go to the even neighbour in both directions: 178.5 gives 178, 229.5 gives
    // 230 and -2.5 gives -2.
    for (const Fall& f : faelle) EXPECT_EQ(Runden(f.Wert), f.Erwartet) << f.Wert;
}

TEST(Runden, NichtZahlUndUeberlauf) {
    // NaN maps to 0, and values beyond the int64 range saturate at its limits instead of
    // overflowing.
    EXPECT_EQ(Runden(std::nan("")), 0);
    EXPECT_EQ(Runden(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Runden(-1e300), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Runden(4503599627370497.0), 4503599627370497LL);  // exact integers stay as they are
}
