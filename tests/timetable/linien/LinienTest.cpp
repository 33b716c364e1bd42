// The line list LINIEN.LST: reading, lookups, line orders, temporary footpath lines and the operators of
// the lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/listen/IntegerList.h"
#include "foundation/system/Fehler.h"
#include "foundation/text/Codepage.h"
#include "tests/common/TempOrdner.h"
#include "timetable/grund/LinienName.h"
#include "timetable/linien/Linien.h"

namespace {

// A line list read from the given file text (record lines joined by CR LF).
class LinienTest : public ::testing::Test {
protected:
    // Each call overwrites LISTEN/LINIEN.LST in the temporary folder and loads it again, so a
    // later call replaces what an earlier one loaded. Load gets a path with backslashes built on
    // ordner.Text(), so that text must end in a separator.
    void Laden(const std::string& inhalt) {
        ordner.Schreiben("LISTEN/LINIEN.LST", inhalt);
        liste.Load(ordner.Text() + "LISTEN\\LINIEN.LST");
    }
    // The line names in the order of an index.
    std::vector<std::string> Reihenfolge(const TIntegerList& index) const {
        std::vector<std::string> namen;
        // Each index entry is a record position for GetLinie, so the result lists the names in the
        // order the index holds.
        for (const std::int32_t pos : index) namen.push_back(liste.GetLinie(pos)->LINIE);
        return namen;
    }

    TempOrdner ordner;
    TLinienliste liste;
};

// The texts of a string list joined by "|".
std::string LinienVerbunden(const TMyStringList& liste) {
    std::string text;
    // Empty entries stay visible, so a list of "1", "" and "N1" gives "1||N1".
    for (int i = 0; i < liste.Count(); ++i) text += (i ? "|" : "") + liste[i];
    return text;
}

// Ten columns in this order; the write-back test expects WriteFields to give the values in this
// same order.
const std::string kLinienKopf = "LINIE;EXTLIN;ALIASLIN;VMITTEL;DEAK;KURZVERL;FARBE;FARBE2;FORM;SPECSYMB\r\n";

TEST_F(LinienTest, LaedtSpaltenUndNummeriertInDateiReihenfolge) {
    // The leading "%" line is not counted as a record, since three records result. KURZVERL is
    // stored in the DOS code page and read back as the Windows text.
    Laden("% Linienliste\r\n" + kLinienKopf + "S1;S 1;'S1X S1Y';2;0;" + AnsiZuOem("Bahnhof - Brücke") +
          ";3;4;5;17\r\n"
          "105;;;11;;;;;;\r\n"
          "N1;;;12;1;;;;;\r\n");
    ASSERT_EQ(liste.Count(), 3);
    const TLinienlisteRec* s1 = liste.GetLinie(0);
    // Nr is the record's 0-based position in the file.
    EXPECT_EQ(s1->Nr, 0);
    EXPECT_EQ(s1->LINIE, "S1");
    EXPECT_EQ(s1->EXTLIN, "S 1");
    EXPECT_EQ(s1->ALIASLIN.GetSpaceText(), "S1X S1Y");
    EXPECT_EQ(s1->VMITTEL, 2);
    // DEAK 0 leaves the line active; DEAK 1 (line N1) deactivates it.
    EXPECT_TRUE(s1->Aktiv);
    EXPECT_EQ(s1->KURZVERL, "Bahnhof - Brücke");
    EXPECT_EQ(s1->FARBE, 3);
    EXPECT_EQ(s1->FARBE2, 4);
    EXPECT_EQ(s1->FORM, 5);
    EXPECT_EQ(s1->SPECSYMB, 17);

    // Empty numeric columns keep the defaults; an empty EXTLIN becomes the name.
    const TLinienlisteRec* bus = liste.GetLinie(1);
    EXPECT_EQ(bus->Nr, 1);
    EXPECT_EQ(bus->EXTLIN, "105");
    // The defaults of an empty column: FARBE 8, FARBE2 15, FORM 0, SPECSYMB -1.
    EXPECT_EQ(bus->FARBE, 8);
    EXPECT_EQ(bus->FARBE2, 15);
    EXPECT_EQ(bus->FORM, 0);
    EXPECT_EQ(bus->SPECSYMB, -1);
    EXPECT_EQ(liste.GetLinie(2)->Nr, 2);
    EXPECT_FALSE(liste.GetLinie(2)->Aktiv);
    // MaxNummer is the highest Nr, here 2 for three records numbered 0 to 2.
    EXPECT_EQ(liste.MaxNummer(), 2);
}

TEST_F(LinienTest, OhneEXTLINSpalteIstDieOeffentlicheNummerDerName) {
    // The header has no EXTLIN column at all, unlike the empty EXTLIN values of the test above.
    Laden("LINIE;VMITTEL\r\n12;11\r\nS3;2\r\n");
    ASSERT_EQ(liste.Count(), 2);
    EXPECT_EQ(liste.GetLinie(0)->EXTLIN, "12");
    EXPECT_EQ(liste.GetLinie(1)->EXTLIN, "S3");
}

TEST_F(LinienTest, VerkehrsmittelUndDeaktivierungAusDenSpalten) {
    struct Fall {
        const char* vmittel;
        const char* deak;
        int erwartetVM;
        bool erwartetAktiv;
    };
    // VMITTEL keeps only one byte, and codes above 14 fall back to 11. For example 259 is 256 + 3
    // and gives 3, and -1 gives 255, which becomes 11. Any DEAK integer other than 0 deactivates
    // the line, negatives too; an empty DEAK keeps it active.
    const Fall faelle[] = {
        {"15", "x", 11, true},   // beyond the mode codes; DEAK no integer keeps the line active
        {"-1", "2", 11, false},  // low byte 255
        {"x", "0", 11, true},    // no integer keeps the default
        {"259", "", 3, true},    // kept in one byte: 259 is 3
        {"14", "1", 14, false}, {"0", "-1", 0, false},
    };
    // Each case loads a file of its own, so Count is 1 again every time.
    for (const Fall& f : faelle) {
        // A column that holds no integer keeps its default; the line stays and is reported afterwards.
        const bool unlesbar = std::string(f.vmittel) == "x" || std::string(f.deak) == "x";
        try {
            Laden(std::string("LINIE;VMITTEL;DEAK\r\nL;") + f.vmittel + ";" + f.deak + "\r\n");
            EXPECT_FALSE(unlesbar) << f.vmittel << " " << f.deak;
        } catch (const EInOutError& e) {
            EXPECT_TRUE(unlesbar) << e.Message;
            EXPECT_NE(e.Message.find("LINIEN.LST"), std::string::npos) << e.Message;
            EXPECT_NE(e.Message.find("Zeile 2"), std::string::npos) << e.Message;
        }
        ASSERT_EQ(liste.Count(), 1);
        EXPECT_EQ(liste.GetLinie(0)->VMITTEL, f.erwartetVM) << f.vmittel;
        EXPECT_EQ(liste.GetLinie(0)->Aktiv, f.erwartetAktiv) << f.deak;
    }
}

TEST_F(LinienTest, SchreibtJedeSpalteAlsText) {
    Laden(kLinienKopf + "N1;N 1;'A B';12;1;Nacht;3;4;5;6\r\n");
    TMyStringList werte;
    // liste.Header is the column list read from the file. ALIASLIN comes back as space text
    // without its quotes.
    liste.GetLinie(0)->WriteFields(werte, liste.Header);
    EXPECT_EQ(LinienVerbunden(werte), "N1|N 1|A B|12|1|Nacht|3|4|5|6");
    TMyStringList kopf;
    kopf.SetSemicolonText("DEAK;UNBEKANNT;LINIE");
    // WriteFields replaces the contents of werte instead of appending to them. Each column follows
    // the given header, and an unknown column gives an empty value.
    liste.GetLinie(0)->WriteFields(werte, kopf);
    EXPECT_EQ(LinienVerbunden(werte), "1||N1");
}

TEST_F(LinienTest, NachschlagenNachNamen) {
    // The records are not in name order, so a lookup cannot simply search the file order.
    Laden(kLinienKopf +
          "S1;;;2;;Bahn;;;;\r\n105;;;11;;;;;;\r\nN1;;;12;;;;;;\r\nF1;;;14;;;;;;\r\nA;;;7;;;;;;\r\n");
    // The binary search agrees with the linear one for every name and for names that are absent.
    for (const char* name : {"S1", "105", "N1", "F1", "A", "s1", "", "0", "ZZZ", "105H"}) {
        // Absent names, including a lowercase variant, the empty name and "105H", give the same
        // result from both searches.
        EXPECT_EQ(liste.IndexOf(name), liste.IndexOfLinear(name)) << name;
    }
    EXPECT_EQ(liste.IndexOf("N1"), 2);
    EXPECT_EQ(liste.IndexOf("s1"), -1);  // case-sensitive
    EXPECT_TRUE(liste.Contains("A"));
    // FindLinie hands out the stored record itself, the same pointer as GetLinie.
    EXPECT_EQ(liste.FindLinie("105"), liste.GetLinie(1));
    EXPECT_EQ(liste.FindLinie("999"), nullptr);

    EXPECT_EQ(liste.Verkehrsmittel("S1"), 2);
    // Unknown lines count as mode 11 and have an empty Kurzverlauf. ExterneLinie returns an
    // unknown name unchanged, and a known line's public number ("105") otherwise.
    EXPECT_EQ(liste.Verkehrsmittel("999"), 11);
    EXPECT_TRUE(liste.IstNachtbus("N1"));
    EXPECT_FALSE(liste.IstNachtbus("105"));
    EXPECT_TRUE(liste.IstFussweg("F1"));
    EXPECT_EQ(liste.Kurzverlauf("S1"), "Bahn");
    EXPECT_EQ(liste.Kurzverlauf("999"), "");
    EXPECT_EQ(liste.ExterneLinie("105"), "105");
    EXPECT_EQ(liste.ExterneLinie("999X"), "999X");
    // A known line has an operator list even when none was read; an unknown line has none.
    EXPECT_NE(liste.VerkehrsunternehmenDerLinie("S1"), nullptr);
    EXPECT_EQ(liste.VerkehrsunternehmenDerLinie("999"), nullptr);
}

TEST_F(LinienTest, LeereListe) {
    // Before any Load, MaxNummer is -1 and lookups fail, with mode 11 as for any unknown line.
    EXPECT_EQ(liste.MaxNummer(), -1);
    EXPECT_EQ(liste.IndexOf("1"), -1);
    EXPECT_EQ(liste.Verkehrsmittel("1"), 11);
}

TEST_F(LinienTest, NeuesLadenErsetztDenInhalt) {
    Laden("LINIE\r\nA\r\nB\r\n");
    Laden("LINIE\r\nC\r\n");
    ASSERT_EQ(liste.Count(), 1);
    EXPECT_EQ(liste.IndexOf("A"), -1);
    EXPECT_EQ(liste.IndexOf("C"), 0);
}

TEST_F(LinienTest, FehlendeDateiGibtEinenEinAusgabefehler) {
    // Load of a missing file throws EInOutError.
    EXPECT_THROW(liste.Load(ordner.Text() + "LISTEN\\FEHLT.LST"), EInOutError);
}

TEST_F(LinienTest, NumerischeUndAlphabetischeReihenfolge) {
    // File order: 9A, 10, S1 (a lower mode), 9, N3.
    Laden("LINIE;VMITTEL\r\n9A;11\r\n10;11\r\nS1;2\r\n9;11\r\nN3;12\r\n");
    using V = std::vector<std::string>;
    // The standard order is the file order, that is by Nr.
    EXPECT_EQ(Reihenfolge(*liste.SortierIndex()), (V{"9A", "10", "S1", "9", "N3"}));

    liste.SetLinienSortierung(TLinienliste::SortierungNumerisch);
    // The numeric order sorts by mode first: S1 (mode 2) leads and N3 (mode 12) comes last. Within
    // mode 11 it goes by number, so 9 comes before 10, and 9A only after 10.
    EXPECT_EQ(Reihenfolge(*liste.SortierIndex()), (V{"S1", "9", "10", "9A", "N3"}));
    EXPECT_LT(liste.VergleicheNachSortierung("9", "10"), 0);
    // Direction letters are stripped before comparing, and "10" stands before "9A" in the numeric
    // index.
    EXPECT_LT(liste.VergleicheNachSortierung("10H", "9A"), 0);

    liste.SetLinienSortierung(TLinienliste::SortierungAlphabetisch);
    // The alphabetical order also goes by mode first, then by text, where "10" < "9" < "9A".
    EXPECT_EQ(Reihenfolge(*liste.SortierIndex()), (V{"S1", "10", "9", "9A", "N3"}));
    EXPECT_GT(liste.VergleicheNachSortierung("9", "10"), 0);

    liste.SetLinienSortierung(7);  // any other value: the standard order
    EXPECT_EQ(Reihenfolge(*liste.SortierIndex()), (V{"9A", "10", "S1", "9", "N3"}));
    // Back in file order, 9 (Nr 3) follows 10 (Nr 1).
    EXPECT_GT(liste.VergleicheNachSortierung("9", "10"), 0);
    // The name lookups stay right whatever the order.
    EXPECT_EQ(liste.IndexOf("9"), 3);
}

TEST_F(LinienTest, GleicheOeffentlicheNummerFolgtDerDateiReihenfolge) {
    Laden("LINIE;EXTLIN\r\nB;7\r\nA;7\r\n");
    liste.SetLinienSortierung(TLinienliste::SortierungNumerisch);
    // Both lines have public number 7, so Nr decides: B is Nr 0 and A is Nr 1, so A sorts after B.
    EXPECT_GT(liste.VergleicheNachSortierung("A", "B"), 0);
}

TEST_F(LinienTest, UnbekannteLinienKommenZuletzt) {
    Laden("LINIE\r\n20\r\n10\r\n");
    struct Fall {
        const char* a;
        const char* b;
        int erwartet;
    };
    const Fall faelle[] = {
        {"20", "10", -1},   // by Nr: 20 stands first in the file
        {"10R", "20H", 1},  // direction letters are stripped
        {"99", "10", 1},   {"10", "99", -1}, {"98", "99", 0}, {"10", "10", 0},
    };
    for (const Fall& f : faelle) {
        const int c = liste.VergleicheNachNummer(f.a, f.b);
        // (c > 0) - (c < 0) reduces any comparison result to -1, 0 or 1.
        EXPECT_EQ((c > 0) - (c < 0), f.erwartet) << f.a << " / " << f.b;
        const int s = liste.VergleicheNachSortierung(f.a, f.b);
        EXPECT_EQ((s > 0) - (s < 0), f.erwartet) << f.a << " / " << f.b;
    }
}

TEST(LinienNamen, OhneRichtungWieLinieOhneRichtung) {
    // Covers the edge inputs: lowercase h, a bare direction letter, a doubled letter, the empty
    // name and a name with a space.
    for (const char* name : {"12H", "12R", "12h", "12", "", "H", "RR", "S 1R"})
        EXPECT_EQ(TLinienliste::OhneRichtung(name), LinieOhneRichtung(name)) << name;
}

TEST_F(LinienTest, LinienSortierenNachNummer) {
    Laden("LINIE\r\n30\r\n10\r\n20\r\n");
    TMyStringList linien;
    linien.SetSemicolonText("99;20H;10;30R;77");
    liste.LinienSortieren(linien);
    // Known lines come by Nr: 30R (0), 10 (1), 20H (2). The unknown 99 and 77 follow in their
    // input order.
    EXPECT_EQ(LinienVerbunden(linien), "30R|10|20H|99|77");

    TMyStringList eine;
    eine.Add("99");
    // A single entry, even an unknown one, stays as it is.
    liste.LinienSortieren(eine);
    EXPECT_EQ(LinienVerbunden(eine), "99");
}

TEST_F(LinienTest, HinzufuegenUndEntfernenHaltenDieIndizes) {
    Laden("LINIE\r\nM\r\nC\r\nX\r\n");
    auto neu = std::make_unique<TLinienlisteRec>();
    neu->LINIE = "A";
    neu->Nr = 10;
    // The new record is appended at the old Count, position 3, and keeps the Nr set by the caller.
    // MaxNummer follows it to 10.
    const int pos = liste.LinieHinzufugen(std::move(neu));
    EXPECT_EQ(pos, 3);
    // Name lookups find the appended "A", which comes first in name order though it sits last in
    // the file.
    for (const char* name : {"A", "C", "M", "X"}) EXPECT_EQ(liste.IndexOf(name), liste.IndexOfLinear(name));
    EXPECT_EQ(liste.MaxNummer(), 10);

    liste.LinieEntfernen("C");
    // Removing an absent name changes nothing.
    liste.LinieEntfernen("fehlt");
    ASSERT_EQ(liste.Count(), 3);
    EXPECT_EQ(liste.IndexOf("C"), -1);
    for (const char* name : {"A", "M", "X"}) EXPECT_EQ(liste.IndexOf(name), liste.IndexOfLinear(name));
    // The sort index shrinks along with the records.
    EXPECT_EQ(liste.SortierIndex()->Count(), 3);
}

TEST_F(LinienTest, TemporaererFussweg) {
    Laden("LINIE;VU\r\n10\r\n20\r\n");
    // The new footpath gets Nr MaxNummer + 1, here 2, mode 14 and a fixed KURZVERL, and counts as
    // active.
    liste.TemporarenFusswegAnlegen("F998");
    const TLinienlisteRec* f998 = liste.FindLinie("F998");
    ASSERT_NE(f998, nullptr);
    EXPECT_EQ(f998->Nr, 2);
    EXPECT_EQ(f998->EXTLIN, "F998");
    EXPECT_EQ(f998->VMITTEL, 14);
    EXPECT_TRUE(f998->Aktiv);
    EXPECT_EQ(f998->KURZVERL, "Temporärer Fußweg");
    EXPECT_TRUE(liste.IstFussweg("F998"));

    // A name with direction letter keeps it as its key; its public number loses it.
    liste.TemporarenFusswegAnlegen("F999R");
    EXPECT_EQ(liste.FindLinie("F999R")->EXTLIN, "F999");

    // Created again: the record keeps its place and gets the next number, which the orders follow.
    TLinienlisteRec* alt = liste.FindLinie("F998");
    alt->Verkehrsunternehmen.Add("VU1");
    alt->VMITTEL = 3;
    EXPECT_EQ(liste.TemporarenFusswegAnlegen("F998"), alt);
    EXPECT_EQ(liste.IndexOf("F998"), 2);
    // F999R took Nr 3, so recreating F998 gives it 3 + 1 = 4. Its mode goes back to 14 and its
    // operators are cleared.
    EXPECT_EQ(alt->Nr, 4);
    EXPECT_EQ(alt->VMITTEL, 14);
    EXPECT_TRUE(alt->Verkehrsunternehmen.IsEmpty());
    EXPECT_GT(liste.VergleicheNachNummer("F998", "20"), 0);
    EXPECT_LT(liste.VergleicheNachNummer("20", "F998"), 0);
    // The sort index follows the new numbers: 10 (0), 20 (1), F999R (3), F998 (4).
    EXPECT_EQ(Reihenfolge(*liste.SortierIndex()), (std::vector<std::string>{"10", "20", "F999R", "F998"}));

    liste.LinieEntfernen("F998");
    liste.LinieEntfernen("F999R");
    EXPECT_EQ(liste.Count(), 2);
    // Once it is removed, F998 is unknown again and gets mode 11.
    EXPECT_EQ(liste.Verkehrsmittel("F998"), 11);
}

TEST_F(LinienTest, BetreiberDerLinienAusLINVU) {
    Laden("LINIE\r\n10\r\n20\r\n30\r\n");
    // This operator is set before reading; it is gone afterwards, so reading LINVU.LST first
    // clears every line's operators.
    liste.GetLinie(2)->Verkehrsunternehmen.Add("ALT");
    ordner.Schreiben("LISTEN/LINVU.LST", "LINIE;VU\r\n10;VU1\r\n20;VU1,VU2\r\n10;'VU 3' VU4\r\n99;VU9\r\n");
    liste.LinienVUEinlesen(ordner.Text() + "LISTEN\\LINVU.LST");
    EXPECT_EQ(LinienVerbunden(*liste.VerkehrsunternehmenDerLinie("10")), "VU 3|VU4");
    EXPECT_EQ(LinienVerbunden(*liste.VerkehrsunternehmenDerLinie("20")), "VU1|VU2");
    EXPECT_TRUE(liste.VerkehrsunternehmenDerLinie("30")->IsEmpty());
    EXPECT_EQ(liste.Count(), 3);
}

TEST_F(LinienTest, LINVUImDOSZeichensatz) {
    Laden("LINIE\r\nLinie Süd\r\n");
    // LINVU.LST is also written in the DOS code page, and both the line name and the operator are
    // converted on reading.
    ordner.Schreiben("LISTEN/LINVU.LST", "LINIE;VU\r\n" + AnsiZuOem("Linie Süd;Müller") + "\r\n");
    liste.LinienVUEinlesen(ordner.Text() + "LISTEN\\LINVU.LST");
    EXPECT_EQ(LinienVerbunden(*liste.VerkehrsunternehmenDerLinie("Linie Süd")), "Müller");
    EXPECT_THROW(liste.LinienVUEinlesen(ordner.Text() + "LISTEN\\FEHLT.LST"), EInOutError);
}

}  // namespace
