/*
 * Implements the table's accessors, its resizing and a few small queries. The accessors take
 * 1-based rows and columns and pass row - 1 and column - 1 to the containers. The fixed per-column
 * and per-row arrays are indexed directly, so their index 0 stays unused. The two resize methods
 * keep the time grid, the per-row stores and the per-trip attributes in step with the counts.
 */
#include "line_outputs/buchfahrplan/Buchfahrplan.h"

#include <algorithm>

#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

bool BuchIstZeile(int zeile, int anzahl) {
    return zeile >= 1 && zeile <= anzahl;
}

}  // namespace

TBuchfahrplan::TBuchfahrplan() = default;
TBuchfahrplan::~TBuchfahrplan() = default;

void TBuchfahrplan::SetZeit(int spalte, int zeile, int wert) {
    Zeiten.SetWert(spalte - 1, zeile - 1, static_cast<std::int16_t>(wert));
}

int TBuchfahrplan::GetZeit(int spalte, int zeile) const {
    return Zeiten.GetWert(spalte - 1, zeile - 1);
}

void TBuchfahrplan::SetHStFlags(int zeile, std::uint16_t wort) {
    HStFlags.SetWert(zeile - 1, wort);
}

std::uint16_t TBuchfahrplan::GetHStFlags(int zeile) const {
    return HStFlags.GetWert(zeile - 1);
}

void TBuchfahrplan::SetHaltepunkt(int zeile, std::uint8_t buchstabe) {
    // A row outside 1..count is ignored here and reads back as 0; the row roles behave the same
    // way.
    if (BuchIstZeile(zeile, Haltepunkte.Count())) Haltepunkte.Put(zeile - 1, buchstabe);
}

std::uint8_t TBuchfahrplan::GetHaltepunkt(int zeile) const {
    return BuchIstZeile(zeile, Haltepunkte.Count()) ? static_cast<std::uint8_t>(Haltepunkte.Get(zeile - 1))
                                                    : 0;
}

void TBuchfahrplan::SetHStAttribut(int zeile, std::int32_t wert) {
    HStAttribute.SetAttribut(zeile, wert);
}

std::int32_t TBuchfahrplan::GetHStAttribut(int zeile) const {
    return HStAttribute.GetAttribut(zeile);
}

void TBuchfahrplan::SetFahrtAttribut(int spalte, const TFahrtattribut& attribut) {
    FahrtAttribute.SetAttribut(spalte, attribut);
}

TFahrtattribut TBuchfahrplan::GetFahrtAttribut(int spalte) const {
    return FahrtAttribute.GetAttribut(spalte);
}

void TBuchfahrplan::SetZeilenArt(int zeile, int art) {
    if (BuchIstZeile(zeile, ZeilenArten.Count())) ZeilenArten.Put(zeile - 1, art);
}

int TBuchfahrplan::GetZeilenArt(int zeile) const {
    return BuchIstZeile(zeile, ZeilenArten.Count()) ? ZeilenArten.Get(zeile - 1) : 0;
}

std::uint8_t TBuchfahrplan::GetSpaltenFlags(int spalte) const {
    // The index is the column itself: the array has 751 entries and index 0 is unused.
    return spalte >= 1 && spalte <= MaxSpalten ? SpaltenFlags[static_cast<std::size_t>(spalte)] : 0;
}

std::int16_t TBuchfahrplan::GetSpaltenFussnote(int spalte) const {
    return spalte >= 1 && spalte <= MaxSpalten ? SpaltenFussnoten[static_cast<std::size_t>(spalte)] : 0;
}

std::int16_t TBuchfahrplan::GetHStNummer(int zeile) const {
    return zeile >= 1 && zeile <= MaxZeilen ? HStNummern[static_cast<std::size_t>(zeile)] : 0;
}

void TBuchfahrplan::SetSpaltenAnzahl(int n) {
    n = std::max(n, 0);
    // Each resize uses the current count of the other dimension, so taking both counts to 0 works
    // in either order.
    Zeiten.SetDimension(n, ZeilenAnzahl);
    FahrtAttribute.SetAnzahl(n);
    SpaltenAnzahl = n;
}

void TBuchfahrplan::SetZeilenAnzahl(int n) {
    n = std::max(n, 0);
    Zeiten.SetDimension(SpaltenAnzahl, n);
    HStFlags.SetAnzahl(n);
    HStAttribute.SetAnzahl(n);
    ZeilenArten.Resize(n, 0);
    Haltepunkte.Resize(n, 0);
    ZeilenAnzahl = n;
}

bool TBuchfahrplan::HatTaktZelle(int spalte) const {
    // Interval codes are -101 and below; -1 (no time) and -11 (footnote marker) do not count.
    for (int z = 1; z <= ZeilenAnzahl; ++z)
        if (GetZeit(spalte, z) < -100) return true;
    return false;
}

int TBuchfahrplan::HStSpaltenBreite() const {
    std::size_t laengste = 0;
    if (::Haltestellen)
        for (int z = 1; z <= ZeilenAnzahl; ++z)
            laengste = std::max(laengste, ::Haltestellen->GetName(GetHStNummer(z)).size());
    // Example: a longest name of 33 gives 33, and (33 + 4) / 5 * 5 = 35; a longest name of 20
    // gives 30. Without the stop table the width is 30.
    const int breite = std::max(30, static_cast<int>(laengste));
    return (breite + 4) / 5 * 5;
}

int TBuchfahrplan::FussnoteAufnehmen(int fussnote) {
    // Example with the list [12, 30]: adding 30 gives marker 2 again, while 7 is appended and
    // gives marker 3.
    int pos = Fussnoten.IndexOf(fussnote);
    if (pos < 0) pos = Fussnoten.Add(fussnote);
    return pos + 1;
}

bool TBuchfahrplan::ZeileOhneZeiten(int zeile, int ersteSpalte, int letzteSpalte) const {
    for (int s = ersteSpalte; s <= letzteSpalte; ++s) {
        const int wert = GetZeit(s, zeile);
        // A footnote marker cell (-11) counts as filled; interval codes below -100 count as empty.
        if (wert != KeineZeit && wert >= -100) return false;
    }
    return true;
}

bool TBuchfahrplan::DurchfahrtZwischenHalten(int spalte, int zeile,
                                             const TBuchplanZeilenMarken& auswahl) const {
    auto halt = [&](int z) {
        // A row counts as a stop here when it lies inside the table and the selection array, is
        // selected, has a time of 0 or more in the column, and is a real stop in the global stop
        // table. Without that table no row counts.
        return z >= 1 && z <= ZeilenAnzahl && z <= MaxZeilen && auswahl[static_cast<std::size_t>(z - 1)] &&
               GetZeit(spalte, z) >= 0 && ::Haltestellen &&
               ::Haltestellen->IstEchteHaltestelle(GetHStNummer(z));
    };
    bool oben = false;
    // The upward search stops at the first such stop; with none above, the answer is false at
    // once.
    for (int z = 1; z < zeile && !oben; ++z) oben = halt(z);
    if (!oben) return false;
    for (int z = zeile + 1; z <= ZeilenAnzahl; ++z)
        if (halt(z)) return true;
    return false;
}
