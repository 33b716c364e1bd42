#pragma once
// A temporary folder for a test; removed with everything in it when the object goes.
#include <QtCore/QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

class TempOrdner {
public:
    TempOrdner() = default;
    // A folder in memory (below /dev/shm when there is one), for tests that sync files very often.
    struct ImSpeicher {};
    explicit TempOrdner(ImSpeicher)
        : dir_(std::filesystem::is_directory("/dev/shm") ? QStringLiteral("/dev/shm/qd-test-XXXXXX")
                                                          : QString()) {}

    std::filesystem::path Pfad() const { return std::filesystem::path(dir_.path().toStdString()); }
    // The folder as a system text path with a trailing "\".
    std::string Text() const;
    // Writes bytes to a file below the folder (relative path with "/").
    std::filesystem::path Schreiben(const std::string& relativ, const std::string& bytes) const {
        auto p = Pfad() / relativ;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    std::string Lesen(const std::string& relativ) const {
        std::ifstream in(Pfad() / relativ, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    QTemporaryDir dir_;
};

#include "foundation/system/Pfade.h"
inline std::string TempOrdner::Text() const { return PfadZuText(Pfad()) + "\\"; }
