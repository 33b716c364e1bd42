#pragma once
// The colour tables of the timetable system: the system colours (FARBSYS.TXT in the data folder) overlaid
// per colour id by the user's colours (FARBUSR.TXT, optional). Turns a colour id into a colour value for
// the screen or the printer.
#include <cstdint>
#include <string>

#include "foundation/druck/Farben.h"
#include "timetable/grund/QDSRecordTypen.h"

class TFarbTabellen {
public:
    // Two empty tables (DOS switch off).
    TFarbTabellen();
    TFarbTabellen(const TFarbTabellen&) = delete;
    TFarbTabellen& operator=(const TFarbTabellen&) = delete;

    // Reads the system table, then the user table when that file exists (else it is emptied). A line whose
    // FARBE or a colour part is no whole number is left out; every such line of both files is reported,
    // with its line number, in one EInOutError after both tables are read. A missing system table is an
    // EInOutError too (the user table is still read).
    void LoadFromFiles(const std::string& systemDatei, const std::string& benutzerDatei);

    // The user table's record with that FARBE, else the system table's, else nullptr.
    const TQDSFarbe* FindFarbe(std::int32_t id) const;
    // The record's colour: output kind 1 RGB first, 2 CMYK first, otherwise CMYK first for colour system 1
    // and RGB first for every other; clNone when there is no record or neither form is defined.
    TFarbe Farbe(std::int32_t id, int farbSystem, int ausgabeArt = 0) const;
    // Farbe, or the default when that is undefined.
    TFarbe FarbeOderStandard(std::int32_t id, int farbSystem, TFarbe standard, int ausgabeArt = 0) const;
    // The record's FPBFSTR, or the default when there is no record or its FPBFSTR is empty.
    std::string FarbText(std::int32_t id, const std::string& standard) const;

    TQDSFarben SystemFarben;
    TQDSFarben BenutzerFarben;
};
