#pragma once
// Saves a picture of a window under test into the build folder (bildschirmfotos/<name>.png), as a test
// artefact to look at. Returns the picture.
#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <string>

#ifndef QD_BILD_ORDNER
#define QD_BILD_ORDNER "bildschirmfotos"
#endif

inline QImage Bildschirmfoto(QWidget& fenster, const std::string& name) {
    QApplication::processEvents();
    const QImage bild = fenster.grab().toImage();
    QDir().mkpath(QStringLiteral(QD_BILD_ORDNER));
    bild.save(QStringLiteral(QD_BILD_ORDNER) + QLatin1Char('/') + QString::fromStdString(name) +
                  QStringLiteral(".png"),
              "PNG");
    return bild;
}
