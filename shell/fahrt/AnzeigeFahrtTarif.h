#pragma once
// The computations over the tariff points of a route that the fare query of the journey display asks
// for: a leg's points from its line's tariff plan, the circular-trip test, the fare level of a single
// ticket, the zone search of the season-ticket advice and the pupil-ticket advice. The fare logic
// installs its implementation at start; without one, legs that have a tariff plan cannot be priced and
// the fare parts stay empty (the messages for footpaths, free lines and missing plans still apply).
#include <cstdint>
#include <string>
#include <vector>

class THStTeilstrecken;
class TLinienPlan;
class TSchulerTarifDaten;
class TTarifPunkte;
class TZeitTarifDaten;

class TTarifStreckenRechner {
public:
    virtual ~TTarifStreckenRechner() = default;
    // Fills the points of the stop sequence (real stop numbers) from the tariff plan and the part routes of
    // the tariff route found; false when no tariff route of the plan covers it.
    virtual bool AusTarifplanErmitteln(TTarifPunkte& punkte, const TLinienPlan& plan,
                                       const std::vector<std::int32_t>& haltestellen,
                                       THStTeilstrecken& teilstrecken) const = 0;
    // The route passes a part of it twice.
    virtual bool EnthaeltRundfahrt(const TTarifPunkte& route) const = 0;
    // The fare-level text of the route and its rule code (1-15).
    virtual std::string PreisstufeErmitteln(const TTarifPunkte& route, int& regel) const = 0;
    // The zone search: TarifzonenAnzahl, the zone combinations, the surcharge and the restricted periods.
    virtual void ZeitkartenErmitteln(TTarifPunkte& route, TZeitTarifDaten& daten) const = 0;
    // From the season zone combinations: the pupil-ticket kind, its combinations, districts and surcharge.
    virtual void SchuelerkartenErmitteln(const TTarifPunkte& route, const TZeitTarifDaten& zeit,
                                        TSchulerTarifDaten& daten) const = 0;
};

// Installs the computations (not owned; nullptr removes them) and returns the ones it replaces.
const TTarifStreckenRechner* TarifStreckenRechnerSetzen(const TTarifStreckenRechner* rechner);
// The installed computations, nullptr when none.
const TTarifStreckenRechner* InstallierterTarifStreckenRechner();
