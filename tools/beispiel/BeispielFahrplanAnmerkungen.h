#pragma once
// The sample's footnote period and timetable remark, so that the timetable window shows them: the period
// "Schulzeit" (PERIODEN.LST, its background colour in FARBSYS.TXT) that the school-day footnote belongs to,
// and one remark (FPANMERK.TXT) on a trip of the line 520 at Ostermünde Hafen.
#include <string>

struct TBeispielNetz;

// The period of the school-day footnote.
constexpr int BeispielSchulPeriode = 1;

// Rewrites PERIODEN.LST in the list folder and FPANMERK.TXT in the data folder (system text paths ending
// with "\"). The remark needs the stop "Ostermünde Hafen"; a network without it gets an empty remark table.
void PeriodenUndAnmerkungenSchreiben(const std::string& listen, const std::string& daten,
                                     const TBeispielNetz& netz);
