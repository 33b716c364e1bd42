/*
 * Reads, matches and keeps up to date the timetable remarks. Linie holds the line key with its
 * direction letter: it is written as the LINIE and RI columns and joined again after reading.
 * AnmerkungsText scans the table in list order and returns the first remark whose fields fit the
 * asked cell, where 0 (or -1 for ZEIT) acts as a wildcard. The trip and row routines keep FPOS and
 * HPOS in step with the grid of the plan when trips or rows are removed, inserted or swapped.
 */
#include "timetable/fussnoten/FahrplanAnmerkungen.h"

#include <algorithm>

#include "timetable/grund/LinienName.h"

namespace {

// The direction letter of a line key is exactly what LinieOhneRichtung takes off, so the key reads back
// unchanged.
std::string RichtungDerLinie(const std::string& linie) {
    // If LinieOhneRichtung("12A") gives "12", this returns "A". A key without a letter gives an
    // empty text.
    return linie.substr(LinieOhneRichtung(linie).size());
}

}  // namespace

// The RI entry also points at Linie, but its reader does nothing, so the RI value cannot overwrite
// what LINIE read. ReadFields appends it afterwards.
const std::array<TQDSFeld<TFahrplanAnmerkung>, 10> TFahrplanAnmerkung::Felder = {{
    {"LINIE", &TFahrplanAnmerkung::Linie, nullptr,
     [](const TFahrplanAnmerkung& r) { return LinieOhneRichtung(r.Linie); }},
    // Read by ReadFields, after all other columns.
    {"RI", &TFahrplanAnmerkung::Linie, [](TFahrplanAnmerkung&, const char*, const std::string&) {},
     [](const TFahrplanAnmerkung& r) { return RichtungDerLinie(r.Linie); }},
    {"VTAG", &TFahrplanAnmerkung::VTAG},
    {"HST", &TFahrplanAnmerkung::HST},
    {"ZEIT", &TFahrplanAnmerkung::ZEIT},
    {"FPOS", &TFahrplanAnmerkung::FPOS},
    {"HPOS", &TFahrplanAnmerkung::HPOS},
    {"FNOTE", &TFahrplanAnmerkung::FNOTE},
    {"TEXT", &TFahrplanAnmerkung::TEXT},
    {"SPECTEXT", &TFahrplanAnmerkung::SPECTEXT},
}};

TFahrplanAnmerkung::TFahrplanAnmerkung(std::int32_t tag, TQDSTabelle* tabelle) : TQDSFelderRec(tag, tabelle) {
    Clear();
}

void TFahrplanAnmerkung::Clear() {
    Linie.clear();
    VTAG = 0;
    HST = 0;
    // -1 is the wildcard for ZEIT because 0 is a real time, hhmm 0000.
    ZEIT = -1;
    FPOS = 0;
    HPOS = 0;
    FNOTE = 0;
    TEXT.clear();
    SPECTEXT.clear();
}

void TFahrplanAnmerkung::ReadFields(const TMyStringList& werte, const TMyStringList& kopf) {
    TQDSFelderRec::ReadFields(werte, kopf);
    // min keeps rows shorter or longer than the header in bounds. With several RI columns the last
    // wins; with none, Linie stays the LINIE value.
    const int n = std::min(werte.Count(), kopf.Count());
    std::string richtung;
    for (int i = 0; i < n; ++i)
        if (kopf[i] == "RI") richtung = werte[i];
    Linie += richtung;
}

bool TFahrplanAnmerkung::Passt(const std::string& linie, int verkehrstag, std::int32_t fussnote,
                               std::int32_t hstPos, std::int32_t fahrtPos, std::int32_t zeit,
                               std::int32_t hst) const {
    if (Linie != linie) return false;
    // VTAG 0 covers types 1 to 6 only. An asked type 0 matches no remark at all, and type 7
    // matches only a remark whose VTAG is 7.
    const bool tagPasst = VTAG == 0 ? (verkehrstag >= 1 && verkehrstag <= 6) : VTAG == verkehrstag;
    return tagPasst && (HST == 0 || HST == hst) && (FPOS == 0 || FPOS == fahrtPos) &&
           (HPOS == 0 || HPOS == hstPos) && (FNOTE == 0 || FNOTE == fussnote) && (ZEIT == -1 || ZEIT == zeit);
}

TFahrplanAnmerkungen::TFahrplanAnmerkungen() : TQDSTabelle(0, &QDSRecErzeugen<TFahrplanAnmerkung>) {
    Header.SetSemicolonText("LINIE;RI;VTAG;HST;ZEIT;FPOS;HPOS;FNOTE;TEXT;SPECTEXT");
}

std::string TFahrplanAnmerkungen::AnmerkungsText(const std::string& linie, int verkehrstag,
                                                 std::int32_t fussnote, std::int32_t hstPos,
                                                 std::int32_t fahrtPos, std::int32_t zeit,
                                                 std::int32_t hst) const {
    for (int i = 0; i < Count(); ++i) {
        const TFahrplanAnmerkung* a = GetAnmerkung(i);
        if (!a || !a->Passt(linie, verkehrstag, fussnote, hstPos, fahrtPos, zeit, hst)) continue;
        return a->TEXT.empty() ? a->SPECTEXT : a->TEXT;
    }
    return {};
}

namespace {

// Removes the remarks the test picks, in file order.
template <class Test>
void AnmerkungenEntfernen(TFahrplanAnmerkungen& tabelle, Test test) {
    // Runs backwards so that deleting entry i does not shift the entries still to be tested.
    for (int i = tabelle.Count() - 1; i >= 0; --i)
        if (test(*tabelle.GetAnmerkung(i))) tabelle.FreeAndDelete(i);
}

// A position after deleting n: the ones behind move up.
void NachEntfernen(std::int32_t& pos, int n) {
    // After deleting trip 3, positions 4 and 5 become 3 and 4, while 0 (any), 1 and 2 stay as they
    // are.
    if (pos > n) --pos;
}

void NachEinfuegen(std::int32_t& pos, int n) {
    // Inserting at 3 turns positions 3 and 4 into 4 and 5, so each remark follows its trip. The
    // check pos > 0 keeps the wildcard 0 even when n is 0.
    if (pos >= n && pos > 0) ++pos;
}

void NachTauschen(std::int32_t& pos, int a, int b) {
    if (pos == a)
        pos = b;
    else if (pos == b)
        pos = a;
}

}  // namespace

void TFahrplanAnmerkungen::FahrtEntfernt(int n) {
    // The remarks of trip n go first. Renumbering first would move the remarks of trip n+1 onto n,
    // and they would then be deleted as well.
    AnmerkungenEntfernen(*this, [n](const TFahrplanAnmerkung& a) { return a.FPOS == n; });
    for (int i = 0; i < Count(); ++i) NachEntfernen(GetAnmerkung(i)->FPOS, n);
}

void TFahrplanAnmerkungen::FahrtEingefugt(int n) {
    for (int i = 0; i < Count(); ++i) NachEinfuegen(GetAnmerkung(i)->FPOS, n);
}

void TFahrplanAnmerkungen::FahrtenTauschen(int a, int b) {
    for (int i = 0; i < Count(); ++i) NachTauschen(GetAnmerkung(i)->FPOS, a, b);
}

void TFahrplanAnmerkungen::HStEntfernt(int n) {
    AnmerkungenEntfernen(*this, [n](const TFahrplanAnmerkung& a) { return a.HPOS == n; });
    for (int i = 0; i < Count(); ++i) NachEntfernen(GetAnmerkung(i)->HPOS, n);
}

void TFahrplanAnmerkungen::HStEingefugt(int n) {
    for (int i = 0; i < Count(); ++i) NachEinfuegen(GetAnmerkung(i)->HPOS, n);
}

void TFahrplanAnmerkungen::HStGetauscht(int a, int b) {
    for (int i = 0; i < Count(); ++i) NachTauschen(GetAnmerkung(i)->HPOS, a, b);
}

bool AnmerkungenGleich(const TFahrplanAnmerkung& a, const TFahrplanAnmerkung& b) {
    // Unlike Equals, which treats any two records as equal, this compares every stored field.
    return a.Linie == b.Linie && a.VTAG == b.VTAG && a.HST == b.HST && a.ZEIT == b.ZEIT && a.FPOS == b.FPOS &&
           a.HPOS == b.HPOS && a.FNOTE == b.FNOTE && a.TEXT == b.TEXT && a.SPECTEXT == b.SPECTEXT;
}
