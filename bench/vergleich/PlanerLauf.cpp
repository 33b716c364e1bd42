/*
 * Makes planner runs repeatable. The constructor swaps in a clock that always returns noon of the
 * given day and a seeded pseudo-random source, keeping the previous functions. The destructor puts
 * those back. AnfrageBeginnen rewinds the random sequence before each query.
 */
#include "bench/vergleich/PlanerLauf.h"

namespace {

constexpr std::uint64_t ZufallsAnfang = 0x9E3779B97F4A7C15ULL;

}  // namespace

TWiederholbarerPlanerLauf::TWiederholbarerPlanerLauf(TDateTime tag)
    : FZustand(std::make_shared<std::uint64_t>(ZufallsAnfang)) {
    const double mittag = static_cast<double>(tag) + 0.5;
    FAlteUhr = UhrSetzen([mittag] { return mittag; });
    FAlterZufall = ZufallSetzen([zustand = FZustand](int bereich) {
        // A non-positive range yields 0 without advancing the sequence.
        if (bereich <= 0) return 0;
        // A linear congruential sequence (Knuth's MMIX constants); the high bits are the better ones.
        *zustand = *zustand * 6364136223846793005ULL + 1442695040888963407ULL;
        // Shifting by 33 keeps 31 bits, which fit an int; range 10 yields 0 to 9.
        return static_cast<int>((*zustand >> 33) % static_cast<std::uint64_t>(bereich));
    });
}

TWiederholbarerPlanerLauf::~TWiederholbarerPlanerLauf() {
    UhrSetzen(FAlteUhr);
    ZufallSetzen(FAlterZufall);
}

void TWiederholbarerPlanerLauf::AnfrageBeginnen() const {
    *FZustand = ZufallsAnfang;
}
