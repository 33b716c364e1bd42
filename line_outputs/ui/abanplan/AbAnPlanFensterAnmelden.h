#pragma once
// The departure and arrival plans offer themselves to the timetable window: the program calls
// AbAnPlanFensterAnmelden once at its start, and the window's commands for printing departure and arrival
// plans use the slots AbAnPlanDialogAusfuhren and AbAnPlanErstellen of
// timetable_window/ausgaben/FahrplanAusgabeDienste.h from then on, and its screen commands show the built
// plan in the plan window through the slot AbAnPlanAnzeigen.
class TAbAnPlan;

void AbAnPlanFensterAnmelden();

// Prints the plan in the mode on the program's printer with the progress window "Drucken" over the
// active window.
void AbAnPlanAufDruckerDrucken(const TAbAnPlan& plan, int modus);
