#pragma once
// TAbAnPlan: every departure and arrival at one stop (a transfer node with its stop points, or one stop
// point), read from the timetables of every line serving it, for a set of traffic-day types or for one
// calendar day, filtered by lines, via stops, stop-point letters and a time window, in time order. It
// prints itself as a departure plan or an arrival plan in two columns (AbAnPlanDrucken.cpp).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyList.h"
#include "line_outputs/abanplan/AbAnPlanDaten.h"
#include "line_outputs/abanplan/AbAnPlanEintrag.h"

class TDruckAusgabe;
class TDruckFortschritt;
class TLinienPlan;
class TMyStringList;

class TAbAnPlan : public TMyList<TAbAnPlanEintrag> {
public:
    // Departure plan and arrival plan.
    static constexpr int Abfahrtplan = 0;
    static constexpr int Ankunftplan = 1;

    TAbAnPlan();
    ~TAbAnPlan() override;

    TAbAnPlanDaten Daten;       // the settings the plan was built for
    TIntegerList Fussnoten;     // footnotes used, each once, in order of first use
    TIntegerList Haltepunkte;   // the stop, then the other stop points used (all stop points only)
    std::string UberText;       // heading text of the via filter

    // Builds the plan for the traffic-day types (all of the settings, one of them, or the calendar day's
    // type): an existing plan is emptied first. EQdException (the stop's name in quotes + " ist keine
    // Haltestelle.") for a stop that is unknown or no real stop; the plan stays empty then.
    void Erstellen(const TAbAnPlanDaten& daten, const TIntegerList& vtage);

    TAbAnPlanEintrag* Eintrag(int i) const { return Items(i); }
    std::int32_t HSt() const { return Daten.HSt; }
    std::int32_t WHSt() const { return Daten.WHSt; }
    const TIntegerList& VTage() const { return Daten.VTage; }
    bool Farbig() const { return Daten.Farben.Farbig; }
    bool Hervorhebungen() const { return Daten.Farben.Hervorhebungen; }
    int VTageFarbschema() const { return Daten.Farben.VTageFarbschema; }
    int FarbSystem() const { return Daten.Farben.FarbSystem; }

    // Entries come from stop points other than the stop itself.
    bool MehrereHaltepunkte() const { return Haltepunkte.Count() > 1; }
    // The running number of a footnote (its position in Fussnoten + 1), 0 when not there.
    int FussnotenNummer(std::int32_t fn) const { return Fussnoten.IndexOf(fn) + 1; }
    // The first entry of the call (line key, trip, row) read from a timetable of the type; vtag 0 any.
    int EintragSuchen(const std::string& linieRichtung, std::int32_t fahrt, std::int32_t zeile,
                      std::int32_t vtag = 0) const;

    // The lines read: those serving the stop without footpaths, or the chosen ones that serve it.
    void LinienErmitteln(TMyStringList& linien) const;
    // Departures (ab) and arrivals (an) permitted at the row of the timetable.
    void AbfahrtAnkunftMoglich(const TLinienPlan& plan, int zeile, bool& ab, bool& an) const;
    // The trip passes the via stops after (ankunft false) or before (true) the row, as UberUnd asks.
    bool UberPruefen(const TLinienPlan& plan, int fahrt, int zeile, bool ankunft) const;

    // Prints the plan in the mode (Abfahrtplan, Ankunftplan) on the printer: one job, portrait, with the
    // progress window's messages; the cancel button stops at the next entry and aborts the job.
    void Drucken(TDruckAusgabe& drucker, TDruckFortschritt& fortschritt, int modus) const;
    // The job title of the plan's printout (AbAnPlanDruckTitel).
    std::string DruckTitel(int modus) const;

private:
    void LinieEinlesen(const std::string& linie, const std::string& richtung, const TIntegerList& vtage);
    // The calls of every trip at a row of the stop that permits departures or arrivals: one entry per call
    // taken, or the missing half of an entry read before.
    void ZeileEinlesen(const TLinienPlan& plan, const std::string& schluessel, int zeile, int pass);

    // A call of a trip at a row: its time and whether it departs and arrives there.
    struct THalt {
        bool Ab = false;
        bool An = false;
        int Zeit = 0;
    };
    // Whether the call of trip f at row r is taken; halt holds the row's permissions and receives the time
    // and the call's own. The cell must hold a plain time or a boarding-only time (then the call departs
    // only); in pass 0 a night-bus time before noon (any time for other modes), in pass 1 a night-bus time
    // after noon; the trip active, no on-call trip unless wanted, not on demand for alighting here, the time
    // within the window, and on a calendar day the trip running with boarding or alighting at the row.
    bool HaltGilt(const TLinienPlan& plan, int f, int r, int pass, THalt& halt) const;
    // The departure half (the trip's destination, and its first intermediate destination when asked) when
    // the call departs, passes the via test, the row is neither the trip's destination row nor for
    // alighting only; the arrival half (the stop of the trip's first row) when the call arrives, passes the
    // via test, and the row is neither the trip's first row nor for boarding only.
    void AbfahrtUndAnkunftSetzen(TAbAnPlanEintrag& e, const TLinienPlan& plan, int f, int r,
                                 const THalt& halt) const;
    // The entry's line, trip and call: the row above when it is the same stop point, and the footnotes with
    // whether each applies to the departure and to the arrival (the second moves up when the first is 0).
    void EintragFuellen(TAbAnPlanEintrag& e, const TLinienPlan& plan, const std::string& schluessel, int f,
                        int r, int t) const;
    // An entry read before for the same call and time that lacks the half this entry holds takes it over
    // and holds both; true then, and this entry is not added.
    bool HaelfteErgaenzen(const TAbAnPlanEintrag& e);
    void AufteilungenVerbinden();
    void Sortieren();
    void FussnotenSammeln();
    void HaltepunkteSammeln();

    struct TUmgebung;
    std::unique_ptr<TUmgebung> FUmgebung;  // the planner's view of the data while a calendar day is read
};

// The job title of a printout for the data, in the mode (TAbAnPlan::Abfahrtplan, Ankunftplan): "Abfahrtplan"
// or "Ankunftplan", the stop's number and short name, letters and lines, every blank and "()+,/" as "_".
std::string AbAnPlanDruckTitel(const TAbAnPlanDaten& daten, int modus);
