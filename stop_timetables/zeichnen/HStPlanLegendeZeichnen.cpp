// The legend of a stop-timetable sheet: the route letters, the footnotes, the hints and notices and the
// user's hint text - separate blocks with separator lines in formats 0 to 4, one flowing block beside the
// QR code in formats 5 to 7 - and the QR code, whose text stays on the timetable for the screen view.
#include <algorithm>
#include <cstdio>
#include <string>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/druck/QRCode.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/DatumZeit.h"
#include "stop_timetables/modell/HStPlanTexte.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "stop_timetables/zeichnen/HStPlanZeichnung.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/Typografie.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// Between the parts of the flowing legend: two no-break spaces, a middle dot and two blanks.
constexpr const char* LegendenTrenner = "\xA0\xA0\xB7  ";
// Joins a marker to its explanation in the flowing legend: footnote marks, the on-demand entry and
// the attribute-line markers.
constexpr char GeschuetztesLeerzeichen = '\xA0';

// The %s is filled by Ersetzen with the vehicle word, not by a printf-style call, so only its
// first occurrence is replaced.
constexpr const char* BedarfshaltestelleText =
    "Bedarfshaltestelle – Wenn Sie einsteigen möchten, machen Sie sich bitte dem herannahenden %s "
    "rechtzeitig bemerkbar!";

// The notice of format 6 for night-bus lines on the region's continuous night service.
constexpr const char* NachtverkehrText =
    "In den Nächten vor Samstagen, Sonn- und Feiertagen gibt es in unserer Region #BBBdurchgehender "
    "Nachtverkehr#bbb: Die Schnellbahnen #080 und #081 und viele Buslinien fahren alle 20 Minuten, im "
    "Umland ergänzt durch besondere NachtBus-Linien.";

// Replaces only the first occurrence and returns the text unchanged when the placeholder is
// absent. An empty placeholder is found at position 0, so the value is then inserted at the front.
std::string Ersetzen(const std::string& text, const std::string& platzhalter, const std::string& wert) {
    std::string s = text;
    const std::size_t p = s.find(platzhalter);
    if (p != std::string::npos) s.replace(p, platzhalter.size(), wert);
    return s;
}

// The size check comes first so that text.size() - ende.size() cannot wrap around; an empty ende
// always matches.
bool EndetMit(const std::string& text, const std::string& ende) {
    return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

}  // namespace

std::string THStPlanZeichnung::BedarfshaltestellenHinweis() const {
    return Ersetzen(BedarfshaltestelleText, "%s", FahrzeugWort(Plan->VMittel));
}

// position is 1-based over Plan->Fussnoten, so position 1 reads element 0. A number without a
// footnote, or a missing footnote table, passes an empty string to GedankenstricheSetzen.
std::string THStPlanZeichnung::LegendenFussnotenText(int position) const {
    const THaltestellenfahrplan& p = *Plan;
    const std::int32_t nummer = p.Fussnoten[position - 1];
    const TFussnote* fn = Fussnoten ? Fussnoten->FindFussnote(nummer) : nullptr;
    return GedankenstricheSetzen(fn ? fn->GetSpecTextOderText() : std::string());
}

bool THStPlanZeichnung::FussnoteInLegende(int position) const {
    const std::int32_t nummer = Plan->Fussnoten[position - 1];
    // Numbers of 0 or below mark unused positions; numbers listed in Daten.OhneFussnoten are kept
    // out of the legend.
    return nummer > 0 && Daten.OhneFussnoten.IndexOf(nummer) < 0;
}

// Draws one wrapped 9-point block from y and returns the y below it. With a footnote, its mark
// leads the text and the whole block is bold. Empty text without a footnote draws nothing and
// returns y unchanged.
double THStPlanZeichnung::TextblockZeichnen(double y, int fussnote, const std::string& text, double x,
                                            double breite) {
    if (text.empty() && fussnote <= 0) return y;
    const TPlanAusdruckSchriftenEinstellungen& s = Daten.Schriften;
    std::string t = text;
    if (fussnote > 0) {
        t = FussnotenMarkeAnStelle(fussnote) + " " + text;
        Canvas.SetFont(s.StandardSchriftart, fsBold, 9);
    } else {
        Canvas.SetFont(s.StandardSchriftart, 0, 9);
    }
    TRect r{XPosition(x), YPosition(y), XPosition(x + breite), YPosition(y)};
    Canvas.NextLineSpacing = 0.9;
    Canvas.EnhTextBlock(r, t, false);
    // The rectangle started with zero height, and its height is read back after EnhTextBlock. A
    // block 0.8 cm tall drawn at y = 3 returns 3.7.
    return y + YZuCm(r.Bottom - r.Top) - 0.1;
}

void THStPlanZeichnung::QRCodeZeichnen(double hoehe, double breite, double y, double x) {
    THaltestellenfahrplan& p = *Plan;
    const double s = std::min(hoehe, breite);
    const double q = s / 37 * 2;
    try {
        const std::string text = p.QRCodeText();
        if (!text.empty()) {
            TQRCode qr;
            qr.Encode(text, 4, 41, 1, 8);
            const int links = XPosition(x + 2 * q), oben = YPosition(y + q);
            qr.Draw(Canvas, links, oben, CmZuX(s - 2 * q), clBlack, clWhite);
        }
        // Reached only when encoding and drawing did not throw, and an empty text is stored too.
        // After a failure, the field keeps its previous value.
        p.GedruckterQRCodeText = text;
    } catch (const EQRCodeError& e) {
        // The failure is shown to the user, and the rest of the legend is still drawn.
        MyMessageDlg("Fehler beim Erstellen oder Drucken des QR-Codes:\r\r" + std::string(e.what()), mdFehler,
                     Knopf(mbOK), 0);
    }
}

// The head is drawn first; its y plus 0.1 cm is where the content starts. Formats 5 to 7 hand both
// values to the flowing legend and stop here.
void THStPlanZeichnung::LegendeZeichnen() {
    const TRechteck& r = Legende;
    const double y0 = LegendenKopfZeichnen();
    double y = y0 + 0.1;
    if (Layout >= 5 && Layout <= 7) {
        LegendeFliessendZeichnen(y0, y);
        return;
    }

    // Formats 0 to 4: separate blocks.
    const double bw = r.Breite - 0.2;
    // Drawn only when LetzterBuchstabe lies beyond 'A', so the letter list has at least one entry.
    if (Plan->LetzterBuchstabe > 'A') y = BuchstabenPfeilZeichnen(y);
    LegendenBlockeZeichnen(y, bw);
    // The hint text gets a framed box. The frame starts 0.5 cm below the last block, the text
    // starts 0.1 cm inside it, and the frame ends 0.2 cm below the text.
    if (Daten.HinweisTextDrucken && !Daten.HinweisText.empty()) {
        y += 0.5;
        const double y1 = y;
        y += 0.1;
        y = TextblockZeichnen(y, 0, Daten.HinweisText, r.Links + 0.1, bw - 0.2);
        y += 0.2;
        TRechteck rahmen;
        rahmen.SetzenKanten(y1, y, r.Links, r.Links + bw);
        RechteckRahmen(rahmen);
        y += 0.1;
    }
    if (Layout == 1) DruckstempelZeichnen();
}

// The heading bar of formats 5 and 6 (not on the pre-printed form), the heading line of format 7; the y
// the legend's content starts from.
double THStPlanZeichnung::LegendenKopfZeichnen() {
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    const TPlanAusdruckSchriftenEinstellungen& s = Daten.Schriften;
    const TRechteck& r = Legende;
    if (Layout == 7) {
        Canvas.SetFont(s.SchmaleSchriftart, fsBold, 10);
        Canvas.EnhTextOut(XPosition(r.Links + 0.1), YPosition(r.Oben + 0.5),
                          "Zeichenerklärung und Hinweise:");
        return r.Oben + 0.45;
    }
    if (Layout != 5 && Layout != 6) return r.Oben;
    // On the pre-printed form the bar is not drawn, but the content keeps the same 0.4 cm offset
    // it has below a drawn bar.
    if (Daten.AufVordruck) return r.Oben + 0.4;
    FarbFlache(0, 8, vteKopfHintergrund, f.RundeEcken, false, r.Oben + 0.44, r.Rechts(), r.Oben, r.Links);
    Canvas.SetPenWidth(CmZuY(0.04));
    // Square bars get rules along their top and bottom only; with rounded corners no rules are
    // drawn.
    if (!f.RundeEcken) {
        TRechteck kopf = r;
        kopf.Hoehe = 0.44;
        RechteckLinien(kopf, SeiteOben | SeiteUnten, PS_ENDCAP_FLAT);
    }
    Canvas.SetFont(s.StandardSchriftart, fsBold, 10);
    // Uses the head-text colour of slot 8, the same slot as the bar's fill, overlaid on
    // Hintergrundfarbe.
    Canvas.Font().Color =
        FarbeUeberlagern(Hintergrundfarbe, VerkehrstagFarbe(8, vteKopfText, f.Farbig, f.Hervorhebungen,
                                                            f.VTageFarbschema, f.FarbSystem, Ausgabe));
    Canvas.TextOut(XPosition(r.Links + 0.1), YPosition(r.Oben + 0.33), "Zeichenerklärung und Hinweise");
    Canvas.Font().Color = clBlack;
    Canvas.Brush().Style = bsClear;
    return r.Oben + 0.4;
}

// Formats 0 to 4: the arrow pointing at the table, with the explanation of the trip-type letters; the y
// under it.
double THStPlanZeichnung::BuchstabenPfeilZeichnen(double y) {
    const THaltestellenfahrplan& p = *Plan;
    const TPlanAusdruckSchriftenEinstellungen& s = Daten.Schriften;
    const TRechteck& r = Legende;
    const double w = r.Breite;
    const int links = XPosition(r.Links);
    // The shafts end 0.65 cm before the right edge. The head runs from there to a tip 0.15 cm
    // before the edge, halfway between the two shafts, which are 1 cm apart.
    const int spitze = XPosition(r.Links + w - 0.65);
    Canvas.GridPen().EndCap = PS_ENDCAP_SQUARE;
    Canvas.GridPen().SetColor(clBlack);
    Canvas.GridPen().SetWidth(Canvas.PenWidth());
    Canvas.GridLine(links, YPosition(y), spitze, YPosition(y));
    const int mittel = Canvas.PenWidth();
    Canvas.SetPenWidth(-3);
    Canvas.GridPen().SetWidth(Canvas.PenWidth() * 3 / 2);
    Canvas.GridLine(spitze, YPosition(y), XPosition(r.Links + w - 0.15), YPosition(y + 0.5));
    Canvas.GridLine(XPosition(r.Links + w - 0.15), YPosition(y + 0.5), spitze, YPosition(y + 1.0));
    Canvas.SetPenWidth(mittel);
    Canvas.GridPen().SetWidth(mittel);
    Canvas.GridLine(links, YPosition(y + 1.0), spitze, YPosition(y + 1.0));

    Canvas.SetFont(s.StandardSchriftart, 0, 9);
    y += 0.3;
    if (Layout == 1) {
        Canvas.TextOut(links, YPosition(y + 0.32), "Linienweg und Endhaltestelle bitte der");
        Canvas.TextOut(links, YPosition(y + 0.64), "nebenstehenden Tabelle entnehmen.");
        Canvas.SetFont(s.StandardSchriftart, fsBold | fsItalic, 10);
    } else {
        Canvas.TextOut(links, YPosition(y), FahrzeugWort(p.VMittel) + " fährt nur bis zur Halte-");
        Canvas.TextOut(links, YPosition(y + 0.32), "stelle mit dem Buchstaben");
        Canvas.SetFont(s.StandardSchriftart, fsItalic, 9);
    }
    std::string liste;
    // One blank goes before each letter up to, but not including, LetzterBuchstabe. With 'D', the
    // list holds the display letters of A, B and C.
    for (char c = 'A'; c < p.LetzterBuchstabe; ++c) liste += std::string(" ") + AnzeigeBuchstabe(c);
    // When the spaced list is wider than the shaft, its blanks are dropped instead of the list
    // being wrapped.
    if (Canvas.EnhTextWidth(liste) > CmZuX(w - 0.65)) std::erase(liste, ' ');
    // Format 1 puts the letters above its two text lines; the other formats put them below their
    // two lines.
    Canvas.EnhTextOut(XPosition(r.Links + 0.05), YPosition(Layout == 1 ? y : y + 0.64), liste);
    // y was already advanced by 0.3, so the content continues 1.1 cm below the upper shaft.
    return y + 0.8;
}

// Formats 0 to 4: one block per hint and footnote, each under a line.
void THStPlanZeichnung::LegendenBlockeZeichnen(double& y, double bw) {
    const THaltestellenfahrplan& p = *Plan;
    const TRechteck& r = Legende;
    Canvas.GridPen().EndCap = PS_ENDCAP_SQUARE;
    // Updates y through the reference: text block, a 0.2 cm gap, a full-width rule, then 0.1 cm
    // before the next block. An empty entry without a footnote is skipped and gets no rule.
    const auto block = [&](int fussnote, const std::string& text) {
        if (text.empty() && fussnote <= 0) return;
        y = TextblockZeichnen(y, fussnote, text, r.Links, bw);
        y += 0.2;
        Canvas.GridPen().SetColor(clBlack);
        Canvas.GridPen().SetWidth(Canvas.PenWidth());
        Canvas.GridLine(XPosition(r.Links), YPosition(y), XPosition(r.Links + bw), YPosition(y));
        y += 0.1;
    };
    // Bit value 2 of HStFlags adds the on-demand hint, with the same leading character as the
    // on-demand entry at the end.
    if (p.HStFlags & 2) block(0, "\xD7 " + BedarfshaltestellenHinweis());
    for (int i = p.KHinweisImKopf; i < p.KHinweise.Count(); ++i) block(0, p.KHinweise[i]);
    for (int i = 1; i <= p.Fussnoten.Count(); ++i)
        if (FussnoteInLegende(i)) block(i, LegendenFussnotenText(i));
    for (int i = 0; i < p.FHinweise.Count(); ++i) block(0, p.FHinweise[i]);
    if (!p.HaltepunktText.empty()) block(0, p.HaltepunktText + ": Abfahrtsbereich");
    if (p.Preisstufenunterschiede) block(0, "#243 Fahrpreis abhängig vom Linienweg");
    if (p.HatBedarfshaltestelle) block(0, "\xD7 Hält nur bei Bedarf");
}

// Format 1: date, time and validity at the bottom right, the disclaimer at the bottom left.
void THStPlanZeichnung::DruckstempelZeichnen() {
    const TRechteck& r = Legende;
    Canvas.SetFont(Daten.Schriften.StandardSchriftart, 0, 9);
    int stunde = 0, minute = 0, sekunde = 0, milli = 0;
    JetztZerlegen(stunde, minute, sekunde, milli);
    char zeit[16];
    std::snprintf(zeit, sizeof zeit, "%02d:%02d:%02d", stunde, minute, sekunde);
    // Date, time to the second and the plan's validity, two blanks apart, right-aligned 0.1 cm
    // inside the legend's right edge.
    const std::string stempel = KurzDatumText(HeuteDatum()) + "  " + zeit + "  " + Plan->Gultigkeit;
    Canvas.TextOut(XPosition(r.Rechts() - 0.1) - Canvas.TextWidth(stempel), YPosition(r.Unten() - 0.1),
                   stempel);
    Canvas.TextOut(XPosition(r.Links), YPosition(r.Unten() - 0.1), "Angaben ohne Gewähr");
}

// Builds the flowing legend's text. The preface forms its own paragraph ended by \r. Hints,
// notices and signs then each carry a trailing separator, the final separator is cut off, and each
// further hint starts after a \r.
std::string THStPlanZeichnung::LegendenText() const {
    const THaltestellenfahrplan& p = *Plan;
    const std::string trenner = LegendenTrenner;
    std::string t = LegendenVorspann();
    if (!t.empty()) t += "\r";

    if (p.HStFlags & 2) t += BedarfshaltestellenHinweis() + trenner;
    // Coloured output wraps the notice in an extra #FCL tag pair; otherwise it is only bold.
    if (p.HatDeaktivierte)
        t += (Daten.Farben.Farbig ? "#BBB#FCLFF0000Enthält deaktivierte Fahrten!#fcl#bbb"
                                  : "#BBBEnthält deaktivierte Fahrten!#bbb") +
             trenner;
    if (p.HatFurAushangDeaktivierte)
        t += "Enthält Fahrten, die nicht für den Aushang vorgesehen sind" + trenner;
    if (const std::string herkunft = LinienHerkunftText(); !herkunft.empty()) t += herkunft + trenner;
    const int attr = p.AttrLinien.Count();
    // The attribute-line key appears only with more than one attribute line, or with exactly one
    // beside the line's own trips.
    if (Daten.LinieMitFALinien && (attr > 1 || (attr == 1 && p.HatEigeneLinie)))
        t += AttrLinienErklaerung() + trenner;
    t += LegendenZeichenText();
    // Only the final separator is removed. When LegendenZeichenText added nothing, this removes
    // the one left by the piece before it.
    if (EndetMit(t, trenner)) t.resize(t.size() - trenner.size());
    for (int i = 0; i < p.FHinweise.Count(); ++i) {
        // A \r is added only when t does not already end in one, as right after a lone preface. An
        // empty t still gets a leading \r.
        if (!EndetMit(t, "\r")) t += "\r";
        t += p.FHinweise[i];
    }
    return t;
}

// The first paragraph: the hint text, the trip-type letters (formats 6 and 7) and the further stops.
std::string THStPlanZeichnung::LegendenVorspann() const {
    const THaltestellenfahrplan& p = *Plan;
    std::string t;
    if (Daten.HinweisTextDrucken && !Daten.HinweisText.empty()) t += "#BBB" + Daten.HinweisText + "#bbb";
    // Formats 6 and 7 explain the letters here; formats 0 to 4 draw the arrow instead.
    if ((Layout == 6 || Layout == 7) && p.LetzterBuchstabe > 'A') {
        if (!t.empty()) t += "     ";
        t += BuchstabenErklaerung();
    }
    if (Daten.WeitereHStAlsFussnote && p.WeitereHaltestellen.Count() > 0) {
        if (!t.empty()) t += LegendenTrenner;
        t += WeitereHaltestellenText();
    }
    return t;
}

std::string THStPlanZeichnung::BuchstabenErklaerung() const {
    const THaltestellenfahrplan& p = *Plan;
    std::string liste;
    // Each letter is followed by a blank, so with LetzterBuchstabe 'C' the bold italic part holds
    // the display letters of A and B, each with a trailing blank.
    for (char c = 'A'; c < p.LetzterBuchstabe; ++c) liste += std::string(1, AnzeigeBuchstabe(c)) + " ";
    if (Layout == 7)
        return "#BBB#III" + liste + "#iii#bbb " + FahrzeugWort(p.VMittel) +
               " fährt nur bis zur Haltestelle mit diesem Buchstaben";
    return "#BBB#III" + liste +
           "#iii#bbb Fahrt endet an Haltestelle mit diesem Buchstaben – siehe Linienwege und "
           "Haltestellen";
}

std::string THStPlanZeichnung::WeitereHaltestellenText() const {
    const THaltestellenfahrplan& p = *Plan;
    const std::string trenner = LegendenTrenner;
    std::string t = p.WeitereHaltestellen.Count() == 1 ? "#BBBWeitere Haltestelle: #bbb"
                                                       : "#BBBWeitere Haltestellen: #bbb";
    for (int i = 0; i < p.WeitereHaltestellen.Count(); ++i) {
        if (i > 0) t += trenner;
        // Without the stop table the name stays empty, but its separator is still written.
        const std::string name =
            Haltestellen ? Haltestellen->GetKurzname(p.VMittel, p.WeitereHaltestellen[i]) : std::string();
        t += KommaLeerzeichenEinfuegen(name);
    }
    return t;
}

// Where the trips come from when they are not (all) the line's own; empty when they are.
std::string THStPlanZeichnung::LinienHerkunftText() const {
    const THaltestellenfahrplan& p = *Plan;
    const auto herkunftEinerLinie = [&p]() {
        std::string s = "Fahrten stammen aus dem Fahrplan der Linie " + p.ExtLinie;
        if (p.ExtLinie != p.Linie) s += " (intern " + p.Linie + ")";
        return s;
    };
    const int attr = p.AttrLinien.Count();
    // A restriction to one line through NurLinie always reports that line's origin, whatever the
    // attribute lines are.
    if (!Daten.NurLinie.empty()) return herkunftEinerLinie();
    if (attr == 0) return {};
    std::string l;
    // Joins the lines with commas and "und" before the last. Three lines give " #BBBX#bbb,
    // #BBBY#bbb und #BBBZ#bbb"; a single line gets no joiner.
    for (int i = 0; i < attr; ++i) {
        l += " #BBB" + p.AttrLinien.Items(i)->Linie + "#bbb";
        if (i < attr - 2)
            l += ",";
        else if (i == attr - 2)
            l += " und";
    }
    if (!p.HatEigeneLinie) return attr == 1 ? herkunftEinerLinie() : "Enthält nur Fahrten der Linien" + l;
    // With the line's own trips present and LinieMitFALinien set, LegendenText shows
    // AttrLinienErklaerung instead, so no origin text is needed.
    if (Daten.LinieMitFALinien) return {};
    return (attr == 1 ? "Enthält auch Fahrten der Linie" : "Enthält auch Fahrten der Linien") + l;
}

// The markers of the attribute lines with the vehicle and line each stands for.
std::string THStPlanZeichnung::AttrLinienErklaerung() const {
    const THaltestellenfahrplan& p = *Plan;
    const std::string nbsp(1, GeschuetztesLeerzeichen);
    std::string m;
    for (int i = 0; i < p.AttrLinien.Count(); ++i) {
        const TFahrtAttrLinie* a = p.AttrLinien.Items(i);
        m += TFahrtAttrLinien::Markierung(i) + nbsp;
        // With no line, only the vehicle word is shown. A line with its own transport mode names
        // that vehicle in bold. A line with mode 0 takes the plan's vehicle word, not bold.
        if (a->Linie.empty())
            m += "#BBB" + FahrzeugWort(a->VMittel) + "#bbb, ";
        else if (a->VMittel != 0)
            m += "#BBB" + FahrzeugWort(a->VMittel) + "#bbb der Linie #BBB" + a->Linie + "#bbb, ";
        else
            m += FahrzeugWort(p.VMittel) + " der Linie #BBB" + a->Linie + "#bbb, ";
    }
    // Cuts the trailing ", " of the last entry; with no attribute lines, m stays empty.
    if (m.size() >= 2) m.resize(m.size() - 2);
    return m;
}

// The line's hints, the footnotes and the signs of the route band, each followed by the separator.
std::string THStPlanZeichnung::LegendenZeichenText() const {
    const THaltestellenfahrplan& p = *Plan;
    const std::string trenner = LegendenTrenner;
    const std::string nbsp(1, GeschuetztesLeerzeichen);
    std::string t;
    for (int i = p.KHinweisImKopf; i < p.KHinweise.Count(); ++i) t += p.KHinweise[i] + trenner;
    for (int i = 1; i <= p.Fussnoten.Count(); ++i)
        if (FussnoteInLegende(i)) t += FussnotenMarkeAnStelle(i) + nbsp + LegendenFussnotenText(i) + trenner;
    if (p.Preisstufenunterschiede) t += "#243 Fahrpreis abhängig vom Linienweg" + trenner;
    if (p.HatBedarfshaltestelle) t += "\xD7" + nbsp + "Hält nur bei Bedarf" + trenner;
    // The continued-letter sign is explained only in format 5, and the repeated-stop sign in every
    // format except 7.
    if (Layout == 5 && p.HatWiederkehrendeKennung())
        t += "#SUB" + SonderzeichenText(249) + "#sub" + nbsp + "Buchstabe wird weiter unten fortgeführt" +
             trenner;
    if (Layout != 7 && p.HatDoppelteHaltestelle())
        t += SonderzeichenText(249) + SonderzeichenText(248) + nbsp +
             "Haltestelle ist weiter unten/oben nochmals aufgeführt" + trenner;
    return t;
}

void THStPlanZeichnung::LegendeFliessendZeichnen(double y0, double y) {
    THaltestellenfahrplan& p = *Plan;
    const TRechteck& r = Legende;
    double s = 0;
    // The QR side is the legend height less 0.4 cm, at most 2.5 cm, placed flush right. Formats 5
    // and 6 centre it vertically, and format 7 puts it at y0. A 3.4 cm height gives a 2.5 cm side
    // and a 0.25 cm offset.
    if (Daten.QRCodeDrucken && !Daten.QRCodeText.empty()) {
        s = std::min(r.Hoehe - 0.4, 2.5);
        const double o = Layout == 7 ? 0 : (r.Hoehe - 0.4 - s) / 2;
        QRCodeZeichnen(s, s, y0 + o, r.Rechts() - s);
    }
    Canvas.SetFont(Daten.Schriften.SchmaleSchriftart, 0, 9);
    const std::string t = LegendenText();
    if (!t.empty()) {
        // The text stops 0.1 cm short of the QR code; s stays 0 without a code, so the text uses
        // the full width.
        TRect block{XPosition(r.Links + 0.1), YPosition(y), XPosition(r.Rechts() - 0.1 - s),
                    YPosition(r.Unten())};
        Canvas.NextLineSpacing = 0.87;
        Canvas.EnhTextBlock(block, t, false);
    }
    // Format 6 night-bus plans put the night-service notice into the third table area, 4 cm below
    // its top, in 11 points.
    if (Layout == 6 && p.NachtBus) {
        const TRechteck& t3 = Tabelle3;
        Canvas.SetFontSize(11);
        TRect block{XPosition(t3.Links + 0.5), YPosition(t3.Oben + 4), XPosition(t3.Rechts() - 1),
                    YPosition(t3.Unten())};
        Canvas.EnhTextBlock(block, NachtverkehrText, false);
    }
}
