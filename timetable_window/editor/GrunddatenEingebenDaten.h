#pragma once
// The basic data of a line timetable as the dialog "Fahrplandaten" edits them: line, traffic day,
// validity period, line footnote, external line, mode of transport, line symbol with its colours and
// special symbol, route texts and line aliases; the lists the dialog offers; and the checks of its OK
// button with their messages.
//
// Focus codes name the fields (the timetable window passes the code of the field changed last): 1 line,
// 2 traffic day, 3 validity period, 4 footnote, 5 external line, 6 mode, 7 symbol form, 8 colour,
// 9 second colour, 10 special symbol, 11 aliases, 12 route text, 13 short route text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "timetable_window/editor/EingabeErgebnis.h"

class TErweiterteEinstellungen;
class TLinienPlan;

class TGrunddatenEingebenDaten {
public:
    TGrunddatenEingebenDaten() { Clear(); }

    // Every field to its default: texts empty, numbers 0, symbol form 2, special symbol -1.
    void Clear();
    void Assign(const TGrunddatenEingebenDaten& quelle) { *this = quelle; }
    bool operator==(const TGrunddatenEingebenDaten&) const = default;

    std::string Linie;             // line name with direction letter
    std::int32_t VTag = 0;         // traffic-day type
    std::string Geltungszeit;      // validity-period text
    std::int32_t LinFussnote = 0;  // footnote of the whole line
    std::string ExtLinie;          // line name shown to passengers; empty: the line without direction
    std::uint8_t VMittel = 0;      // mode of transport 0..14
    std::int32_t Form = 2;         // symbol form
    std::int32_t Farbe = 0;
    std::int32_t Farbe2 = 0;
    std::int32_t SpecSymbol = -1;  // special-character number, -1 none
    std::string Verlauf;           // route text
    std::string Kurzverlauf;       // a short route text of its own, empty when derived
    std::string AliasLinien;
};

// The header of the plan; the external line empty when it equals the line without direction letter.
TGrunddatenEingebenDaten GrunddatenAusPlan(const TLinienPlan& plan);

// Focus codes of the fields.
enum TGrunddatenFeld : int {
    gfKeines = 0,
    gfLinie = 1,
    gfVTag = 2,
    gfGeltungszeit = 3,
    gfFussnote = 4,
    gfExtLinie = 5,
    gfVMittel = 6,
    gfForm = 7,
    gfFarbe = 8,
    gfFarbe2 = 9,
    gfSpecSymbol = 10,
    gfAliasLinien = 11,
    gfVerlauf = 12,
    gfKurzverlauf = 13,
};

// An item of a fixed list: the number it stands for and its text.
struct TNummerEintrag {
    int Nummer = 0;
    std::string Text;
    bool operator==(const TNummerEintrag&) const = default;
};

// The traffic days on offer: "%d: %s" for the types 1, 2 and 3 with their names from the settings
// (defaults without settings), then "8: RUR-Tarifdaten".
std::vector<TNummerEintrag> GrunddatenVerkehrstage(const TErweiterteEinstellungen* einstellungen);
// The 15 modes of transport 0..14 by their names (0 empty).
std::vector<TNummerEintrag> GrunddatenVerkehrsmittel();
// The symbol forms "[U-Bahn]" 0, "(Eisenbahn)" 1, "<Bus>" 2, "\Schiff/" 3 and their inverse forms 10..13.
std::vector<TNummerEintrag> GrunddatenSymbolformen();
// The position of the item with that number, -1 when there is none.
int EintragMitNummer(const std::vector<TNummerEintrag>& eintraege, int nummer);

// The validity text in its tidy spelling: the first backslash becomes '/'; a text of 2 to 6 characters
// that begins with 'J', 'S' or 'W' followed by a digit gets a blank after that letter ("S2009" ->
// "S 2009"); a text of then exactly 5 characters with a digit 1-9 first, a digit fourth and '1' or '2'
// fifth gets a '/' before the fifth ("20091" -> "2009/1").
std::string GeltungszeitBereinigen(const std::string& text);

// What the dialog's controls hold when OK is pressed: the texts as typed and the numbers of the selected
// list items (none when no item is selected).
struct TGrunddatenEingabe {
    std::string Linie;
    std::optional<int> VTag;
    std::string Geltungszeit;
    std::string LinFussnote;
    std::string ExtLinie;
    std::optional<int> VMittel;
    std::optional<int> Form;
    std::string Farbe;
    std::string Farbe2;
    std::string SpecSymbol;
    std::string Verlauf;
    std::string Kurzverlauf;
    std::string AliasLinien;
};

// The checks of OK in their order, each refusal after its message (through the modal seam): a traffic
// day, a mode and a symbol form must be selected; colour, second colour, special symbol and footnote must
// be whole numbers; a colour equal to the second colour and colour 15 are questioned in turn; a validity
// text changed against geltungBeimFuellen is offered in its tidy spelling with "Ja" (tidy), "Nein" (as
// typed) and "Abbrechen" (refused). On success the data take every field: line and external line in upper
// case, the rest as typed or selected.
// Refused: the focus code of the field to focus.
TEingabeErgebnis GrunddatenUebernehmen(const TGrunddatenEingabe& eingabe,
                                      const std::string& geltungBeimFuellen, TGrunddatenEingebenDaten& daten);
