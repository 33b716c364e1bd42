#include "foundation/CsvDokument.h"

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

std::string FehlerGrund(int fehlerNummer) {
    switch (fehlerNummer) {
        case ENOENT: return "Datei nicht gefunden";
        case ENOTDIR: return "Pfad nicht gefunden";
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS: return "Zugriff verweigert";
        case ENOSPC: return "Nicht genügend Speicherplatz auf dem Datenträger";
        default: return "E/A-Fehler " + std::to_string(fehlerNummer);
    }
}

void FehlerZeigen(const std::string& text) { EinfacheMeldung(text, mdFehler, Knopf(mbOK), "Fehler"); }

}  // namespace

void TCSVDocument::AddRow(const std::string& zeile) {
    auto row = std::make_unique<TMyStringList>();
    row->SetSemicolonText(zeile);
    Add(std::move(row));
}

void TCSVDocument::LoadFromFile(const std::string& dateiName) {
    Clear();
    try {
        const fs::path pfad = DateiPfad(dateiName);
        std::error_code ec;
        if (fs::is_directory(pfad, ec)) throw EInOutError(dateiName, FehlerGrund(EISDIR));
        errno = 0;
        std::ifstream datei(pfad, std::ios::binary);
        if (!datei) throw EInOutError(dateiName, FehlerGrund(errno ? errno : ENOENT));
        std::ostringstream puffer;
        if (datei.peek() != std::ifstream::traits_type::eof()) puffer << datei.rdbuf();
        if (datei.bad() || !puffer) throw EInOutError(dateiName, FehlerGrund(errno ? errno : EIO));
        const std::string inhalt = std::move(puffer).str();

        std::size_t pos = 0;
        while (pos < inhalt.size()) {
            const std::size_t ende = inhalt.find_first_of("\r\n", pos);
            if (ende == std::string::npos) {
                AddRow(inhalt.substr(pos));
                break;
            }
            AddRow(inhalt.substr(pos, ende - pos));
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
            if (row) inhalt += row->GetSemicolonText();
            inhalt += "\r\n";
        }
        const fs::path pfad = DateiPfad(dateiName);
        std::error_code ec;
        if (fs::is_directory(pfad, ec)) throw EInOutError(dateiName, FehlerGrund(EISDIR));
        errno = 0;
        std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
        if (!datei) throw EInOutError(dateiName, FehlerGrund(errno ? errno : EACCES));
        datei.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
        datei.close();
        if (!datei) throw EInOutError(dateiName, FehlerGrund(errno ? errno : EIO));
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
    for (TMyStringList* row : *this)
        if (row)
            while (row->Count() < spalten) row->Add(std::string());
}

void TCSVDocument::TrimCells() {
    const auto leer = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    for (TMyStringList* row : *this) {
        if (!row) continue;
        for (std::string& feld : *row) {
            feld.erase(std::find_if_not(feld.rbegin(), feld.rend(), leer).base(), feld.end());
            feld.erase(feld.begin(), std::find_if_not(feld.begin(), feld.end(), leer));
        }
    }
}
