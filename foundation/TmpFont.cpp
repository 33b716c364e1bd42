#include "foundation/TmpFont.h"

#include <QtCore/QStringList>
#include <QtGui/QFontDatabase>
#include <filesystem>

#include "foundation/Pfade.h"

void TTmpFont::Install(const std::string& fontFile, const std::string& resourceFile, bool /*force*/) {
    Remove();
    FontFile = fontFile;
    ResourceFile = resourceFile;
    const std::filesystem::path pfad = DateiPfad(fontFile);
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(pfad, fehler)) return;
    // The font is added for this program only; a separate resource file is not needed for that.
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(pfad.string()));
    if (id < 0) return;
    if (QFontDatabase::applicationFontFamilies(id).isEmpty()) {
        QFontDatabase::removeApplicationFont(id);
        return;
    }
    fontId_ = id;
    Installed = true;
}

void TTmpFont::Remove() {
    if (!Installed) return;
    QFontDatabase::removeApplicationFont(fontId_);
    fontId_ = -1;
    Installed = false;
}
