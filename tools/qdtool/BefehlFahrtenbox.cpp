// qdtool fbx DIR FILE: the journeys of a journey box (".fbx"), printed in the form of qdtool search, so
// that a saved box can be compared with the search that wrote it. The timetable system gives the names.
#include <filesystem>
#include <string>

#include "foundation/Pfade.h"
#include "planner/Fahrten.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/Haltestellen.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemLaden.h"

int BefehlFahrtenbox(const TBefehlsArgumente& argumente) {
    if (argumente.size() != 2) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    // Absolute before the system is loaded, as loading changes the current folder.
    const std::string datei = PfadZuText(std::filesystem::absolute(DateiPfad(argumente[1])));
    const TSystemLaden system(argumente[0]);
    const THaltestellen& haltestellen = *Haltestellen;
    TFahrten fahrten;
    if (fahrten.Laden(datei, &haltestellen).empty()) {
        // A refused file has been reported by its message box; one that cannot be opened says nothing.
        if (!std::filesystem::exists(DateiPfad(datei))) FehlerZeile("Die Datei " + datei + " gibt es nicht.");
        return 1;
    }
    AusgabeZeile("Fahrtenbox: " + std::to_string(fahrten.Count()) + " Fahrten in " + datei);
    for (int i = 0; i < fahrten.Count(); ++i) FahrtAusgeben(*fahrten.GetItem(i), i + 1, haltestellen);
    return 0;
}
