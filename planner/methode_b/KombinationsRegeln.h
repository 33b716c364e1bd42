#pragma once
// The fixed network rules that reject implausible line combinations while the line-combination search
// enumerates them, and the properties of a line that the rules and the search ask (transport mode, line
// groups of the tariff information, peculiarity record). Modes 1 U-Bahn, 2 S-Bahn and 3 A-Bahn are rapid
// transit; the groups are fast lines ("S"), central lines ("E"), outer lines ("A"), connection rules ("V")
// and feeder rules ("Z").
//
// Rule codes, tested in this order (the first failing rule gives its code):
//   1  the last two transfer stops are one stop, the last transfer stop is the destination, or the first
//      is the start stop
//   4  three or more fast lines ("S3" directly followed by "S5", or the reverse, counts once)
//   3  the last line is a central footpath and the destination is no '@' stop
//   2  the first line is a central footpath and the start is no '@' stop
//   7  (3+ lines) a line between two rapid-transit lines is an outer line, or a non-rapid line that the
//      connection rules do not allow between the nearest rapid-transit lines before and after it
//   9  (3+) a non-rapid line feeding a rapid line before it has another non-rapid line between them
//   8  (3+) the same for a rapid line after it
//   10 (3+) the same line three times in a row
//   11 (3+, SchnellBus allowed) the same SchnellBus line twice, not directly one after the other
//   12 (3+, SchnellBus allowed) more than three SchnellBus lines
//   13 (3+, a night bus among them) more than one change between night buses and other lines (footpaths
//      not counted)
//   14 (3+, two or more night buses) the same night bus twice, not directly one after the other
//   15 (3+, two or more night buses) more than five night buses
//   16 (3+, two or more DididiVav lines) the same DididiVav line twice, not directly one after the other
//   17 (3+, two or more ferries) a ferry, another line, a ferry again
//   18 (3+, two or more ferries) three or more ferries
// A single line passes exactly when it serves the destination; else 1001, which still lets the search
// extend it.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "planner/verkettung/SchluesselTabelle.h"

class TLinienEigenheit;
class TLinienKombination;
class TMyStringList;
class TSonderwunsche;
struct TPlanerUmgebung;

// What the search and the rules need of one line, looked up once per build.
struct TLinienEigenschaften {
    int Verkehrsmittel = 0;
    bool Schnell = false;  // "S"
    bool Zentral = false;  // "E"
    bool Aussen = false;   // "A"
    bool HatEigenheit = false;
    std::uint8_t EigenheitFlags = 0;  // group bits of the peculiarity record
    std::uint8_t EigenheitByte = 0;   // the LINIEN.TAB line byte
    std::uint8_t S3S5 = 0;            // 1 "S3", 2 "S5", 0 another line
    bool Schnellbahn() const { return Verkehrsmittel >= 1 && Verkehrsmittel <= 3; }
};

// The counts the rules keep over a combination, each the count of its lines but the last plus the last
// line: the search carries them from a combination to its extensions instead of counting anew.
struct TRegelZaehler {
    int Anzahl = 0;
    int Schnelle = 0;       // fast lines, "S3" directly followed by "S5" (or the reverse) once
    int Schnellbahnen = 0;  // rapid-transit lines (modes 1 to 3)
    int SchnellBusse = 0;
    int Nachtbusse = 0;
    int XBusse = 0;
    int Faehren = 0;
    int NachtWechsel = 0;         // changes between night buses and other lines, footpaths not counted
    int VorigeNacht = -1;         // the last line that is no footpath: 1 a night bus, 0 another, -1 none yet
    int LetzteFaehre = 0;         // position of the last ferry, 0 none
    bool FaehreGetrennt = false;  // a ferry, another line, a ferry again
};

class TKombinationsRegeln {
public:
    static constexpr int EinzelneLinieNichtAmZiel = 1001;

    explicit TKombinationsRegeln(const TPlanerUmgebung& umgebung);

    // The number of a line within these rules (0, 1, 2, ... in the order lines are first asked for); the
    // search works with these numbers and turns them back into names only for its results.
    int LinienId(std::string_view linie) const;
    const std::string& LinienName(int id) const { return FLinien[static_cast<std::size_t>(id)]; }

    // The properties of a line: its mode from its LINIEN.TAB entry (else from the line list), its groups
    // and its peculiarity record. Cached; a line is looked up once, and the reference stays valid until
    // the rules meet another line.
    const TLinienEigenschaften& Merkmal(const std::string& linie) const;
    const TLinienEigenschaften& Merkmal(int id) const { return FFeld[static_cast<std::size_t>(id)]; }
    // Equal peculiarity records (both present, same group bits and line byte).
    bool GleicheEigenheit(const std::string& a, const std::string& b) const;
    bool GleicheEigenheit(int a, int b) const {
        const TLinienEigenschaften& ma = Merkmal(a);
        const TLinienEigenschaften& mb = Merkmal(b);
        return ma.HatEigenheit && mb.HatEigenheit && ma.EigenheitFlags == mb.EigenheitFlags &&
               ma.EigenheitByte == mb.EigenheitByte;
    }

    // The counts of a combination of n lines from those of its first n - 1 lines (vorher) and line n
    // (ids[1..n], 1-based).
    TRegelZaehler Zaehlen(const TRegelZaehler& vorher, const int* ids, int n) const;

    // 0 when the combination passes, else the rule code. umsteigeHSt[k] (k = 1 .. Anzahl) is the stop at
    // which line k is boarded from line k - 1 (0 for k = 1).
    int Pruefen(const TLinienKombination& kombination, const std::int32_t* umsteigeHSt) const;
    // The same for the lines ids[1..n] with their counts (Zaehlen over all n lines). vorderePassen: the
    // first n - 1 lines, a combination of three or more lines, pass every rule (as every combination the
    // enumeration extends does); then only what line n adds is checked, with the same answer.
    int Pruefen(const int* ids, int n, const std::int32_t* umsteigeHSt, const TRegelZaehler& zaehler,
                bool vorderePassen = false) const;
    // Every combination of two or more lines whose last line is this one, boarded at that stop, fails a
    // rule, whatever lines come before it (a change at the destination stop, a central footpath to a
    // destination that is no '@' stop). The search leaves such lines out of its lists.
    bool LetzteLinieAbgelehnt(int id, std::int32_t umsteigeHSt) const;
    // The most fast lines a combination may count (rule 4).
    static constexpr int MaxSchnelle = 2;
    // The line adds one to the count of fast lines whatever line comes before it: a fast line other than
    // "S3" and "S5" (which may pair with the line before them). So a line that counts adds at least one
    // and any other line at least none: after lines counting MaxSchnelle it fails rule 4.
    bool ZaehltSchnell(int id) const {
        const TLinienEigenschaften& m = Merkmal(id);
        return m.Schnell && m.S3S5 == 0;
    }

    // The places of the enumeration (exchanged when it runs from the destination side).
    std::int32_t StartHSt = 0;
    std::int32_t ZielHSt = 0;
    int StartNamensTyp = 0;
    int ZielNamensTyp = 0;
    const TMyStringList* Ziellinien = nullptr;
    const TSonderwunsche* Sonderwunsche = nullptr;

    // The line groups of the tariff information by line ids, cached: line may run between the
    // rapid-transit lines vor and nach; zubringer feeds linie. Both false without line groups.
    bool HatLinienGruppen() const;
    bool VerbindungErlaubt(int vor, int linie, int nach) const;
    bool IstZubringerFur(int zubringer, int linie) const;

private:
    const TPlanerUmgebung& FUmgebung;
    // The names by line number (a deque: a name stays where it is while later lines are added).
    mutable std::deque<std::string> FLinien;
    // The properties by line number, side by side for the loops of the rules.
    mutable std::vector<TLinienEigenschaften> FFeld;
    mutable TNamenNummern FIds;  // the numbers by name
    // The peculiarity record of a line (TLinienEigenheiten::FindLinie), through an index of the records by
    // packed name made on first use.
    const TLinienEigenheit* Eigenheit(const std::string& linie) const;
    mutable std::unordered_map<std::uint64_t, const TLinienEigenheit*> FEigenheitIndex;
    mutable bool FEigenheitenIndexiert = false;
    // The line groups of a line (GruppeSchnell, GruppeZentral, GruppeAussen), through an index of the
    // three lists of the line groups made on first use.
    std::uint8_t Gruppen(const std::string& linie) const;
    static constexpr std::uint8_t GruppeSchnell = 1, GruppeZentral = 2, GruppeAussen = 4;
    mutable TNamenNummern FGruppenIndex;
    mutable bool FGruppenIndexiert = false;
    // The answers of the connection and feeder rules of the tariff information by line ids: the feeder
    // rule by feeder and line fed (-1 not yet asked), the connection rule by the three lines.
    mutable std::unordered_map<std::uint64_t, bool> FVerbindungen;
    mutable std::vector<std::vector<std::int8_t>> FZubringer;
};

// The rule check of the enumeration: true when the combination passes; code 0 then, else the rule code.
bool KombinationPlausibel(const TKombinationsRegeln& regeln, const TLinienKombination& kombination,
                          const std::int32_t* umsteigeHSt, int& code);
