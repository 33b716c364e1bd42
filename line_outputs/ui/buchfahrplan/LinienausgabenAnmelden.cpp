/*
 * Fills three function slots of the timetable-output services. Two of them open the book-plan
 * dialog and the clipboard-format query over the window active at call time. The third loads a
 * TBuchfahrplanDruckAusgabe.
 */
#include "line_outputs/ui/buchfahrplan/LinienausgabenAnmelden.h"

#include <QtWidgets/QApplication>

#include "line_outputs/ui/buchexport/BuchplanFormatDialog.h"
#include "line_outputs/ui/buchfahrplan/BuchfahrplanAusgabe.h"
#include "line_outputs/ui/buchfahrplan/BuchplanDialog.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"

void LinienausgabenAnmelden() {
    TFahrplanAusgabeDienste& dienste = FahrplanAusgabeDienste();
    // The owner is looked up on each call rather than at registration, so the dialog sits over
    // whichever window is active then.
    dienste.BuchplanDialogAusfuhren = [](int modus) {
        return BuchplanDialogAusfuhren(QApplication::activeWindow(), modus);
    };
    dienste.BuchfahrplanLaden =
        [](const std::string& linie, int vtag, const std::vector<int>& markierteHSt,
           const std::vector<int>& markierteFahrten) -> std::unique_ptr<TBuchfahrplanAusgabe> {
        return TBuchfahrplanDruckAusgabe::Laden(linie, vtag, markierteHSt, markierteFahrten);
    };
    dienste.ZwischenablageFormatWaehlen = [](int& format) {
        return BuchplanFormatAbfragen(QApplication::activeWindow(), format);
    };
}
