// The picture resources the program draws itself: logos, the WLAN sign and the corner pictures of the
// operator format.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/druck/LogoRessourcen.h"
#include "settings/module/HStPlanEinstellungen.h"

namespace {

bool Bunt(const QImage& bild) {
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb f = bild.pixel(x, y);
            if (qRed(f) != qGreen(f) || qGreen(f) != qBlue(f)) return true;
        }
    return false;
}

// More than a blank sheet: some pixels far from white.
bool HatZeichnung(const QImage& bild) {
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 128) return true;
    return false;
}

// A logo of the stop-timetable strip: wider than high, of a sensible size, plain black and white or coloured.
void LogoPruefen(const std::string& name) {
    const QImage schlicht = LogoRessourceLaden(LogoRessourcenName(name, false));
    const QImage farbig = LogoRessourceLaden(LogoRessourcenName(name, true));
    ASSERT_FALSE(schlicht.isNull()) << name;
    ASSERT_FALSE(farbig.isNull()) << name;
    EXPECT_EQ(schlicht.size(), farbig.size()) << name;
    EXPECT_GT(schlicht.width(), schlicht.height()) << name;
    EXPECT_GE(schlicht.height(), 32) << name;
    EXPECT_LE(schlicht.width(), 400) << name;
    EXPECT_TRUE(HatZeichnung(schlicht)) << name;
    EXPECT_FALSE(Bunt(schlicht)) << name;
    EXPECT_TRUE(Bunt(farbig)) << name;
}

TEST(LogoRessourcen, JedesAngeboteneLogoIstGezeichnet) {
    const std::vector<std::string>& namen = LogoNamen();
    for (const char* pflicht :
         {"Quorada", "Bus", "Bahn", "RUR", "KBG", "LRB", "RVB", "Telvira", "WKJ", "ZMKPartner"})
        EXPECT_NE(std::find(namen.begin(), namen.end(), pflicht), namen.end()) << pflicht;
    // The operators of the sample are among them; the info logo is offered on its own.
    for (const std::string& betreiber : BetreiberLogoNamen())
        EXPECT_NE(std::find(namen.begin(), namen.end(), betreiber), namen.end()) << betreiber;
    EXPECT_EQ(std::find(namen.begin(), namen.end(), InfoLogoName), namen.end());
    for (const std::string& name : namen) LogoPruefen(name);
    LogoPruefen(InfoLogoName);
    // Resource names in upper case, as the defaults and the stored print settings hold them.
    for (const char* ressource :
         {"QUORADALOGO", "BUSLOGO", "BAHNLOGOFARBIG", "INFOLINELOGOFARBIG", "RURLOGO"})
        EXPECT_FALSE(LogoRessourceLaden(ressource).isNull()) << ressource;
    EXPECT_NE(LogoRessourceLaden("BUSLOGOFARBIG"), LogoRessourceLaden("BAHNLOGOFARBIG"));
}

// Alphabetical regardless of letter case, each name once.
TEST(LogoRessourcen, NamenAlphabetisch) {
    const std::vector<std::string>& namen = LogoNamen();
    for (std::size_t i = 1; i < namen.size(); ++i)
        EXPECT_LT(LogoRessourcenName(namen[i - 1], false), LogoRessourcenName(namen[i], false)) << namen[i];
}

// Every logo a preset or the defaults of the stop-timetable settings name is carried by the program.
TEST(LogoRessourcen, LogosDerVoreinstellungenVorhanden) {
    const auto pruefen = [](const THStPlanEinstellungen& e, int vorgabe) {
        for (const std::string* name : {&e.LogoLinks, &e.LogoRechts, &e.LogoInfo}) {
            if (LogoRessourcenName(*name, false).empty()) continue;
            EXPECT_FALSE(LogoRessourceLaden(LogoRessourcenName(*name, false)).isNull())
                << vorgabe << " " << *name;
            EXPECT_FALSE(LogoRessourceLaden(LogoRessourcenName(*name, true)).isNull())
                << vorgabe << " " << *name;
        }
    };
    THStPlanEinstellungen standard;
    EXPECT_EQ(LogoRessourcenName(standard.LogoLinks, false), "QUORADALOGO");
    EXPECT_EQ(LogoRessourcenName(standard.LogoRechts, false), "BUSLOGO");
    pruefen(standard, -1);
    for (int v = static_cast<int>(THStPlanVorgabe::StadtHeim);
         v <= static_cast<int>(THStPlanVorgabe::QPFAushang); ++v) {
        THStPlanEinstellungen e;
        e.VorgabeAnwenden(static_cast<THStPlanVorgabe>(v));
        pruefen(e, v);
    }
}

TEST(LogoRessourcen, WlanZeichenQuadratisch) {
    const QImage schlicht = LogoRessourceLaden("WLAN128");
    const QImage farbig = LogoRessourceLaden("WLAN128FARBIG");
    ASSERT_FALSE(schlicht.isNull());
    ASSERT_FALSE(farbig.isNull());
    EXPECT_EQ(schlicht.size(), QSize(128, 128));
    EXPECT_EQ(farbig.size(), QSize(128, 128));
    EXPECT_TRUE(HatZeichnung(schlicht));
    EXPECT_FALSE(Bunt(schlicht));
    EXPECT_TRUE(Bunt(farbig));
}

// The corner pictures of the operator format are looked up in their coloured form only.
TEST(LogoRessourcen, EckbilderDesBetreiberformats) {
    const QImage oben = LogoRessourceLaden("WKJOBENRECHTSFARBIG");
    const QImage unten = LogoRessourceLaden("WKJUNTENFARBIG");
    ASSERT_FALSE(oben.isNull());
    ASSERT_FALSE(unten.isNull());
    EXPECT_TRUE(Bunt(oben));
    EXPECT_TRUE(Bunt(unten));
    // The lower one is a band across the foot.
    EXPECT_GT(unten.width(), 4 * unten.height());
    EXPECT_GT(oben.width(), oben.height());
    EXPECT_TRUE(LogoRessourceLaden("WKJOBENRECHTS").isNull());
    EXPECT_TRUE(LogoRessourceLaden("WKJUNTEN").isNull());
}

TEST(LogoRessourcen, UnbekannteNamenOhneBild) {
    for (const char* unbekannt : {"", "XYZLOGOFARBIG", "BUS", "QUORADA", "WLAN", "WLAN128X", "wlan128",
                                  "wkjuntenfarbig", "QUORADALOGOX", "<KEIN LOGO>LOGO", "INFOLINE"})
        EXPECT_TRUE(LogoRessourceLaden(unbekannt).isNull()) << unbekannt;
}

}  // namespace
