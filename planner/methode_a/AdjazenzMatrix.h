#pragma once
// The adjacency matrix KNOTEN.AJM: the shortest riding time in minutes between every two node stops of
// the network, built from the whole-timetable store for the estimate of the A* connection search.
//
// File (little-endian): int16 N, then N rows of N int16 entries; row i holds the entries (i, 1) .. (i, N).
// KeineVerbindung (16382) means no connection: twice that still fits an int16, so the sum of two entries
// never overflows. The diagonal is 0.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TGesamtfahrplan;
class THaltestellen;

constexpr std::int16_t KeineVerbindung = 16382;
constexpr const char* KnotenDateiName = "KNOTEN";
constexpr const char* KnotenIndexEndung = ".IND";
constexpr const char* KnotenMatrixEndung = ".AJM";

// The log of the building tool: every progress text becomes one line; the window shows each line at once.
class TAdjazenzMatrixErstellenControls {
public:
    void Zeile(const std::string& text);

    std::vector<std::string> Zeilen;
    std::function<void(const std::string&)> ZeileAngezeigt;
};

class TAdjazenzMatrix {
public:
    // The build into the folder (empty: the current folder): the node index of the store's stop list, the
    // first riding times of the active trips, the shortest paths over all pairs, both files. true when
    // both files were written; a failed write is logged and the files of an earlier build stay as they
    // were (a new index is taken back when the matrix could not be written).
    bool Erstellen(const std::string& ordner, TGesamtfahrplan& gesamtfahrplan,
                   TAdjazenzMatrixErstellenControls& controls);
    // Creates or replaces the file through a temporary file: 0, or 1 on an error (reason in Fehler).
    int Speichern(const std::string& dateiName) const;
    // The file's bytes.
    std::string Bytes() const;

    std::int16_t Wert(int i, int j) const { return Matrix[Stelle(i, j)]; }
    void SetWert(int i, int j, std::int16_t wert) { Matrix[Stelle(i, j)] = wert; }

    int N = 0;
    std::vector<std::int16_t> Matrix;  // row by row
    mutable std::string Fehler;

private:
    std::size_t Stelle(int i, int j) const {
        return static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(N) +
               static_cast<std::size_t>(j - 1);
    }
};
