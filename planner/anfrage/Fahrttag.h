#pragma once
// The travel day of a journey request: the date, the three traffic-day types that matter for it (the
// night before, the day, the night after), the validity label of the timetable, the special-day values of
// the day and of the following night, and the special days resolved during a search (from the calendar,
// or by asking the user once per day and half).
//
// The operating-day answers of the planner are kept per travel day (see Betriebstage.h): they are valid
// as long as the day and its special-day answers stay the same, and are dropped by Clear, Assign and
// AusKalenderLaden.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/zeit/DatumZeit.h"
#include "timetable/kalender/QuoradaKalender.h"

struct TPlanerUmgebung;
struct TBetriebstagePuffer;

class TFahrttag {
public:
    static constexpr int MaxGeltungszeitLaenge = 7;

    TFahrttag();
    ~TFahrttag();
    TFahrttag(const TFahrttag&) = delete;
    TFahrttag& operator=(const TFahrttag&) = delete;

    // Day types, dates, NurTagesart and Geltungszeit zero or empty; the four lists and both special-day
    // sets emptied.
    void Clear();
    // Copies every field (Geltungszeit at most 7 characters), the special-day sets and the four lists.
    void Assign(const TFahrttag& quelle);
    // Fills the day for Datum from the program calendar; without a calendar line: the weekday day types
    // for the types still 0, Version.txt's label when the label is empty, every special day undefined.
    // True when the calendar had the day. Shows nothing.
    bool AusKalenderLaden(const TPlanerUmgebung& umgebung);
    // Empties the four answer and asked lists.
    void AntwortenLeeren();

    // The planner's memo of operating-day answers for this day (created on first use).
    TBetriebstagePuffer& Puffer() const;
    // The day before, whose plans' trips from 24:00 on run in this day's small hours: the date before
    // (its special days from the calendar; without a calendar line undefined), with the day type of the
    // night before as its day type and this day type as its following night's. Without a date, or for a
    // day type alone, the same day with those day types. Made on first use and made again once this
    // day's date or day types changed; its special-day answers are its own.
    const TFahrttag& Vortag(const TPlanerUmgebung& umgebung) const;

    std::int32_t VTagVornacht = 0;
    std::int32_t VTag = 0;
    std::int32_t VTagFolgenacht = 0;
    TDateTime Datum = 0;
    TDateTime FolgeDatum = 0;
    bool NurTagesart = false;
    std::string Geltungszeit;
    // Index 0 the day, 1 the following night.
    std::array<TSondertagesatz, 2> Sondertage;
    // The user's answers to the special-day questions of this day and the days asked: they belong to the
    // day, so that the user is asked once, and a search, which reads the request as const, adds to them.
    mutable std::array<TIntegerList, 2> SondertagAntworten;
    mutable std::array<TIntegerList, 2> SondertagGefragt;

private:
    void PufferVerwerfen();

    mutable std::unique_ptr<TBetriebstagePuffer> FPuffer;
    mutable std::unique_ptr<TFahrttag> FVortag;
};
