#pragma once
// TQDSTabelle: a QDS table file in memory. A table file is Windows-1252 text with CR LF lines: empty
// lines and lines beginning with '%' are skipped, the first other line names the columns, every further
// line is one record with ';' between its values (the table-line form of TMyStringList). Values are paired
// with columns by name, so a file may hold its columns in any order and columns the program does not know;
// a save writes exactly the table's declared columns (Header). With the DOS switch on, the record lines
// are kept in code page 850 (the header line is written unconverted).
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "foundation/listen/MyList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/tabellen/QDSRec.h"

class TQDSTabelle : public TMyList<TQDSRec> {
public:
    // The declared columns start empty; a concrete table fills Header in its constructor.
    TQDSTabelle(std::int32_t tag, TQDSRecKlasse recKlasse);

    // File age -1, then frees every record (the declared columns stay).
    void Clear() override;
    // Clear, then copies the declared columns, the file age and a record of each record's own class for
    // every record of the other table (an empty slot stays empty). No table: EConvertError.
    void Assign(const TQDSTabelle* andere);

    // Reads the rest of the open file by the format rules and appends one record per record line.
    void ReadFromTextFile(std::istream& datei);
    // The same over the stream's lines, from position 0; no stream: nothing.
    void ReadFromStream(std::stringstream* stream);
    // Clear, then reads the file; returns and keeps the file's age. File errors raise EInOutError.
    std::int32_t LoadFromFile(const std::string& dateiName);
    // As LoadFromFile without the clear: the file's records are appended, paired with its own header.
    std::int32_t AppendFromFile(const std::string& dateiName);
    // LoadFromFile inside the retry box; "Ignorieren" leaves the table empty. Nothing escapes. True when
    // the file was read.
    bool LoadFromFileRetry(const std::string& dateiName);
    // Clear, rewinds the stream, ReadFromStream; file age -1.
    void LoadFromStream(std::stringstream* stream);

    // The header line (declared columns) and one line per record, each ended by CR LF.
    void WriteToTextFile(std::ostream& datei) const;
    void WriteToStream(std::stringstream* stream) const;
    // Creates or overwrites the file and writes the table; keeps the new file age. Errors: EInOutError.
    void SaveToFile(const std::string& dateiName);
    // SaveToFile inside the retry box; "Ignorieren" gives up. Nothing escapes. True when the file was
    // written.
    bool SaveToFileRetry(const std::string& dateiName);
    // Empties the stream, WriteToStream, rewinds it; file age -1.
    void SaveToStream(std::stringstream* stream);

    // The table's own file: a concrete table loads and saves it through LoadFromFile / SaveToFile and may
    // post-process. The base does nothing.
    virtual void Load(const std::string& dateiName);
    virtual void Save(const std::string& dateiName);
    // Plausibility check: empties the list when given and returns the highest severity found (0 nothing,
    // 1 hints, 2 warnings, 3 errors); a concrete table appends one message per problem. The base finds
    // nothing.
    virtual int Check(TMyStringList* meldungen);

    std::int32_t Tag;
    TQDSRecKlasse RecKlasse;
    // The declared columns, written as the header on saving.
    TMyStringList Header;
    // Record lines in the DOS code page 850.
    bool DOSKonvertierung = false;
    // Modification stamp of the file last read or written (packed DOS date and time), -1 when none.
    std::int32_t DateiAlter = -1;

private:
    void TextLesen(std::string_view inhalt);
    std::string TextErzeugen() const;
    std::int32_t DateiLesen(const std::string& dateiName);
};
