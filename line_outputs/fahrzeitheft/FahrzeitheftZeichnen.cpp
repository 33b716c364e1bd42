// Drawing a table of the running-time booklet on half a page: heading, column numbers, the stop rows with
// their minutes, shaded columns and the rules between columns of another shape.
#include <algorithm>
#include <cmath>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/Farben.h"
#include "line_outputs/fahrzeitheft/FahrzeitheftTabelle.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/ablage/Hersteller.h"
#include "settings/ablage/ProgrammName.h"
#include "settings/ablage/Webadressen.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/grund/LinienName.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/linien/LinienVerkehrsmittel.h"

namespace {

// Halves away from zero (std::lround), not to the even neighbour as Runden (foundation/system/Runden.h),
// as the book-form page (Rund, buchdruck/BuchplanDruck.cpp) and the short timetable (KurzRund,
// kurzfahrplan/Kurzfahrplan.cpp) round their measures. Kept so that the pages stay as they are.
int HeftRund(double w) {
    return static_cast<int>(std::lround(w));
}

std::string HeftZweistellig(int minute) {
    const int m = ((minute % 100) + 100) % 100;
    return std::string(1, static_cast<char>('0' + m / 10)) + static_cast<char>('0' + m % 10);
}

}  // namespace

std::string FahrzeitheftFusszeile() {
    return "Erstellt mit " + ProgrammNameMitVersion() + " – " + ProduktWebAdresse;
}

void TFahrzeitheftTabelle::Zeichnen(TEnhCanvas& c, double versatzCm) {
    const int farbSystem = ::GrundEinstellungen ? ::GrundEinstellungen->GerateFarbSystem : 0;
    std::string schrift = ::EditorEinstellungen ? ::EditorEinstellungen->BuchplanTabSchriftart : std::string();
    if (schrift.empty()) schrift = "Arial";
    const int n = ZeilenAnzahl();
    const int spalten = SpaltenAnzahl();
    // More than 30 rows left after thinning: the rows move closer so that the table keeps to its half page;
    // more than 19 columns: they share the width and the minutes shrink alike.
    const double hCm = n > MaxZeilen ? 0.4 * MaxZeilen / n : 0.4;
    const double wCm = spalten > MaxSpalten ? 14.7 / spalten : 14.7 / MaxSpalten;
    const double minutenPunkte = spalten > MaxSpalten ? 11.0 * MaxSpalten / spalten : 11.0;
    const int h = c.CmToUnitsY(hCm);
    const double w = c.CmToUnitsX(1.0) * wCm;
    const int x0 = c.CmToUnitsX(5.3);
    const int rechts = c.CmToUnitsX(20);
    auto spaltenX = [&](double anteil) { return x0 + HeftRund(anteil * w); };

    c.Brush().Style = bsClear;
    c.SetPenWidth(2);
    c.SetFont(schrift, 0, 11);
    c.Font().Color = clBlack;
    c.SetTextAlign(TA_LEFT | TA_BASELINE);
    int y = c.CmToUnitsY(versatzCm) + 2 * h;

    // Heading.
    const std::string nummer = ExterneLiniennummer(Linie);
    c.SetFont(schrift, fsBold, 16);
    c.TextOut(0, y, nummer);
    const int xRichtung = c.TextWidth(nummer + "xxx");
    c.SetFont(schrift, 0, 11);
    c.SetTextAlign(TA_LEFT | TA_BASELINE);
    const std::string richtung = LinienRichtung(LinieMitRichtung);
    if (richtung == "H")
        c.TextOut(xRichtung, y, "Ri. 1");
    else if (richtung == "R")
        c.TextOut(xRichtung, y, "Ri. 2");
    // The route centred between the direction and the validity label; a route too long for that space
    // loses parts (inner, plain ones first) rather than run over them.
    const int mitte = c.CmToUnitsX(10.5);
    const int luft = c.CmToUnitsX(0.3);
    const int frei = 2 * std::min(mitte - xRichtung - c.TextWidth("Ri. 1") - luft,
                                  rechts - c.TextWidth(GZeit) - luft - mitte);
    TVerlaufTeile route(Verlauf.KommaLeerzeichen, Verlauf.StricheEntfernen);
    route.Assign(&Verlauf);
    std::string routeText = route.AlsEnhText(false, false, farbSystem, 1);
    for (int teile = route.Count() - 1; teile >= 2 && c.EnhTextWidth(routeText) > frei; --teile) {
        route.Kurzen(teile);
        routeText = route.AlsEnhText(false, false, farbSystem, 1);
    }
    c.SetTextAlign(TA_CENTER | TA_BASELINE);
    c.EnhTextOut(mitte, y, routeText);
    c.SetFont(schrift, 0, 11);
    c.SetTextAlign(TA_RIGHT | TA_BASELINE);
    c.TextOut(rechts, y, GZeit);
    y += 40;

    // Column numbers.
    const TIntegerList nummern = SpaltenNummern();
    c.SetFont(schrift, 0, 8);
    c.SetTextAlign(TA_RIGHT | TA_BASELINE);
    for (int j = 0; j < spalten; ++j)
        c.TextOut(x0 + HeftRund(0.8 * w) + HeftRund(j * w), y, std::to_string(nummern[j]));
    y += h;
    const int oben = y - h + HeftRund(0.2 * h);
    const int unten = oben + n * h;

    // Every second column shaded, then the rules between the columns.
    const int grau = ::ErweiterteEinstellungen ? ::ErweiterteEinstellungen->GrauwertHintergrund : 10;
    for (int j = 0; j + 1 < spalten; j += 2) {
        c.Brush().Style = bsSolid;
        c.Brush().Color = CMYKZuFarbe(0, 0, 0, grau);
        const int l = spaltenX(j + 1 + 0.2);
        c.FillRect(TRect{l, oben + 2, l + HeftRund(w), unten});
        c.Brush().Style = bsClear;
    }
    for (int j = 0; j < spalten; ++j) {
        if (j == 0) {
            c.SetPenWidth(2);
            c.MoveTo(spaltenX(0.2), oben);
            c.LineTo(spaltenX(0.2), unten);
        }
        int x = -1;
        if (j + 1 == spalten) {
            c.SetPenWidth(2);
            x = rechts;
        } else if (!GleicheForm(j, j + 1)) {
            c.SetPenWidth(2);
            x = spaltenX(j + 1 + 0.2);
        } else if (!GleicheFahrzeiten(j, j + 1)) {
            c.SetPenWidth(1);
            x = spaltenX(j + 1 + 0.2);
        }
        if (x >= 0) {
            c.MoveTo(x, oben);
            c.LineTo(x, unten);
        }
    }
    c.SetPenWidth(2);

    // The rows.
    for (int i = 0; i < n; ++i) {
        const int linieY = y - h + HeftRund(0.2 * h);
        const bool zweiteDoppel = IstDoppelzeile(i - 1);
        if (i == 0 || zweiteDoppel ||
            (i % 4 == 0 && i < n - 1 && !IstDoppelzeile(i - 2) && !IstDoppelzeile(i))) {
            c.MoveTo(0, linieY);
            c.LineTo(rechts, linieY);
        }
        c.SetFont(schrift, 0, 11);
        c.Font().Color = clBlack;
        c.SetTextAlign(TA_LEFT | TA_BASELINE);
        std::string name = ::Haltestellen ? ::Haltestellen->GetKurzname(Verkehrsmittel, Zeilen[i]) : std::string();
        name = BahnSymboleEinfuegen(name, false, false, farbSystem, 1);
        c.EnhTextOut(0, y, c.TruncateEnhText(name, c.CmToUnitsX(5), true));
        c.SetFont(schrift, 0, 8);
        if (i == 0 || zweiteDoppel)
            c.TextOut(c.CmToUnitsX(5), y, " ab");
        else if (i == n - 1 || IstDoppelzeile(i))
            c.TextOut(c.CmToUnitsX(5), y, " an");
        c.SetFont(schrift, 0, minutenPunkte);
        c.SetTextAlign(TA_RIGHT | TA_BASELINE);
        for (int j = 0; j < spalten; ++j) {
            const TIntegerList& s = *Spalten.Items(j);
            std::string text;
            if (s[i] != KeineZeit)
                text = HeftZweistellig(s[i]);
            else if (ZwischenZeiten(j, i))
                text = "| ";
            if (!text.empty()) c.TextOut(spaltenX(j + 1), y, text);
        }
        y += h;
    }
    const int schlussY = y - h + HeftRund(0.2 * h);
    c.MoveTo(0, schlussY);
    c.LineTo(rechts, schlussY);
    c.SetFont(schrift, 0, 8);
    c.SetTextAlign(TA_RIGHT | TA_BASELINE);
    c.TextOut(rechts, y, FahrzeitheftFusszeile());
    c.SetTextAlign(TA_LEFT | TA_BASELINE);
}
