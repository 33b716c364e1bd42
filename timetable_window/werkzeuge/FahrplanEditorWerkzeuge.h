#pragma once
// The editor's tools that hand a plan's data to other tools or take data over from another plan: the
// route lines for the route file, the lines serving stops, the symbol properties copied between lines,
// the route text from the first and last stop and the single plan file.
#include <cstdint>
#include <string>
#include <vector>

class TLinienPlan;
class THaltestellen;
class THaltestellenTabelle;

// The route lines of the plan for the route file over the given rows (in row order): "L:" + line + ":" and
// the destination names joined by "\", the first and the last name with "@", the first with the prefix of
// the plan's first alias line ("AST", "ALT", "ASM"); a key with "H" gives a second line for the "R" key
// with the names reversed. Lines are separated by CR LF. Windows-1252.
std::string VerlaufDateiZeilen(const TLinienPlan& plan, const std::vector<int>& zeilen);

// The sorted names of the lines serving the stops of the rows (the assigned stops), each once.
std::vector<std::string> BedienendeLinien(const TLinienPlan& plan, const THaltestellenTabelle& tabelle,
                                          const std::vector<int>& zeilen);

// The route text from the first and the last stop ("@" + first + "\@" + last) and the two names; false
// when the plan has no rows.
bool ErsteLetzteVerlauf(const TLinienPlan& plan, std::string& erste, std::string& letzte,
                        std::string& verlauf);

// The symbol properties of a plan taken from one line to another.
struct TSymbolEigenschaftenClipboard {
    std::string Linie;  // line without direction letter; empty: nothing copied
    std::int32_t Farbe = 0;
    std::int32_t Farbe2 = 0;
    std::int32_t Form = 0;
    std::int32_t SpecSymbol = 0;

    void Kopieren(const TLinienPlan& plan);
    // Writes the four values into the plan; the line becomes the plan's.
    void Setzen(TLinienPlan& plan);
    // The plan's line (without direction letter) differs from the stored one.
    bool AndereLinie(const TLinienPlan& plan) const;
};

// Writes the plan as "<key>-<type>.LFP" into the folder (the newest record version) and returns the file
// name; the current folder of the program is the same afterwards, also after an error (which passes).
std::string AlsEinzeldateiSpeichern(TLinienPlan& plan, const std::string& ordner);

// The text is an address the window may open: it begins with "http://" or "https://" (any case). Other
// texts of a QR code (a file, a program, another scheme) are never handed to the shell.
bool IstWebAdresse(const std::string& text);
