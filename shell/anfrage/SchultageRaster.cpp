/*
 * Builds the cell texts, header, column widths, legend and font choice for a school-holiday
 * calendar grid. The columns are four fixed ones, then one per state of the display table, then
 * the timetable period. A missing table counts as zero states, so every function here also works
 * without one.
 */
#include "shell/anfrage/SchultageRaster.h"

#include <array>

#include "foundation/zeit/Datum.h"
#include "shell/anfrage/Kalenderwoche.h"
#include "timetable/kalender/AnzeigeSchultage.h"

// A null table gives 0 columns instead of a dereference.
int SchultageLaenderAnzahl(const TAnzeigeSchultage* tabelle) { return tabelle ? tabelle->Count() : 0; }

std::string LaenderText(const TAnzeigeSchultage* tabelle) {
    const int n = SchultageLaenderAnzahl(tabelle);
    if (n == 0) return "Es sind keine Schultage für diese Anzeige definiert.";
    std::string text;
    for (int i = 0; i < n; ++i) {
        const TQDSAnzeigeSchultag* land = tabelle->Items(i);
        if (i > 0) text += ", ";
        // Each entry reads "ABK = Name", joined by ", " in table order.
        text += land->LANDABK + " = " + land->LANDNAME;
    }
    return text;
}

std::vector<std::string> SchultageKopfTexte(const TAnzeigeSchultage* tabelle) {
    std::vector<std::string> texte = {"KW", "KT", "Tag", "Datum"};
    for (int i = 0; i < SchultageLaenderAnzahl(tabelle); ++i) texte.push_back(tabelle->Items(i)->LANDABK);
    texte.push_back("Fahrplan");
    return texte;
}

std::vector<int> SchultageSpaltenBreiten(const TAnzeigeSchultage* tabelle) {
    // The order matches SchultageKopfTexte: four fixed widths, one 32 per state, 72 last.
    std::vector<int> breiten = {24, 24, 32, 72};
    breiten.insert(breiten.end(), static_cast<std::size_t>(SchultageLaenderAnzahl(tabelle)), 32);
    breiten.push_back(72);
    return breiten;
}

std::string SchultagMarke(const TKalenderzeilendaten& zeile, int stag) {
    // A stag outside the line's values shows the same blank as a school day.
    if (stag < 0 || stag >= zeile.Sondertage.Count()) return " ";
    switch (zeile.Sondertage.SondertagWert(stag)) {
        case TSondertagesatz::kUndefiniert:
            return "?";
        case TSondertagesatz::kGilt:
            return " ";
        default:
            return "F";
    }
}

namespace {

// Short German weekday names from Monday, whatever the machine's locale.
constexpr std::array<const char*, 7> KurzeWochentagsnamen = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

}  // namespace

std::vector<std::string> SchultageZeilenTexte(const TKalenderzeilendaten& zeile, const TAnzeigeSchultage* tabelle) {
    const TDateTime datum = zeile.Datum;
    // Weekday 0 = Sunday; the name table starts on Monday.
    const int wochentag = (Wochentag(datum) + 6) % 7;
    std::vector<std::string> texte = {
        std::to_string(KalenderwocheVonDatum(datum)), std::to_string(TagDesJahres(datum)),
        KurzeWochentagsnamen[static_cast<std::size_t>(wochentag)],
        DatumZuText(datum)};
    // Each state's column reads the special-day value at its own STAG.
    for (int i = 0; i < SchultageLaenderAnzahl(tabelle); ++i) texte.push_back(SchultagMarke(zeile, tabelle->Items(i)->STAG));
    texte.push_back(zeile.Geltung);
    return texte;
}

TKalenderSchrift SchultageSchrift(const TKalenderzeilendaten& zeile) {
    if (zeile.VTag == 2) return TKalenderSchrift::Blau;
    if (zeile.VTag == 3) return TKalenderSchrift::Rot;
    return TKalenderSchrift::Normal;
}

int SchultageZeileVonDatum(const TKalenderTagesListe& liste, TDateTime datum) {
    const int i = liste.IndexOfDatum(datum);
    // The 0-based list index becomes a 1-based row: index 4 gives row 5. A missing date also gives
    // row 1, the same as the first line.
    return i >= 0 ? i + 1 : 1;
}
