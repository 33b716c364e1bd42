#pragma once
// Does a trip run on the travel day? Footnotes restrict trips by day lists or by operating-day
// expressions over the special days (0 AND, 30000 "(", 30001 ")", 30002 NOT, n special day n applies,
// -n it does not). A special day that the calendar leaves undefined on the travel day is asked of the
// user, once per travel day and half (day or following night), through the modal seam; the answers live
// in the travel day.
//
// The search asks FahrtVerkehrtAmFahrttag for every trip it looks at, so the value of every footnote
// part is kept in the travel day's memo (TBetriebstagePuffer) once it has been decided: after that a
// footnote costs one array read. The memo gives the very answers the full evaluation gives, because a
// value depends only on the day's special-day values and answers, and an answer never changes once given.
#include <array>
#include <cstdint>
#include <vector>

#include "foundation/zeit/DatumZeit.h"
#include "planner/anfrage/BetriebstagePuffer.h"

// The latest minute a search looks at: 32:00 of the travel day (times of the night after run up to
// 31:59).
constexpr int SuchGrenzeMinuten = 1920;

class TFahrttag;
class TFussnote;
class TIntegerList;
class TLinienPlan;
class TSondertagesatz;
struct TPlanerUmgebung;

// The special-day question for special day n: from the special-day values when they define n (1 'J',
// 2 'N'); without an asked list 'J'; otherwise the user is asked (Yes 'J', anything else 'N') and n is
// added to the asked list.
char SondertagErfragen(int n, const TSondertagesatz& werte, bool nacht, TIntegerList* gefragt,
                       const TPlanerUmgebung& umgebung);

// Builds and evaluates the expression: each special-day token first secures an answer (unless the asked
// list holds it already; without an asked list at every such token, and nothing is asked), then the value
// is taken from the answers. An empty list is true; the negation flag inverts a non-empty list.
bool BetriebstageAusdruckAuswerten(bool negation, const TIntegerList& tokens, const TSondertagesatz& werte,
                                   bool nacht, TIntegerList& antworten, TIntegerList* gefragt,
                                   const TPlanerUmgebung& umgebung);

// The footnote's restricted section (from-stop, to-stop; 0 open) concerns the ride from row einstieg to
// row ausstieg of the trip.
bool AbschnittBetrifftFahrt(const TLinienPlan& plan, int fahrt, std::int32_t vonHSt, std::int32_t bisHSt,
                            int einstieg, int ausstieg);

// Both parts of the footnote hold for the ride (night index 0 day, 1 following night).
bool FussnoteGilt(const TPlanerUmgebung& umgebung, const TFahrttag& tag, const TLinienPlan& plan, int fahrt,
                  const TFussnote& fussnote, int einstieg, int ausstieg, int nacht);

// The trip runs on the travel day for the ride from einstieg to ausstieg (either may be 0: taken from the
// trip's row sequence). Trip 0 and trips beyond the plan count as running.
bool FahrtVerkehrtAmFahrttag(const TPlanerUmgebung& umgebung, const TLinienPlan& plan, const TFahrttag& tag,
                             int fahrt, int ausstieg, int einstieg);

// The trip's time at the row in minutes after midnight (0..1919), without the alighting/boarding marks of
// the cell; -1 when the cell holds no time. Both time models: a plan read from the store holds a marked
// cell ("<" 10000 + hhmm alighting only, ">" 20000 + hhmm boarding only, 30000 + hhmm both marks) as an
// offset far beyond the day, and this gives its time all the same.
int FahrtZeitMin(const TLinienPlan& plan, int fahrt, int zeile);
// The time at the row when the cell lets passengers board (no "<" mark, not both marks), else -1.
int FahrtEinstiegZeitMin(const TLinienPlan& plan, int fahrt, int zeile);
// The time at the row when the cell lets passengers alight (no ">" mark, not both marks), else -1.
int FahrtAusstiegZeitMin(const TLinienPlan& plan, int fahrt, int zeile);
