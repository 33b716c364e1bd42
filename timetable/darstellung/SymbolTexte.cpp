/*
 * Builds the text of transport-mode symbols, framed line numbers, numbered and lettered markers,
 * and rail prefixes. Each symbol number becomes SpecialCharCode output when both symbol fonts and
 * the special-character table of SymbolUmgebung are ready. Otherwise it becomes a plain-text
 * substitute, so the same call works with or without the fonts. Colour is added by wrapping the
 * result in #FCL markup with a colour from LinienFarben. An inverse symbol's number is the plain
 * one plus 240.
 */
#include "timetable/darstellung/SymbolTexte.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "foundation/druck/EnhString.h"
#include "foundation/druck/Farben.h"
#include "foundation/druck/Sonderzeichentabelle.h"
#include "foundation/druck/TmpFont.h"
#include "foundation/text/Zeichenklassen.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/Typografie.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/linien/Linien.h"
#include "timetable/linien/LinienVerkehrsmittel.h"

TSymbolUmgebung SymbolUmgebung;

namespace {

// E.g. the U-Bahn symbol 80 becomes 320 when inverse.
constexpr int InversVersatz = 240;
// Symbol numbers.
constexpr int SymZiffer0 = 40;
constexpr int SymBuchstabeA = 50;
constexpr int SymStrich = 76;
constexpr int SymFueller = 77;
constexpr int SymUBahn = 80;
constexpr int SymSBahn = 81;
constexpr int SymABahn = 82;
constexpr int SymBus = 83;
constexpr int SymFaehre = 84;
constexpr int SymSchnellBus = 85;
constexpr int SymRBahn = 86;
constexpr int SymStrassenbahn = 87;
constexpr int SymSchiff = 88;
constexpr int SymEckigAuf = 140;
constexpr int SymEckigZu = 141;
constexpr int SymRundAuf = 142;
constexpr int SymRundZu = 143;
constexpr int SymSpitzAuf = 144;
constexpr int SymSpitzZu = 145;
constexpr int SymSchraegAuf = 146;
constexpr int SymSchraegZu = 147;
constexpr int SymStrich2 = 148;

// A loaded but empty table counts as not loaded.
bool TabelleGeladen() {
    return SymbolUmgebung.Sonderzeichen && SymbolUmgebung.Sonderzeichen->Count() > 0;
}

bool Installiert(const TTmpFont* schrift) {
    return schrift && schrift->Installed;
}

std::string Gefaerbt(const std::string& text, bool farbig, TFarbe farbe) {
    // Nothing is wrapped when colour is off, the colour is clNone, or the text is empty.
    if (!farbig || farbe == clNone || text.empty()) return text;
    return "#FCL" + EnhColorHex(farbe) + text + "#fcl";
}

// The fixed plain substitutes of the symbol numbers, by number.
struct TFesterErsatz {
    int Nummer;
    const char* Text;
};
// Searched linearly by FesterErsatz, so only the first entry with a given number is ever used.
constexpr TFesterErsatz kFesteErsaetze[] = {
    {30, "-"},      {31, "-"},    {36, "\\"},  {76, "-"},    {77, " "},   {80, "[U]"},
    {81, "(S)"},    {82, "(A)"},  {83, "<B>"}, {84, "\\F/"}, {85, "/S/"}, {86, "(R)"},
    {87, "[S]"},    {88, "\\A/"}, {89, "<B>"}, {90, "(F)"},  {91, "&"},   {110, "(S10)"},
    {111, "(S11)"}, {140, "["},   {141, "]"},  {142, "("},   {143, ")"},  {144, "<"},
    {145, ">"},     {146, "\\"},  {147, "/"},  {148, "|"},   {240, "×"},  {241, "Tel."},
    {243, "*"},     {244, "EUR"}, {245, "[]"}, {250, "*"},   {251, "*"},  {252, "*"},
};

// The fixed plain substitute of a symbol number; nullptr for none.
const char* FesterErsatz(int a) {
    const auto* e = std::find_if(std::begin(kFesteErsaetze), std::end(kFesteErsaetze),
                                 [a](const TFesterErsatz& f) { return f.Nummer == a; });
    return e != std::end(kFesteErsaetze) ? e->Text : nullptr;
}

// Substitutes made from a range: "(S1)" .. "(S5)", "(S20)" .. "(S22)", "(S31)" .. "(S34)", "[U1]" .. "[U3]",
// "(A1)" .. "(A4)", "(R10)" .. "(R70)", "(R11)" .. "(R51)"; empty for none.
std::string BereichsErsatz(int a) {
    if (a >= 101 && a <= 105) return "(S" + std::to_string(a - 100) + ")";
    if (a >= 120 && a <= 122) return "(S" + std::to_string(a - 100) + ")";
    if (a >= 131 && a <= 134) return "(S" + std::to_string(a - 100) + ")";
    if (a >= 161 && a <= 163) return "[U" + std::to_string(a - 160) + "]";
    if (a >= 181 && a <= 184) return "(A" + std::to_string(a - 180) + ")";
    // E.g. 203 gives "(R30)" and 213 gives "(R31)".
    if (a >= 201 && a <= 207) return "(R" + std::to_string((a - 200) * 10) + ")";
    if (a >= 211 && a <= 215) return "(R" + std::to_string((a - 210) * 10 + 1) + ")";
    return {};
}

// The symbol of a character of a framed line number; -1 for a character without one.
int ZeichenSymbol(char c) {
    // Digits map to 40..49 and capital letters to 50..75, e.g. 'C' to 52; lower-case letters and
    // spaces have no symbol.
    if (IstZiffer(c)) return SymZiffer0 + (c - '0');
    if (c >= 'A' && c <= 'Z') return SymBuchstabeA + (c - 'A');
    switch (c) {
        case '(':
            return SymRundAuf;
        case ')':
            return SymRundZu;
        case '-':
            return SymStrich;
        case '/':
            return SymSchraegZu;
        case '<':
            return SymSpitzAuf;
        case '>':
            return SymSpitzZu;
        case '[':
            return SymEckigAuf;
        case '\\':
            return SymSchraegAuf;
        case ']':
            return SymEckigZu;
        case '_':
            return SymFueller;
        case '|':
            return SymStrich2;
        default:
            return -1;
    }
}

// The frame of a FORM.
std::pair<char, char> Rahmen(int form) {
    switch (form) {
        case 1:
        case 11:
            return {'(', ')'};
        case 2:
        case 12:
            return {'<', '>'};
        case 3:
        case 13:
            return {'\\', '/'};
        default:
            return {'[', ']'};
    }
}

struct TBahnPraefix {
    char Buchstabe;
    int Verkehrsmittel;
    int Symbol;
    const char* Bildname;
    const char* Name;
};

const TBahnPraefix* BahnPraefix(const std::string& text, std::size_t i) {
    static constexpr std::array<TBahnPraefix, 3> praefixe = {{
        {'A', vmABahn, SymABahn, "ABahn", "A-Bahn"},
        {'S', vmSBahn, SymSBahn, "SBahn", "S-Bahn"},
        {'U', vmUBahn, SymUBahn, "UBahn", "U-Bahn"},
    }};
    // A prefix is A, S or U directly followed by '-' and not preceded by a character
    // IstDeutscherBuchstabe accepts, so "S-Bahn" matches at 0.
    if (i + 1 >= text.size() || text[i + 1] != '-') return nullptr;
    if (i > 0 && IstDeutscherBuchstabe(text[i - 1])) return nullptr;
    for (const TBahnPraefix& p : praefixe)
        if (text[i] == p.Buchstabe) return &p;
    return nullptr;
}

}  // namespace

bool SymbolSchriftenBereit() {
    return Installiert(SymbolUmgebung.SymbolSchrift1) && Installiert(SymbolUmgebung.SymbolSchrift2) &&
           TabelleGeladen();
}

std::string SonderzeichenText(int nummer) {
    if (SymbolSchriftenBereit()) return SpecialCharCode(nummer);
    return SonderzeichenErsatz(nummer);
}

std::string SonderzeichenErsatz(int nummer) {
    int a = nummer;
    // Folds numbers back to their plain symbol: numbers from 480 lose 400, then numbers from 280
    // lose 240. E.g. 320 becomes 80 and gives "[U]", and 520 becomes 120 and gives "(S20)".
    // Numbers 240..279 are not folded, so 240 gives its own substitute.
    if (a >= 480) a -= 400;
    if (a >= 280) a -= 240;
    if (a >= SymZiffer0 && a <= SymZiffer0 + 9)
        return std::string(1, static_cast<char>('0' + a - SymZiffer0));
    if (a >= SymBuchstabeA && a <= SymBuchstabeA + 25)
        return std::string(1, static_cast<char>('A' + a - SymBuchstabeA));
    if (const char* ersatz = FesterErsatz(a)) return ersatz;
    if (std::string ersatz = BereichsErsatz(a); !ersatz.empty()) return ersatz;
    // Tests the unfolded number, so only plain 1..20 become "(n)"; anything else without a
    // substitute falls back to SpecialCharCode.
    if (nummer >= 1 && nummer <= 20) return "(" + std::to_string(nummer) + ")";
    return SpecialCharCode(nummer);
}

std::string VerkehrsmittelSymbolText(int verkehrsmittel, bool invers, bool farbig, int farbSystem,
                                     int ausgabeArt) {
    int symbol = -1;
    switch (verkehrsmittel) {
        case vmUBahn:
            symbol = SymUBahn;
            break;
        case vmSBahn:
            symbol = SymSBahn;
            break;
        case vmABahn:
            symbol = SymABahn;
            break;
        case vmRBahn:
            symbol = SymRBahn;
            break;
        case vmStrassenbahn:
            symbol = SymStrassenbahn;
            break;
        case vmMBus:
        case vmXBus:
        case vmStadtBus:
        case vmNachtBus:
        case vmQKBBus:
            symbol = SymBus;
            break;
        case vmSchnellBus:
            symbol = SymSchnellBus;
            break;
        case vmSchiff:
            symbol = SymSchiff;
            break;
        case vmHafenfaehre:
            symbol = SymFaehre;
            break;
        default:
            // vmKeins, vmFussweg and unknown numbers have no symbol and give an empty text.
            return {};
    }
    if (invers) symbol += InversVersatz;
    const TFarbe farbe = farbig ? VerkehrsmittelFarbeSchema(verkehrsmittel, farbSystem, ausgabeArt) : clNone;
    return Gefaerbt(SonderzeichenText(symbol), farbig, farbe);
}

std::string LinienSymbolText(const std::string& linie, bool invers, bool farbig, int farbSystem,
                             int ausgabeArt) {
    const std::string name = LinieOhneRichtung(linie);
    TFarbe hauptfarbe = clNone, textfarbe = clNone;
    std::int32_t form = 0;
    LinienFarbenMitForm(name, farbSystem, ausgabeArt, hauptfarbe, textfarbe, form);
    // The inverse offset applies when asked for, or when the line's FORM marks an inverse symbol.
    const int versatz = (invers || form > 9) ? InversVersatz : 0;

    const TLinienlisteRec* rec = Linienliste ? Linienliste->FindLinie(name) : nullptr;
    // A non-negative SPECSYMB replaces the whole framed number with that one symbol.
    if (rec && rec->SPECSYMB >= 0)
        return Gefaerbt(SonderzeichenText(rec->SPECSYMB + versatz), farbig, hauptfarbe);

    const std::string nummer = ExterneLiniennummer(name);
    std::string t = nummer;
    // Short numbers are padded with the filler '_' (symbol 77). With FORM 1, "7" becomes "(__7__)"
    // and "12" becomes "(_12_)"; three or more characters stay unpadded.
    if (t.size() == 1)
        t = "__" + t + "__";
    else if (t.size() == 2)
        t = "_" + t + "_";
    const auto [auf, zu] = Rahmen(form);
    t = auf + t + zu;
    std::string text;
    for (const char c : t) {
        const int symbol = ZeichenSymbol(c);
        // One character without a symbol drops the frame: the plain line number is returned,
        // coloured as usual.
        if (symbol < 0) return Gefaerbt(nummer, farbig, hauptfarbe);
        text += SonderzeichenText(symbol + versatz);
    }
    return Gefaerbt(text, farbig, hauptfarbe);
}

std::string NummerSymbolText(int nummer) {
    if (!SymbolSchriftenBereit()) return "(" + std::to_string(nummer) + ")";
    // 1..20 have their own symbols; larger numbers are spelt digit by digit, e.g. 25 as symbols 42
    // and 45.
    if (nummer >= 1 && nummer <= 20) return SonderzeichenText(nummer);
    std::string text;
    for (const char c : std::to_string(nummer)) text += SonderzeichenText(SymZiffer0 + (c - '0'));
    return text;
}

std::string BuchstabeSymbolText(char zeichen) {
    // Needs only the second symbol font and the table, unlike SymbolSchriftenBereit.
    if (!Installiert(SymbolUmgebung.SymbolSchrift2) || !TabelleGeladen())
        return "[" + std::string(1, zeichen) + "]";
    int symbol = -1;
    // 'a'..'i' map to digit symbols 41..49, and 'j'..'z' to the capital symbol at the same
    // alphabet position, so 'j' gives the same symbol as 'J'. Any other character yields an empty
    // text.
    if (zeichen >= 'A' && zeichen <= 'Z')
        symbol = SymBuchstabeA + (zeichen - 'A');
    else if (zeichen >= 'a' && zeichen <= 'i')
        symbol = SymZiffer0 + 1 + (zeichen - 'a');
    else if (zeichen >= 'j' && zeichen <= 'z')
        symbol = SymBuchstabeA + (zeichen - 'a');
    if (symbol < 0) return {};
    return SonderzeichenText(SymEckigAuf) + SonderzeichenText(symbol) + SonderzeichenText(SymEckigZu);
}

std::string BahnSymboleEinfuegen(const std::string& text, bool invers, bool farbig, int farbSystem,
                                 int ausgabeArt) {
    std::string ergebnis = text;
    if (Installiert(SymbolUmgebung.SymbolSchrift1) && TabelleGeladen()) {
        for (std::size_t i = 0; i + 1 < ergebnis.size(); ++i) {
            const TBahnPraefix* p = BahnPraefix(ergebnis, i);
            if (!p) continue;
            const TFarbe farbe =
                farbig ? VerkehrsmittelFarbeSchema(p->Verkehrsmittel, farbSystem, ausgabeArt) : clNone;
            // Calls SpecialCharCode directly because the check above already ensured the first
            // font and the table. Each two-character prefix such as "S-" becomes the symbol plus a
            // space.
            const std::string symbol =
                Gefaerbt(SpecialCharCode(p->Symbol + (invers ? InversVersatz : 0)), farbig, farbe) + " ";
            ergebnis.replace(i, 2, symbol);
            // Skips past the inserted text so its characters are never scanned as prefixes.
            i += symbol.size() - 1;
        }
    }
    // KommaLeerzeichenEinfuegen runs after the replacements, and also when nothing was replaced.
    return KommaLeerzeichenEinfuegen(ergebnis);
}

std::string BahnSymboleEinfuegenStandard(const std::string& text, bool invers, bool farbig) {
    return BahnSymboleEinfuegen(text, invers, farbig, 0, 0);
}

std::string BahnSymboleHtml(const std::string& text, bool mitSymbolen) {
    // Here the comma step runs first, so prefixes are found in its output rather than in the raw
    // text.
    std::string ergebnis = KommaLeerzeichenEinfuegen(text);
    if (!mitSymbolen) return ergebnis;
    for (std::size_t i = 0; i + 1 < ergebnis.size(); ++i) {
        const TBahnPraefix* p = BahnPraefix(ergebnis, i);
        if (!p) continue;
        const std::string element = std::string("<img src=\"../symbols/") + p->Bildname +
                                    "_96px.png\" style=\"height:1.5ex\" alt=\"" + p->Buchstabe +
                                    "\" title=\"" + p->Name + "\" />&nbsp;";
        ergebnis.replace(i, 2, element);
        // Moves past the inserted element so its own text is not rescanned.
        i += element.size() - 1;
    }
    return ergebnis;
}
