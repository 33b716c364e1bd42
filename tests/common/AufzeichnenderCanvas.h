#pragma once
// A drawing surface for print tests: a paint device whose engine keeps what is drawn on it - texts with
// their position, lines with their ends and filled rectangles and polygons with their bounds, all in
// device coordinates (the logical units of a TEnhCanvas without mapping) - instead of pixels. A
// TCanvas/TEnhCanvas over it draws as over a printer page, and the test reads back what went where.
#include <QtCore/QLineF>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainterPath>
#include <QtGui/QTextItem>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/system/Text1252.h"

struct TAufgezeichneterText {
    QPointF Position;  // baseline start
    std::string Text;  // Windows-1252
    bool Fett = false;
    bool Kursiv = false;
    int Pixel = 0;      // the font's em size in logical units
    double Winkel = 0;  // degrees, counter-clockwise from the x axis
    QColor Farbe;       // the pen's colour, which texts are written in
    bool Unterstrichen = false;
    bool Durchgestrichen = false;
};

class AufzeichnenderCanvas : public QPaintDevice {
public:
    AufzeichnenderCanvas(int breite, int hoehe, int dpi = 600) : FBreite(breite), FHoehe(hoehe), FDpi(dpi) {}
    ~AufzeichnenderCanvas() override = default;

    std::vector<TAufgezeichneterText> Texte;
    std::vector<QLineF> Linien;
    std::vector<QColor> LinienFarben;  // the pen's colour of each line, in the order of Linien
    std::vector<QRectF> Flaechen;  // filled rectangles and polygons (their bounds)

    QPaintEngine* paintEngine() const override { return &FEngine; }

    // The texts whose content equals text, in drawing order.
    std::vector<TAufgezeichneterText> TexteMit(const std::string& text) const {
        std::vector<TAufgezeichneterText> gefunden;
        for (const auto& t : Texte)
            if (t.Text == text) gefunden.push_back(t);
        return gefunden;
    }
    // Every text drawn, joined by "|".
    std::string AlleTexte() const {
        std::string alle;
        for (const auto& t : Texte) alle += t.Text + "|";
        return alle;
    }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
                return FBreite;
            case PdmHeight:
                return FHoehe;
            case PdmWidthMM:
                return FBreite * 254 / (FDpi * 10);
            case PdmHeightMM:
                return FHoehe * 254 / (FDpi * 10);
            case PdmNumColors:
                return 256;
            case PdmDepth:
                return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return FDpi;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
            default:
                return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(AufzeichnenderCanvas* c) : QPaintEngine(QPaintEngine::AllFeatures), FC(c) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        Type type() const override { return QPaintEngine::User; }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            const QTransform t = state ? state->transform() : QTransform();
            FC->Texte.push_back({t.map(p), QStringZuAnsi(item.text()), item.font().bold(),
                                 item.font().italic(), item.font().pixelSize(),
                                 -std::atan2(t.m12(), t.m11()) * 180 / 3.14159265358979323846,
                                 state ? state->pen().color() : QColor(), item.font().underline(),
                                 item.font().strikeOut()});
        }
        void drawLines(const QLineF* linien, int anzahl) override {
            const QTransform t = state ? state->transform() : QTransform();
            for (int i = 0; i < anzahl; ++i) LinieMerken(t.map(linien[i]));
        }
        void drawLines(const QLine* linien, int anzahl) override {
            const QTransform t = state ? state->transform() : QTransform();
            for (int i = 0; i < anzahl; ++i) LinieMerken(t.map(QLineF(linien[i])));
        }
        void drawRects(const QRectF* rechtecke, int anzahl) override {
            const QTransform t = state ? state->transform() : QTransform();
            for (int i = 0; i < anzahl; ++i) FC->Flaechen.push_back(t.mapRect(rechtecke[i]));
        }
        void drawRects(const QRect* rechtecke, int anzahl) override {
            const QTransform t = state ? state->transform() : QTransform();
            for (int i = 0; i < anzahl; ++i) FC->Flaechen.push_back(t.mapRect(QRectF(rechtecke[i])));
        }
        void drawPolygon(const QPointF* punkte, int anzahl, PolygonDrawMode modus) override {
            const QTransform t = state ? state->transform() : QTransform();
            QPolygonF poly;
            for (int i = 0; i < anzahl; ++i) poly << t.map(punkte[i]);
            if (modus == PolylineMode) {
                for (int i = 1; i < anzahl; ++i) LinieMerken(QLineF(poly[i - 1], poly[i]));
                return;
            }
            FC->Flaechen.push_back(poly.boundingRect());
        }
        void drawPolygon(const QPoint* punkte, int anzahl, PolygonDrawMode modus) override {
            std::vector<QPointF> f;
            for (int i = 0; i < anzahl; ++i) f.emplace_back(punkte[i]);
            drawPolygon(f.data(), anzahl, modus);
        }
        void drawPath(const QPainterPath& pfad) override {
            const QTransform t = state ? state->transform() : QTransform();
            FC->Flaechen.push_back(t.map(pfad).boundingRect());
        }

    private:
        void LinieMerken(const QLineF& linie) {
            FC->Linien.push_back(linie);
            FC->LinienFarben.push_back(state ? state->pen().color() : QColor());
        }
        AufzeichnenderCanvas* FC;
    };

    int FBreite, FHoehe, FDpi;
    mutable Engine FEngine{this};
};
