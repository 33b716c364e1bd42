/*
 * Turns each cell of the timetable grid into a TFahrplanZelle: a background colour and a list of
 * drawing elements (text, mark-up, lines, pixels, pictures and symbol-font characters) for the
 * drawing code. Beschreiben is the entry for the main grid. It starts from the grid font and
 * background, applies focus, works out the stop row and trip with Lage, and adjusts the font. It
 * returns cells outside the plan unchanged, then hands over to the stop-row or header-row
 * builders. Time cells stack their colour rules, and each later rule overrides the colour of an
 * earlier one. Data plans (types 8 and 9) show per-column data values instead of times.
 * DienstzeileBeschreiben builds the separate five duty rows. Everything reads the model, its plan
 * and the palette that FarbenSetzen fills.
 */
#include "timetable_window/fenster/FahrplanGitterZeichnung.h"

#include <algorithm>

#include "foundation/druck/Farben.h"
#include "foundation/text/Nummerntexte.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/zeit/Uhrzeit.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/fussnoten/FahrplanAnmerkungen.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/fussnoten/FussnotenPerioden.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/grund/Typografie.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/TarifgebietCodes.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/plaene/LinienPlanAttribute.h"
#include "timetable_window/fenster/FahrplanFensterModell.h"
#include "timetable_window/fenster/FahrplanKursdaten.h"
#include "timetable_window/fenster/FahrplanSymbolbilder.h"

namespace {

// Values of plan.VMittel: a footpath plan gets no middle-leg highlight, and a night bus plan of
// type 4 to 6 shows times from 2400 on unchanged.
constexpr int Fussweg = 14;
constexpr int NachtBus = 12;
// The highlight colours of a journey's legs (colour table ids).
constexpr int FarbeTeilfahrtAnfang = 214;
constexpr int FarbeTeilfahrtMitte = 213;
constexpr int FarbeTeilfahrtEnde = 215;
// The change colour replaces the start colour where a leg begins on the row at which an earlier
// highlighted leg of the same trip ended.
constexpr int FarbeTeilfahrtWechsel = 212;
// Time and data texts are cut to five characters by Gekuerzt, so "<1234" still fits while "123456"
// becomes "12345".
constexpr std::size_t MaxZellenText = 5;

// Without loaded basic settings, line colours count as on, the colour system is 0 and the system
// functions are off.
bool LinienfarbenAn() {
    return !GrundEinstellungen || GrundEinstellungen->LinienfarbenVerwenden;
}
int FarbSystem() {
    return GrundEinstellungen ? GrundEinstellungen->GerateFarbSystem : 0;
}
bool SystemFunktionenAn() {
    return ErweiterteEinstellungen && ErweiterteEinstellungen->SystemFunktionen;
}

// Pads with leading zeros to three digits: 5 gives "005", 45 gives "045", while 730 and 1245 stay
// as they are.
std::string DreiStellen(int wert) {
    std::string text = std::to_string(wert);
    if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
    return text;
}

std::string Gekuerzt(std::string text) {
    if (text.size() > MaxZellenText) text.resize(MaxZellenText);
    return text;
}

// Each builder sets only the fields its element kind uses; the rest keep the defaults of
// TZellenElement.
TZellenElement TextElement(const std::string& text, const TFont& schrift, int x, int y, TTextAusrichtung a) {
    TZellenElement e;
    e.Art = TZellenElementArt::Text;
    e.Text = text;
    e.Schrift = schrift;
    e.X = x;
    e.Y = y;
    e.Ausrichtung = a;
    return e;
}

TZellenElement LinienElement(int x1, int y1, int x2, int y2, TFarbe farbe) {
    TZellenElement e;
    e.Art = TZellenElementArt::Linie;
    e.X = x1;
    e.Y = y1;
    e.X2 = x2;
    e.Y2 = y2;
    e.Farbe = farbe;
    return e;
}

TZellenElement BildElement(const std::string& name, int x, int y) {
    TZellenElement e;
    e.Art = TZellenElementArt::Bild;
    e.Text = name;
    e.X = x;
    e.Y = y;
    return e;
}

// Gives clNone while the period or colour tables are not loaded, and callers treat clNone as
// keeping the grid background. Otherwise it looks up the period's (or the standard period's)
// background colour id in the current colour system.
TFarbe PeriodenFarbe(int periode) {
    if (!FussnotenPerioden || !FarbTabellen) return clNone;
    return FarbTabellen->Farbe(FussnotenPerioden->PeriodeOderStandard(periode)->FARBEBG, FarbSystem());
}

// Null when the footnote store is not loaded; callers then fall back to white text or no period.
const TFussnote* FussnoteOderStandard(int nummer) {
    return Fussnoten ? Fussnoten->FussnoteOderStandard(nummer) : nullptr;
}

// The last column of a data plan's block gets a double line at its right edge.
bool DatenBlockEnde(bool typ9, int k) {
    // Type 9 plans end their block at column kind 10, the others at kind 18, the last kind
    // DatenText knows.
    return typ9 ? k == 10 : k == 18;
}
// The columns of a data plan followed by a silver line.
bool DatenSpalteMitTrennlinie(bool typ9, int k) {
    // Kinds 1 and 2 always get the separator; type 9 adds kind 6, the others add kinds 4, 10 and
    // 14.
    if (typ9) return k == 1 || k == 2 || k == 6;
    return k == 1 || k == 2 || k == 4 || k == 10 || k == 14;
}

// The red mark in the top right corner of a time that carries a remark.
void AnmerkungsMarke(const TRect& r, TFahrplanZelle& z) {
    // Ten red pixels form the mark: two four-pixel columns at Right-4 and Right-1 from Top to
    // Top+3, joined at Top+4 by the two pixels between them.
    auto pixel = [&](int x, int y) {
        TZellenElement e;
        e.Art = TZellenElementArt::Pixel;
        e.X = x;
        e.Y = y;
        e.Farbe = FahrplanFarben::Rot;
        z.Elemente.push_back(e);
    };
    for (int y = r.Top; y <= r.Top + 3; ++y) {
        pixel(r.Right - 4, y);
        pixel(r.Right - 1, y);
    }
    pixel(r.Right - 3, r.Top + 4);
    pixel(r.Right - 2, r.Top + 4);
}

}  // namespace

// Fills the colours that GitterSchrift and every cell builder read. It has to run before cells are
// described, or the palette keeps whatever values it held before.
void TFahrplanPalette::FarbenSetzen() {
    FarbeText = clWindowText;
    FarbeDienstzeilenText = FahrplanFarben::Navy;
    FarbeGrund = clWindow;
    FarbeDienstzeilenGrund = FahrplanFarben::Weiss;
    FarbeFokusText = FahrplanFarben::HervorhebungText;
    FarbeFokus = FahrplanFarben::Hervorhebung;
    FarbeRot = FahrplanFarben::Rot;
    FarbeBlau = FahrplanFarben::Blau;
    FarbeZugeordnet = FahrplanFarben::Navy;
    FarbeGruen = FahrplanFarben::Gruen;
    FarbeNachMitternacht = FahrplanFarben::Navy;
    FarbeAST = PaletteRGB(255, 140, 0);
    FarbeSonderzeit = PaletteRGB(255, 0, 255);
    FarbeReferenzfahrt = 0x800080;
}

// Only a reference to the model is kept, so the model must outlive this object.
TFahrplanGitterZeichnung::TFahrplanGitterZeichnung(const TFahrplanFensterModell& modell) : FModell(modell) {}

// The fixed rows are the header rows plus two. With 3 header rows, rows 0 to 4 are fixed and row 5
// is stop 1, since ZeileZuHSt(5) = 5-3-1 = 1 and HStZuZeile(1) = 1+3+1 = 5; the two mappings are
// inverses.
int TFahrplanGitterZeichnung::FesteZeilen() const {
    return FModell.KopfzeilenAnzahl + 2;
}
int TFahrplanGitterZeichnung::ZeileZuHSt(int zeile) const {
    return zeile - FModell.KopfzeilenAnzahl - 1;
}
int TFahrplanGitterZeichnung::HStZuZeile(int hst) const {
    return hst + FModell.KopfzeilenAnzahl + 1;
}

// The font every cell starts from. Callers take a copy and change it, so the changes of one cell
// never reach the next.
TFont TFahrplanGitterZeichnung::GitterSchrift() const {
    TFont f;
    f.Name = Schriftart;
    f.PixelsPerInch = PixelsPerInch;
    f.SetSize(GitterSchriftGroesse());
    f.Style = 0;
    f.Color = Palette.FarbeText;
    return f;
}

TFont TFahrplanGitterZeichnung::KleineSchrift() const {
    TFont f = GitterSchrift();
    f.SetSize(KleineSchriftGroesse());
    return f;
}

// Footnote badges use the small size in bold, coloured with the footnote's foreground colour id,
// or white without colour tables or footnote.
TFont TFahrplanGitterZeichnung::FussnotenSchrift(int nummer) const {
    TFont f = KleineSchrift();
    f.Name = "MS Sans Serif";
    f.Style = fsBold;
    const TFussnote* fussnote = FussnoteOderStandard(nummer);
    f.Color = FarbTabellen && fussnote
                  ? FarbTabellen->FarbeOderStandard(fussnote->FARBEFG, FarbSystem(), FahrplanFarben::Weiss)
                  : FahrplanFarben::Weiss;
    return f;
}

// Centres short numbers: 7 gives "  7  ", 12 gives " 12 ", and 123 or longer numbers come back
// without blanks.
std::string TFahrplanGitterZeichnung::FussnotenText(int nummer) {
    const std::string n = std::to_string(nummer);
    if (n.size() == 1) return "  " + n + "  ";
    if (n.size() == 2) return " " + n + " ";
    return n;
}

std::string TFahrplanGitterZeichnung::DatenText(int k, int wert) {
    if (k == 1) {
        if (wert < 1 || wert > 1150) return "???";
        std::string text = std::to_string(wert);
        if (wert > 1000) {
            text[0] = '\x9B';
            if (text[1] == '0') {
                text[1] = ' ';
                if (text[2] == '0') text[2] = ' ';
            }
        }
        return text;
    }
    if (k == 2) return ZahlgrenzeText(wert);
    if (k >= 3 && k <= 6) return TarifbereichText(wert);
    if (k >= 7 && k <= 10) return TarifzoneText(wert);
    if (k >= 11 && k <= 14) return TarifringText(wert);
    if (k >= 15 && k <= 18) return KreisKuerzel(wert);
    return {};
}

// In view mode with line colours on, a valid time from 2400 on is shown less 2400 and flagged,
// except on night bus plans of type 4 to 6: 2515 gives "115" and 2405 gives "005". Because this
// check comes first, it applies to connection rows as well.
std::string TFahrplanGitterZeichnung::ZeitZellenText(int wert, int hst, bool& nachMitternacht) const {
    const TLinienPlan& plan = FModell.Plan();
    nachMitternacht = false;
    const bool nachtplan = plan.VMittel == NachtBus && plan.VTag >= 4 && plan.VTag <= 6;
    if (wert >= 2400 && !FModell.IstEditModus() && IstZeitwert(wert) && LinienfarbenAn() && !nachtplan) {
        nachMitternacht = true;
        return DreiStellen(wert - 2400);
    }
    if (plan.IstAnschlusszeile(hst) && plan.GetAnschlusszeilenArt(hst) != 0)
        return std::to_string(HHMMZuMinuten(wert));
    if (IstZeitwert(wert)) return DreiStellen(wert);
    // Alighting-only and boarding-only values lose their mark and gain "<" or ">" in front of the
    // padded time. Values that are no time of any kind are shown as the raw number.
    if (IstNurAusstiegZeit(wert)) return "<" + DreiStellen(ZeitOhneHaltMarke(wert));
    if (IstNurEinstiegZeit(wert)) return ">" + DreiStellen(ZeitOhneHaltMarke(wert));
    return std::to_string(wert);
}

// Which plan position a grid cell shows.
struct TFahrplanGitterZeichnung::TZellenLage {
    bool Stoppzeile = false;      // a row of the plan's stop rows
    int HSt = 0;                  // its stop row
    bool ReferenzSpalte = false;  // the reference trip's column of the edit mode
    bool FahrtSpalte = false;     // a trip's column, the reference column included
    int Fahrt = 0;                // the trip of the column
};

// Header rows get HSt 0. The reference column is tested first, so it counts as a trip column and
// takes FModell.Referenzfahrt even when it lies before the first trip column.
TFahrplanGitterZeichnung::TZellenLage TFahrplanGitterZeichnung::Lage(const TGitterZellenOrt& ort) const {
    TZellenLage lage;
    lage.Stoppzeile = ort.Zeile >= FesteZeilen();
    lage.HSt = lage.Stoppzeile ? ZeileZuHSt(ort.Zeile) : 0;
    lage.ReferenzSpalte = ort.Spalte == SpalteReferenzfahrt(ort.FesteSpalten);
    lage.FahrtSpalte = lage.ReferenzSpalte || ort.Spalte >= ErsteFahrtSpalte(ort.FesteSpalten);
    lage.Fahrt = lage.ReferenzSpalte ? FModell.Referenzfahrt : SpalteZuFahrt(ort.Spalte, ort.FesteSpalten);
    return lage;
}

// The font the cell starts from: bold rows, silver names of the second name type, the reference trip's
// colour.
void TFahrplanGitterZeichnung::ZellenSchriftAnpassen(const TGitterZellenOrt& ort, const TZellenLage& lage,
                                                     TFont& schrift) const {
    const TLinienPlan& plan = FModell.Plan();
    const int hst = lage.HSt;
    if (lage.Stoppzeile && ort.Spalte >= 1) {
        // With the grid shown the plan decides which rows are bold; without it every fourth stop
        // from 1 is bold, i.e. 1, 5, 9 and so on.
        const bool fett = GitterZeigen ? plan.IstFett(hst) : hst >= 1 && (hst - 1) % 4 == 0;
        if (fett) schrift.Style |= fsBold;
    }
    if (lage.Stoppzeile && ort.Spalte == SpalteHaltestellen) {
        const THaltestelle* suche = plan.GetHaltestelle(hst);
        if (suche && suche->GetNamensTyp() == 2) schrift.Color = FahrplanFarben::Silber;
    }
    // Set last, so the reference colour wins over both the silver name colour and the focus text
    // colour that Beschreiben set before this call.
    if (lage.ReferenzSpalte) schrift.Color = Palette.FarbeReferenzfahrt;
}

// Cells beyond the plan, and the reference column without a reference trip.
bool TFahrplanGitterZeichnung::AusserhalbDesPlans(const TZellenLage& lage) const {
    const TLinienPlan& plan = FModell.Plan();
    // Covers trip columns whose trip is outside 1 to the trip count, including the reference
    // column while Referenzfahrt is 0, and stop rows beyond the last stop.
    if (lage.FahrtSpalte && (lage.Fahrt < 1 || lage.Fahrt > plan.GetFahrtenAnzahl())) return true;
    return lage.Stoppzeile && lage.HSt > plan.GetHStAnz();
}

// Focus colours are set before the font adjustments, so bold rows and the reference colour still
// apply to a focused cell.
TFahrplanZelle TFahrplanGitterZeichnung::Beschreiben(const TGitterZellenOrt& ort) const {
    TFahrplanZelle z;
    z.Rechteck = ort.Rechteck;
    z.Grund = Palette.FarbeGrund;
    TFont schrift = GitterSchrift();
    const bool fokus = ort.Fokussiert;
    if (fokus) {
        z.Grund = Palette.FarbeFokus;
        schrift.Color = Palette.FarbeFokusText;
    }
    const TZellenLage lage = Lage(ort);
    ZellenSchriftAnpassen(ort, lage, schrift);
    // Cells beyond the plan keep their background.
    if (AusserhalbDesPlans(lage)) return z;
    // Anything from FesteZeilen on is a stop row; all rows above it are header rows.
    if (lage.Stoppzeile)
        StoppzeileBeschreiben(ort, lage, z, schrift);
    else
        KopfzeileBeschreiben(ort, lage, z, schrift);
    return z;
}

void TFahrplanGitterZeichnung::StoppzeileBeschreiben(const TGitterZellenOrt& ort, const TZellenLage& lage,
                                                     TFahrplanZelle& z, TFont& schrift) const {
    const bool fokus = ort.Fokussiert;
    // Columns other than row numbers, stop names and trips stay empty with the plain background.
    if (ort.Spalte == SpalteZeilennummern)
        Zeilennummer(ort, lage.HSt, z, schrift, fokus);
    else if (ort.Spalte == SpalteHaltestellen)
        Haltestellenname(ort, lage.HSt, z, schrift, fokus);
    else if (lage.FahrtSpalte)
        ZeitZelle(ort, lage.Fahrt, lage.HSt, z, schrift, fokus);
}

// The trip numbers, the footnotes and the optional attribute rows above the stop rows.
void TFahrplanGitterZeichnung::KopfzeileBeschreiben(const TGitterZellenOrt& ort, const TZellenLage& lage,
                                                    TFahrplanZelle& z, TFont& schrift) const {
    // In the trip-number row the columns up to the stop names are flagged as not drawn; in the
    // footnote row only the row-number column is. Every other header row shows trip attributes.
    if (ort.Zeile == FModell.ZeileFahrtnummern) {
        if (ort.Spalte <= SpalteHaltestellen)
            z.Gezeichnet = false;
        else if (lage.FahrtSpalte)
            Fahrtnummer(ort, lage.Fahrt, z, schrift);
        return;
    }
    if (ort.Zeile == FModell.ZeileFussnoten) {
        if (ort.Spalte == SpalteZeilennummern)
            z.Gezeichnet = false;
        else if (lage.FahrtSpalte)
            Fussnotenzeile(ort, lage.Fahrt, z);
        return;
    }
    if (lage.FahrtSpalte) Attributzeile(ort, lage.Fahrt, z);
}

// The background of a time cell: a leg of the journey shown, else the period of the trip's footnote;
// clNone keeps the grid's background.
TFarbe TFahrplanGitterZeichnung::ZeitZellenGrund(int fahrt, int hst) const {
    // A highlighted leg wins over the period colour. Without colour tables a leg gives clNone, and
    // the period is not used in that case.
    const int nummer = TeilfahrtFarbnummer(fahrt, hst);
    if (nummer != 0) return FarbTabellen ? FarbTabellen->Farbe(nummer, FarbSystem()) : clNone;
    return FussnotenPeriodenGrund(fahrt, hst);
}

// The colour id of the leg of a shown journey that covers the cell, 0 when none does.
int TFahrplanGitterZeichnung::TeilfahrtFarbnummer(int fahrt, int hst) const {
    // Each highlight entry reads as [trip, from, ..., to] and needs at least three values. All
    // entries are checked, and a later match overrides an earlier one, except at a leg's start.
    // For example, entries (5, 3, ..., 8) and (5, 8, ..., 12): row 8 first gets the end colour,
    // then the second entry turns it into the change colour. Rows 4 to 7 get the middle colour,
    // whichever way from and to are ordered.
    const TLinienPlan& plan = FModell.Plan();
    int nummer = 0;
    for (int i = 0; i < FModell.FahrtHervorhebung.Count(); ++i) {
        const TIntegerList* teil = FModell.FahrtHervorhebung.Items(i);
        if (!teil || teil->Count() <= 2 || teil->First() != fahrt) continue;
        const int von = teil->Get(1);
        const int bis = teil->Last();
        if (hst == von)
            nummer = nummer == FarbeTeilfahrtEnde ? FarbeTeilfahrtWechsel : FarbeTeilfahrtAnfang;
        else if (hst == bis)
            nummer = FarbeTeilfahrtEnde;
        else if (hst > std::min(von, bis) && hst < std::max(von, bis) && plan.VMittel != Fussweg)
            nummer = FarbeTeilfahrtMitte;
    }
    return nummer;
}

// The colour of the period of the trip's footnote (or of the line's footnote when the trip's has no
// period) on the rows the footnote applies to.
TFarbe TFahrplanGitterZeichnung::FussnotenPeriodenGrund(int fahrt, int hst) const {
    // Gives clNone when neither the trip nor the line has a footnote. The trip's FA footnote is
    // used when it is set, else footnote 1. If that footnote has no period, the line footnote's
    // period colours every row of the trip. Otherwise only the rows inside the footnote's section
    // VH1 to BH1 are coloured.
    const TLinienPlan& plan = FModell.Plan();
    if (plan.GetFussnote(fahrt) == 0 && plan.LinFussnote == 0) return clNone;
    const int fa = plan.GetFussnoteFA(fahrt);
    const TFussnote* fussnote = FussnoteOderStandard(fa != 0 ? fa : plan.GetFussnote1(fahrt));
    const int periode = fussnote ? fussnote->PER : 0;
    if (periode == 0) {
        const TFussnote* linie = FussnoteOderStandard(plan.LinFussnote);
        return linie && linie->PER != 0 ? PeriodenFarbe(linie->PER) : clNone;
    }
    if (plan.HStInFahrtAbschnitt(fahrt, hst, fussnote->VH1, fussnote->BH1)) return PeriodenFarbe(periode);
    return clNone;
}

// The state of the trip colours the text; gives whether the trip is active.
bool TFahrplanGitterZeichnung::FahrtZustandFaerben(int fahrt, int hst, TFont& schrift, bool fokus) const {
    // The cases are checked in order, so an inactive trip is never coloured as a ring duplicate,
    // ISA pseudo trip or AST trip. With focus only the italic style applies, and the colour stays
    // the focus text colour.
    const TLinienPlan& plan = FModell.Plan();
    const bool aktiv = plan.IstFahrtAktiv(fahrt);
    if (!aktiv) {
        if (!fokus) schrift.Color = FahrplanFarben::Silber;
        schrift.Style |= fsItalic;
    } else if (plan.IstDoppelterRingabschnitt(hst)) {
        if (!fokus) schrift.Color = FahrplanFarben::Grau;
    } else if (plan.IstISAPseudofahrt(fahrt)) {
        if (!fokus) schrift.Color = Palette.FarbeRot;
    } else if (plan.IstASTFahrt(fahrt)) {
        if (!fokus) schrift.Color = Palette.FarbeAST;
    }
    return aktiv;
}

// On-demand ranges (+1 red, -1 green, both silver) colour the text; gives whether one covers the cell.
bool TFahrplanGitterZeichnung::BedarfFaerben(int fahrt, int hst, TFont& schrift, bool fokus) const {
    // Both directions at once give silver. The italic style applies even with focus, while the
    // colour does not.
    const TLinienPlan& plan = FModell.Plan();
    const bool plus = plan.BedarfHalte.IstBedarfHalt(+1, fahrt, hst);
    const bool minus = plan.BedarfHalte.IstBedarfHalt(-1, fahrt, hst);
    if (!fokus) {
        if (plus && minus)
            schrift.Color = FahrplanFarben::Silber;
        else if (plus)
            schrift.Color = Palette.FarbeRot;
        else if (minus)
            schrift.Color = Palette.FarbeGruen;
    }
    if (plus || minus) schrift.Style |= fsItalic;
    return plus || minus;
}

// Connection rows: red with a transfer kind, else blue and italic.
void TFahrplanGitterZeichnung::AnschlusszeileFaerben(int hst, TFont& schrift, bool fokus) const {
    // Rows that are not connection rows keep their font unchanged.
    const TLinienPlan& plan = FModell.Plan();
    if (!plan.IstAnschlusszeile(hst)) return;
    if (plan.GetAnschlusszeilenArt(hst) != 0) {
        if (!fokus) schrift.Color = Palette.FarbeRot;
    } else {
        if (!fokus) schrift.Color = Palette.FarbeBlau;
        schrift.Style |= fsItalic;
    }
}

// The order matters: background, trip state, on-demand range, connection row, then special times.
// Each step can override the colour before it, while italic styles add up. An alighting-only time
// on an inactive trip is thus shown in the special-time colour, but still in italics.
void TFahrplanGitterZeichnung::ZeitZelle(const TGitterZellenOrt& ort, int fahrt, int hst, TFahrplanZelle& z,
                                         TFont& schrift, bool fokus) const {
    const TLinienPlan& plan = FModell.Plan();
    if (!fokus) {
        const TFarbe grund = ZeitZellenGrund(fahrt, hst);
        if (grund != clNone) z.Grund = grund;
    }
    const bool aktiv = FahrtZustandFaerben(fahrt, hst, schrift, fokus);
    const bool bedarf = BedarfFaerben(fahrt, hst, schrift, fokus);
    AnschlusszeileFaerben(hst, schrift, fokus);
    // Times for alighting or boarding only.
    const int wert = plan.GetZeit(fahrt, hst);
    if ((IstNurAusstiegZeit(wert) || IstNurEinstiegZeit(wert)) && !fokus)
        schrift.Color = Palette.FarbeSonderzeit;

    // Data plans draw their value with DatenZelle, using the colours worked out above but without
    // the after-midnight colour.
    if (plan.VTag == 8 || plan.VTag == 9) {
        DatenZelle(ort, fahrt, hst, wert, z, schrift);
        return;
    }
    // No time: the trip may pass the row without stopping.
    if (wert == -1) {
        const TRect& r = ort.Rechteck;
        if (plan.FahrtPassiertOhneHalt(fahrt, hst) && !plan.IstAnschlusszeile(hst)) {
            const int x = r.Left + (r.Right - r.Left + 1) * 2 / 3;
            z.Elemente.push_back(LinienElement(x, r.Top, x, r.Bottom, FahrplanFarben::Schwarz));
        }
        return;
    }
    // The after-midnight colour is used only where no other state has set one: unfocused, active,
    // outside on-demand ranges and not an AST trip.
    const bool nachMitternachtFaerben = !fokus && aktiv && !bedarf && !plan.IstASTFahrt(fahrt);
    Zeitwert(ort, fahrt, hst, wert, z, schrift, nachMitternachtFaerben);
}

// The value of a data plan's cell and the lines between its blocks of columns.
void TFahrplanGitterZeichnung::DatenZelle(const TGitterZellenOrt& ort, int fahrt, int hst, int wert,
                                          TFahrplanZelle& z, const TFont& schrift) const {
    // The column's data kind comes from the plan. Block end, separator and zone change are tested
    // in that order, so a block-end column, such as kind 10 on type 9, never gets the zone-change
    // line.
    const TLinienPlan& plan = FModell.Plan();
    const TRect& r = ort.Rechteck;
    const int k = plan.SpaltenDatenart(fahrt);
    if (wert != -1) DatenWert(r, k, wert, z, schrift);
    const bool typ9 = plan.VTag == 9;
    const TFarbe text = Palette.FarbeText;
    if (DatenBlockEnde(typ9, k)) {
        // The double line is two one-pixel lines at Right-1 and Right, reaching one pixel below
        // the cell.
        z.Elemente.push_back(LinienElement(r.Right - 1, r.Top, r.Right - 1, r.Bottom + 1, text));
        z.Elemente.push_back(LinienElement(r.Right, r.Top, r.Right, r.Bottom + 1, text));
    } else if (DatenSpalteMitTrennlinie(typ9, k)) {
        z.Elemente.push_back(LinienElement(r.Right, r.Top, r.Right, r.Bottom, FahrplanFarben::Silber));
        if (k == 1) z.Elemente.push_back(LinienElement(r.Left, r.Top, r.Left, r.Bottom, text));
        if (k == 2 && plan.ZeileImKernbereich(hst))
            z.Elemente.push_back(
                LinienElement(r.Left + 3, r.Top, r.Left + 3, r.Bottom, FahrplanFarben::Blau));
    } else if (k >= 7 && k <= 10 && hst < plan.GetHStAnz()) {
        // Tariff zones: a line under the rows where the zone changes.
        const int naechster = plan.GetZeit(fahrt, hst + 1);
        // The zone value is compared with the same column on the next stop. The last stop has no
        // next row and is excluded by the hst < GetHStAnz() test.
        if (wert != -1 && naechster != -1 && wert != naechster)
            z.Elemente.push_back(LinienElement(r.Right, r.Bottom - 1, r.Left + 10, r.Bottom - 1, text));
    }
}

// The text of a data value of kind k: tariff areas and zones centred, the rest right-aligned; a zero
// fare stage is a silver mark.
void TFahrplanGitterZeichnung::DatenWert(const TRect& r, int k, int wert, TFahrplanZelle& z,
                                         const TFont& schrift) const {
    // Kinds 3 to 6 and 11 to 18 are centred; kinds 1, 2 and 7 to 10 are right-aligned 4 pixels
    // from the edge.
    const int basis = r.Bottom - GrundlinienAbstand;
    const bool mitte = (k >= 3 && k <= 6) || (k >= 11 && k <= 18);
    const int x = mitte ? (r.Left + r.Right) / 2 : r.Right - 4;
    const TTextAusrichtung a = mitte ? TTextAusrichtung::Mitte : TTextAusrichtung::Rechts;
    // A zero value in kind 2 is drawn as one symbol-font character in silver instead of text.
    if (k == 2 && wert == 0) {
        TZellenElement e = TextElement("\xE2", schrift, x, basis, a);
        e.Art = TZellenElementArt::Symbol;
        e.Schrift.Color = FahrplanFarben::Silber;
        z.Elemente.push_back(e);
        return;
    }
    TZellenElement e = TextElement(Gekuerzt(DatenText(k, wert)), schrift, x, basis, a);
    // Marks the first character as a symbol exactly in the range where DatenText replaced it, 1001
    // to 1150.
    e.ErstesZeichenSymbol = k == 1 && wert > 1000 && wert <= 1150;
    if (!e.Text.empty()) z.Elemente.push_back(e);
}

// The time, a destination mark or another value, with the red mark of a remark.
void TFahrplanGitterZeichnung::Zeitwert(const TGitterZellenOrt& ort, int fahrt, int hst, int wert,
                                        TFahrplanZelle& z, TFont& schrift,
                                        bool nachMitternachtFaerben) const {
    // The destination mark shows "o" followed by three blanks. Remarks are looked up only for
    // other values, and any non-empty remark text adds the red corner mark.
    const TLinienPlan& plan = FModell.Plan();
    const TRect& r = ort.Rechteck;
    std::string text;
    bool anmerkung = false;
    if (wert == ZielanzeigeMarke) {
        text = "o   ";
    } else {
        if (plan.Anmerkungen)
            anmerkung = !plan.Anmerkungen
                             ->AnmerkungsText(plan.Linie, plan.VTag, plan.GetFussnote(fahrt), hst, fahrt,
                                              wert, plan.ZugeordneteHStNummer[static_cast<std::size_t>(hst)])
                             .empty();
        bool nachMitternacht = false;
        text = ZeitZellenText(wert, hst, nachMitternacht);
        if (nachMitternacht && nachMitternachtFaerben) schrift.Color = Palette.FarbeNachMitternacht;
    }
    z.Elemente.push_back(TextElement(Gekuerzt(text), schrift, r.Right - 4, r.Bottom - GrundlinienAbstand,
                                     TTextAusrichtung::Rechts));
    if (anmerkung) AnmerkungsMarke(r, z);
}

// Marked rows get an orange background and bold text. The stop number is right-aligned at
// ZeilennummerAbstand from the edge and clipped to the cell.
void TFahrplanGitterZeichnung::Zeilennummer(const TGitterZellenOrt& ort, int hst, TFahrplanZelle& z,
                                            TFont& schrift, bool fokus) const {
    (void)fokus;
    const TRect& r = ort.Rechteck;
    const int basis = r.Bottom - GrundlinienAbstand;
    if (FModell.IstHStMarkiert(hst)) {
        z.Grund = PaletteRGB(255, 165, 0);
        schrift.Style |= fsBold;
    }
    TZellenElement nummer = TextElement(std::to_string(hst), schrift, r.Right - ZeilennummerAbstand, basis,
                                        TTextAusrichtung::Rechts);
    nummer.Abschneiden = true;
    z.Elemente.push_back(nummer);

    TFarbe pfeil = clNone;
    // The current row's arrow takes the focus colour. Other rows are coloured by GleicheHStMarke:
    // 0 draws nothing, the characters '1' to '5' each have a fixed colour, and any other mark is
    // silver.
    if (ort.Zeile == ort.AktuelleZeile) {
        pfeil = Palette.FarbeFokus;
    } else {
        switch (FModell.GleicheHStMarke(hst)) {
            case 0:
                break;
            case '1':
                pfeil = PaletteRGB(178, 221, 250);
                break;
            case '2':
                pfeil = PaletteRGB(178, 223, 167);
                break;
            case '3':
                pfeil = PaletteRGB(255, 203, 220);
                break;
            case '4':
                pfeil = PaletteRGB(229, 229, 229);
                break;
            case '5':
                pfeil = FahrplanFarben::Rot;
                break;
            default:
                pfeil = FahrplanFarben::Silber;
                break;
        }
    }
    if (pfeil != clNone) {
        // The arrow is a single symbol-font character at the right edge, drawn in regular style
        // even on bold rows.
        TZellenElement e = TextElement("\xE8", schrift, r.Right - 1, basis, TTextAusrichtung::Rechts);
        e.Art = TZellenElementArt::Symbol;
        e.Schrift.Style = 0;
        e.Schrift.Color = pfeil;
        z.Elemente.push_back(e);
    }
}

// Marked trips get an orange background and bold text, like marked rows.
void TFahrplanGitterZeichnung::Fahrtnummer(const TGitterZellenOrt& ort, int fahrt, TFahrplanZelle& z,
                                           TFont& schrift) const {
    const TLinienPlan& plan = FModell.Plan();
    const TRect& r = ort.Rechteck;
    if (FModell.IstFahrtMarkiert(fahrt)) {
        z.Grund = PaletteRGB(255, 165, 0);
        schrift.Style |= fsBold;
    }
    std::string text = std::to_string(fahrt);
    // Data plans label each column by its data kind, numbered within its group: kind 5 gives "Tb
    // 3", kind 9 "Tz 3", kind 12 "Rg 2" and kind 16 "Kr 2". Kinds outside 1 to 18 give "-?-".
    if (plan.VTag == 8 || plan.VTag == 9) {
        const int k = plan.SpaltenDatenart(fahrt);
        if (k == 1)
            text = "Lauf";
        else if (k == 2)
            text = "GH Zg";
        else if (k >= 3 && k <= 6)
            text = "Tb " + std::to_string(k - 2);
        else if (k >= 7 && k <= 10)
            text = "Tz " + std::to_string(k - 6);
        else if (k >= 11 && k <= 14)
            text = "Rg " + std::to_string(k - 10);
        else if (k >= 15 && k <= 18)
            text = "Kr " + std::to_string(k - 14);
        else
            text = "-?-";
    }
    TZellenElement e =
        TextElement(text, schrift, r.Right - 4, r.Bottom - GrundlinienAbstand, TTextAusrichtung::Rechts);
    e.Abschneiden = true;
    z.Elemente.push_back(e);
}

// The steps run in order. GezeigterName picks the name and its owner colour, NamensArtFaerben may
// replace the name and override that colour, and NameAufbereiten cleans it and may prefix the stop
// number. The stop letter, symbols and footnote badge follow the name, and the arrival/departure
// mark and the break point sit at the right edge.
void TFahrplanGitterZeichnung::Haltestellenname(const TGitterZellenOrt& ort, int hst, TFahrplanZelle& z,
                                                TFont& schrift, bool fokus) const {
    const TLinienPlan& plan = FModell.Plan();
    const TRect& r = ort.Rechteck;
    const int basis = r.Bottom - GrundlinienAbstand;
    const THaltestelle* anzeige = plan.GetAnzeigeHaltestelle(hst);

    std::string name = GezeigterName(hst, schrift, fokus);
    // A break point is shown only when break points are switched on and the row has a display
    // stop; it is looked up for the plan's transport mode.
    const std::string brechpunkt =
        FModell.BrechpunkteZeigen && anzeige ? anzeige->GetBrechpunkt(plan.VMittel) : std::string();
    NamensArtFaerben(hst, name, schrift, fokus);
    name = NameAufbereiten(hst, name);
    // The name as mark-up, shortened for the break point.
    TZellenElement namensText = TextElement(name, schrift, r.Left + 4, basis, TTextAusrichtung::Links);
    namensText.Art = TZellenElementArt::Markup;
    // With a break point the name gets the shortening pattern "MMMxxx", and the break-point text
    // gets the pattern "xxx".
    if (!brechpunkt.empty()) namensText.KuerzenMuster = "MMMxxx";
    z.Elemente.push_back(namensText);

    Haltepunktbuchstabe(hst, basis, schrift, z);
    HaltestellenSymbole(hst, basis, z);
    // The footnote of the row.
    const int fussnote = HStAttributFussnote(plan.HStAttribute.GetAttribut(hst));
    if (fussnote > 0) {
        // The row's footnote badge follows the name with no extra advance, as white-on-black text
        // in the footnote font.
        TZellenElement e = TextElement(FussnotenText(fussnote), FussnotenSchrift(fussnote), 0, basis,
                                       TTextAusrichtung::Links);
        e.Grund = FahrplanFarben::Schwarz;
        e.HinterName = true;
        e.Vorschub = 0;
        z.Elemente.push_back(e);
    }
    AnkunftAbfahrtKennung(r, hst, z);
    // The break point at the right edge.
    if (!brechpunkt.empty()) {
        TFont f = GitterSchrift();
        f.Name = "Courier New";
        TZellenElement e = TextElement(brechpunkt, f, r.Right, basis, TTextAusrichtung::Rechts);
        e.AbzugMuster = "xxx";
        z.Elemente.push_back(e);
    }
}

// The name shown and who it belongs to: with the transfer nodes shown the searched stop (red and italic
// where it differs from the displayed one), else the displayed stop, marked in edit mode or with the
// system functions.
std::string TFahrplanGitterZeichnung::GezeigterName(int hst, TFont& schrift, bool fokus) const {
    // A row counts as assigned when its assigned stop number differs from its own. Edit mode
    // colours the name blue, the system functions colour it in FarbeZugeordnet, and focus keeps
    // the focus colour. A missing stop gives an empty name.
    const TLinienPlan& plan = FModell.Plan();
    const bool zugeordnet = plan.ZugeordneteHStNummer[static_cast<std::size_t>(hst)] !=
                            plan.HStNummer[static_cast<std::size_t>(hst)];
    const THaltestelle* gezeigt = plan.GetAnzeigeHaltestelle(hst);
    if (FModell.UmsteigeknotenZeigen) {
        gezeigt = plan.GetHaltestelle(hst);
        if (zugeordnet) {
            if (!fokus) schrift.Color = Palette.FarbeRot;
            schrift.Style |= fsItalic;
        }
    } else if (zugeordnet && (FModell.IstEditModus() || SystemFunktionenAn())) {
        if (!fokus) schrift.Color = FModell.IstEditModus() ? Palette.FarbeBlau : Palette.FarbeZugeordnet;
    }
    return gezeigt ? gezeigt->Name : std::string();
}

// The kinds of names: green comments, transfer-time rows (grey, "Übergangszeiten:") and other grey or
// blue rows, grey duplicate ring sections.
void TFahrplanGitterZeichnung::NamensArtFaerben(int hst, std::string& name, TFont& schrift,
                                                bool fokus) const {
    const TLinienPlan& plan = FModell.Plan();
    // The kind is read from the name itself. For comment names (kind 3) the italic style also
    // depends on focus, unlike the other italic rules.
    const int art = HaltestellenNamenArt(name);
    if (art == 3) {
        if (!fokus) {
            schrift.Color = Palette.FarbeGruen;
            schrift.Style |= fsItalic;
        }
    } else if (art == 4) {
        // Kind 4 rows with connection kind 1 or 2 become grey. Their text is replaced by the
        // transfer-time caption unless transfer nodes are shown.
        const int uz = plan.GetAnschlusszeilenArt(hst);
        if (uz == 1 || uz == 2) {
            if (!fokus) schrift.Color = FahrplanFarben::Grau;
            if (!FModell.UmsteigeknotenZeigen) name = "Übergangszeiten:";
        } else if (!fokus) {
            schrift.Color = Palette.FarbeBlau;
            schrift.Style |= fsItalic;
        }
    } else if (plan.IstDoppelterRingabschnitt(hst)) {
        if (!fokus) schrift.Color = FahrplanFarben::Grau;
    }
}

// The clean name, with the stop number in front when the numbers are shown.
std::string TFahrplanGitterZeichnung::NameAufbereiten(int hst, std::string name) const {
    // Cleaning step 1 always applies, and step 2 only for transport modes 1 to 4. The number is
    // chosen by the same switch as the name in GezeigterName.
    const TLinienPlan& plan = FModell.Plan();
    name = HaltestellenNameBereinigen(name, 1);
    if (plan.VMittel >= 1 && plan.VMittel <= 4) name = HaltestellenNameBereinigen(name, 2);
    name = KommaLeerzeichenEinfuegen(GedankenstricheSetzen(name));
    if (!FModell.HStNummernZeigen) return name;
    const std::int32_t nummerWert = FModell.UmsteigeknotenZeigen
                                        ? plan.HStNummer[static_cast<std::size_t>(hst)]
                                        : plan.ZugeordneteHStNummer[static_cast<std::size_t>(hst)];
    const std::string nummer = std::to_string(nummerWert);
    // Two blanks per digit short of four: 42 gives four blanks, then "42", two blanks and the
    // name. Numbers of four or more digits get no padding.
    const std::size_t fehlend = nummer.size() < 4 ? 4 - nummer.size() : 0;
    return std::string(2 * fehlend, ' ') + nummer + "  " + name;
}

// The stopping-point letter behind the name, in capitals and bold.
void TFahrplanGitterZeichnung::Haltepunktbuchstabe(int hst, int basis, const TFont& schrift,
                                                   TFahrplanZelle& z) const {
    // Drawn only when stopping points are shown and the plan has a letter for the row.
    if (!FModell.MastenZeigen) return;
    char buchstabe = FModell.Plan().GetHaltepunkt(hst);
    if (buchstabe == 0) return;
    TFont f = schrift;
    f.Style |= fsBold;
    const bool gross = buchstabe >= 'A' && buchstabe <= 'Z';
    // The colour is chosen before the letter is capitalised, so a lower-case letter is shown as a
    // capital in silver. Without line colours the letter keeps the cell's font colour.
    if (LinienfarbenAn()) f.Color = gross ? PaletteRGB(250, 128, 114) : FahrplanFarben::Silber;
    if (buchstabe >= 'a' && buchstabe <= 'z') buchstabe = static_cast<char>(buchstabe - 'a' + 'A');
    TZellenElement e = TextElement(std::string(1, buchstabe), f, 0, basis, TTextAusrichtung::Links);
    e.HinterName = true;
    e.Vorschub = 12;
    z.Elemente.push_back(e);
}

// The symbols behind the name.
void TFahrplanGitterZeichnung::HaltestellenSymbole(int hst, int basis, TFahrplanZelle& z) const {
    // The pictures are appended in a fixed order behind the name. Taxi stands and bike stations
    // are read from the searched stop, not from the display stop.
    const TLinienPlan& plan = FModell.Plan();
    const THaltestelle* suche = plan.GetHaltestelle(hst);
    auto symbol = [&](const char* bild) {
        TZellenElement e = BildElement(bild, 0, basis);
        e.HinterName = true;
        z.Elemente.push_back(e);
    };
    if (FModell.BarrierefreiheitZeigen && plan.IstBarrierefrei(hst)) symbol("ROLLI9");
    if (plan.IstBedarfshaltestelle(hst)) symbol("BEDHST9");
    if (SystemFunktionenAn()) {
        if (plan.IstZwischenzielFahrt(hst)) symbol("ZWISCHENZIELFAHRT9");
        if (plan.IstZwischenzielLinie(hst)) symbol("ZWISCHENZIELLINIE9");
        if (plan.IstFurAushangDeaktiviert(hst)) symbol("HSTHSTPLANDEAK9");
    }
    if (FModell.TaxistandeZeigen && suche && suche->HatTaxistand()) symbol("TAXI9");
    if (FModell.StadtRadStationenZeigen && suche && suche->HatStadtRadStation()) symbol("STADTRAD9");
}

// At the right edge: "an" or "ab" for an arrival or a departure row of an ordinary plan, else the picture
// for boarding or alighting only.
void TFahrplanGitterZeichnung::AnkunftAbfahrtKennung(const TRect& r, int hst, TFahrplanZelle& z) const {
    const TLinienPlan& plan = FModell.Plan();
    const int basis = r.Bottom - GrundlinienAbstand;
    const THaltestelle* anzeige = plan.GetAnzeigeHaltestelle(hst);
    const bool nurEin = plan.IstNurEinsteigen(hst);
    const bool nurAus = plan.IstNurAussteigen(hst);
    const bool datenplan = plan.VTag == 8 || plan.VTag == 9;
    // A row without a display stop counts as kind 2, so it never gets "an" or "ab".
    const int anzeigeArt = anzeige ? HaltestellenNamenArt(anzeige->Name) : 2;
    if (!datenplan && anzeigeArt < 2 && !nurEin && !nurAus) {
        const bool ankunft = plan.IstAnkunftsZeile(hst);
        const bool abfahrt = plan.IstAbfahrtsZeile(hst);
        // The mark appears only when the row is exactly one of arrival or departure row; a row
        // that is both, or neither, stays without a mark.
        if (ankunft != abfahrt) {
            TFont f = KleineSchrift();
            z.Elemente.push_back(
                TextElement(abfahrt ? "ab" : "an", f, r.Right, basis, TTextAusrichtung::Rechts));
        }
        return;
    }
    // Data plans, names of kind 2 and up, and boarding- or alighting-only rows fall through to the
    // picture, which sits 2 pixels inside the right edge. A row that is neither boarding-only nor
    // alighting-only gets nothing.
    const char* bild = nurEin && nurAus ? "KEINEINAUS" : nurEin ? "NUREIN" : nurAus ? "NURAUS" : nullptr;
    if (bild) z.Elemente.push_back(BildElement(bild, r.Right - Symbolbild(bild).width() - 2, basis));
}

void TFahrplanGitterZeichnung::Fussnotenzeile(const TGitterZellenOrt& ort, int fahrt,
                                              TFahrplanZelle& z) const {
    const TLinienPlan& plan = FModell.Plan();
    const TRect& r = ort.Rechteck;
    const int fn1 = plan.GetFussnote1(fahrt);
    const int fa = plan.GetFussnoteFA(fahrt);
    // Plans of type 1 to 3 draw a two-pixel line at the bottom, in the validity colour found for
    // the line footnote, footnote 1 and the FA footnote.
    if (plan.VTag >= 1 && plan.VTag <= 3) {
        const TFarbe farbe = FModell.FahrtGultigkeiten.FarbeSuchen(plan.LinFussnote, fn1, fa);
        z.Elemente.push_back(LinienElement(r.Left, r.Bottom - 1, r.Right, r.Bottom - 1, farbe));
        z.Elemente.push_back(LinienElement(r.Left, r.Bottom - 2, r.Right, r.Bottom - 2, farbe));
    }
    const std::uint8_t byte = plan.FahrtByte[static_cast<std::size_t>(fahrt)];
    const bool niederflur = (byte & TLinienPlan::FahrtNiederflur) != 0;
    const bool ast = (byte & TLinienPlan::FahrtAST) != 0;
    // The notice and ISA flags count only while the system functions are on.
    const bool aushang = SystemFunktionenAn() && (byte & TLinienPlan::FahrtFurAushangGesperrt) != 0;
    const bool isa = SystemFunktionenAn() && (byte & TLinienPlan::FahrtFurISAGesperrt) != 0;
    const bool flagge = niederflur || ast || aushang || isa;
    // The first footnote sits one text line plus 5 pixels above the bottom, and the FA footnote 5
    // pixels above it. With Bottom 40 and Zeilenhoehe 13 these are 22 and 35.
    const int oben = r.Bottom - (Zeilenhoehe + 3) - 2;
    const int unten = r.Bottom - 5;
    const int mitte = (r.Left + r.Right) / 2;
    if (fn1 > 0) {
        // When any flag is set, footnote 1 moves to the right edge to make room for the pictures;
        // otherwise it is centred.
        TZellenElement e = flagge ? TextElement(FussnotenText(fn1), FussnotenSchrift(fn1), r.Right - 1, oben,
                                                TTextAusrichtung::Rechts)
                                  : TextElement(FussnotenText(fn1), FussnotenSchrift(fn1), mitte, oben,
                                                TTextAusrichtung::Mitte);
        e.Grund = FahrplanFarben::Schwarz;
        z.Elemente.push_back(e);
    }
    if (fa > 0) {
        TZellenElement e =
            TextElement(FussnotenText(fa), FussnotenSchrift(fa), mitte, unten, TTextAusrichtung::Mitte);
        e.Grund = FahrplanFarben::Schwarz;
        z.Elemente.push_back(e);
    }
    // The pictures start 2 pixels in, or at the left edge when two or more of the three picture
    // flags are set. Each picture advances x by its width. The ISA flag moves the footnote but has
    // no picture.
    int x = r.Left + ((niederflur + ast + aushang) >= 2 ? 0 : 2);
    auto symbol = [&](bool an, const char* bild) {
        if (!an) return;
        z.Elemente.push_back(BildElement(bild, x, oben));
        x += Symbolbild(bild).width();
    };
    symbol(ast, "ANRUF9");
    symbol(niederflur, "ROLLI9");
    symbol(aushang, "FAHRTHSTPLANDEAK9");
}

void TFahrplanGitterZeichnung::Attributzeile(const TGitterZellenOrt& ort, int fahrt,
                                             TFahrplanZelle& z) const {
    const TLinienPlan& plan = FModell.Plan();
    const TRect& r = ort.Rechteck;
    const TFahrtattribut attribut = plan.GetAttribute(fahrt);
    TFont schrift = KleineSchrift();
    std::string text;
    // The line colour falls from the plan's line to the transport mode's colour, and then to the
    // attribute line's own colour when that line is in the line list.
    if (ort.Zeile == FModell.ZeileFahrtlinien) {
        TFarbe farbe = LinienSchriftfarbe(plan.Linie);
        if (attribut.VMittel != 0) {
            text += VerkehrsmittelSymbolText(attribut.VMittel, false, LinienfarbenAn(), FarbSystem(), 0);
            farbe = VerkehrsmittelFarbe(attribut.VMittel);
        }
        if (!attribut.Linie.empty()) {
            // A blank separates the mode symbol from lines shorter than four characters only.
            if (!text.empty() && attribut.Linie.size() < 4) text += ' ';
            text += attribut.Linie;
            if (Linienliste && Linienliste->Contains(attribut.Linie))
                farbe = LinienSchriftfarbe(attribut.Linie);
        }
        schrift.Style = fsBold;
        schrift.Color = farbe;
    } else if (ort.Zeile == FModell.ZeileZugnummern) {
        std::string praefix, nummer;
        PraefixUndNummerTrennen(attribut.Zug, praefix, nummer);
        // "RE 12345" has the blank in its prefix; the text puts one blank between the parts.
        praefix = Getrimmt(praefix);
        nummer = Getrimmt(nummer);
        // The prefix is wrapped in the mark-up codes #III and #iii. "RE" and "12345" make seven
        // characters, more than six, so the font drops one size below the small size.
        if (!praefix.empty()) text = "#III" + praefix + "#iii";
        if (!praefix.empty() && !nummer.empty()) text += ' ';
        text += nummer;
        if (praefix.size() + nummer.size() > 6) schrift.SetSize(KleineSchriftGroesse() - 1);
        schrift.Color = ZuggattungFarbe(praefix, FarbSystem(), 0);
    } else if (ort.Zeile == FModell.ZeileKurse) {
        text = attribut.Kurs;
    } else if (ort.Zeile == FModell.ZeileKapazitaten) {
        // Capacities of 0 or less leave the cell empty.
        if (attribut.Kapazitat > 0) text = std::to_string(attribut.Kapazitat);
    }
    if (text.empty()) return;
    TZellenElement e = TextElement(text, schrift, (r.Left + r.Right) / 2, r.Bottom - GrundlinienAbstand,
                                   TTextAusrichtung::Mitte);
    e.Art = TZellenElementArt::Markup;
    z.Elemente.push_back(e);
}

// Builds the five duty rows below the grid. Rows outside 0 to 4 come back blank, and that test
// also keeps the label index within the five labels.
TFahrplanZelle TFahrplanGitterZeichnung::DienstzeileBeschreiben(const TGitterZellenOrt& ort) const {
    static constexpr const char* Beschriftungen[] = {"Wendezeit", "Folgefahrt", "ab Haltestelle", "auf Linie",
                                                     "Aussetzer"};
    const TLinienPlan& plan = FModell.Plan();
    const TRect& r = ort.Rechteck;
    const int basis = r.Bottom - GrundlinienAbstand;
    TFahrplanZelle z;
    z.Rechteck = r;
    z.Grund = Palette.FarbeDienstzeilenGrund;
    TFont schrift = GitterSchrift();
    schrift.Color = Palette.FarbeDienstzeilenText;
    if (ort.Fokussiert) {
        z.Grund = Palette.FarbeFokus;
        schrift.Color = Palette.FarbeFokusText;
    }
    if (ort.Zeile < 0 || ort.Zeile > 4) return z;
    if (ort.Spalte == SpalteHaltestellen) {
        TZellenElement e =
            TextElement(Beschriftungen[ort.Zeile], schrift, r.Left + 4, basis, TTextAusrichtung::Links);
        e.Abschneiden = true;
        z.Elemente.push_back(e);
        return z;
    }
    // Only trip columns from ErsteFahrtSpalte on carry data here, so the reference column of the
    // edit mode stays empty.
    if (ort.Spalte < ErsteFahrtSpalte(ort.FesteSpalten)) return z;
    const int fahrt = SpalteZuFahrt(ort.Spalte, ort.FesteSpalten);
    if (fahrt < 1 || fahrt > plan.GetFahrtenAnzahl()) return z;
    if (!plan.IstFahrtAktiv(fahrt)) {
        if (!ort.Fokussiert) schrift.Color = FahrplanFarben::Silber;
        schrift.Style |= fsItalic;
    }
    // Row 0 shows a positive turning time as a number. Rows 1 and 4 format times through the
    // model, and row 4 only when the trip has at least one gap and its time is positive. Rows 2
    // and 3 show their texts as stored, right-aligned 4 pixels from the edge.
    const TFahrtKursdaten daten = FahrtKursdaten(plan, fahrt);
    std::string text;
    switch (ort.Zeile) {
        case 0:
            if (daten.Wendezeit > 0) text = std::to_string(daten.Wendezeit);
            break;
        case 1:
            if (daten.Folgefahrt > 0) text = FModell.ZeitText(daten.Folgefahrt);
            break;
        case 2:
            text = daten.AbHaltestelle;
            break;
        case 3:
            text = daten.AufLinie;
            break;
        default:
            if (daten.Aussetzer >= 1 && daten.AussetzerZeit > 0) text = FModell.ZeitText(daten.AussetzerZeit);
            break;
    }
    if (!text.empty())
        z.Elemente.push_back(TextElement(text, schrift, r.Right - 4, basis, TTextAusrichtung::Rechts));
    return z;
}
