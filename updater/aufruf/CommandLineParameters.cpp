/*
 * Turns the process arguments into one global list of switch/value items. Plain arguments are
 * found by their position among the items that have no switch. CommandLineParametersAnlegen
 * creates and fills the global, and CommandLineParametersFreigeben drops it.
 */
#include "updater/aufruf/CommandLineParameters.h"

#include "foundation/system/Fehler.h"
#include "foundation/system/Text1252.h"

std::unique_ptr<TCommandLineParameters> CommandLineParameters;

void TCommandLineParameter::Clear() {
    Switch.clear();
    Value.clear();
}

void TCommandLineParameter::Parse(const std::string& text) {
    Clear();
    if (text.empty()) return;
    // "/" begins every absolute path (the archive and the program folder a user gives by hand), so only
    // "-" begins a switch.
    if (text[0] == '-') {
        // A lone "-" gives neither a switch nor a value, so it counts as a plain argument with an
        // empty value.
        if (text.size() == 1) return;
        Switch = text.substr(0, 2);
        Value = text.substr(2);
        return;
    }
    Value = text;
}

void TCommandLineParameters::ReadCommandLine(const std::vector<std::string>& argumente) {
    Clear();
    // Starts at 1 so the program's own path is not listed.
    for (std::size_t i = 1; i < argumente.size(); ++i) {
        if (argumente[i].empty()) continue;
        auto item = std::make_unique<TCommandLineParameter>();
        item->Parse(Utf8ZuAnsi(argumente[i]));
        Add(std::move(item));
    }
}

int TCommandLineParameters::PlainCount() const {
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Switch.empty()) ++n;
    return n;
}

// Counts only switchless items. Example: for "-a", "x", "y", Plain(1) returns "y" and Plain(2)
// throws.
TCommandLineParameter* TCommandLineParameters::Plain(int i) const {
    int n = 0;
    for (int k = 0; k < Count(); ++k) {
        if (!Items(k)->Switch.empty()) continue;
        if (n == i) return Items(k);
        ++n;
    }
    throw ERangeError("Gitterindex außerhalb des zulässigen Bereichs");
}

void CommandLineParametersAnlegen(const std::vector<std::string>& argumente) {
    CommandLineParameters = std::make_unique<TCommandLineParameters>();
    CommandLineParameters->ReadCommandLine(argumente);
}

void CommandLineParametersFreigeben() {
    CommandLineParameters.reset();
}
