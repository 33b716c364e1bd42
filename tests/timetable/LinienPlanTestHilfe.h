#pragma once
// Small line timetables for tests: a stop list built in memory and a plan filled from a table of rows.
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/LinienPlan.h"

// A stop list whose stop n (n from 1) has the n-th name; position 0 holds the empty placeholder.
inline std::unique_ptr<THaltestellen> TestHaltestellen(std::initializer_list<std::string> namen) {
    auto liste = std::make_unique<THaltestellen>();
    auto platzhalter = std::make_unique<THaltestelle>();
    liste->Add(std::unique_ptr<TCustomHaltestelle>(std::move(platzhalter)));
    int nummer = 1;
    for (const std::string& name : namen) {
        auto haltestelle = std::make_unique<THaltestelle>();
        haltestelle->Name = name;
        haltestelle->Nummer = nummer++;
        liste->Add(std::unique_ptr<TCustomHaltestelle>(std::move(haltestelle)));
    }
    return liste;
}

// One row of a test plan: its stop number (both numbers) and the cells of the trips (-1 empty).
struct TTestZeile {
    int Haltestelle;
    std::vector<int> Zellen;
};

// Clears the plan and fills it in the explicit model: one row per entry, as many trips as the longest row.
inline void PlanFuellen(TLinienPlan& plan, const std::vector<TTestZeile>& zeilen, int vTag = 1) {
    plan.Clear();
    plan.SetZeitenModell(1);
    plan.Linie = "5H";
    plan.VTag = vTag;
    std::size_t fahrten = 0;
    for (const TTestZeile& zeile : zeilen) fahrten = std::max(fahrten, zeile.Zellen.size());
    plan.SetHStAnz(static_cast<int>(zeilen.size()));
    plan.SetFahrtenAnzahl(static_cast<int>(fahrten));
    for (std::size_t r = 0; r < zeilen.size(); ++r) {
        const int hst = static_cast<int>(r) + 1;
        plan.HStNummer[static_cast<std::size_t>(hst)] = static_cast<std::int16_t>(zeilen[r].Haltestelle);
        plan.ZugeordneteHStNummer[static_cast<std::size_t>(hst)] = static_cast<std::int16_t>(zeilen[r].Haltestelle);
        for (std::size_t f = 0; f < zeilen[r].Zellen.size(); ++f)
            plan.SetZeit(static_cast<int>(f) + 1, hst, zeilen[r].Zellen[f]);
    }
}

// The cells of one trip, row by row.
inline std::vector<int> FahrtZellen(const TLinienPlan& plan, int fahrt) {
    std::vector<int> zellen;
    for (int r = 1; r <= plan.GetHStAnz(); ++r) zellen.push_back(plan.GetZeit(fahrt, r));
    return zellen;
}

// The cells of one row, trip by trip.
inline std::vector<int> ZeilenZellen(const TLinienPlan& plan, int hst) {
    std::vector<int> zellen;
    for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f) zellen.push_back(plan.GetZeit(f, hst));
    return zellen;
}
