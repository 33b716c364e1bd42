// The school list: columns read by name with their defaults, clock times, durations and Aktiv, the file
// written back with all columns, copying and comparing, and the sorts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/system/Fehler.h"
#include "school_statistics/listen/BPVListenFelder.h"
#include "school_statistics/listen/BPVSchulen.h"
#include "school_statistics/listen/BPVSchuler.h"
#include "tests/common/TempOrdner.h"

namespace {

// Checks the school list against CSV text written to a temporary folder. LoadFromFile finds each
// column by its header name in any order, skips the comment line and blank lines, and keeps a
// field's default when its value does not parse. SaveToFile writes all 26 columns of Kopf26 in a
// fixed order with CRLF line ends. Clock times are held as HHMM integers and durations as minutes,
// and each has its own parse and text form. Assign, Equals and NameOderHaltestellenVerschieden
// work on single schools, and Sortieren takes a sort code whose sign reverses the order.
const std::string Kopf26 =
    "Aktiv;Schulname;Schulort;Pufferzeit;Hst1 Name;Hst1 ASS;Hst1 Gehmin;Hst2 Name;Hst2 ASS;Hst2 Gehmin;"
    "Hst3 Name;Hst3 ASS;Hst3 Gehmin;Hst4 Name;Hst4 ASS;Hst4 Gehmin;Hst5 Name;Hst5 ASS;Hst5 Gehmin;"
    "Hst6 Name;Hst6 ASS;Hst6 Gehmin;Schulanfang1;Schulende1;Schulende2;Schulende3";

// The input has a % line, a header naming only two columns, a blank line and two schools. Count 2
// shows that neither the comment nor the blank line becomes a record, and every column not named
// keeps its default: buffer 0, times -1, ASS numbers 0.
TEST(BPVSchulen, DateiMitZweiSpaltenLiestVorgabenUndSchreibtAlle26Spalten) {
    TempOrdner ordner;
    ordner.Schreiben("Schulen.csv", "% Kommentar\r\nSchulname;Aktiv\r\nGymnasium Am Wall;0\r\n\r\nRealschule;ja\r\n");
    TBPVSchulen schulen;
    schulen.LoadFromFile(ordner.Text() + "Schulen.csv");
    ASSERT_EQ(schulen.Count(), 2);
    const TBPVSchule& g = *schulen.Items(0);
    EXPECT_EQ(g.Schulname, "Gymnasium Am Wall");
    EXPECT_FALSE(g.Aktiv);
    EXPECT_TRUE(schulen.Items(1)->Aktiv);  // "ja" is no integer: the default stays
    EXPECT_EQ(g.Pufferzeit, 0);
    EXPECT_EQ(g.Schulanfang1, -1);
    EXPECT_EQ(g.Schulende3, -1);
    EXPECT_EQ(g.HstASS[5], 0);

    // On writing, Aktiv becomes 0 or 1, a time of -1 becomes an empty field and a zero duration
    // becomes 00:00:00. Each school therefore gets the same tail after its name: empty place,
    // buffer, six stops of empty name, ASS 0 and walk time, then four empty times.
    schulen.SaveToFile(ordner.Text() + "Neu.csv");
    const std::string leer = ";;00:00:00;;0;00:00:00;;0;00:00:00;;0;00:00:00;;0;00:00:00;;0;00:00:00;;0;00:00:00;;;;";
    EXPECT_EQ(ordner.Lesen("Neu.csv"),
              Kopf26 + "\r\n0;Gymnasium Am Wall" + leer + "\r\n1;Realschule" + leer + "\r\n");
}

// One row of the clock-time table: Text is what the file holds under Schulanfang1, HHMM is the
// value read (-1 for none), and Geschrieben is what BPVUhrzeitText makes of that value.
struct UhrzeitFall {
    const char* Name;
    const char* Text;
    int HHMM;
    const char* Geschrieben;
};

class BPVUhrzeit : public ::testing::TestWithParam<UhrzeitFall> {};

TEST_P(BPVUhrzeit, LesenUndSchreiben) {
    const UhrzeitFall& f = GetParam();
    TempOrdner ordner;
    ordner.Schreiben("S.csv", std::string("Schulname;Schulanfang1\r\nX;") + f.Text + "\r\n");
    TBPVSchulen schulen;
    schulen.LoadFromFile(ordner.Text() + "S.csv");
    ASSERT_EQ(schulen.Count(), 1);
    EXPECT_EQ(schulen.Items(0)->Schulanfang1, f.HHMM);
    EXPECT_EQ(BPVUhrzeitText(schulen.Items(0)->Schulanfang1), f.Geschrieben);
}

// Seconds and surrounding spaces are dropped, so " 7:45:59 " gives 745. 0:00 counts as no time,
// like the empty field. 7.45 with a dot is unreadable. Hours past 24 wrap, so 25:10 gives 110, and
// a bare number is hours, so 13 gives 1300.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BPVUhrzeit,
    ::testing::Values(UhrzeitFall{"ViertelVorAcht", "07:45", 745, "07:45:00"},
                      UhrzeitFall{"MitSekunden", " 7:45:59 ", 745, "07:45:00"},
                      UhrzeitFall{"Mitternacht", "0:00", -1, ""}, UhrzeitFall{"Leer", "", -1, ""},
                      UhrzeitFall{"Unlesbar", "7.45", -1, ""},
                      UhrzeitFall{"UeberVierundzwanzig", "25:10", 110, "01:10:00"},
                      UhrzeitFall{"NurStunden", "13", 1300, "13:00:00"}),
    [](const auto& info) { return std::string(info.param.Name); });

// One row of the duration table: the same Text goes into Pufferzeit and into the walk minutes of
// stop 6 (HstGehmin[5]), which shows that both columns parse alike.
struct DauerFall {
    const char* Name;
    const char* Text;
    int Minuten;
    const char* Geschrieben;
};

class BPVDauer : public ::testing::TestWithParam<DauerFall> {};

TEST_P(BPVDauer, PufferzeitUndGehminuten) {
    const DauerFall& f = GetParam();
    TempOrdner ordner;
    ordner.Schreiben("S.csv", std::string("Pufferzeit;Hst6 Gehmin\r\n") + f.Text + ";" + f.Text + "\r\n");
    TBPVSchulen schulen;
    schulen.LoadFromFile(ordner.Text() + "S.csv");
    ASSERT_EQ(schulen.Count(), 1);
    EXPECT_EQ(schulen.Items(0)->Pufferzeit, f.Minuten);
    EXPECT_EQ(schulen.Items(0)->HstGehmin[5], f.Minuten);
    EXPECT_EQ(BPVMinutenText(f.Minuten), f.Geschrieben);
}

// A bare number is hours here too, so "10" gives 600 minutes, written 10:00:00. In 0:10:30 the 30
// seconds fall away, giving 10. Unreadable text gives 0, written 00:00:00 rather than left empty
// as a missing clock time is.
INSTANTIATE_TEST_SUITE_P(Faelle, BPVDauer,
                         ::testing::Values(DauerFall{"MitSekunden", "00:10:00", 10, "00:10:00"},
                                           DauerFall{"StundeMinute", "0:10", 10, "00:10:00"},
                                           DauerFall{"ZahlSindStunden", "10", 600, "10:00:00"},
                                           DauerFall{"Gerundet", "0:10:30", 10, "00:10:00"},
                                           DauerFall{"Unlesbar", "zehn", 0, "00:00:00"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Seven columns in a mixed order, one of them unknown to the class: values land by name, not by
// position, and the unknown column is ignored.
TEST(BPVSchulen, SpaltenInBeliebigerFolgeUndUnbekannteSpalten) {
    TempOrdner ordner;
    ordner.Schreiben("S.csv",
                     "Hst2 ASS;Unbekannt;Hst2 Name;Schulende2;Schulort;Hst2 Gehmin;Aktiv\r\n"
                     "4711;x;\"Markt; Nord\";13:05;Rabenwald;0:07;7\r\n"
                     "zwölf;;;;;;\r\n");
    TBPVSchulen schulen;
    schulen.LoadFromFile(ordner.Text() + "S.csv");
    ASSERT_EQ(schulen.Count(), 2);
    const TBPVSchule& s = *schulen.Items(0);
    EXPECT_EQ(s.HstASS[1], 4711);
    // The quoted field keeps its semicolon and loses its quotes, so quoting protects the
    // separator.
    EXPECT_EQ(s.HstName[1], "Markt; Nord");
    EXPECT_EQ(s.Schulende2, 1305);
    EXPECT_EQ(s.Schulort, "Rabenwald");
    EXPECT_EQ(s.HstGehmin[1], 7);
    // A 7 in Aktiv reads as active, not only a 1.
    EXPECT_TRUE(s.Aktiv);
    EXPECT_EQ(schulen.Items(1)->HstASS[1], 0);  // no integer: the default stays
}

TEST(BPVSchulen, KopierenVergleichenUndFremdeKlasse) {
    TBPVSchule a, b;
    a.Schulname = "Gesamtschule";
    a.HstGehmin[3] = 4;
    a.Schulende3 = 1415;
    a.Aktiv = false;
    // b is a default school, so the four fields set on a make them differ; Assign then copies
    // everything Equals compares.
    EXPECT_FALSE(a.Equals(b));
    b.Assign(a);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(b.Schulende3, 1415);

    TBPVSchulerRec schuler;
    b.Assign(schuler);  // another class leaves the school as it is
    EXPECT_TRUE(a.Equals(b));
    // Unlike Assign, Equals does not accept another class: it throws EConvertError naming both
    // classes, and FAIL catches a normal return.
    try {
        a.Equals(schuler);
        FAIL() << "kein Fehler";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, "TBPVSchulerRec kann nicht mit TBPVSchule verglichen werden");
    }
}

TEST(BPVSchulen, NameOderHaltestellenVerschieden) {
    TBPVSchule a, b;
    a.Schulname = b.Schulname = "Grundschule";
    b.Schulort = "Anderswo";
    b.Pufferzeit = 20;
    b.Schulanfang1 = 800;
    EXPECT_FALSE(a.NameOderHaltestellenVerschieden(b));  // place, buffer and times do not count
    // Each pass starts c as a copy of a and changes one field of one stop, so each of the three
    // fields of every stop is shown to count on its own.
    for (int k = 0; k < TBPVSchule::HaltestellenAnzahl; ++k) {
        TBPVSchule c;
        c.Assign(a);
        c.HstGehmin[static_cast<std::size_t>(k)] = 3;
        EXPECT_TRUE(a.NameOderHaltestellenVerschieden(c)) << k;
        c.Assign(a);
        c.HstASS[static_cast<std::size_t>(k)] = 9;
        EXPECT_TRUE(a.NameOderHaltestellenVerschieden(c)) << k;
        c.Assign(a);
        c.HstName[static_cast<std::size_t>(k)] = "Markt";
        EXPECT_TRUE(a.NameOderHaltestellenVerschieden(c)) << k;
    }
    // The name comparison is case-sensitive: "grundschule" differs from "Grundschule".
    b.Schulname = "grundschule";
    EXPECT_TRUE(a.NameOderHaltestellenVerschieden(b));
}

TEST(BPVSchulen, IndexVonNameExaktUndErster) {
    TBPVSchulen schulen;
    for (const char* name : {"Realschule", "Gymnasium", "Gymnasium"}) {
        auto s = std::make_unique<TBPVSchule>(0, &schulen);
        s->Schulname = name;
        schulen.Add(std::move(s));
    }
    // The whole name must match exactly, case included; the first of two duplicates wins (1, not
    // 2), and no match gives -1. SchuleVonName returns the list's own item pointer, or nullptr.
    EXPECT_EQ(schulen.IndexVonName("Gymnasium"), 1);
    EXPECT_EQ(schulen.IndexVonName("gymnasium"), -1);
    EXPECT_EQ(schulen.SchuleVonName("Realschule"), schulen.Items(0));
    EXPECT_EQ(schulen.SchuleVonName("Hauptschule"), nullptr);
}

// The names of the schools in list order.
std::vector<std::string> Namen(const TBPVSchulen& schulen) {
    std::vector<std::string> namen;
    for (int i = 0; i < schulen.Count(); ++i) namen.push_back(schulen.Items(i)->Schulname);
    return namen;
}

TEST(BPVSchulen, SpaltenCodesUndSortierungen) {
    // Editor column 1 maps to code 3, column 2 to code 1 and column 3 to code 2; any other column
    // has no sort and gives 0.
    EXPECT_EQ(TBPVSchulen::SortierungVonSpalte(1), 3);
    EXPECT_EQ(TBPVSchulen::SortierungVonSpalte(2), 1);
    EXPECT_EQ(TBPVSchulen::SortierungVonSpalte(3), 2);
    EXPECT_EQ(TBPVSchulen::SortierungVonSpalte(0), 0);
    EXPECT_EQ(TBPVSchulen::SortierungVonSpalte(4), 0);

    TBPVSchulen schulen;
    struct {
        const char* Name;
        const char* Ort;
        bool Aktiv;
    } const daten[] = {{"Cäcilienschule", "Bergheim", true}, {"adam-Riese-Schule", "Zell", false},
                       {"Berufsschule", "Bergheim", false}, {"Zentralschule", "Au", true}};
    for (const auto& d : daten) {
        auto s = std::make_unique<TBPVSchule>(0, &schulen);
        s->Schulname = d.Name;
        s->Schulort = d.Ort;
        s->Aktiv = d.Aktiv;
        schulen.Add(std::move(s));
    }
    // Sortierung starts at 0 and afterwards holds the last code passed to Sortieren, whether or
    // not the code is known.
    EXPECT_EQ(schulen.Sortierung, 0);
    schulen.Sortieren(1);  // "a" counts as "A"
    EXPECT_EQ(Namen(schulen), (std::vector<std::string>{"adam-Riese-Schule", "Berufsschule", "Cäcilienschule",
                                                        "Zentralschule"}));
    // Code 2 sorts by place and breaks the Bergheim tie by name, so Berufsschule comes before
    // Cäcilienschule; Au and Zell take the ends.
    schulen.Sortieren(2);
    EXPECT_EQ(Namen(schulen), (std::vector<std::string>{"Zentralschule", "Berufsschule", "Cäcilienschule",
                                                        "adam-Riese-Schule"}));
    schulen.Sortieren(3);  // inactive first
    // Within the two inactive and the two active schools the name decides, which here gives the
    // same order as code 1.
    EXPECT_EQ(Namen(schulen), (std::vector<std::string>{"adam-Riese-Schule", "Berufsschule", "Cäcilienschule",
                                                        "Zentralschule"}));
    // A negative known code reverses the whole ascending order, tie-breaks included.
    schulen.Sortieren(-3);
    EXPECT_EQ(Namen(schulen), (std::vector<std::string>{"Zentralschule", "Cäcilienschule", "Berufsschule",
                                                        "adam-Riese-Schule"}));
    EXPECT_EQ(schulen.Sortierung, -3);
    schulen.Sortieren(9);  // unknown: the order stays
    EXPECT_EQ(Namen(schulen), (std::vector<std::string>{"Zentralschule", "Cäcilienschule", "Berufsschule",
                                                        "adam-Riese-Schule"}));
    EXPECT_EQ(schulen.Sortierung, 9);
    schulen.Sortieren(-9);  // unknown but negative: reversed
    EXPECT_EQ(Namen(schulen), (std::vector<std::string>{"adam-Riese-Schule", "Berufsschule", "Cäcilienschule",
                                                        "Zentralschule"}));
}

// BPVTextVergleich folds case only for A to Z, and other bytes compare by their code, so ä and Ä
// stay different. A text that is a prefix of another sorts first, so "Ab" comes before "abc".
TEST(BPVListenFelder, TextVergleichNurAbisZOhneGrossKlein) {
    EXPECT_EQ(BPVTextVergleich("abc", "ABC"), 0);
    EXPECT_NE(BPVTextVergleich("ä", "Ä"), 0);
    EXPECT_LT(BPVTextVergleich("Ab", "abc"), 0);
    EXPECT_GT(BPVTextVergleich("b", "A"), 0);
    EXPECT_GT(BPVTextVergleich("ä", "z"), 0);  // by code beyond the ASCII letters
}

}  // namespace
