#pragma once
// Exported HTML read by Python's own HTML parser (tests/line_outputs/buchexport/html_pruefen.py): every
// element closed in order, no stray end tag, no unknown character reference; its report lists the elements
// found ("pre 2") and ends with "OK" or the faults.
#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <string>

#include "foundation/system/Text1252.h"

extern const char QdLinienausgabenTestOrdner[];  // tests/line_outputs of the tree (tests/CMakeLists.txt)

// The parser's report on the file (Windows-1252); a fragment has no document skeleton.
inline std::string HtmlPruefen(const std::string& datei, bool fragment = false) {
    QStringList argumente = {
        QString::fromStdString(std::string(QdLinienausgabenTestOrdner) + "/buchexport/html_pruefen.py"),
        AnsiZuQString(datei)};
    if (fragment) argumente << QStringLiteral("--fragment");
    QProcess p;
    p.start(QStringLiteral("python3"), argumente);
    if (!p.waitForFinished(60000)) return "python3 lief nicht";
    return p.readAllStandardOutput().toStdString();
}
