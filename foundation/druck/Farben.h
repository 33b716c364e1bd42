#pragma once
// Colour arithmetic. Colours are 32-bit values laid out as 0x00BBGGRR (red in the low byte); the flag
// 0x02000000 marks a palette-relative colour, and every colour built here carries it. Negative values are
// system colours without RGB of their own. RGB components are 0 to 255, CMY(K) components percentages
// 0 to 100. Rounding is half to even (Runden).
#include <cstdint>
#include <string>

using TFarbe = std::int32_t;

constexpr TFarbe FarbePalettenFlag = 0x02000000;
// No colour, or back to the default.
constexpr TFarbe clNone = 0x1FFFFFFF;

// 0x02000000 + r + g * 256 + b * 65536
TFarbe PaletteRGB(int r, int g, int b);
// The three low bytes; 0, 0, 0 for a system colour.
void FarbeZuRGB(TFarbe farbe, int& r, int& g, int& b);
// c = 100 - Runden(r * 100 / 255), m from g, y from b.
void RGBZuCMY(int r, int g, int b, int& c, int& m, int& y);
// r = Runden((25500 - c * 255) / 100), g from m, b from y.
void CMYZuRGB(int c, int m, int y, int& r, int& g, int& b);
TFarbe CMYZuFarbe(int c, int m, int y);
void FarbeZuCMY(TFarbe farbe, int& c, int& m, int& y);
// k added to each of c, m, y, each capped at 100.
void CMYKZuCMY(int c, int m, int y, int k, int& cAus, int& mAus, int& yAus);
TFarbe CMYKZuFarbe(int c, int m, int y, int k);
// Each of r, g, b times the factor (not negative), rounded and capped at 255, as a palette colour.
TFarbe FarbeSkalieren(TFarbe farbe, double faktor);
// Lays the overlay over the base in CMY; a white overlay leaves the base unchanged.
TFarbe FarbeUeberlagern(TFarbe basis, TFarbe ueberlagerung);
// Six hexadecimal digits of red, green and blue, upper case ("FF0000" for pure red).
std::string FarbeZuHex(TFarbe farbe);
// The same six digits in lower case, as the HTML pages write them.
std::string FarbeZuHexKlein(TFarbe farbe);
// Six hexadecimal digits (red, green, blue; any case), optionally behind one "#"; characters after the
// sixth are ignored. Fewer than six characters or a pair that is not hexadecimal give clNone.
TFarbe HexZuFarbe(const std::string& text);
