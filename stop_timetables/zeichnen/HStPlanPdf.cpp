/*
 * Renders one stop timetable into a PDF file. A QPdfWriter with an A4 page (landscape for A5
 * landscape) and zero margins backs a TCanvas and a TEnhCanvas, and the plan draws its page with
 * the paint area's size in centimetres. Drawing happens only after Begin succeeded, and the
 * enhanced canvas is gone before End.
 */
#include "stop_timetables/zeichnen/HStPlanPdf.h"

#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPdfWriter>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "stop_timetables/zeichnen/HStPlanZeichnung.h"
#include "timetable/GlobaleObjekte.h"

void HStPlanPdfSchreiben(THaltestellenfahrplan& plan, const std::string& datei) {
    const THStPlanDaten& d = plan.Einstellungen;
    const bool quer = d.PapierFormat == THStPlanEinstellungen::PapierA5Quer;
    QPdfWriter pdf(QString::fromStdString(DateiPfad(datei).string()));
    // Converts units per centimetre to dots per inch: 200 units give 200 * 254 / 100 = 508.
    pdf.setResolution(HStPlanEinheitenProCm * 254 / 100);  // one unit is one dot
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                  quer ? QPageLayout::Landscape : QPageLayout::Portrait,
                                  QMarginsF(0, 0, 0, 0)));
    pdf.setTitle(QStringLiteral("Haltestellenfahrplan"));
    TCanvas canvas(&pdf, false);
    if (!canvas.Begin()) throw EInOutError(datei, "Die Datei kann nicht geschrieben werden");
    {
        TEnhCanvas enh(&canvas, SpecialCharacters);
        const QSizeF seite = pdf.pageLayout().paintRect(QPageLayout::Millimeter).size();
        plan.SeiteDrucken(enh, d, seite.width() / 10, seite.height() / 10);
    }
    canvas.End();
}
