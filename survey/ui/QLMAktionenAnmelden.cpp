/*
 * Registers each survey command under its action name in the main window's table of special
 * functions, which is filled when the program starts.
 */
#include "survey/ui/QLMAktionenAnmelden.h"

#include "shell/ui/dienste/HauptfensterDienste.h"
#include "survey/ui/QLMAktionen.h"
#include "survey/ui/ausfahrplan/QLMFahrtenlisteExportierenForm.h"

void QLMAktionenAnmelden() {
    auto& f = HauptfensterDienste().Sonderfunktionen;
    f["ActionQLMFahrtenAusVDV"] = &ActionQLMFahrtenAusVDVExecute;
    f["ActionQLMAnrufFahrtenEinlesen"] = &ActionQLMAnrufFahrtenEinlesenExecute;
    f["ActionQLMEinsteigerHEinlesen"] = &ActionQLMEinsteigerHEinlesenExecute;
    // The export command takes a lambda that shows the export form. The other slots take command
    // functions with the same signature.
    f["ActionQLMFahrtenlisteExportieren"] = [](QWidget* owner) { QLMFahrtenlisteExportierenZeigen(owner); };
    f["ActionQLMFahrtenlisteWTageZusammenfassen"] = &ActionQLMFahrtenlisteWTageZusammenfassenExecute;
    f["ActionQLMZahlungZuAuftrageHinzufugen"] = &ActionQLMZahlungZuAuftrageHinzufugenExecute;
    // The "SQQ" action names map to the quotient commands of the two variants.
    f["ActionQLMSQQKMZ"] = &ActionQLMSQQKMZExecute;
    f["ActionQLMSQQYVT"] = &ActionQLMSQQYVTExecute;
    f["ActionQLMAbAnListeWQD"] = &ActionQLMAbAnListeWQDExecute;
}
