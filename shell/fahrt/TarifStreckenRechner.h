#pragma once
// The fare computations of the journey display done by the fares' tariff-point logic: a leg's points from
// its line's tariff plan, the circular-trip test, the fare level, the zone search of the season-ticket
// advice with its surcharge and restricted periods, and the pupils' ticket advice. The loader of the
// timetable system installs it (TarifStreckenRechnerSetzen).
#include "shell/fahrt/AnzeigeFahrtTarif.h"

class TTarifPunkteRechner : public TTarifStreckenRechner {
public:
    bool AusTarifplanErmitteln(TTarifPunkte& punkte, const TLinienPlan& plan,
                               const std::vector<std::int32_t>& haltestellen,
                               THStTeilstrecken& teilstrecken) const override;
    bool EnthaeltRundfahrt(const TTarifPunkte& route) const override;
    std::string PreisstufeErmitteln(const TTarifPunkte& route, int& regel) const override;
    void ZeitkartenErmitteln(TTarifPunkte& route, TZeitTarifDaten& daten) const override;
    void SchuelerkartenErmitteln(const TTarifPunkte& route, const TZeitTarifDaten& zeit,
                                TSchulerTarifDaten& daten) const override;
};

// The computations of the run (one object without state).
const TTarifStreckenRechner& TarifPunkteRechner();
