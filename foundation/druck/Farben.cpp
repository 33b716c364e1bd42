/*
 * Converts colours between packed 0x00BBGGRR values, RGB components, CMY(K) percentages and hex
 * text, and builds scaled and overlaid colours. Results are built through PaletteRGB, so they
 * carry the palette flag. Reading goes through FarbeZuRGB, which treats negative system colours as
 * black. CMY is the percentage complement of RGB, rounded in each direction, so a round trip can
 * drift: r 1 gives c 100, which gives r 0 again.
 */
#include "foundation/druck/Farben.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>

#include "foundation/system/Runden.h"

namespace {

int RGBZuProzent(int wert) {
    // 255 gives 0 %, 0 gives 100 %, and 128 gives 100 - Runden(50.196) = 50.
    return 100 - static_cast<int>(Runden(wert * 100.0 / 255.0));
}

int ProzentZuRGB(int prozent) {
    // The inverse: 50 % gives Runden(127.5), which is 128 under half-to-even rounding.
    return static_cast<int>(Runden((25500.0 - prozent * 255.0) / 100.0));
}

// -1 marks a character that is not a hex digit; HexZuFarbe checks for it.
int HexZiffer(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

TFarbe PaletteRGB(int r, int g, int b) {
    // Summed in 64 bits and cut to 32: r 16, g 32, b 48 give 0x02302010.
    const std::int64_t wert = static_cast<std::int64_t>(FarbePalettenFlag) + r + g * 256LL + b * 65536LL;
    return static_cast<TFarbe>(static_cast<std::uint32_t>(wert));
}

void FarbeZuRGB(TFarbe farbe, int& r, int& g, int& b) {
    // System colours have no RGB of their own and read as black.
    if (farbe < 0) {
        r = g = b = 0;
        return;
    }
    // The masks drop the palette flag in the top byte.
    r = farbe & 0xFF;
    g = (farbe >> 8) & 0xFF;
    b = (farbe >> 16) & 0xFF;
}

void RGBZuCMY(int r, int g, int b, int& c, int& m, int& y) {
    c = RGBZuProzent(r);
    m = RGBZuProzent(g);
    y = RGBZuProzent(b);
}

void CMYZuRGB(int c, int m, int y, int& r, int& g, int& b) {
    r = ProzentZuRGB(c);
    g = ProzentZuRGB(m);
    b = ProzentZuRGB(y);
}

TFarbe CMYZuFarbe(int c, int m, int y) {
    int r = 0, g = 0, b = 0;
    CMYZuRGB(c, m, y, r, g, b);
    return PaletteRGB(r, g, b);
}

void FarbeZuCMY(TFarbe farbe, int& c, int& m, int& y) {
    int r = 0, g = 0, b = 0;
    FarbeZuRGB(farbe, r, g, b);
    RGBZuCMY(r, g, b, c, m, y);
}

void CMYKZuCMY(int c, int m, int y, int k, int& cAus, int& mAus, int& yAus) {
    // A value of 30 with k 80 is capped at 100.
    cAus = std::min(c + k, 100);
    mAus = std::min(m + k, 100);
    yAus = std::min(y + k, 100);
}

TFarbe CMYKZuFarbe(int c, int m, int y, int k) {
    int c2 = 0, m2 = 0, y2 = 0;
    CMYKZuCMY(c, m, y, k, c2, m2, y2);
    return CMYZuFarbe(c2, m2, y2);
}

TFarbe FarbeSkalieren(TFarbe farbe, double faktor) {
    int r = 0, g = 0, b = 0;
    FarbeZuRGB(farbe, r, g, b);
    const auto skaliert = [faktor](int wert) {
        // Rounded first, then clamped: 200 * 1.5 = 300 becomes 255.
        return static_cast<int>(std::clamp<std::int64_t>(Runden(wert * faktor), 0, 255));
    };
    return PaletteRGB(skaliert(r), skaliert(g), skaliert(b));
}

TFarbe FarbeUeberlagern(TFarbe basis, TFarbe ueberlagerung) {
    int oc = 0, om = 0, oy = 0;
    FarbeZuCMY(ueberlagerung, oc, om, oy);
    // A white overlay returns the base value unchanged, so even a system colour survives.
    if (oc == 0 && om == 0 && oy == 0) return basis;
    int bc = 0, bm = 0, by = 0;
    FarbeZuCMY(basis, bc, bm, by);
    // x is the part of the base still free: a base whose largest component is 60 % gives x 0.4,
    // and overlay c 50 on base c 60 gives Runden(0.4 * 50 + 60) = 80. Since x * oben stays at most
    // 100 - max, no sum passes 100.
    const double x = (100 - std::max({bc, bm, by})) / 100.0;
    const auto anteil = [x](int oben, int unten) { return static_cast<int>(Runden(x * oben + unten)); };
    return CMYZuFarbe(anteil(oc, bc), anteil(om, bm), anteil(oy, by));
}

std::string FarbeZuHex(TFarbe farbe) {
    int r = 0, g = 0, b = 0;
    FarbeZuRGB(farbe, r, g, b);
    char text[8];
    std::snprintf(text, sizeof text, "%2.2X%2.2X%2.2X", r, g, b);
    return text;
}

TFarbe HexZuFarbe(const std::string& text) {
    // At most one leading "#" is removed.
    const std::string ziffern = (!text.empty() && text.front() == '#') ? text.substr(1) : text;
    if (ziffern.size() < 6) return clNone;
    int teil[3];
    for (int i = 0; i < 3; ++i) {
        const int hoch = HexZiffer(ziffern[static_cast<std::size_t>(2 * i)]);
        const int tief = HexZiffer(ziffern[static_cast<std::size_t>(2 * i + 1)]);
        if (hoch < 0 || tief < 0) return clNone;
        teil[i] = hoch * 16 + tief;
    }
    return PaletteRGB(teil[0], teil[1], teil[2]);
}

std::string FarbeZuHexKlein(TFarbe farbe) {
    std::string h = FarbeZuHex(farbe);
    // Each char is cast to unsigned char before std::tolower, which keeps non-ASCII bytes within
    // its defined input range.
    for (char& c : h) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return h;
}
