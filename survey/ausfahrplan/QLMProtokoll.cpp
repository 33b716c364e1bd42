#include "survey/ausfahrplan/QLMProtokoll.h"

std::uint32_t QLMMeldungsFarbe(TQLMMeldungsArt art) {
    switch (art) {
        case TQLMMeldungsArt::Information: return 0x000080;  // navy
        case TQLMMeldungsArt::Erfolg: return 0x008000;       // green
        case TQLMMeldungsArt::Hinweis: return 0x008080;      // teal
        case TQLMMeldungsArt::Warnung: return 0xFF8000;      // orange
        case TQLMMeldungsArt::Fehler: return 0xFF0000;       // red
    }
    return 0x000000;
}

std::vector<std::string> TQLMProtokollListe::Texte() const {
    std::vector<std::string> texte;
    texte.reserve(Zeilen.size());
    for (const auto& [art, text] : Zeilen) texte.push_back(text);
    return texte;
}
