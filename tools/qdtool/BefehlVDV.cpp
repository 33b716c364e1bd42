// qdtool vdv DIR [--fahrten]: loads a VDV 452 export folder with the survey's reader and prints, per table
// in the loader's order, its name, the file tried, the number of records and the state ("gelesen",
// "fehlt", "fehlerhaft"); the reader's warnings and errors go to stderr. With --fahrten, then one line per
// trip: its id, line and variant, start and end time, start and destination text, and the place numbers
// of its route. Exit code 1 when a table could not be read; a folder that does not exist is an error of its
// own.
#include <string>

#include "foundation/listen/EnhList.h"
#include "foundation/system/Pfade.h"
#include "survey/vdv/QdVDVSystem.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemOrdner.h"

namespace {

// Seconds after midnight as h:mm:ss (hours past 23 kept).
std::string Sekundentext(std::int64_t sekunden) {
    const std::int64_t s = sekunden < 0 ? -sekunden : sekunden;
    std::string text = std::to_string(s / 3600) + ":";
    const auto zwei = [](std::int64_t n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    text += zwei(s / 60 % 60) + ":" + zwei(s % 60);
    return sekunden < 0 ? "-" + text : text;
}

}  // namespace

int BefehlVDV(const TBefehlsArgumente& argumente) {
    bool mitFahrten = false;
    std::string ordner;
    for (const std::string& a : argumente) {
        if (a == "--fahrten")
            mitFahrten = true;
        else if (a.rfind('-', 0) == 0)
            throw EAufrufFehler("Unbekannte Option: " + a);
        else if (ordner.empty())
            ordner = a;
        else
            throw EAufrufFehler("Falsche Zahl von Argumenten.");
    }
    if (ordner.empty()) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    // A folder that is not there is one error, not a missing file for each of the tables.
    OrdnerMussExistieren(ordner);

    TQdVDVSystem system;
    system.Laden(ordner);
    bool fehler = false;
    for (const TQdVDVTabelle* t : system.Tabellen()) {
        AusgabeZeile(t->SollName() + " " + PfadFuerAnzeige(t->Dateiname()) + " " +
                     std::to_string(t->Count()) + " " + ZustandText(t->Zustand()));
        fehler = fehler || t->Zustand() == TQdVDVZustand::Fehlerhaft;
    }
    if (mitFahrten) {
        TEnhList<TQdVDVLinienverlaufRec> verlauf;
        for (int i = 0; i < system.Fahrten.Count(); ++i) {
            const TQdVDVFahrtenRec* f = system.Fahrten.Rec(i);
            f->Linienverlauf(&verlauf);
            std::string orte;
            for (const TQdVDVLinienverlaufRec* p : verlauf)
                orte += (orte.empty() ? "" : " ") + std::to_string(p->ORT_NR);
            AusgabeZeile("Fahrt " + std::to_string(f->FRT_FID) + " Linie " + std::to_string(f->LI_NR) +
                         " Variante " + f->STR_LI_VAR + " Tagesart " + std::to_string(f->TAGESART_NR) +
                         " ab " + Sekundentext(f->FRT_START) + " an " + Sekundentext(f->Endzeit()) + ": " +
                         f->StartText() + " - " + f->ZielText() + " [" + orte + "]");
        }
    }
    return fehler ? 1 : 0;
}
