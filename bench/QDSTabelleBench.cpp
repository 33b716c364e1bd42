// Reading a QDS table file of 50,000 fare lines (TQDSFahrpreise: texts, integers and a decimal).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <QtCore/QTemporaryDir>

#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "timetable/grund/QDSRecordTypen.h"

namespace {

// After the timed loop, the loaded row count is checked against this number.
constexpr int TabellenZeilen = 50000;

// Each call returns a new empty table whose records are made as TQDSFahrpreis.
std::unique_ptr<TQDSFahrpreise> NeueTabelle() {
    return std::make_unique<TQDSFahrpreise>(0, &QDSRecErzeugen<TQDSFahrpreis>);
}

// Writes the table once into a temporary folder (removed at the end of the program); its text path.
const std::string& TabellenDatei() {
    // The static directory lives until the program ends. The static datei initialiser runs only
    // once, so the file is written on the first call alone.
    static const std::unique_ptr<QTemporaryDir> ordner = std::make_unique<QTemporaryDir>();
    static const std::string datei = [] {
        if (!ordner->isValid()) throw EInOutError("qd_bench", "Kein temporärer Ordner für die Tabelle.");
        const std::string name =
            PfadZuText(std::filesystem::path(ordner->path().toStdString()) / "FAHRPREISE.LST");
        auto tabelle = NeueTabelle();
        for (int i = 0; i < TabellenZeilen; ++i) {
            auto rec = std::make_unique<TQDSFahrpreis>();
            rec->TARIFSYS = "VRL";
            // The values cycle with i. For i = 101 this gives TARIFPER 2, QDSTUFE "4", TASTE "5",
            // FARBEBG 5, FARBEFG 10 and PREIS 1.5 + 101·0.05 = 6.55.
            rec->TARIFPER = 1 + i % 4;
            rec->QDSTUFE = std::to_string(i % 97);
            rec->EXTSTUFE = "Preisstufe " + std::to_string(i % 97);
            rec->TASTE = std::to_string(i % 12);
            rec->SPECTASTE = "";
            rec->FARBEBG = i % 16;
            rec->FARBEFG = 15 - i % 16;
            rec->PREIS = 1.5 + (i % 400) * 0.05;
            rec->NAME = "Einzelfahrschein Erwachsene Zone " + std::to_string(i);
            tabelle->Add(std::move(rec));
        }
        tabelle->SaveToFile(name);
        return name;
    }();
    return datei;
}

void BM_QDSTabelleLesen(benchmark::State& state) {
    const std::string& datei = TabellenDatei();
    // The table is made outside the loop, so only LoadFromFile is timed.
    auto tabelle = NeueTabelle();
    for (auto _ : state) {
        tabelle->LoadFromFile(datei);
        benchmark::DoNotOptimize(tabelle->Count());
    }
    // A read that ends with a row count other than 50000 marks the run as an error.
    if (tabelle->Count() != TabellenZeilen) {
        state.SkipWithError("Tabelle unvollständig gelesen");
        return;
    }
    // The second counter counts 50 per iteration as a rate and then inverts it; for example, 20 ms
    // per read gives 0.4 ms per 1000 lines.
    state.counters["Zeilen"] = tabelle->Count();
    // Seconds per 1000 lines.
    state.counters["pro_1000_Zeilen"] =
        benchmark::Counter(TabellenZeilen / 1000.0,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_QDSTabelleLesen)->Unit(benchmark::kMillisecond);

}  // namespace
