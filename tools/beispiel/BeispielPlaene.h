#pragma once
// The line timetables of the sample: one plan per line, direction and traffic-day type, built from the
// network's routes, run times and intervals.
//
// Rows: the stops of the route in the direction of travel, then the destination-display rows (the
// terminus and, for outward plans with short workings, their end); each trip holds 3201 in the row of
// its destination. Regional lines serve their town section boarding-only outward (+20000) and
// alighting-only back (+10000). Trips after midnight keep counting the hours (24:45 is 2445).
// The trips of train lines carry their train number and vehicle duty as trip attributes.
#include <memory>
#include <string>

class THaltestellen;
class TLinienPlan;
struct TBeispielLinie;
struct TBeispielNetz;

// Footnote numbers of the sample (FUSSNOTE.LST).
constexpr int FussnoteSchultage = 1;
constexpr int FussnoteAnrufSammeltaxi = 2;
// Footnotes of the small sample that no trip carries: a train part with two restricted sections, and the
// footnote standing for 1 and 2 together (the complementary footnote of KOMPLFN.LST).
constexpr int FussnoteZugteil = 3;
constexpr int FussnoteSchulAnrufSammeltaxi = 4;
// A footnote with an internal function ("Nicht Montag") in the footnote period of PERIODEN.LST.
constexpr int FussnoteSommerNacht = 5;
// The stop footnote of the stop of line 510 that is served on request only (small sample).
constexpr int FussnoteHaltAufAnmeldung = 6;
// The footnotes that late trips carried into the next morning of stop timetables get (0-o'clock format),
// numbered from this one on by their early-trip function (FFF): 1, 2, 3, 12, 13, 23 and 110 (101 is
// FussnoteSommerNacht).
constexpr int FussnoteFruhFunktionErste = 11;
constexpr int PeriodeSommer = 2;  // 1 is the school period of the timetable window's colours

// The plan of the line in direction 'H' (outward) or 'R' (return) for the traffic-day type 1 to 3, in
// the explicit time model; nullptr when the line has no trip of that type and direction.
std::unique_ptr<TLinienPlan> BeispielPlan(const TBeispielNetz& netz, const TBeispielLinie& linie,
                                          char richtung, int vtag, const std::string& geltung,
                                          THaltestellen* haltestellen);

// The route text of a direction: every stop name followed by '\', the termini emphasised by a leading '@'
// ("@First\a\b\@Last\"); shortened to the termini and evenly chosen stops between them when it would
// pass 255 characters.
std::string BeispielVerlauf(const TBeispielNetz& netz, const TBeispielLinie& linie, char richtung);
