#pragma once
// The graphical timetable offers itself to the timetable window: the program calls
// BildfahrplanFensterAnmelden once at its start, and from then on the window's command "Bildfahrplan"
// builds the timetable of its line and day and shows it in TBildplanForm (the slots of
// timetable_window/ausgaben/FahrplanAusgabeDienste.h); while the slots are empty the command stays disabled.
void BildfahrplanFensterAnmelden();
