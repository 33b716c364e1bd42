/*
 * Turns a book-form line timetable into a list of text lines in one of seven formats: Windows and
 * DOS text, semicolon-separated CSV, an HTML fragment, a full HTML document, and two online HTML
 * pages, the newer one built from styled span classes. AlsText drives the run: document head,
 * title, the trip columns cut into blocks of BProBlock, legends, a closing separator and the
 * footer. Lines grow through Anhaengen, which extends the last entry, and ZeileBeenden, which also
 * opens a new empty one. Block and its row and cell writers set the Legende* flags and collect
 * departure letters that Legenden and Abschluss read afterwards, so legends come last;
 * footnote-marker cells Block writes into the table are cleared by Zelle as they are written.
 */
#include "line_outputs/buchexport/BuchplanExport.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "foundation/druck/EnhString.h"
#include "foundation/druck/Farben.h"
#include "foundation/system/Fehler.h"
#include "foundation/text/Codepage.h"
#include "foundation/text/HtmlKodieren.h"
#include "foundation/text/Nummerntexte.h"
#include "line_outputs/buchexport/FussnotenZeichen.h"
#include "line_outputs/buchfahrplan/TaktCodes.h"
#include "line_outputs/buchfahrplan/TaktZellenRolle.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/ablage/Webadressen.h"
#include "settings/module/EditorEinstellungen.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/darstellung/LinienFarben.h"
#include "timetable/darstellung/SymbolTexte.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/grund/HaltepunktBuchstabe.h"
#include "timetable/grund/HaltestellenName.h"
#include "timetable/grund/LinienName.h"
#include "timetable/grund/Zeitwerte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/linien/Linien.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/tarif/TarifInfoLinienMerkmale.h"
#include "timetable_window/fenster/VerkehrstagNamen.h"

namespace {

// Transport-mode value whose day-type text gets the night prefix.
constexpr int BxNachtBus = 12;
// Block width in columns without editor settings; a configured width is clamped to 10..1000.
constexpr int BxStandardSpaltenProBlock = 16;
constexpr int BxMinSpaltenProBlock = 10;
constexpr int BxMaxSpaltenProBlock = 1000;
// Character width of one time cell in the text formats; the padding helpers below aim at it.
constexpr int BxZellenBreite = 5;
constexpr int BxPeriodeSpalte = 62;  // the period follows from the next column on

// Em dash of the Windows code page; the DOS code page has none and gets its horizontal line character.
constexpr char BxGeviertstrich = '\x97';
constexpr char BxDOSLinie = '\xC4';

// Trims spaces only; an all-space text gives an empty string.
std::string BxTrimmen(const std::string& text) {
    const auto a = text.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const auto e = text.find_last_not_of(' ');
    return text.substr(a, e - a + 1);
}

// Title mark for the text formats per transport-mode code; unknown codes give an empty string, so
// no mark is written.
std::string BxVerkehrsmittelMarke(int vmittel) {
    switch (vmittel) {
        case 1:
            return "[U] ";
        case 2:
            return "(S) ";
        case 3:
            return "(A) ";
        case 4:
            return "(R) ";
        case 5:
            return "[S] ";
        case 6:
        case 11:
        case 13:
            return "<BUS> ";
        case 7:
            return "/SCHNELLBUS/ ";
        case 8:
            return "\\ALSTER/ ";
        case 9:
            return "\\FÄHRE/ ";
        case 10:
            return "<DIDIDIVAV> ";
        case 12:
            return "<NACHTBUS> ";
        case 14:
            return "FUSSWEG ";
        default:
            return "";
    }
}

// Five-character code for the transport-mode header row; unknown codes show a question mark.
std::string BxVerkehrsmittelCodeText(int vmittel) {
    switch (vmittel) {
        case 1:
            return "   U ";
        case 2:
            return "   S ";
        case 3:
            return "   A ";
        case 4:
            return "   R ";
        case 5:
            return "  SB ";
        case 8:
            return "  AS ";
        case 9:
            return "  HF ";
        case 14:
            return "  Fuß";
        case 6:
        case 7:
        case 10:
        case 11:
        case 12:
        case 13:
            return "  Bus";
        default:
            return "   ? ";
    }
}

// Fits a line name into the five-character cell, one space on the right for one or two characters;
// e.g. "7" becomes "   7 ". Names of five or more characters come back unchanged and widen the
// cell.
std::string BxLinieImFeld(const std::string& linie) {
    switch (linie.size()) {
        case 1:
            return "   " + linie + " ";
        case 2:
            return "  " + linie + " ";
        case 3:
            return "  " + linie;
        case 4:
            return " " + linie;
        default:
            return linie;
    }
}

// The interval text centred in a cell.
std::string BxZentriert(const std::string& text) {
    // E.g. "10" becomes "  10 "; five or more characters come back unchanged.
    switch (text.size()) {
        case 0:
            return std::string(BxZellenBreite, ' ');
        case 1:
            return "  " + text + "  ";
        case 2:
            return "  " + text + " ";
        case 3:
            return " " + text + " ";
        case 4:
            return " " + text;
        default:
            return text;
    }
}

// A measure of the style sheet: four decimals and a point whatever the locale.
std::string BxMass(double wert) {
    char puffer[32];
    // E.g. 12.5 gives "12.5000".
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, 4);
    return std::string(puffer, r.ptr);
}

std::string BxSpan(const std::string& stil, const std::string& text) {
    return "<span style=\"" + stil + "\">" + text + "</span>";
}

// The document formats with head and coloured rows.
bool BxDokument(int format) {
    return format == BuchFormatHTMLDokument || format == BuchFormatHTMLOnline;
}

// The transport mode's short text in the header cells of the span page.
std::string BxVerkehrsmittelKurzText(int vmittel) {
    switch (vmittel) {
        case 1:
            return "U";
        case 2:
            return "S";
        case 3:
            return "A";
        case 4:
            return "R";
        case 5:
            return "Tram";
        case 8:
            return "AS";
        case 9:
            return "HF";
        case 14:
            return "Fuß";
        case 6:
        case 7:
        case 10:
        case 11:
        case 12:
        case 13:
            return "Bus";
        default:
            return "?";
    }
}

std::string BxKlasse(const std::string& klasse, const std::string& text) {
    return "<span class=\"" + klasse + "\">" + text + "</span>";
}

constexpr const char* BxStadtplanLeer = "<span class=\"Stadtplan\">&nbsp;</span>";

// Header and footnote rows of the online page keep the column of the map links.
constexpr const char* BxKartenPlatzhalter =
    "<img src=\"../symbols/Link_UmgebungsplanLeer.png\" border=0 width=9 height=10 /> ";

// Empty when no footnote table is loaded or FussnoteOderStandard gives null.
std::string BxFussnotenText(std::int32_t fn) {
    if (!::Fussnoten) return {};
    const TFussnote* f = ::Fussnoten->FussnoteOderStandard(fn);
    return f ? f->GetSpecTextOderText() : std::string();
}

}  // namespace

// The separator S is ; only for CSV; every other format joins fields with nothing, so S + Feld(x)
// reduces to x.
TBuchplanExport::TBuchplanExport(TBuchfahrplan& buch, int format)
    : B(buch), F(format), S(format == BuchFormatCSV ? ";" : "") {}

// E.g. a setting of 4 gives 10, one of 5000 gives 1000.
int TBuchplanExport::SpaltenProBlock() {
    if (!::EditorEinstellungen) return BxStandardSpaltenProBlock;
    return std::clamp<int>(::EditorEinstellungen->BuchplanSpaltenProBlock, BxMinSpaltenProBlock,
                           BxMaxSpaltenProBlock);
}

bool TBuchplanExport::FormatUnterstuetzt(int format) {
    return format == BuchFormatWindowsText || format == BuchFormatDOSText || format == BuchFormatCSV ||
           format == BuchFormatHTMLFragment || format == BuchFormatHTMLDokument ||
           format == BuchFormatHTMLOnline || format == BuchFormatHTMLOnlineNeu;
}

// ---- line building ----

void TBuchplanExport::Anhaengen(const std::string& text) {
    // On an empty list the text becomes the first line; otherwise it extends the last one.
    if (Ergebnis.IsEmpty())
        Ergebnis.Add(text);
    else
        Ergebnis[Ergebnis.Count() - 1] += text;
}

// Leaves a fresh empty entry as the last line, so the next Anhaengen starts a new line and a
// finished export ends with an empty entry.
void TBuchplanExport::ZeileBeenden(const std::string& text) {
    Anhaengen(text);
    Ergebnis.Add("");
}

// ---- per-format text forms ----

std::string TBuchplanExport::Kodieren(const std::string& text) const {
    // DOS text is converted to the OEM code page and HTML is entity-encoded; Windows text and CSV
    // pass through unchanged.
    if (F == BuchFormatDOSText) return AnsiZuOem(text);
    if (BuchFormatIstHtml(F)) return HtmlKodieren(text, false);
    return text;
}

// Differs from Kodieren only for HTML, where the encoder gets true as its second argument.
std::string TBuchplanExport::KodierenMitLeerzeichen(const std::string& text) const {
    if (BuchFormatIstHtml(F)) return HtmlKodieren(text, true);
    return Kodieren(text);
}

// CSV drops the padding spaces of fixed-width cells; the other formats keep them to align the
// columns.
std::string TBuchplanExport::Feld(const std::string& text) const {
    return F == BuchFormatCSV ? BxTrimmen(text) : text;
}

// Every mark goes through FussnotenZeichen with this export's format; marker is a footnote number
// from 1, a negative symbol code, or 1000 plus a letter index.
std::string TBuchplanExport::Zeichen(int marker, std::int32_t fussnote, bool schreibmaschine,
                                     bool farbig) const {
    return FussnotenZeichen(B, marker, fussnote, schreibmaschine, farbig, F);
}

std::string TBuchplanExport::DunkelBlau(const std::string& text) const {
    return BxDokument(F) ? BxSpan("color:darkblue", text) : text;
}

// Converts the enhanced-string markup of hints and footnotes to plain text with
// EnhStringToPlainText before encoding.
std::string TBuchplanExport::Klartext(const std::string& text) const {
    return EnhStringToPlainText(text, ::SpecialCharacters);
}

// ---- the whole export ----

TMyStringList TBuchplanExport::AlsText() {
    // Unknown formats are rejected before anything is cleared or written.
    if (!FormatUnterstuetzt(F)) throw EQdException("Dieses Format wird in dieser Version nicht unterstützt.");
    Ergebnis.Clear();
    // W is the name column width in characters and BProBlock the block width; every block and the
    // document style sheet read both.
    W = B.HStSpaltenBreite();
    BProBlock = SpaltenProBlock();
    const int farbSystem = 0;
    auto farbe = [&](int element) {
        // Day-type colours are taken with colour system 0 and turned into hex by FarbeZuHexKlein
        // for the style attributes.
        return FarbeZuHexKlein(VerkehrstagFarbe(B.VTag, element, true, true, fsZMKAb2022, farbSystem, 0));
    };
    FarbeZeit = farbe(vteZeitText);
    FarbeZeile = farbe(vteZeilenHintergrund);
    FarbeKopfText = farbe(vteKopfText);
    FarbeKopf = farbe(vteKopfHintergrund);
    const bool neu = F == BuchFormatHTMLOnlineNeu;
    // The new online format writes the document head too, but takes the online title like the
    // older online format.
    if (BxDokument(F) || neu) Dokumentkopf();
    if (F == BuchFormatHTMLOnline || neu)
        OnlineUeberschrift();
    else
        Ueberschrift();
    // With no columns a single Kein Betrieb line and an empty line stand in for the blocks.
    if (B.SpaltenAnzahl <= 0) {
        ZeileBeenden(KodierenMitLeerzeichen("Kein Betrieb"));
        ZeileBeenden();
    }
    int k = 1;
    while (k <= B.SpaltenAnzahl) {
        // A block never starts on an interval column, and never ends on one when it has more than
        // one column; e.g. 40 columns, 16 per block, column 17 an interval: blocks 1..16 and
        // 16..31, or 16..30 when column 31 is one as well.
        if (k > 1 && B.HatTaktZelle(k)) --k;
        int l = std::min(k + BProBlock - 1, B.SpaltenAnzahl);
        if (l > k && B.HatTaktZelle(l)) --l;
        Block(k, l);
        k = l + 1;
    }
    Legenden();
    Abschluss();
    Fusszeile();
    // Ergebnis is moved out; the next call starts with Clear.
    return std::move(Ergebnis);
}

void TBuchplanExport::Dokumentkopf() {
    // Direction H or R of the line key adds Hin or Rück to the page title; any other value adds
    // nothing.
    const std::string richtung = LinienRichtung(B.LinienSchluessel);
    const std::string d = richtung == "H" ? ", Hin" : richtung == "R" ? ", Rück" : "";
    for (const char* z :
         {"<html>", "<head>", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">",
          "<meta http-equiv=\"cache-control\" content=\"max-age=9300\">"})
        ZeileBeenden(z);
    // Names from the data are encoded also in the title.
    ZeileBeenden("<title>" +
                 HtmlKodieren("Fahrplan Linie " + B.ExtLinie + d + ", " +
                                  VerkehrstagKurzname(B.VTag, ::ErweiterteEinstellungen),
                              false) +
                 "</title>");
    for (const char* z :
         {"<style type=\"text/css\">",
          "  body {background-color:white;font-family:'Myriad Web',Arial,Helvetica,sans-serif;color:black;"
          "font-size:10pt}",
          "  img {border:0px}", "  a:link {text-decoration: underline; color: #065FC2;}",
          "  a:visited {text-decoration: underline; color: #044895;}",
          "  a:hover {text-decoration: underline;}",
          "  a:active {text-decoration: underline; color: #DC2B19;}", "  .gzeit {font-size:7pt}",
          "  .verlauf {font-size:12pt}", "  .linvu {font-size:12pt}", "  .kleingedrucktes {font-size:7pt}",
          "</style>", "<style type=\"text/css\">"})
        ZeileBeenden(z);
    // Widths are in ch and heights in ex, so the layout scales with the font; the block width adds
    // the map, name and role columns to 5.1 ch per trip column, e.g. W = 30 and 16 columns give
    // 121.1 ch.
    const std::string d0 = "display:inline-block";
    auto breite = [](double ch) { return "width:" + BxMass(ch) + "ch"; };
    auto hoehe = [](double ex) { return "height:" + BxMass(ex) + "ex"; };
    const double block = W + 9.5 + 5.1 * BProBlock;
    const std::vector<std::pair<const char*, std::vector<std::string>>> klassen = {
        {"FplBlock", {d0, breite(block)}},
        {"ZeileHeader", {d0, hoehe(3), "color:000000", "background-color:FFFFFF"}},
        {"ZeileWeiss", {d0, hoehe(2.4), "color:000000", "background-color:FFFFFF"}},
        {"ZeileFarbig", {d0, hoehe(2.4), "color:000000", "background-color:" + FarbeZeile}},
        {"ZeileGrau",
         {d0, hoehe(2.4), "color:000000", "background-color:" + FarbeZuHexKlein(CMYKZuFarbe(0, 0, 0, 10))}},
        {"ZeileStrich", {d0, "background-color:black", breite(block), "height:1px"}},
        {"ZeileStrichDick", {d0, "background-color:black", breite(block), "height:2px"}},
        {"HStHeader", {d0, breite(W + 8.5), hoehe(3), "text-align:left"}},
        {"VStrichHeader", {d0, "color:black", "background-color:black", "width:2px", hoehe(3)}},
        {"VTagHeader",
         {d0, breite(5.1 * BProBlock), hoehe(3), "text-align:center", "color:" + FarbeKopfText,
          "background-color:" + FarbeKopf}},
        {"VStrichZeile", {d0, "color:black", "background-color:black", "width:2px", hoehe(2.4)}},
        {"Stadtplan", {d0, breite(1.5), hoehe(2.4)}},
        {"StadtplanGrafik", {"height:1.5ex"}},
        {"HStName", {d0, breite(W + 5), "text-align:left", hoehe(2.4)}},
        {"AbAn", {d0, breite(2), "text-align:center", hoehe(2.4)}},
        {"ZlName", {d0, breite(W + 7), "text-align:right", hoehe(2.4)}},
        {"ZeitAttrLinks", {d0, "text-align:right", breite(1), hoehe(2.4)}},
        {"ZeitAttrRechts", {d0, "text-align:left", breite(1), hoehe(2.4)}},
        {"Zeit", {d0, breite(5.1), "text-align:right", hoehe(2.4)}},
        {"FAVMittel", {d0, breite(5.1), "text-align:center", hoehe(2.4)}},
        {"FALinie", {d0, breite(5.1), "text-align:center", hoehe(2.4)}},
        {"Zugnummer", {d0, breite(5.1), "text-align:right", hoehe(2.4)}},
        {"FAFNote", {d0, breite(5.1), hoehe(2.4), "color:red", "text-align:center"}},
        {"FNote", {d0, breite(5.1), hoehe(2.4), "text-align:center", "color:red"}},
        {"Takt", {d0, breite(5.1), hoehe(2.4), "text-align:center", "color:darkblue"}},
        {"AbBereich", {"color:darkgoldenrod"}},
        {"Rolli", {"color:darkblue"}},
        {"HStFNote", {"color:red", "font-weight:bold"}},
    };
    // Each class becomes one rule with one property per line.
    for (const auto& [klasse, eigenschaften] : klassen) {
        ZeileBeenden(std::string(".") + klasse + " {");
        for (const std::string& e : eigenschaften) ZeileBeenden("  " + e + ";");
        ZeileBeenden("}");
    }
    for (const char* z : {"</style>", "</head>", "<body>"}) ZeileBeenden(z);
}

// Only HTML formats get a footer; the fragment format writes no closing body and html tags because
// Dokumentkopf never wrote the opening ones for it.
void TBuchplanExport::Fusszeile() {
    if (!BuchFormatIstHtml(F)) return;
    if (F == BuchFormatHTMLOnline || F == BuchFormatHTMLOnlineNeu)
        OnlineFusszeile();
    else
        ZeileBeenden(
            std::string("<span class=\"kleingedrucktes\">Dieser Fahrplan wurde erstellt mit <a href=\"") +
            ProduktHomepage + "\" target=_top>Quorada</a></span>.");
    if (F != BuchFormatHTMLFragment) {
        ZeileBeenden("</body>");
        ZeileBeenden("</html>");
    }
}

// Title for every format but the two online ones: line and features, route, hints, day type and
// line footnote, separated by <br /> in HTML and by entry breaks otherwise.
void TBuchplanExport::Ueberschrift() {
    const bool csv = F == BuchFormatCSV;
    const bool html = F == BuchFormatHTMLFragment || F == BuchFormatHTMLDokument;
    const std::string t1 = html ? "<p>" : "";
    const std::string t2 = html ? "<br />" : "";
    const TEditorEinstellungen* e = ::EditorEinstellungen;
    std::string p = e && e->BuchplanVMSymbole ? BxVerkehrsmittelMarke(B.VMittel) : std::string();
    // In CSV the mark is trimmed and the parts become ;-separated fields with short feature codes;
    // in text the features follow as words.
    p = Feld(p) + S + "Linie " + B.ExtLinie;
    const TLinienMerkmale* merkmale = ::LinienMerkmale;
    if (merkmale && B.MobHinweise && merkmale->HatMerkmal(B.Linie, 1)) p += csv ? S + "NF" : ", Niederflur";
    if (merkmale && merkmale->HatMerkmal(B.Linie, 4)) p += csv ? S + "FM" : ", Fahrradmitnahme";
    if (merkmale && merkmale->HatMerkmal(B.Linie, 16)) p += csv ? S + "WLAN" : ", WLAN";
    if (csv) {
        p += S + B.Fahrplanperiode;
    } else {
        // Text formats pad the title to column 62 before the period; e.g. a 20-character title
        // gets 42 spaces. A longer title is not cut.
        if (static_cast<int>(p.size()) < BxPeriodeSpalte) p.append(BxPeriodeSpalte - p.size(), ' ');
        p += "Fahrplan: " + B.Fahrplanperiode;
    }
    ZeileBeenden(KodierenMitLeerzeichen(p));
    ZeileBeenden(t1);
    Anhaengen(B.Verlauf.AlsText(F, false));
    ZeileBeenden(t1);
    // Hints are separated by breaks but the last is not followed by one; the break after it comes
    // from the next statement.
    if (!B.KHinweise.IsEmpty()) {
        ZeileBeenden(t2);
        for (int i = 0; i < B.KHinweise.Count(); ++i) {
            Anhaengen(Kodieren(Klartext(B.KHinweise[i])));
            if (i + 1 < B.KHinweise.Count()) ZeileBeenden(t2);
        }
    }
    ZeileBeenden(t2);
    std::string tag = csv ? VerkehrstagKurzname(B.VTag, ::ErweiterteEinstellungen)
                          : VerkehrstagName(B.VTag, ::ErweiterteEinstellungen);
    // Night-bus day types get the prefix, the short one in CSV.
    if (B.VMittel == BxNachtBus) tag = (csv ? "Nz" : "Nächte zum ") + tag;
    if (F == BuchFormatHTMLDokument) {
        const int typ = B.VTag;
        // Only the HTML document colours the day type; VTag 2 and 5 pick one colour, 3 and 6 the
        // other, everything else black.
        ZeileBeenden(typ == 2 || typ == 5   ? "<FONT color=\"0000FF\">"
                     : typ == 3 || typ == 6 ? "<FONT color=\"FF0000\">"
                                            : "<FONT color=\"000000\">");
    }
    Anhaengen(Kodieren(tag));
    if (F == BuchFormatHTMLDokument) ZeileBeenden("</FONT>");
    ZeileBeenden(t2);
    if (B.LinienFussnote > 0) {
        Anhaengen(Kodieren(Klartext(BxFussnotenText(B.LinienFussnote))));
        ZeileBeenden(t2);
    }
    ZeileBeenden(t2);
}

// ---- blocks ----

void TBuchplanExport::Block(int k, int l) {
    // Writes columns k..l as one block: row selection, mark placement, attribute and mark rows,
    // then one row per visible stop, wrapped as the format needs.
    const TEditorEinstellungen* e = ::EditorEinstellungen;
    const bool pre = F == BuchFormatHTMLFragment || BxDokument(F);
    // V counts the visible rows and R is the last visible row; the row writers use them for the
    // last-row rule and the derived arrival role.
    V = R = 0;
    Sichtbar.fill(false);
    const int zeilen = std::min(B.ZeilenAnzahl, TBuchfahrplan::MaxZeilen);
    for (int z = 1; z <= zeilen; ++z) {
        const bool sichtbar = !(e && e->BuchplanKeineLeerzeilen && B.ZeileOhneZeiten(z, k, l));
        Sichtbar[static_cast<std::size_t>(z - 1)] = sichtbar;
        if (sichtbar) {
            ++V;
            R = z;
        }
    }
    // Footnote placement: the mark stands in the empty cell just above the trip's first cell, or in the
    // footnote row when the trip starts in the top visible row.
    MitFussnotenZeile = false;
    for (int c = k; c <= l; ++c) {
        // The mark arrays are indexed by the column number itself, not by the position in the
        // block.
        const std::size_t n = static_cast<std::size_t>(c);
        MarkeAST[n] = MarkeNiederflur[n] = MarkeFussnote[n] = false;
        int oben = 0;
        bool wert = false;
        for (int z = 1; z <= zeilen; ++z) {
            if (!Sichtbar[static_cast<std::size_t>(z - 1)]) continue;
            if (B.GetZeit(c, z) != TBuchfahrplan::KeineZeit) {
                wert = true;
                break;
            }
            oben = z;
        }
        // A trip with no visible time gets its mark in the footnote row instead of in the bottom
        // row.
        if (!wert) oben = 0;
        if (B.SpaltenFussnoten[n] > 0) {
            if (oben > 0)
                B.SetZeit(c, oben, TBuchfahrplan::FussnotenMarkeZelle);
            else
                MarkeFussnote[n] = true;
        }
        const std::uint8_t flags = B.SpaltenFlags[n];
        if (flags & TLinienPlan::FahrtNiederflur) MarkeNiederflur[n] = true;
        if (flags & TLinienPlan::FahrtAST) MarkeAST[n] = true;
        // The footnote row is written when any column of the block needs a mark there.
        MitFussnotenZeile |= MarkeFussnote[n] || MarkeNiederflur[n] || MarkeAST[n];
    }
    const bool neu = F == BuchFormatHTMLOnlineNeu;
    bool mitVMittel = false, mitLinie = false, mitZug = false, mitFA = false;
    for (int c = k; c <= l; ++c) {
        const TFahrtattribut a = B.GetFahrtAttribut(c);
        mitVMittel |= a.VMittel != 0;
        mitLinie |= !a.Linie.empty();
        mitZug |= !a.Zug.empty();
        mitFA |= a.FussnoteFA != 0;
    }
    // Train numbers appear only in the new online format and for transport modes 2 to 4.
    mitZug &= neu && B.VMittel >= 2 && B.VMittel <= 4;
    // The HTML fragment and document keep the text layout inside a pre element.
    if (pre) ZeileBeenden("<pre>");
    if (neu) {
        ZeileBeenden("<p>");
        ZeileBeenden("<span class=\"FplBlock\">");
        std::string tag = VerkehrstagName(B.VTag, ::ErweiterteEinstellungen);
        if (B.VMittel == BxNachtBus) tag = "Nächte auf " + tag;
        ZeileBeenden(
            "<span class=\"ZeileStrichDick\"></span><br /><span class=\"ZeileHeader\"><span "
            "class=\"HStHeader\">Haltestellen</span><span class=\"VStrichHeader\">&nbsp;</span><span "
            "class=\"VTagHeader\"><b>" +
            Kodieren(tag) + "</b></span></span><br />");
        ZeileBeenden("<span class=\"ZeileStrichDick\"></span><br />");
    }
    // The transport-mode row is underlined only when no line row follows it.
    if (mitVMittel) KopfZeile("Verkehrsmittel:", k, l, 1, !mitLinie);
    if (mitLinie) KopfZeile("Linie:", k, l, 2, true);
    if (mitZug) KopfZeile("Zugnummer:", k, l, 3, true);
    if (mitFA) KopfZeile("zusätzliche Fußnoten:", k, l, 4, true);
    if (MitFussnotenZeile) FussnotenZeile(k, l);
    VorigeUnterstrichen = false;
    int x = 0;
    for (int z = 1; z <= zeilen; ++z) {
        if (!Sichtbar[static_cast<std::size_t>(z - 1)]) continue;
        // x numbers the visible rows from 1, so striping and the derived first and last roles
        // ignore hidden rows.
        HaltestellenZeile(z, ++x, k, l);
    }
    // Each format closes the block its own way: pre formats with a rule, the new online format
    // with its spans, text formats with an empty line.
    if (pre) {
        ZeileBeenden("</pre>");
        ZeileBeenden("<hr size=3 noshade />");
    } else if (neu) {
        ZeileBeenden("</span>");
        ZeileBeenden("</p>");
    } else {
        ZeileBeenden();
    }
}

// Header row of the older formats: label padded by LinksAuffuellen to W + 2, then one
// five-character cell per column. Underline and grey background apply only to the document
// formats. Art 1 writes the transport-mode code, 2 the line name and 4 the extra footnote mark;
// art 3 is only requested for the new online format, which returns above.
void TBuchplanExport::KopfZeile(const std::string& beschriftung, int k, int l, int art, bool unterstrichen) {
    if (F == BuchFormatHTMLOnlineNeu) {
        KopfZeileNeu(beschriftung, k, l, art, unterstrichen);
        return;
    }
    const bool dokument = BxDokument(F);
    unterstrichen &= dokument;
    std::string zeile;
    if (unterstrichen) zeile += "<u>";
    if (dokument)
        zeile += "<span style=\"color:000000;background-color:" + FarbeZuHexKlein(CMYKZuFarbe(0, 0, 0, 10)) + "\">";
    if (F == BuchFormatHTMLOnline) zeile += BxKartenPlatzhalter;
    zeile += Feld(Kodieren(LinksAuffuellen(beschriftung, W + 2))) + S;
    for (int c = k; c <= l; ++c) {
        const TFahrtattribut a = B.GetFahrtAttribut(c);
        std::string zelle(BxZellenBreite, ' ');
        if (art == 1 && a.VMittel != 0) {
            zelle = Kodieren(BxVerkehrsmittelCodeText(a.VMittel));
            if (dokument) zelle = BxSpan("color:" + FarbeZuHexKlein(VerkehrsmittelFarbe(a.VMittel)), zelle);
        } else if (art == 2 && !a.Linie.empty()) {
            zelle = Kodieren(BxLinieImFeld(a.Linie));
            // Only lines in the line list get their own colour; all others stay black.
            if (dokument)
                zelle = BxSpan("color:" + (::Linienliste && ::Linienliste->Contains(a.Linie)
                                               ? FarbeZuHexKlein(LinienSchriftfarbe(a.Linie))
                                               : std::string("000000")),
                               zelle);
        } else if (art == 4 && a.FussnoteFA != 0) {
            // Extra footnotes are numbered by their position in the export's footnote list plus
            // one.
            zelle = "   " + Zeichen(B.Fussnoten.IndexOf(a.FussnoteFA) + 1, a.FussnoteFA, false, true) + " ";
        }
        zeile += S + Feld(zelle);
    }
    if (dokument) zeile += "</span>";
    if (unterstrichen) zeile += "</u>";
    ZeileBeenden(zeile);
}

void TBuchplanExport::KopfZeileNeu(const std::string& beschriftung, int k, int l, int art,
                                   bool unterstrichen) {
    // Same rows built from classed spans: grey row, blank map cell and label, one cell per column,
    // and a thin rule after when underlined.
    std::string zeile = "<span class=\"ZeileGrau\">" + std::string(BxStadtplanLeer) + "<span class=\"ZlName\">" +
                        Kodieren(beschriftung) + "&nbsp;</span><span class=\"VStrichZeile\">&nbsp;</span>";
    for (int c = k; c <= l; ++c) {
        const TFahrtattribut a = B.GetFahrtAttribut(c);
        if (art == 1) {
            zeile += a.VMittel == 0 ? BxKlasse("FAVMittel", "&nbsp;")
                                    : "<span class=\"FAVMittel\" style=\"color:" +
                                          FarbeZuHexKlein(VerkehrsmittelFarbe(a.VMittel)) + "\">" +
                                          Kodieren(BxVerkehrsmittelKurzText(a.VMittel)) + "</span>";
        } else if (art == 2) {
            const std::string farbe = ::Linienliste && ::Linienliste->Contains(a.Linie)
                                          ? FarbeZuHexKlein(LinienSchriftfarbe(a.Linie))
                                          : std::string("000000");
            zeile += a.Linie.empty() ? BxKlasse("FALinie", "&nbsp;")
                                     : "<span class=\"FALinie\" style=\"color:" + farbe + "\">" +
                                           Kodieren(a.Linie) + "</span>";
        } else if (art == 3) {
            // A number longer than the cell counts as none.
            zeile += a.Zug.empty() || a.Zug.size() > BxZellenBreite
                         ? BxKlasse("Zugnummer", "&nbsp;")
                         : "<span class=\"Zugnummer\" style=\"color:000000\"><SMALL>" + Kodieren(a.Zug) +
                               "</SMALL></span>";
        } else {
            // Every art other than 1 to 3 writes the extra footnote mark.
            zeile += BxKlasse("FAFNote", a.FussnoteFA == 0 ? std::string("&nbsp;")
                                                           : Zeichen(B.Fussnoten.IndexOf(a.FussnoteFA) + 1,
                                                                     a.FussnoteFA, false, true));
        }
    }
    zeile += "</span><br />";
    if (unterstrichen) zeile += "<span class=\"ZeileStrich\"></span><br />";
    ZeileBeenden(zeile);
}

void TBuchplanExport::FussnotenZeile(int k, int l) {
    // The new format writes the marks side by side in one cell; the older formats give each marked
    // cell fixed slots for AST, low-floor and footnote, a space in each empty slot, framed by a
    // space on each side. Both set the AST and low-floor legend flags.
    if (F == BuchFormatHTMLOnlineNeu) {
        std::string zeile = "<span class=\"ZeileFarbig\">" + std::string(BxStadtplanLeer) +
                            "<span class=\"HStName\">&nbsp;</span><span class=\"AbAn\">&nbsp;</span><span "
                            "class=\"VStrichZeile\">&nbsp;</span>";
        for (int c = k; c <= l; ++c) {
            const std::size_t n = static_cast<std::size_t>(c);
            std::string marken;
            if (MarkeAST[n]) {
                marken += Zeichen(-5, 0, false, true);
                LegendeAST = true;
            }
            if (MarkeNiederflur[n]) {
                marken += Zeichen(-2, 0, false, true);
                LegendeNiederflur = true;
            }
            if (MarkeFussnote[n]) {
                const std::int32_t fn = B.SpaltenFussnoten[n];
                marken += Zeichen(B.Fussnoten.IndexOf(fn) + 1, fn, false, true);
            }
            zeile += BxKlasse("FNote", marken.empty() ? std::string("&nbsp;") : marken);
        }
        ZeileBeenden(zeile + "</span><br />");
        return;
    }
    const bool dokument = BxDokument(F);
    std::string zeile;
    if (dokument) zeile += "<span style=\"color:" + FarbeZeit + ";background-color:" + FarbeZeile + "\">";
    if (F == BuchFormatHTMLOnline) zeile += BxKartenPlatzhalter;
    // The filler spans the name and role columns: one encoded space and W + 1 plain spaces.
    zeile +=
        Feld(KodierenMitLeerzeichen(" ") + Kodieren(std::string(static_cast<std::size_t>(W + 1), ' '))) + S;
    for (int c = k; c <= l; ++c) {
        const std::size_t n = static_cast<std::size_t>(c);
        if (!MarkeAST[n] && !MarkeNiederflur[n] && !MarkeFussnote[n]) {
            zeile += S + Feld(std::string(BxZellenBreite, ' '));
            continue;
        }
        std::string zelle = S + Feld(" ");
        if (MarkeAST[n]) {
            zelle += Zeichen(-5, 0, false, true);
            LegendeAST = true;
        } else {
            zelle += Feld(" ");
        }
        if (MarkeNiederflur[n]) {
            zelle += Zeichen(-2, 0, false, true);
            LegendeNiederflur = true;
        } else {
            zelle += Feld(" ");
        }
        if (MarkeFussnote[n]) {
            const std::int32_t fn = B.SpaltenFussnoten[n];
            zelle += Zeichen(B.Fussnoten.IndexOf(fn) + 1, fn, false, true);
        } else {
            zelle += Feld(" ");
        }
        zeile += zelle + Feld(" ");
    }
    if (dokument) zeile += "</span>";
    ZeileBeenden(zeile);
}

// New-format stop row: name cell with prefix and suffix marks, role cell and one Zelle per column,
// wrapped in a striped row span.
void TBuchplanExport::HaltestellenZeileNeu(int i, int x, int k, int l) {
    const std::uint16_t flags = B.GetHStFlags(i);
    const bool anschluss = (flags & TLinienPlan::HStAnschlusszeile) != 0;
    const bool fett = (flags & TLinienPlan::HStFett) != 0;
    int rolle = B.GetZeilenArt(i);
    // A row without a stored role becomes ab as the first visible row and an as the last; a single
    // visible row becomes ab.
    if (rolle == TBuchfahrplan::ZeileOhneArt) {
        if (x == 1)
            rolle = TBuchfahrplan::ZeileAb;
        else if (x == V)
            rolle = TBuchfahrplan::ZeileAn;
    }
    bool unterstrichen = false;
    // Rules are considered only above the last visible row; a connection row is underlined when
    // table row i + 1 is not one, any other row when it is an arrival.
    if (i < R) {
        const bool naechsteAnschluss = (B.GetHStFlags(i + 1) & TLinienPlan::HStAnschlusszeile) != 0;
        unterstrichen = anschluss ? !naechsteAnschluss : rolle == TBuchfahrplan::ZeileAn;
    }
    std::string praefix, suffixe;
    const char bu = HaltepunktBuchstabe(flags);
    if (B.Abfahrtsbereiche && bu >= 'A' && bu <= 'Z') {
        if (Abfahrtsbereiche.find(bu) == std::string::npos) Abfahrtsbereiche += bu;
        suffixe += BxKlasse("AbBereich", std::string(" ") + bu);
    }
    if (B.MobHinweise && (flags & TLinienPlan::HStBarrierefrei)) {
        LegendeBarrierefrei = true;
        suffixe += " " + Zeichen(-2, 0, false, false);
    }
    if (flags & TLinienPlan::HStBedarfshaltestelle) {
        LegendeBedarfshalt = true;
        praefix = Zeichen(-6, 0, false, false) + " ";
    }
    // The row footnote is the low 16 bits of the attribute read as signed, so values with the top
    // bit set count as none.
    const std::int16_t zeilenFn = static_cast<std::int16_t>(B.GetHStAttribut(i) & 0xFFFF);
    if (zeilenFn > 0)
        suffixe += BxKlasse("HStFNote", " " + Zeichen(B.Fussnoten.IndexOf(zeilenFn) + 1, zeilenFn, false, true));
    std::string name = ::Haltestellen
                           ? HaltestellenNameBereinigen(
                                 ::Haltestellen->GetName(B.HStNummern[static_cast<std::size_t>(i)]), 1)
                           : std::string();
    if (B.VMittel >= 1 && B.VMittel <= 4) name = HaltestellenNameBereinigen(name, 2);
    name = BahnSymboleHtml(Kodieren(name), true);
    // Bold wins over italic on connection rows.
    if (fett)
        name = "<span style=\"font-weight:bold\">" + name + "</span>";
    else if (anschluss)
        name = "<span style=\"font-style:italic\">" + name + "</span>";
    std::string rollenText = rolle == TBuchfahrplan::ZeileAb   ? "ab"
                             : rolle == TBuchfahrplan::ZeileAn ? "an"
                             : anschluss                       ? ""
                                                               : "|";
    if (anschluss && rolle != TBuchfahrplan::ZeileOhneArt) rollenText = "<i>" + rollenText + "</i>";
    std::string zeile = Kartenlink(i) + BxKlasse("HStName", praefix + name + suffixe) +
                        BxKlasse("AbAn", rollenText) + "<span class=\"VStrichZeile\">&nbsp;</span>";
    for (int j = k; j <= l; ++j) zeile += Zelle(j, i, rolle, x, anschluss, fett, unterstrichen);
    // Stripes alternate with x: without a footnote row the first row is coloured and x = 2 white;
    // the coloured footnote row shifts the pattern so the first stop row is white.
    const bool weiss = ((x % 2) ^ 1) ^ (MitFussnotenZeile ? 1 : 0);
    zeile = BxKlasse(weiss ? "ZeileWeiss" : "ZeileFarbig", zeile) + "<br />";
    // The last visible row closes the block with the thick rule.
    if (x == V)
        zeile += "<span class=\"ZeileStrichDick\"></span><br />";
    else if (unterstrichen)
        zeile += "<span class=\"ZeileStrich\"></span><br />";
    ZeileBeenden(zeile);
    // Read by the dash cells of the next row, which stay blank under a rule.
    VorigeUnterstrichen = unterstrichen;
}

// Stop row of the text and older HTML formats. Name and marks fill W characters: w counts two per
// mark, the name is cut until it fits, and dots fill the rest except in CSV; e.g. W = 30, two
// marks and a 31-character name leave 26 characters and no dots, while a 20-character name gets 6
// dots.
void TBuchplanExport::HaltestellenZeile(int i, int x, int k, int l) {
    if (F == BuchFormatHTMLOnlineNeu) {
        HaltestellenZeileNeu(i, x, k, l);
        return;
    }
    const bool dokument = BxDokument(F);
    const std::uint16_t flags = B.GetHStFlags(i);
    const bool anschluss = (flags & TLinienPlan::HStAnschlusszeile) != 0;
    const bool fett = (flags & TLinienPlan::HStFett) != 0;
    int rolle = B.GetZeilenArt(i);
    if (rolle == TBuchfahrplan::ZeileOhneArt) {
        if (x == 1)
            rolle = TBuchfahrplan::ZeileAb;
        else if (x == V)
            rolle = TBuchfahrplan::ZeileAn;
    }
    bool unterstrichen = false;
    // Underlining exists only in the document formats.
    if (dokument && i < R) {
        const bool naechsteAnschluss = (B.GetHStFlags(i + 1) & TLinienPlan::HStAnschlusszeile) != 0;
        unterstrichen = anschluss ? !naechsteAnschluss : rolle == TBuchfahrplan::ZeileAn;
    }
    int w = 0;
    std::string praefix;
    std::string suffixe;
    const char bu = HaltepunktBuchstabe(flags);
    if (B.Abfahrtsbereiche && bu >= 'A' && bu <= 'Z') {
        if (Abfahrtsbereiche.find(bu) == std::string::npos) Abfahrtsbereiche += bu;
        suffixe += dokument ? " " + BxSpan("color:darkgoldenrod", std::string(1, bu))
                            : Kodieren(std::string(" ") + bu);
        w += 2;
    }
    if (B.MobHinweise && (flags & TLinienPlan::HStBarrierefrei)) {
        LegendeBarrierefrei = true;
        suffixe += dokument ? " " + BxSpan("color:darkblue", "&amp;") : Kodieren(" &");
        w += 2;
    }
    if (flags & TLinienPlan::HStBedarfshaltestelle) {
        LegendeBedarfshalt = true;
        praefix = dokument ? BxSpan("color:purple", "x") + " " : Kodieren("x ");
        w += 2;
    }
    const std::int16_t zeilenFn = static_cast<std::int16_t>(B.GetHStAttribut(i) & 0xFFFF);
    if (zeilenFn > 0) {
        suffixe += " " + Zeichen(B.Fussnoten.IndexOf(zeilenFn) + 1, zeilenFn, false, true);
        w += 2;
    }
    std::string name = ::Haltestellen
                           ? HaltestellenNameBereinigen(
                                 ::Haltestellen->GetName(B.HStNummern[static_cast<std::size_t>(i)]), 1)
                           : std::string();
    if (B.VMittel >= 1 && B.VMittel <= 4) name = HaltestellenNameBereinigen(name, 2);
    while (!name.empty() && static_cast<int>(name.size()) + w > W) name.pop_back();
    w += static_cast<int>(name.size());
    // The name is cut before encoding, so the count is of source characters, not of entities.
    name = Kodieren(name);
    if (dokument && fett)
        name = "<b>" + name + "</b>";
    else if (dokument && anschluss)
        name = "<i>" + name + "</i>";
    std::string zeile = (F == BuchFormatHTMLOnline ? Kartenlink(i) : std::string()) +
                        (unterstrichen ? "<U>" : "") + praefix + name + suffixe;
    if (F != BuchFormatCSV && w < W) zeile += std::string(static_cast<std::size_t>(W - w), '.');
    // Connection rows without a role leave two spaces and other rows a bar, keeping the role
    // column two characters wide.
    std::string rollenText = rolle == TBuchfahrplan::ZeileAb   ? "ab"
                             : rolle == TBuchfahrplan::ZeileAn ? "an"
                             : anschluss                       ? "  "
                                                               : " |";
    if (dokument && anschluss && rolle != TBuchfahrplan::ZeileOhneArt)
        rollenText = "<i>" + rollenText + "</i>";
    zeile += S + Feld(rollenText) + " ";
    for (int j = k; j <= l; ++j) zeile += Zelle(j, i, rolle, x, anschluss, fett, unterstrichen);
    if (dokument) {
        if (unterstrichen) zeile += "</U>";
        // Same striping as the new format, written as inline colours.
        const bool weiss = ((x % 2) ^ 1) ^ (MitFussnotenZeile ? 1 : 0);
        zeile = weiss ? BxSpan("color:000000;background-color:ffffff", zeile)
                      : BxSpan("color:" + FarbeZeit + ";background-color:" + FarbeZeile, zeile);
    }
    ZeileBeenden(zeile);
    VorigeUnterstrichen = unterstrichen;
}

// ---- cells ----

std::string TBuchplanExport::Zelle(int j, int i, int rolle, int x, bool anschluss, bool fett,
                                   bool unterstrichen) {
    // Value ranges: below -100 an interval cell, below -10 the footnote mark Block placed, other
    // negatives empty, the rest a time.
    const int v = B.GetZeit(j, i);
    if (v < -100) return TaktZelle(j, i, v, rolle, x, unterstrichen);
    const bool neu = F == BuchFormatHTMLOnlineNeu;
    if (v < -10) {
        const std::int32_t fn = B.SpaltenFussnoten[static_cast<std::size_t>(j)];
        // Cleared once written, so the table returns to its state before Block.
        B.SetZeit(j, i, TBuchfahrplan::KeineZeit);
        if (neu) return BxKlasse("FNote", Zeichen(B.Fussnoten.IndexOf(fn) + 1, fn, false, true));
        return S + Feld("   ") + Zeichen(B.Fussnoten.IndexOf(fn) + 1, fn, false, true) + Feld(" ");
    }
    const std::string leer = neu ? BxKlasse("Zeit", "&nbsp;") : std::string(BxZellenBreite, ' ');
    const std::string durchfahrt = neu ? BxKlasse("Zeit", "|&nbsp;&nbsp;&nbsp;") : std::string("   | ");
    if (v < 0) {
        // Connection rows never show the pass-through bar.
        if (anschluss) return S + Feld(leer);
        return S + Feld(B.DurchfahrtZwischenHalten(j, i, Sichtbar) ? durchfahrt : leer);
    }
    const bool aussteigen = B.BedarfHalte.IstBedarfHalt(+1, j, i);
    const bool einsteigen = B.BedarfHalte.IstBedarfHalt(-1, j, i);
    // Request stops in both directions show like a pass-through.
    if (aussteigen && einsteigen)
        return S + Feld(B.DurchfahrtZwischenHalten(j, i, Sichtbar) ? durchfahrt : leer);
    // Alighting-only request stops show the on-demand mark instead of the time.
    if (aussteigen) {
        LegendeBedarfAussteigen = true;
        if (neu) return BxKlasse("FNote", Zeichen(-1, 0, false, false));
        return S + Feld("   ") + Zeichen(-1, 0, false, false) + Feld(" ");
    }
    return S + Feld(Zeit(v, j, i, anschluss, fett));
}

// CSV writes H:MM, e.g. 735 as 7:35; the other formats keep HHMM with at least three digits, 5 as
// 005, padded to the cell except in the new online format.
std::string TBuchplanExport::Zeit(int v, int j, int i, bool anschluss, bool fett) {
    // The alighting and boarding marks of the line timetable are not part of the time.
    int t = ZeitOhneHaltMarke(v);
    // E.g. 2405 with Null24Uhr becomes 5, written 0:05 in CSV.
    if (B.Null24Uhr && t >= 2400) t -= 2400;
    std::string text;
    if (F == BuchFormatCSV) {
        const int minuten = t % 100;
        text = std::to_string(t / 100) + ":" + (minuten < 10 ? "0" : "") + std::to_string(minuten);
    } else {
        text = std::to_string(t);
        if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
        if (F != BuchFormatHTMLOnlineNeu) text = LinksAuffuellen(text, BxZellenBreite);
    }
    const bool html = BuchFormatIstHtml(F);
    const bool nurEinsteigen = B.BedarfHalte.IstBedarfHalt(-1, j, i);
    text = Kodieren(text);
    // Boarding-only times set their legend flag in every format and turn green in HTML; otherwise
    // HTML colours the times of AST trips dark orange.
    if (nurEinsteigen) {
        LegendeNurEinsteigen = true;
        if (html) text = BxSpan("color:green", text);
    } else if (html && (B.SpaltenFlags[static_cast<std::size_t>(j)] & TLinienPlan::FahrtAST)) {
        text = BxSpan("color:darkorange", text);
        LegendeASTZeiten = true;
    }
    if (html) {
        // Italic for connection rows and boarding-only stops, bold for bold rows.
        if (anschluss || nurEinsteigen) text = "<i>" + text + "</i>";
        if (fett) text = "<b>" + text + "</b>";
    }
    if (F == BuchFormatHTMLOnlineNeu) text = BxKlasse("Zeit", text);
    return text;
}

// Interval cells, styled by the role letter from TaktZellenRolle; the open-end code gives empty
// text.
std::string TBuchplanExport::TaktZelle(int j, int i, int v, int rolle, int x, bool unterstrichen) {
    const bool dokument = BxDokument(F);
    const char art = TaktZellenRolle(B, j, i, Sichtbar);
    const std::string text = v == TaktOffenesEnde ? std::string() : TaktText(v);
    if (F == BuchFormatHTMLOnlineNeu) {
        switch (art) {
            case 'A':
                return BxKlasse("Takt", "alle");
            case 'B':
            case 'O':
            case 'U': {
                std::string stil;
                // The underline is left out when the row already carries a rule below, so the line
                // is not drawn twice; O and B always get the overline.
                if (art == 'O' || (art == 'B' && unterstrichen))
                    stil = "overline";
                else if (art == 'B')
                    stil = "underline overline";
                else if (!unterstrichen)
                    stil = "underline";
                const std::string inhalt = BxSpan("color:darkblue", Kodieren(text));
                return stil.empty() ? BxKlasse("Takt", inhalt)
                                    : "<span class=\"Takt\" style=\"text-decoration:" + stil + "\">" + inhalt +
                                          "</span>";
            }
            case 'M':
                return BxKlasse("Takt", "Min.");
            case 'N':
                return unterstrichen ? BxKlasse("Takt", "Min.")
                                     : "<span class=\"Takt\" style=\"text-decoration:underline\">Min.</span>";
            case 'T':
                return BxKlasse("Takt", text.empty() ? std::string("&nbsp;") : Kodieren(text));
            case 'W':
                return BxKlasse("Takt", "&mdash;");
            default:
                return BxKlasse("Takt", "&nbsp;");
        }
    }
    std::string zelle;
    switch (art) {
        case 'A':
            zelle = DunkelBlau(Kodieren(" alle"));
            break;
        case 'B':
        case 'O':
        case 'U': {
            std::string t = text;
            // Short interval texts get a trailing space and are padded by LinksAuffuellen to four
            // characters; the text formats then pad to five.
            if (t.size() < static_cast<std::size_t>(BxZellenBreite)) t = LinksAuffuellen(t + " ", 4);
            if (!dokument) {
                zelle = Kodieren(LinksAuffuellen(t, BxZellenBreite));
                break;
            }
            zelle = DunkelBlau(Kodieren(t));
            if (!unterstrichen && (art == 'B' || art == 'U')) zelle = "<u>" + zelle + "</u>";
            if (art == 'B' || art == 'O') zelle = BxSpan("text-decoration:overline", zelle);
            // A four-character text gets a leading space so the styled cell keeps five characters.
            if (t.size() == 4) zelle = " " + zelle;
            break;
        }
        case 'M':
            zelle = DunkelBlau(Kodieren(" Min."));
            break;
        case 'N':
            if (!dokument) {
                zelle = " Min.";
            } else {
                zelle = DunkelBlau("Min.");
                if (!unterstrichen) zelle = "<u>" + zelle + "</u>";
                zelle = " " + zelle;
            }
            break;
        case 'T':
            zelle = DunkelBlau(Kodieren(BxZentriert(text)));
            break;
        case 'W':
            // Under an underlined row the dash cell stays blank, so no second line appears.
            if (VorigeUnterstrichen) {
                zelle = std::string(BxZellenBreite, ' ');
            } else {
                // Written as it stands: the DOS code page gets its line character, not a converted dash.
                const char strich = F == BuchFormatDOSText ? BxDOSLinie : BxGeviertstrich;
                zelle = " " + std::string(4, strich);
                if (F != BuchFormatDOSText) zelle = Kodieren(zelle);
            }
            break;
        default:
            // Text formats cannot underline, so an arrival row that is not the last visible one
            // gets underscores in cells without an interval role.
            zelle = rolle == TBuchfahrplan::ZeileAn && x < V && !dokument ? " ____"
                                                                          : std::string(BxZellenBreite, ' ');
            break;
    }
    return S + Feld(zelle);
}

// ---- legends and closing lines ----

void TBuchplanExport::Legenden() {
    // Symbol legends appear only for flags set while the blocks were written; footnotes and hints
    // are always listed. HTML lines end in <br />.
    const std::string e = BuchFormatIstHtml(F) ? "<br />" : "";
    if (LegendeBarrierefrei)
        ZeileBeenden(Zeichen(-2, 0, true, false) +
                     Kodieren(" Barrierefreier Zugang zur Haltestelle (Aufzug oder Rampe)") + e);
    if (LegendeNiederflur)
        ZeileBeenden(Zeichen(-2, 0, true, true) +
                     Kodieren(" Auf dieser Fahrt wird in der Regel ein Niederflurfahrzeug eingesetzt.") + e);
    if (LegendeBedarfshalt)
        ZeileBeenden(
            Zeichen(-6, 0, true, false) +
            Kodieren(" Bedarfshaltestelle, Zum Einsteigen dem herannahenden Zug bemerkbar machen. Zum "
                     "Aussteigen Haltewunsch dem Zugpersonal mitteilen.") +
            e);
    if (LegendeAST)
        ZeileBeenden(Zeichen(-5, 0, true, true) +
                     Kodieren(" Diese Fahrt verkehrt nur nach telefonischer Anmeldung.") + e);
    // Footnotes are numbered from 1 in list order, the same numbers the cells used.
    for (int p = 1; p <= B.Fussnoten.Count(); ++p) {
        const std::int32_t fn = B.Fussnoten[p - 1];
        ZeileBeenden(Zeichen(p, fn, true, true) + Kodieren(" " + Klartext(BxFussnotenText(fn))) + e);
    }
    if (LegendeNurEinsteigen) {
        // Text formats cannot colour, so they get a general note instead.
        if (BuchFormatIstHtml(F))
            ZeileBeenden("<span style=\"color:green\"><i>" + Kodieren("Grüne") + "</i></span> " +
                         Kodieren("Abfahrten: Hält nur zum Einsteigen") + e);
        else
            ZeileBeenden(Kodieren("Einige Abfahrten werden nur zum Einsteigen bedient!"));
    }
    // The orange note exists only in HTML, the only formats that colour AST times.
    if (LegendeASTZeiten && BuchFormatIstHtml(F))
        ZeileBeenden("<span style=\"color:darkorange\"><i>" + Kodieren("Orange") + "</i></span> " +
                     Kodieren("Fahrten verkehren nur nach telefonischer Anmeldung") + e);
    if (LegendeBedarfAussteigen)
        ZeileBeenden(Zeichen(-1, 0, true, false) + Kodieren(" Bedienung nur bei Bedarf zum Aussteigen") + e);
    if (!Abfahrtsbereiche.empty()) {
        // Departure letters go on one line, marker 1000 plus the letter's place counted from A =
        // 1, followed by one label.
        for (char bu : Abfahrtsbereiche) Anhaengen(Zeichen(1000 + (bu - 'A' + 1), 0, true, false));
        ZeileBeenden(Kodieren(Abfahrtsbereiche.size() > 1 ? " Abfahrtsbereiche" : " Abfahrtsbereich") + e);
    }
    for (int i = 0; i < B.FHinweise.Count(); ++i) ZeileBeenden(Kodieren(Klartext(B.FHinweise[i])) + e);
}

// The separator follows the legends only when footnotes, hints or one of the listed symbol legends
// exist; the boarding-only and AST-time notes and the departure-area line do not count.
void TBuchplanExport::Abschluss() {
    const bool noetig = !B.Fussnoten.IsEmpty() || LegendeBarrierefrei || LegendeNiederflur ||
                        LegendeBedarfshalt || LegendeAST || LegendeBedarfAussteigen || !B.FHinweise.IsEmpty();
    if (!noetig) return;
    if (BuchFormatIstHtml(F)) {
        ZeileBeenden("<hr size=3 noshade />");
    } else {
        ZeileBeenden();
        ZeileBeenden();
    }
}

// Each call uses a fresh exporter, so legend flags and letters never carry over.
TMyStringList TBuchfahrplan::AlsText(int format) {
    return TBuchplanExport(*this, format).AlsText();
}
