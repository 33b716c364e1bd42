/*
 * Reads a two-column configuration into stop and line lists, then collects a platform entry for
 * each arrival or departure of every active trip of those lines at those stops.
 * GleiseKonfigurationLesen returns an error text or an empty string. The caller should stop on any
 * non-empty text before calling GleisAngabenSammeln. With empty lists, GleisAngabenSammeln finds
 * no plans or stops and adds nothing. The collector walks the whole timetable index under one read
 * lock and sorts the entries once at the end.
 */
#include "timetable_window/werkzeuge/GleiseDateiErstellen.h"

#include <algorithm>
#include <memory>

#include "foundation/listen/MyStringList.h"
#include "foundation/system/ModalSeam.h"
#include "foundation/tabellen/CsvDokument.h"
#include "timetable/haltestellen/GleisAngaben.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

namespace {

// Keeps first-seen order; a value already present is ignored, found by linear search.
void EinmalAnhaengen(std::vector<std::string>& liste, const std::string& wert) {
    if (std::find(liste.begin(), liste.end(), wert) == liste.end()) liste.push_back(wert);
}

bool Enthaelt(const std::vector<std::string>& liste, const std::string& wert) {
    return std::find(liste.begin(), liste.end(), wert) != liste.end();
}

// Fills the entry's times (-1 = none; "from" and "to" alike) and weekdays.
void GleisAngabeAnhaengen(TGleisAngaben& angaben, const TLinienPlan& plan, std::int32_t hst, int an, int ab) {
    auto angabe = std::make_unique<TGleisAngabe>();
    angabe->Linie = plan.Linie;
    angabe->HSt = hst;
    angabe->AnVon = angabe->AnBis = an;
    angabe->AbVon = angabe->AbBis = ab;
    // Traffic-day type 1 gives weekdays 1 to 5, type 2 gives day 6, and any other type gives day
    // 7. Only types 1 to 3 reach this point from GleisAngabenSammeln.
    if (plan.VTag == 1)
        for (int tag = 1; tag <= 5; ++tag) angabe->Wochentage.Add(tag);
    else
        angabe->Wochentage.Add(plan.VTag == 2 ? 6 : 7);
    angaben.Add(std::move(angabe));
}

}  // namespace

// The rows of the message are separated by "\r".
std::string GleiseKonfigurationOhneDaten() {
    return "Die Konfigurationsdatei enthält keine geeigneten Daten.\r\rBeispiele:\r\rH;Altona\rH;Varnholm "
           "Hbf\r"
           "L;R10H\rL;R70R";
}

std::string GleiseKonfigurationLesen(TCSVDocument& dokument, TGleiseKonfiguration& konfiguration) {
    // The configuration is reset first, so every error return leaves both lists empty.
    konfiguration = {};
    bool zweiFelder = false;
    // At least one row must have two fields, checked before padding. A file of single-field rows
    // therefore counts as having no data, and null rows are skipped.
    for (const TMyStringList* zeile : dokument)
        if (zeile && zeile->Count() >= 2) zweiFelder = true;
    if (dokument.Count() == 0 || !zweiFelder) return GleiseKonfigurationOhneDaten();
    // Padding gives every row the header's width, so the typ and wert indexes below stay inside
    // each row.
    dokument.EqualizeColumns();
    const TMyStringList& kopf = *dokument.Rows(0);
    // The columns are found by their header names, so TYP and WERT may stand in either order,
    // among other columns.
    const int typ = kopf.IndexOf("TYP");
    const int wert = kopf.IndexOf("WERT");
    if (typ < 0 || wert < 0)
        return "Die Feldbezeichner in der Konfigurationsdatei sind nicht korrekt oder vollständig.\r\r"
               "Die erste Zeile muss lauten:\r\rTYP;WERT";
    for (int i = 1; i < dokument.Count(); ++i) {
        const TMyStringList& zeile = *dokument.Rows(i);
        const std::string& w = zeile[wert];
        // Rows with an empty value are skipped. Types other than exactly "H" or "L" are ignored.
        if (w.empty()) continue;
        if (zeile[typ] == "H")
            EinmalAnhaengen(konfiguration.Haltestellen, w);
        else if (zeile[typ] == "L")
            EinmalAnhaengen(konfiguration.Linien, w);
    }
    // Stops are checked before lines, so a file with neither reports the missing stops.
    if (konfiguration.Haltestellen.empty())
        return "In der Konfigurationsdatei sind keine Haltestellen eingetragen.\r\rBeispiele:\r\rH;Altona\r"
               "H;Varnholm Hbf";
    if (konfiguration.Linien.empty())
        return "In der Konfigurationsdatei sind keine Linien eingetragen.\r\rBeispiele:\r\rL;R10H\rL;R70R";
    return {};
}

void GleisAngabenSammeln(TGesamtfahrplan& gesamtfahrplan, const THaltestellen& haltestellen,
                         const TGleiseKonfiguration& konfiguration, TGleisAngaben& angaben,
                         const TPlanAnzeige& anzeige) {
    // The read lock is held for the whole walk, and plans are fetched only through it.
    TGesamtfahrplanLeseKlammer klammer(gesamtfahrplan);
    for (int e = 0; e < gesamtfahrplan.Index.Count(); ++e) {
        const TGesamtfahrplanIndexEintrag eintrag = gesamtfahrplan.Index.GetEintrag(e);
        // Index entries are filtered by type and line before any plan is fetched.
        if (eintrag.VTag < 1 || eintrag.VTag > 3 || !Enthaelt(konfiguration.Linien, eintrag.Linie)) continue;
        const TLinienPlan* plan = klammer.Holen(eintrag.Linie, eintrag.VTag);
        if (!plan) continue;
        if (anzeige) anzeige(plan->Linie + " " + std::to_string(plan->VTag));
        // Events are processed once per plan, not once per trip.
        EreignissePumpen();
        THStZeilen folge;
        for (int f = 1; f <= plan->GetFahrtenAnzahl(); ++f) {
            if (!plan->IstFahrtAktiv(f)) continue;
            // FahrtHStFolge yields n rows of the trip's stop sequence. zeile maps the 1-based
            // position k into folge.Zeilen, and hst gives that row's assigned stop.
            const int n = plan->FahrtHStFolge(f, true, folge);
            const auto zeile = [&folge](int k) { return folge.Zeilen[static_cast<std::size_t>(k - 1)]; };
            const auto hst = [plan](int z) {
                return std::int32_t(plan->ZugeordneteHStNummer[static_cast<std::size_t>(z)]);
            };
            for (int k = 1; k <= n; ++k) {
                const std::int32_t nummer = hst(zeile(k));
                if (!Enthaelt(konfiguration.Haltestellen, haltestellen.GetKurzname(plan->VMittel, nummer)))
                    continue;
                // The first row gives a departure-only entry and the last row an arrival-only
                // entry. A row followed by the same stop is an arrival/departure pair and gives
                // one entry with both times. The pair's second row is skipped because its
                // predecessor is the same stop. A single row gives one time as both arrival and
                // departure. Example: rows A, B, B, C give A (-1, dep), B (arr, dep), nothing for
                // the second B, and C (arr, -1).
                if (k == 1) {
                    GleisAngabeAnhaengen(angaben, *plan, nummer, -1, plan->GetZeit(f, zeile(k)));
                } else if (k == n) {
                    GleisAngabeAnhaengen(angaben, *plan, nummer, plan->GetZeit(f, zeile(k)), -1);
                } else if (hst(zeile(k + 1)) == nummer) {
                    GleisAngabeAnhaengen(angaben, *plan, nummer, plan->GetZeit(f, zeile(k)),
                                         plan->GetZeit(f, zeile(k + 1)));
                } else if (hst(zeile(k - 1)) != nummer) {
                    const int zeit = plan->GetZeit(f, zeile(k));
                    GleisAngabeAnhaengen(angaben, *plan, nummer, zeit, zeit);
                }
            }
        }
    }
    // Sorting happens after all plans, so the entry order does not depend on the index order.
    angaben.Sort(GleisAngabenVergleich);
}
