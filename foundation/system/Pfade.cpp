/*
 * Turns text paths with "\" or "/" separators into filesystem paths one component at a time,
 * converting each from Windows-1252 to UTF-8 and, while every earlier component was found,
 * replacing it with the existing entry whose name differs only in letter case. EintragSuchen does
 * that lookup for DateiPfad, which DateiExistiert and VerzeichnisExistiert also go through.
 * PfadZuText converts back, and the remaining functions split or reshape the text without touching
 * the filesystem.
 */
#include "foundation/system/Pfade.h"

#include <QtCore/QString>
#include <algorithm>
#include <system_error>

#include "foundation/system/Text1252.h"

namespace fs = std::filesystem;

namespace {

// Finds an entry of the folder whose name equals the wanted one without regard to case.
bool EintragSuchen(const fs::path& ordner, const std::string& nameUtf8, fs::path& gefunden) {
    std::error_code ec;
    // An empty folder means the current folder: "." is searched, but the result carries no "./"
    // prefix.
    const fs::path basis = ordner.empty() ? fs::path(".") : ordner;
    fs::path exakt = basis / nameUtf8;
    // symlink_status also counts a link whose target is missing, so an exact name never falls
    // through to the case-insensitive scan.
    if (fs::exists(fs::symlink_status(exakt, ec))) {
        gefunden = ordner.empty() ? fs::path(nameUtf8) : ordner / nameUtf8;
        return true;
    }
    const QString gesucht = QString::fromUtf8(nameUtf8.data(), static_cast<qsizetype>(nameUtf8.size()));
    fs::directory_iterator it(basis, ec);
    if (ec) return false;
    // An error while advancing ends the search as not found.
    for (const fs::directory_iterator ende; it != ende; it.increment(ec)) {
        if (ec) return false;
        const std::string name = it->path().filename().string();
        if (QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))
                .compare(gesucht, Qt::CaseInsensitive) == 0) {
            // When several entries differ only in case, the first one the iteration yields wins.
            gefunden = ordner.empty() ? fs::path(name) : ordner / name;
            return true;
        }
    }
    return false;
}

}  // namespace

fs::path DateiPfad(const std::string& textPfad) {
    fs::path result;
    std::size_t pos = 0;
    // A leading separator makes the path absolute from the root; "\Daten\x" starts from "/".
    if (!textPfad.empty() && (textPfad[0] == '/' || textPfad[0] == '\\')) {
        result = "/";
        pos = 1;
    }
    bool suchen = true;
    // "<=" lets the text after the last separator count as a component; a trailing separator
    // yields an empty component, which is skipped.
    while (pos <= textPfad.size()) {
        std::size_t next = textPfad.find_first_of("\\/", pos);
        if (next == std::string::npos) next = textPfad.size();
        const std::string teil = textPfad.substr(pos, next - pos);
        pos = next + 1;
        if (teil.empty() || teil == ".") continue;
        const std::string utf8 = AnsiZuUtf8(teil);
        // ".." is appended as it stands, never collapsed, and lookups continue below it.
        if (teil == "..") {
            result = result.empty() ? fs::path("..") : result / "..";
            continue;
        }
        fs::path gefunden;
        if (suchen && EintragSuchen(result, utf8, gefunden)) {
            result = gefunden;
        } else {
            suchen = false;  // below a missing folder nothing can exist
            result = result.empty() ? fs::path(utf8) : result / utf8;
        }
    }
    return result;
}

std::string PfadZuText(const fs::path& pfad) {
    // generic_string gives "/" separators; characters without a Windows-1252 byte turn into "?"
    // before "/" becomes "\", so "/home/a" gives "\home\a".
    std::string text = Utf8ZuAnsi(pfad.generic_string());
    for (char& c : text)
        if (c == '/') c = '\\';
    return text;
}

std::string PfadFuerAnzeige(const std::string& textPfad) {
    std::string text = textPfad;
    std::ranges::replace(text, '\\', '/');
    return text;
}

bool DateiExistiert(const std::string& textPfad) {
    std::error_code ec;
    return fs::is_regular_file(DateiPfad(textPfad), ec);
}

bool VerzeichnisExistiert(const std::string& textPfad) {
    std::error_code ec;
    return fs::is_directory(DateiPfad(textPfad), ec);
}

std::string OrdnerTeil(const std::string& textPfad) {
    const std::size_t trenner = textPfad.find_last_of("\\/");
    return trenner == std::string::npos ? std::string() : textPfad.substr(0, trenner + 1);
}

std::string DateinameTeil(const std::string& textPfad) {
    const std::size_t trenner = textPfad.find_last_of("\\/");
    return trenner == std::string::npos ? textPfad : textPfad.substr(trenner + 1);
}

std::size_t EndungsPunkt(const std::string& textPfad) {
    const std::size_t trenner = textPfad.find_last_of("\\/");
    const std::size_t punkt = textPfad.find_last_of('.');
    // The dot must lie behind the last separator: in "C:\v1.2\Liste" the dot is at 5 and the
    // separator at 7, giving npos; "Liste.csv" gives 5.
    if (punkt == std::string::npos || (trenner != std::string::npos && punkt < trenner))
        return std::string::npos;
    return punkt;
}
