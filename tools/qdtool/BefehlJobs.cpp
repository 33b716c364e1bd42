// qdtool jobs DIR JOBLISTE [--ergebnisse DATEI]: the job processor of the school-transport statistics on
// a job list, headless: one line per result (index, start, destination, departure, arrival, travel time,
// pupils), then the statistics text of all results. With --ergebnisse the results are saved as a job-result
// file. The job list and the result file are named relative to the current folder, and shown as given.
#include <string>
#include <vector>

#include "foundation/system/Fehler.h"
#include "foundation/system/ModalSeam.h"
#include "planner/grund/PlanerUmgebung.h"
#include "school_statistics/abarbeitung/BPVJobAbarbeitung.h"
#include "school_statistics/auftraege/BPVJobErgebnisKennzahlen.h"
#include "school_statistics/auftraege/BPVJobErgebnisse.h"
#include "school_statistics/auftraege/BPVJobListe.h"
#include "settings/module/BPVSelektiveStatistikDaten.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemLaden.h"

namespace {

std::string JobZeit(int hhmm) {
    if (hhmm < 0) return "-";
    const std::string m = std::to_string(hhmm % 100);
    return std::to_string(hhmm / 100) + ":" + (m.size() < 2 ? "0" + m : m);
}

}  // namespace

int BefehlJobs(const TBefehlsArgumente& argumente) {
    std::vector<std::string> fest;
    TDateiArgument ergebnisDatei;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        if (a == "--ergebnisse" && i + 1 < argumente.size())
            ergebnisDatei = DateiArgument(argumente[++i]);
        else if (a.rfind("--", 0) == 0)
            throw EAufrufFehler("Unbekannte Option " + a + ".");
        else
            fest.push_back(a);
    }
    if (fest.size() != 2) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    // Both files before the folder is loaded (loading changes the current folder).
    const TDateiArgument jobDatei = DateiArgument(fest[1]);
    const TSystemLaden system(fest[0]);
    TBPVJobListe jobs;
    try {
        jobs.LoadFromFile(jobDatei.Pfad);
    } catch (const EConvertError& e) {
        // A value the list refuses (an impossible number of pupils) names its line; the file goes with it.
        throw EInOutError(jobDatei.Gegeben, e.Message);
    }

    const TPumpFunktion altePumpe = EreignisPumpeSetzen([] {});
    TPlanerUmgebung umgebung;
    PlanerUmgebungBinden(umgebung);
    umgebung.Geschwindigkeitsfaktor = 1.0;  // the same limits on every machine
    TBPVJobAbarbeitung abarbeitung(umgebung);
    TBPVJobErgebnisse ergebnisse;
    abarbeitung.Ausfuehren(jobs, ergebnisse);
    EreignisPumpeSetzen(altePumpe);

    AusgabeZeile("Jobliste " + jobDatei.Gegeben + ": " + std::to_string(jobs.Count()) + " Jobs");
    for (int i = 0; i < ergebnisse.Count(); ++i) {
        const TBPVJobErgebnis& e = *ergebnisse.Items(i);
        AusgabeZeile(std::to_string(e.INDEX) + ": " + e.StartName + " (" + std::to_string(e.StartKat) + "/" +
                     std::to_string(e.StartNr) + ") -> " + e.ZielName + " (" + std::to_string(e.ZielKat) + "/" +
                     std::to_string(e.ZielNr) + "): " +
                     (e.HatVerbindung() ? "ab " + JobZeit(e.ABZEIT) + " an " + JobZeit(e.ANZEIT) + ", " +
                                              std::to_string(e.Dauer()) + " min"
                                        : std::string("keine Verbindung")) +
                     ", " + std::to_string(e.VIEL) + " Schüler");
    }
    ergebnisse.Filtern(TBPVSelektiveStatistikDaten());
    TBPVJobErgebnisKennzahlen kennzahlen;
    ergebnisse.KennzahlenBerechnen(&kennzahlen);
    std::string text = kennzahlen.AlsText();
    for (std::size_t p = 0; (p = text.find('\r')) != std::string::npos;) text.erase(p, 1).insert(p, "\n");
    if (!text.empty() && text.back() == '\n') text.pop_back();
    AusgabeZeile(text);
    if (!ergebnisDatei.Pfad.empty()) {
        ergebnisse.SaveToFile(ergebnisDatei.Pfad);
        AusgabeZeile("Ergebnisse: " + ergebnisDatei.Gegeben);
    }
    return 0;
}
