#pragma once
// qdtool batch FILE: several commands in one start of qdtool (the tests run dozens of them; each start
// costs the start of the process and, in the sanitizer build, its set-up and the leak check at the end).
//
// Each line of FILE is one command as it would follow "qdtool" on a command line: words separated by
// blanks, a word with blanks in double quotes ("Rabenwald Hbf"). Redirections before or after the words
// send the command's output to files, created anew: >FILE (stdout), 2>FILE (stderr), the file in quotes
// when it holds blanks (>"a b.txt"), and 2>&1 (stderr where stdout goes); without them the output goes to
// qdtool's own. A word that begins with a quote is never a redirection (">" is an argument). Empty lines and
// lines that begin with "#" are skipped. The file is UTF-8, like a command line.
//
// The commands run one after the other, each as if started on its own (its messages, its error count).
// After each one, qdtool writes its exit code as a line "STATUS n" to its own stdout. A wrong line (an open
// quote, a redirection without a file, a file that cannot be created) gives its message on stderr and the
// exit code 1 for that line. qdtool batch ends with the highest exit code of its commands.
#include <functional>
#include <string>
#include <vector>

#include "tools/qdtool/QdToolBefehle.h"

// A command by name and arguments (system texts), as main dispatches it; returns the exit code.
using TBefehlsLauf = std::function<int(const std::string& name, const TBefehlsArgumente& argumente)>;

// One word of a batch line (UTF-8, quotes removed); a redirection only when it begins outside quotes.
struct TStapelWort {
    std::string Text;
    bool Umleitbar = true;
};
// The words of one batch line; false when a quote stays open.
bool StapelZeileZerlegen(const std::string& zeile, std::vector<TStapelWort>& woerter);

// Runs the commands of the batch file (an operating-system path) through the given dispatch.
int StapelAusfuehren(const std::string& datei, const TBefehlsLauf& lauf);
