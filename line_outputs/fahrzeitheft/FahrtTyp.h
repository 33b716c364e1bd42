#pragma once
// TFahrtTyp: the pattern of one trip for the running-time booklet - its stops in time order with the
// minute of the hour at which it serves each, so that trips repeating every full hour share one type.
// TFahrtTypen collects the distinct types of a line; a type that is a stretch of another (same stops in a
// row, same minutes) is absorbed by it.
#include "foundation/listen/IntegerList.h"
#include "foundation/listen/MyList.h"

class TLinienPlan;

// The row of the plan is a stop a trip can serve: no destination display, no fare-stage pseudo stop.
bool FahrzeitheftZeileEcht(const TLinienPlan& plan, int zeile);
// The time of the trip at the row without a boarding-only or alighting-only mark (a stop served for
// boarding or alighting only is served all the same); -1 when the row holds no time or is no real stop.
int FahrzeitheftZeit(const TLinienPlan& plan, int fahrt, int zeile);

class TFahrtTyp {
public:
    virtual ~TFahrtTyp() = default;

    TIntegerList Haltestellen;  // stop numbers (second stop-number column), in time order
    TIntegerList Haltepunkte;   // stopping-point letter of each, 0 none
    TIntegerList Zeiten;        // hhmm relative to the full hour of the first stop
    TIntegerList Fett;          // 1 for a row printed bold

    int Count() const { return Haltestellen.Count(); }
    void Clear();
    void Assign(const TFahrtTyp& andere);
    // The type of the trip of the plan: the stops with a time from its first to its last, marked ones
    // with their plain times; empty when the trip serves no stop.
    void AusFahrt(const TLinienPlan& plan, int fahrt);
    // This type's stops run contiguously in the other's, at the same place as its minutes.
    bool IstTeilVon(const TFahrtTyp& andere) const;
    // Minutes from the first to the last stop; 0 when empty.
    int Fahrzeit() const;
    // The minutes of the hour (time mod 100) of every stop.
    TIntegerList Minuten() const;
};

// More stops first; then the stop numbers position by position; then the shorter running time; then the
// smaller first time.
int FahrtTypVergleich(const TFahrtTyp* a, const TFahrtTyp* b);

class TFahrtTypen : public TMyList<TFahrtTyp> {
public:
    // Adds the type unless it is part of an existing one; an existing type that is part of it takes over
    // its stops and times instead.
    void Hinzufuegen(std::unique_ptr<TFahrtTyp> typ);
};
