/*
 * Writes a file through a temporary "<name>.tmp" beside it and renames that over the target only
 * when the writer and the stream both succeeded, so a failed write leaves the old file in place.
 * On each failure path the temporary file is removed and fehler holds the cause.
 */
#include "shell/EwigeListeDatei.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "foundation/Pfade.h"
#include "planner/Fahrten.h"

bool DateiSicherSchreiben(const std::string& name, const std::function<bool(std::ostream&)>& schreiben,
                          std::string& fehler) {
    fehler.clear();
    const std::filesystem::path ziel = DateiPfad(name);
    std::filesystem::path temp = ziel;
    temp += ".tmp";
    std::error_code ec;
    bool gut = false;
    {
        std::ofstream datei(temp, std::ios::binary | std::ios::trunc);
        if (!datei) {
            fehler = "Die Datei " + PfadZuText(temp) + " kann nicht angelegt werden.";
            return false;
        }
        gut = schreiben(datei);
        // The flush comes before good() is checked, so an error in still-buffered output counts as
        // a failed write rather than being lost when the stream closes.
        datei.flush();
        gut = gut && datei.good();
    }
    if (!gut) {
        // Sets fehler only while it is still empty, so a cause already placed there is kept.
        // fehler was cleared on entry.
        if (fehler.empty()) fehler = "Fehler beim Schreiben in Datei " + PfadZuText(temp) + ".";
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, ziel, ec);
    if (ec) {
        fehler = "Die Datei " + name + " kann nicht ersetzt werden.";
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::string EwigeListeSpeichern(const TFahrten& /*fahrten*/, const std::string& /*name*/) {
    return {};
}
