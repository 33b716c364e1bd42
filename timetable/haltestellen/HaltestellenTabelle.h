#pragma once
// The stop table HALTSTEL.TAB: for each stop, the lines that serve it, with their transport mode, four
// headways and, for the traffic-day types 1 (Mon-Fri), 2 (Saturday) and 3 (Sunday), the hours of the
// operating day in which they serve it. No part of the system writes the file; it is read once at start and
// gives the journey planner fast answers without opening line timetables. During a search it also holds
// the temporary footpath lines ("F998", "F999") of a start or destination that is no stop.
//
// File: records of 29 bytes, little-endian, to the end of the file, grouped by stop:
//   0 int16 stop number, 2 line name (length byte + 5 characters), 8 uint8 transport mode,
//   9 4 x int16 headways (bands peak, off-peak, late, fourth), 17 3 x 4 bytes hour masks (types 1, 2, 3).
// The first record of each run of one stop number only opens that stop's entry; each following record of
// the run is one serving line.
//
// Lookups by stop number go through a hash index of the first entry of each stop, which the table's own
// operations (LoadFromFile, the footpath operations, Clear, FreeAndDelete) keep current; change the table
// only through them (or call IndexAufbauen afterwards).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/listen/MyList.h"

class TMyStringList;
class THaltestellen;
class TOrtsHaltestellen;

// Hour mask of one traffic-day type: bit e (0 = lowest) of byte b stands for hour 8 * b + e (0..31).
using TStundenMaske = std::array<std::uint8_t, 4>;
// Whether two hour masks share an hour.
inline bool StundenMaskenTreffen(const TStundenMaske& a, const TStundenMaske& b) {
    return ((a[0] & b[0]) | (a[1] & b[1]) | (a[2] & b[2]) | (a[3] & b[3])) != 0;
}
// The masks of the traffic-day types 1, 2 and 3, in this order.
using TStundenMasken = std::array<TStundenMaske, 3>;
// Headways in minutes of the bands peak (TAKT_HVZ), off-peak (TAKT_NVZ), late (TAKT_SVZ) and fourth
// (TAKT_AVZ); KeinTakt or more means no service in that band.
using TTakte = std::array<std::int32_t, 4>;

constexpr std::int32_t KeinTakt = 3200;
// Transport mode of a footpath.
// Bytes of a table record (stop table record, transfer-line record of LINIEN.TAB).
constexpr int TabRecordGroesse = 29;
// Longest line name of a table record.
constexpr int TabLinienLaenge = 5;

// True when the mask has the bit of the hour; false for an hour outside 0..31.
bool StundeGesetzt(const TStundenMaske& maske, int stunde);
// Every bit of the 32 hours set (the footpath serves at any time).
constexpr TStundenMaske VolleStundenMaske() {
    return {0xFF, 0xFF, 0xFF, 0xFF};
}
constexpr TStundenMasken VolleStundenMasken() {
    return {VolleStundenMaske(), VolleStundenMaske(), VolleStundenMaske()};
}

// The combined headway of one band over several lines: the sum of 1/h over every headway h of the band
// with 0 < h < KeinTakt; 1/sum rounded half to even when the sum is above 0, otherwise 999. A headway of
// 0 (the temporary footpath lines carry it) is not a usable headway and is passed over.
int KombinierterTakt(std::span<const std::int32_t> takte);

// Fields shared by the 29-byte records of both tables (stop table record, transfer-line record of
// LINIEN.TAB): headways at offset 9, hour masks at offset 17; line names as length byte + 5 characters.
// The readers take a record of TabRecordGroesse bytes (names: 6 bytes) and never look beyond it.
// The name of a 6-byte name field; false when its length byte exceeds five.
bool TabNameLesen(const std::uint8_t* p, std::string& name);
// Writes the name cut to five characters, the rest zero-filled.
void TabNameSchreiben(std::uint8_t* p, std::string_view name);
TTakte TabTakte(const std::uint8_t* record);
TStundenMasken TabStunden(const std::uint8_t* record);
void TabTakteSchreiben(std::uint8_t* record, const TTakte& takte);
void TabStundenSchreiben(std::uint8_t* record, const TStundenMasken& stunden);

// One line serving one stop.
class THStTabBedLinie {
public:
    // The line serves the stop in the hour (0..31) of the traffic-day type (1..3); false outside.
    bool BedientInStunde(int vtag, int stunde) const {
        return vtag >= 1 && vtag <= 3 && StundeGesetzt(Stunden[static_cast<std::size_t>(vtag - 1)], stunde);
    }
    // Some bit of the traffic-day type's mask (1..3) is set.
    bool BedientAnTagesart(int vtag) const;

    std::int32_t HStNummer = 0;
    std::string Linie;  // at most five characters
    std::uint8_t Verkehrsmittel = 0;
    TTakte Takt{};
    TStundenMasken Stunden{};
};

// The serving lines of one stop, in file order (owned).
class THStTabBedLinien : public TMyList<THStTabBedLinie> {
public:
    // Position of the first record with exactly that name, -1 when none.
    int IndexOf(std::string_view linie) const;
    // That record, nullptr when none.
    THStTabBedLinie* Find(std::string_view linie) const;
    // Frees the first record with that name; nothing when there is none.
    void Remove(std::string_view linie);
    // Clears the list and adds the line names in order.
    void GetLinien(TMyStringList& liste) const;
};

class THStTabEintrag {
public:
    // Number 0, no serving lines.
    void Clear();

    std::int32_t HStNummer = 0;
    THStTabBedLinien Linien;
};

class THaltestellenTabelle : public TMyList<THStTabEintrag> {
public:
    // Both keep the index current.
    void Clear() override {
        FIndex.clear();
        TMyList<THStTabEintrag>::Clear();
    }
    void FreeAndDelete(int index) override {
        TMyList<THStTabEintrag>::FreeAndDelete(index);
        IndexAufbauen();
    }

    // Empties the table, then reads the file (a system text path). A file that cannot be opened raises
    // the EInOutError of opening it; a file whose size is no whole number of records, or a record whose
    // name length exceeds five characters, raises EInOutError naming the file and leaves the table empty.
    // Entries without serving lines are dropped.
    void LoadFromFile(const std::string& pfad);

    // The first entry of the stop, nullptr when none.
    THStTabEintrag* FindEintrag(std::int32_t hst) const;
    // The names of the lines serving the stop; the list is cleared when the stop has no entry.
    void GetLinien(std::int32_t hst, TMyStringList& liste) const;

    // Removes every footpath record named linie (and entries left without serving lines), then gives the
    // stop (the pseudo stop 32001 or 32002) and each nearby stop of ortsHaltestellen that has an entry a
    // record of that name with footpath values: mode 14, headways 0, every hour bit set. A stop without an
    // entry gets one only when it is the stop itself.
    void TemporarenFusswegEintragen(std::int32_t hst, const std::string& linie,
                                    const TOrtsHaltestellen* ortsHaltestellen);
    // From the last entry to the first, removes the first record named linie; an entry left without
    // serving lines is removed.
    void TemporarenFusswegEntfernen(const std::string& linie);

    // Writes the table as ';'-separated text (header "NUMMER;NAME;LINIEN;MF;SA;SO;TAKT_HVZ;TAKT_NVZ;
    // TAKT_SVZ;TAKT_AVZ", one line per entry), replacing the file. The names come from the stop list
    // (GetName); without one the name field is empty.
    void SaveAsCSV(const std::string& pfad, const THaltestellen* haltestellen) const;

    // The index of the first entry per stop, rebuilt from the list.
    void IndexAufbauen();

private:
    THStTabEintrag* EintragSichern(std::int32_t hst);

    std::unordered_map<std::int32_t, THStTabEintrag*> FIndex;
};
