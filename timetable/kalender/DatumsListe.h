#pragma once
// Day-list expressions as footnotes and timetable texts write them ("vom 1. bis 5. Januar 2024 und
// 8.1.2024", "1.-5.,8.6.2024"): the terse form of a German phrase, the day entries of an expression with
// their completion, expansion and compaction (TManuellTage, used by the editing windows to rebuild the
// text), and TDateList, the sorted list of the whole days an expression stands for.
//
// Every parse error is an EConvertError with a German message.
#include <cstdint>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyList.h"
#include "foundation/zeit/DatumZeit.h"

// The terse form of a German day-list phrase: "(...)" removed, "vom"/"bis"/"und"/"/"/"+" turned into
// "-" and ",", month names turned into "n.", a lone "ab <date>" into an open range "<date>-", and every
// blank removed. Replacements ignore case.
std::string DatumslisteNormalisieren(const std::string& text);

// Splits an item at its first '-': without '-' both parts are the whole item; "-x" gives ("", "x") (open
// start), "x-" gives ("x", "") (open end).
void BereichsausdruckZerlegen(const std::string& ausdruck, std::string& von, std::string& bis);

// Reads one day expression "d.", "d.m." or "d.m.y" (a year of two digits: 0-49 are 2000-2049, 50-99 are
// 1950-1999); month and year are 0 when not given. EConvertError "Der Ausdruck '...' ..." otherwise.
void DatumsausdruckZerlegen(const std::string& text, int& tag, int& monat, int& jahr);

// One day entry of an expression.
class TManuellTag {
public:
    // Kinds of entry (Art).
    static constexpr int kEinzeltag = 0;
    static constexpr int kBereichsanfang = 1;
    static constexpr int kBereichsende = 2;

    int Art = kEinzeltag;
    int Tag = 0;    // 1 to 31
    int Monat = 0;  // 1 to 12, 0 = not given
    int Jahr = 0;   // four digits, 0 = not given

    // The date of Jahr, Monat, Tag; EConvertError when they form no date.
    TDateTime AlsDatum() const;
    // Sets day, month and year from the date; Art stays.
    void DatumSetzen(TDateTime datum);
};

// The day entries of an expression in text order.
class TManuellTage : public TMyList<TManuellTag> {
public:
    using TMyList<TManuellTag>::Add;

    TManuellTag* GetItem(int index) const { return Items(index); }
    // Appends a new entry (note the order: year before month).
    int Add(int art, int tag, int jahr, int monat);

    // Gives every entry without month or year the month and year of the next later entry that has one
    // ("1.,2.,3.5.2024" are 1 to 3 May 2024).
    void MonatJahrErgaenzen();
    // Drops month and year wherever the following entry repeats them, so that the text form stays short;
    // the last entry keeps both.
    void MonatJahrKuerzen();
    // Turns every range start directly followed by a range end into single days, the days between them
    // included. An open start (a first range end) is filled from erstesDatum on, an open end (a last
    // range start) up to letztesDatum, when those bounds are given (above 0); otherwise they stay open.
    void BereicheAufloesen(TDateTime erstesDatum, TDateTime letztesDatum);
    // On single days in date order: runs of three or more consecutive days become a range start and a
    // range end; runs of two stay two single days.
    void BereicheBilden();
    // The position of the last entry of the run of consecutive calendar days that begins at position p.
    int FolgeEnde(int p) const;
};

// The whole-day numbers of dates in ascending order (duplicates stay).
class TDateList : public TIntegerList {
public:
    // The day number of a date: its day count with the time of day cut off.
    static std::int32_t Tageszahl(TDateTime datum);

    // Sorted insert of the date's day number; returns its position.
    int Add(TDateTime datum);
    // Position of the date by binary search, -1 when absent.
    int IndexOf(TDateTime datum) const;
    bool Contains(TDateTime datum) const { return IndexOf(datum) >= 0; }

    // Replaces the content by the days of a day-list expression. On an EConvertError the list is empty.
    void AusdruckLesen(const std::string& ausdruck);
};

// The order of TDateList: the difference a - b of two day numbers.
int TageszahlVergleichen(std::int32_t a, std::int32_t b);
