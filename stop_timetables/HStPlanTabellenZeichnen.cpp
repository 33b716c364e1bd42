// The departure tables of a stop timetable, one per traffic-day type: the heading bar, the column
// heading, the row backgrounds, and per hour row the hour and the minutes with their letters, footnote
// marks and low-floor sign. Crowded rows are fitted in two passes: narrow font, then spread one after the
// other, then two smaller sizes, and at last a notice instead of the minutes.
#include <algorithm>
#include <string>
#include <vector>

#include "foundation/DoubleList.h"
#include "foundation/EnhCanvas.h"
#include "foundation/MyMessageDlg.h"
#include "foundation/TextHelfer.h"
#include "stop_timetables/HStPlanTexte.h"
#include "stop_timetables/HStPlanZeichnung.h"
#include "stop_timetables/Haltestellenfahrplan.h"
#include "timetable/FarbTabellen.h"
#include "timetable/Fussnoten.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/LinienFarben.h"
#include "timetable/SymbolTexte.h"

namespace {

// Spreading adds at most this many rounds of 0.01 cm per slot.
constexpr int SpreizRunden = 20;

// Any entry counts, including a row whose only minute is -1; ZeilenSetzen draws such a row as a
// notice.
bool HatAbfahrten(const TStundenZeile& zeile) {
    return zeile.Count() > 0;
}

// Adds (k - 1) x schritt to every position k >= 2.
void Verschieben(TDoubleList& positionen, double schritt) {
    // Index 0 is the hour and index 1 the first slot's start, and both stay fixed. With step 0.01,
    // positions [h, 1.0, 1.5, 2.0] become [h, 1.0, 1.51, 2.02].
    for (int k = 2; k < positionen.Count(); ++k) positionen.Put(k, positionen[k] + (k - 1) * schritt);
}

}  // namespace

// ---- small helpers shared with the regional list ----

double THStPlanZeichnung::TextBreiteCm(const std::string& text) {
    // Measures in the canvas's current font, so callers set the font first.
    return XZuCm(Canvas.TextWidth(text));
}

double THStPlanZeichnung::EnhTextBreiteCm(const std::string& text) {
    return XZuCm(Canvas.EnhTextWidth(text));
}

std::string THStPlanZeichnung::FussnotenMarkeAnStelle(int position) const {
    const THaltestellenfahrplan& p = *Plan;
    // The position is 1-based; outside the known letters, '\0' is passed as the letter.
    const char buchstabe = position >= 1 && position <= p.FussnotenBuchstaben.Count()
                               ? static_cast<char>(p.FussnotenBuchstaben[position - 1])
                               : '\0';
    return FussnotenSymbolText(position, buchstabe);
}

std::string THStPlanZeichnung::FussnotenMarke(std::int32_t fussnote, bool melden, bool linienFussnote) const {
    // The mark comes from the footnote's place in the plan's list, so that list's order decides
    // the marks.
    const int i = Plan->Fussnoten.IndexOf(fussnote);
    if (i >= 0) return FussnotenMarkeAnStelle(i + 1);
    if (melden) {
        const std::string text =
            linienFussnote ? "Interner Fehler: Eine verwendete Linienfußnote (" + std::to_string(fussnote) +
                                 ") ist nicht sichtbar."
                           : std::string("Interner Fehler: Eine verwendete Fußnote ist nicht sichtbar.");
        // The dialog is shown for every call that asks to report; drawing then continues with the
        // "?" mark.
        MyMessageDlg(text, mdFehler, Knopf(mbOK), 0);
    }
    return "?";
}

std::string THStPlanZeichnung::AttrLinienMarkierung(const std::string& linie, std::uint8_t vmittel) {
    THaltestellenfahrplan& p = *Plan;
    // A departure with neither an attribute line nor a mode of transport gets no mark.
    if (linie.empty() && vmittel == 0) return {};
    // Marks are only used in layouts 5, 6 and 7 and only with the setting on.
    if (!Daten.LinieMitFALinien || (Layout != 5 && Layout != 6 && Layout != 7)) return {};
    // With at most one attribute line and no own line of the plan, the marks would tell nothing
    // apart.
    if (p.AttrLinien.Count() <= 1 && !p.HatEigeneLinie) return {};
    // HinzufugenWennNeu adds the pair on first use, so the measuring passes already fill the
    // plan's AttrLinien; marks follow the order in which the pairs are first met.
    return TFahrtAttrLinien::Markierung(p.AttrLinien.HinzufugenWennNeu(linie, vmittel));
}

// ---- one table ----

void THStPlanZeichnung::TabelleZeichnen(int nummer) {
    THaltestellenfahrplan& p = *Plan;
    // Tables are numbered 1 to 3; a missing table draws nothing.
    TAbZeitTabelle* tabelle = p.Tabellen.Tabelle(nummer);
    if (!tabelle) return;
    const TPlanAusdruckFarbenEinstellungen& f = Daten.Farben;
    const TPlanAusdruckSchriftenEinstellungen& s = Daten.Schriften;
    // Any number other than 1 or 2 uses Tabelle3.
    const TRechteck& r = nummer == 1 ? Tabelle1 : nummer == 2 ? Tabelle2 : Tabelle3;
    // Only the first table gets the column heading, except in layout 6, where every table gets it.
    const bool mitSpaltenkopf = nummer == 1 || Layout == 6;
    const int vtag = tabelle->VTag;
    const double links = r.Links;
    const double rechts = r.Rechts();
    const double oben = r.Oben;

    // The heading text's colour over the background; the line footnote's mark.
    const auto kopfFarbe = [&](bool schemaRegel) {
        int schema = f.VTageFarbschema;
        // When schemaRegel is set, schemes 1, 2 and 6 fall back to scheme 0 for the heading text;
        // layout 6 sets it for night buses.
        if (schemaRegel && (schema == 1 || schema == 2 || schema == 6)) schema = 0;
        Canvas.Font().Color = FarbeUeberlagern(
            Hintergrundfarbe,
            VerkehrstagFarbe(vtag, vteKopfText, f.Farbig, f.Hervorhebungen, schema, f.FarbSystem, Ausgabe));
    };
    const auto mitMarke = [&](const std::string& text) {
        // Without a line footnote the text is unchanged; otherwise its mark follows after a space
        // and is reported when it is not visible.
        if (tabelle->PlanFussnote <= 0) return text;
        return text + " " + FussnotenMarke(tabelle->PlanFussnote, true, true);
    };
    // Gives "Abfahrtszeiten " or, for a night bus, "Nacht zum " followed by the traffic-day name.
    const std::string kopfText =
        (p.NachtBus ? "Nacht zum" : "Abfahrtszeiten") + std::string(" ") + tabelle->VTagName;
    const auto linie = [this](double y, double x1, double x2, int ende) {
        TRechteck l;
        l.SetzenKanten(y, y, x1, x2);
        // A horizontal line is drawn as a zero-height rectangle's top edge; ende is the pen's end
        // cap.
        RechteckLinien(l, SeiteOben, ende);
    };

    // 1. Heading.
    double y = oben;
    // Layouts 0, 2 and 3 use a 0.4 cm bar in the traffic-day colour, framed above and below, with
    // the bold heading on a baseline 0.33 cm down.
    if (Layout == 0 || Layout == 2 || Layout == 3) {
        TRechteck kopf;
        kopf.Setzen(oben, 0.4, links, r.Breite);
        FarbFlache(0, vtag, vteKopfHintergrund, false, false, oben + 0.4, rechts, oben, links);
        RechteckLinien(kopf, SeiteOben | SeiteUnten, PS_ENDCAP_SQUARE);
        Canvas.SetFont(s.StandardSchriftart, fsBold, 10);
        kopfFarbe(false);
        Canvas.EnhTextOut(XPosition(links + 0.1), YPosition(oben + 0.33), mitMarke(kopfText));
        y = oben + 0.4;
    } else if (Layout == 6) {
        // On a preprinted form the bar and its text are left to the form, but the 0.4 cm are still
        // reserved.
        if (!Daten.AufVordruck) {
            FarbFlache(0, vtag, vteKopfHintergrund, f.RundeEcken, p.NachtBus, oben + 0.4 + 0.04, rechts, oben,
                       links);
            // The fill reaches 0.44 cm below the top, and the two 0.04 cm lines edge it top and
            // bottom when corners are square.
            Canvas.SetPenWidth(CmZuY(0.04));
            if (!f.RundeEcken) {
                linie(oben, links, rechts, PS_ENDCAP_FLAT);
                linie(oben + 0.44, links, rechts, PS_ENDCAP_FLAT);
            }
            Canvas.SetFont(s.StandardSchriftart, fsBold, 10);
            kopfFarbe(p.NachtBus);
            Canvas.EnhTextOut(XPosition(links + 0.1), YPosition(oben + 0.33), kopfText);
        }
        y = oben + 0.4;
    } else if (Layout == 7) {
        linie(oben + 0.75, links, nummer == 3 ? rechts : rechts - 0.3, PS_ENDCAP_SQUARE);
        Canvas.SetFont(s.SchmaleSchriftart, fsBold, 14);
        Canvas.Font().Color = clBlack;
        if (nummer == 1) {
            Canvas.TextOut(XPosition(links + 0.2), YPosition(oben + 0.65), "Uhr");
            Canvas.EnhTextOut(XPosition(links + 1.4), YPosition(oben + 0.65), mitMarke(tabelle->VTagName));
        } else {
            Canvas.EnhTextOut(XPosition(links + 0.1), YPosition(oben + 0.65), mitMarke(tabelle->VTagName));
        }
        y = oben + 0.7;
    } else {  // formats 1 and 4
        linie(oben + 0.75, links, rechts, PS_ENDCAP_SQUARE);
        Canvas.SetFont(s.StandardSchriftart, fsBold, 14);
        Canvas.Font().Color = clBlack;
        Canvas.EnhTextOut(XPosition(links + 0.1), YPosition(oben + 0.65), mitMarke(tabelle->VTagName));
        Canvas.SetFont(s.StandardSchriftart, 0, 8);
        Canvas.TextOut(XPosition(links + 0.15), YPosition(oben + 1.1), "Uhr");
        Canvas.TextOut(XPosition(links + 0.9), YPosition(oben + 1.1), "Minuten");
        // Layouts 1 and 4 print their own "Uhr"/"Minuten" heading here, so the block below adds
        // none for them.
        y = oben + 1.15;
    }
    if (Layout == 0 || Layout == 2 || Layout == 3 || Layout == 6) {
        Canvas.Font().Color = clBlack;
        Canvas.Brush().Style = bsClear;
        if (mitSpaltenkopf) {
            // The column heading hangs from the line under the heading bar.
            Canvas.SetFont(s.StandardSchriftart, 0, 8);
            const double kopfY = Layout == 6 ? y + 0.05 : y;
            // Adding the ascent turns the top edge into a baseline, so the heading hangs below
            // kopfY.
            const int grundlinie = YPosition(kopfY) + Canvas.GetTextMetrics().tmAscent;
            // "Uhr" ends at UhrX, so it is right-aligned above the hour numbers.
            Canvas.TextOut(XPosition(links + 0.1 + UhrX) - Canvas.TextWidth("Uhr"), grundlinie, "Uhr");
            const int minutenX = XPosition(links + 0.1 + MinutenX);
            Canvas.TextOut(minutenX, grundlinie, "Minuten");
            if (Layout == 6 && tabelle->PlanFussnote > 0 && Fussnoten) {
                const TFussnote* fn = Fussnoten->FindFussnote(tabelle->PlanFussnote);
                const std::string text = fn ? fn->GetText() : std::string();
                if (!text.empty()) {
                    const int von = minutenX + Canvas.TextWidth("Minuten");
                    const int bis = XPosition(rechts - 0.1);
                    // A footnote text too wide for the space is shrunk once by 1.44, so 8 pt
                    // becomes about 5.6 pt.
                    if (Canvas.EnhTextWidth(text) > bis - von) Canvas.SetFontSize(Canvas.FontSize() / 1.44);
                    // The text is centred between the end of "Minuten" and 0.1 cm before the right
                    // edge.
                    Canvas.EnhTextOut((von + bis - Canvas.EnhTextWidth(text)) / 2, grundlinie, text);
                }
            }
            y += UhrMinutenHoehe;
        } else {
            // Tables without the column heading only leave a 0.05 cm gap.
            y += 0.05;
        }
    }

    // 2. Row backgrounds and lines.
    const double t = y + Zeilenhintergrund;
    // The top edge of row i; rows lie Zeilenhoehe apart from t.
    const auto zeileOben = [&](int i) { return t + i * Zeilenhoehe; };
    // Layouts 5 and 6 on a preprinted form draw no backgrounds or lines here, because the form
    // carries them.
    if (!((Layout == 5 || Layout == 6) && Daten.AufVordruck)) {
        const bool rund = Layout == 6 && f.RundeEcken;
        if (Layout == 7) {
            if (f.Hervorhebungen && !Daten.AufVordruck) {
                const auto fullen = [&](int id, double x1, double x2) {
                    // A monochrome print uses the colour entry five places after the one for
                    // colour.
                    const TFarbe farbe = FarbTabellen
                                             ? FarbTabellen->FarbeOderStandard(id + (f.Farbig ? 0 : 5),
                                                                               f.FarbSystem, clWhite, Ausgabe)
                                             : clWhite;
                    Canvas.Brush().Color = FarbeUeberlagern(Hintergrundfarbe, farbe);
                    Canvas.Brush().Style = bsSolid;
                    Canvas.FillRect(TRect{XPosition(x1), YPosition(t + 0.05), XPosition(x2),
                                          YPosition(zeileOben(Stundenzeilen))});
                    Canvas.Brush().Style = bsClear;
                };
                if (nummer == 1) {
                    // In layout 7 the first table has its own 1.2 cm hour column with a separate
                    // fill.
                    fullen(521, links, links + 1.2);
                    fullen(522, links + 1.2, rechts);
                } else {
                    fullen(nummer == 2 ? 523 : 524, links, rechts);
                }
            }
        } else {
            // Every second row gets a background, starting with the first: rows 0, 2, 4 and so on.
            for (int i = 0; i < Stundenzeilen; i += 2)
                FarbFlache(0, vtag, vteZeilenHintergrund, rund, false, zeileOben(i + 1), rechts, zeileOben(i),
                           links);
        }
        if (Layout == 6) {
            Canvas.SetPenWidth(-2);
            // Lines after rows 6, 12 and 18 split the table into six-row blocks; a line is left
            // out when the table has fewer rows.
            for (int i : {6, 12, 18})
                if (i < Stundenzeilen) linie(zeileOben(i), links, rechts, PS_ENDCAP_FLAT);
        }
    }
    if (Layout == 7) {
        Canvas.SetPenWidth(-2);
        // One line between each pair of rows, none above the first or below the last.
        for (int i = 0; i + 1 < Stundenzeilen; ++i)
            linie(zeileOben(i + 1), links, nummer == 3 ? rechts : rechts - 0.2, PS_ENDCAP_FLAT);
    }
    Canvas.Font().Color = clBlack;
    Canvas.Brush().Style = bsClear;

    // 3. An empty table.
    const bool leer = tabelle->IstLeer();
    if (leer) {
        Canvas.SetFont(Layout == 7 ? s.SchmaleSchriftart : s.StandardSchriftart, 0, Grundschrift);
        const std::string text =
            p.PlanGeladen[static_cast<std::size_t>(vtag)] ? "Keine Abfahrten" : "Kein Betrieb";
        // The notice sits in row 2 for layouts 6 and 7 and in the middle row otherwise.
        const int zeile = (Layout == 6 || Layout == 7) ? 2 : Stundenzeilen / 2;
        const double x = links + 1.2 + (Layout == 7 && nummer == 1 ? 1.2 : 0);
        Canvas.EnhTextOut(XPosition(x), YPosition(zeile * Zeilenhoehe + y - (Layout == 7 ? 0.05 : 0)), text);
    }
    // In layout 7 an empty first table still goes on to draw its rows, because it carries the hour
    // column for the other tables.
    if (leer && !(Layout == 7 && nummer == 1)) return;

    // 4. The rows: from the first hour on, ending after row 31; formats 0, 2 and 3 go on in the right
    // half, where row 31 is followed by row 8.
    for (TStundenZeile* z : *tabelle)
        z->Schmal = z->Verteilt = z->Kleiner1 = z->Kleiner2 = z->Passtnicht = false;
    // Before fitting, every row's fitting flags are reset, so earlier drawings leave no trace.
    std::vector<TStundenZeile*> zeilen;
    // The rows start at ErsteStunde and stop at the table's last row: ErsteStunde 5 with 12 rows
    // gives rows 5 to 16.
    for (int i = 0; i < Stundenzeilen && tabelle->ErsteStunde + i < TAbZeitTabelle::Zeilen; ++i)
        zeilen.push_back(&tabelle->Zeile(tabelle->ErsteStunde + i));
    if (Layout == 0 || Layout == 2 || Layout == 3) {
        // Formats 0, 2 and 3 split the table at half its width and fit each half on its own.
        const double mitte = links + r.Breite / 2;
        ZeilenSetzen(zeilen, nummer, links, mitte, y);
        std::vector<TStundenZeile*> rechteZeilen;
        // The right half continues after the left rows; a start at or past the table's end moves
        // back 24 rows.
        int zeile = tabelle->ErsteStunde + Stundenzeilen;
        if (zeile >= TAbZeitTabelle::Zeilen) zeile -= 24;
        // The right half takes 24 - Stundenzeilen rows, so both halves together show 24 rows.
        for (int i = 0; i < 24 - Stundenzeilen; ++i) {
            rechteZeilen.push_back(&tabelle->Zeile(zeile));
            zeile = zeile == TAbZeitTabelle::Zeilen - 1 ? 8 : zeile + 1;
        }
        ZeilenSetzen(rechteZeilen, nummer, mitte, rechts, y);
    } else {
        ZeilenSetzen(zeilen, nummer, links, rechts, y);
    }
}

// ---- fitting and drawing of the rows of one half ----

void THStPlanZeichnung::ZeilenSetzen(const std::vector<TStundenZeile*>& zeilen, int nummer, double links,
                                     double rechts, double y) {
    THaltestellenfahrplan& p = *Plan;
    const TPlanAusdruckSchriftenEinstellungen& s = Daten.Schriften;
    // R is the right limit that every row of this half must fit within.
    const double R = rechts;

    // The width of a spread row: its departures measured with the row's flags, less 0.07 each.
    const auto zeilenBreite = [this](const TStundenZeile& z) {
        // The 0.07 taken off each departure matches the 0.07 the spread drawing takes off, so the
        // measured width and the drawn width agree.
        double w = 0;
        for (const TAbfahrtsMinute* a : z)
            w += AbfahrtZeichnen(*a, z.Schmal, z.Kleiner1, true, z.Kleiner2, 0, 0) - 0.07;
        return w;
    };

    TDoubleList C, D;
    // Pass 0 measures every row in both fonts and marks rows that overflow as narrow. Pass 1
    // measures each row only in its chosen font, then sets positions, spreads them and shrinks
    // rows that still do not fit.
    for (int pass = 0; pass <= 1; ++pass) {
        // Measure: the widest departure of every slot in the normal (A) and the narrow font (B).
        std::vector<double> A, B;
        for (const TStundenZeile* z : zeilen) {
            for (int j = 0; j < z->Count(); ++j) {
                const TAbfahrtsMinute& a = *z->Items(j);
                // A and B grow to the longest row; slot j is as wide as the widest j-th departure
                // of any row.
                if (A.size() <= static_cast<std::size_t>(j)) {
                    A.push_back(0);
                    B.push_back(0);
                }
                const std::size_t k = static_cast<std::size_t>(j);
                // In pass 1 the normal widths come only from normal rows and the narrow widths
                // only from narrow rows.
                if (pass == 0 || !z->Schmal)
                    A[k] = std::max(A[k], AbfahrtZeichnen(a, false, z->Kleiner1, true, z->Kleiner2, 0, 0));
                if (pass == 0 || z->Schmal)
                    B[k] = std::max(B[k], AbfahrtZeichnen(a, true, z->Kleiner1, true, z->Kleiner2, 0, 0));
            }
        }
        // Positions: the hour, then the start of every slot.
        C.Clear();
        // C[0] is the hour's x and C[1] the first slot's start. Tables of layout 7 other than the
        // first have no hour column, so both start at links + 0.1.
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
        // D starts with the same hour and first-slot positions and then grows with the narrow
        // widths.
        D.Assign(C);
        for (std::size_t k = 0; k < A.size(); ++k) {
            // Each start is the previous start plus the slot width, so C[n + 1] is the right end
            // of a row with n departures. With C[1] = 1.0 and A = [0.8, 0.9], C gets 1.8 and 2.7.
            C.Add(C.Last() + A[k]);
            D.Add(D.Last() + B[k]);
        }
        // When no row has any departure there is nothing to fit.
        if (C.Count() <= 2) continue;

        if (pass == 0) {
            for (TStundenZeile* z : zeilen)
                if (z->Count() > 0 && C[z->Count() + 1] > R) z->Schmal = true;
            continue;
        }
        for (TDoubleList* liste : {&C, &D})
            for (int runde = 0; runde < SpreizRunden && liste->Last() < R; ++runde) Verschieben(*liste, 0.01);
        while (D.Count() >= 3 && D.Last() > R) Verschieben(D, -0.01);
        // Only the first narrow slot is checked: it overlaps when it is narrower than the widest
        // first narrow departure, B[0].
        const bool uberlappung = D.Count() > 2 && D[2] - D[1] < B[0];
        if (!uberlappung) continue;
        // Every narrow row is then spread. Rows still too wide try the first smaller size, then
        // the second, and are left with the notice if even that fails. Each check measures again,
        // because the flags change the widths.
        for (TStundenZeile* z : zeilen) {
            if (!z->Schmal) continue;
            z->Verteilt = true;
            // C[1] equals D[1], since Verschieben never moves index 1, so the check holds for
            // narrow rows too.
            if (R < zeilenBreite(*z) + C[1]) {
                z->Kleiner1 = true;
                if (R < zeilenBreite(*z) + C[1]) {
                    z->Kleiner2 = true;
                    if (R < zeilenBreite(*z) + C[1]) z->Passtnicht = true;
                }
            }
        }
    }

    // Drawing.
    const TWeiter0UhrHinweis* hinweis = Daten.Mit0UhrBeginnen && !p.NachtBus && !zeilen.empty()
                                            ? p.Weiter0UhrHinweise.Hinweis(zeilen[0]->VTag)
                                            : nullptr;
    // Layouts 6 and 7 set hours in the narrow font, the others in the standard font.
    const std::string& stundenSchrift =
        Layout == 6 || Layout == 7 ? s.SchmaleSchriftart : s.StandardSchriftart;
    for (std::size_t k = 1; k <= zeilen.size(); ++k) {
        const TStundenZeile& z = *zeilen[k - 1];
        // Row k's baseline lies k row heights below y; layout 7 raises it by 0.05 cm.
        const double yk = y + static_cast<double>(k) * Zeilenhoehe - (Layout == 7 ? 0.05 : 0);
        const int gy = YPosition(yk);
        // Layout 7 shows the hours from the shared hour set even without departures; the other
        // layouts show only hours that have departures.
        const bool stundeZeigen = Layout == 7 ? p.Tabellen.Stunden.Contains(z.Stunde) : HatAbfahrten(z);
        // In layout 7 the second and third tables print an hour only for rows of traffic day 1.
        if (stundeZeigen && !(Layout == 7 && nummer != 1 && z.VTag != 1)) {
            Canvas.SetFont(stundenSchrift, fsBold, Grundschrift);
            const std::string stunde = std::to_string(z.Stunde);
            // The hour is right-aligned to the width of "12", measured from C[0].
            Canvas.TextOut(XPosition(C[0]) + Canvas.TextWidth("12") - Canvas.TextWidth(stunde), gy, stunde);
        }
        if (!HatAbfahrten(z)) continue;
        // A first minute of -1, or a row that fits at no size, gets the notice text instead of its
        // minutes.
        if (z.Items(0)->Minute == -1 || z.Passtnicht) {
            Canvas.SetFont(stundenSchrift, 0, Grundschrift);
            Canvas.TextOut(XPosition(C[1]), gy,
                           Layout == 7 ? "Fahrziel beachten" : "geringe Minutenabstände - Fahrziel beachten");
            continue;
        }
        // Narrow rows use the narrow positions D; the others use C.
        const TDoubleList& P = z.Schmal ? D : C;
        double extra = 0;
        if (z.Verteilt && z.Count() >= 2)
            extra = std::max((R - P[1] - zeilenBreite(z)) / (z.Count() - 1), 0.0);
        double x = P[1];
        double ende = x;
        for (int j = 0; j < z.Count(); ++j) {
            // An unspread row puts each departure at its slot start; a spread row moves on by
            // width plus extra less 0.07.
            if (!z.Verteilt) x = P[j + 1];
            const double w = AbfahrtZeichnen(*z.Items(j), z.Schmal, z.Kleiner1, false, z.Kleiner2, yk, x);
            // ende tracks the right end of the last departure, where the midnight notice may
            // start.
            ende = x + w;
            if (z.Verteilt) x += w + extra - 0.07;
        }
        // The notice about continuing after midnight goes only into its own hour's row.
        if (hinweis && hinweis->Stunde == z.Stunde) {
            if (Layout == 6)
                Canvas.SetFont(s.SchmaleSchriftart, fsItalic, Grundschrift - 2);
            else if (Layout == 7)
                Canvas.SetFont(s.SchmaleSchriftart, fsItalic, 9);
            else
                Canvas.SetFont(s.StandardSchriftart, fsItalic, Grundschrift - 2);
            // The notice is drawn only when it fits before R; otherwise it is left out.
            if (EnhTextBreiteCm(hinweis->Text) < R - ende)
                Canvas.EnhTextOut(XPosition(ende), gy, hinweis->Text);
        }
    }
}

// ---- one departure ----

double THStPlanZeichnung::AbfahrtZeichnen(const TAbfahrtsMinute& abfahrt, bool schmal, bool kleiner1,
                                          bool nurMessen, bool kleiner2, double y, double x) {
    const THaltestellenfahrplan& p = *Plan;
    const TPlanAusdruckSchriftenEinstellungen& s = Daten.Schriften;
    // The result is the width in cm from x. In measuring mode nothing is drawn and x and y only
    // serve the arithmetic.
    const double start = x;
    const auto kleiner = [&](double normal, double abzug) {
        // The second smaller size wins over the first, and abzug comes off only the smaller sizes.
        // A normal size is used as given.
        return kleiner2 ? Schrift2 - abzug : kleiner1 ? Schrift1 - abzug : normal;
    };
    const double groesse = kleiner(Grundschrift, 0);
    Canvas.SetFont(Layout == 6 || Layout == 7 || schmal ? s.SchmaleSchriftart : s.StandardSchriftart, 0,
                   groesse);

    std::string text = ZweiStellig(abfahrt.Minute);
    // Measuring "00", plus "*" when a mark follows, gives every minute of a font the same width
    // whatever its digits.
    std::string messText = "00";
    const std::string markierung = AttrLinienMarkierung(abfahrt.AttrLinie, abfahrt.AttrVMittel);
    if (!markierung.empty()) {
        text += markierung;
        messText += "*";
    }
    if (!nurMessen) Canvas.TextOut(XPosition(x), YPosition(y), text);
    x += TextBreiteCm(messText);

    // Only letters below LetzterBuchstabe are drawn; the others only add a quarter space.
    if (abfahrt.Buchstabe < p.LetzterBuchstabe) {
        // In the smaller sizes the letter moves 0.03 cm closer to the minute.
        if (kleiner1 || kleiner2) x -= 0.03;
        if (Layout == 0 || Layout == 2 || Layout == 3)
            Canvas.SetFont(Canvas.Font().Name, fsItalic, kleiner(Grundschrift, 1));
        else if (Layout == 6 || Layout == 7)
            Canvas.SetFont(Canvas.Font().Name, fsBold | fsItalic, kleiner(Grundschrift - 2, 1));
        else
            Canvas.SetFont(Canvas.Font().Name, fsBold | fsItalic, kleiner(Grundschrift - 1, 1));
        // The letter is centred in the width of an "M", so every letter takes the same space.
        const double m = TextBreiteCm("M");
        x += m / 2;
        if (!nurMessen) {
            const std::string b(1, AnzeigeBuchstabe(abfahrt.Buchstabe));
            Canvas.TextOut(XPosition(x) - Canvas.TextWidth(b) / 2, YPosition(y), b);
        }
        x += m / 2 + TextBreiteCm(" ") / 4;
    } else {
        x += TextBreiteCm(" ") / 4;
    }

    // The style is reset so the footnote marks are not set in the letter's italic or bold.
    Canvas.Font().Style = 0;
    // Up to three footnotes follow one another; a value of 0 or less is skipped.
    for (std::int32_t fn : {abfahrt.Fussnote, abfahrt.FussnoteFahrt, abfahrt.FussnoteFA})
        if (fn > 0) FussnoteZeichnen(fn, x, y, nurMessen, kleiner1, kleiner2);

    if (abfahrt.Fahrtflags & FahrtflagNiederflur) {
        // The low-floor sign's size depends on layout and shrink level; the size is restored after
        // it.
        Canvas.SetFontSize(kleiner(Layout == 4 ? Grundschrift - 1 : Layout == 7 ? Grundschrift - 2 : 10, 0));
        const std::string zeichen = SonderzeichenText(91);
        if (!nurMessen) Canvas.EnhTextOut(XPosition(x), YPosition(y), zeichen);
        x += EnhTextBreiteCm(zeichen);
    }
    // Restoring the size keeps the next departure's measurement from starting in the sign's size.
    Canvas.SetFontSize(groesse);
    // The trailing full space is part of the departure's width; spread rows take 0.07 of it back.
    x += TextBreiteCm(" ");
    return x - start;
}

void THStPlanZeichnung::FussnoteZeichnen(std::int32_t fussnote, double& x, double y, bool nurMessen,
                                         bool kleiner1, bool kleiner2) {
    // A footnote left out by the settings adds no width and no mark.
    if (Daten.OhneFussnoten.Contains(fussnote)) return;
    // 10 pt is used when the departure is not shrunk and the layout is not 4, 6 or 7.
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
    // x is passed by reference, so the caller goes on after the mark.
    x += EnhTextBreiteCm(marke);
}
