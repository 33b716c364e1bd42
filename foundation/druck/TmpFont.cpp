/*
 * Adds a TrueType file to this process's Qt fonts after checking it with TrueTypeFehler, and
 * records the family names it brings. The font is removed again by its font id, in Remove or in
 * the destructor.
 */
#include "foundation/druck/TmpFont.h"

#include <QtCore/QByteArray>
#include <QtCore/QStringList>
#include <QtGui/QFontDatabase>
#include <filesystem>

#include "foundation/druck/TrueTypeDatei.h"
#include "foundation/system/Dateien.h"
#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"

void TTmpFont::Install(const std::string& fontFile, const std::string& resourceFile, bool /*force*/) {
    // A second Install first drops the font added before, so each object holds at most one font
    // id.
    Remove();
    FontFile = fontFile;
    ResourceFile = resourceFile;
    Ladefehler.clear();
    const std::filesystem::path pfad = DateiPfad(fontFile);
    std::error_code fehler;
    // A missing file is no error: Ladefehler stays empty and Installed stays false.
    if (!std::filesystem::is_regular_file(pfad, fehler)) return;
    std::string inhalt;
    try {
        inhalt = GanzeDateiLesen(fontFile);
    } catch (const EQdException&) {
        Ladefehler = "kann nicht gelesen werden";
        return;
    }
    Ladefehler = TrueTypeFehler(inhalt);
    if (!Ladefehler.empty()) return;
    // The font is added for this program only, from the bytes just checked; a separate resource file is
    // not needed for that.
    const int id = QFontDatabase::addApplicationFontFromData(
        QByteArray(inhalt.data(), static_cast<qsizetype>(inhalt.size())));
    if (id < 0) {
        Ladefehler = "kann nicht geladen werden";
        return;
    }
    const QStringList familien = QFontDatabase::applicationFontFamilies(id);
    if (familien.isEmpty()) {
        // A font that adds no families is removed at once, so Installed stays false and no id is
        // kept.
        QFontDatabase::removeApplicationFont(id);
        Ladefehler = "enthält keine Schrift";
        return;
    }
    for (const QString& f : familien) familien_.push_back(QStringZuAnsi(f));
    fontId_ = id;
    Installed = true;
}

void TTmpFont::Remove() {
    if (!Installed) return;
    QFontDatabase::removeApplicationFont(fontId_);
    fontId_ = -1;
    familien_.clear();
    Installed = false;
}
