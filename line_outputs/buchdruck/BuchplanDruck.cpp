/*
 * Draws a book-form line timetable onto the current canvas of a TPrintData page frame, one
 * TBuchplanDruck per print. Drucken first derives the column measures from the frame and the table
 * font and resets the legend flags. It then cuts the trip columns into blocks with BlockEnde and
 * BlockAnfang. For each block it selects the printed rows, reserves page space, lets
 * MarkenVorbereiten place footnote and trip marks, and prints the header (first block only), the
 * attribute and mark rows, and the stop rows, whose cells ZelleDrucken draws. While drawing,
 * KursivBenutzt, BedarfBenutzt, KreuzBenutzt and Buchstaben record which symbols occurred, and
 * LegendenDrucken explains only those after the last block.
 */
#include "line_outputs/buchdruck/BuchplanDruck.h"

#include <algorithm>
#include <cmath>

#include "foundation/druck/DruckObjekte.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/Uhrzeit.h"
#include "line_outputs/buchfahrplan/TaktCodes.h"
#include "line_outputs/buchfahrplan/TaktZellenRolle.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/HaltepunktBuchstabe.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/grund/Typografie.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/tarif/TarifInfoLinienMerkmale.h"
#include "timetable_window/fenster/VerkehrstagNamen.h"

namespace {

// Byte order follows the trailing comment: 0xFF0000 fills the blue byte, and BuchRot's 0x0000FF
// fills the red byte.
constexpr TFarbe BuchBlau = 0xFF0000;  // 0x00BBGGRR
constexpr TFarbe BuchRot = 0x0000FF;

// Character numbers handed to SonderzeichenText for the symbols this print draws in marks, the
// header and stop rows.
constexpr int SonderzeichenAST = 241;
constexpr int SonderzeichenNiederflur = 91;
constexpr int SonderzeichenBedarf = 243;
constexpr int SonderzeichenFahrrad = 90;
constexpr int SonderzeichenVerlauf = 30;

// Negative codes for MarkeZeichnen beside positive footnote numbers; CodeBedarf is only one of the
// values that fall through to the on-demand character.
constexpr int CodeAST = -5;
constexpr int CodeNiederflur = -2;
constexpr int CodeBedarf = -1;

// Transport-mode value for which the day-type heading gets the prefix "Nächte auf ".
constexpr int BuchNachtBus = 12;

// Halves away from zero (std::lround), not to the even neighbour as Runden (foundation/system/Runden.h):
// the page was laid out with it, and the short timetable (KurzRund, kurzfahrplan/Kurzfahrplan.cpp) and the
// running-time booklet (HeftRund, fahrzeitheft/FahrzeitheftZeichnen.cpp) round their measures the same
// way. Kept so that the printed pages stay as they are.
int Rund(double w) {
    return static_cast<int>(std::lround(w));
}

}  // namespace

// Only references are kept, so the timetable and the tray must outlive the printer; nothing is
// measured until Drucken calls SpaltenMasseBerechnen.
TBuchplanDruck::TBuchplanDruck(TBuchfahrplan& buch, TPrintData& druck) : B(buch), D(druck) {}

TEnhCanvas& TBuchplanDruck::C() const {
    return *D.CurCanvas;
}

// Falls back to Arial both when no editor settings are loaded and when the configured table font
// name is empty.
std::string TBuchplanDruck::TabSchrift() const {
    const std::string name =
        ::EditorEinstellungen ? ::EditorEinstellungen->BuchplanTabSchriftart : std::string();
    return name.empty() ? std::string("Arial") : name;
}

std::string TBuchplanDruck::DruckSchrift() const {
    return D.Druckschrift();
}

// Both symbol options read false when no editor settings are loaded.
bool TBuchplanDruck::Invers() const {
    return ::EditorEinstellungen && ::EditorEinstellungen->BuchplanInverseSymbole;
}

bool TBuchplanDruck::Farbig() const {
    return ::EditorEinstellungen && ::EditorEinstellungen->BuchplanFarbigeSymbole;
}

// Colour system 0 is used when no basic settings are loaded.
int TBuchplanDruck::FarbSystem() const {
    return ::GrundEinstellungen ? ::GrundEinstellungen->GerateFarbSystem : 0;
}

// 1 for printer output, 0 otherwise; passed to every symbol-text helper together with Invers,
// Farbig and FarbSystem.
int TBuchplanDruck::AusgabeArt() const {
    return D.ToPrinter() ? 1 : 0;
}

int TBuchplanDruck::Rechts() const {
    return D.FrameRight;
}

int TBuchplanDruck::Unten() const {
    return D.FrameBottom;
}

// Must run before any drawing, since every other method reads these fields; U, H and L are copied
// from the tray's HUnit, LineHeight and current X. WSpalte and WPunkte are clamped to 1 because
// SpaltenProBlock divides by WSpalte and the dot leader by WPunkte.
void TBuchplanDruck::SpaltenMasseBerechnen() {
    U = D.HUnit;
    H = D.LineHeight;
    L = D.X;
    TEnhCanvas& c = C();
    c.SetFont(TabSchrift(), 0, 7);
    WAn = c.TextWidth("an");
    c.SetFont(TabSchrift(), 0, 8);
    // The name column is the configured character count times the width of one 'n'.
    WName = c.TextWidth("n") * B.HStSpaltenBreite();
    WSpalte = std::max(1, c.TextWidth(" 0000"));
    WPunkte = std::max(1, c.TextWidth(". "));
    WLeer = c.TextWidth(" ");
    // Columns that fit between the frame edges after four units of margin, the name column and the
    // role column; e.g. frame 100..2000, U = 10, WName = 500, WAn = 40, WSpalte = 60 gives
    // (2000-100-40-500-40)/60 = 22. A narrow frame can make it 0 or negative, which BlockEnde
    // treats as 1.
    SpaltenProBlock = (Rechts() - D.FrameLeft - 4 * U - WName - WAn) / WSpalte;
}

int TBuchplanDruck::BlockEnde(int b) const {
    const int n = B.SpaltenAnzahl;
    // Capped at the last column; stepping back when the candidate end is an interval column keeps
    // the interval together with its following trip in the next block.
    int j = std::min(b + std::max(SpaltenProBlock, 1) - 1, n);
    if (j > b && B.HatTaktZelle(j)) --j;
    // Too few columns across the page: the block runs on until it neither ends on an interval column nor
    // makes the next block start where this one started.
    while (j < n && (B.HatTaktZelle(j) || (j <= b && B.HatTaktZelle(j + 1)))) ++j;
    // E.g. SpaltenProBlock 1, b = 3, column 4 an interval: j starts at 3, grows to 4 because the
    // next column is an interval, then to 5 because column 4 is one, giving the block 3..5.
    return j;
}

// Starts right after the previous block, except that an interval column at j + 1 pulls the start
// back to j, repeating the trip before the interval as the new block's first column. Column 1 and
// positions past SpaltenAnzahl never move, so one past the last column still ends the Drucken
// loop.
int TBuchplanDruck::BlockAnfang(int j) const {
    int b = j + 1;
    if (b > 1 && b <= B.SpaltenAnzahl && B.HatTaktZelle(b)) --b;
    return b;
}

// Leaves 8 pt and left baseline alignment set, which is why callers reset font and alignment
// afterwards. Codes of 1 and above draw the numbered symbol; below that only CodeAST and
// CodeNiederflur have their own character, and every other value draws the on-demand character.
void TBuchplanDruck::MarkeZeichnen(int x, int y, int code) {
    TEnhCanvas& c = C();
    c.SetFontSize(8);
    c.SetTextAlign(TA_LEFT | TA_BASELINE);
    std::string text;
    if (code >= 1)
        text = NummerSymbolText(code);
    else if (code == CodeAST)
        text = SonderzeichenText(SonderzeichenAST);
    else if (code == CodeNiederflur)
        text = SonderzeichenText(SonderzeichenNiederflur);
    else
        text = SonderzeichenText(SonderzeichenBedarf);
    c.EnhTextOut(x, y, text);
}

// Sizes the three mark vectors to the block, index c - b. A column's footnote is written as
// FussnotenMarkeZelle into the last printed empty row above its first printed time, where
// ZelleDrucken draws and clears it; when the trip starts in the first printed row or has no
// printed time, the mark goes to the mark row instead. Returns true for any column with a footnote
// or flag bit 128 or 64, even when every footnote went into a cell.
bool TBuchplanDruck::MarkenVorbereiten(int b, int j, const TBuchplanZeilenMarken& auswahl) {
    const std::size_t n = static_cast<std::size_t>(std::max(0, j - b + 1));
    FBlockStart = b;
    FMarkeNiederflur.assign(n, false);
    FMarkeAST.assign(n, false);
    FMarkeFussnote.assign(n, false);
    bool gefunden = false;
    for (int c = b; c <= j; ++c) {
        const std::size_t k = static_cast<std::size_t>(c - b);
        const std::uint8_t flags = B.GetSpaltenFlags(c);
        const bool fussnote = B.GetSpaltenFussnote(c) > 0;
        if (!fussnote && !(flags & 128) && !(flags & 64)) continue;
        if (fussnote) {
            // The printed row above the trip's first cell.
            int vorher = 0;
            // vorher ends as the last selected row before the first selected row with a time; e.g.
            // rows 1..3 selected, times from row 3 on: vorher = 2.
            for (int z = 1; z <= B.ZeilenAnzahl && z <= TBuchfahrplan::MaxZeilen; ++z) {
                if (!auswahl[static_cast<std::size_t>(z - 1)]) continue;
                if (B.GetZeit(c, z) != TBuchfahrplan::KeineZeit) break;
                vorher = z;
            }
            bool hatZelle = false;
            for (int z = 1; z <= B.ZeilenAnzahl && z <= TBuchfahrplan::MaxZeilen; ++z)
                if (auswahl[static_cast<std::size_t>(z - 1)] && B.GetZeit(c, z) != TBuchfahrplan::KeineZeit)
                    hatZelle = true;
            // Without this, a trip with no time in the selected rows would get its mark in the
            // bottom row.
            if (!hatZelle) vorher = 0;
            if (vorher == 0)
                FMarkeFussnote[k] = true;
            else
                B.SetZeit(c, vorher, TBuchfahrplan::FussnotenMarkeZelle);
        }
        // Bit 128 becomes the low-floor mark and bit 64 the AST mark of the mark row; Drucken
        // draws AST when both are set.
        if (flags & 128) FMarkeNiederflur[k] = true;
        if (flags & 64) FMarkeAST[k] = true;
        gefunden = true;
    }
    EreignissePumpen();
    return gefunden;
}

void TBuchplanDruck::VerlaufDrucken(int x, int y, int breite) {
    TEnhCanvas& c = C();
    const std::string trenner = " " + SonderzeichenText(SonderzeichenVerlauf) + " ";
    std::string zeile1;
    std::string zeile2;
    bool zweite = false;
    for (int i = 0; i < B.Verlauf.Count(); ++i) {
        const TVerlaufTeil* teil = B.Verlauf.Items(i);
        std::string text = BahnSymboleEinfuegen(teil->Text, Invers(), Farbig(), FarbSystem(), AusgabeArt());
        // Highlighted parts get the same #BBB…#bbb pair the legend puts around its emphasised
        // words.
        if (teil->Hervorgehoben) text = "#BBB" + text + "#bbb";
        if (!zweite) {
            const std::string probe = zeile1.empty() ? text : zeile1 + trenner + text;
            if (zeile1.empty() || c.EnhTextWidth(probe) <= breite) {
                zeile1 = probe;
                continue;
            }
            zweite = true;
        }
        zeile2 += trenner + text;
    }
    c.SetTextAlign(TA_CENTER | TA_BASELINE);
    // A single line drops by H/2 to sit between the two line positions; e.g. H = 60: one line at y
    // + 44, two lines at y + 14 and y + 68.
    int y1 = y + Rund(0.2333 * H);
    if (zeile2.empty()) y1 += H / 2;
    c.EnhTextOut(x + breite / 2, y1, zeile1);
    if (!zeile2.empty()) c.EnhTextOut(x + breite / 2, y1 + Rund(0.9 * H), zeile2);
    c.SetTextAlign(TA_LEFT | TA_BASELINE);
}

// Starts a new page when fewer than nine line heights remain, so title, route and column heading
// stay together. Ends with D.X at L and D.Y moved back down the H/3 the heading line was raised
// by, ready for the top rule Drucken draws.
void TBuchplanDruck::BuchplanKopfDrucken() {
    TEnhCanvas& c = C();
    D.NewLine();
    if (Unten() - 9 * H < D.Y) D.NewPage();
    const TEditorEinstellungen* e = ::EditorEinstellungen;
    c.SetTextAlign(TA_LEFT | TA_BASELINE);
    c.SetFont(DruckSchrift(), 0, 24);
    if (e && e->BuchplanVMSymbole) {
        c.EnhTextOut(D.X, D.Y,
                     VerkehrsmittelSymbolText(B.VMittel, Invers(), Farbig(), FarbSystem(), AusgabeArt()));
        // The vehicle symbol shifts everything after it five units right.
        D.X += 5 * U;
    }
    c.SetFont(DruckSchrift(), fsBold, 22);
    std::string symbolLinie;
    std::string titel;
    // A fixed single line wins, then the only trip-attribute line when there is exactly one and
    // trip lines are not suppressed; otherwise the internal line feeds the symbol and the external
    // name the plain title.
    if (!B.NurLinie.empty()) {
        symbolLinie = titel = B.NurLinie;
    } else if (B.FahrtAttrLinien.Count() == 1 && !B.OhneFahrtLinie) {
        symbolLinie = titel = B.FahrtAttrLinien.Items(0)->Linie;
    } else {
        symbolLinie = B.Linie;
        titel = B.ExtLinie;
    }
    std::string titelText = e && e->BuchplanLiniensymbole ? LinienSymbolText(symbolLinie, Invers(), Farbig(),
                                                                             FarbSystem(), AusgabeArt())
                                                          : titel;
    // Symbol text is drawn and measured with the Enh calls, plain text with TextOut and TextWidth,
    // so the advance matches what was drawn.
    if (e && e->BuchplanLiniensymbole)
        c.EnhTextOut(D.X, D.Y, titelText);
    else
        c.TextOut(D.X, D.Y, titelText);
    c.Font().Color = clBlack;
    D.X += (e && e->BuchplanLiniensymbole ? c.EnhTextWidth(titelText) : c.TextWidth(titelText)) + U;

    std::string mobil;
    // Line feature 1 (only with mobility hints on) adds the low-floor character and feature 4 the
    // bicycle character, each followed by a space.
    if (B.MobHinweise && ::LinienMerkmale && ::LinienMerkmale->HatMerkmal(B.Linie, 1))
        mobil += SonderzeichenText(SonderzeichenNiederflur) + " ";
    if (::LinienMerkmale && ::LinienMerkmale->HatMerkmal(B.Linie, 4))
        mobil += SonderzeichenText(SonderzeichenFahrrad) + " ";
    if (!mobil.empty()) {
        c.SetFont(DruckSchrift(), 0, 14);
        c.EnhTextOut(D.X, D.Y, mobil);
        D.X += c.EnhTextWidth(mobil);
    }

    c.SetFont(DruckSchrift(), 0, 8);
    // The route sits in a band 60 units wide that starts one line above the title baseline.
    VerlaufDrucken(D.X, D.Y - H, 60 * U);

    c.SetFont(DruckSchrift(), 0, 10);
    // The period is raised half a line and right-aligned one unit inside the frame.
    D.Y -= H / 2;
    c.SetTextAlign(TA_RIGHT | TA_BASELINE);
    c.EnhTextOut(Rechts() - U, D.Y, B.Fahrplanperiode);
    c.SetTextAlign(TA_LEFT | TA_BASELINE);
    D.NewLine();

    c.MoveTo(L + U, D.Y);
    c.LineTo(Rechts() - U, D.Y);
    D.NewLine();
    D.Y -= H / 3;
    D.X = L;

    c.SetFont(DruckSchrift(), 0, 7);
    // Centres the word over the name column.
    c.TextOut(L + (WName - c.TextWidth("Haltestellen")) / 2, D.Y, "Haltestellen");

    c.SetFont(DruckSchrift(), 0, 8);
    const std::string vorne = B.VMittel == BuchNachtBus ? "Nächte auf " : "";
    std::string hinten;
    if (B.LinienFussnote > 0 && ::Fussnoten)
        hinten = " (" +
                 GedankenstricheSetzen(
                     ::Fussnoten->FussnoteOderStandard(B.LinienFussnote)->GetSpecTextOderText()) +
                 ")";
    std::string vtext = vorne + VerkehrstagName(B.VTag, ::ErweiterteEinstellungen) + hinten;
    int breite = c.EnhTextWidth(vtext);
    // A day-type text wider than one full block of columns is replaced by the short name; e.g. 22
    // columns of 60 allow 1320 units.
    if (breite > SpaltenProBlock * WSpalte) {
        vtext = vorne + VerkehrstagKurzname(B.VTag, ::ErweiterteEinstellungen) + hinten;
        breite = c.EnhTextWidth(vtext);
    }
    // With more columns than one block holds, the text is centred over a full block; with fewer,
    // it is centred over the real columns only when narrower than them, otherwise it starts at the
    // first column.
    int x = L + WName + WAn + 2 * U;
    if (B.SpaltenAnzahl > SpaltenProBlock)
        x += (SpaltenProBlock * WSpalte - breite) / 2;
    else if (breite < B.SpaltenAnzahl * WSpalte)
        x += (B.SpaltenAnzahl * WSpalte - breite) / 2;
    c.EnhTextOut(x, D.Y, vtext);
    D.Y += H / 3;
}

// Right-aligns symbol so that it is centred in the width of "0000" ending at e; e.g. w0 = 48, ws =
// 20 draws at e - 14. The min keeps a symbol wider than "0000" from reaching right of e.
void TBuchplanDruck::SymbolRechtsbuendig(int e, const std::string& symbol) {
    TEnhCanvas& c = C();
    const int w0 = c.TextWidth("0000");
    const int ws = c.EnhTextWidth(symbol);
    c.SetTextAlign(TA_RIGHT | TA_BASELINE);
    c.EnhTextOut(std::min(e, e - (w0 - ws) / 2), D.Y, symbol);
    c.SetTextAlign(TA_LEFT | TA_BASELINE);
}

// Draws one cell right-aligned at e. Values below -100 are interval cells, FussnotenMarkeZelle is
// a mark placed by MarkenVorbereiten, other negatives are empty, and the rest are HHMM times that
// may carry stop marks. w is the special-row kind from StopZeileDrucken, 0 for normal rows.
void TBuchplanDruck::ZelleDrucken(int spalte, int zeile, int e, int w, bool anschluss,
                                  const TBuchplanZeilenMarken& auswahl) {
    TEnhCanvas& c = C();
    const int v = B.GetZeit(spalte, zeile);
    const int y = D.Y;
    if (v < -100) {
        c.SetFont(TabSchrift(), 0, 7);
        c.SetTextAlign(TA_RIGHT | TA_BASELINE);
        // The role letter decides text and rules: A writes alle, M and N write Min, T, U, O and B
        // write the interval unless it is the open-end code, and any other letter writes nothing.
        const char rolle = TaktZellenRolle(B, spalte, zeile, auswahl);
        std::string text;
        switch (rolle) {
            case 'A':
                text = "alle";
                break;
            case 'M':
            case 'N':
                text = "Min";
                break;
            case 'T':
            case 'U':
            case 'O':
            case 'B':
                if (v != TaktOffenesEnde) text = TaktText(v);
                break;
            default:
                break;
        }
        if (!text.empty()) {
            // Centres the 7 pt text within the cell less one space, measured back from the right
            // edge e.
            const int p = (WSpalte - WLeer - c.TextWidth(text)) / 2;
            c.TextOut(e - p, y, text);
        }
        // Rules run from just right of e back across one column width: U, B and N underline just
        // below the baseline, O and B overline two thirds of a line up, and W draws a line at a
        // quarter line height.
        const int xa = e + WLeer / 2 - U / 2;
        const int xb = e + U / 2 - WSpalte;
        auto linie = [&](int ly) {
            c.MoveTo(xa, ly);
            c.LineTo(xb, ly);
        };
        if (rolle == 'U' || rolle == 'B' || rolle == 'N') linie(y + 2);
        if (rolle == 'O' || rolle == 'B') linie(y - H * 2 / 3);
        if (rolle == 'W') linie(y - H / 4);
        c.SetTextAlign(TA_LEFT | TA_BASELINE);
        return;
    }
    // Empty cells show a vertical pass-through bar only between stops of the trip, never in
    // connection rows.
    auto durchfahrt = [&] {
        if (B.DurchfahrtZwischenHalten(spalte, zeile, auswahl) && !anschluss) {
            const int x = e + WLeer - WSpalte / 2;
            c.MoveTo(x, y + H / 6);
            c.LineTo(x, y - H / 2);
        }
    };
    if (v == TBuchfahrplan::FussnotenMarkeZelle) {
        const int fn = B.GetSpaltenFussnote(spalte);
        c.SetFont(TabSchrift(), 0, 8);
        MarkeZeichnen(e - WSpalte * 2 / 4, y, B.Fussnoten.IndexOf(fn) + 1);
        // Cleared right after drawing, so the table is as it was before MarkenVorbereiten and a
        // later print places the mark again.
        B.SetZeit(spalte, zeile, TBuchfahrplan::KeineZeit);
        return;
    }
    if (v < 0) {
        durchfahrt();
        return;
    }
    const bool aussteigen = B.BedarfHalte.IstBedarfHalt(+1, spalte, zeile);
    const bool einsteigen = B.BedarfHalte.IstBedarfHalt(-1, spalte, zeile);
    // Request stops in both directions print like a pass-through, without a time.
    if (aussteigen && einsteigen) {
        durchfahrt();
        return;
    }
    // Alighting-only request stops show the on-demand mark instead of the time and switch on its
    // legend line.
    if (aussteigen) {
        c.SetFont(TabSchrift(), 0, 8);
        MarkeZeichnen(e - WSpalte * 2 / 4, y, CodeBedarf);
        BedarfBenutzt = true;
        return;
    }
    // Alighting-only and boarding-only marks of the line timetable are not printed: the time alone.
    int t = ZeitOhneHaltMarke(v);
    // With Null24Uhr, times past midnight wrap: 2415 becomes 15, printed as 015 in a normal row.
    if (B.Null24Uhr && t > 2399) t -= 2400;
    // Special rows (w != 0) print the value through HHMMZuMinuten without padding; normal rows pad
    // to three digits, e.g. 5 as 005.
    std::string text = std::to_string(w != 0 ? HHMMZuMinuten(t) : t);
    if (w == 0)
        while (text.size() < 3) text = "0" + text;
    // Italic marks boarding-only stops and, in normal rows, every time of a connection row; only
    // boarding-only sets the legend flag.
    const bool kursiv = einsteigen || (anschluss && w == 0);
    if (einsteigen) KursivBenutzt = true;
    c.SetFont(TabSchrift(), kursiv ? fsItalic : 0, 8);
    c.SetTextAlign(TA_RIGHT | TA_BASELINE);
    c.TextOut(e, y, text);
    c.SetTextAlign(TA_LEFT | TA_BASELINE);
}

// Prints one stop row: name with marks and dot leader, role column, optional row rule and cells
// b..j, then advances a line less H/3. linienUnten receives the y of the rule drawn, which Drucken
// uses as the bottom of the vertical separator; k is not used.
void TBuchplanDruck::StopZeileDrucken(int i, int b, int j, int k, int letzteGedruckte, int ersteGedruckte,
                                      const TBuchplanZeilenMarken& auswahl, int& linienUnten) {
    (void)k;
    TEnhCanvas& c = C();
    EreignissePumpen();
    D.X = L;
    const std::uint16_t flags = B.GetHStFlags(i);
    const bool anschluss = (flags & TLinienPlan::HStAnschlusszeile) != 0;
    std::string name = ::Haltestellen
                           ? HaltestellenNameBereinigen(::Haltestellen->GetName(B.GetHStNummer(i)), 1)
                           : std::string();
    // The cleaned names -UZoben, -UZunten and - give special rows 1, 2 and 3; these print no name
    // or dot leader and pass w to their cells.
    const int w = name == "-UZoben" ? 1 : name == "-UZunten" ? 2 : name == "-" ? 3 : 0;
    // Transport modes 1 to 4 get cleaning level 2 on top of level 1.
    if (B.VMittel >= 1 && B.VMittel <= 4) name = HaltestellenNameBereinigen(name, 2);
    name = BahnSymboleEinfuegen(name, Invers(), Farbig(), FarbSystem(), AusgabeArt());
    if (flags & TLinienPlan::HStBedarfshaltestelle) {
        name = "× " + name;
        KreuzBenutzt = true;
    }
    const char bu = HaltepunktBuchstabe(flags);
    // Departure letters A to Z appear only when departure areas are enabled; each is recorded once
    // in Buchstaben, in order of first use, for the legend.
    if (B.Abfahrtsbereiche && bu >= 'A' && bu <= 'Z') {
        name += " " + BuchstabeSymbolText(bu);
        if (Buchstaben.find(bu) == std::string::npos) Buchstaben += bu;
    }
    // The low 16 bits of the row attribute hold the row footnote, numbered by its position in the
    // timetable's footnote list plus one.
    const int zeilenFn = B.GetHStAttribut(i) & 0xFFFF;
    if (zeilenFn > 0) name += " " + NummerSymbolText(B.Fussnoten.IndexOf(zeilenFn) + 1);
    TFontStyles stil = 0;
    TFarbe farbe = clBlack;
    // Normal connection rows are italic, blue when coloured; special connection rows stay upright
    // and turn red when coloured.
    if (anschluss && w == 0) {
        stil = fsItalic;
        if (Farbig()) farbe = BuchBlau;
    } else if (anschluss) {
        if (Farbig()) farbe = BuchRot;
    }
    if ((flags & TLinienPlan::HStBarrierefrei) && B.MobHinweise)
        name += " " + SonderzeichenText(SonderzeichenNiederflur);
    c.SetFont(TabSchrift(), stil, 8);
    c.Font().Color = farbe;
    c.SetTextAlign(TA_LEFT | TA_BASELINE);
    if (w == 0) {
        c.EnhTextOut(L, D.Y, name);
        const int breite = c.EnhTextWidth(name);
        c.SetFont(TabSchrift(), 0, 8);
        c.Font().Color = farbe;
        // The leader is right-aligned at the end of the name column, so the dots end flush; e.g.
        // WName 500, name 320, WPunkte 12 gives 15 pairs.
        const int anzahl = std::max(0, (WName - breite) / WPunkte);
        if (anzahl > 0) {
            std::string punkte;
            for (int n = 0; n < anzahl; ++n) punkte += ". ";
            c.SetTextAlign(TA_RIGHT | TA_BASELINE);
            c.TextOut(L + WName, D.Y, punkte);
        }
    }
    // Role column.
    int art = B.GetZeilenArt(i);
    // A row without a stored role is ab when first printed and an when last printed, ab when it is
    // the only one; other non-connection rows show a vertical bar, connection rows nothing.
    if (art == 0) art = i == ersteGedruckte ? 1 : i == letzteGedruckte ? 2 : 0;
    c.SetFont(TabSchrift(), anschluss ? fsItalic : 0, 8);
    c.SetTextAlign(TA_RIGHT | TA_BASELINE);
    const int xr = L + WName + WAn;
    if (art == 1)
        c.TextOut(xr, D.Y, "ab");
    else if (art == 2)
        c.TextOut(xr, D.Y, "an");
    else if (!anschluss) {
        c.MoveTo(xr - U / 2, D.Y + H / 6);
        c.LineTo(xr - U / 2, D.Y - H / 2);
    }
    c.SetTextAlign(TA_LEFT | TA_BASELINE);
    c.Font().Color = clBlack;
    // Row rule.
    bool naechsteAnschluss = false;
    // Only the next selected row counts, so hidden rows do not end a run of connection rows.
    for (int z = i + 1; z <= B.ZeilenAnzahl && z <= TBuchfahrplan::MaxZeilen; ++z)
        if (auswahl[static_cast<std::size_t>(z - 1)]) {
            naechsteAnschluss = (B.GetHStFlags(z) & TLinienPlan::HStAnschlusszeile) != 0;
            break;
        }
    // A rule closes the last printed row, each arrival row outside connections, and each run of
    // connection rows.
    if (i == letzteGedruckte || (!anschluss && art == 2) || (anschluss && !naechsteAnschluss)) {
        c.MoveTo(L + U, D.Y + H / 11);
        c.LineTo(Rechts() - U, D.Y + H / 11);
        linienUnten = D.Y + H / 11;
    }
    // e is the right edge of the first cell and moves one column width per trip.
    int e = L + WName + WAn + U + WSpalte;
    for (int s = b; s <= j; ++s, e += WSpalte) ZelleDrucken(s, i, e, w, anschluss, auswahl);
    c.Font().Color = clBlack;
    c.SetTextAlign(TA_LEFT | TA_BASELINE);
    D.NewLine();
    D.Y -= H / 3;
}

// Every legend line starts here: one line down less a third, back at the left edge.
void TBuchplanDruck::LegendenZeile() {
    D.NewLine();
    D.Y -= H / 3;
    D.X = L;
}

// Prints, each on its own line: the period restriction, the source line, all footnotes numbered
// from 1, the italic, on-demand, cross and departure-letter notes only when their flags were set
// during this print, and the hints word-wrapped.
void TBuchplanDruck::LegendenDrucken() {
    TEnhCanvas& c = C();
    D.Y -= H / 3;
    D.X = L;
    auto schrift = [&] {
        c.SetFont(DruckSchrift(), 0, 8);
        c.Font().Color = clBlack;
        c.SetTextAlign(TA_LEFT | TA_BASELINE);
    };
    auto zeile = [&](const std::string& text) {
        LegendenZeile();
        schrift();
        c.EnhTextOut(D.X, D.Y, text);
    };
    const auto datum = [](TDateTime d) { return DatumZuText(d); };
    if (B.ZeitraumAnfang > 0 || B.ZeitraumEnde > 0 || B.MitDeaktivierten) {
        std::string text;
        const bool a = B.ZeitraumAnfang > 0;
        const bool z = B.ZeitraumEnde > 0;
        // Equal dates on both ends print as one day (am); a single set end prints ab or bis.
        if (a && z && datum(B.ZeitraumAnfang) != datum(B.ZeitraumEnde))
            text = "Enthält nur Fahrten aus dem Zeitraum #BBB" + datum(B.ZeitraumAnfang) + " bis " +
                   datum(B.ZeitraumEnde) + "#bbb.";
        else if (a && z)
            text = "Enthält nur Fahrten #BBBam " + datum(B.ZeitraumAnfang) + "#bbb.";
        else if (a)
            text = "Enthält nur Fahrten #BBBab " + datum(B.ZeitraumAnfang) + "#bbb.";
        else if (z)
            text = "Enthält nur Fahrten #BBBbis " + datum(B.ZeitraumEnde) + "#bbb.";
        // Three spaces separate the period text from the deactivated note; the trim drops them
        // when either part is missing, e.g. when only deactivated trips are included.
        text += "   ";
        if (B.MitDeaktivierten) text += "Enthält auch #BBBdeaktivierte#bbb Fahrten!";
        const auto anfang = text.find_first_not_of(' ');
        const auto ende = text.find_last_not_of(' ');
        zeile(anfang == std::string::npos ? std::string() : text.substr(anfang, ende - anfang + 1));
    }
    // Named only when trips come from a fixed line other than this one; the internal name is added
    // when it differs from the external one.
    if (!B.NurLinie.empty() && B.NurLinie != B.Linie) {
        std::string text = "Fahrten stammen aus dem Fahrplan der Linie " + B.ExtLinie + ".";
        if (B.Linie != B.ExtLinie) text += " (intern " + B.Linie + ")";
        zeile(text);
    }
    for (int i = 0; i < B.Fussnoten.Count(); ++i) {
        LegendenZeile();
        schrift();
        MarkeZeichnen(L, D.Y, i + 1);
        D.X += 2 * U;
        std::string text;
        if (::Fussnoten) text = ::Fussnoten->FussnoteOderStandard(B.Fussnoten[i])->GetSpecTextOderText();
        // MarkeZeichnen changes size and alignment, so the legend font is set again before the
        // text.
        schrift();
        c.EnhTextOut(D.X, D.Y, GedankenstricheSetzen(text));
    }
    if (KursivBenutzt) zeile("#IIIKursive#iii Abfahrten: Hält nur zum Einsteigen");
    if (BedarfBenutzt) {
        LegendenZeile();
        schrift();
        MarkeZeichnen(D.X, D.Y, CodeBedarf);
        D.X += 2 * U;
        schrift();
        c.EnhTextOut(D.X, D.Y, " Bedienung nur bei Bedarf zum Aussteigen");
    }
    if (KreuzBenutzt) {
        LegendenZeile();
        schrift();
        c.TextOut(D.X, D.Y, "×");
        D.X += 2 * U;
        c.TextOut(D.X, D.Y, " Hält nur bei Bedarf");
    }
    if (!Buchstaben.empty()) {
        LegendenZeile();
        schrift();
        for (char bu : Buchstaben) {
            const std::string symbol = BuchstabeSymbolText(bu);
            c.EnhTextOut(D.X, D.Y, symbol);
            D.X += c.EnhTextWidth(symbol);
        }
        D.X += 2 * U;
        c.EnhTextOut(D.X, D.Y, Buchstaben.size() > 1 ? " Abfahrtsbereiche" : " Abfahrtsbereich");
    }
    for (int i = 0; i < B.Hinweise.Count(); ++i) {
        LegendenZeile();
        schrift();
        const std::string text = GedankenstricheSetzen(B.Hinweise.Get(i));
        // Words keep their trailing space; a word moves to a new line when it is not at the line
        // start and would reach 10 units before the right edge. A word wider than a whole line is
        // still drawn at the line start.
        std::size_t p = 0;
        while (p < text.size()) {
            std::size_t ende = text.find(' ', p);
            ende = ende == std::string::npos ? text.size() : ende + 1;
            const std::string wort = text.substr(p, ende - p);
            const int breite = c.EnhTextWidth(wort);
            if (D.X > L && D.X + breite >= Rechts() - 10) {
                D.NewLine();
                D.Y -= H / 3;
                D.X = L;
            }
            c.EnhTextOut(D.X, D.Y, wort);
            D.X += breite;
            p = ende;
        }
    }
}

// One print; legend flags and letters are reset here, so each call lists only what it drew.
// Without any columns a header and a single Kein Betrieb row are printed and the block loop does
// not run.
void TBuchplanDruck::Drucken(bool istLetztes) {
    TEnhCanvas& c = C();
    SpaltenMasseBerechnen();
    KursivBenutzt = BedarfBenutzt = KreuzBenutzt = false;
    Buchstaben.clear();
    const TEditorEinstellungen* e = ::EditorEinstellungen;
    if (B.SpaltenAnzahl <= 0) {
        if (Unten() - D.Y < 6 * H) D.NewPage();
        BuchplanKopfDrucken();
        c.MoveTo(L + U, D.Y);
        c.LineTo(Rechts() - U, D.Y);
        D.NewLine();
        D.X = L + WName + WAn;
        D.Y -= H / 3;
        c.SetFont(TabSchrift(), 0, 8);
        c.Font().Color = clBlack;
        c.SetTextAlign(TA_LEFT | TA_BASELINE);
        c.TextOut(D.X, D.Y, "Kein Betrieb");
        c.MoveTo(L + U, D.Y + H / 11);
        c.LineTo(Rechts() - U, D.Y + H / 11);
        D.NewLine();
        D.Y -= H / 3;
    }
    // b walks the columns: each block is b..j from BlockEnde and the next starts at
    // BlockAnfang(j), until b passes the last column.
    int b = 1;
    int block = 0;
    while (b <= B.SpaltenAnzahl) {
        ++block;
        EreignissePumpen();
        // A block never starts on an interval column; it starts one column earlier so the interval
        // has its trip before it.
        if (b > 1 && B.HatTaktZelle(b)) --b;
        const int j = BlockEnde(b);
        TBuchplanZeilenMarken auswahl{};
        int n = 0;
        int erste = 0;
        int letzte = 0;
        for (int z = 1; z <= B.ZeilenAnzahl && z <= TBuchfahrplan::MaxZeilen; ++z) {
            // With the option to drop empty rows, rows without a time in b..j are hidden for this
            // block only; erste and letzte are the first and last printed rows.
            const bool drucken = !(e && e->BuchplanKeineLeerzeilen && B.ZeileOhneZeiten(z, b, j));
            auswahl[static_cast<std::size_t>(z - 1)] = drucken;
            if (drucken) {
                ++n;
                if (!erste) erste = z;
                letzte = z;
            }
        }
        // Space check before any drawing: 2·(H/3) per printed row plus three lines, and six more
        // for the header of the first block; e.g. 10 rows at H = 60 need 580, or 940 in the first
        // block.
        int platz = 2 * n * (H / 3) + 3 * H;
        if (block == 1) platz += 6 * H;
        if (Unten() - D.Y < platz) D.NewPage();
        // Must run before the stop rows, because it writes the footnote-marker cells that
        // ZelleDrucken consumes.
        const bool markenZeile = MarkenVorbereiten(b, j, auswahl);
        bool mitVMittel = false, mitLinie = false, mitFA = false;
        // Each attribute row is printed only when at least one column of the block has that
        // attribute.
        for (int s = b; s <= j; ++s) {
            const TFahrtattribut a = B.GetFahrtAttribut(s);
            mitVMittel |= a.VMittel != 0;
            mitLinie |= !a.Linie.empty();
            mitFA |= a.FussnoteFA != 0;
        }
        // oben always ends as the y of the block's top rule, the top of the vertical separator.
        int oben = D.Y;
        if (block == 1) {
            BuchplanKopfDrucken();
            oben = D.Y;
        }
        c.MoveTo(L + U, D.Y);
        c.LineTo(Rechts() - U, D.Y);
        if (block != 1) oben = D.Y;
        D.NewLine();
        D.X = L;
        D.Y -= H / 3;
        c.SetFont(TabSchrift(), 0, 8);
        // e0 is the right edge of the block's first column, as in StopZeileDrucken.
        const int e0 = L + WName + WAn + U + WSpalte;
        auto beschriftung = [&](const std::string& text) {
            c.SetFont(TabSchrift(), 0, 8);
            c.Font().Color = clBlack;
            c.SetTextAlign(TA_RIGHT | TA_BASELINE);
            c.TextOut(L + WName, D.Y, text);
            c.SetTextAlign(TA_LEFT | TA_BASELINE);
        };
        auto zeilenEnde = [&] {
            c.Font().Color = clBlack;
            D.NewLine();
            D.Y -= H / 3;
        };
        if (mitVMittel) {
            beschriftung("Verkehrsmittel:");
            for (int s = b; s <= j; ++s) {
                const TFahrtattribut a = B.GetFahrtAttribut(s);
                if (a.VMittel == 0) continue;
                c.SetFont(TabSchrift(), 0, 8);
                SymbolRechtsbuendig(
                    e0 + (s - b) * WSpalte,
                    VerkehrsmittelSymbolText(a.VMittel, Invers(), Farbig(), FarbSystem(), AusgabeArt()));
            }
            zeilenEnde();
        }
        if (mitLinie) {
            beschriftung("Linie:");
            for (int s = b; s <= j; ++s) {
                const TFahrtattribut a = B.GetFahrtAttribut(s);
                if (a.Linie.empty()) continue;
                c.SetFont(TabSchrift(), 0, 8);
                // Line names take their scheme colour when coloured symbols are on; placement
                // matches SymbolRechtsbuendig with plain text measures.
                c.Font().Color =
                    Farbig() ? LinienSchriftfarbeSchema(a.Linie, FarbSystem(), AusgabeArt()) : clBlack;
                const int eS = e0 + (s - b) * WSpalte;
                const int w0 = c.TextWidth("0000");
                const int ws = c.TextWidth(a.Linie);
                c.SetTextAlign(TA_RIGHT | TA_BASELINE);
                c.TextOut(std::min(eS, eS - (w0 - ws) / 2), D.Y, a.Linie);
                c.SetTextAlign(TA_LEFT | TA_BASELINE);
            }
            zeilenEnde();
        }
        if (mitFA) {
            beschriftung("zusätzliche Fußnoten:");
            for (int s = b; s <= j; ++s) {
                const TFahrtattribut a = B.GetFahrtAttribut(s);
                if (a.FussnoteFA == 0) continue;
                c.SetFont(TabSchrift(), 0, 8);
                MarkeZeichnen(e0 + (s - b) * WSpalte - WSpalte * 2 / 4, D.Y,
                              B.Fussnoten.IndexOf(a.FussnoteFA) + 1);
            }
            zeilenEnde();
        }
        if (markenZeile) {
            for (int s = b; s <= j; ++s) {
                const std::size_t k = static_cast<std::size_t>(s - b);
                const int eS = e0 + (s - b) * WSpalte;
                const bool fn = FMarkeFussnote[k];
                // AST wins over low-floor when both flags are set; with a footnote as well, both
                // marks share the cell, the footnote shifted a sixth of a column left.
                const int andere = FMarkeAST[k] ? CodeAST : FMarkeNiederflur[k] ? CodeNiederflur : 0;
                c.SetFont(TabSchrift(), 0, 8);
                if (fn && andere) {
                    MarkeZeichnen(eS - WSpalte * 2 / 4 - WSpalte / 6, D.Y,
                                  B.Fussnoten.IndexOf(B.GetSpaltenFussnote(s)) + 1);
                    MarkeZeichnen(eS + WSpalte / 4 - WSpalte * 2 / 4, D.Y, andere);
                } else if (fn) {
                    MarkeZeichnen(eS - WSpalte * 2 / 4, D.Y,
                                  B.Fussnoten.IndexOf(B.GetSpaltenFussnote(s)) + 1);
                } else if (andere) {
                    MarkeZeichnen(eS - WSpalte * 2 / 4, D.Y, andere);
                }
            }
            zeilenEnde();
        }
        // Starts at the current y so the separator has a bottom even when no row draws a rule.
        int linienUnten = D.Y;
        int k = 0;
        for (int z = 1; z <= B.ZeilenAnzahl && z <= TBuchfahrplan::MaxZeilen; ++z) {
            if (!auswahl[static_cast<std::size_t>(z - 1)]) continue;
            ++k;
            StopZeileDrucken(z, b, j, k, letzte, erste, auswahl, linienUnten);
        }
        // The vertical separator between the role column and the cells runs from the top rule to
        // the last row rule.
        const int xv = L + WName + WAn + WLeer;
        c.MoveTo(xv, oben);
        c.LineTo(xv, linienUnten);
        b = BlockAnfang(j);
    }
    // Legends follow the last block only.
    LegendenDrucken();
    // Closing rule across the frame.
    D.NewLine();
    D.AbschlussLinie(istLetztes);
    D.X = L;
    c.SetTextAlign(TA_LEFT | TA_BASELINE);
}

// Each call builds a fresh printer, so measures and legend flags never carry over between prints.
void TBuchfahrplan::Drucken(TPrintData& druck, bool istLetztes) {
    TBuchplanDruck(*this, druck).Drucken(istLetztes);
}
