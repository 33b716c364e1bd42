/*
 * Builds the file error and keeps the file name and the reason as separate fields.
 */
#include "foundation/Fehler.h"

EInOutError::EInOutError(const std::string& dateiName, const std::string& grund)
    : EQdException("Fehler in Datei \"" + dateiName + "\": " + grund), DateiName(dateiName), Grund(grund) {}
