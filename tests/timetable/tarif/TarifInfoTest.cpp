/*
 * Tests the readers of TARIFINF.LST, one text file whose lines start with a tag. Each reader class
 * loads the same file and keeps only the lines of its own tags: TBesondereLinien takes S, E, A, K,
 * T, V and Z, TLinienMerkmale takes M, the two route classes take N and I, TTarifzonenErganzungen
 * takes F, TSonderlinien takes B and TDeaktivierbareUmsteigeHaltestellen takes D. A reader keeps
 * every good line, collects the messages of bad lines and raises one EInOutError after reading.
 * Each new load first empties what an earlier load read.
 */
#include <gtest/gtest.h>

#include "foundation/listen/IntegerList.h"
#include "foundation/system/Fehler.h"
#include "tests/common/TempOrdner.h"
#include "timetable/tarif/TarifInfo.h"
#include "timetable/tarif/TarifInfoBesondereLinien.h"
#include "timetable/tarif/TarifInfoLinienMerkmale.h"
#include "timetable/tarif/TarifInfoSonderlinien.h"
#include "timetable/tarif/TarifInfoSonderregelungsStrecken.h"
#include "timetable/tarif/TarifInfoTarifzonenErganzungen.h"
#include "timetable/umsteigen/DeaktivierbareUmsteigeHaltestellen.h"

namespace {

// One file with a line of every kind; "\x81" is "ü" in the DOS code page.
const char* const TarifInfoDatei =
    "% Tarif/Info-Datei\r\n"
    "S:1,2,3;\r\n"
    "S:10,11;\r\n"
    "E:20;\r\n"
    "A:30, 31;\r\n"
    "K:40;\r\n"
    "K:41;\r\n"
    "T:50,51;\r\n"
    "T:52;\r\n"
    "V:1,2>5<7;\r\n"
    "V:a1>b5<c7; Kommentar\r\n"
    "Z:60>61,62;\r\n"
    "M0:,100,101,\r\n"
    "M4:,100,102,\r\n"
    "M8:,103,\r\n"
    "M1:;104,\r\n"
    "M2:,105\r\n"
    "M5:,106,\r\n"
    "N:10,11,12\r\n"
    "I:10,11,12\r\n"
    "N:20 21\r\n"
    "F:5,100,200,\"R01,R02;;150\",R03;\r\n"
    "F:66,100,200;\r\n"
    "F:5H,300,400,R04\r\n"
    "B:12:Sch\x81lerverkehr;\r\n"
    "B:13;\r\n"
    "B:133;\r\n"
    "B:14:ohne Ende\r\n"
    "B:ohne\r\n"
    "D:500:Bahnhof;\r\n"
    "s:99;\r\n";

// Each test gets a fresh temporary folder holding the sample file; pfad is the file's path as
// derived from the list folder.
class TarifInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ordner.Schreiben("LISTEN/TARIFINF.LST", TarifInfoDatei);
        pfad = TarifInfoDateiPfad(ordner.Text() + "LISTEN");
    }
    TempOrdner ordner;
    std::string pfad;
};

// The message of the EInOutError that reading the file raises; empty when nothing is raised.
template <class Holder>
std::string Lesefehler(Holder& holder, const std::string& pfad) {
    try {
        holder.LoadFromFile(pfad);
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.DateiName, pfad);
        return e.Grund;
    }
    return {};
}

}  // namespace

TEST_F(TarifInfoTest, EinfacheLiniengruppen) {
    TBesondereLinien linien;
    linien.LoadFromFile(pfad);
    // the last S line wins
    EXPECT_FALSE(linien.IstSchnelleLinie("1"));
    EXPECT_TRUE(linien.IstSchnelleLinie("10"));
    EXPECT_TRUE(linien.IstSchnelleLinie("11"));
    EXPECT_TRUE(linien.IstZentraleLinie("20"));
    EXPECT_TRUE(linien.IstAussenlinie("31"));
    EXPECT_FALSE(linien.IstAussenlinie("30H"));
    // K and T lines add up and are asked without direction letter
    EXPECT_TRUE(linien.IstNurZeitkartenLinie("40"));
    EXPECT_TRUE(linien.IstNurZeitkartenLinie("41R"));
    EXPECT_TRUE(linien.IstDynTarifLinie("50H"));
    EXPECT_TRUE(linien.IstDynTarifLinie("52"));
    EXPECT_FALSE(linien.IstDynTarifLinie("53"));
    // the tag is case-sensitive
    EXPECT_FALSE(linien.IstSchnelleLinie("99"));
}

TEST_F(TarifInfoTest, VerbindungsUndZubringerlinien) {
    TBesondereLinien linien;
    linien.LoadFromFile(pfad);
    // Each V line of the form left>middle<right gives one entry.
    ASSERT_EQ(linien.Verbindungslinien.Count(), 2);
    EXPECT_TRUE(linien.IstVerbindungslinie("5"));
    EXPECT_FALSE(linien.IstVerbindungslinie("7"));
    // A connection needs one end from each side of the middle line, in either order. 1 and 7 pass,
    // and 7 and 2 pass, but 1 and 2 both come from the left list 1,2.
    EXPECT_TRUE(linien.VerbindungErlaubt("1", "5", "7"));
    EXPECT_TRUE(linien.VerbindungErlaubt("7", "5", "2"));
    EXPECT_FALSE(linien.VerbindungErlaubt("1", "5", "2"));
    EXPECT_FALSE(linien.VerbindungErlaubt("1", "6", "7"));
    // entry lists compare upper and lower case alike
    EXPECT_TRUE(linien.IstVerbindungslinie("B5"));
    EXPECT_TRUE(linien.VerbindungErlaubt("C7", "B5", "A1"));
    // b5 matches only the second entry, whose sides are a1 and c7, so 1 and 7 do not pass.
    EXPECT_FALSE(linien.VerbindungErlaubt("1", "b5", "7"));

    // Z:60>61,62 makes 60 the feeder for 61 and 62, and the relation does not run backwards.
    EXPECT_TRUE(linien.IstZubringerlinie("60"));
    EXPECT_FALSE(linien.IstZubringerlinie("61"));
    EXPECT_TRUE(linien.IstZubringerFur("60", "62"));
    EXPECT_FALSE(linien.IstZubringerFur("61", "60"));
}

TEST_F(TarifInfoTest, LinienMerkmale) {
    TLinienMerkmale merkmale;
    merkmale.LoadFromFile(pfad);
    // The digit after M picks a bit through MerkmalBit, and the bits of one line from several M
    // lines are ORed, so 100 from M0 and M4 has both.
    EXPECT_EQ(merkmale.Merkmale("100"), MerkmalNiederflur | MerkmalWLAN);
    EXPECT_EQ(merkmale.Merkmale("101"), MerkmalNiederflur);
    EXPECT_EQ(merkmale.Merkmale("102"), MerkmalWLAN);
    // digit 8, no comma as fourth character, no comma at the end: ignored
    for (const char* linie : {"103", "104", "105"}) EXPECT_EQ(merkmale.Merkmale(linie), 0) << linie;
    // digit 5 is accepted without a bit
    EXPECT_EQ(merkmale.Merkmale("106"), 0);
    // Only lines from accepted M lines are stored, in order of first appearance, so 106 with no
    // bits is the fourth entry.
    ASSERT_EQ(merkmale.Count(), 4);
    EXPECT_EQ(merkmale.Items(3)->Linie, "106");

    // HatMerkmal needs every bit of the mask; an unknown line has no bits, so only mask 0 is true
    // for it.
    EXPECT_TRUE(merkmale.HatMerkmal("100", MerkmalNiederflur | MerkmalWLAN));
    EXPECT_FALSE(merkmale.HatMerkmal("101", MerkmalNiederflur | MerkmalWLAN));
    EXPECT_FALSE(merkmale.HatMerkmal("999", MerkmalNiederflur));
    EXPECT_TRUE(merkmale.HatMerkmal("999", 0));
}

TEST(TarifInfoMerkmalBitTest, ZiffernZuBits) {
    // Digits 0 to 4 map to single bits in the order 1, 4, 2, 8, 16, and digits 5 to 7 give 0.
    const std::uint8_t erwartet[] = {1, 4, 2, 8, 16, 0, 0, 0};
    for (int ziffer = 0; ziffer < 8; ++ziffer)
        EXPECT_EQ(TLinienMerkmale::MerkmalBit(ziffer), erwartet[ziffer]);
}

TEST_F(TarifInfoTest, SonderregelungsStrecken) {
    TNahbereichsSonderregelungsStrecken nah;
    nah.LoadFromFile(pfad);
    ASSERT_EQ(nah.Count(), 2);
    // N:20 21 shows that spaces separate stop numbers as well as commas.
    EXPECT_EQ(*nah.Items(1), (TIntegerList{20, 21}));
    // A route matches an N entry when it is a non-empty start of that entry: 10,11 starts
    // 10,11,12, but 11,12 does not start it and 10,11,12,13 is longer.
    EXPECT_TRUE(nah.IstNahbereichsStrecke(TIntegerList{10, 11}));
    EXPECT_TRUE(nah.IstNahbereichsStrecke(TIntegerList{10, 11, 12}));
    EXPECT_FALSE(nah.IstNahbereichsStrecke(TIntegerList{11, 12}));
    EXPECT_FALSE(nah.IstNahbereichsStrecke(TIntegerList{10, 11, 12, 13}));
    EXPECT_FALSE(nah.IstNahbereichsStrecke(TIntegerList{}));

    TTeilstreckenSonderregelungsStrecken teil;
    teil.LoadFromFile(pfad);
    ASSERT_EQ(teil.Count(), 1);
    EXPECT_TRUE(teil.IstTeilstrecke(TIntegerList{11, 12}));
    EXPECT_TRUE(teil.IstTeilstrecke(TIntegerList{10, 11, 12}));
    EXPECT_FALSE(teil.IstTeilstrecke(TIntegerList{10, 12}));
    EXPECT_FALSE(teil.IstTeilstrecke(TIntegerList{20, 21}));
}

TEST_F(TarifInfoTest, TarifzonenErganzungen) {
    TTarifzonenErganzungen ergaenzungen;
    ergaenzungen.LoadFromFile(pfad);
    ASSERT_EQ(ergaenzungen.Count(), 2);  // the line with three items is ignored

    // The entry is written as 5,100,200 but is found for 5R with the stops swapped, so the
    // direction letter is dropped from the asked line and the stop pair matches in either order.
    const TTarifzonenErganzung* e = ergaenzungen.FindErganzung("5R", 200, 100);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Linie, "5");
    EXPECT_EQ(e->HStA, 100);
    EXPECT_EQ(e->HStB, 200);
    ASSERT_EQ(e->AnzahlTarifpunkte(), 2);
    // The quoted item R01,R02;;150 makes tariff point 0 with areas 1 and 2 and zone 150, and R03
    // makes point 1 with area 3.
    EXPECT_EQ(e->Tarifpunkt(0)->Tarifbereiche.Anzahl, 2);
    EXPECT_EQ(e->Tarifpunkt(0)->Tarifbereiche.Werte[1], 2);
    EXPECT_EQ(e->Tarifpunkt(0)->Tarifzonen.Werte[0], 150);
    EXPECT_EQ(e->Tarifpunkt(1)->Tarifbereiche.Werte[0], 3);

    EXPECT_EQ(ergaenzungen.IndexOfErganzung("5", 100, 200), 0);
    // IndexOfErganzung gives the entry's position, or -1 when the stop pair differs.
    EXPECT_EQ(ergaenzungen.IndexOfErganzung("5", 100, 300), -1);
    EXPECT_TRUE(ergaenzungen.HatLinie("5H"));
    EXPECT_FALSE(ergaenzungen.HatLinie("66"));
    // a line written with its direction letter is found for no asked line
    for (const char* linie : {"5H", "5", "5R"})
        EXPECT_EQ(ergaenzungen.FindErganzung(linie, 300, 400), nullptr) << linie;
    EXPECT_EQ(ergaenzungen.Items(1)->Linie, "5H");
}

TEST_F(TarifInfoTest, Sonderlinien) {
    TSonderlinien sonder;
    sonder.LoadFromFile(pfad);
    ASSERT_EQ(sonder.Count(), 4);
    EXPECT_EQ(sonder.Items(0)->Linie, "12");
    // The text between the second ':' and ';' is converted from the DOS code page.
    EXPECT_EQ(sonder.Items(0)->Text, "Schülerverkehr");
    // "B:13;" is not longer than 5 characters
    EXPECT_EQ(sonder.Items(1)->Linie, "133");
    EXPECT_EQ(sonder.Items(1)->Text, "");
    EXPECT_EQ(sonder.Items(2)->Linie, "14");
    EXPECT_EQ(sonder.Items(2)->Text, "");   // no ";" after the text
    EXPECT_EQ(sonder.Items(3)->Linie, "");  // neither ":" nor ";"
    // The lookup compares the whole line name, so 13 does not match 133.
    EXPECT_EQ(sonder.IndexOfSonderlinie("133"), 1);
    EXPECT_EQ(sonder.IndexOfSonderlinie("13"), -1);
}

TEST_F(TarifInfoTest, DieLeserLassenFremdeZeilenLiegen) {
    TDeaktivierbareUmsteigeHaltestellen d;
    d.LoadFromFile(pfad);
    // Only the D line is read; the other lines of the same file are left alone, and the entry
    // keeps stop 500.
    ASSERT_EQ(d.Count(), 1);
    EXPECT_EQ(d.Items(0)->HSt, 500);
}

TEST_F(TarifInfoTest, NeuesLesenLeertVorher) {
    TBesondereLinien linien;
    linien.LoadFromFile(pfad);
    TTarifzonenErganzungen ergaenzungen;
    ergaenzungen.LoadFromFile(pfad);
    ordner.Schreiben("LISTEN/TARIFINF.LST", "K:77;\r\n");
    linien.LoadFromFile(pfad);
    ergaenzungen.LoadFromFile(pfad);
    // Nothing from the first load survives, not even groups such as S and V whose tags are now
    // absent.
    EXPECT_FALSE(linien.IstNurZeitkartenLinie("40"));
    EXPECT_TRUE(linien.IstNurZeitkartenLinie("77"));
    EXPECT_FALSE(linien.IstSchnelleLinie("10"));
    EXPECT_EQ(linien.Verbindungslinien.Count(), 0);
    EXPECT_EQ(ergaenzungen.Count(), 0);
}

TEST_F(TarifInfoTest, SyntaxfehlerNenntDieZeileUndBehaeltDieGutenZeilen) {
    struct Fall {
        const char* Zeile;
        const char* Fehler;
    };
    // Each case puts one bad line third in a file of good lines, so the message always names Zeile
    // 3, and the good lines before and after it must still be loaded.
    const Fall faelle[] = {
        {"S;1,2;", "Syntaxfehler (Schnelle Linien)"},  // ";" as separator
        {"S:1,2", "Syntaxfehler (Schnelle Linien)"},   // no ";"
        {"E;20;", "Syntaxfehler (Zentral-M-Linien)"},
        {"A;30;", "Syntaxfehler (Außenlinien)"},
        {"K;40;", "Syntaxfehler (NurZeitkartenLinien)"},
        {"T;50;", "Syntaxfehler (DynTarifLinien)"},
        {"V:1<5>7;", "Syntaxfehler (Verbindungslinien)"},  // "<" before ">"
        {"V;1>5<7;", "Syntaxfehler (Verbindungslinien)"},  // ";" before "<"
        {"V>1>5<7;", "Syntaxfehler (Verbindungslinien)"},  // ">" as separator
        {"V:1>5,7;", "Syntaxfehler (Verbindungslinien)"},  // no "<"
        {"Z:60,61;", "Syntaxfehler (Zubringerlinien)"},    // no ">"
        {"Z;60>61;", "Syntaxfehler (Zubringerlinien)"},
        {"Z:60>61", "Syntaxfehler (Zubringerlinien)"},  // no ";"
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Zeile);
        ordner.Schreiben("LISTEN/TARIFINF.LST", std::string("S:9;\r\nK:40;\r\n") + f.Zeile +
                                                    "\r\nT:50;\r\nV:1>5<7;\r\nZ:60>61;\r\n");
        TBesondereLinien linien;
        // The message is Zeile, the 1-based line number and a reason naming the group of the
        // line's tag.
        EXPECT_EQ(Lesefehler(linien, pfad), std::string("Zeile 3: ") + f.Fehler);
        EXPECT_TRUE(linien.IstSchnelleLinie("9"));
        EXPECT_TRUE(linien.IstNurZeitkartenLinie("40"));
        EXPECT_TRUE(linien.IstDynTarifLinie("50"));
        EXPECT_TRUE(linien.VerbindungErlaubt("1", "5", "7"));
        EXPECT_TRUE(linien.IstZubringerFur("60", "61"));
    }
}

TEST_F(TarifInfoTest, MehrereFehlerWerdenZusammenGemeldet) {
    ordner.Schreiben("LISTEN/TARIFINF.LST", "S;1;\r\nS:2;\r\nV:1<5>7;\r\n");
    TBesondereLinien linien;
    // Messages of several bad lines are joined by a single carriage return in file order, and the
    // good S:2 line between them is still loaded.
    EXPECT_EQ(Lesefehler(linien, pfad),
              "Zeile 1: Syntaxfehler (Schnelle Linien)\rZeile 3: Syntaxfehler (Verbindungslinien)");
    EXPECT_TRUE(linien.IstSchnelleLinie("2"));
}

TEST_F(TarifInfoTest, KeineGanzeZahlInStreckenUndErganzungen) {
    ordner.Schreiben("LISTEN/TARIFINF.LST",
                     "N:10,x,12\r\nN:1,2\r\nI:3,4\r\nI:5;6\r\n"
                     "F:5,100,abc,R01;\r\nF:6,100,200,R01;\r\n");
    TNahbereichsSonderregelungsStrecken nah;
    EXPECT_EQ(Lesefehler(nah, pfad), "Zeile 1: 'x' ist kein gültiger Integerwert");
    ASSERT_EQ(nah.Count(), 1);
    EXPECT_EQ(*nah.Items(0), (TIntegerList{1, 2}));

    TTeilstreckenSonderregelungsStrecken teil;
    EXPECT_EQ(Lesefehler(teil, pfad), "Zeile 4: '5;6' ist kein gültiger Integerwert");
    ASSERT_EQ(teil.Count(), 1);

    TTarifzonenErganzungen ergaenzungen;
    EXPECT_EQ(Lesefehler(ergaenzungen, pfad), "Zeile 5: 'abc' ist kein gültiger Integerwert");
    ASSERT_EQ(ergaenzungen.Count(), 1);
    // Only F:6 remains, because the F line with abc adds no entry.
    EXPECT_EQ(ergaenzungen.Items(0)->Linie, "6");
}

TEST_F(TarifInfoTest, FehlendeDateiNenntDieDatei) {
    // Every reader raises EInOutError for a missing file, and Lesefehler also checks that
    // DateiName is that missing path.
    const std::string fehlt = ordner.Text() + "FEHLT\\TARIFINF.LST";
    TBesondereLinien linien;
    EXPECT_FALSE(Lesefehler(linien, fehlt).empty());
    TSonderlinien sonder;
    EXPECT_FALSE(Lesefehler(sonder, fehlt).empty());
    TLinienMerkmale merkmale;
    EXPECT_FALSE(Lesefehler(merkmale, fehlt).empty());
    TNahbereichsSonderregelungsStrecken nah;
    EXPECT_FALSE(Lesefehler(nah, fehlt).empty());
    TTarifzonenErganzungen ergaenzungen;
    EXPECT_FALSE(Lesefehler(ergaenzungen, fehlt).empty());
}
