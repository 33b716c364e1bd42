// The update window "Quorada-Update" against a server of the test on 127.0.0.1: its short and long form,
// the manual check with the relevance and the details, the downloads with the save dialog, the error box
// with the cause, the installation through the shell stand-in, the close question and the closing that a
// running download refuses; screenshots of both forms and of the details.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <cerrno>
#include <filesystem>

#include "foundation/system/Dateien.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/ablage/Versionsdaten.h"
#include "settings/ablage/Webadressen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/ui/update/UpdateDetailsDialog.h"
#include "shell/ui/update/UpdateForm.h"
#include "shell/update/UpdateDownload.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/DateiGroesseBegrenzt.h"
#include "tests/common/DateiSchrittStoerung.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/ShellAntworter.h"
#include "tests/common/TempOrdner.h"
#include "tests/common/TestHttpServer.h"
#include "tests/common/TestOrdner.h"
#include "timetable/GlobaleObjekte.h"

namespace {

// The served update history: a header row, then revision 2026.001, which is installed, and
// 2026.002, which is newer; each quoted text in the last field becomes a line of its own in the
// details.
const std::string History =
    "DATE;TIME;REV;REL;BEZ;LIN;TEXT\r\n"
    "03.02.2026;08:30;2026.001;1;Erstes;;'Linie 5 neu'\r\n"
    "10.02.2026;14:05;2026.002;3;Zweites;;'Wichtige Korrektur' 'Fußnoten'\r\n";

// Swaps the version data, the program folder and the update server base for test values in SetUp
// and restores them in TearDown, so no test touches the real installation or the real server.
class UpdateFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Creates the global objects and resets the settings to defaults, so each test starts from
        // the same update setup mode and download folder.
        GlobaleObjekteAnlegen();
        QuoradaEinstellungen->SetDefaults();
        // The real version data are kept aside and restored in TearDown; the installed revision
        // 2026.001 makes 2026.002 the only newer entry in the history.
        altVersion = std::move(Versionsdaten);
        Versionsdaten = std::make_unique<TVersionsdaten>();
        Versionsdaten->Revision = "2026.001";
        // This value appears in the window title as "(für 2026)".
        Versionsdaten->AusgabeZeitlich = "2026";
        altVerzeichnis = ProgrammVerzeichnis;
        // A temporary program folder: whether the updater counts as present depends only on files
        // the test writes into it.
        ProgrammVerzeichnis = programm.Text();
        altBasis = UpdateServerBasis;
        // Every download and history request now goes to the local test server.
        UpdateServerBasis = server.Basis();
        server.Setzen(std::string("/") + UpdateHistoryDatei, {200, "OK", History});
        klient = QtHttpKlientErzeugen();
    }
    // Restores in the reverse order of SetUp and frees the global objects last.
    void TearDown() override {
        UpdateServerBasis = altBasis;
        ProgrammVerzeichnis = altVerzeichnis;
        Versionsdaten = std::move(altVersion);
        GlobaleObjekteFreigeben();
    }

    // Answers the save dialog with the file in the download folder; every other request with its answer.
    std::function<int(TModalAnfrage&)> Speichern(const std::string& datei, int sonst = mrOk) {
        // Captures this, so the returned callback must not outlive the fixture; each save dialog's
        // title is recorded in titel, and the answer is the given file name inside the download
        // folder.
        return [this, datei, sonst](TModalAnfrage& a) {
            if (a.Art == TModalArt::DateiSpeichern) {
                titel.push_back(a.Titel);
                a.DateiName = downloads.Text() + datei;
                return static_cast<int>(mrOk);
            }
            // Every other request, such as a message or a question, gets the given answer, Ok
            // unless stated otherwise.
            return sonst;
        };
    }

    // Serves the answers set with Setzen for each path for the whole test.
    TestHttpServer server;
    std::unique_ptr<THttpKlient> klient;
    TempOrdner programm;
    TempOrdner downloads;
    std::vector<std::string> titel;
    std::unique_ptr<TVersionsdaten> altVersion;
    std::string altVerzeichnis;
    std::string altBasis;
};

// Short form at first, long form after "Weitere Optionen", a manual check reporting high
// relevance, the details of the newer revision, and a 404 shown in the label.
TEST_F(UpdateFormTest, KurzeUndLangeFormUndAbfrage) {
    TUpdateForm form(klient.get());
    EXPECT_EQ(QStringZuAnsi(form.windowTitle()), "Quorada-Update (für 2026)");
    EXPECT_EQ(QStringZuAnsi(form.LabelManuell3->text()),
              "herunterladen. Dazu wird eine Verbindung zum Server www.quorada.example hergestellt.");
    form.show();
    EXPECT_FALSE(form.LangeForm());
    EXPECT_FALSE(form.GroupBoxManuell->isVisible());
    EXPECT_TRUE(form.BevelNichtErweitert->isVisible());
    EXPECT_FALSE(form.ButtonOK->isVisible());
    EXPECT_EQ(QStringZuAnsi(form.ButtonSchliessen->text()), "S&chließen");
    // The SharePoint tab stays hidden.
    EXPECT_FALSE(form.PageControl1->isTabVisible(form.PageControl1->indexOf(form.TabSheetSharePoint)));
    // The short form's height, kept to show that the long form is taller.
    const int kurz = form.height();
    Bildschirmfoto(form, "UpdateFormKurz");

    QTest::mouseClick(form.ButtonWeitereOptionen, Qt::LeftButton);
    EXPECT_TRUE(form.LangeForm());
    EXPECT_TRUE(form.ButtonWeitereOptionen->isChecked());
    EXPECT_FALSE(form.BevelNichtErweitert->isVisible());
    EXPECT_GT(form.height(), kurz);
    EXPECT_FALSE(form.ButtonDetails->isVisible());
    // With the default settings the setup tab is current; the archive test sets UpdateSetupArt to
    // 1 and gets the archive tab instead.
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheetSetup);

    // The check finishes within the click: the label already carries its result on the next line.
    QTest::mouseClick(form.ButtonAbfragen, Qt::LeftButton);
    EXPECT_EQ(QStringZuAnsi(form.LabelAbfrage->text()), "Update gefunden. Relevanz: hoch");
    EXPECT_EQ(form.LabelAbfrage->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    EXPECT_TRUE(form.ButtonDetails->isVisible());
    // The check button stays enabled, so the check can be repeated, as it is after the server
    // starts answering 404.
    EXPECT_TRUE(form.ButtonAbfragen->isEnabled());
    Bildschirmfoto(form, "UpdateFormLang");

    // "&Details": the changes since the installed revision.
    std::string details;
    QImage bild;
    {
        // Kept in its own block so this answerer is gone before the next check; the details dialog
        // arrives in a.Dialog and is closed with Cancel.
        ModalAntworter antwort([&](TModalAnfrage& a) {
            auto* d = qobject_cast<TUpdateDetailsDialog*>(a.Dialog);
            if (!d) return static_cast<int>(mrCancel);
            d->show();
            details = QStringZuAnsi(d->RichEdit1->toPlainText());
            EXPECT_EQ(QStringZuAnsi(d->windowTitle()), "Update-Details");
            bild = Bildschirmfoto(*d, "UpdateDetailsDialog");
            return static_cast<int>(mrCancel);
        });
        QTest::mouseClick(form.ButtonDetails, Qt::LeftButton);
    }
    // Only 2026.002 is listed, since 2026.001 is installed; its date 10.02.2026 is shown as
    // 10.2.2026, and each quoted text stands on an indented line of its own.
    EXPECT_EQ(details, "• Update 2026.002 (vom 10.2.2026, 14:05):\n   Wichtige Korrektur\n   Fußnoten\n");

    // A missing history: the protocol error in the label.
    server.Setzen(std::string("/") + UpdateHistoryDatei, {404, "Not Found", ""});
    QTest::mouseClick(form.ButtonAbfragen, Qt::LeftButton);
    EXPECT_EQ(QStringZuAnsi(form.LabelAbfrage->text()), "Fehler: HTTP/1.1 404 Not Found");
}

TEST_F(UpdateFormTest, ArchivHerunterladenUndAktualisierenStartetDenUpdater) {
    // 70000 bytes appear as "0,1 MB" in the save dialog's title checked below.
    const std::string archiv(70000, 'A');
    server.Setzen("/software/" + UpdateDateiName(TUpdateDateiArt::Archiv), {200, "OK", archiv});
    // Setup mode 1 makes the archive tab the current one.
    GrundEinstellungen->UpdateSetupArt = 1;
    TUpdateForm form(klient.get());
    bool beendet = false;
    // Ending the program is replaced by setting a flag, so the test can see that the form would
    // quit.
    form.ProgrammBeenden = [&beendet] { beendet = true; };
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheetArchiv);
    form.ActionWeitereOptionenExecute();
    form.show();
    // Nothing can be installed before an archive has been downloaded.
    EXPECT_FALSE(form.ButtonAktualisieren->isEnabled());
    {
        ModalAntworter antwort(Speichern("Update.7z"));
        QTest::mouseClick(form.ButtonArchivHerunterladen, Qt::LeftButton);
    }
    EXPECT_EQ(titel, (std::vector<std::string>{"Updatedatei speichern (0,1 MB)"}));
    EXPECT_EQ(downloads.Lesen("Update.7z"), archiv);
    EXPECT_EQ(form.ArchivLokal, downloads.Text() + "Update.7z");
    // The chosen download folder is remembered in the settings, stored without a trailing
    // backslash.
    EXPECT_EQ(GrundEinstellungen->UpdateLokalesVerzeichnis + "\\", downloads.Text());
    EXPECT_EQ(QStringZuAnsi(form.LabelArchivFortschritt->text()), "70000 von 70000 Byte heruntergeladen");
    // Without the updater in the program folder the archive cannot be installed.
    EXPECT_FALSE(form.ButtonAktualisieren->isEnabled());
    // An updater is written into the program folder, and the archive is downloaded again; only
    // after this second download is the install button enabled.
    programm.Schreiben(UpdaterProgramm, "#!/bin/sh\n");
    {
        ModalAntworter antwort(Speichern("Update.7z"));
        QTest::mouseClick(form.ButtonArchivHerunterladen, Qt::LeftButton);
    }
    ASSERT_TRUE(form.ButtonAktualisieren->isEnabled());
    EXPECT_EQ(QStringZuAnsi(form.ButtonAktualisieren->toolTip()),
              "Zielordner: " + PfadFuerAnzeige(programm.Text()));
    // Records each shell start request instead of starting anything.
    ShellAntworter shell;
    QTest::mouseClick(form.ButtonAktualisieren, Qt::LeftButton);
    ASSERT_EQ(shell.Anfragen.size(), 1u);
    EXPECT_EQ(shell.Anfragen[0].Datei, programm.Text() + UpdaterProgramm);
    // The updater gets two quoted arguments: the archive's path and the program folder.
    EXPECT_EQ(shell.Anfragen[0].Parameter,
              "\"" + downloads.Text() + "Update.7z\" \"" + programm.Text() + "\"");
    EXPECT_TRUE(beendet);
    // Installing leaves the chosen setup mode unchanged.
    EXPECT_EQ(GrundEinstellungen->UpdateSetupArt, 1);
}

// The program folder of the build holds the built updater beside quorada: the downloaded archive can be
// installed, and the updater starts without a message.
TEST_F(UpdateFormTest, GebauterUpdaterImProgrammordnerWirdGestartet) {
    // Points the program folder at the build's apps folder, where the built updater lies.
    ProgrammVerzeichnis = PfadZuText(TestBauOrdner() / "apps") + "\\";
    ASSERT_TRUE(DateiExistiert(UpdaterPfad(ProgrammVerzeichnis)));
    server.Setzen("/software/" + UpdateDateiName(TUpdateDateiArt::Archiv), {200, "OK", std::string(1000, 'A')});
    GrundEinstellungen->UpdateSetupArt = 1;
    TUpdateForm form(klient.get());
    bool beendet = false;
    form.ProgrammBeenden = [&beendet] { beendet = true; };
    form.ActionWeitereOptionenExecute();
    form.show();
    {
        ModalAntworter antwort(Speichern("Update.7z"));
        QTest::mouseClick(form.ButtonArchivHerunterladen, Qt::LeftButton);
    }
    ASSERT_TRUE(form.ButtonAktualisieren->isEnabled());
    ShellAntworter shell;
    // No message box ("Das Programm ... konnte nicht gestartet werden."): the test's modal seam would fail.
    QTest::mouseClick(form.ButtonAktualisieren, Qt::LeftButton);
    ASSERT_EQ(shell.Anfragen.size(), 1u);
    // Compared as paths, not as text, so separator style does not matter.
    EXPECT_EQ(DateiPfad(shell.Anfragen[0].Datei), TestBauOrdner() / "apps" / UpdaterProgramm);
    EXPECT_TRUE(beendet);
}

// A setup download answered with 503 shows an error box naming the cause, with Retry and Cancel;
// one retry fails again, and Cancel ends the attempt.
TEST_F(UpdateFormTest, FehlerboxMitUrsacheUndWiederholen) {
    server.Setzen("/software/" + UpdateDateiName(TUpdateDateiArt::Setup), {503, "Service Unavailable", ""});
    TUpdateForm form(klient.get());
    form.ActionWeitereOptionenExecute();
    form.show();
    int fehler = 0;
    ModalAntworter antwort([&](TModalAnfrage& a) {
        if (a.MeldungsArt == mdFehler) {
            ++fehler;
            EXPECT_EQ(
                a.Text,
                "Beim Herunterladen ist folgender Fehler aufgetreten:\r\rHTTP/1.1 503 Service Unavailable"
                "\r\rAntwort vom Server: HTTP/1.1 503 Service Unavailable\r\rMögliche Ursache: Server "
                "(meist vorübergehend) nicht verfügbar");
            EXPECT_EQ(a.Knoepfe, Knopf(mbAbbrechen) | Knopf(mbWiederholen));
            // Repeat once, then give up.
            return static_cast<int>(fehler == 1 ? mrRetry : mrCancel);
        }
        return static_cast<int>(mrOk);
    });
    // Trace: the first box answers Retry, the second download fails too, and the second box
    // answers Cancel, so two boxes in all.
    QTest::mouseClick(form.ButtonSetupHerunterladen, Qt::LeftButton);
    EXPECT_EQ(fehler, 2);
    EXPECT_EQ(QStringZuAnsi(form.LabelSetupFortschritt->text()), "Fehler!");
    // After the failure no setup is kept, nothing can be installed, the download can be started
    // again, and no file is left in the download folder.
    EXPECT_TRUE(form.SetupLokal.empty());
    EXPECT_FALSE(form.ButtonInstallieren->isEnabled());
    EXPECT_TRUE(form.ButtonSetupHerunterladen->isEnabled());
    EXPECT_TRUE(std::filesystem::is_empty(downloads.Pfad()));
}

// The setup downloaded over an older one while its bytes cannot reach the disk (the sync fails with EIO, or
// a write fails as on a full disk): the error box names that cause in German, not the server and not "Writing
// canceled by application"; the older file stays as it was and nothing can be installed.
TEST_F(UpdateFormTest, SchreibOderSyncFehlerNenntDieUrsacheUndLaesstDieAlteDatei) {
    // 300000 bytes are served, more than the 100000-byte size limit of the second case.
    server.Setzen("/software/" + UpdateDateiName(TUpdateDateiArt::Setup), {200, "OK", std::string(300000, 'n')});
    downloads.Schreiben("Setup.exe", "alte Datei");
    TUpdateForm form(klient.get());
    form.ActionWeitereOptionenExecute();
    form.show();
    // One case per cause: its name for the trace and the errno that is expected to be named.
    struct Fall {
        const char* Name;
        int Fehlernummer;
    };
    for (const Fall& fall : {Fall{"Sync EIO", EIO}, Fall{"Datei zu groß", EFBIG}}) {
        // Labels any failure inside this iteration with the case's name.
        SCOPED_TRACE(fall.Name);
        std::vector<std::string> fehler;
        {
            // Returns EIO only at the Sync step of the EIO case, and 0 at every other step and in
            // the size case.
            const DateiSchrittStoerung stoerung([&](TDateiSchritt schritt, const std::filesystem::path&) {
                return fall.Fehlernummer == EIO && schritt == TDateiSchritt::Sync ? EIO : 0;
            });
            std::unique_ptr<DateiGroesseBegrenzt> grenze;
            // In the size case, writing fails once the file would pass 100000 bytes.
            if (fall.Fehlernummer == EFBIG) grenze = std::make_unique<DateiGroesseBegrenzt>(100000);
            // Answers the save dialog with Setup.exe over the older file, collects each error box
            // and answers it with Cancel, and answers every other request with Yes.
            ModalAntworter antwort([&](TModalAnfrage& a) {
                if (a.Art == TModalArt::DateiSpeichern) {
                    a.DateiName = downloads.Text() + "Setup.exe";
                    return static_cast<int>(mrOk);
                }
                if (a.MeldungsArt == mdFehler) {
                    fehler.push_back(a.Text);
                    return static_cast<int>(mrCancel);
                }
                return static_cast<int>(mrYes);
            });
            // The click stays inside the block, so the injected fault and the size limit are
            // active for the download and removed before the checks.
            QTest::mouseClick(form.ButtonSetupHerunterladen, Qt::LeftButton);
        }
        ASSERT_EQ(fehler.size(), 1u);
        // rfind with position 0 checks that the text begins with the prefix.
        EXPECT_EQ(fehler[0].rfind("Beim Herunterladen ist folgender Fehler aufgetreten:\r\r", 0), 0u) << fehler[0];
        // The cause must be the German text that DateiFehlerGrund gives for this errno.
        EXPECT_NE(fehler[0].find("Mögliche Ursache: " + DateiFehlerGrund(fall.Fehlernummer)), std::string::npos)
            << fehler[0];
        EXPECT_EQ(fehler[0].find("Antwort vom Server"), std::string::npos) << fehler[0];
        EXPECT_EQ(fehler[0].find("canceled"), std::string::npos) << fehler[0];
        EXPECT_EQ(QStringZuAnsi(form.LabelSetupFortschritt->text()), "Fehler!");
        EXPECT_FALSE(Bildschirmfoto(form, "UpdateFormSchreibfehler").isNull());
        EXPECT_TRUE(form.SetupLokal.empty());
        EXPECT_FALSE(form.ButtonInstallieren->isEnabled());
        // The older file keeps its content, and it is the only entry left in the folder, so no
        // temporary download remains.
        EXPECT_EQ(downloads.Lesen("Setup.exe"), "alte Datei");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(downloads.Pfad()), {}), 1)
            << "no temporary file left";
    }
}

// A quick update whose save dialog is cancelled reports that no setup was downloaded; once
// completed, the setup starts with /SILENT and the program ends.
TEST_F(UpdateFormTest, SchnellUpdateOhneDownloadMeldetKeineInstallationsdatei) {
    server.Setzen("/software/" + UpdateDateiName(TUpdateDateiArt::Setup), {200, "OK", "MZ-setup"});
    TUpdateForm form(klient.get());
    bool beendet = false;
    form.ProgrammBeenden = [&beendet] { beendet = true; };
    form.show();
    std::vector<std::string> meldungen;
    {
        // The save dialog is cancelled.
        ModalAntworter antwort([&](TModalAnfrage& a) {
            // Every request, the save dialog included, is answered with Cancel; the texts of all
            // requests other than the save dialog are collected.
            if (a.Art != TModalArt::DateiSpeichern) meldungen.push_back(a.Text);
            return static_cast<int>(mrCancel);
        });
        QTest::mouseClick(form.ButtonSchnellUpdate, Qt::LeftButton);
    }
    EXPECT_EQ(meldungen, (std::vector<std::string>{"Es wurde keine Installationsdatei heruntergeladen."}));
    EXPECT_EQ(QStringZuAnsi(form.LabelSchnellFortschritt->text()), "Abgebrochen!");
    // Nothing was started, so the program keeps running.
    EXPECT_FALSE(beendet);

    // Completed: the setup starts with "/SILENT" and the program ends.
    ShellAntworter shell;
    {
        ModalAntworter antwort(Speichern("Setup.exe"));
        QTest::mouseClick(form.ButtonSchnellUpdate, Qt::LeftButton);
    }
    EXPECT_EQ(downloads.Lesen("Setup.exe"), "MZ-setup");
    ASSERT_EQ(shell.Anfragen.size(), 1u);
    EXPECT_EQ(shell.Anfragen[0].Datei, downloads.Text() + "Setup.exe");
    EXPECT_EQ(shell.Anfragen[0].Parameter, "/SILENT");
    EXPECT_TRUE(beendet);
}

// A setup whose content changed after the download is refused, and a start the shell rejects shows
// a message naming the file, while the program keeps running.
TEST_F(UpdateFormTest, GescheiterterStartNenntDieDateiUndDasProgrammLaeuftWeiter) {
    server.Setzen("/software/" + UpdateDateiName(TUpdateDateiArt::Setup), {200, "OK", "MZ"});
    TUpdateForm form(klient.get());
    bool beendet = false;
    form.ProgrammBeenden = [&beendet] { beendet = true; };
    form.ActionWeitereOptionenExecute();
    form.show();
    {
        ModalAntworter antwort(Speichern("Setup.exe"));
        QTest::mouseClick(form.ButtonSetupHerunterladen, Qt::LeftButton);
    }
    ASSERT_TRUE(form.ButtonInstallieren->isEnabled());
    // A file changed since its download is not started.
    downloads.Schreiben("Setup.exe", "MZ+fremd");
    {
        ShellAntworter shell;
        ModalAntworter antwort;
        QTest::mouseClick(form.ButtonInstallieren, Qt::LeftButton);
        ASSERT_EQ(antwort.Anfragen.size(), 1u);
        EXPECT_EQ(antwort.Anfragen[0].Text, "Die Datei " + PfadFuerAnzeige(downloads.Text()) +
                                                "Setup.exe ist nicht vollständig und wird nicht gestartet.");
        EXPECT_TRUE(shell.Anfragen.empty());
    }
    // The downloaded content is put back, so the file passes the check, and the shell then rejects
    // the start with SE_ERR_NOASSOC.
    downloads.Schreiben("Setup.exe", "MZ");
    ShellAntworter verweigert(SE_ERR_NOASSOC);
    ModalAntworter antwort;
    QTest::mouseClick(form.ButtonInstallieren, Qt::LeftButton);
    ASSERT_EQ(antwort.Anfragen.size(), 1u);
    EXPECT_EQ(antwort.Anfragen[0].Text,
              "Das Programm " + downloads.Text() + "Setup.exe konnte nicht gestartet werden.");
    // After a failed start the program does not end.
    EXPECT_FALSE(beendet);
}

// With a downloaded setup, the first close asks once; Cancel keeps the window open, and the second
// close goes through without asking.
TEST_F(UpdateFormTest, SchliessenFragtEinmalNachHeruntergeladenerDatei) {
    server.Setzen("/software/" + UpdateDateiName(TUpdateDateiArt::Setup), {200, "OK", "MZ"});
    TUpdateForm form(klient.get());
    form.ActionWeitereOptionenExecute();
    form.show();
    {
        ModalAntworter antwort(Speichern("Setup.exe"));
        QTest::mouseClick(form.ButtonSetupHerunterladen, Qt::LeftButton);
    }
    // The close question is answered with Cancel, which keeps the window open.
    ModalAntworter abbrechen(mrCancel);
    QTest::mouseClick(form.ButtonSchliessen, Qt::LeftButton);
    ASSERT_EQ(abbrechen.Anfragen.size(), 1u);
    // rfind with position 0 checks that the question begins with this text.
    EXPECT_EQ(abbrechen.Anfragen[0].Text.rfind("Sie haben zwar die Installationsdatei heruntergeladen", 0),
              0u);
    EXPECT_TRUE(form.isVisible());
    // Asked once per window: the next close goes through.
    QTest::mouseClick(form.ButtonSchliessen, Qt::LeftButton);
    EXPECT_EQ(abbrechen.Anfragen.size(), 1u);
    EXPECT_FALSE(form.isVisible());
}

// While a download runs, the window refuses to close, and the download still finishes.
TEST_F(UpdateFormTest, WaehrendDesDownloadsLaesstSichDasFensterNichtSchliessen) {
    server.Setzen("/software/" + UpdateDateiName(TUpdateDateiArt::Archiv),
                  {200, "OK", std::string(200000, 'x')});
    TUpdateForm form(klient.get());
    form.ActionWeitereOptionenExecute();
    form.show();
    bool versucht = false;
    ModalAntworter antwort([&](TModalAnfrage& a) {
        if (a.Art == TModalArt::DateiSpeichern) {
            a.DateiName = downloads.Text() + "U.7z";
            // As soon as the transfer runs, the user tries to close the window.
            QTimer::singleShot(0, &form, [&] {
                versucht = true;
                EXPECT_TRUE(form.DownloadLaeuft());
                // The close is refused while a download runs, so the window stays visible.
                form.close();
                EXPECT_TRUE(form.isVisible());
            });
            return static_cast<int>(mrOk);
        }
        return static_cast<int>(mrOk);
    });
    QTest::mouseClick(form.ButtonArchivHerunterladen, Qt::LeftButton);
    // The callback ran during the click, so the close was tried mid-transfer.
    EXPECT_TRUE(versucht);
    EXPECT_FALSE(form.DownloadLaeuft());
    // All 200000 bytes arrived despite the close attempt.
    EXPECT_EQ(downloads.Lesen("U.7z").size(), 200000u);
}

}  // namespace
