#pragma once
// A small timetable store for the survey trip-list tests: stops with coordinates, plans written with the
// store's own writer into a temporary folder, and the run's extended settings and line list set for one
// test.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "tests/common/TempOrdner.h"
#include "tests/timetable/LinienPlanTestHilfe.h"
#include "timetable/linien/Linien.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

// While it lives, the run's extended settings and line list are the test's own.
class QLMLaufObjekte {
public:
    QLMLaufObjekte() : vorherE_(ErweiterteEinstellungen), vorherL_(Linienliste) {
        erweitert.SetDefaults();
        ErweiterteEinstellungen = &erweitert;
        Linienliste = &linien;
    }
    ~QLMLaufObjekte() {
        ErweiterteEinstellungen = vorherE_;
        Linienliste = vorherL_;
    }
    QLMLaufObjekte(const QLMLaufObjekte&) = delete;
    QLMLaufObjekte& operator=(const QLMLaufObjekte&) = delete;

    void Linie(const std::string& name, const std::string& vu) {
        auto rec = std::make_unique<TLinienlisteRec>(0, &linien);
        rec->LINIE = name;
        rec->EXTLIN = name;
        rec->Verkehrsunternehmen.SetSpaceText(vu);
        linien.LinieHinzufugen(std::move(rec));
    }

    TErweiterteEinstellungen erweitert;
    TLinienliste linien;

private:
    TErweiterteEinstellungen* vorherE_;
    TLinienliste* vorherL_;
};

// Stops 1 "Markt", 2 "!Rathaus", 3 "Bahnhof", 4 "Schule", 5 "Feld" (no coordinates), each 1000 m apart
// on a straight line (easting 3500000 + 1000 n).
inline std::unique_ptr<THaltestellen> QLMTestHaltestellen() {
    auto h = TestHaltestellen({"Markt", "!Rathaus", "Bahnhof", "Schule", "Feld"});
    for (int n = 1; n <= 4; ++n) {
        THaltestelle* s = h->GetHaltestelle(n);
        s->X = 3500000 + 1000 * n;
        s->Y = 5800000;
    }
    return h;
}

// A plan of the key and type: rows of stops with one time per trip (-1 none).
inline std::unique_ptr<TLinienPlan> QLMTestPlan(THaltestellen* h, const std::string& linie, int vtag,
                                                const std::vector<TTestZeile>& zeilen, int vmittel = 11) {
    auto plan = std::make_unique<TLinienPlan>(h);
    PlanFuellen(*plan, zeilen, vtag);
    plan->Linie = linie;
    plan->VMittel = static_cast<std::uint8_t>(vmittel);
    return plan;
}

// The store's two files, byte for byte.
inline std::string QLMStoreDateien(TempOrdner& tmp) {
    return tmp.Lesen("ALLE-LFP.GFP") + "|" + tmp.Lesen("ALLE-LFP.IND");
}
