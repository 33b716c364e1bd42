#pragma once
// PNG pictures decoded with libpng into a QImage (32-bit ARGB).
#include <QtGui/QImage>
#include <string_view>

// Decodes the PNG that begins at the first byte; bytes behind its end are ignored. A damaged or cut-off
// picture raises EQdException with the decoder's reason.
QImage PngDekodieren(std::string_view bytes);
