// The controls of the day dialog over the sample's special days (1-7 the weekdays, 8 "Tag vor einem
// Feiertag", 9 "Schultag", 10 "Ferientag"): ticking by the day's values, reading them back, remapping the
// controls, the weekday group, and a day without values.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/system/Pfade.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "tests/common/TestOrdner.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/kalender/Sondertage.h"
#include "timetable_window/editor/TagesSchalter.h"

namespace {

class TagesSchalterTest : public ::testing::Test {
protected:
    void SetUp() override {
        sondertage.Load(PfadZuText(BeispielOrdner()) + "\\LISTEN\\SONDERTG.LST");
        ASSERT_EQ(sondertage.Count(), 10);
        // The plain mapping: the weekdays 1 to 7, special-day slot 1 "Tag vor einem Feiertag", no school day.
        zuordnung = {0, 1, 2, 3, 4, 5, 6, 7};
        zuordnung[15] = 8;
    }

    // A Wednesday in school time: weekday 3 applies, Schultag applies, the rest does not.
    static TSondertagesatz Schulmittwoch() {
        TSondertagesatz satz;
        for (int n = 1; n <= 10; ++n) satz.SetWert(n, TSondertagesatz::kGiltNicht);
        satz.SetWert(3, TSondertagesatz::kGilt);
        satz.SetWert(9, TSondertagesatz::kGilt);
        return satz;
    }

    TSondertage sondertage;
    TSondertagZuordnung zuordnung{};
};

TEST_F(TagesSchalterTest, StandardZuordnungZeigtWochentagUndBesondereTage) {
    EXPECT_EQ(zuordnung[1], 1);
    EXPECT_EQ(zuordnung[7], 7);
    EXPECT_EQ(zuordnung[15], 8);
    EXPECT_EQ(TagesSchalterText(3, zuordnung, &sondertage), "Mittwoch");
    EXPECT_EQ(TagesSchalterText(15, zuordnung, &sondertage), "Tag vor einem Feiertag");
    EXPECT_EQ(TagesSchalterText(8, zuordnung, &sondertage), "");  // no school-day slot is mapped
    zuordnung[16] = 11;                                           // a special day the table lacks
    EXPECT_EQ(TagesSchalterText(16, zuordnung, &sondertage), "<Sondertag 11>");

    TTagesSchalter schalter;
    schalter.SondertageSetzen(Schulmittwoch(), zuordnung);
    for (int slot = 1; slot <= TagesSchalterAnzahl; ++slot) EXPECT_EQ(schalter.An(slot), slot == 3) << slot;
}

TEST_F(TagesSchalterTest, ZurueckgelesenWerdenNurZugeordneteSondertage) {
    TSondertagesatz satz = Schulmittwoch();
    TTagesSchalter schalter;
    schalter.SondertageSetzen(satz, zuordnung);
    schalter.Setzen(5, true);   // Friday instead of Wednesday
    schalter.Setzen(15, true);  // the day before a holiday
    schalter.SondertageHolen(satz, zuordnung);
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(satz.SondertagWert(n), n == 5 ? TSondertagesatz::kGilt : TSondertagesatz::kGiltNicht) << n;
    EXPECT_EQ(satz.SondertagWert(8), TSondertagesatz::kGilt);
    // No control stands for the school and holiday days: their values stay.
    EXPECT_EQ(satz.SondertagWert(9), TSondertagesatz::kGilt);
    EXPECT_EQ(satz.SondertagWert(10), TSondertagesatz::kGiltNicht);
}

TEST_F(TagesSchalterTest, UmgeordneterSchalterBehaeltDenWertSeinesTages) {
    // School-day slots 1 and 2 stand for Schultag and Ferientag.
    zuordnung[8] = 9;
    zuordnung[9] = 10;
    TSondertagesatz satz = Schulmittwoch();
    TTagesSchalter schalter;
    schalter.SondertageSetzen(satz, zuordnung);
    EXPECT_TRUE(schalter.An(8));
    EXPECT_FALSE(schalter.An(9));
    // The user ticks the holiday box, then the two slots are exchanged: first the states are read into the
    // set, then the new mapping shows them again.
    schalter.Setzen(9, true);
    schalter.SondertageHolen(satz, zuordnung);
    zuordnung[8] = 10;
    zuordnung[9] = 9;
    TTagesSchalter neu;
    neu.SondertageSetzen(satz, zuordnung);
    EXPECT_TRUE(neu.An(8));  // Ferientag, ticked before under slot 2
    EXPECT_TRUE(neu.An(9));  // Schultag
    neu.Setzen(9, false);    // Schultag unticked under its new slot
    neu.SondertageHolen(satz, zuordnung);
    EXPECT_EQ(satz.SondertagWert(9), TSondertagesatz::kGiltNicht);
    EXPECT_EQ(satz.SondertagWert(10), TSondertagesatz::kGilt);
}

TEST_F(TagesSchalterTest, HoechstensEinWochentag) {
    TSondertagesatz satz = Schulmittwoch();
    satz.SetWert(1, TSondertagesatz::kGilt);
    satz.SetWert(6, TSondertagesatz::kGilt);
    TTagesSchalter schalter;
    schalter.SondertageSetzen(satz, zuordnung);
    int an = 0;
    for (int slot = 1; slot <= 7; ++slot) an += schalter.An(slot) ? 1 : 0;
    EXPECT_EQ(an, 1);
    EXPECT_TRUE(schalter.An(6));  // the last one set wins, as with radio buttons
    schalter.Setzen(2, true);
    EXPECT_FALSE(schalter.An(6));
    EXPECT_TRUE(schalter.An(2));
    // Check boxes are independent.
    schalter.Setzen(15, true);
    schalter.Setzen(16, true);
    EXPECT_TRUE(schalter.An(15));
    EXPECT_TRUE(schalter.An(2));
}

TEST_F(TagesSchalterTest, TagOhneWerteErhaeltEinenWertJeSondertag) {
    TSondertagesatz satz;
    SondertagesatzFurTabelle(satz, &sondertage);
    ASSERT_EQ(satz.Count(), 11);  // positions 1 to 10, position 0 unused
    for (int n = 0; n <= 10; ++n) EXPECT_EQ(satz.SondertagWert(n), TSondertagesatz::kUndefiniert);
    TTagesSchalter schalter;
    schalter.SondertageSetzen(satz, zuordnung);
    schalter.Setzen(4, true);
    schalter.Setzen(15, true);
    schalter.SondertageHolen(satz, zuordnung);
    EXPECT_EQ(satz.SondertagWert(4), TSondertagesatz::kGilt);
    EXPECT_EQ(satz.SondertagWert(3), TSondertagesatz::kGiltNicht);
    EXPECT_EQ(satz.SondertagWert(8), TSondertagesatz::kGilt);
    EXPECT_EQ(satz.SondertagWert(9), TSondertagesatz::kUndefiniert);
    // A day with values keeps its length.
    TSondertagesatz kurz;
    kurz.SetWert(2, TSondertagesatz::kGilt);
    SondertagesatzFurTabelle(kurz, &sondertage);
    EXPECT_EQ(kurz.Count(), 3);
}

TEST_F(TagesSchalterTest, SchalterJenseitsDesSatzesBleibenUnberuehrt) {
    TSondertagesatz satz;
    satz.SetWert(3, TSondertagesatz::kGilt);  // values for the special days 1 to 3 only
    TTagesSchalter schalter;
    schalter.Setzen(15, true);  // special day 8 lies beyond the set
    schalter.SondertageSetzen(satz, zuordnung);
    EXPECT_TRUE(schalter.An(3));
    EXPECT_TRUE(schalter.An(15));
    schalter.SondertageHolen(satz, zuordnung);
    EXPECT_EQ(satz.Count(), 4);
}

TEST_F(TagesSchalterTest, AuswahlListeKeinerUndDieSondertage) {
    const auto eintraege = SondertagAuswahlEintraege(&sondertage);
    ASSERT_EQ(eintraege.size(), 11u);
    EXPECT_EQ(eintraege[0], (TNummerEintrag{0, "<keiner>"}));
    EXPECT_EQ(eintraege[1], (TNummerEintrag{1, "Montag"}));
    EXPECT_EQ(eintraege[9], (TNummerEintrag{9, "Schultag"}));
    EXPECT_EQ(EintragMitNummer(eintraege, 11), -1);
}

}  // namespace
