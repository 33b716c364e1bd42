#pragma once
// Running the poppler tools on a printed PDF file: a program's standard output (UTF-8, or converted to
// Windows-1252 for comparing with the system's texts; a note when it did not finish within a minute), and
// one field of pdfinfo's report ("Title", "Pages", ...), and the fonts embedded in the file.
#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/system/Text1252.h"
#include "tests/common/TestOrdner.h"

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

// The fonts pdffonts lists as embedded in the PDF file, by name (PostScript names such as "OPNVSymbole2",
// a subset prefix "ABCDEF+" taken off).
inline std::set<std::string> PdfEingebetteteSchriften(const QString& pdf) {
    std::set<std::string> namen;
    std::istringstream zeilen(Ausfuehren(QStringLiteral("pdffonts"), {pdf}));
    for (std::string zeile; std::getline(zeilen, zeile);) {
        std::istringstream felder(zeile);
        std::vector<std::string> f;
        for (std::string w; felder >> w;) f.push_back(w);
        // name, type (one or two words), encoding, then emb, sub, uni, object and generation.
        if (f.size() < 7 || f[f.size() - 5] != "yes") continue;
        std::string name = f[0];
        if (name.size() > 7 && name[6] == '+') name.erase(0, 7);
        namen.insert(name);
    }
    return namen;
}

// The first page of the PDF file as a picture at the resolution (dots per inch), kept in the screenshot
// folder as name + ".png" to look at; a null picture when pdftoppm made none.
inline QImage PdfSeiteAlsBild(const QString& pdf, const std::string& name, int aufloesung = 60) {
    const QString ziel = BildDatei(name);
    Ausfuehren(QStringLiteral("pdftoppm"),
               {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(aufloesung),
                QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                QStringLiteral("-singlefile"), pdf, ziel});
    return QImage(ziel + QStringLiteral(".png"));
}
