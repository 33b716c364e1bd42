/*
 * Builds the list of stops for a print run, each with the line keys to print there. The stops come
 * from one stop number, from the stop table filtered by line keys, or from a text file of stop
 * names. Every entry goes through Anhangen, which drops stops without lines and adds the "H" and
 * "R" keys for keys without a direction. Sortieren orders the list by sort name, then number.
 */
#include "stop_timetables/lauf/HStPlanHStListe.h"

#include <utility>

#include "foundation/system/Dateien.h"
#include "foundation/text/TextHelfer.h"
#include "timetable/grund/LinienName.h"
#include "timetable/haltestellen/Haltestelle.h"
#include "timetable/haltestellen/Haltestellen.h"
#include "timetable/haltestellen/HaltestellenTabelle.h"

// Example: "12", "7H" becomes "12", "12H", "12R", "7H".
void LinienSchlusselErweitern(TMyStringList& linien) {
    TMyStringList ergebnis;
    for (const std::string& linie : linien) {
        ergebnis.Add(linie);
        if (!LinieHatRichtung(linie)) {
            ergebnis.Add(linie + "H");
            ergebnis.Add(linie + "R");
        }
    }
    linien = std::move(ergebnis);
}

// Takes the caller's list by reference and moves it into the entry. A stop without lines is not
// added.
void THStPlanHStListe::Anhangen(std::int32_t nummer, TMyStringList& linien, bool mitStopDaten) {
    if (linien.IsEmpty()) return;
    auto eintrag = std::make_unique<THStPlanHSt>();
    eintrag->Nummer = nummer;
    LinienSchlusselErweitern(linien);
    eintrag->Linien = std::move(linien);
    // Sort name and identifier text are filled only with mitStopDaten and a stop the list knows,
    // so entries from a text file have empty sort names.
    if (mitStopDaten && FHaltestellen)
        if (const THaltestelle* h = FHaltestellen->GetHaltestelle(nummer)) {
            eintrag->Sortiername = h->GetSortiername();
            eintrag->HStID = h->HStID;
        }
    Add(std::move(eintrag));
}

void THStPlanHStListe::HaltestelleHinzufugen(std::int32_t n) {
    // Numbers of zero or less are ignored.
    if (n <= 0) return;
    TMyStringList linien;
    if (FHaltestellenTabelle) FHaltestellenTabelle->GetLinien(n, linien);
    Anhangen(n, linien, true);
}

void THStPlanHStListe::AlleHaltestellenHinzufugen(const TMyStringList* linien, bool alleLinien) {
    if (!FHaltestellenTabelle) return;
    const bool mitSchlusseln = linien && !linien->IsEmpty();
    for (const THStTabEintrag* e : *FHaltestellenTabelle) {
        TMyStringList bedient;
        e->Linien.GetLinien(bedient);
        if (bedient.IsEmpty()) continue;
        TMyStringList gewunscht;
        if (alleLinien) {
            bool passt = !mitSchlusseln;
            if (mitSchlusseln)
                for (const std::string& s : *linien) passt = passt || bedient.Contains(LinieOhneRichtung(s));
            if (passt) gewunscht.Assign(bedient);
        } else if (mitSchlusseln) {
            for (const std::string& s : *linien)
                if (bedient.Contains(LinieOhneRichtung(s))) gewunscht.Add(s);
        }
        Anhangen(e->HStNummer, gewunscht, true);
    }
}

void THStPlanHStListe::AusTextdateiLesen(const std::string& inhalt) {
    Clear();
    TMyStringList zeilen;
    zeilen.SetText(inhalt);
    for (const std::string& zeile : zeilen) {
        // Empty lines and lines starting with '%' are skipped.
        if (zeile.empty() || zeile.front() == '%') continue;
        TMyStringList felder;
        felder.SetCommaText(zeile);
        if (felder.IsEmpty()) continue;
        // The first field is a stop name. Names the stop list does not know give a negative number
        // and are skipped.
        const std::int32_t nummer = FHaltestellen ? FHaltestellen->NummerVonName(felder[0]) : -1;
        if (nummer < 0) continue;
        TMyStringList linien;
        // A name alone takes every line the table lists for the stop. Otherwise the second field
        // is split again as comma text into line keys, and any further fields are ignored.
        if (felder.Count() == 1) {
            if (FHaltestellenTabelle) FHaltestellenTabelle->GetLinien(nummer, linien);
        } else {
            linien.SetCommaText(felder[1]);
        }
        Anhangen(nummer, linien, false);
    }
}

void THStPlanHStListe::LoadFromFile(const std::string& dateiName) {
    AusTextdateiLesen(GanzeDateiLesen(dateiName));
}

namespace {

int HStPlanHStVergleich(const THStPlanHSt* a, const THStPlanHSt* b) {
    const int c = a->Sortiername.compare(b->Sortiername);
    // Stops with equal sort names, such as the empty names from a text file, fall back to their
    // numbers.
    if (c != 0) return c < 0 ? -1 : 1;
    return GanzzahlVergleich(a->Nummer, b->Nummer);
}

}  // namespace

void THStPlanHStListe::Sortieren() {
    Sort(&HStPlanHStVergleich);
}
