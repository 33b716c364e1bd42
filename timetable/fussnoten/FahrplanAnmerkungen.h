#pragma once
// Timetable remarks, FPANMERK.TXT in the data folder: texts attached to a line timetable, a trip, a stop,
// a time or a cell, which the timetable window and the journey display show. Each line timetable also
// keeps a remark list of this class of its own.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class TFahrplanAnmerkung : public TQDSFelderRec<TFahrplanAnmerkung> {
public:
    explicit TFahrplanAnmerkung(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    void Clear() override;
    // Compares no fields: as in TQDSRec, any two records count as equal.
    bool Equals(const TQDSRec& anderer) const override { return TQDSRec::Equals(anderer); }
    // Reads the columns; Linie is the LINIE value followed by the RI value, whatever the column order.
    void ReadFields(const TMyStringList& werte, const TMyStringList& kopf) override;

    // True when the remark applies to the asked cell (see TFahrplanAnmerkungen::AnmerkungsText).
    bool Passt(const std::string& linie, int verkehrstag, std::int32_t fussnote, std::int32_t hstPos,
               std::int32_t fahrtPos, std::int32_t zeit, std::int32_t hst) const;

    std::string Linie;   // line key with direction letter
    std::int32_t VTAG;   // traffic-day type; 0 = each of 1 to 6
    std::int32_t HST;    // stop number; 0 = any
    std::int32_t ZEIT;   // time hhmm; -1 = any
    std::int32_t FPOS;   // trip position; 0 = any
    std::int32_t HPOS;   // stop position; 0 = any
    std::int32_t FNOTE;  // footnote number; 0 = any
    std::string TEXT;
    std::string SPECTEXT;  // used when TEXT is empty

    // The columns. Linie is written as LINIE, the key without its direction letter, and RI, that letter.
    static const std::array<TQDSFeld<TFahrplanAnmerkung>, 10> Felder;
};

class TFahrplanAnmerkungen : public TQDSTabelle {
public:
    static constexpr const char* Dateiname = "FPANMERK.TXT";

    // Empty table with its header (no DOS conversion).
    TFahrplanAnmerkungen();

    TFahrplanAnmerkung* GetAnmerkung(int index) const {
        return static_cast<TFahrplanAnmerkung*>(Items(index));
    }

    // The text of the first matching remark in file order: TEXT, or SPECTEXT when TEXT is empty; empty
    // when none matches. A remark matches when its line key equals the key exactly, its VTAG is 0 and the
    // type 1 to 6 or equals the type, HST, FPOS, HPOS and FNOTE are 0 or equal the asked values and ZEIT
    // is -1 or equals the time.
    std::string AnmerkungsText(const std::string& linie, int verkehrstag, std::int32_t fussnote,
                               std::int32_t hstPos, std::int32_t fahrtPos, std::int32_t zeit,
                               std::int32_t hst) const;

    // Follow the grid of the plan the remarks belong to (FPOS and HPOS): trip n deleted (its remarks go
    // with it) / inserted at n, trips exchanged, row n deleted / inserted at n, rows exchanged. Remarks
    // for any trip or row (0) stay as they are.
    void FahrtEntfernt(int n);
    void FahrtEingefugt(int n);
    void FahrtenTauschen(int a, int b);
    void HStEntfernt(int n);
    void HStEingefugt(int n);
    void HStGetauscht(int a, int b);
};

// Whether two remarks agree in every field.
bool AnmerkungenGleich(const TFahrplanAnmerkung& a, const TFahrplanAnmerkung& b);
