#include "stop_timetables/ui/HStPlanFensterAnmelden.h"

#include "timetable_window/FahrplanAusgabeDienste.h"
#include "timetable_window/HStPlanAnzeige.h"

void HStPlanFensterAnmelden() {
    [[maybe_unused]] TFahrplanAusgabeDienste& dienste = FahrplanAusgabeDienste();
}
