/*
 * Holds the start-up globals and fills them in one pass. ProgrammOrdner finds the program's
 * folder, and StartOrdnerInitialisieren makes it the current folder and derives both folder texts
 * and the title from it and from Version.txt. StartOrdnerFreigeben clears all four globals again.
 */
#include "settings/ablage/Programmstart.h"

#include <QtCore/QCoreApplication>
#include <system_error>

#include "foundation/system/Pfade.h"
#include "foundation/text/TextHelfer.h"

namespace fs = std::filesystem;

std::string ProgrammVerzeichnis;
std::string InstallVerzeichnis;
std::string ProgrammTitel;
std::unique_ptr<TVersionsdaten> Versionsdaten;

fs::path ProgrammOrdner() {
    // Uses the Qt application's folder when an application object exists. Otherwise it reads the
    // link /proc/self/exe, falling back to the current folder when that fails.
    if (QCoreApplication::instance()) return fs::path(QCoreApplication::applicationDirPath().toStdString());
    std::error_code ec;
    const fs::path programm = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec) : programm.parent_path();
}

void StartOrdnerInitialisieren() {
    StartOrdnerInitialisieren(ProgrammOrdner());
}

void StartOrdnerInitialisieren(const fs::path& programmOrdner) {
    std::error_code ec;
    const fs::path ordner = fs::absolute(programmOrdner, ec).lexically_normal();
    // A folder that cannot be entered leaves the current one; the missing Version.txt tells the user.
    fs::current_path(ordner, ec);
    std::string text = PfadZuText(ordner);
    while (text.size() > 1 && text.back() == '\\') text.pop_back();  // "/x/" normalises to "\x\"
    ProgrammVerzeichnis = BackslashAnhaengen(text);
    InstallVerzeichnis = ProgrammVerzeichnis;
    Versionsdaten = std::make_unique<TVersionsdaten>();
    // ProgrammVerzeichnis already ends in "\", so the file name is appended directly.
    Versionsdaten->LoadFromFile(ProgrammVerzeichnis + "Version.txt");
    ProgrammTitel = "Quorada " + Versionsdaten->Schlussel;
}

void StartOrdnerFreigeben() {
    Versionsdaten.reset();
    ProgrammVerzeichnis.clear();
    InstallVerzeichnis.clear();
    ProgrammTitel.clear();
}
