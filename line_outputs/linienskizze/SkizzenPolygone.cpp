#include "line_outputs/linienskizze/SkizzenPolygone.h"

#include <charconv>
#include <fstream>
#include <memory>

#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"

std::string TPunktBeschriftung::Text(int art) const {
    switch (art) {
        case 1:
            return Name;
        case 2:
            return Text2;
        case 3:
            return std::to_string(Nummer < 0 ? -static_cast<std::int64_t>(Nummer) : Nummer);
        default:
            return {};
    }
}

namespace {

// Reads an integer at p (after blanks, tabs and one separator); false when there is none.
bool SkZahlLesen(const std::string& zeile, std::size_t& p, std::int32_t& wert, bool trennerErlaubt) {
    while (p < zeile.size() && (zeile[p] == ' ' || zeile[p] == '\t')) ++p;
    if (trennerErlaubt && p < zeile.size() && zeile[p] == ',') {
        ++p;
        while (p < zeile.size() && (zeile[p] == ' ' || zeile[p] == '\t')) ++p;
    }
    const char* anfang = zeile.data() + p;
    const char* ende = zeile.data() + zeile.size();
    if (anfang < ende && *anfang == '+') ++anfang;
    const auto [zeiger, fehler] = std::from_chars(anfang, ende, wert);
    if (fehler != std::errc() || zeiger == anfang) return false;
    // The number must end at a separator or the end of the line.
    if (zeiger < ende && *zeiger != ',' && *zeiger != ' ' && *zeiger != '\t' && *zeiger != ';') return false;
    p = static_cast<std::size_t>(zeiger - zeile.data());
    return true;
}

}  // namespace

void TPolygone::LadenAusDatei(const std::string& dateiName) {
    Clear();
    std::ifstream datei(DateiPfad(dateiName), std::ios::binary);
    if (!datei) throw EInOutError(dateiName, "Die Datei kann nicht geöffnet werden.");
    std::string zeile;
    int nummer = 0;
    TPolygon* aktuell = nullptr;
    bool trennerZuletzt = true;  // the start counts as after a separator
    while (std::getline(datei, zeile)) {
        ++nummer;
        while (!zeile.empty() && (zeile.back() == '\r' || zeile.back() == '\n')) zeile.pop_back();
        if (zeile.empty() || zeile[0] == '%') continue;
        std::size_t p = 0;
        std::int32_t x = 0, y = 0;
        if (!SkZahlLesen(zeile, p, x, false) || !SkZahlLesen(zeile, p, y, true))
            throw EInOutError(dateiName, "Zeile " + std::to_string(nummer) + ": zwei ganze Zahlen erwartet.");
        if (x > 0 && y > 0) {
            if (!aktuell) {
                Add(std::make_unique<TPolygon>());
                aktuell = Items(Count() - 1);
            }
            auto punkt = std::make_unique<TPolygonPunkt>();
            punkt->X = x;
            punkt->Y = y;
            aktuell->Add(std::move(punkt));
            trennerZuletzt = false;
        } else {
            // A separator: ends the current polygon; directly after the start or another separator it
            // stands for an empty polygon of its own.
            if (trennerZuletzt) Add(std::make_unique<TPolygon>());
            aktuell = nullptr;
            trennerZuletzt = true;
        }
    }
}

int TPunktBeschriftungen::IndexOfNr(std::int32_t nummer) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Nummer == nummer) return i;
    return -1;
}

void TPunktBeschriftungen::PlatziertSetzen(bool wert) {
    for (int i = 0; i < Count(); ++i) Items(i)->Platziert = wert;
}
