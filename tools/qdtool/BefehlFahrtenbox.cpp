// qdtool fbx DIR FILE [--text]: the journeys of a journey box (".fbx"), printed in the form of qdtool
// search, so that a saved box can be compared with the search that wrote it; with --text each journey as the
// result window copies it to the clipboard ("&Kopieren"): shown as the window shows it (the intermediate
// stops with a remark filled in), with the window's ticks at their defaults for the folder and the fares in
// the fare period of its version data. The timetable system gives the names.
#include <filesystem>
#include <string>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/text/TextHelfer.h"
#include "planner/fahrt/Fahrten.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/ablage/Versionsdaten.h"
#include "settings/programm/GrundEinstellungen.h"
#include "shell/fahrt/AnzeigeFahrt.h"
#include "shell/fahrt/FahrtAlsText.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemLaden.h"

namespace {

// The clipboard text of the journey, line by line.
void FahrtTextAusgeben(TFahrt& fahrt, int nummer) {
    TPlanerUmgebung umgebung;
    PlanerUmgebungBinden(umgebung);
    TAnzeigeFahrt anzeige(AnzeigeFahrtUmgebungBinden());
    anzeige.AusFahrt(fahrt, nullptr);
    anzeige.AnmerkungsZwischenhalteEinfuegen();
    const TGrundEinstellungen& g = *GrundEinstellungen;
    TDetailOptionen detail;
    detail.Fahrradhinweise = g.FAusgabeFahrradHinweise;
    detail.Abfahrtsbereiche = g.FAusgabeAbfahrtsbereiche;
    detail.Gleise = g.FAusgabeGleisAngaben;
    TFahrtTextOptionen text;
    text.Tarif = g.FAusgabeTarifHinweise;
    text.Gleise = g.FAusgabeGleisAngaben;
    text.Abfahrtsbereiche = g.FAusgabeAbfahrtsbereiche;
    text.Fahrradhinweise = g.FAusgabeFahrradHinweise;
    const TDetailDaten daten = DetailDatenAusAnzeigeFahrt(anzeige, fahrt);
    AusgabeZeile("Text " + std::to_string(nummer) + ":");
    for (const std::string& zeile : FahrtAlsText(daten, fahrt, DetailzeilenCodes(daten, detail), text, umgebung))
        AusgabeZeile(zeile);
}

}  // namespace

int BefehlFahrtenbox(const TBefehlsArgumente& argumente) {
    std::vector<std::string> fest;
    bool text = false;
    for (const std::string& a : argumente) {
        if (a == "--text")
            text = true;
        else if (a.rfind("--", 0) == 0)
            throw EAufrufFehler("Unbekannte Option " + a + ".");
        else
            fest.push_back(a);
    }
    if (fest.size() != 2) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    // Absolute before the system is loaded, as loading changes the current folder; so are the version data.
    const TDateiArgument datei = DateiArgument(fest[1]);
    TVersionsdaten version;
    if (text) version.LoadFromFile(BackslashAnhaengen(fest[0]) + "Version.txt");
    const TSystemLaden system(fest[0]);
    const THaltestellen& haltestellen = *Haltestellen;
    TFahrten fahrten;
    if (fahrten.Laden(datei.Pfad, &haltestellen).empty()) {
        // A refused file has been reported by its message box; one that cannot be opened says nothing.
        if (!std::filesystem::exists(DateiPfad(datei.Pfad)))
            FehlerZeile("Die Datei " + datei.Gegeben + " gibt es nicht.");
        return 1;
    }
    if (text) GrundEinstellungen->TarifPeriode = version.DefTarifPeriode;
    // Without a window: no events to pump.
    const TPumpFunktion altePumpe = EreignisPumpeSetzen([] {});
    AusgabeZeile("Fahrtenbox: " + std::to_string(fahrten.Count()) + " Fahrten in " + datei.Gegeben);
    for (int i = 0; i < fahrten.Count(); ++i) {
        FahrtAusgeben(*fahrten.GetItem(i), i + 1, haltestellen);
        if (text) FahrtTextAusgeben(*fahrten.GetItem(i), i + 1);
    }
    EreignisPumpeSetzen(altePumpe);
    return 0;
}
