// The update client's requests against a server of the test on 127.0.0.1: the history fetch, the
// download of the setup and of the archive (size from HEAD, the file only when complete), the error texts
// and the start of the setup and of the updater through the shell.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "foundation/system/Dateien.h"
#include "foundation/system/Pfade.h"
#include "settings/ablage/Webadressen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/update/UpdateAbfrage.h"
#include "shell/update/UpdateDownload.h"
#include "shell/update/UpdateHistory.h"
#include "tests/common/DateiGroesseBegrenzt.h"
#include "tests/common/DateiSchrittStoerung.h"
#include "tests/common/ShellAntworter.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/TestHttpServer.h"

namespace {

// Each test points the global UpdateServerBasis at a local TestHttpServer, so the update functions
// build every address (UpdateAdresse, UpdateHistoryAdresse, the files under /software/) on that
// server. TearDown puts the old value back.
class UpdateDownload : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved first so that TearDown can restore it. Without that, tests run later would still
        // address this fixture's server, which is gone by then.
        altBasis = UpdateServerBasis;
        UpdateServerBasis = server.Basis();
        klient = QtHttpKlientErzeugen();
    }
    void TearDown() override { UpdateServerBasis = altBasis; }

    // Runs UpdateHerunterladen with three callbacks. The first receives the length the client
    // found and returns the target path, where an empty path stands for a cancelled save dialog.
    // The fourth argument is null. The last callback records every progress value and returns
    // true.
    std::string Laden(TUpdateDateiArt art, const std::string& ziel) {
        return UpdateHerunterladen(
            *klient, art,
            [&](std::int64_t l) {
                // Kept so a test can compare the length handed to the chooser with the served
                // size, for example 300000.
                laenge = l;
                return ziel;
            },
            nullptr,
            [this](std::int64_t b) {
                fortschritt.push_back(b);
                return true;
            });
    }

    TestHttpServer server;
    std::unique_ptr<THttpKlient> klient;
    TempOrdner ordner;
    // -1 until the chooser callback runs, so a test can tell that it was never called.
    std::int64_t laenge = -1;
    // Progress values in the order reported; after a complete download the last one equals the
    // file size.
    std::vector<std::int64_t> fortschritt;
    std::string altBasis;
};

TEST_F(UpdateDownload, HistoryWirdVomServerGeholt) {
    server.Setzen(
        std::string("/") + UpdateHistoryDatei,
        {200, "OK", "DATE;TIME;REV;REL;BEZ;LIN;TEXT\r\n01.03.2026;10:00;2026.004;2;Viertes;;Text\r\n"});
    TUpdateHistory h;
    // A GET is sent to the history file on the test server, and its rows are parsed into h.
    h.Abrufen(*klient, UpdateHistoryAdresse());
    ASSERT_EQ(h.Count(), 1);
    EXPECT_EQ(h.Rec(0)->UpdateRevision, "2026.004");
    ASSERT_EQ(server.Anfragen.size(), 1u);
    EXPECT_EQ(server.Anfragen[0].Methode, "GET");
    // No credentials go over the line.
    EXPECT_EQ(server.Anfragen[0].Kopf.find("Authorization"), std::string::npos);
    EXPECT_NE(server.Anfragen[0].Kopf.find("text/html, */*"), std::string::npos);
    // A missing history is a protocol error with its status.
    try {
        // Nothing is set for this path, so the test server answers 404. The status line becomes
        // the text of the exception.
        h.Abrufen(*klient, UpdateAdresse("/gibtsnicht.txt"));
        FAIL();
    } catch (const EHttpFehler& e) {
        EXPECT_EQ(e.Code, 404);
        EXPECT_EQ(std::string(e.what()), "HTTP/1.1 404 Not Found");
    }
}

TEST_F(UpdateDownload, VollstaendigerDownloadGleichtDenGeliefertenBytes) {
    std::string bytes;
    // Bytes follow i*7 mod 251, a pattern that repeats only every 251 bytes, so a dropped, doubled
    // or shifted block changes the content compared at the end.
    for (int i = 0; i < 300000; ++i) bytes += static_cast<char>(i * 7 % 251);
    server.Setzen("/software/" + UpdateDateiName(TUpdateDateiArt::Archiv), {200, "OK", bytes});
    const std::string ziel = ordner.Text() + "Update.7z";
    EXPECT_EQ(Laden(TUpdateDateiArt::Archiv, ziel), ziel);
    EXPECT_EQ(laenge, 300000);
    EXPECT_EQ(ordner.Lesen("Update.7z"), bytes);
    ASSERT_FALSE(fortschritt.empty());
    EXPECT_EQ(fortschritt.back(), 300000);
    // The size is asked with HEAD before any GET; laenge shows that this size reached the chooser.
    EXPECT_EQ(server.Anfragen.front().Methode, "HEAD");
    // Nothing but the file stays in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.Pfad()), {}), 1);
}

TEST_F(UpdateDownload, HeadOhneLaengeGibtNullByteFehlerUndKeineDatei) {
    TestHttpServer::Antwort a{200, "OK", "abc"};
    // The server answers HEAD without a Content-Length, which the client takes as a size of 0
    // bytes.
    a.LaengeBeiHead = false;
    server.Setzen("/software/" + UpdateDateiName(TUpdateDateiArt::Setup), a);
    bool gefragt = false;
    try {
        UpdateHerunterladen(
            *klient, TUpdateDateiArt::Setup,
            [&](std::int64_t) {
                gefragt = true;
                return ordner.Text() + "Setup.exe";
            },
            nullptr, nullptr);
        FAIL();
    } catch (const EUpdateNullByte& e) {
        EXPECT_EQ(std::string(e.what()), UpdateNullByteMeldung(TUpdateDateiArt::Setup));
        EXPECT_NE(std::string(e.what()).find(
                      "Für die Installationsdatei auf www.quorada.example wurde eine Größe von 0 Byte"),
                  std::string::npos);
    }
    // With a 0-byte size the download stops before the chooser is asked, so no target exists and
    // the folder stays empty.
    EXPECT_FALSE(gefragt);
    EXPECT_TRUE(std::filesystem::is_empty(ordner.Pfad()));
}

TEST_F(UpdateDownload, AbgebrochenerDownloadHinterlaesstKeineDatei) {
    TestHttpServer::Antwort a{200, "OK", std::string(100000, 'x')};
    // The server drops the connection after 5000 of 100000 bytes. The client must raise
    // EHttpFehler and leave no partial file at the target.
    a.AbbrechenNach = 5000;
    server.Setzen("/software/" + UpdateDateiName(TUpdateDateiArt::Setup), a);
    const std::string ziel = ordner.Text() + "Setup.exe";
    EXPECT_THROW(Laden(TUpdateDateiArt::Setup, ziel), EHttpFehler);
    EXPECT_TRUE(std::filesystem::is_empty(ordner.Pfad()));
    // A cancelled save dialog downloads nothing.
    server.Setzen("/software/" + UpdateDateiName(TUpdateDateiArt::Setup), {200, "OK", "1234"});
    // An empty target from the chooser ends the download quietly. The result is "" and nothing is
    // written.
    EXPECT_EQ(Laden(TUpdateDateiArt::Setup, std::string()), "");
    EXPECT_TRUE(std::filesystem::is_empty(ordner.Pfad()));
}

TEST_F(UpdateDownload, FehlertextNenntAntwortUndUrsache) {
    server.Setzen("/software/" + UpdateDateiName(TUpdateDateiArt::Setup), {403, "Forbidden", ""});
    try {
        Laden(TUpdateDateiArt::Setup, ordner.Text() + "Setup.exe");
        FAIL();
    } catch (const std::exception& e) {
        // The text joins a heading, the exception text, the server's status line and the cause
        // from UpdateStatusUrsache(403), separated by \r\r.
        EXPECT_EQ(UpdateDownloadFehlerText(e),
                  "Beim Herunterladen ist folgender Fehler aufgetreten:\r\rHTTP/1.1 403 Forbidden\r\r"
                  "Antwort vom Server: HTTP/1.1 403 Forbidden\r\rMögliche Ursache: Zugriff verweigert");
    }
    // The size is shown in MB of 1048576 bytes with a German decimal comma: 1572864 / 1048576 =
    // 1.5 gives "1,5 MB". 100 bytes round to "0,0 MB".
    EXPECT_EQ(UpdateSpeichernTitel(TUpdateDateiArt::Setup, 1572864), "Installationsdatei speichern (1,5 MB)");
    EXPECT_EQ(UpdateSpeichernTitel(TUpdateDateiArt::Archiv, 100), "Updatedatei speichern (0,0 MB)");
}

// ShellAntworter records the shell requests instead of starting programs, so the operation, file
// and parameters can be checked.
TEST(UpdateStart, UpdaterUndSetupLaufenUeberDieShell) {
    TempOrdner ordner;
    const std::string programm = ordner.Text();
    ShellAntworter shell;
    std::string meldung;
    // Without the updater in the program folder nothing starts and the message names it.
    EXPECT_FALSE(UpdaterStarten("C:\\Temp\\U.7z", programm, meldung));
    // The message must contain the updater path that UpdaterPfad builds for the program folder.
    EXPECT_NE(meldung.find(UpdaterPfad(programm)), std::string::npos);
    EXPECT_TRUE(shell.Anfragen.empty());
    ordner.Schreiben(UpdaterProgramm, "#!/bin/sh\n");
    ordner.Schreiben("Update.7z", "7z");
    ASSERT_TRUE(UpdaterStarten(programm + "Update.7z", programm, meldung));
    ASSERT_EQ(shell.Anfragen.size(), 1u);
    EXPECT_EQ(shell.Anfragen[0].Operation, "open");
    EXPECT_EQ(shell.Anfragen[0].Datei, programm + UpdaterProgramm);
    // The archive path and the program folder are each passed in double quotes, in that order.
    EXPECT_EQ(shell.Anfragen[0].Parameter, "\"" + programm + "Update.7z\" \"" + programm + "\"");

    ordner.Schreiben("Setup.exe", "MZ");
    ASSERT_TRUE(SetupStarten(programm + "Setup.exe", meldung));
    // The setup is started with /SILENT as its only parameter.
    EXPECT_EQ(shell.Anfragen.back().Parameter, "/SILENT");
    // SetupStarten sets the owner's execute bit on the setup file.
    EXPECT_NE(std::filesystem::status(ordner.Pfad() / "Setup.exe").permissions() &
                  std::filesystem::perms::owner_exec,
              std::filesystem::perms::none);
    // A refused start names the file.
    ShellAntworter verweigert(SE_ERR_NOASSOC);
    EXPECT_FALSE(SetupStarten(programm + "Setup.exe", meldung));
    EXPECT_EQ(meldung, "Das Programm " + programm + "Setup.exe konnte nicht gestartet werden.");
}

}  // namespace

namespace {

// UpdateTimerSchritt takes the current time and the next due time, both in days, whether the
// command is enabled, the settings, and a question callback. It returns true when a check is due.
TEST(UpdateTimer, ZustimmungEinmalGefragtNeinPrueftNie) {
    TGrundEinstellungen grund;
    double naechste = 100.0;
    int gefragt = 0;
    auto nein = [&gefragt](const std::string& frage) {
        ++gefragt;
        EXPECT_NE(frage.find("www.quorada.example notwendig ist."), std::string::npos);
        return false;
    };
    // Before the moment, and while the command is disabled, nothing happens.
    EXPECT_FALSE(UpdateTimerSchritt(99.9, naechste, true, grund, nein));
    EXPECT_FALSE(UpdateTimerSchritt(100.1, naechste, false, grund, nein));
    EXPECT_EQ(gefragt, 0);
    // At 100.1 the step is due. The question is asked once; the answer "no" sets the asked flag,
    // clears the consent and moves the next due time one hour on.
    EXPECT_FALSE(UpdateTimerSchritt(100.1, naechste, true, grund, nein));
    EXPECT_EQ(gefragt, 1);
    // Times are in days, so 1.0 / 24.0 is one hour.
    EXPECT_DOUBLE_EQ(naechste, 100.1 + 1.0 / 24.0);
    EXPECT_TRUE(grund.UpdateQueryAtStartupGefragt);
    EXPECT_FALSE(grund.UpdateQueryAtStartup);
    // Within the hour nothing; after it the timer runs on, never asks again and never checks.
    EXPECT_FALSE(UpdateTimerSchritt(100.1 + 0.5 / 24.0, naechste, true, grund, nein));
    // 100.2 lies past 100.1 + 1/24 ≈ 100.1417. The step is due again, but after a refusal it
    // neither asks nor returns true.
    EXPECT_FALSE(UpdateTimerSchritt(100.2, naechste, true, grund, nein));
    EXPECT_EQ(gefragt, 1);

    TGrundEinstellungen ja;
    naechste = 0;
    // With consent the first due step returns true.
    EXPECT_TRUE(UpdateTimerSchritt(1, naechste, true, ja, [](const std::string&) { return true; }));
    EXPECT_TRUE(ja.UpdateQueryAtStartup);
    // At 2 the step is past 1 + 1/24 and due again. The throwing callback shows that the question
    // is not asked a second time.
    EXPECT_TRUE(UpdateTimerSchritt(2, naechste, true, ja, [](const std::string&) -> bool { throw 1; }));
}

TEST_F(UpdateDownload, HintergrundpruefungSchluckFehler) {
    // Without a history file the server answers 404. UpdateStatusErmitteln returns -1 instead of
    // throwing.
    EXPECT_EQ(UpdateStatusErmitteln(*klient, "2026.001"), -1);  // 404: no history
    server.Setzen(
        std::string("/") + UpdateHistoryDatei,
        {200, "OK",
         "DATE;TIME;REV;REL;BEZ;LIN;TEXT\r\n01.03.2026;;2026.001;1;;;\r\n02.03.2026;;2026.002;3;;;\r\n"});
    // After 2026.001 only the row with REL 3 follows, so the status is 3. For 2026.002, the last
    // row, no update follows and the status is 0.
    EXPECT_EQ(UpdateStatusErmitteln(*klient, "2026.001"), 3);
    EXPECT_EQ(UpdateStatusErmitteln(*klient, "2026.002"), 0);
    // Port 1 has no listener, so the connection fails. The result is again -1 rather than an
    // exception.
    UpdateServerBasis = "http://127.0.0.1:1";  // nobody listens
    EXPECT_EQ(UpdateStatusErmitteln(*klient, "2026.001"), -1);
}

}  // namespace

namespace {

// A download whose file cannot be synced to the disk (EIO) or written (a size limit, as on a full disk)
// fails: the old file stays as it was, and the message names the real cause in German.
TEST_F(UpdateDownload, SchreibOderSyncFehlerErsetztDieAlteDateiNicht) {
    const std::string bytes(300000, 'n');
    server.Setzen("/software/" + UpdateDateiName(TUpdateDateiArt::Archiv), {200, "OK", bytes});
    const std::string ziel = ordner.Text() + "Update.7z";
    // An older file already sits at the target; both failure cases below must leave its content
    // untouched.
    ordner.Schreiben("Update.7z", "alte Datei");
    {
        SCOPED_TRACE("Sync EIO");
        // Only the sync step fails, with EIO, after all bytes have been written.
        const DateiSchrittStoerung stoerung([](TDateiSchritt schritt, const std::filesystem::path&) {
            return schritt == TDateiSchritt::Sync ? EIO : 0;
        });
        try {
            Laden(TUpdateDateiArt::Archiv, ziel);
            ADD_FAILURE() << "a failed sync reported success";
        } catch (const std::exception& e) {
            const std::string text = UpdateDownloadFehlerText(e);
            EXPECT_NE(text.find(DateiFehlerGrund(EIO)), std::string::npos) << text;
            // The message gives the German reason for EIO and not Qt's "canceled" text.
            EXPECT_EQ(text.find("canceled"), std::string::npos) << text;
        }
        EXPECT_EQ(ordner.Lesen("Update.7z"), "alte Datei");
    }
    {
        SCOPED_TRACE("Datei zu groß");
        // Writes past 100000 bytes fail with EFBIG. The 300000-byte download therefore breaks off
        // partway through.
        const DateiGroesseBegrenzt grenze(100000);
        try {
            Laden(TUpdateDateiArt::Archiv, ziel);
            ADD_FAILURE() << "a failed write reported success";
        } catch (const std::exception& e) {
            const std::string text = UpdateDownloadFehlerText(e);
            EXPECT_NE(text.find(DateiFehlerGrund(EFBIG)), std::string::npos) << text;
            EXPECT_EQ(text.find("Writing canceled"), std::string::npos) << text;
        }
        EXPECT_EQ(ordner.Lesen("Update.7z"), "alte Datei");
    }
    // After both failures only the old Update.7z remains in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.Pfad()), {}), 1)
        << "no temporary file left";
}

}  // namespace
