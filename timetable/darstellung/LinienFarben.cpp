/*
 * Resolves the colours of line symbols, transport modes, traffic-day blocks and a few fixed kinds
 * into TFarbe values. Lines are looked up in the global Linienliste and fall back to their mode's
 * entry in a fixed table. The resulting colour ids go through FarbIdFarbe to the colour tables of
 * FarbUmgebung. Every routine reads FarbUmgebung at call time, so its pointers may change between
 * calls. The many public variants differ only in which result they return and whether colour
 * system and output kind are fixed at 0.
 */
#include "timetable/darstellung/LinienFarben.h"

#include <array>

#include "foundation/druck/Canvas.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "settings/programm/GrundEinstellungen.h"
#include "timetable/darstellung/FarbTabellen.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/linien/Linien.h"
#include "timetable/linien/LinienVerkehrsmittel.h"

TFarbUmgebung FarbUmgebung;

namespace {

// Fixed fallback colours, used when an id is unknown or line colours are off.
constexpr TFarbe Grau = 0x808080;
constexpr TFarbe HellGrau = 0xC0C0C0;
constexpr TFarbe Weiss = 0xFFFFFF;
constexpr TFarbe Schwarz = 0x000000;

// The text colour id of every mode and the ids and form of a mode outside the table.
constexpr std::int32_t VerkehrsmittelTextFarbId = 15;
// Row 0 of the symbol table, used for vmKeins and for every mode number outside 1..14.
constexpr std::int32_t UnbekanntesVerkehrsmittelFarbId = 8;

struct TVerkehrsmittelSymbol {
    std::int32_t Farbe;
    std::int32_t Form;
};

// FARBE and FORM of the modes 1 to 14.
constexpr std::array<TVerkehrsmittelSymbol, 15> VerkehrsmittelSymbole = {{
    {UnbekanntesVerkehrsmittelFarbId, 0},  // vmKeins
    {151, 0},                              // vmUBahn
    {152, 1},                              // vmSBahn
    {153, 1},                              // vmABahn
    {154, 11},                             // vmRBahn
    {155, 0},                              // vmStrassenbahn
    {156, 2},                              // vmMBus
    {157, 2},                              // vmSchnellBus
    {158, 3},                              // vmSchiff
    {159, 3},                              // vmHafenfaehre
    {160, 2},                              // vmXBus
    {161, 2},                              // vmStadtBus
    {162, 2},                              // vmNachtBus
    {163, 2},                              // vmQKBBus
    {164, 10},                             // vmFussweg
}};

// Without basic settings, line colours count as on.
bool LinienfarbenVerwenden() {
    return !FarbUmgebung.GrundEinstellungen || FarbUmgebung.GrundEinstellungen->LinienfarbenVerwenden;
}

bool KatFarbenVerwenden() {
    return !FarbUmgebung.GrundEinstellungen || FarbUmgebung.GrundEinstellungen->KatFarbenVerwenden;
}

// A function-local default object supplies the grey level while no extended settings are set.
int GrauwertHintergrund() {
    static const TErweiterteEinstellungen standard;
    const TErweiterteEinstellungen* e = FarbUmgebung.ErweiterteEinstellungen;
    return (e ? e : &standard)->GrauwertHintergrund;
}

void FarbenAusIds(std::int32_t farbe, std::int32_t farbe2, int farbSystem, int ausgabeArt, TFarbe& hauptfarbe,
                  TFarbe& textfarbe) {
    // With line colours off, every mode and line is black with white text, whatever its ids.
    if (!LinienfarbenVerwenden()) {
        hauptfarbe = Schwarz;
        textfarbe = Weiss;
        return;
    }
    // clNone is passed as the default so that an unknown id is detected here rather than silently
    // replaced.
    hauptfarbe = FarbIdFarbe(farbe, farbSystem, clNone, ausgabeArt);
    textfarbe = FarbIdFarbe(farbe2, farbSystem, clNone, ausgabeArt);
    // If either id is unknown, both colours are replaced, so a symbol never mixes a table colour
    // with the grey fallback.
    if (hauptfarbe == clNone || textfarbe == clNone) {
        hauptfarbe = Grau;
        textfarbe = Weiss;
    }
}

void Schema(TFarbe hauptfarbe, TFarbe textfarbe, std::int32_t form, TFarbe& text, TFarbe& hintergrund) {
    // FORM 11 draws the text in the main colour on a background of the text colour; FORM 1 draws
    // it the other way round.
    if (form > 9) {
        text = hauptfarbe;
        hintergrund = textfarbe;
    } else {
        text = textfarbe;
        hintergrund = hauptfarbe;
    }
}

int Helligkeit(TFarbe farbe) {
    int r = 0, g = 0, b = 0;
    FarbeZuRGB(farbe, r, g, b);
    // Integer average of the three parts: a pure white with parts 255 gives 255, and darker
    // colours compare lower.
    return (r + g + b) / 3;
}

// The standard of an element when the scheme's id is unknown.
TFarbe ElementStandard(int element) {
    switch (element) {
        case vteZeilenHintergrund:
            return CMYKZuFarbe(0, 0, 0, 10);
        case vteKopfHintergrund:
            return Grau;
        case vteZeitText:
            return Schwarz;
        default:
            return Weiss;
    }
}

// The fallback ids of elements 1 to 4 (also the greyscale scheme).
constexpr std::array<std::int32_t, 5> ErsatzIds = {0, 302, 300, 303, 301};
// The offset from the day's base id of elements 1 to 4.
constexpr std::array<std::int32_t, 5> ElementVersatz = {0, 2, 0, 3, 1};

// The base ids of days 1, 2, 3 and 8 in the schemes that have them; 0 for another day.
std::int32_t BasisId(int schema, int verkehrstag) {
    // Rows are indexed by scheme number. Rows 0, 4 and 5 stay zero because FarbschemaFarbe handles
    // those schemes in their own branches and never calls BasisId for them.
    static constexpr std::array<std::array<std::int32_t, 4>, 7> basen = {{
        {0, 0, 0, 0},
        {350, 360, 370, 380},  // fsQuorada
        {310, 320, 330, 340},  // fsZMKAb2022
        {410, 420, 430, 440},  // fsQLZ
        {0, 0, 0, 0},
        {0, 0, 0, 0},
        {450, 460, 470, 480},  // fsZMKBis2021
    }};
    // Days 1, 2 and 3 map to columns 0..2 and day 8 to column 3; any other day returns 0 before
    // the table is read.
    int spalte = -1;
    switch (verkehrstag) {
        case 1:
        case 2:
        case 3:
            spalte = verkehrstag - 1;
            break;
        case 8:
            spalte = 3;
            break;
        default:
            return 0;
    }
    // schema must be within 0..6; FarbschemaFarbe range-checks it before calling.
    return basen[static_cast<std::size_t>(schema)][static_cast<std::size_t>(spalte)];
}

}  // namespace

TFarbe FarbIdFarbe(std::int32_t id, int farbSystem, TFarbe standard, int ausgabeArt) {
    // Without colour tables, every id counts as unknown and the default comes back.
    if (!FarbUmgebung.FarbTabellen) return standard;
    return FarbUmgebung.FarbTabellen->FarbeOderStandard(id, farbSystem, standard, ausgabeArt);
}

void VerkehrsmittelFarbIds(int verkehrsmittel, std::int32_t& farbe, std::int32_t& farbe2,
                           std::int32_t& form) {
    // Drops the high bit, so 0x8B and 11 both give the city-bus entry.
    const int vm = verkehrsmittel & 0x7F;
    const TVerkehrsmittelSymbol symbol = (vm >= vmUBahn && vm <= vmFussweg)
                                             ? VerkehrsmittelSymbole[static_cast<std::size_t>(vm)]
                                             : VerkehrsmittelSymbole[vmKeins];
    farbe = symbol.Farbe;
    // Every mode shares text colour id 15.
    farbe2 = VerkehrsmittelTextFarbId;
    form = symbol.Form;
}

void LinienFarbIdsMitVerkehrsmittel(const std::string& linie, int verkehrsmittel, std::int32_t& farbe,
                                    std::int32_t& farbe2, std::int32_t& form) {
    // The direction is stripped before the lookup; with no Linienliste, every line falls back to
    // its mode.
    const TLinienlisteRec* rec = Linienliste ? Linienliste->FindLinie(LinieOhneRichtung(linie)) : nullptr;
    if (!rec) {
        VerkehrsmittelFarbIds(verkehrsmittel, farbe, farbe2, form);
        return;
    }
    // The list's ids are taken even if the tables lack them; FarbenAusIds then falls back to grey
    // and white.
    farbe = rec->FARBE;
    farbe2 = rec->FARBE2;
    form = rec->FORM;
}

void LinienFarbIds(const std::string& linie, std::int32_t& farbe, std::int32_t& farbe2, std::int32_t& form) {
    // The mode from LinienVerkehrsmittel is only used when the list does not know the line.
    LinienFarbIdsMitVerkehrsmittel(linie, LinienVerkehrsmittel(linie), farbe, farbe2, form);
}

void VerkehrsmittelFarbenMitForm(int verkehrsmittel, int farbSystem, int ausgabeArt, TFarbe& hauptfarbe,
                                 TFarbe& textfarbe, std::int32_t& form) {
    std::int32_t farbe = 0, farbe2 = 0;
    VerkehrsmittelFarbIds(verkehrsmittel, farbe, farbe2, form);
    FarbenAusIds(farbe, farbe2, farbSystem, ausgabeArt, hauptfarbe, textfarbe);
}

void LinienFarbenMitForm(const std::string& linie, int farbSystem, int ausgabeArt, TFarbe& hauptfarbe,
                         TFarbe& textfarbe, std::int32_t& form) {
    std::int32_t farbe = 0, farbe2 = 0;
    LinienFarbIds(linie, farbe, farbe2, form);
    FarbenAusIds(farbe, farbe2, farbSystem, ausgabeArt, hauptfarbe, textfarbe);
}

void VerkehrsmittelFarbenSchema(int verkehrsmittel, int farbSystem, int ausgabeArt, TFarbe& text,
                                TFarbe& hintergrund) {
    TFarbe haupt = 0, textfarbe = 0;
    std::int32_t form = 0;
    VerkehrsmittelFarbenMitForm(verkehrsmittel, farbSystem, ausgabeArt, haupt, textfarbe, form);
    // FORM only decides the swap here; the form itself is not passed out.
    Schema(haupt, textfarbe, form, text, hintergrund);
}

void LinienFarbenSchema(const std::string& linie, int farbSystem, int ausgabeArt, TFarbe& text,
                        TFarbe& hintergrund) {
    TFarbe haupt = 0, textfarbe = 0;
    std::int32_t form = 0;
    LinienFarbenMitForm(linie, farbSystem, ausgabeArt, haupt, textfarbe, form);
    Schema(haupt, textfarbe, form, text, hintergrund);
}

void VerkehrsmittelFarben(int verkehrsmittel, TFarbe& text, TFarbe& hintergrund) {
    VerkehrsmittelFarbenSchema(verkehrsmittel, 0, 0, text, hintergrund);
}

void LinienFarben(const std::string& linie, TFarbe& text, TFarbe& hintergrund) {
    LinienFarbenSchema(linie, 0, 0, text, hintergrund);
}

void LinienFarbenUndForm(const std::string& linie, TFarbe& hauptfarbe, TFarbe& textfarbe,
                         std::int32_t& form) {
    LinienFarbenMitForm(linie, 0, 0, hauptfarbe, textfarbe, form);
}

TFarbe VerkehrsmittelFarbeSchema(int verkehrsmittel, int farbSystem, int ausgabeArt) {
    TFarbe haupt = 0, text = 0;
    std::int32_t form = 0;
    VerkehrsmittelFarbenMitForm(verkehrsmittel, farbSystem, ausgabeArt, haupt, text, form);
    // Only the main colour is returned; the text colour and form are dropped.
    return haupt;
}

TFarbe VerkehrsmittelFarbe(int verkehrsmittel) {
    return VerkehrsmittelFarbeSchema(verkehrsmittel, 0, 0);
}

TFarbe DunklereFarbe(TFarbe a, TFarbe b) {
    return Helligkeit(a) < Helligkeit(b) ? a : b;
}

TFarbe LinienSchriftfarbeSchema(const std::string& linie, int farbSystem, int ausgabeArt) {
    TFarbe haupt = 0, text = 0;
    std::int32_t form = 0;
    LinienFarbenMitForm(linie, farbSystem, ausgabeArt, haupt, text, form);
    // E.g. a yellow main colour (average (255+255+0)/3 = 170) with black text yields black.
    return DunklereFarbe(haupt, text);
}

TFarbe LinienSchriftfarbe(const std::string& linie) {
    return LinienSchriftfarbeSchema(linie, 0, 0);
}

TFarbe VerkehrstagFarbe(int verkehrstag, int element, bool farbig, bool hervorhebung, int schema,
                        int farbSystem, int ausgabeArt) {
    // Scheme colours apply only when both flags are on. Highlighting without colour gives fixed
    // greys; without highlighting, backgrounds are white and text black whatever farbig is.
    if (farbig && hervorhebung) return FarbschemaFarbe(verkehrstag, element, schema, farbSystem, ausgabeArt);
    if (!farbig && hervorhebung) {
        switch (element) {
            case vteZeilenHintergrund:
                // The row background grey is a K value taken from the extended settings; the
                // heading background uses K 70.
                return CMYKZuFarbe(0, 0, 0, GrauwertHintergrund());
            case vteKopfHintergrund:
                return CMYKZuFarbe(0, 0, 0, 70);
            case vteKopfText:
                return Weiss;
            default:
                return Schwarz;
        }
    }
    return (element == vteZeilenHintergrund || element == vteKopfHintergrund) ? Weiss : Schwarz;
}

TFarbe FarbschemaFarbe(int verkehrstag, int element, int schema, int farbSystem, int ausgabeArt) {
    // Elements outside 1..4 and schemes outside 0..6 give light grey without consulting the
    // tables.
    if (element < vteZeilenHintergrund || element > vteKopfText || schema < fsGraustufen ||
        schema > fsZMKBis2021)
        return HellGrau;
    const auto e = static_cast<std::size_t>(element);
    // The element's standard is the fallback for greyscale and the base-id schemes; WKJ and the
    // historical scheme pass their own defaults.
    const TFarbe standard = ElementStandard(element);
    switch (schema) {
        case fsGraustufen:
            // Greyscale ignores the day: element 1 reads id 302, element 2 id 300, element 3 id
            // 303 and element 4 id 301.
            return FarbIdFarbe(ErsatzIds[e], farbSystem, standard, ausgabeArt);
        case fsWKJ:
            // In this scheme only the row background depends on the day. Days 1..3 use ids
            // 522..524, day 8 uses id 15, and any other day uses the fallback 302.
            if (element == vteZeilenHintergrund) {
                std::int32_t id = ErsatzIds[e];
                switch (verkehrstag) {
                    case 1:
                        id = 522;
                        break;
                    case 2:
                        id = 523;
                        break;
                    case 3:
                        id = 524;
                        break;
                    case 8:
                        id = 15;
                        break;
                    default:
                        break;
                }
                return FarbIdFarbe(id, farbSystem, standard, ausgabeArt);
            }
            if (element == vteKopfHintergrund) return FarbIdFarbe(15, farbSystem, Weiss, ausgabeArt);
            // Time text and heading text both read id 0 with a black default.
            return FarbIdFarbe(0, farbSystem, Schwarz, ausgabeArt);
        case fsZHQHistorisch:
            // The historical scheme ignores the day entirely.
            switch (element) {
                case vteZeilenHintergrund:
                    return FarbIdFarbe(390, farbSystem, HellGrau, ausgabeArt);
                case vteKopfHintergrund:
                    return FarbIdFarbe(15, farbSystem, Grau, ausgabeArt);
                case vteZeitText:
                    return FarbIdFarbe(0, farbSystem, Schwarz, ausgabeArt);
                default:
                    return FarbIdFarbe(0, farbSystem, Weiss, ausgabeArt);
            }
        default: {
            const std::int32_t basis = BasisId(schema, verkehrstag);
            // E.g. scheme 3 (fsQLZ), day 2, element 3: base 420 plus offset 3 gives id 423. On day
            // 5 the base is 0, so the fallback id 303 is used.
            const std::int32_t id = basis == 0 ? ErsatzIds[e] : basis + ElementVersatz[e];
            return FarbIdFarbe(id, farbSystem, standard, ausgabeArt);
        }
    }
}

TFarbe TarifFarbe(int klasse, int farbSystem, int ausgabeArt) {
    // E.g. class 3 reads id 213; class 0 or 9 reads id 15.
    const std::int32_t id = (klasse >= 1 && klasse <= 8) ? 210 + klasse : 15;
    return FarbIdFarbe(id, farbSystem, Weiss, ausgabeArt);
}

TFarbe ZuggattungFarbe(const std::string& zuggattung, int farbSystem, int ausgabeArt) {
    // Whole, case-sensitive comparisons; any other kind returns black without a table lookup.
    if (zuggattung == "ICE" || zuggattung == "IC" || zuggattung == "EC" || zuggattung == "CNL")
        return FarbIdFarbe(191, farbSystem, Schwarz, ausgabeArt);
    if (zuggattung == "D" || zuggattung == "EN" || zuggattung == "IR")
        return FarbIdFarbe(193, farbSystem, Schwarz, ausgabeArt);
    return Schwarz;
}

TFarbe OrtsartFarbe(int ortsart) {
    // With place-kind colours off, every kind is clBtnText; with them on, kinds outside 1..9 give
    // clBtnFace.
    if (!KatFarbenVerwenden()) return clBtnText;
    switch (ortsart) {
        case 1:
            return PaletteRGB(0, 0, 0);
        case 2:
            return PaletteRGB(0, 0, 96);
        case 3:
            return PaletteRGB(64, 64, 0);
        case 4:
            return PaletteRGB(64, 0, 0);
        case 5:
            return PaletteRGB(0, 0, 128);
        case 6:
            return PaletteRGB(64, 0, 64);
        case 7:
            return PaletteRGB(0, 64, 64);
        case 8:
            return PaletteRGB(0, 64, 0);
        case 9:
            return PaletteRGB(128, 128, 0);
        default:
            return clBtnFace;
    }
}
