/*
 * Draws the single page of concurrent-trip counts. Vorbereiten asks for one page in orientation 1.
 * SeiteZeichnen writes the head and fills a TSaeulenDiagramm from the intervals. It passes that
 * chart, with one shared TSaeulenDiagrammSeite, to the bar-chart and foot routines. The counts and
 * the settings are only referenced, so both must outlive the printout.
 */
#include "timetable_window/werkzeuge/GleichzeitigeFahrtenAusdruck.h"

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/zeit/Uhrzeit.h"
#include "foundation/zeit/Zeittexte.h"
#include "settings/ablage/Programmstart.h"
#include "settings/module/GleichzeitigeFahrtenEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable_window/fenster/DatumsTexte.h"
#include "timetable_window/fenster/VerkehrstagNamen.h"
#include "timetable_window/werkzeuge/GleichzeitigeFahrten.h"
#include "timetable_window/werkzeuge/SaeulenDiagrammSeite.h"

namespace {

// The right edge of head and foot, and the width the bars fill (cm).
constexpr double GlzRechts = 22.4;
constexpr double GlzBreite = 19.4;

// The time label of the axis: hours past 23 reduced by 24, trimmed.
std::string DiagrammAchsenZeit(int hhmm) {
    // The DIN 5008 time style is used only when the basic settings exist; without them it is off.
    const bool din = ::GrundEinstellungen && ::GrundEinstellungen->UhrzeitNachDIN5008;
    return Getrimmt(UhrzeitZuText(hhmm, false, din));
}

}  // namespace

TGleichzeitigeFahrtenAusdruck::TGleichzeitigeFahrtenAusdruck(
    const TGleichzeitigeFahrten& fahrten, const TGleichzeitigeFahrtenEinstellungen& einstellungen)
    : FFahrten(fahrten), FEinstellungen(einstellungen) {}

void TGleichzeitigeFahrtenAusdruck::Vorbereiten() {
    Seitenzahl = 1;
    Orientierung = 1;
}

std::string TGleichzeitigeFahrtenAusdruck::TagText() const {
    std::string text = LangesDatum(FFahrten.Datum);
    const TErweiterteEinstellungen* e = ::ErweiterteEinstellungen;
    // When the day and its night lines share one traffic-day type, the type is named once;
    // otherwise both short names appear, separated by a slash.
    if (FFahrten.VTag == FFahrten.VTagNacht)
        text += " (" + VerkehrstagKurzname(FFahrten.VTag, e) + ")";
    else
        text += " (" + VerkehrstagKurzname(FFahrten.VTag, e) + " / " +
                VerkehrstagKurzname(FFahrten.VTagNacht, e) + ")";
    return text;
}

void TGleichzeitigeFahrtenAusdruck::SeiteZeichnen(TEnhCanvas& canvas, int /*seite*/) {
    TSaeulenDiagrammSeite s(canvas);
    const std::string schrift = SaeulenDiagrammSchrift();
    canvas.Canvas->Brush.Style = bsClear;

    // Head.
    canvas.SetFont(schrift, 0, 11);
    // The line height is measured in the 11-point head font, so the second head line sits exactly
    // one text height below the first.
    const double zeile = s.ZeilenHoehe();
    s.Text(0, 0.5, "#BBBAnzahl gleichzeitiger Fahrten#bbb", 0);
    s.Text(0, 0.5 + zeile, "#BBB" + std::to_string(FEinstellungen.Intervall) + "-Minuten-Intervalle#bbb", 0);
    // Alignment 2 ends the day text at GlzRechts, the same right edge the foot uses.
    s.Text(GlzRechts, 0.5, "#BBB" + TagText() + "#bbb", 2);

    // Chart: the interval length from the first two intervals, the span in whole hours; bars of intervals
    // up to 5 minutes touch.
    const int n = FFahrten.Count();
    TSaeulenDiagramm d;
    for (int i = 0; i < n; ++i) d.Werte.push_back(FFahrten.GetItem(i)->Anzahl);
    // The axis has n+1 positions. Position i below n is labelled with interval i's start, and
    // position n with the end of the last interval. For example, intervals 0600-0614 and 0615-0629
    // give labels for 0600, 0615 and 0629.
    d.Zeit = [this, n](int i) {
        return DiagrammAchsenZeit(i < n ? FFahrten.GetItem(i)->VonZeit : FFahrten.GetItem(n - 1)->BisZeit);
    };
    SaeulenDiagrammSkala(FFahrten.HoechsteAnzahl(), d.Oben, d.Schritt);
    // Without intervals, laenge stays 1 and stunden 0, which makes SaeulenDiagrammZeitschritte
    // label every position. Integer division drops a partial last hour from the span.
    int laenge = 1, stunden = 0;
    if (n > 1)
        laenge = HHMMDifferenz(FFahrten.GetItem(1)->VonZeit, FFahrten.GetItem(0)->VonZeit);
    else if (n == 1)
        laenge = HHMMDifferenz(FFahrten.GetItem(0)->BisZeit, FFahrten.GetItem(0)->VonZeit);
    if (n > 0) stunden = HHMMDifferenz(FFahrten.GetItem(n - 1)->BisZeit, FFahrten.GetItem(0)->VonZeit) / 60;
    SaeulenDiagrammZeitschritte(laenge, stunden, d.Beschriftung, d.Striche);
    d.Breite = GlzBreite;
    // Only intervals longer than 5 minutes get gaps between bars; 5-minute or shorter bars touch.
    d.Luecken = laenge > 5;
    SaeulenDiagrammZeichnen(s, d, schrift);

    // The foot falls back to a fixed program name when the program title is empty.
    SaeulenDiagrammFuss(s, schrift, GlzRechts,
                        "Erstellt mit " + (ProgrammTitel.empty() ? std::string("Quorada") : ProgrammTitel));
}
