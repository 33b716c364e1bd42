/*
 * Sets the iCal dialog's choices to their defaults, copies them between instances, and proposes
 * the target folder. The proposal takes the first candidate that is not empty and exists as a
 * directory.
 */
#include "shell/fahrt/ICalExportDaten.h"

#include "foundation/SystemHelfer.h"
#include "foundation/system/Pfade.h"
#include "settings/ablage/Programmstart.h"

std::string ICalVorschlagsOrdner(const std::string& gespeichert) {
    // The candidates are tried in order: stored folder, documents folder, program folder.
    for (const std::string& ordner : {gespeichert, DokumenteOrdner(), ProgrammVerzeichnis})
        if (!ordner.empty() && VerzeichnisExistiert(ordner)) return ordner;
    return {};
}

void TICalExportDaten::Clear() {
    ICalVorlaufMin = 0;
    Dateiname.clear();
    // An empty stored folder makes the proposal start with the documents folder.
    ICalOrdner = ICalVorschlagsOrdner({});
    ICalAktion = AktionSpeichern;
    EMailAdresse.clear();
    ICalEMailAnrede = "Lieber Fahrgast";
    ICalEMailHistory.Clear();
    ICalAlarm = true;
    ICalAlarmMinuten = 20;
    ICalAlarmText.clear();
    ICalAlarmAkustisch = true;
    ICalAlarmMehr = false;
}

void TICalExportDaten::Assign(const TICalExportDaten& quelle) {
    // Copying onto itself returns at once, so the history is never assigned from itself.
    if (&quelle == this) return;
    ICalVorlaufMin = quelle.ICalVorlaufMin;
    Dateiname = quelle.Dateiname;
    ICalOrdner = quelle.ICalOrdner;
    ICalAktion = quelle.ICalAktion;
    EMailAdresse = quelle.EMailAdresse;
    ICalEMailAnrede = quelle.ICalEMailAnrede;
    ICalEMailHistory.Assign(quelle.ICalEMailHistory);
    ICalAlarm = quelle.ICalAlarm;
    ICalAlarmMinuten = quelle.ICalAlarmMinuten;
    ICalAlarmText = quelle.ICalAlarmText;
    ICalAlarmAkustisch = quelle.ICalAlarmAkustisch;
    ICalAlarmMehr = quelle.ICalAlarmMehr;
}
