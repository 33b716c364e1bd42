/*
 * Prints a page range of the document on a print device: it prepares the layout, sets title,
 * orientation and copies, begins the job, draws each page onto the device canvas in metric
 * mapping, then ends the job.
 */
#include "foundation/druck/DruckDokument.h"

#include <algorithm>

#include "foundation/druck/DruckAusgabe.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/OrdnerWahren.h"

void TDruckDokument::Drucken(TDruckAusgabe& drucker, const std::string& titel, int kopien, int ersteSeite,
                             int letzteSeite) {
    EreignissePumpen();
    Vorbereiten();
    drucker.SetTitle(titel);
    drucker.SetOrientation(Orientierung);
    drucker.SetCopies(kopien);
    {
        const TOrdnerWahren ordner;
        drucker.BeginDoc();
    }
    TEnhCanvas& canvas = drucker.DruckCanvas();
    canvas.SetMetricMapping(100, 1.0);
    const int von = std::max(1, ersteSeite);
    // Seitenzahl 5 with letzteSeite 0 or 9 gives bis 5; an unprepared Seitenzahl of -1 draws no
    // page, yet the job still begins and ends.
    const int bis = letzteSeite > 0 ? std::min<int>(Seitenzahl, letzteSeite) : Seitenzahl;
    for (int seite = von; seite <= bis; ++seite) {
        // The first page draws onto the page BeginDoc opened.
        if (seite > von) drucker.NewPage();
        SeiteZeichnen(canvas, seite);
    }
    drucker.EndDoc();
    drucker.SetOrientation(0);
    EreignissePumpen();
}
