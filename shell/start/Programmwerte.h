#pragma once
// Process-wide values of the program that the start fills and other parts read.
#include <array>
#include <functional>

// The speed calibration: loop passes in 200 ms divided by 1900 (1 on a machine doing 1900 passes).
extern double Geschwindigkeitsfaktor;
// Bits per pixel of the screen.
extern int Farbtiefe;
// The symbol font is listed only under its substitute face name "?PNV Symbole".
extern bool SymbolschriftErsatzname;
// While set, the end of the run does not write the settings back; the main window clears it once its
// creation has come far enough.
extern bool EinstellungenNichtSichern;

// Availability set by the loader: journey planning, timetable windows, fare functions, and for each
// place category whether its street file is missing.
extern bool AuskunftVerfuegbar;
extern bool FahrplaeneVerfuegbar;
extern bool TarifVerfuegbar;
extern std::array<bool, 10> KategorieDateiFehlt;

// The calibration loop: counts passes that each compare the milliseconds since the start with 200, until
// 200 ms have passed or the count reaches 2^31 - 1. millisekunden reads a monotonic clock in milliseconds.
double GeschwindigkeitKalibrieren(const std::function<double()>& millisekunden);
// The same on the program's monotonic clock.
double GeschwindigkeitKalibrieren();

// The names and numbers of the server query are registered with the global objects
// (timetable/GlobaleObjekte.h: QueryServerNachricht, ServerLaeuftNachricht).
