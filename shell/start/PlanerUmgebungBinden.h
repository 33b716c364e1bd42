#pragma once
// The journey planner's view of the loaded timetable system: every table and setting it reads, taken
// from the global objects, and the machine-speed factor of the program's calibration.
struct TPlanerUmgebung;

void PlanerUmgebungBinden(TPlanerUmgebung& umgebung);
