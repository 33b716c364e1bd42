/*
 * Builds one table line per stop of the list and saves all lines to one file. Each line is first
 * collected as a column list, trimmed at its end, and then joined into a line.
 */
#include "timetable/haltestellen/StopListeSchreiben.h"

#include "foundation/listen/LinienList.h"
#include "foundation/listen/MyStringList.h"
#include "foundation/text/Codepage.h"
#include "timetable/haltestellen/Haltestellen.h"

void StopListeSchreiben(const std::string& pfad, const THaltestellen& haltestellen) {
    TMyStringList zeilen;
    // The loop starts at 1, so the entry at position 0 is never written. A null entry is skipped
    // just like the two pseudo stops.
    for (int i = 1; i < haltestellen.Count(); ++i) {
        const THaltestelle* stop = haltestellen.Items(i);
        if (!stop || stop->Nummer == THaltestellen::StartpunktNummer ||
            stop->Nummer == THaltestellen::ZielpunktNummer)
            continue;
        const std::string& langname = stop->GetLangname();
        const std::string& zielname = stop->GetZielname();
        TMyStringList spalten;
        spalten.Add(stop->HStID);
        spalten.Add(stop->Flags);
        spalten.Add(AnsiZuOem(stop->Name));
        // An empty column means "same as before". The long name is compared with Name, but the
        // destination name is compared with the long name, not with Name.
        spalten.Add(langname != stop->Name ? AnsiZuOem(langname) : std::string());
        spalten.Add(zielname != langname ? AnsiZuOem(zielname) : std::string());
        spalten.Add(stop->Linien ? AnsiZuOem(stop->Linien->CommaText()) : std::string());
        spalten.Add(AnsiZuOem(stop->Zugangsplan));
        spalten.Add(AnsiZuOem(stop->Tunnelplan));
        spalten.Add(AnsiZuOem(stop->AbfahrtsbereichePlan));
        while (!spalten.IsEmpty() && spalten.Last().empty()) spalten.Delete(spalten.Count() - 1);
        zeilen.Add(spalten.GetTableLine());
    }
    zeilen.SaveToFile(pfad);
}
