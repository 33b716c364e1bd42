#include "stop_timetables/ui/HStPlanFensterAnmelden.h"

#include "stop_timetables/ui/HStPlanForm.h"
#include "timetable_window/FahrplanAusgabeDienste.h"
#include "timetable_window/HStPlanAnzeige.h"

void HStPlanFensterAnmelden() {
    [[maybe_unused]] TFahrplanAusgabeDienste& dienste = FahrplanAusgabeDienste();

    // The stop timetable of the current row on screen, built with the stored settings.
    HStPlanAnzeigeSlot() = [](const TLinienPlan& plan, int hst) { HStPlanZeigen(plan, hst); };
}
