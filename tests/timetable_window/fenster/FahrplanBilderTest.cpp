// The pictures of the timetable grid and its legend are drawn: each one shows something, no two alike.
#include <gtest/gtest.h>

#include <vector>

#include "timetable_window/fenster/FahrplanBilder.h"

namespace {

int SichtbarePunkte(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += qAlpha(bild.pixel(x, y)) > 128 ? 1 : 0;
    return n;
}

TEST(FahrplanBilder, JedesBildIstGezeichnetUndEigen) {
    std::vector<QImage> bilder;
    for (std::string_view name : FahrplanBildNamen) {
        const QImage bild = FahrplanBild(name);
        ASSERT_FALSE(bild.isNull()) << name;
        EXPECT_EQ(bild.size(), QSize(FahrplanBildGroesse, FahrplanBildGroesse)) << name;
        // More than a dot, less than a filled square.
        const int punkte = SichtbarePunkte(bild);
        EXPECT_GT(punkte, 12) << name;
        EXPECT_LT(punkte, FahrplanBildGroesse * FahrplanBildGroesse / 2) << name;
        // Transparent corners: the picture stands on the grid's own background.
        EXPECT_EQ(qAlpha(bild.pixel(FahrplanBildGroesse - 1, FahrplanBildGroesse - 1)), 0) << name;
        bilder.push_back(bild);
    }
    for (std::size_t a = 0; a < bilder.size(); ++a)
        for (std::size_t b = a + 1; b < bilder.size(); ++b)
            EXPECT_NE(bilder[a], bilder[b]) << FahrplanBildNamen[a] << " " << FahrplanBildNamen[b];
}

TEST(FahrplanBilder, UnbekannterNameGibtKeinBild) {
    EXPECT_TRUE(FahrplanBild("BEDHST").isNull());
    EXPECT_TRUE(FahrplanBild("").isNull());
}

}  // namespace
