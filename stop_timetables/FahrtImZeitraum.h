#pragma once
// Whether a trip runs within the date range of a stop-timetable run (the trip filter ZeitraumVon /
// ZeitraumBis), decided day by day from the calendar lines: a day counts when its day type is the plan's
// and the plan's line footnote, the trip's first footnote and its attribute footnote all let the trip run.
//
// The calendar lines come from the caller (TQuoradaKalender::AlleZeilenLesen), which reads them once per
// run rather than once per trip.
#include <cstdint>
#include <string>

#include "foundation/DatumZeit.h"

class TFussnote;
class TFussnoten;
class TKalenderTagesListe;
class TKalenderzeilendaten;
class TLinienPlan;

// 'X' when the footnote lets its trip run on the calendar day, '|' when not. A day-list footnote marks
// the days outside its list '|'. Of the two restricted sections, a section that covers only part of the
// route (a from-stop or a to-stop) counts as running; special days the calendar leaves undefined count as
// applying (nobody is asked). nachtBus: the line's transport mode is the night bus (12).
char FussnoteTagesmarke(const TFussnote& fussnote, const TKalenderzeilendaten& tag, bool nachtBus);

// The trip (1..trip count of the plan) runs on at least one day from von to bis (0: that end open) among
// the calendar lines whose validity label is geltung. Trip numbers outside the plan give false.
bool FahrtImZeitraum(const TLinienPlan& plan, int fahrt, TDateTime bis, TDateTime von,
                     const TKalenderTagesListe& kalender, const std::string& geltung,
                     const TFussnoten& fussnoten);
