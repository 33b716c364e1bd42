/*
 * Reads and checks footnote field texts, showing an error box on every refusal. It also provides
 * the quiet helpers a chooser needs: the field's current number and whether the field may be
 * cleared.
 */
#include "timetable_window/editor/FussnoteEingabePruefen.h"

#include "foundation/druck/MyMessageDlg.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Eingabepruefung.h"

bool FussnoteTextLesen(const std::string& text, const std::string& feldName, int& nummer) {
    if (text.empty()) {
        nummer = 0;
        return true;
    }
    if (!GanzeZahlPruefen(text, feldName)) return false;
    int zahl = 0;
    // GanzeZahlPruefen has already accepted the text, so the result of the read is not checked
    // again.
    GanzeZahlLesen(text, zahl);
    if (!FussnoteImBereich(zahl)) {
        UngueltigeFussnoteMelden(zahl);
        return false;
    }
    nummer = zahl;
    return true;
}

void UngueltigeFussnoteMelden(int nummer) {
    MyMessageDlg(std::to_string(nummer) + " ist keine gültige Fußnote.", mdFehler, Knopf(mbOK), 0);
}

int FussnoteAusFeld(const std::string& text) {
    int zahl = 0;
    // Unlike FussnoteTextLesen, this shows no box and does no range test; an unreadable text gives
    // 0.
    return GanzeZahlLesen(text, zahl) ? zahl : 0;
}

bool FussnoteLoeschbar(const std::string& text) {
    return !text.empty() && text != "0";
}
