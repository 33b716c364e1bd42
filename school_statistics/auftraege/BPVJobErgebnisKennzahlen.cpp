/*
 * Computes and formats the key figures of the travel times. TBPVReisezeiten gathers (minutes,
 * pupils) pairs through Hinzufuegen. Auswerten sorts and merges those pairs once and fills a
 * TBPVJobErgebnisKennzahlen, which AlsText turns into lines. A statistic of -1 means not
 * available, and both Spannweite and KennzahlText keep that meaning.
 */
#include "school_statistics/auftraege/BPVJobErgebnisKennzahlen.h"

#include <algorithm>
#include <cmath>

#include "foundation/system/Runden.h"
#include "foundation/text/Zahltexte.h"

void TBPVJobErgebnisKennzahlen::Clear() {
    GefundeneSchuelerfahrten = GefundeneVerbindungen = 0;
    NichtGefundeneSchuelerfahrten = NichtGefundeneVerbindungen = 0;
    Mittelwert = Standardabweichung = Maximum = Minimum = Median = Quantil5 = Quantil95 = Modus = -1;
    HaeufigkeitModus = 0;
}

double TBPVJobErgebnisKennzahlen::Spannweite() const {
    // The -1 marker carries through, so a missing extreme never yields a made-up range.
    if (Maximum == -1 || Minimum == -1) return -1;
    return Maximum - Minimum;
}

int RealVergleich(double a, double b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

std::string KennzahlText(double wert, int nachkommastellen) {
    // Any value at or below -1 shows as "-", so the marker never appears as a number.
    if (wert <= -1) return "-";
    return GleitkommaZuText(wert, nachkommastellen, true) + " min";
}

namespace {

// A share as a whole percentage (halves to the even neighbour), "-" for a denominator of 0.
std::string Anteil(std::int64_t teil, std::int64_t ganzes) {
    if (ganzes == 0) return "-";
    // Example: 3 of 8 is 37.5, which rounds to 38; 1 of 8 is 12.5, which rounds to 12.
    return std::to_string(Runden(100.0 * teil / ganzes)) + " %";
}

}  // namespace

std::string TBPVJobErgebnisKennzahlen::AlsText() const {
    const std::string zeilen[] = {
        "Gefundene Verbindungen: " + std::to_string(GefundeneVerbindungen),
        "Nicht gefundene Verbindungen: " + std::to_string(NichtGefundeneVerbindungen),
        "Anteil nicht gefundener Verbindungen: " +
            Anteil(NichtGefundeneVerbindungen, GefundeneVerbindungen + NichtGefundeneVerbindungen),
        "",
        "Gefundene Schülerfahrten: " + std::to_string(GefundeneSchuelerfahrten),
        "Nicht gefundene Schülerfahrten: " + std::to_string(NichtGefundeneSchuelerfahrten),
        "Anteil nicht gefundener Schülerfahrten: " +
            Anteil(NichtGefundeneSchuelerfahrten, GefundeneSchuelerfahrten + NichtGefundeneSchuelerfahrten),
        "",
        "Statistische Kennzahlen der Reisezeiten der Schülerfahrten:",
        "Arithmetisches Mittel: " + KennzahlText(Mittelwert),
        "Standardabweichung: " + KennzahlText(Standardabweichung, 1),
        "Minimum: " + KennzahlText(Minimum),
        "5%-Quantil: " + KennzahlText(Quantil5),
        "Median: " + KennzahlText(Median),
        "95%-Quantil: " + KennzahlText(Quantil95),
        "Maximum: " + KennzahlText(Maximum),
        "Spannweite: " + KennzahlText(Spannweite()),
        "Modus (häufigster Wert): " + KennzahlText(Modus),
        "Häufigkeit des Modus: " + std::to_string(HaeufigkeitModus),
    };
    std::string text;
    // Each line ends with a carriage return only; there is no line feed.
    for (const std::string& zeile : zeilen) text += zeile + "\r";
    return text;
}

void TBPVReisezeiten::Hinzufuegen(double dauer, std::int64_t anzahl) {
    // Counts of 0 or less are dropped, so FAnzahl always equals the sum of the stored counts.
    if (anzahl <= 0) return;
    FWerte.emplace_back(dauer, anzahl);
    FAnzahl += anzahl;
}

double TBPVReisezeiten::WertAn(std::int64_t position) const {
    // Subtracts each entry's count until the position falls inside one. Example with entries (10,
    // 2) and (15, 3): position 3 passes the first entry, leaving 1, which is below 3, so the
    // result is 15.
    for (const auto& [wert, anzahl] : FWerte) {
        if (position < anzahl) return wert;
        position -= anzahl;
    }
    // A position past the end gives the largest value.
    return FWerte.back().first;
}

void TBPVReisezeiten::Auswerten(TBPVJobErgebnisKennzahlen& k) {
    // Sorted once by value (the compare of reals); equal values become one entry with their pupils.
    std::sort(FWerte.begin(), FWerte.end(),
              [](const auto& a, const auto& b) { return RealVergleich(a.first, b.first) < 0; });
    // Merges in place: gleich is the number of distinct values kept so far, and each new value
    // moves down to that slot.
    std::size_t gleich = 0;
    for (std::size_t i = 0; i < FWerte.size(); ++i) {
        if (gleich > 0 && FWerte[gleich - 1].first == FWerte[i].first)
            FWerte[gleich - 1].second += FWerte[i].second;
        else
            FWerte[gleich++] = FWerte[i];
    }
    FWerte.resize(gleich);

    const std::int64_t n = FAnzahl;
    k.GefundeneSchuelerfahrten = n;
    // With no pupils only the count is set; the statistics keep whatever values they had.
    if (n == 0) return;
    // Travel times are whole minutes: a value times its count is exact, as is each sum below 2^53.
    double summe = 0, quadrate = 0;
    for (const auto& [wert, anzahl] : FWerte) {
        summe += wert * static_cast<double>(anzahl);
        quadrate += wert * wert * static_cast<double>(anzahl);
    }
    const auto nd = static_cast<double>(n);
    k.Mittelwert = summe / nd;
    // The population formula sqrt((n·Σx² − (Σx)²) / n²). Example with values 10 and 20: (2·500 −
    // 900) / 4 = 25, giving 5.
    k.Standardabweichung = std::sqrt(std::fabs(nd * quadrate - summe * summe) / (nd * nd));
    k.Minimum = FWerte.front().first;
    k.Maximum = FWerte.back().first;
    // Example with n = 4: positions 1 and 2 are averaged; with n = 5, position 2 is taken.
    k.Median = n % 2 == 1 ? WertAn(n / 2) : (WertAn(n / 2 - 1) + WertAn(n / 2)) / 2.0;
    // Nearest rank: position ceil(p * n / 100) - 1, in whole numbers that cannot overflow.
    const auto rang = [n](std::int64_t prozent) {
        // Example with n = 250 and p = 5: 2·5 + (50·5 + 99) / 100 = 13, which is ceil(12.5), so
        // position 12.
        const std::int64_t rang = n / 100 * prozent + (n % 100 * prozent + 99) / 100;
        return std::max<std::int64_t>(0, rang - 1);
    };
    k.Quantil5 = WertAn(rang(5));
    k.Quantil95 = WertAn(rang(95));
    // The most pupils on one value; on a tie the smallest value (the first) stays.
    for (const auto& [wert, anzahl] : FWerte)
        if (anzahl > k.HaeufigkeitModus) {
            // Only a strictly larger count replaces the mode, so among equal counts the first,
            // smallest value stays.
            k.HaeufigkeitModus = anzahl;
            k.Modus = wert;
        }
}
