#include "shell/start/Hilfe.h"

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "settings/ablage/Programmstart.h"
#include "foundation/druck/OeffnenMitMeldung.h"

const char* const HilfeDateiName = "HILFE\\quorada.chm";
const char* const ServiceHilfeDateiName = "HILFE\\service.chm";

namespace {

void HilfeDateiZeigen(const char* datei, int kontext) {
    (void)kontext;  // the desktop's viewer opens the file at its start page; topics have no address
    const std::string pfad = ProgrammVerzeichnis + datei;
    // Every request gets its answer: the help, or the message why there is none.
    if (!DateiExistiert(pfad)) {
        MyMessageDlg(HilfeFehltText(pfad), mdInformation, Knopf(mbOK), 0);
        return;
    }
    OeffnenMitMeldung(pfad, "Die Hilfedatei");
}

}  // namespace

std::string HilfeFehltText(const std::string& pfad) {
    return "Die Hilfedatei \"" + OeffnenZielText(pfad) +
           "\" ist nicht vorhanden. Die Hilfe kann nicht angezeigt werden.";
}

void HilfeZeigen(int kontext) {
    HilfeDateiZeigen(HilfeDateiName, kontext);
}

void ServiceHilfeZeigen(int kontext) {
    HilfeDateiZeigen(ServiceHilfeDateiName, kontext);
}
