#pragma once
// The openers of the information graphics: a modeless viewer per row of the info-graphics table, and the
// stop choice on a plan.
#include <cstdint>

// Shows the information graphic with that function number in the window "InfoGrafikForm" + its row
// position, reused (brought forward) when it is open; nothing for an unknown number.
void InfoGrafikZeigen(int funktion);
// The same for a row position (the main window's info-graphics menu).
void InfoGrafikPositionZeigen(int zeile);
// Shows the plan with that function number modally with the stop hstNr marked; true with the chosen stop
// in hstNr when the user clicked one, else false and hstNr 0.
bool InfoGrafikHaltestelleWahlen(int funktion, std::int32_t& hstNr);
