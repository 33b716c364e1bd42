// Dates: date-time values, today from the seam's clock, Easter, Advent and date texts.
#include <gtest/gtest.h>

#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/DatumZeit.h"

namespace {

// Fixes the seam's clock for one test.
class FesteUhr {
public:
    // UhrSetzen hands back the clock it replaces, which is kept so the destructor can put it back.
    explicit FesteUhr(TDateTime jetzt) {
        alt_ = UhrSetzen([jetzt] { return jetzt; });
    }
    // Restoring the clock on scope exit means a failing assertion cannot leave later tests on the
    // fixed time.
    ~FesteUhr() { UhrSetzen(std::move(alt_)); }

private:
    TUhrFunktion alt_;
};

struct Tag {
    int Jahr, Monat, Tag;
};

// The struct starts zeroed, so any field DatumZerlegen does not fill reads as 0.
Tag Zerlegt(TDateTime d) {
    Tag t{};
    DatumZerlegen(d, t.Jahr, t.Monat, t.Tag);
    return t;
}

}  // namespace

TEST(DatumZeit, KodierenUndZerlegen) {
    // Day 0 is 30.12.1899, and 1.1.1900 is two days later, so the value counts whole days from
    // there, negative before it.
    EXPECT_DOUBLE_EQ(DatumKodieren(1899, 12, 30), 0.0);
    EXPECT_DOUBLE_EQ(DatumKodieren(1900, 1, 1), 2.0);
    EXPECT_DOUBLE_EQ(DatumKodieren(2000, 1, 1), 36526.0);
    EXPECT_DOUBLE_EQ(DatumKodieren(1899, 12, 29), -1.0);
    // 45382.75 decodes to 31.3.2024, and the .75 (18:00) does not move the day.
    const Tag t = Zerlegt(45382.75);
    EXPECT_EQ(t.Jahr, 2024);
    EXPECT_EQ(t.Monat, 3);
    EXPECT_EQ(t.Tag, 31);
    const Tag n = Zerlegt(-1.25);  // the whole part is the day
    EXPECT_EQ(n.Tag, 29);
    // 1e12 lies far outside the calendar, so no year is produced and Jahr stays 0.
    const Tag leer = Zerlegt(1e12);
    EXPECT_EQ(leer.Jahr, 0);
    // 2023 is no leap year; month 13 and year 0 are refused with EConvertError as well.
    EXPECT_THROW(DatumKodieren(2023, 2, 29), EConvertError);
    EXPECT_THROW(DatumKodieren(2024, 13, 1), EConvertError);
    EXPECT_THROW(DatumKodieren(0, 1, 1), EConvertError);
    TDateTime d = 7;
    // The trying variant reports 31 April as false and leaves d at its previous value of 7.
    EXPECT_FALSE(DatumKodierenVersuchen(2024, 4, 31, d));
    EXPECT_DOUBLE_EQ(d, 7.0);
}

TEST(DatumZeit, ZeitUndWochentag) {
    int h = 0, m = 0, s = 0, ms = 0;
    ZeitZerlegen(DatumKodieren(2024, 1, 1) + ZeitKodieren(23, 59, 58, 999), h, m, s, ms);
    EXPECT_EQ(h, 23);
    EXPECT_EQ(m, 59);
    EXPECT_EQ(s, 58);
    EXPECT_EQ(ms, 999);
    // For -1.25 the time part is the 0.25 of the day, 0.25 * 24 = 6, so the hour is counted from
    // the same day as Zerlegt uses.
    ZeitZerlegen(-1.25, h, m, s, ms);
    EXPECT_EQ(h, 6);
    ZeitZerlegen(0.99999999999, h, m, s, ms);  // just below midnight stays on the day
    EXPECT_EQ(h, 23);
    EXPECT_THROW(ZeitKodieren(24, 0), EConvertError);
    EXPECT_THROW(ZeitKodieren(1, 60), EConvertError);
    // Weekdays run from 0 for Sunday to 6 for Saturday, and the negative value of 24.12.1899 still
    // maps to Sunday.
    EXPECT_EQ(Wochentag(0.0), 6);                          // 30.12.1899 was a Saturday
    EXPECT_EQ(Wochentag(DatumKodieren(2024, 12, 24)), 2);  // Tuesday
    EXPECT_EQ(Wochentag(DatumKodieren(2023, 12, 24)), 0);  // Sunday
    EXPECT_EQ(Wochentag(DatumKodieren(1899, 12, 24)), 0);
}

TEST(Datum, HeuteUndJetztVonDerUhrDerNaht) {
    // The fixed clock stands on Sunday, so HeuteZerlegen must report weekday 0 together with the
    // date.
    FesteUhr uhr(DatumKodieren(2024, 3, 31) + ZeitKodieren(13, 45, 7, 250));
    int j = 0, mo = 0, t = 0, w = -1;
    HeuteZerlegen(j, mo, t, w);
    EXPECT_EQ(j, 2024);
    EXPECT_EQ(mo, 3);
    EXPECT_EQ(t, 31);
    EXPECT_EQ(w, 0);
    int h = 0, mi = 0, s = 0, ms = 0;
    JetztZerlegen(h, mi, s, ms);
    EXPECT_EQ(h, 13);
    EXPECT_EQ(mi, 45);
    EXPECT_EQ(s, 7);
    EXPECT_EQ(ms, 250);
}

TEST(Datum, TageImMonatUndTagDesJahres) {
    // 1900 is a century year and not a leap year, while 2000 is divisible by 400 and is one;
    // months outside 1..12 give 0 instead of an exception.
    EXPECT_EQ(TageImMonat(2, 1900), 28);
    EXPECT_EQ(TageImMonat(2, 2000), 29);
    EXPECT_EQ(TageImMonat(2, 2024), 29);
    EXPECT_EQ(TageImMonat(2, 2023), 28);
    EXPECT_EQ(TageImMonat(13, 2000), 0);
    EXPECT_EQ(TageImMonat(0, 2000), 0);
    EXPECT_EQ(TageImMonat(4, 2000), 30);
    EXPECT_EQ(TageImMonat(12, 2000), 31);
    EXPECT_EQ(TagDesJahres(DatumKodieren(2024, 1, 1)), 1);
    // Days are counted from 1: 31 in January + 29 in February + 1 = 61.
    EXPECT_EQ(TagDesJahres(DatumKodieren(2024, 3, 1)), 61);
    EXPECT_EQ(TagDesJahres(DatumKodieren(2023, 12, 31)), 365);
    EXPECT_EQ(TagDesJahres(DatumKodieren(2024, 12, 31)), 366);
}

TEST(Datum, DatumTexte) {
    EXPECT_EQ(DatumZuText(DatumKodieren(2024, 3, 5)), "05.03.2024");
    // DatumZuText pads day and month to two digits and ignores the time fraction; KurzDatumText
    // drops that padding but still writes four year digits (0987).
    EXPECT_EQ(DatumZuText(DatumKodieren(2024, 11, 25) + 0.9), "25.11.2024");
    EXPECT_EQ(KurzDatumText(DatumKodieren(2024, 3, 5)), "5.3.2024");
    EXPECT_EQ(KurzDatumText(DatumKodieren(987, 12, 31)), "31.12.0987");
}

TEST(Datum, OstersonntagUndAdvent) {
    const Tag o24 = Zerlegt(Ostersonntag(2024));
    EXPECT_EQ(o24.Monat, 3);
    EXPECT_EQ(o24.Tag, 31);
    const Tag o25 = Zerlegt(Ostersonntag(2025));
    EXPECT_EQ(o25.Monat, 4);
    EXPECT_EQ(o25.Tag, 20);
    // Outside 1582..2399 Ostersonntag returns 0.0 instead of a date.
    EXPECT_EQ(Ostersonntag(1581), 0.0);
    EXPECT_EQ(Ostersonntag(2400), 0.0);
    // The three years cover both ends of the span in which the first Advent falls, 27 November and
    // 3 December.
    EXPECT_DOUBLE_EQ(ErsterAdvent(2024), DatumKodieren(2024, 12, 1));
    EXPECT_DOUBLE_EQ(ErsterAdvent(2023), DatumKodieren(2023, 12, 3));
    EXPECT_DOUBLE_EQ(ErsterAdvent(2022), DatumKodieren(2022, 11, 27));
}

TEST(Datum, OstersonntagStimmtMitDemGregorianischenComputusUeberein) {
    // Reference: the anonymous Gregorian algorithm (Meeus/Jones/Butcher).
    for (int j = 1582; j <= 2399; ++j) {
        const int a = j % 19, b = j / 100, c = j % 100, d = b / 4, e = b % 4, f = (b + 8) / 25;
        const int g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4;
        const int l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
        // For 2024: h = 4, l = 5, m = 0, so 4 + 5 + 114 = 123, which gives month 123 / 31 = 3 and
        // day 123 % 31 + 1 = 31.
        const int monat = (h + l - 7 * m + 114) / 31, tag = (h + l - 7 * m + 114) % 31 + 1;
        ASSERT_DOUBLE_EQ(Ostersonntag(j), DatumKodieren(j, monat, tag)) << j;
        ASSERT_EQ(Wochentag(Ostersonntag(j)), 0) << j;
    }
}

TEST(Datum, WochentagImMonat) {
    struct Fall {
        int Tag;
        int VomAnfang;
        int VomEnde;
    };
    // March 2024 has 31 days.
    const Fall faelle[] = {{1, 1, 5},  {7, 1, 4},  {8, 2, 4}, {24, 4, 2}, {25, 4, 1},
                           {29, 5, 1}, {31, 5, 1}, {3, 1, 5}, {4, 1, 4}};
    for (const Fall& f : faelle) {
        int anfang = 0, ende = 0;
        WochentagImMonat(DatumKodieren(2024, 3, f.Tag), anfang, ende);
        EXPECT_EQ(anfang, f.VomAnfang) << f.Tag;
        EXPECT_EQ(ende, f.VomEnde) << f.Tag;
    }
    int anfang = 0, ende = 0;
    // February 2023 has exactly 28 days, so the 28th is both the fourth from the start and the
    // last.
    WochentagImMonat(DatumKodieren(2023, 2, 28), anfang, ende);
    EXPECT_EQ(anfang, 4);
    EXPECT_EQ(ende, 1);
}

TEST(Datum, DatumLesenMitProgrammformat) {
    // Under this clock a date without a year takes 2026, and two-digit years 76 and up become 19xx
    // while 75 becomes 2075.
    FesteUhr uhr(DatumKodieren(2026, 6, 15));
    struct Fall {
        const char* Text;
        int Jahr, Monat, Tag;  // Jahr 0: no date
    };
    // Leading spaces and one trailing space are accepted, but a trailing letter, a fifth year
    // digit, a minus sign, or a separator with no year after it is not.
    const Fall faelle[] = {
        {"1.2.2024", 2024, 2, 1},   {"01.02.2024", 2024, 2, 1},
        {" 1. 2.2024", 2024, 2, 1}, {"29.2.2024", 2024, 2, 29},
        {"29.2.2023", 0, 0, 0},     {"31.4.2024", 0, 0, 0},
        {"1.13.2024", 0, 0, 0},     {"0.1.2024", 0, 0, 0},
        {"1.2.", 0, 0, 0},          {"1.2", 2026, 2, 1},
        {"1.2.24", 2024, 2, 1},     {"1.2.80", 1980, 2, 1},
        {"1.2.76", 1976, 2, 1},     {"1.2.75", 2075, 2, 1},
        {"1/2/2024", 0, 0, 0},      {"", 0, 0, 0},
        {"abc", 0, 0, 0},           {"1.2.2024x", 0, 0, 0},
        {"1.2.20245", 0, 0, 0},     {"-1.2.2024", 0, 0, 0},
        {"1.2.2024 ", 2024, 2, 1},
    };
    for (const Fall& f : faelle) {
        // -99 is a marker showing that a failed read leaves d untouched.
        TDateTime d = -99;
        const bool ok = DatumLesen(f.Text, ProgrammFormat(), d);
        EXPECT_EQ(ok, f.Jahr != 0) << f.Text;
        if (ok && f.Jahr != 0) {
            EXPECT_DOUBLE_EQ(d, DatumKodieren(f.Jahr, f.Monat, f.Tag)) << f.Text;
        } else {
            EXPECT_DOUBLE_EQ(d, -99.0) << f.Text;
        }
    }
    EXPECT_DOUBLE_EQ(DatumAusText("24.12.2024"), DatumKodieren(2024, 12, 24));
    try {
        // DatumAusText throws instead of returning false, and its message quotes the text it was
        // given.
        DatumAusText("32.1.2024");
        ADD_FAILURE() << "kein Fehler";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, "'32.1.2024' ist kein gültiges Datum.");
    }
}

TEST(Datum, DatumLesenMitAnderemFormat) {
    TFormatEinstellungen iso;
    // Separator and field order both come from the settings: under ISO a dotted date fails, and
    // the US order reads 3/5 as 5 March.
    iso.DatumsTrenner = '-';
    iso.KurzesDatumsFormat = "yyyy-mm-dd";
    TDateTime d = 0;
    ASSERT_TRUE(DatumLesen("2024-03-05", iso, d));
    EXPECT_DOUBLE_EQ(d, DatumKodieren(2024, 3, 5));
    EXPECT_FALSE(DatumLesen("5.3.2024", iso, d));
    TFormatEinstellungen us;
    us.DatumsTrenner = '/';
    us.KurzesDatumsFormat = "m/d/yyyy";
    ASSERT_TRUE(DatumLesen("3/5/2024", us, d));
    EXPECT_DOUBLE_EQ(d, DatumKodieren(2024, 3, 5));
}
