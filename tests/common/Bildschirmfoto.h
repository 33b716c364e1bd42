#pragma once
// Pictures of the windows under test: each one is saved into the build folder
// (bildschirmfotos/<name>.png) as a test artefact to look at, and returned, so that a test checks the
// picture it took and never a file that a test running in parallel may be writing at the same moment.
#include <QtCore/QDir>
#include <QtCore/QSaveFile>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/common/TestOrdner.h"

// Takes the window's picture once its pending layout has been done and saves it; the file is replaced
// whole, so a reader never sees half of it.
inline QImage Bildschirmfoto(QWidget& fenster, const std::string& name) {
    QApplication::processEvents();
    // On a real X display (the window tests run under Xvfb and a window manager) the picture is taken
    // from the screen with the frame and title bar the window manager draws; offscreen from the widget.
    QImage bild;
    if (QGuiApplication::platformName() == QStringLiteral("xcb") && fenster.isWindow() &&
        fenster.isVisible()) {
        fenster.raise();  // the screen shows what lies on top
        [[maybe_unused]] const bool gezeigt = QTest::qWaitForWindowExposed(&fenster, 2000);
        QTest::qWait(250);
        const QRect rahmen = fenster.frameGeometry();
        if (QScreen* schirm = fenster.screen())
            bild = schirm->grabWindow(0, rahmen.x(), rahmen.y(), rahmen.width(), rahmen.height()).toImage();
    }
    if (bild.isNull()) bild = fenster.grab().toImage();
    // QD_BILD_ORDNER in the environment names another folder (tools/fenster-unter-openbox.sh).
    const QString ordner = qEnvironmentVariableIsEmpty("QD_BILD_ORDNER")
                               ? QString::fromStdString(BildOrdner().string())
                               : qEnvironmentVariable("QD_BILD_ORDNER");
    QDir().mkpath(ordner);
    QSaveFile datei(ordner + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png"));
    if (datei.open(QIODevice::WriteOnly) && bild.save(&datei, "PNG")) datei.commit();
    return bild;
}

inline QImage Bildschirmfoto(QWidget* fenster, const std::string& name) {
    return Bildschirmfoto(*fenster, name);
}

// How many distinct colours a picture holds (counted up to 50): an empty or blank window has very few.
inline int BildFarben(const QImage& aufnahme) {
    const QImage bild = aufnahme.convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> farben;
    for (int y = 0; y < bild.height(); y += 2)
        for (int x = 0; x < bild.width(); x += 2) {
            const QRgb f = bild.pixel(x, y);
            if (std::find(farben.begin(), farben.end(), f) == farben.end()) farben.push_back(f);
            if (farben.size() > 50) return 50;
        }
    return static_cast<int>(farben.size());
}

// The dark pixels of a picture (grey value below grenze): the ink of texts and marks on a light ground.
inline int BildTinte(const QImage& bild, int grenze = 128) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += qGray(bild.pixel(x, y)) < grenze;
    return n;
}
