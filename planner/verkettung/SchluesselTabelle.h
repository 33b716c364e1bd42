#pragma once
// A table from keys of three 64-bit numbers to values, for the answers the chaining keeps for a pass (trip
// lookups, transfer times, leg templates), which it asks again and again and hardly ever adds to: open
// addressing in one array (linear probing, at most half full), so that a lookup hashes once and reads a
// slot or two, and the table allocates only when it grows.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

struct TZahlenSchluessel {
    std::uint64_t A = 0, B = 0, C = 0;
    bool operator==(const TZahlenSchluessel&) const = default;
};

template <class Wert>
class TSchluesselTabelle {
public:
    // The value under the key and whether it was added now (then a value-initialised Wert). The pointer
    // holds until the next Holen.
    std::pair<Wert*, bool> Holen(const TZahlenSchluessel& s) {
        if (!FPlaetze.empty()) {
            for (std::size_t i = Platz(s);; i = (i + 1) & FMaske) {
                TPlatz& p = FPlaetze[i];
                if (!p.Belegt) break;
                if (p.S == s) return {&p.W, false};
            }
        }
        return {Einfuegen(s), true};
    }
    std::size_t Anzahl() const { return FAnzahl; }

private:
    struct TPlatz {
        TZahlenSchluessel S;
        Wert W{};
        bool Belegt = false;
    };
    // The top bits of a multiplicative hash over all three numbers.
    std::size_t Platz(const TZahlenSchluessel& s) const {
        const std::uint64_t h =
            (((s.A * 0x9E3779B97F4A7C15ULL) ^ s.B) * 0xC2B2AE3D27D4EB4FULL ^ s.C) * 0x165667B19E3779F9ULL;
        return static_cast<std::size_t>(h >> FVerschiebung);
    }
    // Adds the key, which the table does not hold.
    [[gnu::noinline]] Wert* Einfuegen(const TZahlenSchluessel& s) {
        if (2 * (FAnzahl + 1) > FPlaetze.size()) Wachsen();
        std::size_t i = Platz(s);
        while (FPlaetze[i].Belegt) i = (i + 1) & FMaske;
        FPlaetze[i] = TPlatz{s, Wert{}, true};
        ++FAnzahl;
        return &FPlaetze[i].W;
    }
    void Wachsen() {
        std::vector<TPlatz> alt;
        alt.swap(FPlaetze);
        int bits = 6;
        while ((std::size_t{1} << bits) < 2 * alt.size()) ++bits;
        FPlaetze.resize(std::size_t{1} << bits);
        FMaske = FPlaetze.size() - 1;
        FVerschiebung = 64 - bits;
        for (const TPlatz& p : alt) {
            if (!p.Belegt) continue;
            std::size_t i = Platz(p.S);
            while (FPlaetze[i].Belegt) i = (i + 1) & FMaske;
            FPlaetze[i] = p;
        }
    }

    std::vector<TPlatz> FPlaetze;
    std::size_t FMaske = 0;
    int FVerschiebung = 64;
    std::size_t FAnzahl = 0;
};
