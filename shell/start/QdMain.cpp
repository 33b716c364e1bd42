/*
 * Loads the settings aggregate at start and writes it back at the end under ProgrammTitel. It also
 * resets the settings when the stored integrity flag is off.
 */
#include "shell/start/QdMain.h"

#include "foundation/druck/MyMessageDlg.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "shell/start/Programmwerte.h"

const char* const IntegritaetFehlerText =
    "Irgendwas scheint hier schiefgelaufen zu sein!\rDie Registrierungseinträge enthalten unsinnige "
    "Werte.\rAlle Quorada-Einstellungen werden jetzt auf die Standardwerte gesetzt.";
const char* const IntegritaetNeustartText = "Starten Sie Quorada neu, damit alle\rEinstellungen wirksam werden.";

void QdMainStart(TQuoradaEinstellungen& einstellungen) {
    // Defaults come first, so any value the store lacks keeps its default after loading.
    einstellungen.SetDefaults();
    einstellungen.LoadFromRegistry(ProgrammTitel);
}

void QdMainEnde(TQuoradaEinstellungen& einstellungen) {
    if (!EinstellungenNichtSichern) einstellungen.SaveToRegistry(ProgrammTitel);
}

bool EinstellungenIntegritaetPruefen(TQuoradaEinstellungen& einstellungen) {
    // Only the exact value 1 counts as intact. Any other value, 0 included, leads to the messages
    // and the reset.
    if (einstellungen.Desktop().Integritatsflag == 1) return false;
    MyMessageDlg(IntegritaetFehlerText, mdFehler, Knopf(mbOK), 0);
    einstellungen.SetDefaults();
    MyMessageDlg(IntegritaetNeustartText, mdWarnung, Knopf(mbOK), 0);
    return true;
}
