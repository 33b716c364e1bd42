/*
 * Builds an xdg-email call from the mail's texts, runs it through a replaceable handler or
 * QProcess, turns the exit code into a mail result and shows the German message for that result.
 * MailMitAnhangSenden drives the chain: XdgEmailArgumente, then ProgrammAusfuehren,
 * XdgEmailErgebnis and MailFehlerText. The handler lives in one function-local static, so a
 * handler that is installed affects every later run until the previous one is set back.
 */
#include "shell/fahrt/MailSenden.h"

#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <utility>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/system/Text1252.h"

namespace {

// Function-local static: it is created on first use and stays empty until ProgrammHandlerSetzen
// installs a handler.
TProgrammHandler& Handler() {
    static TProgrammHandler handler;
    return handler;
}

std::string Utf8(const std::string& text) {
    return AnsiZuUtf8(text);
}

}  // namespace

// The current handler is moved out before the new one is moved in, so the caller gets the previous
// handler back and can restore it later, for example after a test.
TProgrammHandler ProgrammHandlerSetzen(TProgrammHandler handler) {
    TProgrammHandler alt = std::move(Handler());
    Handler() = std::move(handler);
    return alt;
}

int ProgrammAusfuehren(const TProgrammAufruf& aufruf) {
    // An empty std::function converts to false, which sends the call to the real run.
    if (Handler()) return Handler()(aufruf);
    return ProgrammAusfuehrenEcht(aufruf);
}

int ProgrammAusfuehrenEcht(const TProgrammAufruf& aufruf) {
    QProcess prozess;
    QStringList argumente;
    for (const std::string& a : aufruf.Argumente)
        argumente << QString::fromUtf8(a.c_str(), static_cast<int>(a.size()));
    prozess.start(QString::fromUtf8(aufruf.Programm.c_str(), static_cast<int>(aufruf.Programm.size())),
                  argumente);
    // The start gets ten seconds; a missing or non-executable program fails here and maps to
    // ProgrammNichtGestartet.
    if (!prozess.waitForStarted(10000)) return ProgrammNichtGestartet;
    // The mail program may take its time; the windows of the program keep painting meanwhile.
    while (!prozess.waitForFinished(100)) {
        // waitForFinished also returns false once nothing is running, so this state check ends the
        // 100 ms polling loop instead of letting it spin forever.
        if (prozess.state() == QProcess::NotRunning) break;
        EreignissePumpen();
    }
    // A crash yields ProgrammAbgestuerzt, because the exit code means nothing after an abnormal
    // end.
    if (prozess.exitStatus() != QProcess::NormalExit) return ProgrammAbgestuerzt;
    return prozess.exitCode();
}

// Codes without a text, including MailErfolg and 4, give an empty string, which
// MailMitAnhangSenden takes as no error to show.
std::string MailFehlerText(int ergebnis) {
    switch (ergebnis) {
        case 1:
            return "Sie haben das Senden abgebrochen oder auf Ihrem System ist MAPI nicht installiert.";
        case 2:
            return "Fehler bei der Ausführung.";
        case 3:
            return "Benutzerlogin (z. B. bei Outlook) fehlgeschlagen.";
        case 5:
            return "Nicht genug Speicher.";
        case 9:
            return "Zu viele Dateien zum Anhängen.";
        case 10:
            return "Zu viele Empfänger angegeben.";
        case 11:
            return "Die Datei für den Anhang wurde nicht gefunden.";
        case 12:
            return "Die Datei für den Anhang konnte nicht geöffnet werden.";
        case 14:
            return "Empfänger nicht in Adressbuch gefunden (nur möglich, wenn keine E-Mail-Adresse "
                   "angegeben.)";
        case 15:
            return "Empfängertyp nicht MAPI_TO, MAPI_CC oder MAPI_BCC.";
        case 18:
            return "Text zu groß.";
        case 21:
            return "Empfänger nicht eindeutig (nur möglich, wenn E-Mail-Adresse nicht angegeben).";
        default:
            return {};
    }
}

// Example: exit code 2 from xdg-email becomes 11, whose text says the attachment file was not
// found. ProgrammAbgestuerzt (-2) falls to the default and gives 2.
int XdgEmailErgebnis(int exitCode) {
    switch (exitCode) {
        case 0:
            return MailErfolg;
        case 2:
            return 11;
        case 5:
            return 12;
        case 1:
        case 4:
            return 2;
        case 3:
        case ProgrammNichtGestartet:
            return 1;
        default:
            return 2;
    }
}

std::vector<std::string> XdgEmailArgumente(const std::string& betreff, const std::string& text,
                                           const std::string& anhangPfad,
                                           const std::string& empfaengerAdresse) {
    std::string koerper;
    // Example: "a\r\nb\rc" becomes "a\nb\nc"; lone line feeds pass through unchanged.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            koerper += '\n';
            // A CR LF pair stays one line break.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            koerper += text[i];
        }
    }
    // Subject and body go in as separate list entries, so no shell quoting is involved; --utf8
    // matches the conversion done by Utf8.
    std::vector<std::string> a = {"--utf8", "--subject", Utf8(betreff), "--body", Utf8(koerper)};
    if (!anhangPfad.empty()) {
        a.push_back("--attach");
        a.push_back(DateiPfad(anhangPfad).string());
    }
    // The recipient is a bare trailing argument that comes after all the options.
    if (!empfaengerAdresse.empty()) a.push_back(Utf8(empfaengerAdresse));
    return a;
}

int MailMitAnhangSenden(const std::string& betreff, const std::string& text,
                        const std::string& /*absenderName*/, bool /*mitDialog*/,
                        const std::string& /*anhangName*/, const std::string& anhangPfad,
                        const std::string& empfaengerAdresse, const std::string& /*empfaengerName*/,
                        const std::string& /*absenderAdresse*/) {
    // Only the subject, text, attachment path and recipient reach the call; the other parameters
    // are not used.
    const TProgrammAufruf aufruf{"xdg-email",
                                 XdgEmailArgumente(betreff, text, anhangPfad, empfaengerAdresse)};
    const int ergebnis = XdgEmailErgebnis(ProgrammAusfuehren(aufruf));
    const std::string fehler = MailFehlerText(ergebnis);
    // The box appears only for results that have a text; the mapped result is returned in either
    // case.
    if (!fehler.empty())
        EinfacheMeldung(
            "Beim Versenden der E-Mail über die MAPI-Schnittstelle (die Verbindung zu Outlook, "
            "Thunderbird o. Ä.) ist folgender Fehler aufgetreten:\r\r" +
                fehler,
            mdFehler, Knopf(mbOK));
    return ergebnis;
}
