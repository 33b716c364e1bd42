// Operators (VUNTERN.LST), the line-operator table (LINVU.LST) and the operator lines of stop timetables
// (HSTPVULIN.TXT).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/system/Fehler.h"
#include "foundation/text/Codepage.h"
#include "tests/common/TempOrdner.h"
#include "timetable/linien/Betreiber.h"
#include "timetable/linien/Linien.h"

namespace {

// Joins the entries with "|" so that a list can be compared as one string. For example, {"Bus
// Süd", "ÖPNV"} gives "Bus Süd|ÖPNV", and an empty list gives "".
std::string Verbunden(const TMyStringList& liste) {
    std::string text;
    for (int i = 0; i < liste.Count(); ++i) text += (i ? "|" : "") + liste[i];
    return text;
}

// Header row with the nine column names. VULaden puts it in front of the rows, so each test passes
// only data rows.
const std::string kVUKopf = "VU;ABK;NAME;STRASSE;ORT;TEL;FAX;EMAIL;WWW\r\n";

class BetreiberTest : public ::testing::Test {
protected:
    // Writes the file in the DOS code page, as the table keeps it, and loads it.
    void VULaden(const std::string& ansiZeilen) {
        // The header and the rows are converted to the DOS code page together, so the umlauts in
        // the test data reach Load in the encoding the table reads.
        ordner.Schreiben("LISTEN/VUNTERN.LST", AnsiZuOem(kVUKopf + ansiZeilen));
        vus.Load(ordner.Text() + "LISTEN\\VUNTERN.LST");
    }
    // Lists the VU code of each record in the table's iteration order. Every record is cast to
    // TVerkehrsunternehmen, so this is only for tables that hold that record type.
    std::vector<std::string> Codes(const TQDSTabelle& tabelle) const {
        std::vector<std::string> codes;
        for (const TQDSRec* rec : tabelle) codes.push_back(static_cast<const TVerkehrsunternehmen*>(rec)->VU);
        return codes;
    }

    TempOrdner ordner;
    TVerkehrsunternehmenListe vus;
};

// The rows are written as VB, AB, MK, and the table comes back as AB, MK, VB, so IndexOfVU("MK")
// is 1 and GetVU(0) is the AB row. Lookup is case-sensitive: "mk" gives -1. An unknown code gives
// nullptr from FindVU.
TEST_F(BetreiberTest, LaedtImDOSZeichensatzUndSortiertNachKuerzel) {
    VULaden("VB;VB;Verkehrsbetriebe Süd;;;;;;\r\nAB;A;Autobus Ärger;;;;;;\r\nMK;M;Müller;;;;;;\r\n");
    using V = std::vector<std::string>;
    EXPECT_EQ(Codes(vus), (V{"AB", "MK", "VB"}));
    EXPECT_EQ(vus.FindVU("VB")->NAME, "Verkehrsbetriebe Süd");
    EXPECT_EQ(vus.IndexOfVU("MK"), 1);
    EXPECT_EQ(vus.IndexOfVU("mk"), -1);
    EXPECT_EQ(vus.FindVU("XX"), nullptr);
    EXPECT_EQ(vus.GetVU(0)->NAME, "Autobus Ärger");

    // Saving writes the DOS code page again.
    vus.Save(ordner.Text() + "LISTEN\\NEU.LST");
    // The saved file is searched for the DOS-converted "Müller", which shows that Save converts
    // the text back. A file that does not exist makes Load throw EInOutError.
    EXPECT_NE(ordner.Lesen("LISTEN/NEU.LST").find(AnsiZuOem("Müller")), std::string::npos);
    EXPECT_THROW(vus.Load(ordner.Text() + "LISTEN\\FEHLT.LST"), EInOutError);
}

TEST_F(BetreiberTest, PruefungMeldetFehlendeUndDoppelteKuerzel) {
    // Loading sorts by code, so the records are built here in the order the check is to see.
    const char* codes[] = {"A", "", "B", "A", "A"};
    // Add appends in the given order, so the 1-based record numbers in the messages are 1=A,
    // 2=empty, 3=B, 4=A, 5=A.
    for (const char* code : codes) {
        auto rec = std::make_unique<TVerkehrsunternehmen>();
        rec->VU = code;
        vus.Add(std::move(rec));
    }
    TMyStringList meldungen;
    // "alt" is in the list beforehand. Afterwards only the four new warnings are there, so Check
    // replaces the list and does not append to it.
    meldungen.Add("alt");
    std::vector<TQDSRec*> datensaetze;
    // Three records with code A give one warning per pair: (1,4), (1,5) and (4,5). Together with
    // the missing code in record 2, the messages come in order of their first record number.
    EXPECT_EQ(vus.Check(&meldungen, &datensaetze), 2);
    const std::vector<std::string> erwartet = {
        "Warnung: 1. und 4. Datensatz haben dasselbe Kürzel (#BBBA#bbb).",
        "Warnung: 1. und 5. Datensatz haben dasselbe Kürzel (#BBBA#bbb).",
        "Warnung: 2. Datensatz hat kein internes Kürzel.",
        "Warnung: 4. und 5. Datensatz haben dasselbe Kürzel (#BBBA#bbb).",
    };
    ASSERT_EQ(meldungen.Count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(meldungen[i], erwartet[static_cast<std::size_t>(i)]);
    // One record per message: the later record of each duplicate pair (record 4 is Items(3),
    // record 5 is Items(4)) and the record without a code.
    ASSERT_EQ(datensaetze.size(), 4u);
    EXPECT_EQ(datensaetze[0], vus.Items(3));
    EXPECT_EQ(datensaetze[1], vus.Items(4));
    EXPECT_EQ(datensaetze[2], vus.Items(1));
    EXPECT_EQ(datensaetze[3], vus.Items(4));
    // The virtual check of the table gives the same severity.
    TQDSTabelle& tabelle = vus;
    // A null message list is accepted, and the result is still 2.
    EXPECT_EQ(tabelle.Check(nullptr), 2);
}

TEST_F(BetreiberTest, PruefungOhneBefund) {
    // Two distinct, non-empty codes: nothing to report, so Check gives 0 and clears the list.
    VULaden("A;;;;;;;;\r\nB;;;;;;;;\r\n");
    TMyStringList meldungen;
    meldungen.Add("alt");
    EXPECT_EQ(vus.Check(&meldungen), 0);
    EXPECT_TRUE(meldungen.IsEmpty());
}

TEST_F(BetreiberTest, KontaktTexteUndAbkuerzungen) {
    // An empty table gives an empty contact text.
    EXPECT_EQ(vus.KontaktTexte(), "");
    VULaden("A;AB;Alpha Bus;Weg 1;12345 Ort;0123;;a@b.de;www.a.de\r\nB;BX;Beta;;;;0999;;\r\n");
    // Non-empty fields are joined with "\r". Telephone, fax, e-mail and web get the labels
    // "Telefon: ", "Telefax: ", "E-Mail: " and "Internet: ". Companies are separated by an empty
    // line ("\r\r"). Beta has only the FAX column filled, so it gives just "Telefax: 0999".
    // AbkurzungenText joins the ABK values with spaces.
    EXPECT_EQ(vus.KontaktTexte(),
              "Alpha Bus\rWeg 1\r12345 Ort\rTelefon: 0123\rE-Mail: a@b.de\rInternet: www.a.de\r\r"
              "Beta\rTelefax: 0999");
    EXPECT_EQ(vus.AbkurzungenText(), "AB BX");
}

TEST_F(BetreiberTest, AuswahlKopierenInDerReihenfolgeDerCodes) {
    VULaden("A;;Anton;;;;;;\r\nB;;Berta;;;;;;\r\nC;;Cäsar;;;;;;\r\n");
    TVerkehrsunternehmenListe ziel;
    auto alt = std::make_unique<TVerkehrsunternehmen>();
    alt->VU = "Z";
    ziel.Add(std::move(alt));
    TMyStringList codes;
    // X has no record and is skipped.
    codes.SetSemicolonText("B;X;A");
    // The target ends with only B and A, in the order of the codes rather than the table order.
    // The Z record that was in it before is gone.
    vus.AuswahlKopieren(codes, &ziel);
    using V = std::vector<std::string>;
    EXPECT_EQ(Codes(ziel), (V{"B", "A"}));
    EXPECT_EQ(ziel.GetVU(0)->NAME, "Berta");
    // The target gets its own objects, not the source records.
    EXPECT_NE(ziel.GetVU(0), vus.FindVU("B"));  // a copy
    EXPECT_EQ(ziel.FindVU("A")->NAME, "Anton");
    // With no target, nothing is copied and the source keeps its three records.
    vus.AuswahlKopieren(codes, nullptr);
    EXPECT_EQ(vus.Count(), 3);
}

TEST_F(BetreiberTest, LinienVUZeile) {
    TLinienVerkehrsunternehmenListe tabelle;
    // The "%" line is skipped as a comment. The header puts VU before LINIE. In the VU list, the
    // quoted entry keeps its inner space and the comma separates entries.
    ordner.Schreiben("LISTEN/LINVU.LST", AnsiZuOem("% Kommentar\r\nVU;LINIE\r\n'Bus Süd',ÖPNV;10\r\n"));
    tabelle.Load(ordner.Text() + "LISTEN\\LINVU.LST");
    ASSERT_EQ(tabelle.Count(), 1);
    const TLinienVerkehrsunternehmen* zeile = tabelle.Items(0);
    EXPECT_EQ(zeile->LINIE, "10");
    EXPECT_EQ(Verbunden(zeile->VU), "Bus Süd|ÖPNV");
    EXPECT_EQ(zeile->DisplayText(), "Linie 10");

    // Written back in the declared column order and the DOS code page, and read again unchanged.
    tabelle.Save(ordner.Text() + "LISTEN\\LINVU2.LST");
    // Save writes the columns as LINIE;VU and separates list entries with spaces. It quotes the
    // entry that contains a space, and it writes in the DOS code page.
    EXPECT_EQ(ordner.Lesen("LISTEN/LINVU2.LST"), AnsiZuOem("LINIE;VU\r\n10;'Bus Süd' ÖPNV\r\n"));
    TLinienVerkehrsunternehmenListe wieder;
    wieder.Load(ordner.Text() + "LISTEN\\LINVU2.LST");
    ASSERT_EQ(wieder.Count(), 1);
    EXPECT_TRUE(wieder.Items(0)->Equals(*zeile));
}

TEST_F(BetreiberTest, LinienVUVergleichenUndKopieren) {
    TLinienVerkehrsunternehmen a, b;
    a.LINIE = "10";
    a.VU.SetListText("X Y");
    b.Assign(a);
    EXPECT_TRUE(b.Equals(a));
    // Equals compares the VU lists in order, so the same names in another order differ.
    b.VU.SetListText("Y X");
    EXPECT_FALSE(b.Equals(a));
    b.Assign(a);
    b.LINIE = "11";
    EXPECT_FALSE(b.Equals(a));

    TVerkehrsunternehmen fremd;
    // Comparing with a record of another type throws EConvertError. Its message names both types,
    // and Assign throws the same way.
    try {
        a.Equals(fremd);
        FAIL() << "no conversion error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message,
                  "TQDSVerkehrsunternehmen kann nicht mit TLinienVerkehrsunternehmen verglichen werden");
    }
    EXPECT_THROW(a.Assign(fremd), EConvertError);
}

TEST_F(BetreiberTest, LinienVUTabelle) {
    TLinienVerkehrsunternehmenListe tabelle;
    // An empty table gives nullptr for any index.
    EXPECT_EQ(tabelle.Items(0), nullptr);
    for (const char* linie : {"10", "20", "10", "10"}) {
        auto rec = std::make_unique<TLinienVerkehrsunternehmen>();
        rec->LINIE = linie;
        tabelle.Add(std::move(rec));
    }
    // Index 7 on a four-row table gives the first row.
    EXPECT_EQ(tabelle.Items(7), tabelle.Items(0));  // past the end: the first row
    EXPECT_EQ(tabelle.Items(1)->LINIE, "20");

    TMyStringList meldungen;
    std::vector<TQDSRec*> datensaetze;
    EXPECT_EQ(tabelle.Check(&meldungen, &datensaetze), 2);
    ASSERT_EQ(meldungen.Count(), 3);
    EXPECT_EQ(meldungen[0], "Warnung: 1. und 3. Datensatz haben dieselbe Linie (#BBB10#bbb).");
    EXPECT_EQ(meldungen[1], "Warnung: 1. und 4. Datensatz haben dieselbe Linie (#BBB10#bbb).");
    EXPECT_EQ(meldungen[2], "Warnung: 3. und 4. Datensatz haben dieselbe Linie (#BBB10#bbb).");
    EXPECT_EQ(datensaetze, (std::vector<TQDSRec*>{tabelle.Items(2), tabelle.Items(3), tabelle.Items(3)}));

    TLinienVerkehrsunternehmenListe sauber;
    // A clean table gives 0 and clears the messages left from the previous check.
    EXPECT_EQ(sauber.Check(&meldungen), 0);
    EXPECT_TRUE(meldungen.IsEmpty());
}

TEST_F(BetreiberTest, LinienVUVergleichFolgtDerLinienliste) {
    TLinienliste linien;
    // The line list holds 30 before 10, so its order is not the numeric order.
    ordner.Schreiben("LISTEN/LINIEN.LST", "LINIE\r\n30\r\n10\r\n");
    linien.Load(ordner.Text() + "LISTEN\\LINIEN.LST");
    TLinienVerkehrsunternehmen a, b, c;
    a.LINIE = "10";
    b.LINIE = "30";
    c.LINIE = "99";
    // With no global line list installed, every pair compares equal.
    EXPECT_EQ(TLinienVerkehrsunternehmenListe::LinienVUVergleich(&a, &b), 0);  // no line list
    TLinienliste* vorher = Linienliste;
    Linienliste = &linien;
    EXPECT_GT(TLinienVerkehrsunternehmenListe::LinienVUVergleich(&a, &b), 0);
    EXPECT_LT(TLinienVerkehrsunternehmenListe::LinienVUVergleich(&b, &a), 0);
    EXPECT_LT(TLinienVerkehrsunternehmenListe::LinienVUVergleich(&a, &c), 0);
    // Restores the global list so that later tests do not see this one.
    Linienliste = vorher;
}

TEST_F(BetreiberTest, HaltestellenplanVULinien) {
    THStPlanVULinien tabelle;
    // An empty table finds no row for any line.
    EXPECT_EQ(tabelle.ZeileZurLinie("10"), nullptr);
    ordner.Schreiben("DATA/HSTPVULIN.TXT",
                     "LOGOLINKS;LOGORECHTS;LOGOINFO;TEXTOBEN;TEXTUNTEN;LINIEN\r\n"
                     "Abc;Def;Info;Oben;Unten;10 20\r\n"
                     "Ghi;;;;;'20A',100\r\n");
    // The LINIEN column is a list: "10 20" is split at the space, and "'20A',100" at the comma,
    // with the quotes removed.
    tabelle.Load(ordner.Text() + "DATA\\HSTPVULIN.TXT");
    ASSERT_EQ(tabelle.Count(), 2);
    EXPECT_EQ(tabelle.IndexOfLinie("20"), 0);
    EXPECT_EQ(tabelle.IndexOfLinie("20A"), 1);
    // IndexOfLinie matches whole line names, so "2" finds neither "20" nor "20A".
    EXPECT_EQ(tabelle.IndexOfLinie("2"), -1);  // exact names only
    EXPECT_EQ(tabelle.ZeileZurLinie("100"), tabelle.Items(1));
    const THStPlanVULinie* zeile = tabelle.Items(0);
    // DisplayText is LOGOLINKS and LOGORECHTS joined with "/". After Clear, both are empty and it
    // gives "/".
    EXPECT_EQ(zeile->DisplayText(), "Abc/Def");
    EXPECT_EQ(zeile->LOGOINFO, "Info");
    EXPECT_EQ(zeile->TEXTOBEN, "Oben");
    EXPECT_EQ(zeile->TEXTUNTEN, "Unten");
    // Index 5 on a two-row table gives the first row.
    EXPECT_EQ(tabelle.Items(5), zeile);

    THStPlanVULinie kopie;
    kopie.Assign(*zeile);
    EXPECT_TRUE(kopie.Equals(*zeile));
    kopie.LINIEN.Add("30");
    EXPECT_FALSE(kopie.Equals(*zeile));
    kopie.Assign(*zeile);
    kopie.TEXTUNTEN = "anders";
    EXPECT_FALSE(kopie.Equals(*zeile));
    kopie.Clear();
    EXPECT_TRUE(kopie.LINIEN.IsEmpty());
    EXPECT_EQ(kopie.DisplayText(), "/");
    TLinienVerkehrsunternehmen fremd;
    EXPECT_THROW(kopie.Equals(fremd), EConvertError);

    // Save and Load round-trip both rows, including the quoted "20A", so Equals holds row by row.
    tabelle.Save(ordner.Text() + "DATA\\NEU.TXT");
    THStPlanVULinien wieder;
    wieder.Load(ordner.Text() + "DATA\\NEU.TXT");
    ASSERT_EQ(wieder.Count(), 2);
    EXPECT_TRUE(wieder.Items(0)->Equals(*tabelle.Items(0)));
    EXPECT_TRUE(wieder.Items(1)->Equals(*tabelle.Items(1)));
}

}  // namespace
