/*
 * Works out the run date of a trip and opens its signed query link. TraveltainerFahrtZeigen checks
 * the trip, its trip number and the key in that order, and each failed check ends with an error
 * box. It then fills the query data from the plan and lets TraveltainerAbfrageDatum move the date
 * back a day for a run not yet started. The data goes to the dialog, a future date needs a Yes,
 * and then the link is opened. Exceptions thrown while building or opening become a message and
 * false.
 */
#include "timetable_window/ausgaben/TraveltainerAufruf.h"

#include <cmath>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/WebLinks.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/ausgaben/TraveltainerAbfrageDaten.h"

// Example: at 00:30 with zeit 2350 the start is 23:50 today, which still lies ahead, so the
// previous day is returned; zeit 2430 counts as 00:30 (2400 subtracted), and hhmm is turned into
// minutes out of the 1440 of a day.
TDateTime TraveltainerAbfrageDatum(TDateTime jetzt, int zeit) {
    TDateTime datum = std::floor(jetzt);
    if (zeit < 0) return datum;
    const int tageszeit = zeit >= 2400 ? zeit - 2400 : zeit;
    const TDateTime start = datum + (tageszeit / 100 * 60 + tageszeit % 100) / 1440.0;
    if (jetzt < start) datum -= 1;
    return datum;
}

bool TraveltainerFahrtZeigen(const TLinienPlan& plan, int fahrt, const std::string& schluessel,
                             const TTraveltainerDienste& dienste) {
    if (fahrt < 1 || fahrt > plan.GetFahrtenAnzahl()) {
        MyMessageDlg("Es ist keine Fahrt ausgewählt, die im Traveltainer gezeigt werden könnte.", mdFehler,
                     Knopf(mbOK), 0);
        return false;
    }
    const std::string nummer = plan.GetAttribute(fahrt).Zug;
    if (nummer.empty()) {
        MyMessageDlg("Diese Fahrt hat keine Fahrtnummer.", mdFehler, Knopf(mbOK), 0);
        return false;
    }
    if (schluessel.empty()) {
        MyMessageDlg(
            "Es ist #BBBkein Key#bbb für die MD5-Hash-Berechnung vorhanden. Geben Sie Ihren "
            "Traveltainer-Key in den Einstellungen ein.\r\rEinen solchen Key besitzen in der Regel nur "
            "Mitarbeiter von Verkehrsunternehmen. Er wird benötigt für den Zugriff auf die "
            "Traveltainer-Webseite. Der Traveltainer ist ein Online-Dienst zur Standortbestimmung von "
            "Fahrzeugen.",
            mdFehler, Knopf(mbOK), 0);
        return false;
    }
    try {
        const TDateTime jetzt = JetztDatumZeit();
        TTraveltainerAbfrageDaten daten;
        daten.Datum = std::floor(jetzt);
        // The external line key is preferred over the line key, and the direction part is taken
        // off.
        daten.Linie = LinieOhneRichtung(plan.ExtLinie.empty() ? plan.Linie : plan.ExtLinie);
        daten.FahrtNr = nummer;
        daten.VTag = plan.VTag;
        // The date is moved only when the trip has a start row within the plan and a real time
        // there; otherwise today stays.
        const int s = plan.StartHStPos(fahrt, true);
        if (s >= 1 && s <= plan.GetHStAnz()) {
            const int zeit = ZeitOhneHaltMarke(plan.GetZeit(fahrt, s));
            if (IstZeitwert(zeit)) daten.Datum = TraveltainerAbfrageDatum(jetzt, zeit);
        }
        // An empty dialog slot counts as a cancel.
        if (!dienste.Dialog || !dienste.Dialog(daten)) return false;
        if (std::floor(daten.Datum) > std::floor(jetzt) &&
            MyMessageDlg("Die Fahrt liegt in der Zukunft. Soll der Traveltainer trotzdem gestartet werden?",
                         mdBestaetigung, Knopf(mbJa) | Knopf(mbNein), 0) != mrYes)
            return false;
        const std::string url = TraveltainerFahrtUrl(daten.Linie, daten.FahrtNr, daten.Datum, schluessel);
        bool ungenutzt = true;
        // Without the basic settings a local flag is passed in place of the stored message
        // setting.
        UrlImBrowserOeffnen(url, GrundEinstellungen ? GrundEinstellungen->TraveltainerMeldung : ungenutzt);
        return true;
    } catch (const EQdException& e) {
        MyMessageDlg("Fehler beim Aufruf des Traveltainers:\r\r" + e.Message, mdFehler, Knopf(mbOK), 0);
    } catch (const std::exception& e) {
        MyMessageDlg(std::string("Fehler beim Aufruf des Traveltainers:\r\r") + e.what(), mdFehler,
                     Knopf(mbOK), 0);
    }
    return false;
}
