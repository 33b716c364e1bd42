/*
 * TCSVDocument keeps one TMyStringList per line, filled and written by its semicolon form. Loading
 * reads the whole file, splits it with ZeilenDurchgehen and appends a row per line; saving builds
 * the whole text first and writes it in one call. File errors are caught and shown in an error
 * box, so callers never see the exception.
 */
#include "foundation/tabellen/CsvDokument.h"

#include <algorithm>
#include <memory>

#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/system/Zeilen.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/system/Pfade.h"

namespace {

void FehlerZeigen(const std::string& text) { EinfacheMeldung(text, mdFehler, Knopf(mbOK), "Fehler"); }

}  // namespace

void TCSVDocument::AddRow(std::string_view zeile) {
    auto row = std::make_unique<TMyStringList>();
    row->SetSemicolonText(zeile);
    Add(std::move(row));
}

void TCSVDocument::LoadFromFile(const std::string& dateiName) {
    // Cleared first, so an unreadable file leaves an empty document.
    Clear();
    try {
        const std::string inhalt = GanzeDateiLesen(dateiName);
        ZeilenDurchgehen(inhalt, [this](std::string_view zeile) { AddRow(zeile); });
    } catch (const EInOutError& e) {
        // The message breaks its line with "\r" and shows the path with "/".
        FehlerZeigen("Fehler beim Lesen der Datei " + PfadFuerAnzeige(dateiName) + ":\r" + e.what());
    }
}

void TCSVDocument::SaveToFile(const std::string& dateiName) const {
    try {
        std::string inhalt;
        for (const TMyStringList* row : *this) {
            // An empty row still gets its line break, so reloading gives the same number of rows.
            if (row) inhalt += row->GetSemicolonText();
            inhalt += "\r\n";
        }
        GanzeDateiSchreiben(dateiName, inhalt);
    } catch (const EInOutError& e) {
        FehlerZeigen("Fehler beim Schreiben der Datei " + PfadFuerAnzeige(dateiName) + ":\r" + e.what());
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
    for (TMyStringList* row : *this)
        if (row)
            while (row->Count() < spalten) row->Add(std::string());
}

void TCSVDocument::TrimCells() {
    for (TMyStringList* row : *this) {
        if (!row) continue;
        // Each field is replaced in place with Getrimmt's result.
        for (std::string& feld : *row) feld = Getrimmt(feld);
    }
}
