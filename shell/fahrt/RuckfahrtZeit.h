#pragma once
// What the time dialog of a return or onward journey ("Uhrzeit eingeben (Rückfahrt)") reads on OK: a time
// with its kind, or a stay in minutes after the outbound journey's arrival.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/zeit/DatumZeit.h"

extern const char* const RueckfahrtZeitUngueltigText;
extern const char* const RueckfahrtTageslaengeText;

struct TRuckfahrtZeit {
    std::int32_t Zeit = 0;        // hhmm
    std::uint8_t Zeitart = 0;     // 0 departure, 1 arrival
    std::string Fehler;           // empty when read; else the message, and the dialog stays open
    std::string EditText;         // what goes back into the edit after a refusal (the text without sign)
};

// Time mode: a leading "+" means departure, "-" arrival, else arrival unless "A&bfahrt ab" is checked. An
// unreadable time is the arrival time; above 29:00 it is refused.
TRuckfahrtZeit RueckfahrtZeitLesen(const std::string& text, bool abfahrtGewaehlt, std::int32_t ankunftZeit);
// Stay mode: the arrival time plus the minutes' digits (none: the arrival time, negative: no stay); a
// departure time. Above 29:00 it is refused.
TRuckfahrtZeit RueckfahrtAufenthaltLesen(const std::string& minuten, std::int32_t ankunftZeit);

// The day in the dialog's arrival line: the day type's name (VTageNamen) for a general day type without a
// date, else the date.
std::string RueckfahrtTagText(bool nurTagesart, std::int32_t vTag, TDateTime datum,
                             const std::array<std::string, 7>& vTageNamen);
