#include "stop_timetables/ui/HStPlanFensterAnmelden.h"

#include <QtWidgets/QApplication>

#include "foundation/ui/DruckzielWahren.h"
#include "foundation/ui/EnhPrinter.h"
#include "stop_timetables/lauf/HStPlaeneDrucken.h"
#include "stop_timetables/modell/HStPlanDaten.h"
#include "stop_timetables/ui/HStPlanDialog.h"
#include "stop_timetables/ui/HStPlanDruckFensterQt.h"
#include "stop_timetables/ui/HStPlanForm.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"
#include "timetable_window/ausgaben/HStPlanAnzeige.h"

void HStPlanFensterAnmelden() {
    TFahrplanAusgabeDienste& dienste = FahrplanAusgabeDienste();

    // The settings dialog over the active window, and the warning about active trip filters.
    dienste.HStPlanDialogAusfuhren = [](THStPlanEinstellungen& daten, bool drucken, std::int32_t hst,
                                        const std::string& linie, bool zeilenMarkiert) {
        return HStPlanDialogAusfuhren(QApplication::activeWindow(), daten, drucken, hst, linie,
                                      zeilenMarkiert);
    };
    dienste.HStPlanFilterWarnung = [](const THStPlanEinstellungen& daten) {
        return HStPlanFilterWarnung(daten);
    };
    // The print run of stop timetables.
    dienste.HStPlaeneDrucken = [](const THStPlanEinstellungen& einstellungen, const TLinienPlan& plan,
                                  int hst, const std::vector<int>& markierteHSt, bool druckerFragen,
                                  const std::vector<std::string>* linien, const std::string& listenDatei,
                                  int menge) {
        THStPlanDaten daten;
        daten.Assign(einstellungen);
        THStPlanDruckAuftrag auftrag;
        auftrag.Plan = &plan;
        auftrag.HSt = hst;
        auftrag.MarkierteHSt = markierteHSt;
        auftrag.DruckerFragen = druckerFragen;
        auftrag.Linien = linien;
        auftrag.ListenDatei = listenDatei;
        auftrag.Menge = menge;
        THStPlanDruckFensterQt fenster;
        // A file chosen in the print dialog serves this run only.
        const TDruckzielWahren ziel(EnhPrinter());
        HStPlaeneDrucken(fenster, daten, auftrag);
    };
    // The stop timetable of the current row on screen, built with the stored settings.
    HStPlanAnzeigeSlot() = [](const TLinienPlan& plan, int hst) { HStPlanZeigen(plan, hst); };
}
