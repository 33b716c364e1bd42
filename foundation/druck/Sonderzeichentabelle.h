#pragma once
// The program's symbol table: symbols (transport modes, line symbols, other signs) drawn from symbol
// fonts and written as "#" + three digits in mark-up texts. Read once from "SYSTEM\Qd.sch".
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "foundation/druck/Canvas.h"
#include "foundation/listen/MyList.h"

class TEnhCanvas;

// True when the installed screen fonts lack "OPNV Symbole" but include "?PNV Symbole"; symbol font
// names then have every character of code 128 and above replaced by "?".
extern bool FontNamesWithQuestionMark;

class TSpecialCharacter {
public:
    TSpecialCharacter() { Clear(); }

    std::int32_t Number = 0;
    std::string Name;             // at most 32 characters
    std::string ReplacementText;  // at most 32 characters
    std::int32_t CharCode = 33;
    std::string SymbolFontName;  // at most 32 characters
    TFarbe Color = -1;           // -1 = keep the canvas's font colour
    bool Bold = false;
    bool Italic = false;
    TFont SavedFont;

    void Clear();
    // Reads one record of the symbol file (version 10 without, 11 with the replacement text). Fields
    // beyond the end of the stream keep their defaults.
    void ReadFromStream(std::istream& stream, int version);
    // Appends the record in the layout of the version (10 without, 11 with the replacement text). Texts
    // longer than their 32-character fields are cut to 32 characters, as the fields hold no more.
    void WriteToStream(std::string& ziel, int version) const;
    TFontStyles FontStyle() const;
    std::string FontName() const;
    int TextWidth(TEnhCanvas& canvas);
    void Draw(TEnhCanvas& canvas, int x, int y);
};

// The symbols in file order (owned).
class TSpecialCharacters : public TMyList<TSpecialCharacter> {
public:
    TSpecialCharacters() = default;
    // A table that is freed stops being the printouts' table (Drucksymboltabelle).
    ~TSpecialCharacters() override;
    TSpecialCharacters(const TSpecialCharacters&) = delete;
    TSpecialCharacters& operator=(const TSpecialCharacters&) = delete;

    int IndexOfNumber(int nummer) const;
    TSpecialCharacter* FindByNumber(int nummer) const;
    // Reads the symbol file (a text path); nothing happens for an empty name. EInOutError naming the
    // file when it cannot be read, is no symbol file, has an unknown version or is damaged; the table
    // then keeps its former contents.
    void LoadFromFile(const std::string& dateiName);
    // Reads the count and the records from the rest of the stream and replaces the table with them.
    // A count or a string length that the bytes present cannot hold is an EInOutError naming dateiName.
    void ReadFromStream(std::istream& stream, int version, const std::string& dateiName = {});
    // Writes the table as a symbol file of version 10 or 11 (the installation's table is made this way;
    // the program itself only reads it). EInOutError naming the file when it cannot be written.
    void SaveToFile(const std::string& dateiName, int version = 11) const;
    int TextWidth(TEnhCanvas* canvas, int nummer) const;
    void Draw(TEnhCanvas* canvas, int x, int y, int nummer) const;
    std::string ReplacementText(int nummer) const;
};

// The symbol table of the printouts: the program's table once the loader has read it, none before and none
// once that table is freed. The canvases of the printing layer that are made before any table is read
// draw their symbol codes with it: the printer wrapper's canvas, which follows it for as long as it lives,
// and the pages of the previews, which take it when they are drawn. A printed or previewed page thus
// shows the symbols that the windows draw with the same table.
TSpecialCharacters* Drucksymboltabelle();
// Makes the table (none: no table) the printouts' table and hands it to every canvas that follows it.
void DrucksymboltabelleSetzen(TSpecialCharacters* tabelle);
// The canvas gets the printouts' table now and whenever it changes, until it stops following it (at the
// latest before it goes).
void DrucksymboltabelleFolgen(TEnhCanvas& canvas);
void DrucksymboltabelleNichtMehrFolgen(TEnhCanvas& canvas);

// Record sizes of the symbol file by version.
constexpr int kSonderzeichenSatzV10 = 80;
constexpr int kSonderzeichenSatzV11 = 113;
