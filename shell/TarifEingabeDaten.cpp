/*
 * Resets the fare input, and fills it from a shown journey's single-ticket fare level and its
 * lines.
 */
#include "shell/TarifEingabeDaten.h"

#include "shell/AnzeigeFahrt.h"
#include "timetable/LinienVerkehrsmittel.h"

void TTarifEingabeDaten::Clear() {
    Preisbereich = 0;
    Erwachsene = 1;
    Kinder = 0;
    Fahrten = 1;
    NichtMoFr6bis9 = false;
    Schnellbus = false;
    Bahn = false;
}

TTarifEingabeDaten TarifEingabeAusAnzeige(const TAnzeigeFahrt& anzeige) {
    TTarifEingabeDaten daten;
    const std::uint8_t stufe = anzeige.Tarifdaten.EinzelTarifDaten.Preisbereich;
    // A fare level of 0 returns the cleared input, so no option is set.
    if (stufe == 0) return daten;
    daten.Preisbereich = stufe;
    daten.NichtMoFr6bis9 = anzeige.AusserhalbMoFr6bis9();
    // Points are numbered from 1 to Anzahl inclusive. Any single matching point sets a flag, and
    // the loop never clears one.
    for (int i = 1; i <= anzeige.Anzahl(); ++i) {
        const TFahrtPunkt* p = anzeige.Punkt(i);
        if (!p) continue;
        if (IstSchnellbusLinie(p->Linie)) daten.Schnellbus = true;
        if (IstRBahnLinie(p->Linie)) daten.Bahn = true;
    }
    return daten;
}
