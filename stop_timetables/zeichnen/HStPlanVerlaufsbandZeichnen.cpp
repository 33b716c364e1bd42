// The route band of a stop-timetable sheet ("Linienwege und Haltestellen"): one row per following stop of
// the route column with the diagram of the route ways (a mark where a way stops, its letter where it ends
// early), the stop name with transfer symbols, the travel time, the fare text and the tariff zones and
// rings; in format 7 the band runs across the page with the names turned upwards. Also the column
// headings of formats 0 to 4 over route band and legend.
#include <algorithm>
#include <cmath>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/EnhString.h"
#include "foundation/druck/MyMessageDlg.h"
#include "stop_timetables/modell/HStPlanTexte.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "stop_timetables/zeichnen/HStPlanKopfNamen.h"
#include "stop_timetables/zeichnen/HStPlanZeichnung.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/TarifgebietCodes.h"

namespace {

// Flags words of a route-column row.
constexpr std::int32_t BandFlagBedarfshalt = 2;
// Flag bits of a row's stop flags: low-floor sign, and hide the row unless its stop is a real one.
constexpr std::int32_t BandFlagNiederflur = 1 << 5;
constexpr std::int32_t BandFlagNurEchteHaltestelle = 1 << 15;

// The neutral traffic day of headings and stripes.
constexpr int BandNeutralerTag = 8;

// The pieces of a way's line through one row, in ninths of the row from its start: a stop leaves the
// middle free for its circle (without the second half where the full route ends), a pass runs through.
// A stop of the way left out before or after the row (a shortened way drawn dashed) splits that half
// into two dashes.
template <class TStueck>
void WegStuecke(bool halt, bool zweiteHaelfte, bool luckeVor, bool luckeNach, TStueck stueck) {
    // Example: a stop with no gaps draws 0–3 and 6–9, leaving 3–6 free around the circle centred
    // at 4.5; a pass draws 0–5 and 4–9, which overlap.
    if (halt) {
        if (luckeVor) {
            stueck(0, 1);
            stueck(2, 3);
        } else {
            stueck(0, 3);
        }
        if (!zweiteHaelfte) return;
        if (luckeNach) {
            stueck(6, 7);
            stueck(8, 9);
        } else {
            stueck(6, 9);
        }
        return;
    }
    if (luckeVor) {
        stueck(0, 1);
        stueck(2, 4);
    } else {
        stueck(0, 5);
    }
    if (luckeNach) {
        stueck(5, 7);
        stueck(8, 9);
    } else {
        stueck(4, 9);
    }
}

// Font and text alignment of the canvas restored on leaving the scope.
class TBandSchriftSichern {
public:
    // Copies the font and alignment at construction; the destructor puts both back, so early
    // returns restore them too.
    explicit TBandSchriftSichern(TEnhCanvas& c) : FC(c), FSchrift(c.Font()), FAusrichtung(c.TextAlign) {}
    ~TBandSchriftSichern() {
        FC.SetTextAlign(FAusrichtung);
        FC.Font() = FSchrift;
    }
    TBandSchriftSichern(const TBandSchriftSichern&) = delete;
    TBandSchriftSichern& operator=(const TBandSchriftSichern&) = delete;

private:
    TEnhCanvas& FC;
    TFont FSchrift;
    int FAusrichtung;
};

bool BandEchteHaltestelle(std::int32_t hst) {
    // Without a stop list every stop counts as real.
    return !Haltestellen || Haltestellen->IstEchteHaltestelle(hst);
}

bool BandIstZahlgrenze(std::int32_t hst) {
    // The zone-boundary row is the one whose stop number equals the list's first boundary number.
    return Haltestellen && hst >= 0 && hst == Haltestellen->ErsteZahlgrenze();
}

}  // namespace

// ---- the band ----

int THStPlanZeichnung::BandWegSpalten() const {
    // Format 1 uses 6 to 8 columns (3 ways still give 6), format 7 5 to 8, format 5 one, the
    // others 10.
    const int wege = Plan->Kolonne.AnzahlLinienwege();
    switch (Layout) {
        case 1:
            return std::clamp(wege, 6, 8);
        case 5:
            return 1;
        case 7:
            return std::clamp(wege, 5, 8);
        default:
            return 10;
    }
}

int THStPlanZeichnung::BandSpalte(int weg) const {
    // Format 1 runs the columns backwards: with 6 columns, way 1 is in column 6.
    return Layout == 1 ? BandWegSpalten() - weg + 1 : weg;
}

double THStPlanZeichnung::BandWegX(int spalte) const {
    // The x of column spalte's line: columns LinienwegAbstand apart, 0.1425 cm in.
    return Verlaufsband.Links + LinienwegX + (spalte - 1) * LinienwegAbstand + 0.1425;
}

void THStPlanZeichnung::BandSchriftSetzen() {
    const TPlanAusdruckSchriftenEinstellungen& s = Daten.Schriften;
    // Formats 5 to 7 use the narrow font.
    Canvas.SetFont(Layout >= 5 && Layout <= 7 ? s.SchmaleSchriftart : s.StandardSchriftart, 0, Bandschrift);
}

void THStPlanZeichnung::BandText(double x, double y, const std::string& text, int ausrichtung) {
    // The alignment goes back to baseline after each text, so later canvas output does not inherit
    // it.
    Canvas.SetTextAlign(ausrichtung);
    Canvas.EnhTextOut(XPosition(x), YPosition(y), text);
    Canvas.SetTextAlign(TA_BASELINE);
}

void THStPlanZeichnung::BandLinie(double x1, double y1, double x2, double y2, TFarbe farbe) {
    TGridPen& gp = Canvas.GridPen();
    // The grid pen takes the canvas's pen width with flat ends, so vertical pieces of adjacent
    // rows join without overlap.
    gp.SetWidth(Canvas.PenWidth());
    gp.SetColor(farbe);
    gp.EndCap = PS_ENDCAP_FLAT;
    Canvas.GridLine(XPosition(x1), YPosition(y1), XPosition(x2), YPosition(y2));
}

void THStPlanZeichnung::BandSenkrecht(double x, double von, double bis) {
    BandLinie(x, von, x, bis, FBandFarbe);
}

void THStPlanZeichnung::VerlaufsbandZeichnen() {
    const TRechteck& b = Verlaufsband;
    // In format 7 pos is an x, since the band runs across the page; otherwise a y.
    double pos = Layout == 7 ? b.Links : b.Oben;
    if (Layout == 5 || Layout == 6) pos = BandKopfZeichnen(pos);

    const std::vector<int> zeilen = BandZeilen();
    if (Layout != 7) BandStreifenZeichnen(pos, static_cast<int>(zeilen.size()));

    // The rows.
    BandSchriftSetzen();
    // Format 7 starts with a lead-in column for the ways at the first stop, marked by row -1.
    if (Layout == 7 && Plan->Kolonne.Count() > 0) RoutenzeileZeichnen(pos, -1);
    for (int i : zeilen) RoutenzeileZeichnen(pos, i);

    // The fare column's lines.
    if ((Layout == 0 || Layout == 2 || Layout == 3 || Layout == 4) && Daten.Preisstufen) {
        Canvas.SetPenWidth(-2);
        BandLinie(b.Links + 11.1, b.Oben, b.Links + 11.1, b.Unten(), clBlack);
        BandLinie(b.Links + 11.95, b.Oben, b.Links + 11.95, b.Unten(), clBlack);
    }
    // Resets colour, brush, pen width and alignment for the drawing that follows.
    Canvas.Font().Color = clBlack;
    Canvas.Brush().Style = bsClear;
    Canvas.SetPenWidth(-2);
    Canvas.SetTextAlign(TA_BASELINE);
}

// The headings of formats 5 and 6 (formats 0 to 4 have the column headings over band and legend); the
// position of the first row.
double THStPlanZeichnung::BandKopfZeichnen(double pos) {
    const TPlanAusdruckSchriftenEinstellungen& s = Daten.Schriften;
    const TRechteck& b = Verlaufsband;
    if (!Daten.AufVordruck) BandKopfbalkenZeichnen(pos);
    Canvas.Font().Color = clBlack;
    Canvas.Brush().Style = bsClear;
    if (Layout == 6) {
        // Format 6: a 0.4 cm bar, then the column headings hanging 0.05 cm under it.
        pos += 0.4;
        Canvas.SetFont(s.StandardSchriftart, 0, 8);
        const double y = pos + 0.05;
        BandText(b.Links + LinienwegX, y, "Linienweg", TA_TOP | TA_LEFT);
        std::string hst = "Haltestellen ab hier";
        if (Plan->Kolonne.Gekurzt)
            hst += Daten.WeitereHStAlsFussnote ? " (weitere siehe unten)" : " (Auswahl)";
        BandText(b.Links + HaltestellenX, y, hst, TA_TOP | TA_LEFT);
        BandText(b.Links + FahrzeitX + FahrzeitBreite / 2, y, "ca. Min.", TA_TOP | TA_CENTER);
        if (Daten.Preisstufen) BandText(b.Links + TarifX - 0.1, y, "Tarif", TA_TOP | TA_RIGHT);
        return pos + UhrMinutenHoehe;
    }
    // Format 5 puts a notice about letters under its bar instead of column headings; not on the
    // pre-printed form.
    pos += 0.45;
    if (!Daten.AufVordruck) {
        Canvas.SetFont(s.SchmaleSchriftart, 0, 8);
        BandText(b.Links + 0.1, pos + UhrMinutenHoehe - 0.01,
                 "Fahrt hält, wenn Buchstabe hinter Abfahrtszeit aufgeführt", TA_BASELINE);
    }
    return pos + UhrMinutenHoehe;
}

void THStPlanZeichnung::BandKopfbalkenZeichnen(double pos) {
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    const TPlanAusdruckSchriftenEinstellungen& s = Daten.Schriften;
    const TRechteck& b = Verlaufsband;
    // The bar is 0.44 cm high in the neutral day's heading colours.
    FarbFlache(0, BandNeutralerTag, vteKopfHintergrund, f.RundeEcken, false, pos + 0.44, b.Rechts(), pos,
               b.Links);
    Canvas.SetPenWidth(CmZuY(0.04));
    // Round corners take the place of the top and bottom lines.
    if (!f.RundeEcken) {
        BandLinie(b.Links, pos, b.Rechts(), pos, clBlack);
        BandLinie(b.Links, pos + 0.44, b.Rechts(), pos + 0.44, clBlack);
    }
    Canvas.SetFont(s.StandardSchriftart, fsBold, 10);
    Canvas.Font().Color = FarbeUeberlagern(
        Hintergrundfarbe, VerkehrstagFarbe(BandNeutralerTag, vteKopfText, f.Farbig, f.Hervorhebungen,
                                           f.VTageFarbschema, f.FarbSystem, Ausgabe));
    if (Layout == 6) {
        BandText(b.Links + 0.1, pos + 0.33, "Linienwege und Haltestellen", TA_BASELINE);
        return;
    }
    BandText(b.Links + 0.1, pos + 0.33,
             std::string("Fahrziele") + (Plan->Kolonne.Gekurzt ? " (Auswahl)" : ""), TA_BASELINE);
    Canvas.SetFont(s.StandardSchriftart, 0, 10);
    BandText(b.Links + FahrzeitX + FahrzeitStrichX, pos + 0.33, "ca. Min.", TA_BASELINE | TA_CENTER);
    if (Daten.Preisstufen) BandText(b.Links + TarifX, pos + 0.33, "Tarif", TA_BASELINE | TA_RIGHT);
}

// The rows that are drawn: real stops, and the others unless their flags hide them.
std::vector<int> THStPlanZeichnung::BandZeilen() const {
    // Returns column indices, not positions, so the rows' neighbours can be looked up in the full
    // column.
    const TKolonne& kolonne = Plan->Kolonne;
    std::vector<int> zeilen;
    for (int i = 0; i < kolonne.Count(); ++i) {
        const TKolonnenzeile& z = *kolonne.Items(i);
        // Only rows whose stop is not real and whose flag asks for real stops are left out.
        if (BandEchteHaltestelle(z.HStNummer) || !(z.HStFlags & BandFlagNurEchteHaltestelle))
            zeilen.push_back(i);
    }
    return zeilen;
}

// The row stripes: every second row in formats 0 to 4, every other one from the first on in formats 5
// and 6 (not on the pre-printed form).
void THStPlanZeichnung::BandStreifenZeichnen(double pos, int anzahl) {
    const TRechteck& b = Verlaufsband;
    for (int n = 0; n < anzahl; ++n) {
        // Bandstreifen shifts the stripes against the rows' tops.
        const double oben = pos + n * Bandzeile + Bandstreifen;
        const double unten = oben + Bandzeile;
        if (Layout >= 0 && Layout <= 4) {
            // Formats 0 to 4 fill odd rows in traffic day 0's colour, from 0.05 cm in.
            if (n % 2 == 1)
                FarbFlache(0, 0, vteZeilenHintergrund, false, false, unten, b.Rechts(), oben, b.Links + 0.05);
        } else if ((Layout == 5 || Layout == 6) && !Daten.AufVordruck && n % 2 == 0) {
            FarbFlache(0, BandNeutralerTag, vteZeilenHintergrund, Daten.Farben.RundeEcken, false, unten,
                       b.Rechts(), oben, b.Links);
        }
    }
}

// ---- one row ----

void THStPlanZeichnung::RoutenzeileZeichnen(double& pos, int zeile) {
    if (Layout == 7) {
        BandZeileQuer(pos, zeile);
        return;
    }
    const TKolonnenzeile& z = *Plan->Kolonne.Items(zeile);
    BandSchriftSetzen();
    BandStiftSetzen();
    // The diagram starts slightly under the row's top, 0.04 cm in format 6, else 0.02.
    const double t = pos + (Layout == 6 ? 0.04 : 0.02);
    const int spalten = BandWegSpalten();
    // Way code 0 means the way has no part in this row.
    for (int v = 1; v <= spalten && v <= MaxLinienwege; ++v)
        if (z.Linienweg[v] != 0) BandWegZeichnen(z, zeile, v, pos, t);
    Canvas.Pen().Color = clBlack;

    // The span of travel times stands only at real stops, in mode 2 or formats 5 and 6.
    if ((Daten.FahrzeitDarstellung == 2 || Layout == 5 || Layout == 6) && BandEchteHaltestelle(z.HStNummer)) {
        BandSchriftSetzen();
        // The span's baseline is the row's bottom.
        BandFahrzeitSpanne(z, pos + Bandzeile);
    }
    BandSchriftSetzen();
    BandHaltestellenName(z, zeile, pos);
    BandSchriftSetzen();
    // Format 1 has no fare columns.
    if (Layout != 1) BandTarif(zeile, t, pos);
    pos += Bandzeile;
}

// The diagram pen: thicker in formats 2, 3 and 6; the line's colour in formats 2 and 3, the neutral
// day's time colour in formats 5 and 6, else black.
void THStPlanZeichnung::BandStiftSetzen() {
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    // Pen width -4 in format 6, -3 in formats 2 and 3, else -2.
    Canvas.SetPenWidth(Layout == 6 ? -4 : (Layout == 2 || Layout == 3) ? -3 : -2);
    if ((Layout == 2 || Layout == 3) && f.Farbig)
        FBandFarbe =
            FarbeUeberlagern(Hintergrundfarbe, LinienSchriftfarbeSchema(Plan->Linie, f.FarbSystem, Ausgabe));
    else if (Layout == 5 || Layout == 6)
        FBandFarbe = VerkehrstagFarbe(BandNeutralerTag, vteZeitText, f.Farbig, f.Hervorhebungen,
                                      f.VTageFarbschema, f.FarbSystem, Ausgabe);
    else
        FBandFarbe = clBlack;
    Canvas.Pen().Color = FBandFarbe;
}

// One way v through the row: a stop (circle), a pass, the end of the full route (a square), or the
// letter of a way that ends early; formats 2 and 3 draw squares instead.
void THStPlanZeichnung::BandWegZeichnen(const TKolonnenzeile& z, int zeile, int v, double pos, double t) {
    // Way codes: 1 and 3 stop, 2 passes, the plan's last letter ends the full route, other letters
    // end a shortened way.
    const std::int32_t s = z.Linienweg[v];
    const int c = BandSpalte(v);
    const double x = BandWegX(c);
    const double u = Bandzeile / 9;
    // Dashed halves only when shortened ways are to be dashed and the row marks a left-out stop
    // there.
    const bool vorne = Daten.GekurztGestrichelt && z.LuckeVor[v] == 1;
    const bool hinten = Daten.GekurztGestrichelt && z.LuckeNach[v] == 1;
    const bool letzter = s == static_cast<unsigned char>(Plan->LetzterBuchstabe);
    const auto stueck = [&](double von, double bis) { BandSenkrecht(x, t + von * u, t + bis * u); };
    if (Layout == 2 || Layout == 3) {
        BandWegQuadrate(z, zeile, v, c, pos);
    } else if (s == 1 || s == 3 || (Layout == 6 && letzter)) {
        // Format 5 has one column and shows only letters, so stops and passes draw nothing.
        if (Layout == 5) return;
        WegStuecke(true, !letzter, vorne, hinten, stueck);
        BandHaltKreis(x, t + 4.5 * u, 1.6 * u);
        BandFahrzeitJeWeg(s, c, z.Fahrzeit[v], pos, t);
    } else if (s == 2) {
        if (Layout == 5) return;
        WegStuecke(false, true, vorne, hinten, stueck);
        BandFahrzeitJeWeg(s, c, z.Fahrzeit[v], pos, t);
    } else if (letzter && Layout != 5) {
        if (vorne) {
            stueck(0, 1);
            stueck(2, 4);
        } else {
            // The line reaches only the middle, where the route ends.
            stueck(0, 4.5);
        }
        Canvas.Brush().Color = FBandFarbe;
        Canvas.Brush().Style = bsSolid;
        // A filled square 3 ninths wide and 2 ninths high round the middle, one pixel wider to the
        // right.
        Canvas.FillRect(TRect{XPosition(x - 1.5 * u), YPosition(t + 4 * u), XPosition(x + 1.5 * u) + 1,
                              YPosition(t + 6 * u)});
        Canvas.Brush().Style = bsClear;
        BandFahrzeitJeWeg(s, c, z.Fahrzeit[v], pos, t);
    } else {
        BandBuchstabe(z, zeile, v, c, pos);
    }
}

// With the travel time shown per way (not in formats 5 and 6): a stroke where the way passes (2) or
// stops without a time (3), the minutes where it stops or ends.
void THStPlanZeichnung::BandFahrzeitJeWeg(std::int32_t weg, int spalte, std::int32_t minuten, double pos,
                                          double t) {
    // Times per way belong to mode 1, and never to formats 5 or 6.
    if (Daten.FahrzeitDarstellung != 1 || Layout == 5 || Layout == 6) return;
    if (weg == 2 || weg == 3)
        BandFahrzeitStrich(spalte, t);
    else
        BandFahrzeit(spalte, minuten, pos);
}

// Lowest and highest travel time at the baseline y ("12 – 15"), one time when both are one.
void THStPlanZeichnung::BandFahrzeitSpanne(const TKolonnenzeile& z, double y) {
    const double fx = Verlaufsband.Links + FahrzeitX;
    // A span only for differing times, the lowest being neither 0 nor 32767; otherwise a single
    // time unless the highest is -1.
    if (z.MinFahrzeit != z.MaxFahrzeit && z.MinFahrzeit != 0 && z.MinFahrzeit != 32767) {
        BandText(fx + FahrzeitMinX, y, std::to_string(z.MinFahrzeit), TA_BASELINE | TA_RIGHT);
        BandText(fx + FahrzeitStrichX, y, "\x96", TA_BASELINE | TA_CENTER);
        BandText(fx + FahrzeitMaxX, y, std::to_string(z.MaxFahrzeit), TA_BASELINE | TA_LEFT);
    } else if (z.MaxFahrzeit != -1) {
        BandText(fx + FahrzeitStrichX, y, std::to_string(z.MaxFahrzeit), TA_BASELINE | TA_CENTER);
    }
}

void THStPlanZeichnung::BandHaltKreis(double x, double y, double radius) {
    // The circle is filled with the background, which hides the line under it.
    Canvas.Brush().Color = Hintergrundfarbe;
    Canvas.Brush().Style = bsSolid;
    Canvas.Pen().Color = FBandFarbe;
    Canvas.Circle(XPosition(x), YPosition(y), CmZuY(radius));
    Canvas.Brush().Style = bsClear;
}

void THStPlanZeichnung::BandFahrzeit(int spalte, std::int32_t minuten, double pos) {
    const TBandSchriftSichern sichern(Canvas);
    Canvas.SetFont(Daten.Schriften.SchmaleSchriftart, 0, Bandschrift);
    // The minutes are right-aligned at the end of a two-digit width in the way's time column, so 5
    // and 15 end at one x.
    const double breite00 = XZuCm(Canvas.TextWidth("00"));
    BandText(Verlaufsband.Links + FahrzeitX + (spalte - 1) * FahrzeitAbstand + breite00, pos + Bandzeile,
             std::to_string(minuten), TA_BASELINE | TA_RIGHT);
}

void THStPlanZeichnung::BandFahrzeitStrich(int spalte, double t) {
    // A stroke through the row, 0.03 cm lower, at the column's middle.
    BandSenkrecht(Verlaufsband.Links + FahrzeitX + (spalte - 1) * FahrzeitAbstand + 0.225, t + 0.03,
                  t + Bandzeile + 0.03);
}

void THStPlanZeichnung::BandBuchstabe(const TKolonnenzeile& z, int zeile, int weg, int spalte, double pos) {
    const TKolonne& kolonne = Plan->Kolonne;
    const TPlanAusdruckSchriftenEinstellungen& s = Daten.Schriften;
    const TRechteck& b = Verlaufsband;
    const std::string buchstabe(1, AnzeigeBuchstabe(static_cast<char>(z.Linienweg[weg])));
    const double y = pos + Bandzeile;
    const TBandSchriftSichern sichern(Canvas);
    Canvas.Font().Color = clBlack;
    if (Layout == 5) {
        // Format 5 puts the repetition sign in front when the column shows this way again.
        if (kolonne.KennungKehrtWieder(zeile)) {
            Canvas.SetFont(s.StandardSchriftart, 0, 6);
            BandText(b.Links + LinienwegX + 0.15, y, SonderzeichenText(249), TA_BASELINE | TA_RIGHT);
        }
        // Bold where the way ends or appears for the last time.
        const bool fett = z.Endpunkt || kolonne.KennungLetztmals(zeile);
        Canvas.SetFont(s.SchmaleSchriftart, fett ? fsBold : 0, Bandschrift);
        // In format 5 the letter is centred in its column.
        BandText(b.Links + 0.1 + LinienwegX + (spalte - 1) * LinienwegAbstand + LinienwegAbstand / 2, y,
                 buchstabe, TA_BASELINE | TA_CENTER);
        return;
    }
    Canvas.SetFont(Layout == 6 ? s.SchmaleSchriftart : s.StandardSchriftart, fsBold | fsItalic, Bandschrift);
    double x = b.Links + LinienwegX + (spalte - 1) * LinienwegAbstand;
    double yb = y;
    // Format 6 nudges the letter 0.025 cm right and 0.005 cm down.
    if (Layout == 6) {
        x += 0.025;
        yb += 0.005;
    }
    BandText(x, yb, buchstabe, TA_BASELINE | TA_LEFT);
    // Time per way in mode 1, except format 6.
    if (Daten.FahrzeitDarstellung == 1 && Layout != 6) BandFahrzeit(spalte, z.Fahrzeit[weg], pos);
}

void THStPlanZeichnung::BandWegQuadrate(const TKolonnenzeile& z, int zeile, int weg, int spalte, double pos) {
    THaltestellenfahrplan& p = *Plan;
    const std::int32_t s = z.Linienweg[weg];
    const double t = pos + 0.02;
    // The square's left edge, a sixth of the row left of the column's line.
    const double x = BandWegX(spalte) - Bandzeile / 6;
    const bool letzter = s == static_cast<unsigned char>(p.LetzterBuchstabe);
    const auto quadrat = [&]() {
        // The brush is saved and restored round the square, so the caller's fill stays.
        const TFarbe pinsel = Canvas.Brush().Color;
        const TBrushStyle stil = Canvas.Brush().Style;
        Canvas.Brush().Color = FBandFarbe;
        Canvas.Brush().Style = bsSolid;
        const double mitte = t + Bandzeile / 2;
        // A square Bandzeile/4 wide, centred on the row's middle.
        Canvas.FillRect(TRect{XPosition(x), YPosition(mitte - Bandzeile / 8),
                              XPosition(x + Bandzeile / 4) + 1, YPosition(mitte + Bandzeile / 8) + 1});
        Canvas.Brush().Color = pinsel;
        Canvas.Brush().Style = stil;
    };
    const bool fahrzeitJeWeg = Daten.FahrzeitDarstellung == 1;
    if (s == 1 || s == 3) {
        BandSenkrecht(x, t, t + Bandzeile);
        quadrat();
        if (fahrzeitJeWeg) {
            if (s == 3) BandFahrzeitStrich(spalte, t);
            if (s == 1) BandFahrzeit(spalte, z.Fahrzeit[weg], pos);
        }
    } else if (s == 2) {
        BandSenkrecht(x, t, t + Bandzeile);
        if (fahrzeitJeWeg) BandFahrzeitStrich(spalte, t);
    } else if (letzter) {
        BandSenkrecht(x, t, t + Bandzeile / 2);
        quadrat();
        if (fahrzeitJeWeg) BandFahrzeit(spalte, z.Fahrzeit[weg], pos);
    } else {
        BandBuchstabe(z, zeile, weg, spalte, pos);
    }
}

std::string THStPlanZeichnung::BandNamenText(const TKolonnenzeile& z, int zeile) {
    THaltestellenfahrplan& p = *Plan;
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    const bool farbig = f.Farbig && !Daten.AufVordruck;
    // The zone-boundary row shows a boundary text in place of the name.
    if (BandIstZahlgrenze(z.HStNummer)) return "#III  Tarifgrenze#iii";

    std::string name;
    if (Haltestellen)
        name = Daten.LangeNamenInKolonne ? Haltestellen->GetLangname(0, z.HStNummer)
                                         : Haltestellen->GetName(z.HStNummer);
    // Symbols are coloured only for colour output and not on the pre-printed form.
    std::string text =
        BahnSymboleEinfuegen(HStNameFurKopf(name, p.VMittel), f.SymboleInvers, farbig, f.FarbSystem, Ausgabe);
    // Order of the parts: request-stop sign, end emphasis, repetition sign, transfer symbols,
    // low-floor sign, footnote mark.
    if (z.HStFlags & BandFlagBedarfshalt) text = "\xD7 " + text;
    if (z.Endpunkt) text = "#BBB" + text + "#bbb";
    text += WiederholungsZeichen(zeile);
    if (const THaltestelle* h = Haltestellen ? Haltestellen->GetHaltestelle(z.HStNummer) : nullptr) {
        const std::string symbole = UmsteigeSymbole(*h, farbig);
        if (!symbole.empty()) text += "  " + symbole;
    }
    if (z.HStFlags & BandFlagNiederflur) text += " " + SonderzeichenText(farbig ? 491 : 91);
    // The low 16 bits of the stop attribute hold a footnote number; 0 means none.
    if ((z.HStAttribut & 0xFFFF) > 0) text += " " + FussnotenMarke(z.HStAttribut & 0xFFFF, true);
    return text;
}

// The sign of a stop the column shows again further down, or showed further up, or both.
std::string THStPlanZeichnung::WiederholungsZeichen(int zeile) const {
    const TKolonne& kolonne = Plan->Kolonne;
    // Both directions together get one sign of their own.
    const bool folgt = kolonne.HStFolgtNochmals(zeile);
    const bool kam = kolonne.HStKamSchon(zeile);
    if (folgt && kam) return SonderzeichenText(253);
    if (folgt) return SonderzeichenText(249);
    if (kam) return SonderzeichenText(248);
    return {};
}

// Transfer symbols of the other modes that serve the stop, each after a blank.
std::string THStPlanZeichnung::UmsteigeSymbole(const THaltestelle& h, bool farbig) const {
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    const int vm = Plan->VMittel;
    std::string symbole;
    const auto symbol = [&](int modus) {
        symbole += " " + VerkehrsmittelSymbolText(modus, f.SymboleInvers, farbig, f.FarbSystem, Ausgabe);
    };
    // Plans of modes 1 to 3 show none of the first four symbols; mode 4 skips the fourth.
    if (vm < 1 || vm > 3) {
        if (h.HatVMittelU()) symbol(1);
        if (h.HatVMittelS()) symbol(2);
        if (h.HatVMittelA()) symbol(3);
        if (vm != 4 && h.HatVMittelR()) symbol(4);
    }
    // A symbol is left out where the plan's own mode belongs to it, e.g. modes 6, 7 and 10 to 13
    // for symbol 11.
    if (h.HatVMittelB() && vm != 6 && vm != 7 && (vm < 10 || vm > 13)) symbol(11);
    if (h.HatVMittelH() && vm != 8 && vm != 9) symbol(9);
    return symbole;
}

void THStPlanZeichnung::BandHaltestellenName(const TKolonnenzeile& z, int zeile, double pos) {
    const TRechteck& b = Verlaufsband;
    const std::string text = BandNamenText(z, zeile);
    // The name may run up to the travel times, in format 1 to the layout's right edge.
    const double grenze = Layout == 1 ? HStPlanLayoutBreite - b.Links : FahrzeitX;
    const int platz = CmZuX(grenze - HaltestellenX);
    // Too wide: switch to the narrow font, then SchriftEinpassen fits it between Bandschrift and
    // 6.
    if (Canvas.EnhTextWidth(text) > platz) {
        Canvas.SetFont(Daten.Schriften.SchmaleSchriftart, 0, Bandschrift);
        SchriftEinpassen(text, platz, Bandschrift, 6);
    }
    BandText(b.Links + HaltestellenX, pos + Bandzeile, text, TA_BASELINE | TA_LEFT);
}

void THStPlanZeichnung::BandTarif(int zeile, double t, double pos) {
    const TKolonne& kolonne = Plan->Kolonne;
    TBandNachbarn n;
    n.Zeile = kolonne.Items(zeile);
    // Neighbours come from the whole column, including hidden rows.
    n.Vor = zeile > 0 ? kolonne.Items(zeile - 1) : nullptr;
    n.Nach = zeile + 1 < kolonne.Count() ? kolonne.Items(zeile + 1) : nullptr;
    const double y = pos + Bandzeile;
    // An empty fare text draws nothing; zones and rings are drawn anyway.
    if (!n.Zeile->Preisangabe.empty()) BandPreisangabe(n, t, y);
    BandTarifzonen(n, t, y);
    BandTarifringe(*n.Zeile, y);
}

// The fare text; in the first way of showing fares a price the rows above and below share continues as a
// line.
void THStPlanZeichnung::BandPreisangabe(const TBandNachbarn& n, double t, double y) {
    const TKolonnenzeile& z = *n.Zeile;
    const TRechteck& b = Verlaufsband;
    // "*" stands for a sign drawn by markup.
    const std::string text = z.Preisangabe == "*" ? std::string(" #243 ") : z.Preisangabe;
    // Modes other than 1 centre each row's text.
    if (Daten.Preisangabe != 1) {
        BandText(b.Links + TarifX - 0.34, y, text, TA_BASELINE | TA_CENTER);
        return;
    }
    // A text equal to both neighbours' becomes a line; the first and last of a run keep their
    // text.
    if (z.Preisangabe != "*" && n.Vor && n.Nach && n.Vor->Preisangabe == z.Preisangabe &&
        n.Nach->Preisangabe == z.Preisangabe)
        BandLinie(b.Links + TarifX - 0.3, t + 0.03, b.Links + TarifX - 0.3, t + Bandzeile + 0.03,
                  Canvas.Pen().Color);
    else
        BandText(b.Links + TarifX, y, text, TA_BASELINE | TA_RIGHT);
}

// Zones: a zone that the rows above and below have in the same place continues as a line.
void THStPlanZeichnung::BandTarifzonen(const TBandNachbarn& n, double t, double y) {
    const TKolonnenzeile& z = *n.Zeile;
    // At most four zones; negative ones are empty places.
    for (int i = 1; i <= z.TarifzonenAnzahl && i <= 4; ++i) {
        const std::int32_t zone = z.Tarifzonen[static_cast<std::size_t>(i - 1)];
        if (zone < 0) continue;
        // Zone i ends at i × 0.52 cm past TarifzonenX, e.g. 1.04 cm for zone 2.
        const double x = Verlaufsband.Links + TarifzonenX + i * 0.52;
        const auto gleich = [&](const TKolonnenzeile* k) {
            // Neighbours count as equal only with the same zone at the same place.
            return k && k->TarifzonenAnzahl >= i && k->Tarifzonen[static_cast<std::size_t>(i - 1)] == zone;
        };
        if (gleich(n.Vor) && gleich(n.Nach)) {
            BandLinie(x - 0.2, t + 0.03, x - 0.2, t + Bandzeile + 0.03, Canvas.Pen().Color);
        } else {
            const TBandSchriftSichern sichern(Canvas);
            Canvas.SetFontSize(8);
            BandText(x, y, TarifzoneText(zone), TA_BASELINE | TA_RIGHT);
        }
    }
}

// Rings: one or two characters in a ring circle.
void THStPlanZeichnung::BandTarifringe(const TKolonnenzeile& z, double y) {
    std::string ringe;
    // Up to four rings, joined into one string.
    for (int i = 0; i < z.TarifringeAnzahl && i < 4; ++i)
        if (z.Tarifringe[static_cast<std::size_t>(i)] >= 0)
            ringe += TarifringText(z.Tarifringe[static_cast<std::size_t>(i)]);
    // Nothing is drawn for no ring or for more than two characters.
    if (ringe.empty() || ringe.size() > 2) return;
    const double x = Verlaufsband.Links + RingX - 0.16;
    // The caller's pen width is put back after the thin circle.
    const int breite = Canvas.PenWidth();
    Canvas.SetPenWidth(-1);
    Canvas.Pen().Color = clBlack;
    Canvas.Brush().Style = bsClear;
    Canvas.Circle(XPosition(x + 0.01), YPosition(y - 0.1), CmZuY(0.15));
    Canvas.SetPenWidth(breite);
    const TBandSchriftSichern sichern(Canvas);
    // Two characters sit diagonally at 5 pt, one at 8 pt.
    if (ringe.size() == 2) {
        Canvas.SetFontSize(5);
        BandText(x - 0.06, y - 0.06, ringe.substr(0, 1), TA_BASELINE | TA_CENTER);
        BandText(x + 0.06, y, ringe.substr(1, 1), TA_BASELINE | TA_CENTER);
    } else {
        Canvas.SetFontSize(8);
        BandText(x, y, ringe, TA_BASELINE | TA_CENTER);
    }
}

// ---- format 7: the band across the page ----

void THStPlanZeichnung::BandZeileQuer(double& pos, int zeile) {
    const TKolonne& kolonne = Plan->Kolonne;
    const int spalten = BandWegSpalten();
    // q moves the lines by the unused columns: 5 columns for 3 ways give 2 × LinienwegAbstand.
    const double q = (spalten - kolonne.AnzahlLinienwege()) * LinienwegAbstand;
    const double t = pos + 0.04;
    Canvas.SetPenWidth(-4);
    FBandFarbe = clBlack;
    Canvas.Pen().Color = clBlack;
    Canvas.Font().Color = clBlack;

    // Row -1 is the lead-in: dashes where each way enters the first stop.
    if (zeile < 0) {
        // The dashed lead-in of the ways that run at the first stop.
        const TKolonnenzeile& erste = *kolonne.Items(0);
        const double u = Bandzeile / 9;
        for (int v = 1; v <= spalten && v <= MaxLinienwege; ++v) {
            if (erste.Linienweg[v] == 0) continue;
            const double y = BandWegYQuer(v, q);
            for (const auto& [von, bis] : {std::pair{0.0, 1.0}, {2.0, 4.0}, {5.0, 7.0}, {8.0, 9.0}})
                BandLinie(t + von * u, y, t + bis * u, y, clBlack);
        }
        pos += Bandzeile;
        return;
    }

    const TKolonnenzeile& z = *kolonne.Items(zeile);
    // The next row decides whether an ending way's line goes on at the row's end.
    const TKolonnenzeile* nach = zeile + 1 < kolonne.Count() ? kolonne.Items(zeile + 1) : nullptr;
    for (int v = 1; v <= spalten && v <= MaxLinienwege; ++v)
        if (z.Linienweg[v] != 0) BandWegQuer(z, nach, v, t, BandWegYQuer(v, q));
    BandNameQuer(z, pos, q);
    BandSchriftSetzen();
    pos += Bandzeile;
}

// The y of way v's line across the page, q the room of the unused way columns.
double THStPlanZeichnung::BandWegYQuer(int v, double q) const {
    // Across the page a way's column becomes a y, shifted by the unused room q.
    return Verlaufsband.Oben + LinienwegX + (v - 1) * LinienwegAbstand + 0.1425 + q;
}

// One way v through the row across the page at y: a stop (dot), a pass, or the letter of a way that ends.
void THStPlanZeichnung::BandWegQuer(const TKolonnenzeile& z, const TKolonnenzeile* nach, int v, double t,
                                    double y) {
    const std::int32_t s = z.Linienweg[v];
    const double u = Bandzeile / 9;
    const bool vorne = Daten.GekurztGestrichelt && z.LuckeVor[v] == 1;
    const bool hinten = Daten.GekurztGestrichelt && z.LuckeNach[v] == 1;
    const bool letzter = s == static_cast<unsigned char>(Plan->LetzterBuchstabe);
    const auto stueck = [&](double von, double bis) { BandLinie(t + von * u, y, t + bis * u, y, clBlack); };
    // Format 7 draws the full route's end as a filled stop dot without the second half.
    if (s == 1 || s == 3 || letzter) {
        WegStuecke(true, !letzter, vorne, hinten, stueck);
        Canvas.Brush().Color = clBlack;
        Canvas.Brush().Style = bsSolid;
        Canvas.Circle(XPosition(t + 4.5 * u), YPosition(y), CmZuY(1.6 * u));
        Canvas.Brush().Style = bsClear;
    } else if (s == 2) {
        WegStuecke(false, true, vorne, hinten, stueck);
    } else {
        // A shortened way ending here keeps its first ninth, plus its last when the next row has
        // the way.
        stueck(0, 1);
        if (nach && nach->Linienweg[v] != 0) stueck(8, 9);
        const TBandSchriftSichern sichern(Canvas);
        Canvas.SetFont(Daten.Schriften.StandardSchriftart, fsBold | fsItalic, 9);
        // The letter sits below the way's line.
        BandText(t + Bandzeile / 2, y - 0.1425 + 0.84 * LinienwegAbstand,
                 std::string(1, AnzeigeBuchstabe(static_cast<char>(s))), TA_BASELINE | TA_CENTER);
    }
}

// The stop name, turned upwards by 60 degrees, made smaller until it fits its slanted room.
void THStPlanZeichnung::BandNameQuer(const TKolonnenzeile& z, double pos, double q) {
    std::string text;
    TFontStyles stil = 0;
    if (BandIstZahlgrenze(z.HStNummer)) {
        text = "Tarifgrenze";
        stil = fsItalic;
    } else {
        text =
            HStNameFurKopf(Haltestellen ? Haltestellen->GetName(z.HStNummer) : std::string(), Plan->VMittel);
        if (z.HStFlags & BandFlagBedarfshalt) text += " \xD7";
        if (z.Endpunkt) stil = fsBold;
        // The rotated output takes plain text, so the footnote mark's markup is turned into plain
        // characters.
        if ((z.HStAttribut & 0xFFFF) > 0)
            text += " " + EnhStringToPlainText(FussnotenMarke(z.HStAttribut & 0xFFFF, true),
                                               Canvas.SpecialCharacters);
    }
    double groesse = Bandschrift;
    Canvas.SetFont(Daten.Schriften.SchmaleSchriftart, stil, groesse);
    // The room is the slanted length: with q 0 it is 1.5 / cos 30° - 0.1, about 1.63 cm.
    const int platz = CmZuX((1.5 + q) / std::cos(30.0 * 3.14159265358979323846 / 180) - 0.1);
    // A third of a point per round, no further than just above 5 pt.
    while (groesse > 5 && Canvas.TextWidth(text) > platz) {
        groesse -= 0.3333;
        Canvas.SetFontSize(groesse);
    }
    Canvas.SetTextAlign(TA_BASELINE | TA_LEFT);
    Canvas.TextOutRotated(XPosition(pos + Bandzeile - 0.2),
                          YPosition(Verlaufsband.Oben + HaltestellenX + q - 0.05), text, 600);
}

// ---- column headings of formats 0 to 4 ----

void THStPlanZeichnung::SpaltenkopfZeichnen() {
    // Only formats 0 to 4 have column headings above band and legend.
    if (Layout < 0 || Layout > 4) return;
    const THaltestellenfahrplan& p = *Plan;
    const TRechteck& b = Verlaufsband;
    const double y0 = Band.Oben;
    // Two-line headings use the upper and lower y, one-line headings the middle.
    const double zeile1 = y0 + 0.275, zeile2 = y0 + 0.575, mitte = y0 + 0.425;
    const std::string auswahl = p.Kolonne.Gekurzt ? " (Auswahl)" : "";
    Canvas.SetFont(Daten.Schriften.StandardSchriftart, 0, 8);
    Canvas.Font().Color = clBlack;
    const auto text = [this](double x, double y, const std::string& t, int ausrichtung = TA_BASELINE) {
        BandText(x, y, t, ausrichtung);
    };

    // Format 1 has one-line headings and no fare or zone columns.
    if (Layout == 1) {
        text(Legende.Links, zeile1, "Bedeutung der Fußnoten");
        text(Legende.Links, zeile2, "hinter der Abfahrtszeit");
        text(b.Links + 0.6, mitte,
             Daten.FahrzeitDarstellung == 2 ? "Linienweg und Fahrtdauer (Min./Max.)"
                                            : "Linienweg und Fahrzeit in Minuten");
        text(b.Links + HaltestellenX, mitte, "Haltestellen ab hier" + auswahl);
    } else {
        text(Legende.Links, zeile1, "Bedeutung der Kennzeichen");
        text(Legende.Links, zeile2, "hinter der Abfahrtszeit");
        text(b.Links + 0.1, zeile1, "Linien-");
        text(b.Links + 0.1, zeile2, "weg");
        text(b.Links + HaltestellenX, mitte, "Haltestellen ab hier" + auswahl);
        const bool dauer = Daten.FahrzeitDarstellung == 2;
        text(b.Links + FahrzeitX, zeile1, dauer ? "Fahrtdauer" : "Fahrzeit");
        text(b.Links + FahrzeitX, zeile2, dauer ? "Min./Max." : "in Minuten");
        if (Daten.Preisstufen) {
            switch (Daten.Preisangabe) {
                case 0: {
                    // The guard puts the 8 pt size back after the smaller two-line heading.
                    const TBandSchriftSichern sichern(Canvas);
                    Canvas.SetFontSize(8 * 0.85);
                    text(b.Links + 11.23, zeile1, "Preis-");
                    text(b.Links + 11.13, zeile2, "bereich");
                    break;
                }
                case 1:
                    text(b.Links + 11.2, zeile1, "Preis");
                    text(b.Links + 11.4, zeile2, SonderzeichenText(244));
                    break;
                case 2:
                    text(b.Links + 11.2, mitte, "   ID");
                    break;
                default:
                    break;
            }
            Canvas.SetPenWidth(-2);
            // The same x values as the band's fare column lines, so the lines continue upward.
            BandLinie(b.Links + 11.1, y0, b.Links + 11.1, y0 + 0.65, clBlack);
            BandLinie(b.Links + 11.95, y0, b.Links + 11.95, y0 + 0.65, clBlack);
        }
        if (Daten.Tarifzonen) {
            text(b.Links + TarifzonenX + 0.05, mitte, "Tarifzonen");
            text(b.Links + RingX, mitte, "Ring", TA_BASELINE | TA_RIGHT);
        }
    }
    Canvas.SetPenWidth(-2);
    BandLinie(b.Links, y0, b.Links, y0 + 0.65, clBlack);
}
