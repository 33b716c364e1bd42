/*
 * Answers shell requests by passing them to an installed handler or, without one, to
 * ShellAusfuehrenEcht. ShellAktionBestimmen decides from the request and the filesystem alone
 * whether to open an address, start a program or fail, and records that in a TShellAktion that
 * tests can inspect. ShellAusfuehrenEcht then carries it out with QDesktopServices or a detached
 * QProcess. The handler is one function-local object that ShellHandlerSetzen swaps.
 */
#include "foundation/system/ShellAusfuehren.h"

#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <filesystem>

#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"

namespace {

TShellHandler& ShellHandler() {
    // Built on the first call and empty until ShellHandlerSetzen stores a handler.
    static TShellHandler handler;
    return handler;
}

std::string ZuUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}

QString VonUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A scheme of at least two characters: "C:" would be a drive, not an address.
bool IstAdresse(const QString& text) {
    // A letter and at least one more letter, digit, "+", "." or "-" before ":": "mailto:a@b"
    // matches, "C:\x" does not.
    static const QRegularExpression schema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return schema.match(text).hasMatch() || text.startsWith(QStringLiteral("www."), Qt::CaseInsensitive);
}

}  // namespace

TShellHandler ShellHandlerSetzen(TShellHandler handler) {
    // The previous handler, possibly empty, is returned so that a test can put it back.
    TShellHandler alt = std::move(ShellHandler());
    ShellHandler() = std::move(handler);
    return alt;
}

TShellAktion ShellAktionBestimmen(const TShellAnfrage& anfrage) {
    TShellAktion aktion;
    // The shell's other verbs ("print", "edit", ...) have no counterpart in the desktop's opening.
    if (!anfrage.Operation.empty() && anfrage.Operation != "open" && anfrage.Operation != "explore") {
        aktion.Fehler = SE_ERR_NOASSOC;
        return aktion;
    }
    const QString datei = AnsiZuQString(anfrage.Datei).trimmed();
    if (datei.isEmpty()) {
        aktion.Fehler = SE_ERR_FNF;
        return aktion;
    }
    if (IstAdresse(datei)) {
        QString text = datei;
        if (text.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
            text.prepend(QStringLiteral("http://"));
        const QUrl url(text, QUrl::TolerantMode);
        if (!url.isValid()) {
            aktion.Fehler = SE_ERR_NOASSOC;
            return aktion;
        }
        aktion.Art = TShellAktion::Oeffnen;
        // Percent-encoded here; ShellAusfuehrenEcht decodes it again with QUrl::fromEncoded.
        aktion.Adresse = url.toEncoded().toStdString();
        return aktion;
    }
    const std::filesystem::path pfad = DateiPfad(anfrage.Datei);
    const QFileInfo info(VonUtf8(pfad.string()));
    if (!info.exists()) {
        aktion.Fehler = SE_ERR_FNF;
        return aktion;
    }
    // A folder with the execute bit is not a file, so it is opened rather than started.
    if (info.isFile() && info.isExecutable()) {
        aktion.Art = TShellAktion::ProgrammStarten;
        aktion.Programm = ZuUtf8(info.absoluteFilePath());
        // splitCommand splits at spaces and honours double quotes; no shell sees the text.
        for (const QString& argument : QProcess::splitCommand(AnsiZuQString(anfrage.Parameter)))
            aktion.Argumente.push_back(ZuUtf8(argument));
        if (!anfrage.Verzeichnis.empty()) aktion.Arbeitsordner = DateiPfad(anfrage.Verzeichnis).string();
        // Filled for programs too, so a failed start can still open the file as a document.
        aktion.Adresse = QUrl::fromLocalFile(info.absoluteFilePath()).toEncoded().toStdString();
        return aktion;
    }
    aktion.Art = TShellAktion::Oeffnen;
    aktion.Adresse = QUrl::fromLocalFile(info.absoluteFilePath()).toEncoded().toStdString();
    return aktion;
}

int ShellAusfuehrenEcht(const TShellAnfrage& anfrage) {
    const TShellAktion aktion = ShellAktionBestimmen(anfrage);
    // Empty and unused when the action is Keine.
    const QUrl adresse = QUrl::fromEncoded(QByteArray::fromStdString(aktion.Adresse));
    switch (aktion.Art) {
        case TShellAktion::Keine:
            return aktion.Fehler;
        case TShellAktion::ProgrammStarten: {
            QStringList argumente;
            for (const std::string& a : aktion.Argumente) argumente << VonUtf8(a);
            if (QProcess::startDetached(VonUtf8(aktion.Programm), argumente, VonUtf8(aktion.Arbeitsordner)))
                return SHELL_ERFOLG;
            // Not a program after all (a document with the executable flag): open it as a document.
            return QDesktopServices::openUrl(adresse) ? SHELL_ERFOLG : SE_ERR_NOASSOC;
        }
        case TShellAktion::Oeffnen:
            return QDesktopServices::openUrl(adresse) ? SHELL_ERFOLG : SE_ERR_NOASSOC;
    }
    // Reached only if Art holds a value outside its enumeration.
    return SE_ERR_NOASSOC;
}

int ShellExecuteStr(QObject* /*fenster*/, const std::string& operation, const std::string& datei,
                    const std::string& parameter, const std::string& verzeichnis, int anzeige) {
    // Neither the window nor Anzeige is used by ShellAusfuehrenEcht.
    const TShellAnfrage anfrage{operation, datei, parameter, verzeichnis, anzeige};
    // A non-empty handler replaces the real shell completely.
    if (ShellHandler()) return ShellHandler()(anfrage);
    return ShellAusfuehrenEcht(anfrage);
}
