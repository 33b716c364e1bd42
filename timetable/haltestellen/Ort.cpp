/*
 * Implements copying, comparison and the stream record of places and their nearby stops. For a
 * stop place (category 1), the name and coordinates come from the stop list, looked up by Nummer
 * on each call, rather than from the stored fields. Each record type has a single field-list
 * template, which is applied to a TStromLeser for loading and to a TStromSchreiber for saving, so
 * both follow the same order. A place is written as its fixed fields, then the count of nearby
 * stops, then each nearby stop's record in turn; lines, address and coordinates are not written.
 */
#include "timetable/haltestellen/Ort.h"

#include <istream>
#include <memory>
#include <ostream>

#include "foundation/system/StromFelder.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"

namespace {

constexpr TStromBeschaedigung kOrtBeschaedigt{"Ortsdatensatz ist unvollständig oder beschädigt (", ")", ""};

// The field lists of the stream records, in file order (B a TStromLeser or TStromSchreiber; see
// foundation/system/StromFelder.h).
template <class B, class R>
void OrtsHaltestelleFelder(B& b, R& h) {
    // This order is the byte order of a nearby stop's record for both reading and writing.
    b.Int32(h.Nummer, "Haltestellennummer");
    b.Int32(h.Fussweg, "Fußweg");
    b.KurzText(h.Kennzeichen, TOrtsHaltestelle::MaxKennzeichenLaenge, "Kennzeichen");
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TOrtsHaltestelle

void TOrtsHaltestelle::Clear() {
    Nummer = 0;
    Fussweg = 0;
    // Lines are cleared too, because the stream record carries none and a loaded entry must not
    // keep old ones.
    Linien.Clear();
    Kennzeichen.clear();
}

void TOrtsHaltestelle::Assign(const TOrtsHaltestelle& andere) {
    Nummer = andere.Nummer;
    Fussweg = andere.Fussweg;
    Linien.Assign(andere.Linien);
    Kennzeichen = andere.Kennzeichen;
}

bool TOrtsHaltestelle::IstGleich(const TOrtsHaltestelle& andere) const {
    return Nummer == andere.Nummer && Fussweg == andere.Fussweg && Linien == andere.Linien &&
           Kennzeichen == andere.Kennzeichen;
}

void TOrtsHaltestelle::SaveToStream(std::ostream& stream, const std::string& dateiName) const {
    TStromSchreiber s;
    OrtsHaltestelleFelder(s, *this);
    s.Schreiben(stream, dateiName);
}

void TOrtsHaltestelle::LoadFromStream(std::istream& stream, const std::string& dateiName) {
    Clear();
    TStromLeser l(stream, dateiName, kOrtBeschaedigt);
    OrtsHaltestelleFelder(l, *this);
}

// ---------------------------------------------------------------------------------------------------
// TOrtsHaltestellen

void TOrtsHaltestellen::Assign(const TOrtsHaltestellen* andere) {
    Clear();
    if (!andere || andere == this) return;
    for (const TOrtsHaltestelle* h : *andere) {
        auto kopie = std::make_unique<TOrtsHaltestelle>();
        // A null slot in the other list becomes a cleared entry, not a null slot.
        if (h) kopie->Assign(*h);
        Add(std::move(kopie));
    }
}

bool TOrtsHaltestellen::IstGleich(const TOrtsHaltestellen& andere) const {
    if (Count() != andere.Count()) return false;
    for (int i = 0; i < Count(); ++i) {
        const TOrtsHaltestelle* a = Items(i);
        const TOrtsHaltestelle* b = andere.Items(i);
        // A null slot equals only a null slot at the same position.
        if (!a || !b) {
            if (a != b) return false;
            continue;
        }
        if (!a->IstGleich(*b)) return false;
    }
    return true;
}

void TOrtsHaltestellen::SaveToStream(std::ostream& stream, const std::string& dateiName) const {
    TStromSchreiber s;
    // The count goes out through its own writer before the entries, and each entry then writes
    // itself.
    s.Int32(Count());
    s.Schreiben(stream, dateiName);
    const TOrtsHaltestelle leer;
    // Null slots are written as a cleared entry, so the count always matches the number of records
    // that follow.
    for (const TOrtsHaltestelle* h : *this) (h ? *h : leer).SaveToStream(stream, dateiName);
}

void TOrtsHaltestellen::LoadFromStream(std::istream& stream, const std::string& dateiName) {
    Clear();
    TStromLeser l(stream, dateiName, kOrtBeschaedigt);
    const std::int32_t anzahl = l.Int32("Anzahl der Haltestellen");
    // A negative count is reported as damage before any entry is read.
    if (anzahl < 0) l.Beschaedigt("Anzahl der Haltestellen " + std::to_string(anzahl));
    // Each entry is read before it is added, so a count larger than the bytes present ends at the first
    // missing entry.
    for (std::int32_t i = 0; i < anzahl; ++i) {
        auto h = std::make_unique<TOrtsHaltestelle>();
        h->LoadFromStream(stream, dateiName);
        Add(std::move(h));
    }
}

// ---------------------------------------------------------------------------------------------------
// TOrt

TOrt::TOrt(const THaltestellen* haltestellenListe) : HaltestellenListe(haltestellenListe) {
    // The qualified call makes plain that TOrt's own Clear runs; an override in a derived class is
    // not reached from a constructor in any case.
    TOrt::Clear();
}

void TOrt::Clear() {
    Satznummer = 0;
    Kategorie = 0;
    Nummer = 0;
    FName.clear();
    Anschrift.clear();
    // -1 marks a place without its own coordinate.
    FX = -1;
    FY = -1;
    Haltestellen.Clear();
}

void TOrt::Assign(const TOrt* anderer) {
    // The self check comes before Clear, so assigning a place to itself keeps its data.
    if (anderer == this) return;
    Clear();
    if (!anderer) return;
    Satznummer = anderer->Satznummer;
    Kategorie = anderer->Kategorie;
    Nummer = anderer->Nummer;
    FName = anderer->FName;
    Anschrift = anderer->Anschrift;
    FX = anderer->FX;
    FY = anderer->FY;
    // The nearby stops are deep-copied, while HaltestellenListe is left as it is.
    Haltestellen.Assign(&anderer->Haltestellen);
}

const THaltestelle* TOrt::GetHaltestelle() const {
    // Looked up on every call (a direct position or a binary search): a kept reference could outlive a
    // reload of the stop list.
    return HaltestellenListe ? HaltestellenListe->GetHaltestelle(Nummer) : nullptr;
}

std::string TOrt::GetName() const {
    // Non-stop places return their own name. A stop place with Nummer 4711 that is missing from
    // the list yields "[Haltestelle 4711]".
    if (Kategorie != 1) return FName;
    if (const THaltestelle* h = GetHaltestelle()) return h->Name;
    return "[Haltestelle " + std::to_string(Nummer) + "]";
}

void TOrt::SetName(const std::string& name) {
    FName = name.substr(0, MaxNameLaenge);
}

std::int32_t TOrt::GetX() const {
    if (Kategorie != 1) return FX;
    const THaltestelle* h = GetHaltestelle();
    // An unknown stop gives 0, unlike the -1 of an unset own coordinate.
    return h ? h->X : 0;
}

std::int32_t TOrt::GetY() const {
    if (Kategorie != 1) return FY;
    const THaltestelle* h = GetHaltestelle();
    return h ? h->Y : 0;
}

std::string TOrt::GetHStLangname(int i) const {
    const std::int32_t nummer = Haltestellen.Items(i)->Nummer;
    if (HaltestellenListe)
        if (const THaltestelle* h = HaltestellenListe->GetHaltestelle(nummer)) return h->GetLangname();
    return THaltestellen::UngueltigeNummer(nummer);
}

bool TOrt::IstGleich(const TOrt* anderer, bool nummerVergleichen) const {
    if (!anderer) return false;
    // Stop places always compare Nummer. Two street places with Nummer 32001 and 0 can still be
    // equal when nummerVergleichen is false.
    if ((nummerVergleichen || Kategorie == 1) && Nummer != anderer->Nummer) return false;
    // This compares the stored FName, FX and FY, not the looked-up values of GetName, GetX and
    // GetY.
    return Satznummer == anderer->Satznummer && FName == anderer->FName && Anschrift == anderer->Anschrift &&
           FX == anderer->FX && FY == anderer->FY && Kategorie == anderer->Kategorie &&
           Haltestellen.IstGleich(anderer->Haltestellen);
}

// Shared by save and load, so both use one field order; R is a const TOrt when writing and a TOrt
// when reading.
template <class B, class R>
void TOrt::Felder(B& b, R& ort) {
    b.Int32(ort.Satznummer, "Satznummer");
    b.Int32(ort.Kategorie, "Kategorie");
    b.Int32(ort.Nummer, "Nummer");
    b.KurzText(ort.FName, MaxNameLaenge, "Name");
}

void TOrt::SaveToStream(std::ostream& stream, const std::string& dateiName) const {
    TStromSchreiber s;
    Felder(s, *this);
    s.Schreiben(stream, dateiName);
    // The nearby stops follow directly after the fixed part has been written.
    Haltestellen.SaveToStream(stream, dateiName);
}

void TOrt::LoadFromStream(std::istream& stream, const std::string& dateiName) {
    // Clearing first also resets the address and coordinates, which the record does not carry.
    Clear();
    TStromLeser l(stream, dateiName, kOrtBeschaedigt);
    Felder(l, *this);
    Haltestellen.LoadFromStream(stream, dateiName);
}
