/*
 * Unpacks a 7z archive in two passes over it with libarchive. The first pass reads every header
 * and checks it with EintragPruefen, against the archive's own links and against links already in
 * the target folder; any refusal ends the run before anything is written. The second pass writes
 * every entry into a TBereitstellung staging folder, matching each header to its first-pass record
 * by name. Einsetzen then moves the staged entries into place. The UTF-8 locale guard lasts for
 * the whole run, so both passes see names converted the same way.
 */
#include "updater/archiv/SevenZip.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <set>
#include <system_error>
#include <vector>

#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"
#include "updater/archiv/Bereitstellung.h"
#include "updater/archiv/EintragsPruefung.h"

namespace fs = std::filesystem;

namespace {

// Deleter for the unique_ptr, so every return path of Extract frees the reader.
struct TArchivFreigeben {
    void operator()(archive* a) const { archive_read_free(a); }
};
using TArchivLeser = std::unique_ptr<archive, TArchivFreigeben>;

// libarchive converts the names of a 7z archive (UTF-16) into the character set of the locale; while the
// archive is read, the thread's character set is UTF-8 whatever the machine's locale is.
class TUtf8Zeichensatz {
public:
    // If "C.UTF-8" cannot be created, FNeu stays null, nothing is switched, and libarchive uses
    // the thread's current locale.
    TUtf8Zeichensatz() : FNeu(newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr))) {
        if (FNeu) FAlt = uselocale(FNeu);
    }
    // The previous locale is put back before the new one is freed, because it is still in use by
    // the thread until then.
    ~TUtf8Zeichensatz() {
        if (!FNeu) return;
        uselocale(FAlt);
        freelocale(FNeu);
    }
    TUtf8Zeichensatz(const TUtf8Zeichensatz&) = delete;
    TUtf8Zeichensatz& operator=(const TUtf8Zeichensatz&) = delete;

private:
    locale_t FNeu;
    // Only read when FNeu was created, and then it holds what uselocale returned.
    locale_t FAlt = LC_GLOBAL_LOCALE;
};

// Closes a file descriptor when it goes.
class TSzDatei {
public:
    explicit TSzDatei(int fd) : FFd(fd) {}
    ~TSzDatei() {
        if (FFd >= 0) ::close(FFd);
    }
    TSzDatei(const TSzDatei&) = delete;
    TSzDatei& operator=(const TSzDatei&) = delete;
    int Fd() const { return FFd; }
    // Closes now; the error number of the close, 0 when it succeeded.
    int Schliessen() {
        // FFd is set to -1 before closing, so the destructor does not close the descriptor a
        // second time.
        const int fd = FFd;
        FFd = -1;
        return ::close(fd) != 0 ? errno : 0;
    }

private:
    int FFd;
};

// One record per archive entry from the first pass. Teile is filled only after the checks, and
// Groesse stays 0 for anything but a file.
struct TSzEintrag {
    std::string NameUtf8;
    std::string Anzeige;  // the name as messages show it
    TEintragsArt Art = TEintragsArt::Datei;
    std::vector<std::string> Teile;
    std::int64_t Groesse = 0;
    unsigned Modus = 0644;
    bool ModusEigen = true;
    std::string LinkZiel;
};

// Prefers libarchive's UTF-8 name and falls back to the locale-converted one. A missing name gives
// "", which EintragPruefen refuses as an entry without a name.
std::string SzName(archive_entry* e) {
    const char* n = archive_entry_pathname_utf8(e);
    if (!n) n = archive_entry_pathname(e);
    return n ? n : "";
}

TEintragsArt SzArt(archive_entry* e) {
    // The hard link test comes before the file type, so a hard link entry is never taken as a
    // file.
    if (archive_entry_hardlink(e)) return TEintragsArt::HarteVerknuepfung;
    switch (archive_entry_filetype(e)) {
        case AE_IFREG:
            return TEintragsArt::Datei;
        case AE_IFDIR:
            return TEintragsArt::Ordner;
        case AE_IFLNK:
            return TEintragsArt::Verknuepfung;
        default:
            return TEintragsArt::Sonder;
    }
}

// Returns an empty pointer when the reader cannot be made or the file cannot be opened. Only the
// 7z format is enabled, read in 64 KiB blocks.
TArchivLeser SzOeffnen(const fs::path& datei) {
    TArchivLeser a(archive_read_new());
    if (!a) return {};
    archive_read_support_format_7zip(a.get());
    if (archive_read_open_filename(a.get(), datei.c_str(), 1 << 16) != ARCHIVE_OK) return {};
    return a;
}

bool SzKopfGelesen(int ergebnis) {
    // A warning still delivers a usable header, so it counts as read.
    return ergebnis == ARCHIVE_OK || ergebnis == ARCHIVE_WARN;
}

// An entry written without a mode of its own (by an archiver on a file system without modes) reads as
// rw-rw-rw- or r--r--r--.
bool HatEigenenModus(unsigned rechte) {
    // Example: 0666 and 0444 count as having no mode of their own, while 0755 or 0640 count as
    // stored modes.
    return rechte != 0666 && rechte != 0444;
}

// The components joined and upper-cased: links and the paths behind them compare without regard to case.
std::string SzSchluessel(const std::vector<std::string>& teile, std::size_t anzahl) {
    std::string s;
    // Only the first anzahl parts are joined. Example: {"lib","x","a.so"} with anzahl 2 gives
    // "LIB\X".
    for (std::size_t i = 0; i < anzahl; ++i) s += (i ? "\\" : "") + teile[i];
    return AnsiGrossbuchstaben(s);
}

// Repeats short writes until all bytes are out and retries on EINTR. A write of 0 bytes is
// reported as ENOSPC. Returns the errno, or 0 on success.
int AllesSchreiben(int fd, const char* daten, std::size_t laenge) {
    while (laenge > 0) {
        const ssize_t n = ::write(fd, daten, laenge);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return ENOSPC;
        daten += n;
        laenge -= static_cast<std::size_t>(n);
    }
    return 0;
}

const char* const ArchivBeschaedigt = "Das Archiv ist beschädigt";
const char* const ArchivNichtGeoeffnet = "Das Archiv kann nicht geöffnet werden";

}  // namespace

// Codes not listed, including SZ_ERFOLG, give "Fehler " plus the number, for example "Fehler 0".
std::string ExtractFehlerText(int ergebnis) {
    switch (ergebnis) {
        case SZ_NICHT_GEOEFFNET:
            return ArchivNichtGeoeffnet;
        case SZ_BESCHAEDIGT:
            return ArchivBeschaedigt;
        case SZ_ABGELEHNT:
            return "Das Archiv enthält abgelehnte Einträge";
        case SZ_SCHREIBFEHLER:
            return "Die Dateien konnten nicht entpackt werden";
        case SZ_VERSCHIEBEFEHLER:
            return "Die Dateien konnten nicht ersetzt werden";
        default:
            return "Fehler " + std::to_string(ergebnis);
    }
}

void TSevenZip::Melden(int fehler, const std::string& meldung, const std::string& datei) const {
    // Without a handler, messages are dropped.
    if (OnMessage) OnMessage(fehler, meldung, datei);
}

int TSevenZip::Extract() {
    const TUtf8Zeichensatz utf8;
    // Set at the start, so every failure before Einsetzen leaves it true.
    OrdnerUnveraendert = true;
    const fs::path archivPfad = DateiPfad(SZFileName);
    const fs::path ziel = DateiPfad(ExtrBaseDir);

    // First pass: every entry's name, kind and size. Refused entries are all reported before anything is
    // written.
    std::vector<TSzEintrag> eintraege;
    std::int64_t gesamt = 0;
    {
        TArchivLeser a = SzOeffnen(archivPfad);
        if (!a) {
            Melden(SZ_NICHT_GEOEFFNET, ArchivNichtGeoeffnet, SZFileName);
            return SZ_NICHT_GEOEFFNET;
        }
        archive_entry* e = nullptr;
        int r;
        // The loop stops at the first result other than OK or WARN. Only ARCHIVE_EOF means the
        // headers were read to the end; anything else is reported as damage.
        while (SzKopfGelesen(r = archive_read_next_header(a.get(), &e))) {
            TSzEintrag z;
            z.NameUtf8 = SzName(e);
            z.Anzeige = Utf8ZuAnsi(z.NameUtf8);
            z.Art = SzArt(e);
            z.Groesse = z.Art == TEintragsArt::Datei ? archive_entry_size(e) : 0;
            const unsigned rechte = archive_entry_perm(e) & 07777;
            z.ModusEigen = HatEigenenModus(rechte);
            // Example: a stored 0755 stays 0755. A fallback 0666 has write bits, so it becomes
            // 0644; a fallback 0444 stays 0444.
            z.Modus = z.ModusEigen ? (rechte & 0777) : ((rechte & 0222) ? 0644 : 0444);
            if (const char* link = archive_entry_symlink_utf8(e)) z.LinkZiel = link;
            eintraege.push_back(std::move(z));
            // Only files add to the total, because Groesse is 0 for other kinds.
            gesamt += eintraege.back().Groesse;
        }
        if (r != ARCHIVE_EOF) {
            Melden(SZ_BESCHAEDIGT, ArchivBeschaedigt, SZFileName);
            return SZ_BESCHAEDIGT;
        }
    }
    std::set<std::string> links;
    for (const TSzEintrag& z : eintraege) {
        if (z.Art != TEintragsArt::Verknuepfung) continue;
        // The link's own name is checked as a plain file, so its target does not matter here.
        // Links with refused names stay out of the set, since the next loop refuses them anyway.
        const TEintragsPruefung p = EintragPruefen(z.NameUtf8, TEintragsArt::Datei);
        if (p.Grund.empty()) links.insert(SzSchluessel(p.Teile, p.Teile.size()));
    }
    bool abgelehnt = false;
    for (TSzEintrag& z : eintraege) {
        TEintragsPruefung p = EintragPruefen(z.NameUtf8, z.Art, z.LinkZiel);
        if (p.Grund.empty()) {
            // n runs from 1 to size−1, so only proper prefixes are tested. Example: for
            // "lib/x/a.so" it tests "LIB" and "LIB\X"; the entry's own full path is not tested, so
            // a link is not refused for matching itself.
            for (std::size_t n = 1; n < p.Teile.size(); ++n)
                if (links.count(SzSchluessel(p.Teile, n))) p.Grund = GrundHinterVerknuepfung;
            if (p.Grund.empty() && ZielHinterVerknuepfung(ziel, p.Teile)) p.Grund = GrundHinterVerknuepfung;
        }
        // Every entry is checked and reported before returning, so the user sees all refusals at
        // once.
        if (!p.Grund.empty()) {
            Melden(SZ_ABGELEHNT, p.Grund, z.Anzeige);
            abgelehnt = true;
        }
        z.Teile = std::move(p.Teile);
    }
    if (abgelehnt) return SZ_ABGELEHNT;

    std::unique_ptr<TBereitstellung> bereit;
    try {
        // The staging folder's constructor reports failure by throwing EInOutError.
        bereit = std::make_unique<TBereitstellung>(ziel);
    } catch (const EInOutError& fehler) {
        Melden(SZ_SCHREIBFEHLER, "Schreibfehler: " + fehler.Grund, ExtrBaseDir);
        return SZ_SCHREIBFEHLER;
    }
    if (OnPreProgress) OnPreProgress(gesamt);

    // Second pass: every entry into the staging folder.
    TArchivLeser a = SzOeffnen(archivPfad);
    if (!a) {
        Melden(SZ_NICHT_GEOEFFNET, ArchivNichtGeoeffnet, SZFileName);
        return SZ_NICHT_GEOEFFNET;
    }
    // One 64 KiB buffer is reused for all files.
    std::vector<char> puffer(1 << 16);
    std::int64_t position = 0;
    for (const TSzEintrag& z : eintraege) {
        archive_entry* e = nullptr;
        // A header missing or under a different name means the archive changed between passes or
        // cannot be read consistently.
        if (!SzKopfGelesen(archive_read_next_header(a.get(), &e)) || SzName(e) != z.NameUtf8) {
            Melden(SZ_BESCHAEDIGT, ArchivBeschaedigt, z.Anzeige);
            return SZ_BESCHAEDIGT;
        }
        const fs::path neu = bereit->NeuPfad(z.Teile);
        std::error_code ec;
        // Parent folders are created here because an archive may list a file before its folder, or
        // not list the folder at all.
        fs::create_directories(neu.parent_path(), ec);
        if (ec) {
            Melden(SZ_SCHREIBFEHLER, "Schreibfehler: " + DateiFehlerGrund(ec.value()), z.Anzeige);
            return SZ_SCHREIBFEHLER;
        }
        if (z.Art == TEintragsArt::Ordner) {
            // A folder that is already there, for example one created above as a parent, returns
            // false without setting ec.
            fs::create_directory(neu, ec);
            if (ec) {
                Melden(SZ_SCHREIBFEHLER, "Schreibfehler: " + DateiFehlerGrund(ec.value()), z.Anzeige);
                return SZ_SCHREIBFEHLER;
            }
            bereit->Vormerken(z.Teile, true, false);
            continue;
        }
        std::error_code vorhanden;
        // The check looks at the final place in the target folder, not at the staging folder.
        // symlink_status counts a link itself. If the status cannot be read, the entry counts as
        // absent.
        if (fs::exists(fs::symlink_status(bereit->ZielPfad(z.Teile), vorhanden))) {
            bool ueberschreiben = (ExtractOptions & ExtractOverwrite) != 0;
            if (OnExtractOverwrite) OnExtractOverwrite(z.Anzeige, ueberschreiben);
            if (!ueberschreiben) {
                // A skipped file still advances the position by its size, so progress can reach
                // the total. Its unread data is skipped by the next header read.
                position += z.Groesse;
                continue;
            }
        }
        if (z.Art == TEintragsArt::Verknuepfung) {
            // The link target is written as the archive stores it, without conversion.
            if (::symlink(z.LinkZiel.c_str(), neu.c_str()) != 0) {
                Melden(SZ_SCHREIBFEHLER, "Schreibfehler: " + DateiFehlerGrund(errno), z.Anzeige);
                return SZ_SCHREIBFEHLER;
            }
            bereit->Vormerken(z.Teile, false, false);
            continue;
        }
        if (OnExtractfile) OnExtractfile(z.Anzeige, z.Groesse);
        // O_NOFOLLOW refuses to open through a link at that name. The file starts as 0600 until
        // fchmod sets the final mode.
        TSzDatei datei(::open(neu.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
        // If open fails, the read loop is skipped and the errno is reported below.
        int fehler = datei.Fd() < 0 ? errno : 0;
        std::int64_t dateiPosition = 0;
        while (fehler == 0) {
            const la_ssize_t n = archive_read_data(a.get(), puffer.data(), puffer.size());
            if (n < 0) {
                Melden(SZ_BESCHAEDIGT, ArchivBeschaedigt, z.Anzeige);
                return SZ_BESCHAEDIGT;
            }
            // archive_read_data returns 0 at the end of the entry's data.
            if (n == 0) break;
            fehler = AllesSchreiben(datei.Fd(), puffer.data(), static_cast<std::size_t>(n));
            dateiPosition += n;
            position += n;
            if (fehler == 0 && OnProgress) OnProgress(z.Anzeige, position, dateiPosition);
        }
        // The order is: set the mode, then flush to disk before the file can be moved into place,
        // then close with its result checked.
        if (fehler == 0 && ::fchmod(datei.Fd(), z.Modus) != 0) fehler = errno;
        if (fehler == 0 && ::fsync(datei.Fd()) != 0) fehler = errno;
        if (fehler == 0) fehler = datei.Schliessen();
        if (fehler != 0) {
            Melden(SZ_SCHREIBFEHLER, "Schreibfehler: " + DateiFehlerGrund(fehler), z.Anzeige);
            return SZ_SCHREIBFEHLER;
        }
        // The last argument flags a file whose mode was derived rather than stored.
        bereit->Vormerken(z.Teile, false, !z.ModusEigen);
    }

    std::string grund;
    std::string eintrag;
    bool wiederhergestellt = true;
    // Einsetzen reports the reason, the entry concerned, and whether the earlier state was
    // restored.
    if (!bereit->Einsetzen(grund, eintrag, wiederhergestellt)) {
        Melden(SZ_VERSCHIEBEFEHLER, "Die Datei kann nicht ersetzt werden: " + grund, eintrag);
        Melden(SZ_VERSCHIEBEFEHLER,
               wiederhergestellt ? "Die bisherigen Dateien wurden wiederhergestellt"
                                 : "Die bisherigen Dateien konnten nicht alle wiederhergestellt werden",
               ExtrBaseDir);
        // The folder counts as unchanged only if the restore succeeded.
        OrdnerUnveraendert = wiederhergestellt;
        return SZ_VERSCHIEBEFEHLER;
    }
    // A successful run has replaced files, so the folder is no longer as it was.
    OrdnerUnveraendert = false;
    return SZ_ERFOLG;
}
