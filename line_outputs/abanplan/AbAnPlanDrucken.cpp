// The printout of a departure or arrival plan: a framed heading, the entries in two newspaper columns per
// portrait page with traffic-day and hour bands, the legends of footnotes, stop points and hints, and a
// frame with the footer on every page. Positions are in centimetres on a mapping of 100 units per cm.

#include <QtGui/QImage>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "foundation/druck/Canvas.h"
#include "foundation/druck/DruckAusgabe.h"
#include "foundation/druck/DruckObjekte.h"
#include "foundation/druck/EnhCanvas.h"
#include "foundation/druck/LogoRessourcen.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/OrdnerWahren.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/Zeittexte.h"
#include "line_outputs/abanplan/AbAnPlan.h"
#include "planner/anfrage/Fahrttag.h"
#include "settings/ablage/Hersteller.h"
#include "settings/ablage/Programmstart.h"
#include "settings/ablage/Webadressen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/Fahrplanstand.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/grund/Typografie.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable_window/fenster/DatumsTexte.h"

namespace {

// Output coordinates are in hundredths of a centimetre; U converts centimetres to these units.
constexpr int EinheitenProCm = 100;
constexpr double LinkerRand = 1.0;
constexpr double RechterRand = 18.5;
constexpr double SpaltenBreite = 8.3;
constexpr double SpaltenAbstand = 8.8;
constexpr double KopfHoehe = 1.4;
// Vertical steps in centimetres: an entry row, the column header row, a band, a legend line and
// the extra height of a second wrapped line.
constexpr double ZeilenHoehe = 0.39;
constexpr double KopfzeilenHoehe = 0.33;
constexpr double BandHoehe = 0.5;
constexpr double LegendenZeile = 0.33;
constexpr double Folgezeile = 0.27;
// Output target passed to the colour and symbol functions to select printer output.
constexpr int AusgabeDrucker = 1;
constexpr const char* ProgrammName = "Quorada";


// Rounds to the nearest unit, e.g. 0.39 cm gives 39.
int U(double cm) {
    return static_cast<int>(std::lround(cm * EinheitenProCm));
}

std::string VTagName(int vtag) {
    if (!ErweiterteEinstellungen || vtag < 0 || vtag >= TErweiterteEinstellungen::VTageAnzahl) return {};
    return ErweiterteEinstellungen->VTageNamen[static_cast<std::size_t>(vtag)];
}
std::string VTagAbk(int vtag) {
    if (!ErweiterteEinstellungen || vtag < 0 || vtag >= TErweiterteEinstellungen::VTageAnzahl) return {};
    return ErweiterteEinstellungen->VTageAbk[static_cast<std::size_t>(vtag)];
}
// False when no basic settings exist.
bool DIN5008() {
    return GrundEinstellungen && GrundEinstellungen->UhrzeitNachDIN5008;
}

}  // namespace

std::string TAbAnPlan::DruckTitel(int modus) const {
    return AbAnPlanDruckTitel(Daten, modus);
}

// Builds the document title from the stop point (or the stop), its short name, the stop-point
// letters and the lines, joined by underscores, with blanks, brackets, plus signs, commas and
// slashes all turned into underscores. For example stop 4711 with short name "Am Ring" and letters
// "AB" gives "Abfahrtplan_4711_Am_Ring_AB".
std::string AbAnPlanDruckTitel(const TAbAnPlanDaten& daten, int modus) {
    const std::int32_t nr = daten.WHSt != 0 ? daten.WHSt : daten.HSt;
    std::string zusatz = std::to_string(nr) + "_" + (Haltestellen ? Haltestellen->GetKurzname(0, nr) : std::string());
    if (!daten.AbBereiche.empty()) zusatz += "_" + daten.AbBereiche;
    if (!daten.Linien.IsEmpty()) zusatz += "_" + daten.Linien.GetSpaceText();
    zusatz = "_" + zusatz;
    for (char& c : zusatz)
        if (c == ' ' || c == '(' || c == ')' || c == '+' || c == ',' || c == '/') c = '_';
    return std::string(modus == TAbAnPlan::Ankunftplan ? "Ankunftplan" : "Abfahrtplan") + zusatz;
}

namespace {

// One print run of a plan.
class TAbAnPlanDruck {
public:
    // Holds references to the plan, its data, the printer and the progress display; all of them
    // must outlive the print run.
    TAbAnPlanDruck(const TAbAnPlan& plan, TDruckAusgabe& drucker, TDruckFortschritt& fortschritt, int modus)
        : P(plan), D(plan.Daten), Drucker(drucker), Fortschritt(fortschritt), Modus(modus) {}

    void Ausfuehren();

private:
    TEnhCanvas& C() { return Drucker.DruckCanvas(); }
    const std::string& Standard() const { return D.Schriften.StandardSchriftart; }
    const std::string& Schmal() const {
        return D.Schriften.SchmalWieStandard ? D.Schriften.StandardSchriftart : D.Schriften.SchmaleSchriftart;
    }
    const std::string& Gross() const {
        return D.Schriften.GrossWieStandard ? D.Schriften.StandardSchriftart : D.Schriften.GrosseSchriftart;
    }
    // Picks the large-font size when the data asks for large print.
    double Gross(double gross, double normal) const { return D.GrosseSchrift ? gross : normal; }
    TFarbe Farbe(int vtag, int element) const {
        return VerkehrstagFarbe(vtag, element, D.Farben.Farbig, D.Farben.Hervorhebungen, D.Farben.VTageFarbschema,
                                D.Farben.FarbSystem, AusgabeDrucker);
    }
    bool Kalendertag() const { return !D.AllgTag; }
    // The day whose colours a time of the plan takes.
    int FarbTag(int vtag, bool nachMitternacht) const {
        if (!Kalendertag()) return vtag;
        return nachMitternacht ? D.Fahrttag->VTagFolgenacht : D.Fahrttag->VTag;
    }
    // Depends on Spalte, so every band, line and text position moves with the current newspaper
    // column.
    double SpaltenLinks() const { return LinkerRand + 0.2 + Spalte * SpaltenAbstand; }
    double SpaltenRechts() const { return SpaltenLinks() + SpaltenBreite; }

    void Schrift(const std::string& name, TFontStyles stil, double punkte) { C().SetFont(name, stil, punkte); }
    // Mark-up texts placed by their left edge, right edge or centre (units).
    void Links(int x, int y, const std::string& text) { C().EnhTextOut(x, y, text); }
    void Rechts(int x, int y, const std::string& text) { C().EnhTextOut(x - C().EnhTextWidth(text), y, text); }
    // Centres within breite units; a text wider than breite starts left of x.
    void Mitte(int x, int breite, int y, const std::string& text) {
        C().EnhTextOut(x + (breite - C().EnhTextWidth(text)) / 2, y, text);
    }
    void Linie(double x1, double y1, double x2, double y2) {
        C().MoveTo(U(x1), U(y1));
        C().LineTo(U(x2), U(y2));
    }
    // Fills the current column from Y down by hoehe, then restores a clear white brush so that
    // later texts are not drawn on a filled background.
    void Band(double hoehe, TFarbe farbe) {
        C().Brush().Color = farbe;
        C().Brush().Style = bsSolid;
        C().FillRect(TRect{U(SpaltenLinks()), U(Y), U(SpaltenRechts()), U(Y + hoehe)});
        // Texts keep a transparent background.
        C().Brush().Color = clWhite;
        C().Brush().Style = bsClear;
    }
    // Lines at the top and bottom of a band at Y.
    void Querlinien() {
        Linie(SpaltenLinks(), Y, SpaltenRechts(), Y);
        Linie(SpaltenLinks(), Y + BandHoehe, SpaltenRechts(), Y + BandHoehe);
    }

    void Kopf();
    void Umbruch();
    void RahmenUndFuss();
    void VTagBand(int vtag);
    void StundenBand(int stunde, int vtag);
    void Abschnitt(const std::string& text);
    void EintragsZeile(const TAbAnPlanEintrag* e, bool schattiert);
    int FussnotenLegende(std::int32_t fn);
    int HinweisZeile(const std::string& text);
    void HaltepunktZeile(int position);
    // The text on at most two lines of the width (units) from x: broken at the last blank that fits, or
    // cut when none does; the number of lines used.
    int Zweizeilig(int x, double grundlinie, int breite, const std::string& text);
    std::string Fussnotenmarken(const TAbAnPlanEintrag& e);
    std::string HaltepunktBuchstabe(const TAbAnPlanEintrag& e) const;

    const TAbAnPlan& P;
    const TAbAnPlanDaten& D;
    TDruckAusgabe& Drucker;
    TDruckFortschritt& Fortschritt;
    const int Modus;
    std::set<int> Gedruckt;  // running numbers of the footnotes printed
    int Seite = 1;
    int Spalte = 0;
    double Y = 0;
    double SeitenHoehe = 0;
    double Oben = 0;
};

// Runs one print job: heading, entries with bands, then the legends and the last frame. Any
// exception aborts the document and is passed on; a cancel from the progress display aborts it
// without frame or footer.
void TAbAnPlanDruck::Ausfuehren() {
    Fortschritt.MeldungSetzen("Seite 1 wird gedruckt...");
    // Orientation 0 is the portrait page the two-column layout is laid out for.
    Drucker.SetOrientation(0);
    Drucker.SetTitle(P.DruckTitel(Modus));
    EreignissePumpen();
    {
        TOrdnerWahren ordner;
        Drucker.BeginDoc();
    }
    bool abgebrochen = false;
    try {
        // Mapping, pen, brush and alignment are set after BeginDoc and set again after every new
        // page.
        C().SetMetricMapping(EinheitenProCm, 1.0);
        C().Brush().Color = clWhite;
        C().Brush().Style = bsClear;
        C().SetPenWidth(-2);
        // Every text is placed by its baseline.
        C().SetTextAlign(TA_LEFT | TA_BASELINE);
        const int dpi = C().PixelsPerInchY();
        // Page height in centimetres from the printer's pixels, e.g. 7016 pixels at 600 dpi give
        // 29.7 cm; 29.7 is assumed when the resolution is unknown.
        SeitenHoehe = dpi > 0 ? Drucker.PageHeight() * 2.54 / dpi : 29.7;
        Oben = GrundEinstellungen ? GrundEinstellungen->PersFahrplanObererRand : 0;

        Kopf();

        // The first and last entries that have the printed side; entries in between without it
        // still drive the bands but print no row.
        int erster = -1, letzter = -1;
        for (int i = 0; i < P.Count(); ++i)
            if (P.Eintrag(i)->HatSeite(Modus)) {
                if (erster < 0) erster = i;
                letzter = i;
            }
        Umbruch();
        // Without any entry of this side only a "Kein Betrieb" section is printed, and the loop
        // below does not run.
        if (erster < 0) {
            Abschnitt("Kein Betrieb");
            Y += BandHoehe;
        }
        const bool tagesBaender = D.VTage.Count() > 1;
        // Hour bands are printed always, or with the second setting only when the printout has
        // exactly one type.
        const bool stundenBaender = D.Stundenzeilen == TAbAnPlanEinstellungen::StundenzeilenImmer ||
                                    (D.Stundenzeilen == TAbAnPlanEinstellungen::StundenzeilenNichtBeiMehrerenVTagen &&
                                     D.VTage.Count() == 1);
        bool schattiert = false;
        // The condition erster >= 0 keeps the loop from running when there is no entry.
        for (int j = erster; erster >= 0 && j <= letzter; ++j) {
            // Pending events are processed before the cancel flag is read for each entry.
            EreignissePumpen();
            if (Fortschritt.IstAbgebrochen()) {
                abgebrochen = true;
                break;
            }
            const TAbAnPlanEintrag* e = P.Eintrag(j);
            const TAbAnPlanEintrag* vorher = j > erster ? P.Eintrag(j - 1) : nullptr;
            // A traffic-day band starts each run of entries of one type, but only with more than
            // one type; every band restarts the row shading.
            if (tagesBaender && (!vorher || e->VTag != vorher->VTag)) {
                VTagBand(e->VTag);
                Y += BandHoehe;
                schattiert = false;
            }
            // The hour is the time divided by 100, so 24:15 (2415) opens hour band 24.
            if (stundenBaender && (!vorher || e->Zeit / 100 != vorher->Zeit / 100)) {
                StundenBand(e->Zeit / 100, e->VTag);
                Y += BandHoehe;
                schattiert = false;
            }
            // The column header row follows the first bands; setting the shading afterwards makes
            // the first entry row shaded.
            if (!vorher) {
                EintragsZeile(nullptr, false);
                Y += KopfzeilenHoehe;
                schattiert = true;
            }
            if (e->HatSeite(Modus)) {
                EintragsZeile(e, schattiert);
                schattiert = !schattiert;
                Y += ZeilenHoehe;
            }
            // Checked after every entry, so a column break can fall between the bands and their
            // rows.
            Umbruch();
        }

        if (!abgebrochen) {
            if (!Gedruckt.empty()) {
                Abschnitt("Zeichenerklärung");
                Y += BandHoehe;
                // Running numbers in ascending order; number n is taken from index n-1 of the
                // plan's footnote list.
                for (int nummer : Gedruckt) {
                    const int zeilen = FussnotenLegende(P.Fussnoten[nummer - 1]);
                    // A footnote whose text needed two lines takes the extra line height.
                    Y += LegendenZeile + (zeilen > 1 ? Folgezeile : 0);
                    Umbruch();
                }
                Umbruch();
            }
            if (P.MehrereHaltepunkte()) {
                Y += Folgezeile;
                Abschnitt("Abweichende Haltepunkte");
                Y += BandHoehe;
                // Index 0 is the stop itself and gets no letter, so the list starts at 1 ('A').
                for (int p = 1; p < P.Haltepunkte.Count(); ++p) {
                    HaltepunktZeile(p);
                    Y += LegendenZeile;
                    Umbruch();
                }
                Umbruch();
            }
            if (!D.HinweisTexte.IsEmpty()) {
                Y += Folgezeile;
                Abschnitt("Hinweise");
                Y += BandHoehe;
                for (const std::string& zeile : D.HinweisTexte) {
                    const int zeilen = HinweisZeile(zeile);
                    // Each wrapped line beyond the first adds the extra line height.
                    Y += LegendenZeile + Folgezeile * (zeilen - 1);
                    Umbruch();
                }
                Umbruch();
            }
            // The last page's frame; earlier pages get theirs in Umbruch.
            RahmenUndFuss();
        }
    } catch (...) {
        // The document is aborted, then the exception is passed on to the caller.
        Drucker.Abort();
        throw;
    }
    if (abgebrochen)
        Drucker.Abort();
    else
        Drucker.EndDoc();
}

// Prints the framed heading on the first page: the arrival or departure title with the stop-point
// letters, below it the day (long date, type name, or the types' short names separated by commas)
// or the via text, the logo at the right edge and the creator note. It also resets column, page
// and Y to the first row below the frame.
void TAbAnPlanDruck::Kopf() {
    const TPlanAusdruckFarbenEinstellungen& f = D.Farben;
    C().Font().Color = clBlack;
    const std::int32_t nr = D.WHSt != 0 ? D.WHSt : D.HSt;
    std::string name = Haltestellen ? HaltestellenNameBereinigen(Haltestellen->GetName(nr), 1) : std::string();
    name = BahnSymboleEinfuegen(name, false, f.Farbig, f.FarbSystem, AusgabeDrucker);
    std::string titel = (Modus == TAbAnPlan::Ankunftplan ? "Ankunft " : "Abfahrt ") + name;
    if (!D.AbBereiche.empty()) {
        titel += " ";
        for (char c : D.AbBereiche) titel += BuchstabeSymbolText(c);
    }
    Schrift(Gross(), fsBold, 16);
    Links(U(1.2), U(Oben + 0.6), titel);

    // The day line is printed only when no via text takes its place at the same height.
    if (D.VTagImKopf && P.UberText.empty()) {
        std::string tag;
        if (Kalendertag()) {
            tag = LangesDatum(D.Fahrttag->Datum);
        } else if (D.VTage.Count() == 1) {
            tag = VTagName(D.VTage[0]);
        } else {
            for (int i = 0; i < D.VTage.Count(); ++i) tag += (i ? ", " : "") + VTagAbk(D.VTage[i]);
        }
        Schrift(Standard(), 0, 14);
        Links(U(1.2), U(Oben + 1.3), tag);
    }
    if (!P.UberText.empty()) {
        Schrift(Standard(), 0, 11);
        Links(U(1.2), U(Oben + 1.2), BahnSymboleEinfuegen(P.UberText, false, f.Farbig, f.FarbSystem, AusgabeDrucker));
    }

    const std::string ressource = LogoRessourcenName(D.Logo, f.Farbig);
    if (!ressource.empty()) {
        const QImage logo = LogoRessourceLaden(ressource);
        // The logo is 0.8 cm high and keeps its proportions, with its right edge at 18.3 cm; e.g.
        // a 400 × 100 pixel image is drawn 320 units wide.
        if (!logo.isNull() && logo.height() > 0) {
            const int hoehe = U(0.8);
            const int breite = static_cast<int>(std::lround(static_cast<double>(logo.width()) * hoehe / logo.height()));
            const int rechts = U(18.3);
            const int oben = U(Oben + 0.05);
            C().StretchDraw(TRect{rechts - breite, oben, rechts + 1, oben + hoehe + 1}, logo);
        }
    }

    Schrift(Schmal(), 0, 8);
    Rechts(U(18.3), U(Oben + 1.2), D.ErstellerHinweis);

    Schrift(Standard(), 0, 10);
    C().SetPenWidth(-2);
    Linie(LinkerRand, Oben, RechterRand, Oben);
    Linie(RechterRand, Oben, RechterRand, Oben + KopfHoehe);
    Linie(RechterRand, Oben + KopfHoehe, LinkerRand, Oben + KopfHoehe);
    Linie(LinkerRand, Oben + KopfHoehe, LinkerRand, Oben);
    Spalte = 0;
    Seite = 1;
    // The first row starts 0.2 cm below the heading frame.
    Y = Oben + KopfHoehe + 0.2;
}

// Breaks when Y passes 1.5 cm above the page bottom (28.2 cm on a 29.7 cm page). A full left
// column moves on to the right one; a full right column closes the page with frame and footer and
// starts the next page in the left column.
void TAbAnPlanDruck::Umbruch() {
    if (Y > SeitenHoehe - 1.5) {
        if (Spalte == 0) {
            Spalte = 1;
            // On page 1 the right column starts below the heading as the left one did; later pages
            // have no heading.
            Y = Seite == 1 ? Oben + KopfHoehe + 0.2 : Oben + 0.1;
        } else {
            RahmenUndFuss();
            Drucker.NewPage();
            // The canvas settings are set again for the new page.
            C().SetMetricMapping(EinheitenProCm, 1.0);
            C().SetPenWidth(-2);
            C().Brush().Style = bsClear;
            ++Seite;
            Spalte = 0;
            Y = Oben + 0.1;
            Fortschritt.MeldungSetzen("Seite " + std::to_string(Seite) + " wird gedruckt...");
            EreignissePumpen();
        }
    }
}

// Draws the frame around the columns and the footer at its bottom edge. On page 1 the frame starts
// below the heading. It reaches down to the page bottom once the right column is in use or when a
// full-page frame is set; otherwise it ends 0.5 cm below the last row printed.
void TAbAnPlanDruck::RahmenUndFuss() {
    const double oben = Seite == 1 ? Oben + KopfHoehe + 0.1 : Oben;
    const double unten = Spalte == 1 || D.RahmenGanzseitig ? SeitenHoehe - 0.2 : Y + 0.5;
    C().Font().Color = clBlack;
    C().SetPenWidth(-2);
    Linie(LinkerRand, oben, RechterRand, oben);
    Linie(RechterRand, oben, RechterRand, unten);
    Linie(RechterRand, unten, LinkerRand, unten);
    Linie(LinkerRand, unten, LinkerRand, oben);

    const TDateTime stand = FahrplanDatenDatum();
    const std::string fuss = "Erstellt am " + DatumZuText(HeuteDatum()) + " mit " + ProgrammName + " " +
                             ProgrammVersionText + " vom " + (stand > 0 ? DatumZuText(stand) : std::string("???")) +
                             " (" + (Versionsdaten ? Versionsdaten->Geltungszeit : std::string()) + ") – " +
                             ProduktWebAdresse;
    Schrift(Schmal(), 0, 6);
    // The footer is placed by its bottom edge on the frame line, then the baseline alignment is
    // restored.
    C().SetTextAlign(TA_LEFT | TA_BOTTOM);
    C().TextOut(U(18.4) - C().TextWidth(fuss), U(unten), fuss);
    C().TextOut(U(1.1), U(unten), "Angaben ohne Gewähr");
    C().SetTextAlign(TA_LEFT | TA_BASELINE);
}

// The type's name sits right-aligned in an arrival plan and left-aligned in a departure plan, on
// the side where the times stand.
void TAbAnPlanDruck::VTagBand(int vtag) {
    Band(BandHoehe, Farbe(vtag, 2));
    Querlinien();
    Schrift(Standard(), fsBold, Gross(12, 11));
    C().Font().Color = Farbe(vtag, 4);
    std::string name = VTagName(vtag);
    // Blanks around the name give it margins on the coloured band.
    if (D.Farben.Farbig) name = " " + name + " ";
    if (Modus == TAbAnPlan::Ankunftplan)
        Rechts(U(SpaltenRechts()), U(Y + 0.4), name);
    else
        Links(U(SpaltenLinks()), U(Y + 0.4), name);
    C().Font().Color = clBlack;
}

void TAbAnPlanDruck::StundenBand(int stunde, int vtag) {
    // Hours after 23 take the following night's colours on a calendar day.
    const int tag = FarbTag(vtag, stunde > 23);
    Band(BandHoehe, Farbe(tag, 2));
    Querlinien();
    C().Font().Color = Farbe(tag, 4);
    Schrift(Standard(), fsBold, Gross(12, 11));
    std::string zeit = Getrimmt(UhrzeitZuText(stunde * 100, false, DIN5008()) + " Uhr");
    if (D.Farben.Farbig) zeit = " " + zeit + " ";
    const bool ankunft = Modus == TAbAnPlan::Ankunftplan;
    if (ankunft)
        Rechts(U(SpaltenRechts()), U(Y + 0.4), zeit);
    else
        Links(U(SpaltenLinks()), U(Y + 0.4), zeit);

    std::string text;
    if (Kalendertag()) {
        // On a calendar day the date is shown, the following day for hours after 23.
        text = " " + LangesDatum(stunde > 23 ? D.Fahrttag->Datum + 1 : D.Fahrttag->Datum) + " ";
    } else {
        // Hours 0 to 2 are labelled as nights before, hours 24 to 32 as nights after the type's
        // days. The type name is shown when it is not in the heading, when such a prefix applies,
        // or when the via text has taken the heading's day line.
        const std::string vor = stunde < 3 ? "Nächte vor " : stunde >= 24 && stunde <= 32 ? "Nächte nach " : "";
        if (!D.VTagImKopf || !vor.empty() || !P.UberText.empty()) text = " " + vor + VTagName(vtag) + " ";
    }
    if (!text.empty()) {
        Schrift(Standard(), D.Farben.Farbig ? fsBold : 0, Gross(10, 9));
        // The extra text stands at the edge opposite the time.
        if (ankunft)
            Links(U(SpaltenLinks()), U(Y + 0.4), text);
        else
            Rechts(U(SpaltenRechts()), U(Y + 0.4), text);
    }
    C().Font().Color = clBlack;
}

void TAbAnPlanDruck::Abschnitt(const std::string& text) {
    C().Font().Color = clBlack;
    Querlinien();
    Schrift(Standard(), fsBold, Gross(12, 11));
    Links(U(SpaltenLinks()), U(Y + 0.4), text);
}

std::string TAbAnPlanDruck::Fussnotenmarken(const TAbAnPlanEintrag& e) {
    std::string marken;
    // Footnotes the plan has not numbered (0 or less) get no mark; each mark printed records its
    // number for the legend.
    auto marke = [&](std::int32_t fn) {
        const int nummer = P.FussnotenNummer(fn);
        if (nummer <= 0) return;
        marken += " " + NummerSymbolText(nummer);
        Gedruckt.insert(nummer);
    };
    if (e.LinienFussnote > 0) marke(e.LinienFussnote);
    // Footnotes 1 and 2 are marked only where they apply to the printed side.
    if (e.Fussnote1Gilt(Modus)) marke(e.Fussnote1);
    if (e.Fussnote2Gilt(Modus)) marke(e.Fussnote2);
    if (e.HStFussnote() > 0) marke(e.HStFussnote());
    return Getrimmt(marken);
}

std::string TAbAnPlanDruck::HaltepunktBuchstabe(const TAbAnPlanEintrag& e) const {
    if (D.WHSt != 0 || e.HaltepunktNr == D.HSt) return {};
    const int position = P.Haltepunkte.IndexOf(e.HaltepunktNr);
    return position >= 1 ? std::string(1, static_cast<char>('A' + position - 1)) : std::string();
}

// Prints one entry row, or the column header row when e is nullptr, with letter, time, symbol,
// line and origin or direction. A departure plan lays them out from the column's left edge; an
// arrival plan mirrors them from the right edge and puts the footnote marks before the text. A
// shaded row gets the day's band colour (element 1) and text colour (element 3).
void TAbAnPlanDruck::EintragsZeile(const TAbAnPlanEintrag* e, bool schattiert) {
    const TPlanAusdruckFarbenEinstellungen& f = D.Farben;
    Schrift(Schmal(), 0, Gross(12, 10));
    C().Font().Color = clBlack;
    if (e && schattiert) {
        // Times from 24:00 on count as the following night.
        const int tag = FarbTag(e->VTag, e->Zeit >= 2400);
        Band(ZeilenHoehe, Farbe(tag, 1));
        C().Font().Color = Farbe(tag, 3);
    }
    const bool mehrere = P.MehrereHaltepunkte();
    // Widths measured in the row font: a blank, a sample time, the widest transport symbol, a
    // four-digit line symbol, the letter column and room for one footnote mark.
    const int s = C().TextWidth(" ");
    const int w1 = C().TextWidth("22.22");
    const int w2 = C().EnhTextWidth(VerkehrsmittelSymbolText(11, f.SymboleInvers, f.Farbig, f.FarbSystem, AusgabeDrucker));
    const int w3 = C().EnhTextWidth(LinienSymbolText("0000", f.SymboleInvers, f.Farbig, f.FarbSystem, AusgabeDrucker));
    const int w4 = mehrere ? C().TextWidth("A") : 0;
    // Mark room is reserved only when footnote 1 or 2 applies; line and stop footnote marks are
    // not reserved.
    const int w5 = e && (e->Fussnote1Gilt(Modus) || e->Fussnote2Gilt(Modus)) ? C().EnhTextWidth(NummerSymbolText(1) + "  ")
                                                                            : 0;
    // What is left of the column for the origin or direction text after all fixed widths and seven
    // blanks.
    const int raum = U(SpaltenBreite) - (w1 + w2 + w3 + w4 + w5 + 7 * s);

    std::string zeit, symbol, linie, richtung, buchstabe;
    int grundlinie = U(Y + 0.34);
    if (e) {
        zeit = UhrzeitZuText(e->Zeit, false, DIN5008());
        if (f.VMSymbole) symbol = VerkehrsmittelSymbolText(e->VMittel, f.SymboleInvers, f.Farbig, f.FarbSystem, AusgabeDrucker);
        linie = f.LinienSymbole
                    ? LinienSymbolText(e->LinieRichtung, f.SymboleInvers, f.Farbig, f.FarbSystem, AusgabeDrucker)
                    : e->FahrtLinie;
        if (Haltestellen) {
            if (Modus == TAbAnPlan::Ankunftplan) {
                richtung = Haltestellen->GetZielname(e->VMittel, e->HerkunftNr);
            } else {
                richtung = Haltestellen->GetZielname(e->VMittel, e->ZielNr);
                if (e->ZwischenzielNr > 0) {
                    const std::string zwischen = Haltestellen->GetZielname(e->VMittel, e->ZwischenzielNr);
                    richtung = e->VMittel >= 1 && e->VMittel <= 4 ? zwischen + " – " + richtung
                                                                  : richtung + " ü. " + zwischen;
                }
            }
        }
        // The text is cut to the remaining room before the footnote marks are added, so the marks
        // always stay visible.
        richtung = C().TruncateEnhText(BahnSymboleEinfuegen(richtung, true, f.Farbig, f.FarbSystem, AusgabeDrucker),
                                       raum, true);
        const std::string marken = Fussnotenmarken(*e);
        if (!marken.empty())
            richtung = Modus == TAbAnPlan::Ankunftplan ? marken + "  " + richtung : richtung + "  " + marken;
        buchstabe = HaltepunktBuchstabe(*e);
    } else {
        // The header row uses a smaller font and a higher baseline.
        Schrift(Schmal(), 0, 8);
        grundlinie = U(Y + 0.3);
        zeit = Modus == TAbAnPlan::Ankunftplan ? "Ankunft" : "Abfahrt";
        linie = "Linie";
        richtung = Modus == TAbAnPlan::Ankunftplan ? "aus Richtung" : "in Richtung";
        if (mehrere) buchstabe = "Hp";
    }

    if (Modus != TAbAnPlan::Ankunftplan) {
        int x = U(SpaltenLinks());
        if (mehrere) {
            Mitte(x, w4, grundlinie, buchstabe);
            x += w4 + s;
        }
        // The header's time stays inside the column.
        Links(std::max(x, x + w1 - C().EnhTextWidth(zeit)), grundlinie, zeit);
        x += w1 + 2 * s;
        Mitte(x, w2, grundlinie, symbol);
        x += w2 + s;
        Mitte(x, w3, grundlinie, linie);
        Links(x + w3 + 2 * s, grundlinie, richtung);
    } else {
        // The mirrored layout: each part is placed leftwards from the column's right edge.
        int r = U(SpaltenRechts());
        if (mehrere) {
            Mitte(r - w4, w4, grundlinie, buchstabe);
            r -= w4 + s;
        }
        Rechts(r, grundlinie, zeit);
        r -= w1 + 2 * s;
        Mitte(r - w2, w2, grundlinie, symbol);
        r -= w2 + s;
        Mitte(r - w3, w3, grundlinie, linie);
        r -= w3 + 2 * s;
        Rechts(r, grundlinie, richtung);
    }
    C().Font().Color = clBlack;
}

// Wraps once: for example, with room for "Nur an Werk", the text "Nur an Werktagen" breaks at the
// blank before "Werktagen". A text without a usable blank, or with its only one at the start, is
// cut on one line, and the second line is cut to the width.
int TAbAnPlanDruck::Zweizeilig(int x, double grundlinie, int breite, const std::string& text) {
    if (C().TextWidth(text) <= breite) {
        C().TextOut(x, U(grundlinie), text);
        return 1;
    }
    // The longest prefix that fits, shortened back to its last blank.
    std::size_t passt = 0;
    while (passt < text.size() && C().TextWidth(text.substr(0, passt + 1)) <= breite) ++passt;
    // Searching from passt (the first character that does not fit) also finds a blank sitting
    // exactly at the break.
    const std::size_t blank = text.rfind(' ', passt);
    if (blank == std::string::npos || blank == 0 || blank > passt) {
        C().TextOut(x, U(grundlinie), text.substr(0, passt));
        return 1;
    }
    C().TextOut(x, U(grundlinie), text.substr(0, blank));
    std::string rest = text.substr(blank + 1);
    // A text that starts with a blank gets one before its second line too, so both lines share the
    // same indent.
    if (!text.empty() && text[0] == ' ') rest = " " + rest;
    std::size_t restPasst = rest.size();
    while (restPasst > 0 && C().TextWidth(rest.substr(0, restPasst)) > breite) --restPasst;
    C().TextOut(x, U(grundlinie + Folgezeile), rest.substr(0, restPasst));
    return 2;
}

// Prints the footnote's running number and, 0.4 cm to its right, its text in a smaller font over
// at most two lines; returns the number of lines used.
int TAbAnPlanDruck::FussnotenLegende(std::int32_t fn) {
    C().Font().Color = clBlack;
    Schrift(Schmal(), 0, 9);
    const int x = U(SpaltenLinks());
    Links(x, U(Y + 0.34), NummerSymbolText(P.FussnotenNummer(fn)));
    Schrift(Schmal(), 0, 8);
    std::string text;
    if (Fussnoten)
        if (const TFussnote* f = Fussnoten->FussnoteOderStandard(fn)) text = GedankenstricheSetzen(f->GetSpecTextOderText());
    return Zweizeilig(x + U(0.4), Y + 0.34, U(SpaltenBreite - 0.4), text);
}

int TAbAnPlanDruck::HinweisZeile(const std::string& text) {
    C().Font().Color = clBlack;
    Schrift(Schmal(), 0, 8);
    return Zweizeilig(U(SpaltenLinks()), Y + 0.34, U(SpaltenBreite), text);
}

// Prints the stop point's letter ('A' for position 1) and its cleaned long name; an unknown stop
// point gets an empty name.
void TAbAnPlanDruck::HaltepunktZeile(int position) {
    C().Font().Color = clBlack;
    Schrift(Schmal(), 0, 9);
    const int x = U(SpaltenLinks());
    Links(x, U(Y + 0.34), std::string(1, static_cast<char>('A' + position - 1)));
    Schrift(Schmal(), 0, 8);
    const std::int32_t nr = P.Haltepunkte[position];
    std::string name;
    if (Haltestellen)
        if (const THaltestelle* h = Haltestellen->GetHaltestelle(nr)) name = HaltestellenNameBereinigen(h->GetLangname(), 1);
    Links(x + U(0.4), U(Y + 0.34),
          " " + BahnSymboleEinfuegen(name, true, D.Farben.Farbig, D.Farben.FarbSystem, AusgabeDrucker));
}

}  // namespace

// Prints the plan as an arrival plan or a departure plan according to modus; exceptions from the
// printer are passed on after the document is aborted.
void TAbAnPlan::Drucken(TDruckAusgabe& drucker, TDruckFortschritt& fortschritt, int modus) const {
    TAbAnPlanDruck druck(*this, drucker, fortschritt, modus);
    druck.Ausfuehren();
}
