#pragma once
// The rules of the nearby-stop confirmation: which nearby stops of a street or facility are ticked in
// advance, how a line name is padded for its label, and what the place keeps after OK.
#include <array>
#include <string>

class TOrt;

// Whether slot i of the place's nearby stops is ticked when the confirmation opens: the first slot, and
// every slot whose walking minutes are less than the first stop's minutes + 6. False for a slot without a
// stop (number 0 or beyond the list).
bool StrHStVorangekreuzt(const TOrt& ort, int slot);

// One character gets two blanks on each side, two characters one blank; longer texts stay.
std::string LinienNameZentrieren(const std::string& text);

// Keeps only the nearby stops of the ticked slots, in slot order.
void StrHStUebernehmen(TOrt& ort, const std::array<bool, 6>& angekreuzt);

// The minutes text of a nearby-stop row: "(" + minutes + " min Fußweg)    " for positive minutes, then
// the short label.
std::string StrHStFusswegText(int minuten, const std::string& kennzeichen);
