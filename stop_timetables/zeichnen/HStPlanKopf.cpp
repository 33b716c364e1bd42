// The head of a stop-timetable sheet: line block, title, validity, the feature logo, the operator's corner
// pictures and mode symbol, and the night-bus network plan.
#include <QtGui/QImage>
#include <algorithm>
#include <exception>
#include <vector>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/LogoRessourcen.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/text/Namenstabellen.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/Fahrplanperiode.h"
#include "settings/ablage/Programmstart.h"
#include "settings/ablage/Versionsdaten.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "stop_timetables/modell/HStPlanTexte.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "stop_timetables/zeichnen/HStPlanKopfNamen.h"
#include "stop_timetables/zeichnen/HStPlanNachtBusBild.h"
#include "stop_timetables/zeichnen/HStPlanZeichnung.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/linien/NachtBusNetzDateien.h"

namespace {

// Warning text that HinweisZeileZeichnen shows first, ahead of any footnote or hint, whenever the
// timetable's departures may leave from several stopping points.
constexpr const char* MehrereHaltepunkteText =
    "Achtung: Abfahrten eventuell an unterschiedlichen Haltepunkten!";

// True when layout is one of the listed values, found by a linear search; an empty list always
// gives false.
bool IstLayout(std::int32_t layout, std::initializer_list<std::int32_t> liste) {
    return std::find(liste.begin(), liste.end(), layout) != liste.end();
}

// Puts the separator only between entries, never before the first or after the last: {"A","B","C"}
// with ", " gives "A, B, C", and an empty vector gives an empty string. ZielText passes "" so its
// names run together.
std::string Verbinden(const std::vector<std::string>& namen, const std::string& trenner) {
    std::string s;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (i > 0) s += trenner;
        s += namen[i];
    }
    return s;
}

}  // namespace

// ---- names ----

std::string THStPlanZeichnung::StandortText() {
    // The stop's long name is looked up only when the stop table exists, otherwise an empty name
    // goes on; colour in the inserted rail symbols is used only for colour printing that is not on
    // the pre-printed form.
    THaltestellenfahrplan& p = *Plan;
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    const std::string lang = Haltestellen ? Haltestellen->GetLangname(0, p.HStNummer) : std::string();
    std::string text = BahnSymboleEinfuegen(HStNameFurKopf(lang, p.VMittel), f.SymboleInvers,
                                            f.Farbig && !Daten.AufVordruck, f.FarbSystem, Ausgabe);
    // Only a capital letter A–Z gets its letter symbol, and that symbol text is also written back
    // into the plan, which is why the plan is taken non-const; any other value leaves
    // HaltepunktText as it was.
    if (p.Haltepunkt >= 'A' && p.Haltepunkt <= 'Z') {
        p.HaltepunktText = BuchstabeSymbolText(static_cast<char>(p.Haltepunkt));
        text += " " + p.HaltepunktText;
    }
    // Bit value 2 of the stop flags appends one fixed character after a space.
    if (p.HStFlags & 2) text += " \xD7";
    return text;
}

// Fills l (passed to the line symbol in formats 2 and 3) and n (the plain number drawn by the
// other blocks) in order of priority: a forced line from the settings, then a single named
// attribute line when the plan has no line of its own, then the multi-line case of format 7, and
// otherwise the plan's own Linie and ExtLinie.
void THStPlanZeichnung::LinienTexte(std::string& l, std::string& n) const {
    const THaltestellenfahrplan& p = *Plan;
    if (!Daten.NurLinie.empty()) {
        l = n = Daten.NurLinie;
    } else if (p.AttrLinien.Count() == 1 && !p.AttrLinien.Items(0)->Linie.empty() && !p.HatEigeneLinie) {
        l = n = p.AttrLinien.Items(0)->Linie;
    } else if (p.AttrLinien.Count() > 1 && !p.HatEigeneLinie && Daten.LinieMitFALinien && Layout == 7) {
        // Both stay empty so that LinienblockFormat7Zeichnen drops the leading number and lists
        // only the attribute lines after "Linien".
        l.clear();
        n.clear();
    } else {
        l = p.Linie;
        n = p.ExtLinie;
    }
}

// Modes 7 and 12 take their name straight from the mode name table; for every other mode only the
// first alias is looked up. No aliases or an unknown alias gives an empty text, and the line
// blocks then skip or blank the vehicle line.
std::string THStPlanZeichnung::FahrzeugText() const {
    const THaltestellenfahrplan& p = *Plan;
    if (p.VMittel == 7 || p.VMittel == 12) return std::string(VerkehrsmittelNamen[p.VMittel]);
    if (p.Aliasnamen.Count() == 0) return {};
    const std::string alias = p.Aliasnamen[0];
    static const std::pair<const char*, const char*> kNamen[] = {
        {"AST", "Anruf-Sammel-Taxi"}, {"ALT", "Anruf-Linien-Taxi"},     {"ASM", "Anruf-Sammel-Mobil"},
        {"BB", "Bürgerbus"},          {"SEV", "Schienenersatzverkehr"}, {"MRM", "Mein RufMobil"},
    };
    // Exact, case-sensitive comparison with the short names; the first match wins.
    for (const auto& [kurz, lang] : kNamen)
        if (alias == kurz) return lang;
    return {};
}

// Black for every mode except 10 and 12. For those, colour table entry 520 (colour printing) or
// 525 (otherwise) is used, black when the table is missing, and the result is overlaid on the
// sheet's background colour. Format 7 turns it into hex for its inline colour markup.
TFarbe THStPlanZeichnung::Farbe520() {
    const THaltestellenfahrplan& p = *Plan;
    if (p.VMittel != 10 && p.VMittel != 12) return clBlack;
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    const TFarbe farbe =
        FarbTabellen ? FarbTabellen->FarbeOderStandard(f.Farbig ? 520 : 525, f.FarbSystem, clBlack, Ausgabe)
                     : clBlack;
    return FarbeUeberlagern(Hintergrundfarbe, farbe);
}

// ---- line block ----

void THStPlanZeichnung::KopfZeichnen() {
    // The font colour is reset to black before dispatching because the block drawers take it as
    // their starting colour; a layout outside 0–7 draws no line block at all.
    std::string l, n;
    LinienTexte(l, n);
    const std::string v = FahrzeugText();
    Canvas.Font().Color = clBlack;
    if (Layout == 2 || Layout == 3)
        LinienblockGrossZeichnen(l, n, v);
    else if (Layout == 0 || Layout == 1 || Layout == 4)
        LinienblockRahmenZeichnen(n, v);
    else if (Layout == 7)
        LinienblockFormat7Zeichnen(n);
    else if (Layout == 5 || Layout == 6)
        LinienblockFormat5Und6Zeichnen(n, v);
}

// Formats 2 and 3: the big number (or the line symbol) without a frame, the vehicle under it.
void THStPlanZeichnung::LinienblockGrossZeichnen(const std::string& l, const std::string& n,
                                                 const std::string& v) {
    // The line symbol replaces the plain number only when line symbols are switched on, so l and n
    // can differ here.
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    const TPlanAusdruckSchriftenEinstellungen& s = Daten.Schriften;
    const TRechteck& k = Linienblock;
    Canvas.SetFont(s.GrosseSchriftart, fsBold, 50);
    const std::string nummer =
        f.LinienSymbole ? LinienSymbolText(l, f.SymboleInvers, f.Farbig, f.FarbSystem, Ausgabe) : n;
    Canvas.EnhTextOut(XPosition(k.Links), YPosition(k.Oben + 1.75), nummer);
    if (v.empty()) return;
    Canvas.SetFont(s.StandardSchriftart, fsBold, 9);
    // The vehicle word sits higher in format 3 (2.6 cm) than in format 2 (2.8 cm);
    // GueltigkeitEinzelnZeichnen uses the same baselines so both texts line up.
    Canvas.TextOut(XPosition(k.Links), YPosition(k.Oben + (Layout == 3 ? 2.6 : 2.8)), v);
}

// Formats 0, 1 and 4: a framed box, the number centred, the vehicle above it.
void THStPlanZeichnung::LinienblockRahmenZeichnen(const std::string& n, const std::string& v) {
    const TPlanAusdruckSchriftenEinstellungen& s = Daten.Schriften;
    const TRechteck& k = Linienblock;
    // The box is filled first and framed afterwards, so the frame is drawn over the fill.
    FarbFlache(0, 0, 1, false, false, k.Unten(), k.Rechts(), k.Oben, k.Links);
    RechteckRahmen(k);
    Canvas.SetFont(s.GrosseSchriftart, fsBold, 62);
    // Starts at 62 pt and falls back once to 50 pt when the number is wider than the box less 0.1
    // cm; there is no further step, so a very long number can still be wider than the box.
    if (Canvas.EnhTextWidth(n) > CmZuX(k.Breite - 0.1)) Canvas.SetFontSize(50);
    const int breite = Canvas.EnhTextWidth(n);
    // Centres the number: left edge plus half of the free width, e.g. a box 400 px wide and a
    // number 300 px wide put it 50 px in.
    Canvas.EnhTextOut(XPosition(k.Links) + (CmZuX(k.Breite) - breite) / 2, YPosition(k.Oben + 1.95), n);
    Canvas.SetFont(s.StandardSchriftart, 0, 8);
    // The vehicle word is drawn at 8 pt, 0.3 cm below the box top, so it stands above the number.
    Canvas.TextOut(XPosition(0) + CmZuX(k.Breite / 2) - Canvas.TextWidth(v) / 2, YPosition(k.Oben + 0.3), v);
}

// Format 7: "Linie" and the number in colour 520, or "Linien" with the attribute lines when they show.
void THStPlanZeichnung::LinienblockFormat7Zeichnen(const std::string& n) {
    const THaltestellenfahrplan& p = *Plan;
    const TRechteck& k = Linienblock;
    // Hex form of the colour, for the inline colour markup that EnhTextOut reads in the text
    // below.
    const std::string c = FarbeZuHex(Farbe520());
    Canvas.SetFont(Daten.Schriften.SchmaleSchriftart, 0, 26);
    std::string text = "Linie #BBB#FCL" + c + n + "#fcl";
    // The list form is used only when attribute lines exist, the setting asks for them, and they
    // are not just the one line already equal to n, which would show the same number twice.
    if (p.AttrLinien.Count() > 0 && Daten.LinieMitFALinien &&
        !(p.AttrLinien.Count() == 1 && p.AttrLinien.Items(0)->Linie == n)) {
        const std::vector<std::string> liste = AttrLinienImKopf();
        // When every attribute line is unnamed the list is empty and the plain "Linie" text stays.
        if (!liste.empty())
            text = "Linien #BBB#FCL" + c + (n.empty() ? std::string() : n + ", ") + Verbinden(liste, ", ") +
                   "#fcl";
    }
    // Baseline at three quarters of the block height, 0.1 cm in from its left edge.
    Canvas.EnhTextOut(XPosition(k.Links + 0.1), YPosition(k.Oben + 0.75 * k.Hoehe), text);
}

// The named attribute lines with their vehicle and marker ("Bus 512*").
std::vector<std::string> THStPlanZeichnung::AttrLinienImKopf() const {
    // Unnamed entries are skipped, but each marker is taken from the entry's own index i, so with
    // entries "", "512" the second entry keeps the marker of index 1.
    const THaltestellenfahrplan& p = *Plan;
    std::vector<std::string> liste;
    for (int i = 0; i < p.AttrLinien.Count(); ++i) {
        const TFahrtAttrLinie* a = p.AttrLinien.Items(i);
        if (a->Linie.empty()) continue;
        std::string eintrag;
        if (a->VMittel != 0) eintrag = FahrzeugWort(a->VMittel) + " ";
        liste.push_back(eintrag + a->Linie + TFahrtAttrLinien::Markierung(i));
    }
    return liste;
}

// Formats 5 and 6: the mode symbol, then the number made smaller until it fits, the vehicle under it; in
// grey when printing without colour a line whose colour is not black.
void THStPlanZeichnung::LinienblockFormat5Und6Zeichnen(const std::string& n, const std::string& v) {
    const THaltestellenfahrplan& p = *Plan;
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    const TPlanAusdruckSchriftenEinstellungen& s = Daten.Schriften;
    const TRechteck& k = Linienblock;
    // Colour printing uses black. Without colour, a line whose font colour in the scheme is pure
    // black (r = g = b = 0) stays black; any other line colour becomes 80 % black, i.e. grey.
    if (f.Farbig) {
        Canvas.Font().Color = clBlack;
    } else {
        const TFarbe linienfarbe = LinienSchriftfarbeSchema(p.Linie, f.FarbSystem, Ausgabe);
        int r = 0, g = 0, b = 0;
        FarbeZuRGB(linienfarbe, r, g, b);
        Canvas.Font().Color = (r == 0 && g == 0 && b == 0) ? clBlack : CMYKZuFarbe(0, 0, 0, 80);
    }
    // Room in cm that the mode symbol takes before the number: 1.6 or 0, as
    // LinienSymbolFormat5Und6Zeichnen returns it.
    const double versatz = f.VMSymbole ? LinienSymbolFormat5Und6Zeichnen() : 0;
    // The number starts larger (52 pt) when there is no vehicle line under it and smaller (45 pt)
    // when there is.
    double groesse = v.empty() ? 52 : 45;
    Canvas.SetFont(s.SchmaleSchriftart, fsBold, groesse);
    // Shrinks in 2 pt steps while the number is at least as wide as the box less the symbol room
    // and 0.1 cm, and only while the size is above 20. Starting from 52 the last size is 20;
    // starting from 45 the steps run 45, 43, …, 21, 19, so 19 pt is the smallest size with a
    // vehicle line.
    while (Canvas.EnhTextWidth(n) >= CmZuX(k.Breite - versatz - 0.1) && groesse > 20) {
        groesse -= 2;
        Canvas.SetFontSize(groesse);
    }
    const int breite = Canvas.EnhTextWidth(n);
    // Measured from a quarter of the box width behind the symbol room, less a quarter of the
    // number's width; the vehicle word below is centred on this x.
    const int x = XPosition(k.Breite / 4 + versatz + k.Links + 0.1) - breite / 4;
    Canvas.EnhTextOut(x, YPosition(k.Oben + (v.empty() ? 1.44 : 1.25)), n);
    if (!v.empty()) {
        Canvas.SetFont(s.SchmaleSchriftart, fsBold, 8);
        // Centred under the number: x + width/2 − word width/2.
        Canvas.TextOut(x + breite / 2 - Canvas.TextWidth(v) / 2, YPosition(k.Oben + 1.53), v);
    }
    // Reset because the grey chosen above must not carry over into what is drawn next.
    Canvas.Font().Color = clBlack;
}

// The mode symbol before the number (not on the pre-printed form); the room it takes, which the
// pre-printed form of the Telvira edition leaves to its own symbol.
double THStPlanZeichnung::LinienSymbolFormat5Und6Zeichnen() {
    // Returns 1.6 cm unless the sheet is on the pre-printed form and the edition flag in the
    // version data is set; missing version data counts as the flag being off. On the pre-printed
    // form without that flag the room is kept free even though nothing is drawn in it.
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    const TRechteck& k = Linienblock;
    if (!Daten.AufVordruck) {
        Canvas.SetFont(Daten.Schriften.SchmaleSchriftart, 0, 52);
        Canvas.EnhTextOut(
            XPosition(k.Links), YPosition(k.Oben + 1.44),
            VerkehrsmittelSymbolText(Plan->VMittel, f.SymboleInvers, f.Farbig, f.FarbSystem, Ausgabe));
    }
    const bool telvira = Versionsdaten && Versionsdaten->TelviraAusgabe != 0;
    return !Daten.AufVordruck || !telvira ? 1.6 : 0;
}

// ---- title block ----

bool THStPlanZeichnung::HinweisZeileZeichnen() {
    // Chooses one hint in order of priority: the several-stopping-points warning, then the stop's
    // footnote, then the first of the plan's hints. With none of these it draws nothing and
    // returns false; TitelZeichnen passes the result on so that ZielZeilenMasse can move the
    // destination lines for formats 5 and 6.
    THaltestellenfahrplan& p = *Plan;
    const TPlanAusdruckSchriftenEinstellungen& s = Daten.Schriften;
    const TRechteck& t = Titelblock;
    std::string text;
    bool invers = false;
    // Only the low 16 bits, read as signed: 0x00010005 gives footnote 5, while 0x8000 gives −32768
    // and is skipped as not positive.
    const auto fussnote = static_cast<std::int16_t>(p.HStAttribut & 0xFFFF);
    if (p.MehrereHaltepunkte) {
        text = MehrereHaltepunkteText;
    } else if (fussnote > 0) {
        const TFussnote* fn = Fussnoten ? Fussnoten->FindFussnote(fussnote) : nullptr;
        // The spaces widen the black box beyond the letters. A footnote number that is not found
        // still gives an inverted box holding only the two spaces.
        text = " " + (fn ? fn->GetSpecTextOderText() : std::string()) + " ";
        invers = true;
    } else if (p.KHinweise.Count() > 0) {
        text = p.KHinweise[0];
        // Marks in the plan that its first hint is now shown in the head.
        p.KHinweisImKopf = 1;
    } else {
        return false;
    }
    // Formats 5, 6 and 7 use the narrow font at 9 pt; all other formats use the standard font at
    // 10 pt.
    const bool schmal = IstLayout(Layout, {5, 6, 7});
    const double groesse = schmal ? 9 : 10;
    Canvas.SetFont(schmal ? s.SchmaleSchriftart : s.StandardSchriftart, fsBold, groesse);
    // A hint longer than the title block is set smaller until it fits: it must not run into the validity
    // beside the title.
    SchriftEinpassen(text, CmZuX(t.Breite - 0.2), groesse, 5);
    const int breite = Canvas.EnhTextWidth(text);
    // x that centres the fitted text in the title block.
    const int mitte = XPosition(t.Links) + CmZuX(t.Breite) / 2 - breite / 2;
    int x = XPosition(t.Links + 0.1);
    int y;
    // Formats 2 and 3 put the hint near the top and centre it only when the route is shown in the
    // head; formats 5, 6 and 7 keep it left-aligned just above the bottom edge; the rest (0, 1, 4)
    // centre it at the bottom.
    if (Layout == 2 || Layout == 3) {
        y = YPosition(t.Oben + (Layout == 2 ? 1.85 : 1.95));
        if (Daten.VerlaufImKopf) x = mitte;
    } else if (Layout == 5 || Layout == 6) {
        y = YPosition(t.Unten() - 0.06);
    } else if (Layout == 7) {
        y = YPosition(t.Unten() - 0.1);
    } else {
        y = YPosition(t.Unten() - 0.05);
        x = mitte;
    }
    // y is the baseline, so the black box runs from ascent above it to descent below it over the
    // text width, and white text is then drawn on it.
    if (invers) {
        const TTextMetric m = Canvas.GetTextMetrics();
        Canvas.Brush().Color = clBlack;
        Canvas.Brush().Style = bsSolid;
        Canvas.FillRect(TRect{x, y - m.tmAscent, x + breite, y + m.tmDescent});
        Canvas.Brush().Style = bsClear;
        Canvas.Font().Color = clWhite;
    }
    Canvas.EnhTextOut(x, y, text);
    // Font and brush colours are restored so later drawing does not inherit white text or a black
    // brush.
    Canvas.Font().Color = clBlack;
    Canvas.Brush().Color = Hintergrundfarbe;
    return true;
}

void THStPlanZeichnung::AbfahrtenAbZeichnen() {
    // 12 pt when the stop name is set large, else 9 pt; the baseline is one "X" height below the
    // block top.
    Canvas.SetFont(Daten.Schriften.SchmaleSchriftart, 0, Daten.StandortGross ? 12 : 9);
    Canvas.EnhTextOut(XPosition(Titelblock.Links + 0.1), YPosition(Titelblock.Oben) + Canvas.TextHeight("X"),
                      "Abfahrten ab #BBB" + StandortText() + "#bbb Richtung");
}

// Wraps the route parts into at most three lines. The first part opens line one and each further
// part is appended with the separator; when that makes the line too wide and fewer than three
// lines exist, the part starts a new line. Once three lines exist, everything else goes onto the
// third, however wide it gets.
void THStPlanZeichnung::VerlaufImKopfZeichnen() {
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    const TRechteck& t = Titelblock;
    Canvas.SetFont(Daten.Schriften.StandardSchriftart, 0, 12);
    const int verfuegbar = CmZuX(t.Breite - 0.1);
    const std::string symbol = SonderzeichenText(30);
    const std::string trenner = " " + symbol + " ";
    std::vector<std::string> zeilen(1);
    bool ersterTeil = true;
    for (int i = 0; i < Plan->Verlauf.Count(); ++i) {
        const TVerlaufTeil* teil = Plan->Verlauf.Items(i);
        std::string text = BahnSymboleEinfuegen(teil->Text, f.SymboleInvers, f.Farbig, f.FarbSystem, Ausgabe);
        // Highlighted parts are wrapped in the emphasis markup before they are measured and
        // joined.
        if (teil->Hervorgehoben) text = "#BBB" + text + "#bbb";
        if (ersterTeil) {
            zeilen.back() = text;
            ersterTeil = false;
            continue;
        }
        const std::string verlangert = zeilen.back() + trenner + text;
        if (zeilen.size() < 3 && Canvas.EnhTextWidth(verlangert) > verfuegbar) {
            zeilen.push_back(symbol + " " + text);  // a further line begins with the separator
        } else {
            zeilen.back() = verlangert;
        }
    }
    const int mitte = XPosition(t.Links + 0.05) + verfuegbar / 2;
    // Centres the lines on 1.2 cm below the top: each line after the first raises the start by 0.3
    // cm and lines are 0.6 cm apart, so three lines sit at 0.6, 1.2 and 1.8 cm. With no route
    // parts a single empty line is drawn at 1.2 cm.
    int y = YPosition(t.Oben) + CmZuY(1.2) - CmZuY(0.3) * static_cast<int>(zeilen.size() - 1);
    for (const std::string& zeile : zeilen) {
        Canvas.EnhTextOut(mitte - Canvas.EnhTextWidth(zeile) / 2, y, zeile);
        y += CmZuY(0.6);
    }
}

// Joins destination names without a separator; the callers in this file pass one stop at a time.
std::string THStPlanZeichnung::ZielText(const std::vector<std::int32_t>& ziele) {
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    std::vector<std::string> namen;
    for (std::int32_t hst : ziele) {
        const std::string name = Haltestellen ? Haltestellen->GetZielname(0, hst) : std::string();
        namen.push_back(BahnSymboleEinfuegen(HStNameFurKopf(name, Plan->VMittel), f.SymboleInvers, f.Farbig,
                                             f.FarbSystem, Ausgabe));
    }
    return Verbinden(namen, "");
}

void THStPlanZeichnung::TitelZeichnen() {
    const TRechteck& t = Titelblock;
    // Only formats 0, 1 and 4 (and layouts outside the list) get a frame around the title block.
    if (!IstLayout(Layout, {2, 3, 5, 6, 7})) RechteckRahmen(t);
    // The hint is drawn before anything else because its result decides where the format 5 and 6
    // destination lines go.
    const bool hinweis = HinweisZeileZeichnen();
    if (Layout == 7) {
        RichtungFormat7Zeichnen();
        return;
    }
    // Format 1 always shows the route, every other format only when the setting asks for it;
    // format 1 without that setting then draws nothing more below.
    if (Daten.VerlaufImKopf || Layout == 1) VerlaufImKopfZeichnen();
    if (IstLayout(Layout, {0, 2, 3, 4}) && !Daten.VerlaufImKopf) {
        AbfahrtenAbRichtungZeichnen();
        return;
    }
    if (Layout == 5 || Layout == 6) {
        // Formats 5 and 6 show "Abfahrten ab" only without the route, since both would share the
        // upper part of the block.
        if (!Daten.VerlaufImKopf) AbfahrtenAbZeichnen();
        ZieleFormat5Und6Zeichnen(hinweis);
    }
}

// Format 7: "Richtung" and the free direction text or the last destination, with the first one before it
// when both fit, in colour 520.
void THStPlanZeichnung::RichtungFormat7Zeichnen() {
    // A free direction text wins. Otherwise the last destination is used, with the first one
    // before it when "Richtung" plus both still fits the block width; with no destinations and no
    // free text only "Richtung" appears.
    const THaltestellenfahrplan& p = *Plan;
    const TRechteck& t = Titelblock;
    const int anzahlZiele = p.Ziele.Count();
    const std::string c = FarbeZuHex(Farbe520());
    Canvas.SetFont(Daten.Schriften.SchmaleSchriftart, 0, 26);
    std::string ziele;
    if (!Daten.RiAngabeFrei.empty()) {
        ziele = Daten.RiAngabeFrei;
    } else if (anzahlZiele > 0) {
        const std::string letztes = ZielText({p.Ziele[anzahlZiele - 1]});
        ziele = letztes;
        if (anzahlZiele >= 2) {
            const std::string beide = ZielText({p.Ziele[0]}) + " \x96 " + letztes;
            if (Canvas.EnhTextWidth("Richtung #BBB" + beide + "#bbb") <= CmZuX(t.Breite)) ziele = beide;
        }
    }
    // Baseline 0.3 cm above three quarters of the block height.
    Canvas.EnhTextOut(XPosition(t.Links + 0.1), YPosition(0.75 * t.Hoehe + t.Oben - 0.3),
                      "Richtung #BBB#FCL" + c + ziele + "#fcl");
}

// Formats 0, 2, 3 and 4 without the route in the head: "Abfahrten ab" the stop, "Richtung" the last two
// destinations (the last one alone when both do not fit).
void THStPlanZeichnung::AbfahrtenAbRichtungZeichnen() {
    // The tight formats 2 and 3 use a 0.1 cm indent and baselines at 0.85 and 1.32 cm; the others
    // use 0.4 cm and 0.95 and 1.85 cm. The values are drawn in bold 2.65 cm to the right of the
    // regular labels.
    THaltestellenfahrplan& p = *Plan;
    const TPlanAusdruckSchriftenEinstellungen& s = Daten.Schriften;
    const TRechteck& t = Titelblock;
    const int anzahlZiele = p.Ziele.Count();
    const bool eng = Layout == 2 || Layout == 3;
    const double versatz = eng ? 0.1 : 0.4;
    const int y1 = YPosition(t.Oben + (eng ? 0.85 : 0.95));
    const int y2 = YPosition(t.Oben + (eng ? 1.32 : 1.85));
    Canvas.SetFont(s.StandardSchriftart, 0, 12);
    Canvas.TextOut(XPosition(t.Links + versatz), y1, "Abfahrten ab");
    Canvas.TextOut(XPosition(t.Links + versatz), y2, "Richtung");
    Canvas.SetFont(s.StandardSchriftart, fsBold, 12);
    Canvas.EnhTextOut(XPosition(t.Links + versatz + 2.65), y1, StandortText());
    std::string ziele;
    if (anzahlZiele > 0) {
        const std::string letztes = ZielText({p.Ziele[anzahlZiele - 1]});
        ziele = letztes;
        if (anzahlZiele >= 2) {
            // Unlike format 7, this pairs the last two destinations. When 3.25 cm plus their width
            // reaches the block width, only the last one is kept.
            ziele = ZielText({p.Ziele[anzahlZiele - 2]}) + " / " + letztes;
            if (CmZuX(3.25) + Canvas.EnhTextWidth(ziele) >= CmZuX(t.Breite)) ziele = letztes;
        }
    }
    Canvas.EnhTextOut(XPosition(t.Links + versatz + 2.65), y2, ziele);
    // The chosen text is also kept in Textslot and in the plan's ZielText for use elsewhere; with
    // no destinations both become empty.
    Textslot = ziele;
    p.ZielText = ziele;
}

// The places and sizes of the destination lines of formats 5 and 6: by the route in the head, the big
// stop name and the hint line.
struct THStPlanZeichnung::TZielZeilenMasse {
    // Y1 and Y2 are the two-line baselines and YEinzeln the single-line baseline, all in cm below
    // the block top; Groesse is the first font size in points and Kleiner the size used once the
    // names must be split.
    double Y1, Y2, YEinzeln, Groesse, Kleiner;
};

// The first group covers a route in the head or a small stop name, with separate values for hint
// without route, hint with route, route alone, and neither. The second group is a large stop name
// without route, with or without the hint.
THStPlanZeichnung::TZielZeilenMasse THStPlanZeichnung::ZielZeilenMasse(bool hinweisGezeichnet) const {
    const bool verlauf = Daten.VerlaufImKopf;
    if (verlauf || !Daten.StandortGross) {
        if (hinweisGezeichnet && !verlauf) return {0.77, 1.19, 1.15, 22, 12};
        if (hinweisGezeichnet) return {0.6, 1.17, 1.0, 22, 18};
        if (verlauf) return {0.64, 1.38, 1.0, 22, 18};
        return {0.95, 1.5, 1.1, 20, 16};
    }
    if (hinweisGezeichnet) return {0.87, 1.22, 1.15, 20, 10};
    return {1.05, 1.5, 1.3, 20, 14};
}

// The names: the free direction text split at ";", else the destinations; places instead of stops when
// the timetable has several destinations, and a destination in the form of its predecessor replaces it or
// is left out.
std::vector<std::string> THStPlanZeichnung::ZielNamenFormat5Und6() const {
    // When a name cleans (at level 2) to the same text as the name before it, the raw one replaces
    // the earlier entry if it differs from its cleaned form and is dropped otherwise; exact
    // duplicates anywhere are dropped too. Only then are the names turned into head form with
    // symbols.
    const THaltestellenfahrplan& p = *Plan;
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    std::vector<std::string> namen;
    for (const std::string& name : ZielNamenRoh()) {
        const std::string bereinigt = HaltestellenNameBereinigen(name, 2);
        if (!namen.empty() && HaltestellenNameBereinigen(namen.back(), 2) == bereinigt) {
            if (name != bereinigt) namen.back() = name;
            continue;
        }
        if (std::find(namen.begin(), namen.end(), name) == namen.end()) namen.push_back(name);
    }
    for (std::string& name : namen)
        name = BahnSymboleEinfuegen(HStNameFurKopf(name, p.VMittel), f.SymboleInvers, f.Farbig, f.FarbSystem,
                                    Ausgabe);
    return namen;
}

std::vector<std::string> THStPlanZeichnung::ZielNamenRoh() const {
    const THaltestellenfahrplan& p = *Plan;
    std::vector<std::string> roh;
    if (!Daten.RiAngabeFrei.empty()) {
        std::size_t start = 0;
        // Splits at every ';' and keeps empty pieces: "A;;B" gives "A", "", "B" and "A;" gives
        // "A", "". find returning npos is capped at the size, so the last piece runs to the end
        // and start then passes the size, ending the loop.
        while (start <= Daten.RiAngabeFrei.size()) {
            const std::size_t ende = std::min(Daten.RiAngabeFrei.find(';', start), Daten.RiAngabeFrei.size());
            roh.push_back(Daten.RiAngabeFrei.substr(start, ende - start));
            start = ende + 1;
        }
        return roh;
    }
    // With only places wanted and more than one destination, a destination in another place is
    // replaced by that place's short name. Destinations in the stop's own place, or with no place
    // found, keep their cleaned stop name.
    const std::string eigenerOrt =
        Haltestellen ? OrtsnameKurz(Haltestellen->GetName(p.HStNummer)) : std::string();
    for (int i = 0; i < p.Ziele.Count(); ++i) {
        std::string name = HaltestellenNameBereinigen(
            Haltestellen ? Haltestellen->GetZielname(0, p.Ziele[i]) : std::string(), 1);
        if (Daten.NurOrteImKopf && p.Ziele.Count() > 1) {
            const std::string ort = OrtsnameKurz(name);
            if (!ort.empty() && ort != eigenerOrt) name = ort;
        }
        roh.push_back(name);
    }
    return roh;
}

void THStPlanZeichnung::ZieleFormat5Und6Zeichnen(bool hinweisGezeichnet) {
    const TRechteck& t = Titelblock;
    const std::vector<std::string> namen = ZielNamenFormat5Und6();
    TZielZeilenMasse m = ZielZeilenMasse(hinweisGezeichnet);
    const std::string trenner = " " + SonderzeichenText(254) + " ";
    Canvas.SetFont(Daten.Schriften.SchmaleSchriftart, fsBold, m.Groesse);
    std::vector<std::string> zeile1 = namen;
    std::vector<std::string> zeile2;
    // Everything is first tried on one line at the first size; if that is too wide, the smaller
    // size is set and the names are split, which also moves the single-line baseline, in case
    // everything fits on one line after all.
    if (Canvas.EnhTextWidth(Verbinden(zeile1, trenner)) > CmZuX(t.Breite)) {
        Canvas.SetFontSize(m.Kleiner);
        m.YEinzeln += 0.04;  // lowered: y grows downward
        ZielZeilenAufteilen(zeile1, zeile2, trenner);
    }
    const int x = XPosition(t.Links + 0.1);
    if (!zeile2.empty()) {
        // The first of two lines ends with a trailing separator to show that the list goes on; in
        // this case Textslot and the plan's ZielText are left as they were.
        Canvas.EnhTextOut(x, YPosition(t.Oben + m.Y1), Verbinden(zeile1, trenner) + trenner);
        Canvas.EnhTextOut(x, YPosition(t.Oben + m.Y2), Verbinden(zeile2, trenner));
    } else {
        // Only a single line is stored in Textslot and the plan, just as
        // AbfahrtenAbRichtungZeichnen stores its destinations.
        Textslot = Verbinden(zeile1, trenner);
        Plan->ZielText = Textslot;
        Canvas.EnhTextOut(x, YPosition(t.Oben + m.YEinzeln), Textslot);
    }
}

// Moves names from the end of the first line to the second until the first fits; when the second does
// not fit either, the first keeps what fits and drops names from its second place on; then the second
// line's first names move back while they fit.
void THStPlanZeichnung::ZielZeilenAufteilen(std::vector<std::string>& zeile1,
                                            std::vector<std::string>& zeile2, const std::string& trenner) {
    // Order is kept throughout; only names that cannot be placed are lost. Example: A, B, C, D too
    // wide moves D, then C, to line two. If line two then becomes too wide, C goes back to the end
    // of line one, and line one drops B, then the next name, and so on, until it fits.
    const int maxBreite = CmZuX(Titelblock.Breite);
    const auto breite = [this, &trenner](const std::vector<std::string>& zeile) {
        return Canvas.EnhTextWidth(Verbinden(zeile, trenner));
    };
    while (!zeile1.empty() && breite(zeile1) > maxBreite) {
        zeile2.insert(zeile2.begin(), zeile1.back());
        zeile1.pop_back();
        if (breite(zeile2) > maxBreite) {
            zeile1.push_back(zeile2.front());
            zeile2.erase(zeile2.begin());
            while (!zeile1.empty() && breite(zeile1) > maxBreite) {
                // Dropping from the second place keeps the first destination and the names nearest
                // the break; when line one has a single name left, or line two is empty, the first
                // name goes, so one name too wide for the block leaves line one empty.
                if (zeile1.size() > 1 && !zeile2.empty())
                    zeile1.erase(zeile1.begin() + 1);
                else
                    zeile1.erase(zeile1.begin());
            }
            break;
        }
    }
    // Refills line one from the front of line two while it still fits, so a line shortened or
    // emptied above takes names back; any names left over stay on line two.
    while (!zeile2.empty()) {
        std::vector<std::string> probe = zeile1;
        probe.push_back(zeile2.front());
        if (breite(probe) > maxBreite) break;
        zeile1 = std::move(probe);
        zeile2.erase(zeile2.begin());
    }
}

// ---- validity ----

// The validity as one text (einzeln), or as the period's name, the first and the last day.
struct THStPlanZeichnung::TGueltigkeitsText {
    // Text is drawn when Einzeln is set; Periode, Beginn and Ende are the separate lines used
    // otherwise.
    std::string Text;
    std::string Periode, Beginn, Ende;
    bool Einzeln = true;
};

THStPlanZeichnung::TGueltigkeitsText THStPlanZeichnung::GueltigkeitsText() const {
    const THaltestellenfahrplan& p = *Plan;
    TGueltigkeitsText g;
    switch (Daten.GZeitArt) {
        case THStPlanEinstellungen::GZeitAutomatischAb:
            // The automatic start shows the plan's from-date when it is positive, otherwise the
            // plan's raw validity text.
            g.Text = "Gültig ab " + (p.GultigVon > 0 ? DatumZuText(p.GultigVon) : p.Gultigkeit);
            return g;
        case THStPlanEinstellungen::GZeitVonBis: {
            const std::string von = DatumZuText(Daten.GZeitVonBisVon);
            const std::string bis = DatumZuText(Daten.GZeitVonBisBis);
            // Equal from and to dates give the single-day form "Gültig am".
            g.Text = von != bis ? "Gültig vom " + von + " bis " + bis : "Gültig am " + von;
            return g;
        }
        case THStPlanEinstellungen::GZeitAbDatum:
            g.Text = "Gültig ab " + DatumZuText(Daten.GZeitAb);
            return g;
        case THStPlanEinstellungen::GZeitFreierText:
            g.Text = Daten.GZeitFrei;
            return g;
        default:
            break;
    }
    // Any other mode takes the period's name from the plan's validity text, the start as in the
    // automatic case, and an end line only for a positive to-date.
    if (!p.Gultigkeit.empty()) g.Periode = FahrplanperiodeName(FahrplanperiodeArt(p.Gultigkeit));
    g.Beginn = p.GultigVon > 0 ? DatumZuText(p.GultigVon) : p.Gultigkeit;
    if (p.GultigBis > 0) g.Ende = "bis " + DatumZuText(p.GultigBis);
    g.Einzeln = false;
    if (IstLayout(Layout, {2, 3, 7})) {
        // These formats have room for one line only.
        g.Text = g.Periode.empty() ? std::string() : g.Periode + ": ";
        g.Text += g.Beginn;
        // The space is added only after a non-empty start, so "P: " plus "bis E" has no double
        // space, while start B and end E give "P: B bis E".
        if (!g.Ende.empty()) g.Text += (g.Beginn.empty() ? "" : " ") + g.Ende;
        g.Einzeln = true;
    }
    return g;
}

void THStPlanZeichnung::GultigkeitZeichnen() {
    // Frame only for formats 0, 1 and 4 and layouts outside the list.
    if (!IstLayout(Layout, {2, 3, 5, 6, 7})) RechteckRahmen(Gueltigkeitsblock);
    Canvas.Font().Color = clBlack;
    const TGueltigkeitsText g = GueltigkeitsText();
    if (g.Einzeln)
        GueltigkeitEinzelnZeichnen(g.Text);
    else
        GueltigkeitInZeilenZeichnen(g);
}

void THStPlanZeichnung::GueltigkeitEinzelnZeichnen(const std::string& text) {
    const TPlanAusdruckSchriftenEinstellungen& s = Daten.Schriften;
    const TRechteck& g = Gueltigkeitsblock;
    // Formats 5 and 6 wrap the text right-aligned from 1 cm below the top; formats 2 and 3 put it
    // right-aligned on the vehicle line's baseline; format 7 puts it small, 0.55 cm above the
    // bottom.
    if (Layout == 5 || Layout == 6) {
        Canvas.SetFont(s.SchmaleSchriftart, 0, 10);
        Canvas.DrawText(
            text,
            TRect{XPosition(g.Links), YPosition(g.Oben + 1.0), XPosition(g.Rechts()), YPosition(g.Unten())},
            DT_RIGHT | DT_WORDBREAK | DT_NOCLIP);
    } else if (Layout == 2 || Layout == 3) {
        Canvas.SetFont(s.StandardSchriftart, fsBold, 9);
        Canvas.TextOut(XPosition(g.Rechts() - 0.1) - Canvas.TextWidth(text),
                       YPosition(g.Oben + (Layout == 3 ? 2.6 : 2.8)), text);
    } else if (Layout == 7) {
        Canvas.SetFont(s.SchmaleSchriftart, 0, 8);
        Canvas.TextOut(XPosition(g.Links + 0.1), YPosition(g.Unten() - 0.55), text);
    } else {
        // Centred in the box, also vertically.
        Canvas.SetFont(s.StandardSchriftart, fsBold, 14);
        TRect r{XPosition(g.Links), YPosition(g.Oben), XPosition(g.Rechts()), YPosition(g.Unten())};
        TRect mass = r;
        Canvas.SetTextAlign(TA_TOP);
        // DT_CALCRECT only measures into the copy; the top is then moved down by half the free
        // height, e.g. a box 200 px high and text 60 px high starts 70 px lower.
        Canvas.DrawText(text, mass, DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
        const int hoehe = mass.Height();
        r.Top += (r.Height() - hoehe) / 2;
        Canvas.DrawText(text, r, DT_CENTER | DT_WORDBREAK | DT_NOCLIP);
        // DrawText is used with top alignment, and baseline alignment is restored because the rest
        // of the drawing places text by its baseline.
        Canvas.SetTextAlign(TA_BASELINE);
    }
}

// The period's name at the top, first and last day under the middle, right-aligned.
void THStPlanZeichnung::GueltigkeitInZeilenZeichnen(const TGueltigkeitsText& gueltigkeit) {
    const TPlanAusdruckSchriftenEinstellungen& s = Daten.Schriften;
    const TRechteck& g = Gueltigkeitsblock;
    const std::string& periode = gueltigkeit.Periode;
    const bool mitPeriode = !periode.empty();
    const bool schmal = Layout == 5 || Layout == 6;
    // The narrow formats run flush to the right edge; the others stay 0.1 cm inside it.
    const int rechts = schmal ? XPosition(g.Rechts()) : XPosition(g.Rechts() - 0.1);
    const auto rechtsbundig = [this, rechts](int y, const std::string& t) {
        Canvas.TextOut(rechts - Canvas.TextWidth(t), y, t);
    };
    const std::string& schrift = schmal ? s.SchmaleSchriftart : s.StandardSchriftart;
    const TFontStyles stil = schmal ? 0 : fsBold;
    Canvas.SetFont(schrift, stil, schmal ? 8 : 9);
    if (mitPeriode) {
        Canvas.SetTextAlign(TA_TOP);
        // The period is top-aligned: in the narrow formats one text height below 0.05 cm above the
        // top, otherwise 0.6 cm below the top.
        const int y =
            schmal ? YPosition(g.Oben - 0.05) + Canvas.TextHeight(periode) : YPosition(g.Oben + 0.6);
        rechtsbundig(y, periode);
        Canvas.SetTextAlign(TA_BASELINE);
    }
    Canvas.SetFont(schrift, stil, schmal ? 9 : 11);
    // Start and end sit under the middle of the block, moved down when a period is shown (0.1 cm
    // narrow, 0.5 cm otherwise); the end follows 0.45 cm lower, drawn even when it is empty.
    const double mitte = g.Oben + g.Hoehe / 2 + (mitPeriode ? (schmal ? 0.1 : 0.5) : 0);
    rechtsbundig(YPosition(mitte), gueltigkeit.Beginn);
    rechtsbundig(YPosition(mitte + 0.45), gueltigkeit.Ende);
}

// ---- pictures and symbols ----

void THStPlanZeichnung::BildInBox(const std::string& ressource, const TRechteck& r, double innen,
                                  bool ganzeBreite) {
    // A null or zero-sized picture is skipped, which also keeps the division by the width below
    // from being zero.
    const QImage bild = LogoRessourceLaden(ressource);
    if (bild.isNull() || bild.width() == 0 || bild.height() == 0) return;
    // Fits the picture to the box width, inset by innen on both sides unless the full width is
    // wanted, keeps its aspect ratio and centres it vertically; a tall picture can reach beyond
    // the box. Example: box 4 cm, inset 0.08 gives 3.84 cm width, and a 200×100 image is 1.92 cm
    // high with its top 0.96 cm above the box middle.
    const double links = r.Links + (ganzeBreite ? 0 : innen);
    const double breite = r.Breite - (ganzeBreite ? 0 : 2 * innen);
    const double hoehe = breite * bild.height() / bild.width();
    const double oben = r.Oben + r.Hoehe / 2 - hoehe / 2;
    Canvas.StretchDraw(
        TRect{XPosition(links), YPosition(oben), XPosition(links + breite), YPosition(oben + hoehe)}, bild);
}

void THStPlanZeichnung::WLANSymbolZeichnen() {
    // A box with no width means the layout has no place for the feature logo.
    if (Merkmallogoblock.Breite <= 0) return;
    BildInBox(Daten.Farben.Farbig ? "WLAN128FARBIG" : "WLAN128", Merkmallogoblock, 0.08, false);
}

void THStPlanZeichnung::VULogosZeichnen() {
    // Corner pictures belong to format 7 only and are left off the pre-printed form.
    if (Layout != 7 || Daten.AufVordruck) return;
    if (EckbildOben.Breite > 0 && !LogoRessourceLaden("WKJOBENRECHTSFARBIG").isNull()) {
        BildInBox("WKJOBENRECHTSFARBIG", EckbildOben, 0, true);
        // The flag is set only when the upper picture loads. SymbolZeichnen reads it to leave out
        // the large mode symbol, so it only takes effect when this runs first; nothing here resets
        // it.
        VULogoOben = true;
    }
    // The lower picture is not checked first; BildInBox returns when it fails to load.
    if (EckbildUnten.Breite > 0) BildInBox("WKJUNTENFARBIG", EckbildUnten, 0, true);
}

void THStPlanZeichnung::SymbolZeichnen() {
    const THaltestellenfahrplan& p = *Plan;
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    const TRechteck& y = Kopfrest;
    // Format 3 draws the mode symbol right-aligned on the big number's baseline, then a 0.1 cm bar
    // from the line block's left edge to the block's right edge, in the overlaid line colour for
    // colour printing and black otherwise.
    if (Layout == 3) {
        if (f.VMSymbole) {
            Canvas.SetFont(Daten.Schriften.GrosseSchriftart, 0, 50);
            const std::string symbol =
                VerkehrsmittelSymbolText(p.VMittel, f.SymboleInvers, f.Farbig, f.FarbSystem, Ausgabe);
            Canvas.EnhTextOut(XPosition(y.Rechts()) - Canvas.EnhTextWidth(symbol), YPosition(y.Oben + 1.75),
                              symbol);
        }
        const TFarbe farbe =
            f.Farbig
                ? FarbeUeberlagern(Hintergrundfarbe, LinienSchriftfarbeSchema(p.Linie, f.FarbSystem, Ausgabe))
                : clBlack;
        Canvas.Brush().Color = farbe;
        Canvas.Brush().Style = bsSolid;
        Canvas.FillRect(TRect{XPosition(Linienblock.Links), YPosition(y.Oben + 2.0), XPosition(y.Rechts()),
                              YPosition(y.Oben + 2.1)});
        // The brush is restored to the background colour so later fills and text are not affected.
        Canvas.Brush().Style = bsClear;
        Canvas.Brush().Color = Hintergrundfarbe;
    } else if (Layout == 7 && !VULogoOben && !Daten.AufVordruck && f.VMSymbole) {
        const std::string symbol = VerkehrsmittelSymbolText(p.VMittel, false, false, f.FarbSystem, Ausgabe);
        const TFarbe vorher = Canvas.Font().Color;
        Canvas.Font().Color = FarbeUeberlagern(
            Hintergrundfarbe, FarbTabellen ? FarbTabellen->FarbeOderStandard(f.Farbig ? 520 : 525,
                                                                             f.FarbSystem, clBlack, Ausgabe)
                                           : clBlack);
        Canvas.SetFontSize(132);
        const int breite = Canvas.EnhTextWidth(symbol);
        Canvas.EnhTextOut(XPosition(y.Links) + CmZuX(y.Breite) / 2 - breite / 2, YPosition(y.Unten() - 0.3),
                          symbol);
        Canvas.Font().Color = vorher;
    }
}

void THStPlanZeichnung::NachtBusNetzplanZeichnen(const TRechteck& r) {
    try {
        // Without the net plan file list, or without a file for this line and direction, nothing
        // is drawn.
        if (!HStPlanNachtBusNetzDateien) return;
        const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
        const std::string name = HStPlanNachtBusNetzDateien->NetzplanDatei(Plan->LinieMitRichtung, f.Farbig,
                                                                           Ausgabe, f.FarbSystem);
        if (name.empty()) return;
        // Pictures are read from the program directory plus the data path from the extended
        // settings, or "DATA\" when those settings are missing.
        const std::string ordner =
            ProgrammVerzeichnis +
            (ErweiterteEinstellungen ? ErweiterteEinstellungen->DATPath : std::string("DATA\\"));
        const QImage bild = NachtBusBildLaden(ordner, name);
        if (bild.isNull() || bild.width() == 0 || bild.height() == 0) return;
        const int links = XPosition(r.Links), oben = YPosition(r.Oben);
        // The picture is stretched to the whole rectangle without keeping its aspect ratio; the
        // right edge is taken one pixel further.
        const int rechts = XPosition(r.Rechts()) + 1, unten = YPosition(r.Unten());
        // Source copy mode is set only for this picture and the previous mode is put back, so
        // later drawing keeps its mode; the frame is drawn last so it lies on top of the picture.
        const int modus = Canvas.CopyMode();
        Canvas.SetCopyMode(cmSrcCopy);
        Canvas.StretchDraw(TRect{links, oben, rechts, unten}, bild);
        Canvas.SetCopyMode(modus);
        RechteckRahmen(r);
    } catch (const std::exception& e) {
        MyMessageDlg(
            "Beim Zeichnen des NachtBus-Netzplans ist folgender Fehler aufgetreten:\r\r" +
                std::string(e.what()) + "\r\r" +
                "Wenn dieser Fehler öfter auftritt, sollten Sie die Anzeige des NachtBus-Netzplans in "
                "den Einstellungen für Haltestellenfahrpläne ausschalten.",
            mdFehler, Knopf(mbOK), 0);
    }
}
