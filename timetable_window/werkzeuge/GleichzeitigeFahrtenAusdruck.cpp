#include "timetable_window/werkzeuge/GleichzeitigeFahrtenAusdruck.h"

#include <algorithm>
#include <array>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/Farben.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/text/Namenstabellen.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/DatumZeit.h"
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

namespace {

// Chart geometry in centimetres.
constexpr double kUrsprungX = 2.0;
constexpr double kUrsprungY = 13.5;
constexpr double kHoehe = 10.5;
constexpr double kBreite = 19.4;
constexpr double kRechts = 22.4;

constexpr TFarbe DiagrammRgb(int r, int g, int b) {
    return static_cast<TFarbe>(r | (g << 8) | (b << 16));
}

// The time label of the axis: hours past 23 reduced by 24, trimmed.
std::string DiagrammAchsenZeit(int hhmm) {
    const bool din = ::GrundEinstellungen && ::GrundEinstellungen->UhrzeitNachDIN5008;
    return Getrimmt(UhrzeitZuText(hhmm, false, din));
}

class TDiagrammSeite {
public:
    explicit TDiagrammSeite(TEnhCanvas& canvas) : C(canvas) {}
    int X(double cm) const { return C.CmToUnitsX(cm + 0.5); }
    int Y(double cm) const { return C.CmToUnitsY(cm + 0.3); }
    // Mark-up text on the baseline: left (0), centred (1) or right-aligned (2) at x.
    void Text(double x, double y, const std::string& text, int ausrichtung) {
        int px = X(x);
        const int breite = C.EnhTextWidth(text);
        if (ausrichtung == 1) px -= breite / 2;
        if (ausrichtung == 2) px -= breite;
        C.SetTextAlign(TA_BASELINE | TA_LEFT);
        C.EnhTextOut(px, Y(y), text);
    }
    void Linie(double x1, double y1, double x2, double y2, TFarbe farbe) {
        C.Canvas->Pen.Color = farbe;
        C.Canvas->Pen.Style = psSolid;
        C.MoveTo(X(x1), Y(y1));
        C.LineTo(X(x2), Y(y2));
    }
    // A line height in centimetres.
    double ZeilenHoehe() const {
        const int einheiten = std::max(1, C.UnitsPerCmY());
        return static_cast<double>(C.TextHeight("X")) / einheiten;
    }
    TEnhCanvas& C;
};

}  // namespace

void GleichzeitigeFahrtenSkala(int hoechste, int& oben, int& schritt) {
    const int b = std::max(5, hoechste);
    if (b > 500) {
        oben = (b / 100 + 1) * 100;
        schritt = 100;
    } else if (b > 100) {
        oben = (b / 50 + 1) * 50;
        schritt = 50;
    } else if (b > 50) {
        oben = (b / 10 + 1) * 10;
        schritt = 10;
    } else if (b == 5) {
        oben = 5;
        schritt = 1;
    } else {
        oben = (b / 5 + 1) * 5;
        schritt = 5;
    }
}

void GleichzeitigeFahrtenZeitschritte(int laenge, int stunden, int& beschriftung, int& striche) {
    const int l = std::max(1, laenge);
    int e;
    if (stunden >= 18)
        e = 120 / l;
    else if (stunden >= 12)
        e = 60 / l;
    else if (stunden >= 6)
        e = 30 / l;
    else if (stunden >= 3)
        e = 15 / l;
    else if (stunden == 0)
        e = 1;
    else
        e = 10 / l;
    beschriftung = std::max(1, e);
    striche = beschriftung % 2 == 0 ? beschriftung / 2 : beschriftung;
}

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
    if (FFahrten.VTag == FFahrten.VTagNacht)
        text += " (" + VerkehrstagKurzname(FFahrten.VTag, e) + ")";
    else
        text += " (" + VerkehrstagKurzname(FFahrten.VTag, e) + " / " +
                VerkehrstagKurzname(FFahrten.VTagNacht, e) + ")";
    return text;
}

void TGleichzeitigeFahrtenAusdruck::SeiteZeichnen(TEnhCanvas& canvas, int /*seite*/) {
    TDiagrammSeite s(canvas);
    const std::string schrift = ::ErweiterteEinstellungen && !::ErweiterteEinstellungen->SFSchriftart.empty()
                                    ? ::ErweiterteEinstellungen->SFSchriftart
                                    : std::string("Arial");
    canvas.Canvas->Brush.Style = bsClear;

    // Head.
    canvas.SetFont(schrift, 0, 11);
    const double zeile = s.ZeilenHoehe();
    s.Text(0, 0.5, "#BBBAnzahl gleichzeitiger Fahrten#bbb", 0);
    s.Text(0, 0.5 + zeile, "#BBB" + std::to_string(FEinstellungen.Intervall) + "-Minuten-Intervalle#bbb", 0);
    s.Text(kRechts, 0.5, "#BBB" + TagText() + "#bbb", 2);

    // Chart.
    canvas.SetFont(schrift, 0, 10);
    const double h10 = s.ZeilenHoehe();
    const int n = FFahrten.Count();
    int oben = 5, schritt = 1;
    GleichzeitigeFahrtenSkala(FFahrten.HoechsteAnzahl(), oben, schritt);
    int laenge = 1, stunden = 0;
    if (n > 1)
        laenge = HHMMDifferenz(FFahrten.GetItem(1)->VonZeit, FFahrten.GetItem(0)->VonZeit);
    else if (n == 1)
        laenge = HHMMDifferenz(FFahrten.GetItem(0)->BisZeit, FFahrten.GetItem(0)->VonZeit);
    if (n > 0) stunden = HHMMDifferenz(FFahrten.GetItem(n - 1)->BisZeit, FFahrten.GetItem(0)->VonZeit) / 60;
    int e = 1, f = 1;
    GleichzeitigeFahrtenZeitschritte(laenge, stunden, e, f);
    double w = 0, g = 0;
    if (n > 0) {
        if (laenge > 5) {
            w = kBreite / (n + (n - 1) / 1.5);
            g = w / 1.5;
        } else {
            w = kBreite / n;
        }
    }
    const TFarbe grau = DiagrammRgb(128, 128, 128);
    const double ende = kUrsprungX + (w + g) * n;
    s.Linie(kUrsprungX, kUrsprungY, ende, kUrsprungY, clBlack);
    s.Linie(kUrsprungX, kUrsprungY, kUrsprungX, kUrsprungY - kHoehe, clBlack);
    for (int v = 0; v <= oben; v += schritt) {
        const double y = kUrsprungY - kHoehe * v / oben;
        s.Linie(1.8, y, kUrsprungX, y, clBlack);
        if (v > 0) s.Linie(kUrsprungX, y, ende, y, grau);
        s.Text(1.7, y + h10 / 3, std::to_string(v), 2);
    }
    for (int i = 0; i <= n && n > 0; ++i) {
        if (i % e != 0 && i % f != 0) continue;
        const double x = kUrsprungX + (w + g) * i;
        s.Linie(x, kUrsprungY, x, kUrsprungY + 0.2, clBlack);
        if (i % e != 0) continue;
        if (i > 0) s.Linie(x, kUrsprungY, x, kUrsprungY - kHoehe, grau);
        const int zeit = i < n ? FFahrten.GetItem(i)->VonZeit : FFahrten.GetItem(n - 1)->BisZeit;
        s.Text(x, 13.8 + h10, DiagrammAchsenZeit(zeit), 1);
    }
    canvas.Canvas->Brush.Color = PaletteRGB(30, 144, 255);
    canvas.Canvas->Brush.Style = bsSolid;
    canvas.Canvas->Pen.Color = PaletteRGB(30, 144, 255);
    for (int i = 0; i < n; ++i) {
        const double links = kUrsprungX + (w + g) * i + g / 2;
        const double hoehe = kHoehe * FFahrten.GetItem(i)->Anzahl / oben;
        if (hoehe <= 0) continue;
        canvas.Rectangle(s.X(links), s.Y(kUrsprungY - hoehe), s.X(links + w), s.Y(kUrsprungY));
    }
    canvas.Canvas->Brush.Style = bsClear;
    canvas.SetFont(schrift, fsBold, 10);
    s.Text(11.7, 15, "Uhrzeit", 1);
    const int titelBreite = canvas.TextWidth("Anzahl");
    canvas.SetTextAlign(TA_BASELINE | TA_LEFT);
    canvas.TextOutRotated(s.X(0.5), s.Y(8.25) + titelBreite / 2, "Anzahl", 900);

    // Foot.
    canvas.SetFont(schrift, 0, 8);
    const TDateTime jetzt = JetztDatumZeit();
    int stunde = 0, minute = 0, sekunde = 0, ms = 0;
    ZeitZerlegen(jetzt, stunde, minute, sekunde, ms);
    s.Text(0, 15.9,
           "Erstellt am " + KurzDatumText(jetzt) + " " + ZweiStellig(stunde) + ":" + ZweiStellig(minute) +
               ":" + ZweiStellig(sekunde),
           0);
    s.Text(kRechts, 15.9, "Erstellt mit " + (ProgrammTitel.empty() ? std::string("Quorada") : ProgrammTitel),
           2);
}
