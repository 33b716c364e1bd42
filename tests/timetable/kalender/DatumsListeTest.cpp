// Day-list expressions: normalising German phrases, reading day expressions, the entry list and the sorted
// list of days.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/system/Fehler.h"
#include "foundation/zeit/DatumZeit.h"
#include "timetable/kalender/DatumsListe.h"

namespace {

// Day, month and year as plain ints with defaulted equality, so whole vectors of dates can be
// compared in one EXPECT_EQ and printed through operator<< when they differ.
struct TTagDatum {
    int T, M, J;
    bool operator==(const TTagDatum&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TTagDatum& t) {
    return os << t.T << "." << t.M << "." << t.J;
}

// Splits each day number of the list, in list order, into year, month and day; DatumZerlegen takes
// the year first, so the fields are passed as J, M, T. Because the list order is kept, the list's
// sorting and any duplicates show up in the vector.
std::vector<TTagDatum> TageVon(const TDateList& liste) {
    std::vector<TTagDatum> tage;
    for (const std::int32_t zahl : liste) {
        TTagDatum t{};
        DatumZerlegen(zahl, t.J, t.M, t.T);
        tage.push_back(t);
    }
    return tage;
}

// Builds the days von to bis, both inclusive, of one month; Folge(1, 3, 5, 2024) gives 1.5., 2.5.
// and 3.5.2024. It gives an empty vector when von is greater than bis, and it does not check the
// month's length.
std::vector<TTagDatum> Folge(int von, int bis, int monat, int jahr) {
    std::vector<TTagDatum> tage;
    for (int t = von; t <= bis; ++t) tage.push_back({t, monat, jahr});
    return tage;
}

// Returns the message of the EConvertError thrown by AusdruckLesen and also checks that the failed
// list holds no days. If nothing is thrown it returns "(kein Fehler)", so a comparison against the
// expected message fails with a readable text. Exceptions of other types pass through.
std::string KonvertierFehler(const std::string& ausdruck) {
    TDateList liste;
    try {
        liste.AusdruckLesen(ausdruck);
    } catch (const EConvertError& e) {
        EXPECT_EQ(liste.Count(), 0) << ausdruck;
        return e.Message;
    }
    return "(kein Fehler)";
}

// A snapshot of one TManuellTag. Note that the field order is Art, Tag, Monat, Jahr, while
// TManuellTage::Add takes Art, Tag, Jahr, Monat.
struct Eintrag {
    int Art, T, M, J;
    bool operator==(const Eintrag&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Eintrag& e) {
    return os << "[" << e.Art << " " << e.T << "." << e.M << "." << e.J << "]";
}

std::vector<Eintrag> EintraegeVon(const TManuellTage& tage) {
    std::vector<Eintrag> ergebnis;
    for (const TManuellTag* t : tage) ergebnis.push_back({t->Art, t->Tag, t->Monat, t->Jahr});
    return ergebnis;
}

// Adds each given day of June 2024 as a single day. Add takes the year before the month, so 2024
// comes before 6.
void Einzeltage(TManuellTage& tage, std::initializer_list<int> tageImJuni) {
    for (int t : tageImJuni) tage.Add(TManuellTag::kEinzeltag, t, 2024, 6);
}

}  // namespace

// Normalising drops filler words ("vom", "bis" turns into a dash, "und" into a comma), "Tag",
// parenthesised remarks and spaces. It turns month names in any case, with or without a dot, into
// numbers, and "/" and "+" into commas. "ab" before a single date becomes a trailing dash, which
// marks an open end. An empty text stays empty.
TEST(DatumslisteNormalisieren, DeutscheAusdrueckeWerdenKurzform) {
    const struct {
        const char* Text;
        const char* Erwartet;
    } faelle[] = {
        {"vom 1. bis 5. Januar 2024 und 8.1.2024", "1.-5.1.2024,8.1.2024"},
        {"  1.-5.,8.6.2024  ", "1.-5.,8.6.2024"},
        {"ab 5.5.2024", "5.5.2024-"},
        {"Tag ab 5.5.2024", "5.5.2024-"},
        {"AB 5. Mai 24", "5.5.24-"},
        {"1. Jan. 2024 (Neujahr)", "1.1.2024"},
        {"(Neujahr) 1.1.2024", "1.1.2024"},
        {"3. März 2024", "3.3.2024"},
        {"3. Mär. 2024", "3.3.2024"},
        {"3. Mär 2024", "3.3.2024"},
        {"3. MAI 2024 UND 7. dez 2024", "3.5.2024,7.12.2024"},
        {"1.6.2024 / 3.6.2024 + 5.6.2024", "1.6.2024,3.6.2024,5.6.2024"},
        {"Tag vom 1.6. Tag bis 3.6.2024", "1.6.-3.6.2024"},
        {"24. Dezember bis 2. Januar 2025", "24.12.-2.1.2025"},
        {"", ""},
    };
    // The input text is streamed into each failure message, so a failing row names its case.
    for (const auto& f : faelle) EXPECT_EQ(DatumslisteNormalisieren(f.Text), f.Erwartet) << f.Text;
}

TEST(DatumslisteNormalisieren, AbNurBeiEinzelnemDatum) {
    // Longer than 13 characters: no open range, "ab" stays (and later fails to parse).
    EXPECT_EQ(DatumslisteNormalisieren("ab 5.5.2024,6.5.2024"), "ab5.5.2024,6.5.2024");
}

// The text is split at the first dash only: "1.-2.-3." gives "1." and "2.-3.". Without a dash both
// outputs get the whole text, and a dash at either end leaves that side empty.
TEST(BereichsausdruckZerlegen, TeiltAmErstenStrich) {
    const struct {
        const char* Text;
        const char* Von;
        const char* Bis;
    } faelle[] = {
        {"5.6.2024", "5.6.2024", "5.6.2024"}, {"-5.6.2024", "", "5.6.2024"}, {"5.6.2024-", "5.6.2024", ""},
        {"1.-5.6.2024", "1.", "5.6.2024"},    {"1.-2.-3.", "1.", "2.-3."},   {"", "", ""},
    };
    for (const auto& f : faelle) {
        // Both outputs start as "x", so each row also proves that the function overwrites them,
        // even for an empty text.
        std::string von = "x", bis = "x";
        BereichsausdruckZerlegen(f.Text, von, bis);
        EXPECT_EQ(von, f.Von) << f.Text;
        EXPECT_EQ(bis, f.Bis) << f.Text;
    }
}

// Missing month or year come back as 0. Two-digit years 0 to 49 map to 20xx and 50 to 99 map to
// 19xx, as the rows 1.1.49, 1.1.50 and 1.1.0 show. A month counts only when a dot closes it, so
// "5.6" and "5.6x" yield the day alone. 29.2. without a year is accepted.
TEST(DatumsausdruckZerlegen, GueltigeFormen) {
    const struct {
        const char* Text;
        TTagDatum Erwartet;
    } faelle[] = {
        {"5.", {5, 0, 0}},
        {"05.", {5, 0, 0}},
        {"5.6.", {5, 6, 0}},
        {"5.6.2024", {5, 6, 2024}},
        {"31.12.2100", {31, 12, 2100}},
        {"1.1.1900", {1, 1, 1900}},
        {"1.1.49", {1, 1, 2049}},
        {"1.1.50", {1, 1, 1950}},
        {"1.1.0", {1, 1, 2000}},
        {"29.2.", {29, 2, 0}},
        {"29.2.2024", {29, 2, 2024}},
        {"5.6", {5, 0, 0}},
        {"5.6x", {5, 0, 0}},
    };
    for (const auto& f : faelle) {
        // The -1 start values make sure that each zero in the result was written by the function.
        TTagDatum t{-1, -1, -1};
        DatumsausdruckZerlegen(f.Text, t.T, t.M, t.J);
        EXPECT_EQ(t, f.Erwartet) << f.Text;
    }
}

// Each message is "Der Ausdruck '<text>' " followed by the reason. A day needs one or two digits
// closed by a dot, otherwise it reads as "keine Tagesangabe". Years must lie within 1900 to 2100,
// so 1850, 2101 and the three-digit 100 fail. 31.4. fails even without a year.
TEST(DatumsausdruckZerlegen, FehlerTexte) {
    const struct {
        const char* Text;
        const char* Grund;
    } faelle[] = {
        {"", "enthält keine Tagesangabe."},
        {"5", "enthält keine Tagesangabe."},
        {".5.2024", "enthält keine Tagesangabe."},
        {"123.5.2024", "enthält keine Tagesangabe."},
        {"32.1.2024", "enthält eine ungültige Tagesangabe."},
        {"0.1.2024", "enthält eine ungültige Tagesangabe."},
        {"x.1.2024", "enthält eine ungültige Tagesangabe."},
        {"1.13.2024", "enthält eine Monatsangabe, die aber ungültig ist."},
        {"1.0.2024", "enthält eine Monatsangabe, die aber ungültig ist."},
        {"1.1.1850", "enthält eine Jahresangabe, die aber ungültig ist."},
        {"1.1.2101", "enthält eine Jahresangabe, die aber ungültig ist."},
        {"1.1.100", "enthält eine Jahresangabe, die aber ungültig ist."},
        {"1.1.24x", "enthält eine Jahresangabe, die aber ungültig ist."},
        {"29.2.2023", "enthält ein ungültiges Datum (Tagesanzahl im Monat überschritten)."},
        {"31.4.", "enthält ein ungültiges Datum (Tagesanzahl im Monat überschritten)."},
    };
    for (const auto& f : faelle) {
        int t = 0, m = 0, j = 0;
        try {
            DatumsausdruckZerlegen(f.Text, t, m, j);
            // Reached only when no exception was thrown.
            ADD_FAILURE() << "kein Fehler für " << f.Text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message, std::string("Der Ausdruck '") + f.Text + "' " + f.Grund);
        }
    }
}

// The list comes back sorted and keeps duplicates, as the row with 8.1., 1.1. and 8.1. shows. "ab
// 5.5.2024" and "-5.6.2024" yield only their one known day. In "5.-1.6.2024" the end lies before
// the start, and the result is just the two end points. Days without a month or year take them
// from the later entry.
TEST(DateListAusdruckLesen, BeispieleErgebenIhreTage) {
    const struct {
        const char* Ausdruck;
        std::vector<TTagDatum> Erwartet;
    } faelle[] = {
        {"vom 1. bis 5. Januar 2024 und 8.1.2024",
         {{1, 1, 2024}, {2, 1, 2024}, {3, 1, 2024}, {4, 1, 2024}, {5, 1, 2024}, {8, 1, 2024}}},
        {"1.-5.,8.6.2024",
         {{1, 6, 2024}, {2, 6, 2024}, {3, 6, 2024}, {4, 6, 2024}, {5, 6, 2024}, {8, 6, 2024}}},
        {"1.,2.,3.5.2024", Folge(1, 3, 5, 2024)},
        {"ab 5.5.2024", {{5, 5, 2024}}},
        {"-5.6.2024", {{5, 6, 2024}}},
        {"29.2.2024", {{29, 2, 2024}}},
        {"1.1.49", {{1, 1, 2049}}},
        {"1.1.50", {{1, 1, 1950}}},
        {"30.12.2024-2.1.2025", {{30, 12, 2024}, {31, 12, 2024}, {1, 1, 2025}, {2, 1, 2025}}},
        {"8.1.2024,1.1.2024,8.1.2024", {{1, 1, 2024}, {8, 1, 2024}, {8, 1, 2024}}},
        {"5.6.2024-5.6.2024", {{5, 6, 2024}}},
        {"5.-1.6.2024", {{1, 6, 2024}, {5, 6, 2024}}},
    };
    for (const auto& f : faelle) {
        TDateList liste;
        liste.AusdruckLesen(f.Ausdruck);
        EXPECT_EQ(TageVon(liste), f.Erwartet) << f.Ausdruck;
    }
}

// The range crosses the end of May, so the result is 28.5. to 31.5. followed by 1.6. to 3.6.,
// seven days in all.
TEST(DateListAusdruckLesen, BereichUeberMonatsgrenze) {
    TDateList liste;
    liste.AusdruckLesen("28.5.-3.6.2024");
    std::vector<TTagDatum> erwartet = Folge(28, 31, 5, 2024);
    for (const TTagDatum& t : Folge(1, 3, 6, 2024)) erwartet.push_back(t);
    EXPECT_EQ(TageVon(liste), erwartet);
}

// A last entry without a month and year has a message of its own. Errors inside one part are
// wrapped in "Fehler beim Dekodieren des Ausdrucks '<part>':\r\r" around the inner message. For
// "-" the outer text names the whole part, while the inner one names the empty left half. In the
// last two rows the day is checked only after the month and year have been filled in, which gives
// a third format.
TEST(DateListAusdruckLesen, FehlerTexteUndLeereListe) {
    const struct {
        const char* Ausdruck;
        const char* Meldung;
    } faelle[] = {
        {"5.6", "Der letzte Ausdruck in \"5.6\" enthält keinen Monat und Jahr."},
        {"1.6.2024,5.", "Der letzte Ausdruck in \"1.6.2024,5.\" enthält keinen Monat und Jahr."},
        {"32.1.2024",
         "Fehler beim Dekodieren des Ausdrucks '32.1.2024':\r\rDer Ausdruck '32.1.2024' enthält eine "
         "ungültige "
         "Tagesangabe."},
        {"1.13.2024",
         "Fehler beim Dekodieren des Ausdrucks '1.13.2024':\r\rDer Ausdruck '1.13.2024' enthält eine "
         "Monatsangabe, die aber ungültig ist."},
        {"1.1.1850",
         "Fehler beim Dekodieren des Ausdrucks '1.1.1850':\r\rDer Ausdruck '1.1.1850' enthält eine "
         "Jahresangabe, die aber ungültig ist."},
        {"29.2.2023",
         "Fehler beim Dekodieren des Ausdrucks '29.2.2023':\r\rDer Ausdruck '29.2.2023' enthält ein "
         "ungültiges "
         "Datum (Tagesanzahl im Monat überschritten)."},
        {"", "In dem Ausdruck \"\" wurden keine gültigen Tage erkannt."},
        {"  ", "In dem Ausdruck \"  \" wurden keine gültigen Tage erkannt."},
        {"1.,,3.5.2024",
         "Fehler beim Dekodieren des Ausdrucks '':\r\rDer Ausdruck '' enthält keine Tagesangabe."},
        {"-", "Fehler beim Dekodieren des Ausdrucks '-':\r\rDer Ausdruck '' enthält keine Tagesangabe."},
        // "29." becomes 29.2.2023 only when month and year are filled in from the later entry.
        {"29.,1.2.2023", "Fehler in Datumsangabe '29.2.2023':\r\rTagesanzahl im Monat überschritten."},
        {"30.-2.2.2023", "Fehler in Datumsangabe '30.2.2023':\r\rTagesanzahl im Monat überschritten."},
    };
    for (const auto& f : faelle) EXPECT_EQ(KonvertierFehler(f.Ausdruck), f.Meldung) << f.Ausdruck;
}

// A failing call empties the list even when an earlier call filled it: 3 days before, 0 after.
TEST(DateListAusdruckLesen, FehlerLeertAuchEineGefuellteListe) {
    TDateList liste;
    liste.AusdruckLesen("1.-3.6.2024");
    ASSERT_EQ(liste.Count(), 3);
    EXPECT_THROW(liste.AusdruckLesen("1.,32.6.2024"), EConvertError);
    EXPECT_EQ(liste.Count(), 0);
}

// Add drops the time of day and inserts in order: a + 0.75, b and a end up as b, a, a. Contains
// and IndexOf also ignore the time, so a + 0.3 is found, and a missing day gives -1.
// TageszahlVergleichen returns a negative, zero or positive value, like a comparator.
TEST(DateList, SortiertEinfuegenUndBinaerSuchen) {
    TDateList liste;
    const TDateTime a = DatumKodieren(2024, 6, 5);
    const TDateTime b = DatumKodieren(2024, 6, 1);
    liste.Add(a + 0.75);  // the time of day is cut off
    liste.Add(b);
    liste.Add(a);
    EXPECT_EQ(liste.Count(), 3);
    EXPECT_EQ(liste[0], static_cast<std::int32_t>(b));
    EXPECT_EQ(liste[1], static_cast<std::int32_t>(a));
    EXPECT_EQ(liste[2], static_cast<std::int32_t>(a));
    EXPECT_TRUE(liste.Contains(a + 0.3));
    EXPECT_EQ(liste.IndexOf(b), 0);
    EXPECT_EQ(liste.IndexOf(b + 1), -1);
    EXPECT_FALSE(liste.Contains(a + 1));
    EXPECT_LT(TageszahlVergleichen(1, 2), 0);
    EXPECT_GT(TageszahlVergleichen(2, 1), 0);
    EXPECT_EQ(TageszahlVergleichen(7, 7), 0);
}

// Last is nullptr on an empty list. AlsDatum encodes the stored day, month and year. DatumSetzen
// splits a date into its parts and drops the half day. A default TManuellTag is all zeros, so
// AlsDatum throws because day 0 is no date.
TEST(ManuellTage, AddLastUndDatum) {
    TManuellTage tage;
    EXPECT_EQ(tage.Last(), nullptr);
    tage.Add(TManuellTag::kBereichsanfang, 5, 2024, 6);
    ASSERT_NE(tage.Last(), nullptr);
    EXPECT_EQ(EintraegeVon(tage), (std::vector<Eintrag>{{1, 5, 6, 2024}}));
    EXPECT_DOUBLE_EQ(tage.GetItem(0)->AlsDatum(), DatumKodieren(2024, 6, 5));
    tage.GetItem(0)->DatumSetzen(DatumKodieren(2023, 12, 31) + 0.5);
    EXPECT_EQ(EintraegeVon(tage), (std::vector<Eintrag>{{1, 31, 12, 2023}}));
    TManuellTag leer;
    EXPECT_EQ(leer.Art, 0);
    EXPECT_EQ(leer.Tag + leer.Monat + leer.Jahr, 0);
    EXPECT_THROW(leer.AlsDatum(), EConvertError);
}

// The gaps are filled from the back: entry 2 has month 4 and takes year 2024 from entry 3. Entry 1
// then takes month 4 and year 2024 from entry 2, and entry 4 takes 1/2025 from entry 5. Month and
// year are filled separately.
TEST(ManuellTage, MonatJahrErgaenzenVonHintenNachVorn) {
    TManuellTage tage;
    tage.Add(0, 1, 0, 0);
    tage.Add(0, 2, 0, 4);
    tage.Add(0, 3, 2024, 5);
    tage.Add(0, 4, 0, 0);
    tage.Add(0, 5, 2025, 1);
    tage.MonatJahrErgaenzen();
    EXPECT_EQ(EintraegeVon(tage),
              (std::vector<Eintrag>{
                  {0, 1, 4, 2024}, {0, 2, 4, 2024}, {0, 3, 5, 2024}, {0, 4, 1, 2025}, {0, 5, 1, 2025}}));
}

// FolgeEnde(i) returns the index of the last entry of the run of consecutive days that starts at
// i: for days 1, 2, 3, 5, 6 it gives 2 for index 0 and 4 for index 3. BereicheBilden turns the run
// 1 to 3 into a start (Art 1) and an end (Art 2), while the pair 5, 6 stays as single days.
// MonatJahrKuerzen then clears the month and year wherever the next entry shares them, and only
// the last entry keeps both.
TEST(ManuellTage, BereicheBildenUndMonatJahrKuerzen) {
    TManuellTage tage;
    Einzeltage(tage, {1, 2, 3, 5, 6});
    EXPECT_EQ(tage.FolgeEnde(0), 2);
    EXPECT_EQ(tage.FolgeEnde(2), 2);
    EXPECT_EQ(tage.FolgeEnde(3), 4);
    tage.BereicheBilden();
    EXPECT_EQ(EintraegeVon(tage),
              (std::vector<Eintrag>{{1, 1, 6, 2024}, {2, 3, 6, 2024}, {0, 5, 6, 2024}, {0, 6, 6, 2024}}));
    tage.MonatJahrKuerzen();
    EXPECT_EQ(EintraegeVon(tage),
              (std::vector<Eintrag>{{1, 1, 0, 0}, {2, 3, 0, 0}, {0, 5, 0, 0}, {0, 6, 6, 2024}}));
}

// Only runs of three or more days become ranges, and a run reaching the last entry still gets its
// end (row 1, 3, 4, 5). Runs of two stay single days, and two runs in a row give two ranges.
TEST(ManuellTage, BereicheBildenAmEndeUndZweierFolgen) {
    const struct {
        std::initializer_list<int> Tage;
        std::vector<Eintrag> Erwartet;
    } faelle[] = {
        {{1, 3, 4, 5}, {{0, 1, 6, 2024}, {1, 3, 6, 2024}, {2, 5, 6, 2024}}},
        {{1, 2, 4, 5}, {{0, 1, 6, 2024}, {0, 2, 6, 2024}, {0, 4, 6, 2024}, {0, 5, 6, 2024}}},
        {{1, 2, 3, 4, 5, 6}, {{1, 1, 6, 2024}, {2, 6, 6, 2024}}},
        {{1, 2, 3, 5, 6, 7}, {{1, 1, 6, 2024}, {2, 3, 6, 2024}, {1, 5, 6, 2024}, {2, 7, 6, 2024}}},
        {{1, 2}, {{0, 1, 6, 2024}, {0, 2, 6, 2024}}},
    };
    for (const auto& f : faelle) {
        TManuellTage tage;
        Einzeltage(tage, f.Tage);
        tage.BereicheBilden();
        EXPECT_EQ(EintraegeVon(tage), f.Erwartet);
    }
}

// Unlike in BereicheBildenUndMonatJahrKuerzen, where the range lay within June, the end 3.6. of
// this range, which starts in May, keeps its month. Years are still cleared when the next entry
// has the same year.
TEST(ManuellTage, MonatJahrKuerzenBehaeltMonatDesBereichsendes) {
    TManuellTage tage;
    tage.Add(1, 1, 2024, 5);
    tage.Add(2, 3, 2024, 6);
    tage.Add(0, 5, 2024, 6);
    tage.Add(0, 2, 2025, 1);
    tage.MonatJahrKuerzen();
    // "1.5.-3.6.,5.6.2024,2.1.2025"
    EXPECT_EQ(EintraegeVon(tage),
              (std::vector<Eintrag>{{1, 1, 5, 0}, {2, 3, 6, 0}, {0, 5, 6, 2024}, {0, 2, 1, 2025}}));
}

// BereicheAufloesen turns ranges into single days (Art 0). An open start is filled up to the bis
// bound and an open end from the von bound; a bound of 0 leaves that side unresolved. In the first
// block, 28 with no end runs to 30.6. In the second, the leading end 3 starts at 1.6., 8 to 10 is
// filled in, and 29 stays a start.
TEST(ManuellTage, BereicheAufloesen) {
    const TDateTime juni1 = DatumKodieren(2024, 6, 1);
    const TDateTime juni30 = DatumKodieren(2024, 6, 30);
    {
        TManuellTage tage;
        tage.Add(0, 20, 2024, 6);
        tage.Add(1, 28, 2024, 6);
        tage.BereicheAufloesen(0, juni30);
        EXPECT_EQ(
            EintraegeVon(tage),
            (std::vector<Eintrag>{{0, 20, 6, 2024}, {0, 28, 6, 2024}, {0, 29, 6, 2024}, {0, 30, 6, 2024}}));
    }
    {
        TManuellTage tage;
        tage.Add(2, 3, 2024, 6);
        tage.Add(1, 8, 2024, 6);
        tage.Add(2, 10, 2024, 6);
        tage.Add(1, 29, 2024, 6);
        tage.BereicheAufloesen(juni1, 0);
        EXPECT_EQ(EintraegeVon(tage), (std::vector<Eintrag>{{0, 1, 6, 2024},
                                                            {0, 2, 6, 2024},
                                                            {0, 3, 6, 2024},
                                                            {0, 8, 6, 2024},
                                                            {0, 9, 6, 2024},
                                                            {0, 10, 6, 2024},
                                                            {1, 29, 6, 2024}}));
    }
    {
        // Without bounds open ends stay open; a range start not followed by an end stays too.
        TManuellTage tage;
        tage.Add(2, 3, 2024, 6);
        tage.Add(1, 5, 2024, 6);
        tage.Add(0, 9, 2024, 6);
        tage.Add(1, 28, 2024, 6);
        tage.BereicheAufloesen(0, 0);
        EXPECT_EQ(
            EintraegeVon(tage),
            (std::vector<Eintrag>{{2, 3, 6, 2024}, {1, 5, 6, 2024}, {0, 9, 6, 2024}, {1, 28, 6, 2024}}));
    }
}
