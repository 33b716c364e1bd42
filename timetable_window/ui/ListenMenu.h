#pragma once
// The sub-menu "Listen" of the line-timetable window's "&System" menu: the list editors of the timetable
// system's lists and system files, the calendar editor; in "&System" itself the count of simultaneous trips
// and the tool that finds the transfer possibilities from the line network.
class QMenu;
class QWidget;

// Adds the sub-menu to the menu; the commands open their windows with the window as owner.
void ListenMenuAnlegen(QMenu* system, QWidget* fenster);
