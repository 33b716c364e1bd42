#pragma once
// The calendar entry of a journey: an iCalendar file (version 2.0) with one event from the departure to the
// arrival in the time zone Europe/Berlin, optional reminders, and a description that lists the journey row by
// row from the detail rows (shell/fahrt/FahrtDetailzeilen.h). The lines are UTF-8; the file writes each
// followed by CR LF.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/zeit/DatumZeit.h"
#include "shell/fahrt/FahrtDetailzeilen.h"

class TFahrt;
class THaltestellen;
class TICalExportDaten;
struct TPlanerUmgebung;

// The date plus the hhmm time: the time's minutes divided by 1440 are added, so that 24:00 and later fall
// on the next day.
TDateTime ICalZeitpunkt(TDateTime datum, int hhmm);
// "20260314T073500": year, two-digit month and day, "T", two-digit hour, minute and second (rounded to the
// nearest second).
std::string ICalDatumZeit(TDateTime zeitpunkt);
// A text value as iCalendar writes it: a backslash before every ",", ";" and "\", then every line feed as
// "\n".
std::string ICalMaskieren(const std::string& text);
// "53.551086;9.993682": the WGS84 latitude and longitude of the stop's coordinates for the transport mode,
// six decimals with a point; empty when a coordinate is 0 or less (or without a stop list).
std::string ICalGeo(const THaltestellen* haltestellen, std::int32_t hst, int verkehrsmittel);
// The text as a file name: "Ä" "Ö" "Ü" become "A" "O" "U", "ß" "ss", "á" and "ä" "a", "é" "e", "ö" and
// "ø" "o", "ü" "u"; then every character but A-Z, a-z, 0-9, "-" and "_" goes.
std::string ICalDateiname(const std::string& text);

// The start name of the entry: the first point's stop short name when the start is a stop place, else the
// place's name; the destination name likewise from the last point.
std::string ICalStartName(const TDetailDaten& daten, const THaltestellen* haltestellen);
std::string ICalZielName(const TDetailDaten& daten, const THaltestellen* haltestellen);

// The event's description before escaping: "Von A nach B am 14.3.2026", then one line per detail row of
// the kinds that have one, then "Angaben ohne Gewähr. Fahrplanänderungen vorbehalten." (lines joined by
// line feeds, no line feed at the end). tarif: the window's "&Tarif" tick (the single fare is listed only
// then).
std::string ICalBeschreibung(const TDetailDaten& daten, const TFahrt& fahrt,
                             const std::vector<std::string>& codes, bool tarif,
                             const TPlanerUmgebung& umgebung);

// The calendar of the shown journey, one entry per line, already in UTF-8; with export data the lead time
// and the reminders of the data apply. None for a journey on a general day type (it has no calendar date:
// the journey's own day decides, not the request), after the message that says so; none for a journey
// without points. The stamp is the current UTC time of the clock seam (NowUTC).
std::optional<std::vector<std::string>> ICalText(const TDetailDaten& daten, const TFahrt& fahrt,
                                                 const std::vector<std::string>& codes, bool tarif,
                                                 const TICalExportDaten* exportDaten,
                                                 const TPlanerUmgebung& umgebung);
