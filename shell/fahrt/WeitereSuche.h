#pragma once
// The further searches the result window asks for ("&Früher", "&Später", "&Rückfahrt", "&Weiterfahrt" and
// the transfer-time changes): what the window hands over, and how the main window's current request is
// changed from it before the normal search runs.
#include <cstdint>

#include "timetable/umsteigen/UmstZeitErhohungen.h"

class TFahrt;
class TFahrttag;
class TFahrtwunsch;
class TOrt;
struct TPlanerUmgebung;

// The codes of a further search.
inline constexpr int SucheUmsteigezeit = 100;
inline constexpr int SucheFrueher = 101;
inline constexpr int SucheSpaeter = 102;
inline constexpr int SucheRueckfahrt = 103;
inline constexpr int SucheWeiterfahrt = 104;

// The value a transfer-time increase holds for "no transfer time".
inline constexpr std::int32_t KeineUmsteigezeit = TUmstZeitErhohung::KeinUmstieg;

// What the result window prepares for a further search.
struct TWeitereSuche {
    int Code = 0;
    std::int32_t SuchZeit = -1;         // hhmm; -1 = derive from the request
    std::uint8_t SuchZeitart = 0;       // 0 departure, 1 arrival
    const TFahrttag* SuchFahrttag = nullptr;  // the journey's day, or none
    const TOrt* Start = nullptr;        // the shown journey's places (or empty places / none)
    const TOrt* Ziel = nullptr;
    const TOrt* WeiterfahrtZiel = nullptr;
};

// The travel day of a shown journey for a further search: date and next date, the three day types, the
// validity label (at most 7 characters) and the general-day flag from the journey's day data; a dated day
// is then read from the program calendar for its date (its special days, and its day types and label
// where the calendar has the day).
void FahrttagUebernehmen(TFahrttag& tag, const TFahrt& fahrt, const TPlanerUmgebung& umgebung);

// The first time and time kind of an earlier (later) search: from the shown journey's arrival (departure)
// one minute back (on), else from the request's first time one hour back (on), bounded to 0:01 (28:59).
std::int32_t FrueherZeit(std::int32_t ersteZeit, std::int32_t suchZeit);
std::int32_t SpaeterZeit(std::int32_t ersteZeit, std::int32_t suchZeit);

// Changes the request for the further search: day and places (when the start place has a kind), time,
// time kind, for a return journey start and destination swapped and the line preset reversed, for an
// onward journey the former destination as start (an onward destination equal to the start is a return
// journey). The second time equals the first (no time range). Returns the code that was carried out
// (104 turns into 103).
int WeitereSucheUebernehmen(TFahrtwunsch& wunsch, const TWeitereSuche& suche);
// The same in its two steps, for a caller that works between them: first the day and the places (returns
// the code to carry out), then the time, the time kind and the swapped places for that code.
int WeitereSucheOrteUebernehmen(TFahrtwunsch& wunsch, const TWeitereSuche& suche);
void WeitereSucheZeitUebernehmen(TFahrtwunsch& wunsch, const TWeitereSuche& suche, int code);

// The increase of the minimum transfer time that makes a connection with `verfuegbar` minutes between
// arrival and departure no longer fit, where `mindest` minutes applied: verfuegbar - mindest + 1. A stop
// that holds "no transfer time" gets 0 (back to its normal minimum).
std::int32_t MehrUmstZeitErhoehung(std::int32_t verfuegbar, std::int32_t mindest, std::int32_t bisher);
