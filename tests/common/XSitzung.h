#pragma once
// A real X display with a window manager for the tests that need one: Xvfb on a free display number
// and openbox on it, both started by the test and ended (by their process) when the object goes. Where
// either program is missing, the session is not available and the test says so.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QStandardPaths>
#include <QtCore/QThread>
#include <memory>
#include <string>

class XSitzung {
public:
    XSitzung() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (xvfb.isEmpty() || openbox.isEmpty()) {
            Grund = "Xvfb oder openbox ist nicht installiert (tools/install-deps.sh)";
            return;
        }
        // A display number whose lock and socket nobody holds; another test may take it at the same
        // moment: the socket then belongs to the server that wrote its process id into the lock, and a
        // number whose lock names another server is left to it and the next one tried.
        for (int nummer = 140; nummer < 240 && !x_; ++nummer) {
            const QString sperre = QStringLiteral("/tmp/.X%1-lock").arg(nummer);
            const QString sockel = QStringLiteral("/tmp/.X11-unix/X%1").arg(nummer);
            if (QFileInfo::exists(sperre) || QFileInfo::exists(sockel)) continue;
            auto server = std::make_unique<QProcess>();
            server->setProgram(xvfb);
            server->setArguments({QStringLiteral(":%1").arg(nummer), QStringLiteral("-screen"),
                                  QStringLiteral("0"), QStringLiteral("1280x1000x24"),
                                  QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            server->setStandardOutputFile(QProcess::nullDevice());
            server->setStandardErrorFile(QProcess::nullDevice());
            server->start();
            if (!server->waitForStarted(5000)) continue;
            if (!Warten([&] { return QFileInfo::exists(sockel) || server->state() != QProcess::Running; },
                        10000) ||
                server->state() != QProcess::Running || !SperreGehoert(sperre, server->processId()))
                continue;
            x_ = std::move(server);
            Display = QStringLiteral(":%1").arg(nummer);
        }
        if (!x_) {
            Grund = "Xvfb ließ sich nicht starten";
            return;
        }
        // The server's socket may be there before the server answers (seen on a loaded machine), and a
        // window manager started then cannot open the display and ends at once: it is started once the
        // server answers, and started again (up to three times) when it ends before it has announced
        // itself on the root window (_NET_SUPPORTING_WM_CHECK, asked with xprop). Without xprop it is
        // given 1.5 s.
        const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
        if (!xprop.isEmpty() && !Warten([&] { return ServerAntwortet(xprop); }, 20000)) {
            Grund = "Xvfb antwortete nicht";
            return;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), Display);
        for (int versuch = 0; versuch < 3 && !Verfuegbar; ++versuch) {
            wm_ = std::make_unique<QProcess>();
            wm_->setProcessEnvironment(env);
            wm_->setStandardOutputFile(QProcess::nullDevice());
            wm_->setStandardErrorFile(QProcess::nullDevice());
            wm_->start(openbox, {});
            if (!wm_->waitForStarted(5000)) {
                Grund = "openbox ließ sich nicht starten";
                return;
            }
            // waitForFinished(0) brings the process's state up to date without an event loop.
            const auto laeuft = [&] { return !wm_->waitForFinished(0) && wm_->state() == QProcess::Running; };
            if (xprop.isEmpty()) {
                QThread::msleep(1500);
                Verfuegbar = laeuft();
            } else {
                Warten([&] { return WmAngemeldet(xprop) || !laeuft(); }, 10000);
                Verfuegbar = laeuft() && WmAngemeldet(xprop);
            }
        }
        if (!Verfuegbar) Grund = "openbox meldete sich nicht an";
    }
    ~XSitzung() {
        for (auto* p : {wm_.get(), x_.get()}) {
            if (!p || p->state() == QProcess::NotRunning) continue;
            p->terminate();
            if (!p->waitForFinished(5000)) {
                p->kill();
                p->waitForFinished(2000);
            }
        }
    }
    XSitzung(const XSitzung&) = delete;
    XSitzung& operator=(const XSitzung&) = delete;

    // The environment of a program that shows its windows on this display.
    QProcessEnvironment Umgebung() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), Display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // The keyboard library of X copies names with strndup out of reply buffers that end right after
        // the name; strict string checks of the address sanitizer demand all n bytes and stop the program
        // before the first window. The child keeps every other check.
        const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
        if (!asan.isEmpty())
            env.insert(QStringLiteral("ASAN_OPTIONS"), asan + QStringLiteral(":strict_string_checks=0"));
        return env;
    }

    // Runs the cases of the filter of this test program as a child on this display and gives its output:
    // the child must end normally with exit code 0 after running at least one case (a filter that matches
    // nothing passes with no case run).
    std::string TestsAlsKind(const QString& filter) const {
        QProcess kind;
        kind.setProcessEnvironment(Umgebung());
        kind.setProcessChannelMode(QProcess::MergedChannels);
        kind.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=") + filter, QStringLiteral("--gtest_brief=1")});
        if (!kind.waitForStarted(10000)) {
            ADD_FAILURE() << "the child run did not start";
            return {};
        }
        if (!kind.waitForFinished(240000)) {
            ADD_FAILURE() << "the child run did not end";
            return {};
        }
        const std::string ausgabe = kind.readAll().toStdString();
        EXPECT_EQ(kind.exitStatus(), QProcess::NormalExit) << ausgabe;
        EXPECT_EQ(kind.exitCode(), 0) << ausgabe;
        EXPECT_NE(ausgabe.find("PASSED"), std::string::npos) << ausgabe;
        EXPECT_EQ(ausgabe.find("[  PASSED  ] 0 tests"), std::string::npos) << ausgabe;
        return ausgabe;
    }

    bool Verfuegbar = false;
    std::string Grund;
    QString Display;

private:
    // Whether a window manager has set _NET_SUPPORTING_WM_CHECK on the root window of the display.
    bool WmAngemeldet(const QString& xprop) const {
        QProcess p;
        p.start(xprop, {QStringLiteral("-display"), Display, QStringLiteral("-root"),
                        QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        if (!p.waitForFinished(5000)) return false;
        return p.readAllStandardOutput().contains("window id");
    }

    // Whether the server of the display answers a client (xprop reads the root window).
    bool ServerAntwortet(const QString& xprop) const {
        QProcess p;
        p.start(xprop, {QStringLiteral("-display"), Display, QStringLiteral("-root"),
                        QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // Whether the X lock file names the server with this process id.
    static bool SperreGehoert(const QString& sperre, qint64 pid) {
        QFile datei(sperre);
        return datei.open(QIODevice::ReadOnly) && datei.readAll().trimmed().toLongLong() == pid;
    }

    template <class Bedingung>
    static bool Warten(Bedingung bedingung, int ms) {
        QElapsedTimer uhr;
        uhr.start();
        while (!bedingung()) {
            if (uhr.elapsed() > ms) return false;
            QThread::msleep(20);
        }
        return true;
    }

    std::unique_ptr<QProcess> x_;
    std::unique_ptr<QProcess> wm_;
};
