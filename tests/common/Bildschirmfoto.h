#pragma once
// Pictures of the windows under test: each one is saved into the build folder
// (bildschirmfotos/<name>.png) as a test artefact to look at, and returned, so that a test checks the
// picture it took and never a file that a test running in parallel may be writing at the same moment.
#include <QtCore/QDir>
#include <QtCore/QSaveFile>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <string>
#include <vector>

#ifndef QD_BILD_ORDNER
#define QD_BILD_ORDNER "bildschirmfotos"
#endif

// Takes the window's picture once its pending layout has been done and saves it; the file is replaced
// whole, so a reader never sees half of it.
inline QImage Bildschirmfoto(QWidget& fenster, const std::string& name) {
    QApplication::processEvents();
    const QImage bild = fenster.grab().toImage();
    QDir().mkpath(QStringLiteral(QD_BILD_ORDNER));
    QSaveFile datei(QStringLiteral(QD_BILD_ORDNER) + QLatin1Char('/') + QString::fromStdString(name) +
                    QStringLiteral(".png"));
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
