// What the stop information window shows: the serving lines with their traffic-day types, the texts of the
// information band and the places of the line entries.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "shell/haltestelle/HaltestellenInfoDaten.h"
#include "tests/common/TempOrdner.h"
#include "timetable/grund/Geodaesie.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/haltestellen/TarifPunkt.h"

namespace {

// One 29-byte record of the stop table.
std::string Satz(std::int16_t hst, const std::string& linie, TStundenMasken stunden,
                 TTakte takte = {10, 20, 30, 60}) {
    // The record starts all zero; the helpers then fill in the name, the intervals and the hour
    // masks.
    std::uint8_t r[TabRecordGroesse] = {};
    // The stop number is stored low byte first, so 7 becomes bytes 07 00.
    r[0] = static_cast<std::uint8_t>(hst & 0xFF);
    r[1] = static_cast<std::uint8_t>(hst >> 8);
    TabNameSchreiben(r + 2, linie);
    TabTakteSchreiben(r, takte);
    TabStundenSchreiben(r, stunden);
    return std::string(reinterpret_cast<const char*>(r), TabRecordGroesse);
}

TEST(HaltestellenInfoDaten, LinienMitIhrenVerkehrstagen) {
    TempOrdner ordner;
    const TStundenMaske voll = VolleStundenMaske();
    const TStundenMaske leer{};
    // Each stop starts with an unnamed record, followed by its line records. The three masks are
    // the three day types in order, and an empty mask leaves that day type out.
    const std::string daten = Satz(7, "", {}) + Satz(7, "510", {voll, voll, voll}) +
                              Satz(7, "N12", {leer, voll, voll}) + Satz(7, "S1", {voll, leer, leer}) +
                              Satz(8, "", {}) + Satz(8, "4", {voll, voll, voll});
    ordner.Schreiben("HALTSTEL.TAB", daten);
    THaltestellenTabelle tabelle;
    tabelle.LoadFromFile(ordner.Text() + "HALTSTEL.TAB");
    TBedInfos infos;
    BedInfosFuellen(infos, 7, &tabelle, {"Mo-Fr", "Samstag", "So"});
    ASSERT_EQ(infos.Count(), 3);
    EXPECT_EQ(infos.Items(0)->Linie, "510");
    // Each day-type name is cut to five characters and followed by a blank: "Samstag" becomes
    // "Samst ", while "Mo-Fr" and "So" stay whole.
    EXPECT_EQ(infos.Items(0)->VTageText, "Mo-Fr Samst So ");
    EXPECT_EQ(infos.Items(1)->VTageText, "Samst So ");
    EXPECT_EQ(infos.Items(2)->Linie, "S1");
    EXPECT_EQ(infos.Items(2)->VTageText, "Mo-Fr ");
    // An unknown stop and a missing table both give an empty list, which also drops the three
    // entries of the call before.
    BedInfosFuellen(infos, 9, &tabelle, {"Mo-Fr", "Sa", "So"});
    EXPECT_EQ(infos.Count(), 0);
    BedInfosFuellen(infos, 7, nullptr, {"Mo-Fr", "Sa", "So"});
    EXPECT_EQ(infos.Count(), 0);
}

TEST(HaltestellenInfoDaten, NummernZeileMitDHIDOderVU) {
    THaltestelle h;
    h.Nummer = 1234;
    EXPECT_EQ(HStInfoNummernZeile(h), "Nr.: 1234");
    h.HStID = "de:02000:10950:1:3";
    // An HStID in the colon form is shown as DHID.
    EXPECT_EQ(HStInfoNummernZeile(h), "Nr.: 1234, DHID: de:02000:10950:1:3");
    h.HStID = "10950";
    // The plain-number HStID is labelled VU instead, and the MasterID adds the MID part.
    h.MasterID = 10950;
    EXPECT_EQ(HStInfoNummernZeile(h), "Nr.: 1234, VU: 10950, MID: 10950");
}

TEST(HaltestellenInfoDaten, KoordinatenZeileNurMitBeidenWerten) {
    // The expected latitude is computed with the same conversion, so the test does not fix its
    // value.
    const TGeoKoordinate geo = GaussKruegerNachWGS84(3561800, 5930600);
    const std::string text = HStInfoKoordinatenZeile(3561800, 5930600);
    // The line starts with Hoch, then Rechts, then the latitude; the longitude follows after a
    // comma and ends in "° O".
    EXPECT_EQ(text.rfind("H 5930600, R 3561800, 53,", 0), 0u) << text;
    EXPECT_NE(text.find("° N, 9,"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 3), "° O");
    // The latitude rounded to five decimals, written with a comma.
    const long long hunderttausendstel = std::llround(geo.Breite * 100000);
    const std::string ziffern = std::to_string(hunderttausendstel);
    const std::string erwartet = ziffern.substr(0, ziffern.size() - 5) + "," + ziffern.substr(ziffern.size() - 5);
    EXPECT_NE(text.find(erwartet + "° N"), std::string::npos) << text;
    // A zero Rechts or a negative Hoch value gives no line at all.
    EXPECT_EQ(HStInfoKoordinatenZeile(0, 5930600), "");
    EXPECT_EQ(HStInfoKoordinatenZeile(3561800, -1), "");
}

TEST(HaltestellenInfoDaten, TarifZeileMitStrichenFuerLeereGruppen) {
    EXPECT_EQ(HStInfoTarifZeile(nullptr), "");
    TTarifPunkt tarif;
    tarif.Tarifbereiche.Anhaengen(101);
    tarif.Tarifzonen.Anhaengen(0);
    tarif.Tarifzonen.Anhaengen(512);
    tarif.Kreise.Anhaengen(1);
    // Zones are padded to three digits (0 becomes 000). The empty Rg group shows "--", and the
    // groups are set apart by four blanks.
    EXPECT_EQ(HStInfoTarifZeile(&tarif), "Tb: City    Tz: 000 512    Rg: --    Kr: QS ");
}

TEST(HaltestellenInfoDaten, PlaetzeDerLinienInSpaltenZuDreizehn) {
    struct TFall {
        int i, anzahl, x, y;
    };
    const int h = 13;  // (h + 5) = 18
    // Each column holds 13 entries, row by row from y 48 in steps of h+5. Columns start at x 12,
    // 150 apart up to 39 entries and 120 apart from 40 on. So entry 51 of 60 lands in column 3,
    // row 12: x is 12+3*120 = 372 and y is 48+12*18 = 264.
    const TFall faelle[] = {
        {0, 5, 12, 48},    {12, 20, 12, 264}, {13, 20, 162, 48}, {25, 39, 162, 264},
        {26, 39, 312, 48}, {39, 39, 462, 48}, {13, 40, 132, 48}, {51, 60, 372, 264},
    };
    for (const TFall& f : faelle) {
        int x = -1, y = -1;
        EXPECT_TRUE(BedInfoPosition(f.i, f.anzahl, h, x, y)) << f.i;
        EXPECT_EQ(x, f.x) << f.i << "/" << f.anzahl;
        EXPECT_EQ(y, f.y) << f.i << "/" << f.anzahl;
    }
    int x = 0, y = 0;
    // Entry 52 would fall in a fifth column, so no place is given.
    EXPECT_FALSE(BedInfoPosition(52, 60, h, x, y));
}

}  // namespace
