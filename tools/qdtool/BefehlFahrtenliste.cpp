// qdtool fahrtenliste DIR [--abschnitte ORDNER] [--zeitschichten] [--ohne-anruf]: the survey trip list of
// the whole timetable as "Fahrten.csv" holds it (header, one line per trip) on stdout; the builder's log
// on stderr. --abschnitte takes the trip sections of "Fahrtabschnitte.csv" in that folder.
#include <sstream>
#include <string>

#include "survey/ausfahrplan/QLMFahrtenlisteErstellen.h"
#include "survey/ausfahrplan/QLMProtokoll.h"
#include "survey/fahrten/QLMFahrtenliste.h"
#include "timetable/GlobaleObjekte.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemLaden.h"

namespace {

class TKonsolenProtokoll : public TQLMProtokoll {
public:
    void Meldung(TQLMMeldungsArt, const std::string& text) override { FehlerZeile(text); }
};

}  // namespace

int BefehlFahrtenliste(const TBefehlsArgumente& argumente) {
    std::string ordner;
    TQLMFahrtenlisteOptionen optionen;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        if (a == "--abschnitte") {
            if (i + 1 >= argumente.size()) throw EAufrufFehler("Nach --abschnitte fehlt der Ordner.");
            optionen.AbschnitteLinZwH = true;
            optionen.FahrtenlisteDir = argumente[++i];
        } else if (a == "--zeitschichten") {
            optionen.NurZeitschichtFahrten = true;
        } else if (a == "--ohne-anruf") {
            optionen.OhneAnrufFahrten = true;
        } else if (a.rfind("--", 0) == 0) {
            throw EAufrufFehler("Unbekannte Option " + a + ".");
        } else if (ordner.empty()) {
            ordner = a;
        } else {
            throw EAufrufFehler("Falsche Zahl von Argumenten.");
        }
    }
    if (ordner.empty()) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    TSystemLaden system(ordner);
    TQLMFahrtenliste liste;
    TKonsolenProtokoll protokoll;
    QLMFahrtenlisteErstellen(*Gesamtfahrplan, &liste, protokoll, optionen);
    std::stringstream text;
    liste.SaveToStream(&text);
    for (std::string zeile; std::getline(text, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        AusgabeZeile(zeile);
    }
    return 0;
}
