#pragma once
// Swapping the contents of two memory blocks of one size.
#include <cstddef>

// Swaps the bytes of the two blocks through a temporary buffer (the blocks may overlap).
void SpeicherTauschen(void* a, void* b, std::size_t groesse);
