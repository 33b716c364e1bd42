#pragma once
// Screenshots of windows as test artefacts: saved as PNG into "bilder/" beside the test program.
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <string>

// Returns the picture itself: tests running in parallel may write the same file at the same moment.
inline QImage BildAblegen(QWidget& fenster, const char* name) {
    const QString ordner = QCoreApplication::applicationDirPath() + QStringLiteral("/bilder");
    QDir().mkpath(ordner);
    const QString datei = ordner + QLatin1Char('/') + QString::fromUtf8(name) + QStringLiteral(".png");
    const QImage bild = fenster.grab().toImage();
    bild.save(datei, "PNG");
    return bild;
}

// How many distinct colours a picture holds: an empty or blank window has very few.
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
