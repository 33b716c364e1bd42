// Trip lists as files: both layouts written and read back, files of a few columns, the column forms and
// the columns that are written but never read.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "foundation/system/Fehler.h"
#include "survey/fahrten/QLMFahrtenliste.h"
#include "tests/common/TempOrdner.h"
#include "tests/survey/fahrten/QLMTestHilfe.h"

namespace {

// A trip with every field set.
void Vollstaendig(TQLMFahrt& f) {
    // Gives almost every column a value different from its default. VonLon is left unset so that
    // its "NAN" form shows in the gold text.
    f.Periode = 2;
    f.JZeit = 'S';
    f.FrtID = "MF_7H_001";
    f.WTag = 0;
    f.LTyp = 'R';
    f.Linie = "7";
    f.LinieInt = "R7";
    f.Richtung = 1;
    f.VTag = 1;
    f.VTagExt = 1;
    f.FPos = 3;
    f.Fussn1 = 4;
    f.Anruf = true;
    f.ACLCode = 5;
    f.Netz = "VBV RBO";
    f.ZugNr = "1234";
    f.Von = "Markt";
    f.AbZeit = 507;
    f.AnZeit = 2530;
    f.Nach = "Bahnhof";
    f.Lange = 12000;
    f.Weg = 2;
    f.AquivGrp = 1001;
    f.VZeit = "MF-HVZ";
    f.FGAnz = 7;
    f.FahrerZ = true;
    f.Kurs = "12";
    f.Bhf = "Nordhof";
    f.FzgTyp = "GB";
    f.VonLat = 50.12345;
    f.NachLat = 50.5;
    f.NachLon = 7.25;
    // The first entry contains spaces, so it tests how the list column is quoted.
    f.VorAnFrt.Add("MF_9H_002 (0m/15min)");
    f.VorAnFrt.Add("X1");
    // BedHSt keeps its order and is written as "3 1 2", not sorted.
    f.BedHSt.AddValues({3, 1, 2});
}

// Header of the 41-column layout with CRLF line ends. It is also expected as the first line
// whenever a plain list is saved, whatever columns it was loaded from.
constexpr const char* kKopf41 =
    "PERIODE;JZEIT;FRTID;WTAG;LTYP;LINIE;LINIEINT;RICHTUNG;VTAG;VTAGEXT;FPOS;FUSSN1;FUSSN2;ANRUF;ACLCODE;"
    "NETZ;"
    "ZUGNR;VON;ABZEIT;ANZEIT;NACH;DAUER;LANGE;ZSCHICHTEXT;STUNDE;WEG;AQUIVGRP;VZEIT;FGANZ;FAHRERZ;SSL;KURS;"
    "BHF;"
    "FZGTYP;VONLAT;VONLON;NACHLAT;NACHLON;VORANFRT;FOLGEFRT;BEDHST\r\n";

TEST(QLMFahrtenlisteDatei, EinundvierzigSpaltenGoldUndZurueck) {
    QLMGebietSetzen gebiet(1);
    TempOrdner tmp;
    TQLMFahrtenliste liste;
    // The trip is built with 0 and a pointer to its owning list before it is handed to Add.
    auto f = std::make_unique<TQLMFahrt>(0, &liste);
    Vollstaendig(*f);
    liste.Add(std::move(f));
    liste.Add(std::make_unique<TQLMFahrt>(0, &liste));  // every field at its default
    liste.SaveToFile(tmp.Text() + "Fahrten.csv");

    // The gold text shows the written forms. Times are HH:MM, and 25:30 runs past midnight. DAUER
    // 1223 is 1530 − 307 minutes. STUNDE 15 comes from the middle time 918.5 minutes. Decimals use
    // a comma and five places. WTAG 0 is written as "00". Flags are written as ANRUF, FZ or "-".
    // Entries containing spaces get doubled quotes inside the quoted field. The default row writes
    // empty times, -1 for LANGE, FGANZ and STUNDE, and X for JZEIT and LTYP.
    const std::string gold =
        std::string(kKopf41) +
        "2;S;MF_7H_001;00;R;7;R7;1;1;1;3;4;0;ANRUF;5;VBV "
        "RBO;1234;Markt;05:07;25:30;Bahnhof;1223;12000;MF1519;15;"
        "2;1001;MF-HVZ;7;FZ;-;12;Nordhof;GB;50,12345;NAN;50,50000;7,25000;\"\"\"MF_9H_002 (0m/15min)\"\" "
        "X1\";;"
        "3 1 2\r\n"
        "0;X;;00;X;;;0;0;0;0;0;0;-;0;;;;;;;0;-1;XX0000;-1;0;0;;-1;-;-;;;;NAN;NAN;NAN;NAN;;;\r\n";
    const std::string geschrieben = tmp.Lesen("Fahrten.csv");
    EXPECT_EQ(geschrieben, gold);

    TQLMFahrtenliste gelesen;
    // Reading must turn the written forms back into values: HH:MM into HHMM, "NAN" into NaN, and
    // quoted entries into single entries.
    gelesen.LoadFromFile(tmp.Text() + "Fahrten.csv");
    ASSERT_EQ(gelesen.Count(), 2);
    const TQLMFahrt& g = *gelesen.GetFahrt(0);
    EXPECT_EQ(g.AbZeit, 507);
    EXPECT_EQ(g.AnZeit, 2530);
    EXPECT_DOUBLE_EQ(g.VonLat, 50.12345);
    EXPECT_TRUE(std::isnan(g.VonLon));
    ASSERT_EQ(g.VorAnFrt.Count(), 2);
    EXPECT_EQ(g.VorAnFrt[0], "MF_9H_002 (0m/15min)");
    EXPECT_EQ(g.BedHSt.GetSpaceText(), "3 1 2");
    EXPECT_TRUE(g.Anruf);
    EXPECT_TRUE(g.FahrerZ);
    // An empty ABZEIT is read as -1, not as 0.
    EXPECT_EQ(gelesen.GetFahrt(1)->AbZeit, -1);
    EXPECT_EQ(gelesen.GetFahrt(1)->FGAnz, -1);
    // Saving the loaded list must reproduce the gold text byte for byte, so every column written
    // here survives a round trip.
    gelesen.SaveToFile(tmp.Text() + "Wieder.csv");
    EXPECT_EQ(tmp.Lesen("Wieder.csv"), gold);
}

// The 61-column layout of TQLMFahrtenlisteZus adds LFDIDX, the weekdays, counts, per-day courses
// and surveyor columns, and drops VTAG and FPOS.
TEST(QLMFahrtenlisteDatei, EinundsechzigSpaltenGoldUndZurueck) {
    QLMGebietSetzen gebiet(1);
    TempOrdner tmp;
    TQLMFahrtenlisteZus liste;
    auto f = std::make_unique<TQLMFahrt>(0, &liste);
    Vollstaendig(*f);
    f->LfdIdx = 1;
    f->Wochentage = {true, false, true, false, false, true, false};
    f->KursTag = {"12", "", "13", "", "", "40", ""};
    liste.Add(std::move(f));
    liste.SaveToFile(tmp.Text() + "Zus.csv");

    // Days are written as X or -. PRO_WO 3 counts the set days, and PRO_PER 9 is three times that,
    // as in AbgeleiteteWerte. KURS_DIFF ">>>" marks that the Monday-to-Friday courses differ (12
    // against 13). The five surveyor columns after FZGTYP are written empty.
    const std::string gold =
        "LFDIDX;PERIODE;JZEIT;FRTID;MO;DI;MI;DO;FR;SA;SO;PRO_WO;PRO_PER;LTYP;LINIE;LINIEINT;RICHTUNG;VTAGEXT;"
        "FUSSN1;FUSSN2;ANRUF;ACLCODE;NETZ;ZUGNR;VON;ABZEIT;ANZEIT;NACH;DAUER;LANGE;ZSCHICHTEXT;STUNDE;WEG;"
        "AQUIVGRP;VZEIT;FGANZ;FAHRERZ;SSL;KURS;KURS_DIFF;KURS_MO;KURS_DI;KURS_MI;KURS_DO;KURS_FR;KURS_SA;"
        "KURS_SO;"
        "BHF;FZGTYP;SBE;NORMAL;ERHEBER;DATUM;KOMMENTAR;VONLAT;VONLON;NACHLAT;NACHLON;VORANFRT;FOLGEFRT;"
        "BEDHST\r\n"
        "1;2;S;MF_7H_001;X;-;X;-;-;X;-;3;9;R;7;R7;1;1;4;0;ANRUF;5;VBV "
        "RBO;1234;Markt;05:07;25:30;Bahnhof;1223;"
        "12000;MF1519;15;2;1001;MF-HVZ;7;FZ;-;12;>>>;12;;13;;;40;;Nordhof;GB;;;;;;50,12345;NAN;50,50000;"
        "7,25000;\"\"\"MF_9H_002 (0m/15min)\"\" X1\";;3 1 2\r\n";
    EXPECT_EQ(tmp.Lesen("Zus.csv"), gold);

    // The surveyors fill in their columns; reading ignores them and a save writes them empty again.
    std::string ausgefuellt = gold;
    // Eight is the length of "GB;;;;;;". The empty surveyor columns are replaced by filled ones.
    ausgefuellt.replace(ausgefuellt.find("GB;;;;;;"), 8, "GB;2;31;Meier;3.5.2026;voll;");
    tmp.Schreiben("Ausgefuellt.csv", ausgefuellt);
    TQLMFahrtenlisteZus gelesen;
    gelesen.LoadFromFile(tmp.Text() + "Ausgefuellt.csv");
    ASSERT_EQ(gelesen.Count(), 1);
    // Index 5 is Saturday, so the weekday fields are still read at their places after the filled
    // columns.
    EXPECT_EQ(gelesen.GetFahrt(0)->KursTag[5], "40");
    EXPECT_TRUE(gelesen.GetFahrt(0)->Wochentage[5]);
    EXPECT_FALSE(gelesen.GetFahrt(0)->Wochentage[6]);
    gelesen.SaveToFile(tmp.Text() + "Wieder.csv");
    EXPECT_EQ(tmp.Lesen("Wieder.csv"), gold);
}

// The first line starting with "%" is skipped. The unknown column UNBEKANNT is ignored. Columns
// that are not present keep their defaults: -1 for numbers, NaN for coordinates, X for JZEIT.
TEST(QLMFahrtenlisteDatei, WenigeSpaltenLadenVorgabenUndSpeichernAlle) {
    TempOrdner tmp;
    tmp.Schreiben("Teil.csv", "% Auszug\r\nABZEIT;LINIE;UNBEKANNT\r\n7:05:59;12;x\r\n;13;y\r\n");
    TQLMFahrtenliste liste;
    liste.LoadFromFile(tmp.Text() + "Teil.csv");
    ASSERT_EQ(liste.Count(), 2);
    const TQLMFahrt& f = *liste.GetFahrt(0);
    EXPECT_EQ(f.Linie, "12");
    EXPECT_EQ(f.AbZeit, 705);  // seconds dropped
    EXPECT_EQ(f.AnZeit, -1);
    EXPECT_EQ(f.FGAnz, -1);
    EXPECT_EQ(f.Lange, -1);
    EXPECT_TRUE(std::isnan(f.VonLat) && std::isnan(f.VonLon) && std::isnan(f.NachLat) &&
                std::isnan(f.NachLon));
    EXPECT_EQ(f.JZeit, 'X');
    EXPECT_EQ(liste.GetFahrt(1)->AbZeit, -1);  // an empty ABZEIT is no 0:00

    // Saving always uses the full 41-column header, not the columns that were loaded.
    liste.SaveToFile(tmp.Text() + "Voll.csv");
    const std::string voll = tmp.Lesen("Voll.csv");
    EXPECT_EQ(voll.substr(0, voll.find("\r\n") + 2), kKopf41);
}

struct TZeitFall {
    const char* Text;
    int HHMM;
};

class QLMZeitLesenTest : public ::testing::TestWithParam<TZeitFall> {};

TEST_P(QLMZeitLesenTest, Wert) {
    EXPECT_EQ(QLMZeitLesen(GetParam().Text), GetParam().HHMM) << GetParam().Text;
}

// Accepted forms are HH:MM, hours past 24, a bare hour with spaces (taken as HH00), and seconds,
// which are dropped. Empty, blank, non-numeric, minute 60, a missing minute, four parts, negative
// and comma forms all give -1.
INSTANTIATE_TEST_SUITE_P(Alle, QLMZeitLesenTest,
                         ::testing::Values(TZeitFall{"05:07", 507}, TZeitFall{"25:30", 2530},
                                           TZeitFall{" 7 ", 700}, TZeitFall{"0:00", 0},
                                           TZeitFall{"12:30:45", 1230}, TZeitFall{"", -1},
                                           TZeitFall{"   ", -1}, TZeitFall{"abc", -1}, TZeitFall{"12:60", -1},
                                           TZeitFall{"12:", -1}, TZeitFall{"1:2:3:4", -1},
                                           TZeitFall{"-5:00", -1}, TZeitFall{"12,5", -1}));

// ReadFields pairs values with the header by position and assigns them by column name.
TEST(QLMFahrtSpalten, LesenDerFormen) {
    TQLMFahrt f;
    TMyStringList kopf, werte;
    kopf.SetSemicolonText(
        "JZEIT;LTYP;MO;DI;ANRUF;SSL;FAHRERZ;VONLAT;VONLON;WTAG;FGANZ;DAUER;KURS_DIFF;VORANFRT");
    // The values map as follows. JZEIT takes the first letter of "Sommer". LTYP rejects "Q" and
    // keeps X. Only capital "X" sets a day. "anruf" and "fz" count as set. WTAG "00" reads as 0.
    // FGANZ "zwölf" is not an integer. DAUER and KURS_DIFF values do not show up in the fields
    // checked. In VORANFRT the quoted "A 1" stays one entry, while B and C become separate
    // entries.
    for (const char* w : {"Sommer", "Q", "X", "x", "anruf", "-", "fz", "50,5", "NAN", "00", "zwölf", "99",
                          ">>>", "\"A 1\",B C"})
        werte.Add(w);
    f.ReadFields(werte, kopf);
    EXPECT_EQ(f.JZeit, 'S');
    EXPECT_EQ(f.LTyp, 'X');
    EXPECT_TRUE(f.Wochentage[0]);
    EXPECT_FALSE(f.Wochentage[1]);  // only "X" sets a day
    EXPECT_TRUE(f.Anruf);
    EXPECT_FALSE(f.SSL);
    EXPECT_TRUE(f.FahrerZ);
    EXPECT_DOUBLE_EQ(f.VonLat, 50.5);
    EXPECT_TRUE(std::isnan(f.VonLon));
    EXPECT_EQ(f.WTag, 0);
    EXPECT_EQ(f.FGAnz, -1);  // no integer: the default stays
    ASSERT_EQ(f.VorAnFrt.Count(), 3);
    EXPECT_EQ(f.VorAnFrt[0], "A 1");
    EXPECT_EQ(f.VorAnFrt[2], "C");
}

// A non-number in the BedHSt column makes LoadFromFile throw EConvertError instead of skipping the
// row.
TEST(QLMFahrtSpalten, BedHStOhneZahlBrichtDasLadenAb) {
    TempOrdner tmp;
    tmp.Schreiben("Kaputt.csv", "LINIE;BEDHST\r\n7;1 2 x\r\n");
    TQLMFahrtenliste liste;
    EXPECT_THROW(liste.LoadFromFile(tmp.Text() + "Kaputt.csv"), EConvertError);
}

// While AnZeit is -1, Dauer is 0 and Stunde is -1. From 7:50 to 8:30 is 40 minutes, and the middle
// time 8:10 gives hour 8. Four days set give ProWoche 4 and ProPeriode 12.
TEST(QLMFahrtWerte, AbgeleiteteWerte) {
    TQLMFahrt f;
    f.AbZeit = 750;
    EXPECT_EQ(f.Dauer(), 0);
    EXPECT_EQ(f.Stunde(), -1);
    f.AnZeit = 830;
    EXPECT_EQ(f.Dauer(), 40);
    EXPECT_EQ(f.Stunde(), 8);  // middle time 8:10
    f.Wochentage = {true, true, false, false, true, false, true};
    EXPECT_EQ(f.ProWoche(), 4);
    EXPECT_EQ(f.ProPeriode(), 12);
    f.KursTag = {"1", "1", "1", "1", "1", "2", "3"};
    // KursTag indexes 0 to 4 are the only ones compared, so differences at indexes 5 and 6 do not
    // count.
    EXPECT_FALSE(f.KursDifferenz());  // Saturday and Sunday are not compared
    f.KursTag[3] = "9";
    EXPECT_TRUE(f.KursDifferenz());
}

// Compares the two trips through every column that the list's 41-column header writes. Sunday's
// weekday and course are checked on their own because that layout has no columns for them. Adding
// to the source afterwards must leave the copy's VorAnFrt at 2 entries. Assigning a TQDSRec leaves
// the target unchanged.
TEST(QLMFahrt, AssignKopiertAlleFelderUndListen) {
    TQLMFahrtenliste liste;
    TQLMFahrt quelle, ziel;
    Vollstaendig(quelle);
    quelle.Wochentage[6] = true;
    quelle.KursTag[6] = "S9";
    ziel.Assign(quelle);
    TMyStringList a, b;
    quelle.WriteFields(a, liste.Header);
    ziel.WriteFields(b, liste.Header);
    EXPECT_EQ(a.GetSemicolonText(), b.GetSemicolonText());
    EXPECT_TRUE(ziel.Wochentage[6]);
    EXPECT_EQ(ziel.KursTag[6], "S9");
    quelle.VorAnFrt.Add("neu");
    EXPECT_EQ(ziel.VorAnFrt.Count(), 2);  // a copy, not shared
    TQDSRec fremd;
    ziel.Assign(fremd);  // another class changes nothing
    EXPECT_EQ(ziel.FrtID, "MF_7H_001");
}

}  // namespace
