#pragma once
// The journey planner's benchmark set-up on the generated large network: the loaded tables, a request on
// a Wednesday of the benchmark year, and a fixed working set of 300 plans of that day (held by the
// store's cache). Built on first use and shared by the planner benchmarks.
#include <memory>
#include <vector>

#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/grund/PlanerUmgebung.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/plaene/Gesamtfahrplan.h"

struct TPlanerBench {
    static constexpr int Arbeitsplaene = 300;

    TPlanerBench();

    TGesamtfahrplan gesamt;
    TFussnoten fussnoten;
    TQuoradaKalender kalender;
    THaltestellenTabelle hstTabelle;
    TPlanerUmgebung umgebung;
    std::unique_ptr<TFahrtwunsch> wunsch;
    std::vector<std::shared_ptr<TLinienPlan>> plaene;
};

TPlanerBench& Planer();

// The rows of a plan where trips stop, in row order (the destination-display rows below the route have
// no times).
std::vector<int> Haltezeilen(const TLinienPlan& plan);
