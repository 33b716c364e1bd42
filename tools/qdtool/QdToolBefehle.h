#pragma once
// The subcommands of qdtool. Each one is a function over the command's arguments (after the command's
// name) that prints to stdout and returns the exit code; it raises EQdException (German message) on
// errors, EAufrufFehler when the arguments are wrong. A new subcommand is one function and one row of
// the table in QdTool.cpp.
#include <string>
#include <vector>

#include "foundation/Fehler.h"

// Wrong arguments: qdtool shows the message and the command's usage.
class EAufrufFehler : public EQdException {
public:
    using EQdException::EQdException;
};

using TBefehlsArgumente = std::vector<std::string>;  // system texts (Windows-1252)

// qdtool stops DIR: number and name of each stop of the stop list.
int BefehlHaltestellen(const TBefehlsArgumente& argumente);
// qdtool plan DIR LINE VTAG: one line timetable as a grid, stops down, trips across.
int BefehlPlan(const TBefehlsArgumente& argumente);
// qdtool day DIR d.m.yyyy: traffic-day types, validity period and special days of a date.
int BefehlTag(const TBefehlsArgumente& argumente);
