/*
 * Turns a footnote or special marker of a book timetable into the mark each export format writes.
 * FussnotenZeichen first picks a character, a colour and boldness from the marker's range. A
 * footnote's own letter from the global footnote table replaces the numbered mark when no other
 * footnote of the book's list shares it. The format code then decides between a bare character, a
 * character in the DOS code page, a bold coloured HTML span, or, for code 10, a span or a picture
 * whose background can come from FussnotenFarbe.
 */
#include "line_outputs/buchexport/FussnotenZeichen.h"

#include <array>

#include "foundation/text/Codepage.h"
#include "foundation/text/HtmlKodieren.h"
#include "line_outputs/buchfahrplan/Buchfahrplan.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/fussnoten/Fussnoten.h"

namespace {

// Markers 36 to 84: the HTML entity and the character the other formats write.
struct BxTZeichenEntity {
    const char* Entity;
    char Zeichen;
};

// Indexed by marker - 36, so its 49 entries cover markers 36 to 84 exactly: marker 36 is index 0
// and marker 84 is index 48. FussnotenZeichen reads it only inside that range.
constexpr std::array<BxTZeichenEntity, 49> BxZeichenEntities{{
    {"&alpha;", 'A'},   {"&beta;", 'B'},    {"&gamma;", 'C'},    {"&delta;", 'D'},   {"&epsilon;", 'E'},
    {"&zeta;", 'F'},    {"&eta;", 'G'},     {"&theta;", 'H'},    {"&iota;", 'I'},    {"&kappa;", 'J'},
    {"&lambda;", 'K'},  {"&mu;", 'L'},      {"&nu;", 'M'},       {"&xi;", 'N'},      {"&pi;", 'O'},
    {"&rho;", 'P'},     {"&sigma;", 'Q'},   {"&tau;", 'R'},      {"&upsilon;", 'S'}, {"&phi;", 'T'},
    {"&chi;", 'U'},     {"&psi;", 'V'},     {"&omega;", 'W'},    {"&Gamma;", 'X'},   {"&Delta;", 'Y'},
    {"&Theta;", 'Z'},   {"&Lambda;", '!'},  {"&Xi;", '$'},       {"&Pi;", '%'},      {"&Sigma;", '$'},
    {"&Phi;", '+'},     {"&Psi;", '~'},     {"&Omega;", '#'},    {"&Bcy;", '('},     {"&Dcy;", ')'},
    {"&ZHcy;", '['},    {"&Lcy;", ']'},     {"&TScy;", '{'},     {"&CHcy;", '}'},    {"&SHcy;", '<'},
    {"&SHCHcy;", '>'},  {"&Ecy;", '\xA1'},  {"&YUcy;", '\xBF'},  {"&YAcy;", '\xAB'}, {"&DJcy;", '\xBB'},
    {"&LJcy;", '\x8B'}, {"&NJcy;", '\x9B'}, {"&TSHcy;", '\xB0'}, {"&DZcy;", '\xB2'},
}};

// The footnote's own letter when it marks it: a letter but 'B' that no other footnote of the table has.
char BxEigenerBuchstabe(const TBuchfahrplan& buch, std::int32_t fussnote) {
    // Returns 0, which keeps the numbered mark, when there is no global footnote table, for an
    // unknown footnote, and for a footnote whose letter is 0 or 'B'.
    if (!::Fussnoten) return 0;
    const TFussnote* f = ::Fussnoten->FindFussnote(fussnote);
    if (!f || f->BU == 0 || f->BU == 'B') return 0;
    // Every other footnote of the book's list is checked. If footnotes 12 and 30 both carry 'F',
    // both get 0 and keep their numbered marks. Entries equal to the footnote itself are skipped,
    // so its own place in the list is not a clash.
    for (int i = 0; i < buch.Fussnoten.Count(); ++i) {
        const std::int32_t andere = buch.Fussnoten[i];
        if (andere == fussnote) continue;
        const TFussnote* g = ::Fussnoten->FindFussnote(andere);
        if (g && g->BU == f->BU) return 0;
    }
    return f->BU;
}

// Returns 0 without the table or for an unknown footnote, and FussnotenFarbe turns 0 into the grey
// fallback.
std::int32_t BxFarbNummer(std::int32_t fussnote) {
    if (!::Fussnoten) return 0;
    const TFussnote* f = ::Fussnoten->FindFussnote(fussnote);
    return f ? f->FARBEFG : 0;
}

}  // namespace

bool BuchFormatIstHtml(int format) {
    return format == BuchFormatHTMLFragment || format == BuchFormatHTMLDokument ||
           format == BuchFormatHTMLOnline || format == BuchFormatHTMLOnlineNeu;
}

std::string FussnotenFarbe(std::int32_t farbNummer) {
    static constexpr const char* Farben[] = {"#000000", "#E2001A", "#1A962B", "#096AB3", "#EE9D16",
                                             "#009DD1", "#BE007C", "#F29400", "#AEC90B", "#0098A1"};
    // Only 220 to 229 have a colour, found by offset: 223 gives index 3, "#096AB3". Anything else,
    // 0 included, is grey.
    if (farbNummer >= 220 && farbNummer <= 229) return Farben[farbNummer - 220];
    return "#808080";
}

std::string FussnotenZeichen(const TBuchfahrplan& buch, int marker, std::int32_t fussnote,
                             bool schreibmaschine, bool farbig, int format) {
    // In format 10 these three special markers become pictures or a symbol and skip the character
    // choice. In every other format they fall through to the character branches below.
    if (format == BuchFormatHTMLOnlineNeu) {
        if (marker == -6)
            return "<img src=\"../symbols/Bedarfshaltestelle_96px.png\" style=\"height:1.6ex\" alt=\"x\" "
                   "title=\"Bedarfshaltestelle\" />";
        if (marker == -5)
            return "<span style=\"display:inline-block;height:2ex;color:#803F00\" title=\"tel. Anmeldung "
                   "erforderlich\"><small>&phone;</small></span>";
        if (marker == -2)
            return "<img src=\"../symbols/Niederflur_96px.png\" style=\"height:1.6ex\" alt=\"&\" "
                   "title=\"barrierefrei\" />";
    }
    // These defaults stay for a marker outside every range below, e.g. 85 or 500, which comes out
    // as a bold red 'X'.
    char zeichen = 'X';
    std::string entity;
    std::string farbe = "red";
    bool fett = true;
    if (marker >= 0 && marker <= 84) {
        // The own-letter check runs for every marker from 0 to 84 and wins over the numbered mark.
        if (const char eigener = BxEigenerBuchstabe(buch, fussnote)) {
            zeichen = eigener;
        } else if (marker == 0) {
            zeichen = '*';
        } else if (marker <= 9) {
            zeichen = static_cast<char>('0' + marker);
        } else if (marker <= 35) {
            zeichen = static_cast<char>('a' + marker - 10);
        } else {
            const BxTZeichenEntity& z = BxZeichenEntities[static_cast<std::size_t>(marker - 36)];
            zeichen = z.Zeichen;
            entity = z.Entity;
        }
    } else if (marker >= 1001 && marker <= 1026) {
        // Departure areas map 1001 → 'A' and 1026 → 'Z', written in a plain weight.
        zeichen = static_cast<char>('A' + marker - 1001);
        farbe = "darkgoldenrod";
        fett = false;
    } else if (marker == -6) {
        zeichen = 'x';
        farbe = "purple";
        fett = false;
    } else if (marker == -5) {
        zeichen = 'A';
        farbe = "orange";
        fett = false;
    } else if (marker == -4) {
        zeichen = '<';
        farbe = "green";
    } else if (marker == -3) {
        zeichen = '>';
    } else if (marker == -2) {
        zeichen = '&';
        farbe = "darkblue";
        fett = false;
    } else if (marker == -1) {
        zeichen = 'B';
        farbe = "orange";
    }
    // Every format below starts from this one character; only the HTML branches put the entity in
    // its place when one was set.
    const std::string text(1, zeichen);
    switch (format) {
        case BuchFormatHTMLFragment:
        case BuchFormatHTMLDokument:
        case BuchFormatHTMLOnline:
            // Formats 3, 4 and 5 always write bold, whatever fett says. schreibmaschine wraps the
            // mark in <tt>.
            return "<span style=\"color:" + farbe + "\"><b>" + (schreibmaschine ? "<tt>" : "") +
                   (entity.empty() ? HtmlKodieren(text, false) : entity) + (schreibmaschine ? "</tt>" : "") +
                   "</b></span>";
        case BuchFormatHTMLOnlineNeu: {
            // Any mark whose character ended up as '&' becomes the low-floor picture here, with no
            // alt or title. Marker -2 has already returned above with its titled picture.
            if (zeichen == '&')
                return "<img src=\"../symbols/Niederflur_96px.png\" style=\"height:1.6ex\" />";
            std::string span = "<span style=\"display:inline-block; width:2ch; text-align:center;";
            if (fett) span += " font-weight:bold;";
            // With farbig the mark is white on the footnote's colour. A footnote number that is
            // not in the table gives the grey background.
            if (farbig)
                span += " color:white; background-color:" + FussnotenFarbe(BxFarbNummer(fussnote)) + ";\">";
            else
                span += " color:" + farbe + ";\">";
            return span + (entity.empty() ? HtmlKodieren(text, false) : entity) + "</span>";
        }
        case BuchFormatDOSText:
            // The DOS format converts only the single character; the entity of markers 36 to 84 is
            // not used.
            return AnsiZuOem(text);
        default:
            // Codes 1 and 8, and any code not handled above, write the plain character.
            return text;
    }
}
