#pragma once
// The large generated network the benchmarks run on. On first use the sample generator (qd_beispiel)
// writes a timetable system of BenchLinienAnzahl lines into a temporary folder, which is removed when the
// program ends; the stop list is loaded once from it and shared by the benchmarks.
#include <string>

#include "tools/qdtool/SystemOrdner.h"

class THaltestellen;
class TSystemLaden;

// Lines of the generated network (qd_beispiel --gross) and its fixed calendar year.
constexpr int BenchLinienAnzahl = 500;
constexpr int BenchJahr = 2026;

// The folders of the generated system. Generates it on the first call; a failure of the generator raises
// EInOutError naming the target folder.
const TSystemOrdner& BenchSystem();

// The stop list of the generated system, loaded on the first call.
THaltestellen& BenchHaltestellen();

// The timetable system loaded into the global objects, as qdtool loads one, for the benchmarks that search
// over them: one at a time. Asking for another folder frees the one loaded before; BenchLadung() counts
// the loads, so that a benchmark's set-up bound to the global objects of an earlier load is made anew.
TSystemLaden& BenchLaden(const std::string& ordner);
int BenchLadung();
// Frees the system loaded by BenchLaden, for a benchmark that creates the global objects itself.
void BenchLadenFreigeben();
