// qdtool simultaneous DIR d.m.yyyy [--interval N] [--from HHMM] [--to HHMM]: the count of trips under way
// at once in each interval of the day (timetable_window/werkzeuge/GleichzeitigeFahrten.h), printed as the lines of
// the CSV file "VON;BIS;ANZ" that the timetable window writes.
#include <cmath>

#include "foundation/tabellen/CsvDokument.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/DatumZeit.h"
#include "planner/grund/PlanerUmgebung.h"
#include "settings/module/GleichzeitigeFahrtenEinstellungen.h"
#include "shell/start/PlanerUmgebungBinden.h"
#include "timetable_window/werkzeuge/GleichzeitigeFahrten.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemLaden.h"

// argumente[0] is DIR and argumente[1] the date; everything after comes in switch/value pairs.
int BefehlGleichzeitig(const TBefehlsArgumente& argumente) {
    if (argumente.size() < 2) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    TGleichzeitigeFahrtenEinstellungen einstellungen;
    // floor drops any time-of-day fraction, so only the day is kept.
    einstellungen.VDatum = std::floor(DatumAusText(argumente[1]));
    for (std::size_t i = 2; i < argumente.size(); ++i) {
        const std::string& schalter = argumente[i];
        // A switch without a value is refused before its name is checked, so even an unknown
        // switch in last place reports a missing value.
        if (i + 1 >= argumente.size()) throw EAufrufFehler("Wert fehlt nach " + schalter + ".");
        const std::string& wert = argumente[++i];
        if (schalter == "--interval") {
            int n = 0;
            try {
                // std::stoi reads a leading number and ignores the rest, so "15x" gives 15; text
                // with no number or out of int range throws, which becomes a call error.
                n = std::stoi(wert);
            } catch (const std::exception&) {
                throw EAufrufFehler("Ungültiges Intervall: " + wert);
            }
            // Zero and negative intervals are refused.
            if (n <= 0) throw EAufrufFehler("Das Intervall muss größer als Null sein.");
            einstellungen.Intervall = n;
        } else if (schalter == "--from") {
            einstellungen.VonZeit = UhrzeitArgument(wert);
        } else if (schalter == "--to") {
            einstellungen.BisZeit = UhrzeitArgument(wert);
        } else {
            throw EAufrufFehler("Unbekannte Option: " + schalter);
        }
    }
    // The system is loaded only after every argument has been checked, so bad input fails without
    // a load.
    TSystemLaden system(argumente[0]);
    TPlanerUmgebung umgebung;
    PlanerUmgebungBinden(umgebung);
    TGleichzeitigeFahrten fahrten;
    fahrten.Zaehlen(umgebung, einstellungen);
    const auto csv = fahrten.AlsCSV();
    for (int i = 0; i < csv->Count(); ++i) {
        const TMyStringList& zeile = *csv->Rows(i);
        std::string text;
        // Cells are joined with ";" and nothing is quoted: a row with cells a, b, c prints as
        // "a;b;c".
        for (int k = 0; k < zeile.Count(); ++k) text += (k > 0 ? ";" : "") + zeile[k];
        AusgabeZeile(text);
    }
    return 0;
}
