#pragma once
// What the departure and arrival plan window shows of a plan: the nine grid columns with their widths and
// headers, the texts of every cell, the five colours of the colour mode and the colour of each cell, the
// caption, the traffic-day label, the status-bar text of a clicked entry, the two legends and the print
// hints. The window (line_outputs/ui/abanplan/AbAnPlanForm.h) only draws and asks.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/druck/Farben.h"

class TAbAnPlan;
class TAbAnPlanEintrag;

// The grid's columns: arrivals left (0 to 3), departures right (4 to 7), the footnotes last.
namespace AbAnPlanSpalte {
constexpr int Herkunft = 0;
constexpr int AnLinie = 1;
constexpr int Ankunft = 2;
constexpr int AnPaar = 3;
constexpr int AbPaar = 4;
constexpr int Abfahrt = 5;
constexpr int AbLinie = 6;
constexpr int Richtung = 7;
constexpr int Hinweise = 8;
constexpr int Anzahl = 9;
}  // namespace AbAnPlanSpalte

// The column's width in pixels at 96 dots per inch (the time columns 16 wider with several stop points).
int AbAnPlanSpaltenBreite(int spalte, bool mehrereHaltepunkte);
// The header text of the column.
std::string AbAnPlanKopfText(int spalte, bool mehrereHaltepunkte);

// The five colours of the colour mode; off: the window colours.
struct TAbAnPlanFarben {
    TFarbe AnHintergrund = 0;
    TFarbe AbHintergrund = 0;
    TFarbe AnHervorhebung = 0;
    TFarbe AbHervorhebung = 0;
    TFarbe PaarHervorhebung = 0;
};
TAbAnPlanFarben AbAnPlanFarbenSetzen(bool farbig);

// The background of a data cell, given the selected entry and its partner (either may be nullptr): the
// arrival side (columns 0 to 3), the departure side (4 to 7) and the hints (8) in the departure side's
// colour, so that the row reads as one; zellFarbe for a column outside the grid.
TFarbe AbAnPlanZellFarbe(const TAbAnPlanFarben& farben, const TAbAnPlanEintrag& e, int spalte,
                         const TAbAnPlanEintrag* gewaehlt, const TAbAnPlanEintrag* partner, TFarbe zellFarbe);
// The text colour on a background: white on blue or red, the window text colour on the window colour,
// the window colour on the window text colour, else black.
TFarbe AbAnPlanTextFarbe(TFarbe hintergrund);

// Column 0: the origin's destination-style name with a blank after every comma; empty without arrival.
std::string AbAnPlanHerkunftText(const TAbAnPlanEintrag& e);
// Column 7: the destination with the intermediate destination; empty without departure.
std::string AbAnPlanRichtungText(const TAbAnPlanEintrag& e);
// The letter of the entry's stop point (A for the first other stop point), empty for the plan's stop and
// with one stop point only.
std::string AbAnPlanHaltepunktBuchstabe(const TAbAnPlan& plan, const TAbAnPlanEintrag& e);
// The entry's footnotes above 0: line footnote, footnote 1, footnote 2, stop footnote.
std::vector<std::int32_t> AbAnPlanEintragFussnoten(const TAbAnPlanEintrag& e);
// A footnote number as column 8 draws it: two blanks each side of one digit, one each side of two.
std::string AbAnPlanFussnotenZahl(std::int32_t fn);
// The colour a footnote's number is drawn in on the cell's background: the footnote's own colour (white
// without one) where it stands out from the background, else the background's text colour
// (AbAnPlanTextFarbe), so that every number can be read.
TFarbe AbAnPlanFussnotenFarbe(std::int32_t fn, int farbSystem, TFarbe hintergrund);

// The special-character numbers of the pair marks in columns 3 and 4 (0 none) and their colours.
int AbAnPlanPaarZeichen(const TAbAnPlanEintrag& e, int spalte, TFarbe& farbe);

// "Ankunft-/Abfahrtplan " + the long name of the single stop point or of the stop + " - Quorada".
std::string AbAnPlanFensterTitel(const TAbAnPlan& plan);
// The traffic-day label: "d. m." of the calendar day or the short name of the first type, with the
// type's text (element 4) and background (element 2) colours.
std::string AbAnPlanVTagText(const TAbAnPlan& plan, TFarbe& textFarbe, TFarbe& hintergrund);
// The status bar after a click: "n: text" for each footnote, three blanks between; empty without any.
std::string AbAnPlanStatusText(const TAbAnPlanEintrag* e);
// The information box of the stop points and that of the footnotes (lines end in carriage returns).
std::string AbAnPlanHaltepunktLegende(const TAbAnPlan& plan);
std::string AbAnPlanFussnotenLegende(const TAbAnPlan& plan);
// "Abfahrtplan drucken" / "Ankunftplan drucken" followed by the printer description.
std::string AbAnPlanDruckHinweis(bool ankunft, const std::string& druckerBeschreibung);
