#pragma once
// A sample timetable system (the build folder's, or one written for the test program) loaded into the
// global objects as the program loads it, with the place chooser bound to them; everything is freed and
// restored when the object goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/system/ModalSeam.h"
#include "foundation/system/Pfade.h"
#include "foundation/zeit/DatumZeit.h"
#include "planner/anfrage/Fahrtwunsch.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "shell/auswahl/HStWahlUmgebung.h"
#include "shell/start/FahrplansystemLader.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "timetable/GlobaleObjekte.h"

class BeispielGlobaleObjekte {
public:
    explicit BeispielGlobaleObjekte(const std::filesystem::path& ordner) {
        GlobaleObjekteAnlegen();
        QuoradaEinstellungen->SetDefaults();
        altesVerzeichnis = ProgrammVerzeichnis;
        ProgrammVerzeichnis = PfadZuText(ordner) + "\\";
        TFahrplansystemLader lader(ProgrammVerzeichnis, TLadeOrdner::Aus(*ErweiterteEinstellungen));
        lader.Laden({}, [](const std::string& text, TMeldungsArt) {
            ADD_FAILURE() << text;
            return static_cast<int>(mrIgnore);
        });
        altUmgebung = HStWahlUmgebung;
        HStWahlUmgebungAnbinden({});
    }
    ~BeispielGlobaleObjekte() {
        HStWahlUmgebung = altUmgebung;
        ProgrammVerzeichnis = altesVerzeichnis;
        GlobaleObjekteFreigeben();
    }
    BeispielGlobaleObjekte(const BeispielGlobaleObjekte&) = delete;
    BeispielGlobaleObjekte& operator=(const BeispielGlobaleObjekte&) = delete;

private:
    std::string altesVerzeichnis;
    THStWahlUmgebung altUmgebung;
};

// The sample's request the search window tests ask: Rabenwald Marktplatz (stop 2) to Ostermünde Hafen
// (stop 29), Wednesday 11.3.2026 from 8:00, with the day's calendar read.
inline void BeispielAnfrageSetzen(TFahrtwunsch& wunsch, const TPlanerUmgebung& umgebung) {
    wunsch.Start->Kategorie = 1;
    wunsch.Start->Nummer = 2;
    wunsch.Ziel->Kategorie = 1;
    wunsch.Ziel->Nummer = 29;
    wunsch.Zeit1 = wunsch.Zeit2 = 800;
    wunsch.Fahrttag.Datum = DatumKodieren(2026, 3, 11);
    wunsch.Fahrttag.AusKalenderLaden(umgebung);
}

// The planner bound to the loaded sample and the sample's request on it.
inline std::unique_ptr<TFahrtwunsch> BeispielWunsch(TPlanerUmgebung& umgebung) {
    PlanerUmgebungBinden(umgebung);
    auto wunsch = std::make_unique<TFahrtwunsch>(&umgebung);
    BeispielAnfrageSetzen(*wunsch, umgebung);
    return wunsch;
}
