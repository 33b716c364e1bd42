// The preview of a logo field: blank for no logo, the coloured logo of a known name, " Logo unbekannt" for
// an unknown one; its width follows the picture's aspect ratio at the preview's height.
#include <gtest/gtest.h>

#include "foundation/druck/LogoRessourcen.h"
#include "timetable_window/listen/LogoVorschau.h"

namespace {

bool GanzWeiss(const QImage& bild) {
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

}  // namespace

TEST(LogoVorschau, LeerBekanntUnbekannt) {
    for (const char* leer : {"", "<kein Logo>"}) {
        const QImage bild = LogoVorschauBild(leer, 120, 24);
        EXPECT_EQ(bild.size(), QSize(120, 24)) << leer;
        EXPECT_TRUE(GanzWeiss(bild)) << leer;
    }
    const QImage info = LogoVorschauBild("INFOLINE", 120, 24);
    EXPECT_EQ(info, LogoRessourceLaden("INFOLINELOGOFARBIG"));
    EXPECT_EQ(LogoVorschauBild("rvb", 120, 24), LogoRessourceLaden("RVBLOGOFARBIG"));

    const QImage unbekannt = LogoVorschauBild("Stadtwerke", 120, 24);
    EXPECT_EQ(unbekannt.size(), QSize(120, 24));
    EXPECT_FALSE(GanzWeiss(unbekannt));
    // The text is silver, drawn from the left edge below the top two rows.
    bool silber = false;
    for (int y = 0; y < unbekannt.height(); ++y)
        for (int x = 0; x < unbekannt.width(); ++x) {
            const QRgb p = unbekannt.pixel(x, y);
            if (p == qRgb(255, 255, 255)) continue;
            EXPECT_GE(y, 2);
            EXPECT_EQ(qRed(p), qGreen(p));
            EXPECT_GE(qRed(p), 0xc0);
            silber = true;
        }
    EXPECT_TRUE(silber);
}

TEST(LogoVorschau, BreiteNachSeitenverhaeltnis) {
    EXPECT_EQ(LogoVorschauBreite(QImage(150, 50, QImage::Format_RGB32), 32), 96);
    EXPECT_EQ(LogoVorschauBreite(QImage(200, 50, QImage::Format_RGB32), 30), 120);
    EXPECT_EQ(LogoVorschauBreite(QImage(100, 30, QImage::Format_RGB32), 32), 107);  // 106.67 rounded
    EXPECT_EQ(LogoVorschauBreite(QImage(), 32), 0);
}
