/*
 * Opens the main or the service help file with the shell's "open" verb. The path is the file name
 * appended to ProgrammVerzeichnis. When the file is missing, an information message is shown
 * instead, but only once until HilfeMeldungZuruecksetzen clears the shared HilfeFehltGemeldet
 * flag.
 */
#include "shell/Hilfe.h"

#include "foundation/Pfade.h"
#include "foundation/MyMessageDlg.h"
#include "foundation/ShellAusfuehren.h"
#include "settings/Programmstart.h"

const char* const HilfeDateiName = "HILFE\\quorada.chm";
const char* const ServiceHilfeDateiName = "HILFE\\service.chm";

namespace {

// Shared by both help files, so a missing main file also silences the message for a missing
// service file.
bool HilfeFehltGemeldet = false;

void HilfeDateiZeigen(const char* datei, int kontext) {
    (void)kontext;  // the desktop's viewer opens the file at its start page; topics have no address
    // The name is appended directly to ProgrammVerzeichnis; no separator is inserted between them.
    const std::string pfad = ProgrammVerzeichnis + datei;
    if (!DateiExistiert(pfad)) {
        // The flag is set before the dialog is shown, so a later call stays silent even while this
        // message is still open.
        if (!HilfeFehltGemeldet) {
            HilfeFehltGemeldet = true;
            MyMessageDlg(HilfeFehltText(pfad), mdInformation, Knopf(mbOK), 0);
        }
        return;
    }
    ShellExecuteStr(nullptr, "open", pfad, {}, {}, 1);
}

}  // namespace

std::string HilfeFehltText(const std::string& pfad) {
    return "Die Hilfedatei \"" + pfad + "\" ist nicht vorhanden. Die Hilfe kann nicht angezeigt werden.";
}

void HilfeZeigen(int kontext) {
    HilfeDateiZeigen(HilfeDateiName, kontext);
}

void ServiceHilfeZeigen(int kontext) {
    HilfeDateiZeigen(ServiceHilfeDateiName, kontext);
}

void HilfeMeldungZuruecksetzen() {
    HilfeFehltGemeldet = false;
}
