#pragma once
// The minimum transfer times of the timetable system (UMSTZEIT.LST in the list folder, DOS code page):
// per stop and pair of lines or line groups the minutes a passenger needs to change, with rules that hold
// only at night. The connection search and the chaining of legs into journeys ask `Umsteigezeit` for
// every transfer they consider, so the rules are indexed by stop and by the line keys they name; a query
// looks at the few rules that can match and gives the same answer as a walk through all rules in file
// order.
//
// A line is named by a list (LIN1, LIN2) when the list holds its name as passed ("123H"), its name
// without direction letter ("123") or its pattern: a transport-mode letter followed by "*" ("U*", "M*"
// for footpaths, "B*" for the other modes), "**" for mode 0.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/listen/MyStringList.h"
#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class THaltestellen;

// One transfer-time rule (a line of UMSTZEIT.LST).
class TUmsteigezeit : public TQDSFelderRec<TUmsteigezeit> {
public:
    explicit TUmsteigezeit(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    // AKT true, NACHT false, HST and MIN 0, lists and HSTNAME empty, no read error.
    void Clear() override;

    // The seven columns, read, written, copied and compared (lists by content and order) through this
    // list. AKT and NACHT keep their default for a text that is no integer; a HST or MIN value that is no
    // integer leaves the field alone and notes the reason in Lesefehler.
    static const std::array<TQDSFeld<TUmsteigezeit>, 7> Felder;

    // The night rule holds at the time (hhmm): 0:00 to 4:59 and 24:00 to 28:59.
    static bool IstNachtzeit(int zeit) { return (zeit >= 0 && zeit < 500) || (zeit >= 2400 && zeit < 2900); }

    bool AKT;             // rule active
    bool NACHT;           // only at night (IstNachtzeit)
    std::int32_t HST;     // stop number
    std::int32_t MIN;     // transfer time in minutes
    TMyStringList LIN1;   // lines of one side of the change (list text)
    TMyStringList LIN2;   // lines of the other side
    std::string HSTNAME;  // the stop's name, for people reading the file
    // Why the line this record was read from is unusable; empty for a good line. Not a column.
    std::string Lesefehler;
};

class TUmsteigezeiten : public TQDSTabelle {
public:
    // The three keys of a line under which a rule can name it: name as passed, name without direction
    // letter, pattern of its transport mode.
    using TLinienSchluessel = std::array<std::string, 3>;

    // Header "AKT;NACHT;HST;MIN;LIN1;LIN2;HSTNAME", DOS switch on. The stop list is not owned.
    explicit TUmsteigezeiten(THaltestellen* haltestellen = nullptr, std::int32_t tag = 0);

    // Empties the table and drops the index.
    void Clear() override;

    // Reads the file. A line whose HST or MIN is no whole number is left out; after reading, such lines
    // raise one EInOutError naming the file with each line's number, while the good lines stay in the
    // table (and in force). Other file errors pass on as in TQDSTabelle.
    std::int32_t LoadFromFile(const std::string& dateiName);
    // LoadFromFile / SaveToFile.
    void Load(const std::string& dateiName) override;
    void Save(const std::string& dateiName) override;

    // The rule at a position; an index past the end gives the first rule (nullptr for an empty table).
    TUmsteigezeit* Items(int index) const;

    // A transfer to ask about: at stop HSt from the arriving to the departing line (names with direction
    // letter). VmAnkunft / VmAbfahrt: transport-mode codes of the two lines, 0 = take the mode from the
    // line list; Zeit: time of the change (hhmm); Basis: the stop's increase (TUmstZeitErhohungen, -999 =
    // no transfer); StandardMinuten: minutes where no rule matches; Faktor: scale of the special wishes.
    struct TAnfrage {
        std::int32_t HSt;
        const std::string& AnkunftLinie;
        const std::string& AbfahrtLinie;
        int VmAnkunft = 0;
        int VmAbfahrt = 0;
        int Zeit = 0;
        std::int32_t Basis = 0;
        std::int32_t StandardMinuten = 0;
        double Faktor = 1.0;
    };
    struct TAntwort {
        std::int32_t Minuten = 0;           // 0 for a base of -999, else base + SkalierteMinuten
        std::int32_t SkalierteMinuten = 0;  // the rule's (or default) minutes times the factor, rounded
        bool StandardVerwendet = true;      // no rule matched
    };

    // The transfer time of the request. The first active rule of the stop (night rules only at night)
    // that names the arriving line in one list and the departing line in the other gives the minutes;
    // without one the default minutes are used, but 0 when either line is a footpath. The minutes times
    // the factor are rounded halves to even.
    TAntwort Umsteigezeit(const TAnfrage& anfrage) const;
    // The same with the keys of the two lines (LinienSchluessel of the arriving and the departing line
    // with their mode codes) worked out by the caller.
    TAntwort Umsteigezeit(const TAnfrage& anfrage, const TLinienSchluessel& an,
                          const TLinienSchluessel& ab) const;
    // The entry under which the first rule of the stop that matches the pair (active or not, day or night)
    // names the departing line: its full name, else its name without direction letter, else its pattern.
    // Without a matching rule "M*" for a departing footpath (code 14, or code 0 and a footpath in the line
    // list), else "**".
    std::string UmsteigeRegelKennung(std::int32_t hst, const std::string& ankunftLinie,
                                     const std::string& abfahrtLinie, int vmAnkunft, int vmAbfahrt) const;

    // The keys of a line: its name, its name without direction letter and its pattern (the pattern of the
    // given mode code; for code 0 the first two characters of the name without direction letter when the
    // second is "*", else the pattern of the line's mode in the line list).
    static TLinienSchluessel LinienSchluessel(const std::string& linie, int verkehrsmittel);

    // The rules of a stop in table order, each with its position in the table, from the index the
    // queries use (no walk over the whole table). A rule no longer at its position is left out.
    void RegelnAnHSt(std::int32_t hst, std::vector<std::pair<int, const TUmsteigezeit*>>& regeln) const;

    // Forgets the index; the next query builds it again. Loading, clearing and a changed number of rules
    // do this by themselves; whoever changes the HST or the line lists of rules in place calls it.
    void IndexVerwerfen() const;
    // Counts the times the index was forgotten (IndexVerwerfen, so loading and clearing too): whoever
    // keeps answers of the table across queries compares it, with the table's count, to know that the
    // rules are still those it read.
    std::uint64_t Stand() const { return FStand; }

    THaltestellen* Haltestellen;

private:
    // A rule of one stop: its table position and the rule itself. The rule is used only while the table
    // still holds it at that position, so a stale index can miss a rule but never reach a freed one;
    // every rule found is checked in full.
    struct TIndexRegel {
        int Position;
        const TUmsteigezeit* Regel;
    };
    // For one key: the (ascending) numbers, within the stop's rules, of the rules naming it in LIN1 and
    // of those naming it in LIN2.
    struct TSeiten {
        std::vector<int> Lin1;
        std::vector<int> Lin2;
    };
    // The rules of one stop in file order and their numbers by key.
    struct THStRegeln {
        std::vector<TIndexRegel> Regeln;
        std::unordered_map<std::string, TSeiten> NachSchluessel;
    };

    void IndexSicherstellen() const;
    // The first rule of the stop (in file order) that passes the filter and matches the pair; with
    // abfahrtInLin2 the side on which it names the departing line.
    const TUmsteigezeit* ErsteRegel(std::int32_t hst, const TLinienSchluessel& an,
                                    const TLinienSchluessel& ab, bool nurAktuelle, int zeit,
                                    bool& abfahrtInLin2) const;

    mutable std::unordered_map<std::int32_t, THStRegeln> FIndex;
    mutable bool FIndexGueltig = false;
    mutable int FIndexAnzahl = 0;
    mutable std::uint64_t FStand = 0;
};
