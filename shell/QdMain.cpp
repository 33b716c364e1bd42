/*
 * Drives the settings' lifecycle through the optional callbacks of TQdMainEinstellungen. Start
 * resets the settings and then loads them. End saves them unless EinstellungenNichtSichern is set.
 * Each callback runs only when it is set.
 */
#include "shell/QdMain.h"

#include "foundation/MyMessageDlg.h"
#include "settings/DesktopEinstellungen.h"
#include "shell/Programmwerte.h"

const char* const IntegritaetFehlerText =
    "Irgendwas scheint hier schiefgelaufen zu sein!\rDie Registrierungseinträge enthalten unsinnige "
    "Werte.\rAlle Quorada-Einstellungen werden jetzt auf die Standardwerte gesetzt.";
const char* const IntegritaetNeustartText = "Starten Sie Quorada neu, damit alle\rEinstellungen wirksam werden.";

void QdMainStart(const TQdMainEinstellungen& einstellungen) {
    // Defaults come before loading, so the stored values are applied over them.
    if (einstellungen.SetDefaults) einstellungen.SetDefaults();
    if (einstellungen.LoadFromRegistry) einstellungen.LoadFromRegistry();
}

void QdMainEnde(const TQdMainEinstellungen& einstellungen) {
    if (!EinstellungenNichtSichern && einstellungen.SaveToRegistry) einstellungen.SaveToRegistry();
}

bool EinstellungenIntegritaetPruefen(const TQdMainEinstellungen& einstellungen) {
    // Without desktop settings, the check reports no reset and shows nothing.
    if (!einstellungen.Desktop || einstellungen.Desktop->Integritatsflag == 1) return false;
    MyMessageDlg(IntegritaetFehlerText, mdFehler, Knopf(mbOK), 0);
    // The reset values take effect only in memory; nothing is reloaded, hence the second message
    // asking for a restart.
    if (einstellungen.SetDefaults) einstellungen.SetDefaults();
    MyMessageDlg(IntegritaetNeustartText, mdWarnung, Knopf(mbOK), 0);
    return true;
}
