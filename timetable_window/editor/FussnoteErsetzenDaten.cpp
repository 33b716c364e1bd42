/*
 * Checks the two fields of the footnote replacement and stores both numbers only after every check
 * passes. A refusal therefore leaves daten unchanged.
 */
#include "timetable_window/editor/FussnoteErsetzenDaten.h"

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Eingabepruefung.h"
#include "timetable_window/editor/FussnoteEingabePruefen.h"

bool FussnoteErsetzenUebernehmen(const std::string& suchText, const std::string& ersatzText,
                                TFussnoteErsetzenDaten& daten) {
    if (!suchText.empty() && !GanzeZahlPruefen(suchText, "Suchen-Fußnote")) return false;
    if (!ersatzText.empty() && !GanzeZahlPruefen(ersatzText, "Ersetzen-Fußnote")) return false;
    int suche = 0, ersatz = 0;
    if (!suchText.empty()) GanzeZahlLesen(suchText, suche);
    if (!ersatzText.empty()) GanzeZahlLesen(ersatzText, ersatz);
    // The range test covers only the replacement value.
    if (!FussnoteImBereich(ersatz)) {
        UngueltigeFussnoteMelden(ersatz);
        return false;
    }
    // Two empty fields both count as 0 and are refused here as equal.
    if (ersatz == suche) {
        MyMessageDlg("Suchen-Fußnote und Ersetzen-Fußnote sind gleich.", mdFehler, Knopf(mbOK), 0);
        return false;
    }
    daten.SuchFussnote = suche;
    daten.ErsatzFussnote = ersatz;
    return true;
}
