/*
 * Implements the journey display's fare interface by forwarding each call to TTarifPunkte. The
 * object keeps no state, so one static instance serves every caller. Results come back through the
 * output structures: the zone count and combinations, the surcharge flag from the SchnellBus test,
 * and the two restricted-period flags.
 */
#include "shell/fahrt/TarifStreckenRechner.h"

#include "fares/TarifPunkte.h"
#include "planner/fahrt/TarifDaten.h"

bool TTarifPunkteRechner::AusTarifplanErmitteln(TTarifPunkte& punkte, const TLinienPlan& plan,
                                                const std::vector<std::int32_t>& haltestellen,
                                                THStTeilstrecken& teilstrecken) const {
    TIntegerList folge;
    // The stop numbers are copied in journey order into the TIntegerList that the tariff logic
    // takes.
    for (const std::int32_t h : haltestellen) folge.Add(h);
    // The journey's legs are priced as travelled: stops the plan does not know are not trimmed away.
    return punkte.AusTarifplanErmitteln(plan, folge, false, &teilstrecken);
}

bool TTarifPunkteRechner::EnthaeltRundfahrt(const TTarifPunkte& route) const {
    return route.EnthaeltRundfahrt();
}

std::string TTarifPunkteRechner::PreisstufeErmitteln(const TTarifPunkte& route, int& regel) const {
    std::string stufe;
    route.PreisstufeErmitteln(regel, stufe);
    return stufe;
}

void TTarifPunkteRechner::ZeitkartenErmitteln(TTarifPunkte& route, TZeitTarifDaten& daten) const {
    // The zone search fills the combinations, and its returned zone count is stored in one byte.
    daten.TarifzonenAnzahl = static_cast<std::uint8_t>(route.TarifzonenSuchen(daten.TarifzonenKombinationen));
    daten.Zuschlagpflichtig = route.HatSchnellbus();
    daten.InCCSperrzeit = route.BeruehrtSperrzeiten();
    daten.InFFSperrzeit = route.BeruehrtTagessperrzeit();
}

void TTarifPunkteRechner::SchuelerkartenErmitteln(const TTarifPunkte& route, const TZeitTarifDaten& zeit,
                                                 TSchulerTarifDaten& daten) const {
    // The pupils' advice starts from the season-ticket zone combinations, so ZeitkartenErmitteln
    // must have filled zeit before this call.
    daten.SchulerkartenArt = static_cast<std::uint8_t>(route.SchuelerkartenErmitteln(
        zeit.TarifzonenKombinationen, daten.TarifzonenKombinationen, daten.Kreise));
    daten.Zuschlagpflichtig = route.HatSchnellbus();
}

const TTarifStreckenRechner& TarifPunkteRechner() {
    static const TTarifPunkteRechner rechner;
    return rechner;
}
