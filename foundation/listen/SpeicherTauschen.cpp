/*
 * Swaps two blocks byte-wise through a heap buffer.
 */
#include "foundation/listen/SpeicherTauschen.h"

#include <cstring>
#include <vector>

void SpeicherTauschen(void* a, void* b, std::size_t groesse) {
    // Zero size or one same block: nothing to swap, nothing allocated.
    if (groesse == 0 || a == b) return;
    std::vector<unsigned char> puffer(groesse);
    std::memcpy(puffer.data(), a, groesse);
    std::memmove(a, b, groesse);
    std::memcpy(b, puffer.data(), groesse);
}
