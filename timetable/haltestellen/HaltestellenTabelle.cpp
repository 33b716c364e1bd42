/*
 * Reads the stop table file into a list of per-stop entries, each owning its serving-line records,
 * and keeps a hash index from stop number to entry so lookups need no scan. LoadFromFile decodes
 * each 29-byte record with the shared field helpers, drops entries left without lines and then
 * rebuilds the index. EintragSichern adds an entry to both the list and the index, while removals
 * rebuild the index afterwards. The footpath operations add and remove records with a caller-given
 * name at a stop and its nearby stops. SaveAsCSV sums up each entry as day-type flags and one
 * combined headway per band.
 */
#include "timetable/haltestellen/HaltestellenTabelle.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/BinaerWerte.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Runden.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/Ort.h"

namespace {

// Record layout: 2 bytes stop number, 6 bytes name field and 1 mode byte put the headways at 9;
// the four 2-byte headways then put the masks at 9 + 8 = 17.
constexpr std::size_t TaktOffset = 9;
constexpr std::size_t StundenOffset = 17;

}  // namespace

// ---- shared record fields ----

bool StundeGesetzt(const TStundenMaske& maske, int stunde) {
    // Four bytes hold 32 hours, so hour 13 is byte 13 / 8 = 1, bit 13 % 8 = 5.
    if (stunde < 0 || stunde > 31) return false;
    return (maske[static_cast<std::size_t>(stunde / 8)] >> (stunde % 8) & 1) != 0;
}

int KombinierterTakt(std::span<const std::int32_t> takte) {
    double summe = 0.0;
    for (const std::int32_t h : takte)
        if (h > 0 && h < KeinTakt) summe += 1.0 / h;
    // Headways are combined harmonically: 10 and 15 give 1/10 + 1/15 = 1/6, so 6 minutes. An empty
    // span, or one with no usable headway, yields 999.
    if (summe <= 0.0) return 999;
    return static_cast<int>(Runden(1.0 / summe));
}

bool TabNameLesen(const std::uint8_t* p, std::string& name) {
    // Rejecting a length above five keeps the read inside the 6-byte field; length 0 gives an
    // empty name.
    if (p[0] > TabLinienLaenge) return false;
    name.assign(reinterpret_cast<const char*>(p + 1), p[0]);
    return true;
}

void TabNameSchreiben(std::uint8_t* p, std::string_view name) {
    const std::size_t n = std::min<std::size_t>(name.size(), TabLinienLaenge);
    // All six bytes are zeroed first, so bytes behind a short name are written as zeros.
    std::fill(p, p + TabLinienLaenge + 1, std::uint8_t{0});
    p[0] = static_cast<std::uint8_t>(n);
    std::copy_n(name.begin(), n, p + 1);
}

TTakte TabTakte(const std::uint8_t* record) {
    TTakte takte{};
    for (std::size_t i = 0; i < takte.size(); ++i) takte[i] = LeInt16(record + TaktOffset + 2 * i);
    return takte;
}

TStundenMasken TabStunden(const std::uint8_t* record) {
    TStundenMasken stunden{};
    for (std::size_t t = 0; t < stunden.size(); ++t)
        std::copy_n(record + StundenOffset + 4 * t, 4, stunden[t].begin());
    return stunden;
}

void TabTakteSchreiben(std::uint8_t* record, const TTakte& takte) {
    for (std::size_t i = 0; i < takte.size(); ++i) LeInt16Setzen(record + TaktOffset + 2 * i, takte[i]);
}

void TabStundenSchreiben(std::uint8_t* record, const TStundenMasken& stunden) {
    for (std::size_t t = 0; t < stunden.size(); ++t)
        std::copy(stunden[t].begin(), stunden[t].end(), record + StundenOffset + 4 * t);
}

// ---- serving lines ----

bool THStTabBedLinie::BedientAnTagesart(int vtag) const {
    // A day type outside 1..3 counts as not served instead of indexing past the three masks.
    if (vtag < 1 || vtag > 3) return false;
    const TStundenMaske& maske = Stunden[static_cast<std::size_t>(vtag - 1)];
    return std::any_of(maske.begin(), maske.end(), [](std::uint8_t b) { return b != 0; });
}

int THStTabBedLinien::IndexOf(std::string_view linie) const {
    // Linear scan where the first match wins; a duplicate name is reached only after the earlier
    // record is gone.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Linie == linie) return i;
    return -1;
}

THStTabBedLinie* THStTabBedLinien::Find(std::string_view linie) const {
    const int i = IndexOf(linie);
    return i >= 0 ? Items(i) : nullptr;
}

void THStTabBedLinien::Remove(std::string_view linie) {
    FreeAndDelete(IndexOf(linie));
}

void THStTabBedLinien::GetLinien(TMyStringList& liste) const {
    liste.Clear();
    for (int i = 0; i < Count(); ++i) liste.Add(Items(i)->Linie);
}

void THStTabEintrag::Clear() {
    HStNummer = 0;
    Linien.Clear();
}

// ---- the table ----

void THaltestellenTabelle::LoadFromFile(const std::string& pfad) {
    // Clearing first means a failed load leaves no older entries behind.
    Clear();
    const std::string daten = GanzeDateiLesen(pfad);
    // For example, 58 bytes give two records, while 60 bytes are rejected before any record is
    // decoded.
    if (daten.size() % TabRecordGroesse != 0)
        throw EInOutError(pfad, "Die Haltestellentabelle ist unvollständig (" + std::to_string(daten.size()) +
                                    " Bytes sind keine ganze Zahl von Datensätzen zu " +
                                    std::to_string(TabRecordGroesse) + " Bytes).");
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(daten.data());
    const std::size_t anzahl = daten.size() / TabRecordGroesse;
    try {
        std::int32_t vorige = -1;
        THStTabEintrag* eintrag = nullptr;
        for (std::size_t r = 0; r < anzahl; ++r) {
            const std::uint8_t* record = bytes + r * TabRecordGroesse;
            const std::int32_t hst = LeInt16(record);
            // A change of stop number opens a new entry, and the `continue` below leaves the rest
            // of that opener record unread. A stop number that appears again in a later run gets a
            // second entry.
            if (hst != vorige || eintrag == nullptr) {
                auto neu = std::make_unique<THStTabEintrag>();
                neu->HStNummer = hst;
                eintrag = neu.get();
                Add(std::move(neu));
                vorige = hst;
                continue;
            }
            auto linie = std::make_unique<THStTabBedLinie>();
            linie->HStNummer = hst;
            if (!TabNameLesen(record + 2, linie->Linie))
                throw EInOutError(pfad, "Ungültiger Linienname im Datensatz " + std::to_string(r + 1) + ".");
            linie->Verkehrsmittel = record[8];
            linie->Takt = TabTakte(record);
            linie->Stunden = TabStunden(record);
            eintrag->Linien.Add(std::move(linie));
        }
    } catch (...) {
        Clear();
        throw;
    }
    // Going backwards keeps the indices still to be visited stable. The base FreeAndDelete avoids
    // one index rebuild per removal, because IndexAufbauen follows anyway.
    for (int i = Count() - 1; i >= 0; --i)
        if (Items(i)->Linien.Count() == 0) TMyList<THStTabEintrag>::FreeAndDelete(i);
    IndexAufbauen();
}

void THaltestellenTabelle::IndexAufbauen() {
    FIndex.clear();
    FIndex.reserve(static_cast<std::size_t>(Count()));
    // emplace does not overwrite, so when a stop number has several entries the first one in list
    // order is indexed.
    for (int i = 0; i < Count(); ++i) FIndex.emplace(Items(i)->HStNummer, Items(i));
}

THStTabEintrag* THaltestellenTabelle::FindEintrag(std::int32_t hst) const {
    const auto it = FIndex.find(hst);
    return it != FIndex.end() ? it->second : nullptr;
}

void THaltestellenTabelle::GetLinien(std::int32_t hst, TMyStringList& liste) const {
    if (const THStTabEintrag* eintrag = FindEintrag(hst))
        eintrag->Linien.GetLinien(liste);
    else
        liste.Clear();
}

// Appends only when the stop has no entry, and updates the index in place instead of rebuilding
// it.
THStTabEintrag* THaltestellenTabelle::EintragSichern(std::int32_t hst) {
    if (THStTabEintrag* eintrag = FindEintrag(hst)) return eintrag;
    auto neu = std::make_unique<THStTabEintrag>();
    neu->HStNummer = hst;
    THStTabEintrag* eintrag = neu.get();
    Add(std::move(neu));
    FIndex.emplace(hst, eintrag);
    return eintrag;
}

namespace {

// An existing record with that name is reused, and its mode, headways and masks are overwritten.
void FusswegSetzen(THStTabEintrag& eintrag, const std::string& linie) {
    THStTabBedLinie* record = eintrag.Linien.Find(linie);
    if (!record) {
        auto neu = std::make_unique<THStTabBedLinie>();
        neu->HStNummer = eintrag.HStNummer;
        neu->Linie = linie;
        record = neu.get();
        eintrag.Linien.Add(std::move(neu));
    }
    record->Verkehrsmittel = vmFussweg;
    // Headways of 0 are skipped by KombinierterTakt, so footpath records leave the CSV headway
    // columns unchanged.
    record->Takt = {0, 0, 0, 0};
    record->Stunden = VolleStundenMasken();
}

}  // namespace

void THaltestellenTabelle::TemporarenFusswegEintragen(std::int32_t hst, const std::string& linie,
                                                      const TOrtsHaltestellen* ortsHaltestellen) {
    // Removing first ensures that a repeated call with the same name keeps no records at stops
    // that only the previous call's nearby list contained.
    TemporarenFusswegEntfernen(linie);
    // Only the stop itself gets a new entry; nearby stops are reached through FindEintrag, so a
    // nearby stop without an entry is passed over.
    FusswegSetzen(*EintragSichern(hst), linie);
    if (!ortsHaltestellen) return;
    for (int i = 0; i < ortsHaltestellen->Count(); ++i)
        if (THStTabEintrag* eintrag = FindEintrag(ortsHaltestellen->Items(i)->Nummer))
            FusswegSetzen(*eintrag, linie);
}

void THaltestellenTabelle::TemporarenFusswegEntfernen(const std::string& linie) {
    bool entfernt = false;
    // Backwards, so a deletion does not skip the next entry. Deletion goes through the base class,
    // and the index is rebuilt once at the end, only when some entry was deleted.
    for (int i = Count() - 1; i >= 0; --i) {
        THStTabEintrag* eintrag = Items(i);
        eintrag->Linien.Remove(linie);
        // Every entry with no lines left is deleted here, whether or not it held a record of that
        // name.
        if (eintrag->Linien.Count() == 0) {
            TMyList<THStTabEintrag>::FreeAndDelete(i);
            entfernt = true;
        }
    }
    if (entfernt) IndexAufbauen();
}

void THaltestellenTabelle::SaveAsCSV(const std::string& pfad, const THaltestellen* haltestellen) const {
    static const char* const Tagesarten[3] = {"MF", "SA", "SO"};
    TMyStringList zeilen;
    zeilen.Add("NUMMER;NAME;LINIEN;MF;SA;SO;TAKT_HVZ;TAKT_NVZ;TAKT_SVZ;TAKT_AVZ");
    std::vector<std::int32_t> takte;
    for (int i = 0; i < Count(); ++i) {
        const THStTabEintrag& eintrag = *Items(i);
        TMyStringList felder;
        felder.Add(std::to_string(eintrag.HStNummer));
        felder.Add(haltestellen ? haltestellen->GetName(eintrag.HStNummer) : std::string());
        TMyStringList linien;
        eintrag.Linien.GetLinien(linien);
        felder.Add(linien.GetListText());
        // Day types 1..3 map to MF, SA and SO. A type shows its code as soon as any line has any
        // hour bit set for it; the inner loop stops at that first line.
        for (int vtag = 1; vtag <= 3; ++vtag) {
            bool bedient = false;
            for (int k = 0; k < eintrag.Linien.Count() && !bedient; ++k)
                bedient = eintrag.Linien.Items(k)->BedientAnTagesart(vtag);
            felder.Add(bedient ? Tagesarten[vtag - 1] : "-");
        }
        // Bands 0..3 fill TAKT_HVZ..TAKT_AVZ, each combined over all lines of the entry.
        for (std::size_t band = 0; band < 4; ++band) {
            takte.clear();
            for (int k = 0; k < eintrag.Linien.Count(); ++k)
                takte.push_back(eintrag.Linien.Items(k)->Takt[band]);
            felder.Add(std::to_string(KombinierterTakt(takte)));
        }
        zeilen.Add(felder.GetSemicolonText());
    }
    zeilen.SaveToFile(pfad);
}
