#pragma once
// On-demand ranges of a line timetable. A range names a trip with a sign and a run of rows:
// a positive trip number marks rows where the trip stops only to let passengers alight (boarding barred),
// a negative one rows where it stops only to take passengers up (alighting barred).
// Modes of the operations: +1 the positive ranges, -1 the negative ranges, 0 both.
// Trips and rows are 1-based; a row fits in 8 bits (1..150).
#include <cstdint>
#include <vector>

// One range (4 bytes on file: int16 trip, uint8 first row, uint8 last row).
struct TBedarfHalt {
    std::int16_t Fahrt = 0;
    std::uint8_t Erste = 0;
    std::uint8_t Letzte = 0;
    bool operator==(const TBedarfHalt&) const = default;
};

class TBedarfHalte {
public:
    int Count() const { return static_cast<int>(FEintraege.size()); }
    // 0-based position (EListError outside).
    const TBedarfHalt& Items(int index) const;
    // Appends a record as it is (the file reader).
    void Add(const TBedarfHalt& eintrag) { FEintraege.push_back(eintrag); }
    void Clear() { FEintraege.clear(); }
    void Assign(const TBedarfHalte& quelle) { FEintraege = quelle.FEintraege; }
    const std::vector<TBedarfHalt>& Eintraege() const { return FEintraege; }

    // Appends a range of trip |fahrt| (mode +1), -|fahrt| (mode -1) or fahrt as given (other modes).
    void EintragHinzufugen(int modus, int fahrt, int erste, int letzte);
    // Removes the ranges of a trip: mode 0 both signs, +1 the positive, -1 the negative ones.
    void EintrageLoschen(int modus, int fahrt);
    // A range of trip fahrt (mode +1) or -fahrt (mode -1) covers the row.
    bool IstBedarfHalt(int modus, int fahrt, int hst) const;

    // Drops inverted ranges and duplicates, merges overlapping or touching ranges of one signed trip.
    void Normalisieren();
    // Follow the grid: trip n deleted / inserted at n, trips exchanged, row n deleted / inserted at n,
    // rows exchanged.
    void FahrtEntfernt(int n);
    void FahrtEingefugt(int n);
    void FahrtenTauschen(int a, int b);
    void HStEntfernt(int n);
    void HStEingefugt(int n);
    void HStGetauscht(int a, int b);

private:
    std::vector<TBedarfHalt> FEintraege;
};
