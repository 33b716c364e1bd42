#pragma once
// Picture files loaded by their extension: PNG with libpng, JPEG with libjpeg, any other format (BMP,
// GIF, ...) by the readers Qt carries.
#include <QtGui/QImage>
#include <string>

// The picture of the file at the system text path. A file that cannot be read, whose picture is damaged
// or whose format is unknown raises EInOutError naming the file.
QImage BildDateiLaden(const std::string& textPfad);
