#pragma once
// How the line-timetable window finds the plan it opens: the order in which the traffic-day types are
// tried, the traffic-day type of today, the change of a key's direction letter, and the tries over the
// store's index. No window and no store are needed: the index is asked through two functions, so that
// the window, qdtool and the tests run the same search.
//
// A try either finds the key and type, or moves on. With "types first" off, the type moves to the next
// entry of the order list on every try and the direction changes after every full pass through the list;
// with it on, the direction changes on every try and the type moves on after every third try. The
// direction changes from "H" to "R", from "R" to no letter and from no letter to "H", so three changes
// return to the start. There are three times as many tries as the order list has entries.
#include <functional>
#include <string>
#include <vector>

#include "foundation/zeit/DatumZeit.h"

class TQuoradaKalender;

// The order list of a requested type: the type followed by the missing ones of 1, 2, 3 for the types 1
// to 3, else by the missing ones of 4, 5, 6, 1, 2, 3 (8 gives 8, 4, 5, 6, 1, 2, 3).
std::vector<int> VTagReihenfolge(int vtag);
// The order list of a type chosen in the open dialog: the tariff data plans 8 and 9 alone, the others as
// VTagReihenfolge.
std::vector<int> DialogVTagReihenfolge(int vtag);
// The order list of today's plan: 2, 1, 3 when today is a Saturday type, 3, 1, 2 for a Sunday type,
// else 1, 2, 3.
std::vector<int> HeuteVTagReihenfolge(int heute);

// The key with its direction letter changed: "H" becomes "R", "R" is removed, a key without letter gets "H".
std::string LinieRichtungWeiterschalten(const std::string& linie);

// The traffic-day type of today at the time jetzt. The calendar is asked for the day with its neighbours:
// a night line takes the day after from 8 o'clock on, another line the day before until 3 o'clock, else
// the day itself counts. Without an answer (no calendar, the day missing or of type 0) the weekday decides,
// the day before for a day line before 3 o'clock: Sunday 3, Saturday 2, any other day 1.
int HeutigerVTag(TQuoradaKalender* kalender, TDateTime jetzt, bool nachtlinie);

// One key and type that the search asked the index for.
struct TPlanSuchVersuch {
    std::string Linie;
    int VTag = 0;
};

struct TPlanSuchErgebnis {
    bool Gefunden = false;
    std::string Linie;  // the key and type found
    int VTag = 0;
    // Found as the tariff data plan of a dynamic-tariff line that the store builds on demand.
    bool DynTarifPlan = false;
    std::vector<TPlanSuchVersuch> Versuche;  // every try, in order
};

// What the search asks of the store.
struct TPlanSuchIndex {
    // The store's index holds the key for the type.
    std::function<bool(const std::string& linie, int vtag)> Vorhanden;
    // The line of the key is a dynamic-tariff line (its tariff data plan is built on demand); may be empty.
    std::function<bool(const std::string& linie)> IstDynTarifLinie;
};

// The index the window's plan search asks (PlanSuchen): the keys of the program's store and the
// dynamic-tariff lines of its tariff information (the global objects; none answers "no").
TPlanSuchIndex GesamtfahrplanSuchIndex();

// What is asked for: the key, its direction letter, the order list of the types and whether a type or the
// plan of today was asked for (for the notes after opening).
struct TPlanAnfrage {
    std::string Linie;
    std::string Richtung;  // the direction letter of the key asked for, empty when it has none
    std::vector<int> Reihenfolge;
    bool VTagGefragt = false;
    bool HeuteGefragt = false;
    int Heute = 0;  // today's type when the plan of today was asked for
};

// A key and a type 1 to 9 given directly (the window's last plan, the variants, a journey's leg).
TPlanAnfrage PlanAnfrage(const std::string& linie, int vtag);
// A key and type chosen in the open dialog: the key in upper case; type 0 asks for the plan of today
// (HeutigerVTag of the key's line at the time jetzt), 8 and 9 for that tariff data plan alone.
TPlanAnfrage DialogPlanAnfrage(const std::string& linie, int vtag, TQuoradaKalender* kalender,
                               TDateTime jetzt);

// The information notes after the key and type were opened: "Andere als die gewählte Richtung geöffnet.",
// "Anderen als den gewählten Verkehrstag geöffnet." and "Nicht den heutigen Verkehrstag geöffnet." (type 5
// counts as today's).
std::vector<std::string> PlanOeffnenHinweise(const TPlanAnfrage& anfrage, const std::string& linie, int vtag);

// The tries for the key, starting with the first type of the order list. Type 8 of a dynamic-tariff line
// counts as found when the index holds the key for type 1, 2 or 3.
TPlanSuchErgebnis PlanSuchen(const std::string& linie, const std::vector<int>& reihenfolge, bool typenZuerst,
                             const TPlanSuchIndex& index);
