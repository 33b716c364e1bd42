/*
 * Builds and prints a short timetable: every usable time of one line's trips at one stop, in one
 * flowing list followed by a destination legend and a footnote legend. Laden reads the plan from
 * the global whole-timetable store. It collects the entries, giving each a footnote code through
 * FussnotenKennung and a destination code through ZielKennung, then renumbers the destinations by
 * end row in ZieleSortieren. Drucken only reads Abfahrten and Ziele, so it can run any number of
 * times after one Laden. KurzfahrplanErstellen turns a list of trip numbers into the mark array
 * and calls Laden.
 */
#include "line_outputs/kurzfahrplan/Kurzfahrplan.h"

#include <algorithm>
#include <cmath>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/Uhrzeit.h"
#include "planner/verkettung/Betriebstage.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/Typografie.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable_window/fenster/VerkehrstagNamen.h"

namespace {

// Halves away from zero (std::lround), not to the even neighbour as Runden (foundation/system/Runden.h),
// as the book-form page (Rund, buchdruck/BuchplanDruck.cpp) and the running-time booklet (HeftRund,
// fahrzeitheft/FahrzeitheftZeichnen.cpp) round their measures. Kept so that the page stays as it is.
int KurzRund(double w) {
    // For example, KurzRund(12.5) gives 13 and KurzRund(-2.5) gives -3.
    return static_cast<int>(std::lround(w));
}

}  // namespace

// Code 1 gives "A", 26 gives "Z", 27 gives "a", 52 gives "z"; 0, negative codes and codes from 53
// up give "?".
std::string TKurzfahrplan::ZielBuchstabe(int code) {
    if (code >= 1 && code <= 26) return std::string(1, static_cast<char>('A' + code - 1));
    if (code >= 27 && code <= 52) return std::string(1, static_cast<char>('a' + code - 27));
    return "?";
}

// Times from 2400 up are first reduced by HHMMDifferenz against 2400. Shorter numbers get leading
// zeros up to three digits, so 45 becomes "045"; four-digit times stay as they are.
std::string TKurzfahrplan::ZeitText(int zeit) {
    const int t = zeit >= 2400 ? HHMMDifferenz(zeit, 2400) : zeit;
    std::string text = std::to_string(t);
    while (text.size() < 3) text = "0" + text;
    return text;
}

// Returns the code of the first earlier entry that has the same footnote number. Otherwise it
// returns one more than the highest code so far, so codes are handed out 1, 2, 3… in order of
// first appearance, and Drucken's footnote legend relies on that order.
int TKurzfahrplan::FussnotenKennung(int fn) const {
    int groesste = 0;
    // The bound i + 1 leaves out the last entry, which Laden has just pushed and has not yet
    // filled in.
    for (int i = 0; i + 1 < AnzahlAbfahrten(); ++i) {
        const TEintrag& e = Abfahrten[static_cast<std::size_t>(i)];
        if (e.Fussnote == fn && e.FussnotenCode > 0) return e.FussnotenCode;
        groesste = std::max(groesste, e.FussnotenCode);
    }
    return groesste + 1;
}

// Codes are the 1-based positions in Ziele. A match on the destination stop reuses the earlier
// code. A new stop is appended, and groesste + 1 then equals Ziele's new size because each new
// stop has received the next number so far. Entries with code 0 (the trips Laden marks with
// IstASTFahrt) are skipped.
int TKurzfahrplan::ZielKennung(std::int32_t hst, int endZeile) {
    int groesste = 0;
    for (int i = 0; i + 1 < AnzahlAbfahrten(); ++i) {
        const int code = Abfahrten[static_cast<std::size_t>(i)].ZielCode;
        if (code <= 0) continue;
        if (Ziele[static_cast<std::size_t>(code - 1)].ZielHSt == hst) return code;
        groesste = std::max(groesste, code);
    }
    Ziele.push_back({hst, endZeile});
    return groesste + 1;
}

// Sorts index positions rather than the destinations themselves, so neu can map each old position
// to its new 1-based code. For example, end rows [8, 3, 8] give pos [1, 0, 2] and neu [2, 1, 3],
// so an entry with old code 1 becomes code 2. The last destination afterwards is the one with the
// largest end row.
void TKurzfahrplan::ZieleSortieren() {
    const int n = AnzahlZiele();
    if (n < 2) return;
    // A stable order: destinations ending in the same row keep the order in which they came (an exchange
    // sort would let a nearer destination carry one of them past the other).
    std::vector<int> pos(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) pos[static_cast<std::size_t>(i)] = i;
    std::stable_sort(pos.begin(), pos.end(), [&](int a, int b) {
        return Ziele[static_cast<std::size_t>(a)].EndZeile < Ziele[static_cast<std::size_t>(b)].EndZeile;
    });
    std::vector<TZiel> sortiert;
    std::vector<int> neu(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        sortiert.push_back(Ziele[static_cast<std::size_t>(pos[static_cast<std::size_t>(i)])]);
        neu[static_cast<std::size_t>(pos[static_cast<std::size_t>(i)])] = i + 1;
    }
    Ziele = std::move(sortiert);
    // Every entry is renumbered through neu; code 0 stays 0.
    for (TEintrag& e : Abfahrten)
        if (e.ZielCode > 0) e.ZielCode = neu[static_cast<std::size_t>(e.ZielCode - 1)];
}

// Art, Kennung and the output lists are reset before any check, so a failed call still leaves the
// entries of an earlier call in place but with Kennung 0.
int TKurzfahrplan::Laden(const std::string& linie, int vtag, int zeile,
                         const std::array<bool, MaxFahrten>& markierte, int art) {
    Art = art;
    Kennung = 0;
    if (!::Gesamtfahrplan) return 1;
    // The plan pointer comes from the bracket and is used only while klammer is alive, that is,
    // until Laden returns.
    TGesamtfahrplanLeseKlammer klammer(*::Gesamtfahrplan);
    const TLinienPlan* plan = klammer.Holen(linie, vtag);
    if (!plan) return 1;
    Linie = LinieOhneRichtung(linie);
    ExterneLinie = plan->ExtLinie;
    Verkehrsmittel = plan->VMittel;
    // A row outside 1..GetHStAnz gives stop number 0. Inside that range, the row number indexes
    // ZugeordneteHStNummer directly.
    HStNummer = zeile >= 1 && zeile <= plan->GetHStAnz()
                    ? plan->ZugeordneteHStNummer[static_cast<std::size_t>(zeile)]
                    : 0;
    VTag = plan->VTag;
    GZeit = plan->Geltungszeit.substr(0, 7);
    // Trips beyond MaxFahrten are never read, which keeps f - 1 inside the mark array.
    const int fahrten = std::min(plan->GetFahrtenAnzahl(), MaxFahrten);
    bool irgendeine = false;
    // When no trip in range is marked, every trip is taken; otherwise only the marked ones are.
    for (int f = 1; f <= fahrten; ++f) irgendeine |= markierte[static_cast<std::size_t>(f - 1)];
    Abfahrten.clear();
    Ziele.clear();
    for (int f = 1; f <= fahrten; ++f) {
        if (irgendeine && !markierte[static_cast<std::size_t>(f - 1)]) continue;
        // A boarding-only time is a departure a passenger can take, an alighting-only time an arrival;
        // a time with both marks is neither. The cell is read as the journey planner reads it.
        const bool nutzbar = Art == 1 ? FahrtEinstiegZeitMin(*plan, f, zeile) >= 0
                                      : FahrtAusstiegZeitMin(*plan, f, zeile) >= 0;
        const int t = ZeitOhneHaltMarke(plan->GetZeit(f, zeile));
        if (!nutzbar || !IstZeitwert(t)) continue;
        // For a night bus, times up to 1200 are dropped.
        if (t <= 1200 && plan->VMittel == NachtBus) continue;
        if (!plan->IstFahrtAktiv(f)) continue;
        // A departure at the trip's own last stop, or an arrival at its own first stop, is left
        // out; any Art other than 0 or 1 drops every trip.
        if (Art == 1) {
            if (zeile == plan->ZielHStPos(f, false)) continue;
        } else if (Art == 0) {
            if (zeile == plan->StartHStPos(f, false)) continue;
        } else {
            continue;
        }
        Abfahrten.push_back({});
        TEintrag& e = Abfahrten.back();
        e.Zeit = t;
        const int fn = plan->GetFussnote(f);
        if (fn > 0) {
            e.Fussnote = fn;
            e.FussnotenCode = FussnotenKennung(fn);
        }
        // These trips get no destination code, so Drucken prints no letter for them and they add
        // no destination to Ziele.
        if (plan->IstASTFahrt(f))
            e.ZielCode = 0;
        else
            e.ZielCode = ZielKennung(plan->FahrtZielHStNummer(f, false), plan->ZielHStPos(f, false));
    }
    ZieleSortieren();
    int summe = 0;
    for (const TEintrag& e : Abfahrten) summe += e.Zeit;
    // A number derived from the content. For line "5" with 2 destinations, 3 entries, times
    // summing to 1800 and VTag 1, it is 1 + 6 + 1800 + 13 + 111 × 53 = 7703.
    Kennung = static_cast<std::int32_t>(Linie.size()) + AnzahlZiele() * AnzahlAbfahrten() + summe + 13 * VTag +
              111 * (Linie.empty() ? 0 : static_cast<unsigned char>(Linie.back()));
    return 0;
}

void TKurzfahrplan::Drucken(TPrintData& d, bool istLetztes) {
    TEnhCanvas& c = *d.CurCanvas;
    const TEditorEinstellungen* e = ::EditorEinstellungen;
    const bool invers = e && e->BuchplanInverseSymbole;
    const bool farbig = e && e->BuchplanFarbigeSymbole;
    const int farbSystem = ::GrundEinstellungen ? ::GrundEinstellungen->GerateFarbSystem : 0;
    const int ausgabe = d.ToPrinter() ? 1 : 0;
    std::string schrift = ::ErweiterteEinstellungen ? ::ErweiterteEinstellungen->SFSchriftart : std::string();
    if (schrift.empty()) schrift = d.Druckschrift();
    const int u = d.HUnit;
    const int h = d.LineHeight;

    const int links = d.X;
    // A new page is started when fewer than nine line heights remain above the frame bottom.
    if (d.FrameBottom - 9 * h < d.Y) d.NewPage();
    c.SetFont(schrift, 0, 10);
    c.Font().Color = clBlack;
    c.SetTextAlign(TA_LEFT | TA_BASELINE);
    d.X = links;
    // Writes one piece of the heading at the current X and advances X by the piece's width, so the
    // pieces follow each other.
    auto stueck = [&](const std::string& text) {
        d.CurCanvas->EnhTextOut(d.X, d.Y, text);
        d.X += d.CurCanvas->EnhTextWidth(text);
    };
    if (e && e->BuchplanVMSymbole)
        stueck(VerkehrsmittelSymbolText(Verkehrsmittel, invers, farbig, farbSystem, ausgabe) + " ");
    // The line's symbol text is used when the editor settings ask for line symbols; otherwise the
    // external line name is used. Either one is wrapped in the #BBB…#bbb pair for EnhTextOut.
    stueck("#BBB" +
           (e && e->BuchplanLiniensymbole ? LinienSymbolText(Linie, invers, farbig, farbSystem, ausgabe)
                                          : ExterneLinie) +
           "#bbb");
    const std::string name =
        ::Haltestellen ? BahnSymboleEinfuegen(::Haltestellen->GetLangname(Verkehrsmittel, HStNummer), invers,
                                              farbig, farbSystem, ausgabe)
                       : std::string();
    c.Font().Color = clBlack;
    stueck(" ab #BBB" + name + "#bbb, " + (Verkehrsmittel == NachtBus ? "Nacht zum " : "") +
           VerkehrstagName(VTag, ::ErweiterteEinstellungen));
    d.CurCanvas->SetTextAlign(TA_RIGHT | TA_BASELINE);
    // The validity text goes flush right, one unit inside the frame, on the heading's baseline.
    d.CurCanvas->TextOut(d.FrameRight - u, d.Y, GZeit);
    d.CurCanvas->SetTextAlign(TA_LEFT | TA_BASELINE);

    d.NewLine();
    d.Y += KurzRund(0.5 * h);
    d.X = links;
    d.CurCanvas->Font().Style = 0;
    EreignissePumpen();

    const int ziele = AnzahlZiele();
    // Each time is right-aligned in a four-unit column, followed by an optional italic letter and
    // a footnote mark.
    for (const TEintrag& eintrag : Abfahrten) {
        TEnhCanvas& k = *d.CurCanvas;
        k.SetFont(schrift, 0, 10);
        k.Font().Color = clBlack;
        k.SetTextAlign(TA_RIGHT | TA_BASELINE);
        k.TextOut(d.X + 4 * u, d.Y, ZeitText(eintrag.Zeit));
        k.SetTextAlign(TA_LEFT | TA_BASELINE);
        d.X += 4 * u;
        // The last destination, which has the largest end row after ZieleSortieren, gets no
        // letter, and neither does code 0.
        if (eintrag.ZielCode > 0 && eintrag.ZielCode < ziele) {
            k.SetFont(schrift, fsItalic, 10);
            k.TextOut(d.X, d.Y, ZielBuchstabe(eintrag.ZielCode));
            k.SetFont(schrift, 0, 10);
            d.X += u;
        }
        // Every footnote code gets its mark, also beyond the 20 numbered symbols.
        if (eintrag.FussnotenCode >= 1) k.EnhTextOut(d.X, d.Y, NummerSymbolText(eintrag.FussnotenCode));
        // An entry of the last destination moves on by the width of the missing letter, so the
        // following times keep their places.
        if (eintrag.ZielCode == ziele) d.X += u;
        d.X += KurzRund(1.5 * u);
        // Once X passes six units before the right frame edge, the list wraps to a new line, with
        // a line step 0.1 line height shorter than normal.
        if (d.X > d.FrameRight - 6 * u) {
            d.X = links;
            d.NewLine();
            d.Y -= KurzRund(0.1 * h);
        }
    }
    d.NewLine();
    d.X = links;
    d.CurCanvas->SetFont(schrift, 0, 9);
    d.CurCanvas->SetTextAlign(TA_LEFT | TA_BASELINE);

    // One legend line per destination in code order. The last destination is written without a
    // letter, but its name starts at the same indent as the others.
    for (int i = 1; i <= ziele; ++i) {
        TEnhCanvas& k = *d.CurCanvas;
        k.Font().Color = clBlack;
        if (i < ziele) k.EnhTextOut(d.X, d.Y, "#III" + ZielBuchstabe(i) + "#iii");
        d.X += KurzRund(2.5 * u);
        const std::string ziel =
            ::Haltestellen
                ? BahnSymboleEinfuegen(
                      ::Haltestellen->GetZielname(Verkehrsmittel, Ziele[static_cast<std::size_t>(i - 1)].ZielHSt),
                      invers, farbig, farbSystem, ausgabe)
                : std::string();
        k.EnhTextOut(d.X, d.Y, ziel);
        d.NewLine();
        d.Y -= KurzRund(0.1 * h);
        d.X = links;
    }
    d.Y += KurzRund(0.1 * u);
    d.CurCanvas->Font().Name = schrift;

    // Codes first appear in increasing order (see FussnotenKennung), so code > m picks each
    // footnote exactly once, at its first entry, and the legend comes out in code order.
    int m = 0;
    for (const TEintrag& eintrag : Abfahrten) {
        const int code = eintrag.FussnotenCode;
        if (code <= m) continue;
        TEnhCanvas& k = *d.CurCanvas;
        k.Font().Color = clBlack;
        k.SetTextAlign(TA_LEFT | TA_BASELINE);
        k.EnhTextOut(d.X, d.Y, NummerSymbolText(code));
        d.X += KurzRund(2.5 * u);
        std::string text;
        if (::Fussnoten)
            if (const TFussnote* f = ::Fussnoten->FussnoteOderStandard(eintrag.Fussnote)) text = f->GetText();
        text = GedankenstricheSetzen(text);
        // One leading space left over in the footnote text is dropped, so the text starts right at
        // the indent.
        if (!text.empty() && text[0] == ' ') text.erase(0, 1);
        k.TextOut(d.X, d.Y, text);
        d.NewLine();
        d.Y -= KurzRund(0.1 * h);
        d.X = links;
        m = code;
    }
    d.AbschlussLinie(istLetztes);
    d.X = links;
}

// Trip numbers outside 1..MaxFahrten are ignored, and duplicates only set the same flag again.
std::unique_ptr<TKurzfahrplan> KurzfahrplanErstellen(const std::string& linie, int vtag, int art,
                                                     const std::vector<int>& markierteFahrten, int zeile) {
    std::array<bool, TKurzfahrplan::MaxFahrten> marken{};
    for (int f : markierteFahrten)
        if (f >= 1 && f <= TKurzfahrplan::MaxFahrten) marken[static_cast<std::size_t>(f - 1)] = true;
    auto kurz = std::make_unique<TKurzfahrplan>();
    // Laden's result is not checked: when the store has no such plan, an object without entries is
    // still returned.
    kurz->Laden(linie, vtag, zeile, marken, art);
    return kurz;
}
