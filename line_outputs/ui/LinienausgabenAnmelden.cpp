/*
 * Fills the function slots of the shared output-service object with lambdas that lead to this
 * room's dialogs and loaders, so the timetable window can call them without depending on them. The
 * dialog slots take as parent whatever window is active at the moment of the call, not at
 * registration. A slot filled earlier is overwritten by the value set here.
 */
#include "line_outputs/ui/LinienausgabenAnmelden.h"

#include <QtWidgets/QApplication>

#include "line_outputs/fahrzeitheft/FahrzeitheftTabelle.h"
#include "line_outputs/kurzfahrplan/Kurzfahrplan.h"
#include "line_outputs/ui/buchexport/BuchplanFormatDialog.h"
#include "line_outputs/ui/buchfahrplan/BuchfahrplanAusgabe.h"
#include "line_outputs/ui/buchfahrplan/BuchplanDialog.h"
#include "timetable_window/ausgaben/FahrplanAusgabeDienste.h"

void LinienausgabenAnmelden() {
    TFahrplanAusgabeDienste& dienste = FahrplanAusgabeDienste();
    dienste.BuchplanDialogAusfuehren = [](int modus) {
        return BuchplanDialogAusfuehren(QApplication::activeWindow(), modus);
    };
    dienste.BuchfahrplanLaden =
        [](const std::string& linie, int vtag, const std::vector<int>& markierteHSt,
           const std::vector<int>& markierteFahrten) -> std::unique_ptr<TBuchfahrplanAusgabe> {
        // Hands the caller's line, day kind and marked stops and journeys straight through to the
        // print timetable's loader.
        return TBuchfahrplanDruckAusgabe::Laden(linie, vtag, markierteHSt, markierteFahrten);
    };
    dienste.KurzfahrplanLaden = [](const std::string& linie, int vtag, int art,
                                   const std::vector<int>& markierteFahrten,
                                   int zeile) -> std::unique_ptr<TDruckObjekt> {
        return KurzfahrplanErstellen(linie, vtag, art, markierteFahrten, zeile);
    };
    dienste.FahrzeitheftTabelleLaden =
        [](const std::string& linie) -> std::unique_ptr<TFahrzeitheftTabelleAusgabe> {
        // The table is built from the line at once, so the caller receives it already filled,
        // typed as the base class the slot expects.
        auto tabelle = std::make_unique<TFahrzeitheftTabelle>();
        tabelle->Aufbauen(linie);
        return tabelle;
    };
    // The slot's int reference goes on to BuchplanFormatAbfragen unchanged.
    dienste.ZwischenablageFormatWaehlen = [](int& format) {
        return BuchplanFormatAbfragen(QApplication::activeWindow(), format);
    };
}
