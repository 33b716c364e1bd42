#include "foundation/zeit/Uhrzeit.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "foundation/system/Fehler.h"
#include "foundation/system/Runden.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/text/Zeichenklassen.h"

namespace {

// Reads a decimal number with "." as decimal point (blanks around it and a sign allowed).
bool PunktZahlLesen(const std::string& text, double& wert) {
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string::npos) return false;
    const std::size_t letztes = text.find_last_not_of(' ');
    bool negativ = false;
    if (text[pos] == '+' || text[pos] == '-') {
        negativ = text[pos] == '-';
        ++pos;
    }
    // Only digits, one point and an exponent: no "inf", "nan" or hexadecimal forms.
    const char* anfang = text.data() + pos;
    const char* ende = text.data() + letztes + 1;
    if (anfang == ende || !(IstZiffer(*anfang) || *anfang == '.')) return false;
    const auto [stop, fehler] = std::from_chars(anfang, ende, wert, std::chars_format::general);
    if (fehler != std::errc() || stop != ende || !std::isfinite(wert)) return false;
    if (negativ) wert = -wert;
    return true;
}

// The text of an hhmm value: sign, hours, separator, two-digit minutes.
std::string HHMMText(int hhmm, char trenner) {
    const std::int64_t betrag = std::llabs(static_cast<std::int64_t>(hhmm));
    const std::string text =
        std::to_string(betrag / 100) + trenner + ZweiStellig(static_cast<int>(betrag % 100));
    return hhmm < 0 ? "-" + text : text;
}

}  // namespace

int HHMMZuMinuten(int hhmm) {
    return (hhmm / 100) * 60 + hhmm % 100;
}

// Very large values wrap around like 32-bit arithmetic instead of overflowing.
int MinutenZuHHMM(int minuten) {
    return static_cast<int>((static_cast<std::int64_t>(minuten) / 60) * 100 + minuten % 60);
}

int HHMMDifferenz(int a, int b) {
    return MinutenZuHHMM(static_cast<int>(static_cast<std::int64_t>(HHMMZuMinuten(a)) - HHMMZuMinuten(b)));
}

int HHMMSumme(int a, int b) {
    return MinutenZuHHMM(static_cast<int>(static_cast<std::int64_t>(HHMMZuMinuten(a)) + HHMMZuMinuten(b)));
}

namespace {

// The digits of a time text as hours and minutes: one or two digits are whole hours ("00" appended);
// hours, minutes and seconds with separators lose the seconds.
std::string UhrzeitZiffern(const std::string& text) {
    std::string ziffern;
    for (char c : text)
        if (IstZiffer(c)) ziffern += c;
    if (ziffern.empty()) return ziffern;
    if (ziffern.size() <= 2) {
        ziffern += "00";
    } else if (ziffern.size() >= 5) {
        const std::size_t n = text.size();
        if (ziffern.size() + 2 == n && !IstZiffer(text[n - 3]) && !IstZiffer(text[n - 6]))
            ziffern.resize(ziffern.size() - 2);
    }
    return ziffern;
}

bool IstDezimalstunden(const std::string& text) {
    const std::size_t komma = text.find(',');
    return komma != std::string::npos && komma + 1 < text.size();
}

}  // namespace

bool UhrzeitMinutenUeber59(const std::string& text) {
    if (IstDezimalstunden(text)) return false;
    const std::string ziffern = UhrzeitZiffern(text);
    return ziffern.size() >= 2 && (ziffern[ziffern.size() - 2] - '0') >= 6;
}

int UhrzeitLesen(const std::string& text, int& fehler) {
    fehler = UhrzeitOk;

    // Decimal hours: a comma that is not the last character.
    if (IstDezimalstunden(text)) {
        const std::size_t komma = text.find(',');
        std::string punktText = text;
        punktText[komma] = '.';
        double wert = 0;
        if (!PunktZahlLesen(punktText, wert)) {
            fehler = UhrzeitFalscheDezimalzahl;
            return 0;
        }
        const double v = std::fabs(wert);
        const double stunden = std::trunc(v);
        const std::int64_t hhmm = Runden(stunden * 100.0 + (v - stunden) * 60.0);
        if (hhmm > std::numeric_limits<int>::max()) {
            fehler = UhrzeitFalscheDezimalzahl;
            return 0;
        }
        return static_cast<int>(hhmm);
    }

    const std::string ziffern = UhrzeitZiffern(text);
    if (ziffern.empty()) {
        fehler = UhrzeitOhneZiffern;
        return 0;
    }
    int hhmm = 0;
    const auto [stop, ergebnis] = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), hhmm);
    if (ergebnis != std::errc() || stop != ziffern.data() + ziffern.size())
        throw EConvertError("'" + ziffern + "' ist kein gültiger ganzzahliger Wert.");
    if (hhmm % 100 >= 60) {
        // The surplus minutes carry into the hours (1275 gives 1315).
        if (hhmm > std::numeric_limits<int>::max() - 40)
            throw EConvertError("'" + ziffern + "' ist kein gültiger ganzzahliger Wert.");
        hhmm += 40;
    }
    return hhmm;
}

int UhrzeitLesenDef(const std::string& text, int vorgabe) {
    int fehler = UhrzeitOk;
    const int hhmm = UhrzeitLesen(text, fehler);
    return fehler == UhrzeitOk ? hhmm : vorgabe;
}

std::string HHMMZuPunktText(int hhmm) {
    return HHMMText(hhmm, '.');
}

std::string HHMMZuText(int hhmm) {
    return HHMMText(hhmm, ':');
}

int ZeitZuHHMM(TDateTime zeit) {
    int stunde = 0, minute = 0, sekunde = 0, ms = 0;
    ZeitZerlegen(zeit, stunde, minute, sekunde, ms);
    return stunde * 100 + minute;
}

int DatumZeitZuHHMM(TDateTime zeit) {
    const double ganz = std::isfinite(zeit) ? std::trunc(zeit) : 0.0;
    // The whole days as a 16-bit unsigned number.
    const auto tage = static_cast<std::uint16_t>(static_cast<std::int64_t>(std::fmod(ganz, 65536.0)));
    return static_cast<int>(tage) * 2400 + ZeitZuHHMM(zeit);
}

TDateTime HHMMZuZeit(int hhmm) {
    if (hhmm >= 2400) hhmm %= 2400;
    if (hhmm < 0) throw EConvertError("Ungültiges Argument für Zeitkodierung");
    return ZeitKodieren(hhmm / 100, hhmm % 100);
}
