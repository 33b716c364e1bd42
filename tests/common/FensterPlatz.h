#pragma once
// For the tests of where windows stand: waiting until the window system has placed and framed a window
// just shown, and a rectangle as a text for the failure messages.
#include <QtCore/QElapsedTimer>
#include <QtCore/QRect>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <string>

// Offscreen at once; on a real display until the frame has stood still for a moment (four readings 25 ms
// apart, three seconds at most).
inline void FensterPlatzAbwarten(QWidget* fenster) {
    QApplication::processEvents();
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) return;
    [[maybe_unused]] const bool gezeigt = QTest::qWaitForWindowExposed(fenster, 3000);
    QRect vorher;
    QElapsedTimer uhr;
    uhr.start();
    int ruhig = 0;
    while (uhr.elapsed() < 3000 && ruhig < 4) {
        QTest::qWait(25);
        const QRect jetzt = fenster->frameGeometry();
        ruhig = jetzt == vorher && jetzt != fenster->geometry() ? ruhig + 1 : 0;
        vorher = jetzt;
    }
}

// "x,y wxh".
inline std::string FensterPlatzText(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}
