#pragma once
// The attributes of one trip as the dialog "Fahrtattribute" edits them: the trip's attribute record
// (mode, line, train or trip number, course or duty, capacity, attribute footnote FA) and the bits of its
// flag byte that the dialog offers; "Nächste" lets the caller step on to the next trip.
//
// Focus codes: 1 mode, 2 line, 3 train or trip number, 4 course or duty, 5 capacity, 6 FA footnote,
// 7 to 12 the check boxes in the order of FahrtAttributBits.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "timetable/plaene/LinienPlanAttribute.h"
#include "timetable_window/editor/AttributBit.h"
#include "timetable_window/editor/EingabeErgebnis.h"

class TFahrtAttributeEingebenDaten {
public:
    TFahrtAttributeEingebenDaten() { Clear(); }
    void Clear() {
        Naechste = false;
        FahrtNr = 0;
        Attribut = TFahrtattribut();
        Flags = 0;
    }
    void Assign(const TFahrtAttributeEingebenDaten& quelle) { *this = quelle; }
    bool operator==(const TFahrtAttributeEingebenDaten&) const = default;

    bool Naechste = false;    // "&Nächste" true, "OK" false
    int FahrtNr = 0;          // the trip, shown in the label
    TFahrtattribut Attribut;  // the trip's attribute record
    std::uint32_t Flags =
        0;  // the plan's flag byte of the trip (bits the dialog does not offer pass through)
};

// The check boxes of the trip flags in their order on the dialog.
inline constexpr std::array<TAttributBit, 6> FahrtAttributBits = {{
    {1, "CheckBoxFahrtDeaktiviert", "Fahrt &deaktiviert", true},
    {2, "CheckBoxHStPlanDeak", "Für Aus&hang gesperrt", true},
    {4, "CheckBoxISAExportDeak", "Für ISA-Export gesperrt", true},
    {8, "CheckBoxISAPseudo", "ISA-&Pseudofahrt", true},
    {64, "CheckBoxAST", "&AST-Fahrt", true},
    {128, "CheckBoxNiederflur", "N&iederflurfahrzeug", true},
}};

// What the dialog's controls hold on OK.
struct TFahrtAttributeEingabe {
    std::optional<int> VMittel;  // the selected mode, none when no item is selected
    std::string Linie;
    std::string Zug;
    std::string Kurs;
    int Kapazitat = 0;
    std::string FussnoteFA;
    std::array<bool, FahrtAttributBits.size()> Haken{};
};

// The checks of OK in order, each refusal after its box: a mode must be selected ("Es ist kein gültiges
// #BBBVerkehrsmittel#bbb gewählt."); a non-empty FA field must be a whole number ("Fußnote") within the
// footnote range 0 to 32767 of its 16-bit field (" ist keine gültige Fußnote."). Then the record takes
// the mode, the texts trimmed of blanks and cut to 5, 10 and 10 characters, the capacity and the FA
// footnote (0 when empty), and the flag bits of the check boxes.
TEingabeErgebnis FahrtAttributeUebernehmen(const TFahrtAttributeEingabe& eingabe,
                                          TFahrtAttributeEingebenDaten& daten);
