/*
 * Models the departures of a stop timetable: minutes in hour rows, hour rows in one table per day
 * type, and three tables in TAbZeitTabellen. Each level's Kennung is a prefix followed by the
 * Kennung of each child, which gives one fingerprint text for the whole timetable. Rows can sort
 * their entries, drop duplicates and merge footnotes by combined-footnote rules. The container
 * copies departures from rows 24 and above into the early rows of the next day's tables and builds
 * the after-midnight notes. TFahrtAttrLinien keeps line and mode pairs and hands out one-character
 * markers by position.
 */
#include "stop_timetables/modell/AbZeitTabellen.h"

#include <algorithm>

#include "foundation/text/TextHelfer.h"
#include "settings/module/HStPlanEinstellungen.h"
#include "stop_timetables/modell/HStPlanTexte.h"
#include "stop_timetables/modell/SpaetfahrtenKombinieren.h"
#include "timetable/fussnoten/Fussnoten.h"
#include "timetable/fussnoten/KomplFussnoten.h"

// ---- TAbfahrtsMinute ----

void TAbfahrtsMinute::Clear() {
    Minute = 0;
    Buchstabe = 'A';
    Fussnote = FussnoteFA = FussnoteFahrt = Fahrtflags = HerkunftVTag = 0;
    AttrLinie.clear();
    AttrVMittel = 0;
}

std::string TAbfahrtsMinute::Kennung() const {
    // The letter enters as its byte code. The footnote numbers are appended only when at least one
    // is non-zero, and "1" only for the low-floor flag, so plain departures keep a short
    // fingerprint.
    std::string k = "AM" + ZweiStellig(Minute) + ZahlMitNullen(static_cast<unsigned char>(Buchstabe), 3);
    if (Fussnote > 0 || FussnoteFA > 0 || FussnoteFahrt > 0)
        k += ZahlMitNullen(Fussnote, 4) + ZahlMitNullen(FussnoteFA, 4) + ZahlMitNullen(FussnoteFahrt, 4);
    if (Fahrtflags & FahrtflagNiederflur) k += "1";
    return k;
}

// Compares by minute, trip footnote, letter byte, FA footnote, footnote, origin day type, line
// text and mode, in that order, and returns -1, 0 or 1.
int AbfahrtsMinutenVergleich(const TAbfahrtsMinute* a, const TAbfahrtsMinute* b) {
    auto v = [](auto x, auto y) { return x < y ? -1 : x > y ? 1 : 0; };
    if (int c = v(a->Minute, b->Minute)) return c;
    if (int c = v(a->FussnoteFahrt, b->FussnoteFahrt)) return c;
    if (int c = v(static_cast<unsigned char>(a->Buchstabe), static_cast<unsigned char>(b->Buchstabe)))
        return c;
    if (int c = v(a->FussnoteFA, b->FussnoteFA)) return c;
    if (int c = v(a->Fussnote, b->Fussnote)) return c;
    if (int c = v(a->HerkunftVTag, b->HerkunftVTag)) return c;
    if (int c = a->AttrLinie.compare(b->AttrLinie)) return c < 0 ? -1 : 1;
    return v(a->AttrVMittel, b->AttrVMittel);
}

// ---- combined footnotes ----

bool KomplFussnotenAnwenden(const TKomplFussnoten& komplFussnoten, std::vector<std::int32_t*>& werte) {
    // Fewer than two values cannot form a combination. When the values match a combination, each
    // value that belongs to its KOMPL set and is not already its FN is replaced by FN. The result
    // is true only if some value changed.
    if (werte.size() < 2) return false;
    TIntegerList liste;
    for (const std::int32_t* w : werte) liste.Add(*w);
    const TKomplFussnote* k = komplFussnoten.FindKombination(liste);
    if (!k) return false;
    bool geaendert = false;
    for (std::int32_t* w : werte) {
        if (!k->KOMPL.Contains(*w) || *w == k->FN) continue;
        *w = k->FN;
        geaendert = true;
    }
    return geaendert;
}

// ---- TStundenZeile ----

namespace {

// "Same" means the same minute and letter, and the same flags within FahrtflagsSignifikant.
bool GleicheGrundwerte(const TAbfahrtsMinute& a, const TAbfahrtsMinute& n) {
    return a.Minute == n.Minute && a.Buchstabe == n.Buchstabe &&
           (a.Fahrtflags & FahrtflagsSignifikant) == (n.Fahrtflags & FahrtflagsSignifikant);
}

// Also counts as a duplicate when one footnote sits in Fussnote on one entry and in FussnoteFahrt
// on the other, with the other field 0. Example: a has Fussnote 7 and FussnoteFahrt 0, n has
// Fussnote 0 and FussnoteFahrt 7.
bool IstDoppelt(const TAbfahrtsMinute& a, const TAbfahrtsMinute& n) {
    if (!GleicheGrundwerte(a, n) || a.FussnoteFA != n.FussnoteFA) return false;
    if (a.Fussnote == n.Fussnote && a.FussnoteFahrt == n.FussnoteFahrt) return true;
    if (a.Fussnote == n.FussnoteFahrt && a.FussnoteFahrt == 0 && n.Fussnote == 0) return true;
    return a.FussnoteFahrt == n.Fussnote && a.Fussnote == 0 && n.FussnoteFahrt == 0;
}

}  // namespace

void TStundenZeile::Clear(int zeile) {
    // Clears the entries and the five layout flags, then sets the hour from the row number.
    TMyList<TAbfahrtsMinute>::Clear();
    Schmal = Verteilt = Kleiner1 = Kleiner2 = Passtnicht = false;
    SetStunde(zeile);
}

std::string TStundenZeile::Kennung() const {
    std::string k = "SZ" + ZweiStellig(Stunde);
    for (const TAbfahrtsMinute* m : *this) k += m->Kennung();
    return k;
}

void TStundenZeile::Sortieren() {
    // The stable sort keeps equal entries in their insertion order. The sorted pointers are
    // written back with SetItem, so no entry is freed.
    std::vector<TAbfahrtsMinute*> items(begin(), end());
    std::stable_sort(items.begin(), items.end(), [](const TAbfahrtsMinute* a, const TAbfahrtsMinute* b) {
        return AbfahrtsMinutenVergleich(a, b) < 0;
    });
    for (int i = 0; i < Count(); ++i) SetItem(i, items[static_cast<std::size_t>(i)]);
}

void TStundenZeile::DoppelteEntfernen() {
    // Each entry is compared with all earlier ones and removed on the first match, so the earliest
    // copy survives. Going backwards keeps the unvisited indices valid.
    for (int a = Count() - 1; a >= 1; --a) {
        for (int n = a - 1; n >= 0; --n) {
            if (IstDoppelt(*Items(a), *Items(n))) {
                FreeAndDelete(a);
                break;
            }
        }
    }
}

void TStundenZeile::FussnotenZusammenfassen(const TKomplFussnoten& komplFussnoten) {
    // Duplicates are removed first so that copies of one departure are not gathered into one
    // combination.
    DoppelteEntfernen();
    bool zeileGeaendert = false;
    for (int a = Count() - 1; a >= 1; --a) {
        // Up to four rounds per entry, stopping at the first round without a change. Each round
        // gathers entry a with the earlier entries that agree with it on everything but the
        // footnote being merged. This is done for Fussnote and for FussnoteFA.
        for (int runde = 0; runde < 4; ++runde) {
            bool geaendert = false;
            TAbfahrtsMinute& x = *Items(a);
            if (x.Fussnote != 0) {
                std::vector<std::int32_t*> werte{&x.Fussnote};
                for (int n = 0; n < a; ++n) {
                    TAbfahrtsMinute& y = *Items(n);
                    if (GleicheGrundwerte(x, y) && x.FussnoteFA == y.FussnoteFA &&
                        x.FussnoteFahrt == y.FussnoteFahrt)
                        werte.push_back(&y.Fussnote);
                }
                geaendert |= KomplFussnotenAnwenden(komplFussnoten, werte);
            }
            if (x.FussnoteFA != 0) {
                std::vector<std::int32_t*> werte{&x.FussnoteFA};
                for (int n = 0; n < a; ++n) {
                    TAbfahrtsMinute& y = *Items(n);
                    if (GleicheGrundwerte(x, y) && x.Fussnote == y.Fussnote &&
                        x.FussnoteFahrt == y.FussnoteFahrt)
                        werte.push_back(&y.FussnoteFA);
                }
                geaendert |= KomplFussnotenAnwenden(komplFussnoten, werte);
            }
            if (!geaendert) break;
            zeileGeaendert = true;
        }
    }
    // Merging can make entries identical, so duplicates are removed again, but only if something
    // changed.
    if (zeileGeaendert) DoppelteEntfernen();
}

// ---- TAbZeitTabelle ----

void TAbZeitTabelle::Clear(int verkehrstag) {
    TMyList<TStundenZeile>::Clear();
    VTag = verkehrstag;
    VTagName.clear();
    // Day types 1..3 get English names; any other value gets an empty one.
    VTagNameEnglisch = verkehrstag == 1   ? "Monday to Friday"
                       : verkehrstag == 2 ? "Saturday"
                       : verkehrstag == 3 ? "Sunday and Public Holiday"
                                          : "";
    PlanFussnote = 0;
    ErsteStunde = 3;
    // The table always has Zeilen rows, numbered from 0.
    for (int r = 0; r < Zeilen; ++r) Add(std::make_unique<TStundenZeile>(r, verkehrstag));
}

bool TAbZeitTabelle::IstLeer() const {
    // Only the 24 rows from ErsteStunde on count, clipped to the table; with ErsteStunde 3 that is
    // rows 3..26 when the table is that long.
    const int bis = std::min(Zeilen - 1, ErsteStunde + 23);
    for (int r = std::max(0, ErsteStunde); r <= bis; ++r)
        if (!Zeile(r).IsEmpty()) return false;
    return true;
}

std::string TAbZeitTabelle::Kennung() const {
    std::string k = "TAB" + std::to_string(VTag);
    for (const TStundenZeile* z : *this) k += z->Kennung();
    return k;
}

void TAbZeitTabelle::FussnotenZusammenfassen(const TKomplFussnoten& komplFussnoten) {
    for (TStundenZeile* z : *this) z->FussnotenZusammenfassen(komplFussnoten);
}

// ---- TWeiter0UhrHinweise ----

int TWeiter0UhrHinweise::IndexOf(int verkehrstag) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->VTag == verkehrstag) return i;
    return -1;
}

TWeiter0UhrHinweis* TWeiter0UhrHinweise::Hinweis(int verkehrstag) const {
    const int i = IndexOf(verkehrstag);
    return i < 0 ? nullptr : Items(i);
}

std::string TWeiter0UhrHinweise::HinweisText(int verkehrstag) const {
    const TWeiter0UhrHinweis* h = Hinweis(verkehrstag);
    return h ? h->Text : std::string();
}

// ---- TAbZeitTabellen ----

TAbZeitTabellen::TAbZeitTabellen() {
    // Always starts with three tables, for day types 1, 2 and 3.
    for (int t = 1; t <= 3; ++t) Add(std::make_unique<TAbZeitTabelle>(t));
}

// Gives nullptr for a day type that has no table.
TAbZeitTabelle* TAbZeitTabellen::Tabelle(int verkehrstag) const {
    for (TAbZeitTabelle* t : *this)
        if (t->VTag == verkehrstag) return t;
    return nullptr;
}

std::string TAbZeitTabellen::Kennung() const {
    std::string k = "AZ";
    for (const TAbZeitTabelle* t : *this) k += t->Kennung();
    return k;
}

void TAbZeitTabellen::StundenSammeln() {
    // Each hour that has a departure in any table is added once.
    for (const TAbZeitTabelle* t : *this)
        for (const TStundenZeile* z : *t)
            if (!z->IsEmpty()) Stunden.AddUnique(z->Stunde);
}

namespace {

// The row has the departure already as one of its own (not carried), its footnote aside when it has none.
bool SchonInZeile(const TStundenZeile& zeile, const TAbfahrtsMinute& m) {
    // Only the row's own entries count, since HerkunftVTag is 0 for them. An entry without a
    // footnote matches whatever footnote the new departure has.
    return std::any_of(zeile.begin(), zeile.end(), [&m](const TAbfahrtsMinute* e) {
        return e->HerkunftVTag == 0 && e->Minute == m.Minute && e->Buchstabe == m.Buchstabe &&
               e->FussnoteFahrt == m.FussnoteFahrt && e->FussnoteFA == m.FussnoteFA &&
               e->AttrLinie == m.AttrLinie && e->AttrVMittel == m.AttrVMittel &&
               (e->Fussnote == 0 || e->Fussnote == m.Fussnote);
    });
}

}  // namespace

void TAbZeitTabellen::SpatfahrtenUbertragen(const THStPlanEinstellungen& einstellungen,
                                            const TFussnoten& fussnoten) {
    const int modus = einstellungen.SpatFahrtUbertragungsart;
    TIntegerList ziele;
    for (const TAbZeitTabelle* quelle : *this) {
        // FolgetagVerkehrstage fills ziele with the day types that receive this table's late trips
        // in the chosen mode.
        FolgetagVerkehrstage(quelle->VTag, modus, ziele);
        // Row r ≥ 24 goes to row r − 24 of each target table: a departure in row 25 of day type 1
        // lands in row 1 of every target.
        for (int r = 24; r < TAbZeitTabelle::Zeilen; ++r)
            for (const TAbfahrtsMinute* m : quelle->Zeile(r))
                for (int i = 0; i < ziele.Count(); ++i)
                    SpaetfahrtEintragen(*m, quelle->VTag, ziele[i], r - 24, fussnoten);
    }
    auto gleich = [](const TAbfahrtsMinute& a, const TAbfahrtsMinute& b) {
        return a.Minute == b.Minute && a.Buchstabe == b.Buchstabe && a.FussnoteFahrt == b.FussnoteFahrt &&
               a.FussnoteFA == b.FussnoteFA;
    };
    for (TAbZeitTabelle* tabelle : *this) {
        const int b = tabelle->VTag;
        // Copies are appended at the end of rows 0..7, so those rows are sorted again. Then
        // matching entries are combined, with every entry accepted, this table's day type given
        // for each, and equality ignoring Fussnote and origin.
        for (int r = 0; r < 8; ++r) {
            TStundenZeile& zeile = tabelle->Zeile(r);
            zeile.Sortieren();
            SpaetfahrtenKombinieren(
                zeile, modus, fussnoten, [](const TAbfahrtsMinute&) { return true; },
                [b](const TAbfahrtsMinute&) { return b; }, gleich);
        }
    }
}

void TAbZeitTabellen::SpaetfahrtEintragen(const TAbfahrtsMinute& m, int herkunft, int t, int zeile,
                                         const TFussnoten& fussnoten) {
    TAbZeitTabelle* ziel = Tabelle(t);
    // Nothing is copied when the target day type has no table or the row already has the departure
    // as its own.
    if (!ziel || SchonInZeile(ziel->Zeile(zeile), m)) return;
    auto kopie = SpatfahrtKopie(m, t, fussnoten);
    // When SpatfahrtKopie gives no copy, the departure is not carried over.
    if (!kopie) return;
    // Marks the entry as carried, so SchonInZeile ignores it and the sort order sees its origin.
    kopie->HerkunftVTag = herkunft;
    ziel->Zeile(zeile).Add(std::move(kopie));
}

bool TAbZeitTabellen::Weiter0UhrHinweiseErstellen(TWeiter0UhrHinweise& liste, int uebertragungsart) const {
    liste.Clear();
    auto hatAbfahrt = [](const TStundenZeile& z) {
        // An entry counts as a departure only when its Minute is ≥ 0.
        return std::any_of(z.begin(), z.end(), [](const TAbfahrtsMinute* m) { return m->Minute >= 0; });
    };
    // e[1..3] holds the first of rows 0..2 with a departure for each day type, or -1 when there is
    // none; e[0] is unused.
    int e[4] = {-1, -1, -1, -1};
    for (int t = 1; t <= 3; ++t) {
        const TAbZeitTabelle* tabelle = Tabelle(t);
        if (!tabelle) continue;
        for (int r = 0; r <= 2 && e[t] < 0; ++r)
            if (hatAbfahrt(tabelle->Zeile(r))) e[t] = r;
    }
    for (const TAbZeitTabelle* tabelle : *this) {
        int letzte = -1;
        // The note is tied to the last evening hour 18..23 with a departure. A table without one,
        // or with an empty note text, gets no note.
        for (int r = 18; r <= 23; ++r)
            if (hatAbfahrt(tabelle->Zeile(r))) letzte = r;
        if (letzte < 0) continue;
        std::string text = WeiterAmFolgetagText(uebertragungsart, tabelle->VTag, e[1], e[2], e[3]);
        if (text.empty()) continue;
        auto h = std::make_unique<TWeiter0UhrHinweis>();
        h->VTag = tabelle->VTag;
        h->Stunde = letzte;
        h->Text = std::move(text);
        liste.Add(std::move(h));
    }
    // True when at least one note was created.
    return !liste.IsEmpty();
}

void TAbZeitTabellen::FussnotenZusammenfassen(const TKomplFussnoten& komplFussnoten) {
    for (TAbZeitTabelle* t : *this) t->FussnotenZusammenfassen(komplFussnoten);
}

// ---- TFahrtAttrLinien ----

int TFahrtAttrLinien::IndexOf(const std::string& linie, std::uint8_t vmittel) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Linie == linie && Items(i)->VMittel == vmittel) return i;
    return -1;
}

int TFahrtAttrLinien::Hinzufugen(const std::string& linie, std::uint8_t vmittel) {
    auto l = std::make_unique<TFahrtAttrLinie>();
    l->Linie = linie;
    l->VMittel = vmittel;
    // Always appends, so duplicates are possible; HinzufugenWennNeu reuses the index of an
    // existing pair instead.
    return Add(std::move(l));
}

int TFahrtAttrLinien::HinzufugenWennNeu(const std::string& linie, std::uint8_t vmittel) {
    const int i = IndexOf(linie, vmittel);
    return i >= 0 ? i : Hinzufugen(linie, vmittel);
}

std::string TFahrtAttrLinien::Markierung(int position) {
    static constexpr char kZeichen[AnzahlMarkierungen + 1] = "*\xB0'\"\x98^abcdefghijknpqrstuvxyz";
    // A position outside 0..AnzahlMarkierungen − 1 gives an empty string; otherwise the one
    // character at that position of the table.
    if (position < 0 || position >= AnzahlMarkierungen) return {};
    return std::string(1, kZeichen[position]);
}
