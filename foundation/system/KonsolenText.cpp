/*
 * Chooses the terminal's character set from the locale variables, passing Windows-1252 system
 * texts through unchanged for a Latin-1 terminal and converting them to UTF-8 otherwise.
 */
#include "foundation/system/KonsolenText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "foundation/system/Text1252.h"

TKonsolenZeichensatz KonsolenZeichensatz(std::string_view locale) {
    std::string satz;
    if (const auto punkt = locale.find('.'); punkt != std::string_view::npos) {
        // The part after the dot up to any '@', lowercased and without punctuation:
        // "de_DE.ISO-8859-15@euro" gives "iso885915", Latin1; "de_DE.UTF-8" gives "utf8", Utf8.
        for (const char c : locale.substr(punkt + 1, locale.find('@', punkt) - punkt - 1))
            if (std::isalnum(static_cast<unsigned char>(c)))
                satz.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    } else if (locale.find("@euro") != std::string_view::npos) {
        satz = "iso885915";
    }
    const char* const latin1[] = {"iso88591", "iso885915", "latin1", "latin9", "cp1252", "windows1252"};
    return std::ranges::find(latin1, satz) != std::end(latin1) ? TKonsolenZeichensatz::Latin1
                                                               : TKonsolenZeichensatz::Utf8;
}

TKonsolenZeichensatz KonsolenZeichensatz() {
    // The first non-empty variable decides, even when its value names no known set.
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (const char* wert = std::getenv(name); wert != nullptr && *wert != '\0')
            return KonsolenZeichensatz(wert);
    return TKonsolenZeichensatz::Utf8;
}

std::string KonsolenText(std::string_view text) {
    return KonsolenZeichensatz() == TKonsolenZeichensatz::Latin1 ? std::string(text) : AnsiZuUtf8(text);
}

void KonsolenZeileAusgeben(std::string_view text, bool fehlerKanal) {
    // stdout is flushed first, so text written to both streams keeps its order on a shared
    // terminal.
    if (fehlerKanal) std::fflush(stdout);
    std::FILE* kanal = fehlerKanal ? stderr : stdout;
    const std::string ausgabe = KonsolenText(text);
    std::fwrite(ausgabe.data(), 1, ausgabe.size(), kanal);
    std::fputc('\n', kanal);
}
