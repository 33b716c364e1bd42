// The program QuoradaUpdater itself, started as the main program starts it, on a real X display under a
// window manager: its user presses Aktualisieren (Tab to the button, Space) and then Beenden (Escape), the
// keys sent with xdotool. Its exit status tells a caller whether the update was applied: 0 after an intact
// archive, which replaced the files, 1 after a damaged one, which left the program folder as it was.
#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QStandardPaths>
#include <QtCore/QStringList>
#include <QtCore/QThread>
#include <filesystem>
#include <ostream>
#include <string>

#include "tests/common/TestOrdner.h"
#include "tests/common/XSitzung.h"
#include "tests/updater/ui/UpdaterFensterTest.h"

namespace {

namespace fs = std::filesystem;
using namespace updater_test;

struct TProgrammFall {
    const char* Name;
    bool ArchivBeschaedigt;
    int Status;
};

void PrintTo(const TProgrammFall& fall, std::ostream* os) {
    *os << fall.Name;
}

class UpdaterProgramm : public UpdaterFensterTest, public ::testing::WithParamInterface<TProgrammFall> {
protected:
    // Runs xdotool on the display and gives its output; empty when it failed or took longer than 20 s.
    static QString Xdotool(const XSitzung& x, const QString& programm, const QStringList& argumente) {
        QProcess p;
        p.setProcessEnvironment(x.Umgebung());
        p.start(programm, argumente);
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished(2000);
            return {};
        }
        return p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()).trimmed() : QString();
    }
};

TEST_P(UpdaterProgramm, EndetMitDemErgebnisDesUpdates) {
    const TProgrammFall& fall = GetParam();
    XSitzung x;
    if (!x.Verfuegbar) GTEST_SKIP() << x.Grund;
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty()) GTEST_SKIP() << "xdotool ist nicht installiert (tools/install-deps.sh)";

    if (fall.ArchivBeschaedigt) fs::resize_file(Archiv(), 100);
    const auto vorher = Baum(Programm());

    QProcess updater;
    QProcessEnvironment umgebung = x.Umgebung();
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(registry.Pfad().string()));
    updater.setProcessEnvironment(umgebung);
    updater.setProcessChannelMode(QProcess::MergedChannels);
    // As the main program passes them: the archive's path and the program folder with its separator.
    updater.start(
        QString::fromStdString((TestBauOrdner() / "apps" / "QuoradaUpdater").string()),
        {QString::fromStdString(Archiv().string()), QString::fromStdString(Programm().string() + "/")});
    ASSERT_TRUE(updater.waitForStarted(10000));

    const QString fenster =
        Xdotool(x, xdotool,
                {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--name"), QStringLiteral("Quorada-Updater")})
            .section(QLatin1Char('\n'), 0, 0);
    ASSERT_FALSE(fenster.isEmpty()) << "das Fenster erschien nicht: " << updater.readAll().toStdString();
    // The focus starts in the source field once the window has the input focus; the button Aktualisieren
    // is two fields further on. On a loaded machine the window manager may give the focus seconds after
    // the activation was asked for, and keys sent before go elsewhere: they wait for the focus (asked for
    // again now and then) and a moment more for the program to take it.
    QElapsedTimer aktiv;
    aktiv.start();
    bool fokus = false;
    while (!fokus && aktiv.elapsed() < 60000) {
        Xdotool(x, xdotool, {QStringLiteral("windowactivate"), QStringLiteral("--sync"), fenster});
        for (int i = 0; i < 20 && !fokus; ++i) {
            fokus = Xdotool(x, xdotool, {QStringLiteral("getwindowfocus")}) == fenster;
            if (!fokus) QThread::msleep(100);
        }
    }
    ASSERT_TRUE(fokus) << "das Fenster bekam den Fokus nicht";
    QThread::msleep(1000);
    Xdotool(x, xdotool,
            {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("Tab"),
             QStringLiteral("Tab"), QStringLiteral("space")});
    // Escape is Beenden once the run is over (it is off while the run goes on).
    QElapsedTimer uhr;
    uhr.start();
    while (updater.state() != QProcess::NotRunning && uhr.elapsed() < 60000) {
        Xdotool(x, xdotool,
                {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("Escape")});
        updater.waitForFinished(500);
    }
    if (updater.state() != QProcess::NotRunning) {
        updater.kill();
        updater.waitForFinished(5000);
        FAIL() << "der Updater endete nicht: " << updater.readAll().toStdString();
    }
    const std::string ausgabe = updater.readAll().toStdString();
    EXPECT_EQ(updater.exitStatus(), QProcess::NormalExit) << ausgabe;
    EXPECT_EQ(updater.exitCode(), fall.Status) << ausgabe;
    EXPECT_TRUE(Bereitstellungsreste(Programm()).empty());
    if (fall.ArchivBeschaedigt) {
        EXPECT_EQ(Baum(Programm()), vorher);
    } else {
        EXPECT_EQ(Lesen(Programm() / "daten/a.txt"), "neue Daten\n");
        // Beenden started the new main program, which writes its mark; it may still be at work.
        while (Lesen(Marke()) != "neu\n" && uhr.elapsed() < 80000) QThread::msleep(20);
        EXPECT_EQ(Lesen(Marke()), "neu\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Archive, UpdaterProgramm,
                         ::testing::Values(TProgrammFall{"Intakt", false, 0},
                                           TProgrammFall{"Beschaedigt", true, 1}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
