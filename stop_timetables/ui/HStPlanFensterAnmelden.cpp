#include "stop_timetables/ui/HStPlanFensterAnmelden.h"

#include <QtWidgets/QApplication>

#include "stop_timetables/HStPlanDaten.h"
#include "stop_timetables/ui/HStPlanDialog.h"
#include "timetable_window/FahrplanAusgabeDienste.h"
#include "timetable_window/HStPlanAnzeige.h"

void HStPlanFensterAnmelden() {
    [[maybe_unused]] TFahrplanAusgabeDienste& dienste = FahrplanAusgabeDienste();

    // The settings dialog over the active window, and the warning about active trip filters.
    dienste.HStPlanDialogAusfuhren = [](THStPlanEinstellungen& daten, bool drucken, std::int32_t hst,
                                        const std::string& linie, bool zeilenMarkiert) {
        return HStPlanDialogAusfuhren(QApplication::activeWindow(), daten, drucken, hst, linie,
                                      zeilenMarkiert);
    };
    dienste.HStPlanFilterWarnung = [](const THStPlanEinstellungen& daten) {
        return HStPlanFilterWarnung(daten);
    };
}
