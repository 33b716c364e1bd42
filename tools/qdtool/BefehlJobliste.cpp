// qdtool jobliste DIR [--datum T.M.JJJJ] [--ziel DATEI]: the job-list build of the school-transport
// statistics on the school and pupil lists of the settings (below DIR), headless: every line of the message
// log with its kind, then one line per job: its query, the pupils it stands for and its SCHIDX (-1 for a
// pupil of the list, 0 for a job of merged pupils). With --ziel the job list is saved there (named relative
// to the current folder); without it the save dialog is cancelled. Log lines read "[Erfolg] ...",
// "[Warnung] ..." and so on.
#include <cmath>
#include <string>
#include <vector>

#include "foundation/system/ModalSeam.h"
#include "foundation/text/FarbProtokoll.h"
#include "foundation/zeit/Datum.h"
#include "school_statistics/aufbau/BPVJobListeErstellenDaten.h"
#include "school_statistics/aufbau/BPVJobListeErstellung.h"
#include "school_statistics/auftraege/BPVJobListe.h"
#include "school_statistics/einstellungen/BPVDateiWahl.h"
#include "settings/ablage/GlobaleEinstellungen.h"
#include "settings/module/BPVEinstellungen.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemLaden.h"

namespace {

const char* ArtName(TProtokollArt art) {
    switch (art) {
        case TProtokollArt::Information: return "Information";
        case TProtokollArt::Erfolg: return "Erfolg";
        case TProtokollArt::Hinweis: return "Hinweis";
        case TProtokollArt::Warnung: return "Warnung";
        default: return "Fehler";
    }
}

}  // namespace

int BefehlJobliste(const TBefehlsArgumente& argumente) {
    std::vector<std::string> fest;
    std::string ziel;
    TDateTime datum = 0;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        if (a == "--ziel" && i + 1 < argumente.size())
            ziel = DateiArgument(argumente[++i]).Pfad;
        else if (a == "--datum" && i + 1 < argumente.size())
            datum = std::floor(DatumAusText(argumente[++i]));
        else if (a.rfind("--", 0) == 0)
            throw EAufrufFehler("Unbekannte Option " + a + ".");
        else
            fest.push_back(a);
    }
    if (fest.size() != 1) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    const TSystemLaden system(fest[0]);
    TBPVJobListeErstellenDaten daten;
    daten.SchulenFilename = BPVDateiPfad(BPVEinstellungen->SchulenFilename);
    daten.SchulerFilename = BPVDateiPfad(BPVEinstellungen->SchulerFilename);
    daten.Fahrttag = datum;
    TFarbProtokoll protokoll;
    protokoll.BeiZeile = [](const TProtokollZeile& z) { AusgabeZeile("[" + std::string(ArtName(z.Art)) + "] " + z.Text); };
    const TPumpFunktion altePumpe = EreignisPumpeSetzen([] {});
    // The save dialog answers with the target; every other box goes to the console.
    TModalHandler konsole = ModalHandlerSetzen(nullptr);
    ModalHandlerSetzen([&](TModalAnfrage& anfrage) {
        if (anfrage.Art != TModalArt::DateiSpeichern) return konsole ? konsole(anfrage) : static_cast<int>(mrCancel);
        if (ziel.empty()) return static_cast<int>(mrCancel);
        anfrage.DateiName = ziel;
        return static_cast<int>(mrOk);
    });
    TBPVJobListeErstellung erstellung(daten, protokoll);
    erstellung.Einstellungen = nullptr;  // the tool keeps the settings as they are
    erstellung.JoblisteErstellen();
    ModalHandlerSetzen(konsole);
    EreignisPumpeSetzen(altePumpe);
    if (!erstellung.GespeicherteJobliste.empty()) {
        TBPVJobListe jobs;
        jobs.LoadFromFile(erstellung.GespeicherteJobliste);
        for (int i = 0; i < jobs.Count(); ++i) {
            const TBPVJob& j = *jobs.Items(i);
            AusgabeZeile("Job " + std::to_string(i + 1) + ": " + j.StartName + " (" +
                         std::to_string(j.StartKat) + "/" + std::to_string(j.StartNr) + ") -> " + j.ZielName +
                         " (" + std::to_string(j.ZielKat) + "/" + std::to_string(j.ZielNr) + ") " +
                         (j.ZeitArt == 1 ? "an " : "ab ") + std::to_string(j.SZZeit1) + ", " +
                         std::to_string(j.VIEL) + " Schüler, SCHIDX " + std::to_string(j.SCHIDX));
        }
    }
    return erstellung.GespeicherteJobliste.empty() ? 1 : 0;
}
