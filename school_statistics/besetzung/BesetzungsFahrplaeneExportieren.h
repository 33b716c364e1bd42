#pragma once
// Timetables with occupancy numbers: for every active line timetable of the traffic-day types 1 to 3 in
// the whole-timetable store, one semicolon timetable in which every time of a trip is followed by the
// trip's passengers (or its occupancy in percent) from the edge-occupancy file.
#include <string>

class TBPVNetzkantenBesetzung;
class TBPVNetzkantenBesetzungen;
class TFarbProtokoll;
class TGesamtfahrplan;
class TIntegerListList;
class TLinienPlan;

// True when the record's trip and row lie within what a line timetable can hold (TLinienPlan::MaxFahrten
// trips, TLinienPlan::MaxHSt rows); positions of 0 or less count as within (they name no cell and are
// passed over without a word).
bool BesetzungImPlanRahmen(const TBPVNetzkantenBesetzung& kante);

// The occupancy matrix of one plan, [trip - 1][row - 1]: the records of the plan's line key and type
// with both positions above 0 and within BesetzungImPlanRahmen, in file order (a later record of a cell
// wins); passengers or the rounded percent (-1 without capacity).
void BesetzungsMatrixFuellen(const TLinienPlan& plan, const TBPVNetzkantenBesetzungen& besetzungen, bool absolut,
                             TIntegerListList& matrix);

// The file name of a plan's timetable: line key + "-" + type + ".csv", with "\", "/" and ".." of the key
// replaced by "_" so that no file leaves the target folder.
std::string BesetzungsFahrplanDateiname(const std::string& linie, int vtag);

// Writes the timetables into the folder (created with its parents; empty: the current folder). First a
// warning for each record beyond BesetzungImPlanRahmen, naming its line of the file; the record is left
// out. Then one log line per plan: "Linie <key> <type>" and " ok", " nicht aktiv" (validity "XXX", no
// file) or " nicht lesbar" (the store lists the plan but cannot deliver it; the run goes on). Plans of
// other types and temporary plans are skipped silently. Errors of writing leave as EInOutError; files
// written stay.
void BesetzungsFahrplaeneExportieren(TGesamtfahrplan& gesamtfahrplan, const TBPVNetzkantenBesetzungen& besetzungen,
                                     bool absolut, TFarbProtokoll* protokoll, const std::string& zielOrdner);
