/*
 * Lays out the printed pages of the collected objects. TPrintData derives the frame, line height
 * and margins from the page size in Init. NewLine and NewPage then move the baseline Y down and
 * start pages, and in preview they switch between the real and the dummy canvas. TDruckObjekte
 * owns that frame, points it at its own copy of the settings, draws the common header with
 * KopfDrucken and prints the selected objects with AusgewaehlteDrucken. Init must run before the
 * header and the objects, because every later position is computed from the FrameTop, LineHeight
 * and HUnit that it sets.
 */
#include "foundation/druck/DruckObjekte.h"

#include <cmath>

#include "foundation/druck/DruckAusgabe.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Runden.h"

// Falls back to Arial both when no settings are bound and when their font name is empty.
std::string TPrintData::Druckschrift() const {
    return Einstellungen && !Einstellungen->Schriftart.empty() ? Einstellungen->Schriftart
                                                               : std::string("Arial");
}

void TPrintData::Init(TEnhCanvas& c, int hoehe, int breite) {
    Preview = false;
    PageNo = 1;
    PreviewPage = 0;
    CurCanvas = &c;
    RealCanvas = &c;
    DummyCanvas = nullptr;
    c.Font().Color = clBlack;
    // The top margin is kept in cm: dividing by 2.54 gives inches, and multiplying by the vertical
    // resolution gives device units, e.g. 2.54 cm at 600 dpi gives 600.
    const double rand = Einstellungen ? Einstellungen->ObererRand : 0.0;
    TopMargin = RundenInt(c.PixelsPerInchY() * (rand / 2.54));
    UsableHeight = hoehe - TopMargin;
    PageWidth = breite;
    // Integer division keeps one hundredth of the width, rounded down, so a width of 4961 gives an
    // HUnit of 49; frame edges and indents are multiples of it.
    HUnit = breite / 100;
    c.Font().Name = Druckschrift();
    c.SetFontSize(12);
    c.SetDefaults(&c.Font(), &c.Brush());
    // The usable height is split into 65 lines; with integer division the remainder is lost below
    // the last line.
    LineHeight = UsableHeight / 65;
    // The frame runs from 8 units in on the left to 7 units short of the right edge, e.g. width
    // 4961 gives FrameLeft 392 and FrameRight 4618.
    FrameRight = breite - 7 * HUnit;
    FrameLeft = 8 * HUnit;
    FrameTop = TopMargin;
    // FrameBottom starts one above the usable height; AbschlussLinie may later lift it to the
    // closing rule.
    FrameBottom = UsableHeight - 1;
    X = 8 * HUnit;
    Y = TopMargin;
}

void TPrintData::DrawPageFrame(bool fortsetzung) {
    TEnhCanvas& c = *CurCanvas;
    c.SetTextAlign(TA_BASELINE);
    c.Brush().Style = bsClear;
    // Right and bottom get +1 so the border includes the pixels at FrameRight and FrameBottom.
    c.Rectangle(FrameLeft, FrameTop, FrameRight + 1, FrameBottom + 1);
    if (!fortsetzung) return;
    // The font is saved by value and restored at the end, so the 8-point continuation note does
    // not change the font the object continues with.
    const TFont gemerkt = c.Font();
    c.SetFont(Druckschrift(), 0, 8);
    // PageNo is not yet incremented when NewPage calls this, so +1 names the page that follows.
    const std::string text = DruckKopf::Fortsetzung + std::to_string(PageNo + 1);
    // Right-justified by subtracting the measured text width from FrameRight less one HUnit, an
    // eighth of a line above the frame bottom.
    c.TextOut(FrameRight - c.TextWidth(text) - HUnit, FrameBottom - LineHeight / 8, text);
    c.Font() = gemerkt;
}

void TPrintData::NewPage() {
    // The old page is closed with its continuation note before the page number changes.
    DrawPageFrame(true);
    ++PageNo;
    // When printing, the device starts the next page. In preview, only the page equal to
    // PreviewPage reaches RealCanvas; every other page goes to DummyCanvas, or to RealCanvas if
    // there is none.
    if (!Preview) {
        if (Drucker) Drucker->NewPage();
    } else if (PageNo == PreviewPage) {
        // Font, pen and brush left on the dummy canvas by the earlier pages are carried over, so
        // the shown page starts in the same drawing state as it would on paper.
        if (PageNo > 1 && DummyCanvas) {
            RealCanvas->Font() = DummyCanvas->Font();
            RealCanvas->Pen() = DummyCanvas->Pen();
            RealCanvas->Brush() = DummyCanvas->Brush();
        }
        CurCanvas = RealCanvas;
    } else {
        CurCanvas = DummyCanvas ? DummyCanvas : RealCanvas;
    }
    // The first line of the new page lies one line below the frame top; NewPage does not draw the
    // header again.
    Y = FrameTop + LineHeight;
    CurCanvas->SetTextAlign(TA_BASELINE);
    if (!Preview && ProgressForm)
        ProgressForm->MeldungSetzen("Seite " + std::to_string(PageNo) + " wird gedruckt.");
    EreignissePumpen();
}

void TPrintData::NewLine() {
    const int alt = Y;
    Y = alt + LineHeight;
    // The break is decided from the old position: it happens when fewer than two and a half lines
    // remain. E.g. with LineHeight 70, FrameBottom 4000 and an old Y of 3830, the sum 3830 + 140 +
    // 35 = 4005 exceeds 4000, so NewPage runs and resets Y.
    if (FrameBottom < alt + 2 * LineHeight + LineHeight / 2) NewPage();
}

void TPrintData::AbschlussLinie(bool istLetztes) {
    // With LineHeight 70, lround(46.2) moves Y 46 up for the rule, and then Y goes 70 down, a net
    // 24 below the old position.
    Y -= static_cast<int>(std::lround(0.66 * LineHeight));
    const int linie = Y;
    CurCanvas->MoveTo(FrameLeft, linie);
    CurCanvas->LineTo(FrameRight, linie);
    Y += LineHeight;
    if (istLetztes) {
        // Lowering FrameBottom to the rule makes the frame end at the last object;
        // DrawPageFrame(false) draws it without a continuation note.
        FrameBottom = linie;
        DrawPageFrame(false);
    }
}

// The frame's settings pointer targets this object's own copy einstellungen_, so it stays valid
// for the lifetime of the list.
TDruckObjekte::TDruckObjekte(const TDruckKopfEinstellungen& einstellungen)
    : PrintData(std::make_unique<TPrintData>()), einstellungen_(einstellungen) {
    PrintData->Einstellungen = &einstellungen_;
}

std::string TDruckObjekte::FusszeileText() const {
    std::string stand = einstellungen_.Fahrplanstand ? einstellungen_.Fahrplanstand() : std::string();
    if (stand.empty()) stand = "???";
    const std::string revision = einstellungen_.Revision ? einstellungen_.Revision() : std::string("???");
    return std::string(DruckKopf::Produkt) + " (Rev. " + revision + "), Fahrplandaten vom " + stand +
           " - Angaben ohne Gewähr";
}

void TDruckObjekte::KopfDrucken(const std::string& titel) {
    TPrintData& d = *PrintData;
    TEnhCanvas& c = *d.CurCanvas;
    const int fl = d.FrameLeft, fr = d.FrameRight, u = d.HUnit;
    // Header positions are given in lines below the frame top, e.g. y(1.1) with LineHeight 70 and
    // FrameTop 200 gives RundenInt(277) = 277.
    auto y = [&](double k) { return RundenInt(k * d.LineHeight + d.FrameTop); };
    const std::string schrift = d.Druckschrift();

    c.SetTextAlign(TA_BASELINE);
    c.Brush().Color = clWhite;
    c.Brush().Style = bsClear;
    c.Pen().Color = clBlack;
    c.Pen().Style = psSolid;
    c.SetFont(schrift, fsBold, 12);
    c.EnhTextOut(fl + u, y(1.1), titel.empty() ? std::string(DruckKopf::StandardTitel) : titel);

    const int art = einstellungen_.Kopfart;
    // Header kinds 1 and 3 add a bold 10-point extra line, taken from Zusatz or VarZusatz
    // respectively.
    if (art == 1 || art == 3) {
        c.SetFont(schrift, fsBold, 10);
        const std::string zusatz = art == 1 ? einstellungen_.Zusatz : einstellungen_.VarZusatz;
        if (!zusatz.empty()) {
            // An extra line wider than 10 cm first loses its bold style, then shrinks one point at
            // a time until it fits or reaches 5 points; at 5 points it is drawn even if still too
            // wide.
            const int grenze = c.CmToUnitsX(10);
            if (c.EnhTextWidth(zusatz) > grenze) {
                c.Font().Style = 0;
                while (c.FontSize() > 5 && c.EnhTextWidth(zusatz) > grenze) c.SetFontSize(c.FontSize() - 1);
            }
            c.EnhTextOut(fl + u, y(3.7), zusatz);
        }
    }

    c.SetFont(schrift, fsBold, 12);
    // Right alignment anchors the product texts at their right end, one HUnit inside the frame.
    c.SetTextAlign(TA_BASELINE | TA_RIGHT);
    c.TextOut(fr - u, y(1.1), DruckKopf::Produkt);
    c.Font().Style = fsItalic;
    c.SetFontSize(7);
    c.TextOut(fr - u, y(1.8), DruckKopf::ProduktZeile2);
    c.Font().Style = 0;

    // The header ends after 4 lines, or after 19.5 with the address block of kind 2; the footer
    // and the double rule sit there.
    double hoehe = 4;
    if (art == 2) {
        c.SetFont(schrift, 0, 8);
        c.SetTextAlign(TA_BASELINE);
        c.EnhTextOut(fl + u, y(8.75), einstellungen_.Absender);
        c.SetFontSize(10);
        c.EnhTextOut(fl + u, y(11.75), einstellungen_.Anschrift1);
        c.EnhTextOut(fl + u, y(12.75), einstellungen_.Anschrift2);
        c.EnhTextOut(fl + u, y(13.75), einstellungen_.Anschrift3);
        c.EnhTextOut(fl + u, y(15.05), einstellungen_.Anschrift4);
        hoehe = 19.5;
    }

    c.SetFontSize(6);
    c.SetTextAlign(TA_BASELINE | TA_RIGHT);
    // The footer baseline lies 0.1 line above the upper rule, and two rules 0.1 line apart close
    // the header.
    c.TextOut(fr - u, y(hoehe - 0.1), FusszeileText());
    c.MoveTo(fl, y(hoehe));
    c.LineTo(fr, y(hoehe));
    c.MoveTo(fl, y(hoehe + 0.1));
    c.LineTo(fr, y(hoehe + 0.1));
    c.SetTextAlign(TA_BASELINE);
    // Leaves the position one line below the rules at the objects' left margin, where the first
    // object starts.
    d.X = fl + u;
    d.Y = y(hoehe + 1);
}

bool TDruckObjekte::AusgewaehlteDrucken() {
    bool abgebrochen = false;
    int letztes = 0;
    // The last selected index is found first, so only that object is told it is the last and
    // closes the frame; with nothing selected, nothing is printed.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Ausgewaehlt) letztes = i;
    for (int i = 0; i < Count(); ++i) {
        TDruckObjekt* objekt = Items(i);
        if (!objekt->Ausgewaehlt) continue;
        // Once the job is cancelled, the progress form is no longer asked, the remaining selected
        // objects are skipped, and the result reports the cancel.
        if (!abgebrochen && ProgressForm) abgebrochen = ProgressForm->IstAbgebrochen();
        if (!abgebrochen) objekt->Drucken(*PrintData, i == letztes);
    }
    return abgebrochen;
}
