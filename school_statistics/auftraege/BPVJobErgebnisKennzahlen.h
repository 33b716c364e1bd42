#pragma once
// The key figures of one evaluation of job results: how many connections and pupil trips were found or
// not, and the statistics of the travel times of the pupil trips found (each result counts VIEL times).
#include <cstdint>
#include <string>

class TBPVJobErgebnisKennzahlen {
public:
    TBPVJobErgebnisKennzahlen() { Clear(); }

    // Counts 0, every statistic -1 (not available), frequency of the mode 0.
    void Clear();
    // Maximum minus minimum; -1 when either is -1.
    double Spannweite() const;
    // The statistics text: 19 lines, each ended by a CR, numbers in the German notation.
    std::string AlsText() const;

    int GefundeneSchuelerfahrten = 0;         // travel-time values
    int GefundeneVerbindungen = 0;           // selected results with a connection
    int NichtGefundeneSchuelerfahrten = 0;    // sum of VIEL of the selected results without one
    int NichtGefundeneVerbindungen = 0;      // selected results without a connection
    double Mittelwert = -1;                  // minutes, -1 not available
    double Standardabweichung = -1;
    double Maximum = -1;
    double Minimum = -1;
    double Median = -1;
    double Quantil5 = -1;
    double Quantil95 = -1;
    double Modus = -1;
    int HaeufigkeitModus = 0;
};

// A statistic as text: fixed point with the decimals and " min", "-" for -1 or less.
std::string KennzahlText(double wert, int nachkommastellen = 0);
// The compare of the sort of travel-time values: -1, 0 or 1.
int RealVergleich(double a, double b);
