#pragma once
// THStBedienungshaufigkeiten: how often a stop is served in consecutive time intervals, counted from a
// built departure/arrival plan: departures of beginning trips, arrivals of ending trips and calls of
// trips passing through, optionally smoothed by a centred moving average, and saved as a CSV file.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/zeit/DatumZeit.h"

class TAbAnPlan;
class TCSVDocument;
class THStBedienungshaufigkeitenEinstellungen;

// One interval: a call belongs to it when Von <= time < Bis (hhmm).
class THStBedienungshaufigkeit {
public:
    double Geglattet = 0;
    std::int32_t Beginnend = 0;
    std::int32_t Endend = 0;
    std::int32_t Durchfahrend = 0;
    double Wert = 0;  // the chosen counts summed, or their moving average
    std::int32_t Von = 0;
    std::int32_t Bis = 0;
};

class THStBedienungshaufigkeiten : public TMyList<THStBedienungshaufigkeit> {
public:
    std::int32_t Haltestelle = 0;
    TIntegerList ZugeordneteHaltestellen;  // the plan's stop points when no single one was chosen
    TMyStringList LinienListe;             // lines without direction letter, in line-list order
    TIntegerList FussnotenListe;           // ascending; 0 when a counted call lacks a footnote
    TIntegerList VMittelListe;             // ascending
    bool AllgemeinerTag = true;
    std::int32_t TagesartTag = 0;
    std::int32_t TagesartNacht = 0;
    TDateTime Tag = 0;
    TDateTime Folgetag = 0;

    THStBedienungshaufigkeit* Intervall(int i) const { return Items(i); }

    // Empties the count and counts the plan's calls in the intervals of the settings.
    void Zaehlen(const TAbAnPlan& plan, const THStBedienungshaufigkeitenEinstellungen& einstellungen);
    // The largest value rounded to a whole number, 0 without intervals.
    std::int32_t MaxWert() const;
    // "VON;BIS;ANZ", then one row per interval (times below 24:00 as "hh:mm:ss", the value with a
    // decimal comma when it has a fraction).
    std::unique_ptr<TCSVDocument> AlsCSV() const;
    // Writes AlsCSV; a write error is shown by the document's own message box.
    void CSVSpeichern(const std::string& dateiName) const;

private:
    void Glatten(int fenster);
};

// A value of the count as the CSV writes it: "3", "2,5".
std::string BedienungshaeufigkeitWertText(double wert);
