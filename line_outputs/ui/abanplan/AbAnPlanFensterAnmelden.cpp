/*
 * Connects the departure and arrival plans to the shared output services of the timetable window
 * and prints a built plan. Each slot filled here turns the services' settings and job into a
 * TAbAnPlanDaten with AbAnPlanDatenAusAuftrag, so the dialog and the print title work on the same
 * data form. The build slot wraps the built plan together with AbAnPlanAufDruckerDrucken. The
 * display slot unwraps the plan again and hands it to the plan window.
 */
#include "line_outputs/ui/abanplan/AbAnPlanFensterAnmelden.h"

#include <QtWidgets/QApplication>

#include "foundation/ui/DBDruckForm.h"
#include "foundation/ui/EnhPrinter.h"
#include "foundation/ui/FormHelfer.h"
#include "line_outputs/abanplan/AbAnPlanBauen.h"
#include "line_outputs/ui/abanplan/AbAnPlanDialog.h"
#include "line_outputs/ui/abanplan/AbAnPlanForm.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"

void AbAnPlanAufDruckerDrucken(const TAbAnPlan& plan, int modus) {
    // Not a child of the window: a disabled window would disable its cancel button too.
    TDBDruckForm fortschritt(nullptr);
    // The progress window is placed over the active window only when there is one; otherwise it
    // opens where Qt puts it.
    if (QWidget* fenster = QApplication::activeWindow()) FormPositionieren(&fortschritt, fenster, 1);
    fortschritt.show();
    plan.Drucken(EnhPrinter(), fortschritt, modus);
}

void AbAnPlanFensterAnmelden() {
    TFahrplanAusgabeDienste& dienste = FahrplanAusgabeDienste();
    dienste.AbAnPlanDialogAusfuhren = [](bool ankunft, TAbAnPlanEinstellungen& einstellungen,
                                         TAbAnPlanAuftrag& auftrag) {
        TAbAnPlanDaten daten;
        AbAnPlanDatenAusAuftrag(einstellungen, auftrag, daten);
        // daten is a local copy, so a cancelled dialog leaves the settings and the job untouched.
        if (!AbAnPlanDialogAusfuhren(QApplication::activeWindow(), ankunft ? 1 : 0, daten)) return false;
        // Only after OK are the dialog's values written back into the settings and the job.
        AbAnPlanDatenInAuftrag(daten, einstellungen, auftrag);
        return true;
    };
    dienste.AbAnPlanDruckTitel = [](bool ankunft, const TAbAnPlanEinstellungen& einstellungen,
                                    const TAbAnPlanAuftrag& auftrag) {
        TAbAnPlanDaten daten;
        AbAnPlanDatenAusAuftrag(einstellungen, auftrag, daten);
        return AbAnPlanDruckTitel(daten, ankunft ? TAbAnPlan::Ankunftplan : TAbAnPlan::Abfahrtplan);
    };
    dienste.AbAnPlanErstellen = [](const TAbAnPlanEinstellungen& einstellungen, const TAbAnPlanAuftrag& auftrag,
                                   const std::vector<int>& vtage) -> std::unique_ptr<TAbAnPlanAusgabe> {
        return std::make_unique<TGebauterAbAnPlan>(AbAnPlanBauen(einstellungen, auftrag, vtage),
                                                   &AbAnPlanAufDruckerDrucken);
    };
    dienste.AbAnPlanAnzeigen = [](std::unique_ptr<TAbAnPlanAusgabe> ausgabe) {
        // Outputs of another type, or with the plan already moved out, are ignored, so nothing is
        // shown twice.
        auto* gebaut = dynamic_cast<TGebauterAbAnPlan*>(ausgabe.get());
        if (gebaut && gebaut->Plan) AbAnPlanFormZeigen(std::move(gebaut->Plan));
    };
}
