#pragma once
// The course data of a trip as the duty rows below the timetable grid show them, read from the plan's two
// special-data records (TLinienPlan::SpezDaten; no part of the system fills them yet, so every trip reads
// the zeroed default record and the rows stay empty).
//
// The 37-byte record: int16 turn-round minutes at offset 0, int16 time of the following trip (hhmm) at 2,
// int32 number of run-out entries at 4, the stop text (string[4]) at 8, the line text (string[4]) at 13 and
// the course text (string[18]) at 18. The 32-byte record: the run-out text (string[12]) at 13 and the
// int16 run-out time (hhmm) at 26, which counts only with at least one run-out entry.
#include <cstdint>
#include <string>

class TLinienPlan;

struct TFahrtKursdaten {
    int Wendezeit = 0;
    int Folgefahrt = 0;
    int Aussetzer = 0;  // number of run-out entries
    std::string AbHaltestelle;
    std::string AufLinie;
    std::string Kurs;
    std::string AussetzerText;
    int AussetzerZeit = 0;
};

TFahrtKursdaten FahrtKursdaten(const TLinienPlan& plan, int fahrt);

// Writes the course data of a trip into the plan's records (growing them with zeroed records up to the
// trip); texts are cut to their widths.
void FahrtKursdatenSetzen(TLinienPlan& plan, int fahrt, const TFahrtKursdaten& daten);
