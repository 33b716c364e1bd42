#pragma once
// Time columns of line timetables.
//
// TZeitenSpalten keeps all its columns in ONE contiguous block of int16 cells, column after column
// (cell (spalte, zeile) at spalte * Zeilen + zeile, both 0-based), so that walking the rows of one trip
// reads consecutive memory and no query allocates. Every column has the same number of cells (Zeilen).
// A line timetable keeps its explicit times (one column per trip) and its run-time profiles (one
// column per distinct profile) in it.
//
// TZeitenSpalte is a single free-standing column (used to build a column before it joins a block).
// TProfilFahrten7 gives each trip of the profile model its profile and start time.
// All positions of this file are 0-based.
#include <cstdint>
#include <span>
#include <vector>

// One column of cells; new cells are -1.
class TZeitenSpalte {
public:
    int Count() const { return static_cast<int>(FWerte.size()); }
    // The cell at a position 0..Count-1 (-1 outside).
    std::int16_t GetWert(int index) const {
        return index >= 0 && index < Count() ? FWerte[static_cast<std::size_t>(index)] : std::int16_t(-1);
    }
    // Stores the cell; a position outside 0..Count-1 is ignored.
    void SetWert(int index, std::int16_t wert) {
        if (index >= 0 && index < Count()) FWerte[static_cast<std::size_t>(index)] = wert;
    }
    // Drops cells beyond n, appends -1 cells up to n (a negative n counts as 0).
    void SetAnzahl(int n) { FWerte.resize(static_cast<std::size_t>(n < 0 ? 0 : n), -1); }
    // Same length and same cells.
    bool IstGleich(const TZeitenSpalte& andere) const { return FWerte == andere.FWerte; }
    std::span<const std::int16_t> Werte() const { return FWerte; }

private:
    std::vector<std::int16_t> FWerte;
};

class TZeitenSpalten {
public:
    TZeitenSpalten() = default;
    virtual ~TZeitenSpalten() = default;

    // Number of columns / number of cells of every column.
    int Count() const { return FSpalten; }
    int Zeilen() const { return FZeilen; }

    // The cell; -1 outside the block.
    std::int16_t GetWert(int spalte, int zeile) const {
        if (spalte < 0 || spalte >= FSpalten || zeile < 0 || zeile >= FZeilen) return -1;
        return FWerte[static_cast<std::size_t>(spalte) * static_cast<std::size_t>(FZeilen) +
                      static_cast<std::size_t>(zeile)];
    }
    // Stores the cell; outside the block it is ignored.
    void SetWert(int spalte, int zeile, std::int16_t wert) {
        if (spalte < 0 || spalte >= FSpalten || zeile < 0 || zeile >= FZeilen) return;
        FWerte[static_cast<std::size_t>(spalte) * static_cast<std::size_t>(FZeilen) +
               static_cast<std::size_t>(zeile)] = wert;
    }
    // The cells of one column (empty span outside 0..Count-1).
    std::span<std::int16_t> Items(int spalte);
    std::span<const std::int16_t> Items(int spalte) const;
    // The last column; an empty span when there is none.
    std::span<const std::int16_t> Last() const { return Items(FSpalten - 1); }

    // Frees surplus columns or appends new ones, then gives every column `zeilen` cells; every new cell
    // is -1, existing cells keep their values. Negative counts count as 0.
    void SetDimension(int spalten, int zeilen);
    // Appends a column; on an empty block its length sets Zeilen, otherwise it is cut or filled with -1
    // to Zeilen. Returns the new column's position.
    int Add(std::span<const std::int16_t> spalte);
    // Deep copy.
    void Assign(const TZeitenSpalten& quelle);
    // No columns; Zeilen 0.
    void Clear();
    // Exchanges two columns (ignored outside the block).
    void Exchange(int a, int b);

private:
    std::vector<std::int16_t> FWerte;
    int FSpalten = 0;
    int FZeilen = 0;
};

// Run-time profiles: columns of offsets in minutes after a trip's start (-1000 = no stop).
class TFahrzeitProfile : public TZeitenSpalten {
public:
    // The first profile equal to the column (same length and cells); -1 when none.
    int IndexOfSpalte(std::span<const std::int16_t> spalte) const;
};

// One trip of the profile model: its 1-based profile number and its start in minutes after midnight.
struct TProfilFahrt {
    std::int16_t Profil = 0;
    std::int16_t Start = 0;
    bool operator==(const TProfilFahrt&) const = default;
};

class TProfilFahrten7 {
public:
    int Count() const { return static_cast<int>(FFahrten.size()); }
    // The record at 0..Count-1 (EListError outside).
    TProfilFahrt& Items(int index);
    const TProfilFahrt& Items(int index) const;
    // Drops records beyond n, appends zeroed records up to n (a negative n counts as 0).
    void SetAnzahl(int n) { FFahrten.resize(static_cast<std::size_t>(n < 0 ? 0 : n)); }
    void Clear() { FFahrten.clear(); }
    void Assign(const TProfilFahrten7& quelle) { FFahrten = quelle.FFahrten; }
    const std::vector<TProfilFahrt>& Werte() const { return FFahrten; }

private:
    std::vector<TProfilFahrt> FFahrten;
};
