/*
 * Builds a file error's message from the display form of the path and the reason, and turns any
 * caught exception into text for the user.
 */
#include "foundation/system/Fehler.h"

#include "foundation/system/Pfade.h"

EInOutError::EInOutError(const std::string& dateiName, const std::string& grund)
    : EQdException("Fehler in Datei \"" + PfadFuerAnzeige(dateiName) + "\": " + grund),
      DateiName(dateiName),
      Grund(grund) {}

std::string AusnahmeText(const std::exception_ptr& fehler) {
    try {
        std::rethrow_exception(fehler);
    } catch (const EQdException& e) {
        return e.Message;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unbekannter Fehler.";
    }
}
