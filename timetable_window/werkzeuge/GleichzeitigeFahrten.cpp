/*
 * Counts, for each time interval of one day, how many trips are running. Zaehlen builds the
 * intervals from the settings and loads the day's traffic-day types from the calendar. It then
 * passes each fitting plan of the timetable system, with the plan locked, to PlanZaehlen.
 * PlanZaehlen adds one to each interval that a trip's driving minutes touch. AlsCSV writes the
 * intervals with their counts as rows of time text.
 */
#include "timetable_window/werkzeuge/GleichzeitigeFahrten.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "foundation/tabellen/CsvDokument.h"
#include "foundation/text/TextHelfer.h"
#include "foundation/zeit/Uhrzeit.h"
#include "planner/anfrage/Fahrttag.h"
#include "planner/grund/PlanerUmgebung.h"
#include "planner/verkettung/Betriebstage.h"
#include "settings/module/GleichzeitigeFahrtenEinstellungen.h"
#include "timetable/grund/VerkehrsmittelCodes.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"

std::string GleichzeitigeFahrtenZeitText(std::int32_t hhmm) {
    while (hhmm >= 2400) hhmm -= 2400;
    return ZweiStellig(hhmm / 100) + ":" + ZweiStellig(hhmm % 100) + ":00";
}

// Intervals step from VonZeit while their start is before BisZeit. For example, 06:00 to 07:00 at
// 15 minutes gives 06:00–06:14, 06:15–06:29, 06:30–06:44 and 06:45–06:59. A length of zero or
// less, or BisZeit not after VonZeit, leaves the list empty.
void TGleichzeitigeFahrten::IntervalleBilden(const TGleichzeitigeFahrtenEinstellungen& einstellungen) {
    Clear();
    const int laenge = einstellungen.Intervall;
    if (laenge <= 0) return;
    const int bis = HHMMZuMinuten(einstellungen.BisZeit);
    for (int t = HHMMZuMinuten(einstellungen.VonZeit); t < bis; t += laenge) {
        auto intervall = std::make_unique<TGleichzeitigeFahrt>();
        intervall->VonZeit = MinutenZuHHMM(t);
        // When the length does not divide the range, the last interval runs past BisZeit; for
        // example, 06:00 to 06:50 at 20 minutes ends with 06:40–06:59.
        intervall->BisZeit = MinutenZuHHMM(t + laenge - 1);
        Add(std::move(intervall));
    }
}

int TGleichzeitigeFahrten::IntervallSuchen(std::int32_t hhmm) const {
    for (int i = 0; i < Count(); ++i) {
        const TGleichzeitigeFahrt* f = GetItem(i);
        // Returns the first interval containing the time; -1 means the time is outside every
        // interval.
        if (f->VonZeit <= hhmm && hhmm <= f->BisZeit) return i;
    }
    return -1;
}

std::int32_t TGleichzeitigeFahrten::HoechsteAnzahl() const {
    std::int32_t hoechste = 0;
    for (int i = 0; i < Count(); ++i) hoechste = std::max(hoechste, GetItem(i)->Anzahl);
    return hoechste;
}

void TGleichzeitigeFahrten::PlanZaehlen(const TPlanerUmgebung& umgebung, const TLinienPlan& plan,
                                        TFahrttag& tag) {
    std::vector<bool> gezaehlt(static_cast<std::size_t>(Count()));
    THStZeilen folge;
    for (int fahrt = 1; fahrt <= plan.GetFahrtenAnzahl(); ++fahrt) {
        if (!plan.IstFahrtAktiv(fahrt)) continue;
        // The marks are reset for each trip, so a trip adds at most one to an interval even when
        // several of its segments fall inside it.
        std::fill(gezaehlt.begin(), gezaehlt.end(), false);
        const int n = plan.FahrtHStFolge(fahrt, false, folge);
        for (int k = 0; k + 1 < n; ++k) {
            const int zeile = folge.Zeilen[static_cast<std::size_t>(k)];
            const int naechste = folge.Zeilen[static_cast<std::size_t>(k + 1)];
            // Two rows at the same stop point form no segment, so the dwell time between them is
            // not counted.
            if (plan.IstGleicherHaltepunkt(zeile, naechste)) continue;
            const int ab = FahrtZeitMin(plan, fahrt, zeile);
            const int an = FahrtZeitMin(plan, fahrt, naechste);
            if (ab < 0 || an < 0 || an <= ab) continue;
            if (!FahrtVerkehrtAmFahrttag(umgebung, plan, tag, fahrt, naechste, zeile)) continue;
            // The arrival minute itself is left out; for example, leaving at 6:10 and arriving at
            // 6:13 counts minutes 6:10, 6:11 and 6:12.
            for (int m = ab; m < an; ++m) {
                const int i = IntervallSuchen(MinutenZuHHMM(m));
                if (i < 0 || gezaehlt[static_cast<std::size_t>(i)]) continue;
                gezaehlt[static_cast<std::size_t>(i)] = true;
                ++GetItem(i)->Anzahl;
            }
        }
    }
}

void TGleichzeitigeFahrten::Zaehlen(const TPlanerUmgebung& umgebung,
                                    const TGleichzeitigeFahrtenEinstellungen& einstellungen,
                                    const TGleichzeitigeFahrtenAnzeige& anzeige) {
    // Rebuilding the intervals resets every count, so repeated calls do not add up.
    IntervalleBilden(einstellungen);
    TFahrttag tag;
    tag.Datum = einstellungen.VDatum;
    tag.AusKalenderLaden(umgebung);
    VTag = tag.VTag;
    VTagNacht = tag.VTagFolgenacht;
    Datum = tag.Datum;
    FolgeDatum = tag.FolgeDatum;

    // The guard closes the short message on every way out, including the early return when no
    // timetable is loaded.
    struct TMeldungSchliessen {
        const TGleichzeitigeFahrtenAnzeige& Anzeige;
        ~TMeldungSchliessen() {
            if (Anzeige.KurzMeldungSchliessen) Anzeige.KurzMeldungSchliessen();
        }
    } schliessen{anzeige};
    if (anzeige.KurzMeldungZeigen) anzeige.KurzMeldungZeigen("Fahrpläne werden durchsucht ... ");

    TGesamtfahrplan* store = umgebung.Gesamtfahrplan;
    // Without a timetable system the intervals stay at zero.
    if (!store) return;
    // A key the index holds twice names one plan: it is counted once.
    std::set<std::pair<std::string, std::int32_t>> gesehen;
    for (int i = 0; i < store->Index.Count(); ++i) {
        const TGesamtfahrplanIndexEintrag eintrag = store->Index.GetEintrag(i);
        if (eintrag.VTag != VTag && eintrag.VTag != VTagNacht) continue;
        if (!gesehen.insert({eintrag.Linie, eintrag.VTag}).second) continue;
        const std::shared_ptr<TLinienPlan> plan = store->LinienPlanHolen(eintrag.Linie, eintrag.VTag);
        if (!plan) continue;
        // Day plans must be valid and belong to the day's type. Plans of the following night's
        // type are counted only when they are night buses.
        const bool tagesplan = plan->Geltungszeit != "XXX" && plan->VTag == VTag;
        const bool nachtplan = plan->VMittel == vmNachtBus && plan->VTag == VTagNacht;
        if (!tagesplan && !nachtplan) continue;
        // The guard releases the plan even if counting throws; it is built only after
        // LinienPlanSperren has succeeded.
        struct TSperre {
            TGesamtfahrplan& Store;
            const TLinienPlan* Plan;
            ~TSperre() { Store.LinienPlanFreigeben(Plan); }
        };
        store->LinienPlanSperren(plan.get());
        TSperre sperre{*store, plan.get()};
        if (anzeige.KurzMeldungZeigen) anzeige.KurzMeldungZeigen("Linie: " + plan->Linie);
        PlanZaehlen(umgebung, *plan, tag);
        if (anzeige.NachrichtenVerarbeiten) anzeige.NachrichtenVerarbeiten();
    }
}

std::unique_ptr<TCSVDocument> TGleichzeitigeFahrten::AlsCSV() const {
    auto csv = std::make_unique<TCSVDocument>();
    // Each interval gives a row such as "06:00:00;06:14:00;3" under the header "VON;BIS;ANZ".
    csv->AddRow("VON;BIS;ANZ");
    for (int i = 0; i < Count(); ++i) {
        const TGleichzeitigeFahrt* f = GetItem(i);
        csv->AddRow(GleichzeitigeFahrtenZeitText(f->VonZeit) + ";" +
                    GleichzeitigeFahrtenZeitText(f->BisZeit) + ";" + std::to_string(f->Anzahl));
    }
    return csv;
}

void TGleichzeitigeFahrten::AlsCSVSpeichern(const std::string& dateiname) const {
    AlsCSV()->SaveToFile(dateiname);
}
