// The updater window as its user meets it: what it shows for each command line, the checks of the target
// folder, a successful run with its progress, "fertig" and the archive applied, a refused or damaged archive
// with its messages and the plain word that the update failed, why, and what became of the installed
// program, the exit status each leaves, the commands that stay off while a run goes on, the 64-bit
// progress, and Beenden starting the new main program through the real shell; screenshots of the ready,
// done and failed window.
#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <cerrno>
#include <ostream>
#include <string>

#include "foundation/system/ModalSeam.h"
#include "settings/ablage/MyRegistry.h"
#include "settings/ablage/UpdaterAufruf.h"
#include "settings/ablage/Webadressen.h"
#include "tests/common/Bildschirmfoto.h"
#include "tests/common/DateiSchrittStoerung.h"
#include "tests/common/ModalAntworter.h"
#include "tests/common/NichtsAbgeschnitten.h"
#include "tests/common/ShellAntworter.h"
#include "tests/updater/ui/UpdaterFensterTest.h"
#include "updater/archiv/SevenZip.h"
#include "updater/aufruf/Zielordner.h"

namespace {

namespace fs = std::filesystem;
using namespace updater_test;

std::string Text(const QLineEdit* e) {
    return QStringZuAnsi(e->text());
}
std::string Text(const QLabel* l) {
    return QStringZuAnsi(l->text());
}
std::string Memo(const TMainForm& f) {
    return QStringZuAnsi(f.MemoMeldungen->toPlainText());
}

// ---- the command line ---------------------------------------------------------------------------------

struct TAufrufFall {
    const char* Name;
    std::vector<std::string> Argumente;
    std::string Quelle;  // shown; "" with QuelleAus: the note
    bool QuelleAn;
    std::string Ziel;
    bool ZielAn;
    bool Aktualisieren;
};

class UpdaterAufruf : public UpdaterFensterTest, public ::testing::WithParamInterface<TAufrufFall> {};

const std::string KeineQuelle = "Dem Programm wurde keine Quelldatei übergeben";
const std::string KeinZiel = "Dem Programm wurde kein Zielordner übergeben";

TEST_P(UpdaterAufruf, ZeigtWasErBekam) {
    const TAufrufFall& fall = GetParam();
    auto form = Fenster(fall.Argumente);
    EXPECT_EQ(Text(form->EditQuelle), fall.Quelle);
    EXPECT_EQ(form->EditQuelle->isEnabled(), fall.QuelleAn);
    EXPECT_EQ(Text(form->EditZiel), fall.Ziel);
    EXPECT_EQ(form->EditZiel->isEnabled(), fall.ZielAn);
    EXPECT_EQ(form->ActionAktualisieren->isEnabled(), fall.Aktualisieren);
    EXPECT_EQ(form->ButtonAktualisieren->isEnabled(), fall.Aktualisieren);
    // The hint for a start by hand shows unless both were given.
    EXPECT_EQ(form->LabelAutoHinweis->isHidden(), fall.Aktualisieren);
    // Beenden ends without starting anything.
    ShellAntworter shell;
    form->ActionBeenden->trigger();
    EXPECT_TRUE(shell.Anfragen.empty());
    EXPECT_EQ(beendet, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, UpdaterAufruf,
    ::testing::Values(
        TAufrufFall{"Keine", {}, KeineQuelle, false, KeinZiel, false, false},
        TAufrufFall{"Eine", {"C:\\Temp\\U.7z"}, "C:/Temp/U.7z", true, KeinZiel, false, false},
        TAufrufFall{"SchalterVorn",
                    {"-x", "C:\\Temp\\U.7z", "C:\\Quorada\\"},
                    "C:/Temp/U.7z",
                    true,
                    "C:/Quorada/",
                    true,
                    true},
        TAufrufFall{"DritteIgnoriert", {"a.7z", "ziel\\", "dritte"}, "a.7z", true, "ziel/", true, true},
        TAufrufFall{"MinusAlleinIstLeer", {"-", "ziel\\"}, "", true, "ziel/", true, true},
        TAufrufFall{"LeeresArgumentZaehltNicht", {"", "ziel\\"}, "ziel/", true, KeinZiel, false, false},
        // Started by hand with the Linux paths: they are paths, not switches.
        TAufrufFall{"LinuxPfade",
                    {"/home/u/update.7z", "/opt/quorada/"},
                    "/home/u/update.7z",
                    true,
                    "/opt/quorada/",
                    true,
                    true}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- checks of the target -------------------------------------------------------------------------------

TEST_F(UpdaterFensterTest, ZielOhneHauptprogrammWirdAbgewiesen) {
    fs::remove(Programm() / "quorada");
    const auto vorher = Baum(Programm());
    auto form = Fenster();
    ModalAntworter antwort(mrOk);
    form->ActionAktualisieren->trigger();
    ASSERT_EQ(antwort.Anfragen.size(), 1u);
    EXPECT_EQ(antwort.Anfragen[0].Text, ZielordnerUngueltigText());
    EXPECT_EQ(antwort.Anfragen[0].MeldungsArt, mdFehler);
    EXPECT_EQ(Memo(*form), "");
    EXPECT_EQ(Baum(Programm()), vorher);
    EXPECT_FALSE(form->UpdateErfolgreich);
    // The update asked for did not take place: the program ends as after a failed one.
    EXPECT_EQ(form->Beendigungsstatus(), 1);
}

TEST_F(UpdaterFensterTest, GesperrterZielordnerDerEinstellungWirdAbgewiesen) {
    {
        // The setting in capitals and without the final "\".
        TMyRegistry reg;
        ASSERT_TRUE(reg.OpenKey(UpdaterRegistrySchluessel, true));
        const std::string ziel = ProgrammText();
        reg.WriteString(GesperrterZielordnerWert, AnsiGrossbuchstaben(ziel.substr(0, ziel.size() - 1)));
    }
    const auto vorher = Baum(Programm());
    auto form = Fenster();
    ModalAntworter antwort(mrOk);
    form->ActionAktualisieren->trigger();
    ASSERT_EQ(antwort.Anfragen.size(), 1u);
    EXPECT_EQ(antwort.Anfragen[0].Text,
              "Den Zielordner \"" + PfadFuerAnzeige(ProgrammText()) +
                  "\" haben wir programmseitig gesperrt. Die Dateien in diesem Ordner "
                  "können nicht aktualisiert werden, da bei uns dieser Ordner für die "
                  "Quorada-Entwicklung verwendet wird.");
    EXPECT_EQ(Baum(Programm()), vorher);
}

// ---- the run
// ------------------------------------------------------------------------------------------------

TEST_F(UpdaterFensterTest, ErfolgreicherLaufZeigtFertigUndBeendenStartetQuorada) {
    auto form = Fenster();
    form->show();
    QApplication::setActiveWindow(form.get());
    EXPECT_EQ(Text(form->EditQuelle), PfadFuerAnzeige(ArchivText()));
    EXPECT_EQ(Text(form->EditZiel), PfadFuerAnzeige(ProgrammText()));
    EXPECT_EQ(Text(form->LabelProzent), "0 %");
    EXPECT_FALSE(form->MemoMeldungen->isVisible());
    EXPECT_EQ(form->height(), form->HoeheOhneDetails);
    EXPECT_LT(form->HoeheOhneDetails, form->HoeheMitDetails);
    NichtsAbgeschnitten(form.get(), "bereit");
    Bildschirmfoto(*form, "UpdaterBereit");

    QTest::mouseClick(form->ButtonAktualisieren, Qt::LeftButton);
    EXPECT_TRUE(form->UpdateErfolgreich);
    EXPECT_EQ(Text(form->LabelProzent), "fertig");
    EXPECT_EQ(form->ProgressBarGesamt->value(), form->ProgressBarGesamt->maximum());
    EXPECT_EQ(Memo(*form), "Result = 0\nDas Update wurde eingespielt: " + PfadFuerAnzeige(ArchivText()));
    EXPECT_EQ(form->Beendigungsstatus(), 0);
    EXPECT_TRUE(form->ButtonBeenden->hasFocus());
    EXPECT_EQ(Lesen(Programm() / "daten/a.txt"), "neue Daten\n");
    EXPECT_EQ(Lesen(Programm() / "neu/b.bin"), std::string(300000, 'b'));
    EXPECT_TRUE(Bereitstellungsreste(Programm()).empty());
    Bildschirmfoto(*form, "UpdaterFertig");

    // Beenden (Esc) starts the main program of the target folder and ends.
    ShellAntworter shell;
    QTest::keyClick(form.get(), Qt::Key_Escape);
    ASSERT_EQ(shell.Anfragen.size(), 1u);
    EXPECT_EQ(shell.Anfragen[0].Operation, "open");
    EXPECT_EQ(shell.Anfragen[0].Datei, QuoradaProgrammPfad(ProgrammText()));
    EXPECT_EQ(shell.Anfragen[0].Parameter, "");
    EXPECT_EQ(beendet, 1);

    // The messages name the archive applied.
    QTest::mouseClick(form->BitBtnDetails, Qt::LeftButton);
    ASSERT_TRUE(form->MemoMeldungen->isVisible());
    Bildschirmfoto(*form, "UpdaterFertigMeldungen");
}

TEST_F(UpdaterFensterTest, AbgelehntesArchivZeigtDieMeldungen) {
    fs::remove(Archiv());
    ASSERT_TRUE(RohArchivSchreiben(Archiv(), {{"daten/a.txt", AE_IFREG, "neu\n", "", 0644},
                                              {"../x", AE_IFREG, "x\n", "", 0644},
                                              {"C:\\x", AE_IFREG, "x\n", "", 0644}}));
    const auto vorher = Baum(Programm());
    auto form = Fenster();
    form->show();
    QTest::mouseClick(form->ButtonAktualisieren, Qt::LeftButton);
    EXPECT_FALSE(form->UpdateErfolgreich);
    EXPECT_EQ(Memo(*form),
              "Eintrag mit \"..\" abgelehnt - ../x\n"
              "Eintrag mit Laufwerksangabe abgelehnt - C:\\x\n"
              "Result = 2\n"
              "Das Update ist fehlgeschlagen: Das Archiv enthält abgelehnte Einträge.\n"
              "Das installierte Programm ist unverändert.");
    EXPECT_EQ(Text(form->LabelProzent), "fehlgeschlagen");
    EXPECT_EQ(form->Beendigungsstatus(), 1);
    EXPECT_TRUE(form->MemoMeldungen->isVisible());
    EXPECT_TRUE(form->ActionDetails->isChecked());
    EXPECT_EQ(form->height(), form->HoeheMitDetails);
    EXPECT_EQ(Baum(Programm()), vorher);
    EXPECT_FALSE(fs::exists(temp.Pfad() / "x"));
    NichtsAbgeschnitten(form.get(), "fehlgeschlagen");
    Bildschirmfoto(*form, "UpdaterFehlgeschlagen");

    // After a failed run Beenden starts nothing.
    ShellAntworter shell;
    QTest::mouseClick(form->ButtonBeenden, Qt::LeftButton);
    EXPECT_TRUE(shell.Anfragen.empty());
    EXPECT_EQ(beendet, 1);
}

// A damaged archive, given as the main program passes it (the system's text path) and as a user types it
// on Linux: the message line names the archive as its source field shows it, in the system's form.
TEST_F(UpdaterFensterTest, MeldungNenntDasArchivWieDasQuellfeld) {
    // The update's archive cut short in the download.
    const fs::path kaputt = temp.Pfad() / "Download" / "kaputt.7z";
    fs::create_directories(kaputt.parent_path());
    fs::copy_file(Archiv(), kaputt);
    fs::resize_file(kaputt, 100);
    const std::string anzeige = PfadFuerAnzeige(PfadZuText(kaputt));
    ASSERT_EQ(anzeige.find('\\'), std::string::npos);
    const auto vorher = Baum(Programm());
    for (const std::string& quelle : {PfadZuText(kaputt), anzeige}) {
        auto form = Fenster({quelle, PfadFuerAnzeige(ProgrammText())});
        form->show();
        EXPECT_EQ(Text(form->EditQuelle), anzeige);
        QTest::mouseClick(form->ButtonAktualisieren, Qt::LeftButton);
        EXPECT_FALSE(form->UpdateErfolgreich);
        const std::string memo = Memo(*form);
        const std::string ersteZeile = memo.substr(0, memo.find('\n'));
        EXPECT_EQ(ersteZeile, "Das Archiv ist beschädigt - " + anzeige);
        EXPECT_EQ(memo.find('\\'), std::string::npos) << memo;
        EXPECT_EQ(Baum(Programm()), vorher);
        if (quelle == anzeige) Bildschirmfoto(*form, "UpdaterArchivBeschaedigt");
    }
}

// ---- a failed run says so ------------------------------------------------------------------------

// How the update's archive is spoilt, and what the window must say about it after the message lines of the
// archive component.
struct TFehlschlagFall {
    const char* Name;
    void (*Verderben)(const fs::path& archiv);
    int Ergebnis;
    const char* Grund;
};

// The archive's packed data: the bytes after the signature header of the 7z format (32 bytes).
void DatenVerfaelschen(const fs::path& archiv) {
    std::string bytes = Lesen(archiv);
    for (std::size_t i = 40; i < 200 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(~bytes[i]);
    DateiAnlegen(archiv.parent_path(), archiv.filename().string(), bytes);
}

void PrintTo(const TFehlschlagFall& fall, std::ostream* os) {
    *os << fall.Name;
}

class UpdaterFehlschlag : public UpdaterFensterTest, public ::testing::WithParamInterface<TFehlschlagFall> {};

TEST_P(UpdaterFehlschlag, SagtWarumUndDassDasProgrammUnveraendertIst) {
    const TFehlschlagFall& fall = GetParam();
    fall.Verderben(Archiv());
    const auto vorher = Baum(Programm());
    auto form = Fenster();
    form->show();
    QTest::mouseClick(form->ButtonAktualisieren, Qt::LeftButton);
    EXPECT_FALSE(form->UpdateErfolgreich);
    const std::string memo = Memo(*form);
    // The component's lines, then the result and what it means.
    EXPECT_EQ(memo.substr(memo.find("Result = ")), "Result = " + std::to_string(fall.Ergebnis) +
                                                       "\nDas Update ist fehlgeschlagen: " + fall.Grund +
                                                       ".\nDas installierte Programm ist unverändert.")
        << memo;
    EXPECT_EQ(memo.rfind(std::string(fall.Grund) + " - ", 0), 0u) << memo;
    EXPECT_TRUE(form->MemoMeldungen->isVisible());
    EXPECT_EQ(Text(form->LabelProzent), "fehlgeschlagen");
    EXPECT_EQ(form->ProgressBarGesamt->value(), 0);
    EXPECT_EQ(form->Beendigungsstatus(), 1);
    // The installed program is indeed as it was.
    EXPECT_EQ(Baum(Programm()), vorher);
    EXPECT_TRUE(Bereitstellungsreste(Programm()).empty());
    NichtsAbgeschnitten(form.get(), fall.Name);
    Bildschirmfoto(*form, std::string("UpdaterFehlgeschlagen") + fall.Name);
}

INSTANTIATE_TEST_SUITE_P(
    Archive, UpdaterFehlschlag,
    ::testing::Values(
        // Cut short in the download: its table of contents is gone.
        TFehlschlagFall{"Abgeschnitten", [](const fs::path& a) { fs::resize_file(a, 100); }, SZ_BESCHAEDIGT,
                        "Das Archiv ist beschädigt"},
        // Its packed data spoilt: found while unpacking, after files were written into the staging folder.
        TFehlschlagFall{"DatenVerfaelscht", &DatenVerfaelschen, SZ_BESCHAEDIGT, "Das Archiv ist beschädigt"},
        TFehlschlagFall{"Fehlt", [](const fs::path& a) { fs::remove(a); }, SZ_NICHT_GEOEFFNET,
                        "Das Archiv kann nicht geöffnet werden"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A move into place that fails and cannot be undone: the window does not claim the program unchanged.
TEST_F(UpdaterFensterTest, NichtWiederhergestelltesProgrammHeisstNichtUnveraendert) {
    auto form = Fenster();
    int umbenennungen = 0;
    {
        // The first file is set aside and the new one moved in; the third rename and every one after it,
        // those putting the old files back included, fail.
        DateiSchrittStoerung stoerung([&](TDateiSchritt schritt, const fs::path&) {
            return schritt == TDateiSchritt::Umbenennen && ++umbenennungen >= 3 ? EIO : 0;
        });
        form->ActionAktualisieren->trigger();
    }
    const std::string memo = Memo(*form);
    EXPECT_NE(memo.find("Die bisherigen Dateien konnten nicht alle wiederhergestellt werden"),
              std::string::npos)
        << memo;
    EXPECT_EQ(memo.substr(memo.find("Result = ")),
              "Result = 4\nDas Update ist fehlgeschlagen: Die Dateien konnten nicht ersetzt werden.\n"
              "Das installierte Programm ist nicht mehr vollständig.")
        << memo;
    EXPECT_EQ(memo.find("unverändert"), std::string::npos);
    EXPECT_EQ(form->Beendigungsstatus(), 1);
}

TEST_F(UpdaterFensterTest, DetailsKnopfZeigtUndVerstecktDieMeldungen) {
    auto form = Fenster();
    form->show();
    EXPECT_TRUE(form->BitBtnDetails->text().isEmpty());
    QTest::mouseClick(form->BitBtnDetails, Qt::LeftButton);
    EXPECT_TRUE(form->MemoMeldungen->isVisible());
    EXPECT_TRUE(form->ActionDetails->isChecked());
    EXPECT_EQ(form->height(), form->HoeheMitDetails);
    QTest::mouseClick(form->BitBtnDetails, Qt::LeftButton);
    EXPECT_FALSE(form->MemoMeldungen->isVisible());
    EXPECT_FALSE(form->ActionDetails->isChecked());
    EXPECT_EQ(form->height(), form->HoeheOhneDetails);
}

// While the archive is unpacked the window answers (the queue is pumped after every piece), but no second run
// starts, Beenden and Info are off, and the close box waits for the end of the run.
TEST_F(UpdaterFensterTest, WaehrendDesLaufsNichtsDoppeltUndSchliessenWartet) {
    auto form = Fenster();
    form->show();
    int pumpen = 0;
    int tiefe = 0;
    int tiefsteVerschachtelung = 0;
    ShellAntworter shell;
    TPumpFunktion alt = EreignisPumpeSetzen([&] {
        ++pumpen;
        ++tiefe;
        tiefsteVerschachtelung = std::max(tiefsteVerschachtelung, tiefe);
        if (pumpen == 1) {
            EXPECT_TRUE(form->UpdateLaeuft());
            EXPECT_FALSE(form->ButtonAktualisieren->isEnabled());
            EXPECT_FALSE(form->ButtonBeenden->isEnabled());
            EXPECT_FALSE(form->ButtonInfo->isEnabled());
            form->ActionAktualisierenExecute();
            QTest::keyClick(form.get(), Qt::Key_Escape);
            form->close();
            EXPECT_TRUE(form->isVisible());
        }
        --tiefe;
    });
    form->ActionAktualisierenExecute();
    EreignisPumpeSetzen(std::move(alt));
    EXPECT_GT(pumpen, 1);
    EXPECT_EQ(tiefsteVerschachtelung, 1);
    EXPECT_TRUE(form->UpdateErfolgreich);
    // The close box asked during the run closes the window now, without starting the main program.
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(shell.Anfragen.empty());
    EXPECT_EQ(beendet, 0);
    EXPECT_EQ(Memo(*form), "Result = 0\nDas Update wurde eingespielt: " + PfadFuerAnzeige(ArchivText()));
}

TEST_F(UpdaterFensterTest, FortschrittIn64Bit) {
    auto form = Fenster();
    const std::int64_t gib = std::int64_t(1) << 30;
    form->SevenZipPreProgress(5 * gib);
    form->SevenZipProgress("gross.bin", 5 * gib / 2, 0);
    EXPECT_EQ(Text(form->LabelProzent), "50 %");
    const QProgressBar* bar = form->ProgressBarGesamt;
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_GE(bar->value(), bar->maximum() / 2 - 1);
    EXPECT_LE(bar->value(), bar->maximum() / 2 + 1);
    form->SevenZipProgress("gross.bin", 5 * gib, 5 * gib);
    EXPECT_EQ(Text(form->LabelProzent), "100 %");
    EXPECT_EQ(bar->value(), bar->maximum());

    // Without a total the bar keeps its first maximum and the percentage is taken against it.
    auto ohne = Fenster();
    ohne->SevenZipPreProgress(0);
    ohne->SevenZipProgress("a", 33, 33);
    EXPECT_EQ(Text(ohne->LabelProzent), "33 %");
    EXPECT_EQ(ohne->ProgressBarGesamt->value(), 33);
}

TEST_F(UpdaterFensterTest, ZweiterLaufNachFehlschlagBeginntMitDenPruefungen) {
    auto form = Fenster();
    fs::rename(Programm() / "quorada", temp.Pfad() / "weg");
    {
        ModalAntworter antwort(mrOk);
        form->ActionAktualisieren->trigger();
        EXPECT_EQ(antwort.Anfragen.size(), 1u);
    }
    EXPECT_EQ(form->Beendigungsstatus(), 1);
    fs::rename(temp.Pfad() / "weg", Programm() / "quorada");
    form->ActionAktualisieren->trigger();
    EXPECT_TRUE(form->UpdateErfolgreich);
    EXPECT_EQ(form->Beendigungsstatus(), 0);
    // Beenden when the main program has gone meanwhile: the message, then the end.
    fs::remove(Programm() / "quorada");
    ModalAntworter antwort(mrOk);
    form->ActionBeenden->trigger();
    ASSERT_EQ(antwort.Anfragen.size(), 1u);
    EXPECT_EQ(antwort.Anfragen[0].Text,
              "Die Quorada-Programmdatei " + PfadFuerAnzeige(QuoradaProgrammPfad(ProgrammText())) +
                  " wurde nicht gefunden. Quorada kann nicht automatisch gestartet werden.");
    EXPECT_EQ(beendet, 1);
}

// End to end: the new main program of the archive is started by the real shell when Beenden follows the run.
TEST_F(UpdaterFensterTest, BeendenStartetDasNeueProgrammUeberDieEchteShell) {
    auto form = Fenster();
    form->show();
    form->ActionAktualisieren->trigger();
    ASSERT_TRUE(form->UpdateErfolgreich);
    form->ActionBeenden->trigger();
    EXPECT_EQ(beendet, 1);
    QElapsedTimer uhr;
    uhr.start();
    while (!fs::exists(Marke()) && uhr.elapsed() < 20000) QThread::msleep(20);
    ASSERT_TRUE(fs::exists(Marke()));
    // The script may still be writing its line.
    while (Lesen(Marke()) != "neu\n" && uhr.elapsed() < 20000) QThread::msleep(20);
    EXPECT_EQ(Lesen(Marke()), "neu\n");
}

TEST_F(UpdaterFensterTest, SchliessfeldStartetNichts) {
    auto form = Fenster();
    form->show();
    form->ActionAktualisieren->trigger();
    ASSERT_TRUE(form->UpdateErfolgreich);
    ShellAntworter shell;
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(shell.Anfragen.empty());
    EXPECT_EQ(beendet, 0);
}

TEST_F(UpdaterFensterTest, HomepageLinkOeffnetDenBrowser) {
    auto form = Fenster();
    form->show();
    EXPECT_EQ(Text(form->LabelWWW), "www.quorada.example");
    ShellAntworter shell;
    QTest::mouseClick(form->LabelWWW, Qt::LeftButton);
    ASSERT_EQ(shell.Anfragen.size(), 1u);
    EXPECT_EQ(shell.Anfragen[0].Datei, ProduktHomepage);
}

// Without a browser the home page link and, after a run, a main program that does not start are named in
// German messages; Beenden still ends.
TEST_F(UpdaterFensterTest, HomepageUndProgrammstartOhneErfolgWerdenGemeldet) {
    auto form = Fenster();
    form->show();
    ShellAntworter shell(SE_ERR_NOASSOC);
    ModalAntworter antworter(mrOk);
    QTest::mouseClick(form->LabelWWW, Qt::LeftButton);
    ASSERT_EQ(antworter.Anfragen.size(), 1u);
    EXPECT_EQ(antworter.Anfragen[0].MeldungsArt, mdFehler);
    EXPECT_EQ(antworter.Anfragen[0].Text.rfind("Die Homepage konnte nicht geöffnet werden:\r\r" +
                                                std::string(ProduktHomepage), 0), 0u)
        << antworter.Anfragen[0].Text;
    form->ActionAktualisieren->trigger();
    ASSERT_TRUE(form->UpdateErfolgreich);
    form->ActionBeenden->trigger();
    ASSERT_EQ(antworter.Anfragen.size(), 2u);
    EXPECT_EQ(antworter.Anfragen[1].Text,
              "Die Quorada-Programmdatei " + PfadFuerAnzeige(QuoradaProgrammPfad(ProgrammText())) +
                  " konnte nicht gestartet werden. Quorada kann nicht automatisch gestartet werden.");
    EXPECT_EQ(antworter.Anfragen[1].MeldungsArt, mdFehler);
    EXPECT_EQ(beendet, 1);
}

}  // namespace
