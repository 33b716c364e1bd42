/*
 * Turns free-text date lists such as "1.5.-3.6.2024, 10.7." into a sorted list of day numbers. The
 * text is normalised first: phrases, month names and spaces become punctuation. It is then split
 * at commas, and each part is split into range bounds and parsed into day, month and year. The
 * resulting TManuellTage entries take their missing month and year from the entries after them,
 * are checked, and have their ranges expanded into single days. Only then is each day number
 * inserted into TDateList in sorted order. TManuellTage also offers the reverse steps: merging
 * runs of days into ranges and dropping repeated month and year.
 */
#include "timetable/kalender/DatumsListe.h"

#include "foundation/text/Zeichenklassen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/Fehler.h"
#include "foundation/text/Namenstabellen.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Datum.h"

namespace {

// German month names: the short names of the German locale (March is "Mrz" there).
constexpr const char* kMonatKurz[12] = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun",
                                        "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
// The abbreviations people actually write.
constexpr const char* kMonatAbkuerzung[12] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                              "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};

// Leap year used for a day check without year, so that 29.2. passes.
constexpr int kSchaltjahr = 2004;

// A whole number in the given range.
bool ZahlImBereich(const std::string& text, int min, int max, int& zahl) {
    // The result goes into a local first, so zahl is left unchanged when the text is unreadable or
    // out of range.
    int wert = 0;
    if (!GanzeZahlLesen(text, wert) || wert < min || wert > max) return false;
    zahl = wert;
    return true;
}

// EConvertError is the error AusdruckLesen catches for each comma part and re-throws with that
// part's text in front.
[[noreturn]] void AusdruckFehler(const std::string& text, const char* grund) {
    throw EConvertError("Der Ausdruck '" + text + "' " + grund);
}

// Called only after MonatJahrErgaenzen, so month and year have been filled in from later entries
// by then.
bool IstGueltigerTag(const TManuellTag& t) {
    return t.Tag >= 1 && t.Tag <= TageImMonat(t.Monat, t.Jahr);
}

std::unique_ptr<TManuellTag> Einzeltag(TDateTime datum) {
    auto tag = std::make_unique<TManuellTag>();
    tag->DatumSetzen(datum);
    return tag;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Routines

std::string DatumslisteNormalisieren(const std::string& text) {
    // Only the first bracketed part is removed, e.g. "1.5.-3.5. (Mo-Fr)" loses "(Mo-Fr)". An
    // opening bracket without a closing one is kept.
    std::string s = Getrimmt(text);
    const std::size_t auf = s.find('(');
    if (auf != std::string::npos) {
        const std::size_t zu = s.find(')', auf + 1);
        if (zu != std::string::npos) s = Getrimmt(s.erase(auf, zu - auf + 1));
    }

    // Order matters: each longer phrase is listed before its shorter forms. So "Tag vom " is
    // consumed whole instead of " vom " or "vom " leaving "Tag " behind. "/" and "+" become list
    // commas.
    static const std::pair<const char*, const char*> kWoerter[] = {
        {"Tag vom ", ""}, {"Tag bis ", "-"}, {" vom ", ""}, {"vom ", ""}, {" bis ", "-"},
        {"bis ", "-"},    {" und ", ","},    {"/", ","},    {"+", ","},
    };
    for (const auto& [suche, ersatz] : kWoerter) s = TextErsetzenOhneGrossKlein(s, suche, ersatz);

    // Each month name becomes its number with a dot. The spaces are part of the searched text, so
    // "3. Okt. 2024" turns into "3.10.2024".
    for (int n = 1; n <= 12; ++n) {
        const std::string nummer = std::to_string(n) + ".";
        const std::string lang(MonatsnamenLang[static_cast<std::size_t>(n - 1)]);
        const std::string kurz = kMonatKurz[n - 1];
        for (const std::string& suche : {" " + lang + " ", " " + lang, " " + kurz + ". ", " " + kurz + "."})
            s = TextErsetzenOhneGrossKlein(s, suche, nummer);
    }
    // Handles March written with an umlaut, which the short name "Mrz" above does not match.
    s = TextErsetzenOhneGrossKlein(s, " Mär. ", "3.");
    s = TextErsetzenOhneGrossKlein(s, " Mär.", "3.");
    // These are the abbreviations without a dot, handled after the dotted forms are gone, e.g. "5.
    // Jan 24" becomes "5.1.24".
    for (int n = 1; n <= 12; ++n) {
        const std::string nummer = std::to_string(n) + ".";
        const std::string name = kMonatAbkuerzung[n - 1];
        s = TextErsetzenOhneGrossKlein(s, " " + name + " ", nummer);
        s = TextErsetzenOhneGrossKlein(s, " " + name, nummer);
    }

    // A lone "ab <date>" is a range open at its end.
    const std::string gross = AsciiGrossText(s);
    // The length limits keep this to a single date. "ab 1.10.2024" has 12 characters and becomes
    // "1.10.2024-", while a longer text starting with "ab" is left as it is.
    if (gross.starts_with("AB ") && s.size() <= 13)
        s = s.substr(3) + "-";
    else if (gross.starts_with("TAG AB ") && s.size() <= 17)
        s = s.substr(7) + "-";

    // Spaces are removed only now, after every replacement that matches on them.
    std::erase(s, ' ');
    return s;
}

void BereichsausdruckZerlegen(const std::string& ausdruck, std::string& von, std::string& bis) {
    // Only the first dash counts. "-3.6." has an open start, "1.5.-" has an open end, and a text
    // without a dash returns equal bounds, meaning a single day.
    const std::size_t strich = ausdruck.find('-');
    if (strich == std::string::npos) {
        von = ausdruck;
        bis = ausdruck;
    } else if (strich == 0) {
        von.clear();
        bis = ausdruck.substr(1);
    } else if (strich == ausdruck.size() - 1) {
        von = ausdruck.substr(0, strich);
        bis.clear();
    } else {
        von = ausdruck.substr(0, strich);
        bis = ausdruck.substr(strich + 1);
    }
}

void DatumsausdruckZerlegen(const std::string& text, int& tag, int& monat, int& jahr) {
    // Positions 2 and 3 of the text are the indexes 1 and 2.
    std::size_t punkt = text.find('.');
    // find gives npos or a later index when the day's dot is not at index 1 or 2, so "123.4."
    // fails here.
    if (punkt != 1 && punkt != 2) AusdruckFehler(text, "enthält keine Tagesangabe.");
    int t = 0;
    if (!ZahlImBereich(text.substr(0, punkt), 1, 31, t)) AusdruckFehler(text, "enthält eine ungültige Tagesangabe.");
    std::string rest = text.substr(punkt + 1);

    int m = 0;
    int j = 0;
    punkt = rest.find('.');
    // Without a second dot at index 1 or 2, the part holds a day only. Month and year stay 0 and
    // are taken from later parts by MonatJahrErgaenzen.
    if (punkt == 1 || punkt == 2) {
        if (!ZahlImBereich(rest.substr(0, punkt), 1, 12, m))
            AusdruckFehler(text, "enthält eine Monatsangabe, die aber ungültig ist.");
        rest.erase(0, punkt + 1);
        if (!rest.empty()) {
            // Two-digit years 0..49 become 2000..2049 and 50..99 become 1950..1999, so "24" gives
            // 2024. Four-digit years 1900..2100 are kept as they are.
            if (!GanzeZahlLesen(rest, j) || !((j >= 0 && j <= 99) || (j >= 1900 && j <= 2100)))
                AusdruckFehler(text, "enthält eine Jahresangabe, die aber ungültig ist.");
            if (j <= 49)
                j += 2000;
            else if (j <= 99)
                j += 1900;
        }
        // Without a year, the leap year is used so that 29.2. passes here. The date is checked
        // again in AusdruckLesen once the real year is known.
        if (t > TageImMonat(m, j != 0 ? j : kSchaltjahr))
            AusdruckFehler(text, "enthält ein ungültiges Datum (Tagesanzahl im Monat überschritten).");
    }
    tag = t;
    monat = m;
    jahr = j;
}

// ---------------------------------------------------------------------------------------------------------
// TManuellTag

TDateTime TManuellTag::AlsDatum() const { return DatumKodieren(Jahr, Monat, Tag); }

void TManuellTag::DatumSetzen(TDateTime datum) { DatumZerlegen(datum, Jahr, Monat, Tag); }

// ---------------------------------------------------------------------------------------------------------
// TManuellTage

int TManuellTage::Add(int art, int tag, int jahr, int monat) {
    auto eintrag = std::make_unique<TManuellTag>();
    eintrag->Art = art;
    eintrag->Tag = tag;
    eintrag->Jahr = jahr;
    eintrag->Monat = monat;
    return Add(std::move(eintrag));
}

// Walks backwards so each entry without month or year takes those of the nearest later entry that
// has them. For example, "1.,2.,3.5.2024" gives three days in May 2024.
void TManuellTage::MonatJahrErgaenzen() {
    int monat = 0;
    int jahr = 0;
    for (int i = Count() - 1; i >= 0; --i) {
        TManuellTag* t = Items(i);
        if (t->Monat != 0)
            monat = t->Monat;
        else
            t->Monat = monat;
        if (t->Jahr != 0)
            jahr = t->Jahr;
        else
            t->Jahr = jahr;
    }
}

// Inverse of MonatJahrErgaenzen: an entry drops the month and year that the next entry repeats, so
// 1.5.2024,2.5.2024 becomes "1.,2.5.2024". The last entry is never changed, so it always keeps
// both.
void TManuellTage::MonatJahrKuerzen() {
    for (int i = 0; i + 1 < Count(); ++i) {
        TManuellTag* t = Items(i);
        const TManuellTag* naechster = Items(i + 1);
        const bool gleichesJahr = t->Jahr == naechster->Jahr;
        const bool gleicherMonat = gleichesJahr && t->Monat == naechster->Monat;
        if (i > 0 && t->Art == TManuellTag::kBereichsende) {
            // A range end keeps what its start still shows, so the range reads "1.5.-3.6.".
            const TManuellTag* vorheriger = Items(i - 1);
            if (gleicherMonat) {
                if (vorheriger->Jahr == 0) t->Jahr = 0;
                if (vorheriger->Monat == 0) t->Monat = 0;
            } else if (gleichesJahr && vorheriger->Jahr == 0) {
                t->Jahr = 0;
            }
        } else if (gleicherMonat) {
            t->Monat = 0;
            t->Jahr = 0;
        } else if (gleichesJahr) {
            t->Jahr = 0;
        }
    }
}

// erstesDatum closes a range left open at the front, and letztesDatum one left open at the end. A
// value of 0 leaves such a bound as a single day.
void TManuellTage::BereicheAufloesen(TDateTime erstesDatum, TDateTime letztesDatum) {
    // A leading range end becomes a single day, and the days from erstesDatum up to the day before
    // it are inserted in front, in order.
    if (Count() > 0 && First()->Art == TManuellTag::kBereichsende && erstesDatum > 0) {
        TManuellTag* ende = First();
        ende->Art = TManuellTag::kEinzeltag;
        const TDateTime bis = ende->AlsDatum();
        int pos = 0;
        for (TDateTime d = std::trunc(erstesDatum); d < bis; d += 1) Insert(pos++, Einzeltag(d));
    }

    int i = 0;
    while (i + 1 < Count()) {
        TManuellTag* anfang = Items(i);
        TManuellTag* ende = Items(i + 1);
        if (anfang->Art != TManuellTag::kBereichsanfang || ende->Art != TManuellTag::kBereichsende) {
            ++i;
            continue;
        }
        anfang->Art = TManuellTag::kEinzeltag;
        ende->Art = TManuellTag::kEinzeltag;
        const TDateTime bis = ende->AlsDatum();
        int pos = i + 1;
        // Days strictly between the bounds are inserted after the start: 1.5.-4.5. adds 2.5. and
        // 3.5., and the end then sits at pos.
        for (TDateTime d = anfang->AlsDatum() + 1; d < bis; d += 1) Insert(pos++, Einzeltag(d));
        i = pos + 1;  // behind the range end
    }

    // A trailing open start gets every day up to and including letztesDatum.
    if (Count() > 0 && Last()->Art == TManuellTag::kBereichsanfang && letztesDatum > 0) {
        TManuellTag* anfang = Last();
        anfang->Art = TManuellTag::kEinzeltag;
        const TDateTime bis = std::trunc(letztesDatum);
        for (TDateTime d = anfang->AlsDatum() + 1; d <= bis; d += 1) Add(Einzeltag(d));
    }
}

// Returns the index of the last entry in the run of consecutive days starting at p. It is p itself
// when the next entry is not the following day.
int TManuellTage::FolgeEnde(int p) const {
    int e = p;
    while (e + 1 < Count() && Items(e + 1)->AlsDatum() == Items(e)->AlsDatum() + 1) ++e;
    return e;
}

// Only runs of three or more days become ranges: 1.,2.,3.5. becomes 1.5.-3.5. with 2.5. deleted,
// while two consecutive days stay single. The loop test makes sure at least two entries follow i.
void TManuellTage::BereicheBilden() {
    int i = 0;
    while (i < Count() - 2) {
        const int e = FolgeEnde(i);
        if (e > i + 1) {
            Items(i)->Art = TManuellTag::kBereichsanfang;
            Items(e)->Art = TManuellTag::kBereichsende;
            for (int k = e - 1; k > i; --k) FreeAndDelete(k);
            i += 2;  // behind the range end
        } else {
            ++i;
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// TDateList

int TageszahlVergleichen(std::int32_t a, std::int32_t b) { return GanzzahlVergleich(a, b); }

// Keeps the whole-day part of the date. Values outside int32 throw instead of overflowing the
// cast, and NaN fails the range test too, since every comparison with NaN is false.
std::int32_t TDateList::Tageszahl(TDateTime datum) {
    const double ganz = std::trunc(datum);
    if (!(ganz >= std::numeric_limits<std::int32_t>::min() && ganz <= std::numeric_limits<std::int32_t>::max()))
        throw EConvertError("Ungültiges Argument für Datumskodierung");
    return static_cast<std::int32_t>(ganz);
}

int TDateList::Add(TDateTime datum) { return BinInsert(Tageszahl(datum), TageszahlVergleichen); }

// Unlike Tageszahl, an out-of-range date here gives -1 (not found) rather than an exception.
int TDateList::IndexOf(TDateTime datum) const {
    const double ganz = std::trunc(datum);
    if (!(ganz >= std::numeric_limits<std::int32_t>::min() && ganz <= std::numeric_limits<std::int32_t>::max()))
        return -1;
    return BinIndexOf(static_cast<std::int32_t>(ganz), TageszahlVergleichen);
}

// Every error is thrown before the first BinInsert, so after a failure the list stays empty.
void TDateList::AusdruckLesen(const std::string& ausdruck) {
    Clear();
    TMyStringList teile;
    teile.SetCommaText(DatumslisteNormalisieren(ausdruck));

    TManuellTage tage;
    for (const std::string& teil : teile) {
        try {
            std::string von;
            std::string bis;
            BereichsausdruckZerlegen(teil, von, bis);
            int tag = 0, monat = 0, jahr = 0;
            // The test von != bis matters because a part without a dash returns equal bounds, and
            // that case is read as one day further below.
            if (!von.empty() && !bis.empty() && von != bis) {
                DatumsausdruckZerlegen(von, tag, monat, jahr);
                tage.Add(TManuellTag::kBereichsanfang, tag, jahr, monat);
                DatumsausdruckZerlegen(bis, tag, monat, jahr);
                tage.Add(TManuellTag::kBereichsende, tag, jahr, monat);
            } else if (von.empty() && !bis.empty()) {
                DatumsausdruckZerlegen(bis, tag, monat, jahr);
                tage.Add(TManuellTag::kBereichsende, tag, jahr, monat);
            } else if (!von.empty() && bis.empty()) {
                DatumsausdruckZerlegen(von, tag, monat, jahr);
                tage.Add(TManuellTag::kBereichsanfang, tag, jahr, monat);
            } else {
                DatumsausdruckZerlegen(von, tag, monat, jahr);
                tage.Add(TManuellTag::kEinzeltag, tag, jahr, monat);
            }
        } catch (const EConvertError& e) {
            throw EConvertError("Fehler beim Dekodieren des Ausdrucks '" + teil + "':\r\r" + e.Message);
        }
    }

    if (tage.Count() == 0)
        throw EConvertError("In dem Ausdruck \"" + ausdruck + "\" wurden keine gültigen Tage erkannt.");
    // The last entry must carry month and year because gaps are filled from later entries only;
    // "1.,2." would have nothing to fill from.
    if (tage.Last()->Monat == 0 || tage.Last()->Jahr == 0)
        throw EConvertError("Der letzte Ausdruck in \"" + ausdruck + "\" enthält keinen Monat und Jahr.");

    tage.MonatJahrErgaenzen();
    // Checked before the ranges are expanded: the days filled in between are valid by construction, and
    // an invalid range bound gets this message rather than the date encoder's.
    for (const TManuellTag* t : tage)
        if (!IstGueltigerTag(*t))
            throw EConvertError("Fehler in Datumsangabe '" + std::to_string(t->Tag) + "." +
                                std::to_string(t->Monat) + "." + std::to_string(t->Jahr) +
                                "':\r\rTagesanzahl im Monat überschritten.");
    // With 0 and 0, open ranges are not closed, so a lone start or end contributes just its own
    // day.
    tage.BereicheAufloesen(0, 0);

    // All day numbers are collected first, so a conversion error in Tageszahl throws before the
    // list is changed.
    TIntegerList tageszahlen;
    tageszahlen.SetCapacity(tage.Count());
    for (const TManuellTag* t : tage) tageszahlen.Add(Tageszahl(t->AlsDatum()));
    for (const std::int32_t zahl : tageszahlen) BinInsert(zahl, TageszahlVergleichen);
}
