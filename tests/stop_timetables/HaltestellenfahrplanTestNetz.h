#pragma once
// A tiny timetable system for the stop-timetable build's tests: the stops of the timetable window's test
// system (1 "Altstadt", 2 "Markt", 3 "Bahnhof", 4 "Schule", 5 "Hafen", 6 "Ende", ...), plans written
// into the store with the system's own writer, a calendar for June 2026 (Monday to Friday type 1,
// Saturday 2, Sunday 3; validity label "2026") and the footnote table in memory.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/zeit/DatumZeit.h"
#include "stop_timetables/modell/Haltestellenfahrplan.h"
#include "tests/stop_timetables/FussnotenTestHilfe.h"
#include "tests/timetable_window/FahrplanTestSystem.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/kalender/QuoradaKalender.h"

class HStPlanTestNetz : public FahrplanTestSystem {
public:
    HStPlanTestNetz() {
        Kalender(DatumKodieren(2026, 6, 1), DatumKodieren(2026, 6, 30), [](TDateTime d) {
            const int wt = Wochentag(d);
            const int vtag = wt == 7 ? 3 : wt == 6 ? 2 : 1;
            return std::pair{vtag, vtag};
        });
    }

    // Monday 1 ... Sunday 7.
    static int Wochentag(TDateTime d) {
        // 1.6.2026 is a Monday.
        const int tage = static_cast<int>(d - DatumKodieren(2026, 6, 1));
        return ((tage % 7) + 7) % 7 + 1;
    }

    // Builds the timetable of the key at the row of the day type's plan; the settings as the function
    // leaves them (Layout 6, the 0-o'clock format off unless asked for).
    int Bauen(THaltestellenfahrplan& h, const std::string& linie, int zeile, int vtag = 1,
              const std::function<void(THStPlanDaten&)>& einstellen = {}) {
        THStPlanDaten daten;
        daten.Mit0UhrBeginnen = false;
        daten.LinienInfoTexte = false;
        if (einstellen) einstellen(daten);
        return h.Aufbauen(daten, linie, *QuoradaKalender, zeile, vtag);
    }

    // The departures of a day type as "hh:mm" + letter, in table order from row 0.
    static std::vector<std::string> Abfahrten(const THaltestellenfahrplan& h, int vtag) {
        std::vector<std::string> ergebnis;
        const TAbZeitTabelle& t = *h.Tabellen.Tabelle(vtag);
        for (int r = 0; r < TAbZeitTabelle::Zeilen; ++r)
            for (const TAbfahrtsMinute* d : t.Zeile(r)) {
                char text[16];
                std::snprintf(text, sizeof text, "%02d:%02d%c", r, d->Minute, d->Buchstabe);
                ergebnis.emplace_back(text);
            }
        return ergebnis;
    }
};
