#pragma once
// The node index KNOTEN.IND: which stops are nodes of the adjacency matrix, and in which order. The
// position of a stop in the index (1-based) is its node number.
//
// File (little-endian): int16 N, then N int16 stop numbers of the nodes 1 .. N.
#include <cstdint>
#include <string>
#include <vector>

class THaltestellen;

class TKnotenIndex {
public:
    // Empties the index, appends every stop of the list that has lines (in list order) and writes the
    // index file: 0, or 2 when the file could not be written (the old file then stays as it was).
    int Aufbauen(const THaltestellen& haltestellen, const std::string& dateiName);
    // Creates or replaces the file through a temporary file: 0, or 1 on an error.
    int Speichern(const std::string& dateiName) const;
    // Reads the file: 0, or 1 when it cannot be read or its size does not match its count (the index is
    // then empty).
    int Laden(const std::string& dateiName);
    // The 1-based node number of the stop, -1 when it is no node.
    int Position(std::int32_t hst) const;

    int Count() const { return static_cast<int>(Nummern.size()); }
    // The file's bytes.
    std::string Bytes() const;

    std::vector<std::int16_t> Nummern;
    // The reason of the last failed Speichern or Laden.
    mutable std::string Fehler;
};

// Both node files hold a count (int16, little-endian) followed by int16 values.
std::string KnotenDateiBytes(std::int32_t anzahl, const std::vector<std::int16_t>& werte);
// Creates or replaces such a file through a temporary file: 0, or 1 on an error (reason in fehler).
int KnotenDateiSchreiben(const std::string& dateiName, std::int32_t anzahl, const std::vector<std::int16_t>& werte,
                         std::string& fehler);
