#pragma once
// The line table LINIEN.TAB: for each line, the lines one can change to from it, with the transfer stop,
// their headways and hour masks, plus two values the line-combination search adds to its estimate. No
// part of the system writes the file. During a search the table also holds temporary entries: the
// footpath lines ("F998", "F999") of a start or destination that is no stop, and modified copies of the
// table entries of the lines that meet the footpath; they are searched first and shadow the table.
//
// File: the 4 bytes "LT03", then entries to the end of the file. An entry is a 13-byte head (line name as
// length byte + 5 characters, uint8 transport mode, int16 Fahrzeit, int16 Gewicht, int16 n) followed by n
// transfer-line records of 29 bytes: name (6 bytes), uint8 mode, int16 transfer stop, 4 x int16 headways,
// 3 x 4 bytes hour masks of traffic-day types 1, 2, 3. Little-endian.
//
// TLinienEigenheiten: one flag byte per line of the table from the line groups of the tariff information,
// for the line-combination search.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/listen/MemList.h"
#include "foundation/listen/MyList.h"
#include "foundation/system/BinaerWerte.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"

class TBesondereLinien;
class TOrtsHaltestellen;

// The transfer lines of one line: raw 29-byte records in the file layout.
class TLinTabUmstLinien : public TMemList {
public:
    TLinTabUmstLinien() : TMemList(TabRecordGroesse) {}

    // Fields of the record at a valid position (EListError otherwise).
    std::string GetLinie(int index) const;
    std::uint8_t GetVerkehrsmittel(int index) const { return Record(index)[6]; }
    std::int32_t GetUmsteigeHSt(int index) const { return LeInt16(Record(index) + 7); }
    TTakte GetTakt(int index) const { return TabTakte(Record(index)); }
    TStundenMasken GetStunden(int index) const { return TabStunden(Record(index)); }
    // The line serves in the hour (0..31) of the traffic-day type (1..3).
    bool BedientInStunde(int index, int vtag, int stunde) const;
    // Position of the first record with exactly that name (at most five characters count), -1 when none.
    int IndexOfLinie(std::string_view linie) const;

    // Appends a record: name cut to five characters, mode, transfer stop, headways and hour masks.
    void Hinzufugen(std::string_view linie, std::uint8_t verkehrsmittel, std::int32_t umsteigeHSt,
                    const TTakte& takte, const TStundenMasken& stunden);

private:
    const std::uint8_t* Record(int index) const;
};

class TLinTabEintrag {
public:
    // The values of a temporary footpath entry.
    static constexpr std::int32_t FusswegFahrzeit = 7;
    static constexpr std::int32_t FusswegGewicht = 2;

    // Name empty, numbers 0, records emptied.
    void Clear();
    // Copies all fields and the records.
    void Assign(const TLinTabEintrag& quelle);

    std::string Linie;  // at most five characters
    std::uint8_t Verkehrsmittel = 0;
    std::int32_t Fahrzeit = 0;  // added whole to a combination's estimate
    std::int32_t Gewicht = 0;   // added divided by 4
    TLinTabUmstLinien UmstLinien;
};

// The table entries are indexed by name; LoadFromFile, Clear and FreeAndDelete keep the index current
// (after other changes of the list call IndexAufbauen).
class TLinienTabelle : public TMyList<TLinTabEintrag> {
public:
    void Clear() override {
        FIndex.clear();
        TMyList<TLinTabEintrag>::Clear();
    }
    void FreeAndDelete(int index) override {
        TMyList<TLinTabEintrag>::FreeAndDelete(index);
        IndexAufbauen();
    }

    // Empties the temporary entries and the table, then reads the file. A file that cannot be opened raises
    // the EInOutError of opening it; a file that does not begin with "LT03" raises EInOutError "Linientabelle
    // hat ungültiges Format."; a truncated entry, a negative count or a count larger than the bytes present
    // and a name longer than five characters raise EInOutError naming the file. After any error the table
    // is empty.
    void LoadFromFile(const std::string& pfad);

    // A temporary entry with exactly that name first, else the first table entry with that name; nullptr
    // when none. The table entry is found through a hash index.
    TLinTabEintrag* FindLinie(const std::string& linie) const;

    // Creates the footpath entry of linie (mode 14, Fahrzeit 7, Gewicht 2) with a transfer record to every
    // line serving the nearby stops, and for each of those lines that FindLinie finds a temporary copy of
    // its entry with an additional transfer record to the footpath. A transfer list that cannot grow shows
    // "Linientabelleneintrag für Linie <line> kann keine weitere Umsteigelinien mehr aufnehmen
    // (TLinienTabelle.TemporarenFusswegAnlegen)" and leaves that line as it is.
    void TemporarenFusswegAnlegen(const std::string& linie, const TOrtsHaltestellen* ortsHaltestellen);
    // Empties the temporary entries; FindLinie answers from the table again.
    void TemporareEintraegeLoeschen() { FTemporaere.Clear(); }

    const TMyList<TLinTabEintrag>& TemporareEintraege() const { return FTemporaere; }

    // The index of the first table entry per line name, rebuilt from the list.
    void IndexAufbauen();

private:
    TLinTabEintrag* FindTemporaer(std::string_view linie, int* position = nullptr) const;
    void TemporaerEntfernen(std::string_view linie);

    TMyList<TLinTabEintrag> FTemporaere;
    std::unordered_map<std::string, TLinTabEintrag*> FIndex;
};

// Flags of a line for the line-combination search.
class TLinienEigenheit {
public:
    static constexpr std::uint8_t Aussenlinie = 1;
    static constexpr std::uint8_t Verbindungslinie = 2;
    static constexpr std::uint8_t Zubringerlinie = 4;
    static constexpr std::uint8_t SchnelleLinie = 8;
    static constexpr std::uint8_t ZentraleLinie = 16;

    std::string Linie;
    std::uint8_t Flags = 0;
    std::uint8_t Verkehrsmittel = 0;
};

class TLinienEigenheiten : public TMyList<TLinienEigenheit> {
public:
    // Empties the list; with both arguments, appends one record per entry of the line table (not the
    // temporary ones): name, transport mode and the flags of the line groups.
    void Aufbauen(const TLinienTabelle* linienTabelle, const TBesondereLinien* linienGruppen);
    // The first record with exactly that name (linear), nullptr when none.
    TLinienEigenheit* FindLinie(std::string_view linie) const;
};
