#pragma once
// The on-screen stop timetable that the timetable window offers for its current row. The stop timetables
// lie above this library, so they register the routine that builds the timetable and opens its screen
// view when the program starts; while the slot is empty, the window's command stays disabled.
#include <functional>

class TLinienPlan;

// (plan, stop row): builds the stop timetable of the row with the stored settings and shows it.
using THStPlanAnzeigen = std::function<void(const TLinienPlan& plan, int hst)>;

// The process-wide slot.
THStPlanAnzeigen& HStPlanAnzeigeSlot();
