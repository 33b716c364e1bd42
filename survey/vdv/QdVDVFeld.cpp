/*
 * Reads one field of a `rec` row into a record column of a given type. Feld turns a position
 * outside the data fields, or an empty field, into nothing to read. The whole-number overloads
 * then parse with ZahlLesen against the target type's range and store only on success. The text
 * overload copies the field without going through Feld.
 */
#include "survey/vdv/QdVDVFeld.h"

#include <charconv>
#include <limits>

namespace {

// The field at the position, nullptr when the position gives none or the field is empty.
const std::string* Feld(const TMyStringList& felder, int position) {
    // Example: with Count() 5, positions 1 to 4 are read; 0, -1 and 5 give nullptr.
    if (position <= 0 || position >= felder.Count()) return nullptr;
    const std::string& text = felder[position];
    return text.empty() ? nullptr : &text;
}

// A decimal whole number with an optional sign, nothing else, within [min, max].
bool ZahlLesen(const std::string& text, std::int64_t min, std::int64_t max, std::int64_t& wert) {
    const char* anfang = text.data();
    const char* ende = text.data() + text.size();
    // std::from_chars takes a leading '-' but not a '+', so a '+' is stepped over by hand. "+-5"
    // is refused here, because from_chars would otherwise read the '-' as the sign.
    if (anfang < ende && *anfang == '+') {
        ++anfang;
        if (anfang < ende && *anfang == '-') return false;
    }
    std::int64_t zahl = 0;
    const auto [rest, fehler] = std::from_chars(anfang, ende, zahl);
    // The whole text must be used: "12a" stops at 'a' and fails. A lone "+" leaves no digits and
    // fails. A number beyond the 64-bit range fails with result_out_of_range.
    if (fehler != std::errc() || rest != ende || anfang == ende) return false;
    // Example: "300" read into a byte fails against max 255, and the target keeps its value.
    if (zahl < min || zahl > max) return false;
    wert = zahl;
    return true;
}

template <class T>
bool GanzzahlFeldLesen(const TMyStringList& felder, int position, T& ziel, std::int64_t min,
                       std::int64_t max) {
    const std::string* text = Feld(felder, position);
    // Nothing to read counts as success, so the column keeps its start value.
    if (!text) return true;
    std::int64_t wert = 0;
    if (!ZahlLesen(*text, min, max, wert)) return false;
    ziel = static_cast<T>(wert);
    return true;
}

}  // namespace

bool FeldLesen(const TMyStringList& felder, int position, std::int32_t& ziel) {
    return GanzzahlFeldLesen(felder, position, ziel, std::numeric_limits<std::int32_t>::min(),
                             std::numeric_limits<std::int32_t>::max());
}

bool FeldLesen(const TMyStringList& felder, int position, std::uint8_t& ziel) {
    // The range 0 to 255 refuses negative numbers, so "-1" gives false instead of wrapping to 255.
    return GanzzahlFeldLesen(felder, position, ziel, 0, 255);
}

bool FeldLesen(const TMyStringList& felder, int position, std::int64_t& ziel) {
    return GanzzahlFeldLesen(felder, position, ziel, std::numeric_limits<std::int64_t>::min(),
                             std::numeric_limits<std::int64_t>::max());
}

bool FeldLesen(const TMyStringList& felder, int position, std::string& ziel) {
    if (position > 0 && position < felder.Count()) ziel = felder[position];
    return true;
}
