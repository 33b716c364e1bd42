// The shell's "open": what it does with addresses, documents and programs, and the handler that tests
// install so that nothing opens.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/system/ShellAusfuehren.h"
#include "tests/common/ShellAntworter.h"
#include "tests/common/TempOrdner.h"

namespace {

// Wraps ShellAktionBestimmen so that each case names only the file. The other TShellAnfrage parts
// default to an empty parameter, the "open" operation, no working folder and show mode 1, in the
// order the braced initializer lists them.
TShellAktion Bestimmen(const std::string& datei, const std::string& parameter = {},
                       const std::string& operation = "open", const std::string& verzeichnis = {}) {
    return ShellAktionBestimmen(TShellAnfrage{operation, datei, parameter, verzeichnis, 1});
}

}  // namespace

TEST(ShellAusfuehren, DerHandlerBekommtDieAnfrageUndSeinErgebnis) {
    // While antworter lives, ShellExecuteStr hands the request to it and records it. The call
    // below must return the SE_ERR_NOASSOC given here unchanged, and leave exactly one recorded
    // request with its operation, file and show mode.
    ShellAntworter antworter(SE_ERR_NOASSOC);
    EXPECT_EQ(ShellExecuteStr(nullptr, "open", "https://www.example.de/fahrplan", "", "", 1), SE_ERR_NOASSOC);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].Operation, "open");
    EXPECT_EQ(antworter.Anfragen[0].Datei, "https://www.example.de/fahrplan");
    EXPECT_EQ(antworter.Anfragen[0].Anzeige, 1);
}

TEST(ShellAusfuehren, AdressenWerdenGeoeffnet) {
    struct Fall {
        const char* Text;
        const char* Adresse;
    };
    const Fall faelle[] = {
        {"https://www.example.de/a?b=1&c=2", "https://www.example.de/a?b=1&c=2"},
        {"mailto:info@example.de?subject=Fahrplan", "mailto:info@example.de?subject=Fahrplan"},
        {"www.example.de", "http://www.example.de"},
        {"http://example.de/Fahrpläne", "http://example.de/Fahrpl%C3%A4ne"},
    };
    for (const Fall& f : faelle) {
        const TShellAktion a = Bestimmen(f.Text);
        EXPECT_EQ(a.Art, TShellAktion::Oeffnen) << f.Text;
        EXPECT_EQ(a.Adresse, f.Adresse) << f.Text;
    }
}

TEST(ShellAusfuehren, DokumenteUndOrdnerOhneRuecksichtAufGrossKlein) {
    TempOrdner tmp;
    tmp.Schreiben("Export/Fahrpl\xC3\xA4ne.pdf", "%PDF");
    // The request spells folder and file in another case and with backslashes, yet the file URL
    // uses the names as stored on disk. The parameter does not appear in a document's address.
    const TShellAktion datei = Bestimmen(tmp.Text() + "EXPORT\\fahrpläne.PDF", "-ignoriert");
    EXPECT_EQ(datei.Art, TShellAktion::Oeffnen);
    EXPECT_EQ(datei.Adresse, "file://" + tmp.Pfad().string() + "/Export/Fahrpl%C3%A4ne.pdf");
    // With explore, a folder resolves the same way, to a file URL without a trailing slash.
    const TShellAktion ordner = Bestimmen(tmp.Text() + "export", "", "explore");
    EXPECT_EQ(ordner.Art, TShellAktion::Oeffnen);
    EXPECT_EQ(ordner.Adresse, "file://" + tmp.Pfad().string() + "/Export");
}

TEST(ShellAusfuehren, ProgrammeMitArgumentlisteOhneShell) {
    TempOrdner tmp;
    const auto programm = tmp.Schreiben("Setup/update.sh", "#!/bin/sh\n");
    std::filesystem::permissions(programm, std::filesystem::perms::owner_all);
    // The parameter mixes a quoted phrase with shell syntax. The quotes group the two words of the
    // phrase into one argument, and everything else splits at blanks.
    const TShellAktion a = Bestimmen(tmp.Text() + "setup\\update.sh", "-q \"Quorada 5\" ; rm -rf $HOME",
                                     "open", tmp.Text() + "Setup");
    ASSERT_EQ(a.Art, TShellAktion::ProgrammStarten);
    EXPECT_EQ(a.Programm, programm.string());
    // every word is an argument of its own; nothing reaches a shell
    EXPECT_EQ(a.Argumente, (std::vector<std::string>{"-q", "Quorada 5", ";", "rm", "-rf", "$HOME"}));
    // The program and its working folder come back as full paths under the temporary folder.
    EXPECT_EQ(a.Arbeitsordner, (tmp.Pfad() / "Setup").string());
}

TEST(ShellAusfuehren, FehlerFaelle) {
    TempOrdner tmp;
    tmp.Schreiben("liesmich.txt", "x");
    // A missing file and an empty name both give SE_ERR_FNF. An existing text file asked to print
    // yields no action and SE_ERR_NOASSOC.
    EXPECT_EQ(Bestimmen(tmp.Text() + "fehlt.txt").Fehler, SE_ERR_FNF);
    EXPECT_EQ(Bestimmen("").Fehler, SE_ERR_FNF);
    const TShellAktion drucken = Bestimmen(tmp.Text() + "liesmich.txt", "", "print");
    EXPECT_EQ(drucken.Art, TShellAktion::Keine);
    EXPECT_EQ(drucken.Fehler, SE_ERR_NOASSOC);
    // the real shell answers a missing file without opening anything
    EXPECT_EQ(ShellAusfuehrenEcht(TShellAnfrage{"open", tmp.Text() + "fehlt.txt", "", "", 1}), SE_ERR_FNF);
}
