#pragma once
// Answers the shell's requests in a test with a fixed result and records them, so that nothing opens;
// the handler of before comes back when the object goes.
#include <utility>
#include <vector>

#include "foundation/system/ShellAusfuehren.h"

class ShellAntworter {
public:
    explicit ShellAntworter(int ergebnis = SHELL_ERFOLG) {
        alt_ = ShellHandlerSetzen([this, ergebnis](const TShellAnfrage& a) {
            Anfragen.push_back(a);
            return ergebnis;
        });
    }
    ~ShellAntworter() { ShellHandlerSetzen(std::move(alt_)); }
    ShellAntworter(const ShellAntworter&) = delete;
    ShellAntworter& operator=(const ShellAntworter&) = delete;

    std::vector<TShellAnfrage> Anfragen;

private:
    TShellHandler alt_;
};
