#pragma once
// Up to four tariff values of one kind (zones, rings, districts) at a stop or row.
#include <array>
#include <cstdint>

// One value group: a count 0..4 and four slots; slots beyond the count hold -1.
struct TTarifWerte {
    static constexpr int MaxAnzahl = 4;

    std::int32_t Anzahl = 0;
    std::array<std::int32_t, MaxAnzahl> Werte{-1, -1, -1, -1};

    // Count 0, every slot -1.
    void Leeren();
    // Puts the value into the next free slot and counts it; false (nothing changed) when all four are used.
    bool Anhaengen(std::int32_t wert);
    bool operator==(const TTarifWerte&) const = default;
};
