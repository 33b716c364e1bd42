/*
 * Holds one process-wide set of services in a function-local static and routes both requests
 * through it. When a service is empty, the request falls back to the modal seam, or the stop is
 * returned unchanged.
 */
#include "timetable/ui/HierHaltestelleWahl.h"

#include "foundation/system/ModalSeam.h"
#include "timetable/haltestellen/Ort.h"

namespace {

THierHaltestelleDienste& Dienste() {
    static THierHaltestelleDienste dienste;
    return dienste;
}

}  // namespace

THierHaltestelleDienste HierHaltestelleDiensteSetzen(THierHaltestelleDienste dienste) {
    // The previous set is handed back so that a test can restore it.
    THierHaltestelleDienste alt = std::move(Dienste());
    Dienste() = std::move(dienste);
    return alt;
}

bool HierOrtWaehlen(QWidget* owner, const std::string& caption, TWindowData& fenster, TOrt& ort) {
    if (Dienste().OrtWaehlen) return Dienste().OrtWaehlen(owner, caption, fenster, ort);
    TModalAnfrage anfrage;
    anfrage.Art = TModalArt::Dialog;
    anfrage.Titel = caption;
    anfrage.Daten = &ort;
    // Any answer other than mrCancel counts as a choice. The window record is not touched on this
    // path.
    return ModalAusfuehren(anfrage) != mrCancel;
}

std::int32_t HierUmsteigeknotenErsetzen(std::int32_t hst) {
    return Dienste().UmsteigeknotenErsetzen ? Dienste().UmsteigeknotenErsetzen(hst) : hst;
}
