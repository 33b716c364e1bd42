#pragma once
// The large generated network the benchmarks run on. On first use the sample generator (qd_beispiel)
// writes a timetable system of BenchLinienAnzahl lines into a temporary folder, which is removed when the
// program ends; the stop list is loaded once from it and shared by the benchmarks.
#include <string>

#include "tools/qdtool/SystemOrdner.h"

class THaltestellen;

// Lines of the generated network (qd_beispiel --gross) and its fixed calendar year.
constexpr int BenchLinienAnzahl = 500;
constexpr int BenchJahr = 2026;

// The folders of the generated system. Generates it on the first call; a failure of the generator raises
// EInOutError naming the target folder.
const TSystemOrdner& BenchSystem();

// The stop list of the generated system, loaded on the first call.
THaltestellen& BenchHaltestellen();
