#pragma once
// TCSVDocument: a whole semicolon-separated text file as rows of fields, without column names or types;
// the caller interprets the cells. Rows are read and written in the semicolon form of TMyStringList and may
// have different numbers of fields. File errors are reported to the user in the platform's error box.
#include <string>
#include <string_view>

#include "foundation/listen/MyList.h"
#include "foundation/listen/MyStringList.h"

class TCSVDocument : public TMyList<TMyStringList> {
public:
    // The field list of a row.
    TMyStringList* Rows(int index) const { return Items(index); }
    // Appends a row made from the line by the semicolon reading.
    void AddRow(std::string_view zeile);
    // Clears the document and reads the file; every line break (CR LF, LF, CR) ends a row. A file error
    // shows "Fehler beim Lesen der Datei ..." and returns normally.
    void LoadFromFile(const std::string& dateiName);
    // Creates or overwrites the file with one line per row, each ended by CR LF. A file error shows
    // "Fehler beim Schreiben der Datei ...".
    void SaveToFile(const std::string& dateiName) const;
    // The largest number of fields of any row, 0 for an empty document.
    int MaxColumnCount() const;
    // Appends empty fields to every row that has fewer than MaxColumnCount.
    void EqualizeColumns();
    // Removes leading and trailing characters 0..32 from every field.
    void TrimCells();
};
