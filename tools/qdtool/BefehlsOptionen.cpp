/*
 * Keeps its own copy of the arguments and erases each option, with its value, as it is found, so
 * every later call, Rest and KeineWeiteren see only what is left. Each lookup starts at FAb and
 * takes only the first occurrence, so a repeated option stays behind until KeineWeiteren refuses
 * it. Calling KeineWeiteren after all option reads rejects anything past the fixed arguments.
 */
#include "tools/qdtool/BefehlsOptionen.h"

#include <algorithm>

#include "foundation/text/Zahltexte.h"

// Clamping ab to the argument count keeps begin() + FAb in range when fewer arguments than fixed
// ones were given.
TBefehlsOptionen::TBefehlsOptionen(const TBefehlsArgumente& argumente, std::size_t ab)
    : FArgumente(argumente), FAb(std::min(ab, argumente.size())) {}

std::size_t TBefehlsOptionen::Stelle(const std::string& name) const {
    const auto gefunden = std::find(FArgumente.begin() + static_cast<std::ptrdiff_t>(FAb), FArgumente.end(), name);
    // When std::find reaches end() this is the argument count, which every caller tests for
    // absence.
    return static_cast<std::size_t>(gefunden - FArgumente.begin());
}

void TBefehlsOptionen::Entfernen(std::size_t stelle, bool mitWert) {
    const auto anfang = FArgumente.begin() + static_cast<std::ptrdiff_t>(stelle);
    FArgumente.erase(anfang, anfang + (mitWert ? 2 : 1));
}

bool TBefehlsOptionen::Schalter(const std::string& name) {
    const std::size_t i = Stelle(name);
    if (i >= FArgumente.size()) return false;
    Entfernen(i, false);
    return true;
}

bool TBefehlsOptionen::Wert(const std::string& name, std::string& wert, bool leerErlaubt) {
    const std::size_t i = Stelle(name);
    if (i >= FArgumente.size()) return false;
    // The next argument is taken whatever it is, so "--a --b" gives --a the value "--b".
    if (i + 1 >= FArgumente.size() || (!leerErlaubt && FArgumente[i + 1].empty()))
        throw EAufrufFehler(name + " erwartet einen Wert.");
    wert = FArgumente[i + 1];
    Entfernen(i, true);
    return true;
}

bool TBefehlsOptionen::Datei(const std::string& name, std::string& datei) {
    const std::size_t i = Stelle(name);
    if (i >= FArgumente.size()) return false;
    if (i + 1 >= FArgumente.size() || FArgumente[i + 1].empty())
        throw EAufrufFehler(name + " erwartet einen Dateinamen.");
    datei = FArgumente[i + 1];
    Entfernen(i, true);
    return true;
}

bool TBefehlsOptionen::Zahl(const std::string& name, int& zahl, int min, int max) {
    const std::size_t i = Stelle(name);
    if (i >= FArgumente.size()) return false;
    // A number outside the range is refused like a missing one, e.g. "--n 0" with min 1.
    if (i + 1 >= FArgumente.size() || !GanzeZahlLesen(FArgumente[i + 1], zahl) || zahl < min || zahl > max)
        throw EAufrufFehler(name + " erwartet eine Zahl von " + std::to_string(min) + " bis " +
                            std::to_string(max) + ".");
    Entfernen(i, true);
    return true;
}

void TBefehlsOptionen::KeineWeiteren() const {
    // Only arguments after the fixed ones count, so a surplus positional argument there is
    // reported as an unknown option too.
    if (FArgumente.size() > FAb) throw EAufrufFehler("Unbekannte Option: " + FArgumente[FAb]);
}
