#pragma once
// Boarding hints (EINSTEIG.LST in the list folder, DOS code page): per transfer stop, for a group of
// arriving lines and a group of next lines, the position letter at which to board the next vehicle
// ("V" front, "H" rear, or any other letter). Trains that change their direction of travel on the way turn
// front into rear: the reverse table (EINHUMDR.LST) lists, per line, its route with the reversal stops
// marked, and a hint is mirrored when the vehicle turned an odd number of times between boarding and the
// transfer stop.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/tabellen/QDSRec.h"
#include "foundation/tabellen/QDSTabelle.h"

class THaltestellen;

class TEinstiegshinweis : public TQDSFelderRec<TEinstiegshinweis> {
public:
    explicit TEinstiegshinweis(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    // HST + " " + ORT.
    std::string DisplayText() const override;
    void Clear() override;

    // The six columns, read, written, copied and compared (lists by content and order) through this list.
    // A HST that is no whole number keeps 0 and is noted in Lesefehler; ORT is read as its first
    // character, a to z upper-cased, and a blank ORT is written empty.
    static const std::array<TQDSFeld<TEinstiegshinweis>, 6> Felder;

    bool AKT;              // hint active
    std::int32_t HST;      // the transfer stop
    char ORT;              // position letter, blank when none
    TMyStringList AUSLIN;  // arriving lines: names, names without direction letter or mode patterns ("S*")
    TMyStringList EINLIN;  // next lines, the same kinds; "-*" the end of the journey
    std::string INFO;      // free text, kept and written
    // Why the line this record was read from is unusable; empty for a good line. Not a column.
    std::string Lesefehler;
};

class TEinstiegshinweisUmdrehenRec : public TQDSFelderRec<TEinstiegshinweisUmdrehenRec> {
public:
    explicit TEinstiegshinweisUmdrehenRec(std::int32_t tag = 0, TQDSTabelle* tabelle = nullptr);
    // LINIE.
    std::string DisplayText() const override;
    void Clear() override;

    // The three columns. HST: blank-separated stops, a reversal stop with a leading "*" (read as the
    // negative number, written with "*" in place of every minus sign); an item that is no whole number
    // empties the list and is noted in Lesefehler.
    static const std::array<TQDSFeld<TEinstiegshinweisUmdrehenRec>, 3> Felder;

    bool AKT;
    std::string LINIE;  // line name without direction letter
    TIntegerList HST;   // the route in order; a reversal stop as the negative of its number
    std::string Lesefehler;
};

class TEinstiegshinweisUmdrehen : public TQDSTabelle {
public:
    // Header "AKT;LINIE;HST", DOS switch on.
    explicit TEinstiegshinweisUmdrehen(std::int32_t tag = 0);

    // Reads the file; lines with a bad stop list are left out and reported together, with their line
    // numbers, by one EInOutError naming the file after the good lines are in the table.
    std::int32_t LoadFromFile(const std::string& dateiName);
    void Load(const std::string& dateiName) override;
    void Save(const std::string& dateiName) override;

    // The row at a position; an index past the end gives the first row (nullptr for an empty table).
    TEinstiegshinweisUmdrehenRec* Items(int index) const;

    // True when the vehicle of the line (direction letter stripped) changes its direction of travel an odd
    // number of times between the two stops, by the first active row of the line.
    bool Umdrehen(const std::string& linie, std::int32_t hstA, std::int32_t hstB) const;
};

class TEinstiegshinweise : public TQDSTabelle {
public:
    // Header "AKT;HST;ORT;AUSLIN;EINLIN;INFO", DOS switch on. The stop list is not owned.
    explicit TEinstiegshinweise(const THaltestellen* haltestellen = nullptr, std::int32_t tag = 0);

    // Reads the file; lines whose HST is no whole number are left out and reported together by one
    // EInOutError naming the file, after the good lines are in the table.
    std::int32_t LoadFromFile(const std::string& dateiName);
    void Load(const std::string& dateiName) override;
    void Save(const std::string& dateiName) override;

    // The row at a position; an index past the end gives the first row (nullptr for an empty table).
    TEinstiegshinweis* Items(int index) const;

    // The position letter for boarding the next line at the transfer stop, for a passenger who boarded the
    // arriving line at einstiegsHSt; blank when no hint applies. Without a next line (empty name) the hints
    // for the end of the journey ("-*") apply. With a reverse table, "V" and "H" are swapped when the
    // arriving vehicle turned an odd number of times between the two stops.
    char EinstiegsOrt(std::int32_t einstiegsHSt, std::int32_t umstiegsHSt,
                      const TEinstiegshinweisUmdrehen* umdrehen, const std::string& naechsteLinie,
                      const std::string& linie) const;

    const THaltestellen* Haltestellen;
};
