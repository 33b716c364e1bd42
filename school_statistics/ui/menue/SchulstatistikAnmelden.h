#pragma once
// Fills the main window's slots of the "&Schülerstatistik" commands (settings, the three list editors,
// building and answering job lists, the selective statistics, the occupancy export), so that the menu
// shows and its commands are enabled.
class QWidget;

void SchulstatistikAnmelden();

// The command "Jobliste erstellen...": the inputs from the settings, the run name from the clock, the
// dialog, and the files and travel day copied back into the settings whatever it returned.
void JobListeErstellenAusfuehren(QWidget* owner);
