// The logos the program draws: for each operator logo and the info logo a plain (black and white) and a
// coloured picture behind its resource name; any other name has none.
#include <gtest/gtest.h>

#include <set>

#include "foundation/LogoRessourcen.h"

namespace {

// The distinct colours of a picture.
std::set<QRgb> Farben(const QImage& bild) {
    std::set<QRgb> farben;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) farben.insert(bild.pixel(x, y));
    return farben;
}

bool Bunt(const std::set<QRgb>& farben) {
    for (const QRgb f : farben)
        if (qRed(f) != qGreen(f) || qGreen(f) != qBlue(f)) return true;
    return false;
}

}  // namespace

TEST(LogoRessourcen, GezeichneteLogosSchlichtUndFarbig) {
    EXPECT_EQ(BetreiberLogoNamen(), (std::vector<std::string>{"KBG", "LRB", "RVB"}));
    std::vector<std::string> namen = BetreiberLogoNamen();
    namen.emplace_back(InfoLogoName);
    for (const std::string& name : namen) {
        const QImage schlicht = LogoRessourceLaden(LogoRessourcenName(name, false));
        const QImage farbig = LogoRessourceLaden(LogoRessourcenName(name, true));
        ASSERT_FALSE(schlicht.isNull()) << name;
        ASSERT_FALSE(farbig.isNull()) << name;
        EXPECT_EQ(schlicht.size(), farbig.size()) << name;
        EXPECT_GT(schlicht.width(), schlicht.height()) << name;
        EXPECT_FALSE(Bunt(Farben(schlicht))) << name;
        EXPECT_TRUE(Bunt(Farben(farbig))) << name;
        // Lettering on a ground: more than the white margin and one colour.
        EXPECT_GT(Farben(farbig).size(), 3u) << name;
    }
    // The names are taken in any letter case.
    EXPECT_FALSE(LogoRessourceLaden(LogoRessourcenName("rvb", true)).isNull());
    EXPECT_NE(LogoRessourceLaden("RVBLOGOFARBIG"), LogoRessourceLaden("KBGLOGOFARBIG"));
    for (const char* unbekannt : {"", "XYZLOGOFARBIG", "RVB", "RVBLOGOFARBIGX", "<KEIN LOGO>LOGO"})
        EXPECT_TRUE(LogoRessourceLaden(unbekannt).isNull()) << unbekannt;
}
