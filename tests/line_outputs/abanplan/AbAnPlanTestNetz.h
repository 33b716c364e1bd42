#pragma once
// A tiny timetable system for the departure/arrival plan tests: the stops of the timetable window's test
// system (1 "Altstadt", 2 "Markt", 3 "Bahnhof", 4 "Schule", 5 "Hafen", 6 "Ende", 11 "!Gesperrt"), plans
// written into the store, the lines serving each stop in the stop table, a calendar for June 2026 (Monday
// to Friday type 1, Saturday 2, Sunday 3) and footnotes in memory. Plans are built for Markt by default.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/DatumZeit.h"
#include "line_outputs/abanplan/AbAnPlan.h"
#include "planner/anfrage/Fahrttag.h"
#include "planner/grund/PlanerUmgebung.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "tests/stop_timetables/FussnotenTestHilfe.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"

class AbAnPlanTestNetz : public FahrplanTestSystem {
public:
    static constexpr int Markt = 2;

    AbAnPlanTestNetz() {
        altePumpe = EreignisPumpeSetzen([] {});
        Kalender(DatumKodieren(2026, 5, 25), DatumKodieren(2026, 7, 5), [](TDateTime d) {
            const int tage = static_cast<int>(d - DatumKodieren(2026, 6, 1));
            const int wt = ((tage % 7) + 7) % 7 + 1;  // 1.6.2026 is a Monday
            const int vtag = wt == 7 ? 3 : wt == 6 ? 2 : 1;
            return std::pair{vtag, vtag};
        });
    }
    ~AbAnPlanTestNetz() { EreignisPumpeSetzen(altePumpe); }

    // The stop is served by the lines (stop table).
    static void Bedient(int hst, const std::vector<std::string>& linien) {
        auto eintrag = std::make_unique<THStTabEintrag>();
        eintrag->HStNummer = hst;
        for (const std::string& l : linien) {
            auto b = std::make_unique<THStTabBedLinie>();
            b->HStNummer = hst;
            b->Linie = l;
            eintrag->Linien.Add(std::move(b));
        }
        HaltestellenTabelle->Add(std::move(eintrag));
        HaltestellenTabelle->IndexAufbauen();
    }

    // Builds the plan of Markt for the traffic-day types (or, with a date, for that calendar day) with the
    // settings as the function leaves them.
    static std::unique_ptr<TAbAnPlan> Bauen(const std::function<void(TAbAnPlanDaten&)>& einstellen = {},
                                            std::vector<int> vtage = {1}, TDateTime datum = 0) {
        TAbAnPlanDaten d;
        d.HSt = Markt;
        d.HinweisTexte.Clear();
        for (int v : vtage) d.VTage.Add(v);
        if (datum != 0) {
            d.AllgTag = false;
            d.Datum = datum;
            d.Fahrttag->Datum = datum;
            d.Fahrttag->FolgeDatum = datum + 1;
            TPlanerUmgebung u;
            PlanerUmgebungBinden(u);
            d.Fahrttag->AusKalenderLaden(u);
            d.VTage.Clear();
            d.VTage.Add(d.Fahrttag->VTag);
        }
        if (einstellen) einstellen(d);
        auto plan = std::make_unique<TAbAnPlan>();
        plan->Erstellen(d, d.VTage);
        return plan;
    }

    // "hh:mm Art key from>to" per entry.
    static std::vector<std::string> Eintraege(const TAbAnPlan& plan) {
        std::vector<std::string> liste;
        for (int i = 0; i < plan.Count(); ++i) {
            const TAbAnPlanEintrag* e = plan.Eintrag(i);
            char zeit[16];
            std::snprintf(zeit, sizeof zeit, "%02d:%02d", e->Zeit / 100, e->Zeit % 100);
            liste.push_back(std::string(zeit) + " " + std::to_string(e->Art) + " " + e->LinieRichtung + " " +
                            std::to_string(e->HerkunftNr) + ">" + std::to_string(e->ZielNr));
        }
        return liste;
    }

private:
    TPumpFunktion altePumpe;
};
