#pragma once
// The departure/arrival plans as the timetable window orders them: the plan of one printout built from
// the stored settings and the window's order, and the built plan handed back to the window (printed by
// the registered printer, or taken over by the plan window).
#include <functional>
#include <memory>
#include <vector>

#include "line_outputs/abanplan/AbAnPlan.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"

class TAbAnPlanEinstellungen;

// The data of one printout: the settings and the order's choices, the printout's traffic-day types, and
// for a calendar day the travel day completed from the calendar.
void AbAnPlanDatenVorbereiten(const TAbAnPlanEinstellungen& einstellungen, const TAbAnPlanAuftrag& auftrag,
                              const std::vector<int>& vtage, TAbAnPlanDaten& daten);
// Builds the plan of one printout (EQdException for a stop that is no real stop).
std::unique_ptr<TAbAnPlan> AbAnPlanBauen(const TAbAnPlanEinstellungen& einstellungen,
                                         const TAbAnPlanAuftrag& auftrag, const std::vector<int>& vtage);

// A built plan as the window holds it; printing goes to the printer function (plan, mode 0 or 1).
class TGebauterAbAnPlan : public TAbAnPlanAusgabe {
public:
    using TDruckFunktion = std::function<void(const TAbAnPlan& plan, int modus)>;
    TGebauterAbAnPlan(std::unique_ptr<TAbAnPlan> plan, TDruckFunktion drucken)
        : Plan(std::move(plan)), FDrucken(std::move(drucken)) {}
    void Drucken(bool ankunft) override {
        if (FDrucken && Plan) FDrucken(*Plan, ankunft ? TAbAnPlan::Ankunftplan : TAbAnPlan::Abfahrtplan);
    }

    std::unique_ptr<TAbAnPlan> Plan;

private:
    TDruckFunktion FDrucken;
};
