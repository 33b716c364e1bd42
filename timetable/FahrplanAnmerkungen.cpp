/*
 * Timetable notes keyed by line, traffic day, stop, time and trip and stop positions. The plain
 * columns go through the Felder list, while the line key Linie is joined from the LINIE and RI
 * columns on read and split again on write. AnmerkungsText walks the rows in table order and
 * returns the first matching row's TEXT, or its SPECTEXT when TEXT is empty.
 */
#include "timetable/FahrplanAnmerkungen.h"

#include <algorithm>

#include "timetable/LinienName.h"

// Linie is not in this list because it spans two columns; Assign, ReadFields and WriteFields
// handle it on their own.
const std::array<TQDSFeld<TFahrplanAnmerkung>, 8> TFahrplanAnmerkung::Felder = {{
    {"VTAG", &TFahrplanAnmerkung::VTAG},
    {"HST", &TFahrplanAnmerkung::HST},
    {"ZEIT", &TFahrplanAnmerkung::ZEIT},
    {"FPOS", &TFahrplanAnmerkung::FPOS},
    {"HPOS", &TFahrplanAnmerkung::HPOS},
    {"FNOTE", &TFahrplanAnmerkung::FNOTE},
    {"TEXT", &TFahrplanAnmerkung::TEXT},
    {"SPECTEXT", &TFahrplanAnmerkung::SPECTEXT},
}};

TFahrplanAnmerkung::TFahrplanAnmerkung(std::int32_t tag, TQDSTabelle* tabelle)
    : TQDSExemplarRec(tag, tabelle) {
    Clear();
}

void TFahrplanAnmerkung::Clear() {
    Linie.clear();
    VTAG = 0;
    HST = 0;
    // -1, not 0, is the wildcard that Passt uses for ZEIT, so a note can be bound to the time 0.
    ZEIT = -1;
    FPOS = 0;
    HPOS = 0;
    FNOTE = 0;
    TEXT.clear();
    SPECTEXT.clear();
}

void TFahrplanAnmerkung::Assign(const TQDSRec& quelle) {
    const auto* q = dynamic_cast<const TFahrplanAnmerkung*>(&quelle);
    if (!q) ZuweisungsFehler(quelle);
    Linie = q->Linie;
    QDSFelderKopieren<TFahrplanAnmerkung>(*this, *q, Felder);
}

void TFahrplanAnmerkung::ReadFields(const TMyStringList& werte, const TMyStringList& kopf) {
    Clear();
    QDSFelderLesen<TFahrplanAnmerkung>(*this, Felder, werte, kopf);
    std::string linie;
    std::string richtung;
    const int n = std::min(werte.Count(), kopf.Count());
    for (int i = 0; i < n; ++i) {
        if (kopf[i] == "LINIE") linie = werte[i];
        if (kopf[i] == "RI") richtung = werte[i];
    }
    // LINIE "12" with RI "H" gives "12H"; without an RI column the key is the bare line.
    Linie = linie + richtung;
}

void TFahrplanAnmerkung::WriteFields(TMyStringList& werte, const TMyStringList& kopf) const {
    QDSFelderSchreiben<TFahrplanAnmerkung>(*this, Felder, werte, kopf);
    // The direction letter is exactly what LinieOhneRichtung takes off, so the key reads back unchanged.
    const std::string ohne = LinieOhneRichtung(Linie);
    const std::string richtung = Linie.substr(ohne.size());
    // These writes come after the field helper, so they set the LINIE and RI fields; both counts
    // are checked, so a short value list is not indexed past its end.
    for (int i = 0; i < kopf.Count() && i < werte.Count(); ++i) {
        if (kopf[i] == "LINIE") werte[i] = ohne;
        if (kopf[i] == "RI") werte[i] = richtung;
    }
}

bool TFahrplanAnmerkung::Passt(const std::string& linie, int verkehrstag, std::int32_t fussnote,
                               std::int32_t hstPos, std::int32_t fahrtPos, std::int32_t zeit,
                               std::int32_t hst) const {
    if (Linie != linie) return false;
    // VTAG 0 matches only traffic days 1 to 6: VTAG 0 with traffic day 7 fails, while VTAG 7 with
    // day 7 matches.
    const bool tagPasst = VTAG == 0 ? (verkehrstag >= 1 && verkehrstag <= 6) : VTAG == verkehrstag;
    // Every other key field set to 0 matches any value, so a row with only its line and VTAG set
    // applies to all stops and trips of that line.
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
    // The first matching row wins, so row order decides between a general note and a more specific
    // one.
    for (int i = 0; i < Count(); ++i) {
        const TFahrplanAnmerkung* a = GetAnmerkung(i);
        if (!a || !a->Passt(linie, verkehrstag, fussnote, hstPos, fahrtPos, zeit, hst)) continue;
        return a->TEXT.empty() ? a->SPECTEXT : a->TEXT;
    }
    // An empty string when no row matches.
    return {};
}
