#pragma once
// What the request panel of the main window shows of the journey request: the place labels, the day and
// time lines and the code of the time hint. The window only puts these texts into its labels.
#include <string>

class TErweiterteEinstellungen;
class TFahrttag;
class TFahrtwunsch;

// A place label: the name without one leading marker character, bold when shorter than 31 characters.
struct TOrtLabel {
    std::string Text;
    bool Fett = false;
};
TOrtLabel OrtLabelText(const std::string& name);

// "Mittwoch, 11.3.2026 (Mo-Fr)"; for a day type without date its long name.
std::string TagLabelText(const TFahrttag& tag, const TErweiterteEinstellungen* erweitert);

// "Abfahrt ab 08:00 Uhr", "Ankunft bis 08:00 Uhr", "Abfahrten 07:00 bis 09:00 Uhr",
// "Ankünfte 07:00 bis 09:00 Uhr".
std::string ZeitLabelText(const TFahrtwunsch& wunsch);

// 1 departure from 27:00, 2 arrival from 27:00, 3 arrival before 3:00, 4 departure before 3:00, else 0.
int ZeitHinweisCodeErmitteln(int zeit1, int zeitArt);

// The day hint of a dated day: 11 for 24 December, 12 for 31 December, else 0; then the day's validity
// label against the installed one: a later label gives 14, an earlier one 15, labels that cannot be
// compared 13 (these override the December codes).
int TagHinweisCodeErmitteln(const TFahrttag& tag, const std::string& versionsGeltungszeit);
