/*
 * Writes every changed plan through one SchreibKlammer call. Each of the two caught exception
 * types becomes one error dialog, and the data stream is closed again if it was closed before.
 */
#include "survey/import/QLMPlaeneSchreiben.h"

#include <string>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

void FehlerZeigen(const std::string& linie, int vtag, const std::string& grund) {
    MyMessageDlg("Fehler beim Speichern des Fahrplans #BBB" + linie + "-" + std::to_string(vtag) + "#bbb:\r\r" +
                     grund + "\r\rDer Gesamtfahrplan wurde nicht geändert.",
                 mdFehler, Knopf(mbOK), 0);
}

}  // namespace

bool QLMPlaeneSchreiben(TGesamtfahrplan& gesamtfahrplan, const std::vector<std::unique_ptr<TLinienPlan>>& plaene) {
    if (plaene.empty()) return true;
    // The stream state is noted first, so that it can be restored whether or not writing succeeds.
    const bool warOffen = gesamtfahrplan.GetStreamOffen();
    std::vector<TLinienPlan*> zeiger;
    for (const auto& p : plaene) zeiger.push_back(p.get());
    bool geschrieben = false;
    try {
        // geschrieben stays false when either caught exception leaves the bracket.
        geschrieben = gesamtfahrplan.SchreibKlammer([&] {
            gesamtfahrplan.LinienPlaeneSchreiben(zeiger);
            return true;
        });
    } catch (const EPlaeneSchreibFehler& fehler) {
        FehlerZeigen(fehler.Linie, fehler.VTag, fehler.Message);
    } catch (const EInOutError& fehler) {
        // The stream could not be opened for writing.
        FehlerZeigen(zeiger.front()->Linie, zeiger.front()->VTag, fehler.Message);
    }
    // The stream is closed only when it was closed on entry.
    if (!warOffen) gesamtfahrplan.CloseStream();
    return geschrieben;
}
