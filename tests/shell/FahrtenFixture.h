#pragma once
// Journeys for the result window's tests, written leg by leg: line (with an optional direction letter),
// boarding and alighting stop, departure and arrival; the journey values are computed as a search does.
#include <initializer_list>
#include <memory>
#include <string>

#include "planner/anfrage/Fahrttag.h"
#include "planner/fahrt/Fahrt.h"
#include "planner/fahrt/Fahrten.h"
#include "timetable/grund/VerkehrsmittelCodes.h"

struct TFixtureTeil {
    std::string Linie;  // "Fuß" for a footpath
    std::int32_t Von;
    std::int32_t Nach;
    std::int32_t Ab;
    std::int32_t An;
};

inline std::unique_ptr<TTeilFahrt> FixtureTeil(const TFixtureTeil& t) {
    auto teil = std::make_unique<TTeilFahrt>();
    const bool fuss = t.Linie == "Fuß";
    const char letzte = t.Linie.empty() ? 0 : t.Linie.back();
    const bool richtung = !fuss && (letzte == 'H' || letzte == 'R');
    teil->TFLinie = fuss ? std::string("FUSS") : richtung ? t.Linie.substr(0, t.Linie.size() - 1) : t.Linie;
    teil->TFLinienrichtung = richtung ? std::string(1, letzte) : std::string();
    teil->TFLinie_Wahr = teil->TFLinie;
    teil->TFLinie_VMittel = fuss ? vmFussweg : vmStadtBus;
    teil->TFStartHSt = teil->TFStartWHSt = t.Von;
    teil->TFZielHSt = teil->TFZielWHSt = t.Nach;
    teil->TFStartzeit = t.Ab;
    teil->TFZielzeit = t.An;
    teil->TFEndstation = teil->TFWEndstation = t.Nach;
    teil->TFFahrtNr = 1;
    return teil;
}

inline std::unique_ptr<TFahrt> FixtureFahrt(std::initializer_list<TFixtureTeil> teile, std::int32_t flags = 0) {
    auto fahrt = std::make_unique<TFahrt>();
    for (const TFixtureTeil& t : teile) fahrt->TeilFahrten.Add(FixtureTeil(t));
    TFahrttag tag;
    fahrt->FahrtWerteBerechnen(tag, "2026", nullptr);
    fahrt->FahrtDaten.Flags = flags;
    return fahrt;
}

// Four journeys of a morning in the order a departure search lists them (arrival first):
// 0: 8.05 line 5 to 8.40 (35 min); 1: 7.50 line 5 and 12 to 8.45 (55 min);
// 2: 8.00 line 7, on foot, line 12 to 8.50 (50 min); 3: 8.20 line 5 to 9.00 (40 min).
inline void MorgenFahrten(TFahrten& fahrten) {
    fahrten.Add(FixtureFahrt({{"5H", 1, 2, 805, 840}}));
    fahrten.Add(FixtureFahrt({{"5H", 1, 3, 750, 810}, {"12R", 3, 2, 815, 845}}));
    fahrten.Add(FixtureFahrt({{"7H", 1, 4, 800, 815}, {"Fuß", 4, 5, 815, 820}, {"12R", 5, 2, 825, 850}}));
    fahrten.Add(FixtureFahrt({{"5H", 1, 2, 820, 900}}));
    fahrten.MaxTeilFahrtenBerechnen();
}
