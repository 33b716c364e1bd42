#pragma once
// Registers the line outputs with the timetable window's output slots: the book-form line timetable (the
// options dialog "Linienfahrpläne", the loaded timetable for print, print tray, timetable-book page and
// export), the short timetable, the running-time booklet's table and the export's clipboard-format
// chooser. It serves several rooms, so it stands above them. Called once at start-up.
void LinienausgabenAnmelden();
