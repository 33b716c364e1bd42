#pragma once
// Registers the book-form line timetable with the timetable window's output slots: the options dialog
// "Linienfahrpläne" and the loaded timetable (print, print tray, timetable-book page). Called once at
// start-up.
void LinienausgabenAnmelden();
