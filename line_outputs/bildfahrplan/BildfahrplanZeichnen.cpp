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

// The usual Windows values, as 0x00BBGGRR.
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

std::string Schriftart() {
    if (ErweiterteEinstellungen && !ErweiterteEinstellungen->SFSchriftart.empty())
        return ErweiterteEinstellungen->SFSchriftart;
    return "Arial";
}

}  // namespace

void TBildfahrplan::SchriftGroesse(double punkte) {
    Leinwand->SetFontSize(RundenInt(punkte / (Schriftfaktor > 0 ? Schriftfaktor : 1.0)));
}

void TBildfahrplan::Zeichnen(int breite, int versatz, int hoehe) {
    if (!Leinwand) return;
    TEnhCanvas& c = *Leinwand;
    const double gesamt = Zeitachsenlaenge + 200.0;
    const auto x = [breite](double v) { return RundenInt(v / 1000.0 * breite); };
    const auto y = [&](double u) { return RundenInt(u / gesamt * hoehe - versatz); };
    const auto T = [this](int hhmm) { return AchsenEinheit(hhmm); };
    const auto schwarz = [&c] {
        c.Pen().Color = clBlack;
        c.Pen().Style = psSolid;
        c.Font().Color = clBlack;
        c.Font().Style = 0;
    };

    // ---- header ----
    c.Font().Name = Schriftart();
    c.Brush().Style = bsClear;
    schwarz();
    SchriftGroesse(36);
    c.SetTextAlign(TA_LEFT | TA_BASELINE);
    c.TextOut(x(50), y(45), Linie);
    c.SetTextAlign(TA_CENTER | TA_BASELINE);
    c.Font().Color = TagFarbe(VTag);
    std::string abk;
    if (ErweiterteEinstellungen && VTag >= 0 && VTag < TErweiterteEinstellungen::VTageAnzahl)
        abk = ErweiterteEinstellungen->VTageAbk[static_cast<std::size_t>(VTag)];
    c.TextOut(x(500), y(45), abk);
    c.Font().Color = clBlack;
    c.SetTextAlign(TA_RIGHT | TA_BASELINE);
    c.TextOut(x(950), y(45), Fahrplanperiode);
    c.MoveTo(x(0), y(50));
    c.LineTo(x(1000), y(50));
    if (!GenannteSondertage.IsEmpty()) {
        SchriftGroesse(10);
        c.SetTextAlign(TA_LEFT | TA_BASELINE);
        const std::string einleitung = "Einschränkungen: ";
        c.TextOut(x(50), y(64), einleitung);
        int links = x(50) + c.TextWidth(einleitung);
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
            c.TextOut(links, y(64), name + " ");
            links += c.TextWidth(name + "  ");
        }
        schwarz();
        c.MoveTo(x(0), y(68));
        c.LineTo(x(1000), y(68));
    }

    // ---- hour grid ----
    for (int h = ErsteZeit / 100 + 1; h <= LetzteZeit / 100; ++h) {
        const int u = T(h * 100);
        SchriftGroesse(18);
        c.Font().Color = Silber;
        c.Pen().Color = Silber;
        c.MoveTo(x(10), y(u));
        c.LineTo(x(50), y(u));
        c.MoveTo(x(990), y(u));
        c.LineTo(x(950), y(u));
        c.SetTextAlign(TA_LEFT | TA_BOTTOM);
        c.TextOut(x(10), y(u), std::to_string(h));
        c.SetTextAlign(TA_RIGHT | TA_BOTTOM);
        c.TextOut(x(990), y(u), std::to_string(h));
        schwarz();
    }

    // ---- bars ----
    int kleinsteOben = 0, groessteUnten = 0;
    for (int k = 1; k <= BrechpunktAnzahl; ++k) {
        const TBildfahrplanBrechpunkt& b = Brechpunkte[static_cast<std::size_t>(k)];
        const double mitte = b.Position * 7.5 + 125;
        int oben = y(T(b.ErsteZeit));
        int unten = y(T(b.LetzteZeit));
        if (oben < 0) oben = -10;
        unten = std::min(unten, GroessteKoordinate);
        c.Brush().Style = bsClear;
        c.Rectangle(x(RundenInt(mitte - HalbeBalkenbreite)), oben, x(RundenInt(mitte + HalbeBalkenbreite)),
                    unten);
        kleinsteOben = k == 1 ? T(b.ErsteZeit) : std::min(kleinsteOben, T(b.ErsteZeit));
        groessteUnten = k == 1 ? T(b.LetzteZeit) : std::max(groessteUnten, T(b.LetzteZeit));
    }
    for (int k = 1; k <= BrechpunktAnzahl; ++k) {
        const TBildfahrplanBrechpunkt& b = Brechpunkte[static_cast<std::size_t>(k)];
        const int eigenOben = T(b.ErsteZeit);
        const int eigenUnten = T(b.LetzteZeit);
        if (b.Kurztext != "???" && !b.Kurztext.empty()) {
            SchriftGroesse(10);
            const int xm = x(BalkenMitte(b.Position));
            c.SetTextAlign(TA_CENTER | TA_BOTTOM);
            c.TextOut(xm, y(kleinsteOben - 1), b.Kurztext);
            if (eigenOben > kleinsteOben + 200) c.TextOut(xm, y(eigenOben - 1), b.Kurztext);
            c.SetTextAlign(TA_CENTER | TA_TOP);
            c.TextOut(xm, y(groessteUnten + 1), b.Kurztext);
            if (eigenUnten < groessteUnten - 200) c.TextOut(xm, y(eigenUnten + 1), b.Kurztext);
        } else {
            SchriftGroesse(9);
            const int xs = x(RundenInt(b.Position * 7.5 + 125 + 2.75));
            c.SetTextAlign(TA_RIGHT | TA_BASELINE);
            c.TextOutRotated(xs, y(eigenOben - 1), b.Name + " ", 900);
            if (y(eigenOben - 1) + 2 * c.TextWidth(" " + b.Name + " ") < y(eigenUnten + 1)) {
                c.SetTextAlign(TA_LEFT | TA_BASELINE);
                c.TextOutRotated(xs, y(eigenUnten + 1), " " + b.Name, 900);
            }
        }
    }

    // ---- trips ----
    const auto bx = [this](int brechpunkt) {
        return BalkenMitte(Brechpunkte[static_cast<std::size_t>(brechpunkt)].Position);
    };
    for (int f = 1; f <= FahrtAnzahl; ++f) {
        const TBildfahrplanFahrt& fahrt = Fahrten[static_cast<std::size_t>(f)];
        const int n = fahrt.Anzahl;
        if (n < 1) continue;
        const auto e = [&fahrt](int i) -> const TBildfahrplanEintrag& {
            return fahrt.Eintraege[static_cast<std::size_t>(i)];
        };
        SchriftGroesse(7);
        const TFarbe farbe =
            !HervorgehobenerKurs.empty() && HervorgehobenerKurs == fahrt.Kurs ? Rot : clBlack;
        c.Pen().Color = farbe;
        c.Pen().Style = psSolid;
        c.Font().Color = farbe;
        const bool steigend = n >= 2 && e(1).Brechpunkt < e(2).Brechpunkt;
        const int y1 = y(T(e(1).Abfahrt));
        const bool verbunden = fahrt.Start.Art == 1 || fahrt.Start.Art == 2;
        if (verbunden) {
            const TBildfahrplanVerknuepfung& v = fahrt.Start;
            const std::string ref = std::to_string(v.Referenz);
            if (steigend) {
                c.SetTextAlign(TA_RIGHT | TA_BOTTOM);
                c.TextOut(x(995), y1,
                          v.Art == 1 ? ref + " E " + fahrt.Kurs + " " + " <"
                                     : ref + " " + v.HStText + " " + LinieOhneRichtung(v.Linie) + " <");
                c.MoveTo(x(995), y1);
            } else {
                c.SetTextAlign(TA_LEFT | TA_BOTTOM);
                c.TextOut(x(5), y1,
                          v.Art == 1 ? "> " + std::string(" ") + fahrt.Kurs + " E " + ref
                                     : "> " + v.Linie + " " + v.HStText + " " + ref);
                c.MoveTo(x(5), y1);
            }
            c.Pen().Style = psDot;
        }
        const int x1 = bx(e(1).Brechpunkt);
        const std::string zeit = std::to_string(e(1).Abfahrt);
        if (steigend) {
            if (verbunden) c.LineTo(x(x1 - HalbeBalkenbreite), y1);
            c.SetTextAlign(TA_RIGHT | TA_BASELINE);
            c.TextOut(x(x1 - 12), y1, zeit);
            c.SetTextAlign(TA_RIGHT | TA_TOP);
            c.TextOut(x(x1 - 12), y1, fahrt.Kurs);
            c.Pen().Style = psSolid;
            c.MoveTo(x(x1 - HalbeBalkenbreite), y1);
            c.LineTo(x(x1 + HalbeBalkenbreite), y1);
        } else {
            if (verbunden) c.LineTo(x(x1 + HalbeBalkenbreite), y1);
            c.SetTextAlign(TA_LEFT | TA_BASELINE);
            c.TextOut(x(x1 + 12), y1, zeit);
            c.SetTextAlign(TA_LEFT | TA_TOP);
            c.TextOut(x(x1 + 12), y1, fahrt.Kurs);
            c.Pen().Style = psSolid;
            c.MoveTo(x(x1 + HalbeBalkenbreite), y1);
            c.LineTo(x(x1 - HalbeBalkenbreite), y1);
        }
        for (int i = 2; i <= n; ++i) {
            int xi = bx(e(i).Brechpunkt);
            if (i == n) xi += e(n).Brechpunkt < e(n - 1).Brechpunkt ? HalbeBalkenbreite : -HalbeBalkenbreite;
            c.LineTo(x(xi), y(T(e(i).Ankunft)));
            if (e(i).Abfahrt != 0) c.LineTo(x(xi), y(T(e(i).Abfahrt)));
        }
        const TBildfahrplanVerknuepfung& v = fahrt.Ende;
        const int yn = c.PenPos().Y;
        const std::string ref = std::to_string(v.Referenz);
        if (v.Art == 1 || v.Art == 2) {
            const bool rechts = n >= 2 && e(n - 1).Brechpunkt < e(n).Brechpunkt;
            c.Pen().Style = psDot;
            c.LineTo(x(rechts ? 995 : 5), yn);
            c.SetTextAlign((rechts ? TA_RIGHT : TA_LEFT) | TA_BOTTOM);
            std::string text;
            if (v.Art == 1)
                text = rechts ? ref + " A " + fahrt.Kurs + " " + " >"
                              : "< " + std::string(" ") + fahrt.Kurs + " A " + ref;
            else
                text = rechts ? ref + " " + v.HStText + " " + v.Linie + " >"
                              : "< " + v.Linie + " " + v.HStText + " " + ref;
            c.TextOut(x(rechts ? 995 : 5), yn, text);
        } else if ((v.Art == 3 || v.Art == 4) && v.Referenz >= 1 && v.Referenz <= FahrtAnzahl) {
            const TBildfahrplanFahrt& ziel = Fahrten[static_cast<std::size_t>(v.Referenz)];
            if (ziel.Anzahl >= 1) {
                const auto& z1 = ziel.Eintraege[1];
                const bool tiefer = ziel.Anzahl >= 2 && ziel.Eintraege[2].Brechpunkt < z1.Brechpunkt;
                c.Pen().Style = v.Art == 3 ? psSolid : psDot;
                c.LineTo(x(bx(z1.Brechpunkt) + (tiefer ? HalbeBalkenbreite : -HalbeBalkenbreite)),
                         y(T(z1.Abfahrt)));
            }
        }
        schwarz();
    }
}
