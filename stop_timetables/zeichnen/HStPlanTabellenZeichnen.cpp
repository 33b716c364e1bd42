// The departure tables of a stop timetable, one per traffic-day type: the heading bar, the column
// heading, the row backgrounds, and per hour row the hour and the minutes with their letters, footnote
// marks and low-floor sign. Crowded rows are fitted in two passes: narrow font, then spread one after the
// other, then two smaller sizes, and at last a notice instead of the minutes.
#include <algorithm>
#include <string>
#include <vector>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/MyMessageDlg.h"
#include "foundation/listen/DoubleList.h"
#include "foundation/text/TextHelfer.h"
#include "stop_timetables/modell/HStPlanTexte.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "stop_timetables/zeichnen/HStPlanZeichnung.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/fussnoten/Fussnoten.h"

namespace {

// Spreading adds at most this many rounds of 0.01 cm per slot.
constexpr int SpreizRunden = 20;

// Used for both the hour and the minutes outside format 7, so a row without departures draws
// neither its hour nor anything after it.
bool HatAbfahrten(const TStundenZeile& zeile) {
    return zeile.Count() > 0;
}

// Adds (k - 1) x schritt to every position k >= 2.
void Verschieben(TDoubleList& positionen, double schritt) {
    // Positions 0 (the hour) and 1 (the first slot's start) stay put, so each slot widens by
    // exactly one step; with schritt 0.01, position 2 moves 0.01 and position 5 moves 0.04.
    for (int k = 2; k < positionen.Count(); ++k) positionen.Put(k, positionen[k] + (k - 1) * schritt);
}

}  // namespace

// The starts of the slots of one half (the hour, then every slot) in the normal and the narrow font, and
// the right edge of the half.
struct THStPlanZeichnung::TSlotPositionen {
    // Index 0 is the hour's x, index j+1 the start of departure slot j, and the last entry the
    // right end of the widest row's last slot.
    TDoubleList Normal;
    TDoubleList Schmal;
    // The x the slots are spread to and must not pass.
    double Rechts = 0;
};

// ---- small helpers shared with the regional list ----

double THStPlanZeichnung::TextBreiteCm(const std::string& text) {
    // Measures in the font currently set on the canvas, so callers set the font first.
    return XZuCm(Canvas.TextWidth(text));
}

double THStPlanZeichnung::EnhTextBreiteCm(const std::string& text) {
    return XZuCm(Canvas.EnhTextWidth(text));
}

// Position is one-based in the plan's footnote list; out of range it is passed on with the letter
// '\0'.
std::string THStPlanZeichnung::FussnotenMarkeAnStelle(int position) const {
    const THaltestellenfahrplan& p = *Plan;
    const char buchstabe = position >= 1 && position <= p.FussnotenBuchstaben.Count()
                               ? static_cast<char>(p.FussnotenBuchstaben[position - 1])
                               : '\0';
    return FussnotenSymbolText(position, buchstabe);
}

// The mark comes from the footnote's place in the plan's list; a footnote not in that list yields
// "?" and, when asked to report, an error dialog naming the number only for line footnotes.
std::string THStPlanZeichnung::FussnotenMarke(std::int32_t fussnote, bool melden, bool linienFussnote) const {
    const int i = Plan->Fussnoten.IndexOf(fussnote);
    if (i >= 0) return FussnotenMarkeAnStelle(i + 1);
    if (melden) {
        const std::string text =
            linienFussnote ? "Interner Fehler: Eine verwendete Linienfußnote (" + std::to_string(fussnote) +
                                 ") ist nicht sichtbar."
                           : std::string("Interner Fehler: Eine verwendete Fußnote ist nicht sichtbar.");
        MyMessageDlg(text, mdFehler, Knopf(mbOK), 0);
    }
    return "?";
}

// Not const: HinzufugenWennNeu records each new line/mode pair in the plan's list, and the
// returned index becomes the mark, so measuring and drawing see the same mark for a pair.
std::string THStPlanZeichnung::AttrLinienMarkierung(const std::string& linie, std::uint8_t vmittel) {
    THaltestellenfahrplan& p = *Plan;
    if (linie.empty() && vmittel == 0) return {};
    if (!Daten.LinieMitFALinien || (Layout != 5 && Layout != 6 && Layout != 7)) return {};
    // With at most one attribute line and no own line of the plan, no departure needs telling
    // apart.
    if (p.AttrLinien.Count() <= 1 && !p.HatEigeneLinie) return {};
    return TFahrtAttrLinien::Markierung(p.AttrLinien.HinzufugenWennNeu(linie, vmittel));
}

// ---- one table ----

void THStPlanZeichnung::TabelleZeichnen(int nummer) {
    // A table number without a table draws nothing; numbers other than 1 and 2 use the third
    // rectangle.
    TAbZeitTabelle* tabelle = Plan->Tabellen.Tabelle(nummer);
    if (!tabelle) return;
    const TRechteck& r = nummer == 1 ? Tabelle1 : nummer == 2 ? Tabelle2 : Tabelle3;
    double y = TabellenKopfZeichnen(*tabelle, nummer, r);
    // Formats 0, 2 and 3 give only the first table the column heading and leave a 0.05 cm gap in
    // the others; format 6 heads every table.
    if (Layout == 0 || Layout == 2 || Layout == 3 || Layout == 6) {
        Canvas.Font().Color = clBlack;
        Canvas.Brush().Style = bsClear;
        if (nummer == 1 || Layout == 6) {
            UhrMinutenKopfZeichnen(*tabelle, r, y);
            y += UhrMinutenHoehe;
        } else {
            y += 0.05;
        }
    }
    ZeilenhintergrundZeichnen(tabelle->VTag, nummer, r, y + Zeilenhintergrund);
    Canvas.Font().Color = clBlack;
    Canvas.Brush().Style = bsClear;

    const bool leer = tabelle->IstLeer();
    if (leer) KeineAbfahrtenZeichnen(tabelle->VTag, nummer, r.Links, y);
    // An empty table ends after its notice, except table 1 of format 7, whose rows still run so
    // the hour column is drawn.
    if (leer && !(Layout == 7 && nummer == 1)) return;
    StundenzeilenVerteilen(*tabelle, nummer, r, y);
}

// A rectangle of zero height, so only its top side is drawn; ende is the pen's end cap.
void THStPlanZeichnung::TabellenLinie(double y, double x1, double x2, int ende) {
    TRechteck l;
    l.SetzenKanten(y, y, x1, x2);
    RechteckLinien(l, SeiteOben, ende);
}

// A plan footnote of 0 or less means none; a missing one is reported as a line footnote.
std::string THStPlanZeichnung::MitPlanFussnote(const TAbZeitTabelle& tabelle, const std::string& text) const {
    if (tabelle.PlanFussnote <= 0) return text;
    return text + " " + FussnotenMarke(tabelle.PlanFussnote, true, true);
}

// The heading text's colour over the background; the scheme rule turns schemes 1, 2 and 6 to 0.
void THStPlanZeichnung::KopfTextFarbeSetzen(int vtag, bool schemaRegel) {
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    int schema = f.VTageFarbschema;
    if (schemaRegel && (schema == 1 || schema == 2 || schema == 6)) schema = 0;
    // The traffic day's heading-text colour is overlaid on the page background.
    Canvas.Font().Color = FarbeUeberlagern(
        Hintergrundfarbe,
        VerkehrstagFarbe(vtag, vteKopfText, f.Farbig, f.Hervorhebungen, schema, f.FarbSystem, Ausgabe));
}

// The heading of the format; the y under it.
double THStPlanZeichnung::TabellenKopfZeichnen(const TAbZeitTabelle& tabelle, int nummer,
                                               const TRechteck& r) {
    // Returns the y under the heading: oben + 0.4 in formats 0, 2, 3 and 6, oben + 0.7 in format
    // 7, oben + 1.15 in formats 1 and 4.
    const TPlanAusdruckSchriftenEinstellungen& s = Daten.Schriften;
    const double links = r.Links;
    const double oben = r.Oben;
    // Only formats 0, 2, 3 and 6 use this text; the others show just the traffic day's name.
    const std::string kopfText =
        (Plan->NachtBus ? "Nacht zum" : "Abfahrtszeiten") + std::string(" ") + tabelle.VTagName;
    if (Layout == 0 || Layout == 2 || Layout == 3) {
        TRechteck kopf;
        kopf.Setzen(oben, 0.4, links, r.Breite);
        // The bar is filled before its lines and text so they are drawn over it.
        FarbFlache(0, tabelle.VTag, vteKopfHintergrund, false, false, oben + 0.4, r.Rechts(), oben, links);
        RechteckLinien(kopf, SeiteOben | SeiteUnten, PS_ENDCAP_SQUARE);
        Canvas.SetFont(s.StandardSchriftart, fsBold, 10);
        KopfTextFarbeSetzen(tabelle.VTag, false);
        Canvas.EnhTextOut(XPosition(links + 0.1), YPosition(oben + 0.33), MitPlanFussnote(tabelle, kopfText));
        return oben + 0.4;
    }
    if (Layout == 6) {
        if (!Daten.AufVordruck) KopfbalkenFormat6Zeichnen(tabelle.VTag, r, kopfText);
        return oben + 0.4;
    }
    if (Layout == 7) {
        // In format 7 only the third table's line reaches the right edge; the others stop 0.3 cm
        // short.
        TabellenLinie(oben + 0.75, links, nummer == 3 ? r.Rechts() : r.Rechts() - 0.3, PS_ENDCAP_SQUARE);
        Canvas.SetFont(s.SchmaleSchriftart, fsBold, 14);
        Canvas.Font().Color = clBlack;
        // Only the first table of format 7 has the hour column, so only it gets "Uhr" and moves
        // the name right.
        if (nummer == 1) {
            Canvas.TextOut(XPosition(links + 0.2), YPosition(oben + 0.65), "Uhr");
            Canvas.EnhTextOut(XPosition(links + 1.4), YPosition(oben + 0.65),
                              MitPlanFussnote(tabelle, tabelle.VTagName));
        } else {
            Canvas.EnhTextOut(XPosition(links + 0.1), YPosition(oben + 0.65),
                              MitPlanFussnote(tabelle, tabelle.VTagName));
        }
        return oben + 0.7;
    }
    // formats 1 and 4
    TabellenLinie(oben + 0.75, links, r.Rechts(), PS_ENDCAP_SQUARE);
    Canvas.SetFont(s.StandardSchriftart, fsBold, 14);
    Canvas.Font().Color = clBlack;
    Canvas.EnhTextOut(XPosition(links + 0.1), YPosition(oben + 0.65),
                      MitPlanFussnote(tabelle, tabelle.VTagName));
    // Formats 1 and 4 draw their own column heading here, below the bar line.
    Canvas.SetFont(s.StandardSchriftart, 0, 8);
    Canvas.TextOut(XPosition(links + 0.15), YPosition(oben + 1.1), "Uhr");
    Canvas.TextOut(XPosition(links + 0.9), YPosition(oben + 1.1), "Minuten");
    return oben + 1.15;
}

void THStPlanZeichnung::KopfbalkenFormat6Zeichnen(int vtag, const TRechteck& r, const std::string& kopfText) {
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    const double oben = r.Oben;
    // The bar is 0.44 cm high, taller than its 0.4 cm step; with round corners the shape itself
    // has no straight lines drawn.
    FarbFlache(0, vtag, vteKopfHintergrund, f.RundeEcken, Plan->NachtBus, oben + 0.4 + 0.04, r.Rechts(), oben,
               r.Links);
    Canvas.SetPenWidth(CmZuY(0.04));
    if (!f.RundeEcken) {
        TabellenLinie(oben, r.Links, r.Rechts(), PS_ENDCAP_FLAT);
        TabellenLinie(oben + 0.44, r.Links, r.Rechts(), PS_ENDCAP_FLAT);
    }
    Canvas.SetFont(Daten.Schriften.StandardSchriftart, fsBold, 10);
    // Night-bus plans apply the scheme rule to the heading colour.
    KopfTextFarbeSetzen(vtag, Plan->NachtBus);
    Canvas.EnhTextOut(XPosition(r.Links + 0.1), YPosition(oben + 0.33), kopfText);
}

// The column heading hangs from the line under the heading bar; format 6 centres the line footnote's text
// in the rest of the line.
void THStPlanZeichnung::UhrMinutenKopfZeichnen(const TAbZeitTabelle& tabelle, const TRechteck& r, double y) {
    Canvas.SetFont(Daten.Schriften.StandardSchriftart, 0, 8);
    const double kopfY = Layout == 6 ? y + 0.05 : y;
    // The baseline is the top plus the ascent, so the text hangs from y instead of standing on it.
    const int grundlinie = YPosition(kopfY) + Canvas.GetTextMetrics().tmAscent;
    // "Uhr" ends at UhrX, right-aligned, while "Minuten" starts at MinutenX.
    Canvas.TextOut(XPosition(r.Links + 0.1 + UhrX) - Canvas.TextWidth("Uhr"), grundlinie, "Uhr");
    const int minutenX = XPosition(r.Links + 0.1 + MinutenX);
    Canvas.TextOut(minutenX, grundlinie, "Minuten");
    if (Layout != 6 || tabelle.PlanFussnote <= 0 || !Fussnoten) return;
    const TFussnote* fn = Fussnoten->FindFussnote(tabelle.PlanFussnote);
    const std::string text = fn ? fn->GetText() : std::string();
    if (text.empty()) return;
    const int von = minutenX + Canvas.TextWidth("Minuten");
    const int bis = XPosition(r.Rechts() - 0.1);
    // A footnote text wider than the gap is shrunk once by the factor 1.44.
    if (Canvas.EnhTextWidth(text) > bis - von) Canvas.SetFontSize(Canvas.FontSize() / 1.44);
    Canvas.EnhTextOut((von + bis - Canvas.EnhTextWidth(text)) / 2, grundlinie, text);
}

// Row backgrounds and lines from t, the top of the first row.
void THStPlanZeichnung::ZeilenhintergrundZeichnen(int vtag, int nummer, const TRechteck& r, double t) {
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    const auto zeileOben = [&](int i) { return t + i * Zeilenhoehe; };
    // On the pre-printed form of formats 5 and 6 no backgrounds or format 6 lines are drawn;
    // format 7's row lines still are.
    if (!((Layout == 5 || Layout == 6) && Daten.AufVordruck)) {
        if (Layout == 7) {
            if (f.Hervorhebungen && !Daten.AufVordruck) SpaltenFormat7Fullen(nummer, r, t);
        } else {
            const bool rund = Layout == 6 && f.RundeEcken;
            // Rows 0, 2, 4 … are filled, from the row's top to the next row's top.
            for (int i = 0; i < Stundenzeilen; i += 2)
                FarbFlache(0, vtag, vteZeilenHintergrund, rund, false, zeileOben(i + 1), r.Rechts(),
                           zeileOben(i), r.Links);
        }
        if (Layout == 6) {
            Canvas.SetPenWidth(-2);
            // Format 6 groups the rows in blocks of six hours.
            for (int i : {6, 12, 18})
                if (i < Stundenzeilen) TabellenLinie(zeileOben(i), r.Links, r.Rechts(), PS_ENDCAP_FLAT);
        }
    }
    if (Layout == 7) {
        Canvas.SetPenWidth(-2);
        // Lines only between rows, not above the first or under the last.
        for (int i = 0; i + 1 < Stundenzeilen; ++i)
            TabellenLinie(zeileOben(i + 1), r.Links, nummer == 3 ? r.Rechts() : r.Rechts() - 0.2,
                          PS_ENDCAP_FLAT);
    }
}

// Format 7 fills the hour column and each table in the colours 521 to 524 of the colour table.
void THStPlanZeichnung::SpaltenFormat7Fullen(int nummer, const TRechteck& r, double t) {
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    const auto fullen = [&](int id, double x1, double x2) {
        // Black-and-white output reads the entry five further on, so 521 becomes 526; without a
        // colour table the fill is white.
        const TFarbe farbe = FarbTabellen ? FarbTabellen->FarbeOderStandard(id + (f.Farbig ? 0 : 5),
                                                                            f.FarbSystem, clWhite, Ausgabe)
                                          : clWhite;
        Canvas.Brush().Color = FarbeUeberlagern(Hintergrundfarbe, farbe);
        Canvas.Brush().Style = bsSolid;
        // From 0.05 cm under t down to the bottom of the last row.
        Canvas.FillRect(TRect{XPosition(x1), YPosition(t + 0.05), XPosition(x2),
                              YPosition(t + Stundenzeilen * Zeilenhoehe)});
        Canvas.Brush().Style = bsClear;
    };
    if (nummer == 1) {
        // Table 1 has a 1.2 cm hour column in its own colour.
        fullen(521, r.Links, r.Links + 1.2);
        fullen(522, r.Links + 1.2, r.Rechts());
    } else {
        fullen(nummer == 2 ? 523 : 524, r.Links, r.Rechts());
    }
}

void THStPlanZeichnung::KeineAbfahrtenZeichnen(int vtag, int nummer, double links, double y) {
    Canvas.SetFont(Layout == 7 ? Daten.Schriften.SchmaleSchriftart : Daten.Schriften.StandardSchriftart, 0,
                   Grundschrift);
    const std::string text =
        Plan->PlanGeladen[static_cast<std::size_t>(vtag)] ? "Keine Abfahrten" : "Kein Betrieb";
    // Formats 6 and 7 put the notice in row 2, the others in the middle row, e.g. row 8 of 16.
    const int zeile = (Layout == 6 || Layout == 7) ? 2 : Stundenzeilen / 2;
    const double x = links + 1.2 + (Layout == 7 && nummer == 1 ? 1.2 : 0);
    Canvas.EnhTextOut(XPosition(x), YPosition(zeile * Zeilenhoehe + y - (Layout == 7 ? 0.05 : 0)), text);
}

// The rows: from the first hour on, ending after row 31; formats 0, 2 and 3 go on in the right half, where
// row 31 is followed by row 8.
void THStPlanZeichnung::StundenzeilenVerteilen(TAbZeitTabelle& tabelle, int nummer, const TRechteck& r,
                                               double y) {
    // Flags from an earlier drawing would otherwise carry over into the fitting.
    for (TStundenZeile* z : tabelle)
        z->Schmal = z->Verteilt = z->Kleiner1 = z->Kleiner2 = z->Passtnicht = false;
    std::vector<TStundenZeile*> zeilen;
    // At most Stundenzeilen rows from the first hour, fewer when the table's row count runs out.
    for (int i = 0; i < Stundenzeilen && tabelle.ErsteStunde + i < TAbZeitTabelle::Zeilen; ++i)
        zeilen.push_back(&tabelle.Zeile(tabelle.ErsteStunde + i));
    if (Layout != 0 && Layout != 2 && Layout != 3) {
        ZeilenSetzen(zeilen, nummer, r.Links, r.Rechts(), y);
        return;
    }
    // Formats 0, 2 and 3 split the table into two halves fitted separately.
    const double mitte = r.Links + r.Breite / 2;
    ZeilenSetzen(zeilen, nummer, r.Links, mitte, y);
    std::vector<TStundenZeile*> rechteZeilen;
    int zeile = tabelle.ErsteStunde + Stundenzeilen;
    // A start beyond the last row wraps back by 24 hours.
    if (zeile >= TAbZeitTabelle::Zeilen) zeile -= 24;
    for (int i = 0; i < 24 - Stundenzeilen; ++i) {
        rechteZeilen.push_back(&tabelle.Zeile(zeile));
        // After the last row the right half goes on at row 8; it always gets 24 - Stundenzeilen
        // rows.
        zeile = zeile == TAbZeitTabelle::Zeilen - 1 ? 8 : zeile + 1;
    }
    ZeilenSetzen(rechteZeilen, nummer, mitte, r.Rechts(), y);
}

// ---- fitting and drawing of the rows of one half ----

void THStPlanZeichnung::ZeilenSetzen(const std::vector<TStundenZeile*>& zeilen, int nummer, double links,
                                     double rechts, double y) {
    TSlotPositionen P;
    P.Rechts = rechts;
    // Fitting runs before drawing because it sets the rows' flags and the slot positions both use.
    ZeilenEinpassen(zeilen, nummer, links, P);
    const THaltestellenfahrplan& p = *Plan;
    // The after-midnight hint is looked up by the first row's traffic day, only when the plan
    // starts at 0 o'clock and is no night bus.
    const TWeiter0UhrHinweis* hinweis = Daten.Mit0UhrBeginnen && !p.NachtBus && !zeilen.empty()
                                            ? p.Weiter0UhrHinweise.Hinweis(zeilen[0]->VTag)
                                            : nullptr;
    for (std::size_t k = 1; k <= zeilen.size(); ++k) {
        // Row k's baseline is the bottom of row k; format 7 raises it 0.05 cm.
        const double yk = y + static_cast<double>(k) * Zeilenhoehe - (Layout == 7 ? 0.05 : 0);
        StundenZeileZeichnen(*zeilen[k - 1], nummer, yk, P, hinweis);
    }
}

// Measures the rows and fits them in two passes: the first marks the rows too wide for the normal font as
// narrow; the second spreads the slots over the half and, where the narrow slots still overlap, spreads
// the narrow rows one departure after the other and makes them smaller.
void THStPlanZeichnung::ZeilenEinpassen(const std::vector<TStundenZeile*>& zeilen, int nummer, double links,
                                        TSlotPositionen& P) {
    TDoubleList& C = P.Normal;
    TDoubleList& D = P.Schmal;
    const double R = P.Rechts;
    for (int pass = 0; pass <= 1; ++pass) {
        std::vector<double> A, B;
        // Pass 0 measures every row in both fonts; pass 1 only the normal rows for A and the
        // narrow rows for B.
        SlotBreitenMessen(zeilen, pass == 0, A, B);
        // Positions: the hour, then the start of every slot.
        C.Clear();
        // Tables 2 and 3 of format 7 have no hour column, so the hour and first slot share one x.
        if (Layout != 7) {
            C.Add(links + 0.1);
            C.Add(links + 0.1 + MinutenX);
        } else if (nummer == 1) {
            C.Add(links + 0.4);
            C.Add(links + 0.4 + MinutenX + 0.1);
        } else {
            C.Add(links + 0.1);
            C.Add(links + 0.1);
        }
        D.Assign(C);
        // The starts are cumulative: from links 0, MinutenX 1 and A = {0.5, 0.6}, C becomes {0.1,
        // 1.1, 1.6, 2.2}.
        for (std::size_t k = 0; k < A.size(); ++k) {
            C.Add(C.Last() + A[k]);
            D.Add(D.Last() + B[k]);
        }
        // No departures in the half: nothing to fit.
        if (C.Count() <= 2) continue;

        if (pass == 0) {
            for (TStundenZeile* z : zeilen)
                if (z->Count() > 0 && C[z->Count() + 1] > R) z->Schmal = true;
            continue;
        }
        for (TDoubleList* liste : {&C, &D})
            for (int runde = 0; runde < SpreizRunden && liste->Last() < R; ++runde) Verschieben(*liste, 0.01);
        while (D.Count() >= 3 && D.Last() > R) Verschieben(D, -0.01);
        // Overlap means the first narrow slot became narrower than the widest first departure in
        // the narrow font.
        const bool uberlappung = D.Count() > 2 && D[2] - D[1] < B[0];
        // Spread rows start at the first normal slot, C[1].
        if (uberlappung) SchmaleZeilenVerkleinern(zeilen, C[1], R);
    }
}

// The widest departure of every slot in the normal (A) and the narrow font (B); after the first pass only
// the rows of the font measure.
void THStPlanZeichnung::SlotBreitenMessen(const std::vector<TStundenZeile*>& zeilen, bool ersterLauf,
                                          std::vector<double>& A, std::vector<double>& B) {
    for (const TStundenZeile* z : zeilen) {
        for (int j = 0; j < z->Count(); ++j) {
            const TAbfahrtsMinute& a = *z->Items(j);
            if (A.size() <= static_cast<std::size_t>(j)) {
                A.push_back(0);
                B.push_back(0);
            }
            const std::size_t k = static_cast<std::size_t>(j);
            if (ersterLauf || !z->Schmal)
                A[k] = std::max(A[k], AbfahrtZeichnen(a, false, z->Kleiner1, true, z->Kleiner2, 0, 0));
            if (ersterLauf || z->Schmal)
                B[k] = std::max(B[k], AbfahrtZeichnen(a, true, z->Kleiner1, true, z->Kleiner2, 0, 0));
        }
    }
}

// The narrow rows are spread; one that does not fit from the first slot on gets the first smaller size,
// then the second, and at last the notice.
void THStPlanZeichnung::SchmaleZeilenVerkleinern(const std::vector<TStundenZeile*>& zeilen, double erste,
                                                 double R) {
    for (TStundenZeile* z : zeilen) {
        if (!z->Schmal) continue;
        z->Verteilt = true;
        // Each check measures again with the flags just set, as ZeilenBreite reads them; a row
        // fits when its width from the first slot ends at or before R.
        if (R < ZeilenBreite(*z) + erste) {
            z->Kleiner1 = true;
            if (R < ZeilenBreite(*z) + erste) {
                z->Kleiner2 = true;
                if (R < ZeilenBreite(*z) + erste) z->Passtnicht = true;
            }
        }
    }
}

// The width of a spread row: its departures measured with the row's flags, less 0.07 each.
double THStPlanZeichnung::ZeilenBreite(const TStundenZeile& z) {
    double w = 0;
    for (const TAbfahrtsMinute* a : z)
        w += AbfahrtZeichnen(*a, z.Schmal, z.Kleiner1, true, z.Kleiner2, 0, 0) - 0.07;
    return w;
}

// One hour row at the baseline yk: the hour, then the departures (or the notice), then the hint of the
// departures after midnight.
void THStPlanZeichnung::StundenZeileZeichnen(const TStundenZeile& z, int nummer, double yk,
                                             const TSlotPositionen& positionen,
                                             const TWeiter0UhrHinweis* hinweis) {
    const TPlanAusdruckSchriftenEinstellungen& s = Daten.Schriften;
    const int gy = YPosition(yk);
    const std::string& stundenSchrift =
        Layout == 6 || Layout == 7 ? s.SchmaleSchriftart : s.StandardSchriftart;
    // Format 7 shows every hour of the tables' hour set, even without departures, but only in
    // table 1 or for traffic day 1.
    const bool stundeZeigen = Layout == 7 ? Plan->Tabellen.Stunden.Contains(z.Stunde) : HatAbfahrten(z);
    if (stundeZeigen && !(Layout == 7 && nummer != 1 && z.VTag != 1)) {
        Canvas.SetFont(stundenSchrift, fsBold, Grundschrift);
        const std::string stunde = std::to_string(z.Stunde);
        // The hour is right-aligned as if it had two digits, so "7" ends where "12" ends.
        Canvas.TextOut(XPosition(positionen.Normal[0]) + Canvas.TextWidth("12") - Canvas.TextWidth(stunde),
                       gy, stunde);
    }
    if (!HatAbfahrten(z)) return;
    // A first minute of -1 marks a row carrying only the notice, as do rows that did not fit.
    if (z.Items(0)->Minute == -1 || z.Passtnicht) {
        Canvas.SetFont(stundenSchrift, 0, Grundschrift);
        Canvas.TextOut(XPosition(positionen.Normal[1]), gy,
                       Layout == 7 ? "Fahrziel beachten" : "geringe Minutenabstände - Fahrziel beachten");
        return;
    }
    const double R = positionen.Rechts;
    const TDoubleList& P = z.Schmal ? positionen.Schmal : positionen.Normal;
    double extra = 0;
    // Leftover room is shared between the gaps: 6 cm of room, width 4.5 and 4 departures give 0.5
    // cm extra each, never below 0.
    if (z.Verteilt && z.Count() >= 2) extra = std::max((R - P[1] - ZeilenBreite(z)) / (z.Count() - 1), 0.0);
    double x = P[1];
    double ende = x;
    for (int j = 0; j < z.Count(); ++j) {
        // Rows that are not spread use the common slot starts, so their minutes line up with the
        // other rows.
        if (!z.Verteilt) x = P[j + 1];
        const double w = AbfahrtZeichnen(*z.Items(j), z.Schmal, z.Kleiner1, false, z.Kleiner2, yk, x);
        ende = x + w;
        if (z.Verteilt) x += w + extra - 0.07;
    }
    // The hint starts where the row's last departure ends.
    if (hinweis && hinweis->Stunde == z.Stunde) Weiter0UhrHinweisZeichnen(hinweis->Text, ende, R, gy);
}

// The hint in the rest of the row, when it fits.
void THStPlanZeichnung::Weiter0UhrHinweisZeichnen(const std::string& text, double ende, double R, int gy) {
    const TPlanAusdruckSchriftenEinstellungen& s = Daten.Schriften;
    if (Layout == 6)
        Canvas.SetFont(s.SchmaleSchriftart, fsItalic, Grundschrift - 2);
    else if (Layout == 7)
        Canvas.SetFont(s.SchmaleSchriftart, fsItalic, 9);
    else
        Canvas.SetFont(s.StandardSchriftart, fsItalic, Grundschrift - 2);
    // A hint that does not fit the rest of the row is left out.
    if (EnhTextBreiteCm(text) < R - ende) Canvas.EnhTextOut(XPosition(ende), gy, text);
}

// ---- one departure ----

double THStPlanZeichnung::KleinereSchrift(double normal, double abzug, bool kleiner1, bool kleiner2) const {
    // The second smaller size wins over the first; neither flag keeps the normal size.
    return kleiner2 ? Schrift2 - abzug : kleiner1 ? Schrift1 - abzug : normal;
}

// Returns the departure's width in cm; with nurMessen nothing is drawn, but x advances exactly as
// when drawing.
double THStPlanZeichnung::AbfahrtZeichnen(const TAbfahrtsMinute& abfahrt, bool schmal, bool kleiner1,
                                          bool nurMessen, bool kleiner2, double y, double x) {
    const TPlanAusdruckSchriftenEinstellungen& s = Daten.Schriften;
    const double start = x;
    const double groesse = KleinereSchrift(Grundschrift, 0, kleiner1, kleiner2);
    Canvas.SetFont(Layout == 6 || Layout == 7 || schmal ? s.SchmaleSchriftart : s.StandardSchriftart, 0,
                   groesse);

    std::string text = ZweiStellig(abfahrt.Minute);
    // Every minute is measured as "00", plus "*" for a mark, so all departures of one kind get
    // equal width.
    std::string messText = "00";
    const std::string markierung = AttrLinienMarkierung(abfahrt.AttrLinie, abfahrt.AttrVMittel);
    if (!markierung.empty()) {
        text += markierung;
        messText += "*";
    }
    if (!nurMessen) Canvas.TextOut(XPosition(x), YPosition(y), text);
    x += TextBreiteCm(messText);

    // Only letters before the plan's last letter are drawn; otherwise a quarter blank keeps some
    // distance.
    if (abfahrt.Buchstabe < Plan->LetzterBuchstabe)
        BuchstabeZeichnen(abfahrt.Buchstabe, x, y, nurMessen, kleiner1, kleiner2);
    else
        x += TextBreiteCm(" ") / 4;

    // The letter left its italic or bold style on the font; the footnotes use none.
    Canvas.Font().Style = 0;
    for (std::int32_t fn : {abfahrt.Fussnote, abfahrt.FussnoteFahrt, abfahrt.FussnoteFA})
        if (fn > 0) FussnoteZeichnen(fn, x, y, nurMessen, kleiner1, kleiner2);

    if (abfahrt.Fahrtflags & FahrtflagNiederflur) {
        Canvas.SetFontSize(KleinereSchrift(Layout == 4   ? Grundschrift - 1
                                           : Layout == 7 ? Grundschrift - 2
                                                         : 10,
                                           0, kleiner1, kleiner2));
        const std::string zeichen = SonderzeichenText(91);
        if (!nurMessen) Canvas.EnhTextOut(XPosition(x), YPosition(y), zeichen);
        x += EnhTextBreiteCm(zeichen);
    }
    // Back to the minute size so the trailing blank is measured at it.
    Canvas.SetFontSize(groesse);
    // The trailing blank is part of the width; spread rows take 0.07 back from it.
    x += TextBreiteCm(" ");
    return x - start;
}

// The trip-type letter of a departure, centred in the width of an "M", and advances x.
void THStPlanZeichnung::BuchstabeZeichnen(char buchstabe, double& x, double y, bool nurMessen, bool kleiner1,
                                          bool kleiner2) {
    // Smaller sizes pull the letter 0.03 cm closer to the minute.
    if (kleiner1 || kleiner2) x -= 0.03;
    // The font name of the minute is kept; only style and size change.
    if (Layout == 0 || Layout == 2 || Layout == 3)
        Canvas.SetFont(Canvas.Font().Name, fsItalic, KleinereSchrift(Grundschrift, 1, kleiner1, kleiner2));
    else if (Layout == 6 || Layout == 7)
        Canvas.SetFont(Canvas.Font().Name, fsBold | fsItalic,
                       KleinereSchrift(Grundschrift - 2, 1, kleiner1, kleiner2));
    else
        Canvas.SetFont(Canvas.Font().Name, fsBold | fsItalic,
                       KleinereSchrift(Grundschrift - 1, 1, kleiner1, kleiner2));
    const double m = TextBreiteCm("M");
    // The letter is centred in the width of an "M", so narrow and wide letters take equal room.
    x += m / 2;
    if (!nurMessen) {
        const std::string b(1, AnzeigeBuchstabe(buchstabe));
        Canvas.TextOut(XPosition(x) - Canvas.TextWidth(b) / 2, YPosition(y), b);
    }
    x += m / 2 + TextBreiteCm(" ") / 4;
}

void THStPlanZeichnung::FussnoteZeichnen(std::int32_t fussnote, double& x, double y, bool nurMessen,
                                         bool kleiner1, bool kleiner2) {
    // Footnotes excluded in the settings add neither mark nor width.
    if (Daten.OhneFussnoten.Contains(fussnote)) return;
    // 10 pt unless a smaller size or format 4, 6 or 7 gives another size.
    double groesse = 10;
    if (kleiner2)
        groesse = Schrift2;
    else if (kleiner1)
        groesse = Schrift1;
    else if (Layout == 4)
        groesse = Grundschrift - 1;
    else if (Layout == 7)
        groesse = Grundschrift - 2;
    else if (Layout == 6)
        groesse = Grundschrift;
    Canvas.SetFontSize(groesse);
    // Measuring passes run several times per departure: only the drawing reports a missing footnote.
    const std::string marke = FussnotenMarke(fussnote, !nurMessen);
    if (!nurMessen) Canvas.EnhTextOut(XPosition(x), YPosition(y), marke);
    x += EnhTextBreiteCm(marke);
}
