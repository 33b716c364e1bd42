#pragma once
// A buffer whose places are always written before they are read: growing it keeps nothing and sets
// nothing (not even a member's default), so a caller that needs more room pays neither a copy nor a
// clearing, and pages it never touches cost nothing. For plain records only.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

template <typename T>
class TUeberschreibpuffer {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "only records that need no construction or destruction");

public:
    // Room for at least n places (at least twice the room it had, so a caller asking a little more
    // each time allocates seldom); after growing, what they hold is undefined until written.
    void Mindestens(std::size_t n) {
        if (n <= FGroesse) return;
        const std::size_t neu = std::max(n, 2 * FGroesse);
        FDaten.reset();
        FGroesse = 0;
        FDaten.reset(static_cast<T*>(::operator new[](neu * sizeof(T), std::align_val_t{alignof(T)})));
        FGroesse = neu;
    }
    std::size_t size() const { return FGroesse; }
    T* data() { return FDaten.get(); }
    const T* data() const { return FDaten.get(); }
    T& operator[](std::size_t i) { return FDaten[i]; }
    const T& operator[](std::size_t i) const { return FDaten[i]; }
    friend void swap(TUeberschreibpuffer& a, TUeberschreibpuffer& b) noexcept {
        std::swap(a.FDaten, b.FDaten);
        std::swap(a.FGroesse, b.FGroesse);
    }

private:
    struct TFreigabe {
        void operator()(T* p) const { ::operator delete[](p, std::align_val_t{alignof(T)}); }
    };
    std::unique_ptr<T[], TFreigabe> FDaten;
    std::size_t FGroesse = 0;
};
