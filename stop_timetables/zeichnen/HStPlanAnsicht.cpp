/*
 * Holds the screen view's zoom, the page-picture size derived from it, the paper-colour checks,
 * the two titles, the drawing of the page picture and the printing of a timetable. The form sets
 * the zoom here first. BildBreite and BildHoehe then size the QImage, EinheitenProCm sets the
 * canvas mapping, and the timetable draws itself into that canvas. Printing takes a separate path
 * through a TDruckAusgabe and uses the device's own page size and resolution instead of the zoom.
 */
#include "stop_timetables/zeichnen/HStPlanAnsicht.h"

#include <algorithm>
#include <cmath>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/DruckAusgabe.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/OrdnerWahren.h"
#include "foundation/system/Runden.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "stop_timetables/zeichnen/HStPlanZeichnung.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"

// A resolution of 0 or below is raised to 1, so the picture sizes and dots per metre never come
// from a zero or negative value.
THStPlanAnsicht::THStPlanAnsicht(int pixelProZoll) : FPixelProZoll(std::max(1, pixelProZoll)) {}

void THStPlanAnsicht::ZoomSetzen(double faktor) {
    // Out-of-range factors snap to the nearest limit: 3.0 becomes 2.0 and 0.05 becomes 0.1.
    FZoom = std::clamp(faktor, ZoomMin, ZoomMax);
}

// One notch multiplies by sqrt(1.4), about 1.183, so two notches equal one menu step: 1.0 becomes
// about 1.183 and then 1.4.
void THStPlanAnsicht::Rad(int delta) {
    if (delta > 0)
        ZoomSetzen(FZoom * std::sqrt(ZoomSchritt));
    else if (delta < 0)
        ZoomSetzen(FZoom / std::sqrt(ZoomSchritt));
}

int THStPlanAnsicht::HoeheBeiEins() const {
    // At 96 ppi: 96 * 28 / 2.54 is about 1058.27, rounded to 1058, plus 10 gives 1068. The width
    // is 96 * 20.2 / 2.54, about 763.46, rounded to 763, plus 6 gives 769.
    return RundenInt(FPixelProZoll * SeitenHoeheCm / 2.54) + 10;
}

int THStPlanAnsicht::BreiteBeiEins() const {
    return RundenInt(FPixelProZoll * SeitenBreiteCm / 2.54) + 6;
}

int THStPlanAnsicht::BildHoehe() const {
    // At 96 ppi and zoom 0.5 the height is 1068 * 0.5 = 534, plus 1 gives 535.
    return RundenInt(HoeheBeiEins() * FZoom) + 1;
}

int THStPlanAnsicht::BildBreite() const {
    return RundenInt(BreiteBeiEins() * FZoom) + 1;
}

int THStPlanAnsicht::EinheitenProCm() const {
    // Smaller zooms give more units per centimetre, so the same drawing covers fewer pixels: zoom
    // 0.5 doubles the units and the page appears at half size.
    return RundenInt(HStPlanEinheitenProCm / FZoom);
}

bool THStPlanAnsicht::IstWeiss(TFarbe farbe) {
    // Negative colours never match. The palette flag is masked off, so white stored with that flag
    // still ticks the white item.
    return farbe >= 0 && (farbe & ~FarbePalettenFlag) == PapierWeiss;
}

bool THStPlanAnsicht::IstGelb(TFarbe farbe) {
    return farbe >= 0 && (farbe & ~FarbePalettenFlag) == PapierGelb;
}

std::string HStPlanAnsichtTitel(const THaltestellenfahrplan& plan) {
    // Without the global stop store the caption keeps its frame text but has an empty stop name.
    const std::string hst = Haltestellen ? Haltestellen->GetKurzname(plan.VMittel, plan.HStNummer) : "";
    return "Haltestellenfahrplan " + hst + ", Linie " + plan.ExtLinie + " (" + plan.LinieMitRichtung +
           ") - Quorada";
}

std::string HStPlanDruckTitel(const THaltestellenfahrplan& plan) {
    return "HStPlan_" + plan.LinieMitRichtung + "_" + std::to_string(plan.HStNummer);
}

QImage HStPlanBildZeichnen(THaltestellenfahrplan& plan, const THStPlanAnsicht& ansicht, TFarbe papier) {
    QImage bild(ansicht.BildBreite(), ansicht.BildHoehe(), QImage::Format_RGB32);
    // Pixels per inch become dots per metre: 96 / 0.0254 is about 3779.5, rounded to 3780.
    const int punkteProMeter = RundenInt(ansicht.PixelProZoll() / 0.0254);
    bild.setDotsPerMeterX(punkteProMeter);
    bild.setDotsPerMeterY(punkteProMeter);
    // The fill comes first so every area the timetable leaves unpainted shows the chosen paper.
    bild.fill(FarbeAlsQColor(papier));
    TCanvas canvas(&bild, false);
    // If the canvas cannot begin, the caller still gets a correctly sized picture in the plain
    // paper colour.
    if (!canvas.Begin()) return bild;
    {
        // The inner block destroys the enhanced canvas before canvas.End() runs.
        TEnhCanvas enh(&canvas, SpecialCharacters);
        enh.SetMetricMapping(ansicht.EinheitenProCm(), ansicht.Zoom());
        enh.Font().Color = clBlack;
        enh.Brush().Color = papier;
        enh.SetDefaults(&enh.Font(), &enh.Brush());
        plan.Zeichnen(enh, true, 0, 0, THStPlanAnsicht::SeitenBreiteCm, THStPlanAnsicht::SeitenHoeheCm, 0);
    }
    canvas.End();
    return bild;
}

void HStPlanAnsichtDrucken(TDruckAusgabe& drucker, THaltestellenfahrplan& plan) {
    const THStPlanDaten& d = plan.Einstellungen;
    // Only A5 landscape prints in landscape; every other paper format prints in portrait.
    const bool quer = d.PapierFormat == THStPlanEinstellungen::PapierA5Quer;
    drucker.SetTitle(HStPlanDruckTitel(plan));
    drucker.SetOrientation(quer ? 1 : 0);
    drucker.SetCopies(1);
    {
        // The guard exists only for the BeginDoc call and is gone before any drawing.
        TOrdnerWahren ordner;
        drucker.BeginDoc();
    }
    try {
        TEnhCanvas& c = drucker.DruckCanvas();
        // Device pixels are turned into centimetres: 4960 pixels at 600 ppi give about 20.99 cm.
        // The max(1, ...) keeps a zero resolution from dividing by zero.
        plan.SeiteDrucken(c, d, drucker.PageWidth() * 2.54 / std::max(1, c.PixelsPerInchX()),
                          drucker.PageHeight() * 2.54 / std::max(1, c.PixelsPerInchY()));
    } catch (...) {
        drucker.Abort();
        throw;
    }
    drucker.EndDoc();
}
