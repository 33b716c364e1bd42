#pragma once
// A message log of long runs: lines of five kinds, each shown in its own colour (information navy,
// success green, hint teal, warning orange, error red). A view follows the log through its hooks; the
// log saves itself as an RTF document that keeps the colours. Small enough to live in this header.
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"

enum class TProtokollArt : std::uint8_t { Information, Erfolg, Hinweis, Warnung, Fehler };

// The colour of a kind as 0xRRGGBB.
inline std::uint32_t ProtokollFarbe(TProtokollArt art);

struct TProtokollZeile {
    TProtokollArt Art = TProtokollArt::Information;
    std::string Text;  // Windows-1252, one line
};

class TFarbProtokoll {
public:
    // Called after a line was added (a view appends it and lets the user interface run).
    std::function<void(const TProtokollZeile&)> BeiZeile;
    // Called after the log was emptied.
    std::function<void()> BeiLeeren;

    void Hinzufuegen(TProtokollArt art, const std::string& text);
    void Leeren();
    const std::vector<TProtokollZeile>& Zeilen() const { return FZeilen; }

    // The log as an RTF document: a colour table of the five kinds, one paragraph per line in its colour
    // (\cfN), letters above 127 as \'xx, "\", "{" and "}" escaped.
    std::string AlsRtf() const;
    // Writes AlsRtf to the file (created or replaced). EInOutError naming the file on failure.
    void RtfSpeichern(const std::string& dateiName) const;

private:
    std::vector<TProtokollZeile> FZeilen;
};

namespace FarbProtokollIntern {

inline constexpr std::array<std::uint32_t, 5> Farben = {0x000080, 0x008000, 0x008080, 0xFFA500, 0xFF0000};

// One line of text in RTF notation.
inline std::string RtfText(const std::string& text) {
    std::string aus;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\\' || c == '{' || c == '}') {
            aus += '\\';
            aus += c;
        } else if (c == '\t') {
            aus += "\\tab ";
        } else if (b < 0x20) {
            continue;  // no control characters inside a paragraph
        } else if (b >= 0x80) {
            char puffer[8];
            std::snprintf(puffer, sizeof puffer, "\\'%02x", b);
            aus += puffer;
        } else {
            aus += c;
        }
    }
    return aus;
}

}  // namespace FarbProtokollIntern

inline std::uint32_t ProtokollFarbe(TProtokollArt art) {
    const auto i = static_cast<std::size_t>(art);
    return i < FarbProtokollIntern::Farben.size() ? FarbProtokollIntern::Farben[i] : 0;
}

inline void TFarbProtokoll::Hinzufuegen(TProtokollArt art, const std::string& text) {
    FZeilen.push_back({art, text});
    if (BeiZeile) BeiZeile(FZeilen.back());
}

inline void TFarbProtokoll::Leeren() {
    FZeilen.clear();
    if (BeiLeeren) BeiLeeren();
}

inline std::string TFarbProtokoll::AlsRtf() const {
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n{\\colortbl ;";
    for (const std::uint32_t f : FarbProtokollIntern::Farben)
        rtf += "\\red" + std::to_string((f >> 16) & 0xFF) + "\\green" + std::to_string((f >> 8) & 0xFF) +
               "\\blue" + std::to_string(f & 0xFF) + ";";
    rtf += "}\r\n\\pard\\f0\\fs20 ";
    for (const TProtokollZeile& z : FZeilen)
        rtf += "\\cf" + std::to_string(static_cast<int>(z.Art) + 1) + " " + FarbProtokollIntern::RtfText(z.Text) + "\\par\r\n";
    rtf += "}\r\n";
    return rtf;
}

inline void TFarbProtokoll::RtfSpeichern(const std::string& dateiName) const {
    const std::string rtf = AlsRtf();
    std::ofstream datei(DateiPfad(dateiName), std::ios::binary | std::ios::trunc);
    if (!datei) throw EInOutError(dateiName, "Datei kann nicht angelegt werden");
    datei.write(rtf.data(), static_cast<std::streamsize>(rtf.size()));
    datei.close();
    if (!datei) throw EInOutError(dateiName, "Fehler beim Schreiben");
}
