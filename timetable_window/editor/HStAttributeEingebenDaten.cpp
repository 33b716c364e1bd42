/*
 * Applies the stop-attribute dialog's OK input: the parsed footnote replaces the attribute's low
 * 16 bits and the check boxes rewrite the flags word.
 */
#include "timetable_window/editor/HStAttributeEingebenDaten.h"

#include "timetable_window/editor/FussnoteEingabePruefen.h"

TEingabeErgebnis HStAttributeUebernehmen(const THStAttributeEingabe& e, THStAttributeEingebenDaten& daten) {
    int fussnote = 0;
    if (!FussnoteTextLesen(e.Fussnote, "Fußnote", fussnote)) return {false, 1};
    // The high half is kept: 0x12340005 with footnote 7 gives 0x12340007.
    const auto hoch = static_cast<std::uint32_t>(daten.Attribut) & 0xFFFF0000u;
    daten.Attribut = static_cast<std::int32_t>(hoch | static_cast<std::uint32_t>(fussnote));
    daten.Flags = static_cast<std::uint16_t>(AttributBitsSetzen(daten.Flags, HStAttributBits, e.Haken));
    return {true, 0};
}
