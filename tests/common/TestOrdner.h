#pragma once
// Folders and programs of the build that the tests use. They are found from the test program's own place
// (<build>/tests/<program>) at run time, never compiled in: a test program's objects are then the same in
// every clone and build folder, and the compiler cache finds them there.
#include <QtCore/QString>
#include <filesystem>
#include <string>

// The build folder: the parent of the folder that holds the running test program.
inline const std::filesystem::path& TestBauOrdner() {
    static const std::filesystem::path ordner =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return ordner;
}

// The sample timetable system that the build writes (target beispielsystem).
inline std::filesystem::path BeispielOrdner() {
    return TestBauOrdner() / "apps";
}
// The sample generator.
inline std::filesystem::path BeispielProgramm() {
    return TestBauOrdner() / "tools" / "qd_beispiel";
}
// The program's fonts that the build makes (target symbolschriften).
inline std::filesystem::path SchriftOrdner() {
    return TestBauOrdner() / "schrift";
}
// Screenshots and page pictures, test artefacts to look at.
inline std::filesystem::path BildOrdner() {
    return TestBauOrdner() / "bildschirmfotos";
}
// The path of a test picture in the screenshot folder, which is made when missing.
inline QString BildDatei(const std::string& name) {
    std::filesystem::create_directories(BildOrdner());
    return QString::fromStdString((BildOrdner() / name).string());
}
