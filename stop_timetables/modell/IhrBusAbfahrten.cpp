/*
 * Holds the departures of one stop timetable in the regional format as a list of TIhrBusAbfahrt
 * records and brings them to their printed form. The build appends records, then Abschliessen runs
 * the rest. In the 0-o'clock format it first carries trips after 23.59 into the next morning and
 * builds the hints. In every case it then sorts by IhrBusAbfahrtenVergleich and merges footnotes.
 * ErsteStunde sets the 24-hour window that IstImZeitfenster and the counters test against. The
 * Kennung strings of records and list form the fingerprint.
 */
#include "stop_timetables/modell/IhrBusAbfahrten.h"

#include <algorithm>
#include <vector>

#include "foundation/text/TextHelfer.h"
#include "foundation/zeit/Uhrzeit.h"
#include "settings/module/HStPlanEinstellungen.h"
#include "stop_timetables/modell/AbZeitTabellen.h"
#include "stop_timetables/modell/HStPlanTexte.h"
#include "stop_timetables/modell/SpaetfahrtenKombinieren.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/fussnoten/KomplFussnoten.h"

// ---- TIhrBusAbfahrt ----

void TIhrBusAbfahrt::Clear() {
    Kennbuchstaben.Clear();
    // HerkunftVTag 0 marks a departure of its own day type. Only carried copies get a nonzero one,
    // and SchonDa relies on that.
    VTag = HerkunftVTag = 0;
    // -1 lies below every HHMM time, so Weiter0UhrHinweiseErstellen skips a record that was never
    // given a time.
    Zeit = -1;
    Fussnote = FussnoteFA = FussnoteFahrt = PlanFussnote = Fahrtflags = 0;
    AttrLinie.clear();
    AttrVMittel = 0;
}

std::string TIhrBusAbfahrt::Kennung() const {
    // The footnote block is left out entirely when all four footnotes are 0. Example: a plain
    // departure on day type 1 with two lettered codes and no low-floor flag gives "AB1", the time,
    // "0" and two letters.
    std::string k = "AB" + std::to_string(VTag) + ZahlMitNullen(Zeit, 4);
    if (Fussnote > 0 || FussnoteFA > 0 || FussnoteFahrt > 0 || PlanFussnote > 0)
        k += ZahlMitNullen(Fussnote, 4) + ZahlMitNullen(FussnoteFA, 4) + ZahlMitNullen(FussnoteFahrt, 4) +
             ZahlMitNullen(PlanFussnote, 4);
    k += (Fahrtflags & FahrtflagNiederflur) ? "1" : "0";
    for (int i = 0; i < Kennbuchstaben.Count(); ++i) {
        const std::int32_t code = Kennbuchstaben[i];
        // Codes outside 0..255 cannot become a char, so they print '?'. Since '?' is not a letter,
        // it appears as '_'.
        const char b = code >= 0 && code <= 255 ? AnzeigeBuchstabe(static_cast<char>(code)) : '?';
        const bool buchstabe = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
        k += buchstabe ? b : '_';
    }
    return k;
}

std::string TIhrBusAbfahrt::KennbuchstabenText() const {
    std::string t;
    for (int i = 0; i < Kennbuchstaben.Count(); ++i) {
        if (i > 0) t += ' ';
        t += std::to_string(Kennbuchstaben[i]);
    }
    return t;
}

int IhrBusAbfahrtenVergleich(const TIhrBusAbfahrt* a, const TIhrBusAbfahrt* b) {
    // A three-way compare giving -1, 0 or 1 for two values of the same type.
    auto v = [](auto x, auto y) { return x < y ? -1 : x > y ? 1 : 0; };
    if (int c = v(a->VTag, b->VTag)) return c;
    if (int c = v(a->Zeit, b->Zeit)) return c;
    if (int c = v(a->FussnoteFahrt, b->FussnoteFahrt)) return c;
    // Fewer code letters sort first. Only equal counts reach the text compare, which compares the
    // numbers digit by digit as text.
    if (int c = v(a->Kennbuchstaben.Count(), b->Kennbuchstaben.Count())) return c;
    if (int c = a->KennbuchstabenText().compare(b->KennbuchstabenText())) return c < 0 ? -1 : 1;
    if (int c = v(a->FussnoteFA, b->FussnoteFA)) return c;
    if (int c = v(a->Fussnote, b->Fussnote)) return c;
    if (int c = v(a->PlanFussnote, b->PlanFussnote)) return c;
    if (int c = v(a->Fahrtflags, b->Fahrtflags)) return c;
    if (int c = a->AttrLinie.compare(b->AttrLinie)) return c < 0 ? -1 : 1;
    return v(a->AttrVMittel, b->AttrVMittel);
}

// ---- TIhrBusAbfahrten ----

namespace {

bool GleicheBuchstaben(const TIhrBusAbfahrt& a, const TIhrBusAbfahrt& b) {
    if (a.Kennbuchstaben.Count() != b.Kennbuchstaben.Count()) return false;
    for (int i = 0; i < a.Kennbuchstaben.Count(); ++i)
        if (a.Kennbuchstaben[i] != b.Kennbuchstaben[i]) return false;
    return true;
}

// Equal but for the footnote slot Fussnote (and the origin).
bool GleichOhneFussnote(const TIhrBusAbfahrt& a, const TIhrBusAbfahrt& b) {
    // HerkunftVTag is left out so that a carried copy and an own departure can match.
    return a.Zeit == b.Zeit && a.VTag == b.VTag && GleicheBuchstaben(a, b) && a.Fahrtflags == b.Fahrtflags &&
           a.AttrLinie == b.AttrLinie && a.AttrVMittel == b.AttrVMittel && a.FussnoteFA == b.FussnoteFA &&
           a.FussnoteFahrt == b.FussnoteFahrt && a.PlanFussnote == b.PlanFussnote;
}

}  // namespace

void TIhrBusAbfahrten::Clear() {
    TMyList<TIhrBusAbfahrt>::Clear();
    // 3 is the start that ErsteStundeFur gives outside the 0-o'clock format when there is no night
    // bus.
    ErsteStunde = 3;
}

std::string TIhrBusAbfahrten::Kennung() const {
    std::string k = "TAB";
    for (const TIhrBusAbfahrt* a : *this) k += a->Kennung();
    return k;
}

int TIhrBusAbfahrten::ErsteStundeFur(const THStPlanEinstellungen& einstellungen, bool nachtBus) {
    if (nachtBus) return 24;
    return einstellungen.Mit0UhrBeginnen ? 0 : 3;
}

bool TIhrBusAbfahrten::IstImZeitfenster(int i) const {
    const std::int32_t zeit = Items(i)->Zeit;
    // With ErsteStunde 3 the window runs from 3.00 up to, but not including, 27.00. A night bus
    // with 24 covers times from 24.00 on.
    return zeit >= MinutenZuHHMM(ErsteStunde * 60) && zeit < MinutenZuHHMM(ErsteStunde * 60 + 1440);
}

int TIhrBusAbfahrten::AnzahlImZeitfenster() const {
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (IstImZeitfenster(i)) ++n;
    return n;
}

int TIhrBusAbfahrten::AnzahlImZeitfensterVTag(int verkehrstag) const {
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->VTag == verkehrstag && IstImZeitfenster(i)) ++n;
    return n;
}

void TIhrBusAbfahrten::AusserhalbEntfernen() {
    // Runs from the back so that deleting entry i leaves the indices still to be visited
    // unchanged.
    for (int i = Count() - 1; i >= 0; --i)
        if (!IstImZeitfenster(i)) FreeAndDelete(i);
}

void TIhrBusAbfahrten::Sortieren() {
    // Sorts a copy of the pointers and writes them back by SetItem. The stable sort keeps records
    // that compare equal in their appended order.
    std::vector<TIhrBusAbfahrt*> items(begin(), end());
    std::stable_sort(items.begin(), items.end(), [](const TIhrBusAbfahrt* a, const TIhrBusAbfahrt* b) {
        return IhrBusAbfahrtenVergleich(a, b) < 0;
    });
    for (int i = 0; i < Count(); ++i) SetItem(i, items[static_cast<std::size_t>(i)]);
}

// The list has the departure m carried to day type t already as one of its own, its footnote aside when it
// has none.
bool TIhrBusAbfahrten::SchonDa(const TIhrBusAbfahrt& m, int t, std::int32_t zeit) const {
    // A match must be an own departure on day type t at the carried time, with the same letters
    // and the same other three footnotes. Its Fussnote must be 0 or equal to m's, so an own 0.15
    // without a footnote blocks a carried 24.15.
    return std::any_of(begin(), end(), [&](const TIhrBusAbfahrt* e) {
        return e->VTag == t && e->Zeit == zeit && GleicheBuchstaben(*e, m) && e->FussnoteFA == m.FussnoteFA &&
               e->FussnoteFahrt == m.FussnoteFahrt && e->PlanFussnote == m.PlanFussnote &&
               e->HerkunftVTag == 0 && (e->Fussnote == 0 || e->Fussnote == m.Fussnote);
    });
}

// Adds the late departure m carried to day type t, at its time after midnight.
void TIhrBusAbfahrten::SpaetfahrtEintragen(const TIhrBusAbfahrt& m, int t, const TFussnoten& fussnoten) {
    // Example: 2515 becomes 115.
    const std::int32_t zeit = HHMMDifferenz(m.Zeit, 2400);
    if (SchonDa(m, t, zeit)) return;
    auto kopie = SpatfahrtKopie(m, t, fussnoten);
    // When SpatfahrtKopie yields nothing, no copy is added.
    if (!kopie) return;
    kopie->VTag = t;
    kopie->Zeit = zeit;
    // Records the source day type, which keeps the copy from counting as an own departure in later
    // SchonDa tests.
    kopie->HerkunftVTag = m.VTag;
    Add(std::move(kopie));
}

void TIhrBusAbfahrten::SpatfahrtenUbertragen(const THStPlanEinstellungen& einstellungen,
                                             const TFussnoten& fussnoten) {
    const int modus = einstellungen.SpatFahrtUbertragungsart;
    TIntegerList ziele;
    // Only records present before the loop are visited, so the appended copies, all timed below
    // 2400, are never carried a second time.
    const int anfang = Count();
    for (int i = 0; i < anfang; ++i) {
        const TIhrBusAbfahrt& m = *Items(i);
        if (m.Zeit <= 2399) continue;
        // Fills ziele with the target day types for m's day type under the chosen mode.
        FolgetagVerkehrstage(m.VTag, modus, ziele);
        for (int j = 0; j < ziele.Count(); ++j) SpaetfahrtEintragen(m, ziele[j], fussnoten);
    }
    Sortieren();
    // The callbacks give the combiner its selection (times up to 7.59), a departure's day type and
    // a twin test that ignores Fussnote and flags.
    SpaetfahrtenKombinieren(
        *this, modus, fussnoten, [](const TIhrBusAbfahrt& d) { return d.Zeit <= 799; },
        [](const TIhrBusAbfahrt& d) { return static_cast<int>(d.VTag); },
        [](const TIhrBusAbfahrt& a, const TIhrBusAbfahrt& b) {
            return a.VTag == b.VTag && a.Zeit == b.Zeit && GleicheBuchstaben(a, b) &&
                   a.FussnoteFahrt == b.FussnoteFahrt && a.FussnoteFA == b.FussnoteFA &&
                   a.PlanFussnote == b.PlanFussnote;
        });
}

bool TIhrBusAbfahrten::Weiter0UhrHinweiseErstellen(TWeiter0UhrHinweise& liste, int uebertragungsart) const {
    liste.Clear();
    int e[4] = {-1, -1, -1, -1};
    int frueheste[4] = {-1, -1, -1, -1};
    for (const TIhrBusAbfahrt* a : *this) {
        // Only day types 1 to 3 and times from 0.00 to 2.59 count. The arrays are indexed by day
        // type, and slot 0 stays unused.
        if (a->VTag < 1 || a->VTag > 3 || a->Zeit < 0 || a->Zeit >= 300) continue;
        if (frueheste[a->VTag] < 0 || a->Zeit < frueheste[a->VTag]) frueheste[a->VTag] = a->Zeit;
    }
    for (int t = 1; t <= 3; ++t)
        if (frueheste[t] >= 0) e[t] = HHMMZuMinuten(frueheste[t]) / 60;
    for (int v = 1; v <= 3; ++v) {
        std::string text = WeiterAmFolgetagText(uebertragungsart, v, e[1], e[2], e[3]);
        if (text.empty()) continue;
        auto h = std::make_unique<TWeiter0UhrHinweis>();
        h->VTag = v;
        // Hour 23 places each hint after the last hour row.
        h->Stunde = 23;
        h->Text = std::move(text);
        liste.Add(std::move(h));
    }
    return !liste.IsEmpty();
}

void TIhrBusAbfahrten::DoppelteEntfernen() {
    for (int a = Count() - 1; a >= 1; --a) {
        for (int n = a - 1; n >= 0; --n) {
            // Needs full equality, Fussnote included. The later record is deleted and the first
            // one kept.
            if (GleichOhneFussnote(*Items(a), *Items(n)) && Items(a)->Fussnote == Items(n)->Fussnote) {
                FreeAndDelete(a);
                break;
            }
        }
    }
}

void TIhrBusAbfahrten::FussnotenZusammenfassen(const TKomplFussnoten& komplFussnoten) {
    // Exact duplicates are removed first so they don't both enter the same footnote group.
    DoppelteEntfernen();
    bool geaendert = false;
    for (int a = Count() - 1; a >= 1; --a) {
        // At most four rounds per record. Each round gathers the twins again, since the previous
        // round may have changed their footnotes.
        for (int runde = 0; runde < 4; ++runde) {
            TIhrBusAbfahrt& x = *Items(a);
            if (x.Fussnote == 0) break;
            std::vector<std::int32_t*> werte{&x.Fussnote};
            for (int n = 0; n < a; ++n)
                if (GleichOhneFussnote(x, *Items(n))) werte.push_back(&Items(n)->Fussnote);
            // KomplFussnotenAnwenden receives pointers into the records, so it can rewrite
            // Fussnote in x and in every earlier twin in place. A false return ends the rounds.
            if (!KomplFussnotenAnwenden(komplFussnoten, werte)) break;
            geaendert = true;
        }
    }
    // Twins that now carry the same combined footnote have become duplicates.
    if (geaendert) DoppelteEntfernen();
}

void TIhrBusAbfahrten::Abschliessen(const THStPlanEinstellungen& einstellungen, bool nachtBus,
                                    TWeiter0UhrHinweise& hinweise, const TFussnoten& fussnoten,
                                    const TKomplFussnoten& komplFussnoten) {
    if (einstellungen.Mit0UhrBeginnen && !nachtBus) {
        SpatfahrtenUbertragen(einstellungen, fussnoten);
        // The hints are built after the carry-over, so copies moved below 3.00 count toward the
        // earliest hour.
        Weiter0UhrHinweiseErstellen(hinweise, einstellungen.SpatFahrtUbertragungsart);
    }
    Sortieren();
    // The merge compares each record only with the records before it, so it works on the sorted
    // order.
    FussnotenZusammenfassen(komplFussnoten);
}
