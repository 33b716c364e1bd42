// The departure list of the regional format: per day type a heading, one line per departure with its
// time, footnote marks, low-floor sign and the letters of the stops it serves (one column per letter of
// the route band), striped lines, and a black bar when more departures remain than lines fit.
#include <algorithm>
#include <string>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/zeit/Uhrzeit.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "stop_timetables/modell/HStPlanTexte.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "stop_timetables/zeichnen/HStPlanZeichnung.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/darstellung/SymbolTexte.h"

namespace {

// The lines a day type's block shows (the last one gives way to the overflow bar) and its stripes.
constexpr int RegionalZeilenGrenze[4] = {0, 32, 19, 16};
constexpr int RegionalStreifen[4] = {0, 31, 18, 16};
// The letter columns start this far right of the line; beyond 22 columns they share the rest.
constexpr double BuchstabenX = 2.35;
constexpr int BuchstabenSpaltenFest = 22;
constexpr double BuchstabenAbstand = 0.4;

}  // namespace

void THStPlanZeichnung::IhrBusAbfahrtenZeichnen() {
    int spalten = 0;
    for (const TIhrBusAbfahrt* a : Plan->IhrBusAbfahrten)
        for (int i = 0; i < a->Kennbuchstaben.Count(); ++i)
            spalten = std::max(spalten, a->Kennbuchstaben[i] - 64);
    for (int vtag = 1; vtag <= 3; ++vtag) RegionalBlockZeichnen(vtag, spalten);
}

// The block of one day type: heading, column heading (first block), stripes, the departures in the time
// window up to the block's limit, the overflow bar, and the hint of the departures after midnight when
// room is left.
void THStPlanZeichnung::RegionalBlockZeichnen(int vtag, int spalten) {
    const THaltestellenfahrplan& p = *Plan;
    const TPlanAusdruckSchriftenEinstellungen& s = Daten.Schriften;
    const TIhrBusAbfahrten& liste = p.IhrBusAbfahrten;
    const TRechteck& teil = vtag == 1 ? Tabelle1 : vtag == 2 ? Tabelle2 : Tabelle3;
    const double x0 = Tabelle1.Links;
    double y = teil.Oben;
    if (!Daten.AufVordruck) RegionalKopfZeichnen(vtag, y);
    Canvas.Font().Color = clBlack;
    Canvas.Brush().Style = bsClear;
    y += 0.45;
    if (vtag == 1) {
        RegionalSpaltenkopfZeichnen(y);
        y += UhrMinutenHoehe;
    } else {
        y += 0.05;
    }

    const std::string hinweis =
        Daten.Mit0UhrBeginnen && !p.NachtBus ? p.Weiter0UhrHinweise.HinweisText(vtag) : std::string();
    Canvas.SetFont(s.SchmaleSchriftart, fsBold, 10);
    // Stripes: with a hint the first line, else the second line is the first striped one.
    if (!Daten.AufVordruck) {
        for (int i = hinweis.empty() ? 1 : 0; i < RegionalStreifen[vtag]; i += 2)
            FarbFlache(0, vtag, vteZeilenHintergrund, Daten.Farben.RundeEcken, p.NachtBus,
                       y + 0.02 + (i + 1) * Zeilenhoehe, Tabelle1.Rechts(), y + 0.02 + i * Zeilenhoehe, x0);
        Canvas.Brush().Style = bsClear;
    }

    const int grenze = RegionalZeilenGrenze[vtag];
    int anzahl = 0;
    for (int i = 0; i < liste.Count(); ++i) {
        const TIhrBusAbfahrt& a = *liste.Items(i);
        if (a.VTag != vtag || !liste.IstImZeitfenster(i)) continue;
        y += Zeilenhoehe;
        ++anzahl;
        if (anzahl <= grenze)
            IhrBusAbfahrtZeichnen(a, x0 + 0.1, y, spalten, Tabelle1.Breite);
        else if (anzahl == grenze + 1)
            WeitereAbfahrtenBalkenZeichnen(y);
    }
    if (anzahl < grenze && !hinweis.empty()) {
        y += Zeilenhoehe;
        Canvas.SetFont(s.SchmaleSchriftart, fsItalic, 8);
        Canvas.EnhTextOut(XPosition(x0 + 0.1), YPosition(y - 0.05), hinweis);
    }
}

// The heading bar of a day type's block at y: "Abfahrten" (the night bus: "Nacht zum") and the day
// type's name in its colour.
void THStPlanZeichnung::RegionalKopfZeichnen(int vtag, double y) {
    const THaltestellenfahrplan& p = *Plan;
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    const double x0 = Tabelle1.Links;
    const double x1 = Tabelle1.Rechts();
    FarbFlache(0, vtag, vteKopfHintergrund, f.RundeEcken, p.NachtBus, y + 0.4 + 0.04, x1, y, x0);
    Canvas.SetPenWidth(CmZuY(0.04));
    if (!f.RundeEcken) {
        TRechteck kopf;
        kopf.SetzenKanten(y, y + 0.44, x0, x1);
        RechteckLinien(kopf, SeiteOben | SeiteUnten, PS_ENDCAP_FLAT);
    }
    Canvas.SetFont(Daten.Schriften.StandardSchriftart, fsBold, 10);
    KopfTextFarbeSetzen(vtag, p.NachtBus);
    const std::string name = ErweiterteEinstellungen
                                 ? ErweiterteEinstellungen->VTageNamen[static_cast<std::size_t>(vtag)]
                                 : std::string();
    Canvas.EnhTextOut(XPosition(x0 + 0.1), YPosition(y + 0.33),
                      (p.NachtBus ? "Nacht zum " : "Abfahrten ") + name);
}

// The column heading over the first block.
void THStPlanZeichnung::RegionalSpaltenkopfZeichnen(double y) {
    const double x0 = Tabelle1.Links;
    Canvas.SetFont(Daten.Schriften.SchmaleSchriftart, 0, 8);
    const int gy = YPosition(y + UhrMinutenHoehe - 0.01);
    Canvas.TextOut(XPosition(x0 + 0.1), gy, "Uhrzeit");
    Canvas.TextOut(XPosition(x0 + 1.6) - Canvas.TextWidth("Hinweise") / 2, gy, "Hinweise");
    Canvas.TextOut(XPosition(x0 + 2.3), gy, "Hält an allen Haltestellen mit den aufgeführten Buchstaben");
}

// The black bar over the last line drawn, y the baseline of the line after it.
void THStPlanZeichnung::WeitereAbfahrtenBalkenZeichnen(double y) {
    const double x0 = Tabelle1.Links;
    Canvas.SetFont(Daten.Schriften.StandardSchriftart, fsBold, 8);
    Canvas.Font().Color = clWhite;
    Canvas.Brush().Color = clBlack;
    Canvas.Brush().Style = bsSolid;
    const int l = XPosition(x0);
    const int r = XPosition(Tabelle1.Rechts());
    const int o = YPosition(y - 2 * Zeilenhoehe + 0.035);
    const int u = YPosition(y - 2 * Zeilenhoehe + 0.4);
    FlaecheFuellen(l, o, r, u, Daten.Farben.RundeEcken ? static_cast<int>((u - o) * 0.4) : 0);
    Canvas.EnhTextOut(XPosition(x0 + 0.1), YPosition(y - Zeilenhoehe),
                      " Es folgen weitere Abfahrten, die nicht mehr dargestellt werden können! ");
    Canvas.Font().Color = clBlack;
}

void THStPlanZeichnung::IhrBusAbfahrtZeichnen(const TIhrBusAbfahrt& abfahrt, double x, double y, int spalten,
                                              double breite) {
    THaltestellenfahrplan& p = *Plan;
    const TPlanAusdruckSchriftenEinstellungen& s = Daten.Schriften;
    const int gy = YPosition(y);

    Canvas.SetFont(s.SchmaleSchriftart, fsBold, Grundschrift);
    const int t = ((HHMMZuMinuten(abfahrt.Zeit) % 1440) + 1440) % 1440;
    const std::string stunde = std::to_string(t / 60);
    Canvas.TextOut(XPosition(x) + Canvas.TextWidth("00") - Canvas.TextWidth(stunde), gy, stunde);

    Canvas.Font().Style = 0;
    Canvas.TextOut(XPosition(x) + Canvas.TextWidth("00 "), gy,
                   ZweiStellig(t % 60) + AttrLinienMarkierung(abfahrt.AttrLinie, abfahrt.AttrVMittel));

    // Footnote marks centred in steps of one footnote sign and a blank.
    int xf = XPosition(x + 1.3);
    const int schritt = Canvas.EnhTextWidth(SonderzeichenText(1) + " ");
    for (std::int32_t fn :
         {abfahrt.PlanFussnote, abfahrt.Fussnote, abfahrt.FussnoteFA, abfahrt.FussnoteFahrt}) {
        if (fn <= 0) continue;
        if (!Daten.OhneFussnoten.Contains(fn)) {
            const std::string marke = FussnotenMarke(fn, true);
            Canvas.EnhTextOut(xf - Canvas.EnhTextWidth(marke) / 2, gy, marke);
        }
        xf += schritt;
    }
    if (abfahrt.Fahrtflags & FahrtflagNiederflur) {
        const std::string zeichen = SonderzeichenText(91);
        Canvas.EnhTextOut(xf - Canvas.EnhTextWidth(zeichen) / 2, gy, zeichen);
    }

    // One column per letter code; the destination's letter bold.
    Canvas.SetFont(s.SchmaleSchriftart, 0, Grundschrift);
    const double abstand =
        spalten > BuchstabenSpaltenFest ? (breite - BuchstabenX) / spalten : BuchstabenAbstand;
    const std::int32_t ziel = p.Kolonne.LetzteKennung(abfahrt.Kennbuchstaben);
    double xb = x + BuchstabenX;
    for (int c = 65; c <= 110; ++c, xb += abstand) {
        if (!abfahrt.Kennbuchstaben.Contains(c)) continue;
        Canvas.Font().Style = c == ziel ? fsBold : 0;
        const std::string b(1, AnzeigeBuchstabe(static_cast<char>(c)));
        Canvas.EnhTextOut(XPosition(xb) - Canvas.EnhTextWidth(b) / 2, gy, b);
    }
    Canvas.Font().Style = 0;
}
