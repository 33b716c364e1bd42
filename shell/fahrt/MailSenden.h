#pragma once
// Sending a mail with one attached file through the desktop's mail program: `xdg-email` with subject,
// body, attachment and recipient as arguments (never through a shell), which opens the user's mail program
// with the mail ready to be edited and sent. Programs run through one replaceable seam, so a test answers
// in place of the real program. Each failure is explained to the user in German.
#include <functional>
#include <string>
#include <vector>

// One run of a program: its name (found on the search path) and its arguments, both UTF-8.
struct TProgrammAufruf {
    std::string Programm;
    std::vector<std::string> Argumente;
};

// The exit code of the program; ProgrammNichtGestartet when it could not be started (missing, not
// executable) and ProgrammAbgestuerzt when it ended without an exit code of its own.
constexpr int ProgrammNichtGestartet = -1;
constexpr int ProgrammAbgestuerzt = -2;
using TProgrammHandler = std::function<int(const TProgrammAufruf&)>;

// Installs a handler and returns the one it replaces; an empty handler restores the real run.
TProgrammHandler ProgrammHandlerSetzen(TProgrammHandler handler);
// Runs the program through the installed handler and waits for its end; the user interface keeps running
// meanwhile (EreignissePumpen).
int ProgrammAusfuehren(const TProgrammAufruf& aufruf);
// The real run: QProcess with the argument list.
int ProgrammAusfuehrenEcht(const TProgrammAufruf& aufruf);

// The result of a send is a number: 0 sent (or handed to the mail program), 1 cancelled or no mail
// program, 2 failure, 11 attachment not found, 12 attachment not readable; MailFehlerText knows a few
// more (3 login failed, 5 out of memory, 9 too many files, 10 too many recipients, 14 and 21 recipient not
// found or not unique, 15 wrong recipient kind, 18 text too long), which xdg-email never gives.
constexpr int MailErfolg = 0;

// The text of a result; empty for 0 and for results without a text.
std::string MailFehlerText(int ergebnis);
// The result for an exit code of xdg-email: 0 success; 2 (a file does not exist) 11; 5 (no permission to
// read a file) 12; 1 (wrong arguments) and 4 (the action failed) 2; a missing program and 3 (no mail
// program found) 1; any other failure 2.
int XdgEmailErgebnis(int exitCode);
// The argument list of xdg-email: the texts (Windows-1252) converted to UTF-8, carriage returns of the body
// as line feeds, the attachment as a file-system path (only when given), the recipient last (only when
// given).
std::vector<std::string> XdgEmailArgumente(const std::string& betreff, const std::string& text,
                                           const std::string& anhangPfad,
                                           const std::string& empfaengerAdresse);

// Sends one mail: subject and text, the attached file (path; none when empty) and the recipient. The
// sender, the names and the dialog flag are taken but not passed on: the mail program always shows the
// mail to the user, who sends it from there. For a result with a text the error box says what failed.
// Returns the result.
int MailMitAnhangSenden(const std::string& betreff, const std::string& text, const std::string& absenderName,
                        bool mitDialog, const std::string& anhangName, const std::string& anhangPfad,
                        const std::string& empfaengerAdresse, const std::string& empfaengerName,
                        const std::string& absenderAdresse);
