#pragma once
// Running the poppler tools on a printed PDF file: a program's standard output (UTF-8, or converted to
// Windows-1252 for comparing with the system's texts; a note when it did not finish within a minute), and
// one field of pdfinfo's report ("Title", "Pages", ...).
#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <string>

#include "foundation/system/Text1252.h"

inline std::string Ausfuehren(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(60000)) return "(" + programm.toStdString() + " läuft nicht)";
    return p.readAllStandardOutput().toStdString();
}

inline std::string AusfuehrenAnsi(const QString& programm, const QStringList& argumente) {
    return Utf8ZuAnsi(Ausfuehren(programm, argumente));
}

inline std::string PdfFeld(const std::string& info, const std::string& name) {
    const std::size_t start = info.find(name + ":");
    if (start == std::string::npos) return {};
    const std::size_t wert = info.find_first_not_of(' ', start + name.size() + 1);
    return info.substr(wert, info.find('\n', wert) - wert);
}
