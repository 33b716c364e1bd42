#pragma once
// Freed blocks of one size, kept for the next object of that size instead of going back to the heap. The
// chaining makes a journey with its legs for every journey of a pass's list and frees most of them again
// when the duplicates go: TFahrt and TTeilFahrt take their memory from here (their operator new and
// delete).
#include <cstddef>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define QD_VORRAT_MIT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QD_VORRAT_MIT_ASAN 1
#endif
#endif
#ifdef QD_VORRAT_MIT_ASAN
#include <sanitizer/asan_interface.h>
#endif

// One store per thread; a block freed in another thread than the one that made it goes to that thread's
// store. At most MaxBloecke blocks are kept; the rest go back to the heap, and so do
// those of a thread that ends. Under the address sanitizer the kept blocks are poisoned, so that a use
// after free is still found.
template <std::size_t Groesse>
class TBlockVorrat {
public:
    static constexpr std::size_t MaxBloecke = 8192;

    static void* Holen() {
        TBlockVorrat* vorrat = Eigener();
        if (!vorrat || vorrat->FFrei.empty()) return ::operator new(Groesse);
        void* block = vorrat->FFrei.back();
        vorrat->FFrei.pop_back();
        Entgiften(block);
        return block;
    }

    static void Zurueckgeben(void* block) noexcept {
        TBlockVorrat* vorrat = Eigener();
        if (vorrat && vorrat->FFrei.size() < vorrat->FFrei.capacity()) {
            Vergiften(block);
            vorrat->FFrei.push_back(block);  // within the capacity: no allocation
            return;
        }
        ::operator delete(block);
    }

    TBlockVorrat(const TBlockVorrat&) = delete;
    TBlockVorrat& operator=(const TBlockVorrat&) = delete;

private:
    explicit TBlockVorrat(bool& beendet) : FBeendet(beendet) { FFrei.reserve(MaxBloecke); }
    ~TBlockVorrat() {
        for (void* block : FFrei) {
            Entgiften(block);
            ::operator delete(block);
        }
        FBeendet = true;
    }

    // The thread's store; none once it is gone (objects freed later at the thread's end) or when it
    // cannot be made.
    static TBlockVorrat* Eigener() noexcept {
        static thread_local bool beendet = false;
        if (beendet) return nullptr;
        try {
            static thread_local TBlockVorrat vorrat(beendet);
            return &vorrat;
        } catch (...) {
            return nullptr;
        }
    }

    static void Vergiften([[maybe_unused]] void* block) {
#ifdef QD_VORRAT_MIT_ASAN
        ASAN_POISON_MEMORY_REGION(block, Groesse);
#endif
    }
    static void Entgiften([[maybe_unused]] void* block) {
#ifdef QD_VORRAT_MIT_ASAN
        ASAN_UNPOISON_MEMORY_REGION(block, Groesse);
#endif
    }

    std::vector<void*> FFrei;
    bool& FBeendet;
};

// A block of the class's own size from its store; another size (a derived class) from the heap.
template <class T>
inline void* BlockHolen(std::size_t groesse) {
    return groesse == sizeof(T) ? TBlockVorrat<sizeof(T)>::Holen() : ::operator new(groesse);
}

template <class T>
inline void BlockZurueckgeben(void* block, std::size_t groesse) noexcept {
    if (!block) return;
    if (groesse == sizeof(T))
        TBlockVorrat<sizeof(T)>::Zurueckgeben(block);
    else
        ::operator delete(block);
}
