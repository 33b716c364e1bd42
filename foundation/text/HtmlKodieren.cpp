/*
 * Turns a Windows-1252 text into HTML by looking up each byte in a 256-entry table of named
 * entities that is built once. Bytes without an entry are copied as they are, and each call
 * decides how the blank is written. HtmlAttributKodieren runs the same pass without "&nbsp;" and
 * then swaps each double quote for "&quot;".
 */
#include "foundation/text/HtmlKodieren.h"

#include <array>
#include <utility>

namespace {

// The entity of each Windows-1252 character written as one; nullptr for a character written as it is.
// The blank is not here: it depends on the caller.
const std::array<const char*, 256>& Entitaeten() {
    static const std::array<const char*, 256> tabelle = [] {
        // Value-initialised, so every byte not listed below maps to nullptr and is copied
        // unchanged.
        std::array<const char*, 256> t{};
        const std::pair<unsigned char, const char*> eintraege[] = {
            {'&', "&amp;"},     {'<', "&lt;"},      {'>', "&gt;"},      {0x96, "&ndash;"},
            {0x97, "&mdash;"},  {0xA0, "&nbsp;"},   {0xC4, "&Auml;"},   {0xD6, "&Ouml;"},
            {0xDC, "&Uuml;"},   {0xE4, "&auml;"},   {0xF6, "&ouml;"},   {0xFC, "&uuml;"},
            {0xDF, "&szlig;"},  {0xD8, "&Oslash;"}, {0xF8, "&oslash;"}, {0xE0, "&agrave;"},
            {0xE8, "&egrave;"}, {0xEC, "&igrave;"}, {0xF2, "&ograve;"}, {0xF9, "&ugrave;"},
        };
        for (const auto& [zeichen, entitaet] : eintraege) t[zeichen] = entitaet;
        return t;
    }();
    return tabelle;
}

}  // namespace

std::string HtmlKodieren(const std::string& text, bool leerzeichenAlsNbsp) {
    const std::array<const char*, 256>& entitaeten = Entitaeten();
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (char c : text) {
        if (c == ' ')
            ergebnis += leerzeichenAlsNbsp ? "&nbsp;" : " ";
        else if (const char* entitaet = entitaeten[static_cast<unsigned char>(c)])
            ergebnis += entitaet;
        else
            ergebnis += c;
    }
    return ergebnis;
}

std::string HtmlAttributKodieren(const std::string& text) {
    std::string ergebnis;
    // Quotes can be replaced after encoding because no entity in the table contains one.
    for (char c : HtmlKodieren(text, false)) {
        if (c == '"')
            ergebnis += "&quot;";
        else
            ergebnis += c;
    }
    return ergebnis;
}
