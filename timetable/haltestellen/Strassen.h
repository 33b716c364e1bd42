#pragma once
// Street and facility files. Every place category 2 to 9 has one file "<stem>.STR" in the street folder of
// the timetable system (timetable-system folder + STRPath of the extended settings, default "STRASSEN\"),
// and "STTEILE.TXT" there names the districts, one per line (district n is line n).
//
// A ".STR" file is a file of 154-byte records, little-endian, packed. Record 0 is the header: a short
// string of at most 40 characters at offset 0 holds the format text, the rest is zero. Records 1 onward
// are entries:
//   offset   0  short string, at most 40 characters: name (DOS code page 850)
//   offset  41  short string, at most 40 characters: address (DOS code page)
//   offset  82  short string, at most 5 characters: postal code (no conversion)
//   offset  88  4 x int32: district numbers (lines of STTEILE.TXT, 0 = none)
//   offset 104  short string, at most 5 characters: police-precinct code (DOS code page)
//   offset 110  int32 x, offset 114 int32 y (Gauss-Krüger)
//   offset 118  6 slots of 6 bytes: int32 stop number (0 = empty slot), int16 walking minutes
// (A short string is a length byte followed by the room for its characters; unused bytes are zero.)
//
// TStrInfo is a place (TOrt) read from such an entry, with the address details.
#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "timetable/haltestellen/Ort.h"

class THaltestellenTabelle;

// ---- The record format ----

constexpr int StrSatzGroesse = 154;
constexpr int StrNamenLaenge = 40;
constexpr int StrPLZLaenge = 5;
constexpr int StrStadtteile = 4;
constexpr int StrHaltestellenPlaetze = 6;
// The format text of the header record of the current street files.
inline constexpr const char* StrFormatKennung = "STR02";

// One entry as it stands in the file: texts in the file's code page (name, address and police code in
// the DOS code page; callers convert with OemZuAnsi / AnsiZuOem).
struct TStrDatensatz {
    struct THaltestellenPlatz {
        std::int32_t Nummer = 0;   // stop number, 0 = empty slot
        std::int16_t Minuten = 0;  // walking time
    };
    std::string Name;       // at most 40 characters
    std::string Anschrift;  // at most 40 characters
    std::string PLZ;        // at most 5 characters
    std::array<std::int32_t, StrStadtteile> Stadtteile{};
    std::string Polizei;  // at most 5 characters
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::array<THaltestellenPlatz, StrHaltestellenPlaetze> Haltestellen{};
};

// The 154 bytes of an entry, field by field; texts longer than their field are cut, unused bytes are zero.
std::string StrDatensatzKodieren(const TStrDatensatz& satz);
// The 154 bytes of the header record with the format text (cut to 40 characters).
std::string StrKopfKodieren(const std::string& formatText);
// An entry from its 154 bytes. Fewer bytes or a text length beyond its field raise EInOutError naming the
// file and the record number.
TStrDatensatz StrDatensatzDekodieren(std::string_view bytes, const std::string& dateiName,
                                     std::int32_t nummer);
// Creates or replaces a street file: the header with the format text, then the entries (records 1, 2, ...).
// The street-file editor and test fixtures write through it. Errors raise EInOutError naming the file.
void StrDateiSchreiben(const std::string& dateiName, const std::string& formatText,
                       const std::vector<TStrDatensatz>& eintraege);

// An open street file, read record by record.
class TStrDatei {
public:
    // Opens the file (system text path). EInOutError naming the file when it cannot be opened.
    explicit TStrDatei(const std::string& dateiName);
    // Complete records in the file, the header included.
    std::int32_t Anzahl() const { return FAnzahl; }
    // Record n (0 is the header, read as an entry). A record that is missing or cut short, or a text
    // length beyond its field, raises EInOutError naming the file.
    TStrDatensatz Lesen(std::int32_t nummer);
    // Only the name field of record n (as stored), with the same checks.
    std::string Name(std::int32_t nummer);
    // The format text of the header record.
    std::string FormatText() { return Name(0); }

private:
    std::string SatzBytes(std::int32_t nummer);

    std::string FDateiName;
    std::ifstream FDatei;
    std::int64_t FGroesse = 0;
    std::int32_t FAnzahl = 0;
};

// ---- What the readers need of the loaded timetable system ----

struct TStrassenUmgebung {
    // Timetable-system folder + street folder, ending with "\"; empty: the current folder.
    std::string Ordner;
    // Short names of the traffic-day types 1, 2 and 3 (VTageAbk of the extended settings).
    std::array<std::string, 3> VTageAbk{"Mo-Fr", "Sa", "So"};
    // The stop transfer table HALTSTEL.TAB (not owned); without it nearby stops get no lines and no
    // Kennzeichen.
    const THaltestellenTabelle* HaltestellenTabelle = nullptr;
};

// Set by the loader of the timetable system once the settings and the stop transfer table are loaded.
extern TStrassenUmgebung StrassenUmgebung;

// ---- Routines ----

// The file stem of a place category: "STRASSEN" (2, 3), "KRANKENH" (4), "BAEDER" (5), "THEATER" (6),
// "WISSEN" (7), "EIGENE" (8), "ORTE" (9); empty for any other category.
std::string StrDateiStamm(std::int32_t kategorie);

// Line n of STTEILE.TXT in the street folder; empty when the file cannot be opened, "[ungültig]" for a
// number that names no line of the file.
std::string StadtteilName(std::int32_t n);

// ---- A place with the details of its street-file entry ----

class TStrInfo : public TOrt {
public:
    explicit TStrInfo(const THaltestellen* haltestellenListe = nullptr) : TOrt(haltestellenListe) {}

    // The place cleared, Polizei and PLZOrt empty.
    void Clear() override;
    // The place copied; Polizei and PLZOrt from another TStrInfo (else empty).
    void Assign(const TOrt* anderer) override;

    // Clear, then reads entry satznummer of the category's street file. When the category has no file, or
    // the file or the record cannot be read, the place stays cleared (nothing is raised). Otherwise:
    // Satznummer, Kategorie, name (cut to 60), address, X, Y and Polizei from the entry (texts converted
    // from the DOS code page); PLZOrt = the postal code and two blanks when there is one, then for each
    // district number that is not 0 its name and two blanks; one nearby stop per slot whose number names
    // a real stop, with its walking minutes, the lines the stop transfer table lists for it and the short
    // names (each followed by a blank, cut to 20 characters) of the traffic-day types 1 to 3 on which one
    // of those lines serves it in some hour.
    void LoadFromSTR(std::int32_t satznummer, std::int32_t kategorie);
    // Clear, then reads the category's file from record 0 on until an entry's name equals the given name
    // (as stored, or converted from the DOS code page) and loads that entry; without a match the place
    // stays cleared.
    void FindInSTR(const std::string& name, std::int32_t kategorie);

    std::string Polizei;  // police-precinct code
    std::string PLZOrt;   // postal code followed by the district names
};
