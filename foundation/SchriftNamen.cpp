#include "foundation/SchriftNamen.h"

#include <array>
#include <string_view>

#include "foundation/Text1252.h"

namespace {

struct TSchriftErsatz {
    std::string_view Windows;
    const char16_t* Hier;
};

// The Windows fonts that printouts and windows name, and their metric-compatible stand-ins.
constexpr std::array<TSchriftErsatz, 3> kErsatz = {{
    {"Arial", u"Liberation Sans"},
    {"Times New Roman", u"Liberation Serif"},
    {"Courier New", u"Liberation Mono"},
}};

bool GleichOhneGrossKlein(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

QString QtSchriftName(const std::string& name) {
    for (const auto& e : kErsatz)
        if (GleichOhneGrossKlein(name, e.Windows)) return QString::fromUtf16(e.Hier);
    return AnsiZuQString(name);
}
