// The ticket assistant's cheapest-ticket search for growing parties on five trips, with every candidate
// ticket kind in the game (fare period 20: single, child single, day, children's day and group day tickets;
// first class and bicycles on the R-Bahn add supplements to each covering combination). Reports the
// combinations tested per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "fares/TarifEingabeDaten.h"
#include "fares/Ticketsuche.h"
#include "timetable/grund/QDSRecordTypen.h"
#include "timetable/tarif/Fahrpreise.h"

namespace {

const TFahrpreise& Tabelle() {
    static const std::unique_ptr<TFahrpreise> tabelle = [] {
        auto t = std::make_unique<TFahrpreise>();
        const std::pair<const char*, double> zeilen[] = {
            {"Stand", 0}, {"10", 3.4},  {"K10", 2.0}, {"G10", 8.8}, {"U10", 4.4}, {"F10", 14.3},
            {"Z13", 1.2}, {"C13", 2.6}, {"Z15", 1.8}, {"C15", 3.7}, {"F", 3.5}};
        for (const auto& [stufe, preis] : zeilen) {
            auto rec = std::make_unique<TQDSFahrpreis>();
            rec->TARIFSYS = "RUR";
            rec->TARIFPER = 20;
            rec->QDSTUFE = stufe;
            rec->PREIS = preis;
            rec->NAME = stufe;
            t->Add(std::move(rec));
        }
        return t;
    }();
    return *tabelle;
}

void BM_Ticketsuche(benchmark::State& state) {
    TTarifEingabeDaten daten;
    daten.Preisbereich = 9;
    daten.Fahrten = 5;
    daten.Erwachsene = static_cast<int>(state.range(0));
    daten.Kinder = static_cast<int>(state.range(1));
    daten.ErsteKlasse = true;
    daten.RBahn = true;
    daten.Fahrrader = 2;
    std::int64_t kombinationen = 0;
    for (auto _ : state) {
        TTicketsuche suche(Tabelle());
        TTarifErgebnis ergebnis;
        suche.Suchen(daten, 20, ergebnis);
        kombinationen += suche.Kombinationen();
        benchmark::DoNotOptimize(ergebnis.Summe);
    }
    state.counters["Kombinationen"] =
        benchmark::Counter(static_cast<double>(kombinationen) / static_cast<double>(state.iterations()));
    state.counters["Kombinationen/s"] =
        benchmark::Counter(static_cast<double>(kombinationen), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Ticketsuche)->Args({8, 8})->Args({20, 20})->Args({50, 50})->Unit(benchmark::kMillisecond);

}  // namespace
