#pragma once
// The program calendar: for every date the traffic-day type (VTag: 1 Monday to Friday, 2 Saturday,
// 3 Sunday and holiday, 0 no entry), the type of the night services of the night ending on that day
// (VTagV), the values of the special days and the validity label (Geltung) of its timetable period.
//
// It works on the calendar file "KALENDER.TXT" of the data folder: DOS code page, CR LF, one line per day
// in ascending date order, such as
//     ' 3.10.2024,3,3,--C-/,2024; Tag der Deutschen Einheit'
// (date with blanks for leading zeros, VTagV, VTag, one mark per special day - capital letter applies,
// '-' or small letter does not apply, anything else undefined -, validity label, day name).
//
// Day lookups (TagLesen) answer from a parsed copy of the file that is read again as soon as the file
// changes on disk (time stamp, size or identity), is rewritten through this object or is rebound; so
// every lookup sees the file as it is, at the cost of a binary search.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyList.h"
#include "foundation/zeit/DatumZeit.h"

class TMyStringList;

// The special-day values of one day: the value of special day n at position n (position 0 unused);
// 0 undefined, 1 applies, 2 does not apply. Values are stored masked to 7 bits.
class TSondertagesatz : public TIntegerList {
public:
    static constexpr int kUndefiniert = 0;
    static constexpr int kGilt = 1;
    static constexpr int kGiltNicht = 2;

    // The value at a position; 0 outside the list.
    int SondertagWert(int position) const;
    // Appends zeros until position n exists, then stores the value there.
    void SetWert(int n, int wert);
    void SondertagWertAnhaengen(int wert);
    // Sets every stored value to 0; the length stays.
    void AlleUndefiniert();
};

// One looked-up day.
struct TTagesDatensatz {
    std::uint8_t VTag = 0;
    std::uint8_t VTagV = 0;
    std::string Geltung;
    TSondertagesatz Sondertage;
};

// The result of a lookup: index 0 the day before, 1 the day asked for, 2 the day after.
class TKalenderDatensatz {
public:
    // A position outside 0 to 2 raises EListError.
    TTagesDatensatz& GetTag(int index);
    const TTagesDatensatz& GetTag(int index) const;
    void SetTag(int index, const TTagesDatensatz& tag);

private:
    std::array<TTagesDatensatz, 3> FTage;
};

// One parsed line of the calendar file.
class TKalenderzeilendaten {
public:
    TDateTime Datum = 0;  // whole days
    std::int32_t VTagV = 0;
    std::int32_t VTag = 0;
    TSondertagesatz Sondertage;
    std::string Geltung;
    std::string Tagesname;  // the text after the ';'

    void Assign(const TKalenderzeilendaten& andere);
};

// The lines of the whole file in file order.
class TKalenderTagesListe : public TMyList<TKalenderzeilendaten> {
public:
    // Becomes a deep copy of the other list.
    void Assign(const TKalenderTagesListe& andere);
    // Position of the line with exactly that date (linear), -1 when none.
    int IndexOfDatum(TDateTime datum) const;
};

// A public holiday: a weekday of type 2 or 3.
struct TPublicHoliday {
    TDateTime Datum = 0;
    std::int32_t VTag = 0;
};

class TPublicHolidays : public TMyList<TPublicHoliday> {
public:
    int IndexOfDatum(TDateTime datum) const;
    // The holiday's VTag, 0 when the date is no holiday.
    int VTagVonDatum(TDateTime datum) const;
};

// A validity period, both ends included.
struct TGZeitAbschnitt {
    TDateTime Von = 0;
    TDateTime Bis = 0;
};

class TGZeitAbschnitte : public TMyList<TGZeitAbschnitt> {
public:
    // True when some period has Von <= date <= Bis.
    bool EnthaeltDatum(TDateTime datum) const;
};

class TQuoradaKalender {
public:
    TQuoradaKalender();
    ~TQuoradaKalender();
    TQuoradaKalender(const TQuoradaKalender&) = delete;
    TQuoradaKalender& operator=(const TQuoradaKalender&) = delete;

    const std::string& Dateiname() const { return FDateiname; }
    // Stores the path (a text path) and binds the calendar to it; an empty path leaves it unbound.
    void DateinameSetzen(const std::string& pfad);

    // The date of the first ten characters of a line (blanks before the numbers allowed); EConvertError
    // "Kalenderdateizeile enthält kein Datum." for a shorter line, the date conversion's error for a bad
    // date.
    static TDateTime ZeilenDatum(const std::string& zeile);
    // Parses a line into daten. A line without validity label keeps the label daten holds. Errors are
    // EInOutError naming the calendar file, with the reasons "Ungültiger Verkehrstag in Kalenderdatei.",
    // "Geltungszeitfehler in Kalenderdatei." or the date conversion's message.
    void ZeileLesen(const std::string& zeile, TKalenderzeilendaten& daten) const;
    // One line as the file holds it (Windows code page).
    static std::string ZeileSchreiben(const TKalenderzeilendaten& daten);

    // The day with its neighbours, none when the file has no line for the day before, the day or the
    // day after, one of these three lines cannot be parsed or the day has VTag 0. A file that cannot be
    // read shows "Fehler beim Öffnen der Kalenderdatei:" with the cause and gives none.
    std::unique_ptr<TKalenderDatensatz> TagLesen(TDateTime datum);
    // The same into the caller's record (which keeps its storage from call to call); false for none.
    bool TagLesen(TDateTime datum, TKalenderDatensatz& ergebnis);

    // Fills the holidays (weekdays of type 2 or 3) and the validity periods of the label (runs of
    // consecutive lines carrying it); either list may be nullptr. Both are emptied first. Empty lines and
    // lines beginning with '%' are skipped; a bad line raises its EInOutError (naming file and line).
    void GeltungszeitenUndFeiertage(TPublicHolidays* feiertage, TGZeitAbschnitte* abschnitte,
                                    const std::string& geltung);
    // The first and last date of the label's period; both 0 unless the label forms exactly one period.
    // EInOutError "Fehler beim Ermitteln des Geltungszeitraums:\r" + cause when the file cannot be read.
    void GeltungszeitraumErmitteln(const std::string& geltung, TDateTime& von, TDateTime& bis);

    // Every line of the file that is neither empty nor begins with '%', parsed. A line that cannot be
    // parsed is left out and reported: its message (naming file and line) goes to fehler when given,
    // otherwise all of them are shown in one warning. A file that cannot be read raises EInOutError.
    std::unique_ptr<TKalenderTagesListe> AlleZeilenLesen(TMyStringList* fehler = nullptr);
    // Rewrites the file with one line per entry, in list order; nothing without a list.
    void AlleZeilenSchreiben(const TKalenderTagesListe* liste);

private:
    struct TZwischenspeicher;

    // Keeps the parsed copy in step with the file; raises EInOutError when the file cannot be read.
    const TZwischenspeicher& Aktuell();

    std::string FDateiname;
    std::unique_ptr<TZwischenspeicher> FSpeicher;
};
