/*
 * Builds the four lines of the splash window and About box from three sources: the version data,
 * the calendar's validity period for the label, and the date of the store index.
 */
#include "shell/start/StartUpTexte.h"

#include "foundation/system/Fehler.h"
#include "foundation/zeit/Datum.h"
#include "settings/ablage/Hersteller.h"
#include "settings/ablage/Versionsdaten.h"
#include "settings/programm/Fahrplanstand.h"
#include "timetable/kalender/QuoradaKalender.h"

TStartUpTexte StartUpTexteErmitteln(const TVersionsdaten& version, TQuoradaKalender* kalender,
                                    const std::string& lfpPfad) {
    TStartUpTexte t;
    t.Ausgabe = "Ausgabe " + version.AusgabeInhaltlich;
    t.Version = std::string("Version ") + ProgrammVersionText;
    t.Version += "  (DL)";
    const std::string label = version.Geltungszeit;
    t.Periode = label;
    // Periode stays the bare label in three cases: there is no calendar, the calendar yields a
    // zero date for either end, or the calendar throws. Only EQdException is caught here; any
    // other exception leaves the function.
    if (kalender) {
        try {
            TDateTime von = 0;
            TDateTime bis = 0;
            kalender->GeltungszeitraumErmitteln(label, von, bis);
            if (von > 0 && bis > 0) t.Periode = KurzDatumText(von) + " - " + KurzDatumText(bis) + "  (" + label + ")";
        } catch (const EQdException&) {
            t.Periode = label + " (Kalenderfehler!)";
        }
    }
    std::string stand = FahrplanStandText(false, false, lfpPfad);
    if (stand.empty()) stand = "???";
    t.Stand = stand + " (Rev. " + version.Revision + ")";
    return t;
}
