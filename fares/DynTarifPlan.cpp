/*
 * Turns the active trips of a line's stored plans into a new line plan whose columns carry tariff
 * data instead of times. Each trip's stop numbers are cut into runs of stops that have a tariff
 * point, collected without duplicates, pruned of runs contained in other runs and ordered longest
 * first. Each run then becomes a list of copied tariff points, gets supplement points and
 * connecting points inserted, and is written as one block of columns. All blocks share the plan's
 * stop rows: a block reuses a free row of the same stop or inserts a new one. DynTarifPlanAnleger
 * is what the store calls once DynTarifPlanAnlegerAnmelden has registered it.
 */
#include "fares/DynTarifPlan.h"

#include <algorithm>
#include <vector>

#include "fares/TarifPunkte.h"
#include "foundation/system/Fehler.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/TarifPunkt.h"
#include "timetable/plaene/Gesamtfahrplan.h"
#include "timetable/plaene/LinienPlan.h"
#include "timetable/tarif/TarifInfoBesondereLinien.h"
#include "timetable/tarif/TarifInfoTarifzonenErganzungen.h"

namespace {

using TLauf = std::vector<std::int32_t>;

// Null when there is no stop list, no stop with that number, or the stop has no tariff point;
// callers take a non-null result to mean that the stop has tariff data.
const TTarifPunkt* TarifpunktVon(const THaltestellen* haltestellen, std::int32_t nummer) {
    if (!haltestellen) return nullptr;
    const THaltestelle* hst = haltestellen->GetHaltestelle(nummer);
    return hst ? hst->Tarifpunkt.get() : nullptr;
}

// Closes a run: kept when it has two stops or more and is not collected yet.
void LaufAbschliessen(TLauf& lauf, std::vector<TLauf>& laeufe) {
    if (lauf.size() >= 2 && std::find(laeufe.begin(), laeufe.end(), lauf) == laeufe.end())
        laeufe.push_back(lauf);
    // Cleared even when the run was not kept, so the next stop with tariff data starts a fresh
    // run.
    lauf.clear();
}

// The runs of consecutive stops with tariff data of one trip's served stops.
void LaeufeSammeln(const THStZeilen& nummern, const THaltestellen* haltestellen, std::vector<TLauf>& laeufe) {
    // The first pass finds the first and last stop with tariff data; stops outside that span never
    // enter a run.
    int erster = -1;
    int letzter = -1;
    for (int i = 0; i < nummern.Anzahl; ++i)
        if (TarifpunktVon(haltestellen, nummern.Zeilen[static_cast<std::size_t>(i)])) {
            if (erster < 0) erster = i;
            letzter = i;
        }
    // No stop with tariff data, or only one, means nothing is collected.
    if (erster < 0 || erster >= letzter) return;
    TLauf lauf;
    // A stop without tariff data ends the current run. Example: a, b, x, c, d, with x lacking
    // data, gives the runs [a,b] and [c,d]; a single stop between two gaps is dropped for having
    // one stop.
    for (int i = erster; i <= letzter; ++i) {
        const std::int32_t nummer = nummern.Zeilen[static_cast<std::size_t>(i)];
        if (TarifpunktVon(haltestellen, nummer))
            lauf.push_back(nummer);
        else
            LaufAbschliessen(lauf, laeufe);
    }
    LaufAbschliessen(lauf, laeufe);
}

// True when teil appears in ganz as a contiguous sequence in the same order; equal runs count as
// parts of each other.
bool IstTeilVon(const TLauf& teil, const TLauf& ganz) {
    return teil.size() <= ganz.size() &&
           std::search(ganz.begin(), ganz.end(), teil.begin(), teil.end()) != ganz.end();
}

// Drops every run that is a contiguous part of another run; longest first, otherwise in collection order.
std::vector<TLauf> LaeufeOrdnen(const std::vector<TLauf>& laeufe) {
    std::vector<TLauf> ergebnis;
    for (std::size_t i = 0; i < laeufe.size(); ++i) {
        bool enthalten = false;
        // Relies on laeufe holding no duplicates (LaufAbschliessen), since two equal runs would
        // each count as part of the other and both would be dropped.
        for (std::size_t k = 0; k < laeufe.size() && !enthalten; ++k)
            enthalten = k != i && IstTeilVon(laeufe[i], laeufe[k]);
        if (!enthalten) ergebnis.push_back(laeufe[i]);
    }
    // The stable sort keeps collection order among runs of equal length. Example: lengths 3, 5, 3
    // give 5, 3, 3, with the two runs of 3 in the order they were collected.
    std::stable_sort(ergebnis.begin(), ergebnis.end(),
                     [](const TLauf& a, const TLauf& b) { return a.size() > b.size(); });
    return ergebnis;
}

// The new point is a separate object, so an inserted point can be renumbered without changing the
// stop's own tariff point.
std::unique_ptr<TTarifPunkt> Kopie(const TTarifPunkt& punkt) {
    auto kopie = std::make_unique<TTarifPunkt>();
    kopie->Assign(punkt);
    return kopie;
}

const char* const KeineZahlgrenze =
    "Es ist keine Haltestelle als Tarif-/Zahlgrenze definiert (Wert Z in Feld FLAGS in Haltestellenliste "
    "fehlt).";

// The supplement points of the line between each pair of neighbouring points, numbered with the fare-stage
// stop, inserted after the first point of the pair.
void ErgaenzungenEinfuegen(TTarifPunkte& punkte, const std::string& linie,
                           const TTarifzonenErganzungen& erganzungen) {
    int i = 0;
    while (i + 1 < punkte.Count()) {
        const TTarifPunkt& erster = *punkte.Items(i);
        const TTarifPunkt& zweiter = *punkte.Items(i + 1);
        // position follows the last inserted point, so several supplements of one pair are placed
        // one after another in lookup order.
        int position = i;
        for (const std::int32_t zoneA : erster.Tarifzonen.Werte) {
            // Zone slots holding -1 are skipped on both sides.
            if (zoneA == -1) continue;
            for (const std::int32_t zoneB : zweiter.Tarifzonen.Werte) {
                if (zoneB == -1) continue;
                const TTarifzonenErganzung* erganzung = erganzungen.FindErganzung(linie, zoneA, zoneB);
                if (!erganzung) continue;
                for (int k = 0; k < erganzung->AnzahlTarifpunkte(); ++k) {
                    auto punkt = Kopie(*erganzung->Tarifpunkt(k));
                    punkt->Nummer = ErsteZahlgrenzeHSt;
                    punkt->AnzeigeNummer = ErsteZahlgrenzeHSt;
                    punkte.Insert(++position, std::move(punkt));
                }
            }
        }
        // Example: for the pair at 0 and 1 with two supplement points, the points go to 1 and 2,
        // position ends at 2 and i becomes 3. Inserted points are therefore never paired with each
        // other.
        i = position + 1;  // the second point of the pair
    }
}

// Between neighbouring points whose tariff data differ, the point that connects them.
void GrenzpunkteEinfuegen(TTarifPunkte& punkte) {
    int i = 1;
    while (i < punkte.Count()) {
        const TTarifPunkt& vorher = *punkte.Items(i - 1);
        const TTarifPunkt& aktuell = *punkte.Items(i);
        if (aktuell.TarifGleich(vorher)) {
            ++i;
            continue;
        }
        auto grenze = std::make_unique<TTarifPunkt>();
        grenze->Verbinden(aktuell, vorher);
        // Example: a, b with differing data become a, g, b; i moves from 1 to 3, so b is next
        // compared with its successor, never with g.
        punkte.Insert(i, std::move(grenze));
        i += 2;  // on after the inserted point: the current point is compared with its successor next
    }
}

// The row of the block's running-number column holding the greatest number so far; 0 when none.
int ZeileMitGroessterNummer(const TLinienPlan& plan, int laufSpalte) {
    int zeile = 0;
    // Starting below any set number means a column holding only -1 returns 0; on equal values the
    // first row is kept.
    int groesste = -1;
    for (int h = 1; h <= plan.GetHStAnz(); ++h) {
        const int wert = plan.GetZeit(laufSpalte, h);
        if (wert > groesste) {
            groesste = wert;
            zeile = h;
        }
    }
    return zeile;
}

// Writes one block of points into the plan (16 new trip columns).
void BlockSchreiben(TLinienPlan& plan, const TTarifPunkte& punkte, int block, bool ersterLauf) {
    // The block's columns must exist before SpalteFurDatenart(block, n) addresses its n-th data
    // kind.
    plan.SetFahrtenAnzahl(plan.GetFahrtenAnzahl() + DynTarifBlockbreite);
    const int laufSpalte = plan.SpalteFurDatenart(block, 1);
    for (int p = 0; p < punkte.Count(); ++p) {
        const TTarifPunkt& punkt = *punkte.Items(p);
        const int r = p + 1;
        int zeile = 0;
        // Only a row of the same stop whose running-number cell in this block is still -1 is
        // reused, so a stop that occurs twice in a run gets two rows.
        for (int h = 1; h <= plan.GetHStAnz() && zeile == 0; ++h)
            if (plan.HStNummer[static_cast<std::size_t>(h)] == punkt.Nummer &&
                plan.GetZeit(laufSpalte, h) == -1)
                zeile = h;
        if (zeile == 0) {
            if (plan.GetHStAnz() >= TLinienPlan::MaxHSt) continue;  // no row can be made: passed over
            // When a later block's first point finds no row, the new row goes to the top.
            if (p == 0 && !ersterLauf) {
                zeile = 1;
            } else {
                const int oben = ZeileMitGroessterNummer(plan, laufSpalte);
                // Otherwise the new row follows the row holding this block's highest running
                // number, which is the previous point. It goes at the end when that row is last or
                // no point is placed yet. Example: 10 rows with the highest number in row 4 give
                // row 5.
                zeile = oben == 0 || oben == plan.GetHStAnz() ? plan.GetHStAnz() + 1 : oben + 1;
            }
            plan.HStEinfugen(zeile);
            plan.HStNummer[static_cast<std::size_t>(zeile)] = static_cast<std::int16_t>(punkt.Nummer);
            plan.ZugeordneteHStNummer[static_cast<std::size_t>(zeile)] =
                static_cast<std::int16_t>(punkt.AnzeigeNummer);
        }
        auto setzen = [&](int datenart, int wert) {
            plan.SetZeit(plan.SpalteFurDatenart(block, datenart), zeile, wert);
        };
        // Data kind 1 is the 1-based running number and kind 2 is -1. Kinds 3 and 4 are the two
        // tariff areas, followed by four slots each of zones (7 to 10), rings (11 to 14) and
        // districts (15 to 18).
        setzen(1, r);
        setzen(2, -1);
        setzen(3, punkt.Tarifbereiche.Werte[0]);
        setzen(4, punkt.Tarifbereiche.Werte[1]);
        for (int k = 0; k < 4; ++k) {
            const auto slot = static_cast<std::size_t>(k);
            setzen(7 + k, punkt.Tarifzonen.Werte[slot]);
            setzen(11 + k, punkt.Tarifringe.Werte[slot]);
            setzen(15 + k, punkt.Kreise.Werte[slot]);
        }
    }
}

}  // namespace

std::unique_ptr<TLinienPlan> DynTarifPlanErstellen(TGesamtfahrplan& gesamtfahrplan, const std::string& linie,
                                                   const TTarifzonenErganzungen* erganzungen) {
    const THaltestellen* haltestellen = gesamtfahrplan.Haltestellen;
    auto plan = std::make_unique<TLinienPlan>(gesamtfahrplan.Haltestellen);
    plan->Linie = linie;
    plan->VTag = 8;

    // 1. The runs of the active trips of the stored plans of the types 1 to 3.
    std::vector<TLauf> laeufe;
    {
        // The read bracket is open only while source plans are read; the runs keep stop numbers,
        // not pointers into the plans.
        TGesamtfahrplanLeseKlammer klammer(gesamtfahrplan);
        for (std::int32_t vtag = 1; vtag <= 3; ++vtag) {
            const TLinienPlan* quelle = klammer.Holen(linie, vtag);
            if (!quelle) continue;
            // Header fields come from the first source found. An empty Geltungszeit marks them as
            // not yet taken, so a source with an empty Geltungszeit leaves the next source to fill
            // them.
            if (plan->Geltungszeit.empty()) {
                plan->Geltungszeit = quelle->Geltungszeit;
                plan->ExtLinie = quelle->ExtLinie;
                plan->VMittel = quelle->VMittel;
                plan->Farbe1 = quelle->Farbe1;
                plan->Farbe2 = quelle->Farbe2;
                plan->Form = quelle->Form;
                plan->Symbol = quelle->Symbol;
                plan->KurzVerlauf = quelle->KurzVerlauf;
                plan->AliasLinien = quelle->AliasLinien;
                plan->Verlauf = quelle->Verlauf + "\\(dyn.)";
            }
            THStZeilen nummern;
            for (int fahrt = 1; fahrt <= quelle->GetFahrtenAnzahl(); ++fahrt) {
                if (!quelle->IstFahrtAktiv(fahrt)) continue;
                quelle->FahrtHStNummern(fahrt, false, nummern);
                LaeufeSammeln(nummern, haltestellen, laeufe);
            }
        }
    }
    const std::vector<TLauf> geordnet = LaeufeOrdnen(laeufe);

    // 2. One tariff-point list per run, with a copy of each stop's tariff point.
    TTarifPunkteListe listen;
    for (const TLauf& lauf : geordnet) {
        auto punkte = std::make_unique<TTarifPunkte>();
        // Every number in a run passed TarifpunktVon while being collected, so the dereference
        // finds a point.
        for (const std::int32_t nummer : lauf) punkte->Add(Kopie(*TarifpunktVon(haltestellen, nummer)));
        listen.Add(std::move(punkte));
    }

    // 3. One block per run.
    const bool mitErgaenzungen = erganzungen != nullptr && erganzungen->HatLinie(linie);
    // Runs after the first DynTarifMaxBloecke get no block. Blocks are numbered from 1, and only
    // block 1 counts as the first run for the row placement in BlockSchreiben.
    for (int b = 0; b < listen.Count() && b < DynTarifMaxBloecke; ++b) {
        TTarifPunkte punkte;
        punkte.Assign(*listen.Items(b));
        if (mitErgaenzungen) {
            // Supplement points take ErsteZahlgrenzeHSt as their stop number, so it must be a
            // valid stop first; after the throw, no plan is returned.
            if (ErsteZahlgrenzeHSt < 1) throw ERangeError(KeineZahlgrenze);
            ErgaenzungenEinfuegen(punkte, linie, *erganzungen);
        }
        GrenzpunkteEinfuegen(punkte);
        punkte.SpaltenAusrichten();
        BlockSchreiben(*plan, punkte, b + 1, b == 0);
    }
    return plan;
}

void DynTarifPlanAnlegen(TGesamtfahrplan& gesamtfahrplan, const std::string& linie, std::int32_t vtag,
                         const TTarifzonenErganzungen* erganzungen) {
    // Any other traffic-day type is left alone.
    if (vtag != 8) return;
    gesamtfahrplan.TemporaerenPlanHinzufuegen(DynTarifPlanErstellen(gesamtfahrplan, linie, erganzungen), true);
}

bool DynTarifPlanAnleger(TGesamtfahrplan& gesamtfahrplan, const std::string& linie, std::int32_t vtag,
                         const TTarifzonenErganzungen* erganzungen, const TBesondereLinien* besondereLinien) {
    // false tells the store that this builder made no plan.
    if (vtag != 8 || !besondereLinien || !besondereLinien->IstDynTarifLinie(linie)) return false;
    DynTarifPlanAnlegen(gesamtfahrplan, linie, vtag, erganzungen);
    return true;
}

void DynTarifPlanAnlegerAnmelden(TGesamtfahrplan& gesamtfahrplan) {
    gesamtfahrplan.DynTarifPlanAnleger = &DynTarifPlanAnleger;
}
