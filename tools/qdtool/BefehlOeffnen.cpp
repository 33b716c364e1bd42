// qdtool open DIR LINE VTAG [--types-first] [--now "d.m.yyyy hh:mm"]: how the line-timetable window opens a
// plan of the loaded system's store. VTAG 0 asks for the plan of today (as the open dialog does); any other
// type is tried first, then the others of its order list, with the direction letter changing as the
// window changes it (--types-first: the direction on every try, the type after every third). Prints the
// keys tried, the plan that opens and the notes the window shows; exit code 1 when nothing opens.
// --now sets the clock the plan of today is taken from.
#include <cmath>
#include <string>

#include "foundation/system/ModalSeam.h"
#include "foundation/text/Zahltexte.h"
#include "foundation/zeit/Datum.h"
#include "foundation/zeit/Uhrzeit.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/LinienName.h"
#include "timetable_window/fenster/FahrplanSuche.h"
#include "tools/qdtool/KonsolenMeldungen.h"
#include "tools/qdtool/QdToolBefehle.h"
#include "tools/qdtool/SystemLaden.h"

namespace {

// "d.m.yyyy hh:mm" as a date-time value.
TDateTime JetztArgument(const std::string& text) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) throw EAufrufFehler("--now erwartet \"T.M.JJJJ HH:MM\": " + text);
    const TDateTime datum = std::floor(DatumAusText(text.substr(0, blank)));
    std::string uhr = text.substr(blank + 1);
    const std::size_t doppelpunkt = uhr.find(':');
    if (doppelpunkt == std::string::npos) throw EAufrufFehler("--now erwartet \"T.M.JJJJ HH:MM\": " + text);
    uhr.erase(doppelpunkt, 1);
    const int hhmm = UhrzeitArgument(uhr);
    if (hhmm >= 2400) throw EAufrufFehler("--now erwartet eine Uhrzeit bis 23:59: " + text);
    return datum + ZeitKodieren(hhmm / 100, hhmm % 100);
}

}  // namespace

int BefehlOeffnen(const TBefehlsArgumente& argumente) {
    std::vector<std::string> frei;
    bool typenZuerst = false;
    std::string jetztText;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        if (argumente[i] == "--types-first") {
            typenZuerst = true;
        } else if (argumente[i] == "--now") {
            if (i + 1 >= argumente.size()) throw EAufrufFehler("Wert fehlt nach --now.");
            jetztText = argumente[++i];
        } else {
            frei.push_back(argumente[i]);
        }
    }
    if (frei.size() != 3) throw EAufrufFehler("Falsche Zahl von Argumenten.");
    const std::string linie = frei[1];
    int vtag = 0;
    if (!GanzeZahlLesen(frei[2], vtag) || vtag < 0 || vtag > 9)
        throw EAufrufFehler("Ungültiger Verkehrstag (0 bis 9): " + frei[2]);
    const TDateTime jetzt = jetztText.empty() ? JetztDatumZeit() : JetztArgument(jetztText);
    const TSystemLaden system(frei[0]);

    const TPlanAnfrage anfrage =
        vtag == 0 ? DialogPlanAnfrage(linie, 0, QuoradaKalender, jetzt) : PlanAnfrage(linie, vtag);
    if (anfrage.HeuteGefragt) AusgabeZeile("Heute: Verkehrstag " + std::to_string(anfrage.Heute));
    const TPlanSuchErgebnis suche =
        PlanSuchen(anfrage.Linie, anfrage.Reihenfolge, typenZuerst, GesamtfahrplanSuchIndex());
    int n = 0;
    for (const TPlanSuchVersuch& v : suche.Versuche)
        AusgabeZeile("Versuch " + std::to_string(++n) + ": " + v.Linie + " " + std::to_string(v.VTag));
    if (!suche.Gefunden) {
        AusgabeZeile("Keinen Fahrplan der Linie " + LinieOhneRichtung(anfrage.Linie) +
                     " im Gesamtfahrplan gefunden.");
        return 1;
    }
    AusgabeZeile("Geöffnet: " + suche.Linie + " " + std::to_string(suche.VTag) +
                 (suche.DynTarifPlan ? " (dynamischer Tarifplan)" : ""));
    for (const std::string& hinweis : PlanOeffnenHinweise(anfrage, suche.Linie, suche.VTag))
        AusgabeZeile(hinweis);
    return 0;
}
