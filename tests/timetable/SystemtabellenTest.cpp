// The further system tables: special days, route shortcuts, trip part-routes, night-bus network pictures,
// information graphics, school days, pronunciations and line information texts.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Fehler.h"
#include "foundation/text/Codepage.h"
#include "tests/common/TempOrdner.h"
#include "timetable/darstellung/InfoGrafiken.h"
#include "timetable/haltestellen/HStAussprachen.h"
#include "timetable/kalender/AnzeigeSchultage.h"
#include "timetable/kalender/Sondertage.h"
#include "timetable/linien/FahrtenTeilstrecken.h"
#include "timetable/linien/LinienInfos.h"
#include "timetable/linien/NachtBusNetzDateien.h"
#include "timetable/umsteigen/StreckenAbkurzungen.h"

namespace {

// Numbers 9, 12 and 9 give two records with the same number; IndexOf returns 0, the first of them,
// and an unknown number yields a placeholder name instead of failing.
TEST(Sondertage, NameIndexUndDoppelteNummern) {
    TempOrdner ordner;
    ordner.Schreiben("SONDERTG.LST",
                     "KALB;STAG;NAME\r\n" + AnsiZuOem("A;9;Schultag\r\nB;12;Rübenmarkt\r\nC;9;Ferien\r\n"));
    TSondertage tage;
    tage.Load(ordner.Text() + "SONDERTG.LST");
    ASSERT_EQ(tage.Count(), 3);
    EXPECT_EQ(tage.Name(12), "Rübenmarkt");  // DOS code page converted
    EXPECT_EQ(tage.Name(9), "Schultag");
    EXPECT_EQ(tage.Name(77), "<Sondertag 77>");
    EXPECT_EQ(tage.IndexOf(9), 0);
    EXPECT_EQ(tage.IndexOf(77), -1);
    TMyStringList meldungen;
    // Check returns 2 here and adds one warning that names the first and third records.
    EXPECT_EQ(tage.Check(&meldungen), 2);
    ASSERT_EQ(meldungen.Count(), 1);
    EXPECT_EQ(meldungen[0], "Warnung: 1. und 3. Datensatz haben dieselbe Nummer (#BBB9#bbb).");
    // Records compare by number first and by name when the numbers are equal, so "Ferien" sorts
    // before "Schultag" and 12 sorts after 9.
    EXPECT_LT(SondertagVergleich(tage.Items(2), tage.Items(0)), 0);  // same number: "Ferien" < "Schultag"
    EXPECT_GT(SondertagVergleich(tage.Items(1), tage.Items(0)), 0);
    // Saving writes the DOS code page back, so the copy matches the original byte for byte.
    tage.Save(ordner.Text() + "KOPIE.LST");
    EXPECT_EQ(ordner.Lesen("KOPIE.LST"), ordner.Lesen("SONDERTG.LST"));
}

// ABKSTR is a list of three entries that must survive a save and a reload unchanged.
TEST(StreckenAbkurzungen, ListeBleibtBeimSpeichern) {
    TempOrdner ordner;
    TStreckenAbkurzungen t;
    auto rec = std::make_unique<TStreckenAbkurzung>();
    rec->LINIE1 = "R7";
    rec->LINIE2 = "510";
    for (const char* l : {"R7", "T2", "510"}) rec->ABKSTR.Add(l);
    t.Add(std::move(rec));
    t.SaveToFile(ordner.Text() + "SHORTCUT.LST");
    TStreckenAbkurzungen wieder;
    wieder.LoadFromFile(ordner.Text() + "SHORTCUT.LST");
    ASSERT_EQ(wieder.Count(), 1);
    EXPECT_EQ(wieder.Items(0)->ABKSTR, t.Items(0)->ABKSTR);
    // The test expects an index past the end, 5 with one record, to give the same record as index
    // 0.
    EXPECT_EQ(wieder.Items(5), wieder.Items(0));
}

// The quoted EXTLIN is read as one field, "510 511"; the second record's HSTFLG holds "x", so
// loading throws, yet the first record is kept.
TEST(FahrtenTeilstrecken, TeilstreckeAlsZusammenhaengendeFolge) {
    TempOrdner ordner;
    ordner.Schreiben("FahrtTs.dat", "LIN;EXTLIN;HSTFLG\r\n510;\"510 511\";10 11 12 13\r\n520;520;1 2 x\r\n");
    TFahrtenTeilstrecken t;
    EXPECT_THROW(t.LoadFromFile(ordner.Text() + "FahrtTs.dat"), EInOutError);  // line 3 reported
    ASSERT_EQ(t.Count(), 1);
    TIntegerList halte;
    std::string ext;
    halte.AddValues({11, 12});
    // 11 and 12 follow each other inside 10 11 12 13, so a match is found and ext gets that
    // record's EXTLIN as comma text.
    EXPECT_TRUE(t.TeilstreckeSuchen(halte, ext));
    EXPECT_EQ(ext, t.Items(0)->EXTLIN.GetCommaText());
    halte.Clear();
    halte.AddValues({11, 13});
    // 11 and 13 skip 12, so they are not a run; the search fails and ext is cleared.
    EXPECT_FALSE(t.TeilstreckeSuchen(halte, ext));
    EXPECT_EQ(ext, "");
}

struct TNetzplanFall {
    const char* Name;
    const char* Linie;
    bool Farbig;
    int Ausgabeart;
    int Farbsystem;
    const char* Datei;
};

// Gives gtest the case name when it prints a failing parameter.
void PrintTo(const TNetzplanFall& fall, std::ostream* os) {
    *os << fall.Name;
}

class NetzplanDateiTest : public ::testing::TestWithParam<TNetzplanFall> {};

// Line N12 has one row with an empty RI that serves every direction and one row for H; N12R has no
// row of its own and falls back to the one without a direction.
TEST_P(NetzplanDateiTest, ZeileDerRichtungSonstOhneRichtung) {
    TempOrdner ordner;
    ordner.Schreiben("HSTPNBUSNETZ.TXT",
                     "LINIE;RI;NETZBMPSW;NETZBMPRGB;NETZBMPCMYK\r\n"
                     "N12;;alle_sw;alle_rgb;alle_cmyk\r\nN12;H;hin_sw;hin_rgb;hin_cmyk\r\n");
    THStPlanNachtBusNetzDateien t;
    t.LoadFromFile(ordner.Text() + "HSTPNBUSNETZ.TXT");
    const TNetzplanFall& f = GetParam();
    EXPECT_EQ(t.NetzplanDatei(f.Linie, f.Farbig, f.Ausgabeart, f.Farbsystem), f.Datei);
}

// Not coloured gives the SW file. Coloured gives RGB for output kinds 0 and 1 unless kind 0 comes
// with colour system 1, and CMYK for kind 2; an unknown line gives an empty name.
INSTANTIATE_TEST_SUITE_P(Alle, NetzplanDateiTest,
                         ::testing::Values(TNetzplanFall{"HinSW", "N12H", false, 0, 0, "hin_sw"},
                                           TNetzplanFall{"RueckFaelltZurueck", "N12R", false, 0, 0,
                                                         "alle_sw"},
                                           TNetzplanFall{"RueckRGB", "N12R", true, 0, 0, "alle_rgb"},
                                           TNetzplanFall{"HinCMYKSystem1", "N12H", true, 0, 1, "hin_cmyk"},
                                           TNetzplanFall{"HinRGBAusgabe1", "N12H", true, 1, 1, "hin_rgb"},
                                           TNetzplanFall{"HinCMYKAusgabe2", "N12H", true, 2, 0, "hin_cmyk"},
                                           TNetzplanFall{"UnbekannteLinie", "N13H", true, 0, 0, ""}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Two records share function 7; IndexOfFkt returns 1, the first of them, and -1 for a function
// that is absent.
TEST(InfoGrafikenUndSchultage, NachFunktionsnummer) {
    TempOrdner ordner;
    ordner.Schreiben("GRAFINFO.TXT", "FKT;DATEI;MENUTEXT\r\n3;a.pdf;A\r\n7;b.pdf;B\r\n7;c.pdf;C\r\n");
    TInfoGrafiken grafiken;
    grafiken.Load(ordner.Text() + "GRAFINFO.TXT");
    EXPECT_EQ(grafiken.IndexOfFkt(7), 1);
    EXPECT_EQ(grafiken.IndexOfFkt(4), -1);
    ordner.Schreiben("SCHULTG.TXT", "STAG;LANDNAME;LANDABK\r\n9;Niedersachsen;NI\r\n");
    TAnzeigeSchultage schultage;
    schultage.Load(ordner.Text() + "SCHULTG.TXT");
    ASSERT_EQ(schultage.Count(), 1);
    EXPECT_EQ(schultage.Items(0)->LANDABK, "NI");
}

// An empty last column such as PHONEME still reads the line as one record.
TEST(HStAussprachen, GelesenUndBehalten) {
    TempOrdner ordner;
    ordner.Schreiben("AUSSPRACHE.TXT", "TEXT;ERSATZ;PHONEME\r\nHbf;Hauptbahnhof;\r\n");
    THStAussprachen t;
    t.LoadFromFile(ordner.Text() + "AUSSPRACHE.TXT");
    ASSERT_EQ(t.Count(), 1);
    EXPECT_EQ(t.Items(0)->ERSATZ, "Hauptbahnhof");
}

// POS 'k' is read as 'K', while 'x' and an empty cell both become 'F'. The single quotes around
// TEXT are removed, an empty AW reads as 1.0 and AKTIV 0 reads as false.
TEST(LinienInfos, PositionUndZahlen) {
    TempOrdner ordner;
    ordner.Schreiben("LININFO.LST",
                     "AKTIV;FPL;POS;AL;AT;AW;AH;LIN;HST;MAST;TEXT\r\n"
                     "1;H a;k;0.25;;0.5;1;510 520;10 11;A;'Hinweis'\r\n"
                     "0;;x;;;;;;;;\r\n"
                     ";;;;;;;;;;\r\n");
    TLinienInfos t;
    t.Load(ordner.Text() + "LININFO.LST");
    ASSERT_EQ(t.Count(), 3);
    EXPECT_EQ(t.Items(0)->POS, 'K');
    EXPECT_EQ(t.Items(1)->POS, 'F');
    EXPECT_EQ(t.Items(2)->POS, 'F');
    EXPECT_EQ(t.Items(0)->TEXT, "Hinweis");
    EXPECT_DOUBLE_EQ(t.Items(0)->AW, 0.5);
    EXPECT_DOUBLE_EQ(t.Items(1)->AW, 1.0);
    EXPECT_FALSE(t.Items(1)->AKTIV);
    EXPECT_EQ(t.Items(0)->DisplayText(), t.Items(0)->LIN.GetCommaText());
    TMyStringList werte;
    t.Items(0)->WriteFields(werte, t.Header);
    // Indices 3 to 6 are AL, AT, AW and AH. Values are written with three decimals, and AT at 0
    // and AH at 1 are written as empty cells.
    EXPECT_EQ(werte[3], "0.250");
    EXPECT_EQ(werte[4], "");  // AT 0
    EXPECT_EQ(werte[5], "0.500");
    EXPECT_EQ(werte[6], "");  // AH 1
    // Save and reload give records equal to the loaded ones, including the two nearly empty lines.
    t.Save(ordner.Text() + "KOPIE.LST");
    TLinienInfos wieder;
    wieder.Load(ordner.Text() + "KOPIE.LST");
    ASSERT_EQ(wieder.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(wieder.Items(i)->Equals(*t.Items(i))) << i;
    const TFahrtenTeilstrecke fremd;
    // Assign from a record of another table type throws EConvertError instead of copying.
    EXPECT_THROW(wieder.Items(0)->Assign(fremd), EConvertError);
}

}  // namespace
