/*
 * Reads TARIFINF.LST into lines for one reader, and gathers that reader's per-line errors into one
 * text that is raised as a single EInOutError naming the file.
 */
#include "timetable/tarif/TarifInfo.h"

#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/text/TextHelfer.h"

std::string TarifInfoDateiPfad(const std::string& listenOrdner) {
    return BackslashAnhaengen(listenOrdner) + TarifInfoDateiName;
}

TTarifInfoDatei::TTarifInfoDatei(const std::string& dateiName) : FDateiName(dateiName) {
    FZeilen.SetText(GanzeDateiLesen(dateiName));
}

void TTarifInfoDatei::FehlerMelden(int index, const std::string& grund) {
    // The carriage return goes only between entries, so the text never starts with one; index 4 is
    // reported as "Zeile 5".
    if (!FFehler.empty()) FFehler += '\r';
    FFehler += "Zeile " + std::to_string(index + 1) + ": " + grund;
}

void TTarifInfoDatei::FehlerAusloesen() const {
    if (!FFehler.empty()) throw EInOutError(FDateiName, FFehler);
}
