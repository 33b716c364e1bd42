// The archive component over libarchive: a 7z archive made by the 7z tool replaces and adds files with their
// bytes and modes and reports its progress; hostile archives (written with libarchive's 7z writer), a cut
// archive, a full disk and a rename failing midway leave the program folder byte for byte as it was, with
// no staging folder left and nothing written outside it, and the component says so; a rename failing
// midway whose undoing fails too is reported as a changed folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/system/Pfade.h"
#include "tests/common/DateiGroesseBegrenzt.h"
#include "tests/common/DateiSchrittStoerung.h"
#include "tests/common/TempOrdner.h"
#include "tests/updater/UpdaterTestArchive.h"
#include "updater/archiv/SevenZip.h"

namespace {

namespace fs = std::filesystem;
using namespace updater_test;

struct TMeldung {
    int Fehler;
    std::string Text;
    std::string Datei;
};

// A temporary folder with the program folder "programm" (the main program, a data file, a file the update
// leaves alone) and the archive's source folder "quelle".
class SevenZipTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(Programm());
        fs::create_directories(Quelle());
        DateiAnlegen(Programm(), "quorada", "#!/bin/sh\necho alt\n", fs::perms(0755));
        DateiAnlegen(Programm(), "daten/a.txt", "alte Daten\n", fs::perms(0644));
        DateiAnlegen(Programm(), "bleibt.txt", "unverändert\n", fs::perms(0600));
        vorher = Baum(temp.Pfad());
    }

    fs::path Programm() const { return temp.Pfad() / "programm"; }
    fs::path Quelle() const { return temp.Pfad() / "quelle"; }
    fs::path Archiv() const { return temp.Pfad() / "Update.7z"; }

    // Unpacks the archive into the program folder, recording the events.
    int Auspacken(const fs::path& archiv) {
        TSevenZip sz;
        sz.SZFileName = PfadZuText(archiv);
        sz.ExtrBaseDir = PfadZuText(Programm()) + "\\";
        sz.ExtractOptions = ExtractOverwrite;
        sz.OnPreProgress = [this](std::int64_t g) { gesamt.push_back(g); };
        sz.OnProgress = [this](const std::string& d, std::int64_t p, std::int64_t dp) {
            fortschritt.push_back({d, p, dp});
        };
        sz.OnExtractfile = [this](const std::string& d, std::int64_t) { dateien.push_back(d); };
        sz.OnMessage = [this](int f, const std::string& t, const std::string& d) {
            meldungen.push_back({f, t, d});
        };
        const int n = sz.Extract();
        ordnerUnveraendert = sz.OrdnerUnveraendert;
        return n;
    }

    // The program folder is exactly as before, and nothing else in the temporary folder changed.
    void Unveraendert() {
        auto nachher = Baum(temp.Pfad());
        // The archive and its source are the test's own.
        std::erase_if(nachher, [](const auto& e) { return e.first.rfind("programm", 0) != 0; });
        auto erwartet = vorher;
        std::erase_if(erwartet, [](const auto& e) { return e.first.rfind("programm", 0) != 0; });
        EXPECT_EQ(nachher, erwartet);
        for (const auto& e : fs::directory_iterator(temp.Pfad())) {
            const std::string name = e.path().filename().string();
            EXPECT_TRUE(name == "programm" || name == "quelle" || name == "Update.7z") << name;
        }
        EXPECT_TRUE(Bereitstellungsreste(Programm()).empty());
        // And the component says so.
        EXPECT_TRUE(ordnerUnveraendert);
    }

    // The source of a regular update: the main program changed, a data file changed, a new file in a new
    // folder, an executable tool.
    void UpdateQuelle() {
        DateiAnlegen(Quelle(), "quorada", "#!/bin/sh\necho neu\n", fs::perms(0755));
        DateiAnlegen(Quelle(), "daten/a.txt", "neue Daten\n", fs::perms(0640));
        DateiAnlegen(Quelle(), "neu/ordner/b.txt", std::string(200000, 'b'), fs::perms(0644));
        DateiAnlegen(Quelle(), "werkzeug.sh", "#!/bin/sh\n", fs::perms(0750));
        ASSERT_TRUE(SiebenZipPacken(Archiv(), Quelle()));
    }

    TempOrdner temp;
    std::map<std::string, std::string> vorher;
    std::vector<std::int64_t> gesamt;
    struct TFortschritt {
        std::string Datei;
        std::int64_t Position;
        std::int64_t DateiPosition;
    };
    std::vector<TFortschritt> fortschritt;
    std::vector<std::string> dateien;
    std::vector<TMeldung> meldungen;
    bool ordnerUnveraendert = true;
};

TEST_F(SevenZipTest, ArchivDes7zWerkzeugsErsetztUndErgaenzt) {
    UpdateQuelle();
    ASSERT_EQ(Auspacken(Archiv()), SZ_ERFOLG);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(Lesen(Programm() / "quorada"), "#!/bin/sh\necho neu\n");
    EXPECT_EQ(Modus(Programm() / "quorada"), 0755u);
    EXPECT_EQ(Lesen(Programm() / "daten/a.txt"), "neue Daten\n");
    EXPECT_EQ(Modus(Programm() / "daten/a.txt"), 0640u);
    EXPECT_EQ(Lesen(Programm() / "neu/ordner/b.txt"), std::string(200000, 'b'));
    EXPECT_EQ(Lesen(Programm() / "werkzeug.sh"), "#!/bin/sh\n");
    EXPECT_EQ(Modus(Programm() / "werkzeug.sh"), 0750u);
    EXPECT_EQ(Lesen(Programm() / "bleibt.txt"), "unverändert\n");
    EXPECT_EQ(Modus(Programm() / "bleibt.txt"), 0600u);
    EXPECT_TRUE(Bereitstellungsreste(Programm()).empty());
    EXPECT_FALSE(ordnerUnveraendert);

    // The total first, then positions rising to it; every file announced.
    const std::int64_t summe = 19 + 11 + 200000 + 10;
    EXPECT_EQ(gesamt, (std::vector<std::int64_t>{summe}));
    ASSERT_FALSE(fortschritt.empty());
    for (std::size_t i = 1; i < fortschritt.size(); ++i)
        EXPECT_GE(fortschritt[i].Position, fortschritt[i - 1].Position);
    EXPECT_EQ(fortschritt.back().Position, summe);
    EXPECT_EQ(dateien.size(), 4u);
    bool grosseDatei = false;
    for (const TFortschritt& f : fortschritt)
        if (f.Datei == "neu/ordner/b.txt" && f.DateiPosition == 200000) grosseDatei = true;
    EXPECT_TRUE(grosseDatei);
}

TEST_F(SevenZipTest, ErsetzteDateiOhneEigenenModusBehaeltIhren) {
    // An entry written without a mode of its own (an archiver on a file system without modes) reads as
    // rw-rw-rw-.
    ASSERT_TRUE(RohArchivSchreiben(
        Archiv(), {{"quorada", AE_IFREG, "neu\n", "", 0666}, {"neu.txt", AE_IFREG, "n\n", "", 0666}}));
    ASSERT_EQ(Auspacken(Archiv()), SZ_ERFOLG);
    EXPECT_EQ(Lesen(Programm() / "quorada"), "neu\n");
    EXPECT_EQ(Modus(Programm() / "quorada"), 0755u);
    // A new file without a mode is not writable for everyone.
    EXPECT_EQ(Modus(Programm() / "neu.txt"), 0644u);
}

// Without the overwrite option, and when the overwrite event answers no, an existing file stays; new files
// come all the same.
TEST_F(SevenZipTest, UeberschreibenNurMitZustimmung) {
    UpdateQuelle();
    TSevenZip sz;
    sz.SZFileName = PfadZuText(Archiv());
    sz.ExtrBaseDir = PfadZuText(Programm());
    std::vector<std::pair<std::string, bool>> gefragt;
    sz.OnExtractOverwrite = [&](const std::string& datei, bool& ja) {
        gefragt.push_back({datei, ja});
        ja = datei == "daten/a.txt";
    };
    ASSERT_EQ(sz.Extract(), SZ_ERFOLG);
    std::sort(gefragt.begin(), gefragt.end());
    using TFrage = std::pair<std::string, bool>;
    EXPECT_EQ(gefragt, (std::vector<TFrage>{{"daten/a.txt", false}, {"quorada", false}}));
    EXPECT_EQ(Lesen(Programm() / "quorada"), "#!/bin/sh\necho alt\n");
    EXPECT_EQ(Lesen(Programm() / "daten/a.txt"), "neue Daten\n");
    EXPECT_EQ(Lesen(Programm() / "werkzeug.sh"), "#!/bin/sh\n");
}

TEST_F(SevenZipTest, NichtVorhandenesArchivWirdNichtGeoeffnet) {
    EXPECT_EQ(Auspacken(temp.Pfad() / "fehlt.7z"), SZ_NICHT_GEOEFFNET);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].Text, "Das Archiv kann nicht geöffnet werden");
    EXPECT_NE(meldungen[0].Datei.find("fehlt.7z"), std::string::npos);
    Unveraendert();
}

TEST_F(SevenZipTest, AbgeschnittenesArchivLaesstDasProgrammGanz) {
    UpdateQuelle();
    const auto laenge = fs::file_size(Archiv());
    fs::resize_file(Archiv(), laenge * 2 / 3);
    vorher = Baum(temp.Pfad());
    const int n = Auspacken(Archiv());
    EXPECT_NE(n, SZ_ERFOLG);
    EXPECT_FALSE(meldungen.empty());
    Unveraendert();
}

TEST_F(SevenZipTest, VolleFestplatteLaesstDasProgrammGanz) {
    UpdateQuelle();
    vorher = Baum(temp.Pfad());
    int n = 0;
    {
        // No file may grow beyond 100 000 bytes: the big file of the update does not fit.
        DateiGroesseBegrenzt grenze(100000);
        n = Auspacken(Archiv());
    }
    EXPECT_EQ(n, SZ_SCHREIBFEHLER);
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.back().Datei, "neu/ordner/b.txt");
    EXPECT_EQ(meldungen.back().Text.rfind("Schreibfehler: ", 0), 0u);
    Unveraendert();
}

TEST_F(SevenZipTest, MisslungenesUmbenennenStelltAllesWiederHer) {
    UpdateQuelle();
    vorher = Baum(temp.Pfad());
    int umbenennungen = 0;
    int n = 0;
    {
        // The fourth rename fails: by then at least one file has been moved into place (a replaced one is set
        // aside first, one rename more).
        DateiSchrittStoerung stoerung([&](TDateiSchritt schritt, const fs::path&) {
            return schritt == TDateiSchritt::Umbenennen && ++umbenennungen == 4 ? EIO : 0;
        });
        n = Auspacken(Archiv());
    }
    EXPECT_EQ(n, SZ_VERSCHIEBEFEHLER);
    EXPECT_GT(umbenennungen, 4);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].Text.rfind("Die Datei kann nicht ersetzt werden: ", 0), 0u);
    EXPECT_EQ(meldungen[1].Text, "Die bisherigen Dateien wurden wiederhergestellt");
    Unveraendert();
}

// A failed move whose undoing fails as well: the component says the folder is no longer as it was.
TEST_F(SevenZipTest, MisslungenesZuruecksetzenMeldetDenVeraendertenOrdner) {
    UpdateQuelle();
    int umbenennungen = 0;
    int n = 0;
    {
        // From the fourth rename on every one fails, those that would put the old files back too.
        DateiSchrittStoerung stoerung([&](TDateiSchritt schritt, const fs::path&) {
            return schritt == TDateiSchritt::Umbenennen && ++umbenennungen >= 4 ? EIO : 0;
        });
        n = Auspacken(Archiv());
    }
    EXPECT_EQ(n, SZ_VERSCHIEBEFEHLER);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1].Text, "Die bisherigen Dateien konnten nicht alle wiederhergestellt werden");
    EXPECT_FALSE(ordnerUnveraendert);
    EXPECT_EQ(ExtractFehlerText(n), "Die Dateien konnten nicht ersetzt werden");
}

// The message names the entry that could not be put in place as the archive names it, with "/" like the
// archive's and the folder's paths in the window.
TEST_F(SevenZipTest, MisslungenesEinsetzenNenntDenEintragWieDasArchiv) {
    UpdateQuelle();
    vorher = Baum(temp.Pfad());
    int n = 0;
    {
        DateiSchrittStoerung stoerung([&](TDateiSchritt schritt, const fs::path& pfad) {
            return schritt == TDateiSchritt::Umbenennen && pfad.filename() == "b.txt" ? EIO : 0;
        });
        n = Auspacken(Archiv());
    }
    EXPECT_EQ(n, SZ_VERSCHIEBEFEHLER);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].Datei, "neu/ordner/b.txt");
    Unveraendert();
}

// Hostile archives: every entry that would leave the target folder fails the run with a message of its own,
// and nothing is written, inside or outside.
struct TFeindFall {
    const char* Name;
    std::vector<TRohEintrag> Eintraege;
    std::vector<std::string> Abgelehnt;  // the entries of the messages, in order
};

class SevenZipFeindlich : public SevenZipTest, public ::testing::WithParamInterface<TFeindFall> {};

TEST_P(SevenZipFeindlich, LehntAbUndLaesstAllesWieEsWar) {
    std::vector<TRohEintrag> eintraege = GetParam().Eintraege;
    // "/abs/x" points into the temporary folder, so that a fault would be seen there.
    for (TRohEintrag& e : eintraege) {
        if (e.Name.rfind("/abs", 0) == 0) e.Name = (temp.Pfad() / "aussen.txt").string();
        if (e.Link == "/abs") e.Link = temp.Pfad().string();
    }
    ASSERT_TRUE(RohArchivSchreiben(Archiv(), eintraege));
    vorher = Baum(temp.Pfad());
    EXPECT_EQ(Auspacken(Archiv()), SZ_ABGELEHNT);
    std::vector<std::string> abgelehnt;
    for (const TMeldung& m : meldungen) {
        EXPECT_EQ(m.Fehler, SZ_ABGELEHNT);
        EXPECT_NE(m.Text.find("abgelehnt"), std::string::npos) << m.Text;
        abgelehnt.push_back(m.Datei.rfind(temp.Pfad().string(), 0) == 0 ? "/abs" : m.Datei);
    }
    EXPECT_EQ(abgelehnt, GetParam().Abgelehnt);
    EXPECT_TRUE(gesamt.empty());
    Unveraendert();
    EXPECT_FALSE(fs::exists(temp.Pfad() / "x"));
    EXPECT_FALSE(fs::exists(temp.Pfad() / "aussen.txt"));
}

const TRohEintrag Gut{"gut.txt", AE_IFREG, "gut\n", "", 0644};

INSTANTIATE_TEST_SUITE_P(
    Faelle, SevenZipFeindlich,
    ::testing::Values(TFeindFall{"Hoch", {Gut, {"../x", AE_IFREG, "x\n", "", 0644}}, {"../x"}},
                      TFeindFall{"Absolut", {{"/abs", AE_IFREG, "x\n", "", 0644}, Gut}, {"/abs"}},
                      TFeindFall{"HochMitBackslash", {Gut, {"..\\x", AE_IFREG, "x\n", "", 0644}}, {"..\\x"}},
                      TFeindFall{"Laufwerk", {{"C:\\x", AE_IFREG, "x\n", "", 0644}, Gut}, {"C:\\x"}},
                      TFeindFall{
                          "LinkHinausDannDahinter",
                          {{"lnk", AE_IFLNK, "", "..", 0777}, {"lnk/x", AE_IFREG, "x\n", "", 0644}, Gut},
                          {"lnk", "lnk/x"}},
                      TFeindFall{"AbsoluterLinkDannDahinter",
                                 {{"lnk", AE_IFLNK, "", "/abs", 0777}, {"lnk/x", AE_IFREG, "x\n", "", 0644}},
                                 {"lnk", "lnk/x"}},
                      TFeindFall{"InnererLinkDannDahinter",
                                 {{"lnk", AE_IFLNK, "", "daten", 0777}, {"LNK/x", AE_IFREG, "x\n", "", 0644}},
                                 {"LNK/x"}},
                      TFeindFall{"Geraet", {Gut, {"geraet", AE_IFCHR, "", "", 0644}}, {"geraet"}},
                      TFeindFall{"Pipe", {{"pipe", AE_IFIFO, "", "", 0644}}, {"pipe"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A link of the program folder itself: writing behind it would land where it points.
TEST_F(SevenZipTest, LinkImZielordnerWirdNichtDurchschritten) {
    fs::create_directories(temp.Pfad() / "woanders");
    fs::create_directory_symlink(temp.Pfad() / "woanders", Programm() / "extern");
    vorher = Baum(temp.Pfad());
    ASSERT_TRUE(RohArchivSchreiben(Archiv(), {{"Extern/x", AE_IFREG, "x\n", "", 0644}}));
    EXPECT_EQ(Auspacken(Archiv()), SZ_ABGELEHNT);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].Text, "Eintrag hinter einer Verknüpfung abgelehnt");
    EXPECT_TRUE(fs::is_empty(temp.Pfad() / "woanders"));
}

// A link inside the folder is taken as a link.
TEST_F(SevenZipTest, LinkInnerhalbBleibtEinLink) {
    ASSERT_TRUE(RohArchivSchreiben(Archiv(), {{"daten/zeiger", AE_IFLNK, "", "../quorada", 0777}}));
    ASSERT_EQ(Auspacken(Archiv()), SZ_ERFOLG);
    ASSERT_TRUE(fs::is_symlink(Programm() / "daten/zeiger"));
    EXPECT_EQ(fs::read_symlink(Programm() / "daten/zeiger"), fs::path("../quorada"));
}

}  // namespace
