// Texts of the console tools in the terminal's character set: UTF-8 unless the locale names a Latin-1
// set, so that "Dateilänge" reads as such and never as a replacement character.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/system/KonsolenText.h"

namespace {

// Sets the locale variables for the time of a test and restores them.
class LocaleSetzen {
public:
    // Saves each of LC_ALL, LC_CTYPE and LANG, or that it was unset, then unsets all three; a null
    // argument leaves that variable unset, so only the given ones decide the character set.
    LocaleSetzen(const char* lcAll, const char* lang) {
        for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
            const char* wert = std::getenv(name);
            alt_.emplace_back(name, wert ? std::optional<std::string>(wert) : std::nullopt);
            ::unsetenv(name);
        }
        if (lcAll) ::setenv("LC_ALL", lcAll, 1);
        if (lang) ::setenv("LANG", lang, 1);
    }
    // Puts back every saved value and unsets those that had none, so later tests see the
    // environment as before.
    ~LocaleSetzen() {
        for (const auto& [name, wert] : alt_) {
            if (wert)
                ::setenv(name, wert->c_str(), 1);
            else
                ::unsetenv(name);
        }
    }

private:
    // The names are string literals, so the pointers stay valid for the whole run.
    std::vector<std::pair<const char*, std::optional<std::string>>> alt_;
};

}  // namespace

TEST(KonsolenText, ZeichensatzAusDemLocale) {
    struct Fall {
        const char* locale;
        TKonsolenZeichensatz satz;
    };
    // Spellings with and without dash and in either case count alike; "@euro" alone means Latin-1,
    // but a UTF-8 character set wins over "@euro"; "C", "POSIX" and an empty name give UTF-8.
    const Fall faelle[] = {
        {"de_DE.UTF-8", TKonsolenZeichensatz::Utf8},
        {"de_DE.utf8", TKonsolenZeichensatz::Utf8},
        {"C", TKonsolenZeichensatz::Utf8},
        {"POSIX", TKonsolenZeichensatz::Utf8},
        {"C.UTF-8", TKonsolenZeichensatz::Utf8},
        {"", TKonsolenZeichensatz::Utf8},
        {"de_DE.ISO-8859-1", TKonsolenZeichensatz::Latin1},
        {"de_DE.iso88591", TKonsolenZeichensatz::Latin1},
        {"de_DE@euro", TKonsolenZeichensatz::Latin1},
        {"de_DE.ISO-8859-15@euro", TKonsolenZeichensatz::Latin1},
        {"de_DE.CP1252", TKonsolenZeichensatz::Latin1},
        {"de_DE.UTF-8@euro", TKonsolenZeichensatz::Utf8},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(KonsolenZeichensatz(fall.locale), fall.satz) << fall.locale;
}

TEST(KonsolenText, DeutscheTexteImZeichensatzDesTerminals) {
    const std::string text = "Gesamtfahrplanindex defekt (Dateilänge 12)";
    {
        LocaleSetzen locale(nullptr, "de_DE.UTF-8");
        // Under UTF-8 the ä becomes its two bytes C3 A4.
        EXPECT_EQ(KonsolenText(text), "Gesamtfahrplanindex defekt (Dateil\xC3\xA4nge 12)");
    }
    {
        // LC_ALL wins over LANG.
        LocaleSetzen locale("de_DE.ISO-8859-1", "de_DE.UTF-8");
        // Under Latin-1 the text comes back byte for byte.
        EXPECT_EQ(KonsolenText(text), text);
    }
    {
        // "C" counts as UTF-8 too, so the ä is converted as well.
        LocaleSetzen locale(nullptr, "C");
        EXPECT_EQ(KonsolenText(text), "Gesamtfahrplanindex defekt (Dateil\xC3\xA4nge 12)");
    }
    {
        // With no locale variable at all the default is UTF-8: the euro sign comes out as E2 82
        // AC.
        LocaleSetzen locale(nullptr, nullptr);
        EXPECT_EQ(KonsolenText("€"), "\xE2\x82\xAC");
    }
}
