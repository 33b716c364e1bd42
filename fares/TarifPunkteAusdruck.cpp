/*
 * Lays out the tariff points of a route as a table, in two forms: rows of strings
 * (TarifpunkteZeilen) and a table drawn on the canvas of a TPrintData. Drucken drives the printed
 * form. It turns the text alignment to baseline, starts a new page when fewer than nine line
 * heights remain above the frame bottom, then has TTarifpunkteTabelle draw the title, header, one
 * band per point, footer and closing rule in that order, each step moving d.Y down through
 * NewLine. Horizontal positions are multiples of d.HUnit from the d.X at construction, taken from
 * kGruppen, kKopf and kWerte. KennungBerechnen folds the points' stop numbers, fare stages and
 * value slots into one sum.
 */
#include "fares/TarifPunkteAusdruck.h"

#include <algorithm>
#include <cmath>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/Farben.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/grund/Typografie.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/TarifgebietCodes.h"

// One width and one header per column of the row arrays that TarifpunkteZeilen fills; entry k
// belongs to z[k].
const std::array<int, TarifpunkteSpalten> TarifpunkteSpaltenBreiten = {
    28, 48, 200, 28, 28, 28, 28, 32, 32, 32, 32, 32, 32, 24, 24, 24, 24, 30, 30, 30, 30};
const std::array<const char*, TarifpunkteSpalten> TarifpunkteSpaltenKoepfe = {
    "", "Linie", "Tarifpunkt", "Zg", "Ts", "", "AB", "Tb", "", "Tz", "",
    "", "",      "Rg",         "",   "",   "", "Kr", "",   "", ""};

namespace {

// The given stop table, or the global one when none was given.
const THaltestellen& Stopps(const THaltestellen* h) {
    return h ? *h : *::Haltestellen;
}

// The short name is looked up by the transport mode of the segment covering point i and by its
// shown stop number, not its stop number.
std::string Haltestellenname(const TTarifPunkte& punkte, int i, const THaltestellen& haltestellen) {
    return haltestellen.GetKurzname(punkte.VerkehrsmittelAnPunkt(i), punkte.Items(i)->AnzeigeNummer);
}

}  // namespace

// False whenever ErsteZahlgrenzeHSt is 0 or less, so a point with stop number 0 is never taken for
// a fare-stage point.
bool IstZahlgrenzenPunkt(const TTarifPunkte& punkte, int i) {
    return ErsteZahlgrenzeHSt > 0 && punkte.Items(i)->Nummer == ErsteZahlgrenzeHSt;
}

// Columns: 0 the 1-based index, 1 line, 2 stop name, 3 fare stage, 4 and 5 part routes, 6 core
// area, 7 and 8 areas, 9 to 12 zones, 13 to 16 rings, 17 to 20 districts.
std::vector<std::array<std::string, TarifpunkteSpalten>> TarifpunkteZeilen(
    const TTarifPunkte& punkte, const THaltestellen& haltestellen) {
    std::vector<std::array<std::string, TarifpunkteSpalten>> zeilen;
    // The part routes as written in columns 4 and 5 of the previous row; both -1 at the start, so
    // the first row is never swapped.
    int p = -1, q = -1;
    for (int i = 0; i < punkte.Count(); ++i) {
        const TTarifPunkt& t = *punkte.Items(i);
        std::array<std::string, TarifpunkteSpalten> z;
        z[0] = std::to_string(i + 1);
        z[1] = punkte.AnzeigeLinieAnPunkt(i);
        z[2] = KommaLeerzeichenEinfuegen(Haltestellenname(punkte, i, haltestellen));
        z[3] = ZahlgrenzeText(t.Zahlgrenze);
        // A part route that continues from the row above stays in its column.
        int a = t.Teilstrecke1, b = t.Teilstrecke2;
        // Example: the row above shows 5 and -1, this point has Teilstrecke1 6 and Teilstrecke2 5;
        // p equals Teilstrecke2, so the pair swaps to 5 and 6 and route 5 stays in column 4.
        if ((p != -1 || q != -1) && (p == t.Teilstrecke2 || t.Teilstrecke1 == q)) std::swap(a, b);
        z[4] = ZahlOderLeer(a);
        z[5] = ZahlOderLeer(b);
        p = a;
        q = b;
        z[6] = punkte.LiegtImKernbereich(i) ? "AB" : "";
        for (int s = 0; s < 2; ++s) z[7 + s] = TarifbereichText(t.Tarifbereiche.Werte[s]);
        for (int s = 0; s < 4; ++s) {
            z[9 + s] = TarifzoneText(t.Tarifzonen.Werte[s]);
            z[13 + s] = " " + TarifringText(t.Tarifringe.Werte[s]);
            z[17 + s] = KreisKuerzel(t.Kreise.Werte[s]);
        }
        zeilen.push_back(z);
    }
    return zeilen;
}

// A plain sum accumulated in long long, then narrowed to 32 bits; two lists whose values add up
// equally get the same Kennung.
void TTarifPunkteAusdruck::KennungBerechnen() {
    long long k = Punkte.Count() + 352;
    for (int i = 0; i < Punkte.Count(); ++i) {
        const TTarifPunkt& t = *Punkte.Items(i);
        k += t.Nummer + t.AnzeigeNummer + t.Zahlgrenze;
        for (const TTarifWerte* w : {&t.Tarifzonen, &t.Tarifbereiche, &t.Tarifringe, &t.Kreise})
            for (std::int32_t v : w->Werte) k += v;
    }
    Kennung = static_cast<std::int32_t>(k);
}

namespace {

// The column groups of the printout, in horizontal units from the left edge.
constexpr int kGruppen[] = {0, 5, 30, 34, 37, 45, 61, 69, 100};
// Header texts, each at the left edge of its column group.
constexpr std::pair<int, const char*> kKopf[] = {
    {0, "  Linie"},    {5, " Haltestellen"}, {30, "     Zg"},     {34, " AB"},
    {37, " Bereiche"}, {45, " Tarifzonen"},  {61, " Tarifringe"}, {69, " Tarifkreise"}};

// The value columns: group, first cell, cell width, cell count, bold.
struct TWertSpalte {
    // Also the selector for SpaltenWert and SpaltenWertText.
    int Gruppe;  // 0 AB, 1 areas, 2 zones, 3 rings, 4 districts
    int Start, Breite, Anzahl;
    bool Fett;
};
// Cells follow one another: AB at 34 plus 3 reaches the areas at 37, two areas of 4 reach the
// zones at 45, four zones of 4 reach the rings at 61, four rings of 2 reach the districts at 69.
constexpr TWertSpalte kWerte[] = {
    {0, 34, 3, 1, true}, {1, 37, 4, 2, true}, {2, 45, 4, 4, false}, {3, 61, 2, 4, true}, {4, 69, 4, 4, true}};

// Group 0 has one slot and gives 1 for a core-area point, -1 otherwise, so -1 means an empty cell
// in every group.
std::int32_t SpaltenWert(const TTarifPunkte& punkte, int gruppe, int slot, int i) {
    const TTarifPunkt& t = *punkte.Items(i);
    const auto s = static_cast<std::size_t>(slot);
    switch (gruppe) {
        case 0:
            return punkte.LiegtImKernbereich(i) ? 1 : -1;
        case 1:
            return t.Tarifbereiche.Werte[s];
        case 2:
            return t.Tarifzonen.Werte[s];
        case 3:
            return t.Tarifringe.Werte[s];
        default:
            return t.Kreise.Werte[s];
    }
}

// Only called with a value other than -1, so group 0 always reads "AB".
std::string SpaltenWertText(int gruppe, std::int32_t v) {
    switch (gruppe) {
        case 0:
            return "AB";
        case 1:
            return TarifbereichText(v);
        case 2:
            return TarifzoneText(v);
        case 3:
            return TarifringText(v);
        default:
            return KreisKuerzel(v);
    }
}

// The table "Streckentarifierung" on the page: title, header, a row per point and the footer, each row in
// a band of one line height (every other one shaded) with the column-group lines.
class TTarifpunkteTabelle {
public:
    // q is a quarter and hh half a line height; Rechts lies one unit inside the frame's right
    // edge; x0 keeps d.X so Fuss can restore it.
    TTarifpunkteTabelle(TPrintData& d, const TTarifPunkte& punkte, const THaltestellen& haltestellen)
        : d(d),
          c(*d.CurCanvas),
          Punkte(punkte),
          Haltestellen(haltestellen),
          Schrift(d.Druckschrift()),
          u(d.HUnit),
          h(d.LineHeight),
          x0(d.X),
          q(h / 4),
          hh(h / 2),
          Rechts(d.FrameRight - u) {}

    void Titel();
    void Kopf();
    void Zeile(int i);
    void Fuss();
    // The rule under the table; after the last object the page frame ends there.
    void Abschlusslinie(bool istLetztes);

private:
    // The band of the text line whose baseline is d.Y: from a quarter line below the line above
    // down to a quarter line below the baseline. With h 40: from Y - 30 to Y + 10.
    int BandOben() const { return d.Y - h + q; }
    int BandUnten() const { return d.Y + q; }
    void Linie(int breite, int xa, int ya, int xb, int yb);
    void Rechtsbuendig(int x, const std::string& text);
    void Zentriert(int x, int y, const std::string& text);
    void GruppenLinien();
    void Hintergrund(int i);
    void LinienSpalte(int i);
    void HaltestellenSpalte(int i);
    void ZahlgrenzenSpalte(int i);
    void WertZelle(const TWertSpalte& s, int slot, int i);

    TPrintData& d;
    TEnhCanvas& c;
    const TTarifPunkte& Punkte;
    const THaltestellen& Haltestellen;
    const std::string Schrift;
    const int u, h, x0, q, hh, Rechts;
    // 10 and 0 are used when the settings objects are absent.
    const int Grau = ::ErweiterteEinstellungen ? ::ErweiterteEinstellungen->GrauwertHintergrund : 10;
    const int FarbSystem = ::GrundEinstellungen ? ::GrundEinstellungen->GerateFarbSystem : 0;
};

void TTarifpunkteTabelle::Linie(int breite, int xa, int ya, int xb, int yb) {
    c.SetPenWidth(breite);
    c.MoveTo(xa, ya);
    c.LineTo(xb, yb);
}

void TTarifpunkteTabelle::Rechtsbuendig(int x, const std::string& text) {
    c.EnhTextOut(x - c.EnhTextWidth(text), d.Y, text);
}

void TTarifpunkteTabelle::Zentriert(int x, int y, const std::string& text) {
    c.EnhTextOut(x - c.EnhTextWidth(text) / 2, y, text);
}

void TTarifpunkteTabelle::GruppenLinien() {
    // Lines for the current band only; consecutive bands join them into a continuous grid.
    for (int pos : kGruppen) Linie(-3, x0 + pos * u, BandOben(), x0 + pos * u, BandUnten());
    Linie(-3, Rechts, BandOben(), Rechts, BandUnten());
}

void TTarifpunkteTabelle::Titel() {
    c.SetFont(Schrift, fsBold, 10);
    c.EnhTextOut(x0, d.Y, "Streckentarifierung");
    c.SetFont(Schrift, 0, 6);
    Rechtsbuendig(Rechts, "Zg: Zahlgrenzen, AB: Varnholm AB");
    d.NewLine();
    // A half-line gap between the title and the header.
    d.Y += hh;
}

void TTarifpunkteTabelle::Kopf() {
    c.SetFont(Schrift, fsItalic, 8);
    for (const auto& [pos, text] : kKopf) c.EnhTextOut(x0 + pos * u, d.Y, text);
    Linie(-3, x0, BandOben(), Rechts, BandOben());
    GruppenLinien();
    d.NewLine();
}

void TTarifpunkteTabelle::Zeile(int i) {
    // The shading goes first so the text and lines of the row are drawn over it.
    Hintergrund(i);
    LinienSpalte(i);
    HaltestellenSpalte(i);
    ZahlgrenzenSpalte(i);
    for (const TWertSpalte& s : kWerte) {
        c.SetFont(Schrift, s.Fett ? fsBold : 0, 10);
        for (int slot = 0; slot < s.Anzahl; ++slot) WertZelle(s, slot, i);
    }
    GruppenLinien();
    d.NewLine();
}

void TTarifpunkteTabelle::Hintergrund(int i) {
    // Points 0, 2, 4 and so on are shaded; the brush goes back to bsClear afterwards.
    if (i % 2 == 0) {
        c.Brush().Style = bsSolid;
        c.Brush().Color = CMYKZuFarbe(0, 0, 0, Grau);
        c.FillRect({x0, BandOben(), Rechts, BandUnten()});
        c.Brush().Style = bsClear;
    }
    if (i == 0) Linie(-2, x0, BandOben(), Rechts, BandOben());
}

// The line, or a vertical bar inside a run of points of one line without a change.
void TTarifpunkteTabelle::LinienSpalte(int i) {
    const int n = Punkte.Count();
    c.SetFont(Schrift, 0, 10);
    // Only inside a run: the same line as both neighbours and no change at i or i + 1; the first
    // and last points always show the line text.
    const bool mitte = i > 0 && i < n - 1 && Punkte.LinieAnPunkt(i) == Punkte.LinieAnPunkt(i - 1) &&
                       Punkte.LinieAnPunkt(i) == Punkte.LinieAnPunkt(i + 1) &&
                       !Punkte.LinienwechselAn(i, nullptr, nullptr) &&
                       !Punkte.LinienwechselAn(i + 1, nullptr, nullptr);
    const std::string linienText =
        mitte ? SonderzeichenText(33) : "#BBB" + Punkte.AnzeigeLinieAnPunkt(i) + "#bbb";
    Zentriert(x0 + 5 * u / 2, d.Y, linienText);
}

void TTarifpunkteTabelle::HaltestellenSpalte(int i) {
    // Fare-stage pseudo points get no name.
    if (IstZahlgrenzenPunkt(Punkte, i)) return;
    std::string name = BahnSymboleEinfuegen(Haltestellenname(Punkte, i, Haltestellen), false, true,
                                            FarbSystem, d.ToPrinter() ? 1 : 0);
    name = KommaLeerzeichenEinfuegen(name);
    // Bold at the first or last point of a segment.
    c.SetFont(Schrift, Punkte.IstLinienanfang(i) || Punkte.IstLinienende(i) ? fsBold : 0, 10);
    // Cut to 25 units, the width of the stop group from 5 to 30.
    c.EnhTextOut(x0 + 5 * u, d.Y, c.TruncateEnhText(" " + name, 25 * u, false));
    c.SetFont(Schrift, 0, 10);
}

// The fare stage, with the line that joins a run of equal markers.
void TTarifpunkteTabelle::ZahlgrenzenSpalte(int i) {
    const TTarifPunkt& t = *Punkte.Items(i);
    const int n = Punkte.Count();
    // No marker draws nothing; 0 is written with two trailing spaces instead of one and never
    // joined.
    if (t.Zahlgrenze == -1) return;
    Rechtsbuendig(x0 + 34 * u, ZahlgrenzeText(t.Zahlgrenze) + (t.Zahlgrenze == 0 ? "  " : " "));
    if (t.Zahlgrenze == 0) return;
    // The joining line runs at xl: through the whole band inside a run of equal markers, from
    // mid-band down with a short tick for the run's first row, from the band top to the baseline
    // with a tick for its last row.
    const bool vorher = i > 0 && Punkte.Items(i - 1)->Zahlgrenze == t.Zahlgrenze;
    const bool nachher = i < n - 1 && Punkte.Items(i + 1)->Zahlgrenze == t.Zahlgrenze;
    const int xl = x0 + 30 * u + 3 * u / 4;
    if (vorher && nachher) {
        Linie(-2, xl, BandOben(), xl, BandUnten());
    } else if (nachher) {
        const int ym = d.Y - hh + q;
        Linie(-2, xl, ym, xl, BandUnten());
        Linie(-2, xl, ym, xl + u / 3, ym);
    } else if (vorher) {
        Linie(-2, xl, BandOben(), xl, d.Y);
        Linie(-2, xl, d.Y, xl + u / 3, d.Y);
    }
}

// One cell of a value column: a value shared by consecutive points is written once per run, in the middle
// of the run, with a line through the run and rules above and below it.
void TTarifpunkteTabelle::WertZelle(const TWertSpalte& s, int slot, int i) {
    // Row i draws only when its value equals that of row i - 1, in the space between the two
    // baselines; a value that no neighbour shares is not printed. Example, an equal zone at rows 3
    // to 6: row 4 draws the rule above and the text between rows 3 and 4, row 5 only a thin line,
    // row 6 the rule below and the text between rows 5 and 6.
    const int n = Punkte.Count();
    const int x = x0 + (s.Start + slot * s.Breite) * u;
    const int w = s.Breite * u;
    // Each slot after the first starts with a divider at its left edge, even in row 0.
    if (slot > 0) Linie(-2, x, BandOben(), x, BandUnten());
    if (i == 0) return;
    const std::int32_t v = SpaltenWert(Punkte, s.Gruppe, slot, i);
    if (v == -1 || SpaltenWert(Punkte, s.Gruppe, slot, i - 1) != v) return;
    const bool erste = i == 1 || SpaltenWert(Punkte, s.Gruppe, slot, i - 2) != v;
    const bool letzte = i == n - 1 || SpaltenWert(Punkte, s.Gruppe, slot, i + 1) != v;
    const int xm = x + w / 2;
    if (!erste && !letzte) {
        Linie(-1, xm, d.Y - h - q, xm, d.Y - q);
        return;
    }
    if (erste && i != 1) Linie(-3, x, d.Y - h - q, x + w, d.Y - h - q);
    if (letzte && i != n - 1) Linie(-3, x, d.Y - q, x + w, d.Y - q);
    const std::string text = SpaltenWertText(s.Gruppe, v);
    // At the table's first or last row the text sits on that row's baseline, with a half-line
    // stroke toward the rest of the run.
    if (i == 1 && i != n - 1) {
        Zentriert(xm, d.Y - h, text);
        Linie(-1, xm, d.Y - h - q + hh, xm, d.Y - q);
    } else if (i == n - 1 && i != 1) {
        Zentriert(xm, d.Y, text);
        Linie(-1, xm, d.Y - h - q, xm, d.Y - q - hh);
    } else {
        Zentriert(xm, d.Y - hh, text);
    }
}

// The top rule closes the last point's band. The validity period is written right-aligned when
// Versionsdaten exists, an empty text otherwise.
void TTarifpunkteTabelle::Fuss() {
    Linie(-3, x0, BandOben(), Rechts, BandOben());
    c.SetFont(Schrift, 0, 8);
    Rechtsbuendig(Rechts, Versionsdaten ? Versionsdaten->GeltungszeitLang : std::string());
    c.EnhTextOut(x0, d.Y, "Alle Angaben ohne Gewähr. Nummern der Zahlgrenzen sind willkürlich gewählt.");
    d.NewLine();
    d.X = x0;
}

void TTarifpunkteTabelle::Abschlusslinie(bool istLetztes) {
    // The rule is drawn two thirds of a line up, across the whole frame width, then d.Y moves down
    // a full line. For the last object, FrameBottom becomes the rule's y.
    d.Y -= static_cast<int>(std::lround(0.66 * h));
    c.SetPenWidth(-3);
    c.MoveTo(d.FrameLeft, d.Y);
    c.LineTo(d.FrameRight, d.Y);
    d.Y += h;
    if (istLetztes) {
        d.FrameBottom = d.Y - h;
        d.DrawPageFrame(false);
    }
}

}  // namespace

void TTarifPunkteAusdruck::Drucken(TPrintData& d, bool istLetztes) {
    // Every y the table uses is a baseline, which the band arithmetic assumes.
    d.CurCanvas->SetTextAlign(TA_BASELINE);
    if (d.FrameBottom - d.Y < 9 * d.LineHeight) d.NewPage();
    TTarifpunkteTabelle tabelle(d, Punkte, Stopps(Haltestellen));
    tabelle.Titel();
    tabelle.Kopf();
    for (int i = 0; i < Punkte.Count(); ++i) tabelle.Zeile(i);
    tabelle.Fuss();
    tabelle.Abschlusslinie(istLetztes);
}
