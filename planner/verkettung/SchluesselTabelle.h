#pragma once
// A table from number keys to values, for the answers the chaining and the check keep for a pass or a
// search (trip lookups, transfer times, leg templates, a line's answers), which they ask again and again
// and hardly ever add to: open addressing in one array (linear probing, at most half full), so that a
// lookup hashes once and reads a slot or two, and the table allocates only when it grows. A key is one
// 64-bit number or three. Numbers of names (TNamenNummern) on top of it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct TZahlenSchluessel {
    std::uint64_t A = 0, B = 0, C = 0;
    bool operator==(const TZahlenSchluessel&) const = default;
};

// Multiplicative hashes; the table takes their top bits.
inline std::uint64_t TabellenHash(const TZahlenSchluessel& s) {
    return (((s.A * 0x9E3779B97F4A7C15ULL) ^ s.B) * 0xC2B2AE3D27D4EB4FULL ^ s.C) * 0x165667B19E3779F9ULL;
}
inline std::uint64_t TabellenHash(std::uint64_t s) {
    return s * 0x9E3779B97F4A7C15ULL;
}

// anfangsBits: the table's first size, 2^anfangsBits slots.
template <class Wert, class Schluessel = TZahlenSchluessel, int anfangsBits = 6>
class TSchluesselTabelle {
public:
    // The value under the key and whether it was added now (then a value-initialised Wert). The pointer
    // holds until the next Holen.
    std::pair<Wert*, bool> Holen(const Schluessel& s) {
        if (!FPlaetze.empty()) {
            for (std::size_t i = Platz(s);; i = (i + 1) & FMaske) {
                TPlatz& p = FPlaetze[i];
                if (!p.Belegt) break;
                if (p.S == s) return {&p.W, false};
            }
        }
        return {Einfuegen(s), true};
    }
    // The value under the key, nullptr when the table does not hold it.
    const Wert* Finden(const Schluessel& s) const {
        if (FPlaetze.empty()) return nullptr;
        for (std::size_t i = Platz(s);; i = (i + 1) & FMaske) {
            const TPlatz& p = FPlaetze[i];
            if (!p.Belegt) return nullptr;
            if (p.S == s) return &p.W;
        }
    }
    std::size_t Anzahl() const { return FAnzahl; }
    // Empties the table (it allocates again when a key is added).
    void Leeren() {
        FPlaetze.clear();
        FAnzahl = 0;
    }

private:
    struct TPlatz {
        Schluessel S{};
        Wert W{};
        bool Belegt = false;
    };
    std::size_t Platz(const Schluessel& s) const {
        return static_cast<std::size_t>(TabellenHash(s) >> FVerschiebung);
    }
    // Adds the key, which the table does not hold.
    [[gnu::noinline]] Wert* Einfuegen(const Schluessel& s) {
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
        int bits = anfangsBits;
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

// The numbers given to names (the lines a search meets): a name of up to 16 bytes found by its bytes and
// its length in the number table, a longer one by its text.
class TNamenNummern {
public:
    // The number given to the name, -1 none.
    int Finden(std::string_view name) const {
        TZahlenSchluessel s;
        if (Kurz(name, s)) {
            const int* nummer = FKurz.Finden(s);
            return nummer ? *nummer : -1;
        }
        const auto it = FLang.find(std::string(name));
        return it != FLang.end() ? it->second : -1;
    }
    void Eintragen(std::string_view name, int nummer) {
        TZahlenSchluessel s;
        if (Kurz(name, s))
            *FKurz.Holen(s).first = nummer;
        else
            FLang[std::string(name)] = nummer;
    }

private:
    // The bytes of a short name in two numbers, its length in the third (names differing only by trailing
    // zero bytes stay apart).
    static bool Kurz(std::string_view name, TZahlenSchluessel& s) {
        if (name.size() > 16) return false;
        std::uint64_t bytes[2] = {0, 0};
        std::memcpy(bytes, name.data(), name.size());
        s = {bytes[0], bytes[1], name.size()};
        return true;
    }

    TSchluesselTabelle<int> FKurz;
    std::unordered_map<std::string, int> FLang;
};
