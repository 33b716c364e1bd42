/*
 * Prefills the ticket assistant from the shown journey's single-ticket price range; a zero range
 * returns the default question untouched. Otherwise points 1 to Anzahl are scanned, skipping null
 * ones, and a single matching line is enough to set the first-class or R-Bahn flag.
 */
#include "shell/fahrt/TarifEingabeAusAnzeige.h"

#include "shell/fahrt/AnzeigeFahrt.h"
#include "timetable/linien/LinienVerkehrsmittel.h"

TTarifEingabeDaten TarifEingabeAusAnzeige(const TAnzeigeFahrt& anzeige) {
    TTarifEingabeDaten daten;
    const std::uint8_t stufe = anzeige.Tarifdaten.EinzelTarifDaten.Preisbereich;
    if (stufe == 0) return daten;
    daten.Preisbereich = stufe;
    daten.Fahrten = 1;
    daten.UhrzeitTag = anzeige.AusserhalbMoFr6bis9() ? 1 : 0;
    for (int i = 1; i <= anzeige.Anzahl(); ++i) {
        const TFahrtPunkt* p = anzeige.Punkt(i);
        if (!p) continue;
        if (IstSchnellbusLinie(p->Linie)) daten.ErsteKlasse = true;
        if (IstRBahnLinie(p->Linie)) daten.RBahn = true;
    }
    daten.Erwachsene = 1;
    daten.Kinder = 0;
    return daten;
}
