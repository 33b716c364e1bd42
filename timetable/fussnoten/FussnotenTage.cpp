/*
 * Decides on which days a footnote lets its trip run, either directly from one footnote and one
 * day's special-day values, or from a byte table built per footnote over the calendar's date
 * range. Both paths go through NichtGelistet and Entscheiden, so the table holds what the direct
 * question answers. Aufbauen first sets the range, then points each day at its calendar line's
 * special-day values, then builds entries sorted by FN. Gilt and AbschnittGilt binary-search an
 * entry and read one byte; outside the range they evaluate without special days.
 */
#include "timetable/fussnoten/FussnotenTage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/kalender/QuoradaKalender.h"

namespace {

// Packs three 2-bit results into one byte, at shifts 0, 2 and 4. With enum values 1, 1 and 2, for
// example, the byte is 1 + 4 + 32 = 37.
std::uint8_t Kodieren(TTagesErgebnis gesamt, TTagesErgebnis abschnitt1, TTagesErgebnis abschnitt2) {
    return static_cast<std::uint8_t>(static_cast<int>(gesamt) | static_cast<int>(abschnitt1) << 2 |
                                     static_cast<int>(abschnitt2) << 4);
}

// This reverses Kodieren: a shift of 0, 2 or 4 selects the whole answer, section 1 or section 2.
// For example, (37 >> 4) & 3 gives 2.
TTagesErgebnis Dekodieren(int wert, int verschiebung) {
    return static_cast<TTagesErgebnis>((wert >> verschiebung) & 3);
}

// Guards the conversion to a whole day number. NaN, an infinite value, or a date whose integer
// part lies outside the int32 range counts as uncovered and as not listed.
bool ImDatumsbereich(TDateTime datum) {
    return std::isfinite(datum) && std::trunc(datum) >= std::numeric_limits<std::int32_t>::min() &&
           std::trunc(datum) <= std::numeric_limits<std::int32_t>::max();
}

// Not in the footnote's day list (a day-list footnote without a read list lists no day).
bool NichtGelistet(bool istDatumsliste, const TDateList* liste, TDateTime datum) {
    if (!istDatumsliste) return false;
    // A date outside the day-number range is never in the list, so a day-list footnote answers
    // Nein for it.
    return !liste || !ImDatumsbereich(datum) || !liste->Contains(datum);
}

// The decision itself, the one rule both the direct question and the day table follow: the day list
// first; then, in the planner's order, the second section counts only when the first holds.
TTagesErgebnis Entscheiden(bool nichtGelistet, TTagesErgebnis abschnitt1, TTagesErgebnis abschnitt2) {
    if (nichtGelistet) return TTagesErgebnis::Nein;
    // If section 1 gives Nein or Offen, that value is returned as it is. Only when section 1 gives
    // Ja does section 2's value become the answer, so Ja needs Ja from both.
    return abschnitt1 == TTagesErgebnis::Ja ? abschnitt2 : abschnitt1;
}

}  // namespace

TTagesErgebnis FussnotenAbschnittGiltAmTag(const TFussnote& fussnote, int abschnitt,
                                           const TSondertagesatz& werte) {
    // A section number other than 1 or 2 has no tokens, so it yields Ja, just as an empty
    // expression does.
    const TIntegerList* tokens = abschnitt == 1 ? &fussnote.ST1 : abschnitt == 2 ? &fussnote.ST2 : nullptr;
    if (!tokens || tokens->IsEmpty()) return TTagesErgebnis::Ja;
    return TBetriebstageFormel(*tokens, abschnitt == 1 ? fussnote.Negation1 : fussnote.Negation2)
        .Auswerten(werte);
}

TTagesErgebnis FussnoteGiltAmTag(const TFussnote& fussnote, TDateTime datum, const TSondertagesatz& werte) {
    return Entscheiden(NichtGelistet(fussnote.IstDatumsliste(), fussnote.Datumsliste(), datum),
                       FussnotenAbschnittGiltAmTag(fussnote, 1, werte),
                       FussnotenAbschnittGiltAmTag(fussnote, 2, werte));
}

void TFussnotenTage::Leeren() {
    FAufgebaut = false;
    FEintraege.clear();
    FErsterTag = 0;
    FAnzahlTage = 0;
}

void TFussnotenTage::TageBereichSetzen(const TKalenderTagesListe& kalender) {
    // The range starts empty (erster > letzter). If no line has a usable date, FErsterTag and
    // FAnzahlTage keep the values Leeren gave them, and the count stays 0.
    std::int32_t erster = std::numeric_limits<std::int32_t>::max();
    std::int32_t letzter = std::numeric_limits<std::int32_t>::min();
    for (const TKalenderzeilendaten* zeile : kalender) {
        if (!zeile || !ImDatumsbereich(zeile->Datum)) continue;
        const std::int32_t tag = TDateList::Tageszahl(zeile->Datum);
        erster = std::min(erster, tag);
        letzter = std::max(letzter, tag);
    }
    if (erster <= letzter) {
        FErsterTag = erster;
        // The 64-bit subtraction cannot overflow at extreme day numbers. The count is capped at
        // MaxTage, 1464, so days after that cap are not covered.
        FAnzahlTage = static_cast<int>(std::min<std::int64_t>(std::int64_t{letzter} - erster + 1, MaxTage));
    }
}

std::vector<const TSondertagesatz*> TFussnotenTage::SondertageJeTag(const TKalenderTagesListe& kalender,
                                                                    const TSondertagesatz& keine) const {
    // Every covered day starts by pointing at keine, so a date without a calendar line is
    // evaluated with no special day defined. The pointers refer into kalender and into Aufbauen's
    // local keine, so they are used only during Aufbauen.
    std::vector<const TSondertagesatz*> werte(static_cast<std::size_t>(FAnzahlTage), &keine);
    for (const TKalenderzeilendaten* zeile : kalender) {
        if (!zeile || !ImDatumsbereich(zeile->Datum)) continue;
        const std::int64_t i = std::int64_t{TDateList::Tageszahl(zeile->Datum)} - FErsterTag;
        // A date given twice: the first line counts, as a lookup of the date finds it first.
        if (i >= 0 && i < FAnzahlTage && werte[static_cast<std::size_t>(i)] == &keine)
            werte[static_cast<std::size_t>(i)] = &zeile->Sondertage;
    }
    return werte;
}

TFussnotenTage::TEintrag TFussnotenTage::EintragBilden(
    const TFussnote& f, const std::vector<const TSondertagesatz*>& werte) const {
    TEintrag eintrag;
    eintrag.FN = f.FN;
    eintrag.IstDatumsliste = f.IstDatumsliste();
    eintrag.HatListe = f.Datumsliste() != nullptr;
    // The day list is copied so the entry no longer refers to the footnote table after Aufbauen.
    if (eintrag.HatListe) eintrag.Liste.Assign(*f.Datumsliste());
    if (!f.ST1.IsEmpty()) eintrag.Formel1 = TBetriebstageFormel(f.ST1, f.Negation1);
    if (!f.ST2.IsEmpty()) eintrag.Formel2 = TBetriebstageFormel(f.ST2, f.Negation2);
    // With neither a day list nor an expression, Tage stays empty. TagesWert then gives -1, and
    // Gilt decides on its evaluation path.
    if (!eintrag.IstDatumsliste && f.ST1.IsEmpty() && f.ST2.IsEmpty()) return eintrag;
    eintrag.Tage.resize(static_cast<std::size_t>(FAnzahlTage));
    for (int t = 0; t < FAnzahlTage; ++t) {
        const TSondertagesatz& tageswerte = *werte[static_cast<std::size_t>(t)];
        const TTagesErgebnis w1 = eintrag.Formel1.Auswerten(tageswerte);
        const TTagesErgebnis w2 = eintrag.Formel2.Auswerten(tageswerte);
        const bool nichtGelistet =
            NichtGelistet(eintrag.IstDatumsliste, eintrag.HatListe ? &eintrag.Liste : nullptr,
                          static_cast<TDateTime>(FErsterTag) + t);
        // The byte stores the combined answer together with both section values, so AbschnittGilt
        // reads its section from the same byte.
        eintrag.Tage[static_cast<std::size_t>(t)] = Kodieren(Entscheiden(nichtGelistet, w1, w2), w1, w2);
    }
    return eintrag;
}

void TFussnotenTage::Aufbauen(const TFussnoten& fussnoten, const TKalenderTagesListe& kalender) {
    Leeren();
    // The flag is set before building, so Gilt answers instead of giving Offen even when the
    // calendar or the table is empty.
    FAufgebaut = true;

    // The covered days and, for each, the special-day values of its calendar line.
    TageBereichSetzen(kalender);
    const TSondertagesatz keine;
    const std::vector<const TSondertagesatz*> werte = SondertageJeTag(kalender, keine);

    // One entry per footnote number: the footnote a lookup by number finds.
    for (int i = 0; i < fussnoten.Count(); ++i) {
        const TFussnote* f = fussnoten.GetFussnote(i);
        // Only the footnote that FindFussnote returns for its number gets an entry. Duplicate
        // numbers therefore give one entry, the one a lookup by number finds.
        if (f && fussnoten.FindFussnote(f->FN) == f) FEintraege.push_back(EintragBilden(*f, werte));
    }
    // Eintrag's lower_bound depends on this ascending order by FN.
    std::sort(FEintraege.begin(), FEintraege.end(),
              [](const TEintrag& a, const TEintrag& b) { return a.FN < b.FN; });
}

const TFussnotenTage::TEintrag* TFussnotenTage::Eintrag(std::int32_t fn) const {
    const auto it = std::lower_bound(FEintraege.begin(), FEintraege.end(), fn,
                                     [](const TEintrag& e, std::int32_t k) { return e.FN < k; });
    // lower_bound returns the first entry whose FN is not below fn; it counts as a hit only when
    // that FN is equal.
    return (it != FEintraege.end() && it->FN == fn) ? &*it : nullptr;
}

int TFussnotenTage::TagesWert(const TEintrag& eintrag, TDateTime datum) const {
    if (eintrag.Tage.empty() || !ImDatumsbereich(datum)) return -1;
    const std::int64_t i = std::int64_t{TDateList::Tageszahl(datum)} - FErsterTag;
    if (i < 0 || i >= FAnzahlTage) return -1;
    return eintrag.Tage[static_cast<std::size_t>(i)];
}

TTagesErgebnis TFussnotenTage::Gilt(std::int32_t fn, TDateTime datum) const {
    // Before Aufbauen and after Leeren nothing has been decided, so the caller decides the full
    // way.
    if (!FAufgebaut) return TTagesErgebnis::Offen;
    const TEintrag* e = Eintrag(fn);
    // A number without an entry behaves as the default footnote, which lets the trip run.
    if (!e) return TTagesErgebnis::Ja;
    const int wert = TagesWert(*e, datum);
    if (wert >= 0) return Dekodieren(wert, 0);
    // Not covered: no special day is known, so only the day list and expressions without special days
    // can decide.
    const TSondertagesatz keine;
    return Entscheiden(NichtGelistet(e->IstDatumsliste, e->HatListe ? &e->Liste : nullptr, datum),
                       e->Formel1.Auswerten(keine), e->Formel2.Auswerten(keine));
}

TTagesErgebnis TFussnotenTage::AbschnittGilt(std::int32_t fn, int abschnitt, TDateTime datum) const {
    if (!FAufgebaut) return TTagesErgebnis::Offen;
    if (abschnitt != 1 && abschnitt != 2) return TTagesErgebnis::Ja;
    const TEintrag* e = Eintrag(fn);
    if (!e) return TTagesErgebnis::Ja;
    const int wert = TagesWert(*e, datum);
    // Section 1 sits at shift 2 and section 2 at shift 4. Outside the range, the section's
    // expression is evaluated without special days and without the day list.
    if (wert >= 0) return Dekodieren(wert, abschnitt == 1 ? 2 : 4);
    return (abschnitt == 1 ? e->Formel1 : e->Formel2).Auswerten(TSondertagesatz());
}
