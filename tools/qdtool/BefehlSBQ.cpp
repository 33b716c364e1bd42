// qdtool sbq --kmz|--yvt DATEI... --koeffizienten DATEI [--tex DATEI]: the quotient of filled survey
// sheets with the coefficient file: the three results, one a line; with --tex the report saved there. Files
// without counts (or counts that give no passengers) end with the reason and exit code 1, no report saved.
#include <string>
#include <vector>

#include "foundation/text/Zahltexte.h"
#include "survey/sbq/QLMAuswertungsfahrten.h"
#include "survey/sbq/SBQKoeffizienten.h"
#include "survey/sbq/SBQNichtBerechenbar.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"

int BefehlSBQ(const TBefehlsArgumente& argumente) {
    int variante = 0;  // 1 KMZ, 2 YVT
    std::string tex, koeffizienten;
    std::vector<std::string> dateien;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        if (a == "--kmz" || a == "--yvt") {
            if (variante) throw EAufrufFehler("Nur eine Variante (--kmz oder --yvt) angeben.");
            variante = a == "--kmz" ? 1 : 2;
        } else if (a == "--tex" || a == "--koeffizienten") {
            if (i + 1 >= argumente.size()) throw EAufrufFehler("Nach " + a + " fehlt der Dateiname.");
            (a == "--tex" ? tex : koeffizienten) = argumente[++i];
        } else if (a.rfind("--", 0) == 0) {
            throw EAufrufFehler("Unbekannte Option " + a + ".");
        } else {
            dateien.push_back(a);
        }
    }
    if (!variante) throw EAufrufFehler("Die Variante (--kmz oder --yvt) fehlt.");
    if (dateien.empty()) throw EAufrufFehler("Keine Erhebungsdatei angegeben.");
    if (koeffizienten.empty()) throw EAufrufFehler("Die Koeffizientendatei (--koeffizienten) fehlt.");
    const TSBQKoeffizienten k = SBQKoeffizientenLaden(koeffizienten);
    TQLMAuswertungsfahrten_OX_VT liste;
    for (const std::string& d : dateien) liste.AppendFromFile(d);
    const TSBQBerichtKopf kopf = SBQBerichtKopfDerAusgabe();
    TSBQErgebnis e;
    try {
        e = variante == 1 ? liste.SBQBerichtKMZ(k, kopf) : liste.SBQBerichtYVT(k, kopf);
    } catch (const ESBQNichtBerechenbar& fehler) {
        // No report is written and no result printed: the message names the files read.
        throw EQdException(SBQNichtBerechenbarMeldung(fehler.Grund, dateien));
    }
    if (!tex.empty()) SBQBerichtSpeichern(liste.Bericht, tex);
    AusgabeZeile("SBQ = " + ZahlAllgemeinText(e.SBQ));
    AusgabeZeile("V(SBQ) = " + ZahlAllgemeinText(e.VSBQ));
    AusgabeZeile("SBQ_95 = " + ZahlAllgemeinText(e.SBQ95));
    return 0;
}
