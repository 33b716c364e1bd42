#pragma once
// Whole-file reading and writing for the system's text and binary files, and the few file operations
// the whole-timetable store needs to change its files safely. Errors raise EInOutError naming the file
// with the platform's reason ("Datei nicht gefunden", "Zugriff verweigert", ...).
//
// Every save of the system goes through GanzeDateiSchreiben: the bytes go to a temporary file beside the
// target, are synced to the disk, and the temporary file then replaces the target by renaming. A save
// that cannot be done this way (a read-only folder, a full disk, a file-size limit) fails and leaves
// the old file byte for byte as it was; there is no fallback that writes into the old file.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "foundation/system/Fehler.h"

// The reason of a failed file operation for an errno value.
std::string DateiFehlerGrund(int fehlerNummer);

// Size and time of last change of a file, to tell whether it changed since it was read.
struct TDateiStand {
    std::uintmax_t Groesse = 0;
    std::int64_t Zeit = 0;  // nanoseconds of the file system's clock
    bool operator==(const TDateiStand&) const = default;
};
// The state of the file at the path, read with one look at the file system; false, with the errno value
// in fehler, when it is not there or no regular file.
bool DateiStandLesen(const std::filesystem::path& pfad, TDateiStand& stand, std::error_code& fehler);

// The whole file in one piece; dateiName is a system text path (resolved through DateiPfad).
std::string GanzeDateiLesen(const std::string& dateiName);

// Creates or overwrites the file with the bytes through a synced temporary file beside it (name +
// ".~neu") that replaces the file only when all bytes are on the disk. A temporary file of that name
// left by a save that was stopped is removed first. Saves into one folder by several programs go one
// after the other (a lock on the folder, foundation/system/DateiSperre.h), so the last save wins whole.
// Raises EDateiSpeichernFehler, or EInOutError naming the folder when another program's save keeps it
// longer than 30 seconds.
void GanzeDateiSchreiben(const std::string& dateiName, const std::string& inhalt);

// ---- single steps (the store's commit) ------------------------------------------------------------------

// The steps of changing a file. A test can make any of them fail, or stop the process at one.
enum class TDateiSchritt {
    Anlegen,     // creating or opening a file for writing
    Schreiben,   // writing bytes (a write of many bytes is done in two halves, each one step)
    Sync,        // syncing a file's bytes to the disk
    Kuerzen,     // changing a file's size
    Umbenennen,  // renaming a file (the folder is synced afterwards)
    Entfernen,   // removing a file
};

// Asked before every step with the file concerned: 0 lets the step go on, any other value is taken as
// the error number the step fails with. Tests install it; the program never does.
using TDateiSchrittHaken = std::function<int(TDateiSchritt, const std::filesystem::path&)>;
void DateiSchrittHakenSetzen(TDateiSchrittHaken haken);

// A failed save or step: the file, the reason, and the step that failed.
class EDateiSpeichernFehler : public EInOutError {
public:
    EDateiSpeichernFehler(const std::string& dateiName, TDateiSchritt schritt, int fehlerNummer);
    TDateiSchritt Schritt;
    int FehlerNummer;
};

// Writes the bytes into the existing file at the position and syncs the file. What was written before a
// failure stays in the file. Raises EDateiSpeichernFehler.
void DateiStueckSchreiben(const std::string& dateiName, std::int64_t position, const std::string& bytes);
// Sets the file's size. Raises EDateiSpeichernFehler.
void DateiGroesseSetzen(const std::string& dateiName, std::int64_t groesse);
// Renames the file, replacing the target, and syncs the folder. Raises EDateiSpeichernFehler naming
// the target.
void DateiUmbenennen(const std::string& alt, const std::string& neu);
// Removes the file when it is there; false when it could not be removed.
bool DateiEntfernen(const std::string& dateiName);
