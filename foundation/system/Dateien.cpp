/*
 * Carries out the foundation's file operations with POSIX calls, asking the installed hook through
 * Schritt before creating, writing, syncing, truncating, renaming or removing a file, and treating
 * a nonzero answer as that step's error number. A whole-file save locks the folder and creates a
 * fresh temporary file beside the target with the target's permission bits. It writes that file in
 * two halves, fsyncs and closes it, renames it over the target and syncs the folder; any failure
 * after creation removes the temporary file. The single-step functions reuse these helpers and
 * raise EDateiSpeichernFehler, except removal, which returns false.
 */
#include "foundation/system/Dateien.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

#include "foundation/system/DateiSperre.h"
#include "foundation/system/DateiSyncen.h"
#include "foundation/system/Pfade.h"

namespace fs = std::filesystem;

namespace {

// A function-local static shared by every step; an empty function means no hook, so every step
// goes on.
TDateiSchrittHaken& Haken() {
    static TDateiSchrittHaken haken;
    return haken;
}

// 0 when the step may go on, else the error number it fails with.
int Schritt(TDateiSchritt schritt, const fs::path& pfad) {
    const TDateiSchrittHaken& haken = Haken();
    return haken ? haken(schritt, pfad) : 0;
}

int Fehlernummer() {
    // Falls back to EIO when a call failed without setting errno, so a failure is never reported
    // as 0, which callers read as success.
    return errno != 0 ? errno : EIO;
}

// Closes a descriptor when it goes.
class TDeskriptor {
public:
    explicit TDeskriptor(int fd) : FFd(fd) {}
    ~TDeskriptor() {
        if (FFd >= 0) ::close(FFd);
    }
    TDeskriptor(const TDeskriptor&) = delete;
    TDeskriptor& operator=(const TDeskriptor&) = delete;
    int Fd() const { return FFd; }
    // Closes now: 0 or the error number.
    int Schliessen() {
        // Clearing FFd before closing keeps the destructor from closing the descriptor a second
        // time, even when close fails.
        const int fd = std::exchange(FFd, -1);
        return fd >= 0 && ::close(fd) != 0 ? Fehlernummer() : 0;
    }

private:
    int FFd;
};

// Opens for writing through the step hook: the descriptor, or -1 with the error number in `fehler`.
int OeffnenZumSchreiben(const fs::path& pfad, int flags, int& fehler) {
    fehler = Schritt(TDateiSchritt::Anlegen, pfad);
    if (fehler != 0) return -1;
    // The 0666 mode is reduced by the process umask and only applies when the file is created.
    const int fd = ::open(pfad.c_str(), flags | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) fehler = Fehlernummer();
    return fd;
}

int AllesSchreiben(int fd, const char* daten, std::size_t laenge, std::int64_t position) {
    while (laenge > 0) {
        // pwrite may write fewer bytes than asked, so data, length and offset advance by n; EINTR
        // retries, and a write of 0 bytes ends as ENOSPC rather than looping.
        const ssize_t n = ::pwrite(fd, daten, laenge, static_cast<off_t>(position));
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fehlernummer();
        }
        if (n == 0) return ENOSPC;
        daten += n;
        laenge -= static_cast<std::size_t>(n);
        position += n;
    }
    return 0;
}

// Writes the bytes at the position in two halves, each a step of its own, so that a failure (or a
// stop) can come with half the bytes on the disk: 0 or the error number.
int BytesSchreiben(int fd, const fs::path& pfad, const std::string& bytes, std::int64_t position) {
    // With 5 bytes the halves are {0,2} and {2,3}; with 1 byte the empty first half is skipped, so
    // the hook is asked once; empty bytes ask it twice and write nothing.
    const std::size_t haelfte = bytes.size() / 2;
    const std::pair<std::size_t, std::size_t> teile[] = {{0, haelfte}, {haelfte, bytes.size() - haelfte}};
    for (const auto& [anfang, laenge] : teile) {
        if (laenge == 0 && bytes.size() > 0) continue;
        if (const int fehler = Schritt(TDateiSchritt::Schreiben, pfad); fehler != 0) return fehler;
        if (const int fehler = AllesSchreiben(fd, bytes.data() + anfang, laenge,
                                              position + static_cast<std::int64_t>(anfang));
            fehler != 0)
            return fehler;
    }
    return 0;
}

int Syncen(int fd, const fs::path& pfad) {
    if (const int fehler = Schritt(TDateiSchritt::Sync, pfad); fehler != 0) return fehler;
    return ::fsync(fd) != 0 ? Fehlernummer() : 0;
}

// The folder's entry of a renamed file reaches the disk: errors are of no use to anyone here.
void OrdnerSyncen(const fs::path& pfad) {
    fs::path ordner = pfad.parent_path();
    if (ordner.empty()) ordner = ".";
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

int Umbenennen(const fs::path& alt, const fs::path& neu) {
    if (const int fehler = Schritt(TDateiSchritt::Umbenennen, neu); fehler != 0) return fehler;
    if (::rename(alt.c_str(), neu.c_str()) != 0) return Fehlernummer();
    // The folder is synced only after a successful rename; its own errors never change the result.
    OrdnerSyncen(neu);
    return 0;
}

bool Entfernen(const fs::path& pfad) {
    if (Schritt(TDateiSchritt::Entfernen, pfad) != 0) return false;
    // A file that is already gone counts as removed; when the hook refuses the step, the file
    // stays and false is returned.
    return ::unlink(pfad.c_str()) == 0 || errno == ENOENT;
}

}  // namespace

bool DateiStandLesen(const std::filesystem::path& pfad, TDateiStand& stand, std::error_code& fehler) {
    struct stat info {};
    if (::stat(pfad.c_str(), &info) != 0) {
        fehler.assign(errno, std::generic_category());
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        fehler.assign(S_ISDIR(info.st_mode) ? EISDIR : EINVAL, std::generic_category());
        return false;
    }
    fehler.clear();
    stand.Groesse = static_cast<std::uintmax_t>(info.st_size);
    // Seconds and nanoseconds of the modification time become one count: 2 s and 500 ns give
    // 2000000500.
    stand.Zeit = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return true;
}

std::string DateiFehlerGrund(int fehlerNummer) {
    switch (fehlerNummer) {
        case ENOENT:
            return "Datei nicht gefunden";
        case ENOTDIR:
            return "Pfad nicht gefunden";
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
            return "Zugriff verweigert";
        case ENOSPC:
            return "Nicht genügend Speicherplatz auf dem Datenträger";
        case EDQUOT:
            return "Der zugeteilte Speicherplatz auf dem Datenträger ist erschöpft";
        case EFBIG:
            return "Die Datei wird zu groß (Größenbeschränkung der Datei überschritten)";
        case EIO:
            return "E/A-Fehler beim Zugriff auf den Datenträger";
        default:
            return "E/A-Fehler " + std::to_string(fehlerNummer);
    }
}

EDateiSpeichernFehler::EDateiSpeichernFehler(const std::string& dateiName, TDateiSchritt schritt,
                                             int fehlerNummer)
    : EInOutError(dateiName, DateiFehlerGrund(fehlerNummer)), Schritt(schritt), FehlerNummer(fehlerNummer) {}

int DateiSyncen(int fd, const fs::path& pfad) {
    return Syncen(fd, pfad);
}

void DateiSchrittHakenSetzen(TDateiSchrittHaken haken) {
    Haken() = std::move(haken);
}

std::string GanzeDateiLesen(const std::string& dateiName) {
    const fs::path pfad = DateiPfad(dateiName);
    std::error_code ec;
    // A folder is refused up front with the EISDIR reason; the error code is ignored, so a path
    // that cannot be checked goes on to the open.
    if (fs::is_directory(pfad, ec)) throw EInOutError(dateiName, DateiFehlerGrund(EISDIR));
    // errno is cleared first, so an open that fails without setting errno is reported as ENOENT,
    // not with an older number.
    errno = 0;
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) throw EInOutError(dateiName, DateiFehlerGrund(errno ? errno : ENOENT));
    std::ostringstream inhalt;
    // An empty file is not streamed, because inserting an rdbuf that yields no characters sets
    // failbit on the target stream and would read as a failure.
    if (datei.peek() != std::ifstream::traits_type::eof()) inhalt << datei.rdbuf();
    if (datei.bad() || !inhalt) throw EInOutError(dateiName, DateiFehlerGrund(errno ? errno : EIO));
    return std::move(inhalt).str();
}

void GanzeDateiSchreiben(const std::string& dateiName, const std::string& inhalt) {
    const fs::path pfad = DateiPfad(dateiName);
    std::error_code ec;
    if (fs::is_directory(pfad, ec)) throw EDateiSpeichernFehler(dateiName, TDateiSchritt::Anlegen, EISDIR);
    // The temporary file lies in the target's folder, so the final rename replaces the target
    // within one folder.
    fs::path neu = pfad;
    neu += ".~neu";
    // Saves into one folder, by this program or another, go one after the other: the temporary file of
    // the same name that one of them finds is then always left by a save that was stopped, never one that
    // is being written.
    TDateiSperre ordnerSperre;
    const fs::path ordner = pfad.has_parent_path() ? pfad.parent_path() : fs::path(".");
    ordnerSperre.DateiSetzen(ordner, false);
    const std::string anzeige = PfadFuerAnzeige(PfadZuText(ordner));
    TDateiSperrBereich gesperrt(
        ordnerSperre,
        {"Ein anderes Programm speichert gerade in denselben Ordner. Bitte warten …",
         "Ein anderes Programm speichert seit mehr als " + std::to_string(ordnerSperre.GrenzeMs / 1000) +
             " Sekunden in den Ordner " + anzeige + ". Die Datei " + PfadFuerAnzeige(dateiName) +
             " wurde nicht gespeichert."});
    // A temporary file left by a save that was stopped goes first; the new one is created afresh, so that
    // nothing left there (a link, a file without write access) can take the bytes.
    if (fs::exists(fs::symlink_status(neu, ec))) Entfernen(neu);
    int fehler = 0;
    // O_EXCL makes the open fail if something appeared at the temporary name after the removal,
    // instead of writing into it.
    TDeskriptor datei(OeffnenZumSchreiben(neu, O_CREAT | O_EXCL, fehler));
    if (datei.Fd() < 0) throw EDateiSpeichernFehler(dateiName, TDateiSchritt::Anlegen, fehler);
    // Every failure after the file exists closes the descriptor, removes the temporary file and
    // throws, so the target is untouched.
    const auto scheitern = [&](TDateiSchritt schritt, int nummer) {
        datei.Schliessen();
        Entfernen(neu);
        throw EDateiSpeichernFehler(dateiName, schritt, nummer);
    };
    // The new file gets the old one's permissions.
    struct stat alt {};
    // Only the permission bits (07777) are copied, and only when the target exists; a failed
    // fchmod is ignored.
    if (::stat(pfad.c_str(), &alt) == 0) ::fchmod(datei.Fd(), alt.st_mode & 07777);
    if ((fehler = BytesSchreiben(datei.Fd(), neu, inhalt, 0)) != 0)
        scheitern(TDateiSchritt::Schreiben, fehler);
    if ((fehler = Syncen(datei.Fd(), neu)) != 0) scheitern(TDateiSchritt::Sync, fehler);
    if ((fehler = datei.Schliessen()) != 0) scheitern(TDateiSchritt::Schreiben, fehler);
    if ((fehler = Umbenennen(neu, pfad)) != 0) scheitern(TDateiSchritt::Umbenennen, fehler);
}

void DateiStueckSchreiben(const std::string& dateiName, std::int64_t position, const std::string& bytes) {
    const fs::path pfad = DateiPfad(dateiName);
    int fehler = 0;
    TDeskriptor datei(OeffnenZumSchreiben(pfad, 0, fehler));
    if (datei.Fd() < 0) throw EDateiSpeichernFehler(dateiName, TDateiSchritt::Anlegen, fehler);
    // On failure TDeskriptor closes the descriptor as the exception leaves; with a hook failing
    // the second Schreiben step, exactly the first half is in the file.
    if ((fehler = BytesSchreiben(datei.Fd(), pfad, bytes, position)) != 0)
        throw EDateiSpeichernFehler(dateiName, TDateiSchritt::Schreiben, fehler);
    if ((fehler = Syncen(datei.Fd(), pfad)) != 0)
        throw EDateiSpeichernFehler(dateiName, TDateiSchritt::Sync, fehler);
    if ((fehler = datei.Schliessen()) != 0)
        throw EDateiSpeichernFehler(dateiName, TDateiSchritt::Schreiben, fehler);
}

void DateiGroesseSetzen(const std::string& dateiName, std::int64_t groesse) {
    const fs::path pfad = DateiPfad(dateiName);
    int fehler = Schritt(TDateiSchritt::Kuerzen, pfad);
    // The hook is asked first and truncate runs only when it lets the step go on; a size larger
    // than the file extends it with zero bytes.
    if (fehler == 0 && ::truncate(pfad.c_str(), static_cast<off_t>(groesse)) != 0) fehler = Fehlernummer();
    if (fehler != 0) throw EDateiSpeichernFehler(dateiName, TDateiSchritt::Kuerzen, fehler);
}

void DateiUmbenennen(const std::string& alt, const std::string& neu) {
    if (const int fehler = Umbenennen(DateiPfad(alt), DateiPfad(neu)); fehler != 0)
        throw EDateiSpeichernFehler(neu, TDateiSchritt::Umbenennen, fehler);
}

bool DateiEntfernen(const std::string& dateiName) {
    return Entfernen(DateiPfad(dateiName));
}
