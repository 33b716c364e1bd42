#pragma once
// The subcommands of qdtool. Each one is a function over the command's arguments (after the command's
// name) that prints to stdout and returns the exit code; it raises EQdException (German message) on
// errors, EAufrufFehler when the arguments are wrong. A new subcommand is one function and one row of
// the table in QdTool.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/system/Fehler.h"

// Wrong arguments: qdtool shows the message and the command's usage.
class EAufrufFehler : public EQdException {
public:
    using EQdException::EQdException;
};

using TBefehlsArgumente = std::vector<std::string>;  // system texts (Windows-1252)

// qdtool stops DIR: number and name of each stop of the stop list.
int BefehlHaltestellen(const TBefehlsArgumente& argumente);
// qdtool plan DIR LINE VTAG: one line timetable as a grid, stops down, trips across; VTAG 8 of a line
// without a stored tariff plan gives its dynamic tariff plan when TARIFINF.LST names the line (T line).
int BefehlPlan(const TBefehlsArgumente& argumente);
// qdtool day DIR d.m.yyyy: traffic-day types, validity period and special days of a date.
int BefehlTag(const TBefehlsArgumente& argumente);
// qdtool transfer DIR STOP LINE1 LINE2 HHMM: the transfer time at a stop from one line to another.
int BefehlUmstieg(const TBefehlsArgumente& argumente);
// qdtool lines-at DIR STOP VTAG HHMM: the lines serving a stop in an hour, with their transfers there.
int BefehlLinienAn(const TBefehlsArgumente& argumente);
// qdtool check DIR: loads the side files with their readers and reports each one.
int BefehlPruefen(const TBefehlsArgumente& argumente);
// qdtool nodes DIR [STOP1 STOP2]: the number of nodes of the node files and the shortest riding time
// between two stops.
int BefehlKnoten(const TBefehlsArgumente& argumente);
// qdtool search DIR FROM TO d.m.yyyy HHMM [--arrival] [--via STOP] [--methods A|B|AB] [--sicherheit N]
// [--fbx FILE]: one connection search, headless; the passes and the journeys found, with --fbx also saved
// as a journey box.
int BefehlSuche(const TBefehlsArgumente& argumente);
// qdtool fbx DIR FILE [--text]: the journeys of a journey box, printed as search prints them; with --text
// each followed by its clipboard text as the result window builds it.
int BefehlFahrtenbox(const TBefehlsArgumente& argumente);
// qdtool search DIR --queries FILE d.m.yyyy [--methods A|B|AB] [--sicherheit N]: the departure searches
// of a query file (tools/gtfs/RouterAbfragen.h), one answer line each and the summary line of the times.
int BefehlSucheAnfragen(const TBefehlsArgumente& argumente);
// qdtool open DIR LINE VTAG [--types-first] [--now "d.m.yyyy hh:mm"]: the keys the line-timetable window
// tries for the line and type (0: the plan of today) and the plan it opens.
int BefehlOeffnen(const TBefehlsArgumente& argumente);
// qdtool gtfs-export DIR d.m.yyyy OUT: the trips running on the day as a GTFS feed in the folder OUT.
int BefehlGtfsExport(const TBefehlsArgumente& argumente);
// qdtool simultaneous DIR d.m.yyyy [--interval N] [--from HHMM] [--to HHMM]: the trips under way at once
// per interval of the day, as the lines of the CSV file "VON;BIS;ANZ".
int BefehlGleichzeitig(const TBefehlsArgumente& argumente);
// qdtool liste DIR NAME [--verweise]: one list of the list editors as its grid shows it, a line per row.
int BefehlListe(const TBefehlsArgumente& argumente);
// qdtool hstplan DIR LINE VTAG ROW [--layout N]: the stop timetable of the line at the row of its line
// timetable of the day type: hour rows per day type, route column, footnotes and fingerprint.
int BefehlHStPlan(const TBefehlsArgumente& argumente);
// qdtool abanplan DIR STOP (--vtage 1,2,3 | --datum d.m.yyyy) [--ankunft] [--ueber STOP] [--pdf FILE]: the
// departure and arrival plan of a stop, one line per entry, and with --pdf its printout.
int BefehlAbAnPlan(const TBefehlsArgumente& argumente);
// qdtool bildfahrplan DIR LINE VTAG [--von HHMM] [--bis HHMM] [--kurs K] [--pdf FILE]: the graphical
// timetable of the line and day: break points, trips with their entries and the time axis; --pdf prints it.
int BefehlBildfahrplan(const TBefehlsArgumente& argumente);
// qdtool linienskizze DIR LINES [--vtag N] [--pdf FILE] [--leaflet FILE] [--hst FILE]: routes, placed labels and scale bar of a line sketch.
int BefehlLinienskizze(const TBefehlsArgumente& argumente);
// qdtool loops DIR: per line its routes (class number, class name, stops), then the loop and branch trip
// report of the timetable window.
int BefehlSchleifen(const TBefehlsArgumente& argumente);
// qdtool jobs DIR JOBLISTE [--ergebnisse DATEI]: the job processor of the school-transport statistics on a
// job list: one line per result and the statistics text; with --ergebnisse the job-result file.
int BefehlJobs(const TBefehlsArgumente& argumente);
// qdtool jobliste DIR [--datum T.M.JJJJ] [--ziel DATEI]: the job-list build of the school-transport
// statistics on the settings' school and pupil lists: the message log and the jobs.
int BefehlJobliste(const TBefehlsArgumente& argumente);
// qdtool vdv DIR [--fahrten]: the tables of a VDV 452 export folder (file, records, state); with
// --fahrten each trip's times, texts and route.
int BefehlVDV(const TBefehlsArgumente& argumente);
// qdtool buchplan DIR LINE VTAG [--ohne-takte] [--fahrten 2,5] [--zeilen 1-4]: the book-form timetable of a
// line timetable as built (row roles, stops, cells, interval cells with their role letters), its footnote
// markers and its identity number.
int BefehlBuchplan(const TBefehlsArgumente& argumente);
// qdtool kurzplan DIR LINE VTAG ROW [--pdf FILE]: the short timetable of a line at the stop of a row: its
// entries, destinations, footnotes and identity number.
int BefehlKurzplan(const TBefehlsArgumente& argumente);
// qdtool fahrzeitheft DIR LINE [--pdf FILE]: the running-time booklet's tables of a line: rows and columns.
int BefehlFahrzeitheft(const TBefehlsArgumente& argumente);

// Shared argument readers: a stop by number, by external id or by exact name (EAufrufFehler when there is
// none, or when a number and an external id name two different stops, as the numbers that are the stop
// ids of a rail feed do: "nr:" before a number and "id:" before an external id take only that one), and a
// time hhmm of the operating day (0 to 3159, minutes below 60).
class THaltestellen;
class TFahrt;
inline constexpr const char* NummerPraefix = "nr:";
inline constexpr const char* IdPraefix = "id:";
std::int32_t HaltestelleArgument(const THaltestellen& haltestellen, const std::string& text);
// How the commands name a stop, for the help.
inline constexpr const char* HaltestellenHilfe =
    "HALTESTELLE, VON, NACH: Nummer, Kennung (HStID, die stop_id eines GTFS-Feeds) oder Name; wo eine Nummer "
    "zugleich Kennung einer anderen Haltestelle ist, eindeutig mit nr:NUMMER oder id:KENNUNG";
int UhrzeitArgument(const std::string& text);
// A file named on the command line: the text as the user gave it, which the output shows, and the file
// it names as an absolute system text path, which the command reads or writes (loading a system changes
// the current folder).
struct TDateiArgument {
    std::string Gegeben;
    std::string Pfad;
};
TDateiArgument DateiArgument(const std::string& text);
// One journey in the stable text form of search: "Fahrt n: ab .. an .., Umstiege k", then a line per ride
// ("  510 (H): 07:05 A -> 07:37 B"); a ride on one trip through the via stop is one line that names the stop
// it passes there ("07:05 A -> 07:17 V -> 07:37 B", "... -> 09:13 V 09:15 -> ..." when the vehicle waits).
void FahrtAusgeben(const TFahrt& fahrt, int nummer, const THaltestellen& haltestellen);
// The search methods A, B or AB; the search accuracy 1 to 100.
void MethodenArgument(const std::string& text, bool& methodeA, bool& methodeB);
int SicherheitArgument(const std::string& text);
// qdtool sbq --kmz|--yvt FILE... --koeffizienten FILE [--tex FILE]: the severely-disabled-passenger quotient
// of filled survey sheets (SBQ, V(SBQ), SBQ_95); with --tex the LaTeX report saved there.
int BefehlSBQ(const TBefehlsArgumente& argumente);

// qdtool fahrtenliste DIR [--abschnitte FOLDER] [--zeitschichten] [--ohne-anruf]: the survey trip list of the
// whole timetable as "Fahrten.csv" holds it; the builder's log on stderr.
int BefehlFahrtenliste(const TBefehlsArgumente& argumente);
