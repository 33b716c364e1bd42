#pragma once
// Points the settings dialog's choice of the 'Hier' stop at the place chooser "Haltestelle wählen" and at
// the transfer-node replacement of the loaded timetable system. The program's start calls it once.
#include <cstdint>
#include <string>

class QWidget;
class TOrt;
class TWindowData;

// The plain chooser with the caption, placed by the window record and preset with the place's stop; the
// record takes the chooser's bounds back in every case. False on "Abbrechen", else the place holds the
// choice.
bool HierOrtImChooserWaehlen(QWidget* owner, const std::string& caption, TWindowData& fenster, TOrt& ort);

void HierHaltestelleWahlAnbinden();
