#pragma once
// The texts and choices of the panels around the timetable grid: the window caption, the traffic-day
// panel with the availability of the other traffic-day types, the line symbol and transport-mode picture,
// and the footnote area with the line's hints, period spans and footnote badges.
#include <array>
#include <string>
#include <vector>

#include "foundation/druck/Farben.h"

class TLinienPlan;

// "510 H Mo-Fr - Fahrplanansicht - Quorada"; "Fahrplaneditor" in edit mode; " T" for types beyond 6;
// mode word + " - Quorada" without a line.
std::string FahrplanFensterTitel(const std::string& linie, int vtag, bool editModus);

// A line footnote's text as the traffic-day panel appends it: the first letter lower case when the text
// begins with "Bis ", "Ab ", "Nur ", "Nicht ", "Vom " or "Von ".
std::string LinienFussnoteImVerkehrstag(const std::string& text);
// The text of the traffic-day panel: "Nacht zum " + long name for a night line of type 1 to 3,
// "RUR-Tarif" (8), "RUR-Tarif (bis S 2002)" (9), else the long name; with the data panel off the external
// line name in front; the line footnote in brackets behind.
std::string VerkehrstagPanelText(const TLinienPlan& plan, bool datenzeileAus);
// The colours of the traffic-day panel (background, text) by the plan's type.
void VerkehrstagPanelFarben(int vtag, TFarbe& grund, TFarbe& text);

// Which traffic-day types the store has for the line (with or without direction letter), index 1 to 9;
// the tariff button also counts a line with dynamic tariff plans.
std::array<bool, 10> VerkehrstageVerfuegbar(const std::string& linie);

// The character of the symbol font for the line symbol's form: 'q' 'r' 's' for 1 to 3, 240 to 243 for 10
// to 13, 'p' else.
char LiniensymbolZeichen(int form);
// The number of the transport-mode picture (0 none).
int VerkehrsmittelBildNummer(int vmittel);
// The font size of the line label for the external line name.
int LinienLabelGroesse(const std::string& extLinie, int entwurfsGroesse);

// One piece of the footnote area: plain text, or a span drawn bold in its own colours.
struct TFussnotenBereichStueck {
    std::string Text;
    bool Spanne = false;
    TFarbe Schrift = 0;
    TFarbe Grund = 0;
};
struct TFussnotenBereich {
    std::string ErsterHinweis;  // drawn into the cover picture
    std::vector<TFussnotenBereichStueck> Stuecke;
    std::vector<int> Fussnoten;  // the footnote numbers in order
    std::vector<int> Perioden;
    // The whole text.
    std::string Text() const;
};
// The footnote area of a plan: hints from TEXLINFO.TXT in the data folder (datPfad as the settings give
// it), the periods, the footnote badges.
TFussnotenBereich FussnotenBereichAufbauen(const TLinienPlan& plan, const std::string& datPfad);
// A footnote badge: "  7  " padded by blanks in front and no-break spaces behind.
std::string FussnotenBadge(int nr);
