/*
 * The constructor checks the folder, creates the global objects, sets the settings to defaults,
 * makes the folder the program folder and runs the loader. The destructor puts back the previous
 * program folder and frees the globals. When loading throws, the constructor undoes those two
 * steps itself, because the destructor does not run for an object whose constructor failed.
 */
#include "tools/qdtool/SystemLaden.h"

#include "foundation/system/Fehler.h"
#include "foundation/system/Pfade.h"
#include "foundation/text/TextHelfer.h"
#include "settings/QuoradaEinstellungen.h"
#include "settings/ablage/Programmstart.h"
#include "settings/programm/ErweiterteEinstellungen.h"
#include "timetable/GlobaleObjekte.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/SystemOrdner.h"

TSystemLaden::TSystemLaden(const std::string& ordner) {
    OrdnerMussExistieren(ordner);
    GlobaleObjekteAnlegen();
    QuoradaEinstellungen->SetDefaults();
    // The folder of a timetable system is its program folder: files named from there (the node files of
    // the search) are found in it.
    FAlterProgrammordner = ProgrammVerzeichnis;
    ProgrammVerzeichnis = BackslashAnhaengen(ordner);
    try {
        TFahrplansystemLader lader(ordner, TLadeOrdner::Aus(*ErweiterteEinstellungen));
        // Line breaks become blanks so each message fits one stderr line, and the same text is
        // kept in Meldungen. Answering mrIgnore lets the loader go on.
        Ergebnis = lader.Laden({}, [this](const std::string& text, TMeldungsArt art) {
            std::string zeile = KonsolenMeldungsText(text);
            for (char& c : zeile)
                if (c == '\n') c = ' ';
            FehlerZeile((art == mdFehler ? "Fehler: " : "Warnung: ") + zeile);
            Meldungen.push_back(zeile);
            return static_cast<int>(mrIgnore);
        });
    } catch (...) {
        ProgrammVerzeichnis = FAlterProgrammordner;
        GlobaleObjekteFreigeben();
        throw;
    }
}

TSystemLaden::~TSystemLaden() {
    ProgrammVerzeichnis = FAlterProgrammordner;
    GlobaleObjekteFreigeben();
}
