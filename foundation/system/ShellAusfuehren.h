#pragma once
// The shell's "open" for documents, folders, web addresses and "mailto:" addresses, and the start of
// programs. Everything goes through one replaceable handler, so a test answers instead of a browser or
// a program opening. The program's handler opens addresses and documents with QDesktopServices and
// starts programs with QProcess::startDetached and an argument list, never through a shell.
#include <functional>
#include <string>
#include <vector>

class QObject;

// Results of the shell call: values above 32 mean success.
constexpr int SHELL_ERFOLG = 42;
constexpr int SE_ERR_FNF = 2;       // file not found
constexpr int SE_ERR_NOASSOC = 31;  // nothing can open it (or the operation is not supported)

// One shell request: the operation ("open", "explore" or empty for the default) and the three texts.
struct TShellAnfrage {
    std::string Operation;
    std::string Datei;        // file, folder (text path) or address with scheme
    std::string Parameter;    // command line arguments of a program
    std::string Verzeichnis;  // working folder of a program
    int Anzeige = 1;          // show command; windows open normally here
};

using TShellHandler = std::function<int(const TShellAnfrage&)>;

// Installs a handler and returns the one it replaces; an empty handler restores the real shell.
TShellHandler ShellHandlerSetzen(TShellHandler handler);

// What the real shell does with a request.
struct TShellAktion {
    enum TArt { Keine, Oeffnen, ProgrammStarten } Art = Keine;
    int Fehler = 0;                      // with Keine: the shell's error result
    std::string Adresse;                 // Oeffnen: the address (UTF-8), "file://..." for local files
    std::string Programm;                // ProgrammStarten: executable (UTF-8 filesystem path)
    std::vector<std::string> Argumente;  // ProgrammStarten: arguments (UTF-8), split without a shell
    std::string Arbeitsordner;           // ProgrammStarten: working folder (UTF-8), may be empty
};

// Decides what the real shell does: an address with a scheme ("https:", "mailto:", ...) or starting
// with "www." is opened as an address; an existing executable file is started as a program with its
// parameters; any other existing file or folder is opened with the desktop's application.
TShellAktion ShellAktionBestimmen(const TShellAnfrage& anfrage);

// The real shell: carries out the action of ShellAktionBestimmen.
int ShellAusfuehrenEcht(const TShellAnfrage& anfrage);

// The shell's execute call with the four texts (each empty one meaning none); returns the handler's
// result, above 32 for success. The window handle has no meaning here and is not used.
int ShellExecuteStr(QObject* fenster, const std::string& operation, const std::string& datei,
                    const std::string& parameter, const std::string& verzeichnis, int anzeige);
