/*
 * Reads the last-write time of the timetable index file and turns it into a local TDateTime.
 * FahrplanDatenDatum applies this to the LFPPath of the global extended settings, and
 * FahrplanStandText formats the result as text. Any failure along the way returns 0: a missing
 * file, a filesystem error, a failed local-time conversion or a date that cannot be encoded.
 * FahrplanStandText turns that 0 into an empty string.
 */
#include "settings/programm/Fahrplanstand.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "foundation/system/Pfade.h"
#include "foundation/text/TextHelfer.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/ErweiterteEinstellungen.h"

namespace fs = std::filesystem;

TDateTime FahrplanStandDatum(const std::string& lfpPfad) {
    const fs::path pfad = DateiPfad(ProgrammVerzeichnis + lfpPfad + "ALLE-LFP" + ".IND");
    std::error_code ec;
    // The error_code overloads report failures instead of throwing, so a missing path or a
    // directory both end in 0.
    if (!fs::is_regular_file(pfad, ec)) return 0;
    const auto zeit = fs::last_write_time(pfad, ec);
    if (ec) return 0;
    // file_clock has its own epoch, so the time is converted through system_clock to get a time_t
    // for localtime_r.
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(zeit));
    std::tm lokal{};
    if (!localtime_r(&t, &lokal)) return 0;
    TDateTime datum = 0;
    // tm_year counts from 1900 and tm_mon from 0, so tm_mon 0 becomes month 1.
    if (!DatumKodierenVersuchen(lokal.tm_year + 1900, lokal.tm_mon + 1, lokal.tm_mday, datum)) return 0;
    // A leap second (tm_sec 60) counts as the second before it.
    return datum + ZeitKodieren(lokal.tm_hour, lokal.tm_min, lokal.tm_sec > 59 ? 59 : lokal.tm_sec);
}

TDateTime FahrplanDatenDatum() {
    // Returns 0 while the global settings object does not exist, rather than dereferencing null.
    return ::ErweiterteEinstellungen ? FahrplanStandDatum(::ErweiterteEinstellungen->LFPPath) : 0;
}

std::string FahrplanStandText(bool mitZeit, bool zweistelligesJahr, const std::string& lfpPfad) {
    const TDateTime stand = FahrplanStandDatum(lfpPfad);
    if (stand == 0) return {};
    int jahr = 0, monat = 0, tag = 0;
    DatumZerlegen(stand, jahr, monat, tag);
    std::string text = std::to_string(tag) + "." + std::to_string(monat) + ".";
    // A two-digit year is the year modulo 100, so 2007 % 100 gives 7 before ZweiStellig formats
    // it.
    text += zweistelligesJahr ? ZweiStellig(jahr % 100) : std::to_string(jahr);
    if (mitZeit) {
        int stunde = 0, minute = 0, sekunde = 0, milli = 0;
        ZeitZerlegen(stand, stunde, minute, sekunde, milli);
        text += " " + ZweiStellig(stunde) + ":" + ZweiStellig(minute);
    }
    return text;
}
