/*
 * TBereitstellung creates a uniquely named staging folder in the target with "neu" for unpacked
 * entries and "alt" for replaced files. Entries are noted with Vormerken, then Einsetzen creates
 * missing folders and moves the files in note order. Each created folder and each moved or
 * set-aside file is recorded in FSchritte, so Zuruecksetzen can undo them last first. Target paths
 * are built as system text through DateiPfad, while staging paths use the parts converted to
 * UTF-8.
 */
#include "updater/archiv/Bereitstellung.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"

namespace fs = std::filesystem;

namespace {

// The components joined by "\", upper-cased: two entries with this key land on the same place.
std::string BereitstellungsSchluessel(const std::vector<std::string>& teile) {
    std::string s;
    for (const std::string& t : teile) s += (s.empty() ? "" : "\\") + t;
    return AnsiGrossbuchstaben(s);
}

// The first parts of an entry's name joined by a separator: "\\" for the system's text paths, "/" for the
// entry's name as the archive and the messages give it.
std::string TeileAlsText(const std::vector<std::string>& teile, std::size_t anzahl, const char* trenner = "\\") {
    std::string s;
    for (std::size_t i = 0; i < anzahl && i < teile.size(); ++i) s += (i ? trenner : "") + teile[i];
    return s;
}

// symlink_status looks at the link itself, not where it points; an error counts as no link.
bool IstVerknuepfung(const fs::path& p) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(p, ec));
}

// A dangling link counts as present, since its own status is used.
bool Vorhanden(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

}  // namespace

// Checks the prefixes of 1 to size-1 parts, that is the folders and not the entry itself. For
// {"a", "b", "f"} it checks "a" and "a\b".
bool ZielHinterVerknuepfung(const fs::path& ziel, const std::vector<std::string>& teile) {
    for (std::size_t n = 1; n < teile.size(); ++n)
        if (IstVerknuepfung(DateiPfad(PfadZuText(ziel) + "\\" + TeileAlsText(teile, n)))) return true;
    return false;
}

// mkdtemp replaces XXXXXX with a unique suffix and creates the folder, setting errno on failure.
// If "neu" or "alt" cannot be made, the half-made folder is removed here, because the destructor
// does not run after a throw.
TBereitstellung::TBereitstellung(const fs::path& ziel) : FZiel(ziel) {
    std::string muster = (ziel / ".quorada-update-XXXXXX").string();
    if (!::mkdtemp(muster.data())) throw EInOutError(PfadZuText(ziel), DateiFehlerGrund(errno));
    FOrdner = muster;
    std::error_code ec;
    fs::create_directory(FOrdner / "neu", ec);
    if (!ec) fs::create_directory(FOrdner / "alt", ec);
    if (ec) {
        fs::remove_all(FOrdner, ec);
        throw EInOutError(PfadZuText(ziel), DateiFehlerGrund(ec.value()));
    }
}

TBereitstellung::~TBereitstellung() {
    std::error_code ec;
    fs::remove_all(FOrdner, ec);
}

// Each component is converted from Windows-1252 to UTF-8 for the staging file names.
fs::path TBereitstellung::NeuPfad(const std::vector<std::string>& teile) const {
    fs::path p = FOrdner / "neu";
    for (const std::string& t : teile) p /= AnsiZuUtf8(t);
    return p;
}

fs::path TBereitstellung::ZielPfad(const std::vector<std::string>& teile) const {
    return DateiPfad(PfadZuText(FZiel) + "\\" + TeileAlsText(teile, teile.size()));
}

// Only a file entry drops an earlier file entry with the same case-blind key; folder entries all
// stay. The new note goes to the end, so the later entry's position wins.
void TBereitstellung::Vormerken(const std::vector<std::string>& teile, bool ordner, bool modusBehalten) {
    const std::string schluessel = BereitstellungsSchluessel(teile);
    std::erase_if(FVorgemerkt, [&](const TVorgemerkt& v) {
        return !v.Ordner && !ordner && BereitstellungsSchluessel(v.Teile) == schluessel;
    });
    FVorgemerkt.push_back({teile, ordner, modusBehalten});
}

// Walks the first anzahl components from the top and creates each missing one. A link to a folder
// is not a folder by its own status, so it is refused like a file. Each created folder is recorded
// so the rollback removes it.
bool TBereitstellung::OrdnerSicherstellen(const std::vector<std::string>& teile, std::size_t anzahl,
                                          std::string& grund) {
    for (std::size_t n = 1; n <= anzahl; ++n) {
        const fs::path p = DateiPfad(PfadZuText(FZiel) + "\\" + TeileAlsText(teile, n));
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(p, ec);
        if (fs::is_directory(status)) continue;
        if (fs::exists(status)) {
            grund = "Statt eines Ordners liegt dort eine Datei";
            return false;
        }
        if (::mkdir(p.c_str(), 0755) != 0) {
            grund = DateiFehlerGrund(errno);
            return false;
        }
        TSchritt s;
        s.Ziel = p;
        s.OrdnerAngelegt = true;
        FSchritte.push_back(s);
    }
    return true;
}

// nummer names the set-aside files 1, 2, ... in "alt", so they never collide. A folder entry only
// ensures all its components; a file entry ensures the folders above it.
bool TBereitstellung::Einsetzen(std::string& grund, std::string& eintrag, bool& wiederhergestellt) {
    int nummer = 0;
    for (const TVorgemerkt& v : FVorgemerkt) {
        eintrag = TeileAlsText(v.Teile, v.Teile.size(), "/");
        const bool ok = [&] {
            if (!OrdnerSicherstellen(v.Teile, v.Ordner ? v.Teile.size() : v.Teile.size() - 1, grund))
                return false;
            if (v.Ordner) return true;
            const fs::path neu = NeuPfad(v.Teile);
            const fs::path ziel = ZielPfad(v.Teile);
            TSchritt s;
            s.Ziel = ziel;
            try {
                std::error_code ec;
                const fs::file_status alt = fs::symlink_status(ziel, ec);
                if (fs::is_directory(alt)) {
                    grund = "Statt einer Datei liegt dort ein Ordner";
                    return false;
                }
                if (fs::exists(alt)) {
                    // The new file takes the replaced file's permissions; an error here is ignored
                    // through ec.
                    if (v.ModusBehalten && fs::is_regular_file(alt))
                        fs::permissions(neu, alt.permissions(), fs::perm_options::replace, ec);
                    s.Sicherung = FOrdner / "alt" / std::to_string(++nummer);
                    DateiUmbenennen(PfadZuText(ziel), PfadZuText(s.Sicherung));
                }
                // The step is recorded before the move, so a move that throws still has its
                // set-aside file put back. Eingesetzt is set only after the move succeeded.
                FSchritte.push_back(s);
                DateiUmbenennen(PfadZuText(neu), PfadZuText(ziel));
                FSchritte.back().Eingesetzt = true;
            } catch (const EInOutError& fehler) {
                grund = fehler.Grund;
                return false;
            }
            return true;
        }();
        if (!ok) {
            wiederhergestellt = Zuruecksetzen();
            return false;
        }
    }
    return true;
}

// Puts back what Einsetzen did, last step first.
bool TBereitstellung::Zuruecksetzen() {
    bool alles = true;
    for (auto it = FSchritte.rbegin(); it != FSchritte.rend(); ++it) {
        std::error_code ec;
        if (it->OrdnerAngelegt) {
            if (::rmdir(it->Ziel.c_str()) != 0) alles = false;
            continue;
        }
        if (it->Eingesetzt && ::unlink(it->Ziel.c_str()) != 0 && errno != ENOENT) alles = false;
        if (!it->Sicherung.empty() && Vorhanden(it->Sicherung)) {
            try {
                DateiUmbenennen(PfadZuText(it->Sicherung), PfadZuText(it->Ziel));
            } catch (const EInOutError&) {
                alles = false;
            }
        }
    }
    FSchritte.clear();
    return alles;
}
