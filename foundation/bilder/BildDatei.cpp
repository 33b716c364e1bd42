/*
 * Loads a picture file by its extension. The whole file is read first; PNG and JPEG go to the
 * program's own decoders, and every other extension goes to Qt's readers with the extension as a
 * format hint. A decoder error is thrown again as EInOutError carrying the path, and Qt's failure
 * to read becomes one as well.
 */
#include "foundation/bilder/BildDatei.h"

#include <QtCore/QByteArray>
#include <algorithm>
#include <cctype>

#include "foundation/bilder/JpegDekodierer.h"
#include "foundation/bilder/PngDekodierer.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"

namespace {

// The extension of the last path component in lower case, without the dot; empty without one.
std::string BildEndung(const std::string& textPfad) {
    // A dot before the last separator belongs to a folder name. So "C:\bilder.v2\foto" yields no
    // extension, while "a/B.PNG" yields "png".
    const std::size_t trenner = textPfad.find_last_of("\\/");
    const std::size_t punkt = textPfad.rfind('.');
    if (punkt == std::string::npos || (trenner != std::string::npos && punkt < trenner)) return {};
    std::string endung = textPfad.substr(punkt + 1);
    std::transform(endung.begin(), endung.end(), endung.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return endung;
}

}  // namespace

QImage BildDateiLaden(const std::string& textPfad) {
    const std::string bytes = GanzeDateiLesen(textPfad);
    const std::string endung = BildEndung(textPfad);
    try {
        if (endung == "png") return PngDekodieren(bytes);
        if (endung == "jpg" || endung == "jpeg" || endung == "jpe" || endung == "jfif")
            return JpegDekodieren(bytes);
    } catch (const EQdException& e) {
        throw EInOutError(textPfad, e.Message);
    }
    // An empty extension passes no format, which leaves Qt to recognise the data by itself.
    const QImage bild = QImage::fromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                         endung.empty() ? nullptr : endung.c_str());
    if (bild.isNull()) throw EInOutError(textPfad, "Unbekanntes oder fehlerhaftes Bildformat");
    return bild;
}
