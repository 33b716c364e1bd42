// QDS table files: pairing by column name, skipped lines, quoting, the DOS switch, the retry boxes and
// the field conversions.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <array>
#include <csignal>
#include <cmath>
#include <filesystem>
#include <limits>
#include <sstream>

#include "foundation/system/Fehler.h"
#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"
#include "tests/common/DateiGroesseBegrenzt.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "foundation/system/Pfade.h"

namespace {

// A small record with a text, an integer and a text whose apostrophes are removed; its third column has
// an umlaut in its name, so the header shows whether it was converted.
class TTestRec : public TQDSRec {
public:
    // The constructor calls Clear, so a new record starts from the same defaults a short line
    // leaves in place: empty NAME, STAG 7, KUERZEL "x".
    explicit TTestRec(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr) : TQDSRec(tag, tabelle) { Clear(); }
    void Clear() override {
        NAME.clear();
        STAG = 7;
        KUERZEL = "x";
    }
    // Copies only from another TTestRec. Any other class goes to ZuweisungsFehler, which the test
    // further down shows raising EConvertError naming both classes. Felder drives the copy, so a
    // column added there is copied without changing this method.
    void Assign(const TQDSRec& quelle) override {
        const auto* q = dynamic_cast<const TTestRec*>(&quelle);
        if (!q) ZuweisungsFehler(quelle);
        QDSFelderKopieren<TTestRec>(*this, *q, Felder);
    }
    // Any other class goes to VergleichsFehler. Otherwise the comparison runs field by field over
    // Felder.
    bool Equals(const TQDSRec& anderer) const override {
        const auto* a = dynamic_cast<const TTestRec*>(&anderer);
        if (!a) VergleichsFehler(anderer);
        return QDSFelderGleich<TTestRec>(*this, *a, Felder);
    }
    // Clear comes first, so columns absent from the line keep their defaults rather than the
    // previous line's values. QDSFelderLesen pairs each value with the header column of the same
    // name.
    void ReadFields(const TMyStringList& werte, const TMyStringList& kopf) override {
        Clear();
        QDSFelderLesen<TTestRec>(*this, Felder, werte, kopf);
    }
    // Values are written in the order of kopf, the header the table passes in.
    void WriteFields(TMyStringList& werte, const TMyStringList& kopf) const override {
        QDSFelderSchreiben<TTestRec>(*this, Felder, werte, kopf);
    }
    // Lets the table make new records of this class, with the given tag and owner.
    std::unique_ptr<TQDSRec> NeuesExemplar(std::int32_t tag, TQDSTabelle* tabelle) const override {
        return std::make_unique<TTestRec>(tag, tabelle);
    }

    std::string NAME;
    std::int32_t STAG;
    std::string KUERZEL;
    // Shared by Assign, Equals, ReadFields and WriteFields, so all four cover the same three
    // columns.
    static const std::array<TQDSFeld<TTestRec>, 3> Felder;
};

const std::array<TQDSFeld<TTestRec>, 3> TTestRec::Felder = {{
    {"NAME", &TTestRec::NAME},
    {"STAG", &TTestRec::STAG},
    {"KÜRZEL", &TTestRec::KUERZEL, true},
}};

class TTestTabelle : public TQDSTabelle {
public:
    // QDSRecErzeugen<TTestRec> is the record factory handed to the table. The header set here is
    // what SaveToFile writes, whatever columns a loaded file had.
    explicit TTestTabelle(std::int32_t tag = 0) : TQDSTabelle(tag, &QDSRecErzeugen<TTestRec>) {
        Header.SetSemicolonText("NAME;STAG;KÜRZEL");
    }
    // dynamic_cast yields null for an empty slot or for a record of another class.
    TTestRec* Rec(int i) const { return dynamic_cast<TTestRec*>(Items(i)); }
    // Builds a record with the table's tag and the table as owner, then gives ownership to the
    // table. The raw pointer it returns stays valid only as long as the table holds the record.
    TTestRec* Neu(const std::string& name, std::int32_t stag, const std::string& kuerzel) {
        auto rec = std::make_unique<TTestRec>(Tag, this);
        rec->NAME = name;
        rec->STAG = stag;
        rec->KUERZEL = kuerzel;
        TTestRec* zeiger = rec.get();
        Add(std::move(rec));
        return zeiger;
    }
};

// A file with its columns in another order, a column the record does not know, comment and empty lines,
// a short record and a record with a surplus value.
const std::string kGemischteDatei =
    "% Sondertage\r\n"
    "\r\n"
    "KÜRZEL ; EXTRA;STAG;NAME\r\n"
    "ab;zz;12;Erster\r\n"
    "%;;;Kommentar\r\n"
    "cd;yy\r\n"
    "'  ef ';xx;3;Dritter;Überschuss\r\n";

class QDSTabelleTest : public ::testing::Test {
protected:
    // Each test gets its own TempOrdner, so the files written in one test never reach another.
    TempOrdner tmp;
    std::string Datei(const std::string& name) const { return tmp.Text() + name; }
};

TEST_F(QDSTabelleTest, LiestSpaltenNachNamenUndUeberspringtKommentare) {
    tmp.Schreiben("sondertg.lst", kGemischteDatei);
    TTestTabelle tabelle(5);
    // The upper-case name still finds the file. Its header has blanks around the names and an
    // unknown EXTRA column. The % lines and the empty line are skipped, which leaves three
    // records.
    const std::int32_t alter = tabelle.LoadFromFile(Datei("SONDERTG.LST"));

    ASSERT_EQ(tabelle.Count(), 3);
    EXPECT_EQ(tabelle.Rec(0)->NAME, "Erster");
    EXPECT_EQ(tabelle.Rec(0)->STAG, 12);
    EXPECT_EQ(tabelle.Rec(0)->KUERZEL, "ab");
    // short record: the missing columns keep their defaults
    EXPECT_EQ(tabelle.Rec(1)->NAME, "");
    EXPECT_EQ(tabelle.Rec(1)->STAG, 7);
    EXPECT_EQ(tabelle.Rec(1)->KUERZEL, "cd");
    // surplus value ignored; apostrophes removed where the record says so
    EXPECT_EQ(tabelle.Rec(2)->NAME, "Dritter");
    EXPECT_EQ(tabelle.Rec(2)->STAG, 3);
    EXPECT_EQ(tabelle.Rec(2)->KUERZEL, "ef");
    // records carry the table's tag and the table as owner
    EXPECT_EQ(tabelle.Rec(2)->Tag, 5);
    EXPECT_EQ(tabelle.Rec(2)->Tabelle, &tabelle);
    // the declared columns stay, the file age is set
    EXPECT_EQ(tabelle.Header.GetSemicolonText(), "NAME;STAG;KÜRZEL");
    // LoadFromFile returns the file age and also stores it in DateiAlter; -1 would mean no age.
    EXPECT_NE(alter, -1);
    EXPECT_EQ(tabelle.DateiAlter, alter);
}

TEST_F(QDSTabelleTest, DateialterIstGepacktesDosDatum) {
    // Year, month and day of the local date, packed as in the file age.
    const auto tagGepackt = [](std::time_t t) {
        std::tm lokal{};
        localtime_r(&t, &lokal);
        return static_cast<std::uint32_t>(lokal.tm_year + 1900 - 1980) << 9 |
               static_cast<std::uint32_t>(lokal.tm_mon + 1) << 5 | static_cast<std::uint32_t>(lokal.tm_mday);
    };
    const std::time_t vorher = std::time(nullptr);
    tmp.Schreiben("a.lst", "NAME\r\n");
    TTestTabelle tabelle;
    // The date word sits in the upper 16 bits of the returned value; the lower half is not
    // checked.
    const std::uint32_t tag = static_cast<std::uint32_t>(tabelle.LoadFromFile(Datei("a.lst"))) >> 16;
    const std::time_t nachher = std::time(nullptr);
    // Either reading may match, because the day can change between the two timestamps taken around
    // the write.
    EXPECT_TRUE(tag == tagGepackt(vorher) || tag == tagGepackt(nachher)) << tag;
}

TEST_F(QDSTabelleTest, SpeichernSchreibtGenauDieDeklariertenSpalten) {
    tmp.Schreiben("sondertg.lst", kGemischteDatei);
    TTestTabelle tabelle;
    tabelle.LoadFromFile(Datei("sondertg.lst"));
    tabelle.SaveToFile(Datei("neu.lst"));
    // Only the three declared columns are written, in declared order. EXTRA and the surplus value
    // are gone, and the short record is written with its defaults, an empty NAME and STAG 7.
    EXPECT_EQ(tmp.Lesen("neu.lst"),
              "NAME;STAG;KÜRZEL\r\n"
              "Erster;12;ab\r\n"
              ";7;cd\r\n"
              "Dritter;3;ef\r\n");
    EXPECT_NE(tabelle.DateiAlter, -1);
}

TEST_F(QDSTabelleTest, SpeichernUeberschreibtDieDatei) {
    tmp.Schreiben("a.lst", "NAME\r\nalt1\r\nalt2\r\nalt3\r\n");
    TTestTabelle tabelle;
    tabelle.Neu("neu", 1, "k");
    tabelle.SaveToFile(Datei("a.lst"));
    // The three old records are gone: saving replaces the file instead of appending to it.
    EXPECT_EQ(tmp.Lesen("a.lst"), "NAME;STAG;KÜRZEL\r\nneu;1;k\r\n");
}

TEST_F(QDSTabelleTest, WertMitProzentWirdQuotiertUndKommtGleichZurueck) {
    TTestTabelle tabelle;
    tabelle.Neu("%kein Kommentar", 1, "a;b");
    tabelle.Neu("  Blanks ", 2, "sagt \"hallo\"");
    tabelle.SaveToFile(Datei("p.lst"));
    // Values with a leading %, a semicolon, outer blanks or quotes are put in double quotes, with
    // inner quotes doubled. This way a leading % is not taken for a comment line when the file is
    // read back.
    EXPECT_EQ(tmp.Lesen("p.lst"),
              "NAME;STAG;KÜRZEL\r\n"
              "\"%kein Kommentar\";1;\"a;b\"\r\n"
              "\"  Blanks \";2;\"sagt \"\"hallo\"\"\"\r\n");

    TTestTabelle gelesen;
    gelesen.LoadFromFile(Datei("p.lst"));
    ASSERT_EQ(gelesen.Count(), 2);
    // Equals compares every field, so the round trip must return the exact text, blanks and quotes
    // included.
    EXPECT_TRUE(gelesen.Rec(0)->Equals(*tabelle.Rec(0)));
    EXPECT_TRUE(gelesen.Rec(1)->Equals(*tabelle.Rec(1)));
}

TEST_F(QDSTabelleTest, UnquotierteWerteWerdenGetrimmtQuotierteNicht) {
    // An unquoted value made only of blanks reads as empty; the quoted one keeps its three blanks.
    tmp.Schreiben("b.lst", "NAME;KÜRZEL\r\n   ;\"   \"\r\n");
    TTestTabelle tabelle;
    tabelle.LoadFromFile(Datei("b.lst"));
    ASSERT_EQ(tabelle.Count(), 1);
    EXPECT_EQ(tabelle.Rec(0)->NAME, "");
    EXPECT_EQ(tabelle.Rec(0)->KUERZEL, "   ");
}

TEST_F(QDSTabelleTest, SpaltennamenZaehlenGenauUndDerSpaetereGewinnt) {
    // "name" does not match NAME. With STAG twice in the header, the later column's 2 is the value
    // that stays.
    tmp.Schreiben("c.lst", "name;STAG;STAG\r\nklein;1;2\r\n");
    TTestTabelle tabelle;
    tabelle.LoadFromFile(Datei("c.lst"));
    ASSERT_EQ(tabelle.Count(), 1);
    EXPECT_EQ(tabelle.Rec(0)->NAME, "");  // lower-case name does not match NAME
    EXPECT_EQ(tabelle.Rec(0)->STAG, 2);
}

TEST_F(QDSTabelleTest, ZeilenendenUndBlankzeilen) {
    // LF alone ends a line as well; a line of blanks is a record (of empty values), not a skipped line.
    tmp.Schreiben("d.lst", "NAME;STAG\nA;1\n   \nB;2");
    TTestTabelle tabelle;
    tabelle.LoadFromFile(Datei("d.lst"));
    ASSERT_EQ(tabelle.Count(), 3);
    EXPECT_EQ(tabelle.Rec(0)->NAME, "A");
    EXPECT_EQ(tabelle.Rec(1)->NAME, "");
    // The blank line supplies only an empty NAME; STAG gets no value and keeps its default 7.
    EXPECT_EQ(tabelle.Rec(1)->STAG, 7);
    EXPECT_EQ(tabelle.Rec(2)->STAG, 2);
}

TEST_F(QDSTabelleTest, NurKommentareGebenLeereTabelle) {
    tmp.Schreiben("e.lst", "% eins\r\n\r\n%zwei\r\n");
    TTestTabelle tabelle;
    // Loading clears the record added before. A file with only comments and a file of zero bytes
    // both end with an empty table and no exception.
    tabelle.Neu("vorher", 1, "");
    EXPECT_NO_THROW(tabelle.LoadFromFile(Datei("e.lst")));
    EXPECT_EQ(tabelle.Count(), 0);

    tmp.Schreiben("leer.lst", "");
    EXPECT_NO_THROW(tabelle.LoadFromFile(Datei("leer.lst")));
    EXPECT_EQ(tabelle.Count(), 0);
}

TEST_F(QDSTabelleTest, DosSchalterWandeltSaetzeAberNieDenKopf) {
    TTestTabelle tabelle;
    tabelle.DOSKonvertierung = true;
    tabelle.Neu("Grüße", 1, "ä");
    tabelle.SaveToFile(Datei("dos.lst"));
    // header in Windows-1252 (Ü = 0xDC), record in code page 850 (ü = 0x81, ß = 0xE1, ä = 0x84)
    EXPECT_EQ(tmp.Lesen("dos.lst"), "NAME;STAG;K\xDCRZEL\r\nGr\x81\xE1" "e;1;\x84\r\n");

    TTestTabelle gelesen;
    gelesen.DOSKonvertierung = true;
    gelesen.LoadFromFile(Datei("dos.lst"));
    ASSERT_EQ(gelesen.Count(), 1);
    // Reading with the switch converts the record bytes back, so the text equals the strings that
    // were saved.
    EXPECT_EQ(gelesen.Rec(0)->NAME, "Grüße");
    EXPECT_EQ(gelesen.Rec(0)->KUERZEL, "ä");
}

TEST_F(QDSTabelleTest, DosSchalterWandeltBeimLesen) {
    // Record lines are converted on reading; without the switch the same bytes are taken as they are.
    tmp.Schreiben("dos.lst", "NAME\r\n\x84hnlich\r\n%kommentar\r\n");
    TTestTabelle dos;
    dos.DOSKonvertierung = true;
    dos.LoadFromFile(Datei("dos.lst"));
    ASSERT_EQ(dos.Count(), 1);
    EXPECT_EQ(dos.Rec(0)->NAME, "ähnlich");

    TTestTabelle ansi;
    ansi.LoadFromFile(Datei("dos.lst"));
    ASSERT_EQ(ansi.Count(), 1);
    // Without the switch the byte 0x84 stays as it is.
    EXPECT_EQ(ansi.Rec(0)->NAME, "\x84hnlich");
}

TEST_F(QDSTabelleTest, AppendFromFilePaartJedeDateiMitIhremKopf) {
    tmp.Schreiben("a.lst", "NAME;STAG\r\nA;1\r\n");
    tmp.Schreiben("b.lst", "STAG;NAME\r\n2;B\r\n");
    TTestTabelle tabelle;
    tabelle.LoadFromFile(Datei("a.lst"));
    // b.lst lists its columns the other way round. Its own header pairs its values, so "B" lands
    // in NAME and 2 in STAG.
    tabelle.AppendFromFile(Datei("b.lst"));
    ASSERT_EQ(tabelle.Count(), 2);
    EXPECT_EQ(tabelle.Rec(1)->NAME, "B");
    EXPECT_EQ(tabelle.Rec(1)->STAG, 2);
}

TEST_F(QDSTabelleTest, FehlendeDateiIstEinAusgabefehler) {
    TTestTabelle tabelle;
    try {
        tabelle.LoadFromFile(Datei("fehlt.lst"));
        FAIL() << "keine Ausnahme";
    } catch (const EInOutError& e) {
        // The message names the missing file.
        EXPECT_NE(e.Message.find("fehlt.lst"), std::string::npos);
    }
    // A path through folders that do not exist makes saving throw as well.
    EXPECT_THROW(tabelle.SaveToFile(Datei("nicht\\da\\x.lst")), EInOutError);
}

TEST_F(QDSTabelleTest, FehlgeschlagenesSpeichernLaesstDieAlteDateiStehen) {
    const std::string alt = "NAME;STAG\r\nbleibt;1\r\n";
    tmp.Schreiben("a.lst", alt);
    TTestTabelle tabelle;
    // A 200-character name makes the file larger than the 64-byte limit set below.
    tabelle.Neu(std::string(200, 'x'), 1, "k");
    {
        DateiGroesseBegrenzt grenze(64);
        try {
            tabelle.SaveToFile(Datei("a.lst"));
            ADD_FAILURE() << "keine Ausnahme";
        } catch (const EInOutError& e) {
            // The error names the target file as it was given.
            EXPECT_EQ(e.DateiName, Datei("a.lst"));
        }
    }
    EXPECT_EQ(tmp.Lesen("a.lst"), alt);
    // no temporary file is left behind
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.Pfad()), {}), 1);
}

TEST_F(QDSTabelleTest, BeschaedigteDateienGebenKeinenAbsturz) {
    struct Fall {
        const char* name;
        std::string inhalt;
        int saetze;
    };
    // For each damaged file, loading must not throw and must yield the given number of records. An
    // unclosed quote still leaves B's line as its own record, a line cut after "B;" is still a
    // record, and a header without a line end gives none.
    const Fall faelle[] = {
        {"offenes Anfuehrungszeichen", "NAME;STAG\r\n\"abc;5\r\nB;2\r\n", 2},
        {"abgeschnitten mitten im Satz", "NAME;STAG\r\nA;1\r\nB;", 2},
        {"Nullbytes und Steuerzeichen", std::string("NAME;STAG\r\nA\0B;\x01\x02\r\n", 19), 1},
        {"nur der Kopf ohne Zeilenende", "NAME;STAG", 0},
        {"nur Trennzeichen", ";;;\r\n;;;\r\n", 1},
    };
    for (const Fall& fall : faelle) {
        tmp.Schreiben("kaputt.lst", fall.inhalt);
        TTestTabelle tabelle;
        EXPECT_NO_THROW(tabelle.LoadFromFile(Datei("kaputt.lst"))) << fall.name;
        EXPECT_EQ(tabelle.Count(), fall.saetze) << fall.name;
    }
}

TEST_F(QDSTabelleTest, LadenMitWiederholenIgnorierenLeertDieTabelle) {
    TTestTabelle tabelle;
    tabelle.Neu("vorher", 1, "");
    tabelle.DateiAlter = 42;
    // Every box is answered with Ignore.
    ModalAntworter antworter(mrIgnore);
    int gepumpt = 0;
    // EreignisPumpeSetzen returns the pump it replaces. The counting pump is swapped back for the
    // old one right after the call, so later tests see the previous pump.
    const TPumpFunktion altePumpe = EreignisPumpeSetzen([&] { ++gepumpt; });
    // On Ignore the failed load leaves the table empty with DateiAlter -1, not with the record and
    // the 42 from before.
    tabelle.LoadFromFileRetry(Datei("fehlt.lst"));
    EreignisPumpeSetzen(altePumpe);

    EXPECT_EQ(gepumpt, 1);  // the window events after the box, through the platform seam
    EXPECT_EQ(tabelle.Count(), 0);
    EXPECT_EQ(tabelle.DateiAlter, -1);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const TModalAnfrage& box = antworter.Anfragen[0];
    EXPECT_EQ(box.Art, TModalArt::EinfacheMeldung);
    EXPECT_EQ(box.MeldungsArt, mdFehler);
    EXPECT_EQ(box.Titel, "Fehler");
    // The retry box offers Wiederholen and Ignorieren, while the load error box of TCSVDocument
    // offers only OK.
    EXPECT_EQ(box.Knoepfe, Knopf(mbWiederholen) | Knopf(mbIgnorieren));
    const std::string anfang = "Fehler beim Lesen der Datei " + PfadFuerAnzeige(Datei("fehlt.lst")) + ":\r";
    EXPECT_EQ(box.Text.substr(0, anfang.size()), anfang);
    EXPECT_GT(box.Text.size(), anfang.size());  // the error's message follows
}

TEST_F(QDSTabelleTest, LadenMitWiederholenLiestBeimZweitenVersuch) {
    TTestTabelle tabelle;
    // The responder writes the file while the box is open and answers Retry. The second attempt
    // then succeeds, and only one box appears.
    ModalAntworter antworter([&](TModalAnfrage&) {
        tmp.Schreiben("spaet.lst", "NAME\r\nDa\r\n");
        return static_cast<int>(mrRetry);
    });
    tabelle.LoadFromFileRetry(Datei("spaet.lst"));
    EXPECT_EQ(antworter.Anfragen.size(), 1u);
    ASSERT_EQ(tabelle.Count(), 1);
    EXPECT_EQ(tabelle.Rec(0)->NAME, "Da");
    EXPECT_NE(tabelle.DateiAlter, -1);
}

TEST_F(QDSTabelleTest, SpeichernMitWiederholen) {
    TTestTabelle tabelle;
    tabelle.Neu("A", 1, "");
    {
        ModalAntworter antworter(mrIgnore);
        // With Ignore, a failed save throws nothing and the box appears once.
        EXPECT_NO_THROW(tabelle.SaveToFileRetry(Datei("kein\\ordner\\x.lst")));
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        EXPECT_EQ(antworter.Anfragen[0].Knoepfe, Knopf(mbWiederholen) | Knopf(mbIgnorieren));
        const std::string anfang = "Fehler beim Schreiben der Datei " + PfadFuerAnzeige(Datei("kein\\ordner\\x.lst")) + ":\r";
        EXPECT_EQ(antworter.Anfragen[0].Text.substr(0, anfang.size()), anfang);
        EXPECT_EQ(tabelle.Count(), 1);  // a failed save leaves the table alone
    }
    {
        // Retry after the folder was made: the second attempt writes the file.
        ModalAntworter antworter([&](TModalAnfrage&) {
            std::filesystem::create_directories(tmp.Pfad() / "spaet");
            return static_cast<int>(mrRetry);
        });
        tabelle.SaveToFileRetry(Datei("spaet\\x.lst"));
        EXPECT_EQ(antworter.Anfragen.size(), 1u);
        // The backslash in the path acts as a folder separator, so spaet\x.lst is written to
        // spaet/x.lst.
        EXPECT_EQ(tmp.Lesen("spaet/x.lst"), "NAME;STAG;KÜRZEL\r\nA;1;\r\n");
    }
}

TEST_F(QDSTabelleTest, StroemeLesenUndSchreibenDasselbeFormat) {
    TTestTabelle tabelle;
    tabelle.Neu("%A", 1, "k");
    tabelle.DateiAlter = 99;
    // The stream starts with old content, which SaveToStream must replace, not write behind. The %
    // value is quoted, and DateiAlter drops to -1 because no file is involved.
    std::stringstream strom("alter Inhalt, der verschwinden muss");
    tabelle.SaveToStream(&strom);
    EXPECT_EQ(strom.str(), "NAME;STAG;KÜRZEL\r\n\"%A\";1;k\r\n");
    EXPECT_EQ(tabelle.DateiAlter, -1);

    TTestTabelle gelesen;
    gelesen.DateiAlter = 5;
    gelesen.LoadFromStream(&strom);
    ASSERT_EQ(gelesen.Count(), 1);
    EXPECT_TRUE(gelesen.Rec(0)->Equals(*tabelle.Rec(0)));
    EXPECT_EQ(gelesen.DateiAlter, -1);

    // ReadFromStream starts at position 0 whatever the position; no stream: nothing
    gelesen.ReadFromStream(&strom);
    // Because reading starts again at position 0, the same record is appended once more, giving
    // two.
    EXPECT_EQ(gelesen.Count(), 2);
    gelesen.ReadFromStream(nullptr);
    // ReadFromStream ignores a null stream, while LoadFromStream still clears the table.
    gelesen.LoadFromStream(nullptr);
    EXPECT_EQ(gelesen.Count(), 0);
}

TEST_F(QDSTabelleTest, AssignKopiertSpaltenAlterUndSaetze) {
    TTestTabelle quelle;
    quelle.Header.SetSemicolonText("STAG;NAME");
    quelle.Neu("A", 1, "k");
    // A null slot may sit in the table and must be copied as null.
    quelle.Add(static_cast<TQDSRec*>(nullptr));
    quelle.DateiAlter = 1234;

    TTestTabelle ziel(9);
    ziel.Neu("weg", 0, "");
    // Assign drops ziel's own record and copies the header and DateiAlter. The records it makes
    // are new copies carrying ziel's tag 9 and ziel as their owner.
    ziel.Assign(&quelle);
    ASSERT_EQ(ziel.Count(), 2);
    EXPECT_EQ(ziel.Header.GetSemicolonText(), "STAG;NAME");
    EXPECT_EQ(ziel.DateiAlter, 1234);
    EXPECT_NE(ziel.Rec(0), quelle.Rec(0));
    EXPECT_TRUE(ziel.Rec(0)->Equals(*quelle.Rec(0)));
    EXPECT_EQ(ziel.Rec(0)->Tag, 9);
    EXPECT_EQ(ziel.Rec(0)->Tabelle, &ziel);
    EXPECT_EQ(ziel.Items(1), nullptr);

    ziel.Assign(&ziel);  // itself: nothing lost
    EXPECT_EQ(ziel.Count(), 2);

    try {
        // Assigning from null raises EConvertError, whose message names the target class.
        ziel.Assign(nullptr);
        FAIL() << "keine Ausnahme";
    } catch (const EConvertError& e) {
        EXPECT_NE(e.Message.find("kann nicht zu TTestTabelle zugewiesen werden"), std::string::npos);
    }
}

TEST_F(QDSTabelleTest, ClearBehaeltDieSpaltenUndBasisFindetNichts) {
    TTestTabelle tabelle;
    tabelle.Neu("A", 1, "");
    tabelle.DateiAlter = 3;
    tabelle.Clear();
    EXPECT_EQ(tabelle.Count(), 0);
    EXPECT_EQ(tabelle.DateiAlter, -1);
    // Clear removes the records and resets DateiAlter, but keeps the three declared columns.
    EXPECT_EQ(tabelle.Header.Count(), 3);

    TMyStringList meldungen;
    meldungen.Add("alt");
    // The base Check finds no problems: it returns 0, empties the message list it is given, and
    // accepts null.
    EXPECT_EQ(tabelle.Check(&meldungen), 0);
    EXPECT_TRUE(meldungen.IsEmpty());
    EXPECT_EQ(tabelle.Check(nullptr), 0);
}

TEST(QDSRec, BasisVerhalten) {
    // A bare TQDSRec shows "<unbekannt>" and equals a record of another class. It writes one empty
    // value per header column, replacing what the list held before.
    TQDSRec rec(3, nullptr);
    EXPECT_EQ(rec.DisplayText(), "<unbekannt>");
    EXPECT_EQ(rec.Tag, 3);
    EXPECT_TRUE(rec.Equals(TTestRec()));
    TMyStringList kopf, werte;
    kopf.SetSemicolonText("A;B");
    werte.Add("alt");
    rec.WriteFields(werte, kopf);
    EXPECT_EQ(werte.Count(), 2);
    EXPECT_EQ(werte.GetSemicolonText(), ";");
    EXPECT_EQ(rec.ClassName(), "TQDSRec");
}

TEST(QDSRec, AndereKlasseIstEinUmwandlungsfehler) {
    TTestRec rec;
    TQDSRec fremd;
    try {
        // Assign with a foreign class raises EConvertError naming the source class first, then the
        // target.
        rec.Assign(fremd);
        FAIL() << "keine Ausnahme";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, "TQDSRec kann nicht zu TTestRec zugewiesen werden");
    }
    try {
        rec.Equals(fremd);
        FAIL() << "keine Ausnahme";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, "TQDSRec kann nicht mit TTestRec verglichen werden");
    }
}

// ---- Field conversions ----

const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(QDSFeldwandlung, TextZuZeit) {
    const double vorgabe = -99;
    struct Fall {
        const char* text;
        double erwartet;
    };
    // Hours may have one or two digits up to 99; minutes and seconds need exactly two digits below
    // 60. Outer blanks are allowed, but any malformed part returns the default. "7:05" gives 7/24
    // + 5/1440, about 0.29514 days.
    const Fall faelle[] = {
        {"7:05", 7 / 24.0 + 5 / 1440.0},
        {" 25:30 ", 25 / 24.0 + 30 / 1440.0},
        {"7", 7 / 24.0},
        {"99:59:59", 99 / 24.0 + 59 / 1440.0 + 59 / 86400.0},
        {"0:00:30", 30 / 86400.0},
        {"7:5", vorgabe},
        {"24:00:60", vorgabe},
        {"1:00:00:00", vorgabe},
        {"100", vorgabe},
        {"7:60", vorgabe},
        {"", vorgabe},
        {"   ", vorgabe},
        {"a:00", vorgabe},
        {"-1:00", vorgabe},
        {"7:", vorgabe},
    };
    for (const auto& f : faelle) EXPECT_DOUBLE_EQ(TextZuZeit(f.text, vorgabe), f.erwartet) << f.text;
}

TEST(QDSFeldwandlung, ZeitZuText) {
    // A negative time gets a leading minus, hours are not wrapped at 24 and may exceed two digits,
    // and NaN gives an empty text.
    EXPECT_EQ(ZeitZuText(-0.5 / 24), "-00:30:00");
    EXPECT_EQ(ZeitZuText(1.5), "36:00:00");
    EXPECT_EQ(ZeitZuText(7 / 24.0 + 5 / 1440.0), "07:05:00");
    EXPECT_EQ(ZeitZuText(0), "00:00:00");
    EXPECT_EQ(ZeitZuText(5.9 / 86400), "00:00:05");  // fractions of a second are cut off
    EXPECT_EQ(ZeitZuText(101 / 24.0), "101:00:00");
    EXPECT_EQ(ZeitZuText(kNaN), "");
    // round trip through the text
    const double t = 13 / 24.0 + 7 / 1440.0 + 9 / 86400.0;
    // Converting to text and back keeps whole seconds.
    EXPECT_EQ(ZeitZuText(TextZuZeit(ZeitZuText(t), 0)), "13:07:09");
}

TEST(QDSFeldwandlung, StundenUndMinutenTexte) {
    // An hours text has one or two digits; a minutes text has exactly two digits with a value
    // below 60.
    EXPECT_TRUE(IstStundenText("7"));
    EXPECT_TRUE(IstStundenText("99"));
    EXPECT_FALSE(IstStundenText("100"));
    EXPECT_FALSE(IstStundenText(""));
    EXPECT_FALSE(IstStundenText("1a"));
    EXPECT_TRUE(IstMinutenText("59"));
    EXPECT_TRUE(IstMinutenText("00"));
    EXPECT_FALSE(IstMinutenText("60"));
    EXPECT_FALSE(IstMinutenText("5"));
    EXPECT_FALSE(IstMinutenText("123"));
}

TEST(QDSFeldwandlung, Zahlen) {
    // Comma or point may serve as the decimal separator, and an exponent or plus sign is accepted.
    // A second separator or trailing text gives the default.
    EXPECT_DOUBLE_EQ(TextZuZahl("2,50", -1), 2.5);
    EXPECT_DOUBLE_EQ(TextZuZahl("2.5", -1), 2.5);
    EXPECT_DOUBLE_EQ(TextZuZahl("-1.5e2", -1), -150);
    EXPECT_DOUBLE_EQ(TextZuZahl("+3", -1), 3);
    EXPECT_DOUBLE_EQ(TextZuZahl("abc", -1), -1);
    EXPECT_DOUBLE_EQ(TextZuZahl("", -1), -1);
    EXPECT_DOUBLE_EQ(TextZuZahl("1,5,0", -1), -1);
    EXPECT_DOUBLE_EQ(TextZuZahl("1,5.0", -1), -1);
    EXPECT_DOUBLE_EQ(TextZuZahl("2 Euro", -1), -1);
    // ZahlZuText writes a point and rounds to the given number of places, so 1234.567 with one
    // place becomes 1234.6.
    EXPECT_EQ(ZahlZuText(2.5, 2), "2.50");
    EXPECT_EQ(ZahlZuText(1234.567, 1), "1234.6");
    EXPECT_EQ(ZahlZuText(-0.125, 3), "-0.125");
    EXPECT_EQ(ZahlZuText(3, 0), "3");
}

TEST(QDSFeldwandlung, WahrheitswerteUndGanzzahlen) {
    // Any number other than 0 is true. A non-number gives the default, so "ja" with default true
    // is true and an empty text with default false is false.
    EXPECT_TRUE(TextZuBool("1", false));
    EXPECT_TRUE(TextZuBool("-3", false));
    EXPECT_FALSE(TextZuBool("0", true));
    EXPECT_TRUE(TextZuBool("ja", true));
    EXPECT_FALSE(TextZuBool("", false));
    EXPECT_EQ(BoolZuText(true), "1");
    EXPECT_EQ(BoolZuText(false), "0");
    EXPECT_EQ(TextZuGanzzahl("-42", 0), -42);
    EXPECT_EQ(TextZuGanzzahl("4x", 9), 9);
    // A value too large to convert gives back the default 9.
    EXPECT_EQ(TextZuGanzzahl("99999999999", 9), 9);
}

TEST(QDSFeldwandlung, HochkommasEntfernen) {
    // Only a text that starts and ends with an apostrophe and has at least two characters is
    // unwrapped, with its inside trimmed. A blank outside the apostrophes leaves the text
    // unchanged.
    EXPECT_EQ(HochkommasEntfernen("'  Name '"), "Name");
    EXPECT_EQ(HochkommasEntfernen("''"), "");
    EXPECT_EQ(HochkommasEntfernen("'"), "'");
    EXPECT_EQ(HochkommasEntfernen("'offen"), "'offen");
    EXPECT_EQ(HochkommasEntfernen(" 'x' "), " 'x' ");
}

TEST(QDSFeldwandlung, Datum) {
    const double d = TextZuDatum("1.2.2024", -1);
    EXPECT_DOUBLE_EQ(d, 45323);  // days since 30.12.1899
    EXPECT_EQ(QDSFeldDatumZuText(d), "01.02.2024");
    // The fraction of a day is ignored when formatting, and NaN gives an empty text.
    EXPECT_EQ(QDSFeldDatumZuText(d + 0.75), "01.02.2024");
    EXPECT_EQ(QDSFeldDatumZuText(kNaN), "");
    // An impossible day and the year-first order both fail and return the default.
    EXPECT_DOUBLE_EQ(TextZuDatum("31.2.2024", -1), -1);
    EXPECT_DOUBLE_EQ(TextZuDatum("2024-02-01", -1), -1);
    EXPECT_DOUBLE_EQ(TextZuDatum("", -1), -1);
    EXPECT_DOUBLE_EQ(TextZuDatum(QDSFeldDatumZuText(d), -1), d);
}

}  // namespace
