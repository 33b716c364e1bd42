#include "tools/beispiel/BeispielNetzplan.h"

#include <QtCore/QBuffer>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "tools/beispiel/BeispielNetz.h"

namespace {

constexpr int Rand = 40;

bool MitPunkt(const TBeispielHaltestelle& h) {
    return h.X > 0 && h.Y > 0 && !h.Name.empty() && h.Name.front() != '^' && h.Name.front() != '!';
}

// The stops' extent; 20 m a pixel, coarser for large networks so that the picture stays below 1400 pixels.
struct TRahmen {
    std::int32_t MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    double MeterJePixel = 20.0;
    int Breite() const { return static_cast<int>(std::lround((MaxX - MinX) / MeterJePixel)) + 2 * Rand; }
    int Hoehe() const { return static_cast<int>(std::lround((MaxY - MinY) / MeterJePixel)) + 2 * Rand; }
    // Picture pixels of a position (north is up).
    QPoint Punkt(const TBeispielHaltestelle& h) const {
        return {Rand + static_cast<int>(std::lround((h.X - MinX) / MeterJePixel)),
                Rand + static_cast<int>(std::lround((MaxY - h.Y) / MeterJePixel))};
    }
};

TRahmen RahmenVon(const TBeispielNetz& netz) {
    TRahmen r;
    bool erster = true;
    for (const TBeispielHaltestelle& h : netz.Haltestellen) {
        if (!MitPunkt(h)) continue;
        if (erster) {
            r.MinX = r.MaxX = h.X;
            r.MinY = r.MaxY = h.Y;
            erster = false;
        }
        r.MinX = std::min(r.MinX, h.X);
        r.MaxX = std::max(r.MaxX, h.X);
        r.MinY = std::min(r.MinY, h.Y);
        r.MaxY = std::max(r.MaxY, h.Y);
    }
    if (erster) throw EQdException("Das Beispielnetz hat keine Haltestellen mit Koordinaten.");
    r.MeterJePixel = std::max({20.0, (r.MaxX - r.MinX) / 1400.0, (r.MaxY - r.MinY) / 1400.0});
    return r;
}

QColor Linienfarbe(std::size_t i) {
    static const QColor farben[] = {QColor(200, 30, 40),  QColor(20, 90, 170),  QColor(0, 140, 70),
                                    QColor(230, 130, 0),  QColor(120, 50, 150), QColor(0, 150, 160),
                                    QColor(150, 100, 40), QColor(220, 60, 150)};
    return farben[i % (sizeof farben / sizeof farben[0])];
}

std::string Kodiert(const QImage& bild, const char* format, int qualitaet) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, format, qualitaet))
        throw EQdException(std::string("Das Bild kann nicht als ") + format + " gespeichert werden.");
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QImage Netzplan(const TBeispielNetz& netz, const TRahmen& r) {
    QImage bild(r.Breite(), r.Hoehe(), QImage::Format_RGB32);
    bild.fill(QColor(250, 250, 244));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < netz.Linien.size(); ++i) {
        const TBeispielLinie& l = netz.Linien[i];
        QPolygon zug;
        for (int nr : l.Route) {
            const auto& h = netz.Haltestellen[static_cast<std::size_t>(nr)];
            if (MitPunkt(h)) zug << r.Punkt(h);
        }
        p.setPen(QPen(Linienfarbe(i), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(zug);
    }
    // The names are the hot spots' business: the viewer shows them under the mouse (the generator runs
    // without the font system of a GUI application).
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    for (const TBeispielHaltestelle& h : netz.Haltestellen)
        if (MitPunkt(h)) p.drawEllipse(r.Punkt(h), 5, 5);
    return bild;
}

// Rings round the main station every 3.5 km in the colours of the fare rings, the stops as dots.
QImage Ringplan(const TBeispielNetz& netz, const TRahmen& r) {
    const int breite = 800;
    const int hoehe = 600;
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // The centre is the main station, in a generated network without one its first stop with a position.
    const TBeispielHaltestelle* mitteHSt = nullptr;
    for (const TBeispielHaltestelle& h : netz.Haltestellen)
        if (MitPunkt(h) && (!mitteHSt || h.Name == "Rabenwald Hbf")) mitteHSt = &h;
    const TBeispielHaltestelle& hbf = *mitteHSt;  // RahmenVon found one
    const double massstab = (breite - 2.0 * Rand) / std::max(1.0, static_cast<double>(r.MaxX - r.MinX));
    const QPointF mitte(Rand + (hbf.X - r.MinX) * massstab, hoehe / 2.0);
    static const QColor ringe[] = {QColor(255, 235, 150), QColor(190, 225, 160), QColor(160, 200, 235),
                                   QColor(225, 190, 225), QColor(240, 200, 170), QColor(210, 210, 210)};
    const int anzahl = sizeof ringe / sizeof ringe[0];
    for (int i = anzahl - 1; i >= 0; --i) {
        const double radius = (i + 1) * 3500.0 * massstab;
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(ringe[i]);
        p.drawEllipse(mitte, radius, radius);
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    for (const TBeispielHaltestelle& h : netz.Haltestellen) {
        if (!MitPunkt(h)) continue;
        p.drawEllipse(QPointF(mitte.x() + (h.X - hbf.X) * massstab, mitte.y() - (h.Y - hbf.Y) * massstab),
                      2.5, 2.5);
    }
    return bild;
}

}  // namespace

void NetzplanBilderSchreiben(const TBeispielNetz& netz, const std::string& datenOrdner) {
    const TRahmen r = RahmenVon(netz);
    GanzeDateiSchreiben(datenOrdner + BeispielNetzplanBild, Kodiert(Netzplan(netz, r), "PNG", -1));
    GanzeDateiSchreiben(datenOrdner + BeispielRingplanBild, Kodiert(Ringplan(netz, r), "JPG", 90));
    // The hot spots in the layout the program writes (stop number, X, Y right-aligned, the name after "%"),
    // under a fixed first line so that the sample stays the same from build to build.
    std::string text = "% Haltestellenkoordinaten des Liniennetzplans\r\n%\r\n";
    for (std::size_t nr = 1; nr < netz.Haltestellen.size(); ++nr) {
        const TBeispielHaltestelle& h = netz.Haltestellen[nr];
        if (!MitPunkt(h)) continue;
        const QPoint pt = r.Punkt(h);
        char zeile[64];
        std::snprintf(zeile, sizeof zeile, "%4d;%4d;%4d   %% ", static_cast<int>(nr), pt.x(), pt.y());
        text += zeile + h.Name + "\r\n";
    }
    GanzeDateiSchreiben(datenOrdner + BeispielNetzplanKoordinaten, text);
}
