/*
 * Handles places (TOrt) and their stop lists (TOrtsHaltestellen of TOrtsHaltestelle) in memory and
 * in a binary stream format. Each record is little-endian 32-bit numbers plus short strings of
 * fixed width, a length byte followed by padded characters, saved and loaded in the same field
 * order. A place of Kategorie 1 stands for a stop and takes its name and coordinates from the stop
 * list by Nummer; other places use their own fields. Any short read or write throws EInOutError
 * naming the file.
 */
#include "timetable/Ort.h"

#include <algorithm>
#include <array>
#include <istream>
#include <memory>
#include <ostream>

#include "foundation/Fehler.h"
#include "foundation/BinaerWerte.h"
#include "timetable/Haltestelle.h"
#include "timetable/Haltestellen.h"

namespace {

// Bytes of a short string of the stream record: length byte and the characters.
constexpr int NamenBytes = 1 + TOrt::MaxNameLaenge;
constexpr int KennzeichenBytes = 1 + TOrtsHaltestelle::MaxKennzeichenLaenge;

[[noreturn]] void Beschaedigt(const std::string& dateiName, const std::string& detail) {
    throw EInOutError(dateiName, "Ortsdatensatz ist unvollständig oder beschädigt (" + detail + ")");
}

void BytesLesen(std::istream& stream, char* ziel, std::size_t n, const std::string& dateiName,
                const char* was) {
    stream.read(ziel, static_cast<std::streamsize>(n));
    if (static_cast<std::size_t>(stream.gcount()) != n) Beschaedigt(dateiName, was);
}

std::int32_t Int32Lesen(std::istream& stream, const std::string& dateiName, const char* was) {
    std::array<std::uint8_t, 4> b{};
    BytesLesen(stream, reinterpret_cast<char*>(b.data()), b.size(), dateiName, was);
    // Decoded by LeInt32, the counterpart of LeInt32Anhaengen used when saving.
    return LeInt32(b.data());
}

// A short string of `bytes` bytes: length byte (at most bytes - 1), the characters, the rest unused.
std::string KurzTextLesen(std::istream& stream, int bytes, const std::string& dateiName, const char* was) {
    // The full fixed width is read even for short text, so the stream stays aligned on the next
    // field.
    std::string feld(static_cast<std::size_t>(bytes), '\0');
    BytesLesen(stream, feld.data(), feld.size(), dateiName, was);
    const int laenge = static_cast<unsigned char>(feld[0]);
    if (laenge > bytes - 1) Beschaedigt(dateiName, std::string(was) + ": Länge " + std::to_string(laenge));
    return feld.substr(1, static_cast<std::size_t>(laenge));
}

void Schreiben(std::ostream& stream, const std::string& bytes, const std::string& dateiName) {
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!stream) throw EInOutError(dateiName, "Schreibfehler");
}

// Length byte, at most bytes - 1 characters, zeros behind them.
void KurzTextAnhaengen(std::string& ziel, const std::string& text, int bytes) {
    // Text longer than bytes - 1 is cut. With bytes 5, "abcdefg" is stored as length 4 and "abcd",
    // while "ab" is stored as length 2, "ab" and two zeros; the field is always bytes long.
    const std::size_t laenge = std::min(text.size(), static_cast<std::size_t>(bytes - 1));
    ziel += static_cast<char>(laenge);
    ziel.append(text, 0, laenge);
    ziel.append(static_cast<std::size_t>(bytes - 1) - laenge, '\0');
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TOrtsHaltestelle

void TOrtsHaltestelle::Clear() {
    Nummer = 0;
    Fussweg = 0;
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
    // Only Nummer, Fussweg and Kennzeichen are stored; Linien is not part of the record.
    std::string bytes;
    LeInt32Anhaengen(bytes, Nummer);
    LeInt32Anhaengen(bytes, Fussweg);
    KurzTextAnhaengen(bytes, Kennzeichen, KennzeichenBytes);
    Schreiben(stream, bytes, dateiName);
}

void TOrtsHaltestelle::LoadFromStream(std::istream& stream, const std::string& dateiName) {
    // Clearing first leaves Linien empty after loading, since the record carries no lines.
    Clear();
    Nummer = Int32Lesen(stream, dateiName, "Haltestellennummer");
    Fussweg = Int32Lesen(stream, dateiName, "Fußweg");
    Kennzeichen = KurzTextLesen(stream, KennzeichenBytes, dateiName, "Kennzeichen");
}

// ---------------------------------------------------------------------------------------------------
// TOrtsHaltestellen

void TOrtsHaltestellen::Assign(const TOrtsHaltestellen* andere) {
    Clear();
    if (!andere || andere == this) return;
    for (const TOrtsHaltestelle* h : *andere) {
        auto kopie = std::make_unique<TOrtsHaltestelle>();
        // A null entry in the source becomes an empty stop, so the copy has the same count.
        if (h) kopie->Assign(*h);
        Add(std::move(kopie));
    }
}

bool TOrtsHaltestellen::IstGleich(const TOrtsHaltestellen& andere) const {
    if (Count() != andere.Count()) return false;
    for (int i = 0; i < Count(); ++i) {
        const TOrtsHaltestelle* a = Items(i);
        const TOrtsHaltestelle* b = andere.Items(i);
        // A null entry equals only a null entry at the same position; order matters throughout.
        if (!a || !b) {
            if (a != b) return false;
            continue;
        }
        if (!a->IstGleich(*b)) return false;
    }
    return true;
}

void TOrtsHaltestellen::SaveToStream(std::ostream& stream, const std::string& dateiName) const {
    std::string bytes;
    // The count comes first, and null entries are written as empty stops, so the count always
    // matches the records that follow.
    LeInt32Anhaengen(bytes, Count());
    Schreiben(stream, bytes, dateiName);
    const TOrtsHaltestelle leer;
    for (const TOrtsHaltestelle* h : *this) (h ? *h : leer).SaveToStream(stream, dateiName);
}

void TOrtsHaltestellen::LoadFromStream(std::istream& stream, const std::string& dateiName) {
    Clear();
    const std::int32_t anzahl = Int32Lesen(stream, dateiName, "Anzahl der Haltestellen");
    // A negative count cannot come from SaveToStream and is rejected before any entry is read.
    if (anzahl < 0) Beschaedigt(dateiName, "Anzahl der Haltestellen " + std::to_string(anzahl));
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
    TOrt::Clear();
}

void TOrt::Clear() {
    Satznummer = 0;
    Kategorie = 0;
    Nummer = 0;
    FName.clear();
    Anschrift.clear();
    // -1 marks a place without its own coordinates.
    FX = -1;
    FY = -1;
    Haltestellen.Clear();
}

void TOrt::Assign(const TOrt* anderer) {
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
    Haltestellen.Assign(&anderer->Haltestellen);
}

const THaltestelle* TOrt::GetHaltestelle() const {
    // Looked up on every call (a direct position or a binary search): a kept reference could outlive a
    // reload of the stop list.
    return HaltestellenListe ? HaltestellenListe->GetHaltestelle(Nummer) : nullptr;
}

std::string TOrt::GetName() const {
    // For Kategorie 1 the name comes from the stop list; an unknown number gives a placeholder
    // such as "[Haltestelle 42]".
    if (Kategorie != 1) return FName;
    if (const THaltestelle* h = GetHaltestelle()) return h->Name;
    return "[Haltestelle " + std::to_string(Nummer) + "]";
}

void TOrt::SetName(const std::string& name) {
    // Cut to the width the stream record can hold.
    FName = name.substr(0, MaxNameLaenge);
}

std::int32_t TOrt::GetX() const {
    if (Kategorie != 1) return FX;
    // An unknown stop gives 0 here, not the -1 of Clear.
    const THaltestelle* h = GetHaltestelle();
    return h ? h->X : 0;
}

std::int32_t TOrt::GetY() const {
    if (Kategorie != 1) return FY;
    const THaltestelle* h = GetHaltestelle();
    return h ? h->Y : 0;
}

std::string TOrt::GetHStLangname(int i) const {
    // i must name an existing, non-null entry; an unknown stop number gives the text of
    // THaltestellen::UngueltigeNummer.
    const std::int32_t nummer = Haltestellen.Items(i)->Nummer;
    if (HaltestellenListe)
        if (const THaltestelle* h = HaltestellenListe->GetHaltestelle(nummer)) return h->GetLangname();
    return THaltestellen::UngueltigeNummer(nummer);
}

bool TOrt::IstGleich(const TOrt* anderer, bool nummerVergleichen) const {
    if (!anderer) return false;
    // The number is always compared for Kategorie 1, because there it decides the name and
    // coordinates.
    if ((nummerVergleichen || Kategorie == 1) && Nummer != anderer->Nummer) return false;
    return Satznummer == anderer->Satznummer && FName == anderer->FName && Anschrift == anderer->Anschrift &&
           FX == anderer->FX && FY == anderer->FY && Kategorie == anderer->Kategorie &&
           Haltestellen.IstGleich(anderer->Haltestellen);
}

void TOrt::SaveToStream(std::ostream& stream, const std::string& dateiName) const {
    // Anschrift, FX and FY are not stored, so after loading they hold the Clear defaults: empty
    // text and -1.
    std::string bytes;
    LeInt32Anhaengen(bytes, Satznummer);
    LeInt32Anhaengen(bytes, Kategorie);
    LeInt32Anhaengen(bytes, Nummer);
    KurzTextAnhaengen(bytes, FName, NamenBytes);
    Schreiben(stream, bytes, dateiName);
    Haltestellen.SaveToStream(stream, dateiName);
}

void TOrt::LoadFromStream(std::istream& stream, const std::string& dateiName) {
    Clear();
    Satznummer = Int32Lesen(stream, dateiName, "Satznummer");
    Kategorie = Int32Lesen(stream, dateiName, "Kategorie");
    Nummer = Int32Lesen(stream, dateiName, "Nummer");
    FName = KurzTextLesen(stream, NamenBytes, dateiName, "Name");
    // The stop list follows the name field directly in the stream.
    Haltestellen.LoadFromStream(stream, dateiName);
}
