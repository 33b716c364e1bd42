/*
 * Runs a batch file line by line. Each line is split into words with quote tracking, its
 * redirections are split off, and the command runs through the caller's dispatch with stdout and
 * stderr pointed at freshly created files. TUmleitung saves each redirected descriptor with dup
 * and gives them back when the command returns, flushing the iostream and stdio buffers before
 * every switch. After each line a STATUS line goes to qdtool's own stdout, and the highest status
 * of all lines is the result.
 */
#include "tools/qdtool/Stapel.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/system/Text1252.h"
#include "tools/qdtool/KonsolenMeldungen.h"

namespace {

// Where stdout and stderr of one command go: a file descriptor of qdtool saved to be given back.
class TUmleitung {
public:
    TUmleitung() = default;
    TUmleitung(const TUmleitung&) = delete;
    TUmleitung& operator=(const TUmleitung&) = delete;
    ~TUmleitung() { Zurueck(); }

    // Sends the descriptor `kanal` (1 or 2) to the descriptor `ziel`.
    void Umleiten(int kanal, int ziel) {
        Leeren();
        FGesichert.push_back({kanal, dup(kanal)});
        dup2(ziel, kanal);
    }
    // Restores newest first. With 2>FILE and then 2>&1, descriptor 2 is saved twice, and the last
    // restore puts back the earliest copy, qdtool's own stderr. A second call only flushes, since
    // the list is cleared.
    void Zurueck() {
        Leeren();
        for (auto it = FGesichert.rbegin(); it != FGesichert.rend(); ++it) {
            dup2(it->second, it->first);
            close(it->second);
        }
        FGesichert.clear();
    }

private:
    // The iostream objects and the C stdio streams each have buffers, so both are flushed.
    static void Leeren() {
        std::cout.flush();
        std::cerr.flush();
        std::fflush(stdout);
        std::fflush(stderr);
    }
    std::vector<std::pair<int, int>> FGesichert;  // descriptor, its saved copy
};

// A file created anew for a command's output; closed when the command is done.
class TAusgabeDatei {
public:
    // O_TRUNC empties an existing file so each run writes it anew, and O_CLOEXEC keeps the
    // descriptor from child processes. On failure FFd is negative, and the caller checks Fd()
    // before using it.
    explicit TAusgabeDatei(const std::string& pfad)
        : FFd(open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)) {}
    TAusgabeDatei(const TAusgabeDatei&) = delete;
    TAusgabeDatei& operator=(const TAusgabeDatei&) = delete;
    ~TAusgabeDatei() {
        if (FFd >= 0) close(FFd);
    }
    int Fd() const { return FFd; }

private:
    int FFd;
};

// One line's command and where its output goes.
struct TStapelBefehl {
    std::vector<std::string> Woerter;
    std::string Ausgabe;  // empty: qdtool's stdout
    std::string Fehler;   // empty: qdtool's stderr
    bool FehlerZurAusgabe = false;
};

// Splits off the redirections; the message of a wrong line, empty when it is right.
std::string RedirektionenTrennen(const std::vector<TStapelWort>& woerter, TStapelBefehl& befehl) {
    std::vector<std::string> rest;
    for (const TStapelWort& wort : woerter) {
        const std::string& w = wort.Text;
        if (!wort.Umleitbar) {
            rest.push_back(w);
        } else if (w == "2>&1") {
            befehl.FehlerZurAusgabe = true;
        } else if (w.rfind("2>", 0) == 0) {
            if (w.size() == 2) return "Umleitung ohne Datei: 2>";
            befehl.Fehler = w.substr(2);
        } else if (w.rfind(">", 0) == 0) {
            if (w.size() == 1) return "Umleitung ohne Datei: >";
            befehl.Ausgabe = w.substr(1);
        } else {
            rest.push_back(w);
        }
    }
    // A line made only of redirections names no command.
    if (rest.empty()) return "Kein Befehl angegeben.";
    befehl.Woerter = std::move(rest);
    return {};
}

// dateien is declared before umleitung, so the descriptors are given back before the files are
// closed. If creating the stderr file fails, the stdout redirection already made is undone first,
// so the message is not written into that file.
int BefehlAusfuehren(const TStapelBefehl& befehl, const TBefehlsLauf& lauf) {
    std::vector<std::unique_ptr<TAusgabeDatei>> dateien;
    TUmleitung umleitung;
    for (const auto& [pfad, kanal] : {std::pair{befehl.Ausgabe, 1}, std::pair{befehl.Fehler, 2}}) {
        if (pfad.empty()) continue;
        dateien.push_back(std::make_unique<TAusgabeDatei>(pfad));
        if (dateien.back()->Fd() < 0) {
            umleitung.Zurueck();
            FehlerZeile("Kann die Datei nicht anlegen: " + Utf8ZuAnsi(pfad));
            return 1;
        }
        umleitung.Umleiten(kanal, dateien.back()->Fd());
    }
    // Applied after the file redirections wherever 2>&1 stood on the line, so stderr joins
    // stdout's file when there is one.
    if (befehl.FehlerZurAusgabe) umleitung.Umleiten(2, 1);
    TBefehlsArgumente argumente;
    // Woerter[0] is the command name, never missing since RedirektionenTrennen refuses an empty
    // rest; the rest become the arguments, converted from UTF-8 to system text.
    for (std::size_t i = 1; i < befehl.Woerter.size(); ++i)
        argumente.push_back(Utf8ZuAnsi(befehl.Woerter[i]));
    // Each command as if started on its own: its own count of error messages.
    KonsolenMeldungenInstallieren();
    return lauf(Utf8ZuAnsi(befehl.Woerter[0]), argumente);
}

}  // namespace

// A quote is dropped and toggles quoting. It makes the word non-redirectable only when it opens
// the word, so >"a b.txt" stays a redirection with the text ">a b.txt". Inside a word quotes just
// join text: ab"c d" gives "abc d", and "" gives an empty word. Taking '\r' as a blank drops the
// CR of CRLF lines. With an open quote the result is false.
bool StapelZeileZerlegen(const std::string& zeile, std::vector<TStapelWort>& woerter) {
    woerter.clear();
    TStapelWort wort;
    bool imWort = false;
    bool inAnfuehrung = false;
    for (const char c : zeile) {
        if (c == '"') {
            if (!imWort) wort.Umleitbar = false;
            inAnfuehrung = !inAnfuehrung;
            imWort = true;
        } else if ((c == ' ' || c == '\t' || c == '\r') && !inAnfuehrung) {
            if (imWort) woerter.push_back(wort);
            wort = TStapelWort();
            imWort = false;
        } else {
            wort.Text += c;
            imWort = true;
        }
    }
    if (imWort) woerter.push_back(wort);
    return !inAnfuehrung;
}

// The file is read in binary mode, and each getline result is one line. A wrong line keeps status
// 1; an empty file gives 0.
int StapelAusfuehren(const std::string& datei, const TBefehlsLauf& lauf) {
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) {
        FehlerZeile("Kann die Datei nicht lesen: " + Utf8ZuAnsi(datei));
        return 1;
    }
    int hoechster = 0;
    std::string zeile;
    while (std::getline(ein, zeile)) {
        std::vector<TStapelWort> woerter;
        const bool ganz = StapelZeileZerlegen(zeile, woerter);
        // Only an unquoted first word starting with "#" marks a comment, so "#x" in quotes is run
        // as a command. A line with an open quote is never skipped.
        if (ganz && (woerter.empty() || (woerter[0].Umleitbar && woerter[0].Text.rfind('#', 0) == 0)))
            continue;
        int status = 1;
        TStapelBefehl befehl;
        const std::string fehler =
            ganz ? RedirektionenTrennen(woerter, befehl) : "Anführungszeichen nicht geschlossen.";
        if (!fehler.empty())
            FehlerZeile(fehler + " (" + Utf8ZuAnsi(zeile) + ")");
        else
            status = BefehlAusfuehren(befehl, lauf);
        // The command's buffered output is flushed so it comes before its STATUS line.
        std::cout.flush();
        std::fflush(stdout);
        AusgabeZeile("STATUS " + std::to_string(status));
        hoechster = std::max(hoechster, status);
    }
    return hoechster;
}
