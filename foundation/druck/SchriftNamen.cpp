/*
 * Maps the fixed font names in kErsatz to the installed faces that stand in for them, and lists
 * the fonts a user can pick. Every name comparison goes through GleichOhneGrossKlein, so lookup,
 * listing and position search all ignore ASCII letter case. The font database is queried only
 * while a QGuiApplication exists.
 */
#include "foundation/druck/SchriftNamen.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <algorithm>
#include <array>
#include <string_view>

#include "foundation/system/Text1252.h"
#include "foundation/text/Zeichenklassen.h"

namespace {

struct TSchriftErsatz {
    std::string_view Name;
    std::string_view Hier;
};

// The fonts that settings, printouts and windows name, and their stand-ins: the metric-compatible Liberation
// fonts where there is one, the DejaVu fonts for the sans-serif screen and narrow fonts, and the program's
// own marks font for the symbol font.
constexpr std::array<TSchriftErsatz, 9> kErsatz = {{
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Arial Narrow", "DejaVu Sans Condensed"},
    {"Nina", "DejaVu Sans Condensed"},
    {"Verdana", "DejaVu Sans"},
    {"MS Sans Serif", "DejaVu Sans"},
    {"Minion Web", "Liberation Serif"},
    {"Wingdings", ZeichenSchriftName},
}};

QString Familie(std::string_view s) {
    return AnsiZuQString(std::string(s));
}

// Names are equal only at equal length, with each character pair compared after AsciiGross, so
// "ARIAL" matches "Arial" but "Arial " does not.
bool GleichOhneGrossKlein(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, AsciiGross, AsciiGross);
}

}  // namespace

QString QtSchriftName(const std::string& name) {
    for (const auto& e : kErsatz)
        if (GleichOhneGrossKlein(name, e.Name)) return Familie(e.Hier);
    return AnsiZuQString(name);
}

bool SchriftVorhanden(const std::string& name) {
    // QFontDatabase needs a GUI application, so under a plain QCoreApplication, or with none,
    // every name counts as not installed.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    return QFontDatabase::hasFamily(QtSchriftName(name));
}

std::vector<std::string> AngeboteneSchriften() {
    std::vector<std::string> liste;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return liste;
    const QStringList familien = QFontDatabase::families();
    for (const QString& familie : familien) liste.push_back(QStringZuAnsi(familie));
    for (const auto& e : kErsatz)
        if (familien.contains(Familie(e.Hier), Qt::CaseInsensitive)) liste.emplace_back(e.Name);
    std::ranges::sort(liste, [](const std::string& a, const std::string& b) {
        return std::ranges::lexicographical_compare(a, b, {}, AsciiGross, AsciiGross);
    });
    // unique only removes neighbours, which is why the case-insensitive sort comes first; a name
    // found both as an installed family and as a replaced name is kept once.
    const auto doppelt = std::ranges::unique(liste, GleichOhneGrossKlein);
    liste.erase(doppelt.begin(), doppelt.end());
    return liste;
}

int SchriftPosition(const std::vector<std::string>& liste, const std::string& name) {
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (GleichOhneGrossKlein(liste[i], name)) return static_cast<int>(i);
    return -1;
}
