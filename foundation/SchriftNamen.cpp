#include "foundation/SchriftNamen.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "foundation/Text1252.h"
#include "foundation/Zeichenklassen.h"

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
    return std::ranges::equal(a, b, {}, AsciiGross, AsciiGross);
}

}  // namespace

QString QtSchriftName(const std::string& name) {
    for (const auto& e : kErsatz)
        if (GleichOhneGrossKlein(name, e.Windows)) return QString::fromUtf16(e.Hier);
    return AnsiZuQString(name);
}
