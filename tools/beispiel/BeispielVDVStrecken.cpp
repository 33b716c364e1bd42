// The sections of the sample's VDV export: the length of every section a route runs (REC_SEL) from the
// stops' coordinates, a location mark on the first section of each line's first route (REC_OM, REC_SEL_ZP),
// and the deadheads a line's vehicles make from the end of one of its routes to the start of another
// (REC_UEB, UEB_FZT).
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "tools/beispiel/BeispielNetz.h"
#include "tools/beispiel/BeispielVDVTabellen.h"

namespace {

// Metres along the road between two stops: the straight distance of their coordinates a third longer,
// to ten metres; at least ten metres.
int VDVStreckenlaenge(const TBeispielNetz& netz, int von, int nach) {
    const TBeispielHaltestelle& a = netz.Haltestellen[static_cast<std::size_t>(von)];
    const TBeispielHaltestelle& b = netz.Haltestellen[static_cast<std::size_t>(nach)];
    const double gerade = std::hypot(static_cast<double>(b.X) - a.X, static_cast<double>(b.Y) - a.Y);
    return std::max(10, static_cast<int>(std::lround(gerade * 4.0 / 3.0 / 10.0)) * 10);
}

// Seconds a deadhead of that length takes at 25 km/h, to whole minutes; at least one minute.
int VDVLeerfahrzeit(int meter) {
    const int minuten = static_cast<int>(std::lround(meter * 60.0 / 25000.0));
    return std::max(1, minuten) * 60;
}

// The place number of the n-th location mark (from 1).
constexpr int VDVOrtsmarkeBasis = 1000;

}  // namespace

void VDVStreckenSchreiben(const TVDVExport& daten) {
    const TBeispielNetz& netz = daten.Netz;
    const std::string hp = VDVZahl(VDVHaltepunktTyp);
    const std::string om = VDVZahl(VDVOrtsmarkeTyp);

    std::set<std::pair<int, int>> abschnitte;
    for (const TVDVVariante& v : daten.Varianten)
        for (std::size_t i = 1; i < v.Haltestellen.size(); ++i)
            abschnitte.insert({v.Haltestellen[i - 1], v.Haltestellen[i]});
    TVDVTabellenDatei laengen("REC_SEL", {{"BASIS_VERSION", 9, false},
                                          {"BEREICH_NR", 3, false},
                                          {"ONR_TYP_NR", 2, false},
                                          {"ORT_NR", 6, false},
                                          {"SEL_ZIEL", 6, false},
                                          {"SEL_ZIEL_TYP", 2, false},
                                          {"SEL_LAENGE", 6, false}});
    for (const auto& [von, nach] : abschnitte)
        laengen.Zeile(
            {"1", "1", hp, VDVZahl(von), VDVZahl(nach), hp, VDVZahl(VDVStreckenlaenge(netz, von, nach))});

    // A location mark halfway along the first section of each line's first route, once a section.
    TVDVTabellenDatei marken("REC_OM", {{"BASIS_VERSION", 9, false},
                                        {"ONR_TYP_NR", 2, false},
                                        {"ORT_NR", 6, false},
                                        {"ORM_KUERZEL", 8, true},
                                        {"ORMACODE", 6, false},
                                        {"ORM_TEXT", 40, true}});
    TVDVTabellenDatei zwischenpunkte("REC_SEL_ZP", {{"BASIS_VERSION", 9, false},
                                                    {"BEREICH_NR", 3, false},
                                                    {"ONR_TYP_NR", 2, false},
                                                    {"ORT_NR", 6, false},
                                                    {"SEL_ZIEL", 6, false},
                                                    {"SEL_ZIEL_TYP", 2, false},
                                                    {"ZP_ONR", 6, false},
                                                    {"ZP_TYP", 2, false},
                                                    {"SEL_ZP_LAENGE", 6, false}});
    std::set<int> linienMitMarke;
    std::set<std::pair<int, int>> markiert;
    for (const TVDVVariante& v : daten.Varianten) {
        if (!linienMitMarke.insert(v.Linie).second || v.Haltestellen.size() < 2) continue;
        const std::pair<int, int> abschnitt{v.Haltestellen[0], v.Haltestellen[1]};
        if (!markiert.insert(abschnitt).second) continue;
        const int nummer = VDVOrtsmarkeBasis + static_cast<int>(markiert.size());
        marken.Zeile({"1", om, VDVZahl(nummer), "OM" + VDVZahl(nummer), VDVZahl(5 * nummer),
                      "Richtung " + netz.Haltestellen[static_cast<std::size_t>(abschnitt.second)].Name});
        zwischenpunkte.Zeile({"1", "1", hp, VDVZahl(abschnitt.first), VDVZahl(abschnitt.second), hp,
                              VDVZahl(nummer), om,
                              VDVZahl(VDVStreckenlaenge(netz, abschnitt.first, abschnitt.second) / 2)});
    }

    // Deadheads: from the end of a route of a line to the start of another of its routes elsewhere, in
    // the running-time group of the line's first trip that ends there.
    std::map<std::pair<int, int>, int> gruppeAmEnde;  // (line, last stop) -> FGR_NR
    for (const TVDVFahrt& f : daten.Fahrten)
        gruppeAmEnde.try_emplace({f.Linie, f.Halte.back().Haltestelle}, f.Gruppe);
    std::map<std::pair<int, int>, int> leerfahrten;  // (from, to) -> FGR_NR
    for (const TVDVVariante& ende : daten.Varianten)
        for (const TVDVVariante& start : daten.Varianten) {
            const int von = ende.Haltestellen.back();
            const int nach = start.Haltestellen.front();
            const auto gruppe = gruppeAmEnde.find({ende.Linie, von});
            if (start.Linie != ende.Linie || von == nach || gruppe == gruppeAmEnde.end()) continue;
            leerfahrten.try_emplace({von, nach}, gruppe->second);
        }
    TVDVTabellenDatei leerLaengen("REC_UEB", {{"BASIS_VERSION", 9, false},
                                              {"BEREICH_NR", 3, false},
                                              {"ONR_TYP_NR", 2, false},
                                              {"ORT_NR", 6, false},
                                              {"UEB_ZIEL_TYP", 2, false},
                                              {"UEB_ZIEL", 6, false},
                                              {"UEB_LAENGE", 6, false}});
    TVDVTabellenDatei leerZeiten("UEB_FZT", {{"BASIS_VERSION", 9, false},
                                             {"BEREICH_NR", 3, false},
                                             {"FGR_NR", 5, false},
                                             {"ONR_TYP_NR", 2, false},
                                             {"ORT_NR", 6, false},
                                             {"UEB_ZIEL_TYP", 2, false},
                                             {"UEB_ZIEL", 6, false},
                                             {"UEB_FAHRZEIT", 6, false}});
    for (const auto& [strecke, gruppe] : leerfahrten) {
        const int meter = VDVStreckenlaenge(netz, strecke.first, strecke.second);
        leerLaengen.Zeile(
            {"1", "1", hp, VDVZahl(strecke.first), hp, VDVZahl(strecke.second), VDVZahl(meter)});
        leerZeiten.Zeile({"1", "1", VDVZahl(gruppe), hp, VDVZahl(strecke.first), hp, VDVZahl(strecke.second),
                          VDVZahl(VDVLeerfahrzeit(meter))});
    }

    for (const TVDVTabellenDatei* t : {&laengen, &marken, &zwischenpunkte, &leerLaengen, &leerZeiten})
        t->Schreiben(daten.Ordner, daten.Jahr);
}
