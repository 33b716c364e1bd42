/*
 * Builds the sample calendar from three parts: the special-day catalogue, the region's fixed and
 * Easter-based public holidays, and school holidays computed from fixed anchor dates.
 * BeispielKalender walks day by day. For each date it asks BeispielFeiertag about that day and the
 * next one, and asks BeispielFerien about that day. From these answers it fills one calendar line
 * with a traffic-day type, the special-day marks, the year as validity label and a day name.
 */
#include "tools/beispiel/BeispielKalender.h"

#include <cmath>

#include "foundation/zeit/Datum.h"
#include "timetable/kalender/QuoradaKalender.h"

// The table is a function-local static, built once on first call, so the returned reference stays
// valid for the rest of the program.
const std::vector<TBeispielSondertag>& BeispielSondertage() {
    static const std::vector<TBeispielSondertag> tage = {
        {1, "Montag"},
        {2, "Dienstag"},
        {3, "Mittwoch"},
        {4, "Donnerstag"},
        {5, "Freitag"},
        {6, "Sonnabend"},
        {7, "Sonntag"},
        {SondertagVorFeiertag, "Tag vor einem Feiertag"},
        {SondertagSchultag, "Schultag"},
        {SondertagFerientag, "Ferientag"},
    };
    return tage;
}

namespace {

int Jahr(TDateTime datum) {
    int jahr = 0, monat = 0, tag = 0;
    DatumZerlegen(datum, jahr, monat, tag);
    return jahr;
}

// The first day on or after the date that falls on the weekday (0 Sunday .. 6 Saturday).
TDateTime NaechsterWochentag(TDateTime datum, int wochentag) {
    while (Wochentag(datum) != wochentag) datum += 1;
    return datum;
}

bool Zwischen(TDateTime datum, TDateTime von, TDateTime bis) {
    return datum >= von && datum <= bis;
}

}  // namespace

TBeispielFeiertag BeispielFeiertag(TDateTime datum) {
    // Dropping the time of day lets the exact == comparisons with Easter offsets below match a
    // date given with a clock time, e.g. noon on Easter Monday.
    datum = std::floor(datum);
    int jahr = 0, monat = 0, tag = 0;
    DatumZerlegen(datum, jahr, monat, tag);
    const int wochentag = Wochentag(datum);
    const bool werktag = wochentag >= 1 && wochentag <= 5;

    struct TFest {
        int Monat, Tag;
        const char* Name;
    };
    static const TFest feste[] = {
        {1, 1, "Neujahr"},           {5, 1, "Tag der Arbeit"},     {10, 3, "Tag der Deutschen Einheit"},
        {10, 31, "Reformationstag"}, {12, 25, "1. Weihnachtstag"}, {12, 26, "2. Weihnachtstag"},
    };
    // Fixed-date holidays are checked first and always give type 3, so a fixed date that also
    // coincides with an Easter offset reports its fixed name.
    for (const TFest& f : feste)
        if (f.Monat == monat && f.Tag == tag) return {f.Name, 3};

    // Movable feasts are whole-day offsets from Easter Sunday: -2 is Good Friday, 39 Ascension, 49
    // and 50 Whit Sunday and Monday.
    const TDateTime ostern = Ostersonntag(jahr);
    struct TBeweglich {
        int Abstand;
        const char* Name;
    };
    static const TBeweglich bewegliche[] = {
        {-2, "Karfreitag"},          {0, "Ostersonntag"},    {1, "Ostermontag"},
        {39, "Christi Himmelfahrt"}, {49, "Pfingstsonntag"}, {50, "Pfingstmontag"},
    };
    for (const TBeweglich& b : bewegliche)
        if (datum == ostern + b.Abstand) return {b.Name, 3};

    // Christmas Eve and New Year's Eve: served like a Saturday when they fall on a weekday.
    if (monat == 12 && (tag == 24 || tag == 31))
        return {tag == 24 ? "Heiligabend" : "Silvester", werktag ? 2 : 0};
    // An ordinary day: empty name and VTag 0.
    return {};
}

std::string BeispielFerien(TDateTime datum) {
    datum = std::floor(datum);
    const int jahr = Jahr(datum);
    // The periods are tested in calendar order and the first match wins; dates in no period give
    // an empty name.
    if (Zwischen(datum, DatumKodieren(jahr, 1, 1), DatumKodieren(jahr, 1, 6)) ||
        Zwischen(datum, DatumKodieren(jahr, 12, 23), DatumKodieren(jahr, 12, 31)))
        return "Weihnachtsferien";
    // Winter holidays are the seven days from the first Monday on or after 1 February (weekday 1
    // is Monday).
    const TDateTime winter = NaechsterWochentag(DatumKodieren(jahr, 2, 1), 1);
    if (Zwischen(datum, winter, winter + 6)) return "Winterferien";
    const TDateTime ostern = Ostersonntag(jahr);
    // Easter holidays run from the Monday before Easter Sunday (ostern - 6) to the Saturday after
    // it (ostern + 6), 13 days in all.
    if (Zwischen(datum, ostern - 6, ostern + 6)) return "Osterferien";
    const TDateTime sommer = NaechsterWochentag(DatumKodieren(jahr, 7, 10), 1);
    // Summer holidays are six weeks: 42 days from the first Monday on or after 10 July, so sommer
    // + 41 is a Sunday.
    if (Zwischen(datum, sommer, sommer + 41)) return "Sommerferien";
    const TDateTime herbst = NaechsterWochentag(DatumKodieren(jahr, 10, 10), 1);
    // Autumn holidays are two weeks from the first Monday on or after 10 October.
    if (Zwischen(datum, herbst, herbst + 13)) return "Herbstferien";
    return {};
}

std::unique_ptr<TKalenderTagesListe> BeispielKalender(int jahr) {
    auto liste = std::make_unique<TKalenderTagesListe>();
    const TDateTime erster = DatumKodieren(jahr - 1, 12, 31);
    const TDateTime letzter = DatumKodieren(jahr + 2, 1, 1);
    for (TDateTime datum = erster; datum <= letzter; datum += 1) {
        auto zeile = std::make_unique<TKalenderzeilendaten>();
        zeile->Datum = datum;
        const int wochentag = Wochentag(datum);  // 0 Sunday .. 6 Saturday
        const TBeispielFeiertag feiertag = BeispielFeiertag(datum);
        // Plain weekday type: Sunday 3, Saturday 2, Monday to Friday 1.
        const int vtagWoche = wochentag == 0 ? 3 : wochentag == 6 ? 2 : 1;
        // A holiday (3) always wins. Type 2 from Christmas Eve or New Year's Eve only turns a
        // weekday into 2, and weekends keep their own type. Example: 24 December on a Wednesday
        // gives 2; on a Sunday the holiday type is 0, so it stays 3.
        zeile->VTag = feiertag.VTag == 3 ? 3 : feiertag.VTag == 2 && vtagWoche == 1 ? 2 : vtagWoche;
        zeile->VTagV = zeile->VTag;

        // Special days 1 to 7 are Monday to Sunday, so exactly one of them is set per date.
        const int tagNummer = wochentag == 0 ? 7 : wochentag;  // Monday 1 .. Sunday 7
        for (int n = 1; n <= 7; ++n)
            zeile->Sondertage.SetWert(n,
                                      n == tagNummer ? TSondertagesatz::kGilt : TSondertagesatz::kGiltNicht);
        // Looks one day ahead; for the last line (1 January of jahr + 2) this checks 2 January,
        // which lies outside the list.
        const bool morgenFeiertag = BeispielFeiertag(datum + 1).VTag == 3;
        const std::string ferien = BeispielFerien(datum);
        // Uses the final VTag, so holidays and weekday Christmas/New Year's Eves are neither
        // school days nor holiday-period days.
        const bool werktag = zeile->VTag == 1;
        auto wert = [](bool gilt) { return gilt ? TSondertagesatz::kGilt : TSondertagesatz::kGiltNicht; };
        zeile->Sondertage.SetWert(SondertagVorFeiertag, wert(morgenFeiertag));
        zeile->Sondertage.SetWert(SondertagSchultag, wert(werktag && ferien.empty()));
        zeile->Sondertage.SetWert(SondertagFerientag, wert(werktag && !ferien.empty()));

        zeile->Geltung = std::to_string(Jahr(datum));
        // A public holiday's name wins over the holiday period's, e.g. Easter Monday inside the
        // Easter holidays shows "Ostermontag".
        zeile->Tagesname = !feiertag.Name.empty() ? feiertag.Name : ferien;
        liste->Add(std::move(zeile));
    }
    return liste;
}
