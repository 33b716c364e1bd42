#include "foundation/SchriftNamen.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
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
    // Compares element by element after AsciiGross on both sides, so the lengths must match as
    // well; "arial" equals "Arial", but "Arial " does not.
    return std::ranges::equal(a, b, {}, AsciiGross, AsciiGross);
}

}  // namespace

QString QtSchriftName(const std::string& name) {
    for (const auto& e : kErsatz)
        if (GleichOhneGrossKlein(name, e.Windows)) return QString::fromUtf16(e.Hier);
    return AnsiZuQString(name);
}

std::vector<std::string> AngeboteneSchriften() {
    std::vector<std::string> liste;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return liste;
    const QStringList familien = QFontDatabase::families();
    for (const QString& familie : familien) liste.push_back(QStringZuAnsi(familie));
    for (const auto& e : kErsatz)
        if (familien.contains(QString::fromUtf16(e.Hier), Qt::CaseInsensitive)) liste.emplace_back(e.Windows);
    // Sorting without regard to case puts "Arial" and "arial" next to each other, which the unique
    // step below needs, since it only drops neighbours; of such a pair one survives.
    std::ranges::sort(liste, [](const std::string& a, const std::string& b) {
        return std::ranges::lexicographical_compare(a, b, {}, AsciiGross, AsciiGross);
    });
    const auto doppelt = std::ranges::unique(liste, GleichOhneGrossKlein);
    liste.erase(doppelt.begin(), doppelt.end());
    return liste;
}

int SchriftPosition(const std::vector<std::string>& liste, const std::string& name) {
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (GleichOhneGrossKlein(liste[i], name)) return static_cast<int>(i);
    return -1;
}
