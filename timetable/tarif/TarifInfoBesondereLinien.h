#pragma once
// The line groups of the tariff information file (TARIFINF.LST) that the line-combination search, the
// line properties, the dynamic tariff plans and the fare logic ask:
//   S  fast lines, "S:<lines>;"             - the last S line wins
//   E  central lines, "E:<lines>;"          - the last E line wins
//   A  outer lines, "A:<lines>;"            - the last A line wins
//   K  lines on which only season tickets are valid, "K:<lines>;"   - all K lines add up
//   T  lines that get dynamic tariff plans, "T:<lines>;"            - all T lines add up
//   V  connection lines, "V:<lines 1>><connecting lines><<lines 2>;"  - one entry per line
//   Z  feeder lines, "Z:<feeder lines>><lines>;"                      - one entry per line
// <lines> is a comma text. The separator after the tag must not be ";": the first ";" ends the line's
// lists and has to come after them.
#include <cstddef>
#include <string>

#include "foundation/listen/MyList.h"
#include "foundation/listen/MyStringList.h"

// One V line: the connecting lines link each line of Linien1 with each line of Linien2.
class TVerbindungsLinie {
public:
    TMyStringList Linien1;
    TMyStringList Verbinder;
    TMyStringList Linien2;
};

class TVerbindungslinien : public TMyList<TVerbindungsLinie> {};

// One Z line: the feeder lines feed the lines.
class TZubringerlinie {
public:
    TMyStringList Zubringer;
    TMyStringList Linien;
};

class TZubringerlinien : public TMyList<TZubringerlinie> {};

class TBesondereLinien {
public:
    // The syntax error texts of the tags.
    static constexpr const char* SyntaxfehlerAussenlinien = "Syntaxfehler (Außenlinien)";
    static constexpr const char* SyntaxfehlerZentraleLinien = "Syntaxfehler (Zentral-M-Linien)";
    static constexpr const char* SyntaxfehlerSchnelleLinien = "Syntaxfehler (Schnelle Linien)";
    static constexpr const char* SyntaxfehlerNurZeitkartenLinien = "Syntaxfehler (NurZeitkartenLinien)";
    static constexpr const char* SyntaxfehlerDynTarifLinien = "Syntaxfehler (DynTarifLinien)";
    static constexpr const char* SyntaxfehlerVerbindungslinien = "Syntaxfehler (Verbindungslinien)";
    static constexpr const char* SyntaxfehlerZubringerlinien = "Syntaxfehler (Zubringerlinien)";

    // Empties every group, then reads the A, E, K, S, T, V and Z lines longer than 2 characters. A line
    // with a syntax error is skipped and reported after the read (see timetable/tarif/TarifInfo.h).
    void LoadFromFile(const std::string& dateiName);
    void Clear();

    // Exact, case-sensitive membership of the name.
    bool IstSchnelleLinie(const std::string& linie) const;
    bool IstZentraleLinie(const std::string& linie) const;
    bool IstAussenlinie(const std::string& linie) const;
    // The name (upper and lower case alike) among the connecting lines of some V entry.
    bool IstVerbindungslinie(const std::string& linie) const;
    // False when c is no connection line; else true when some V entry has c among its connecting lines
    // and x in Linien1 and y in Linien2, or y in Linien1 and x in Linien2 (upper and lower case alike).
    bool VerbindungErlaubt(const std::string& x, const std::string& c, const std::string& y) const;
    // The name (upper and lower case alike) among the feeder lines of some Z entry.
    bool IstZubringerlinie(const std::string& linie) const;
    // True when some Z entry has the feeder among its feeder lines and the line among its lines.
    bool IstZubringerFur(const std::string& zubringer, const std::string& linie) const;
    // The name without direction letter in T / in K (exact).
    bool IstDynTarifLinie(const std::string& linie) const;
    bool IstNurZeitkartenLinie(const std::string& linie) const;

    TMyStringList SchnelleLinien;
    TMyStringList ZentraleLinien;
    TMyStringList Aussenlinien;
    TVerbindungslinien Verbindungslinien;
    TZubringerlinien Zubringerlinien;
    TMyStringList DynTarifLinien;
    TMyStringList NurZeitkartenLinien;

private:
    // A plain group (A, E, S, K, T): its list, its syntax error and whether its lines add up.
    struct TEinfacheGruppe {
        TMyStringList* Liste;
        const char* Syntaxfehler;
        bool Anhaengen;
    };
    TEinfacheGruppe EinfacheGruppe(char tag);
    // Takes in a line of the file (three characters at least); answers its syntax error, nullptr for a
    // good line or one of no group. The three kinds of lines, with the position of the ";".
    const char* ZeileLesen(const std::string& zeile);
    const char* GruppenZeileLesen(const std::string& zeile, std::size_t semikolon);
    const char* VerbindungsZeileLesen(const std::string& zeile, std::size_t semikolon);
    const char* ZubringerZeileLesen(const std::string& zeile, std::size_t semikolon);
};
