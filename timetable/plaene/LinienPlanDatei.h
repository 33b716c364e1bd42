#pragma once
// The LFP record: the binary form of one line timetable (TLinienPlan). The whole-timetable store keeps
// the records back to back in ALLE-LFP.GFP; a single plan can also be written alone into "<key>.LFP".
//
// Versions "LFP01" to "LFP10" are read, "LFP10" is always written. Every field is read and written on
// its own, little-endian; every length and count of a record is checked against the limits of the plan
// and against the bytes present, so a short or damaged record raises EInOutError naming the file and
// never reads beyond the record's stream or writes beyond the plan.
//
// Code pages: the plan holds Verlauf and KurzVerlauf in Windows-1252; the record keeps them in the DOS
// code page. The reader converts with OemZuAnsi, the writer with AnsiZuOem. AliasLinien is not converted.
//
// Texts that do not fit their field (Linie, ExtLinie 5 characters, Geltungszeit 7, the route texts 255
// in the DOS code page) and header numbers that do not fit their field are refused by the writer with
// ERangeError before anything is written; nothing the user entered is cut silently.
#include <cstdint>
#include <iosfwd>
#include <string>

class TLinienPlan;

// The version the writer produces and the program's version text of the version error message.
constexpr int LFPAktuelleVersion = 10;
constexpr const char* LFPProgrammVersion = "5.0";

// Bytes of the fixed parts of a version-10 record.
constexpr int LFPKennungLaenge = 5;
constexpr int LFPFahrtattributLaenge = 33;

// Version probe: reads five bytes. version 1..10 for "LFP01".."LFP10", 0 for any other tag; a first
// byte below 'A' steps the stream back five bytes. A read that fails shows "Fehler beim Lesen der
// Versionsinfo (ReadFromStream). ..." and gives version 0 (kennung holds what was read).
struct TLFPVersion {
    int Version = 0;
    std::string Kennung;
};
TLFPVersion LFPVersionLesen(std::istream& stream);

// The version error text for the five tag bytes read.
std::string LFPVersionsFehlerText(const std::string& kennung);

// Reads one record at the stream's position into the plan (Clear, then the profile model); true when
// it was read. An unknown or missing tag shows the version error (message box), leaves the plan empty
// and gives false; no exception then. A record
// that ends early or whose counts, runs or lengths do not fit raises EInOutError naming dateiName; the
// plan then holds what was read before. ende: the stream position where the readable bytes end (the
// file size), -1 to find it by seeking. The stream stands after the last part read.
bool ReadFromStream(TLinienPlan& plan, std::istream& stream, const std::string& dateiName,
                    std::int64_t ende = -1);

// The same without any message box: an unknown tag raises EInOutError too. Returns the version read.
// The store uses it where a record is only measured (deleting) or must not talk to the user.
int LFPSatzLesen(TLinienPlan& plan, std::istream& stream, const std::string& dateiName,
                 std::int64_t ende = -1);

// Writes one version-10 record at the stream's position: 0 written, else the system's error number of
// the failure, or 1 for another failure (what was written up to it stays in the stream). Trailing
// empty trips are not stored. The plan's time model is restored afterwards (also on failure); only the
// "Nicht sortiert" row bits change. Raises EInOutError "Zuviele Fahrten (Max.: 750)." for more than
// 750 trips and ERangeError for a text or number that does not fit its field, both before anything is
// written.
int WriteToStream(TLinienPlan& plan, std::ostream& stream, const std::string& dateiName = {});

// Checks what WriteToStream refuses (texts and numbers too large for their fields); raises ERangeError
// with the user's message, nothing otherwise.
void LFPFelderPruefen(const TLinienPlan& plan);

// The single plan file of the plan in the folder: folder (+ "\" unless it ends in "\" or ":") +
// GetLinieVTag + ".LFP".
std::string LFPDateiName(const TLinienPlan& plan, const std::string& ordner);

// Creates or overwrites the single plan file and writes the record; true. A key that is no valid file
// name (empty, or holding a path separator or a character that file names cannot hold) raises
// ERangeError; failures of creating or writing the file raise EInOutError naming it.
bool SaveToLFPFile(TLinienPlan& plan, const std::string& ordner);

// Transport mode and external line name derived from a line name, for records of versions 1 to 5.
int VerkehrsmittelAusLinie(const std::string& linie);
std::string ExtLinieAusLinie(const std::string& linie);
