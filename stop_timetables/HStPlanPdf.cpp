/*
 * Writes one stop timetable as a PDF page. It opens a Qt PDF writer on A4 with no margins,
 * portrait or landscape by the paper format, and wraps it in the canvas classes with a metric
 * mapping. The plan then draws itself into the area left after the margins. The canvas has to
 * begin before any drawing and end only after the enhanced canvas is gone, which the inner block
 * ensures.
 */
#include "stop_timetables/HStPlanPdf.h"

#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPdfWriter>

#include "foundation/Canvas.h"
#include "foundation/EnhCanvas.h"
#include "foundation/Fehler.h"
#include "foundation/Pfade.h"
#include "stop_timetables/HStPlanZeichnung.h"
#include "stop_timetables/Haltestellenfahrplan.h"
#include "timetable/GlobaleObjekte.h"

void HStPlanPdfSchreiben(THaltestellenfahrplan& plan, const std::string& datei) {
    const THStPlanDaten& d = plan.Einstellungen;
    const bool quer = d.PapierFormat == THStPlanEinstellungen::PapierA5Quer;
    QPdfWriter pdf(QString::fromStdString(DateiPfad(datei).string()));
    // Dots per inch are units per centimetre times 2.54: with 100 units per cm this gives 254 dpi,
    // so one drawing unit falls on one dot.
    pdf.setResolution(HStPlanEinheitenProCm * 254 / 100);  // one unit is one dot
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                  quer ? QPageLayout::Landscape : QPageLayout::Portrait,
                                  QMarginsF(0, 0, 0, 0)));
    pdf.setTitle(QStringLiteral("Haltestellenfahrplan"));
    TCanvas canvas(&pdf, false);
    // If the canvas cannot start on the file, an EInOutError naming the file is raised before
    // anything is drawn.
    if (!canvas.Begin()) throw EInOutError(datei, "Die Datei kann nicht geschrieben werden");
    {
        TEnhCanvas enh(&canvas, SpecialCharacters);
        enh.SetMetricMapping(HStPlanEinheitenProCm, 1.0);
        enh.Font().Color = clBlack;
        enh.Brush().Color = clWhite;
        enh.SetDefaults(&enh.Font(), &enh.Brush());
        // The printable page less the top margin and a tenth of a centimetre, the width less half a
        // millimetre; the landscape sheet takes the portrait values.
        const QSizeF seite = pdf.pageLayout().paintRect(QPageLayout::Millimeter).size();
        double breite = seite.width() / 10 - 0.05;
        // For a 210 x 297 mm paint area and a top margin of 1.5 cm this gives a width of 20.95 and
        // a height of 29.7 - 1.5 - 0.1 = 28.1.
        double hoehe = seite.height() / 10 - d.ObererRandCM - 0.1;
        if (quer) {
            const double b = breite;
            breite = hoehe;
            hoehe = b;
        }
        plan.Zeichnen(enh, false, d.ObererRandCM, d.LinkerRandCM, breite, hoehe, 1);
    }
    // Ends the canvas only after the enhanced canvas has left its block.
    canvas.End();
}
