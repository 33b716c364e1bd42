#pragma once
// The key figures of one evaluation of job results: how many connections and pupil trips were found or
// not, and the statistics of the travel times of the pupil trips found (each result counts VIEL times).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TBPVJobErgebnisKennzahlen {
public:
    TBPVJobErgebnisKennzahlen() { Clear(); }

    // Counts 0, every statistic -1 (not available), frequency of the mode 0.
    void Clear();
    // Maximum minus minimum; -1 when either is -1.
    double Spannweite() const;
    // The statistics text: 19 lines, each ended by a CR, numbers in the German notation.
    std::string AlsText() const;

    // Pupil counts are sums of VIEL over many results: 64 bits, so that no count of a file overflows.
    std::int64_t GefundeneSchuelerfahrten = 0;       // travel-time values
    int GefundeneVerbindungen = 0;                   // selected results with a connection
    std::int64_t NichtGefundeneSchuelerfahrten = 0;  // sum of VIEL of the selected results without one
    int NichtGefundeneVerbindungen = 0;              // selected results without a connection
    double Mittelwert = -1;                  // minutes, -1 not available
    double Standardabweichung = -1;
    double Maximum = -1;
    double Minimum = -1;
    double Median = -1;
    double Quantil5 = -1;
    double Quantil95 = -1;
    double Modus = -1;
    std::int64_t HaeufigkeitModus = 0;
};

// The travel times of the pupil trips found, each value held once with the number of pupils who travel
// that long: a result of VIEL pupils is one entry, not VIEL copies, so a large count costs nothing. The
// figures are those of the list that holds every pupil's value once, sorted ascending.
class TBPVReisezeiten {
public:
    // A count of 0 or less adds nothing.
    void Hinzufuegen(double dauer, std::int64_t anzahl);
    // Sets the found pupil trips and, with at least one value, the eight statistics and the frequency of
    // the mode (mean, population standard deviation, minimum, maximum, median, 5 % and 95 % quantile by
    // nearest rank, the smallest of the most frequent values); the counts of connections stay.
    void Auswerten(TBPVJobErgebnisKennzahlen& kennzahlen);

private:
    // The value at the 0-based position of the sorted list of every pupil's value.
    double WertAn(std::int64_t position) const;

    std::vector<std::pair<double, std::int64_t>> FWerte;  // value, pupils; by value once sorted
    std::int64_t FAnzahl = 0;
};

// A statistic as text: fixed point with the decimals and " min", "-" for -1 or less.
std::string KennzahlText(double wert, int nachkommastellen = 0);
// The compare of the sort of travel-time values: -1, 0 or 1.
int RealVergleich(double a, double b);
