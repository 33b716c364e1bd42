/*
 * Assigns message numbers from a table that lasts for the whole process, keyed by the upper-cased
 * name.
 */
#include "foundation/Fensternachrichten.h"

#include <map>

#include "foundation/text/Zeichenklassen.h"

namespace {

constexpr std::uint32_t ErsteNachricht = 0xC000;

}  // namespace

std::uint32_t RegisterWindowMessage(const std::string& name) {
    static std::map<std::string, std::uint32_t> nachrichten;
    const std::string schluessel = AsciiGrossText(name);
    const auto [eintrag, neu] =
        nachrichten.try_emplace(schluessel, ErsteNachricht + static_cast<std::uint32_t>(nachrichten.size()));
    return eintrag->second;
}
