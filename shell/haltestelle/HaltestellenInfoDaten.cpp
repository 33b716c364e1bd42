/*
 * Collects what the stop information window shows. This is the lines serving a stop with the
 * traffic-day types they run on, three text lines of numbers, coordinates and tariff values, and
 * the window position of each line entry. The texts come from the stop record, Gauss-Krüger
 * coordinates converted to WGS84, and the stop's tariff point.
 */
#include "shell/haltestelle/HaltestellenInfoDaten.h"

#include <algorithm>
#include <charconv>

#include "foundation/text/TextHelfer.h"
#include "timetable/grund/Geodaesie.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/haltestellen/TarifPunkt.h"
#include "timetable/haltestellen/TarifgebietCodes.h"

namespace {

// Line entries per column, and the number of entries that get a place: four columns of 13.
constexpr int ZeilenJeSpalte = 13;
constexpr int LetzterPlatz = 52;

// Five decimals with the German decimal comma, whatever the machine's locale.
std::string Dezimal5(double wert) {
    // std::to_chars ignores the locale, so the only decimal sign to swap is the point: 51.5 gives
    // "51,50000".
    char puffer[48];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, 5);
    std::string text(puffer, ergebnis.ptr);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

template <typename F>
std::string Werte(const TTarifWerte& werte, F text) {
    std::string ergebnis;
    // At most MaxAnzahl values are read even when Anzahl is larger, and each value is followed by
    // a blank.
    for (int i = 0; i < werte.Anzahl && i < TTarifWerte::MaxAnzahl; ++i)
        ergebnis += text(werte.Werte[static_cast<std::size_t>(i)]) + " ";
    return ergebnis.empty() ? std::string("-- ") : ergebnis;
}

}  // namespace

void BedInfosFuellen(TBedInfos& infos, std::int32_t nr, const THaltestellenTabelle* tabelle,
                     const std::array<std::string, 3>& vTageAbk) {
    // The list is cleared first, so an unknown stop leaves it empty.
    infos.Clear();
    const THStTabEintrag* eintrag = tabelle ? tabelle->FindEintrag(nr) : nullptr;
    if (!eintrag) return;
    for (int i = 0; i < eintrag->Linien.Count(); ++i) {
        const THStTabBedLinie& linie = *eintrag->Linien.Items(i);
        auto info = std::make_unique<TBedInfo>();
        info->Linie = linie.Linie;
        // Traffic-day types 1 to 3 map to abbreviations 0 to 2.
        for (int vtag = 1; vtag <= 3; ++vtag) {
            // The table keeps the service per traffic-day type in its hour masks.
            if (linie.BedientAnTagesart(vtag))
                info->VTageText += vTageAbk[static_cast<std::size_t>(vtag - 1)].substr(0, 5) + " ";
        }
        infos.Add(std::move(info));
    }
}

std::string HStInfoNummernZeile(const THaltestelle& h) {
    std::string text = "Nr.: " + std::to_string(h.Nummer);
    // IstDHID decides whether the identifier is labelled DHID or VU.
    if (!h.HStID.empty()) text += std::string(", ") + (IstDHID(h.HStID) ? "DHID: " : "VU: ") + h.HStID;
    if (h.MasterID != 0) text += ", MID: " + std::to_string(h.MasterID);
    return text;
}

std::string HStInfoKoordinatenZeile(std::int32_t x, std::int32_t y) {
    if (x <= 0 || y <= 0) return {};
    const TGeoKoordinate geo = GaussKruegerNachWGS84(x, y);
    // The northing comes first as H, then the easting as R.
    return "H " + std::to_string(y) + ", R " + std::to_string(x) + ", " + Dezimal5(geo.Breite) + "° N, " +
           Dezimal5(geo.Laenge) + "° O";
}

std::string HStInfoTarifZeile(const TTarifPunkt* tarif) {
    if (!tarif) return {};
    return "Tb: " + Werte(tarif->Tarifbereiche, TarifbereichText) +
           "   Tz: " + Werte(tarif->Tarifzonen, TarifzoneText) +
           "   Rg: " + Werte(tarif->Tarifringe, TarifringText) +
           "   Kr: " + Werte(tarif->Kreise, KreisKuerzel);
}

bool BedInfoPosition(int i, int anzahl, int h, int& x, int& y) {
    // Entries from index 52 on get no place, and x and y are left unchanged.
    if (i >= LetzterPlatz) return false;
    const int c = anzahl < 40 ? 150 : 120;
    // The first column counts from 1, the others from the entry after the previous column's last.
    static constexpr std::array<int, 4> Abzug{-1, 12, 25, 38};
    // For example, i = 14, anzahl = 30 and h = 10 give column 1, x = 162 and y = (14 - 12) × 15 +
    // 30 = 60. The first entry of each column sits on row 1.
    const int k = std::min(i / ZeilenJeSpalte, 3);
    x = k * c + 12;
    y = (i - Abzug[static_cast<std::size_t>(k)]) * (h + 5) + 30;
    return true;
}
