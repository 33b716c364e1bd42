// Line presets: file names, storing, overwriting and deleting by name, the 692-byte record byte by byte,
// turning around, and damaged preset files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "planner/anfrage/Linienvorgabe.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"

namespace {

// A route together with the file name DateiName must build from it.
struct NamensFall {
    const char* Name;
    int Start, Uber, Ziel;
    const char* Datei;
};

class DateiNamen : public ::testing::TestWithParam<NamensFall> {};

TMyStringList Liste(const std::string& kommaText) {
    TMyStringList l;
    l.SetCommaText(kommaText);
    return l;
}

class Vorgabedatei : public ::testing::Test {
protected:
    // LINPath ends in a backslash. Saving creates the LIN folder below the temporary folder, and
    // Datei reads the file for route 12 to 345 from there.
    void SetUp() override {
        vorgabe.LINPath = ordner.Text() + "LIN\\";
        vorgabe.StartHSt = 12;
        vorgabe.ZielHSt = 345;
    }
    std::string Datei() const { return ordner.Lesen("LIN/12---345.LVG"); }

    TempOrdner ordner;
    TLinienvorgabe vorgabe;
};

}  // namespace

TEST_P(DateiNamen, Muster) {
    TLinienvorgabe v;
    v.LINPath = "C:\\LIN\\";
    v.StartHSt = GetParam().Start;
    v.UberHSt = GetParam().Uber;
    v.ZielHSt = GetParam().Ziel;
    // Stop numbers are written without padding. Without a via stop they are joined by three dashes
    // (5---5000, 12345---1); with via stop 7 the name becomes 12-----7-345.
    EXPECT_EQ(v.DateiName(), std::string("C:\\LIN\\") + GetParam().Datei);
}

INSTANTIATE_TEST_SUITE_P(Routen, DateiNamen,
                         ::testing::Values(NamensFall{"Kurz", 12, 0, 345, "12---345.LVG"},
                                           NamensFall{"MitUber", 12, 7, 345, "12-----7-345.LVG"},
                                           NamensFall{"Vierstellig", 5, 0, 5000, "5---5000.LVG"},
                                           NamensFall{"Fuenfstellig", 12345, 0, 1, "12345---1.LVG"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Each record is 692 bytes. Ten legs of 66 bytes each hold a zero byte, the line count, four zero
// bytes and then 6-byte line slots, each a length byte followed by the text. So leg 3 starts at
// 132 and the name at 10 × 66 = 660. Lines are stored in upper case.
TEST_F(Vorgabedatei, RecordBytegenau) {
    vorgabe.SetLinien(1, Liste("5h,n12"));
    vorgabe.SetLinien(3, Liste("U1"));
    vorgabe.SetNachtlinie(true);
    vorgabe.SaveByName("Standard");
    const std::string bytes = Datei();
    ASSERT_EQ(bytes.size(), 692u);
    std::string erwartet(692, '\0');
    // leg 1: 0, count 2, 4 zero bytes, "5H", "N12"
    erwartet[1] = 2;
    erwartet.replace(6, 3, std::string("\x02" "5H", 3));
    erwartet.replace(12, 4, std::string("\x03" "N12", 4));
    // leg 3 at 132: count 1, "U1"
    erwartet[132 + 1] = 1;
    erwartet.replace(132 + 6, 3, std::string("\x02" "U1", 3));
    // name at 660, night mark at 691
    erwartet.replace(660, 9, std::string("\x08" "Standard", 9));
    erwartet[691] = 1;
    for (std::size_t i = 0; i < erwartet.size(); ++i)
        ASSERT_EQ(static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(erwartet[i])) << "byte " << i;
}

// Saving compares names without regard to case, so "standard" replaces the "Standard" record in
// place and takes its spelling, which leaves two records.
TEST_F(Vorgabedatei, SpeichernUeberschreibtOhneGrossKleinUndLadenUnterscheidet) {
    vorgabe.SetLinien(1, Liste("5"));
    vorgabe.SaveByName("Standard");
    vorgabe.SetLinien(1, Liste("7"));
    vorgabe.SaveByName("Schnell");
    vorgabe.SetLinien(1, Liste("9"));
    vorgabe.SaveByName("standard");
    EXPECT_EQ(Datei().size(), 2u * 692u);
    EXPECT_EQ(vorgabe.NamenListe()->GetCommaText(), "standard,Schnell");

    vorgabe.LoadByName("Standard");
    EXPECT_EQ(vorgabe.GetLinienAnzahl(1), 0) << "loading compares exactly";
    vorgabe.LoadByName("standard");
    EXPECT_EQ(vorgabe.GetLinie(1, 1), "9");
    // Loading a preset leaves the route stops as they were.
    EXPECT_EQ(vorgabe.StartHSt, 12);
}

// Deleting by name also ignores case, and removing the last record deletes the file itself.
TEST_F(Vorgabedatei, LoeschenDesLetztenEntferntDieDatei) {
    vorgabe.SaveByName("A");
    vorgabe.SaveByName("B");
    vorgabe.DeleteByName("a");
    EXPECT_EQ(vorgabe.NamenListe()->GetCommaText(), "B");
    vorgabe.DeleteByName("B");
    EXPECT_FALSE(std::filesystem::exists(ordner.Pfad() / "LIN" / "12---345.LVG"));
    EXPECT_TRUE(vorgabe.NamenListe()->IsEmpty());
    vorgabe.DeleteByName("B");  // no file: nothing happens
}

// Loading from a missing file empties the preset instead of keeping the line set before.
TEST_F(Vorgabedatei, FehlendeDateiGibtLeereListeUndNullVorgabe) {
    vorgabe.SetLinien(1, Liste("5"));
    vorgabe.LoadByName("X");
    EXPECT_EQ(vorgabe.GetLinienAnzahl(1), 0);
    EXPECT_TRUE(vorgabe.NamenListe()->IsEmpty());
}

TEST_F(Vorgabedatei, OrdnerNichtAnlegbarMeldetFehler) {
    ordner.Schreiben("DATEI", "x");
    vorgabe.LINPath = ordner.Text() + "DATEI\\UNTER\\";
    ModalAntworter antworter(mrOk);
    vorgabe.SaveByName("A");
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Text,
              "Der Ordner " + PfadFuerAnzeige(vorgabe.LINPath) + " kann nicht erstellt werden.");
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
}

// Umdrehen reverses the order of the used legs. With three, legs 1 and 3 swap and leg 2 keeps both
// its lines; with only one leg the preset stays the same.
TEST_F(Vorgabedatei, UmdrehenTauschtDieBenutztenAbschnitte) {
    vorgabe.SetLinien(1, Liste("1"));
    vorgabe.SetLinien(2, Liste("2,22"));
    vorgabe.SetLinien(3, Liste("3"));
    vorgabe.Umdrehen();
    EXPECT_EQ(vorgabe.GetLinie(1, 1), "3");
    EXPECT_EQ(vorgabe.GetLinie(2, 2), "22");
    EXPECT_EQ(vorgabe.GetLinie(3, 1), "1");
    TLinienvorgabe eins;
    eins.SetLinien(1, Liste("1"));
    const auto vorher = eins.Vorgabe;
    eins.Umdrehen();
    EXPECT_EQ(eins.Vorgabe, vorher);
}

TEST_F(Vorgabedatei, NurDieErstenNLinienZaehlen) {
    vorgabe.SetLinien(1, Liste("1,2,3,4"));
    // Vorgabe[1] holds the count for leg 1; lowering it to 3 hides the fourth line, which stays
    // stored.
    vorgabe.Vorgabe[1] = 3;
    EXPECT_EQ(vorgabe.GetLinienAnzahl(1), 3);
    EXPECT_EQ(vorgabe.GetLinie(1, 4), "4") << "stored, but beyond the count";
}

TEST_F(Vorgabedatei, ZuGrosseLinienzahlWirdAbgewiesenOhneAndereZuVerlieren) {
    vorgabe.SetLinien(1, Liste("5"));
    vorgabe.SaveByName("Gut");
    vorgabe.SaveByName("Kaputt");
    std::string bytes = Datei();
    // Offset 692 skips the first record, 66 reaches leg 2 and +1 is its count byte; 11 is more
    // lines than the loader accepts.
    bytes[692 + 66 + 1] = 11;  // leg 2 of the second record claims 11 lines
    ordner.Schreiben("LIN/12---345.LVG", bytes);
    try {
        vorgabe.LoadByName("Kaputt");
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_NE(e.Message.find("12---345.LVG"), std::string::npos);
        EXPECT_NE(e.Message.find("Abschnitt 2 nennt 11 Linien"), std::string::npos) << e.Message;
    }
    // After the failed load the preset is empty.
    EXPECT_EQ(vorgabe.GetLinienAnzahl(1), 0);
    vorgabe.LoadByName("Gut");
    EXPECT_EQ(vorgabe.GetLinie(1, 1), "5");
    // Saving under a new name appends a record and leaves the damaged one untouched.
    vorgabe.SaveByName("Neu");
    EXPECT_EQ(Datei().substr(0, 2 * 692), bytes.substr(0, 2 * 692)) << "the damaged record is kept as it was";
}

TEST_F(Vorgabedatei, LaengeKeinVielfachesWirdVerweigert) {
    vorgabe.SaveByName("Gut");
    // Three extra bytes make the length 695 = 692 + 3, which is not a multiple of 692.
    const std::string bytes = Datei() + "xyz";
    ordner.Schreiben("LIN/12---345.LVG", bytes);
    // Reading the name list still works on the damaged file, while load, save and delete each
    // refuse it.
    EXPECT_EQ(vorgabe.NamenListe()->GetCommaText(), "Gut");
    for (int op = 0; op < 3; ++op) {
        try {
            if (op == 0) vorgabe.LoadByName("Gut");
            if (op == 1) vorgabe.SaveByName("Neu");
            if (op == 2) vorgabe.DeleteByName("Gut");
            FAIL() << "no error in operation " << op;
        } catch (const EInOutError& e) {
            EXPECT_NE(e.Message.find("12---345.LVG"), std::string::npos);
            EXPECT_NE(e.Message.find("kein Vielfaches von 692"), std::string::npos) << e.Message;
        }
        EXPECT_EQ(Datei(), bytes) << "the file stays as it is";
    }
}
