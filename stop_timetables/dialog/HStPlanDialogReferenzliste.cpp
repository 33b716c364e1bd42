/*
 * Resets the reference list of differential printing: once the user confirms, the named file is
 * overwritten with an empty string. Each outcome is reported in its own message box.
 */
#include "stop_timetables/dialog/HStPlanDialogReferenzliste.h"

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Pfade.h"

bool HStPlanReferenzlisteZuruecksetzen(const std::string& name) {
    // Checked first, so the write below never creates a file that did not exist before.
    if (!DateiExistiert(name)) {
        MyMessageDlg("Die Datei " + PfadFuerAnzeige(name) + " existiert nicht.", mdFehler, Knopf(mbOK), 0);
        return false;
    }
    TMyMessageDlgInfo info;
    // Cancel has the focus, so pressing Enter does not wipe the list.
    info.FocusButton = mbAbbrechen;
    if (MyMessageDlg("Die Referenzliste für den Differenzdruck wird vollständig zurückgesetzt, d. h. alle "
                     "Informationen über bereits gedruckte Fahrpläne werden gelöscht.\r\rDatei: " +
                         PfadFuerAnzeige(name),
                     mdBestaetigung, Knopf(mbOK) | Knopf(mbAbbrechen), 0, &info) != mrOk)
        return false;
    try {
        GanzeDateiSchreiben(name, std::string());
    } catch (const EQdException& e) {
        MyMessageDlg("Fehler beim Schreiben der Datei " + PfadFuerAnzeige(name) + ": \r\r" + e.Message,
                     mdFehler, Knopf(mbOK), 0);
        return false;
    }
    MyMessageDlg("Die Referenzliste wurde zurückgesetzt.", mdInformation, Knopf(mbOK), 0);
    return true;
}
