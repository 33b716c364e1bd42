// Version data from Version.txt and the start-up routine that fixes the program folder.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <filesystem>

#include "foundation/system/Pfade.h"
#include "settings/ablage/Programmstart.h"
#include "settings/ablage/Versionsdaten.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/TempOrdner.h"

namespace fs = std::filesystem;

namespace {

// Compares every field with the value a freshly constructed TVersionsdaten holds, so other tests
// can prove that a load left fields alone or put them back. The six regional output flags are
// compared as one sum, so a nonzero value in any of them fails the check.
void ErwarteVorgaben(const TVersionsdaten& v) {
    EXPECT_EQ(v.Revision, "0000.000");
    EXPECT_EQ(v.Geltungszeit, "???");
    EXPECT_EQ(v.GeltungszeitLang, "Fahrplanperiode ????");
    EXPECT_EQ(v.AusgabeZeitlich, "Fahrplanperiode ????");
    EXPECT_EQ(v.AusgabeInhaltlich, "VU");
    EXPECT_EQ(v.Schlussel, "VU Fahrplanperiode ????");
    EXPECT_EQ(v.ZMKAusgabe, 1);
    EXPECT_EQ(v.DefTarifPeriode, -1);
    EXPECT_EQ(v.HauptfensterHinweis, "");
    EXPECT_EQ(v.StdTarifSystem, "ZMK");
    EXPECT_EQ(v.Heimatort, "");
    EXPECT_EQ(v.Kreiskuerzel, "");
    EXPECT_EQ(v.QKBAusgabe + v.ZOLAAusgabe + v.TelviraAusgabe + v.VelmtalAusgabe + v.OberkarstAusgabe +
                  v.DrevenstadtAusgabe,
              0);
}

// Loads a Version.txt with the given content.
TVersionsdaten Laden(const std::string& inhalt) {
    // Text() already ends with a separator, so the file name is appended to it directly.
    TempOrdner tmp;
    tmp.Schreiben("Version.txt", inhalt);
    TVersionsdaten v;
    v.LoadFromFile(tmp.Text() + "Version.txt");
    return v;
}

}  // namespace

TEST(Versionsdaten, VorgabenNachDemAnlegen) {
    ErwarteVorgaben(TVersionsdaten());
}

TEST(Versionsdaten, NurRevisionLaesstAllesAndereBeimVorgabewert) {
    // Lines end in CR LF, like every file the tests hand to LoadFromFile.
    TVersionsdaten v = Laden("Revision=2026.001\r\n");
    EXPECT_EQ(v.Revision, "2026.001");
    // Setting the one loaded field back lets the shared default check prove that no other field
    // changed.
    v.Revision = "0000.000";
    ErwarteVorgaben(v);
}

TEST(Versionsdaten, AlleSchluesselWerdenGelesen) {
    const TVersionsdaten v = Laden(
        "% Ausgabe Nord\r\n"
        "Revision=2026.002\r\n"
        "Geltungszeit=2026/27\r\n"
        "GeltungszeitLang=Fahrplan 2026/2027\r\n"
        "AusgabeZeitlich=Winter 2026\r\n"
        "AusgabeInhaltlich=Nordkreis\r\n"
        "Schlussel=N1\r\n"
        "ZMKAusgabe=0\r\n"
        "DefTarifPeriode=3\r\n"
        "HauptfensterHinweis=Baustelle am Hbf\r\n"
        "StdTarifSystem=NTS\r\n"
        "QKBAusgabe=1\r\n"
        "ZOLAAusgabe=1\r\n"
        "TelviraAusgabe=1\r\n"
        "VelmtalAusgabe=1\r\n"
        "OberkarstAusgabe=1\r\n"
        "DrevenstadtAusgabe=1\r\n"
        "Heimatort=Nordstadt\r\n"
        "Kreiskuerzel=NK, SK\r\n"
        "Unbekannt=egal\r\n");
    EXPECT_EQ(v.Revision, "2026.002");
    EXPECT_EQ(v.Geltungszeit, "2026/27");
    EXPECT_EQ(v.GeltungszeitLang, "Fahrplan 2026/2027");
    EXPECT_EQ(v.AusgabeZeitlich, "Winter 2026");
    EXPECT_EQ(v.AusgabeInhaltlich, "Nordkreis");
    EXPECT_EQ(v.Schlussel, "N1");
    EXPECT_EQ(v.ZMKAusgabe, 0);
    EXPECT_EQ(v.DefTarifPeriode, 3);
    EXPECT_EQ(v.HauptfensterHinweis, "Baustelle am Hbf");
    EXPECT_EQ(v.StdTarifSystem, "NTS");
    EXPECT_EQ(v.QKBAusgabe, 1);
    EXPECT_EQ(v.ZOLAAusgabe, 1);
    EXPECT_EQ(v.TelviraAusgabe, 1);
    EXPECT_EQ(v.VelmtalAusgabe, 1);
    EXPECT_EQ(v.OberkarstAusgabe, 1);
    EXPECT_EQ(v.DrevenstadtAusgabe, 1);
    EXPECT_EQ(v.Heimatort, "Nordstadt");
    EXPECT_EQ(v.Kreiskuerzel, "NK, SK");
}

// A value that is not a number leaves its field at its default (-1, 1 and 0 here) instead of
// turning it into zero.
TEST(Versionsdaten, UnlesbareZahlenGebenDenVorgabewert) {
    const TVersionsdaten v = Laden("DefTarifPeriode=drei\r\nZMKAusgabe=ja\r\nTelviraAusgabe=x\r\n");
    EXPECT_EQ(v.DefTarifPeriode, -1);
    EXPECT_EQ(v.ZMKAusgabe, 1);
    EXPECT_EQ(v.TelviraAusgabe, 0);
}

TEST(Versionsdaten, AbgeleiteteTexte) {
    // An empty AusgabeZeitlich is derived from GeltungszeitLang.
    EXPECT_EQ(Laden("AusgabeZeitlich=\r\n").AusgabeZeitlich, "Fahrplanperiode ????");
    // Here the empty AusgabeZeitlich takes the GeltungszeitLang value loaded from the same file,
    // not the default.
    EXPECT_EQ(Laden("GeltungszeitLang=Sommer\r\nAusgabeZeitlich=\r\n").AusgabeZeitlich, "Sommer");
    // An empty Schlussel is derived from the loaded texts.
    EXPECT_EQ(Laden("Schlussel=\r\nAusgabeInhaltlich=Nord\r\nAusgabeZeitlich=2026\r\n").Schlussel,
              "Nord 2026");
    // Without a Schlussel key it keeps the default derived from the defaults.
    EXPECT_EQ(Laden("AusgabeInhaltlich=Nord\r\n").Schlussel, "VU Fahrplanperiode ????");
    // Keys in any letter case.
    EXPECT_EQ(Laden("schlussel=Z1\r\n").Schlussel, "Z1");
}

TEST(Versionsdaten, LadenBeginntMitDenVorgaben) {
    TempOrdner tmp;
    tmp.Schreiben("Version.txt", "Revision=1\r\nSchlussel=N\r\n");
    tmp.Schreiben("Zweite.txt", "Geltungszeit=S26\r\n");
    TVersionsdaten v;
    v.LoadFromFile(tmp.Text() + "Version.txt");
    // The second load starts again from the defaults. Revision and Schlussel from the first file
    // are therefore gone, not merged with the second file.
    v.LoadFromFile(tmp.Text() + "Zweite.txt");
    EXPECT_EQ(v.Geltungszeit, "S26");
    EXPECT_EQ(v.Revision, "0000.000");
    EXPECT_EQ(v.Schlussel, "VU Fahrplanperiode ????");
}

TEST(Versionsdaten, FehlendeDateiMeldetUndLaesstDieVorgaben) {
    TempOrdner tmp;
    // The responder collects the modal requests made while it exists, so the test can inspect the
    // "not found" message.
    ModalAntworter antworter;
    TVersionsdaten v;
    // A field set to a non-default value shows that a failed load puts the defaults back instead
    // of keeping old values.
    v.Revision = "alt";
    v.LoadFromFile(tmp.Text() + "Version.txt");
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Art, TModalArt::EinfacheMeldung);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Datei " + PfadFuerAnzeige(tmp.Text() + "Version.txt") + " nicht gefunden.");
    ErwarteVorgaben(v);
}

TEST(Versionsdaten, DieDateiWirdNieGeschrieben) {
    TempOrdner tmp;
    // The content holds an unreadable number and a comment line. Any rewrite of the file would be
    // likely to change one of them, so identical content afterwards shows the file is only read.
    tmp.Schreiben("Version.txt", "ZMKAusgabe=ja\r\n% Kommentar\r\n");
    TVersionsdaten v;
    v.LoadFromFile(tmp.Text() + "Version.txt");
    EXPECT_EQ(tmp.Lesen("Version.txt"), "ZMKAusgabe=ja\r\n% Kommentar\r\n");
}

// The start-up routine changes the current folder of the process; every test puts it back.
class Programmstart : public ::testing::Test {
protected:
    // First release the globals set by the start routine, then restore the working folder. Without
    // this, the next test would start from this test's folder and data.
    void TearDown() override {
        StartOrdnerFreigeben();
        fs::current_path(alterOrdner_);
    }
    // Captured when the fixture is constructed, which is before the test body changes the current
    // folder.
    fs::path alterOrdner_ = fs::current_path();
};

TEST_F(Programmstart, ProgrammordnerWirdAktuellerOrdner) {
    TempOrdner programm;
    TempOrdner anderer;
    // The file name is written in upper case, yet it must still be found. The lookup of
    // Version.txt therefore does not depend on letter case.
    programm.Schreiben("VERSION.TXT", "Schlussel=\r\nAusgabeInhaltlich=Nord\r\nAusgabeZeitlich=2026\r\n");
    fs::current_path(anderer.Pfad());  // started from a shortcut with another working folder
    StartOrdnerInitialisieren(programm.Pfad());
    // fs::equivalent compares the resolved locations, so different spellings of the same folder
    // still match.
    EXPECT_TRUE(fs::equivalent(fs::current_path(), programm.Pfad()));
    EXPECT_EQ(ProgrammVerzeichnis, programm.Text());
    EXPECT_EQ(ProgrammVerzeichnis.back(), '\\');
    EXPECT_EQ(InstallVerzeichnis, ProgrammVerzeichnis);
    ASSERT_NE(Versionsdaten, nullptr);
    EXPECT_EQ(Versionsdaten->Schlussel, "Nord 2026");
    // The title is the fixed prefix, a blank, and the Schlussel derived from the file: "Nord" + "
    // " + "2026".
    EXPECT_EQ(ProgrammTitel, "Quorada Nord 2026");
}

TEST_F(Programmstart, OhneVersionTxtMeldungUndVorgabetitel) {
    TempOrdner programm;
    ModalAntworter antworter;
    StartOrdnerInitialisieren(programm.Pfad());
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Art, TModalArt::EinfacheMeldung);
    // Without the file, the message is reported as an error (mdFehler). Startup still continues
    // with the default data.
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    EXPECT_EQ(antworter.Anfragen[0].Text, "Datei " + PfadFuerAnzeige(programm.Text() + "Version.txt") + " nicht gefunden.");
    // With no file, the title falls back to the default Schlussel.
    EXPECT_EQ(ProgrammTitel, "Quorada VU Fahrplanperiode ????");
}

TEST_F(Programmstart, LeererSchluesselteilGibtTitelMitBlank) {
    TempOrdner programm;
    programm.Schreiben("Version.txt",
                       "Schlussel=\r\nAusgabeInhaltlich=\r\nAusgabeZeitlich=\r\nGeltungszeitLang=\r\n");
    StartOrdnerInitialisieren(programm.Pfad());
    // With every source text empty, the derived Schlussel is an empty text, a blank and another
    // empty text, which is just " ". The title is then the prefix, a blank and that blank.
    EXPECT_EQ(Versionsdaten->Schlussel, " ");
    EXPECT_EQ(ProgrammTitel, "Quorada  ");
}

TEST_F(Programmstart, OhneAngabeDerOrdnerDesProgramms) {
    // Called with no argument, the start routine uses the folder of the running executable, as Qt
    // reports it.
    const fs::path erwartet(QCoreApplication::applicationDirPath().toStdString());
    EXPECT_TRUE(fs::equivalent(ProgrammOrdner(), erwartet));
    ModalAntworter antworter;  // the build folder may hold no Version.txt
    StartOrdnerInitialisieren();
    EXPECT_TRUE(fs::equivalent(fs::current_path(), erwartet));
    EXPECT_TRUE(fs::equivalent(DateiPfad(ProgrammVerzeichnis), erwartet));
    // At most one message is allowed, because the build folder may or may not contain Version.txt.
    EXPECT_LE(antworter.Anfragen.size(), 1u);
}

TEST_F(Programmstart, FreigebenLeertDieGlobalen) {
    TempOrdner programm;
    programm.Schreiben("Version.txt", "Revision=1\r\n");
    StartOrdnerInitialisieren(programm.Pfad());
    // Releasing resets all four globals. TearDown depends on this so that each test starts from
    // empty state.
    StartOrdnerFreigeben();
    EXPECT_EQ(Versionsdaten, nullptr);
    EXPECT_TRUE(ProgrammVerzeichnis.empty());
    EXPECT_TRUE(InstallVerzeichnis.empty());
    EXPECT_TRUE(ProgrammTitel.empty());
}
