#pragma once
// The one rounding rule of the system: a real number becomes an integer by rounding to the nearest
// integer, halves going to the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2).
#include <cmath>
#include <cstdint>
#include <limits>

// Rounds half to even, independently of the floating-point environment. Not-a-number gives 0; values
// beyond the 64-bit range saturate at its ends.
inline std::int64_t Runden(double x) {
    if (std::isnan(x)) return 0;
    double ganz = std::floor(x);
    const double rest = x - ganz;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(ganz, 2.0) != 0.0)) ganz += 1.0;
    if (ganz >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    if (ganz <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(ganz);
}

// Runden for values that fit an int (screen and device coordinates).
inline int RundenInt(double x) { return static_cast<int>(Runden(x)); }
