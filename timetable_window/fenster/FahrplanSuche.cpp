/*
 * Decides which stored plan to open for a requested line and traffic-day type. A TPlanAnfrage
 * holds the line, its direction and the order of types to try. PlanSuchen walks that order while
 * cycling the line's direction suffix and asks a TPlanSuchIndex whether each plan exists.
 * PlanOeffnenHinweise then compares the plan actually found with the request.
 * GesamtfahrplanSuchIndex binds the index to the global overall timetable and the special-lines
 * list.
 */
#include "timetable_window/fenster/FahrplanSuche.h"

#include <algorithm>
#include <cmath>

#include "foundation/zeit/DatumZeit.h"
#include "timetable/GlobaleObjekte.h"
#include "timetable/grund/LinienName.h"
#include "timetable/kalender/QuoradaKalender.h"
#include "timetable/linien/LinienVerkehrsmittel.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/tarif/TarifInfoBesondereLinien.h"

namespace {

// The requested type comes first, then the rest in the given order without repeating it. vtag 2
// with {1,2,3} gives {2,1,3}, and vtag 5 with {4,5,6,1,2,3} gives {5,4,6,1,2,3}.
std::vector<int> MitFehlenden(int vtag, std::initializer_list<int> rest) {
    std::vector<int> liste{vtag};
    for (int t : rest)
        if (t != vtag) liste.push_back(t);
    return liste;
}

// The type after vtag in the order list (cyclic); 1 for an empty list, the first entry for a type that is
// not in the list.
int NaechsterVTag(const std::vector<int>& reihenfolge, int vtag) {
    if (reihenfolge.empty()) return 1;
    const auto it = std::find(reihenfolge.begin(), reihenfolge.end(), vtag);
    if (it == reihenfolge.end()) return reihenfolge.front();
    const auto naechster = std::next(it);
    return naechster == reihenfolge.end() ? reihenfolge.front() : *naechster;
}

// Weekday 0 maps to type 3, weekday 6 to type 2, and every other day to type 1.
int WochentagsVTag(int wochentag) {
    if (wochentag == 0) return 3;
    if (wochentag == 6) return 2;
    return 1;
}

}  // namespace

std::vector<int> VTagReihenfolge(int vtag) {
    // Types outside 1 to 3 are followed by all six regular types, so vtag 8 gives {8,4,5,6,1,2,3}.
    if (vtag >= 1 && vtag <= 3) return MitFehlenden(vtag, {1, 2, 3});
    return MitFehlenden(vtag, {4, 5, 6, 1, 2, 3});
}

std::vector<int> DialogVTagReihenfolge(int vtag) {
    // Types 8 and 9 are tried alone in the dialog.
    if (vtag == 8 || vtag == 9) return {vtag};
    return VTagReihenfolge(vtag);
}

std::vector<int> HeuteVTagReihenfolge(int heute) {
    if (heute == 2) return {2, 1, 3};
    if (heute == 3) return {3, 1, 2};
    return {1, 2, 3};
}

// Cycles the direction suffix: "12" becomes "12H", then "12R", then "12" again. A line ending in
// any other character gets "H" appended.
std::string LinieRichtungWeiterschalten(const std::string& linie) {
    if (!linie.empty() && linie.back() == 'H') return linie.substr(0, linie.size() - 1) + "R";
    if (!linie.empty() && linie.back() == 'R') return linie.substr(0, linie.size() - 1);
    return linie + "H";
}

int HeutigerVTag(TQuoradaKalender* kalender, TDateTime jetzt, bool nachtlinie) {
    // The whole-day part is the date; the fraction left over gives the time of day.
    const TDateTime heute = std::floor(jetzt);
    int stunde = 0, minute = 0, sekunde = 0, ms = 0;
    ZeitZerlegen(jetzt - heute, stunde, minute, sekunde, ms);
    if (kalender && !kalender->Dateiname().empty()) {
        TKalenderDatensatz tage;
        if (kalender->TagLesen(heute, tage)) {
            // The calendar record's day slot depends on the hour. Night lines use slot 2 after 7
            // o'clock and slot 1 otherwise; other lines use slot 0 before 3 o'clock and slot 1
            // otherwise.
            int tag = 1;
            if (nachtlinie)
                tag = stunde > 7 ? 2 : 1;
            else
                tag = stunde < 3 ? 0 : 1;
            const int vtag = tage.GetTag(tag).VTag;
            // A calendar type of 0 falls through to the weekday rule.
            if (vtag != 0) return vtag;
        }
    }
    int wochentag = Wochentag(heute);
    // Before 3 o'clock, non-night lines count as the previous weekday: (0+6)%7 = 6.
    if (!nachtlinie && stunde < 3) wochentag = (wochentag + 6) % 7;
    return WochentagsVTag(wochentag);
}

TPlanAnfrage PlanAnfrage(const std::string& linie, int vtag) {
    TPlanAnfrage anfrage;
    anfrage.Linie = linie;
    anfrage.Richtung = LinienRichtung(linie);
    anfrage.VTagGefragt = true;
    anfrage.Reihenfolge = VTagReihenfolge(vtag);
    return anfrage;
}

TPlanAnfrage DialogPlanAnfrage(const std::string& linie, int vtag, TQuoradaKalender* kalender,
                               TDateTime jetzt) {
    TPlanAnfrage anfrage;
    // Converts ASCII lowercase letters to uppercase and leaves other characters as they are.
    for (char c : linie) anfrage.Linie.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    anfrage.Richtung = LinienRichtung(anfrage.Linie);
    // vtag 0 means today's type, with its own order of fallbacks.
    if (vtag == 0) {
        anfrage.HeuteGefragt = true;
        anfrage.Heute = HeutigerVTag(kalender, jetzt, IstNachtbusLinie(anfrage.Linie));
        anfrage.Reihenfolge = HeuteVTagReihenfolge(anfrage.Heute);
    } else {
        anfrage.VTagGefragt = true;
        anfrage.Reihenfolge = DialogVTagReihenfolge(vtag);
    }
    return anfrage;
}

std::vector<std::string> PlanOeffnenHinweise(const TPlanAnfrage& anfrage, const std::string& linie, int vtag) {
    std::vector<std::string> hinweise;
    if (!anfrage.Richtung.empty() && LinienRichtung(linie) != anfrage.Richtung)
        hinweise.push_back("Andere als die gewählte Richtung geöffnet.");
    if (anfrage.VTagGefragt && !anfrage.Reihenfolge.empty() && vtag != anfrage.Reihenfolge.front())
        hinweise.push_back("Anderen als den gewählten Verkehrstag geöffnet.");
    // Type 5 does not count as a departure from today's type.
    if (anfrage.HeuteGefragt && vtag != anfrage.Heute && vtag != 5)
        hinweise.push_back("Nicht den heutigen Verkehrstag geöffnet.");
    return hinweise;
}

TPlanSuchErgebnis PlanSuchen(const std::string& linie, const std::vector<int>& reihenfolge, bool typenZuerst,
                             const TPlanSuchIndex& index) {
    TPlanSuchErgebnis ergebnis;
    const int n = static_cast<int>(reihenfolge.size());
    std::string schluessel = linie;
    int vtag = reihenfolge.empty() ? 1 : reihenfolge.front();
    // Three tries per type, one for each direction form, and at least 3 tries when the order is
    // empty.
    const int versuche = 3 * std::max(n, 1);
    auto vorhanden = [&](const std::string& l, int t) { return index.Vorhanden && index.Vorhanden(l, t); };
    for (int versuch = 1; versuch <= versuche; ++versuch) {
        ergebnis.Versuche.push_back({schluessel, vtag});
        // On a dynamic-tariff line, type 8 counts as found when a plan of type 1, 2 or 3 exists.
        if (vtag == 8 && index.IstDynTarifLinie && index.IstDynTarifLinie(schluessel) &&
            (vorhanden(schluessel, 1) || vorhanden(schluessel, 2) || vorhanden(schluessel, 3))) {
            // Built on demand, unless the store holds a tariff plan of its own.
            ergebnis.DynTarifPlan = !vorhanden(schluessel, 8);
            ergebnis.Gefunden = true;
        } else if (vorhanden(schluessel, vtag)) {
            ergebnis.Gefunden = true;
        }
        if (ergebnis.Gefunden) {
            ergebnis.Linie = schluessel;
            ergebnis.VTag = vtag;
            return ergebnis;
        }
        // With typenZuerst the direction changes on every try and the type on every third, giving
        // (L,a),(LH,a),(LR,a),(L,b). Otherwise the type changes on every try and the direction
        // after each full round of n types, giving (L,a),(L,b),(L,c),(LH,a) for n = 3.
        if (typenZuerst) {
            schluessel = LinieRichtungWeiterschalten(schluessel);
            if (versuch % 3 == 0) vtag = NaechsterVTag(reihenfolge, vtag);
        } else {
            vtag = NaechsterVTag(reihenfolge, vtag);
            if (n > 0 && versuch % n == 0) schluessel = LinieRichtungWeiterschalten(schluessel);
        }
    }
    // When nothing is found, Gefunden stays false and Versuche lists every attempt made.
    return ergebnis;
}

TPlanSuchIndex GesamtfahrplanSuchIndex() {
    TPlanSuchIndex index;
    // The lambdas read the globals when called, so a list that is absent at that moment simply
    // reports no plan.
    index.Vorhanden = [](const std::string& l, int t) {
        return Gesamtfahrplan && Gesamtfahrplan->Index.IndexOf(l, t) >= 0;
    };
    index.IstDynTarifLinie = [](const std::string& l) {
        return BesondereLinien && BesondereLinien->IstDynTarifLinie(l);
    };
    return index;
}
