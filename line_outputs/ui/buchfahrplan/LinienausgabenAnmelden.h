#pragma once
// Registers the book-form line timetable with the timetable window's output slots: the options dialog
// "Linienfahrpläne", the loaded timetable (print, print tray, timetable-book page, export) and the
// clipboard-format chooser. Called once at start-up.
void LinienausgabenAnmelden();
