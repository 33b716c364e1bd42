/*
 * Fills a THierHaltestelleDienste with this shell's place chooser and with the transfer-node
 * replacement over HStWahlUmgebung, and hands it to HierHaltestelleDiensteSetzen, which lets the
 * 'Hier' stop choice reach both.
 */
#include "shell/ui/auswahl/HierHaltestelleWahlAnbinden.h"

#include "foundation/system/ModalSeam.h"
#include "foundation/ui/FormHelfer.h"
#include "settings/ablage/WindowData.h"
#include "shell/auswahl/HStWahlUmgebung.h"
#include "shell/auswahl/UmsteigeknotenErsetzen.h"
#include "shell/ui/auswahl/HaltestellenDialog.h"
#include "timetable/haltestellen/Ort.h"
#include "timetable/ui/HierHaltestelleWahl.h"

bool HierOrtImChooserWaehlen(QWidget* owner, const std::string& caption, TWindowData& fenster, TOrt& ort) {
    THaltestellenDialog dialog(owner);
    FormGrenzenSetzen(&dialog, fenster.GetBounds(), fenster.GetState(), false);
    dialog.Vorbereiten(0, caption, false);
    // Presets the chooser with the place's number as a stop of category 1, both as Nummer and
    // Satznummer; the place's other fields are not passed in.
    dialog.Ort.Clear();
    dialog.Ort.Kategorie = 1;
    dialog.Ort.Nummer = ort.Nummer;
    dialog.Ort.Satznummer = ort.Nummer;
    const int ergebnis = dialog.Ausfuhren();
    fenster.SetBounds(FormGrenzenLesen(&dialog));
    fenster.SetState(dialog.isMaximized() ? TWindowData::StateMaximiert : TWindowData::StateNormal);
    // Any result other than mrCancel counts as a choice and is copied into the place.
    if (ergebnis == mrCancel) return false;
    ort.Assign(&dialog.Ort);
    return true;
}

void HierHaltestelleWahlAnbinden() {
    THierHaltestelleDienste dienste;
    dienste.OrtWaehlen = HierOrtImChooserWaehlen;
    // Without a loaded stop table the stop is returned unchanged.
    dienste.UmsteigeknotenErsetzen = [](std::int32_t hst) {
        return HStWahlUmgebung.Haltestellen ? UmsteigeknotenErsetzen(hst, *HStWahlUmgebung.Haltestellen,
                                                                     HStWahlUmgebung.Umsteigeknoten)
                                            : hst;
    };
    HierHaltestelleDiensteSetzen(std::move(dienste));
}
