#pragma once
// The options of a qdtool command, read from its arguments: each call takes the first occurrence of one
// option (with its value) out of the arguments, in the order the command asks for them, and raises
// EAufrufFehler with the German message when its value is missing or wrong; what no option took is left,
// the command's positional arguments.
#include <cstddef>
#include <string>

#include "tools/qdtool/QdToolBefehle.h"

class TBefehlsOptionen {
public:
    // Options are looked for from position ab on; the arguments before it are the command's fixed ones.
    explicit TBefehlsOptionen(const TBefehlsArgumente& argumente, std::size_t ab = 0);

    // "--name": true when given.
    bool Schalter(const std::string& name);
    // "--name VALUE": false when absent. No value after it, or an empty one where leerErlaubt is false:
    // "NAME erwartet einen Wert."
    bool Wert(const std::string& name, std::string& wert, bool leerErlaubt = true);
    // "--name FILE": false when absent. No file name after it, or an empty one: "NAME erwartet einen
    // Dateinamen."
    bool Datei(const std::string& name, std::string& datei);
    // "--name N" with N a whole number from min to max: false when absent. No number after it, or one out
    // of the range: "NAME erwartet eine Zahl von MIN bis MAX."
    bool Zahl(const std::string& name, int& zahl, int min, int max);

    // The arguments no option took, the fixed ones first.
    const TBefehlsArgumente& Rest() const { return FArgumente; }
    // Refuses the first argument after the fixed ones that no option took: "Unbekannte Option: ARG".
    void KeineWeiteren() const;

private:
    // The position of the first occurrence of name from FAb on; the argument count when there is none.
    std::size_t Stelle(const std::string& name) const;
    // Takes the option at stelle out, with its value when mitWert.
    void Entfernen(std::size_t stelle, bool mitWert);

    TBefehlsArgumente FArgumente;
    std::size_t FAb;
};
