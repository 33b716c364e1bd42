#pragma once
// The blocked lines as the special-wishes dialog shows them: the special lines (at most eight) get a
// check box each (ticked = allowed), every other blocked line stands in a text of names separated by
// blanks. These two functions turn the wishes into the edit text and the edit text and boxes back into
// the list of blocked lines.
#include <array>
#include <string>

class TLinienList;
class TSonderlinien;
class TSonderwunsche;

constexpr int SonderlinienBoxen = 8;
using TSonderlinienHaken = std::array<bool, SonderlinienBoxen>;

// The number of special lines that have a box: min(8, count).
int SonderlinienMitBox(const TSonderlinien* sonderlinien);

// The edit text: every blocked line, separated by blanks, without the special lines whose box is
// unticked; haken receives, per boxed special line, whether it is allowed (not blocked).
std::string GesperrteLinienText(const TSonderwunsche& wunsche, const TSonderlinien* sonderlinien,
                                TSonderlinienHaken& haken);

// The blocked lines from the edit text and the boxes: a ticked special line is taken out of the text, an
// unticked one is added unless the text names it; the text is then read as a line list (upper case).
void SperrLinienLesen(const std::string& editText, const TSonderlinien* sonderlinien,
                      const TSonderlinienHaken& haken, TLinienList& ziel);
