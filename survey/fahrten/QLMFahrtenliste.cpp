/*
 * Defines the header texts of the two list kinds, the three sort orders and the list operations.
 * Each comparer returns -1, 0 or 1 from a chain of keys, and the first unequal key decides.
 * FahrtIDsNeuVergeben and WegeNummerieren first clear their field, then use the cleared value as
 * the "not yet numbered" mark while walking the list. Both follow the list's current order, so
 * their numbers depend on how the list is sorted at the call.
 */
#include "survey/fahrten/QLMFahrtenliste.h"

#include <memory>
#include <string_view>

#include "foundation/text/Zahltexte.h"

// Set as the header by the constructor. It includes the derived DAUER, ZSCHICHTEXT and STUNDE,
// which are written but never read.
const char* const QLMFahrtenlisteSpalten =
    "PERIODE;JZEIT;FRTID;WTAG;LTYP;LINIE;LINIEINT;RICHTUNG;VTAG;VTAGEXT;FPOS;FUSSN1;FUSSN2;ANRUF;ACLCODE;"
    "NETZ;"
    "ZUGNR;VON;ABZEIT;ANZEIT;NACH;DAUER;LANGE;ZSCHICHTEXT;STUNDE;WEG;AQUIVGRP;VZEIT;FGANZ;FAHRERZ;SSL;KURS;"
    "BHF;"
    "FZGTYP;VONLAT;VONLON;NACHLAT;NACHLON;VORANFRT;FOLGEFRT;BEDHST";

// Compared with the trip list, this adds LFDIDX, the weekday flags, PRO_WO, PRO_PER, KURS_DIFF,
// the weekday courses and SBE to KOMMENTAR, and drops WTAG, VTAG and FPOS. SBE to KOMMENTAR have
// no Felder entry.
const char* const QLMFahrtenlisteZusSpalten =
    "LFDIDX;PERIODE;JZEIT;FRTID;MO;DI;MI;DO;FR;SA;SO;PRO_WO;PRO_PER;LTYP;LINIE;LINIEINT;RICHTUNG;VTAGEXT;"
    "FUSSN1;"
    "FUSSN2;ANRUF;ACLCODE;NETZ;ZUGNR;VON;ABZEIT;ANZEIT;NACH;DAUER;LANGE;ZSCHICHTEXT;STUNDE;WEG;AQUIVGRP;"
    "VZEIT;"
    "FGANZ;FAHRERZ;SSL;KURS;KURS_DIFF;KURS_MO;KURS_DI;KURS_MI;KURS_DO;KURS_FR;KURS_SA;KURS_SO;BHF;FZGTYP;SBE;"
    "NORMAL;ERHEBER;DATUM;KOMMENTAR;VONLAT;VONLON;NACHLAT;NACHLON;VORANFRT;FOLGEFRT;BEDHST";

namespace {

int Vergleich(std::int32_t a, std::int32_t b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Texts by character codes (unsigned bytes).
int Vergleich(std::string_view a, std::string_view b) {
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// A line number that is an integer, padded with leading zeros to at least four characters ("7" sorts as
// "0007"); any other text unchanged.
std::string LinieSortText(const std::string& linie) {
    int wert = 0;
    if (!GanzeZahlLesen(linie, wert)) return linie;
    // For example, "7" becomes "0007" and sorts before "0012". Five digits are not padded further,
    // so "10000" sorts before "9999". "S1" fails GanzeZahlLesen and is compared as it stands.
    return linie.size() < 4 ? std::string(4 - linie.size(), '0') + linie : linie;
}

int LinieVergleich(const TQLMFahrt* a, const TQLMFahrt* b) {
    return Vergleich(LinieSortText(a->Linie), LinieSortText(b->Linie));
}

// Within a line and direction, the weekday code groups the entries before the trip position
// decides.
int Modus1(const TQLMFahrt* a, const TQLMFahrt* b) {
    if (int c = Vergleich(a->VTag, b->VTag)) return c;
    if (int c = LinieVergleich(a, b)) return c;
    if (int c = Vergleich(a->Richtung, b->Richtung)) return c;
    if (int c = Vergleich(a->WTag, b->WTag)) return c;
    if (int c = Vergleich(a->FPos, b->FPos)) return c;
    if (int c = Vergleich(a->FrtID, b->FrtID)) return c;
    return Vergleich(a->AbZeit, b->AbZeit);
}

// There is no weekday code or identifier key, so equal trips of different weekdays end up side by
// side, ordered by their times. AequivalenzgruppenSuchen sorts by this order.
int Modus2(const TQLMFahrt* a, const TQLMFahrt* b) {
    if (int c = Vergleich(a->VTagExt, b->VTagExt)) return c;
    if (int c = LinieVergleich(a, b)) return c;
    if (int c = Vergleich(a->Richtung, b->Richtung)) return c;
    if (int c = Vergleich(a->FPos, b->FPos)) return c;
    if (int c = Vergleich(a->AbZeit, b->AbZeit)) return c;
    return Vergleich(a->AnZeit, b->AnZeit);
}

int Modus3(const TQLMFahrt* a, const TQLMFahrt* b) {
    if (int c = Vergleich(a->VTag, b->VTag)) return c;
    if (int c = LinieVergleich(a, b)) return c;
    // ZeitschichtExtern is computed for both trips on every comparison, and each time the run's
    // region is read.
    if (int c = Vergleich(a->ZeitschichtExtern(), b->ZeitschichtExtern())) return c;
    if (int c = Vergleich(a->AbZeit, b->AbZeit)) return c;
    if (int c = Vergleich(a->AnZeit, b->AnZeit)) return c;
    if (int c = Vergleich(a->FPos, b->FPos)) return c;
    return Vergleich(a->FrtID, b->FrtID);
}

// The day code of a merged trip's identifier.
const char* TagesCode(std::int32_t vtagExt) {
    // Any VTagExt other than 1 to 3 gives "XX", so such trips still get an identifier.
    switch (vtagExt) {
        case 1:
            return "MF";
        case 2:
            return "SA";
        case 3:
            return "SO";
        default:
            return "XX";
    }
}

}  // namespace

// ---- TQLMFahrtenliste ----

TQLMFahrtenliste::TQLMFahrtenliste(std::int32_t tag) : TQDSTabelle(tag, &QDSRecErzeugen<TQLMFahrt>) {
    Header.SetSemicolonText(QLMFahrtenlisteSpalten);
}

TQLMFahrt* TQLMFahrtenliste::GetFahrt(int index) const {
    // The list's factory QDSRecErzeugen<TQLMFahrt> creates every item, and the static_cast relies
    // on that.
    return static_cast<TQLMFahrt*>(Items(index));
}

TQLMFahrt* TQLMFahrtenliste::LetzteFahrt() const {
    return Count() > 0 ? GetFahrt(Count() - 1) : nullptr;
}

void TQLMFahrtenliste::NachModusSortieren(int modus) {
    switch (modus) {
        case 1:
            Sort(TCompare(&Modus1));
            break;
        case 2:
            Sort(TCompare(&Modus2));
            break;
        case 3:
            Sort(TCompare(&Modus3));
            break;
        default:
            break;
    }
}

void TQLMFahrtenliste::Sortieren(int modus) {
    // For example, -2 sorts by Modus2 and then reverses. 0 or 4 sort nothing, while -4 still
    // reverses the list.
    NachModusSortieren(modus < 0 ? -modus : modus);
    if (modus < 0) Reverse();
    SortModus = modus;
}

// ---- TQLMFahrtenlisteZus ----

TQLMFahrtenlisteZus::TQLMFahrtenlisteZus(std::int32_t tag) : TQLMFahrtenliste(tag) {
    Header.SetSemicolonText(QLMFahrtenlisteZusSpalten);
}

void TQLMFahrtenlisteZus::FahrtIDsNeuVergeben() {
    for (int i = 0; i < Count(); ++i) GetFahrt(i)->FrtID.clear();
    for (int j = 0; j < Count(); ++j) {
        const TQLMFahrt* erste = GetFahrt(j);
        if (!erste->FrtID.empty()) continue;
        const std::string praefix = std::string(TagesCode(erste->VTagExt)) + "_" + erste->Linie +
                                    (erste->Richtung == 2 ? "R" : "H") + "_";
        const std::int32_t vtagExt = erste->VTagExt, richtung = erste->Richtung;
        const std::string linie = erste->Linie;
        int nummer = 0;
        // k starts at j, so the same loop also numbers the first trip. Linie is compared as exact
        // text.
        for (int k = j; k < Count(); ++k) {
            TQLMFahrt* f = GetFahrt(k);
            if (!f->FrtID.empty() || f->VTagExt != vtagExt || f->Linie != linie || f->Richtung != richtung)
                continue;
            std::string zahl = std::to_string(++nummer);
            // Numbers are padded to three digits. From 1000 on they simply grow longer.
            if (zahl.size() < 3) zahl.insert(0, 3 - zahl.size(), '0');
            f->FrtID = praefix + zahl;
        }
    }
}

void TQLMFahrtenlisteZus::WegeNummerieren() {
    for (int i = 0; i < Count(); ++i) GetFahrt(i)->Weg = 0;
    std::int32_t zaehler = 0;
    // Each trip not yet numbered opens a new number and compares its BedHSt with every later trip
    // not yet numbered, so the work grows with the square of the list length.
    for (int j = 0; j < Count(); ++j) {
        TQLMFahrt* erste = GetFahrt(j);
        if (erste->Weg != 0) continue;
        erste->Weg = ++zaehler;
        for (int k = j + 1; k < Count(); ++k) {
            TQLMFahrt* f = GetFahrt(k);
            if (f->Weg == 0 && f->BedHSt.IsEqual(erste->BedHSt)) f->Weg = zaehler;
        }
    }
}
