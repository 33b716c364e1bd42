#pragma once
// One stop timetable printed to a PDF file as the print run prints a page: an A4 sheet (landscape for the
// paper format A5 landscape), the printer margins of the run's settings, 200 units per centimetre, black
// font on white, drawn for output kind 1 (printing).
#include <string>

class THaltestellenfahrplan;

// Writes the file (a text path); EInOutError naming it when it cannot be written.
void HStPlanPdfSchreiben(THaltestellenfahrplan& plan, const std::string& datei);
