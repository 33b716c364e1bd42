/*
 * Implements the column block of time cells, the profile lookup and the checked access to the
 * profile trips. Column s starts at offset s * Zeilen, so a new row count has to move every
 * column, while a new column count only grows or cuts the end of the vector.
 */
#include "timetable/plaene/ZeitenSpalten.h"

#include <algorithm>

#include "foundation/system/Fehler.h"

// The span points into the vector, so after SetDimension, Add, Assign or Clear it has to be taken
// again.
std::span<std::int16_t> TZeitenSpalten::Items(int spalte) {
    if (spalte < 0 || spalte >= FSpalten) return {};
    return {FWerte.data() + static_cast<std::size_t>(spalte) * static_cast<std::size_t>(FZeilen),
            static_cast<std::size_t>(FZeilen)};
}

std::span<const std::int16_t> TZeitenSpalten::Items(int spalte) const {
    if (spalte < 0 || spalte >= FSpalten) return {};
    return {FWerte.data() + static_cast<std::size_t>(spalte) * static_cast<std::size_t>(FZeilen),
            static_cast<std::size_t>(FZeilen)};
}

void TZeitenSpalten::SetDimension(int spalten, int zeilen) {
    spalten = std::max(spalten, 0);
    zeilen = std::max(zeilen, 0);
    // With the row count unchanged the layout stays valid: fewer columns cut the tail, and new
    // columns are appended as -1 cells.
    if (zeilen == FZeilen) {
        FWerte.resize(static_cast<std::size_t>(spalten) * static_cast<std::size_t>(zeilen), -1);
    } else {
        // New row count: lay the block out again, column by column.
        std::vector<std::int16_t> neu(static_cast<std::size_t>(spalten) * static_cast<std::size_t>(zeilen), -1);
        const int behalteneSpalten = std::min(spalten, FSpalten);
        const int behalteneZeilen = std::min(zeilen, FZeilen);
        // Example: 2 columns of 3 rows changed to 4 rows moves column 1 from offset 3 to offset 4
        // and leaves cell 3 of each column -1; changed to 2 rows, each column keeps cells 0 and 1.
        for (int s = 0; s < behalteneSpalten; ++s) {
            const auto quelle = FWerte.begin() + static_cast<std::ptrdiff_t>(s) * FZeilen;
            std::copy(quelle, quelle + behalteneZeilen, neu.begin() + static_cast<std::ptrdiff_t>(s) * zeilen);
        }
        FWerte = std::move(neu);
    }
    FSpalten = spalten;
    FZeilen = zeilen;
}

int TZeitenSpalten::Add(std::span<const std::int16_t> spalte) {
    // Only a column added to an empty block sets the row count, even after SetDimension(0, n);
    // later, in a 4-row block, a 6-cell column keeps 4 cells and a 2-cell column gets two -1
    // cells.
    if (FSpalten == 0) FZeilen = static_cast<int>(spalte.size());
    const std::size_t n = std::min(spalte.size(), static_cast<std::size_t>(FZeilen));
    FWerte.insert(FWerte.end(), spalte.begin(), spalte.begin() + static_cast<std::ptrdiff_t>(n));
    FWerte.resize(FWerte.size() + (static_cast<std::size_t>(FZeilen) - n), -1);
    return FSpalten++;
}

void TZeitenSpalten::Assign(const TZeitenSpalten& quelle) {
    FWerte = quelle.FWerte;
    FSpalten = quelle.FSpalten;
    FZeilen = quelle.FZeilen;
}

void TZeitenSpalten::Clear() {
    FWerte.clear();
    FSpalten = 0;
    FZeilen = 0;
}

void TZeitenSpalten::Exchange(int a, int b) {
    if (a == b) return;
    auto spalteA = Items(a);
    auto spalteB = Items(b);
    if (spalteA.empty() || spalteB.empty()) return;
    std::swap_ranges(spalteA.begin(), spalteA.end(), spalteB.begin());
}

int TFahrzeitProfile::IndexOfSpalte(std::span<const std::int16_t> spalte) const {
    // The length check is needed because std::equal with three iterators reads as many cells of
    // spalte as the profile has.
    if (static_cast<int>(spalte.size()) != Zeilen()) return -1;
    for (int i = 0; i < Count(); ++i) {
        const auto profil = Items(i);
        if (std::equal(profil.begin(), profil.end(), spalte.begin())) return i;
    }
    return -1;
}

TProfilFahrt& TProfilFahrten7::Items(int index) {
    if (index < 0 || index >= Count())
        throw EListError("Listenindex überschreitet das Maximum (" + std::to_string(index) + ")");
    return FFahrten[static_cast<std::size_t>(index)];
}

const TProfilFahrt& TProfilFahrten7::Items(int index) const {
    return const_cast<TProfilFahrten7*>(this)->Items(index);
}
