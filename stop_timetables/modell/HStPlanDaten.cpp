/*
 * Builds the warning that lists the active trip filters of the settings before a build, one text
 * line per filter, and shows it in a message box.
 */
#include "stop_timetables/modell/HStPlanDaten.h"

#include <string>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"

int HStPlanFilterWarnung(const THStPlanEinstellungen& daten) {
    std::string zeilen;
    // Each line ends in a carriage return, so the lines can simply be appended.
    auto zeile = [&zeilen](const std::string& text) { zeilen += text + "\r"; };
    if (daten.ZeitraumVon > 0 || daten.ZeitraumBis > 0) zeile("- Zeitraum der Fahrten ist eingeschränkt");
    if (!daten.NurFussnoten.IsEmpty() || !daten.NichtFussnoten.IsEmpty())
        zeile("- nur Fahrten mit oder ohne bestimmte Fußnoten");
    if (!daten.OhneFussnoten.IsEmpty()) zeile("- bestimmte Fußnoten werden unterdrückt");
    if (!daten.NichtPerioden.IsEmpty()) zeile("- Fahrten aus einigen Perioden werden unterdrückt");
    if (daten.DeaktiviertIgnorieren) zeile("- deaktivierte Fahrten werden dargestellt");
    if (daten.FurAushangDeaktiviertIgnorieren)
        zeile("- für Aushänge deaktivierte Fahrten werden dargestellt");
    if (!daten.NurLinie.empty())
        zeile("- nur Fahrten der Linie " + daten.NurLinie + " (als Fahrtattribut) werden dargestellt");
    // With no active filter the dialog is skipped and the result is OK.
    if (zeilen.empty()) return mrOk;
    // Drops the trailing separator so that the message does not end in an empty line.
    zeilen.pop_back();
    // The icon depends only on DeaktiviertIgnorieren; the pressed button's result is passed on
    // unchanged.
    return MyMessageDlg(
        "Es sind folgende Einstellungen aktiv, die dazu führen können, dass nicht alle Fahrten "
        "dargestellt werden oder Fahrten dargestellt werden, die nicht für Aushänge "
        "vorgesehen sind:\r\r" +
            zeilen,
        daten.DeaktiviertIgnorieren ? mdWarnung : mdBestaetigung,
        Knopf(mbOK) | Knopf(mbAbbrechen) | Knopf(mbAendern), 0);
}
