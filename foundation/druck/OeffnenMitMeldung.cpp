#include "foundation/druck/OeffnenMitMeldung.h"

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/ShellAusfuehren.h"
#include "foundation/system/Text1252.h"

namespace {

bool ZielIstAdresse(const std::string& ziel) {
    return ziel.find("://") != std::string::npos || ziel.rfind("www.", 0) == 0 ||
           ziel.rfind("mailto:", 0) == 0;
}

}  // namespace

std::string OeffnenZielText(const std::string& ziel) {
    return ZielIstAdresse(ziel) ? ziel : Utf8ZuAnsi(DateiPfad(ziel).string());
}

std::string OeffnenFehlerText(const std::string& was, const std::string& ziel) {
    return was + " konnte nicht geöffnet werden:\r\r" + OeffnenZielText(ziel) +
           "\r\rEs wurde kein Programm gefunden, das sie anzeigen kann, oder das Programm ließ sich nicht "
           "starten.";
}

bool OeffnenMitMeldung(const std::string& ziel, const std::string& was) {
    if (ShellExecuteStr(nullptr, "open", ziel, {}, {}, 1) > 32) return true;
    MyMessageDlg(OeffnenFehlerText(was, ziel), mdFehler, Knopf(mbOK), 0);
    return false;
}
