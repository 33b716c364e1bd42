#pragma once
// Running the poppler tools on a printed PDF file: a program's standard output (UTF-8, empty when it did
// not finish within a minute), and one field of pdfinfo's report ("Title", "Pages", ...).
#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <string>

inline std::string Ausfuehren(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(60000)) return {};
    return p.readAllStandardOutput().toStdString();
}

inline std::string PdfFeld(const std::string& info, const std::string& name) {
    const std::size_t start = info.find(name + ":");
    if (start == std::string::npos) return {};
    const std::size_t wert = info.find_first_not_of(' ', start + name.size() + 1);
    return info.substr(wert, info.find('\n', wert) - wert);
}
