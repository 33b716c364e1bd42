/*
 * Reads and writes a table of text rows, where each row is a TMyStringList whose cells come from,
 * and go back to, semicolon-separated text. Loading splits the file into lines and adds one row
 * per line; saving joins the rows with CRLF. Read and write errors are shown as an error message
 * instead of being propagated to the caller.
 */
#include "foundation/CsvDokument.h"

#include "foundation/Dateien.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "foundation/Fehler.h"
#include "foundation/ModalSeam.h"
#include "foundation/Pfade.h"

namespace fs = std::filesystem;

namespace {

void FehlerZeigen(const std::string& text) { EinfacheMeldung(text, mdFehler, Knopf(mbOK), "Fehler"); }

}  // namespace

void TCSVDocument::AddRow(const std::string& zeile) {
    auto row = std::make_unique<TMyStringList>();
    // SetSemicolonText splits the line into the row's cells.
    row->SetSemicolonText(zeile);
    Add(std::move(row));
}

void TCSVDocument::LoadFromFile(const std::string& dateiName) {
    // The document is cleared before reading, so a failed read leaves it empty.
    Clear();
    try {
        const std::string inhalt = GanzeDateiLesen(dateiName);

        std::size_t pos = 0;
        while (pos < inhalt.size()) {
            const std::size_t ende = inhalt.find_first_of("\r\n", pos);
            if (ende == std::string::npos) {
                AddRow(inhalt.substr(pos));
                break;
            }
            AddRow(inhalt.substr(pos, ende - pos));
            // CRLF counts as one break, and a lone CR or LF as one break each. So "a\r\nb" gives
            // rows a and b, while "a\r\rb" gives a, an empty row and b. A line ending at the very
            // end adds no empty row.
            pos = ende + (inhalt[ende] == '\r' && ende + 1 < inhalt.size() && inhalt[ende + 1] == '\n' ? 2 : 1);
        }
    } catch (const EInOutError& e) {
        FehlerZeigen("Fehler beim Lesen der Datei " + dateiName + ":\r" + e.what());
    }
}

void TCSVDocument::SaveToFile(const std::string& dateiName) const {
    try {
        std::string inhalt;
        for (const TMyStringList* row : *this) {
            // A null row is written as an empty line, so the number of lines still matches the
            // number of rows.
            if (row) inhalt += row->GetSemicolonText();
            inhalt += "\r\n";
        }
        GanzeDateiSchreiben(dateiName, inhalt);
    } catch (const EInOutError& e) {
        FehlerZeigen("Fehler beim Schreiben der Datei " + dateiName + ":\r" + e.what());
    }
}

int TCSVDocument::MaxColumnCount() const {
    int maximum = 0;
    for (const TMyStringList* row : *this)
        if (row) maximum = std::max(maximum, row->Count());
    return maximum;
}

void TCSVDocument::EqualizeColumns() {
    const int spalten = MaxColumnCount();
    // Pads every shorter row with empty cells up to the cell count of the widest row.
    for (TMyStringList* row : *this)
        if (row)
            while (row->Count() < spalten) row->Add(std::string());
}

void TCSVDocument::TrimCells() {
    // Every byte up to 32, meaning spaces and control characters, counts as blank; the unsigned
    // cast keeps bytes above 127 from counting.
    const auto leer = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    for (TMyStringList* row : *this) {
        if (!row) continue;
        for (std::string& feld : *row) {
            feld.erase(std::find_if_not(feld.rbegin(), feld.rend(), leer).base(), feld.end());
            feld.erase(feld.begin(), std::find_if_not(feld.begin(), feld.end(), leer));
        }
    }
}
