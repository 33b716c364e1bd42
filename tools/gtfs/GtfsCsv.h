#pragma once
// The comma-separated tables of a GTFS feed: one file per table, UTF-8 (a byte-order mark at the start is
// skipped), the first line naming the columns, fields in double quotes where they hold a comma, a quote
// (doubled inside) or a line break. Lines end with LF or CR LF. Texts stay UTF-8 here; whoever hands them
// to the timetable system converts them.
#include <string>
#include <vector>

// One table of a feed, read whole.
class TGtfsTabelle {
public:
    // Reads "<ordner><datei>" (ordner a system text path ending with "\" or "/"). A missing file gives an
    // empty table (Vorhanden false) unless pflicht, then EQdException "Die Datei ... fehlt im Feed.". A
    // quote left open, a row with more fields than the header or a file that cannot be read give an
    // EQdException naming the file and the line.
    static TGtfsTabelle Lesen(const std::string& ordner, const std::string& datei, bool pflicht);

    // The table from a file's contents (for Lesen and the tests).
    static TGtfsTabelle AusText(const std::string& datei, const std::string& inhalt);

    // The column's position; -1 when the table lacks it and it is optional, EQdException "<datei>: Die
    // Spalte '<name>' fehlt." when it is required.
    int Spalte(const std::string& name, bool pflicht) const;
    // The field of a row (0-based) in a column; empty for column -1 and for a short row.
    const std::string& Feld(std::size_t zeile, int spalte) const;
    std::size_t Anzahl() const { return Zeilen.size(); }
    // "<datei>, Zeile <n>: " for a row (0-based), the line number counted in the file.
    std::string Ort(std::size_t zeile) const;

    std::string Datei;
    bool Vorhanden = false;
    std::vector<std::string> Kopf;
    std::vector<std::vector<std::string>> Zeilen;
    std::vector<int> Zeilennummern;  // the file's line number where each row starts
};

// One field for the file: quoted when it holds a comma, a quote, CR or LF (quotes doubled).
std::string CsvFeld(const std::string& feld);
// The fields joined by commas, each through CsvFeld, ended by CR LF.
std::string CsvZeile(const std::vector<std::string>& felder);
