// The line hint file TEXLINFO.TXT: which entries apply to a line, stop, stopping point and output kind,
// joined text lines, rectangles with their fallback, and damaged headers reported with file and line
// while the good entries are used.
#include <gtest/gtest.h>

#include "foundation/druck/Rechteck.h"
#include "settings/ablage/Programmstart.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"
#include "timetable/linien/LinienHinweise.h"

namespace {

class LinienHinweise : public testing::Test {
protected:
    // ProgrammVerzeichnis points at the temporary folder, so the relative "DATEN\\" finds the test
    // file. The reset clears what was already reported, so each test sees its own reports.
    // TearDown restores the directory.
    void SetUp() override {
        vorher_ = ProgrammVerzeichnis;
        ProgrammVerzeichnis = ordner_.Text();
        LinienHinweisMeldungenZuruecksetzen();
    }
    void TearDown() override { ProgrammVerzeichnis = vorher_; }
    void Datei(const std::string& inhalt) { ordner_.Schreiben("DATEN/TEXLINFO.TXT", inhalt); }
    // n is the 1-based number among the entries of this kind that apply. r, if given, receives the
    // rectangle of that entry.
    std::string Lesen(const std::string& art, const std::string& linie, int hst, char punkt, char ausgabe,
                      int n, TRechteck* r = nullptr) {
        return LinienHinweisLesen("DATEN\\", art, linie, hst, punkt, ausgabe, n, r);
    }

    TempOrdner ordner_;
    std::string vorher_;
};

}  // namespace

TEST_F(LinienHinweise, FehlendeDateiGibtLeerOhneMeldung) {
    // Without the file there is no hint text.
    EXPECT_EQ(Lesen("KHINWEIS", "112", 0, 0, 0, 1), "");
}

TEST_F(LinienHinweise, ZeilenWerdenVerbundenKommentareUndLeerzeilenUebergangen) {
    Datei(
        "% Kopf\r\n\\KHINWEIS{112}\r\nErste Zeile\r\n% dazwischen\r\n\r\nzweite Zeile\r\n"
        "\\KHINWEIS{112,113}\r\nNoch ein Hinweis\r\n\\FHINWEIS{112}\r\nFußnote\r\n");
    // The text lines of an entry are joined with single spaces. "%" lines and empty lines between
    // them are dropped.
    EXPECT_EQ(Lesen("KHINWEIS", "112", 0, 0, 0, 1), "Erste Zeile zweite Zeile");
    EXPECT_EQ(Lesen("KHINWEIS", "112", 0, 0, 0, 2), "Noch ein Hinweis");
    // Only two KHINWEIS entries name 112, so the third gives "".
    EXPECT_EQ(Lesen("KHINWEIS", "112", 0, 0, 0, 3), "");
    EXPECT_EQ(Lesen("FHINWEIS", "112", 0, 0, 0, 1), "Fußnote");
    // A list with two lines applies to each of them, so it is the first entry for 113.
    EXPECT_EQ(Lesen("KHINWEIS", "113", 0, 0, 0, 1), "Noch ein Hinweis");
}

TEST_F(LinienHinweise, WerTrifftZu) {
    // Answers the error report with OK, so the test does not wait on a dialog.
    ModalAntworter antworter(mrOk);
    Datei(
        "\\KHINWEIS{112}\r\nLinie\r\n"
        "\\AHINWEIS{112,#4711}\r\nHaltestelle\r\n"
        "\\BHINWEIS{112,#4711,!b}\r\nHaltepunkt\r\n"
        "\\FHINWEIS{112,~H,~K}\r\nNur H und K\r\n"
        "\\FHINWEIS{112,~l}\r\nAlles ausser L\r\n"
        "\\FHINWEIS{112,~H,~l}\r\nH und alles ausser L\r\n"
        "\\FHINWEIS{112,~}\r\nKeine Ausgabeart\r\n");
    struct Fall {
        const char* Art;
        const char* Linie;
        int Hst;
        char Punkt;
        char Ausgabe;
        const char* Text;
    };
    // A direction letter H or R after 112 still matches, but "1121" does not. "#4711" needs that
    // exact stop, and stop 0 does not match it. "!b" needs stopping point b.
    const Fall faelle[] = {
        {"KHINWEIS", "112", 0, 0, 0, "Linie"},
        {"KHINWEIS", "112H", 0, 0, 0, "Linie"},
        {"KHINWEIS", "112R", 0, 0, 0, "Linie"},
        {"KHINWEIS", "1121", 0, 0, 0, ""},
        {"AHINWEIS", "112", 4711, 0, 0, "Haltestelle"},
        {"AHINWEIS", "112", 4712, 0, 0, ""},
        {"AHINWEIS", "112", 0, 0, 0, ""},
        {"BHINWEIS", "112", 4711, 'b', 0, "Haltepunkt"},
        {"BHINWEIS", "112", 4711, 'c', 0, ""},
        {"BHINWEIS", "112", 4711, 0, 0, ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Lesen(f.Art, f.Linie, f.Hst, f.Punkt, f.Ausgabe, 1), f.Text)
            << f.Art << " " << f.Linie << " " << f.Hst;

    // The output kinds: the texts that apply, in file order.
    auto alle = [&](char ausgabe) {
        std::string s;
        for (int n = 1;; ++n) {
            const std::string t = Lesen("FHINWEIS", "112", 0, 0, ausgabe, n);
            if (t.empty()) return s;
            s += "[" + t + "]";
        }
    };
    // "~H,~K" allows only H and K. Lower-case "~l" allows everything except L. In "~H,~l", either
    // part is enough, so S passes through "~l".
    EXPECT_EQ(alle('H'), "[Nur H und K][Alles ausser L][H und alles ausser L]");
    EXPECT_EQ(alle('K'), "[Nur H und K][Alles ausser L][H und alles ausser L]");
    EXPECT_EQ(alle('L'), "");
    EXPECT_EQ(alle('S'), "[Alles ausser L][H und alles ausser L]");
    // With no output kind (0), every entry applies, including the one with the bare "~".
    EXPECT_EQ(alle(0), "[Nur H und K][Alles ausser L][H und alles ausser L][Keine Ausgabeart]");
    // The "~" without a letter is reported once.
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_NE(antworter.Anfragen[0].Text.find("Zeile 13: "), std::string::npos);
}

TEST_F(LinienHinweise, KopfOhneListeGiltNie) {
    ModalAntworter antworter(mrOk);
    // A header without braces and one with an empty list never apply, so "gut" is the first and
    // only entry.
    Datei("\\KHINWEIS 112\r\nohne\r\n\\KHINWEIS{}\r\nleer\r\n\\KHINWEIS{112}\r\ngut\r\n");
    EXPECT_EQ(Lesen("KHINWEIS", "112", 0, 0, 0, 1), "gut");
    EXPECT_EQ(Lesen("KHINWEIS", "112", 0, 0, 0, 2), "");
}

TEST_F(LinienHinweise, RechteckUndErsatzrechteck) {
    // The rectangle is (left, top, width, height). The second entry has only three numbers, and
    // the third has a non-number.
    Datei(
        "\\AHINWEIS{112,#4711,!b,~H,(1.5,20,6,4)}\r\nAufkleber\r\n"
        "\\AHINWEIS{112,(1.5,20,6)}\r\nunvollständig\r\n"
        "\\AHINWEIS{112,(1.5,x,6,4)}\r\nkaputt\r\n");
    TRechteck r;
    EXPECT_EQ(Lesen("AHINWEIS", "112", 4711, 'b', 'H', 1, &r), "Aufkleber");
    EXPECT_DOUBLE_EQ(r.Links, 1.5);
    EXPECT_DOUBLE_EQ(r.Oben, 20);
    EXPECT_DOUBLE_EQ(r.Breite, 6);
    EXPECT_DOUBLE_EQ(r.Hoehe, 4);

    ModalAntworter antworter(mrOk);
    TRechteck r2;
    // The text is still returned. The incomplete rectangle is reported as an error, and r2 gets
    // the fallback left 0, top 0, width 2, height 1.
    EXPECT_EQ(Lesen("AHINWEIS", "112", 0, 0, 0, 1, &r2), "unvollständig");
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(
        antworter.Anfragen[0].Text,
        "Syntaxfehler in Aufkleber- oder Bildkoordinaten für 112:\r\rRechteck nicht vollständig definiert.");
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    EXPECT_DOUBLE_EQ(r2.Links, 0);
    EXPECT_DOUBLE_EQ(r2.Oben, 0);
    EXPECT_DOUBLE_EQ(r2.Breite, 2);
    EXPECT_DOUBLE_EQ(r2.Hoehe, 1);

    TRechteck r3;
    // A non-number in the rectangle is reported the same way, and it also gets the fallback width
    // of 2.
    EXPECT_EQ(Lesen("AHINWEIS", "112", 0, 0, 0, 2, &r3), "kaputt");
    ASSERT_GE(antworter.Anfragen.size(), 2u);
    EXPECT_NE(antworter.Anfragen.back().Text.find("Syntaxfehler in Aufkleber- oder Bildkoordinaten für 112:"),
              std::string::npos);
    EXPECT_DOUBLE_EQ(r3.Breite, 2);
}

TEST_F(LinienHinweise, EintragOhneTextZaehltNicht) {
    // A header followed directly by another header has no text and does not count, so "zweiter" is
    // entry 1.
    Datei("\\KHINWEIS{112}\r\n\\KHINWEIS{112}\r\nzweiter\r\n\\FHINWEIS{112}\r\nanderer\r\n");
    EXPECT_EQ(Lesen("KHINWEIS", "112", 0, 0, 0, 1), "zweiter");
    EXPECT_EQ(Lesen("KHINWEIS", "112", 0, 0, 0, 2), "");
}

TEST_F(LinienHinweise, BeschaedigteDateiWirdMitZeilenGemeldetGuteEintraegeGelten) {
    Datei(
        "\\KHINWEIS{112}\r\nguter Eintrag\r\n"
        "\\KHINWEIS{112,~H\r\nnicht geschlossen\r\n"
        "\\KHINWEIS{112,~,#47}\r\nTilde ohne Buchstaben\r\n"
        "\\XHINWEIS{112}\r\nunbekannt\r\n"
        "\\KHINWEIS{112,~H}\r\nzweiter guter\r\n");
    ModalAntworter antworter(mrOk);
    EXPECT_EQ(Lesen("KHINWEIS", "112", 0, 0, 'H', 1), "guter Eintrag");
    EXPECT_EQ(Lesen("KHINWEIS", "112", 0, 0, 'H', 2), "zweiter guter");
    EXPECT_EQ(Lesen("KHINWEIS", "112", 0, 0, 'H', 3), "");
    // One report for the file, naming it and every bad line.
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    const std::string& t = antworter.Anfragen[0].Text;
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    // The report names the file path built from the same folder argument, and it names only the
    // damaged lines.
    EXPECT_NE(t.find(LinienHinweisDatei("DATEN\\")), std::string::npos);
    EXPECT_NE(t.find("Zeile 3: Liste der Kopfzeile nicht mit \"}\" geschlossen"), std::string::npos) << t;
    EXPECT_NE(t.find("Zeile 5: \"~\" ohne Buchstaben für die Ausgabeart"), std::string::npos) << t;
    EXPECT_NE(t.find("Zeile 7: unbekannte Kopfzeile"), std::string::npos) << t;
    EXPECT_EQ(t.find("Zeile 1:"), std::string::npos);
    EXPECT_EQ(t.find("Zeile 9:"), std::string::npos);

    // A changed file is checked again.
    Datei("\\KHINWEIS{112,!}\r\nx\r\n");
    EXPECT_EQ(Lesen("KHINWEIS", "112", 0, 0, 0, 1), "x");
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    EXPECT_NE(antworter.Anfragen[1].Text.find("Zeile 1: \"!\" ohne Buchstaben für den Haltepunkt"),
              std::string::npos);
}

TEST(LinienHinweisTilde, GrossUndKlein) {
    // Only "~" directly followed by a letter counts: upper-case for EnthaeltTildeGross and
    // lower-case for EnthaeltTildeKlein. A bare "~" counts for neither, and "~Ä" does not count as
    // lower-case.
    EXPECT_TRUE(EnthaeltTildeGross(",~H,"));
    EXPECT_FALSE(EnthaeltTildeGross(",~h,"));
    EXPECT_TRUE(EnthaeltTildeKlein(",~h,"));
    EXPECT_FALSE(EnthaeltTildeKlein(",~,~Ä"));
    EXPECT_FALSE(EnthaeltTildeGross("~"));
}
