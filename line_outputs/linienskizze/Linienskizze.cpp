/*
 * Prepares a line sketch for drawing. AusdehnungBestimmen finds the coordinate extent of routes
 * and boundaries. Abbilden maps that extent into a drawing area, storing a screen position on each
 * point and label, and also stores the frame, the title and footer lines and the scale bar.
 * ImRahmen and the drawing code in LinienskizzeZeichnen.cpp read only these stored results, so
 * Abbilden must run again after the data or the drawing area changes.
 */
#include "line_outputs/linienskizze/Linienskizze.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/system/Runden.h"
#include "timetable/grund/Geodaesie.h"

namespace {

// Widens the running bounding box by one point.
void SkErweitern(const TSimplePunkt& p, std::int32_t& minX, std::int32_t& minY, std::int32_t& maxX,
               std::int32_t& maxY) {
    minX = std::min(minX, p.X);
    minY = std::min(minY, p.Y);
    maxX = std::max(maxX, p.X);
    maxY = std::max(maxY, p.Y);
}

}  // namespace

TLinienskizze::TLinienskizze() = default;
TLinienskizze::~TLinienskizze() = default;

void TLinienskizze::Leeren() {
    HStBeschriftungen.Clear();
    Routen.Clear();
    HintergrundHaltestellen.Clear();
}

void TLinienskizze::AusdehnungBestimmen(std::int32_t& minX, std::int32_t& minY, std::int32_t& maxX,
                                        std::int32_t& maxY, bool stadtgrenze, bool grossraum) const {
    // The minima start at the largest int32 and the maxima at 0, so a coordinate still equal to
    // both start values afterwards means that no point was counted.
    constexpr std::int32_t Gross = std::numeric_limits<std::int32_t>::max();
    minX = minY = Gross;
    maxX = maxY = 0;
    for (int r = 0; r < Routen.Count(); ++r) {
        const TPolygon& route = *Routen.Items(r);
        for (int i = 0; i < route.Count(); ++i)
            if (route.Items(i)->Nummer != 0) SkErweitern(*route.Items(i), minX, minY, maxX, maxY);
    }
    // With the large area every boundary polygon counts, with only the city boundary just polygon
    // 0, and otherwise none.
    const int grenzen = grossraum ? Grenzen.Count() : (stadtgrenze ? std::min(1, Grenzen.Count()) : 0);
    for (int g = 0; g < grenzen; ++g) {
        const TPolygon& polygon = *Grenzen.Items(g);
        for (int i = 0; i < polygon.Count(); ++i) SkErweitern(*polygon.Items(i), minX, minY, maxX, maxY);
    }
    if (minX == Gross && maxX == 0) {
        minX = SkizzeStandardMinX;
        maxX = SkizzeStandardMaxX;
    }
    if (minY == Gross && maxY == 0) {
        minY = SkizzeStandardMinY;
        maxY = SkizzeStandardMaxY;
    }
    // A zero span would make Abbilden divide by zero, so a single coordinate is widened by 100 on
    // each side.
    if (minX == maxX) {
        minX -= 100;
        maxX += 100;
    }
    if (minY == maxY) {
        minY -= 100;
        maxY += 100;
    }
}

// For example, 2500 gives "2,5 km", 50 gives "0,05 km" and 1000 gives "1 km".
std::string MassstabTextVonMetern(std::int64_t meter) {
    // Kilometres with up to three decimals, trailing zeros dropped.
    std::string text = std::to_string(meter / 1000);
    std::int64_t rest = meter % 1000;
    if (rest != 0) {
        std::string nachkomma = std::to_string(rest);
        nachkomma.insert(0, 3 - nachkomma.size(), '0');
        while (!nachkomma.empty() && nachkomma.back() == '0') nachkomma.pop_back();
        text += "," + nachkomma;
    }
    return text + " km";
}

void TLinienskizze::Abbilden(int links, int oben, int rechts, int unten, int titelAbstand, int fussAbstand,
                             std::int32_t minX, std::int32_t minY, std::int32_t maxX, std::int32_t maxY) {
    const double dx = static_cast<double>(maxX) - minX;
    const double dy = static_cast<double>(maxY) - minY;
    // The smaller of the two axis ratios keeps the aspect ratio, and the factor 0.98 leaves a 2%
    // margin. For example, a 1000 × 500 area with dx 20000 and dy 5000 gives min(0.05, 0.1) × 0.98
    // = 0.049.
    const double mass = std::min((rechts - links) / dx, (unten - oben) / dy) * 0.98;
    // The rest of each side is split evenly, which centres the map: in the example, versatzX is
    // (1000 − 980) / 2 = 10 and versatzY is (500 − 245) / 2 = 127.
    const int versatzX = ((rechts - links) - RundenInt(dx * mass)) / 2;
    const int versatzY = ((unten - oben) - RundenInt(dy * mass)) / 2;
    const auto bildX = [&](double x) { return RundenInt((x - minX) * mass) + links + versatzX; };
    // Drawing y grows downwards, so map y is measured up from the bottom edge, which puts north
    // up.
    const auto bildY = [&](double y) { return unten - versatzY - RundenInt((y - minY) * mass); };
    const auto setzen = [&](TSimplePunkt& p) {
        p.BildX = bildX(p.X);
        p.BildY = bildY(p.Y);
    };

    for (int g = 0; g < Grenzen.Count(); ++g) {
        TPolygon& polygon = *Grenzen.Items(g);
        for (int i = 0; i < polygon.Count(); ++i) setzen(*polygon.Items(i));
    }
    for (int i = 0; i < HintergrundHaltestellen.Count(); ++i) setzen(*HintergrundHaltestellen.Items(i));
    for (int r = 0; r < Routen.Count(); ++r) {
        TPolygon& route = *Routen.Items(r);
        for (int i = 0; i < route.Count(); ++i)
            if (route.Items(i)->Nummer != 0) setzen(*route.Items(i));
    }
    for (int i = 0; i < HStBeschriftungen.Count(); ++i) setzen(*HStBeschriftungen.Items(i));
    for (int i = 0; i < Gebietsbeschriftungen.Count(); ++i) {
        TBeschriftung& b = *Gebietsbeschriftungen.Items(i);
        // Area labels are moved into a different Gauss-Krüger strip before mapping. Their font
        // height scales with the map, just as their positions do.
        const TGaussKruegerKoordinate k = GaussKruegerStreifenWechseln(9, b.XKOOR, b.YKOOR);
        b.BildX = bildX(RundenInt(k.Rechtswert));
        b.BildY = bildY(RundenInt(k.Hochwert));
        b.Schrifthoehe = RundenInt(b.SIZEM * mass);
    }

    TitelY = oben - titelAbstand;
    FussY = unten + fussAbstand;
    RahmenLinks = links;
    RahmenOben = oben;
    RahmenRechts = rechts;
    RahmenUnten = unten;

    // Scale bar: a power of ten near a tenth of the width, at least 100 m.
    double laenge = std::pow(10.0, std::nearbyint(std::log10(dx / 10)));
    if (!std::isfinite(laenge) || laenge < 100) laenge = 100;
    MassstabLaenge = RundenInt(mass * laenge);
    MassstabText = MassstabTextVonMetern(static_cast<std::int64_t>(std::llround(laenge)));
}

// The check uses the screen position set by the last Abbilden and includes all four edges.
bool TLinienskizze::ImRahmen(const TSimplePunkt& punkt) const {
    return punkt.BildX >= RahmenLinks && punkt.BildX <= RahmenRechts && punkt.BildY >= RahmenOben &&
           punkt.BildY <= RahmenUnten;
}
