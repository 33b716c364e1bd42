#pragma once
// JPEG pictures (baseline and progressive; colour, greyscale and CMYK) decoded with libjpeg into a QImage
// (32-bit ARGB, opaque).
#include <QtGui/QImage>
#include <string_view>

// Decodes the JPEG that begins at the first byte. A damaged or cut-off picture raises EQdException with
// the decoder's reason; a picture that ends before its last scan is refused, not filled up with grey.
QImage JpegDekodieren(std::string_view bytes);
