/*
 * Strips marker characters or rail prefixes from stop names and classifies a name by its first
 * character. Both functions look only at the leading characters.
 */
#include "timetable/grund/HaltestellenName.h"

#include "foundation/text/Zeichenklassen.h"

namespace {

bool BeginntMitBahnhof(const std::string& name) {
    // A name of exactly four characters, such as "Bf. " alone, is not treated as prefixed, so this
    // branch never returns an empty name.
    if (name.size() <= 4) return false;
    return AsciiGross(name[0]) == 'B' && AsciiGross(name[1]) == 'F' && name[2] == '.' && name[3] == ' ';
}

}  // namespace

std::string HaltestellenNameBereinigen(const std::string& name, int modus) {
    if (modus == 1) {
        if (!name.empty()) {
            switch (name[0]) {
                case '!':
                case '*':
                case '@':
                case '^':
                case '|':
                    return name.substr(1);
                default:
                    break;
            }
        }
        return name;
    }
    if (modus == 2) {
        if (BeginntMitBahnhof(name)) return name.substr(4);
        std::string::size_type anfang = 0;
        // Each pass skips one capital and its hyphen: "U-S-Nordstadt" loses "U-", then "S-". A
        // name made only of such prefixes gives an empty string.
        while (name.size() - anfang >= 2 && name[anfang + 1] == '-' && name[anfang] >= 'A' &&
               name[anfang] <= 'Z')
            anfang += 2;
        return name.substr(anfang);
    }
    return name;
}

int HaltestellenNamenArt(const std::string& name) {
    if (name.empty()) return 2;
    switch (name[0]) {
        case '!':
        case '?':
            return 2;
        case '*':
            return 4;
        case '@':
            return 1;
        case '^':
            return 3;
        default:
            return 0;
    }
}
