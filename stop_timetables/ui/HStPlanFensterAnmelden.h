#pragma once
// The stop timetables offer themselves to the timetable window: the program calls HStPlanFensterAnmelden
// once at its start, and the window's stop-timetable commands (the settings dialog, the filter warning, the
// screen view and the print run) use the slots of timetable_window/ausgaben/FahrplanAusgabeDienste.h and
// timetable_window/ausgaben/HStPlanAnzeige.h from then on; while a slot is empty its command stays disabled.
void HStPlanFensterAnmelden();
