/*
 * Prints one journey as a timetable block onto the current print canvas. The block has a heading
 * with places and day, then column headings. Each leg gets a boarding row, intermediate stops, an
 * alighting row and the transfer time, followed by the travel time, a legend and the fares, closed
 * by a horizontal line. TFahrtDruck works through the print state D, whose current line D.Y and
 * page advance with each NewLine. While the rows are printed it numbers footnotes in first-seen
 * order and records in TGemerkt which marks occurred, so Legende can only run after all rows.
 * Every text output can also be logged with page and position into an optional protocol. The free
 * helpers build place, day and symbol texts from the journey and the global settings.
 */
#include "planner/fahrt/FahrtDrucken.h"

#include <algorithm>
#include <cmath>

#include "foundation/druck/EnhCanvas.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/text/Namenstabellen.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/Uhrzeit.h"
#include "foundation/zeit/Zeittexte.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/FahrtZeile.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/HaltepunktBuchstabe.h"
#include "timetable/grund/Typografie.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// Before the heading a new page is started when fewer than this many line heights remain above the
// frame bottom.
constexpr int kFahrtMindestZeilen = 9;
// At most this many footnotes get a legend line; further ones still get marks in the rows.
constexpr int kFahrtLegendeFussnoten = 20;

// Special characters of the printout.
constexpr int kFahrtPfeil = 30;
// Numbers handed to SonderzeichenText for the marks printed in rows and legend.
constexpr int kFahrtBarrierefrei = 91;
constexpr int kFahrtFahrrad = 90;
constexpr int kBedarfshalt = 240;
constexpr int kRufbus = 241;
constexpr int kBedarfAussteigen = 243;
constexpr int kTarifPunkt = 245;
constexpr int kFahrzeugwechsel = 247;

// Rounds to the nearest integer for canvas positions, e.g. 0.3 of a 25-unit W gives 8.
int FahrtRund(double wert) { return static_cast<int>(std::lround(wert)); }

// Vehicle codes 1 to 4 count as rail here, which changes how intermediate destinations are laid
// out.
bool IstSchienenverkehr(int vm) { return vm >= 1 && vm <= 4; }

// What the legend must explain, collected while the rows are printed.
struct TGemerkt {
    // Set when a leg's trip byte has bit 0x40, which also adds the on-call mark to its line.
    bool Rufbus = false;
    bool BedarfAussteigen = false;
    bool Bedarfshalt = false;
    bool Fahrzeugwechsel = false;
    // Texts of each vehicle-change stop in order met, duplicates included; Legende removes
    // duplicates.
    std::vector<std::string> FahrzeugwechselTexte;
    std::string Einstiege;  // the letters "H", "M", "V" met
    // Set by a transfer marked KnappGenau with "!"; Knapp2 by KnappZuKurz with "!!".
    bool Knapp1 = false;
    bool Knapp2 = false;
    // Only the last stop-point letter met is kept, so the legend explains one letter.
    char Abfahrtsbereich = 0;
    // Set when any platform was printed.
    bool Gleise = false;
    bool Fahrrad = false;
};

class TFahrtDruck {
public:
    // The protocol pointer may be null; output is then not logged.
    TFahrtDruck(const TFahrt& fahrt, TPrintData& d, std::vector<TDruckText>* protokoll)
        : F(fahrt), D(d), Protokoll(protokoll) {
        // The journey's own stop list wins over the global one; both may be absent, in which case
        // names fall back to numbers.
        FHaltestellen = fahrt.Haltestellen() ? fahrt.Haltestellen() : ::Haltestellen;
    }

    void Drucken(bool istLetztes);

private:
    // W is the horizontal unit every column position is a multiple of; H is one line height.
    TEnhCanvas& C() const { return *D.CurCanvas; }
    int W() const { return D.HUnit; }
    int H() const { return D.LineHeight; }

    void Schrift(int stil, double punkte) const { C().SetFont(D.Druckschrift(), stil, punkte); }
    // Plain text at x, left-aligned.
    void Text(int x, const std::string& text, int y = -1) const {
        // Alignment is reset on every call because other calls on the canvas change it.
        C().SetTextAlign(TA_BASELINE | TA_LEFT);
        // A negative y means the current line D.Y.
        const int yy = y < 0 ? D.Y : y;
        C().TextOut(x, yy, text);
        // Each logged entry holds page, x, baseline y and the text as passed.
        if (Protokoll) Protokoll->push_back({D.PageNo, x, yy, text});
    }
    // Plain text ending at x.
    void TextRechts(int x, const std::string& text) const { Text(x - C().TextWidth(text), text); }
    // Mark-up text at x.
    void Markup(int x, const std::string& text, int y = -1) const {
        C().SetTextAlign(TA_BASELINE | TA_LEFT);
        const int yy = y < 0 ? D.Y : y;
        C().EnhTextOut(x, yy, text);
        if (Protokoll) Protokoll->push_back({D.PageNo, x, yy, text});
    }
    void MarkupRechts(int x, const std::string& text) const { Markup(x - C().EnhTextWidth(text), text); }

    // The colour flag is whether output goes to the printer.
    std::string Symbole(const std::string& text) const { return SymbolName(text, D.ToPrinter()); }
    std::string Kurzname(int vm, std::int32_t hst) const {
        // Without any stop list the stop number itself is shown.
        return FHaltestellen ? FHaltestellen->GetKurzname(vm, hst) : std::to_string(hst);
    }
    std::string Uhrzeit(int hhmm) const {
        const bool din = GrundEinstellungen && GrundEinstellungen->UhrzeitNachDIN5008;
        return UhrzeitZuText(hhmm, false, din) + " Uhr";
    }
    // The footnote's number symbol; the footnote joins the list when new.
    std::string FussnotenMarke(std::int32_t fn) {
        // The mark is the footnote's position in first-seen order: footnotes 17, 4, 17 get marks
        // 1, 2, 1, and the legend lists them in that order.
        if (!Fussnoten.Contains(fn)) Fussnoten.Add(fn);
        return NummerSymbolText(Fussnoten.IndexOf(fn) + 1);
    }
    std::string OrtsText(bool start) const { return FahrtOrtsText(F, start, D.ToPrinter()); }
    std::string StationsText(const TTeilFahrt& t, bool start, bool ortsname);
    void Symbol(int x, int nummer) const { Markup(x, SonderzeichenText(nummer)); }
    void HaltMarkeDrucken(int x, THaltMarke marke, std::int32_t hstByte, const std::string& wechselText);
    std::string TagText() const;
    void LinieUndRichtung(const TTeilFahrt& t, int dauer);
    // The parts of the printout: heading with the day, column headings, per leg its boarding row,
    // intermediate stops, alighting row and the transfer to the next leg.
    void Kopf(int x0);
    void Spaltenkoepfe(int x0, int fahrten);
    void TeilFahrtDrucken(int x0, int i, const TTeilFahrt& t);
    void Zwischenhalte(int x0, const TTeilFahrt& t);
    // The short vertical line at the left of a stop row without a label.
    void Haltestrich(int x0) const;
    // The transfer time to the next leg, with a mark when it is tight; nothing when there is no wait.
    void Umstieg(int x0, const TTeilFahrt& t, const TTeilFahrt* naechste);
    // The mark column starts three tenths of a unit right of the stop column, which ends at 40 W.
    int SymbolX() const { return 40 * W() + FahrtRund(0.3 * W()); }
    // The legend: the footnotes, then a line per mark met.
    void Legende();
    void Hinweis(int x, int symbol, const std::string& text, bool kleiner);
    void Zeichenzeile(int x, const std::string& zeichen, const std::string& text);
    // Which door to board by for a short way at the next change.
    void Einstiegshinweis(int x);
    // The fares of the journey: single ticket, season ticket, pupil ticket, a line each.
    void Tariflinien();
    void Tarifzeile(int x, const std::string& text, bool markup);

    const TFahrt& F;
    TPrintData& D;
    std::vector<TDruckText>* Protokoll;
    const THaltestellen* FHaltestellen = nullptr;
    TIntegerList Fussnoten;
    TGemerkt G;
};

// The name of a place that is no stop, with a blank after each comma, cut to 26 units.
std::string OrtMitLeerzeichen(const std::string& name) {
    // Example: "Stadt,Markt" becomes "Stadt, Markt"; the width limit is applied by the caller.
    std::string text;
    for (char c : name) {
        text += c;
        if (c == ',') text += ' ';
    }
    return text;
}

// Text of a boarding or alighting row; it also records letters and platforms in G and numbers
// footnotes, so calling it has side effects on the legend.
std::string TFahrtDruck::StationsText(const TTeilFahrt& t, bool start, bool ortsname) {
    // The journey's start or destination place name, cut to 26 W, replaces the stop text.
    if (ortsname) {
        const TOrt& ort = start ? *F.Start : *F.Ziel;
        return C().TruncateText(OrtMitLeerzeichen(ort.GetName()), 26 * W(), true);
    }
    const int vm = t.VMittel();
    // The stop point (WHSt) is named, with the vehicle mode of the leg.
    std::string text = Symbole(Kurzname(vm, start ? t.TFStartWHSt : t.TFZielWHSt));
    const char buchstabe = HaltepunktBuchstabe(static_cast<std::uint16_t>(start ? t.TFAbHB : t.TFAnHB));
    // Only letters A to Z count, and only when the journey asks for departure areas.
    if (F.MitAbfahrtsbereichen && buchstabe >= 'A' && buchstabe <= 'Z') {
        text += " " + BuchstabeSymbolText(buchstabe);
        G.Abfahrtsbereich = buchstabe;
    }
    // The platform is appended only when platforms are wanted and this one is not empty.
    const std::string& gleis = start ? t.TFStartGleis : t.TFZielGleis;
    if (F.MitGleisen && !gleis.empty()) {
        text += GleisText(gleis);
        G.Gleise = true;
    }
    // A stop attribute with a footnote adds its numbered mark after the name.
    const std::int32_t fn = HStAttributFussnote(start ? t.TFAbHStAttribute : t.TFAnHStAttribute);
    if (fn > 0) text += " " + FussnotenMarke(fn);
    return text;
}

// The symbol of a stop row's mark (remembered for the legend); without a mark the step-free symbol when
// the printout shows them.
void TFahrtDruck::HaltMarkeDrucken(int x, THaltMarke marke, std::int32_t hstByte,
                                   const std::string& wechselText) {
    // At most one symbol per row: a mark wins over the step-free symbol.
    switch (marke) {
        case THaltMarke::NurAussteigen:
            Symbol(x, kBedarfAussteigen);
            G.BedarfAussteigen = true;
            break;
        case THaltMarke::Fahrzeugwechsel:
            Symbol(x, kFahrzeugwechsel);
            G.Fahrzeugwechsel = true;
            G.FahrzeugwechselTexte.push_back(wechselText);
            break;
        case THaltMarke::Bedarfshalt:
            Symbol(x, kBedarfshalt);
            G.Bedarfshalt = true;
            break;
        case THaltMarke::Keine:
            // The step-free symbol is shown only when the journey asks for mobility hints and the
            // row's byte has the step-free bit.
            if (F.MitMobHinweise && (hstByte & TTeilFahrt::HBBarrierefrei)) Symbol(x, kFahrtBarrierefrei);
            break;
    }
}

std::string TFahrtDruck::TagText() const {
    // Night flags come from the journey; the wording is chosen by FahrtTagText.
    return FahrtTagText(F, F.EndetNachMitternacht(), F.BeginntInDerNacht());
}

// Prints line and direction on the current row; marks gathered here number their footnotes in the
// order line footnote, trip footnote, attribute footnote.
void TFahrtDruck::LinieUndRichtung(const TTeilFahrt& t, int dauer) {
    std::string marken;
    if (t.TFLinFussnote > 0) marken += " " + FussnotenMarke(t.TFLinFussnote);
    if (t.TFFussnote > 0) marken += " " + FussnotenMarke(t.TFFussnote);
    if (t.TFFahrtAttribute.FussnoteFA != 0) marken += " " + FussnotenMarke(t.TFFahrtAttribute.FussnoteFA);
    const bool vmSymbole = !GrundEinstellungen || GrundEinstellungen->PersFahrplanVMSymbole;
    const int vm = t.VMittel();

    // A footpath prints only its duration text in the direction column, the marks only when the
    // duration is not zero.
    if (vm == vmFussweg) {
        const std::string text = FusswegText(dauer) + (dauer != 0 ? " " + marken : std::string());
        Markup((vmSymbole ? 60 : 57) * W(), text);
        return;
    }
    // Column layout with symbols: symbol at 52 W, line text ending at 59 W, direction from 60 W;
    // without symbols 56 W and 57 W, matching the column headings.
    int x = 52 * W();
    if (vmSymbole) {
        Markup(x, VerkehrsmittelSymbolText(vm, false, D.ToPrinter(),
                                           GrundEinstellungen ? GrundEinstellungen->GerateFarbSystem : 0, 0));
        x += 3 * W();
    }
    x += 4 * W();
    TextRechts(x, t.LinienText());
    // Bit 0x40 of the trip byte adds the on-call mark and its legend line.
    if (t.TFFahrtByte & 0x40) {
        marken += " " + SonderzeichenText(kRufbus);
        G.Rufbus = true;
    }
    if (F.MitFahrradHinweisen && (t.TFLB & TTeilFahrt::LBFahrrad)) {
        marken += " " + SonderzeichenText(kFahrtFahrrad);
        G.Fahrrad = true;
    }
    if (!marken.empty() && marken.front() != ' ') marken = " " + marken;

    // The destination name with dashes set and symbols inserted, or the number without a stop
    // list.
    auto zielname = [&](std::int32_t hst) {
        std::string name = FHaltestellen ? FHaltestellen->GetZielname(vm, hst) : std::to_string(hst);
        return Symbole(GedankenstricheSetzen(name));
    };
    // Without intermediate destinations the terminus plus the marks is the whole direction.
    std::string d1 = zielname(t.TFWEndstation);
    std::string d2;
    if (t.TFZwischenZiele.Count() == 0) {
        d1 += marken;
    } else {
        const std::string n = zielname(t.TFZwischenZiele.First());
        // Rail shows "first intermediate – terminus", other modes "terminus ü. intermediate"; with
        // terminus B and intermediate A that is "A – B" or "B ü. A".
        if (IstSchienenverkehr(vm)) {
            d2 = d1;
            d1 = n + " – ";
        } else {
            d2 = " ü. " + n;
        }
        x += W();
        // When the full direction with marks fits one unit before the right frame it goes on one
        // line.
        if (x + C().EnhTextWidth(d1 + d2 + marken) <= D.FrameRight - W()) {
            d1 += d2 + marken;
            d2.clear();
        } else {
            // Otherwise the second part moves to the next line, trimmed so it does not start with
            // a blank, and carries the marks.
            d2 = Getrimmt(d2) + marken;
        }
        Markup(x, d1);
        // The second line is drawn one line height lower without advancing D.Y.
        if (!d2.empty()) Markup(x, d2, D.Y + H());
        return;
    }
    x += W();
    Markup(x, d1);
}

// Prints one journey; istLetztes closes the page frame at the final separator line.
void TFahrtDruck::Drucken(bool istLetztes) {
    C().SetTextAlign(TA_BASELINE);
    const int x0 = D.X;
    // Checked before anything is printed so the heading does not end up alone at the page bottom.
    if (D.FrameBottom - D.Y < kFahrtMindestZeilen * H()) D.NewPage();
    const int n = F.TeilFahrten.Count();
    Kopf(x0);
    // The transfer column is headed when the journey changes vehicles: it has more than one ride.
    int fahrten = 0;
    // Counts legs that do not continue the previous leg's vehicle, i.e. separate rides; missing
    // items are skipped.
    for (int i = 0; i < n; ++i)
        if (F.TeilFahrten.GetItem(i) && !BleibtImFahrzeug(F.TeilFahrten, i)) ++fahrten;
    Spaltenkoepfe(x0, fahrten);
    for (int i = 0; i < n; ++i) {
        const TTeilFahrt* t = F.TeilFahrten.GetItem(i);
        if (!t) continue;
        EreignissePumpen();
        TeilFahrtDrucken(x0, i, *t);
    }

    // Travel time and distance.
    if (n > 0) {
        // Travel time runs from the first leg's start to the last leg's end, ignoring what lies
        // between.
        std::string text = "Fahrzeit: " + DauerZuText(HHMMDifferenz(F.TeilFahrten.Last()->TFZielzeit,
                                                                    F.TeilFahrten.First()->TFStartzeit));
        // A negative distance is the cleared value and prints nothing; an exact one is labelled
        // "Weglänge", else "Distanz", in kilometres with one decimal.
        if (F.Distanz >= 0)
            text += std::string(", ") + (F.DistanzExakt ? "Weglänge" : "Distanz") + ": " +
                    GleitkommaZuText(F.Distanz / 1000.0, 1, true) + " km";
        Text(D.X, text);
        D.NewLine();
    }

    Legende();
    if (F.MitTarifHinweisen) Tariflinien();

    // The common ending.
    D.Y -= FahrtRund(0.66 * H());
    // The separator sits two thirds of a line above the current baseline, then printing moves one
    // line below it.
    const int linie = D.Y;
    C().MoveTo(D.FrameLeft, linie);
    C().LineTo(D.FrameRight, linie);
    D.Y += H();
    // On the last journey the frame bottom is set to the separator before the page frame is drawn.
    if (istLetztes) {
        D.FrameBottom = linie;
        D.DrawPageFrame(false);
    }
}

// Prints the heading: places, an arrow, an optional via stop, and the day right-aligned on the
// same or the next line.
void TFahrtDruck::Kopf(int x0) {
    // Heading and day.
    Schrift(0, 10);
    const std::string start = OrtsText(true);
    const std::string ziel = OrtsText(false);
    // The places and the arrow are enclosed in the #BBB and #bbb mark-up codes; the via part
    // follows outside them.
    std::string kopf = "#BBB" + start + " " + SonderzeichenText(kFahrtPfeil) + " " + ziel + " #bbb";
    // The via stop is named with vehicle mode 0.
    if (F.UberHSt > 0) kopf += "(über " + Symbole(Kurzname(0, F.UberHSt)) + ")";
    Markup(D.X, kopf);
    const std::string tag = TagText();
    // When heading, one unit gap and day text are wider than the frame, the day moves down one
    // line.
    if (D.FrameRight - D.FrameLeft < C().TextWidth(tag) + W() + C().EnhTextWidth(kopf)) D.Y += H();
    TextRechts(D.FrameRight - W(), tag);
    D.X = x0;
    D.NewLine();
}

// Headings are right-aligned at the ends of their columns except the direction, which starts at
// its column.
void TFahrtDruck::Spaltenkoepfe(int x0, int fahrten) {
    const bool vmSymbole = !GrundEinstellungen || GrundEinstellungen->PersFahrplanVMSymbole;
    Schrift(fsItalic, 6);
    // The transfer heading appears only when there is more than one ride.
    if (fahrten > 1) Text(13 * W(), "Umsteigezeit");
    TextRechts(40 * W(), "Haltestellen");
    TextRechts(47 * W(), "Uhrzeit");
    TextRechts((vmSymbole ? 59 : 56) * W(), "Linie");
    Text((vmSymbole ? 60 : 57) * W(), "Richtung");
    Schrift(0, 10);
    D.X = x0;
    D.NewLine();
}

// Prints one leg; the decisions below merge rows where the passenger stays in one vehicle.
void TFahrtDruck::TeilFahrtDrucken(int x0, int i, const TTeilFahrt& t) {
    const int n = F.TeilFahrten.Count();
    const TTeilFahrt* vorher = i > 0 ? F.TeilFahrten.GetItem(i - 1) : nullptr;
    const TTeilFahrt* naechste = i + 1 < n ? F.TeilFahrten.GetItem(i + 1) : nullptr;
    const bool erste = i == 0;
    const bool letzte = i == n - 1;
    // Duration in minutes taken from the HHMM times.
    const int dauer = HHMMZuMinuten(t.TFZielzeit) - HHMMZuMinuten(t.TFStartzeit);
    // A footpath without duration at the start or the end shows no times.
    const bool ohneZeit = t.VMittel() == vmFussweg && dauer == 0 && (erste || letzte);
    // The leg goes on in the vehicle of the one before (its line is not repeated), or the next one goes on
    // in this leg's: the passenger stays seated, the stop between them is a stop of the ride.
    const bool fortgesetzt = BleibtImFahrzeug(F.TeilFahrten, i);
    // Whether the following leg continues in this vehicle; it decides the single-row stop, the
    // line-style alighting row and the skipped transfer.
    const bool weiter = BleibtImFahrzeug(F.TeilFahrten, i + 1);
    // Where the vehicle goes on at the minute it arrives, the stop has one row: the arrival's.
    const bool ohneAufenthalt = weiter && naechste->TFStartzeit == t.TFZielzeit;

    // Boarding row.
    if (!(fortgesetzt && vorher->TFZielzeit == t.TFStartzeit)) {
        // The boarding row is left out when the previous leg's arrival minute equals this start in
        // the same vehicle: arriving 10:15 and leaving 10:15 show one row.
        Text(x0, "ab");
        // A boarding letter prints small and italic after "ab" and is collected once for the
        // boarding hint.
        if (t.TFEinstieg != ' ' && t.TFEinstieg != 0) {
            Schrift(fsItalic, 8);
            Text(x0 + 3 * W(), std::string(1, t.TFEinstieg));
            if (G.Einstiege.find(t.TFEinstieg) == std::string::npos) G.Einstiege += t.TFEinstieg;
            Schrift(0, 10);
        }
        // The place name replaces the stop only on the first leg and only when the start place's
        // category is not 1.
        MarkupRechts(40 * W(), StationsText(t, true, erste && F.Start->Kategorie != 1));
        HaltMarkeDrucken(SymbolX(), HaltMarke(false, false, t.TFAbHB), t.TFAbHB, std::string());
        if (!ohneZeit) TextRechts(50 * W(), Uhrzeit(t.TFStartzeit));
        // Line and direction are printed only where a ride begins, not on continuations.
        if (!fortgesetzt) LinieUndRichtung(t, dauer);
        D.X = x0;
        D.NewLine();
    }

    Zwischenhalte(x0, t);

    // Alighting row; a stop of the ride hangs on its line like an intermediate stop.
    if (ohneAufenthalt)
        Haltestrich(x0);
    else
        Text(x0, "an");
    // The last leg names the destination place unless its category is 1.
    MarkupRechts(40 * W(), StationsText(t, false, letzte && F.Ziel->Kategorie != 1));
    HaltMarkeDrucken(SymbolX(), HaltMarke(t.TFAnBedHaltAus, false, t.TFAnHB), t.TFAnHB, std::string());
    if (!ohneZeit) TextRechts(50 * W(), Uhrzeit(t.TFZielzeit));
    D.X = x0;
    D.NewLine();
    // A continuing vehicle gets no transfer row and no blank line.
    if (weiter) return;

    // The transfer text shares the gap row that follows every ride; that row is advanced even when
    // no transfer text is printed.
    if (!letzte) Umstieg(x0, t, naechste);
    D.X = x0;
    D.NewLine();
}

// Spans 0.66 H above to 0.34 H below the baseline, exactly one line height, so strokes of
// successive rows join into one line.
void TFahrtDruck::Haltestrich(int x0) const {
    C().MoveTo(x0 + W(), D.Y - FahrtRund(0.66 * H()));
    C().LineTo(x0 + W(), D.Y + FahrtRund(0.34 * H()));
}

// Every intermediate stop gets a row with name, marks and time; the list items are dereferenced
// unchecked.
void TFahrtDruck::Zwischenhalte(int x0, const TTeilFahrt& t) {
    const TZwischenhalte& zh = t.TFZwischenhalte;
    for (int k = 0; k < zh.Count(); ++k) {
        EreignissePumpen();
        // Items are dereferenced unchecked, so each index below the count must hold a stop.
        const TZwischenhalt& z = *zh.GetItem(k);
        // The arrival and departure rows of one stop say so; other stops hang on a line.
        const bool an = k + 1 < zh.Count() && zh.GetItem(k + 1)->ZHWHSt == z.ZHWHSt;
        const bool ab = k > 0 && zh.GetItem(k - 1)->ZHWHSt == z.ZHWHSt;
        if (an || ab)
            Text(x0, an ? "an" : "ab");
        else
            Haltestrich(x0);
        std::string text = Symbole(Kurzname(t.VMittel(), z.ZHWHSt));
        const std::int32_t fn = HStAttributFussnote(z.ZHHStAttr);
        if (fn > 0) text += " " + FussnotenMarke(fn);
        MarkupRechts(40 * W(), text);
        const THaltMarke marke = HaltMarke(z.ZHBedarfHaltAus, z.ZHFahrzeugWechsel, z.ZHHStByte);
        HaltMarkeDrucken(SymbolX(), marke, z.ZHHStByte, z.ZHFahrzeugWechselText);
        // Intermediate times are always shown, unlike boarding and alighting rows of a footpath
        // without duration.
        TextRechts(50 * W(), Uhrzeit(z.ZHZeit));
        D.X = x0;
        D.NewLine();
    }
}

// Prints the wait between this leg's arrival and the next leg's start, with a tight-transfer mark
// when set.
void TFahrtDruck::Umstieg(int x0, const TTeilFahrt& t, const TTeilFahrt* naechste) {
    // A wait of zero or less is skipped unless the next leg carries a tight-transfer hint.
    if (!naechste || (HHMMZuMinuten(naechste->TFStartzeit) <= HHMMZuMinuten(t.TFZielzeit) &&
                      naechste->TFKnappHinweis == 0))
        return;
    // Example: arrival 10:05 and next start 10:12 give a seven-minute wait.
    std::string text = DauerZuText(HHMMDifferenz(naechste->TFStartzeit, t.TFZielzeit));
    if (naechste->TFKnappHinweis == TTeilFahrt::KnappGenau) {
        text += " #BBB!#bbb";
        G.Knapp1 = true;
    } else if (naechste->TFKnappHinweis == TTeilFahrt::KnappZuKurz) {
        text += " #BBB!!#bbb";
        G.Knapp2 = true;
    }
    Markup(x0 + 5 * W(), text);
}

// Legend lines in fixed order: footnotes, on-call, alight on request, request stop, vehicle
// changes, boarding position, tight transfers, departure area, platforms, bicycles.
void TFahrtDruck::Legende() {
    const int x = D.X;
    // Footnote k+1 is looked up in the global table ::Fussnoten, not the member list of numbers of
    // the same name.
    for (int k = 0; k < Fussnoten.Count() && k < kFahrtLegendeFussnoten; ++k) {
        Markup(x, NummerSymbolText(k + 1));
        // Without the table or the footnote the mark is printed with an empty text.
        const TFussnote* fn = ::Fussnoten ? ::Fussnoten->FindFussnote(Fussnoten.Get(k)) : nullptr;
        const std::string text = fn ? GedankenstricheSetzen(fn->GetSpecTextOderText()) : std::string();
        Markup(x + 2 * W(), " " + text);
        D.NewLine();
    }
    if (G.Rufbus) Hinweis(x, kRufbus, std::string(" ") + FahrtHinweise::Rufbus, true);
    if (G.BedarfAussteigen)
        Hinweis(x, kBedarfAussteigen,
                " Bedienung nur bei Bedarf zum Aussteigen. Haltewunsch dem Fahrer mitteilen.", false);
    if (G.Bedarfshalt) Hinweis(x, kBedarfshalt, std::string(" ") + FahrtHinweise::Bedarfshalt, false);
    if (G.Fahrzeugwechsel) {
        // Duplicates removed, first-seen order kept; an empty text prints the standard
        // vehicle-change hint.
        std::vector<std::string> texte;
        for (const std::string& t : G.FahrzeugwechselTexte)
            if (std::find(texte.begin(), texte.end(), t) == texte.end()) texte.push_back(t);
        for (const std::string& t : texte)
            Hinweis(x, kFahrzeugwechsel, " " + (t.empty() ? std::string(FahrtHinweise::Fahrzeugwechsel) : t),
                    false);
    }
    // The boarding-position hint appears only when a boarding letter was printed.
    if (!G.Einstiege.empty()) Einstiegshinweis(x);
    if (G.Knapp1) Zeichenzeile(x, " #BBB!#bbb", std::string(" ") + FahrtHinweise::KnappeUmsteigezeit + ".");
    if (G.Knapp2) Zeichenzeile(x, " #BBB!!#bbb", " #BBBSehr knappe Umsteigezeit,#bbb viel Glück!");
    // Only the last departure-area letter met is explained.
    if (G.Abfahrtsbereich) {
        Markup(x, BuchstabeSymbolText(G.Abfahrtsbereich) + " Abfahrtsbereich");
        D.NewLine();
    }
    if (G.Gleise) {
        Text(x, FahrtHinweise::Gleise);
        D.NewLine();
    }
    if (G.Fahrrad) Hinweis(x, kFahrtFahrrad, std::string(" ") + FahrtHinweise::Fahrrad, true);
}

// kleiner prints the symbol at 9 pt and returns to 10 pt before the text.
void TFahrtDruck::Hinweis(int x, int symbol, const std::string& text, bool kleiner) {
    if (kleiner) Schrift(0, 9);
    Symbol(x, symbol);
    if (kleiner) Schrift(0, 10);
    Markup(x + 2 * W(), text);
    D.NewLine();
}

void TFahrtDruck::Zeichenzeile(int x, const std::string& zeichen, const std::string& text) {
    Markup(x, zeichen);
    Markup(x + 2 * W(), text);
    D.NewLine();
}

// Prints the letters met and their meanings on one line.
void TFahrtDruck::Einstiegshinweis(int x) {
    std::string buchstaben;
    std::string worte;
    // Letters always appear in the order V, M, H, whatever order they were met in: met "HV" gives
    // "V/H" and "Vorne / Hinten".
    for (const char b : std::string("VMH")) {
        if (G.Einstiege.find(b) == std::string::npos) continue;
        if (!buchstaben.empty()) {
            buchstaben += "/";
            worte += " / ";
        }
        buchstaben += b;
        worte += b == 'V' ? "Vorne" : b == 'M' ? "In der Mitte" : "Hinten";
    }
    Schrift(fsItalic, 8);
    Text(x, buchstaben);
    // The text starts at least two units after the letters, further when the letters are wider.
    const int abstand = std::max(C().TextWidth(buchstaben + " "), 2 * W());
    Schrift(0, 10);
    Text(x + abstand, " " + worte + " einsteigen für kurzen Weg beim nächsten Umsteigen.");
    D.NewLine();
}

// A validity code a season or pupil ticket shows its area for, in the fare period p.
bool ZonencodePasst(int a, int p) {
    auto in = [a](int von, int bis) { return a >= von && a <= bis; };
    // Up to period 13 codes 1–3 and 5–11 pass; periods 14 and 15 add 13–16; from 16 on codes 1–3
    // and 5–16 pass. Example: code 14 fails at period 12 and passes at 14; code 12 passes only
    // from period 16.
    if (p <= 13) return in(1, 3) || in(5, 11);
    if (p <= 15) return in(1, 3) || in(5, 11) || in(13, 16);
    return in(1, 3) || in(5, 16);
}

// Only the first combination is shown; more than one turns it into an example.
std::string GeltungsText(const TTarifzonenKombinationen& k) {
    if (k.Count() == 0) return {};
    const std::string text = k.Items(0)->GeltungsbereichText();
    // One combination gives " (text)", several give " (z. B. text)"; empty list gives nothing.
    return k.Count() == 1 ? " (" + text + ")" : " (z. B. " + text + ")";
}

// The season ticket's line: its area, with an example of its zones where the fare period shows them.
std::string ZeitkartenText(const TZeitTarifDaten& z, int p) {
    std::string text = "Zeitkarte: ";
    // The size_t cast turns a negative count into a huge value, so only indices inside the name
    // table are looked up.
    if (static_cast<std::size_t>(z.TarifzonenAnzahl) < GeltungsbereichNamen.size())
        text += std::string(GeltungsbereichNamen[z.TarifzonenAnzahl]);
    if (z.TarifzonenKombinationen.Count() > 0 && ZonencodePasst(z.TarifzonenAnzahl, p))
        text += GeltungsText(z.TarifzonenKombinationen);
    return text;
}

// The pupil ticket's line: the zones for the kinds of ticket valid in zones, the districts for one
// valid in districts.
std::string SchuelerkartenText(const TSchulerTarifDaten& s, int p) {
    std::string text = "Schülerkarte:";
    const int art = s.SchulerkartenArt;
    // Zone-valid kinds are 2 and 4, and 5 only after fare period 13; kind 3 is valid in districts.
    const bool zonen = art == 2 || art == 4 || (p > 13 && art == 5);
    if (s.TarifzonenKombinationen.Count() > 0 && zonen) {
        text += GeltungsText(s.TarifzonenKombinationen);
    } else if (s.Kreise.Count() > 0 && art == 3) {
        std::string kreise;
        for (int k = 0; k < s.Kreise.Count(); ++k)
            kreise += (k ? " oder " : "") + std::to_string(s.Kreise.Get(k));
        text += " (" + kreise + ")";
    }
    return text;
}

// markup selects whether the text passes through the mark-up renderer after the fare dot.
void TFahrtDruck::Tarifzeile(int x, const std::string& text, bool markup) {
    Markup(x, SonderzeichenText(kTarifPunkt));
    if (markup)
        Markup(x + 2 * W(), " " + text);
    else
        Text(x + 2 * W(), " " + text);
    D.NewLine();
}

// Each ticket line appears only when its record has no message; the single ticket also needs a
// positive price.
void TFahrtDruck::Tariflinien() {
    const int x = D.X;
    // -1 without basic settings, which ZonencodePasst treats like an early period.
    const int p = GrundEinstellungen ? GrundEinstellungen->TarifPeriode : -1;
    const TEinzelTarifDaten& e = F.Tarifdaten.EinzelTarifDaten;
    if (e.Meldung.empty() && e.PreisEUR > 0)
        Tarifzeile(x, EinzelkartenZeile(e), true);
    const TZeitTarifDaten& z = F.Tarifdaten.ZeitTarifDaten;
    if (z.Meldung.empty() && z.Vorhanden()) Tarifzeile(x, ZeitkartenText(z, p), false);
    const TSchulerTarifDaten& s = F.Tarifdaten.SchulerTarifDaten;
    if (s.Meldung.empty() && s.Vorhanden()) Tarifzeile(x, SchuelerkartenText(s, p), false);
}

}  // namespace

// Inserts rail symbols into the text, using the colour scheme from the settings or 0 without them.
std::string SymbolName(const std::string& text, bool farbig) {
    const int schema = GrundEinstellungen ? GrundEinstellungen->GerateFarbSystem : 0;
    return BahnSymboleEinfuegen(text, false, farbig, schema, 0);
}

// A place of category 1 is named by the stop point of the first leg's boarding or the last leg's
// alighting, with mode 0; otherwise by its own name.
std::string FahrtOrtsText(const TFahrt& fahrt, bool start, bool farbig) {
    const TOrt& ort = start ? *fahrt.Start : *fahrt.Ziel;
    const TTeilFahrt* t = start ? fahrt.TeilFahrten.First() : fahrt.TeilFahrten.Last();
    const THaltestellen* hst = fahrt.Haltestellen() ? fahrt.Haltestellen() : ::Haltestellen;
    // Falls back to the place's name when there is no leg or no stop list.
    if (ort.Kategorie == 1 && t && hst) return SymbolName(hst->GetKurzname(0, start ? t->TFStartWHSt : t->TFZielWHSt), farbig);
    return SymbolName(ort.GetName(), farbig);
}

// Day line for the heading; each case ends with ", " and the journey's GZeit text.
std::string FahrtTagText(const TFahrt& fahrt, bool nacht, bool nachtbeginn) {
    const TFahrtDaten& d = fahrt.FahrtDaten;
    // Empty names without extended settings or for an index outside the day table.
    auto name = [](std::int32_t vtag, bool abk) -> std::string {
        if (!ErweiterteEinstellungen || vtag < 0 || vtag >= TErweiterteEinstellungen::VTageAnzahl) return {};
        return abk ? ErweiterteEinstellungen->VTageAbk[static_cast<std::size_t>(vtag)]
                   : ErweiterteEinstellungen->VTageNamen[static_cast<std::size_t>(vtag)];
    };
    std::string text;
    // With TagArt 1 a night reads "Nächte x auf y" from the day abbreviations; otherwise both
    // dates appear with the two abbreviations.
    if (nacht) {
        if (d.TagArt == 1)
            text = "Nächte " + name(d.VTag, true) + " auf " + name(d.FTag, true);
        else
            text = "Nacht " + KurzDatumText(d.VDatum) + " auf " + KurzDatumText(d.FDatum) + " (" + name(d.VTag, true) +
                   "/" + name(d.FTag, true) + ")";
    } else if (d.TagArt == 1) {
        text = name(d.VTag, false);
    } else if (nachtbeginn) {
        // A journey starting in the night shows the previous day's and the day's abbreviations
        // separated by "|".
        text = KurzDatumText(d.VDatum) + " (" + name(d.VTagV, true) + "|" + name(d.VTag, true) + ")";
    } else {
        text = KurzDatumText(d.VDatum) + " (" + name(d.VTag, true) + ")";
    }
    // For example a weekday-type journey without night flags gives the full day name, a comma and
    // GZeit.
    return text + ", " + d.GZeit;
}

// A fresh printer object per journey, so footnote numbering and legend marks restart for each
// journey.
void FahrtDrucken(const TFahrt& fahrt, TPrintData& druck, bool istLetztes, std::vector<TDruckText>* protokoll) {
    TFahrtDruck(fahrt, druck, protokoll).Drucken(istLetztes);
}

// Prints without logging the text output.
void TFahrt::Drucken(TPrintData& druck, bool istLetztes) { FahrtDrucken(*this, druck, istLetztes, nullptr); }
