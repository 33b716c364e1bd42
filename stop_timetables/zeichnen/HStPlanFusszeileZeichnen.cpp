// The edges of a stop-timetable sheet: the footer with the stop's identity and the dates, the logo strip
// with the logos and imprint lines, and the reading guide of the regional format.
#include <QtGui/QImage>
#include <string>
#include <vector>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/LogoRessourcen.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/system/Text1252.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/DatumZeit.h"
#include "settings/ablage/Hersteller.h"
#include "settings/ablage/ProgrammName.h"
#include "settings/ablage/Webadressen.h"
#include "settings/programm/Fahrplanstand.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "stop_timetables/zeichnen/HStPlanKopfNamen.h"
#include "stop_timetables/zeichnen/HStPlanZeichnung.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/grund/LinienName.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/linien/Betreiber.h"
#include "timetable/tarif/TarifInfoLinienMerkmale.h"

namespace {

// Built once during static initialisation and shared by the footer and the legend credit.
const std::string ProgrammName = ProgrammNameMitVersion();
constexpr const char* OhneGewaehrText = "Angaben ohne Gewähr";

// Gives the last two decimal digits of a non-negative number with a leading zero: 7 gives "07" and
// 123 gives "23".
std::string Zweistellig(int n) {
    return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

// "dd.mm.yy hh:mm".
std::string KurzDatumZeit(TDateTime wert) {
    // The variables start at zero so every field has a value before the two split calls fill them.
    int jahr = 0, monat = 0, tag = 0, stunde = 0, minute = 0, sekunde = 0, milli = 0;
    DatumZerlegen(wert, jahr, monat, tag);
    ZeitZerlegen(wert, stunde, minute, sekunde, milli);
    // Only the last two digits of the year are used, because the footer has limited room.
    return Zweistellig(tag) + "." + Zweistellig(monat) + "." + Zweistellig(jahr % 100) + " " +
           Zweistellig(stunde) + ":" + Zweistellig(minute);
}

// The age of the data, "00.00.00 00:00" when the store's index file is missing.
std::string DatenDatumText() {
    // A non-positive value counts as "no data date" and produces the all-zero placeholder of the
    // same length.
    const TDateTime datum = FahrplanDatenDatum();
    return datum > 0 ? KurzDatumZeit(datum) : std::string("00.00.00 00:00");
}

}  // namespace

// ---- footer ----

std::string THStPlanZeichnung::FusszeilenName(bool mitSymbolen, bool langname) {
    // A true langname asks the store for the long name with 0 as its first argument; otherwise the
    // plain name is used. Without a store the name stays empty, but it still passes through the
    // header rule for the transport mode.
    const THaltestellenfahrplan& p = *Plan;
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    std::string name;
    if (Haltestellen)
        name = langname ? Haltestellen->GetLangname(0, p.HStNummer) : Haltestellen->GetName(p.HStNummer);
    name = HStNameFurKopf(name, p.VMittel);
    // The rail symbols are inserted only on request and follow the inverse, colour and
    // colour-system settings of the current output.
    if (mitSymbolen) name = BahnSymboleEinfuegen(name, f.SymboleInvers, f.Farbig, f.FarbSystem, Ausgabe);
    return name;
}

// A non-empty ID from the store wins. Otherwise the stop number is padded to four digits after
// "N": 42 gives "N0042", and 12345 stays "N12345".
std::string THStPlanZeichnung::StandortKennung() const {
    const THaltestellenfahrplan& p = *Plan;
    const std::string id = Haltestellen ? Haltestellen->GetHStID(p.HStNummer) : std::string();
    if (!id.empty()) return id;
    std::string nummer = std::to_string(p.HStNummer);
    if (nummer.size() < 4) nummer.insert(0, 4 - nummer.size(), '0');
    return "N" + nummer;
}

void THStPlanZeichnung::FusszeileZeichnen() {
    const THaltestellenfahrplan& p = *Plan;
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    const TPlanAusdruckSchriftenEinstellungen& s = Daten.Schriften;
    const TRechteck& r = Fusszeile;
    Canvas.Font().Color = clBlack;

    // Layout 7 draws one large line of text, optionally on a tinted band. Bit 2 of the stop flags
    // appends a marker character.
    if (Layout == 7) {
        if (!Daten.AufVordruck && f.Hervorhebungen) {
            // The band is skipped on pre-printed forms and when highlights are off. Without a
            // colour table it falls back to white.
            const TFarbe farbe = FarbTabellen ? FarbTabellen->FarbeOderStandard(
                                                    f.Farbig ? 521 : 526, f.FarbSystem, clWhite, Ausgabe)
                                              : clWhite;
            Canvas.Brush().Color = FarbeUeberlagern(Hintergrundfarbe, farbe);
            Canvas.Brush().Style = bsSolid;
            Canvas.FillRect(
                TRect{XPosition(r.Links), YPosition(r.Oben), XPosition(r.Rechts()), YPosition(r.Unten())});
            Canvas.Brush().Style = bsClear;
            // The brush is reset to clear style with the background colour, so later text in this
            // sheet is not drawn on a filled box.
            Canvas.Brush().Color = Hintergrundfarbe;
        }
        Canvas.SetFont(s.SchmaleSchriftart, 0, 26);
        std::string text = "Standort:  #BBB" + FusszeilenName(true, true);
        if (p.HStFlags & 2) text += " \xD7";
        // The baseline sits at 75% of the footer's height.
        Canvas.EnhTextOut(XPosition(r.Links + 0.1), YPosition(r.Oben + 0.75 * r.Hoehe), text);
        return;
    }
    // Layout 1 centres "Abfahrten ab" and the name together. The total width adds the plain prefix
    // width to the enhanced name width, because the two parts are drawn separately. For example,
    // an 800 px footer with 500 px of text starts the text 150 px in.
    if (Layout == 1) {
        Canvas.SetFont(s.StandardSchriftart, 0, 14);
        const std::string vorsatz = "Abfahrten ab  ";
        std::string name = FusszeilenName(true, true);
        if (p.HStFlags & 2) name += " \xD7";
        const int breite = Canvas.TextWidth(vorsatz) + Canvas.EnhTextWidth(name);
        const int x = XPosition(r.Links) + (CmZuX(r.Breite) - breite) / 2;
        const int y = YPosition(r.Unten() - 0.15);
        Canvas.TextOut(x, y, vorsatz);
        Canvas.EnhTextOut(x + Canvas.TextWidth(vorsatz), y, name);
        return;
    }

    std::string name = FusszeilenName(true, false);
    if (p.HStFlags & 2) name = "\xD7 " + name;
    // The letter symbol appears only for a stop point from A to Z; any other value adds nothing.
    const std::string buchstabe =
        p.Haltepunkt >= 'A' && p.Haltepunkt <= 'Z' ? " " + BuchstabeSymbolText(p.Haltepunkt) : std::string();
    const std::string niederflur = (p.HStFlags & 32) ? " " + SonderzeichenText(91) : std::string();
    const std::string richtung = LinienRichtung(p.LinieMitRichtung);
    // An empty direction or "H" gives "Ri1"; every other direction gives "Ri2".
    const std::string tag = richtung.empty() || richtung == "H" ? "Ri1" : "Ri2";
    const std::string jetzt = KurzDatumZeit(JetztDatumZeit());

    // Layouts 5 and 6 use one 9 pt line: the identity block a on the right, the dates block b on
    // the left, and the program name and notice in between.
    if (Layout == 5 || Layout == 6) {
        Canvas.SetFont(s.SchmaleSchriftart, 0, 9);
        const int y = YPosition(r.Oben + 0.295);
        const std::string a = name + buchstabe + niederflur + " \xB7 " + tag + " \xB7 " + StandortKennung();
        // On the misprinted pre-printed form only the identity block and the validity are drawn,
        // left-aligned, with no dates, program name or notice.
        if (Daten.AufVordruck && Daten.Fehldruck2022) {
            Canvas.EnhTextOut(XPosition(r.Links), y, a + " \xB7 " + p.Gultigkeit);
            return;
        }
        const int bBreite = Canvas.EnhTextWidth(a);
        Canvas.EnhTextOut(XPosition(r.Rechts()) - bBreite, y, a);
        const std::string b = DatenDatumText() + " \xB7 " + jetzt + " \xB7 " + p.Gultigkeit;
        Canvas.EnhTextOut(XPosition(r.Links), y, b);
        // aCm holds the width of b and bCm the width of a. With d as a third of all four widths,
        // the three gaps between the four texts each come out as (footer width − total width) / 3.
        // For example, a width of 18 cm and texts totalling 14 cm give gaps of about 1.33 cm.
        const double aCm = XZuCm(Canvas.EnhTextWidth(b));
        const double bCm = XZuCm(bBreite);
        const double v = XZuCm(Canvas.TextWidth(ProgrammName));
        const double g = XZuCm(Canvas.TextWidth(OhneGewaehrText));
        const double d = (aCm + bCm + v + g) / 3;
        Canvas.TextOut(XPosition(r.Links + r.Breite / 3 + aCm - d), y, ProgrammName);
        Canvas.TextOut(XPosition(r.Rechts() - r.Breite / 3 + d - bCm) - Canvas.TextWidth(OhneGewaehrText), y,
                       OhneGewaehrText);
        return;
    }

    // Formats 0, 2, 3 and 4.
    RechteckRahmen(r);
    // Formats 0, 2, 3 and 4: the stop name is cut so that it, the letter, the low-floor symbol and
    // the direction tag fit within the box minus 0.1 cm and 1 px. The tag is right-aligned on the
    // same line.
    Canvas.SetFont(s.StandardSchriftart, 0, 9);
    const int platz = CmZuX(r.Breite - 0.1) - Canvas.EnhTextWidth(buchstabe) -
                      Canvas.EnhTextWidth(niederflur) - Canvas.TextWidth(tag) - 1;
    name = Canvas.TruncateEnhText(name, platz, false);
    Canvas.EnhTextOut(XPosition(r.Links + 0.1), YPosition(r.Oben + 0.34), name + buchstabe + niederflur);
    Canvas.TextOut(XPosition(r.Rechts() - 0.1) - Canvas.TextWidth(tag), YPosition(r.Oben + 0.34), tag);
    Canvas.TextOut(XPosition(r.Links + 0.1), YPosition(r.Oben + 0.64), StandortKennung());
    Canvas.SetFont(s.StandardSchriftart, 0, 7);
    const std::string daten = DatenDatumText() + " / " + jetzt;
    Canvas.TextOut(XPosition(r.Rechts() - 0.1) - Canvas.TextWidth(daten), YPosition(r.Oben + 0.64), daten);
    Canvas.TextOut(XPosition(r.Links + 0.1), YPosition(r.Oben + 0.9), OhneGewaehrText);
    const std::string fpl = "Fpl. " + p.Gultigkeit;
    Canvas.TextOut(XPosition(r.Rechts() - 0.1) - Canvas.TextWidth(fpl), YPosition(r.Oben + 0.9), fpl);
}

// ---- logos and imprint lines ----

int THStPlanZeichnung::LogoZeichnen(int x, int y, bool infoLogo, bool farbig, const std::string& name,
                                    int anker) {
    // An empty resource name draws nothing and returns width 0. A named resource that cannot be
    // loaded is reported and also gives 0, so callers reserve no room for it.
    const std::string ressource = LogoRessourcenName(name, farbig);
    if (ressource.empty()) return 0;
    const QImage bild = LogoRessourceLaden(ressource);
    if (bild.isNull() || bild.width() == 0 || bild.height() == 0) {
        MyMessageDlg("Die Ressource " + ressource + " ist nicht in der Programmdatei enthalten.", mdFehler,
                     Knopf(mbOK), 0);
        return 0;
    }
    const double hoeheCm = infoLogo ? 0.95 : 0.8;
    // The width keeps the image's aspect ratio at a height of 0.8 cm, or 0.95 cm for the info
    // logo. A 400 × 200 image at 0.8 cm becomes 1.6 cm wide, plus 1 px.
    const int w = CmZuX(bild.width() * hoeheCm / bild.height()) + 1;
    const int h = CmZuY(hoeheCm);
    int links = x, oben = y;
    // By default (x, y) is the top-left corner. Anchor 2 ends the logo at x, 6 centres it on x, 8
    // and 24 put its bottom just above y, 10 and 26 combine right and bottom, and 14 and 30
    // combine centre and bottom.
    switch (anker) {
        case 2:
            links = x - w;
            break;
        case 6:
            links = x - w / 2;
            break;
        case 8:
        case 24:
            oben = y - h - 1;
            break;
        case 10:
        case 26:
            links = x - w;
            oben = y - h - 1;
            break;
        case 14:
        case 30:
            links = x - w / 2;
            oben = y - h - 1;
            break;
        default:
            break;
    }
    // The copy mode is saved and restored, so only the logo is drawn as a plain source copy.
    const int modus = Canvas.CopyMode();
    Canvas.SetCopyMode(cmSrcCopy);
    Canvas.StretchDrawDIB(TRect{links, oben, links + w, oben + h}, bild);
    Canvas.SetCopyMode(modus);
    // The returned pixel width lets callers place text and further logos next to the logo.
    return w;
}

void THStPlanZeichnung::ImpressumZeilen(std::string& z1, std::string& z2, std::string& z3, std::string& z4,
                                        std::string& links, std::string& rechts, std::string& info) const {
    const THaltestellenfahrplan& p = *Plan;
    // The per-line table is consulted only when it is enabled and loaded. A matching row replaces
    // all three logos and the first two lines and blanks the third and fourth.
    const THStPlanVULinie* zeile =
        Daten.VULinVerwenden && HStPlanVULinien ? HStPlanVULinien->ZeileZurLinie(p.Linie) : nullptr;
    if (zeile) {
        links = zeile->LOGOLINKS;
        rechts = zeile->LOGORECHTS;
        info = zeile->LOGOINFO;
        z1 = zeile->TEXTOBEN;
        z2 = zeile->TEXTUNTEN;
        z3.clear();
        z4.clear();
        return;
    }
    links = Daten.LogoLinks;
    rechts = Daten.LogoRechts;
    info = Daten.LogoInfo;
    // A default-constructed settings object supplies the standard texts. First and second lines
    // still equal to those defaults are blanked, while the third and fourth are used as they are.
    const THStPlanEinstellungen standard;
    z1 = Daten.Fusszeile1 == standard.Fusszeile1 ? std::string() : Daten.Fusszeile1;
    z2 = Daten.Fusszeile2 == standard.Fusszeile2 ? std::string() : Daten.Fusszeile2;
    z3 = Daten.Fusszeile3;
    z4 = Daten.Fusszeile4;
}

void THStPlanZeichnung::ZweiZeilenZentriert(const std::string& z1, const std::string& z2, int links,
                                            int breite) {
    const TRechteck& s = Logoleiste;
    Canvas.SetFont(Daten.Schriften.StandardSchriftart, 0, 12);
    // The first line shrinks by 1 pt from 12 pt until it fits or reaches 3 pt.
    double groesse = 12;
    while (groesse > 3 && Canvas.EnhTextWidth(z1) > breite) {
        groesse -= 1;
        Canvas.SetFontSize(groesse);
    }
    // Each line is centred in the span from links to links + breite. A line still too wide at 3 pt
    // gets a negative offset and starts left of the span.
    Canvas.EnhTextOut(links + (breite - Canvas.EnhTextWidth(z1)) / 2, YPosition(s.Oben + 0.375), z1);
    // The second line starts one point below the first line's final size when that size is 8 pt or
    // more, and it shrinks further only if it does not fit.
    if (groesse >= 8) groesse -= 1;
    Canvas.SetFontSize(groesse);
    while (groesse > 3 && Canvas.EnhTextWidth(z2) > breite) {
        groesse -= 1;
        Canvas.SetFontSize(groesse);
    }
    Canvas.EnhTextOut(links + (breite - Canvas.EnhTextWidth(z2)) / 2, YPosition(s.Oben + 0.8), z2);
}

void THStPlanZeichnung::LogosZeichnen() {
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    const TRechteck& s = Logoleiste;
    std::string z1, z2, z3, z4, links, rechts, info;
    ImpressumZeilen(z1, z2, z3, z4, links, rechts, info);
    Canvas.Font().Color = clBlack;
    if (Layout == 7) {
        ImpressumFormat7Zeichnen({z1, z2, z3, z4});
        return;
    }
    if (Layout == 5 || Layout == 6) {
        LogoleisteFormat5Und6Zeichnen(z1, z2, links, rechts, info);
        return;
    }

    // Formats 0 to 4 (and unknown codes as format 1).
    RechteckRahmen(s);
    // Format 1 keeps the plain frame; the other formats also get the lines drawn with
    // RechteckLinien.
    if (Layout != 1) RechteckLinien(s, SeiteLinks, PS_ENDCAP_SQUARE);
    const int lw = LogoZeichnen(XPosition(s.Links + 0.1), YPosition(s.Oben + 0.1), false, f.Farbig, links, 0);
    const int rw =
        LogoZeichnen(XPosition(s.Rechts() - 0.1), YPosition(s.Oben + 0.1), false, f.Farbig, rechts, 2);
    // The imprint lines are centred in whatever width the two logos leave; a missing logo gives
    // its side back.
    const int t = CmZuX(s.Breite) - lw - rw;
    ZweiZeilenZentriert(z1, z2, XPosition(s.Links) + lw, t);
    if (Layout != 1) MerkmalSymboleZeichnen(z1, z2);
}

// Format 7: the imprint lines (the third and fourth when given) right-aligned above the bottom.
void THStPlanZeichnung::ImpressumFormat7Zeichnen(const std::vector<std::string>& impressum) {
    const TRechteck& s = Logoleiste;
    Canvas.SetFont(Daten.Schriften.SchmaleSchriftart, 0, 8);
    // The first two lines are always kept, even when empty. The third and fourth are added only
    // when non-empty.
    std::vector<std::string> zeilen{impressum[0], impressum[1]};
    for (std::size_t i = 2; i < impressum.size(); ++i)
        if (!impressum[i].empty()) zeilen.push_back(impressum[i]);
    // The stack is placed so its bottom ends 0.2 cm above the strip's bottom edge: four lines
    // start 0.2 + 1.4 cm above it, 0.35 cm apart.
    double y = s.Unten() - 0.2 - 0.35 * static_cast<double>(zeilen.size());
    for (const std::string& zeile : zeilen) {
        Canvas.EnhTextOut(XPosition(s.Rechts() - 0.1) - Canvas.EnhTextWidth(zeile), YPosition(y), zeile);
        y += 0.35;
    }
}

// Formats 5 and 6: lines above and below (the misprinted form of 2022 has its own lower one), the left
// logo, the right and the info logo (on the pre-printed form their room only), and the two imprint lines
// between them, made smaller until they fit.
void THStPlanZeichnung::LogoleisteFormat5Und6Zeichnen(const std::string& z1, const std::string& z2,
                                                      const std::string& links, const std::string& rechts,
                                                      const std::string& info) {
    const TRechteck& s = Logoleiste;
    Canvas.SetPenWidth(-3);
    Canvas.GridPen().SetColor(clBlack);
    Canvas.GridPen().SetWidth(Canvas.PenWidth());
    Canvas.GridPen().EndCap = PS_ENDCAP_FLAT;
    // On the misprinted pre-printed form only the top line is drawn.
    const bool nurOben = Daten.AufVordruck && Daten.Fehldruck2022;
    Canvas.GridLine(XPosition(s.Links), YPosition(s.Oben), XPosition(s.Rechts()), YPosition(s.Oben));
    if (!nurOben)
        Canvas.GridLine(XPosition(s.Links), YPosition(s.Unten()), XPosition(s.Rechts()),
                        YPosition(s.Unten()));
    // Logos are coloured only when colour is on and the sheet is not printed on a pre-printed
    // form.
    const bool farbig = Daten.Farben.Farbig && !Daten.AufVordruck;
    const double lw =
        XZuCm(LogoZeichnen(XPosition(s.Links), YPosition(s.Oben + 0.1), false, farbig, links, 0));
    const bool infoBenannt = !LogoRessourcenName(info, false).empty();
    double r = 0, e = 0;
    // On the pre-printed form no right or info logo is drawn. Fixed widths of 3.2 cm, and 5.4 cm
    // when an info logo is named, are reserved instead.
    if (Daten.AufVordruck) {
        r = 3.2;
        e = infoBenannt ? 5.4 : 0;
    } else {
        r = XZuCm(LogoZeichnen(XPosition(s.Rechts()), YPosition(s.Oben + 0.1), false, farbig, rechts, 2));
        if (infoBenannt)
            e = XZuCm(LogoZeichnen(XPosition(s.Rechts() - 0.9 - r), YPosition(s.Oben + 0.02), true, farbig,
                                   info, 2)) +
                0.9;
    }
    // The text width is the strip minus the left logo, a 0.6 cm gap, a 0.25 cm margin, the info
    // logo and the right logo. The text starts 0.6 cm after the left logo.
    const int t = CmZuX(s.Breite - 0.6 - lw - 0.25 - e - r);
    const int x = XPosition(s.Links + lw + 0.6);
    // Sizes shrink by 2.5% per step from 11.7 pt, so a first line that fits at once stays at 11.7
    // pt.
    double groesse = 12 * 0.975;
    Canvas.SetFont(Daten.Schriften.SchmaleSchriftart, 0, groesse);
    while (groesse > 3 && Canvas.EnhTextWidth(z1) > t) {
        groesse *= 0.975;
        Canvas.SetFontSize(groesse);
    }
    Canvas.EnhTextOut(x, YPosition(s.Oben + 0.375), z1);
    if (groesse >= 8) groesse -= 1;
    // The second line always shrinks at least once: if the first line stays at 11.7 pt, the second
    // line is at most 10.7 × 0.975, about 10.43 pt.
    do {
        groesse *= 0.975;
        Canvas.SetFontSize(groesse);
    } while (groesse > 3 && Canvas.EnhTextWidth(z2) > t);
    Canvas.EnhTextOut(x, YPosition(s.Oben + 0.8), z2);
}

// Formats 0, 2, 3 and 4: the line's feature symbols at the foot of the legend, and the program's name
// and address unless the imprint names the product already (then the symbols stand on the left).
void THStPlanZeichnung::MerkmalSymboleZeichnen(const std::string& z1, const std::string& z2) {
    const THaltestellenfahrplan& p = *Plan;
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    const TPlanAusdruckSchriftenEinstellungen& sch = Daten.Schriften;
    std::string symbole;
    // Each of the line's two features adds a symbol, using the colour variant when colour printing
    // is on.
    if (LinienMerkmale && LinienMerkmale->HatMerkmal(p.Linie, 1))
        symbole += SonderzeichenText(f.Farbig ? 491 : 91) + " ";
    if (LinienMerkmale && LinienMerkmale->HatMerkmal(p.Linie, 4))
        symbole += SonderzeichenText(f.Farbig ? 490 : 90) + " ";
    // Trimming removes the separating space left after the last symbol.
    symbole = Getrimmt(symbole);
    const TRechteck& l = Legende;
    // The product check ignores letter case and looks at both imprint lines.
    const bool produkt = AnsiGrossbuchstaben(z1).find("QUORADA") != std::string::npos ||
                         AnsiGrossbuchstaben(z2).find("QUORADA") != std::string::npos;
    Canvas.SetFont(sch.StandardSchriftart, 0, 20);
    // When the imprint already names the product, the symbols go to the left and the credit lines
    // are left out.
    if (produkt) {
        Canvas.EnhTextOut(XPosition(l.Links + 0.1), YPosition(l.Unten() - 0.1), symbole);
        return;
    }
    // Otherwise the symbols are right-aligned, and the credit and web address take the left foot
    // of the legend.
    Canvas.EnhTextOut(XPosition(l.Rechts() - 0.1) - Canvas.EnhTextWidth(symbole), YPosition(l.Unten() - 0.1),
                      symbole);
    Canvas.SetFont(sch.StandardSchriftart, 0, 8);
    Canvas.TextOut(XPosition(l.Links + 0.05), YPosition(l.Unten() - 0.4),
                   std::string("Erstellt mit ") + ProgrammName);
    Canvas.TextOut(XPosition(l.Links + 0.05), YPosition(l.Unten() - 0.1), ProduktWebAdresse);
}

// ---- reading guide ----

void THStPlanZeichnung::KurzAnleitungZeichnen() {
    const TPlanAusdruckSchriftenEinstellungen& sch = Daten.Schriften;
    const TRechteck& g = Anleitungsbox;
    // The frame's pen is 0.04 cm wide. Rounded corners have a 0.3 cm radius, drawn with a clear
    // brush so the box is not filled.
    Canvas.SetPenWidth(CmZuY(0.04));
    if (Daten.Farben.RundeEcken) {
        Canvas.Brush().Style = bsClear;
        Canvas.RoundRect(XPosition(g.Links), YPosition(g.Oben), XPosition(g.Rechts()), YPosition(g.Unten()),
                         CmZuX(0.3), CmZuY(0.3));
    } else {
        RechteckRahmen(g);
    }
    Canvas.Font().Color = clBlack;
    // Positions are given in centimetres from the guide box's top-left corner.
    const auto text = [this, &g](double x, double y, const std::string& t) {
        Canvas.EnhTextOut(XPosition(g.Links + x), YPosition(g.Oben + y), t);
    };
    Canvas.SetFont(sch.StandardSchriftart, 0, 11);
    text(0.2, 0.5, "So lesen Sie unseren");
    Canvas.SetFontSize(14);
    text(1.3, 1.18, "#BBBRegionalfahrplan:#bbb");
    // Verdana gets 10 pt and every other font 11 pt.
    Canvas.SetFontSize(sch.StandardSchriftart == "Verdana" ? 10 : 11);
    // Lines within a paragraph step 0.42 cm, and larger steps separate the paragraphs.
    double y = 1.923;
    text(1.0, y, "Wählen Sie Ihr #BBBFahrziel#bbb in der");
    text(1.0, y += 0.42, "Liste der Haltestellen und merken");
    text(1.0, y += 0.42, "Sie sich den Buchstaben.");
    text(1.0, y += 0.799, "Suchen Sie eine #BBBAbfahrtszeit#bbb,");
    text(1.0, y += 0.42, "hinter der dieser Buchstabe");
    text(1.0, y += 0.42, "aufgeführt ist.");
    text(0.2, y += 0.78, "Diese Fahrt wird Sie ans Ziel bringen!");
    text(0.2, y += 0.63, "Achten Sie auch auf Fußnoten und");
    text(0.2, y += 0.42, "Hinweise zu einigen Fahrten.");
    // The step numbers come last, in bold 14 pt at fixed heights beside the first two paragraphs.
    Canvas.SetFont(sch.StandardSchriftart, fsBold, 14);
    text(0.2, 2.0, "1.");
    text(0.2, 3.639, "2.");
}
