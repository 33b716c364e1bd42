#pragma once
// Whether a trip runs within the date range of a stop-timetable run (the trip filter ZeitraumVon /
// ZeitraumBis), decided day by day from the calendar lines: a day counts when its day type is the plan's
// and the plan's line footnote, the trip's first footnote and its attribute footnote all let the trip run.
//
// The calendar lines come from the caller: a build reads them once (KalenderzeilenFurLauf), and a print
// run that builds many timetables keeps them for all its builds (THStPlanKalenderLauf).
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/zeit/DatumZeit.h"

class TFussnote;
class TFussnoten;
class TKalenderTagesListe;
class TKalenderzeilendaten;
class TLinienPlan;
class TQuoradaKalender;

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

// The calendar lines of one print run. While the object lives, the builds of stop timetables on that
// calendar share the lines it read on first use instead of reading the calendar file each. Runs may nest;
// the innermost one of a calendar serves.
class THStPlanKalenderLauf {
public:
    explicit THStPlanKalenderLauf(TQuoradaKalender& kalender);
    ~THStPlanKalenderLauf();
    THStPlanKalenderLauf(const THStPlanKalenderLauf&) = delete;
    THStPlanKalenderLauf& operator=(const THStPlanKalenderLauf&) = delete;

    // The lines, read from the calendar on the first call.
    const TKalenderTagesListe& Zeilen();
    // How often this run read the calendar (0 or 1).
    int Lesungen() const { return lesungen_; }

private:
    friend const TKalenderTagesListe* KalenderzeilenFurLauf(TQuoradaKalender&,
                                                            std::unique_ptr<TKalenderTagesListe>&);
    TQuoradaKalender& kalender_;
    std::unique_ptr<TKalenderTagesListe> zeilen_;
    int lesungen_ = 0;
    THStPlanKalenderLauf* vorheriger_;
};

// The calendar lines for one build: those of the current run on this calendar, else read now into eigene.
const TKalenderTagesListe* KalenderzeilenFurLauf(TQuoradaKalender& kalender,
                                                 std::unique_ptr<TKalenderTagesListe>& eigene);
