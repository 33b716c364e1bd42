#pragma once
// The updater's command line: every argument of the process as a switch ("-x") with its value, or as a
// plain argument (the archive and the target folder). A text beginning with "/" is a path, not a switch.
// One global list lives for the whole run.
#include <memory>
#include <string>
#include <vector>

#include "foundation/listen/MyList.h"

class TCommandLineParameter {
public:
    // The first two characters of an argument beginning with "-", else empty.
    std::string Switch;
    // The rest of such an argument from its third character, or the whole of any other argument.
    std::string Value;

    void Clear();
    // An empty text leaves both fields empty, and so does a lone "-".
    void Parse(const std::string& text);
};

class TCommandLineParameters : public TMyList<TCommandLineParameter> {
public:
    // Empties the list and appends one parsed item for each argument after argument 0 (the program's own
    // path). The arguments come as the operating system passed them (UTF-8, already split by the caller);
    // an empty argument is skipped, as an empty quoted argument is.
    void ReadCommandLine(const std::vector<std::string>& argumente);
    // The number of items with an empty switch.
    int PlainCount() const;
    // The i-th (from 0) of the items with an empty switch; beyond them ERangeError
    // "Gitterindex außerhalb des zulässigen Bereichs".
    TCommandLineParameter* Plain(int i) const;
};

// The process's command line, from the start of the program to its end.
extern std::unique_ptr<TCommandLineParameters> CommandLineParameters;
void CommandLineParametersAnlegen(const std::vector<std::string>& argumente);
void CommandLineParametersFreigeben();
