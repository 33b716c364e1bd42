#pragma once
// How many trips of the whole timetable are under way at once on one day: the intervals of the chosen
// time range, each with the number of trips that travel between two stopping points at some minute of it.
// Every plan of the day's traffic-day type in the store is scanned (night lines by the type of the night
// after the day); a trip counts at most once per interval, the minutes it stands at a stop and the minute
// of its arrival do not count. The result is shown as a chart (GleichzeitigeFahrtenAusdruck.h) and can be
// written as the CSV file "VON;BIS;ANZ".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/listen/MyList.h"
#include "foundation/zeit/DatumZeit.h"

class TCSVDocument;
class TFahrttag;
class TGleichzeitigeFahrtenEinstellungen;
class TLinienPlan;
struct TPlanerUmgebung;

// One interval: first and last minute (hhmm, both included) and the trips counted.
class TGleichzeitigeFahrt {
public:
    std::int32_t VonZeit = 0;
    std::int32_t BisZeit = 0;
    std::int32_t Anzahl = 0;
};

// What the count shows the user while it runs: the short notice and its close, and the pending messages
// of the platform between two plans. Each may be empty.
struct TGleichzeitigeFahrtenAnzeige {
    std::function<void(const std::string&)> KurzMeldungZeigen;
    std::function<void()> KurzMeldungSchliessen;
    std::function<void()> NachrichtenVerarbeiten;
};

// The intervals in time order and the day they were counted for.
class TGleichzeitigeFahrten : public TMyList<TGleichzeitigeFahrt> {
public:
    std::int32_t VTag = 0;       // traffic-day type of the day
    std::int32_t VTagNacht = 0;  // traffic-day type of the day's night lines
    TDateTime Datum = 0;
    TDateTime FolgeDatum = 0;

    TGleichzeitigeFahrt* GetItem(int index) const { return Items(index); }

    // The intervals of the settings, all counts 0: from VonZeit on, each Intervall minutes long, while the
    // start lies before BisZeit (the last one may end after it). Times past 24:00 stay as they are.
    void IntervalleBilden(const TGleichzeitigeFahrtenEinstellungen& einstellungen);
    // The whole count over the store of the environment for the settings' day. Errors pass on; a plan
    // being counted is released from its lock first, and the notice is closed.
    void Zaehlen(const TPlanerUmgebung& umgebung, const TGleichzeitigeFahrtenEinstellungen& einstellungen,
                 const TGleichzeitigeFahrtenAnzeige& anzeige = {});
    // Adds the trips of one plan that run on the day.
    void PlanZaehlen(const TPlanerUmgebung& umgebung, const TLinienPlan& plan, TFahrttag& tag);
    // The first interval with VonZeit <= hhmm <= BisZeit, -1 when none.
    int IntervallSuchen(std::int32_t hhmm) const;
    // The largest count, 0 without intervals.
    std::int32_t HoechsteAnzahl() const;

    // The CSV document: header "VON;BIS;ANZ", one row per interval with the times below 24:00 as
    // "hh:mm:ss" and the count.
    std::unique_ptr<TCSVDocument> AlsCSV() const;
    // Writes AlsCSV to the file (file errors are reported by the document).
    void AlsCSVSpeichern(const std::string& dateiname) const;
};

// An hhmm time reduced below 24:00 as the long time text "hh:mm:ss".
std::string GleichzeitigeFahrtenZeitText(std::int32_t hhmm);
