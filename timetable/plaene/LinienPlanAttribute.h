#pragma once
// Per-trip and per-row attribute lists of a line timetable: the trip attribute records, the row
// attributes, the row flags words and the two (never filled) special-data lists.
//
// Positions: THStByte takes 0-based rows; TFahrtAttribute, THStAttribute, TKN12SpezDaten and
// TKN2SpezDaten take 1-based trips or rows.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/listen/MemList.h"

// The footnote of a stop-row attribute: its low 16 bits as a signed number.
inline std::int32_t HStAttributFussnote(std::int32_t attribut) {
    return static_cast<std::int16_t>(attribut & 0xFFFF);
}

// The attribute record of one trip (33 bytes on file: VMittel 1, Linie string[5] 6, Zug string[10] 11,
// Kurs string[10] 11, Kapazitat int16 2, FussnoteFA int16 2). The texts are Windows-1252 and never longer
// than their file width; SetAttribute of the plan cuts longer texts.
struct TFahrtattribut {
    static constexpr int LinieLaenge = 5;
    static constexpr int ZugLaenge = 10;
    static constexpr int KursLaenge = 10;

    std::uint8_t VMittel = 0;     // transport mode of the trip, 0 = none
    std::string Linie;            // line name of this trip, empty = none
    std::string Zug;              // train or trip number
    std::string Kurs;             // vehicle duty or block
    std::int16_t Kapazitat = 0;   // places of the trip's vehicle, 0 = unknown
    std::int16_t FussnoteFA = 0;  // second footnote number of the trip, 0 = none

    // All six fields empty or 0.
    bool IstLeer() const;
    // Cuts the texts to their file widths.
    void Kuerzen();
    bool operator==(const TFahrtattribut&) const = default;
};

class TFahrtAttribute {
public:
    int Count() const { return static_cast<int>(FRecords.size()); }
    // The record of trip 1..Count; an empty record outside.
    const TFahrtattribut& GetAttribut(int fahrt) const;
    // Stores the record (texts cut to their widths); ignored outside 1..Count.
    void SetAttribut(int fahrt, const TFahrtattribut& record);
    // Drops records beyond n, appends empty records up to n.
    void SetAnzahl(int n) { FRecords.resize(static_cast<std::size_t>(n < 0 ? 0 : n)); }
    void Clear() { FRecords.clear(); }
    void Assign(const TFahrtAttribute& quelle) { FRecords = quelle.FRecords; }
    // Exchanges two trips' records (ignored outside 1..Count).
    void Exchange(int a, int b);

private:
    std::vector<TFahrtattribut> FRecords;
};

// One int32 per row: low 16 bits the row's footnote number, high 16 bits stored and compared only.
class THStAttribute {
public:
    int Count() const { return static_cast<int>(FWerte.size()); }
    // Row 1..Count; 0 outside.
    std::int32_t GetAttribut(int hst) const {
        return hst >= 1 && hst <= Count() ? FWerte[static_cast<std::size_t>(hst - 1)] : 0;
    }
    // Ignored outside 1..Count.
    void SetAttribut(int hst, std::int32_t wert) {
        if (hst >= 1 && hst <= Count()) FWerte[static_cast<std::size_t>(hst - 1)] = wert;
    }
    void SetAnzahl(int n) { FWerte.resize(static_cast<std::size_t>(n < 0 ? 0 : n), 0); }
    void Clear() { FWerte.clear(); }
    void Assign(const THStAttribute& quelle) { FWerte = quelle.FWerte; }
    // Both halves of the two rows' attributes are equal.
    bool IstGleich(int hstA, int hstB) const { return GetAttribut(hstA) == GetAttribut(hstB); }

private:
    std::vector<std::int32_t> FWerte;
};

// One 16-bit flags word per row, 0-based positions.
class THStByte {
public:
    int Count() const { return static_cast<int>(FWerte.size()); }
    // 0 outside 0..Count-1.
    std::uint16_t GetWert(int index) const {
        return index >= 0 && index < Count() ? FWerte[static_cast<std::size_t>(index)] : std::uint16_t(0);
    }
    // Ignored outside 0..Count-1.
    void SetWert(int index, std::uint16_t wert) {
        if (index >= 0 && index < Count()) FWerte[static_cast<std::size_t>(index)] = wert;
    }
    void SetAnzahl(int n) { FWerte.resize(static_cast<std::size_t>(n < 0 ? 0 : n), 0); }
    void Clear() { FWerte.clear(); }
    void Assign(const THStByte& quelle) { FWerte = quelle.FWerte; }

private:
    std::vector<std::uint16_t> FWerte;
};

// Special-data lists: records of a fixed size per trip, never filled by this system; every read gives
// the zeroed default record while the list is empty.
class TKNSpezDatenListe : public TMemList {
public:
    explicit TKNSpezDatenListe(int recordGroesse);
    // The record of trip 1..Count, else the zeroed default record (RecordGroesse bytes).
    const std::uint8_t* GetDaten(int fahrt) const;

private:
    std::vector<std::uint8_t> FStandard;
};

class TKN12SpezDaten : public TKNSpezDatenListe {
public:
    static constexpr int RecordGroesse = 37;
    TKN12SpezDaten() : TKNSpezDatenListe(RecordGroesse) {}
};

class TKN2SpezDaten : public TKNSpezDatenListe {
public:
    static constexpr int RecordGroesse = 32;
    TKN2SpezDaten() : TKNSpezDatenListe(RecordGroesse) {}
};

struct TKNSpezDaten {
    TKN12SpezDaten KN12;
    TKN2SpezDaten KN2;
    void Clear() {
        KN12.Clear();
        KN2.Clear();
    }
};
