#pragma once
// A line preset: which lines the search uses on which leg between a start and a destination stop (and a
// via stop), up to 10 legs with up to 10 alternative lines each. Presets are kept under names in one file
// per route in the preset folder: 692-byte records, no header, in the order they were first stored.
//
// Record (little-endian, strings are a length byte and the characters):
//   0    10 legs of 66 bytes: 0, line count n, 4 zero bytes, 10 line names of 6 bytes (5 characters)
//   660  name, at most 30 characters (31 bytes)
//   691  1 when a line of the preset is a night-bus line, else 0
//
// A damaged file never costs a preset: a file whose length is no whole number of records is refused by
// every operation that reads a record from it or changes it (the file stays as it is), and a record whose
// line count exceeds what a leg holds is refused when it is loaded (the other records stay usable). Both
// raise EInOutError naming the file. A changed file is written through a temporary file beside it, so a
// failed write leaves the old file as it was.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TMyStringList;

class TLinienvorgabe {
public:
    static constexpr int RecordGroesse = 692;
    static constexpr int AbschnittGroesse = 66;
    static constexpr int MaxAbschnitte = 10;
    static constexpr int MaxLinien = 10;        // per leg, as the record holds them
    static constexpr int EditorMaxLinien = 9;   // the editor stores at most this many
    static constexpr int NameOffset = 660;
    static constexpr int MaxNameLaenge = 30;
    static constexpr int NachtOffset = 691;
    static constexpr const char* AktuellName = "$Current$";

    using TVorgabe = std::array<std::uint8_t, RecordGroesse>;

    TLinienvorgabe() = default;
    TLinienvorgabe(const TLinienvorgabe&) = delete;
    TLinienvorgabe& operator=(const TLinienvorgabe&) = delete;

    // The record and the three stop numbers zero; the folder stays.
    void Clear();
    // The record, the three stop numbers and the folder.
    void Assign(const TLinienvorgabe& quelle);

    // The folder (LINPath, ending in a separator) + start padded right with "-" to 4 characters + (via
    // stop above 0: padded left to 4) + destination padded left to 4 + ".LVG".
    std::string DateiName() const;
    // The names of the file's whole records in file order; empty for a missing or unreadable file.
    std::unique_ptr<TMyStringList> NamenListe() const;
    // The record whose name equals the name exactly; the record zero when none. A damaged file or record
    // raises EInOutError naming the file (the record stays zero).
    void LoadByName(const std::string& name);
    // Stores the record under the name (cut to 30 characters): over the record of that name (ignoring
    // letter case) or appended. A folder or file that cannot be created gives an error box; a damaged
    // file raises EInOutError and is left unchanged.
    void SaveByName(const std::string& name);
    // Removes the record of that name (ignoring letter case); an emptied file is erased; the record
    // becomes zero when one was removed. A damaged file raises EInOutError and is left unchanged.
    void DeleteByName(const std::string& name);
    // Exchanges the legs b and a+1-b (b = 1 .. a div 2), a the last leg in use; nothing below two legs.
    void Umdrehen();

    // ---- the record's fields ----
    int GetLinienAnzahl(int abschnitt) const;  // the stored count byte (1-based leg; 0 outside)
    std::string GetLinie(int abschnitt, int k) const;  // line k (1-based) of the leg, empty outside
    // Stores the lines (at most 10, each cut to 5 characters, upper case) and their count.
    void SetLinien(int abschnitt, const TMyStringList& linien);
    std::string GetName() const;
    void SetName(const std::string& name);
    bool GetNachtlinie() const { return Vorgabe[NachtOffset] != 0; }
    void SetNachtlinie(bool an) { Vorgabe[NachtOffset] = an ? 1 : 0; }
    // The count byte of a stored record exceeds the lines a leg holds; the first such leg (1-based) or 0.
    static int UngueltigerAbschnitt(const std::uint8_t* record);

    TVorgabe Vorgabe{};
    std::int32_t StartHSt = 0;
    std::int32_t ZielHSt = 0;
    std::int32_t UberHSt = 0;
    std::string LINPath;  // the preset folder, a system text path ending in a separator
};
