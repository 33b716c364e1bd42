/*
 * Gives certain stations plan keys and writes the plans those keys name. Access plans and
 * departure-area plans are drawn as PNG images, packed one after another into a data file with a
 * text index; tunnel plans are written as one PDF each. StationsplanSchluesselSetzen must run
 * first, because StationsplaeneSchreiben writes only stops whose key fields are filled. Each index
 * line holds the lower-case key, the image's byte offset in its data file, and the stop name.
 */
#include "tools/beispiel/BeispielStationsplaene.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <filesystem>

#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "tools/beispiel/BeispielNetz.h"

namespace {

// Starts at index 1, so Haltestellen[0] is never found. Returns the first stop whose name contains
// teil, or nullptr, in which case the caller sets no key.
TBeispielHaltestelle* Suchen(TBeispielNetz& netz, const std::string& teil) {
    for (std::size_t nr = 1; nr < netz.Haltestellen.size(); ++nr)
        if (netz.Haltestellen[nr].Name.find(teil) != std::string::npos) return &netz.Haltestellen[nr];
    return nullptr;
}

// The index names keys in lower case; the stop list has them in capitals.
std::string Klein(std::string text) {
    // Only ASCII capitals change; umlauts and other bytes stay as they are.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Encodes into memory so the bytes can be appended to the combined data file; a failed encode
// throws.
std::string AlsPng(const QImage& bild) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, "PNG")) throw EQdException("Stationsplan kann nicht als PNG gespeichert werden.");
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A station building from above: two platforms with tracks, stairs (hatched), an escalator and a lift.
QImage Zugangsbild(int variante) {
    QImage bild(640, 420, QImage::Format_RGB32);
    bild.fill(QColor(250, 248, 240));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 3));
    p.setBrush(QColor(215, 215, 215));
    p.drawRect(40, 60, 560, 70);   // platform 1
    p.drawRect(40, 250, 560, 70);  // platform 2
    p.setPen(QPen(QColor(90, 70, 50), 4));
    for (int y : {160, 200, 350, 390}) p.drawLine(20, y, 620, y);  // tracks
    p.setPen(QPen(QColor(30, 30, 30), 2));
    for (int i = 0; i < 8; ++i) {  // stairs
        // Each variant moves the stairs 60 pixels to the right, so consecutive access plans
        // differ.
        p.drawLine(120 + variante * 60, 70 + i * 7, 170 + variante * 60, 70 + i * 7);
        p.drawLine(120 + variante * 60, 260 + i * 7, 170 + variante * 60, 260 + i * 7);
    }
    p.setBrush(QColor(40, 120, 200));  // lift
    p.drawRect(420, 75, 36, 36);
    p.drawRect(420, 265, 36, 36);
    p.setBrush(QColor(230, 160, 40));  // escalator
    p.drawRect(300, 265, 70, 22);
    return bild;
}

// A bus station from above: a road loop with lettered bays shown as coloured shelters.
QImage Abfahrtsbereichsbild(int bereiche) {
    QImage bild(640, 360, QImage::Format_RGB32);
    bild.fill(QColor(235, 245, 235));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 120));
    p.drawRoundedRect(60, 80, 520, 200, 90, 90);
    p.setBrush(QColor(235, 245, 235));
    p.drawRoundedRect(140, 140, 360, 80, 40, 40);
    const QColor farben[] = {QColor(200, 40, 40), QColor(40, 90, 200), QColor(30, 150, 60),
                             QColor(220, 170, 0)};
    // Draws one pair of shelters per bay, 80 pixels apart, with colours repeating after four. The
    // caller passes 2 to 4, so the last shelter ends at x 460.
    for (int i = 0; i < bereiche; ++i) {
        p.setBrush(farben[i % 4]);
        p.drawRect(170 + i * 80, 50, 50, 24);
        p.drawRect(170 + i * 80, 286, 50, 24);
    }
    return bild;
}

// A one-page tunnel plan: the platforms and the passage beneath them; the title names the station.
void TunnelplanSchreiben(const std::string& datenOrdner, const std::string& schluessel,
                         const std::string& name) {
    const std::filesystem::path ordner = DateiPfad(datenOrdner) / "Tunnel";
    // The throwing overload is used here, so a folder that cannot be made raises filesystem_error.
    std::filesystem::create_directories(ordner);
    const std::filesystem::path pfad = ordner / ("Tunnel" + schluessel + ".pdf");
    QPdfWriter pdf(QString::fromStdString(pfad.string()));
    pdf.setTitle(AnsiZuQString("Tunnelplan " + name));
    // At 72 dpi one drawing unit is one point.
    pdf.setResolution(72);
    // The painter is destroyed before the writer at scope end, which finishes the page and the
    // file.
    QPainter p(&pdf);
    p.setPen(QPen(Qt::black, 2));
    // No text on the page: the generator runs without a font database.
    for (int i = 0; i < 3; ++i) p.drawRect(60, 100 + i * 120, 420, 40);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(250, 100, 40, 280);
}

}  // namespace

void StationsplanSchluesselSetzen(TBeispielNetz& netz) {
    if (TBeispielHaltestelle* hbf = Suchen(netz, "Hbf")) {
        hbf->Zugangsplan = "ZG-HBF";
        hbf->AbfahrtsbereichePlan = "ABB-HBF";
        hbf->Tunnelplan = "HBF";
    }
    if (TBeispielHaltestelle* bahnhof = Suchen(netz, "Ostermünde Bahnhof")) bahnhof->Zugangsplan = "ZG-OSTBF";
    if (TBeispielHaltestelle* markt = Suchen(netz, "Markt")) markt->AbfahrtsbereichePlan = "ABB-MARKT";
}

void StationsplaeneSchreiben(const std::string& datenOrdner, const TBeispielNetz& netz) {
    std::string zugangIndex = "% Zugangspläne: Schlüssel;Position in Zugang.dat\r\n";
    std::string zugangDaten;
    std::string abbIndex = "% Abfahrtsbereichspläne: Schlüssel;Position in AbBPlan.dat\r\n";
    std::string abbDaten;
    // Counts access plans only: the first one gets variant 0 and each later one the next number.
    int variante = 0;
    for (std::size_t nr = 1; nr < netz.Haltestellen.size(); ++nr) {
        const TBeispielHaltestelle& h = netz.Haltestellen[nr];
        if (!h.Zugangsplan.empty()) {
            zugangIndex +=
                Klein(h.Zugangsplan) + ";" + std::to_string(zugangDaten.size()) + ";" + h.Name + "\r\n";
            zugangDaten += AlsPng(Zugangsbild(variante++));
        }
        if (!h.AbfahrtsbereichePlan.empty()) {
            abbIndex +=
                Klein(h.AbfahrtsbereichePlan) + ";" + std::to_string(abbDaten.size()) + ";" + h.Name + "\r\n";
            // nr % 3 gives 2 to 4 bays depending on the stop number.
            abbDaten += AlsPng(Abfahrtsbereichsbild(2 + static_cast<int>(nr % 3)));
        }
    }
    GanzeDateiSchreiben(datenOrdner + "Zugang.ind", zugangIndex);
    GanzeDateiSchreiben(datenOrdner + "Zugang.dat", zugangDaten);
    GanzeDateiSchreiben(datenOrdner + "AbBPlan.ind", abbIndex);
    GanzeDateiSchreiben(datenOrdner + "AbBPlan.dat", abbDaten);
    // Tunnel plans go to their own files after the packed files are written.
    for (std::size_t nr = 1; nr < netz.Haltestellen.size(); ++nr) {
        const TBeispielHaltestelle& h = netz.Haltestellen[nr];
        if (!h.Tunnelplan.empty()) TunnelplanSchreiben(datenOrdner, h.Tunnelplan, h.Name);
    }
}
