#pragma once
// The small timetable system of the line-sketch tests: the stops of tests/timetable_window/
// FahrplanTestSystem.h with Gauss-Krüger coordinates (stop n at easting 3560000 + 1000 n, northing
// 5930000 + 500 n; stop 6 "Ende" has none), a sketch and its filler, and helpers for support points,
// support-point routes and the points of the routes.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/listen/IntegerList.h"
#include "line_outputs/linienskizze/Linienskizze.h"
#include "line_outputs/linienskizze/LinienskizzenAufbau.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/StutzpunktStrecken.h"

class LinienskizzeTestSystem : public FahrplanTestSystem {
public:
    LinienskizzeTestSystem() {
        for (int n = 1; n <= 5; ++n) Koordinaten(n, 3560000 + 1000 * n, 5930000 + 500 * n);
        aufbau = std::make_unique<TLinienskizzenAufbau>(skizze, Haltestellen, nullptr);
    }

    // Writes several plans in one bracket.
    template <class... P>
    void SpeichernAlle(P... plaene) {
        std::vector<std::unique_ptr<TLinienPlan>> v;
        (v.push_back(std::move(plaene)), ...);
        Speichern(std::move(v));
    }

    static void Koordinaten(int hst, int x, int y) {
        Haltestellen->GetHaltestelle(hst)->X = x;
        Haltestellen->GetHaltestelle(hst)->Y = y;
    }
    static void Stutzpunkt(int nr, int x, int y) { Haltestellen->Stutzpunkte.Add(std::make_unique<TStutzpunkt>(nr, x, y)); }
    // A support-point route of the line (without direction) over the points.
    static void Strecke(const std::string& linie, std::vector<int> punkte) {
        auto s = std::make_unique<TStutzpunktStrecke>();
        s->Linien = "," + linie + ",";
        for (int p : punkte) s->Punkte.Add(p);
        StutzpunktStrecken->Add(std::move(s));
    }

    // The point numbers of every route, one vector per route.
    std::vector<std::vector<int>> Routen() const {
        std::vector<std::vector<int>> r;
        for (int i = 0; i < skizze.Routen.Count(); ++i) {
            std::vector<int> punkte;
            for (int k = 0; k < skizze.Routen.Items(i)->Count(); ++k) punkte.push_back(skizze.Routen.Items(i)->Items(k)->Nummer);
            r.push_back(punkte);
        }
        return r;
    }
    const TPolygonPunkt& Punkt(int route, int index) const { return *skizze.Routen.Items(route)->Items(index); }
    const TPunktBeschriftung* Label(int nummer) const {
        const int i = skizze.HStBeschriftungen.IndexOfNr(nummer);
        return i < 0 ? nullptr : skizze.HStBeschriftungen.Items(i);
    }

    void Hinzufugen(const std::string& linien, int vtag = 1, int fahrt = 0, int von = 0, int bis = 0,
                    bool fussweg = false, int markierung = 0) {
        aufbau->LinienHinzufugen(linien, vtag, fahrt, von, bis, fussweg, markierung, nullptr);
    }

    TLinienskizze skizze;
    std::unique_ptr<TLinienskizzenAufbau> aufbau;
};
