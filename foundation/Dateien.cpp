/*
 * Reads and writes whole files through std::filesystem and binary streams. Each failure becomes an
 * EInOutError with a German reason derived from errno or from a filesystem error code.
 */
#include "foundation/Dateien.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/Fehler.h"
#include "foundation/Pfade.h"

namespace fs = std::filesystem;

// A number not listed falls back to its raw value: an unmapped n gives "E/A-Fehler n".
std::string DateiFehlerGrund(int fehlerNummer) {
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

std::string GanzeDateiLesen(const std::string& dateiName) {
    const fs::path pfad = DateiPfad(dateiName);
    std::error_code ec;
    // A directory is rejected before any open, with the EISDIR reason; an error during the check
    // itself is ignored, and the open below decides.
    if (fs::is_directory(pfad, ec)) throw EInOutError(dateiName, DateiFehlerGrund(EISDIR));
    // errno is cleared so that only an error from this open is reported; when the stream sets
    // none, the reason falls back to ENOENT.
    errno = 0;
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) throw EInOutError(dateiName, DateiFehlerGrund(errno ? errno : ENOENT));
    std::ostringstream inhalt;
    // An empty file is not streamed, because inserting an empty buffer sets failbit on the target
    // stream and would be taken for a read error.
    if (datei.peek() != std::ifstream::traits_type::eof()) inhalt << datei.rdbuf();
    if (datei.bad() || !inhalt) throw EInOutError(dateiName, DateiFehlerGrund(errno ? errno : EIO));
    return std::move(inhalt).str();
}

void GanzeDateiSchreiben(const std::string& dateiName, const std::string& inhalt) {
    const fs::path pfad = DateiPfad(dateiName);
    std::error_code ec;
    if (fs::is_directory(pfad, ec)) throw EInOutError(dateiName, DateiFehlerGrund(EISDIR));
    // The bytes go to a temporary file beside the target, which replaces the target only once all of it
    // was written: a save that fails leaves the old file as it was.
    fs::path neu = pfad;
    neu += ".~neu";
    errno = 0;
    std::ofstream datei(neu, std::ios::binary | std::ios::trunc);
    if (!datei) throw EInOutError(dateiName, DateiFehlerGrund(errno ? errno : EACCES));
    datei.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    // close flushes the buffer, so write errors only show in the stream state after it.
    datei.close();
    if (!datei) {
        // The reason is taken before remove runs, since remove may change errno.
        const int grund = errno ? errno : EIO;
        fs::remove(neu, ec);
        throw EInOutError(dateiName, DateiFehlerGrund(grund));
    }
    fs::rename(neu, pfad, ec);
    if (ec) {
        // The rename's error value is saved before ec is reused by remove.
        const int grund = ec.value();
        fs::remove(neu, ec);
        throw EInOutError(dateiName, DateiFehlerGrund(grund));
    }
}
