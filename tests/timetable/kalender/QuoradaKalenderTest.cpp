// The program calendar: parsing and writing calendar lines, day lookups, validity periods and holidays,
// reading and rewriting KALENDER.TXT.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/text/Codepage.h"
#include "foundation/zeit/DatumZeit.h"
#include "tests/common/DateiGroesseBegrenzt.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "timetable/kalender/QuoradaKalender.h"

namespace {

// A path relative to the temporary folder. Dateiname gives the calendar the same file in backslash
// form.
const char* const kDatei = "DATA/KALENDER.TXT";

// Copies all special-day values, including the unused position 0, into a vector that tests can
// compare.
std::vector<int> Werte(const TSondertagesatz& s) { return std::vector<int>(s.begin(), s.end()); }

// A calendar file in the DOS code page with CR LF lines, and a calendar bound to it.
class KalenderFixture : public ::testing::Test {
protected:
    // Each line is converted to the DOS code page and ended with CR LF. The file is replaced each
    // time.
    void Schreiben(const std::vector<std::string>& zeilen) {
        std::string inhalt;
        for (const std::string& z : zeilen) inhalt += AnsiZuOem(z) + "\r\n";
        ordner.Schreiben(kDatei, inhalt);
    }
    std::string Dateiname() const { return ordner.Text() + "DATA\\KALENDER.TXT"; }
    void Binden() { kalender.DateinameSetzen(Dateiname()); }

    // Each test gets its own temporary folder and an unbound calendar; Binden must come before any
    // lookup.
    TempOrdner ordner;
    TQuoradaKalender kalender;
};

// Five days of early May 2024: Wednesday 1 May is a holiday.
const std::vector<std::string> kMai = {
    "30.04.2024,1,1,A-,2024; Dienstag",
    " 1. 5.2024,1,3,-A,2024; Maifeiertag",
    " 2. 5.2024,3,1,AB/; Donnerstag",
    " 3. 5.2024,1,1,-,S2024; Freitag",
    " 4. 5.2024,1,2,,2024; Samstag",
};

}  // namespace

// SetWert grows the set up to the index, with zeros: setting 3 gives four values. Values are
// stored masked to 7 bits, so appending 0x101 stores 1. Reading outside the set, including at -1,
// gives 0. AlleUndefiniert zeroes the values but keeps the length.
TEST(Sondertagesatz, WerteSetzenUndLesen) {
    TSondertagesatz s;
    EXPECT_EQ(s.SondertagWert(1), 0);
    s.SetWert(3, 1);
    EXPECT_EQ(Werte(s), (std::vector<int>{0, 0, 0, 1}));
    s.SetWert(1, 0x82);  // stored masked to 7 bits
    EXPECT_EQ(s.SondertagWert(1), 2);
    s.SondertagWertAnhaengen(0x101);
    EXPECT_EQ(s.SondertagWert(4), 1);
    EXPECT_EQ(s.SondertagWert(5), 0);
    EXPECT_EQ(s.SondertagWert(-1), 0);
    s.AlleUndefiniert();
    EXPECT_EQ(Werte(s), (std::vector<int>{0, 0, 0, 0, 0}));
}

// The record holds the day before, the day itself and the day after at indices 0 to 2. Reading or
// writing any other index throws EListError.
TEST(KalenderDatensatz, DreiTageMitIndexpruefung) {
    TKalenderDatensatz d;
    TTagesDatensatz tag;
    tag.VTag = 3;
    tag.Geltung = "2024";
    tag.Sondertage.SetWert(2, 1);
    d.SetTag(2, tag);
    EXPECT_EQ(d.GetTag(2).VTag, 3);
    EXPECT_EQ(d.GetTag(2).Geltung, "2024");
    EXPECT_EQ(d.GetTag(2).Sondertage.SondertagWert(2), 1);
    EXPECT_EQ(d.GetTag(0).VTag, 0);
    EXPECT_THROW(d.GetTag(3), EListError);
    EXPECT_THROW(d.SetTag(-1, tag), EListError);
}

// A line holds a ten-character date (space-padded or zero-padded), the day types VTagV and VTag,
// the marks, the label, then ';' and the trimmed day name. With only one type digit, as in the
// first row, both types get it. In the marks, position i is character i: an upper-case letter
// gives 1, a lower-case letter or '-' gives 2, and '/' gives 0; the letter itself does not matter.
TEST(KalenderZeile, ZeileLesenFelder) {
    const TDateTime kFeb1 = DatumKodieren(2024, 2, 1);
    const struct {
        const char* Zeile;
        TDateTime Datum;
        int VTagV, VTag;
        std::vector<int> Sondertage;
        const char* Geltung;
        const char* Tagesname;
    } faelle[] = {
        {" 1. 2.2024,2,ABC,2024; x", kFeb1, 2, 2, {0, 1, 1, 1}, "2024", "x"},
        {"01.02.2024,1,3,a/B,S2024;Name", kFeb1, 1, 3, {0, 2, 0, 1}, "S2024", "Name"},
        {" 3.10.2024,3,3,--C-/,2024; Tag der Deutschen Einheit", DatumKodieren(2024, 10, 3), 3, 3, {0, 2, 2, 1, 2, 0}, "2024",
         "Tag der Deutschen Einheit"},
        // A third day-type digit is the special-day field.
        {"01.02.2024,1,2,3,2024; x", kFeb1, 1, 2, {0, 0}, "2024", "x"},
        // Without label the line keeps the label it had; the marks may end at ';'.
        {"01.02.2024,0,1,zZ;  Name  ", kFeb1, 0, 1, {0, 2, 1}, "ALT", "Name"},
        {"01.02.2024,1,1,; Name", kFeb1, 1, 1, {}, "ALT", "Name"},
    };
    TQuoradaKalender kalender;
    for (const auto& f : faelle) {
        TKalenderzeilendaten d;
        // Preset to "ALT", so rows without a label show that ZeileLesen leaves the field
        // untouched.
        d.Geltung = "ALT";
        kalender.ZeileLesen(f.Zeile, d);
        EXPECT_DOUBLE_EQ(d.Datum, f.Datum) << f.Zeile;
        EXPECT_EQ(d.VTagV, f.VTagV) << f.Zeile;
        EXPECT_EQ(d.VTag, f.VTag) << f.Zeile;
        EXPECT_EQ(Werte(d.Sondertage), f.Sondertage) << f.Zeile;
        EXPECT_EQ(d.Geltung, f.Geltung) << f.Zeile;
        EXPECT_EQ(d.Tagesname, f.Tagesname) << f.Zeile;
    }
}

// The marks are reset before each line but keep their length: after "ABCD" five values remain, and
// "-" then sets only position 1, to 2.
TEST(KalenderZeile, SondertageWerdenVorJederZeileUndefiniert) {
    TQuoradaKalender kalender;
    TKalenderzeilendaten d;
    kalender.ZeileLesen("01.02.2024,1,1,ABCD,2024; x", d);
    kalender.ZeileLesen("02.02.2024,1,1,-,2024; y", d);
    EXPECT_EQ(Werte(d.Sondertage), (std::vector<int>{0, 2, 0, 0, 0}));
}

// Every failure is an EInOutError that carries the reason and the bound file name. A day type must
// be a digit from 0 to 3. A label needs a ';' after it. The date is read as the first ten
// characters, which is why the comment line is reported as '% Kommenta'.
TEST(KalenderZeile, ZeileLesenFehler) {
    const struct {
        const char* Zeile;
        const char* Grund;
    } faelle[] = {
        {"01.02.2024,4,1,A,2024; x", "Ungültiger Verkehrstag in Kalenderdatei."},
        {"01.02.2024,x", "Ungültiger Verkehrstag in Kalenderdatei."},
        {"01.02.2024,", "Ungültiger Verkehrstag in Kalenderdatei."},
        {"01.02.2024", "Ungültiger Verkehrstag in Kalenderdatei."},
        {"01.02.2024,1,1,A,;x", "Geltungszeitfehler in Kalenderdatei."},
        {"01.02.2024,1,1,A,2024", "Geltungszeitfehler in Kalenderdatei."},
        {"01.02.2024,1,1,,;", "Geltungszeitfehler in Kalenderdatei."},
        {"1.2.2024", "Kalenderdateizeile enthält kein Datum."},
        {"", "Kalenderdateizeile enthält kein Datum."},
        {"32.01.2024,1,1,A,2024; x", "'32.01.2024' ist kein gültiges Datum."},
        {"% Kommentar mit Text", "'% Kommenta' ist kein gültiges Datum."},
    };
    TQuoradaKalender kalender;
    kalender.DateinameSetzen("C:\\QD\\DATA\\KALENDER.TXT");
    for (const auto& f : faelle) {
        TKalenderzeilendaten d;
        try {
            kalender.ZeileLesen(f.Zeile, d);
            ADD_FAILURE() << "kein Fehler für " << f.Zeile;
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.Grund, f.Grund) << f.Zeile;
            EXPECT_EQ(e.DateiName, "C:\\QD\\DATA\\KALENDER.TXT");
        }
    }
}

// ZeilenDatum reads only the first ten characters. A short date or an impossible one, such as
// 29.02.2023, throws EConvertError.
TEST(KalenderZeile, ZeilenDatum) {
    EXPECT_DOUBLE_EQ(TQuoradaKalender::ZeilenDatum(" 1. 2.2024,1"), DatumKodieren(2024, 2, 1));
    EXPECT_DOUBLE_EQ(TQuoradaKalender::ZeilenDatum("31.12.1999"), DatumKodieren(1999, 12, 31));
    EXPECT_THROW(TQuoradaKalender::ZeilenDatum("1.1.2024"), EConvertError);
    EXPECT_THROW(TQuoradaKalender::ZeilenDatum("29.02.2023,1"), EConvertError);
}

// Day and month are padded with spaces to width 2. The marks start at position 1: value 1 becomes
// the letter of its position, 2 becomes '-', 0 becomes '/'. An empty name still leaves "; " at the
// end.
TEST(KalenderZeile, ZeileSchreiben) {
    TKalenderzeilendaten d;
    d.Datum = DatumKodieren(2024, 10, 3);
    d.VTagV = 3;
    d.VTag = 3;
    d.Sondertage.AddValues({0, 2, 2, 1, 2, 0});
    d.Geltung = "2024";
    d.Tagesname = "Tag der Deutschen Einheit";
    EXPECT_EQ(TQuoradaKalender::ZeileSchreiben(d), " 3.10.2024,3,3,--C-/,2024; Tag der Deutschen Einheit");

    TKalenderzeilendaten e;
    e.Datum = DatumKodieren(2024, 12, 24);
    e.VTagV = 1;
    e.VTag = 2;
    e.Sondertage.AddValues({2, 1, 2, 0});  // position 0 is not written
    e.Geltung = "S2024";
    EXPECT_EQ(TQuoradaKalender::ZeileSchreiben(e), "24.12.2024,1,2,A-/,S2024; ");

    // Letters wrap after Z.
    TKalenderzeilendaten f;
    f.Datum = DatumKodieren(2025, 1, 5);
    f.Sondertage.SetWert(27, 1);
    f.Sondertage.SetWert(26, 1);
    f.Geltung = "2025";
    EXPECT_EQ(TQuoradaKalender::ZeileSchreiben(f), " 5. 1.2025,0,0," + std::string(25, '/') + "ZA,2025; ");
}

TEST(KalenderZeile, LeeresGeltungsfeldBleibtLesbar) {
    TQuoradaKalender kalender;
    TKalenderzeilendaten d;
    d.Datum = DatumKodieren(2024, 6, 1);
    d.VTagV = 2;
    d.VTag = 2;
    d.Sondertage.SetWert(1, 1);
    d.Tagesname = "Samstag";
    const std::string zeile = TQuoradaKalender::ZeileSchreiben(d);
    // With an empty label, the ",label" part is left out, and the line still reads back.
    EXPECT_EQ(zeile, " 1. 6.2024,2,2,A; Samstag");
    TKalenderzeilendaten gelesen;
    kalender.ZeileLesen(zeile, gelesen);
    EXPECT_EQ(gelesen.Geltung, "");
    EXPECT_EQ(gelesen.Tagesname, "Samstag");
    EXPECT_EQ(Werte(gelesen.Sondertage), (std::vector<int>{0, 1}));

    d.Sondertage.Clear();
    // The same record is read again, with the line written with neither marks nor label.
    kalender.ZeileLesen(TQuoradaKalender::ZeileSchreiben(d), gelesen);
    EXPECT_EQ(gelesen.VTag, 2);
    EXPECT_EQ(gelesen.Tagesname, "Samstag");
}

// TagLesen ignores the time of day (+0.6) and returns the day before, the day and the day after.
// Marks: "A-" gives {0,1,2}, "-A" gives {0,2,1} and "AB/" gives {0,1,1,0}.
TEST_F(KalenderFixture, TagLesenMitNachbarn) {
    Schreiben(kMai);
    Binden();
    auto ergebnis = kalender.TagLesen(DatumKodieren(2024, 5, 1) + 0.6);
    ASSERT_NE(ergebnis, nullptr);
    const TTagesDatensatz& vortag = ergebnis->GetTag(0);
    const TTagesDatensatz& tag = ergebnis->GetTag(1);
    const TTagesDatensatz& folgetag = ergebnis->GetTag(2);
    EXPECT_EQ(vortag.VTag, 1);
    EXPECT_EQ(tag.VTagV, 1);
    EXPECT_EQ(tag.VTag, 3);
    EXPECT_EQ(folgetag.VTagV, 3);
    EXPECT_EQ(folgetag.VTag, 1);
    EXPECT_EQ(Werte(vortag.Sondertage), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Werte(tag.Sondertage), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(Werte(folgetag.Sondertage), (std::vector<int>{0, 1, 1, 0}));
    // The line without label of 2 May keeps the label of the line before it.
    EXPECT_EQ(folgetag.Geltung, "2024");

    ergebnis = kalender.TagLesen(DatumKodieren(2024, 5, 3));
    ASSERT_NE(ergebnis, nullptr);
    // 2 May opens the lookup: without a label of its own it has none; fewer marks keep the length.
    EXPECT_EQ(ergebnis->GetTag(0).Geltung, "");
    EXPECT_EQ(ergebnis->GetTag(1).Geltung, "S2024");
    EXPECT_EQ(ergebnis->GetTag(2).Geltung, "2024");
    EXPECT_EQ(Werte(ergebnis->GetTag(1).Sondertage), (std::vector<int>{0, 2, 0, 0}));
    EXPECT_EQ(ergebnis->GetTag(1).VTag, 1);
    EXPECT_EQ(ergebnis->GetTag(2).VTag, 2);
}

// 4 May is found even though its next line, 5 May, has types 0,0; the types 0,0 only block a
// lookup of that day itself.
TEST_F(KalenderFixture, TagLesenGibtKeinenTag) {
    std::vector<std::string> zeilen = kMai;
    zeilen.push_back(" 5. 5.2024,0,0,,2024; ohne Eintrag");
    zeilen.push_back(" 6. 5.2024,1,1,,2024; Montag");
    zeilen.push_back(" 7. 5.2024,9,1,,2024; kaputt");
    zeilen.push_back(" 8. 5.2024,1,1,,2024; Mittwoch");
    zeilen.push_back(" 9. 5.2024,1,1,,2024; Donnerstag");
    Schreiben(zeilen);
    Binden();
    // First and last line, a day without entry, days next to a bad line, dates outside the file.
    for (const TDateTime d : {DatumKodieren(2024, 4, 30), DatumKodieren(2024, 5, 9), DatumKodieren(2024, 5, 5),
                              DatumKodieren(2024, 5, 6), DatumKodieren(2024, 5, 7), DatumKodieren(2024, 5, 8),
                              DatumKodieren(2024, 4, 1), DatumKodieren(2025, 1, 1)})
        EXPECT_EQ(kalender.TagLesen(d), nullptr) << d;
    EXPECT_NE(kalender.TagLesen(DatumKodieren(2024, 5, 4)), nullptr);
}

TEST_F(KalenderFixture, TagLesenNimmtDieFolgendenZeilenWieSieSind) {
    // An empty line after the day: the lookup does not skip it.
    Schreiben({" 1. 5.2024,1,1,,2024; a", " 2. 5.2024,1,1,,2024; b", "", " 3. 5.2024,1,1,,2024; c",
               " 4. 5.2024,1,1,,2024; d", " 5. 5.2024,1,1,,2024; e"});
    Binden();
    // 2 May fails because the line after it is empty, and 3 May because the line before it is.
    EXPECT_EQ(kalender.TagLesen(DatumKodieren(2024, 5, 2)), nullptr);
    EXPECT_EQ(kalender.TagLesen(DatumKodieren(2024, 5, 3)), nullptr);
    EXPECT_NE(kalender.TagLesen(DatumKodieren(2024, 5, 4)), nullptr);
    // Values that are no date at all.
    for (const TDateTime d : {std::nan(""), 1e12, -5.0, 0.0}) EXPECT_EQ(kalender.TagLesen(d), nullptr) << d;
}

// While the file is missing, each lookup, through either overload, shows its own error dialog. The
// dialog is answered with Ok by the ModalAntworter, and the lookup returns nullptr or false.
TEST_F(KalenderFixture, TagLesenOhneDateiMeldetJedesMal) {
    Binden();
    ModalAntworter antworter(mrOk);
    EXPECT_EQ(kalender.TagLesen(DatumKodieren(2024, 5, 1)), nullptr);
    TKalenderDatensatz d;
    EXPECT_FALSE(kalender.TagLesen(DatumKodieren(2024, 5, 1), d));
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    for (const TModalAnfrage& a : antworter.Anfragen) {
        EXPECT_EQ(a.MeldungsArt, mdFehler);
        EXPECT_EQ(a.Knoepfe, Knopf(mbOK));
        EXPECT_TRUE(a.Text.starts_with("Fehler beim Öffnen der Kalenderdatei:\r\r")) << a.Text;
        EXPECT_NE(a.Text.find("KALENDER.TXT"), std::string::npos) << a.Text;
    }

    // Once the file is there, the next lookup finds it.
    Schreiben(kMai);
    EXPECT_NE(kalender.TagLesen(DatumKodieren(2024, 5, 1)), nullptr);
    EXPECT_EQ(antworter.Anfragen.size(), 2u);
}

TEST_F(KalenderFixture, TagLesenSiehtGeaenderteDatei) {
    Schreiben(kMai);
    Binden();
    TKalenderDatensatz d;
    ASSERT_TRUE(kalender.TagLesen(DatumKodieren(2024, 5, 1), d));
    EXPECT_EQ(d.GetTag(1).VTag, 3);

    // Same size, another digit: only the time stamp tells.
    std::vector<std::string> geaendert = kMai;
    geaendert[1] = " 1. 5.2024,1,2,-A,2024; Maifeiertag";
    const auto pfad = ordner.Pfad() / kDatei;
    // The old time stamp is saved and the new file set 2 seconds later, so the rewrite carries a
    // newer time stamp even though its size did not change.
    const auto zeit = std::filesystem::last_write_time(pfad);
    Schreiben(geaendert);
    std::filesystem::last_write_time(pfad, zeit + std::chrono::seconds(2));
    ASSERT_TRUE(kalender.TagLesen(DatumKodieren(2024, 5, 1), d));
    EXPECT_EQ(d.GetTag(1).VTag, 2);

    // Rewritten through the calendar.
    auto liste = kalender.AlleZeilenLesen();
    liste->Items(1)->VTag = 1;
    kalender.AlleZeilenSchreiben(liste.get());
    ASSERT_TRUE(kalender.TagLesen(DatumKodieren(2024, 5, 1), d));
    EXPECT_EQ(d.GetTag(1).VTag, 1);

    // Rebound to another file.
    ordner.Schreiben("ANDERS/KALENDER.TXT", AnsiZuOem(" 1. 6.2024,1,1,,2024; a\r\n 2. 6.2024,2,2,,2024; b\r\n"
                                                      " 3. 6.2024,3,3,,2024; c\r\n"));
    // The path is given in lower case, while the file was written as ANDERS/KALENDER.TXT, and the
    // lookup still finds it. Dates of the old file are no longer found.
    kalender.DateinameSetzen(ordner.Text() + "anders\\kalender.txt");
    EXPECT_FALSE(kalender.TagLesen(DatumKodieren(2024, 5, 1), d));
    ASSERT_TRUE(kalender.TagLesen(DatumKodieren(2024, 6, 2), d));
    EXPECT_EQ(d.GetTag(1).VTag, 2);
}

// The holiday list is emptied first. It ends up holding 1.5., 3.5., 4.5. and 6.5. in order: the
// days whose type differs from Monday to Friday 1, Saturday 2, Sunday 3. 3 May is among them
// although its label is S2024. The comment line and the empty line are skipped.
TEST_F(KalenderFixture, GeltungszeitenUndFeiertage) {
    Schreiben({
        "% Kalender 2024",
        "30.04.2024,1,1,,2023; Dienstag",
        " 1. 5.2024,1,3,,2024; Mittwoch Feiertag",
        " 2. 5.2024,1,1,,2024; Donnerstag",
        " 3. 5.2024,1,2,,S2024; Freitag als Samstag",
        "",
        " 4. 5.2024,2,3,,2024; Samstag als Sonntag",
        " 5. 5.2024,3,3; Sonntag",
        " 6. 5.2024,1,2,,2024; Montag als Samstag",
    });
    Binden();
    TPublicHolidays feiertage;
    TGZeitAbschnitte abschnitte;
    feiertage.Add(std::make_unique<TPublicHoliday>());  // emptied first
    kalender.GeltungszeitenUndFeiertage(&feiertage, &abschnitte, "2024");

    ASSERT_EQ(feiertage.Count(), 4);
    EXPECT_EQ(feiertage.VTagVonDatum(DatumKodieren(2024, 5, 1)), 3);
    EXPECT_EQ(feiertage.VTagVonDatum(DatumKodieren(2024, 5, 3)), 2);
    EXPECT_EQ(feiertage.VTagVonDatum(DatumKodieren(2024, 5, 4)), 3);
    EXPECT_EQ(feiertage.VTagVonDatum(DatumKodieren(2024, 5, 5)), 0);  // Sunday of type 3
    EXPECT_EQ(feiertage.VTagVonDatum(DatumKodieren(2024, 5, 6)), 2);
    EXPECT_EQ(feiertage.IndexOfDatum(DatumKodieren(2024, 5, 3)), 1);
    EXPECT_EQ(feiertage.IndexOfDatum(DatumKodieren(2024, 5, 2)), -1);

    // Two runs of "2024"; 5 May has no label and continues the run.
    ASSERT_EQ(abschnitte.Count(), 2);
    EXPECT_DOUBLE_EQ(abschnitte[0]->Von, DatumKodieren(2024, 5, 1));
    EXPECT_DOUBLE_EQ(abschnitte[0]->Bis, DatumKodieren(2024, 5, 2));
    EXPECT_DOUBLE_EQ(abschnitte[1]->Von, DatumKodieren(2024, 5, 4));
    EXPECT_DOUBLE_EQ(abschnitte[1]->Bis, DatumKodieren(2024, 5, 6));
    EXPECT_TRUE(abschnitte.EnthaeltDatum(DatumKodieren(2024, 5, 2)));
    EXPECT_FALSE(abschnitte.EnthaeltDatum(DatumKodieren(2024, 5, 3)));
    EXPECT_TRUE(abschnitte.EnthaeltDatum(DatumKodieren(2024, 5, 6)));

    TDateTime von = -1, bis = -1;
    // "2024" falls into two separate runs, and the result is 0 for both bounds, the same as for
    // the absent label W2024 below.
    kalender.GeltungszeitraumErmitteln("2024", von, bis);
    EXPECT_EQ(von, 0);
    EXPECT_EQ(bis, 0);
    kalender.GeltungszeitraumErmitteln("2023", von, bis);
    EXPECT_DOUBLE_EQ(von, DatumKodieren(2024, 4, 30));
    EXPECT_DOUBLE_EQ(bis, DatumKodieren(2024, 4, 30));
    kalender.GeltungszeitraumErmitteln("S2024", von, bis);
    EXPECT_DOUBLE_EQ(von, DatumKodieren(2024, 5, 3));
    kalender.GeltungszeitraumErmitteln("W2024", von, bis);
    EXPECT_EQ(von, 0);
    EXPECT_EQ(bis, 0);
}

// Errors name the file and carry the line number, here "Zeile 2". GeltungszeitenUndFeiertage
// accepts nullptr for the holiday list.
TEST_F(KalenderFixture, GeltungszeitraumFehlerNennenDateiUndZeile) {
    Schreiben({" 1. 5.2024,1,1,,2024; a", " 2. 5.2024,5,1,,2024; b"});
    Binden();
    TGZeitAbschnitte abschnitte;
    try {
        kalender.GeltungszeitenUndFeiertage(nullptr, &abschnitte, "2024");
        ADD_FAILURE() << "kein Fehler";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.DateiName, Dateiname());
        EXPECT_EQ(e.Grund, "Zeile 2: Ungültiger Verkehrstag in Kalenderdatei.");
    }
    TDateTime von = 0, bis = 0;
    try {
        kalender.GeltungszeitraumErmitteln("2024", von, bis);
        ADD_FAILURE() << "kein Fehler";
    } catch (const EInOutError& e) {
        // GeltungszeitraumErmitteln puts "Fehler beim Ermitteln des Geltungszeitraums:\r" before
        // the reason, and the message names the file in display form.
        EXPECT_EQ(e.Grund,
                  "Fehler beim Ermitteln des Geltungszeitraums:\rZeile 2: Ungültiger Verkehrstag in Kalenderdatei.");
        EXPECT_NE(e.Message.find(PfadFuerAnzeige(Dateiname())), std::string::npos);
    }

    // A missing file is reported through the same prefix, and the message names the file.
    kalender.DateinameSetzen(ordner.Text() + "FEHLT.TXT");
    try {
        kalender.GeltungszeitraumErmitteln("2024", von, bis);
        ADD_FAILURE() << "kein Fehler";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(e.Grund.starts_with("Fehler beim Ermitteln des Geltungszeitraums:\r")) << e.Grund;
        EXPECT_NE(e.Message.find("FEHLT.TXT"), std::string::npos);
    }
}

// AlleZeilenLesen skips comment and empty lines and converts the names back from the DOS code
// page. Each line is read on its own, so a line without a label keeps an empty one instead of the
// previous line's label.
TEST_F(KalenderFixture, AlleZeilenLesenUndSchreiben) {
    Schreiben({
        "% Kommentar",
        "",
        "14.08.2024,1,1,A-,2024; Mittwoch",
        "15.08.2024,1,3,AA,2024; Mariä Himmelfahrt",
        "16.08.2024,1,1,--; Freitag",
    });
    // The day name is stored in the DOS code page.
    EXPECT_NE(ordner.Lesen(kDatei).find("Mari\x84 Himmelfahrt"), std::string::npos);
    Binden();
    auto liste = kalender.AlleZeilenLesen();
    ASSERT_EQ(liste->Count(), 3);
    EXPECT_EQ(liste->Items(1)->Tagesname, "Mariä Himmelfahrt");
    EXPECT_EQ(liste->Items(2)->Geltung, "");  // each line on its own
    EXPECT_EQ(liste->IndexOfDatum(DatumKodieren(2024, 8, 16)), 2);
    EXPECT_EQ(liste->IndexOfDatum(DatumKodieren(2024, 8, 17)), -1);

    TKalenderTagesListe kopie;
    // Assign makes a deep copy, so the changed mark in liste leaves kopie with 1.
    kopie.Assign(*liste);
    liste->Items(0)->Sondertage.SetWert(1, 2);
    EXPECT_EQ(kopie.Items(0)->Sondertage.SondertagWert(1), 1);
    EXPECT_EQ(kopie.Items(1)->Tagesname, "Mariä Himmelfahrt");

    // Writing drops the comment and empty lines, pads "08" to " 8", and writes the marks "AA" as
    // "AB", because the letter comes from the position.
    kalender.AlleZeilenSchreiben(&kopie);
    EXPECT_EQ(ordner.Lesen(kDatei), "14. 8.2024,1,1,A-,2024; Mittwoch\r\n"
                                    "15. 8.2024,1,3,AB,2024; Mari\x84 Himmelfahrt\r\n"
                                    "16. 8.2024,1,1,--; Freitag\r\n");
    auto wieder = kalender.AlleZeilenLesen();
    ASSERT_EQ(wieder->Count(), 3);
    EXPECT_EQ(wieder->Items(1)->VTag, 3);
    EXPECT_EQ(wieder->Items(1)->Tagesname, "Mariä Himmelfahrt");

    const std::string vorher = ordner.Lesen(kDatei);
    // Writing a null list leaves the file byte for byte unchanged.
    kalender.AlleZeilenSchreiben(nullptr);
    EXPECT_EQ(ordner.Lesen(kDatei), vorher);
}

TEST_F(KalenderFixture, FehlgeschlagenesSchreibenLaesstDenAltenKalender) {
    Schreiben(kMai);
    Binden();
    const std::string vorher = ordner.Lesen(kDatei);
    auto liste = kalender.AlleZeilenLesen();
    ASSERT_EQ(liste->Count(), 5);
    {
        // The file size limit makes the write fail. Afterwards the old calendar must be unchanged
        // and the DATA folder must still hold only the one file.
        DateiGroesseBegrenzt grenze(40);
        try {
            kalender.AlleZeilenSchreiben(liste.get());
            ADD_FAILURE() << "kein Fehler";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.DateiName, Dateiname());
        }
    }
    EXPECT_EQ(ordner.Lesen(kDatei), vorher);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.Pfad() / "DATA"), {}), 1);
}

TEST_F(KalenderFixture, AlleZeilenLesenBehaeltGuteZeilen) {
    Schreiben({" 1. 5.2024,1,1,,2024; a", " 2. 5.2024,7,1,,2024; b", " 3. 5.2024,1,1,,; c",
               " 4. 5.2024,1,1,,2024; d"});
    Binden();
    TMyStringList fehler;
    auto liste = kalender.AlleZeilenLesen(&fehler);
    ASSERT_EQ(liste->Count(), 2);
    EXPECT_EQ(liste->Items(0)->Tagesname, "a");
    EXPECT_EQ(liste->Items(1)->Tagesname, "d");
    ASSERT_EQ(fehler.Count(), 2);
    const std::string datei = PfadFuerAnzeige(Dateiname());
    EXPECT_EQ(fehler[0],
              "Fehler in Datei \"" + datei + "\": Zeile 2: Ungültiger Verkehrstag in Kalenderdatei.");
    EXPECT_EQ(fehler[1], "Fehler in Datei \"" + datei + "\": Zeile 3: Geltungszeitfehler in Kalenderdatei.");

    // Without a list the bad lines are shown in one warning.
    ModalAntworter antworter(mrOk);
    liste = kalender.AlleZeilenLesen();
    EXPECT_EQ(liste->Count(), 2);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const TModalAnfrage& a = antworter.Anfragen[0];
    EXPECT_EQ(a.Art, TModalArt::EinfacheMeldung);
    EXPECT_EQ(a.MeldungsArt, mdWarnung);
    EXPECT_NE(a.Text.find("Zeile 2: Ungültiger Verkehrstag"), std::string::npos) << a.Text;
    EXPECT_NE(a.Text.find("Zeile 3: Geltungszeitfehler"), std::string::npos) << a.Text;
}

// Unlike TagLesen, which shows a dialog, AlleZeilenLesen throws EInOutError, both when the file is
// missing and when no file name was ever set.
TEST_F(KalenderFixture, AlleZeilenLesenOhneDatei) {
    Binden();
    EXPECT_THROW(kalender.AlleZeilenLesen(), EInOutError);
    TQuoradaKalender ungebunden;
    EXPECT_THROW(ungebunden.AlleZeilenLesen(), EInOutError);
}
