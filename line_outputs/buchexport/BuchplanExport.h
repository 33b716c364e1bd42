#pragma once
// TBuchplanExport: the line builder behind TBuchfahrplan::AlsText. It writes the heading (line, period,
// route, line hints, traffic day, line footnote), the blocks of columns with their header rows, footnote
// row and stop rows, the legends and the closing lines, in one of the text formats: 1 Windows text (fixed
// width), 2 the same in the DOS code page, 8 CSV (";", fields trimmed), 3 the fixed-width table HTML-encoded
// inside "<pre>" blocks with coloured marks (a fragment), 4 the same as a whole HTML document with its head
// and style sheets, coloured and underlined rows, 5 the page of the timetable web site: the document with
// a navigation heading (day and direction buttons, line symbol, operators), map links and the site's footer,
// 10 the same page with every cell an inline-block span of a style class.
//
// Line building: appending adds to the open (last) line, ending a line appends and then opens a new empty
// line, so the finished list always ends with an empty line.
#include <array>
#include <string>

#include "foundation/listen/MyStringList.h"
#include "line_outputs/buchfahrplan/Buchfahrplan.h"

class TBuchplanExport {
public:
    TBuchplanExport(TBuchfahrplan& buch, int format);

    // Builds all lines; the marker cells written are set back to "no time".
    TMyStringList AlsText();

    // The columns per block of the settings, taken within 10 to 1000 (16 without settings).
    static int SpaltenProBlock();
    // The formats this builder writes.
    static bool FormatUnterstuetzt(int format);

private:
    // ---- line building ----
    void Anhaengen(const std::string& text);
    void ZeileBeenden(const std::string& text = std::string());

    // ---- per-format text forms ----
    std::string Kodieren(const std::string& text) const;
    std::string KodierenMitLeerzeichen(const std::string& text) const;
    std::string Feld(const std::string& text) const;
    std::string Zeichen(int marker, std::int32_t fussnote, bool schreibmaschine, bool farbig) const;
    std::string Klartext(const std::string& text) const;

    // ---- the parts ----
    void Dokumentkopf();
    void Ueberschrift();
    void Fusszeile();
    // The navigation heading and the footer of the online page, and a stop's map link.
    void OnlineUeberschrift();
    void OnlineFusszeile();
    std::string Kartenlink(int i) const;
    std::string DunkelBlau(const std::string& text) const;
    void Block(int k, int l);
    void KopfZeile(const std::string& beschriftung, int k, int l, int art, bool unterstrichen);
    void KopfZeileNeu(const std::string& beschriftung, int k, int l, int art, bool unterstrichen);
    void FussnotenZeile(int k, int l);
    void HaltestellenZeile(int i, int x, int k, int l);
    void HaltestellenZeileNeu(int i, int x, int k, int l);
    std::string Zelle(int j, int i, int rolle, int x, bool anschluss, bool fett, bool unterstrichen);
    std::string TaktZelle(int j, int i, int v, int rolle, int x, bool unterstrichen);
    std::string Zeit(int v, int j, int i, bool anschluss, bool fett);
    void Legenden();
    void Abschluss();

    TBuchfahrplan& B;
    int F;
    std::string S;  // field separator
    int W = 30;     // stop-name column width
    int BProBlock = 16;
    // The traffic-day colours (six lower-case hex digits): time text, highlighted row, heading text and
    // heading background.
    std::string FarbeZeit, FarbeZeile, FarbeKopfText, FarbeKopf;
    TMyStringList Ergebnis;

    // Per block.
    TBuchplanZeilenMarken Sichtbar{};
    int V = 0;  // visible rows
    int R = 0;  // last visible row
    std::array<bool, TBuchfahrplan::MaxSpalten + 1> MarkeAST{};
    std::array<bool, TBuchfahrplan::MaxSpalten + 1> MarkeNiederflur{};
    std::array<bool, TBuchfahrplan::MaxSpalten + 1> MarkeFussnote{};
    bool VorigeUnterstrichen = false;
    bool MitFussnotenZeile = false;

    // Legend flags.
    bool LegendeBarrierefrei = false;
    bool LegendeNiederflur = false;
    bool LegendeBedarfshalt = false;
    bool LegendeAST = false;
    bool LegendeNurEinsteigen = false;
    bool LegendeASTZeiten = false;
    bool LegendeBedarfAussteigen = false;
    std::string Abfahrtsbereiche;
};
