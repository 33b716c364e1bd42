#pragma once
// The archives and program folders of the updater's tests: 7z archives made by the real 7z tool from a
// folder, hostile archives written entry by entry with libarchive's 7z writer (the tool never stores such
// names), and a picture of a folder tree to compare before and after a run.
#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace updater_test {

namespace fs = std::filesystem;

// A file below the folder with its bytes and mode.
inline void DateiAnlegen(const fs::path& ordner, const std::string& relativ, const std::string& bytes,
                         fs::perms modus = fs::perms(0644)) {
    const fs::path p = ordner / relativ;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
    fs::permissions(p, modus, fs::perm_options::replace);
}

// The archive of everything in the folder, made by the 7z tool; false when the tool failed.
inline bool SiebenZipPacken(const fs::path& archiv, const fs::path& quelle) {
    QProcess p;
    p.setWorkingDirectory(QString::fromStdString(quelle.string()));
    p.start(QStringLiteral("7z"),
            {QStringLiteral("a"), QStringLiteral("-t7z"), QStringLiteral("-bd"), QStringLiteral("-mx=1"),
             QString::fromStdString(archiv.string()), QStringLiteral(".")});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// One entry for libarchive's 7z writer.
struct TRohEintrag {
    std::string Name;
    unsigned Art = AE_IFREG;  // AE_IFREG, AE_IFDIR, AE_IFLNK, AE_IFCHR, ...
    std::string Inhalt;
    std::string Link;  // a symbolic link's target
    unsigned Modus = 0644;
};

inline bool RohArchivSchreiben(const fs::path& archiv, const std::vector<TRohEintrag>& eintraege) {
    archive* a = archive_write_new();
    archive_write_set_format_7zip(a);
    bool ok = archive_write_open_filename(a, archiv.c_str()) == ARCHIVE_OK;
    for (const TRohEintrag& r : eintraege) {
        if (!ok) break;
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, r.Name.c_str());
        archive_entry_set_filetype(e, r.Art);
        archive_entry_set_perm(e, r.Modus);
        if (r.Art == AE_IFLNK) archive_entry_set_symlink(e, r.Link.c_str());
        archive_entry_set_size(e, r.Art == AE_IFREG ? static_cast<la_int64_t>(r.Inhalt.size()) : 0);
        ok = archive_write_header(a, e) == ARCHIVE_OK;
        if (ok && r.Art == AE_IFREG && !r.Inhalt.empty())
            ok = archive_write_data(a, r.Inhalt.data(), r.Inhalt.size()) ==
                 static_cast<la_ssize_t>(r.Inhalt.size());
        archive_entry_free(e);
    }
    ok = archive_write_close(a) == ARCHIVE_OK && ok;
    archive_write_free(a);
    return ok;
}

// Every file, folder and link below the folder with its bytes (or link target) and mode.
inline std::map<std::string, std::string> Baum(const fs::path& ordner) {
    std::map<std::string, std::string> baum;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(ordner, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& p = it->path();
        const fs::file_status s = fs::symlink_status(p);
        std::string wert = std::to_string(static_cast<unsigned>(s.permissions()) & 07777) + ":";
        if (fs::is_symlink(s)) {
            wert += "->" + fs::read_symlink(p).string();
        } else if (fs::is_directory(s)) {
            wert += "<ordner>";
        } else {
            std::ifstream in(p, std::ios::binary);
            wert += std::string(std::istreambuf_iterator<char>(in), {});
        }
        baum[fs::relative(p, ordner).string()] = wert;
    }
    return baum;
}

// The staging folders left in the target (there must be none after a run).
inline std::vector<std::string> Bereitstellungsreste(const fs::path& ziel) {
    std::vector<std::string> reste;
    for (const auto& e : fs::directory_iterator(ziel)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(".quorada-update", 0) == 0) reste.push_back(name);
    }
    return reste;
}

inline unsigned Modus(const fs::path& p) {
    return static_cast<unsigned>(fs::status(p).permissions()) & 07777;
}

inline std::string Lesen(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace updater_test
