#pragma once
// One leg of a chain: how a journey rides one line of a line combination. Rows of the line's plan
// (1-based) and the stops there (first stop-number column). The chaining builds chains of these from the
// line plans; search method A hands over the chain it rode itself, so that its journey is chained first.
#include <cstdint>

struct TKettenGlied {
    std::int32_t Einstieg = 0;
    std::int32_t Ausstieg = 0;
    std::int32_t StartHSt = 0;
    std::int32_t ZielHSt = 0;
    bool operator==(const TKettenGlied&) const = default;
};
