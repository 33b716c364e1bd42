#pragma once
// The search window of method A and the lines it lets method A board at a stop. A pass of method A takes
// at a stop only the lines that the special wishes allow and whose hours (HALTSTEL.TAB) meet its window:
// from the request time's hour to the hour five hours later, or, for an arrival search, from the hour five
// hours before the time to the time's hour (not beyond 0:00 and 32:00). A night-bus line counts with the
// hours of the request's night (NachtbusMorgens: the night before for a first time up to 12:00, whatever
// time a pass searches from); of the night before, its hours from 24 on also serve the travel day's small
// hours. The comparison with the reference router asks the same question
// of the reference's journeys.
#include <cstdint>

#include "planner/verkettung/Fahrtsuche.h"

class TFahrtwunsch;
class TMyStringList;
struct TPlanerUmgebung;

// A window of hours, hhmm, both bounds inclusive.
struct TSuchFenster {
    int Von = 0;
    int Bis = 0;
};

// Method A's window for the request (its first time and kind), or for a pass's time (hhmm) and kind.
TSuchFenster SuchFenster(const TFahrtwunsch& wunsch);
TSuchFenster SuchFenster(std::int32_t zeit, std::uint8_t zeitArt);

// What LinienAnHaltestelle is asked for the lines method A may board at a stop under the request
// (SuchFenster, with the request's night), or under the request searched from another time and kind
// (the backward pass's).
TLinienFrage FensterFrage(const TFahrtwunsch& wunsch);
TLinienFrage FensterFrage(const TFahrtwunsch& wunsch, std::int32_t zeit, std::uint8_t zeitArt);

// Empties the list and adds the lines method A may board at the stop under the request (LinienAnHaltestelle
// over SuchFenster, with the request's night).
void LinienImSuchFenster(const TPlanerUmgebung& umgebung, const TFahrtwunsch& wunsch, std::int32_t hst,
                         TMyStringList& liste);
