/*
 * Computes everything the plan window shows of a plan: column widths and headers, the colour set
 * of the colour mode, each cell's background and text colour, and the texts of the origin,
 * direction, stop-point letter, footnote and pair-mark cells. It also builds the caption, the
 * traffic-day label, the status-bar line and the two legends. Every function is a free function
 * that reads only its arguments and the global stop, footnote, colour-table and settings objects,
 * and none keeps state between calls. Missing global tables give empty texts and default colours
 * rather than errors.
 */
#include "line_outputs/abanplan/AbAnPlanAnsicht.h"

#include <algorithm>
#include <cmath>

#include "foundation/druck/Canvas.h"
#include "foundation/zeit/DatumZeit.h"
#include "line_outputs/abanplan/AbAnPlan.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/Typografie.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

// Widths in column order, one per AbAnPlanSpalte constant (nine entries, matching Anzahl); the two
// pair columns are the narrow 16-pixel ones.
constexpr std::array<int, AbAnPlanSpalte::Anzahl> AnsichtBreiten{196, 40, 55, 16, 16, 55, 40, 228, 128};

// These two colours are compared by value in AbAnPlanTextFarbe, so any cell using them as
// background gets white text; changing them changes that match.
const TFarbe AnsichtRot = PaletteRGB(255, 0, 0);
const TFarbe AnsichtBlau = PaletteRGB(0, 0, 255);

// Empty text without extended settings or for a type number outside 0 to VTageAnzahl-1.
std::string AnsichtVTagAbk(int vtag) {
    if (!ErweiterteEinstellungen || vtag < 0 || vtag >= TErweiterteEinstellungen::VTageAnzahl) return {};
    return ErweiterteEinstellungen->VTageAbk[static_cast<std::size_t>(vtag)];
}

std::string AnsichtLangname(int modus, std::int32_t nr) {
    return Haltestellen ? Haltestellen->GetLangname(modus, nr) : std::string();
}

// The contrast ratio of two colours by their relative luminance (1 for equal colours, 21 for black on
// white); system colours as the application's palette has them.
double AnsichtKontrast(TFarbe a, TFarbe b) {
    // Relative luminance of the sRGB colour: each channel is linearised, then weighted 0.2126 /
    // 0.7152 / 0.0722; white gives 1, black 0.
    const auto leuchtdichte = [](TFarbe farbe) {
        const QColor c = FarbeAlsQColor(farbe);
        const auto linear = [](double kanal) {
            return kanal <= 0.03928 ? kanal / 12.92 : std::pow((kanal + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    // Taking max and min makes the ratio independent of argument order; white against black gives
    // (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Below this ratio a footnote's own colour is hard to read on its cell.
constexpr double AnsichtMindestKontrast = 3.0;

// Empty when there is no footnote table or the number is unknown.
std::string AnsichtFussnotenText(std::int32_t fn) {
    const TFussnote* f = Fussnoten ? Fussnoten->FindFussnote(fn) : nullptr;
    return f ? f->GetText() : std::string();
}

}  // namespace

// Out-of-range columns give 0. For example the departure column (5) is 55 pixels, or 55 + 16 = 71
// when the plan has several stop points.
int AbAnPlanSpaltenBreite(int spalte, bool mehrereHaltepunkte) {
    if (spalte < 0 || spalte >= AbAnPlanSpalte::Anzahl) return 0;
    const int breite = AnsichtBreiten[static_cast<std::size_t>(spalte)];
    const bool zeit = spalte == AbAnPlanSpalte::Ankunft || spalte == AbAnPlanSpalte::Abfahrt;
    return zeit && mehrereHaltepunkte ? breite + 16 : breite;
}

// The two pair columns (3 and 4) and any other column fall to the default and get an empty header.
std::string AbAnPlanKopfText(int spalte, bool mehrereHaltepunkte) {
    switch (spalte) {
        case AbAnPlanSpalte::Herkunft:
            return "aus Richtung";
        case AbAnPlanSpalte::AnLinie:
        case AbAnPlanSpalte::AbLinie:
            return "Linie";
        case AbAnPlanSpalte::Ankunft:
            return mehrereHaltepunkte ? "Hp / Ankunft" : "Ankunft";
        case AbAnPlanSpalte::Abfahrt:
            return mehrereHaltepunkte ? "Abfahrt / Hp" : "Abfahrt";
        case AbAnPlanSpalte::Richtung:
            return "in Richtung";
        case AbAnPlanSpalte::Hinweise:
            return "Hinweise";
        default:
            return {};
    }
}

// Without colour both highlights equal clWindowText on clWindow backgrounds, so a selected row is
// drawn inverted; AbAnPlanTextFarbe then returns clWindow as its text colour.
TAbAnPlanFarben AbAnPlanFarbenSetzen(bool farbig) {
    TAbAnPlanFarben f;
    if (farbig) {
        f.AnHintergrund = PaletteRGB(255, 240, 240);
        f.AbHintergrund = PaletteRGB(230, 255, 230);
        f.AnHervorhebung = AnsichtRot;
        f.AbHervorhebung = PaletteRGB(0, 255, 0);
        f.PaarHervorhebung = AnsichtBlau;
    } else {
        f.AnHintergrund = clWindow;
        f.AbHintergrund = clWindow;
        f.AnHervorhebung = clWindowText;
        f.AbHervorhebung = clWindowText;
        f.PaarHervorhebung = clWindowText;
    }
    return f;
}

// Columns 0 to 3 count as the arrival side and 4 to 8 as the departure side. A selected entry is
// highlighted only on a side it actually has; there an entry with a partner, or of kind ArtBeide,
// gets the pair colour. For example, column 5 of a selected entry with a departure and a partner
// returns PaarHervorhebung. The partner gets the pair colour on its own existing side, and
// everything else gets its side's background.
TFarbe AbAnPlanZellFarbe(const TAbAnPlanFarben& farben, const TAbAnPlanEintrag& e, int spalte,
                         const TAbAnPlanEintrag* gewaehlt, const TAbAnPlanEintrag* partner, TFarbe zellFarbe) {
    if (spalte < AbAnPlanSpalte::Herkunft || spalte > AbAnPlanSpalte::Hinweise) return zellFarbe;
    const bool ankunft = spalte <= AbAnPlanSpalte::AnPaar;
    const bool seite = ankunft ? e.HatAnkunft() : e.HatAbfahrt();
    if (&e == gewaehlt && seite) {
        if (e.Partner || e.Art == TAbAnPlanEintrag::ArtBeide) return farben.PaarHervorhebung;
        return ankunft ? farben.AnHervorhebung : farben.AbHervorhebung;
    }
    if (partner && &e == partner && seite) return farben.PaarHervorhebung;
    return ankunft ? farben.AnHintergrund : farben.AbHintergrund;
}

// Exact colour matches only: with colour on, red and blue highlights give white text, while the
// green highlight and the light backgrounds fall through to black.
TFarbe AbAnPlanTextFarbe(TFarbe hintergrund) {
    if (hintergrund == AnsichtBlau || hintergrund == AnsichtRot) return clWhite;
    if (hintergrund == clWindow) return clWindowText;
    if (hintergrund == clWindowText) return clWindow;
    return clBlack;
}

// Empty when the entry has no arrival or when there is no stop table.
std::string AbAnPlanHerkunftText(const TAbAnPlanEintrag& e) {
    if (!e.HatAnkunft() || !Haltestellen) return {};
    return KommaLeerzeichenEinfuegen(Haltestellen->GetZielname(e.VMittel, e.HerkunftNr));
}

// For means of transport 1 to 4 the intermediate destination comes first ("Zwischen - Ziel"); for
// the others it is appended ("Ziel ü. Zwischen"). Without an intermediate destination (0 or less)
// only the destination is shown.
std::string AbAnPlanRichtungText(const TAbAnPlanEintrag& e) {
    if (!e.HatAbfahrt() || !Haltestellen) return {};
    std::string text = Haltestellen->GetZielname(e.VMittel, e.ZielNr);
    if (e.ZwischenzielNr > 0) {
        const std::string zwischen = Haltestellen->GetZielname(e.VMittel, e.ZwischenzielNr);
        text = e.VMittel >= 1 && e.VMittel <= 4 ? zwischen + " - " + text : text + " ü. " + zwischen;
    }
    return KommaLeerzeichenEinfuegen(text);
}

// Index 0 of the plan's stop-point list gets no letter; index 1 gives 'A', index 2 'B', and so on,
// the same mapping the stop-point legend uses.
std::string AbAnPlanHaltepunktBuchstabe(const TAbAnPlan& plan, const TAbAnPlanEintrag& e) {
    if (!plan.MehrereHaltepunkte() || e.HaltepunktNr == plan.HSt()) return {};
    const int position = plan.Haltepunkte.IndexOf(e.HaltepunktNr);
    return position >= 1 ? std::string(1, static_cast<char>('A' + position - 1)) : std::string();
}

// Fixed order; numbers of 0 or less are skipped and duplicates are kept.
std::vector<std::int32_t> AbAnPlanEintragFussnoten(const TAbAnPlanEintrag& e) {
    std::vector<std::int32_t> liste;
    for (const std::int32_t fn : {e.LinienFussnote, e.Fussnote1, e.Fussnote2, e.HStFussnote()})
        if (fn > 0) liste.push_back(fn);
    return liste;
}

// One digit gets two blanks on each side ("7" becomes "  7  "), two digits one blank ("12" becomes
// " 12 "); longer numbers stay unpadded.
std::string AbAnPlanFussnotenZahl(std::int32_t fn) {
    const std::string zahl = std::to_string(fn);
    if (zahl.size() == 1) return "  " + zahl + "  ";
    if (zahl.size() == 2) return " " + zahl + " ";
    return zahl;
}

// Without the footnote, or without colour tables, the own colour is white. For example, white on a
// clWindow background that is also white gives a ratio of 1, below 3, so the number is drawn in
// AbAnPlanTextFarbe(clWindow), that is clWindowText.
TFarbe AbAnPlanFussnotenFarbe(std::int32_t fn, int farbSystem, TFarbe hintergrund) {
    const TFussnote* f = Fussnoten ? Fussnoten->FindFussnote(fn) : nullptr;
    const TFarbe eigene =
        f && FarbTabellen ? FarbTabellen->FarbeOderStandard(f->FARBEFG, farbSystem, clWhite) : clWhite;
    return AnsichtKontrast(eigene, hintergrund) >= AnsichtMindestKontrast ? eigene
                                                                          : AbAnPlanTextFarbe(hintergrund);
}

// farbe is written only when a mark is returned; for 0 the caller's colour is left untouched.
// ArtBeide marks both pair columns, ArtFrueher only the arrival pair column (3), ArtSpaeter only
// the departure pair column (4).
int AbAnPlanPaarZeichen(const TAbAnPlanEintrag& e, int spalte, TFarbe& farbe) {
    if ((spalte == AbAnPlanSpalte::AnPaar || spalte == AbAnPlanSpalte::AbPaar) &&
        e.Art == TAbAnPlanEintrag::ArtBeide) {
        farbe = PaletteRGB(0, 0, 128);
        return 30;
    }
    if (spalte == AbAnPlanSpalte::AnPaar && e.Art == TAbAnPlanEintrag::ArtFrueher) {
        farbe = PaletteRGB(128, 0, 0);
        return 36;
    }
    if (spalte == AbAnPlanSpalte::AbPaar && e.Art == TAbAnPlanEintrag::ArtSpaeter) {
        farbe = PaletteRGB(0, 128, 0);
        return 36;
    }
    return 0;
}

std::string AbAnPlanFensterTitel(const TAbAnPlan& plan) {
    // The chosen stop point when it is above 0, else the stop itself.
    const std::int32_t nr = plan.WHSt() > 0 ? plan.WHSt() : plan.HSt();
    return "Ankunft-/Abfahrtplan " + AnsichtLangname(0, nr) + " - Quorada";
}

std::string AbAnPlanVTagText(const TAbAnPlan& plan, TFarbe& textFarbe, TFarbe& hintergrund) {
    // The first type of the plan, or type 0 when the plan has none; its colours are returned even
    // for a calendar day.
    const int vtag = plan.VTage().Count() > 0 ? plan.VTage()[0] : 0;
    const auto farbe = [&](int element) {
        return VerkehrstagFarbe(vtag, element, true, true, plan.VTageFarbschema(), plan.FarbSystem(), 0);
    };
    textFarbe = farbe(4);
    hintergrund = farbe(2);
    // On a calendar day the date is split and shown as day and month, e.g. 5 March gives "5. 3.".
    if (!plan.Daten.AllgTag) {
        int jahr = 0, monat = 0, tag = 0;
        DatumZerlegen(plan.Daten.Datum, jahr, monat, tag);
        return std::to_string(tag) + ". " + std::to_string(monat) + ".";
    }
    return AnsichtVTagAbk(vtag);
}

// For example, footnotes 3 and 12 give "3: <text>   12: <text>"; an entry without footnotes gives
// an empty text.
std::string AbAnPlanStatusText(const TAbAnPlanEintrag* e) {
    if (!e) return {};
    std::string text;
    for (const std::int32_t fn : AbAnPlanEintragFussnoten(*e)) {
        if (!text.empty()) text += "   ";
        text += std::to_string(fn) + ": " + AnsichtFussnotenText(fn);
    }
    return text;
}

std::string AbAnPlanHaltepunktLegende(const TAbAnPlan& plan) {
    std::string text = "Von " + AnsichtLangname(0, plan.HSt()) + " abweichende Haltepunkte:\r\r";
    // Starts at index 1, so each line's letter matches AbAnPlanHaltepunktBuchstabe for that stop
    // point.
    for (int i = 1; i < plan.Haltepunkte.Count(); ++i)
        text += std::string(1, static_cast<char>('A' + i - 1)) + "  " +
                AnsichtLangname(0, plan.Haltepunkte[i]) + "\r";
    return text;
}

std::string AbAnPlanFussnotenLegende(const TAbAnPlan& plan) {
    std::vector<std::int32_t> nummern;
    // The numbers are copied before sorting, so the plan's own footnote list keeps its order.
    for (int i = 0; i < plan.Fussnoten.Count(); ++i) nummern.push_back(plan.Fussnoten[i]);
    std::sort(nummern.begin(), nummern.end());
    std::string text = "In diesem Plan verwendete Fußnoten:\r\r";
    for (const std::int32_t fn : nummern) {
        const std::string zahl = std::to_string(fn);
        // Pads one-digit numbers by four blanks and two-digit numbers by two, so the colons line
        // up under proportional text.
        const std::string rand = zahl.size() == 1 ? "    " : zahl.size() == 2 ? "  " : "";
        text += rand + zahl + ": " + AnsichtFussnotenText(fn) + "\r";
    }
    text += "\rSchwarze Fußnoten beziehen sich auf die Fahrt\r";
    text += "Dunkelblaue Fußnoten beziehen sich auf die Haltestelle (" + AnsichtLangname(11, plan.HSt()) + ")";
    return text;
}

std::string AbAnPlanDruckHinweis(bool ankunft, const std::string& druckerBeschreibung) {
    // The printer description is appended directly, with no separator.
    return std::string(ankunft ? "Ankunftplan drucken" : "Abfahrtplan drucken") + druckerBeschreibung;
}
