#pragma once
// Walking through the lines of a text held in memory.
#include <cstddef>
#include <string_view>

// Calls zeile(text of the line) for every line in order; a line ends at CR LF, LF or CR, and a final
// line break adds no empty line.
template <class F>
void ZeilenDurchgehen(std::string_view text, F&& zeile) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t ende = text.find_first_of("\r\n", pos);
        if (ende == std::string_view::npos) {
            zeile(text.substr(pos));
            return;
        }
        zeile(text.substr(pos, ende - pos));
        pos = ende + (text[ende] == '\r' && ende + 1 < text.size() && text[ende + 1] == '\n' ? 2 : 1);
    }
}
