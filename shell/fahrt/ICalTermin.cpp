/*
 * Carries a journey into an iCal calendar file and optionally a mail. ICalExportDatenFuellen fills
 * the dialog's data from the desktop settings and the journey. ICalTerminSpeichern builds the
 * lines with ICalText and writes them to folder plus file name plus ".ics". Only after a
 * successful write does it copy the choices back into the desktop settings. ICalMailSenden then
 * sends that file as an attachment, with the subject and text built here.
 */
#include "shell/fahrt/ICalTermin.h"

#include <exception>

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/DatumZeit.h"
#include "planner/fahrt/Fahrt.h"
#include "settings/ablage/Webadressen.h"
#include "settings/programm/DesktopEinstellungen.h"
#include "shell/fahrt/ICalExportDaten.h"
#include "shell/fahrt/ICalText.h"
#include "shell/fahrt/MailSenden.h"

void ICalExportDatenFuellen(TICalExportDaten& daten, const TDesktopEinstellungen& desktop,
                            const std::string& start, const std::string& ziel, TDateTime datum) {
    daten.ICalVorlaufMin = desktop.ICalVorlaufMin;
    // A stored folder that no longer exists is replaced by the proposed one.
    daten.ICalOrdner = ICalVorschlagsOrdner(desktop.ICalOrdner);
    daten.ICalAktion = desktop.ICalAktion;
    daten.ICalEMailAnrede = desktop.ICalEMailAnrede;
    daten.ICalEMailHistory.Assign(desktop.ICalEMailHistory);
    daten.ICalAlarm = desktop.ICalAlarm;
    daten.ICalAlarmMinuten = desktop.ICalAlarmMinuten;
    daten.ICalAlarmText = desktop.ICalAlarmText;
    daten.ICalAlarmAkustisch = desktop.ICalAlarmAkustisch;
    daten.ICalAlarmMehr = desktop.ICalAlarmMehr;
    int jahr = 0, monat = 0, tag = 0;
    DatumZerlegen(datum, jahr, monat, tag);
    // The file name starts with the date as four-digit year, two-digit month and two-digit day,
    // then "_" and the file-name form of "start_ziel".
    daten.Dateiname = ZahlMitNullen(jahr, 4) + ZweiStellig(monat) + ZweiStellig(tag) + "_" +
                      ICalDateiname(start + "_" + ziel);
    // The most recently used recipient is offered first; with an empty history the address stays
    // empty.
    daten.EMailAdresse =
        desktop.ICalEMailHistory.IsEmpty() ? std::string() : desktop.ICalEMailHistory.First();
}

void ICalEinstellungenUebernehmen(const TICalExportDaten& daten, TDesktopEinstellungen& desktop) {
    desktop.ICalVorlaufMin = daten.ICalVorlaufMin;
    desktop.ICalOrdner = daten.ICalOrdner;
    desktop.ICalAktion = daten.ICalAktion;
    desktop.ICalEMailAnrede = daten.ICalEMailAnrede;
    desktop.ICalAlarm = daten.ICalAlarm;
    desktop.ICalAlarmMinuten = daten.ICalAlarmMinuten;
    desktop.ICalAlarmText = daten.ICalAlarmText;
    desktop.ICalAlarmAkustisch = daten.ICalAlarmAkustisch;
    desktop.ICalAlarmMehr = daten.ICalAlarmMehr;
    // The recipient is not stored as a field of its own but as the head of the history, which the
    // next fill reads back.
    if (!daten.EMailAdresse.empty()) {
        TMyStringList& h = desktop.ICalEMailHistory;
        // Every earlier occurrence is removed first, so the address appears only once after the
        // insert at position 0.
        while (h.Remove(daten.EMailAdresse) >= 0) {
        }
        h.Insert(0, daten.EMailAdresse);
        while (h.Count() > ICalEMailHistoryMax) h.Delete(h.Count() - 1);
    }
}

std::string ICalDateipfad(const TICalExportDaten& daten) {
    return BackslashAnhaengen(daten.ICalOrdner) + daten.Dateiname + ".ics";
}

std::string ICalDateiInhalt(const std::vector<std::string>& zeilen) {
    std::string inhalt;
    // Each line ends in CRLF, the last one too.
    for (const std::string& z : zeilen) inhalt += z + "\r\n";
    return inhalt;
}

std::string ICalTerminSpeichern(const TICalExportDaten& daten, const TDetailDaten& detail,
                                const TFahrt& fahrt, const std::vector<std::string>& codes, bool tarif,
                                TDesktopEinstellungen* desktop, const TPlanerUmgebung& umgebung) {
    const auto zeilen = ICalText(detail, fahrt, codes, tarif, &daten, umgebung);
    // When ICalText produces no lines, an error is shown and nothing is written.
    if (!zeilen) {
        MyMessageDlg("Die Erstellung der Verbindung im iCal-Format ist fehlgeschlagen.", mdFehler,
                     Knopf(mbOK), 0);
        return {};
    }
    const std::string pfad = ICalDateipfad(daten);
    try {
        // A write failure is reported with the file name and the exception text, and it returns an
        // empty path.
        GanzeDateiSchreiben(pfad, ICalDateiInhalt(*zeilen));
    } catch (const std::exception& e) {
        MyMessageDlg("Fehler beim Speichern der Datei " + daten.Dateiname + ":\r\r" + e.what(), mdFehler,
                     Knopf(mbOK), 0);
        return {};
    }
    // The settings change only after the file exists, so a failed save leaves them untouched.
    if (desktop) ICalEinstellungenUebernehmen(daten, *desktop);
    return pfad;
}

std::string ICalMailBetreff(const std::string& start, const std::string& ziel) {
    return "Termin: " + start + " -> " + ziel;
}

std::string ICalMailText(const std::string& anrede, const std::string& start, const std::string& ziel,
                         TDateTime datum) {
    const std::string gruss = Getrimmt(anrede);
    // An empty or blank salutation gives "Anbei ein Termin ...". A salutation X gives "X,"
    // followed by an empty line and "anbei ...".
    std::string text = gruss.empty() ? std::string("A") : gruss + ",\r\r" + "a";
    text += "nbei ein Termin aus Quorada für eine Verbindung von " + start + " nach " + ziel + " am " +
            KurzDatumText(datum) + ".\r\r";
    text +=
        "Der Anhang dieser Mail ist eine iCal-Kalenderdatei (*.ics). Sie können diese Datei als Termin in "
        "Ihren "
        "lokalen oder Online-Kalender importieren. Wie dies genau funktioniert, hängt von dem verwendeten "
        "Kalender ab.\r\r";
    text += "Allgemeine Sicherheitshinweise:\r";
    text += "Öffnen Sie E-Mail-Anhänge niemals unbedarft!\r";
    text += "Achten Sie auf einen vertrauenswürdigen Absender!\r\r";
    text += "Diese E-Mail wurde automatisch erzeugt, kann aber vor dem Versenden bearbeitet worden sein.\r";
    text += "---\r";
    text += ProduktWebAdresse;
    return text;
}

int ICalMailSenden(const TICalExportDaten& daten, const std::string& pfad, const std::string& start,
                   const std::string& ziel, TDateTime datum) {
    return MailMitAnhangSenden(ICalMailBetreff(start, ziel),
                               ICalMailText(daten.ICalEMailAnrede, start, ziel, datum), "", true, pfad, pfad,
                               daten.EMailAdresse, "", "");
}
