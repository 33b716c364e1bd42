// Options files: reading KEY=value lines, typed reads with repair, float texts, lists, saving and the
// messages of the plain box.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include <cmath>
#include <limits>
#include <memory>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/system/Fehler.h"
#include "settings/ablage/OptionsFile.h"
#include "tests/common/DateiGroesseBegrenzt.h"
#include "tests/common/DateiSchrittStoerung.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "foundation/system/Pfade.h"

namespace fs = std::filesystem;

namespace {

// An in-memory options file holding one entry.
struct EinEintrag {
    // Puts the entry straight into KeyList with the already upper-case key "K", so a lookup of "k"
    // finds it without going through a write.
    explicit EinEintrag(const std::string& wert) { datei.KeyList.push_back({"K", wert}); }
    // Gives the stored text after a read, so the tests can see whether a read replaced an
    // unreadable value.
    const std::string& Wert() const { return datei.KeyList.at(0).Value; }
    // Empty name and not read-only: the entry lives only in memory and saving writes nothing.
    TOptionsFile datei{"", false};
};

// Checks for a plain error box with only an OK button and the given text.
void ErwarteFehlerbox(const TModalAnfrage& anfrage, const std::string& text) {
    EXPECT_EQ(anfrage.Art, TModalArt::EinfacheMeldung);
    EXPECT_EQ(anfrage.MeldungsArt, mdFehler);
    EXPECT_EQ(anfrage.Knoepfe, Knopf(mbOK));
    EXPECT_EQ(anfrage.Text, text);
}

}  // namespace

TEST(OptionsFileLesen, UeberspringtKommentareLeereUndFehlerhafteZeilen) {
    TempOrdner tmp;
    // Only the last line is an entry: a "%" line is a comment, and empty lines, lines without "="
    // and lines whose key is only blanks are dropped.
    tmp.Schreiben("a.opt",
                  "%Kommentar=1\r\n\r\n=wert\r\nohne Gleichheitszeichen\r\n \t=leer\r\n name = x \r\n");
    // The second argument true opens the file read-only, so the test never writes it back.
    TOptionsFile datei(tmp.Text() + "a.opt", true);
    ASSERT_EQ(datei.KeyList.size(), 1u);
    EXPECT_EQ(datei.KeyList[0].Key, "NAME");
    // The key is trimmed and upper-cased, while the value keeps the blanks around it.
    EXPECT_EQ(datei.KeyList[0].Value, " x ");
}

TEST(OptionsFileLesen, WertBehaeltWeitereGleichheitszeichenUndDarfLeerSein) {
    TempOrdner tmp;
    tmp.Schreiben("a.opt", "a=b=c\r\nleer=\r\n");
    TOptionsFile datei(tmp.Text() + "a.opt", true);
    ASSERT_EQ(datei.KeyList.size(), 2u);
    EXPECT_EQ(datei.KeyList[0].Key, "A");
    // The line is split at the first "=", so the value keeps the rest, "b=c".
    EXPECT_EQ(datei.ReadString("a", "x"), "b=c");
    // The asked key is normalized as well, so " Leer " finds "LEER".
    EXPECT_TRUE(datei.KeyExists(" Leer "));
    EXPECT_EQ(datei.ReadString("leer", "Vorgabe"), "");
    EXPECT_EQ(datei.ReadString("fehlt", "Vorgabe"), "Vorgabe");
}

TEST(OptionsFileLesen, ZeilenendenUndWindows1252) {
    TempOrdner tmp;
    // LF alone and CR alone end lines too; a last line without an end counts.
    tmp.Schreiben("a.opt", "eins=1\ngrüße=Straße \x80\rdrei=3");
    TOptionsFile datei(tmp.Text() + "a.opt", true);
    ASSERT_EQ(datei.KeyList.size(), 3u);
    EXPECT_EQ(datei.KeyList[1].Key, "GRüßE");  // only ASCII letters are upper-cased
    // The value bytes are kept as they are; only keys are changed.
    EXPECT_EQ(datei.ReadString("grüße", ""), "Straße \x80");
    EXPECT_EQ(datei.ReadInteger("DREI", 0), 3);
}

TEST(OptionsFileLesen, DateinameOhneGrossKleinUndVollerPfad) {
    TempOrdner tmp;
    tmp.Schreiben("Version.txt", "A=1\r\n");
    // The file is found whatever the letter case of the name, and FileName takes the spelling
    // found on disk.
    TOptionsFile datei(tmp.Text() + "VERSION.TXT", true);
    EXPECT_EQ(datei.FileName, tmp.Text() + "Version.txt");
    EXPECT_EQ(datei.ReadInteger("a", 0), 1);
}

TEST(OptionsFileSchluessel, NormalizeKey) {
    // Blanks, tabs and control characters are cut at both ends, inner blanks stay, and only ASCII
    // letters are upper-cased.
    EXPECT_EQ(TOptionsFile::NormalizeKey(" \tab c\x01"), "AB C");
    EXPECT_EQ(TOptionsFile::NormalizeKey("zählerÄ"), "ZäHLERÄ");
    // A key of only blanks becomes empty, which is why " \t=leer" above is dropped.
    EXPECT_EQ(TOptionsFile::NormalizeKey("   "), "");
}

TEST(OptionsFileSchluessel, DoppelteSchluesselBleibenUndDerErsteGilt) {
    TempOrdner tmp;
    tmp.Schreiben("a.opt", "X=1\r\nx=2\r\n");
    {
        // Opened writable, so the object saves when it is destroyed at the end of the block, as
        // the file check after the block shows.
        TOptionsFile datei(tmp.Text() + "a.opt", false);
        EXPECT_EQ(datei.ReadInteger("X", 0), 1);
        datei.WriteInteger("x", 3);
        // Reads, writes and IndexOfKey all use the first of the duplicate keys, index 0.
        EXPECT_EQ(datei.IndexOfKey("x"), 0);
    }
    // Saving keeps the duplicate with its old value and upper-cases both keys.
    EXPECT_EQ(tmp.Lesen("a.opt"), "X=3\r\nX=2\r\n");
}

TEST(OptionsFileTypen, ReadIntegerErsetztUnlesbareWerte) {
    struct Fall {
        std::string wert;
        std::int32_t erwartet;
        std::string wertDanach;
    };
    // A value must be an int32 written with an optional leading blank run and sign; anything else,
    // including a trailing blank, a decimal point, a double sign or 2147483648, gives the default,
    // and the default replaces the stored text.
    const Fall faelle[] = {
        {"12", 12, "12"},
        {"abc", 7, "7"},
        {"  -5", -5, "  -5"},
        {"+4", 4, "+4"},
        {"12 ", 7, "7"},
        {"", 7, "7"},
        {"2147483647", 2147483647, "2147483647"},
        {"2147483648", 7, "7"},
        {"1.5", 7, "7"},
        {"+-5", 7, "7"},
    };
    for (const auto& f : faelle) {
        EinEintrag e(f.wert);
        EXPECT_EQ(e.datei.ReadInteger("k", 7), f.erwartet) << f.wert;
        // Readable values keep their original spelling, such as "  -5" and "+4".
        EXPECT_EQ(e.Wert(), f.wertDanach) << f.wert;
    }
    TOptionsFile leer("", false);
    // A missing key only returns the default and adds no entry.
    EXPECT_EQ(leer.ReadInteger("fehlt", 7), 7);
    EXPECT_TRUE(leer.KeyList.empty());
}

TEST(OptionsFileTypen, ReadBoolNimmtDasNiedrigeByte) {
    struct Fall {
        std::string wert;
        std::uint8_t erwartet;
        std::string wertDanach;
    };
    // The value is read as an integer and only its low byte is used: 257 is 0x101, so the result
    // is 1; "true" is unreadable and is replaced by the default 1.
    const Fall faelle[] = {{"1", 1, "1"}, {"0", 0, "0"}, {"true", 1, "1"}, {"257", 1, "257"}};
    for (const auto& f : faelle) {
        EinEintrag e(f.wert);
        EXPECT_EQ(e.datei.ReadBool("k", 1), f.erwartet) << f.wert;
        EXPECT_EQ(e.Wert(), f.wertDanach) << f.wert;
    }
    TOptionsFile datei("", false);
    // WriteBool stores "1" or "0".
    datei.WriteBool("b", 1);
    datei.WriteBool("c", 0);
    EXPECT_EQ(datei.ReadString("b", ""), "1");
    EXPECT_EQ(datei.ReadString("c", ""), "0");
}

TEST(OptionsFileTypen, ReadExtended) {
    {
        EinEintrag e(" nan ");
        EXPECT_TRUE(std::isnan(e.datei.ReadExtended("k", 1)));
        // A NaN value is stored back in the form "NAN".
        EXPECT_EQ(e.Wert(), "NAN");
    }
    {
        EinEintrag e("x");
        EXPECT_EQ(e.datei.ReadExtended("k", 2.5L), 2.5L);
        // An unreadable value is replaced by the default in the 23-character scientific form.
        EXPECT_EQ(e.Wert(), " 2.50000000000000E+0000");
    }
    {
        EinEintrag e("1,5");  // the decimal point is always "."
        // A comma is not a decimal point, so "1,5" is unreadable and ReadFloat stores the default
        // in the same scientific form.
        EXPECT_EQ(e.datei.ReadFloat("k", -1), -1.0);
        EXPECT_EQ(e.Wert(), "-1.00000000000000E+0000");
    }
    // These readable texts are kept unchanged, with blanks at either end, no digit before or after
    // the point, or an exponent.
    const std::pair<std::string, long double> lesbar[] = {
        {" 2.50000000000000E+0000", 2.5L}, {"-1.5e3", -1500.0L}, {".5", 0.5L}, {"7.", 7.0L}, {" 12 ", 12.0L}};
    for (const auto& [text, wert] : lesbar) {
        EinEintrag e(text);
        EXPECT_EQ(e.datei.ReadExtended("k", 0), wert) << text;
        EXPECT_EQ(e.Wert(), text);
    }
    EinEintrag e("0.1");
    // "0.1" read through ReadFloat equals the double literal 0.1 exactly.
    EXPECT_EQ(e.datei.ReadFloat("k", 0), 0.1);
}

TEST(OptionsFileTypen, WissenschaftlicheForm) {
    // The form is a sign or blank, one digit, a point, 14 digits, "E", an exponent sign and 4
    // exponent digits: 1+1+1+14+1+1+4 = 23 characters.
    EXPECT_EQ(OptionsExtendedText(2.5L), " 2.50000000000000E+0000");
    EXPECT_EQ(OptionsExtendedText(-1234.5L), "-1.23450000000000E+0003");
    EXPECT_EQ(OptionsExtendedText(0.000125L), " 1.25000000000000E-0004");
    EXPECT_EQ(OptionsExtendedText(1e300L), " 1.00000000000000E+0300");
    // Negative zero prints with a blank, like positive zero.
    EXPECT_EQ(OptionsExtendedText(-0.0L), " 0.00000000000000E+0000");
    EXPECT_EQ(OptionsExtendedText(std::numeric_limits<long double>::quiet_NaN()), "NAN");
    EXPECT_EQ(OptionsExtendedText(2.5L).size(), 23u);

    TOptionsFile datei("", false);
    datei.WriteExtended("e", 1.0L / 3.0L);
    EXPECT_EQ(datei.ReadString("e", ""), " 3.33333333333333E-0001");
}

TEST(OptionsFileTypen, OptionsFloatText) {
    struct Fall {
        long double wert;
        int stellen;
        std::string text;
    };
    // Trailing zeros and a bare point are dropped, at most 18 significant digits are kept, and
    // very large magnitudes such as 1e40 switch to E notation; 3.14159 with 2 places gives 3.14,
    // and 123456789012345678901 keeps its first 18 digits rounded, then zeros.
    const Fall faelle[] = {
        {0.5L, 20, "0.5"},
        {-0.0L, 20, "0"},
        {100.0L, 20, "100"},
        {1.5L, 20, "1.5"},
        {2.0L, 20, "2"},
        {-1e-22L, 20, "0"},
        {0.1, 20, "0.100000000000000006"},  // the double nearest to 0.1, 18 significant digits
        {-2.25L, 20, "-2.25"},
        {1e20L, 20, "100000000000000000000"},
        {123456789012345678901.0L, 2, "123456789012345679000"},
        {3.14159L, 2, "3.14"},
        {-0.001L, 2, "0"},
        {2.5L, 0, "2"},
        {-0.3L, 0, "-0"},
        {1e40L, 20, "1E+40"},
        {-1.5e37L, 3, "-1.5E+37"},
    };
    for (const auto& f : faelle) EXPECT_EQ(OptionsFloatText(f.wert, f.stellen), f.text) << f.text;
    EXPECT_EQ(OptionsFloatText(std::numeric_limits<long double>::quiet_NaN(), 5), "NAN");

    TOptionsFile datei("", false);
    datei.WriteFloat("a", 0.5);
    datei.WriteFloat("b", -0.0);
    datei.WriteFloat("c", 100);
    // With 3 places 2.0004 becomes 2.000, and dropping the trailing zeros and the point leaves
    // "2".
    datei.WriteFloatDigits("d", 3, 2.0004L);
    EXPECT_EQ(datei.ReadString("a", ""), "0.5");
    EXPECT_EQ(datei.ReadString("b", ""), "0");
    EXPECT_EQ(datei.ReadString("c", ""), "100");
    EXPECT_EQ(datei.ReadString("d", ""), "2");
}

TEST(OptionsFileTypen, WriteFloatFixed) {
    TOptionsFile datei("", false);
    // Unlike WriteFloat, trailing zeros are kept up to the given number of places: 1.0 with 2
    // gives "1.00".
    datei.WriteFloatFixed("a", 2, 1.0L);
    datei.WriteFloatFixed("b", 3, -2.5L);
    datei.WriteFloatFixed("c", 1, std::numeric_limits<long double>::quiet_NaN());
    datei.WriteFloatFixed("d", 0, 12.75L);
    // 0.1 with 20 places shows the double's 18 significant digits and then pads with zeros.
    datei.WriteFloatFixed("e", 20, 0.1);
    EXPECT_EQ(datei.ReadString("a", ""), "1.00");
    EXPECT_EQ(datei.ReadString("b", ""), "-2.500");
    EXPECT_EQ(datei.ReadString("c", ""), "NAN");
    EXPECT_EQ(datei.ReadString("d", ""), "13");
    EXPECT_EQ(datei.ReadString("e", ""), "0.10000000000000000600");
}

TEST(OptionsFileTypen, SchreibenErsetztOderHaengtAn) {
    TOptionsFile datei("", false);
    datei.WriteString("b", "1");
    datei.WriteString("a", "2");
    // " B " normalizes to "B", so it replaces the first entry in place while new keys are
    // appended.
    datei.WriteString(" B ", "3");
    auto zeilen = datei.AsStringList();
    ASSERT_EQ(zeilen->Count(), 2);
    EXPECT_EQ(zeilen->Get(0), "B=3");
    EXPECT_EQ(zeilen->Get(1), "A=2");
}

TEST(OptionsFileListen, StringListen) {
    TOptionsFile datei("", false);
    TMyStringList leer;
    // Even an empty list writes its count, "0", under the upper-cased key NAME_COUNT.
    datei.WriteStringList("Liste", &leer);
    ASSERT_EQ(datei.KeyList.size(), 1u);
    EXPECT_EQ(datei.KeyList[0].Key, "LISTE_COUNT");
    EXPECT_EQ(datei.KeyList[0].Value, "0");

    TMyStringList drei;
    drei.Add("a");
    drei.Add("");
    drei.Add("c=d");
    datei.WriteStringList("Drei", &drei);
    // A null list writes nothing here, without an error.
    datei.WriteStringList("Nichts", nullptr);
    EXPECT_FALSE(datei.KeyExists("NICHTS_COUNT"));
    TMyStringList gelesen;
    gelesen.Add("alt");
    // The read replaces the old content "alt".
    datei.ReadStringListDef("drei", &gelesen, nullptr);
    EXPECT_EQ(gelesen, drei);
    // A stored count of 0 gives an empty list; the default is not used.
    datei.ReadStringListDef("liste", &gelesen, &drei);
    EXPECT_TRUE(gelesen.IsEmpty());
}

TEST(OptionsFileListen, StringListeOhneAnzahlOderMitFehlendemEintrag) {
    TOptionsFile datei("", false);
    TMyStringList vorgabe;
    vorgabe.Add("v1");
    vorgabe.Add("v2");

    TMyStringList liste;
    liste.Add("alt");
    // With no count stored the list becomes a copy of the default.
    datei.ReadStringListDef("fehlt", &liste, &vorgabe);
    EXPECT_EQ(liste, vorgabe);

    TMyStringList selbst;
    selbst.Add("bleibt");
    datei.ReadStringListDef("fehlt", &selbst, &selbst);
    ASSERT_EQ(selbst.Count(), 1);
    EXPECT_EQ(selbst.Get(0), "bleibt");

    // With no count and no default the list is emptied, while TMyRegistry leaves such a list
    // unchanged.
    datei.ReadStringListDef("fehlt", &selbst, nullptr);
    EXPECT_TRUE(selbst.IsEmpty());

    datei.WriteInteger("teil_count", 2);
    datei.WriteString("teil_0", "a");
    // The count says 2 but only item 0 exists: the missing item reads as "" and the default is not
    // used.
    datei.ReadStringListDef("Teil", &liste, &vorgabe);
    ASSERT_EQ(liste.Count(), 2);
    EXPECT_EQ(liste.Get(0), "a");
    EXPECT_EQ(liste.Get(1), "");
}

TEST(OptionsFileListen, BeschaedigteAnzahlSprengtDenSpeicherNicht) {
    TOptionsFile datei("", false);
    datei.WriteString("L_Count", "2000000000");
    datei.WriteString("L_0", "a");
    TMyStringList liste;
    datei.ReadStringListDef("L", &liste, nullptr);
    // Allows at most the two items the count could lead to here, so the reader must not create or
    // reserve one item per counted index.
    ASSERT_LE(liste.Count(), 2);
    EXPECT_EQ(liste.Get(0), "a");
}

TEST(OptionsFileListen, StringListeUeberDieDateiHinUndZurueck) {
    TempOrdner tmp;
    TMyStringList drei;
    drei.Add("a");
    drei.Add("");
    drei.Add("c=d");
    {
        TOptionsFile datei(tmp.Text() + "l.opt", false);
        datei.WriteStringList("Drei", &drei);
    }
    // Keys are upper-cased, lines end in CR LF, and "c=d" is written without escaping since
    // reading splits only at the first "=".
    EXPECT_EQ(tmp.Lesen("l.opt"), "DREI_COUNT=3\r\nDREI_0=a\r\nDREI_1=\r\nDREI_2=c=d\r\n");
    TOptionsFile gelesen(tmp.Text() + "l.opt", true);
    TMyStringList liste;
    liste.Add("alt");
    gelesen.ReadStringListDef("drei", &liste, nullptr);
    EXPECT_EQ(liste, drei);
}

TEST(OptionsFileSpeichern, FehlgeschlagenesSpeichernLaesstDieAlteDateiStehen) {
    TempOrdner tmp;
    tmp.Schreiben("s.opt", "ALT=1\r\n");
    const std::string name = tmp.Text() + "s.opt";
    ModalAntworter antworter;
    {
        TOptionsFile datei(name, false);
        for (int i = 0; i < 50; ++i)
            datei.WriteString("Schluessel" + std::to_string(i), std::string(40, 'w'));
        // The 50 entries of about 55 bytes each make the text far longer than the 64 given to the
        // limit, so the write cannot complete.
        DateiGroesseBegrenzt grenze(64);
        datei.Save();
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        ErwarteFehlerbox(antworter.Anfragen[0], "Fehler beim Scheiben in Datei " + PfadFuerAnzeige(name) + ".");
        // The old content is untouched and the folder holds only s.opt, so no half-written file is
        // left behind.
        EXPECT_EQ(tmp.Lesen("s.opt"), "ALT=1\r\n");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.Pfad()), {}), 1);
    }
}

// A folder that cannot be written: the save fails with the message and leaves the old file as it was;
// nothing is written into the old file instead. The folder is made read-only; since the permission bits
// do not bind root, a process running as root has creating a file in the folder refused through the
// file-step seam as well, as a read-only disk would refuse it.
TEST(OptionsFileSpeichern, SchreibgeschuetzterOrdnerLaesstDieAlteDatei) {
    TempOrdner tmp;
    const fs::path ordner = tmp.Pfad() / "nurlesen";
    fs::create_directory(ordner);
    tmp.Schreiben("nurlesen/e.opt", "ALT=1\r\n");
    // The name is given with a backslash before the file name, as in DateiKannNichtErstelltWerden.
    const std::string name = tmp.Text() + "nurlesen\\e.opt";
    ModalAntworter antworter;
    {
        TOptionsFile datei(name, false);
        datei.WriteString("Neu", std::string(40, 'n'));
        // Only the folder is made read-only; s.opt itself stays writable, so an unchanged file
        // shows that the save never writes into it.
        fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec);
        std::unique_ptr<DateiSchrittStoerung> alsRoot;
        if (geteuid() == 0)
            alsRoot = std::make_unique<DateiSchrittStoerung>([&](TDateiSchritt s, const fs::path& p) {
                // Refuses only the create step inside this folder with EROFS; 0 lets every other
                // step pass.
                return s == TDateiSchritt::Anlegen && p.parent_path() == ordner ? EROFS : 0;
            });
        datei.Save();
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        ErwarteFehlerbox(antworter.Anfragen[0],
                         "Datei " + PfadFuerAnzeige(datei.FileName) + " kann nicht erstellt werden.\nDaten werden nicht gespeichert.");
        EXPECT_EQ(tmp.Lesen("nurlesen/e.opt"), "ALT=1\r\n");
        // The folder still holds only the old file, with nothing left from the failed save.
        EXPECT_EQ(std::distance(fs::directory_iterator(ordner), {}), 1);
        datei.ReadOnly = true;  // the test's end, not another save
    }
    // Gives the owner write access back so the temporary folder can be removed.
    fs::permissions(ordner, fs::perms::owner_all);
}

TEST(OptionsFileListen, IntegerListen) {
    TOptionsFile datei("", false);
    TIntegerList werte{3, -5, 7};
    TIntegerList leer;
    datei.WriteIntegerList("Werte", &werte);
    datei.WriteIntegerList("Leer", &leer);
    datei.WriteIntegerList("Nichts", nullptr);
    // Integer lists are stored as space-separated text; an empty list writes "", and a null list
    // writes no key at all.
    EXPECT_EQ(datei.ReadString("werte", ""), "3 -5 7");
    EXPECT_EQ(datei.ReadString("leer", "x"), "");
    EXPECT_FALSE(datei.KeyExists("nichts"));

    TIntegerList gelesen{1};
    datei.ReadIntegerListDef("werte", &gelesen, nullptr);
    EXPECT_TRUE(gelesen.IsEqual(werte));
    datei.ReadIntegerListDef("leer", &gelesen, &werte);
    // A stored empty list wins over the default.
    EXPECT_TRUE(gelesen.IsEmpty());
    datei.ReadIntegerListDef("fehlt", &gelesen, &werte);
    EXPECT_TRUE(gelesen.IsEqual(werte));
    datei.ReadIntegerListDef("fehlt", &gelesen, nullptr);
    EXPECT_TRUE(gelesen.IsEmpty());
    datei.ReadIntegerListDef("werte", nullptr, nullptr);  // no list: nothing happens

    datei.WriteString("kaputt", "4 x");
    // An unreadable number in the list raises EConvertError instead of falling back to the
    // default.
    EXPECT_THROW(datei.ReadIntegerListDef("kaputt", &gelesen, nullptr), EConvertError);
}

TEST(OptionsFileSpeichern, BehaeltUnberuehrteEintraegeUndHaengtNeueAn) {
    TempOrdner tmp;
    // Only "b=1" and "a = x" parse as entries; the comment, the empty line and "kaputt" are
    // dropped when the file is saved.
    tmp.Schreiben("e.opt", "% Kommentar\r\nb=1\r\n\r\nkaputt\r\na = x\r\n");
    {
        TOptionsFile datei(tmp.Text() + "e.opt", false);
        datei.WriteInteger("A", 5);
        datei.WriteString("neu", "Straße");
        EXPECT_EQ(tmp.Lesen("e.opt").substr(0, 12), "% Kommentar\r");  // nothing written before the end
    }
    // Saved entries keep the file's order: A is replaced in place after B, and NEU is appended.
    EXPECT_EQ(tmp.Lesen("e.opt"), "B=1\r\nA=5\r\nNEU=Straße\r\n");
}

TEST(OptionsFileSpeichern, SchreibgeschuetztWirdNieGeschrieben) {
    TempOrdner tmp;
    tmp.Schreiben("v.txt", "zahl=abc\r\n");
    {
        TOptionsFile datei(tmp.Text() + "v.txt", true);
        EXPECT_EQ(datei.ReadInteger("zahl", 4), 4);  // repaired in memory only
        ModalAntworter antworter;
        // Saving a read-only file shows one error box and writes nothing, so the in-memory repair
        // of "abc" to 4 never reaches the disk.
        datei.Save();
        ASSERT_EQ(antworter.Anfragen.size(), 1u);
        ErwarteFehlerbox(antworter.Anfragen[0], "TOptionsFile: Save ist bei ReadOnly nicht möglich.");
    }
    EXPECT_EQ(tmp.Lesen("v.txt"), "zahl=abc\r\n");
}

TEST(OptionsFileMeldungen, SchreibgeschuetzteDateiFehlt) {
    TempOrdner tmp;
    ModalAntworter antworter;
    {
        // A missing read-only file leaves KeyList empty and reads give their defaults; one error
        // box reports it, and no file is created.
        TOptionsFile datei(tmp.Text() + "fehlt.txt", true);
        EXPECT_TRUE(datei.KeyList.empty());
        EXPECT_EQ(datei.ReadString("a", "d"), "d");
    }
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    ErwarteFehlerbox(antworter.Anfragen[0], "Datei " + PfadFuerAnzeige(tmp.Text() + "fehlt.txt") + " nicht gefunden.");
    EXPECT_FALSE(std::filesystem::exists(tmp.Pfad() / "fehlt.txt"));
}

TEST(OptionsFileMeldungen, EinOrdnerIstKeineDatei) {
    TempOrdner tmp;
    std::filesystem::create_directory(tmp.Pfad() / "ordner");
    ModalAntworter antworter;
    // A folder under the name counts as a missing file and gets the same message.
    TOptionsFile datei(tmp.Text() + "ordner", true);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Datei " + PfadFuerAnzeige(tmp.Text() + "ordner") + " nicht gefunden.");
}

TEST(OptionsFileMeldungen, BeschreibbareDateiFehltUndBleibtLeer) {
    TempOrdner tmp;
    ModalAntworter antworter;
    {
        // A missing writable file is created empty at once, without a message.
        TOptionsFile datei(tmp.Text() + "neu.opt", false);
        EXPECT_TRUE(std::filesystem::exists(tmp.Pfad() / "neu.opt"));
        EXPECT_TRUE(antworter.Anfragen.empty());
    }
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    // Destroying the object saves; with no entries the save shows this box and leaves the file
    // empty.
    ErwarteFehlerbox(
        antworter.Anfragen[0],
        "KeyList ist leer in TOptionsFile.Save.\nBei Erhalt dieser Fehlermeldung bitte den Autor "
        "benachrichtigen.");
    EXPECT_EQ(tmp.Lesen("neu.opt"), "");
}

TEST(OptionsFileMeldungen, DateiKannNichtErstelltWerden) {
    TempOrdner tmp;
    tmp.Schreiben("block", "eine Datei, kein Ordner");
    // The part before the file name is a regular file, so the file cannot be created there.
    const std::string name = tmp.Text() + "block\\x.opt";
    ModalAntworter antworter;
    {
        TOptionsFile datei(name, false);
        datei.WriteString("a", "1");
        EXPECT_EQ(datei.ReadString("a", ""), "1");  // works in memory
    }
    // The constructor reports the failed create, and the save at destruction reports it again with
    // the note that nothing is saved.
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    ErwarteFehlerbox(antworter.Anfragen[0], "Datei " + PfadFuerAnzeige(name) + " kann nicht erstellt werden.");
    ErwarteFehlerbox(antworter.Anfragen[1],
                     "Datei " + PfadFuerAnzeige(name) + " kann nicht erstellt werden.\nDaten werden nicht gespeichert.");
}

TEST(OptionsFileMeldungen, SpeicherDateiOhneNameBeruehrtNichts) {
    // The test main fails any message that nobody answers.
    auto datei = std::make_unique<TOptionsFile>("", false);
    datei->WriteString("a", "1");
    // With an empty name Save does nothing and shows no box; the test main would fail on any box
    // nobody answers.
    datei->Save();
    EXPECT_TRUE(datei->FileName.empty());
    datei.reset();
    TOptionsFile leer("", true);
    // A read-only object with an empty name shows no box on Save either, unlike a named read-only
    // file.
    leer.Save();
}
