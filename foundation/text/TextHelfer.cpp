/*
 * Small string utilities. The two replace functions share Ersetzen, which searches in a comparison
 * copy of the text but copies from the original, so replacing without regard to case keeps the
 * original case of the untouched parts.
 */
#include "foundation/text/TextHelfer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "foundation/text/Zeichenklassen.h"

namespace {

// Replaces every occurrence found in `vergleich` (a text of the same length as `text`) in `text`.
std::string Ersetzen(const std::string& text, const std::string& vergleich, const std::string& suche,
                     const std::string& ersatz) {
    if (suche.empty()) return text;
    std::string ergebnis;
    ergebnis.reserve(text.size());
    std::size_t pos = 0;
    while (true) {
        // Searching in vergleich, which never holds the inserted text, keeps replacements from
        // being matched again: TextErsetzen("aaa", "a", "aa") gives "aaaaaa".
        const std::size_t fund = vergleich.find(suche, pos);
        if (fund == std::string::npos) break;
        ergebnis.append(text, pos, fund - pos);
        ergebnis += ersatz;
        pos = fund + suche.size();
    }
    ergebnis.append(text, pos, std::string::npos);
    return ergebnis;
}

}  // namespace

int GanzzahlVergleich(int a, int b) {
    // Computed in 64 bits: GanzzahlVergleich(INT_MIN, 1) is -2147483649 there and is clamped to
    // INT_MIN instead of wrapping to a positive value.
    const std::int64_t differenz = static_cast<std::int64_t>(a) - b;
    return static_cast<int>(std::clamp<std::int64_t>(differenz, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

int ZahlAmEnde(const std::string& text) {
    std::size_t anfang = text.size();
    while (anfang > 0 && IstZiffer(text[anfang - 1])) --anfang;
    if (anfang == text.size()) return -1;
    int zahl = 0;
    const auto [ende, fehler] = std::from_chars(text.data() + anfang, text.data() + text.size(), zahl);
    // from_chars reports out of range for a run such as "99999999999", which then gives -1.
    if (fehler != std::errc() || ende != text.data() + text.size()) return -1;
    return zahl;
}

std::string TextErsetzen(const std::string& text, const std::string& suche, const std::string& ersatz) {
    return Ersetzen(text, text, suche, ersatz);
}

std::string TextErsetzenOhneGrossKlein(const std::string& text, const std::string& suche,
                                       const std::string& ersatz) {
    return Ersetzen(text, AsciiGrossText(text), AsciiGrossText(suche), ersatz);
}

std::string BackslashAnhaengen(const std::string& pfad) {
    if (pfad.empty() || pfad.back() == '\\' || pfad.back() == ':') return pfad;
    return pfad + '\\';
}

std::string TextVorProzent(const std::string& text) {
    return text.substr(0, text.find('%'));
}

std::string ZahlMitNullen(int zahl, int breite) {
    // The absolute value is taken in 64 bits so that INT_MIN has a positive counterpart.
    const std::int64_t betrag = std::llabs(static_cast<std::int64_t>(zahl));
    std::string ziffern = std::to_string(betrag);
    if (breite > 0 && ziffern.size() < static_cast<std::size_t>(breite))
        ziffern.insert(0, static_cast<std::size_t>(breite) - ziffern.size(), '0');
    return zahl < 0 ? "-" + ziffern : ziffern;
}

std::string ZweiStellig(int zahl) {
    const std::string text = std::to_string(zahl);
    // Negative numbers get no padding: -5 gives "-5".
    return (zahl >= 0 && zahl <= 9) ? "0" + text : text;
}

bool IstDHID(const std::string& text) {
    if (text.size() <= 4) return false;
    if (text.front() == ':' || text.back() == ':') return false;
    const std::size_t erster = text.find(':');
    if (erster == std::string::npos) return false;
    const std::size_t letzter = text.rfind(':');
    const auto anzahl = std::count(text.begin(), text.end(), ':');
    if (anzahl < 2 || anzahl > 5) return false;
    // The first and last colon must be at least two apart: "ab::cd" has them at 2 and 3 and is
    // refused.
    return letzter - erster > 1;
}

std::string_view GetrimmtSicht(std::string_view text) {
    std::size_t a = 0, e = text.size();
    while (a < e && static_cast<unsigned char>(text[a]) <= 32) ++a;
    while (e > a && static_cast<unsigned char>(text[e - 1]) <= 32) --e;
    return text.substr(a, e - a);
}

std::string Getrimmt(std::string_view text) { return std::string(GetrimmtSicht(text)); }
