/*
 * Loads the night-bus network picture from the data folder. The name is checked first and refused
 * when it is absolute or has a ".." segment, and a missing file gives a null image. PNG files go
 * through the own decoder and other files through Qt, and every result is converted to 8-bit
 * indexed colour.
 */
#include "stop_timetables/zeichnen/HStPlanNachtBusBild.h"

#include <QtCore/QByteArray>
#include <fstream>
#include <iterator>

#include "foundation/bilder/PngDekodierer.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"

std::string NachtBusBildNameFehler(const std::string& name) {
    // A second character ':' counts as a drive letter, so "C:x.png" is refused just like "/x.png".
    const bool laufwerk = name.size() >= 2 && name[1] == ':';
    if (!name.empty() && (name[0] == '\\' || name[0] == '/' || laufwerk))
        return "Der Dateiname \"" + name +
               "\" des NachtBus-Netzplans ist ein absoluter Pfad; erlaubt sind nur "
               "Dateien im Datenordner.";
    std::size_t start = 0;
    // Checks each segment between / or \, including an empty one after a trailing separator. Only
    // a segment that is exactly ".." is refused, so "..a" passes.
    while (start <= name.size()) {
        std::size_t ende = name.find_first_of("\\/", start);
        if (ende == std::string::npos) ende = name.size();
        if (name.compare(start, ende - start, "..") == 0)
            return "Der Dateiname \"" + name +
                   "\" des NachtBus-Netzplans verweist mit \"..\" aus dem "
                   "Datenordner hinaus.";
        start = ende + 1;
    }
    return {};
}

QImage NachtBusBildLaden(const std::string& datenOrdner, const std::string& name) {
    const std::string fehler = NachtBusBildNameFehler(name);
    if (!fehler.empty()) throw EQdException(fehler);
    const std::string pfad = datenOrdner + name;
    if (!DateiExistiert(pfad)) return {};
    std::ifstream datei(DateiPfad(pfad), std::ios::binary);
    if (!datei) throw EInOutError(pfad, "Datei kann nicht geöffnet werden");
    const std::string bytes((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    QImage bild;
    if (bytes.size() >= 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1A\n") == 0) {
        try {
            bild = PngDekodieren(bytes);
        } catch (const EQdException& e) {
            throw EInOutError(pfad, e.Message);
        }
    } else {
        bild = QImage::fromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
        if (bild.isNull()) throw EInOutError(pfad, "Das Bild kann nicht gelesen werden");
    }
    return bild.convertToFormat(QImage::Format_Indexed8);
}
