/*
 * Input checks: each Ist function runs the matching reader and keeps only whether it succeeded.
 * Each Pruefen function calls its Ist function and, only on false, shows a message before
 * answering false.
 */
#include "foundation/zeit/Eingabepruefung.h"

#include "foundation/system/ModalSeam.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/Uhrzeit.h"

namespace {

// It always answers false, so it can end a Pruefen function's || chain as that function's answer.
bool UngueltigMelden(const std::string& text, const std::string& feldName, const std::string& was) {
    EinfacheMeldung("Ungültige Eingabe für " + feldName + ":\r\r'" + text + "' " + was, mdFehler);
    return false;
}

}  // namespace

bool IstGanzeZahl(const std::string& text) {
    int zahl = 0;
    // An empty text is rejected before GanzeZahlLesen is asked.
    return !text.empty() && GanzeZahlLesen(text, zahl);
}

bool GanzeZahlPruefen(const std::string& text, const std::string& feldName) {
    return IstGanzeZahl(text) || UngueltigMelden(text, feldName, "ist keine ganze Zahl.");
}

bool IstDatum(const std::string& text) {
    return IstDatumMitFormat(text, ProgrammFormat());
}

bool DatumPruefen(const std::string& text, const std::string& feldName) {
    return IstDatum(text) || UngueltigMelden(text, feldName, "ist keine gültige Datumsangabe.");
}

bool IstDatumMitFormat(const std::string& text, const TFormatEinstellungen& format) {
    TDateTime datum = 0;
    return DatumLesen(text, format, datum);
}

bool IstGleitkommazahl(const std::string& text) {
    double zahl = 0;
    return GleitkommazahlLesen(text, zahl);
}

bool GleitkommazahlPruefen(const std::string& text, const std::string& feldName) {
    return IstGleitkommazahl(text) || UngueltigMelden(text, feldName, "ist keine Gleitkommazahl.");
}

bool IstUhrzeit(const std::string& text) {
    int fehler = UhrzeitOk;
    // UhrzeitLesen throws EConvertError for digit strings that overflow an int, and that exception
    // passes through here instead of giving false.
    UhrzeitLesen(text, fehler);
    return fehler == UhrzeitOk;
}

bool UhrzeitPruefen(const std::string& text, const std::string& feldName) {
    if (IstUhrzeit(text)) return true;
    // Unlike the other checks, this one is a warning that names only the field, not the text.
    EinfacheMeldung("Ungültige Eingabe für " + feldName + ".", mdWarnung);
    return false;
}
