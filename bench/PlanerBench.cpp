/*
 * Sets up the shared planner fixture. It opens the plan folder, loads the footnotes, the calendar
 * file and the stop table, and points the environment at them. It then makes a request for 11
 * March of the benchmark year at 8:00 and collects up to 300 non-temporary plans of that day's
 * VTag, each with trips and more than one stop row. Planer() builds it once on first use.
 */
#include "bench/PlanerBench.h"

#include "bench/BenchNetz.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/zeit/DatumZeit.h"
#include "planner/verkettung/Betriebstage.h"

TPlanerBench::TPlanerBench() : gesamt(&BenchHaltestellen()) {
    // Special days the calendar leaves open are answered "no" once per day, without a window.
    ModalHandlerSetzen([](TModalAnfrage&) { return static_cast<int>(mrNo); });
    const TSystemOrdner& system = BenchSystem();
    gesamt.OrdnerOeffnen(system.Plaene);
    fussnoten.Load(system.Listen + TFussnoten::Dateiname);
    kalender.DateinameSetzen(system.Daten + "KALENDER.TXT");
    hstTabelle.LoadFromFile(system.Tabellen + "HALTSTEL.TAB");
    umgebung.Kalender = &kalender;
    umgebung.Fussnoten = &fussnoten;
    umgebung.HStTabelle = &hstTabelle;
    umgebung.Gesamtfahrplan = &gesamt;
    umgebung.Haltestellen = &BenchHaltestellen();
    wunsch = std::make_unique<TFahrtwunsch>(&umgebung);
    wunsch->Fahrttag.Datum = DatumKodieren(BenchJahr, 3, 11);
    // This must run after Datum is set and after the environment holds its calendar.
    wunsch->Fahrttag.AusKalenderLaden(umgebung);
    wunsch->Zeit1 = 800;
    for (int i = 0; i < gesamt.Index.Count() && static_cast<int>(plaene.size()) < Arbeitsplaene; ++i) {
        const TGesamtfahrplanIndexEintrag& e = gesamt.Index.GetEintrag(i);
        if (e.Temporar || e.VTag != wunsch->Fahrttag.VTag) continue;
        if (auto plan = gesamt.LinienPlanHolen(e.Linie, e.VTag); plan && plan->GetFahrtenAnzahl() > 0 &&
                                                               plan->GetHStAnz() > 1)
            plaene.push_back(plan);
    }
}

TPlanerBench& Planer() {
    static TPlanerBench planer;
    return planer;
}

std::vector<int> Haltezeilen(const TLinienPlan& plan) {
    std::vector<int> zeilen;
    for (int r = 1; r <= plan.GetHStAnz(); ++r)
        for (int f = 1; f <= plan.GetFahrtenAnzahl(); ++f)
            if (FahrtZeitMin(plan, f, r) >= 0) {
                zeilen.push_back(r);
                break;
            }
    return zeilen;
}
