#include "school_statistics/auftraege/BPVJobErgebnisKennzahlen.h"

#include "foundation/system/Runden.h"
#include "foundation/text/Zahltexte.h"

void TBPVJobErgebnisKennzahlen::Clear() {
    GefundeneSchuelerfahrten = GefundeneVerbindungen = 0;
    NichtGefundeneSchuelerfahrten = NichtGefundeneVerbindungen = 0;
    Mittelwert = Standardabweichung = Maximum = Minimum = Median = Quantil5 = Quantil95 = Modus = -1;
    HaeufigkeitModus = 0;
}

double TBPVJobErgebnisKennzahlen::Spannweite() const {
    if (Maximum == -1 || Minimum == -1) return -1;
    return Maximum - Minimum;
}

int RealVergleich(double a, double b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

std::string KennzahlText(double wert, int nachkommastellen) {
    if (wert <= -1) return "-";
    return GleitkommaZuText(wert, nachkommastellen, true) + " min";
}

namespace {

// A share as a whole percentage (halves to the even neighbour), "-" for a denominator of 0.
std::string Anteil(int teil, int ganzes) {
    if (ganzes == 0) return "-";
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
    for (const std::string& zeile : zeilen) text += zeile + "\r";
    return text;
}
