// The picture of a graphical timetable: header with line, day and period, the restrictions of the day,
// the hour grid, a bar per break point with its labels, and the trips with their links.
#include <algorithm>
#include <string>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/Runden.h"
#include "line_outputs/bildfahrplan/Bildfahrplan.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/LinienName.h"
#include "timetable/kalender/Sondertage.h"

namespace {

// The named colours, as 0x00BBGGRR.
constexpr TFarbe Rot = 0x0000FF;
constexpr TFarbe Blau = 0xFF0000;
constexpr TFarbe Lila = 0x800080;
constexpr TFarbe Oliv = 0x008080;
constexpr TFarbe Blaugruen = 0x808000;
constexpr TFarbe Gruen = 0x008000;
constexpr TFarbe Silber = 0xC0C0C0;

// Half the width of a bar, in units of 1000.
constexpr int HalbeBalkenbreite = 11;
// Device coordinates stay within what the platform draws.
constexpr int GroessteKoordinate = 32760;

// The header colour of a day type; types outside 2..6, including 0 and 1, draw black.
TFarbe TagFarbe(int vtag) {
    switch (vtag) {
        case 2:
            return Blau;
        case 3:
            return Rot;
        case 4:
            return Lila;
        case 5:
            return Oliv;
        case 6:
            return Blaugruen;
        default:
            return clBlack;
    }
}

// The font from the extended settings when they exist and name one; otherwise Arial.
std::string Schriftart() {
    if (ErweiterteEinstellungen && !ErweiterteEinstellungen->SFSchriftart.empty())
        return ErweiterteEinstellungen->SFSchriftart;
    return "Arial";
}

// Pen and font black, solid and plain.
void SchwarzStellen(TEnhCanvas& c) {
    c.Pen().Color = clBlack;
    c.Pen().Style = psSolid;
    c.Font().Color = clBlack;
    c.Font().Style = 0;
}

}  // namespace

// Screen fonts are scaled down by the pixel density; a factor of 0 or below counts as 1. For
// example, 36 points at factor 1.5 give 24.
void TBildfahrplan::SchriftGroesse(double punkte) {
    Leinwand->SetFontSize(RundenInt(punkte / (Schriftfaktor > 0 ? Schriftfaktor : 1.0)));
}

// The drawing's units on the device: x across 1000 units of the width, y down the axis length + 200 units of
// the height, shifted up by the offset.
struct TBildfahrplan::TMassstab {
    int Breite, Versatz, Hoehe;
    // The drawing's whole height in units: the axis length plus 200 for the header and the labels.
    double Gesamt;
    // For example, with a width of 3000, unit 500 falls at 1500.
    int X(double v) const { return RundenInt(v / 1000.0 * Breite); }
    // For example, with an axis length of 1000 (Gesamt 1200) printed on 3 pages of 2000, Hoehe is
    // 6000. Unit 500 lies at 2500, and on the second page (Versatz 2000) it lies at 500.
    int Y(double u) const { return RundenInt(u / Gesamt * Hoehe - Versatz); }
};

void TBildfahrplan::Zeichnen(int breite, int versatz, int hoehe) {
    if (!Leinwand) return;
    // Gesamt is a double, so Y divides in floating point and rounds only once.
    const TMassstab m{breite, versatz, hoehe, Zeitachsenlaenge + 200.0};
    KopfZeichnen(m);
    StundenrasterZeichnen(m);
    // The trips are drawn after the bars, so their lines and ticks lie over the bar outlines.
    BalkenZeichnen(m);
    for (int f = 1; f <= FahrtAnzahl; ++f) FahrtZeichnen(m, Fahrten[static_cast<std::size_t>(f)]);
}

void TBildfahrplan::KopfZeichnen(const TMassstab& m) {
    TEnhCanvas& c = *Leinwand;
    c.Font().Name = Schriftart();
    // A clear brush lets text and rectangles leave what lies below them visible.
    c.Brush().Style = bsClear;
    SchwarzStellen(c);
    SchriftGroesse(36);
    c.SetTextAlign(TA_LEFT | TA_BASELINE);
    c.TextOut(m.X(50), m.Y(45), Linie);
    c.SetTextAlign(TA_CENTER | TA_BASELINE);
    c.Font().Color = TagFarbe(VTag);
    std::string abk;
    // The abbreviation is read only when the settings exist and the day type is within their
    // table; otherwise an empty text is drawn.
    if (ErweiterteEinstellungen && VTag >= 0 && VTag < TErweiterteEinstellungen::VTageAnzahl)
        abk = ErweiterteEinstellungen->VTageAbk[static_cast<std::size_t>(VTag)];
    c.TextOut(m.X(500), m.Y(45), abk);
    c.Font().Color = clBlack;
    c.SetTextAlign(TA_RIGHT | TA_BASELINE);
    c.TextOut(m.X(950), m.Y(45), Fahrplanperiode);
    // The rule at unit 50 lies just below the header's baseline at 45.
    c.MoveTo(m.X(0), m.Y(50));
    c.LineTo(m.X(1000), m.Y(50));
    if (!GenannteSondertage.IsEmpty()) EinschraenkungenZeichnen(m);
}

void TBildfahrplan::EinschraenkungenZeichnen(const TMassstab& m) {
    TEnhCanvas& c = *Leinwand;
    SchriftGroesse(10);
    c.SetTextAlign(TA_LEFT | TA_BASELINE);
    const std::string einleitung = "Einschränkungen: ";
    c.TextOut(m.X(50), m.Y(64), einleitung);
    // Positions from here on are in device units, because TextWidth measures on the device.
    int links = m.X(50) + c.TextWidth(einleitung);
    for (int i = 0; i < GenannteSondertage.Count(); ++i) {
        const int n = GenannteSondertage[i];
        const std::string name =
            ::Sondertage ? ::Sondertage->Name(n) : "<Sondertag " + std::to_string(n) + ">";
        const int wert = Sondertage.SondertagWert(n);
        c.Font().Style = wert == TSondertagesatz::kGilt        ? fsUnderline
                         : wert == TSondertagesatz::kGiltNicht ? fsStrikeOut
                                                               : 0;
        c.Font().Color = wert == TSondertagesatz::kGilt        ? Gruen
                         : wert == TSondertagesatz::kGiltNicht ? Rot
                                                               : clBlack;
        // Each name is written with one space, so its underline or strike-out also covers that
        // space. The next name starts after the width of two spaces.
        c.TextOut(links, m.Y(64), name + " ");
        links += c.TextWidth(name + "  ");
    }
    // Resets the pen and font, so the rule and all later drawing are neither coloured nor struck
    // out.
    SchwarzStellen(c);
    c.MoveTo(m.X(0), m.Y(68));
    c.LineTo(m.X(1000), m.Y(68));
}

void TBildfahrplan::StundenrasterZeichnen(const TMassstab& m) {
    TEnhCanvas& c = *Leinwand;
    // Only full hours after the first time are drawn. For example, from 545 to 1810 the hours are
    // 6 to 18.
    for (int h = ErsteZeit / 100 + 1; h <= LetzteZeit / 100; ++h) {
        const int u = AchsenEinheit(h * 100);
        SchriftGroesse(18);
        c.Font().Color = Silber;
        c.Pen().Color = Silber;
        c.MoveTo(m.X(10), m.Y(u));
        c.LineTo(m.X(50), m.Y(u));
        c.MoveTo(m.X(990), m.Y(u));
        c.LineTo(m.X(950), m.Y(u));
        // Bottom alignment puts each hour's number just above its tick.
        c.SetTextAlign(TA_LEFT | TA_BOTTOM);
        c.TextOut(m.X(10), m.Y(u), std::to_string(h));
        c.SetTextAlign(TA_RIGHT | TA_BOTTOM);
        c.TextOut(m.X(990), m.Y(u), std::to_string(h));
        SchwarzStellen(c);
    }
}

// The first pass draws every bar and finds the highest top and the lowest bottom in axis units.
// The second pass needs these for the labels of all bars.
void TBildfahrplan::BalkenZeichnen(const TMassstab& m) {
    TEnhCanvas& c = *Leinwand;
    int kleinsteOben = 0, groessteUnten = 0;
    for (int k = 1; k <= BrechpunktAnzahl; ++k) {
        const TBildfahrplanBrechpunkt& b = Brechpunkte[static_cast<std::size_t>(k)];
        // For example, position 0 gives 125, 50 gives 500 and 100 gives 875. The bar is 22 units
        // wide around this centre.
        const double mitte = b.Position * 7.5 + 125;
        int oben = m.Y(AchsenEinheit(b.ErsteZeit));
        int unten = m.Y(AchsenEinheit(b.LetzteZeit));
        // A top that lies above this page, as on the later pages of a print, is held just above
        // the edge. The bar then shows no top line there.
        if (oben < 0) oben = -10;
        unten = std::min(unten, GroessteKoordinate);
        c.Brush().Style = bsClear;
        c.Rectangle(m.X(RundenInt(mitte - HalbeBalkenbreite)), oben,
                    m.X(RundenInt(mitte + HalbeBalkenbreite)), unten);
        const int eigenOben = AchsenEinheit(b.ErsteZeit), eigenUnten = AchsenEinheit(b.LetzteZeit);
        // The first bar sets both extremes; each later bar can only widen them.
        kleinsteOben = k == 1 ? eigenOben : std::min(kleinsteOben, eigenOben);
        groessteUnten = k == 1 ? eigenUnten : std::max(groessteUnten, eigenUnten);
    }
    for (int k = 1; k <= BrechpunktAnzahl; ++k)
        BalkenBeschriften(m, Brechpunkte[static_cast<std::size_t>(k)], kleinsteOben, groessteUnten);
}

void TBildfahrplan::BalkenBeschriften(const TMassstab& m, const TBildfahrplanBrechpunkt& b, int kleinsteOben,
                                      int groessteUnten) {
    TEnhCanvas& c = *Leinwand;
    const int eigenOben = AchsenEinheit(b.ErsteZeit);
    const int eigenUnten = AchsenEinheit(b.LetzteZeit);
    if (b.Kurztext != "???" && !b.Kurztext.empty()) {
        SchriftGroesse(10);
        const int xm = m.X(BalkenMitte(b.Position));
        c.SetTextAlign(TA_CENTER | TA_BOTTOM);
        // Bottom alignment one unit above the top places the text just above the highest bar top.
        c.TextOut(xm, m.Y(kleinsteOben - 1), b.Kurztext);
        if (eigenOben > kleinsteOben + 200) c.TextOut(xm, m.Y(eigenOben - 1), b.Kurztext);
        c.SetTextAlign(TA_CENTER | TA_TOP);
        c.TextOut(xm, m.Y(groessteUnten + 1), b.Kurztext);
        if (eigenUnten < groessteUnten - 200) c.TextOut(xm, m.Y(eigenUnten + 1), b.Kurztext);
        return;
    }
    SchriftGroesse(9);
    // The name stands just right of the bar centre (2.75 units), turned by 900 tenths of a degree.
    const int xs = m.X(RundenInt(b.Position * 7.5 + 125 + 2.75));
    c.SetTextAlign(TA_RIGHT | TA_BASELINE);
    c.TextOutRotated(xs, m.Y(eigenOben - 1), b.Name + " ", 900);
    // The lower name is drawn only when the bar is longer than twice the name. For example, with a
    // name 300 device units wide and the top at 1000, the bottom must lie below 1600.
    if (m.Y(eigenOben - 1) + 2 * c.TextWidth(" " + b.Name + " ") < m.Y(eigenUnten + 1)) {
        c.SetTextAlign(TA_LEFT | TA_BASELINE);
        c.TextOutRotated(xs, m.Y(eigenUnten + 1), " " + b.Name, 900);
    }
}

int TBildfahrplan::BrechpunktX(int brechpunkt) const {
    return BalkenMitte(Brechpunkte[static_cast<std::size_t>(brechpunkt)].Position);
}

void TBildfahrplan::FahrtZeichnen(const TMassstab& m, const TBildfahrplanFahrt& fahrt) {
    const int n = fahrt.Anzahl;
    if (n < 1) return;
    TEnhCanvas& c = *Leinwand;
    const auto e = [&fahrt](int i) -> const TBildfahrplanEintrag& {
        return fahrt.Eintraege[static_cast<std::size_t>(i)];
    };
    SchriftGroesse(7);
    // An empty highlighted course matches no trip, so nothing turns red then.
    const TFarbe farbe = !HervorgehobenerKurs.empty() && HervorgehobenerKurs == fahrt.Kurs ? Rot : clBlack;
    c.Pen().Color = farbe;
    c.Pen().Style = psSolid;
    c.Font().Color = farbe;
    // A trip with a single entry counts as running towards lower break points.
    const bool steigend = n >= 2 && e(1).Brechpunkt < e(2).Brechpunkt;
    const bool verbunden = fahrt.Start.Art == 1 || fahrt.Start.Art == 2;
    // The start link moves the pen to the page edge and sets it dotted. FahrtAbfahrtZeichnen then
    // draws the dotted line to the bar and leaves the pen on the far side of the first bar, where
    // the trip line begins.
    if (verbunden) FahrtAnfangVerbinden(m, fahrt, steigend);
    FahrtAbfahrtZeichnen(m, fahrt, steigend, verbunden);
    for (int i = 2; i <= n; ++i) {
        int xi = BrechpunktX(e(i).Brechpunkt);
        // The last segment stops at the near edge of the final bar: the right edge when the trip
        // runs towards lower numbers, the left edge otherwise.
        if (i == n) xi += e(n).Brechpunkt < e(n - 1).Brechpunkt ? HalbeBalkenbreite : -HalbeBalkenbreite;
        c.LineTo(m.X(xi), m.Y(AchsenEinheit(e(i).Ankunft)));
        // A departure at a break point draws the wait straight down along the bar.
        if (e(i).Abfahrt != 0) c.LineTo(m.X(xi), m.Y(AchsenEinheit(e(i).Abfahrt)));
    }
    // The end link starts from the pen's current position, so it must follow the last segment.
    FahrtEndeVerbinden(m, fahrt);
    SchwarzStellen(c);
}

void TBildfahrplan::FahrtAnfangVerbinden(const TMassstab& m, const TBildfahrplanFahrt& fahrt, bool steigend) {
    TEnhCanvas& c = *Leinwand;
    // The link's text and line stand at the height of the first departure.
    const int y1 = m.Y(AchsenEinheit(fahrt.Eintraege[1].Abfahrt));
    const TBildfahrplanVerknuepfung& v = fahrt.Start;
    const std::string ref = std::to_string(v.Referenz);
    if (steigend) {
        c.SetTextAlign(TA_RIGHT | TA_BOTTOM);
        c.TextOut(m.X(995), y1,
                  v.Art == 1 ? ref + " E " + fahrt.Kurs + " " + " <"
                             : ref + " " + v.HStText + " " + LinieOhneRichtung(v.Linie) + " <");
        c.MoveTo(m.X(995), y1);
    } else {
        c.SetTextAlign(TA_LEFT | TA_BOTTOM);
        c.TextOut(m.X(5), y1,
                  v.Art == 1 ? "> " + std::string(" ") + fahrt.Kurs + " E " + ref
                             : "> " + v.Linie + " " + v.HStText + " " + ref);
        c.MoveTo(m.X(5), y1);
    }
    // The dotted pen makes the line that FahrtAbfahrtZeichnen draws to the first bar dotted.
    c.Pen().Style = psDot;
}

void TBildfahrplan::FahrtAbfahrtZeichnen(const TMassstab& m, const TBildfahrplanFahrt& fahrt, bool steigend,
                                         bool verbunden) {
    TEnhCanvas& c = *Leinwand;
    const TBildfahrplanEintrag& erster = fahrt.Eintraege[1];
    const int y1 = m.Y(AchsenEinheit(erster.Abfahrt));
    const int x1 = BrechpunktX(erster.Brechpunkt);
    // Towards the bars on the right the texts stand left of the first bar, else right of it.
    const int seite = steigend ? -1 : 1;
    // A linked start ends its dotted line at the bar edge the trip comes from.
    if (verbunden) c.LineTo(m.X(x1 + seite * HalbeBalkenbreite), y1);
    c.SetTextAlign((steigend ? TA_RIGHT : TA_LEFT) | TA_BASELINE);
    // The time and the course share one y: the time sits on the baseline above it and the course
    // hangs below it.
    c.TextOut(m.X(x1 + seite * 12), y1, std::to_string(erster.Abfahrt));
    c.SetTextAlign((steigend ? TA_RIGHT : TA_LEFT) | TA_TOP);
    c.TextOut(m.X(x1 + seite * 12), y1, fahrt.Kurs);
    // The tick crosses the bar from the near edge to the far edge. The pen stays at the far edge
    // for the trip line.
    c.Pen().Style = psSolid;
    c.MoveTo(m.X(x1 + seite * HalbeBalkenbreite), y1);
    c.LineTo(m.X(x1 - seite * HalbeBalkenbreite), y1);
}

void TBildfahrplan::FahrtEndeVerbinden(const TMassstab& m, const TBildfahrplanFahrt& fahrt) {
    TEnhCanvas& c = *Leinwand;
    const int n = fahrt.Anzahl;
    const TBildfahrplanVerknuepfung& v = fahrt.Ende;
    // The pen's y is where the trip line ended, at the last arrival or departure.
    const int yn = c.PenPos().Y;
    const std::string ref = std::to_string(v.Referenz);
    if (v.Art == 1 || v.Art == 2) {
        // A trip towards higher break points leads out to the right edge (995); any other trip, a
        // single-entry trip included, leads out to the left edge (5).
        const bool rechts = n >= 2 && fahrt.Eintraege[static_cast<std::size_t>(n - 1)].Brechpunkt <
                                          fahrt.Eintraege[static_cast<std::size_t>(n)].Brechpunkt;
        c.Pen().Style = psDot;
        c.LineTo(m.X(rechts ? 995 : 5), yn);
        c.SetTextAlign((rechts ? TA_RIGHT : TA_LEFT) | TA_BOTTOM);
        std::string text;
        if (v.Art == 1)
            text = rechts ? ref + " A " + fahrt.Kurs + " " + " >"
                          : "< " + std::string(" ") + fahrt.Kurs + " A " + ref;
        else
            text = rechts ? ref + " " + v.HStText + " " + v.Linie + " >"
                          : "< " + v.Linie + " " + v.HStText + " " + ref;
        c.TextOut(m.X(rechts ? 995 : 5), yn, text);
    } else if ((v.Art == 3 || v.Art == 4) && v.Referenz >= 1 && v.Referenz <= FahrtAnzahl) {
        const TBildfahrplanFahrt& ziel = Fahrten[static_cast<std::size_t>(v.Referenz)];
        if (ziel.Anzahl < 1) return;
        const auto& z1 = ziel.Eintraege[1];
        // The line ends at the side of the linked trip's first bar where its departure tick
        // begins: the right edge when it runs towards lower break points.
        const bool tiefer = ziel.Anzahl >= 2 && ziel.Eintraege[2].Brechpunkt < z1.Brechpunkt;
        c.Pen().Style = v.Art == 3 ? psSolid : psDot;
        c.LineTo(m.X(BrechpunktX(z1.Brechpunkt) + (tiefer ? HalbeBalkenbreite : -HalbeBalkenbreite)),
                 m.Y(AchsenEinheit(z1.Abfahrt)));
    }
}
