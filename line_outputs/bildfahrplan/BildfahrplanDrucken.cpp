// The print of a graphical timetable: the whole picture is drawn N times as tall as a landscape page, one
// page-high slice per page, N = Zeitachsenlaenge div 500 + 1.
#include <string>

#include "foundation/druck/DruckAusgabe.h"
#include "foundation/druck/DruckObjekte.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/OrdnerWahren.h"
#include "line_outputs/bildfahrplan/Bildfahrplan.h"

namespace {
constexpr const char* BildfahrplanTitel = "Bildfahrplan";
}  // namespace

void TBildfahrplan::Drucken(TBildfahrplanDruckFenster& fenster) {
    // The job's title before the printer dialog, which proposes it as the name of a PDF file.
    fenster.Drucker().SetTitle(BildfahrplanTitel);
    if (!fenster.DruckerWaehlen()) return;
    TDruckFortschritt& fortschritt = fenster.FortschrittOeffnen();
    TDruckAusgabe& drucker = fenster.Drucker();
    TEnhCanvas* vorher = Leinwand;
    bool begonnen = false;
    try {
        {
            const TOrdnerWahren ordner;
            drucker.SetOrientation(1);
            drucker.SetTitle(BildfahrplanTitel);
            drucker.BeginDoc();
            begonnen = true;
            drucker.DruckCanvas().SetMapMode(MM_TEXT);
        }
        Leinwand = &drucker.DruckCanvas();
        const int seiten = Zeitachsenlaenge / 500 + 1;
        const int breite = drucker.PageWidth();
        const int hoehe = drucker.PageHeight();
        fortschritt.MeldungSetzen("Seite 1 wird gedruckt.");
        bool abgebrochen = false;
        for (int i = 0; i < seiten; ++i) {
            if (i > 0) {
                EreignissePumpen();
                if (fortschritt.IstAbgebrochen()) {
                    abgebrochen = true;
                    break;
                }
                drucker.NewPage();
                fortschritt.MeldungSetzen("Seite " + std::to_string(i + 1) + " wird gedruckt.");
            }
            Zeichnen(breite, hoehe * i, seiten * hoehe);
        }
        if (abgebrochen)
            drucker.Abort();
        else
            drucker.EndDoc();
    } catch (...) {
        if (begonnen) drucker.Abort();
        drucker.SetOrientation(0);
        Leinwand = vorher;
        fenster.FortschrittSchliessen();
        throw;
    }
    drucker.SetOrientation(0);
    Leinwand = vorher;
    fenster.FortschrittSchliessen();
}
