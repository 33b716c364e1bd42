/*
 * Builds the consent question for the automatic update search, decides on each timer tick whether
 * a background check is due, and runs that check against the server's version history, turning any
 * failure into -1.
 */
#include "shell/update/UpdateAbfrage.h"

#include "settings/ablage/Webadressen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/update/UpdateHistory.h"
#include "shell/update/UpdateHttp.h"

std::string UpdateZustimmungsFrage() {
    std::string frage =
        "Quorada kann #BBBregelmäßig nach Updates#bbb während der Fahrplanperiode suchen, wofür ein Zugriff "
        "über "
        "das Internet auf ";
    frage += UpdateWebAdresse;
    return frage +
           " notwendig ist. \r\rEs wird dabei nur eine Benachrichtigung angezeigt, dass ein Update vorhanden "
           "ist. "
           "Die Ausführung des Updates erfolgt weiterhin nur auf Anforderung über die "
           "Update-Funktion.\r\rDie "
           "automatische Suche nach Updates kann später auch jederzeit in den Einstellungen ein- und "
           "ausgeschaltet werden. \r\rSoll die automatische Suche nach Updates aktiviert werden?";
}

bool UpdateTimerSchritt(double jetzt, double& naechste, bool updateAktiv, TGrundEinstellungen& grund,
                        const std::function<bool(const std::string& frage)>& frage) {
    // Times are counted in days here, so one hour is 1/24: jetzt 10.5 sets naechste to about
    // 10.5417. A disabled command or a time not yet past naechste returns false and leaves
    // naechste unchanged.
    if (!updateAktiv || jetzt <= naechste) return false;
    naechste = jetzt + 1.0 / 24.0;
    // The question comes only on the first due tick; after that the stored answer alone decides.
    if (!grund.UpdateQueryAtStartupGefragt) {
        grund.UpdateQueryAtStartup = frage(UpdateZustimmungsFrage());
        grund.UpdateQueryAtStartupGefragt = true;
    }
    return grund.UpdateQueryAtStartup;
}

int UpdateStatusErmitteln(THttpKlient& klient, const std::string& revision) {
    TUpdateHistory history;
    try {
        history.Abrufen(klient, UpdateHistoryAdresse());
    } catch (const std::exception&) {
        return -1;
    }
    return history.RelevanzErmitteln(revision);
}
