#pragma once
// Platform data. GLDAT.TXT (data folder, optional) names the platform files with their validity; each
// platform file gives, per line, direction and weekdays, the platform at each stop for arrival and
// departure time windows. The journey result asks for the platform of a leg at its boarding and alighting
// stop; a tool of the timetable window writes platform files from the timetables.
#include <cstdint>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/zeit/DatumZeit.h"

class THaltestellen;

// The validity defaults of a platform file: 1.1.1901 to 31.12.2100.
TDateTime GleisGueltigVonStandard();
TDateTime GleisGueltigBisStandard();

class TGleisDatei {
public:
    std::string DATNAME;  // relative to the data folder
    TDateTime VONDAT = GleisGueltigVonStandard();
    TDateTime BISDAT = GleisGueltigBisStandard();
};

class TGleisDateien : public TMyList<TGleisDatei> {
public:
    // Empties the list and reads GLDAT.TXT (columns DATNAME, VONDAT, BISDAT by name). File errors raise
    // EInOutError; a missing DATNAME column or no row below the header leaves the list empty.
    void LoadFromFile(const std::string& dateiName);
};

class TGleisAngabe {
public:
    TIntegerList Wochentage;  // 1 Monday .. 7 Sunday
    std::string Linie;        // with direction letter
    std::int32_t HSt = 0;
    std::int32_t AnVon = -1, AnBis = -1;  // arrival window, hhmm
    std::int32_t AbVon = -1, AbBis = -1;  // departure window, hhmm
    std::string Gleis;
    TDateTime GueltigVon = GleisGueltigVonStandard();
    TDateTime GueltigBis = GleisGueltigBisStandard();
};

// The order in which the platform tool writes entries: by stop, then by the start of the departure window
// (of the arrival window when the departure has none), then by the first weekday (-1 for none).
int GleisAngabenVergleich(const TGleisAngabe* a, const TGleisAngabe* b);

class TGleisAngaben : public TMyList<TGleisAngabe> {
public:
    // The stop list is not owned.
    explicit TGleisAngaben(const THaltestellen* haltestellen);

    // Empties the entries and reads every listed file that exists in the folder (a system text path ending
    // with "\"), with the file's validity; files that do not exist are skipped. Rows that cannot be read
    // (a weekday that is no whole number, a time that does not read) are reported with file and line
    // number in one EInOutError after every file is read; the other rows are in the list.
    void DateienLesen(const std::string& datenOrdner, const TGleisDateien& dateien);
    // Appends the entries of one platform file, then rebuilds the lookup lists. Bad rows: as DateienLesen,
    // for this file.
    void DateiLesen(const std::string& pfad, TDateTime gueltigVon, TDateTime gueltigBis);
    // The platform of the first entry for the line (with direction letter) at the stop on the date
    // (0 = any) and weekday (1..7) whose arrival window holds the arrival time or whose departure window
    // holds the departure time (-1 = not asked); empty when none.
    std::string Gleis(const std::string& linie, std::int32_t hst, TDateTime datum, int abfahrt, int ankunft,
                      int wochentag) const;
    // Writes all entries as one platform file with empty platform cells. File errors raise EInOutError.
    void DateiSchreiben(const std::string& pfad) const;

    const THaltestellen* Haltestellen;

private:
    // Reads one file's rows and appends their entries; returns the report lines of bad rows.
    std::string DateiEintraegeLesen(const std::string& pfad, TDateTime gueltigVon, TDateTime gueltigBis);
    void SuchlistenAufbauen();

    TMyStringList FLinien;       // distinct line names of the entries
    TIntegerList FHaltestellen;  // distinct stop numbers of the entries
};
