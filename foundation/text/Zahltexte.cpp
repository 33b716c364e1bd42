/*
 * Converts between numbers and German number texts with std::to_chars and std::from_chars, which
 * work with '.' whatever the locale. When writing, the point is swapped for
 * ProgrammFormat().DezimalTrenner; when reading, the separator is swapped back to '.'.
 * GleitkommazahlLesen checks the text's shape with IstDezimalzahl before it parses.
 */
#include "foundation/text/Zahltexte.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "foundation/text/Formateinstellungen.h"
#include "foundation/text/Zeichenklassen.h"

std::string GleitkommaZuText(double wert, int stellen, bool nullenBehalten) {
    // Counts outside the range are held at the ends: 25 becomes 18, and -1 becomes 0.
    stellen = std::clamp(stellen, 0, 18);
    // to_chars writes the exact value independently of the locale; 330 characters hold any double.
    char puffer[400];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, stellen);
    if (fehler != std::errc()) return {};
    std::string text(puffer, ende);
    // A value that rounds to zero shows no sign.
    if (!text.empty() && text.front() == '-' &&
        std::none_of(text.begin() + 1, text.end(), [](char c) { return c >= '1' && c <= '9'; }))
        text.erase(0, 1);
    const std::size_t punkt = text.find('.');
    // No point appears with 0 decimals, nor for infinity or NaN, so such texts come back without
    // conversion.
    if (punkt == std::string::npos) return text;
    text[punkt] = ProgrammFormat().DezimalTrenner;
    if (!nullenBehalten)
        while (text.size() - punkt - 1 > 2 && text.back() == '0') text.pop_back();
    return text;
}

std::string GleitkommaZuText2(double wert) {
    return GleitkommaZuText(wert, 2, false);
}

std::string ZahlAllgemeinText(double wert) {
    // These are handled first because to_chars would write lower-case "nan" and "inf".
    if (std::isnan(wert)) return "NAN";
    if (std::isinf(wert)) return wert < 0 ? "-INF" : "INF";
    char puffer[64];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::general, 15);
    if (fehler != std::errc()) return {};
    std::string text(puffer, ende);
    // "1.5e+20" becomes "1,5E20", "1e-05" becomes "1E-5".
    const std::size_t e = text.find('e');
    if (e != std::string::npos) {
        std::string exponent = text.substr(e + 1);
        const bool negativ = !exponent.empty() && exponent.front() == '-';
        if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-')) exponent.erase(0, 1);
        // Leading zeros are dropped but the last character always stays: "05" becomes "5", and an
        // all-zero exponent keeps one "0".
        exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
        text = text.substr(0, e) + "E" + (negativ ? "-" : "") + exponent;
    }
    const std::size_t punkt = text.find('.');
    if (punkt != std::string::npos) text[punkt] = ProgrammFormat().DezimalTrenner;
    return text;
}

bool GanzeZahlLesen(const std::string& text, int& zahl) {
    // Only leading blanks are skipped; a trailing blank fails the digit check below.
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string::npos) return false;
    bool negativ = false;
    if (text[pos] == '+' || text[pos] == '-') {
        negativ = text[pos] == '-';
        ++pos;
    }
    // A sign with no digits after it, such as "-", is refused here.
    if (pos == text.size() ||
        !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(pos), text.end(), IstZiffer))
        return false;
    // Read with the sign so that the smallest 32-bit value fits.
    const std::string ziffern = (negativ ? "-" : "") + text.substr(pos);
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert);
    // Values out of range are refused: "2147483648" fails while "-2147483648" is read.
    if (fehler != std::errc() || ende != ziffern.data() + ziffern.size()) return false;
    zahl = wert;
    return true;
}

namespace {

// Skips an optional sign at position i.
void VorzeichenUeberspringen(std::string_view text, std::size_t& i) {
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
}

// Skips the digits at position i; answers how many.
std::size_t ZiffernUeberspringen(std::string_view text, std::size_t& i) {
    const std::size_t anfang = i;
    while (i < text.size() && IstZiffer(text[i])) ++i;
    return i - anfang;
}

}  // namespace

bool IstDezimalzahl(std::string_view text, char trenner) {
    std::size_t i = 0;
    VorzeichenUeberspringen(text, i);
    std::size_t ziffern = ZiffernUeberspringen(text, i);
    if (i < text.size() && text[i] == trenner) {
        ++i;
        ziffern += ZiffernUeberspringen(text, i);
    }
    // Digits on either side of the separator count together, so ",5" and "5," pass but "," alone
    // does not.
    if (ziffern == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        VorzeichenUeberspringen(text, i);
        if (ZiffernUeberspringen(text, i) == 0) return false;
    }
    return i == text.size();
}

bool GleitkommazahlLesen(const std::string& text, double& zahl) {
    const std::size_t anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) return false;
    const std::size_t letztes = text.find_last_not_of(' ');
    std::string kern = text.substr(anfang, letztes - anfang + 1);
    const char trenner = ProgrammFormat().DezimalTrenner;
    if (!IstDezimalzahl(kern, trenner)) return false;
    const std::size_t komma = kern.find(trenner);
    // from_chars reads only '.', so it replaces the single separator that IstDezimalzahl allowed.
    if (komma != std::string::npos) kern[komma] = '.';

    const bool negativ = kern[0] == '-';
    // The sign is stripped here and applied afterwards because from_chars does not accept a
    // leading '+'.
    const std::size_t start = (kern[0] == '+' || kern[0] == '-') ? 1 : 0;
    double wert = 0;
    const auto [ende, fehler] =
        std::from_chars(kern.data() + start, kern.data() + kern.size(), wert, std::chars_format::general);
    // An exponent such as "1E999" is out of range for a double and ends here with false.
    if (fehler != std::errc() || ende != kern.data() + kern.size() || !std::isfinite(wert)) return false;
    zahl = negativ ? -wert : wert;
    return true;
}
