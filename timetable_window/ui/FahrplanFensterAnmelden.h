#pragma once
// The line-timetable windows offer themselves to the shell: the program calls FahrplanFensterAnmelden once
// at its start, before the main window exists, and the shell's "Fahrpläne" and "Fahrt im Fahrplan zeigen"
// and the main window's "Verkehrsunternehmen" (the operator editor) use the slots of
// shell/ui/dienste/FahrplanFensterDienste.h from then on.
void FahrplanFensterAnmelden();
