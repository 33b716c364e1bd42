#pragma once
// Stop equipment (HSTEIGEN.TXT in the data folder, ANSI text): what a stop offers (parking, bicycle
// stands, toilets and the like) as free "key: value" lines per stop, optionally only for some lines.
//
//   % comment
//   \1234,5\                  a block for stop 1234, restricted to line 5 (no lines: all lines)
//   Parkplatz:20 Plätze|kostenpflichtig
//   Toilette:ja               % the rest of a line after "%" is a comment
#include <cstdint>
#include <string>

#include "foundation/listen/MyList.h"
#include "foundation/listen/MyStringList.h"

class THaltestellenAusstattungsEigenschaft {
public:
    std::string Schluessel;
    std::string Wert;
    std::string Bemerkung;  // the part after "|"; empty when the line has none
};

// The properties of one block in file order.
class THaltestellenAusstattung : public TMyList<THaltestellenAusstattungsEigenschaft> {
public:
    std::int32_t HSt = 0;
    TMyStringList Linien;  // the lines the block is restricted to; empty: all lines
};

class THaltestellenAusstattungen : public TMyList<THaltestellenAusstattung> {
public:
    // Empties the list and reads the file. A missing or unreadable file raises EInOutError
    // "Haltestellenausstattungen nicht gefunden (<path>).". A block line whose stop number is no whole
    // number opens no block (its property lines are ignored); every such line is reported, with its line
    // number, in one EInOutError naming the file after the whole file is read.
    void LoadFromFile(const std::string& dateiName);
    // The first block of the stop whose lines are empty or hold the line or the line without direction
    // letter (exact); -1 when none.
    int IndexOfHStLinie(std::int32_t hst, const std::string& linie) const;
};
