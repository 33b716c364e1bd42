#pragma once
// The attributes of one stop row as the dialog "Haltestellenattribute" edits them: the row's footnote
// (the low 16 bits of its row attribute; the high 16 bits pass through) and its flags word; "Nächste"
// lets the caller step on to the next row.
//
// Focus codes: 1 footnote, 2 "Doppelter Ringabschnitt".
#include <array>
#include <cstdint>
#include <string>

#include "timetable_window/editor/AttributBit.h"
#include "timetable_window/editor/EingabeErgebnis.h"

class THStAttributeEingebenDaten {
public:
    THStAttributeEingebenDaten() { Clear(); }
    void Clear() {
        Naechste = false;
        Zeile = 0;
        HStName.clear();
        Attribut = 0;
        Flags = 0;
    }
    void Assign(const THStAttributeEingebenDaten& quelle) { *this = quelle; }
    bool operator==(const THStAttributeEingebenDaten&) const = default;

    bool Naechste = false;      // "N&ächste" true, "OK" false
    int Zeile = 0;              // the row, shown in the label
    std::string HStName;        // the row's stop, shown in the label
    std::int32_t Attribut = 0;  // the row attribute: low 16 bits the row's footnote
    std::uint16_t Flags = 0;    // the row's flags word
};

// The sixteen check boxes of the flags word, bit 0 first. Connection row, "Nicht sortiert" and the four
// pole bits are shown but cannot be changed here.
inline constexpr std::array<TAttributBit, 16> HStAttributBits = {{
    {1, "CheckBoxDoppRingAbschn", "Doppelter Ringabschnitt", true},
    {2, "CheckBoxBedarfshaltestelle", "Bedarfshaltestelle", true},
    {4, "CheckBoxAnschlZeile", "Anschlusszeile", false},
    {8, "CheckBoxFett", "Fett drucken", true},
    {16, "CheckBoxNichtSortiert", "Nicht sortiert", false},
    {32, "CheckBoxBarrierefrei", "Barrierefrei", true},
    {64, "CheckBoxNurAussteigen", "Nur zum Aussteigen", true},
    {128, "CheckBoxNurEinsteigen", "Nur zum Einsteigen", true},
    {256, "CheckBoxZwischenzielFahrt", "Zwischenziel (Fahrt)", true},
    {512, "CheckBoxMast1", "Mast Bit 1", false},
    {1024, "CheckBoxMast2", "Mast Bit 2", false},
    {2048, "CheckBoxMast3", "Mast Bit 3", false},
    {4096, "CheckBoxMast4", "Mast Bit 4", false},
    {8192, "CheckBoxMastIstAbBereich", "Mast ist Abfahrtsbereich", true},
    {16384, "CheckBoxHStPlanDeak", "Für Aus&hang deaktiviert", true},
    {32768, "CheckBoxZwischenzielLinie", "Zwischenziel (Linie)", true},
}};

// The row's footnote: the low 16 bits of the row attribute.
constexpr int HStFussnote(std::int32_t attribut) {
    return static_cast<int>(static_cast<std::uint32_t>(attribut) & 0xFFFFu);
}

// What the dialog's controls hold on OK.
struct THStAttributeEingabe {
    std::string Fussnote;
    std::array<bool, HStAttributBits.size()> Haken{};
};

// The checks of OK: a non-empty footnote must be a whole number ("Fußnote") within 0 to 32767 (each
// refusal after its box); empty means 0. Then the footnote goes into the low 16 bits of the row
// attribute and every check box sets or clears its bit.
TEingabeErgebnis HStAttributeUebernehmen(const THStAttributeEingabe& eingabe,
                                        THStAttributeEingebenDaten& daten);
