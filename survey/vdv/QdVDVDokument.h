#pragma once
// TQdVDVDokument: one .x10 file in memory as rows of fields (a TCSVDocument), each row with the number of
// the file line it came from. Lines are split at ";" by the semicolon reading of the foundation: blanks
// before a field are skipped, a field in double quotes may hold ";" and a doubled quote stands for one.
// An empty line gives no row, a line of blanks a row without fields. A line that ends with ";" (blanks
// after it aside) ends with an empty field, as the standard writes an empty last value.
#include <string>
#include <vector>

#include "foundation/tabellen/CsvDokument.h"

class TQdVDVDokument : public TCSVDocument {
public:
    // Empties the document and reads the file (a system text path); every field is trimmed of leading
    // and trailing blanks and control characters. A file error raises EInOutError naming the file.
    void Laden(const std::string& dateiName);

    // The 1-based line of the file that row `index` came from.
    int Zeilennummer(int index) const { return FZeilennummern[static_cast<std::size_t>(index)]; }

    // Converts every field from UTF-8 to the system's text; a character without a Windows-1252 form
    // becomes "?". Raises EConvertError "Die Datei ist nicht UTF-8-kodiert." for bytes that are no UTF-8.
    void Utf8Umwandeln();

private:
    std::vector<int> FZeilennummern;
};

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IstUtf8(std::string_view text);
